// league_standings.cpp - the league's standings: games behind, places and
// magic numbers per division, the wild-card race of each sub league, the
// clinch and elimination marks, the dated and predicted tables, the
// split-season half winners and the qualifier lookups of the playoff set-up.
#include "model/leagues/league.h"

#include <cmath>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/inline_vector.h"
#include "utilities/performance_profiler.h"

namespace {

// The sort callbacks receive untyped elements. All lists sorted in this code must therefore hold
// TEAM pointers, as the cast is not checked.
const TEAM &league_standings_as_team(const void *element)
{
    return *static_cast<const TEAM *>(element);
}

// Greater first; then the greater name (a missing name smallest), then the
// higher id.
int16_t compare_name_and_id(const TEAM &a, const TEAM &b)
{
    const int names = a.name.compare(b.name);
    if (names != 0)
        return names > 0 ? -1 : 1;
    // The id decides between teams of the same name, so two different teams never compare equal
    // and the result does not depend on how the sort treats ties.
    if (a.team_id != b.team_id)
        return a.team_id > b.team_id ? -1 : 1;
    return 0;
}

// With equal w the higher g goes first, then name and id decide. It is the tie-break of
// record_order and the whole of wins_order.
int16_t compare_wins_on(const TEAM &a, const TEAM &b)
{
    if (a.w != b.w)
        return a.w > b.w ? -1 : 1;
    if (a.g != b.g)
        return a.g > b.g ? -1 : 1;
    return compare_name_and_id(a, b);
}

// The main order of the standings: pct first, then w. At pct .500 a team with w 50 stands ahead of
// one with w 40. It reads the stored pct, so that must be current before sorting.
int16_t record_order(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM &a = league_standings_as_team(element_a);
    const TEAM &b = league_standings_as_team(element_b);
    if (a.pct != b.pct)
        return a.pct > b.pct ? -1 : 1;
    return compare_wins_on(a, b);
}

// Smaller gb first, and teams level on gb fall back to the record order. That fallback decides
// which of several tied leaders is listed first.
int16_t games_behind_order(const void *element_a, const void *element_b, intptr_t user_value)
{
    const TEAM &a = league_standings_as_team(element_a);
    const TEAM &b = league_standings_as_team(element_b);
    if (a.gb != b.gb)
        return a.gb < b.gb ? -1 : 1;
    return record_order(element_a, element_b, user_value);
}

int16_t wins_order(const void *element_a, const void *element_b, intptr_t)
{
    return compare_wins_on(league_standings_as_team(element_a), league_standings_as_team(element_b));
}

// sort_value higher first, ties the higher id first.
int16_t sort_value_order(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM &a = league_standings_as_team(element_a);
    const TEAM &b = league_standings_as_team(element_b);
    if (a.sort_value != b.sort_value)
        return a.sort_value > b.sort_value ? -1 : 1;
    if (a.team_id != b.team_id)
        return a.team_id > b.team_id ? -1 : 1;
    return 0;
}

// sort_value_2 smaller first, ties the lower id first.
int16_t sort_value_2_order(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM &a = league_standings_as_team(element_a);
    const TEAM &b = league_standings_as_team(element_b);
    if (a.sort_value_2 != b.sort_value_2)
        return a.sort_value_2 < b.sort_value_2 ? -1 : 1;
    if (a.team_id != b.team_id)
        return a.team_id < b.team_id ? -1 : 1;
    return 0;
}

// Ties return 0 here, so the order of teams with equal predicted gb is left to the sort.
int16_t predicted_gb_order(const void *element_a, const void *element_b, intptr_t)
{
    const double a = league_standings_as_team(element_a).predicted_record.gb;
    const double b = league_standings_as_team(element_b).predicted_record.gb;
    if (a != b)
        return a < b ? -1 : 1;
    return 0;
}

// Half away from zero, as the marks show games behind.
uint8_t round_games_behind(double gb)
{
    // Examples: 2.5 gives 3 and 0.4 gives 0. Negative values end up as 0 and anything above 255 is
    // held at 255, so the cast to one byte cannot wrap.
    double rounded = 0;
    if (gb > 0)
        rounded = std::trunc(gb + 0.5);
    else if (gb < 0)
        rounded = std::trunc(gb - 0.5);
    if (rounded < 0)
        return 0;
    return rounded > 255 ? 255 : static_cast<uint8_t>(rounded);
}

// With games 162, other.l 70 and team.w 90 the result is 162 - 70 - 90 + 1 = 3. At 1 the other
// team can still draw level; at 0 or less it cannot, which is the test update_standings uses for a
// clinch.
int16_t magic_against(uint16_t games, const TEAM &other, const TEAM &team)
{
    return static_cast<int16_t>(games - other.l - team.w + 1);
}

bool in_offseason(const LEAGUE &league)
{
    return league.league_state == LEAGUE_STATE_OFFSEASON;
}

// The division's standings list: a team without games in the offseason is
// left out with pct 0 and gb G; every team without games gets pct 0 and
// every team standing_flag 0.
// The list is emptied first, keeping its block: the callers reuse one list
// for every division.
void list_standings_teams(const LEAGUE &league, const DIVISION &division, PTRARRAY *list)
{
    list->clear_elements();
    list_division_teams(division, app_state.database, list);
    // The index only moves on when the team stays. After a removal the next team is expected at
    // the same index, and stepping forward would skip it.
    for (int32_t i = 0; i < list->count();) {
        TEAM *team = list->get_as<TEAM>(i);
        team->standing_flag = 0;
        if (team->g == 0) {
            team->pct = 0;
            if (in_offseason(league)) {
                // The full number of games serves as a large gb, so a team left out of the list
                // does not look like a leader to code that reads gb directly.
                team->gb = league.rules_schedule_games_per_team;
                list->remove(i);
                continue;
            }
        }
        ++i;
    }
}

// A played regular-season game of the league with the team in it: true,
// and whether the team won.
bool counted_game(const WORLD &world, const SCHEDULED_GAME &game, const TEAM &team, bool *won)
{
    if (game.deleted || !game.played || game.game_type != GT_REGULAR)
        return false;
    if (!world.game_belongs_to_league(game, team.league_id))
        return false;
    if (game.home_team == team.team_id)
        *won = game.runs1 > game.runs0;
    else if (game.away_team == team.team_id)
        *won = game.runs0 > game.runs1;
    else
        return false;
    return true;
}

// A team's record of the spring-training or dated standings.
struct DATED_RECORD {
    const TEAM *team = nullptr;
    int32_t games = 0;
    int32_t wins = 0;
};

// A plain search, short because it covers one division. The records must not be empty, since the
// first one is the fallback for a team that is not found.
const DATED_RECORD &record_of(const std::vector<DATED_RECORD> &records, const TEAM *team)
{
    for (const DATED_RECORD &record : records)
        if (record.team == team)
            return record;
    return records.front();
}

// The association whose playoffs stand in for the league's own.
const ASSOCIATION *holding_association(const LEAGUE &league)
{
    // All conditions must hold: the league belongs to an association, its own playoffs are off and
    // those of the association are on. Otherwise the league is marked by its own rules.
    if (league.association_id <= 0 || !league.disable_playoffs || !app_state.database)
        return nullptr;
    const ASSOCIATION *association = app_state.database->get_association(league.association_id);
    return association && !association->disable_playoffs ? association : nullptr;
}

// The league's qualifiers for the association's playoffs; in seeding mode
// every seed of the association, whichever member it belongs to.
void mark_association_qualifiers(const LEAGUE &league, const ASSOCIATION &association)
{
    // In seeding mode a slot names a seed of the whole association, so the league_id test further
    // down is skipped and every qualifier gets mark 1.
    const bool seeding = association.playoff_first_round_seeding[0] == 1;
    for (int32_t i = 0; i < association.playoff_slots.count(); ++i) {
        const ASSOCIATION_SLOT &slot = *association.playoff_slots.get(i);
        if (slot.empty)
            continue;
        if (seeding) {
            if (TEAM *team = association.get_seeded_team(slot.seed))
                team->playoff_mark = 1;
            continue;
        }
        if (slot.league_id != league.league_id)
            continue;
        bool wild_card = false;
        // Mark 2 is the wild card, mark 1 any other qualifier, the same values update_standings
        // uses.
        if (TEAM *team = association.resolve_playoff_slot(slot, &wild_card))
            team->playoff_mark = wild_card ? 2 : 1;
    }
}

// Ranks one division of a further table from each team's record: sort_value
// the percentage, sort_value_2 the games behind the first, shifted so that
// the smallest is 0.
void rank_by_records(PTRARRAY *list, const std::vector<DATED_RECORD> &records)
{
    // The list must not be empty, as its first element is read below; the callers skip divisions
    // with fewer than two teams. Only sort_value and sort_value_2 are written, so pct and gb of
    // the real standings stay as they are.
    for (int32_t i = 0; i < list->count(); ++i) {
        const DATED_RECORD &record = record_of(records, list->get_as<TEAM>(i));
        // The cast avoids integer division, which would turn every percentage below 1 into 0. A
        // team without games gets 0.
        list->get_as<TEAM>(i)->sort_value = record.games ? static_cast<double>(record.wins) / record.games : 0;
    }
    list->sort(sort_value_order, 0);
    const DATED_RECORD &leader = record_of(records, list->get_as<TEAM>(0));
    for (int32_t i = 0; i < list->count(); ++i) {
        TEAM *team = list->get_as<TEAM>(i);
        const DATED_RECORD &record = record_of(records, team);
        // With the leader at 10 wins in 15 games, a team with 8 wins in 16 games is (16 - 15) *
        // 0.5 + (10 - 8) = 2.5 behind.
        team->sort_value_2 = i == 0 ? 0 : (record.games - leader.games) * 0.5 + (leader.wins - record.wins);
    }
    list->sort(sort_value_2_order, 0);
    // The best percentage need not be the smallest figure. A leader with 3 wins in 3 games puts a
    // team with 10 wins in 11 games at 4 - 7 = -3. Subtracting -3 from all leaves that team at 0
    // and the first leader at 3.
    const double smallest = list->get_as<TEAM>(0)->sort_value_2;
    if (smallest < 0)
        for (int32_t i = 0; i < list->count(); ++i)
            list->get_as<TEAM>(i)->sort_value_2 -= smallest;
}

// Places count from 1. A number outside the list gives null, so callers can pass slot values
// without checking them.
TEAM *league_standings_nth(const PTRARRAY &list, int32_t number)
{
    if (number < 1 || number > list.count())
        return nullptr;
    return list.get_as<TEAM>(number - 1);
}

// What the wild-card race changes of a team's standing.
struct STANDING_FIGURES {
    double gb = 0;
    int32_t standing_flag = 0;
    int16_t magic_number = 0;
    int16_t pos = 0;

