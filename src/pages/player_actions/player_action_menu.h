// player_action_menu.h - the player action menu: a right click on a
// player's name (-1006) opens, at the pointer, the moves that apply to him
// for a manager who controls his organisation.
#pragma once

#include <cstdint>

class WM_FLOATING_MENU;

// The shown round's first free slot of the manager's draft list, while the
// transactions page shows that list.
constexpr int32_t PLAYER_ACTION_ADD_TO_DRAFT_LIST = 185;

// Scout items: the code less the range's start is the scout's coach id;
// the first range sends him to scout the player, the second writes his
// quick report now.
constexpr int32_t PLAYER_ACTION_SCOUT_FIRST = 3000000, PLAYER_ACTION_QUICK_SCOUT_FIRST = 4000000,
                  PLAYER_ACTION_QUICK_SCOUT_LAST = 5000000;
// The trade entries: a player of another organisation into a proposal with
// it, a player into the trade the trade screen shows, one of the manager's
// own players to shop around.
constexpr int32_t PLAYER_ACTION_TRADE_FOR = 180, PLAYER_ACTION_ADD_TO_TRADE = 181, PLAYER_ACTION_SHOP = 182;
// The contract page for a free agent's new contract or an extension with
// one of the manager's own players.
constexpr int32_t PLAYER_ACTION_OFFER_CONTRACT = 183, PLAYER_ACTION_OFFER_EXTENSION = 184;
// The player search's comparison with him as the first player and, as the
// second, the first other player tagged in the player lists.
constexpr int32_t PLAYER_ACTION_COMPARE = 186;

class WM_SCREEN_OBJECT;

// The menu for the player at the pointer, on the dialog stack: the moves
// that apply when the manager controls the player's team, then his scouts;
// null when it would be empty.
WM_FLOATING_MENU *open_player_action_menu(int32_t player_id);
// The menu's items: word_1 the action code, word_2 the player id.
int player_action_chosen(WM_SCREEN_OBJECT *source, intptr_t code, intptr_t player_id);
// GLOBAL_COMMAND_LINK::open_player_action_menu.
void install_player_action_menu();
