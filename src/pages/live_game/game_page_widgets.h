// game_page_widgets.h - the small widgets the game page's views share: its
// holder buttons and menu, the bottom bar's buttons, the game-mode tab
// lists and the scout of the manager's organisation.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game/panel_frame.h"

class COACH;
class DATABASE;
class GAME;
class PLAYER;
class WM_BUTTON;
class WM_MENU;

// Style PANEL_BUTTON, sized to the caption; reports to the page.
WM_BUTTON *make_panel_button(const char *caption, int32_t command);
// Style GAME_SCREEN_BOTTOM_BUTTON at (left, top), sized to the caption.
WM_BUTTON *make_bottom_button(const char *caption, int32_t command, int left, int top);
// Style PANEL_BUTTON_MENU with the PANEL_MENU_* popup styles.
WM_MENU *make_panel_menu(const char *caption);
void add_menu_command(WM_MENU *menu, const char *caption, int32_t command);

// Before the start: the options, team statistics and both lineups; then the
// eight views of the running game.
std::vector<PANEL_FRAME_TAB> game_mode_tabs(const GAME &game);
// The profile tabs, with the real-life ones when the player has real-life
// statistics; year is the number the year-prefixed captions begin with.
std::vector<PANEL_FRAME_TAB> player_profile_tabs(int32_t year, bool with_real_life);
bool has_real_life_statistics(const PLAYER &player);
// The year of the profile's captions: the player's league's, the world's
// without a league, else as DATABASE::get_league_year falls back.
int32_t player_profile_year(const DATABASE &database, const PLAYER &player);

// The head scout of the active manager's organisation (the parent club of
// his club when it has one); null when there is none.
const COACH *game_page_organization_scout(const DATABASE *database);