    static STANDING_FIGURES of(const TEAM &team)
    {
        // The values are matched to the fields by position, so their order must follow the
        // declarations above.
        return {team.gb, team.standing_flag, team.magic_number, team.pos};
    }
    void put_back(TEAM *team) const
    {
        team->gb = gb;
        team->standing_flag = standing_flag;
        team->magic_number = magic_number;
        team->pos = pos;
    }
};

// Each division's standings list as the standings left it, by games behind:
// the lists one after another in the league's order of divisions.
struct DIVISION_LISTS {
    PTRARRAY teams;
    INLINE_VECTOR<int32_t, 32> ends;   // where each division's teams end in teams

    void add_division(const PTRARRAY &list)
    {
        for (int32_t i = 0; i < list.count(); ++i)
            teams.add(list.get(i));
        ends.push_back(teams.count());
    }
};

// The wild-card race of each sub league, over standings just computed (kept
// holds their lists): its teams' marks, games behind, magic numbers and
// places.
void mark_wild_card_race(const LEAGUE &league, const DIVISION_LISTS &kept)
{
    // Without wild cards the standings stay as computed, with no team's fields touched.
    const int32_t wild_cards = league.num_wild_cards;
    if (wild_cards == 0)
        return;
    const uint16_t games = league.rules_schedule_games_per_team;
    size_t division = 0;
    PTRARRAY race;   // each sub league's, emptied for the next keeping its block
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league.get_sub_league(s);
        race.clear_elements();
        for (int32_t d = 0; d < sub_league.division_count(); ++d, ++division) {
            // The running number continues from one sub league to the next. With ends 5 and 9,
            // division 1 starts at 5 and has 4 teams.
            const int32_t start = division == 0 ? 0 : kept.ends[division - 1];
            const int32_t count = kept.ends[division] - start;
            if (count == 0)
                return;
            const auto listed = [&](int32_t i) { return kept.teams.get_as<TEAM>(start + i); };
            for (int32_t i = 0; i < count; ++i)
                listed(i)->standing_flag = 0;
            TEAM *first = listed(0);
            first->standing_flag = 1;
            for (int32_t i = 1; i < count; ++i) {
                TEAM *team = listed(i);
                // An exact comparison works because gb is made of whole and half games, which a
                // double holds without rounding.
                const bool tied = team->gb == first->gb;
                // Handled once, at the second team. If it is level with the first, the division
                // has no sole leader and the first joins the race as well; otherwise the first
                // stays out and gets pos 0. A third tied team does not add the first again.
                if (i == 1) {
                    if (tied) {
                        first->standing_flag = 0;
                        race.add(first);
                    } else {
                        first->pos = 0;
                    }
                }
                if (tied || team->gb > 0) {
                    team->standing_flag = 0;
                    race.add(team);
                }
            }
        }
        const int32_t n = race.count();
        race.sort(record_order, 0);
        if (n <= 1)
            continue;
        const TEAM *holder = nullptr;
        // The best teams by record hold the places, gb 0 and flag 2. These values replace the
        // division's figures, which is why update_standings saves those beforehand.
        for (int32_t i = 0; i < n && i < wild_cards; ++i) {
            TEAM *team = race.get_as<TEAM>(i);
            team->gb = 0;
            team->standing_flag = 2;
        }
        // The team on the last wild-card place is the one the others are measured against. With
        // fewer teams than places there is no such team and nobody is behind.
        if (n >= wild_cards)
            holder = race.get_as<TEAM>(wild_cards - 1);
        for (int32_t i = wild_cards; holder && i < n; ++i) {
            TEAM *team = race.get_as<TEAM>(i);
            team->gb = (team->g - holder->g) * 0.5 + (holder->w - team->w);
        }
        // Teams outside the places were given new figures against the holder, so the order is
        // rebuilt before index k can serve as a place.
        race.sort(games_behind_order, 0);
        for (int32_t k = 0; k < n; ++k) {
            TEAM *team = race.get_as<TEAM>(k);
            // Measured against the first team after the places: with 2 wild cards that is index 2.
            // If there is no such team, or the team is behind, the number is 1000, which the
            // clinched-only test never accepts.
            if (team->gb == 0 && n > wild_cards)
                team->magic_number = magic_against(games, *race.get_as<TEAM>(wild_cards), *team);
            else
                team->magic_number = 1000;
            // Everyone level with the places is 1, the rest take their place in the list: gb 0, 0,
            // 1.5 gives 1, 1, 3.
            team->pos = static_cast<int16_t>(team->gb > 0 ? k + 1 : 1);
        }
    }
}

} // namespace

