// playoff_dialog.h - PLAYOFF_DIALOG ("Customize Playoffs"): which division
// and wild-card places of a league qualify, how the rounds are paired and
// played, and the first-round bracket, written into the league as chosen;
// "Confirm" stores the bracket, "Reset & Cancel" drops the custom playoffs.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/league_setup/playoff_bracket.h"

class DATABASE;
class LEAGUE;

constexpr int32_t PLAYOFF_DIALOG_ID = 1028;
constexpr intptr_t PLAYOFF_FIRST_ROUND_MODE = 2, PLAYOFF_LATER_ROUNDS = 3, PLAYOFF_WILD_CARDS_LOWEST = 4,
                   PLAYOFF_ROUND_NAME = 5, PLAYOFF_PLACE_BOX = 100000, PLAYOFF_SERIES = 1000000,
                   PLAYOFF_PATTERN = 2000000, PLAYOFF_POSITION = 3000000;

// The id of a place box: sub league, row (a division, or the division count
// for the wild cards) and place, all from 0.
constexpr intptr_t playoff_place_box_id(int sub_league, int row, int place)
{
    return PLAYOFF_PLACE_BOX + 10000 * place + 100 * row + 10 * sub_league;
}

class PLAYOFF_DIALOG : public PLAYOFF_BRACKET_DIALOG {
public:
    PLAYOFF_DIALOG(LEAGUE *league, DATABASE *database);
    ~PLAYOFF_DIALOG() override;

    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    bool setup_team_selection();
    void build_first_round() override;
    // Stores the bracket and, on the day the playoffs begin, starts them again.
    void apply_first_round();
    void reset_playoffs();
    int32_t count_qualifiers() const override;

    LEAGUE *league;
    DATABASE *database;

protected:
    bool setup_qualifiers() override { return setup_team_selection(); }
    std::string slot_caption(const PLAYOFF_SLOT &slot) const override;
    void fill_empty_slot_list(int32_t bracket_size) override;

private:
    void change_place(intptr_t id, bool checked);
    void restart_playoffs_begun_today();
};
