// Weak stand-ins for pieces still being written, so the game builds and walks meanwhile.
#include "citymap/winning_sequence.h"
#include "items/dialogs.h"
#include "items/inventory.h"
#include "route/dialogs.h"
#include "route/trail.h"
#include "shell/opening_screens.h"
#include "shell/screen_saver.h"
#include "world/descriptions.h"
#include "world/place_table.h"

namespace items {
// Each function here is weak: a strong definition of the same function in another object file
// takes its place at link time. This one resets the whole ItemState, so it has to run before
// place_starting_items; run afterwards, it would wipe the carried brute_force again.
[[gnu::weak]] void clear_placements(ItemState& s) { s = ItemState{}; }
[[gnu::weak]] void place_starting_items(ItemState& s) { s.set_carried(Item::brute_force, true); }
[[gnu::weak]] void draw_inventory_panel(shell::Game&) {}
[[gnu::weak]] void draw_items_here_panel(shell::Game&) {}
[[gnu::weak]] void list_items_here(shell::Game&) {}
[[gnu::weak]] void drop_dialog(shell::Game&) {}
[[gnu::weak]] void take_dialog(shell::Game&) {}
[[gnu::weak]] void examine_dialog(shell::Game&) {}
[[gnu::weak]] void use_dialog(shell::Game&) {}
[[gnu::weak]] void attack_dialog(shell::Game&) {}
}  // namespace items
namespace route {
// Save, load and print all fall back to the trail display, pass their colour on and hand back the
// LoggedPosition it returns.
[[gnu::weak]] LoggedPosition save_dialog(shell::Game& g, int c) { return trail_display(g, c); }
[[gnu::weak]] LoggedPosition load_dialog(shell::Game& g, int c) { return trail_display(g, c); }
[[gnu::weak]] LoggedPosition print_dialog(shell::Game& g, int c) { return trail_display(g, c); }
[[gnu::weak]] LoggedPosition quit_dialog(shell::Game& g, int) { g.m.exit(1); }
[[gnu::weak]] std::uint8_t any_key_wait(shell::Game& g) { return g.m.read_key(); }
}  // namespace route
namespace shell {
[[gnu::weak]] void about_and_story(Game&) {}
[[gnu::weak]] void idle_check(Game&) {}
[[gnu::weak]] void screen_saver(Game&) {}
}  // namespace shell
namespace citymap {
[[gnu::weak]] void winning_sequence(shell::Game& g) { g.m.exit(1); }
}  // namespace citymap
namespace world {
[[gnu::weak]] std::span<const Place> place_table() { return {}; }
// With no place found, SpokenHelp has no buttons or description to tell and returns an empty text,
// unless a dialog list or file name is open.
[[gnu::weak]] const Place* find_place(int, int, int) { return nullptr; }
// Looks at neither the world nor the items: an ungated entry is live, a gated one stays out
// whatever the player has done.
[[gnu::weak]] bool entry_active(const Place&, const ListEntry& e, const WorldState&, const items::ItemState&) { return !e.gated; }
[[gnu::weak]] std::span<const DescriptionLine> description_lines(int, int, int, OfficeVariant) { return {}; }
}  // namespace world
