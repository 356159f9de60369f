// league_tiebreakers.cpp - the extra regular-season games that settle a tie
// for the last qualifying place of a division or for the last wild card.
#include "model/leagues/league.h"

#include <utility>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

TEAM *at(const PTRARRAY &list, int32_t index)
{
    return index >= 0 && index < list.count() ? list.get_as<TEAM>(index) : nullptr;
}

// Of two teams level on losses, the one that lost the season series between
// them goes second.
void order_by_season_series(TEAM **first, TEAM **second)
{
    TEAM_SEASON_RECORD series;
    (*first)->compute_split_record(&series, GT_REGULAR, 0, (*second)->team_id, nullptr);
    if (series.w < series.l)
        std::swap(*first, *second);
}

// The division's last qualifying place: 0 for the winner, with the custom
// structure the further marked places after the first.
int32_t last_qualifying_index(const LEAGUE &league, int32_t sub_league_index, int32_t division_index)
{
    if (league.split_season || !league.custom_playoffs || sub_league_index >= LEAGUE_MAX_SUB_LEAGUES
        || division_index >= LEAGUE_QUALIFIER_ROWS)
        return 0;
    const uint8_t *places = league.playoff_qualifiers[sub_league_index][division_index];
    int32_t marked = 0;
    for (int32_t place = 1; place < LEAGUE_PLAYOFF_ROUNDS && places[place]; ++place)
        ++marked;
    return marked;
}

} // namespace

bool LEAGUE::schedule_tiebreakers()
{
    if (disable_playoffs) {
        const ASSOCIATION *association = association_id > 0 && app_state.database
                                             ? app_state.database->get_association(association_id)
                                             : nullptr;
        if (!association || association->disable_playoffs)
            return false;
    }
    if (!world)
        return false;
    const CALENDAR_DATE today = world->current_date;
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *get_sub_league(s);
        PTRARRAY wild_card_candidates;
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            PTRARRAY list;
            list_division_teams(*sub_league.get_division(d), app_state.database, &list);
            list.sort(compare_teams_by_record, 0);
            for (int32_t i = 1; i < list.count(); ++i)
                wild_card_candidates.add(list.get(i));

            const int32_t cut = last_qualifying_index(*this, s, d);
            TEAM *last_in = at(list, cut);
            TEAM *first_out = at(list, cut + 1);
            TEAM *third = at(list, cut + 2);
            TEAM *fourth = at(list, cut + 3);
            if (!last_in || !first_out || last_in->l != first_out->l)
                continue;
            order_by_season_series(&last_in, &first_out);
            if (third && third->l == last_in->l)
                order_by_season_series(&last_in, &third);
            if (third && third->l == last_in->l) {
                add_tiebreaker_game(today, last_in->team_id, first_out->team_id);
                if (fourth && fourth->l == last_in->l)
                    add_tiebreaker_game(today, third->team_id, fourth->team_id);
                return true;
            }
            // A loss more for the team out must still leave it above the
            // wild-card cut-off, or the two play it off.
            const double pct_after_a_loss =
                static_cast<double>(first_out->w) / (first_out->w + first_out->l + 1);
            if (get_wild_card_cutoff_pct(s) > pct_after_a_loss) {
                add_tiebreaker_game(today, last_in->team_id, first_out->team_id);
                return true;
            }
        }
        const int32_t wild_cards = num_wild_cards;
        if (wild_cards > 0 && wild_card_candidates.count() > wild_cards) {
            wild_card_candidates.sort(compare_teams_by_record, 0);
            TEAM *last_in = at(wild_card_candidates, wild_cards - 1);
            TEAM *first_out = at(wild_card_candidates, wild_cards);
            if (last_in->w == first_out->w) {
                add_tiebreaker_game(today, last_in->team_id, first_out->team_id);
                return true;
            }
        }
    }
    return false;
}