int16_t compare_teams_by_seed_key(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM &a = league_standings_as_team(element_a);
    const TEAM &b = league_standings_as_team(element_b);
    // Equal keys give 0 with no further tie-break, so teams with the same key keep whatever order
    // the sort leaves them in.
    if (a.seed_key != b.seed_key)
        return a.seed_key > b.seed_key ? -1 : 1;
    return 0;
}

// Makes the file's own record order available to sorts elsewhere.
int16_t compare_teams_by_record(const void *element_a, const void *element_b, intptr_t user_value)
{
    return record_order(element_a, element_b, user_value);
}

namespace {

// The standings of each division; with kept, the divisions' lists as they
// end, for the wild-card race.
void compute_division_standings(LEAGUE *league, DIVISION_LISTS *kept)
{
    const PERFORMANCE_TIMER_SCOPE timed("compute_standings");
    const uint16_t games = league->rules_schedule_games_per_team;
    PTRARRAY list;
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league->get_sub_league(s);
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            list_standings_teams(*league, *sub_league.get_division(d), &list);
            // With one team or none there is nothing to compare, so gb, pos and magic_number are
            // not computed here. The list is still recorded, which keeps the entries in step with
            // the divisions.
            if (list.count() < 2) {
                if (kept)
                    kept->add_division(list);
                continue;
            }
            list.sort(record_order, 0);
            // Refers to the team itself and not to its place in the list, so the later sort does
            // not change which team it means.
            const TEAM &leader = *list.get_as<TEAM>(0);
            list.get_as<TEAM>(0)->gb = 0;
            for (int32_t i = 1; i < list.count(); ++i) {
                TEAM *team = list.get_as<TEAM>(i);
                // With leader w 90 and g 150, a team with w 85 and g 149 gets 5 + (149 - 150) *
                // 0.5 = 4.5.
                team->gb = (leader.w - team->w) + (team->g - leader.g) * 0.5;
            }
            list.sort(games_behind_order, 0);
            // A leader by pct with few games can have teams with a negative gb. Shifting the whole
            // division brings the smallest to 0 and keeps the distances.
            const double smallest = list.get_as<TEAM>(0)->gb;
            if (smallest < 0)
                for (int32_t i = 0; i < list.count(); ++i)
                    list.get_as<TEAM>(i)->gb -= smallest;
            const TEAM &second = *list.get_as<TEAM>(1);
            for (int32_t i = 0; i < list.count(); ++i) {
                TEAM *team = list.get_as<TEAM>(i);
                // Several teams can be at 0; each of them gets flag 1 and a number measured
                // against the second team of the sorted list. For the others 1000 means that there
                // is no number.
                if (team->gb == 0) {
                    team->standing_flag = 1;
                    team->magic_number = magic_against(games, second, *team);
                } else {
                    team->magic_number = 1000;
                }
                // Tied leaders share place 1 and the next team keeps its own: gb 0, 0, 3 gives 1,
                // 1, 3.
                team->pos = static_cast<int16_t>(team->gb > 0 ? i + 1 : 1);
            }
            // Recorded before the offseason check, as the wild-card race needs the lists then too.
            if (kept)
                kept->add_division(list);
            // In the offseason the figures in the teams are refreshed, but the season histories
            // are not written.
            if (in_offseason(*league))
                continue;
            for (int32_t i = 0; i < list.count(); ++i) {
                const TEAM *team = list.get_as<TEAM>(i);
                team->copy_season_to_staff_histories(nullptr);
                // Only a team run by a human with a valid id has a manager row to update. Each
                // missing link in the chain ends in null and skips the row.
                HUMAN_MANAGER *manager = team->human_team && team->human_id > 0 && app_state.database
                                             ? app_state.database->get_human_manager(team->human_id)
                                             : nullptr;
                if (TEAM_HISTORY *row = manager ? manager->get_history_entry(team->team_id, league->season_year, true)
                                                : nullptr) {
                    row->pos = team->pos;
                    row->gb = team->gb;
                }
            }
        }
    }
}

} // namespace

