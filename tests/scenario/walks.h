// Shared walks through the game as script lines, from the start place (16,5,1) after the intro key.
#pragma once

#include <string>

namespace walks {

inline std::string keys(const std::string& key, int n = 1) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key " + key + "\n";
    return s;
}
inline std::string north(int n = 1) { return keys("Up", n); }
inline std::string south(int n = 1) { return keys("Down", n); }
inline std::string west(int n = 1) { return keys("Left", n); }
inline std::string east(int n = 1) { return keys("Right", n); }
// Opens an item dialog by its letter, picks the inventory row `row` (0 is the red folder) and confirms.
inline std::string pick(const char* letter, int row) {
    return keys(letter) + keys("Down", row) + keys("Enter");
}
inline std::string any_key() { return keys("x"); }

// Item rows of the inventory panel.
enum Row { red_folder = 0, brute_force = 2, keys_row = 3, cash = 7, revolver = 9, matches = 10 };

inline const std::string kStart = "key Enter\n";  // the intro's key

// (16,5,1) -> (18,8,1), the postwoman's street.
inline std::string to_postwoman() { return south(4) + east(2) + north(); }
// Robs the postwoman (1 000 000 $ and the cash).
inline std::string rob_postwoman() { return pick("T", brute_force) + any_key(); }
// (18,8,1) -> (22,3,1), the secretary's flat.
inline std::string postwoman_to_flat() { return south() + east(4) + north(6); }
inline std::string tear_sofa() { return pick("T", brute_force) + keys("p") + any_key(); }
// (22,3,1) -> (14,10,1), the newspaper office.
inline std::string flat_to_newspaper() { return south(6) + west(8) + south(); }
inline std::string sell_folder() { return pick("O", red_folder) + any_key(); }
// (14,10,1) -> (19,13,1), the gun shop.
inline std::string newspaper_to_gun_shop() { return north() + east(6) + south(3) + west() + south(); }
inline std::string buy_revolver() { return pick("O", cash) + any_key(); }
// (19,13,1) -> (21,12,1), the kiosk.
inline std::string gun_shop_to_kiosk() { return north() + east(2); }
inline std::string buy(const char* choice) { return pick("O", cash) + keys(choice) + any_key(); }
// (21,12,1) -> (18,6,1), T.K.'s office.
inline std::string kiosk_to_office() { return west() + north(3) + west(4) + north(3) + east(2); }
inline std::string shoot_tk() { return pick("T", revolver) + any_key(); }
inline std::string take_keys() { return pick("V", keys_row) + any_key(); }
// (18,6,1) -> (14,7,1), the parking lot.
inline std::string office_to_parking() { return west(2) + south() + west(2); }
inline std::string start_cadillac() { return pick("O", keys_row) + keys("3") + any_key(); }
// (14,7,1) -> (11,7,1), the police checkpoint.
inline std::string parking_to_checkpoint() { return west(3); }
inline std::string pay_bail() { return pick("O", cash) + any_key(); }
// (11,7,1) -> (1,4,1), the oil well.
inline std::string checkpoint_to_well() {
    return west() + north(2) + west(6) + north(3) + west(3) + south(2);
}
inline std::string burn_well() { return pick("O", matches) + any_key(); }

// From the start to the oil well with everything the well needs.
inline std::string to_the_well_ready() {
    return kStart + to_postwoman() + rob_postwoman() + postwoman_to_flat() + tear_sofa() +
           flat_to_newspaper() + sell_folder() + newspaper_to_gun_shop() + buy_revolver() +
           gun_shop_to_kiosk() + buy("2") + kiosk_to_office() + shoot_tk() + take_keys() +
           office_to_parking() + start_cadillac() + parking_to_checkpoint() + pay_bail() +
           checkpoint_to_well();
}

// The three closing screens of a won game.
inline std::string closing_screens() { return keys("Down") + keys("F1") + keys("Left"); }

}  // namespace walks
