// The game's reference data for its places, written out by hand from the game's own description of its
// world and kept apart from src/, so that a table of the code that drifts from it fails a test. One row
// per place: position, whether the items lying there are listed, the arrow list and the letter list as
// handler names in order (a trailing * marks an entry that runs only while the gate holds), the gate and
// the kind the city map shows. Shorthands in the lists:
//   F  = hint save load print quit       F* = hint save load* print quit       F- = hint save print quit
//   A  = drop take examine attack use    A* = the same five, each marked *
#pragma once

#include <array>
#include <string_view>

namespace reference {

struct PlaceRow {
    int x, y, z;
    bool lists_items;
    std::string_view arrows, letters;
    std::string_view gate;  // the condition under which the marked entries run; empty for none
    std::string_view kind;  // "deadly", "looping", "possible end", or empty for an ordinary square
};

// clang-format off
inline constexpr std::array kPlaces = std::to_array<PlaceRow>({
    {3, 1, 1, true, "south F", "A", "", ""},  // family land
    {1, 2, 1, true, "south east F", "A", "", ""},  // family land
    {2, 2, 1, true, "west east F", "A", "", ""},  // family land
    {3, 2, 1, true, "north west east F", "A", "", ""},  // family land
    {4, 2, 1, true, "south west F", "A", "", ""},  // before the ranch's main building
    {5, 2, 1, false, "F-", "", "", "deadly"},  // glass door into the pool: drowned
    {1, 3, 1, true, "north south F", "A", "", ""},  // family land
    {4, 3, 1, true, "north south east F", "A", "", ""},  // ranch house, exit to the north
    {5, 3, 1, false, "north west F", "A", "", ""},  // ranch house, the hanged widow
    {22, 3, 1, true, "south F", "A", "", ""},  // secretary's flat (waste bin, sofa)
    {1, 4, 1, true, "north* F", "A", "ranch_burned false", ""},  // oil well
    {4, 4, 1, true, "north south F", "A", "", ""},  // ranch house, the barricaded family
    {10, 4, 1, true, "north-stay F-", "A", "", "looping"},  // highway without end
    {16, 4, 1, false, "south F", "", "", ""},  // shopping street, cola advertisement
    {22, 4, 1, false, "north south F", "A", "", ""},  // residential district, a familiar house to the north
    {4, 5, 1, true, "north east F", "A", "", ""},  // Wenby's room
    {5, 5, 1, true, "west east F", "A", "", ""},  // inside the ranch house
    {6, 5, 1, true, "west east F", "A", "", ""},  // ranch, stopped before the main building
    {7, 5, 1, true, "west east F", "A", "", ""},  // the ranch gate
    {8, 5, 1, true, "west east F", "A", "", ""},  // highway, the ranch in sight
    {9, 5, 1, true, "west east F", "A", "", ""},  // highway
    {10, 5, 1, true, "north west south F", "A", "", ""},  // highway
    {16, 5, 1, true, "north south F", "A", "", ""},  // city street (the start)
    {22, 5, 1, true, "north south F", "A", "", ""},  // residential district
    {10, 6, 1, true, "north south F", "A", "", ""},  // highway
    {16, 6, 1, true, "north south east F", "A", "", ""},  // before the Brannok oil building
    {17, 6, 1, true, "west east* F", "A", "keys not carried", ""},  // the B.Oil seat
    {18, 6, 1, true, "west* F*", "A*", "shot_in_office false and red_folder not carried", "possible end"},  // T.K.'s office
    {22, 6, 1, true, "north south east F", "A", "", ""},  // residential district
    {23, 6, 1, true, "east-stay F-", "A", "", "looping"},  // residential district without end
    {9, 7, 1, false, "F-", "", "", "deadly"},  // highway: asleep at the wheel
    {10, 7, 1, true, "north west east F", "A", "", ""},  // highway
    {11, 7, 1, true, "west* east* F*", "drop* take* examine* attack* use", "bail_paid true", "possible end"},  // police checkpoint
    {12, 7, 1, true, "west east F", "A", "", ""},  // highway
    {13, 7, 1, true, "west east F", "A", "", ""},  // highway
    {14, 7, 1, true, "east west* F*", "A", "cadillac_started true", ""},  // parking lot
    {15, 7, 1, true, "west* east* F*", "A*", "littering_arrest false", ""},  // crowded street
    {16, 7, 1, true, "north* south* west* F*", "A*", "littering_arrest false", ""},  // shopping street, tampons
    {22, 7, 1, true, "north* south* east* F*", "A*", "littering_arrest false", ""},  // city street
    {23, 7, 1, false, "F-", "", "", "deadly"},  // private land: shot
    {16, 8, 1, true, "north* south* F*", "A*", "littering_arrest false", ""},  // city street
    {18, 8, 1, true, "south* F*", "A*", "littering_arrest false", ""},  // postwoman's street, shampoo
    {20, 8, 1, true, "south* F*", "A*", "littering_arrest false", ""},  // the pub
    {22, 8, 1, true, "north* south* east* F*", "A*", "littering_arrest false", ""},  // city street
    {23, 8, 1, false, "F-", "", "", "deadly"},  // private land: shot
    {13, 9, 1, false, "F-", "", "", "deadly"},  // fell and trampled
    {14, 9, 1, true, "south west east F", "A", "", ""},  // crowded street, newspaper office to the south
    {15, 9, 1, true, "west* east* F*", "A*", "littering_arrest false", ""},  // crowded street
    {16, 9, 1, true, "north* west* east* F*", "A*", "littering_arrest false", ""},  // crowded street
    {17, 9, 1, true, "south* west* east* F*", "A*", "littering_arrest false", ""},  // city street, land office to the south
    {18, 9, 1, true, "north* south* west* east* F*", "A*", "littering_arrest false", ""},  // city street
    {19, 9, 1, true, "west* east* F*", "A*", "littering_arrest false", ""},  // shopping street, hamburger
    {20, 9, 1, true, "north* south* west* east* F*", "A*", "littering_arrest false", ""},  // city street, singing from the north
    {21, 9, 1, true, "east* west* F*", "A*", "littering_arrest false", ""},  // crowded street
    {22, 9, 1, true, "north* south* west* F*", "A*", "littering_arrest false", ""},  // side street
    {14, 10, 1, true, "north F", "A", "", ""},  // newspaper office
    {17, 10, 1, false, "F-", "", "", "deadly"},  // the rival's door handle: electrocuted
    {18, 10, 1, false, "F-", "", "", "deadly"},  // roadway: run over
    {20, 10, 1, true, "north* south* F*", "A*", "littering_arrest false", ""},  // crowded street
    {22, 10, 1, true, "north* east* F*", "drop* take* examine* attack* use* down*", "littering_arrest false", ""},  // side street with an open sewer grate
    {23, 10, 1, true, "west* east* F*", "A*", "littering_arrest false", ""},  // city street
    {24, 10, 1, true, "east-stay* F-", "A*", "littering_arrest false", "looping"},  // crowded street without end
    {20, 11, 1, true, "north* south* F*", "A*", "littering_arrest false", ""},  // city street
    {19, 12, 1, true, "south east F", "A", "", ""},  // city street, gun shop to the south
    {20, 12, 1, true, "north west east F", "A", "", ""},  // crowded street
    {21, 12, 1, true, "west* F*", "A*", "cigarette_death false", "possible end"},  // kiosk
    {19, 13, 1, true, "north F", "A", "", ""},  // gun shop
    {22, 10, 0, true, "south F", "drop take examine attack use up", "", ""},  // sewer under the grate
    {22, 11, 0, true, "north east F", "A", "", ""},  // sewer
    {23, 11, 0, true, "west* east* F*", "A*", "rat_killed false", ""},  // rat's sewer
    {24, 11, 0, false, "F-", "", "", "deadly"},  // sewer, the punks
});
// clang-format on

}  // namespace reference