void LEAGUE::compute_standings()
{
    compute_division_standings(this, nullptr);
}

// The division lists have to come from the same computation, since the race takes their order and
// gb as given. Unlike update_standings, it leaves the race's figures in the teams.
void LEAGUE::compute_playoff_standings()
{
    DIVISION_LISTS kept;
    compute_division_standings(this, &kept);
    mark_wild_card_race(*this, kept);
}

// Clears the marks of all teams, then sets them by the first rule that applies: custom playoffs,
// the association's playoffs, a split season or the plain standings. With clinched_only the custom
// rule is passed over, a split season gives no marks, and the plain rule wants a magic number of 0
// or less.
void LEAGUE::update_standings(bool clinched_only, bool clear_announced)
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->standings_prefix.set("");
        team->playoff_mark = 0;
        team->games_back_rounded = 0;
        if (clear_announced)
            team->announced_playoff_mark = 0;
    }

    if (!clinched_only && !disable_playoffs && custom_playoffs) {
        // The slots below are resolved by sorting on gb and pct, so the standings must be computed
        // first.
        compute_standings();
        const int32_t pairs = count_first_round_pairs();
        for (int32_t k = 0; k < pairs; ++k) {
            for (int side = 0; side < 2; ++side) {
                bool wild_card = false;
                if (TEAM *team = resolve_first_round_slot(k, side, &wild_card))
                    team->playoff_mark = wild_card ? 2 : 1;
            }
        }
    } else if (const ASSOCIATION *association = holding_association(*this)) {
        mark_association_qualifiers(*this, *association);
    } else if (split_season) {
        // The clinched_only test stands in the loop condition, so this mode runs no round at all
        // and leaves the marks cleared.
        for (int32_t s = 0; !clinched_only && s < sub_league_count(); ++s) {
            for (int32_t d = 0; d < get_sub_league(s)->division_count(); ++d) {
                TEAM *first_half = get_split_season_half_winner(d, s, 1);
                TEAM *second_half = get_split_season_half_winner(d, s, 2);
                // One team won both halves. The second place then goes to the best other team of
                // the division by full record, or stays empty if there is no other.
                if (first_half && first_half == second_half) {
                    second_half = nullptr;
                    PTRARRAY division;
                    list_division_teams(*get_division(s, d), app_state.database, &division);
                    division.sort(record_order, 0);
                    for (int32_t i = 0; i < division.count() && !second_half; ++i)
                        if (division.get_as<TEAM>(i) != first_half)
                            second_half = division.get_as<TEAM>(i);
                }
                if (first_half)
                    first_half->playoff_mark = 1;
                if (second_half)
                    second_half->playoff_mark = 1;
            }
        }
    } else {
        DIVISION_LISTS kept;
        kept.teams.reserve(teams.count());
        compute_division_standings(this, &kept);
        for (int32_t i = 0; i < teams.count(); ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            // Flag 1 alone means leading. With clinched_only the lead must also be out of reach,
            // so a leader with magic number 3 gets no mark yet.
            if (team->standing_flag == 1 && (!clinched_only || team->magic_number <= 0)) {
                team->standings_prefix.set("x-");
                team->playoff_mark = 1;
            } else {
                // First the distance within the division; the wild-card distance can lower it
                // further down.
                team->games_back_rounded = round_games_behind(team->gb);
            }
        }
        // The standings stand as computed (the marks above are none of their
        // inputs): the race is marked over them, and each team's figures the
        // race moves are put back after, as computing the standings again
        // would leave them.
        INLINE_VECTOR<STANDING_FIGURES, 64> standing;
        // Has to run before the race and follows the order of teams, which is not sorted in
        // between, so index i means the same team when the figures are put back.
        for (int32_t i = 0; i < teams.count(); ++i)
            standing.push_back(STANDING_FIGURES::of(*teams.get_as<TEAM>(i)));
        mark_wild_card_race(*this, kept);
        const uint16_t games = rules_schedule_games_per_team;
        for (int32_t i = 0; i < teams.count(); ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            if (team->standing_flag == 2 && (!clinched_only || team->magic_number <= 0)) {
                team->playoff_mark = 2;
                team->standings_prefix.set("z-");
            }
            if (team->playoff_mark != 0)
                continue;
            // The shorter way counts: a team 12 behind in its division but 4 behind in the race is
            // shown with 4.
            if (team->games_back_rounded > team->gb)
                team->games_back_rounded = round_games_behind(team->gb);
            // Mark 3 is elimination. With 162 games and g 153 there are 9 left, so a team 10 back
            // is marked and one 9 back is not.
            if (team->games_back_rounded > games - team->g)
                team->playoff_mark = 3;
        }
        for (int32_t i = 0; i < teams.count(); ++i)
            standing[static_cast<size_t>(i)].put_back(teams.get_as<TEAM>(i));
        // The figures were just restored, so the computation at the end, meant for the other
        // rules, would only repeat work and write the histories again.
        return;
    }
    compute_standings();
}

