// create_player_dialog.h - CREATE_PLAYER_DIALOG ("Create Fictional
// Player(s)"): new random players of a chosen position, type and league,
// each with the scouting agency's report, made at one press and told to the
// user through the simulation interrupt.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/dialog_base.h"

class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t CREATE_PLAYER_DIALOG_ID = 1005;
// Action codes of the controls.
constexpr intptr_t CREATE_PLAYER_CREATE = 1, CREATE_PLAYER_CANCEL = 2, CREATE_PLAYER_TYPE = 3,
                   CREATE_PLAYER_NUMBER = 4, CREATE_PLAYER_POSITION = 5,
                   CREATE_PLAYER_ELIGIBILITY = 6, CREATE_PLAYER_LEAGUE = 7;
constexpr int CREATE_PLAYER_LISTED = 9;   // players named in the text; then "..."

class CREATE_PLAYER_DIALOG : public DIALOG_BASE {
public:
    CREATE_PLAYER_DIALOG();
    ~CREATE_PLAYER_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    int32_t position = 0;        // 0 random, else a position or pitcher role 2..13
    int32_t player_type = 2;     // 2 established, 1 young, 3 very young, 0 draft prospect
    uint8_t draft_eligibility = 0;
    int32_t number_of_players = 1;
    int32_t destination_league_id = 0;

    // The text of the last press ("Created: ... ."); empty before.
    const std::string &created_text() const { return report; }
    WM_BUTTON *create_control() const { return create_button; }
    WM_BUTTON *cancel_control() const { return cancel_button; }
    WM_GRID *options_grid() const { return grid; }
    WM_LIST_BOX *list(intptr_t action) const;   // the four lists by action
    WM_TEXT_EDIT *number_control() const { return number_edit; }

private:
    int create_players();

    WM_BUTTON *create_button = nullptr;   // children of the content area
    WM_BUTTON *cancel_button = nullptr;
    WM_GRID *grid = nullptr;
    WM_LIST_BOX *position_list = nullptr, *type_list = nullptr, *eligibility_list = nullptr,
                *league_list = nullptr;   // cells of the grid
    WM_TEXT_EDIT *number_edit = nullptr;
    std::string report;
};
