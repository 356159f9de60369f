// league_playoff_start.cpp - the start of the league's postseason: who
// qualifies, how the qualifiers are seeded, who meets whom in the first
// round with whom at home, and the playoff rosters of the human-run teams.
#include "model/leagues/league.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/playoff_series.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

void playoff_start_apply_morale(TEAM *team, int event_kind)
{
    ai_playoff_link.apply_morale_event_to_roster(team, event_kind);
}

int64_t division_seed_key(const TEAM &team)
{
    // A .600 team gets 1600 as a division qualifier, where list_qualifiers gives a wild card of
    // the same record 600.
    return std::llround(1000 * team.pct) + 1000;
}

// The first team of the record order other than the one given.
TEAM *best_other_than(const DIVISION &division, const TEAM *excluded)
{
    PTRARRAY list;
    list_division_teams(division, app_state.database, &list);
    list.sort(compare_teams_by_record, 0);
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.get_as<TEAM>(i) != excluded)
            return list.get_as<TEAM>(i);
    return nullptr;
}

// The two half winners; the same team twice sends the next best team.
void add_split_season_qualifiers(const LEAGUE &league, int32_t sub_league_index, int32_t division_index,
                                 PTRARRAY *qualifiers)
{
    TEAM *first_half = league.get_split_season_half_winner(division_index, sub_league_index, 1);
    // The second half's ranking overwrites every seed key of the division,
    // so the first half's winner takes its key afterwards.
    TEAM *second_half = league.get_split_season_half_winner(division_index, sub_league_index, 2);
    if (first_half) {
        first_half->seed_key = division_seed_key(*first_half);
        qualifiers->add(first_half);
    }
    // One team may win both halves. It is already in the list, so its second place goes to the
    // best other team of the division, or to nobody when there is none.
    if (second_half && second_half == first_half)
        second_half = best_other_than(*league.get_division(sub_league_index, division_index), first_half);
    else if (second_half)
        second_half->seed_key = division_seed_key(*second_half);
    if (second_half)
        qualifiers->add(second_half);
}

// A sub league's qualifiers in seed order: division winners (or half
// winners), then the wild cards, whose keys lack the 1000 so that every
// division qualifier ranks above them.
void list_qualifiers(LEAGUE *league, int32_t sub_league_index, PTRARRAY *qualifiers)
{
    const SUB_LEAGUE &sub_league = *league->get_sub_league(sub_league_index);
    PTRARRAY wild_card_candidates;
    for (int32_t d = 0; d < sub_league.division_count(); ++d) {
        PTRARRAY list;
        list_division_teams(*sub_league.get_division(d), app_state.database, &list);
        // The division index is worth 1000 and the wins are added to it: 90 wins in division 2
        // give 2090, so divisions do not overlap while wins stay below 1000.
        for (int32_t i = 0; i < list.count(); ++i)
            list.get_as<TEAM>(i)->seed_key_2 = list.get_as<TEAM>(i)->w + 1000 * d;
        list.sort(compare_teams_by_record, 0);
        // The loop starts at 1 because the first team by record is the division winner. In a split
        // season a half winner can be among these candidates, but setup_playoff_rounds sets
        // num_wild_cards to 0 for that format.
        for (int32_t i = 1; i < list.count(); ++i)
            wild_card_candidates.add(list.get(i));
        if (league->split_season) {
            add_split_season_qualifiers(*league, sub_league_index, d, qualifiers);
        } else if (list.count() > 0) {
            TEAM *winner = list.get_as<TEAM>(0);
            winner->seed_key = division_seed_key(*winner);
            qualifiers->add(winner);
        }
    }
    wild_card_candidates.sort(compare_teams_by_record, 0);
    // The candidates of all divisions compete in one list, and the loop ends early when there are
    // fewer of them than wild card places.
    for (int32_t i = 0; i < league->num_wild_cards && i < wild_card_candidates.count(); ++i) {
        TEAM *wild_card = wild_card_candidates.get_as<TEAM>(i);
        wild_card->seed_key = std::llround(1000 * wild_card->pct);
        wild_card->wild_card_qualifier = 1;
        qualifiers->add(wild_card);
    }
    qualifiers->sort(compare_teams_by_seed_key, 0);
}