// Puts the spring order into sort_value and sort_value_2, the same fields the dated and predicted
// standings use, so a later call of either replaces it.
void LEAGUE::compute_spring_training_standings()
{
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *get_sub_league(s);
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            PTRARRAY list;
            list_division_teams(*sub_league.get_division(d), app_state.database, &list);
            // The sort values of such a division are not written and keep what an earlier table
            // left there.
            if (list.count() < 2)
                continue;
            std::vector<DATED_RECORD> records(list.count());
            for (int32_t i = 0; i < list.count(); ++i) {
                const TEAM *team = list.get_as<TEAM>(i);
                TEAM_SEASON_RECORD spring;
                team->compute_split_record(&spring, GT_SPRING, 0, 0, nullptr);
                records[i] = {team, spring.g, spring.w};
            }
            rank_by_records(&list, records);
        }
    }
}

void LEAGUE::compute_standings_up_to_date(const CALENDAR_DATE *date)
{
    const WORLD *the_world = world;
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *get_sub_league(s);
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            PTRARRAY list;
            list_division_teams(*sub_league.get_division(d), app_state.database, &list);
            if (list.count() < 2)
                continue;
            std::vector<DATED_RECORD> records(list.count());
            for (int32_t i = 0; i < list.count(); ++i) {
                const TEAM *team = list.get_as<TEAM>(i);
                DATED_RECORD &record = records[i];
                record.team = team;
                // Without a date or a world no game is counted. All teams then have empty records,
                // equal sort values and an order by id alone. The schedule is walked once per
                // team, so the cost grows with teams times games.
                for (int32_t k = 0; date && the_world && k < the_world->schedule.count(); ++k) {
                    const SCHEDULED_GAME *game = the_world->schedule.get(k);
                    bool won = false;
                    if (!game || !counted_game(*the_world, *game, *team, &won))
                        continue;
                    const CALENDAR_DATE played = game->get_date();
                    // Games on the given day count. A game without a valid date is left out, even
                    // if it has been played.
                    if (!played.is_set() || !played.is_before_or_same_day(*date))
                        continue;
                    ++record.games;
                    record.wins += won;
                }
            }
            rank_by_records(&list, records);
        }
    }
}

