#include "screen/startup.h"

#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/machine/whole_key.h"

namespace screen {

using namespace platform::literals;

namespace {

// A text of the text screen in the chosen language.
std::string text(std::string_view kamenicky) { return platform::kamenicky_to_utf8(platform::tr(kamenicky)); }

}  // namespace

void text_intro(platform::Machine& m, const StartupVariant& variant) {
    platform::TextConsole& con = m.console();
    con.clear();
    con.write_line();
    con.write_line();
    con.set_colour(15);
    con.write(text("             Prave jsi spustil logickou textovou hru "_k));
    con.set_colour(11);
    con.write("KORVEL");
    con.set_colour(15);
    con.write(".");
    con.write_line();
    con.write_line();
    con.set_colour(14);
    con.write(text("Program je napsan pouze pro pocitace s VGA kartou a "_k));
    con.write(text("barevnym VGA monitorem !"_k));
    con.set_colour(15);
    con.write_line();
    con.write_line();
    con.write_line(text("Cekam na stisk ktere-koli klavesy, pro prepnuti do grafickeho modu programu."_k));
    con.write_line(text("Stiskem klavesy Q prerusite program."_k));
    // The text screen is written without accents; the speech says it as Czech is spoken.
    for (std::string_view said :
         {"Právě jsi spustil logickou textovou hru Korvel."_k,
          "Program je napsán pouze pro počítače s VGA kartou a barevným VGA monitorem !"_k,
          "Čekám na stisk které-koli klávesy, pro přepnutí do grafického módu programu."_k,
          "Stiskem klávesy Q přerušíte program."_k})
        m.speech_note(platform::tr(said));

    // An extended key is read whole and is never Q.
    if (const platform::WholeKey key = platform::read_whole_key(m); key.is('Q') || key.is('q')) {
        con.write_line();
        con.write_line(text("Program prerusen."_k));
        con.set_colour(7);
        m.exit(1);
        return;
    }
    if (m.ended()) return;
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
        con.write_line(text("Program neni napsan pro tvoji grafickou kartu "_k) + name +
                       text(", ale pouze pro VGA !"_k));
        con.write_line(text("Program je prerusen."_k));
        con.set_colour(7);
        m.exit(1);
        return;
    }
    if (adapter == platform::Adapter::none || !m.set_graphics_mode()) {
        con.write_line(text("Nelze nainstalovat ovladac grafiky."_k));
        con.write_line(text("Program prerusen."_k));
        m.exit(1);
    }
}

}  // namespace screen