// Team 1, the second named, has home-field advantage.
void create_series(LEAGUE *league, TEAM *away, TEAM *home)
{
    league->create_playoff_series(away->team_id, home->team_id);
}

// One wild card among four: A and D, B and C by the record order, unless a
// pair shares a division, when C and D change places.
void pair_four_with_a_wild_card(LEAGUE *league, int32_t sub_league_index, const PTRARRAY &qualifiers)
{
    // Works on a copy, so the caller's list keeps its seed order. The array below needs exactly
    // four teams, which pair_standard_round checks before the call.
    PTRARRAY four;
    for (int32_t i = 0; i < qualifiers.count(); ++i)
        four.add(qualifiers.get(i));
    four.sort(compare_teams_by_record, 0);
    TEAM *teams[4];
    for (int i = 0; i < 4; ++i) {
        teams[i] = four.get_as<TEAM>(i);
        teams[i]->seed_key_2 = league->get_team_division_index(sub_league_index, teams[i]->team_id);
    }
    // With A and D from one division the order becomes A, B, D, C, and the loop below then pairs A
    // with C and B with D.
    if (teams[0]->seed_key_2 == teams[3]->seed_key_2 || teams[1]->seed_key_2 == teams[2]->seed_key_2)
        std::swap(teams[2], teams[3]);
    for (int pair = 0; pair < 2; ++pair) {
        TEAM *first = teams[pair];
        TEAM *second = teams[3 - pair];
        // The larger seed_key plays at home. Since a division winner's key carries the extra 1000,
        // a .520 winner (1520) hosts a .600 wild card (600). On equal keys the second team is at
        // home.
        if (first->seed_key > second->seed_key)
            create_series(league, second, first);
        else
            create_series(league, first, second);
    }
}

void pair_standard_round(LEAGUE *league, const std::vector<PTRARRAY> &qualifiers)
{
    // One qualifier in each of the first two sub leagues leaves a single series, so the first
    // round is also the final and max_round is set to match. Only here do teams of different sub
    // leagues meet in the first round.
    if (qualifiers.size() >= 2 && qualifiers[0].count() == 1 && qualifiers[1].count() == 1) {
        league->max_round = 1;
        TEAM *first = qualifiers[0].get_as<TEAM>(0);
        TEAM *second = qualifiers[1].get_as<TEAM>(0);
        TEAM *home = nullptr;
        if (first->pct != second->pct)
            home = first->pct > second->pct ? first : second;
        else
            home = coin_flip() ? first : second;
        create_series(league, home == first ? second : first, home);
        return;
    }
    // The order in which series are created is the bracket: advance_playoffs collects the winners
    // in fixture order and pair_next_round lets neighbours meet. Creating them in another order
    // would change the later rounds.
    for (size_t s = 0; s < qualifiers.size(); ++s) {
        const PTRARRAY &seeds = qualifiers[s];
        const int32_t n = seeds.count();
        if (league->num_wild_cards == 1 && n == 4) {
            pair_four_with_a_wild_card(league, static_cast<int32_t>(s), seeds);
            continue;
        }
        // The best seed meets the last one and is at home: with four seeds 0 hosts 3, and 1 hosts
        // 2.
        for (int32_t j = 0; j < n / 2; ++j)
            create_series(league, seeds.get_as<TEAM>(n - 1 - j), seeds.get_as<TEAM>(j));
    }
}

void start_standard_round(LEAGUE *league, const PTRARRAY &teams)
{
    std::vector<PTRARRAY> qualifiers(static_cast<size_t>(league->sub_league_count()));
    for (int32_t s = 0; s < league->sub_league_count(); ++s)
        list_qualifiers(league, s, &qualifiers[static_cast<size_t>(s)]);
    // standing_flag serves as a mark for this function: cleared on all teams, set on the
    // qualifiers, then read to find those who missed out. Without the clearing an old mark would
    // hide a team from the last loop.
    for (int32_t i = 0; i < teams.count(); ++i)
        teams.get_as<TEAM>(i)->standing_flag = 0;
    for (const PTRARRAY &list : qualifiers)
        for (int32_t i = 0; i < list.count(); ++i) {
            playoff_start_apply_morale(list.get_as<TEAM>(i), MORALE_QUALIFIED_FOR_PLAYOFFS);
            list.get_as<TEAM>(i)->standing_flag = 1;
        }
    for (int32_t i = 0; i < teams.count(); ++i)
        if (teams.get_as<TEAM>(i)->standing_flag == 0)
            playoff_start_apply_morale(teams.get_as<TEAM>(i), MORALE_MISSED_PLAYOFFS);
    pair_standard_round(league, qualifiers);
}