// The same steps as for the real standings, but read from and written to predicted_record. The
// real pct, gb and pos do not change; sort_value is used for the first sort.
void LEAGUE::compute_predicted_standings()
{
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *get_sub_league(s);
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            PTRARRAY list;
            list_division_teams(*sub_league.get_division(d), app_state.database, &list);
            if (list.count() < 2)
                continue;
            for (int32_t i = 0; i < list.count(); ++i)
                list.get_as<TEAM>(i)->sort_value = list.get_as<TEAM>(i)->predicted_record.pct;
            list.sort(sort_value_order, 0);
            const TEAM_SEASON_RECORD &leader = list.get_as<TEAM>(0)->predicted_record;
            list.get_as<TEAM>(0)->predicted_record.gb = 0;
            for (int32_t i = 1; i < list.count(); ++i) {
                TEAM_SEASON_RECORD &record = list.get_as<TEAM>(i)->predicted_record;
                record.gb = (leader.w - record.w) + (record.g - leader.g) * 0.5;
            }
            list.sort(predicted_gb_order, 0);
            const double smallest = list.get_as<TEAM>(0)->predicted_record.gb;
            if (smallest < 0)
                for (int32_t i = 0; i < list.count(); ++i)
                    list.get_as<TEAM>(i)->predicted_record.gb -= smallest;
        }
    }
}

