// walk_roster_steps.h - a start of its own after the first season's walk:
// the league saved on opening day loaded, then the two roster chores that
// stop the auto-play done from their own tabs by drags, as a general
// manager does them: a player designated for assignment and taken back on
// the Waivers & DFA tab; a player fit again stopping the auto-play, whose
// box leads to the Disabled List tab, where he is activated; and a
// designated player whose time runs out stopping it, released from the
// Waivers & DFA tab its box leads to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SMALL_PLAYER_LIST_PANEL;
class TEAM;
class TEAM_PAGE;
class WALK_DRIVER;
class WM_BUTTON;

namespace roster_walk {
// The human manager's team; null when none is managed.
TEAM *managed_team();
// The team page the content area shows, or null.
TEAM_PAGE *shown_team_page();
// The shown team page's roster list at that position, or null.
const SMALL_PLAYER_LIST_PANEL *shown_list(int position);
// The draggable name rows shown inside the list.
std::vector<WM_BUTTON *> list_rows(WALK_DRIVER *walk, const SMALL_PLAYER_LIST_PANEL &list);
WM_BUTTON *row_of(WALK_DRIVER *walk, const SMALL_PLAYER_LIST_PANEL &list, int32_t player_id);
// My Team from the Manager menu, on the Transactions tab of that caption.
bool open_transactions_tab(WALK_DRIVER *walk, const std::string &caption, const std::string &step);
}  // namespace roster_walk

// The walk part "roster".
void run_walk_roster_chores(WALK_DRIVER *walk);
