// exhibition_dialog.h - EXHIBITION_DIALOG ("Play Exhibition Game"): two teams
// of any leagues of the world, and "Play" schedules an exhibition between
// them for today and opens it on the live game screen.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"

class SCHEDULED_GAME;
class WM_GRID;
class WM_LIST_BOX;

constexpr int32_t EXHIBITION_DIALOG_ID = 1027;
// Action codes of the controls.
constexpr intptr_t EXHIBITION_AWAY_LEAGUE = 0, EXHIBITION_HOME_LEAGUE = 1,
                   EXHIBITION_AWAY_TEAM = 2, EXHIBITION_HOME_TEAM = 3, EXHIBITION_CANCEL = 4,
                   EXHIBITION_PLAY = 5;
constexpr uint16_t EXHIBITION_START_TIME = 1900;   // HHMM

class EXHIBITION_DIALOG : public DIALOG_BASE {
public:
    // Both leagues the current league, no team chosen.
    EXHIBITION_DIALOG();
    ~EXHIBITION_DIALOG() override;

    // Rebuilds the lists from the ids. An id its list does not offer (a team
    // of another league, the team chosen as away team, a league no longer
    // listed) is cleared, so "Play" is enabled only for two teams shown.
    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    int32_t away_league_id = 0, home_league_id = 0;
    int32_t away_team_id = 0, home_team_id = 0;

    WM_BUTTON *play_control() const { return play_button; }
    WM_BUTTON *cancel_control() const { return cancel_button; }
    WM_LIST_BOX *list(intptr_t action) const;   // 0..3: the league and team lists
    WM_GRID *list_grid() const { return grid; }
    // The game the last "Play" scheduled; null before.
    SCHEDULED_GAME *scheduled_game() const { return scheduled; }

private:
    int play();
    void fill_league_list(WM_LIST_BOX *list, int32_t *league_id);
    void fill_team_list(WM_LIST_BOX *list, int32_t league_id, int32_t left_out, int32_t *team_id);
    WM_LIST_BOX *make_list(intptr_t action);

    WM_BUTTON *play_button = nullptr;   // children of the content area
    WM_BUTTON *cancel_button = nullptr;
    WM_GRID *grid = nullptr;
    WM_LIST_BOX *lists[4] = {};         // cells of the grid
    SCHEDULED_GAME *scheduled = nullptr;   // the world's schedule owns it
    bool refresh_requested = false;
};