// The parameters are the division first and then the sub league, the reverse of get_division and
// the other lookups. Returns null without a split season or for an unknown division, and leaves
// each team's half-season result in seed_key.
TEAM *LEAGUE::get_split_season_half_winner(int32_t division_index, int32_t sub_league_index, int half) const
{
    const DIVISION *division = get_division(sub_league_index, division_index);
    if (!split_season || !division)
        return nullptr;
    // For 162 games a half is 81. An odd total rounds down, so the extra game falls into the
    // second half.
    const int32_t half_games = rules_schedule_games_per_team / 2;
    PTRARRAY list;
    list_division_teams(*division, app_state.database, &list);
    // One walk of the schedule for the whole division: each game counts for
    // those of its teams that played in it, in the schedule's order.
    struct HALF_RECORD {
        const TEAM *team = nullptr;
        int32_t team_id = 0;
        int32_t wins = 0;
        int32_t losses = 0;
        int32_t number = 0;   // the team's counted games so far
    };
    std::vector<HALF_RECORD> records(static_cast<size_t>(list.count()));
    for (int32_t i = 0; i < list.count(); ++i) {
        records[static_cast<size_t>(i)].team = list.get_as<TEAM>(i);
        records[static_cast<size_t>(i)].team_id = list.get_as<TEAM>(i)->team_id;
    }
    for (int32_t k = 0; world && k < world->schedule.count(); ++k) {
        const SCHEDULED_GAME *game = world->schedule.get(k);
        if (!game)
            continue;
        for (HALF_RECORD &record : records) {
            bool won = false;
            // The two id comparisons come first because they are cheap and rule out most teams
            // before the fuller check.
            if ((game->home_team != record.team_id && game->away_team != record.team_id)
                || !counted_game(*world, *game, *record.team, &won))
                continue;
            // Counted before the half is tested, as the number decides which half a game is in.
            // With 81 per half, game 81 belongs to the first and game 82 to the second.
            ++record.number;
            if (half == 1 ? record.number > half_games : record.number <= half_games)
                continue;
            // A game that was not won counts as a loss, including one with equal scores.
            ++(won ? record.wins : record.losses);
        }
    }
    for (int32_t i = 0; i < list.count(); ++i) {
        const HALF_RECORD &record = records[static_cast<size_t>(i)];
        const int32_t games = record.wins + record.losses;
        // The share of wins in thousandths: 45 of 81 gives 555.6, rounded to 556. Teams closer
        // than that rounding are equal for the sort.
        list.get_as<TEAM>(i)->seed_key = games ? std::llround(1000.0 * record.wins / games) : 0;
    }
    list.sort(compare_teams_by_seed_key, 0);
    return list.count() ? list.get_as<TEAM>(0) : nullptr;
}

TEAM *LEAGUE::get_team_at_division_position(int32_t sub_league_index, int32_t division_index, int32_t place) const
{
    const DIVISION *division = get_division(sub_league_index, division_index);
    if (!division)
        return nullptr;
    PTRARRAY list;
    list_division_teams(*division, app_state.database, &list);
    // Uses gb as last computed and does not refresh it, so the standings have to be up to date
    // before the call.
    list.sort(games_behind_order, 0);
    return league_standings_nth(list, place);
}

TEAM *LEAGUE::get_wild_card_team(int32_t sub_league_index, int32_t wild_card_number) const
{
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    // The upper bound protects the index into playoff_qualifiers, which has room for a fixed
    // number of sub leagues.
    if (!sub_league || sub_league_index >= LEAGUE_MAX_SUB_LEAGUES)
        return nullptr;
    PTRARRAY candidates;
    for (int32_t d = 0; d < sub_league->division_count(); ++d) {
        PTRARRAY list;
        list_division_teams(*sub_league->get_division(d), app_state.database, &list);
        list.sort(games_behind_order, 0);
        for (int32_t j = 0; j < list.count(); ++j) {
            // A place marked as qualifying by itself is no wild-card candidate. Places beyond the
            // table's rows or columns count as unmarked, so their teams remain candidates. With
            // only the first place marked, every team from second down is in.
            const bool qualifies = d < LEAGUE_QUALIFIER_ROWS && j < LEAGUE_PLAYOFF_ROUNDS
                                   && playoff_qualifiers[sub_league_index][d][j] != 0;
            if (!qualifies)
                candidates.add(list.get(j));
        }
    }
    candidates.sort(record_order, 0);
    return league_standings_nth(candidates, wild_card_number);
}

