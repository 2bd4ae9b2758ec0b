// The texts of the about and story screens with the points they are drawn at, kept apart from the
// drawing so that every line can be held against its box (and measured by a test).
#pragma once

#include <array>
#include <string_view>

#include "platform/kamenicky.h"

namespace shell {

using namespace platform::literals;

struct PlacedText {
    int x, y, colour;
    std::string_view text;
};

// Both typed one character to a 15-pixel cell: exactly 26 characters each.
inline constexpr std::string_view kTitleLine1 = "Logická textová hra Korvel"_k;
inline constexpr std::string_view kTitleLine2 = " aneb ropa, krev a pomsta "_k;

inline constexpr std::string_view kEdition = "plně česká"_k;
inline constexpr std::string_view kVersion = "verze 1.0"_k;

struct CreditRow {
    int label_x, label_y;
    std::string_view label;  // small font, size 6
    int name_x, name_y;
    std::string_view name;  // script font
};

inline constexpr std::array<CreditRow, 3> kCredits = {{
    {190, 140, "Námět:"_k, 290, 120, "Quillmoth"},
    {120, 180, "Program a grafika:"_k, 290, 160, "Quillmoth a káva"_k},
    {120, 220, "Zvuk a trpělivost:"_k, 290, 200, "sousedé za zdí"_k},
}};

inline constexpr std::string_view kControls = "Ovládání: šipky, písmena tlačítek, F1 až F4 a F10."_k;

// Small font, size 4, centred on the point.
inline constexpr std::array<PlacedText, 11> kNotices = {{
    {320, 270, 11, "Tuto hru smíte volně kopírovat a šířit, pokud ji neprodáváte"_k},
    {320, 280, 11, "a nic na ní neměníte. Za ztracený čas, pocuchané nervy"_k},
    {320, 290, 11, "ani vypálené ranče autor neručí."_k},
    {320, 310, 11, "Hra vznikla bez nároku na honorář, zato s nárokem na uznání."_k},
    {320, 320, 11, "Pochvalu, kritiku i dobře míněné rady pište autorovi;"_k},
    {320, 330, 11, "odpovídá ochotně, i když ne vždy včas."_k},
    {320, 350, 15, kControls},
    {320, 360, 15, "Parametry: /M myš, /B bez úvodu, /S spořič obrazovky,"_k},
    {320, 370, 15, "/MONO /Z /MZ /C /F /H /SM /SC /SF barva panelů."_k},
    {320, 380, 15, "Každý váš krok se zapisuje do souboru KORVEL.CFG."_k},
    {320, 390, 14, "Hodně štěstí. Brannokové ho budou potřebovat víc."_k},
}};

inline constexpr std::string_view kKeyPrompt = "Čekám na stisknutí libovolné klávesy..."_k;

// Script font, colour 15, centred at x = 320.
inline constexpr int kStoryX = 320;
struct StoryLine {
    int y;
    std::string_view text;
};

inline constexpr std::array<StoryLine, 13> kStory = {{
    {30, "Tato logická textová hra se zabývá"_k},
    {60, "problematikou stejnojmeného nekonečného"_k},
    {90, "amerického seriálu Korvel a stává se"_k},
    {120, "jeho volným završením."_k},
    {160, "Stáváte se Nelem Voskem, jedinou kladnou,"_k},
    {190, "a o to více ponižovanou postavou"_k},
    {220, "v okamžiku, kdy se dozví,"_k},
    {250, "že ho Brannokové připravili o miliónové"_k},
    {280, "dědictví po prababičce z Arkansasu"_k},
    {310, "a zatajili mu kladné vyřízení konkursu"_k},
    {340, "na hlavní roli ve velkofilmu \"Ropa nesmrdí\"."_k},
    {370, "To, jak moc budou Brannokové svých"_k},
    {400, "zločinů litovat, záleží jenom na Vás !"_k},
}};

}  // namespace shell
