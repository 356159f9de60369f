// simulation_module_dialog.h - SIMULATION_MODULE_DIALOG ("Simulation
// Module"): two teams, the mode, the ballpark and the off-days of a run, and
// the button that plays it and shows the report.
#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/game/simulation_module_run.h"
#include "ui/game/dialog_base.h"

class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t SIMULATION_MODULE_DIALOG_ID = 1038;
// The controls' actions.
constexpr intptr_t SIM_ACTION_FIRST_LEAGUE = 0, SIM_ACTION_SECOND_LEAGUE = 1, SIM_ACTION_FIRST_TEAM = 2,
                   SIM_ACTION_SECOND_TEAM = 3, SIM_ACTION_CANCEL = 4, SIM_ACTION_START = 5,
                   SIM_ACTION_MODE = 6, SIM_ACTION_GAMES = 7, SIM_ACTION_OFF_DAYS = 8,
                   SIM_ACTION_BALLPARK = 9;

class SIMULATION_MODULE_DIALOG : public DIALOG_BASE {
public:
    SIMULATION_MODULE_DIALOG();
    ~SIMULATION_MODULE_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    WM_GRID *content_grid() const { return grid; }
    WM_BUTTON *start_button() const { return start; }
    // The list or field of an action, null when not shown.
    WM_SCREEN_OBJECT *control(intptr_t action) const;
    bool is_rebuild_requested() const { return rebuild_requested != 0; }
    SIMULATION_RUN *run() const { return run_record.get(); }

private:
    WM_LIST_BOX *add_list(int column, int row, intptr_t action);
    void fill_league_list(WM_LIST_BOX *list, int32_t selected);
    void fill_team_list(WM_LIST_BOX *list, int32_t league_id, int32_t selected, int32_t left_out);
    int start_simulation();

    WM_BUTTON *start = nullptr;   // a child of the dialog
    WM_GRID *grid = nullptr;      // a child of the content area
    uint8_t rebuild_requested = 0;
    std::unique_ptr<SIMULATION_RUN> run_record;
};

// Shows the written report in the in-game browser through
// GLOBAL_COMMAND_LINK::open_browser_page. False when no page opens (no
// browser page installed, as in a bare test, or no league folder): the
// report stays on disk in the league's report folder.
bool open_simulation_report_page(const char *file_name);
