// new_game_state.h - what the new-game page does with the new-game
// database's leagues: the built-in boxes, the fictional and minor leagues,
// their structure and names, the start year, the start of the game and the
// world template. The page holds a NEW_GAME_STATE and forwards its widgets'
// ids and values here; the dialogs themselves stay the page's.
#pragma once

#include <cstdint>
#include <string>

#include "setup/world/new_world_builders.h"

class HUMAN_MANAGER;
struct CREATE_GAME_RESULT;

// The page's fields that are no widget.
struct NEW_GAME_STATE {
    NEW_GAME_STATE();

    int32_t selected_league_id = 0;   // in the new-game database; 0: none
    uint8_t open_wizard = 0;          // the next frame opens the league wizard
    uint8_t wizard_kind = 0;
    int32_t league_tab = 1;           // 1 structure, 2 names, 3 rules, ...
    int32_t left_tab = 8;             // 8 create game, 7 game options
    int32_t grid_scroll = -1;         // -1: none remembered
    int32_t settings_import_year = 0; // the era settings year asked about
    LEAGUE_STRUCTURE_COUNTS structure;
};

// What the widget gives: a menu's or list's chosen value, a check box's
// state, an edit field's text.
struct NEW_GAME_VALUE {
    int32_t item = 0;
    bool checked = false;
    std::string text;
};

// The page-manager code (0 nothing, 4 close the dialog, 5 rebuild the page,
// 11 the game's first page replaces this one) and what the page does next.
struct NEW_GAME_ANSWER {
    int code = 0;
    bool rebuild = false;               // mark the page's area changed
    bool open_add_manager_dialog = false;
};

// The page's command ids this area answers.
constexpr int32_t NEW_GAME_START_GAME_COMMAND = 1;
constexpr int32_t NEW_GAME_DELETE_LEAGUE_COMMAND = 5;
constexpr int32_t NEW_GAME_RANDOM_CITIES_COMMAND = 505;
constexpr int32_t NEW_GAME_RANDOM_NICKNAMES_COMMAND = 506;
constexpr int32_t NEW_GAME_SAVE_TEMPLATE_COMMAND = 5027;
constexpr int32_t NEW_GAME_TEAM_NATION_COMMAND = 50000;
constexpr int32_t NEW_GAME_SELECT_LEAGUE_COMMAND = 100000;   // + league id, up to 100099
// Callback ids: the game name and start year edits, the add-manager dialog's Start Game;
// a built-in league box is called by its setup id (6020 ...).
constexpr int32_t NEW_GAME_GAME_NAME_ID = 2;
constexpr int32_t NEW_GAME_START_YEAR_ID = 504;
constexpr int32_t NEW_GAME_START_GAME_ID = 511;

// Every structure count 0, then the selected league's shape when it exists
// in the new-game world; division entries beyond a sub-league's count 2.
void load_structure(NEW_GAME_STATE *state);
// Two sub-leagues of two divisions, 4 teams in the first two of each, 2 in
// the rest.
void reset_structure(NEW_GAME_STATE *state);

// A widget's or dialog button's callback. A null state or value shows the
// invalid-object error and answers 0.
NEW_GAME_ANSWER new_game_callback(NEW_GAME_STATE *state, int32_t id, const NEW_GAME_VALUE *value);
// A command of the page; extra is the command's extra word (the team of a
// team's nation list).
NEW_GAME_ANSWER new_game_command(NEW_GAME_STATE *state, int32_t command, int32_t extra,
                                 const NEW_GAME_VALUE &value);

// After the page's historical import ran: the imported league selected and
// the world moved to the season after the import, or the failure shown.
NEW_GAME_ANSWER new_game_import_result(NEW_GAME_STATE *state, bool succeeded, int32_t league_id);

// Start Game of the add-manager dialog: the current entry's names into its
// manager (none: nothing stored), remembered for the next game, and the
// start request raised. Answers 4.
NEW_GAME_ANSWER new_game_start_game(NEW_GAME_STATE *state, HUMAN_MANAGER *current, const char *first_name,
                                    const char *last_name);

// The page of the game that follows a successful creation.
struct NEW_GAME_FIRST_PAGE {
    int32_t page_id = 0;      // 0: no game was created
    int32_t manager_id = 0;   // the manager whose home page it is
};
// The page's frame step: with the start request raised it is cleared and
// the game created; on success the recent pages are emptied, the page
// history cut to its current entry, and code 11 given with the first page.
// result, when given, receives the creation's own answer.
NEW_GAME_ANSWER new_game_creation_step(NEW_GAME_STATE *state, NEW_GAME_FIRST_PAGE *first_page,
                                       CREATE_GAME_RESULT *result = nullptr);