TEAM *LEAGUE::get_seeded_qualifier(int32_t sub_league_index, int32_t seed) const
{
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    // Seed 255 is treated as no seed. Seeds count from 1, as in the other lookups.
    if (!sub_league || sub_league_index >= LEAGUE_MAX_SUB_LEAGUES || seed == 255)
        return nullptr;
    PTRARRAY qualifiers;
    // The row after the last division holds the wild cards: with 3 divisions, rows 0 to 2 are
    // divisions and row 3 is the wild cards.
    const int32_t wild_card_row = sub_league->division_count();
    for (int32_t row = 0; row <= wild_card_row && row < LEAGUE_QUALIFIER_ROWS; ++row) {
        for (int32_t place = 1; place <= LEAGUE_PLAYOFF_ROUNDS; ++place) {
            if (!playoff_qualifiers[sub_league_index][row][place - 1])
                continue;
            if (row < wild_card_row) {
                if (TEAM *team = get_team_at_division_position(sub_league_index, row, place)) {
                    // The factor lifts division qualifiers above the wild cards: a pct of .450
                    // becomes 450, while a wild card at .600 stays 0.6. It matters only when wild
                    // cards are seeded lowest; otherwise the record decides and sort_value is
                    // ignored.
                    team->sort_value = team->pct * 1000;
                    qualifiers.add(team);
                }
            } else if (TEAM *team = get_wild_card_team(sub_league_index, place)) {
                team->sort_value = team->pct;
                qualifiers.add(team);
            }
        }
    }
    qualifiers.sort(playoff_wildcards_seeded_lowest ? sort_value_order : record_order, 0);
    return league_standings_nth(qualifiers, seed);
}

int32_t LEAGUE::count_first_round_pairs() const
{
    const int32_t qualifiers = count_playoff_qualifiers();
    int32_t bracket = 1;
    // Finds the next power of two. With 6 qualifiers the bracket is 8, so there are 2 byes and (6
    // + 2) / 2 = 4 pairs. Below 3 qualifiers there are no byes: 2 give one pair, 1 or 0 give none.
    while (bracket < qualifiers)
        bracket *= 2;
    const int32_t byes = qualifiers >= 3 ? bracket - qualifiers : 0;
    const int32_t pairs = (qualifiers + byes) / 2;
    // Limits the result to the size of the pairing table, which resolve_first_round_slot reads
    // with these numbers.
    return pairs < LEAGUE_PAIRING_PAIRS ? pairs : LEAGUE_PAIRING_PAIRS;
}

TEAM *LEAGUE::resolve_first_round_slot(int32_t pair, int side, bool *wild_card) const
{
    *wild_card = false;
    const PLAYOFF_PAIRING_SLOT &slot = playoff_pairing(pair, 0, side);
    // With seeding the slot's value is a seed. wild_card stays false then, even if the seeded team
    // came in as a wild card, so the caller gives it mark 1.
    if (playoff_first_round_seeding[0] != 0)
        return get_seeded_qualifier(slot.sub_league, slot.value);
    if (slot.empty_slot)
        return nullptr;
    // The field is both flag and number: 0 means no wild card, 2 means the second one.
    if (slot.wild_card) {
        *wild_card = true;
        return get_wild_card_team(slot.sub_league, slot.wild_card);
    }
    return get_team_at_division_position(slot.sub_league, slot.division, slot.position);
}

// Ranks by w across the whole league, without regard to divisions or pct; rank 1 is the first.
TEAM *LEAGUE::get_team_by_wins_rank(int32_t rank) const
{
    PTRARRAY list;
    get_teams(&list, true);
    list.sort(wins_order, 0);
    return league_standings_nth(list, rank);
}

int32_t LEAGUE::count_playoff_qualifiers(int32_t sub_league_index) const
{
    int32_t count = 0;
    for (int32_t s = 0; s < LEAGUE_MAX_SUB_LEAGUES; ++s) {
        // A negative index counts all sub leagues together. An index past the last one matches
        // none and gives 0.
        if (sub_league_index >= 0 && s != sub_league_index)
            continue;
        for (const auto &row : playoff_qualifiers[s])
            for (uint8_t place : row)
                count += place != 0;
    }
    return count;
}

double LEAGUE::get_wild_card_cutoff_pct(int32_t sub_league_index) const
{
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    // The cutoff is 1.0 when there is no race to measure, the highest value a percentage can have.
    if (num_wild_cards == 0 || !sub_league)
        return 1.0;
    PTRARRAY candidates;
    for (int32_t d = 0; d < sub_league->division_count(); ++d) {
        PTRARRAY list;
        list_division_teams(*sub_league->get_division(d), app_state.database, &list);
        list.sort(record_order, 0);
        // Starts at 1 because the division's first team is not a wild-card candidate, even when
        // another team is level with it.
        for (int32_t j = 1; j < list.count(); ++j)
            if (list.get_as<TEAM>(j)->pct <= list.get_as<TEAM>(0)->pct)
                candidates.add(list.get(j));
    }
    candidates.sort(record_order, 0);
    if (candidates.count() < num_wild_cards)
        return 1.0;
    // With 2 wild cards this is the pct of the second-best candidate, the last one to get a place.
    return candidates.get_as<TEAM>(num_wild_cards - 1)->pct;
}
