/*
 * Finds a sound file's caption in a fixed table and passes it through tr at each call, so a
 * caption follows the language then chosen.
 */
#include "platform/machine/captions.h"

#include "platform/kamenicky.h"
#include "platform/language.h"

namespace platform {

using namespace literals;

namespace {

struct CueCaption {
    std::string_view file_name, caption;
};
constexpr CueCaption kCueCaptions[] = {
    {"uvod.voc", "[znělka]"_k},      {"silnice.wav", "[motor auta]"_k}, {"wenby.wav", "[pád těla]"_k},
    {"kasel.wav", "[kašel]"_k},      {"ptaci.wav", "[zpěv ptáků]"_k},   {"ding.wav", "[zvonek]"_k},
    {"trh.snd", "[trhání látky]"_k}, {"vystrel.snd", "[výstřel]"_k},    {"vybuch.snd", "[výbuch]"_k},
};

}  // namespace

std::string_view cue_caption(std::string_view file_name) {
    // The match is exact, case and folder included: "DING.WAV" misses "ding.wav" and gets the
    // general caption.
    for (const CueCaption& c : kCueCaptions)
        if (c.file_name == file_name) return tr(c.caption);
    return tr("[zvuk]"_k);
}

// Machine::sound shows this once for a run of tones: one starting within 600 ms of the last one's
// end adds none.
std::string_view speaker_caption() { return tr("[pípnutí]"_k); }

}  // namespace platform
