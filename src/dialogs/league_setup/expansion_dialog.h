// expansion_dialog.h - EXPANSION_DIALOG ("League Expansion Wizard"): how many
// teams join a league, their names and divisions, and whether an expansion
// draft follows under which rules; "Expand League" adds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/leagues/league_log_records.h"
#include "ui/game/dialog_base.h"

class LEAGUE;

constexpr int32_t EXPANSION_DIALOG_ID = 1009;
constexpr int EXPANSION_MAX_TEAMS = 10;
constexpr intptr_t EXPANSION_EXPAND = 1, EXPANSION_TEAM_COUNT = 2, EXPANSION_SCHEDULE_DRAFT = 3,
                   EXPANSION_PROTECTED = 4, EXPANSION_AUTO_PROTECT = 5, EXPANSION_PICK_LIMIT = 6,
                   EXPANSION_CANCEL = 8, EXPANSION_NAME = 9, EXPANSION_NICKNAME = 19, EXPANSION_ABBR = 29,
                   EXPANSION_TARGET = 39;   // + the new team's number, 1 to 10
constexpr intptr_t EXPANSION_ERROR_HELP = 20000019;
constexpr const char *EXPANSION_NO_TARGET_MESSAGE =
    "You have not selected a target division for one of the expansion teams!";
constexpr const char *EXPANSION_ODD_MESSAGE =
    "Cannot expand league this way, a sub-league would end up with an odd number of teams!";

class EXPANSION_DIALOG : public DIALOG_BASE {
public:
    explicit EXPANSION_DIALOG(int32_t league_id);
    ~EXPANSION_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    // The message that refuses the entries as they stand; null when they pass.
    const char *validation_error() const;
    // Adds the teams, makes the schedule again and schedules the draft.
    void expand_league();
    // The hint under the pick limit; empty without a limit.
    std::string pick_limit_hint() const;

    int32_t league_id;
    int32_t new_team_count = 2;
    EXPANSION_TEAM_ENTRY entries[EXPANSION_MAX_TEAMS];
    uint8_t schedule_draft = 0;
    bool rebuild = false;

    WM_BUTTON *expand_control() const { return expand_button; }
    WM_BUTTON *cancel_control() const { return cancel_button; }
    // The control that calls with this id; null when none.
    WM_SCREEN_OBJECT *find_control(intptr_t id) const;

private:
    LEAGUE *league() const;
    int press_expand();
    void clear_page();
    int place_text(const char *style_name, const char *text, int top);

    WM_BUTTON *expand_button = nullptr;   // children of the content area
    WM_BUTTON *cancel_button = nullptr;
    std::vector<WM_SCREEN_OBJECT *> page;   // what setup placed, children of the content area
};
