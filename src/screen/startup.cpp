#include "screen/startup.h"

#include "platform/kamenicky.h"
#include "platform/keys.h"

namespace screen {

using namespace platform::literals;

void text_intro(platform::Machine& m, const StartupVariant& variant) {
    platform::TextConsole& con = m.console();
    con.clear();
    con.write_line();
    con.write_line();
    con.set_colour(15);
    con.write("             Prave jsi spustil logickou textovou hru ");
    con.set_colour(11);
    con.write("KORVEL");
    con.set_colour(15);
    con.write(".");
    con.write_line();
    con.write_line();
    con.set_colour(14);
    con.write("Program je napsan pouze pro pocitace s VGA kartou a ");
    con.write("barevnym VGA monitorem !");
    con.set_colour(15);
    con.write_line();
    con.write_line();
    con.write_line("Cekam na stisk ktere-koli klavesy, pro prepnuti do grafickeho modu programu.");
    con.write_line("Stiskem klavesy Q prerusite program.");
    // The text screen is written without accents; the speech says it as Czech is spoken.
    m.speech_note(
        "Právě jsi spustil logickou textovou hru Korvel. Program je napsán pouze pro počítače s VGA kartou a "
        "barevným VGA monitorem ! Čekám na stisk které-koli klávesy, pro přepnutí do grafického módu "
        "programu. Stiskem klávesy Q přerušíte program."_k);

    // An extended key is read whole and is never Q.
    if (const platform::WholeKey key = platform::read_whole_key(m); key.is('Q') || key.is('q')) {
        con.write_line();
        con.write_line("Program prerusen.");
        con.set_colour(7);
        m.exit(1);
    }
    con.set_colour(variant.colour_after_intro);
}

void graphics_startup(platform::Machine& m, const StartupVariant& variant) {
    // The driver and both fonts are part of the program, so their registration cannot fail; the
    // font line is kept for the day it could.
    (void)variant.font_failure_line;
    platform::TextConsole& con = m.console();
    const platform::Adapter adapter = m.detect_adapter();
    const char* name = adapter == platform::Adapter::cga    ? "CGA"
                       : adapter == platform::Adapter::mcga ? "MCGA"
                       : adapter == platform::Adapter::ega  ? "EGA"
                                                            : nullptr;
    if (name) {
        con.write_line(std::string("Program neni napsan pro tvoji grafickou kartu ") + name +
                       ", ale pouze pro VGA !");
        con.write_line("Program je prerusen.");
        con.set_colour(7);
        m.exit(1);
    }
    if (adapter == platform::Adapter::none || !m.set_graphics_mode()) {
        con.write_line("Nelze nainstalovat ovladac grafiky.");
        con.write_line("Program prerusen.");
        m.exit(1);
    }
}

}  // namespace screen