// False when the structure marks no qualifying place.
bool start_custom_round(LEAGUE *league, const PTRARRAY &teams)
{
    // This is tested before any series or morale change; run_playoff_round passes the false on and
    // sets up no rosters.
    if (league->count_playoff_qualifiers() == 0)
        return false;
    // The standings are computed before the first slot is resolved to a team.
    league->compute_standings();
    const int32_t pairs = league->count_first_round_pairs();
    for (int32_t k = 0; k < pairs; ++k) {
        TEAM *sides[2] = {};
        for (int side = 0; side < 2; ++side) {
            bool wild_card = false;
            sides[side] = league->resolve_first_round_slot(k, side, &wild_card);
            if (sides[side] && wild_card)
                sides[side]->wild_card_qualifier = 1;
        }
        if (sides[0] && sides[1]) {
            // Side 1 of a pair becomes the home team.
            create_series(league, sides[0], sides[1]);
        } else {
            // A pair with an empty side still gets a fixture, with team id 0 if both sides are
            // empty. It keeps the pair's place in the order from which the next round is paired.
            const TEAM *present = sides[0] ? sides[0] : sides[1];
            league->playoff_fixtures.add(
                make_bye_fixture(present ? present->team_id : 0, 0, league->best_of[0]));
        }
        for (TEAM *team : sides)
            if (team) {
                playoff_start_apply_morale(team, MORALE_QUALIFIED_FOR_PLAYOFFS);
                // Marks the team as qualified for the loop below. That works because
                // run_playoff_round sets every team's key to 0 first; any other value found there
                // counts as qualified.
                team->seed_key = 1;
            }
    }
    for (int32_t i = 0; i < teams.count(); ++i)
        if (teams.get_as<TEAM>(i)->seed_key == 0)
            playoff_start_apply_morale(teams.get_as<TEAM>(i), MORALE_MISSED_PLAYOFFS);
    return true;
}

void playoff_start_set_up_playoff_rosters(LEAGUE *league, const PTRARRAY &teams)
{
    if (!league->postseason_roster_rules)
        return;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (!team->human_team || !league->is_team_in_playoffs(team->team_id))
            continue;
        // When the first attempt fails, eligibility is marked anew for the whole league and the
        // roster is tried once more. The second result is not looked at, and the message goes out
        // either way.
        if (!ai_playoff_link.fill_playoff_roster(team)) {
            league->mark_playoff_eligible_players();
            ai_playoff_link.fill_playoff_roster(team);
        }
        news_playoff_link.send_set_playoff_roster_message(team, nullptr);
    }
}

} // namespace

bool LEAGUE::run_playoff_round()
{
    // A true result from schedule_tiebreakers ends the call before any playoff state is touched,
    // so the old round, fixtures and trading deadline stay as they were.
    if (disable_playoffs || schedule_tiebreakers())
        return false;
    // The round has to be 0 and the old fixtures gone before any pairing, since
    // create_playoff_series stamps each new fixture with the current round and appends it to the
    // list.
    round = 0;
    clear_playoff_fixtures();
    trading_deadline = 0;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        // Both fields are reset for all teams: start_custom_round reads a key of 0 as not
        // qualified, and a leftover wild card mark would sway the choice of home team in later
        // rounds.
        teams.get_as<TEAM>(i)->seed_key = 0;
        teams.get_as<TEAM>(i)->wild_card_qualifier = 0;
    }
    if (custom_playoffs) {
        if (!start_custom_round(this, teams))
            return false;
    } else {
        start_standard_round(this, teams);
    }
    playoff_start_set_up_playoff_rosters(this, teams);
    return true;
}
