// association_playoff_dialog.h - ASSOCIATION_PLAYOFF_DIALOG ("Customize
// Association Playoffs"): the playoffs between the member leagues of an
// association, with each league's champion, its two finalists or chosen
// places qualifying; the slots themselves record who qualifies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/league_setup/playoff_bracket.h"

class ASSOCIATION;
class LEAGUE;

constexpr int32_t ASSOCIATION_PLAYOFF_DIALOG_ID = 1052;
constexpr intptr_t ASSOCIATION_FIRST_ROUND_MODE = 2, ASSOCIATION_LATER_ROUNDS = 3, ASSOCIATION_QUALIFYING_MODE = 4,
                   ASSOCIATION_WILD_CARDS_LOWEST = 5, ASSOCIATION_ROUND_NAME = 6, ASSOCIATION_SERIES = 100000,
                   ASSOCIATION_PATTERN = 200000, ASSOCIATION_POSITION = 300000, ASSOCIATION_PLACE_BOX = 1000000;

// The place box of the member league at that index (by ascending league
// id), sub league, row and place.
constexpr intptr_t association_place_box_id(int league_index, int sub_league, int row, int place)
{
    return ASSOCIATION_PLACE_BOX * (league_index + 1) + 10000 * place + 100 * row + 10 * sub_league;
}

class ASSOCIATION_PLAYOFF_DIALOG : public PLAYOFF_BRACKET_DIALOG {
public:
    explicit ASSOCIATION_PLAYOFF_DIALOG(ASSOCIATION *association);
    ~ASSOCIATION_PLAYOFF_DIALOG() override;

    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    void build_slots_for_mode();
    void build_first_round() override;
    void apply_first_round();
    void reset_playoffs();
    int32_t count_qualifiers() const override;   // the slots that are no byes

    // A wild-card slot (a wild-card number above 0) is matched without its division.
    bool has_association_slot(int32_t league_id, int sub_league, int division, int place, int wild_card) const;
    void add_association_slot(int32_t league_id, int sub_league, int division, int place, int wild_card, bool bye);
    void remove_association_slot(int32_t league_id, int sub_league, int division, int place, int wild_card);

    ASSOCIATION *association;

protected:
    bool setup_qualifiers() override;
    std::string slot_caption(const PLAYOFF_SLOT &slot) const override;
    int format_area_top() override;

private:
    std::vector<LEAGUE *> leagues_by_id() const;
    void change_place(intptr_t id, bool checked);
};
