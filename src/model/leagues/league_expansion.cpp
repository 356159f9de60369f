// league_expansion.cpp - a league grows by two teams: their places in the
// structure, free agents enough for the draft, a new schedule, and the
// expansion draft's two events and record.
#include "model/leagues/league.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/links/ai.h"
#include "model/links/setup.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "utilities/txt_file_cache.h"

namespace {

// Adds two teams to a league and prepares the draft that stocks them. expand_by_two_teams gets two
// division codes from get_expansion_team_places, creates the teams, regenerates the schedules with
// them, tops up the free agents, generates the season's schedule and ends in run_expansion_draft.
// That last step replaces the league's two draft events, has protection lists made and puts
// inaugural_draft back to its first pick. The steps work on the league's own fields, its world and
// app_state.database, and the places have to be chosen before the teams exist because they depend
// on the current team counts.
constexpr int32_t LEAGUE_EXPANSION_EVENT_PROTECTION_LISTS_DEADLINE = 6;
constexpr int32_t LEAGUE_EXPANSION_EVENT_EXPANSION_DRAFT = 7;
constexpr int32_t LEAGUE_EXPANSION_EVENT_FREE_AGENCY_FILING = 17;
constexpr int32_t DRAFT_LOG_FILE = 8;
constexpr int16_t EXPANSION_DRAFT_ROUNDS = 35;
constexpr int32_t FREE_AGENTS_PER_NEW_TEAM = 30;

// The division indexes of the sub-league, fewest teams first; equal counts
// keep their index order.
std::vector<int32_t> divisions_by_size(const SUB_LEAGUE &sub_league)
{
    std::vector<int32_t> order(static_cast<size_t>(sub_league.division_count()));
    std::iota(order.begin(), order.end(), 0);
    // Team counts of 5, 4 and 4 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return sub_league.get_division(a)->team_count() < sub_league.get_division(b)->team_count();
    });
    return order;
}

} // namespace

void delete_league_draft_log(int32_t league_id)
{
    char name[TXT_FILE_NAME_SIZE];
    TXT_FILE_FOLDER which{};
    FOLDER folder;
    // The chain is also an order of calls: which is filled before the folder lookup reads it, and
    // folder before the file is looked for. If one of them fails, nothing is deleted.
    if (get_txt_file_name(DRAFT_LOG_FILE, league_id, 0, name, &which) && get_txt_file_folder(which, &folder) &&
        folder.file_exists(name))
        folder.delete_file(name);
}

// Each place is coded as sub-league times 100 plus division, so 102 means division 2 of sub-league
// 1. A league without sub-leagues gets 0 and 0.
void LEAGUE::get_expansion_team_places(int32_t *first, int32_t *second) const
{
    *first = 0;
    *second = 0;
    if (sub_league_count() == 0)
        return;
    // The target: the smaller of the first two sub-leagues (the first on a
    // tie). With an odd count one team goes to each; a league of one
    // sub-league keeps both.
    int32_t target = 0;
    // Only the first two sub-leagues are compared; a third one never becomes the target.
    if (sub_league_count() >= 2 && count_teams(1) < count_teams(0))
        target = 1;
    // With 15 and 15 teams the target is 0 and its count is odd, so each sub-league gets one team.
    // With 15 and 14 the target is 1 and its count is even, so both teams go there.
    const bool split = count_teams(target) % 2 == 1 && sub_league_count() >= 2;
    const int32_t sub_leagues[2] = {split ? 0 : target, split ? 1 : target};

    const SUB_LEAGUE *target_sub_league = get_sub_league(target);
    int32_t divisions[2] = {0, 0};
    // Two divisions take one new team each. With three or more, two teams in the same sub-league
    // go to its two smallest divisions, while split teams both use the index of the target's
    // smallest one. With a single division both indexes stay 0.
    if (target_sub_league->division_count() == 2) {
        divisions[1] = 1;
    } else if (target_sub_league->division_count() >= 3) {
        const std::vector<int32_t> order = divisions_by_size(*target_sub_league);
        divisions[0] = order[0];
        divisions[1] = split ? order[0] : order[1];
    }
    // The other sub-league may have fewer divisions.
    for (int i = 0; i < 2; ++i)
        if (!get_division(sub_leagues[i], divisions[i]))
            divisions[i] = 0;

    *first = sub_leagues[0] * 100 + divisions[0];
    *second = sub_leagues[1] * 100 + divisions[1];
}

// Returns true also when there is no database, world or sub-league and nothing was done, so the
// result does not tell whether teams were added.
bool LEAGUE::expand_by_two_teams()
{
    DATABASE *database = app_state.database;
    if (!database || !world || sub_league_count() == 0)
        return true;

    int32_t places[2] = {0, 0};
    // Both places come from the counts before either team exists, so the first new team does not
    // influence where the second one goes.
    get_expansion_team_places(&places[0], &places[1]);
    std::vector<EXPANSION_TEAM_ENTRY> entries(2);
    PTRARRAY new_teams;
    for (int i = 0; i < 2; ++i) {
        EXPANSION_TEAM_ENTRY &entry = entries[static_cast<size_t>(i)];
        setup_team_identity_link.make_random_team_name(league_id, &entry.name, &entry.abbr, &entry.nickname);
        entry.target_division = places[i];
        // Only teams that were really created enter new_teams, while entries keeps both
        // descriptions.
        if (TEAM *team = create_expansion_team(entry))
            new_teams.add(team);
    }
    regenerate_schedules(new_teams, entries, true);

    // Only direct children count; a league below a child league does not raise the number.
    int32_t child_leagues = 0;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        const LEAGUE *league = world->leagues.get(i);
        if (league && league != this && league->parent_league_id == league_id)
            ++child_leagues;
    }
    // This is the wanted size of the whole pool, not the number to add. With two child leagues it
    // is 30 * 2 * 3 = 180, and free agents already there count towards it.
    top_up_free_agents(FREE_AGENTS_PER_NEW_TEAM * 2 * (1 + child_leagues));

    world->generate_schedule(league_id, rules_schedule_games_per_team, start_date, rules_schedule_typical_series,
                             rules_schedule_balanced != 0, rules_schedule_inter_league != 0, 0, false);
    run_expansion_draft();
    return true;
}

void LEAGUE::run_expansion_draft()
{
    DATABASE *database = app_state.database;
    if (!database || !world)
        return;
    // The old events go first, so that running this again replaces the pair instead of adding a
    // second one.
    world->delete_league_events(league_id, LEAGUE_EXPANSION_EVENT_PROTECTION_LISTS_DEADLINE);
    world->delete_league_events(league_id, LEAGUE_EXPANSION_EVENT_EXPANSION_DRAFT);

    CALENDAR_DATE day = world->current_date;
    const LEAGUE_EVENT *filing = world->find_league_event(league_id, LEAGUE_EXPANSION_EVENT_FREE_AGENCY_FILING);
    // The deadline is today unless the free agency filing is still ahead; then it is the day
    // after. A filing on the 10th puts the deadline on the 11th and the draft on the 12th, or on
    // the 13th if a first-year draft is held on the 12th.
    if (filing && !filing->deleted && filing->start_date.is_after(day)) {
        day = filing->start_date;
        day.add_days(1);
    }
    world->add_league_event(day, LEAGUE_EXPANSION_EVENT_PROTECTION_LISTS_DEADLINE, league_id,
                            "Expansion Draft Protection Lists Deadline");

    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (computer_makes_protection_list(*database, *world, *team))
            ai_day_gates_link.make_expansion_protection_list(team);
    }

    day.add_days(1);
    if (world->has_first_year_draft_on(league_id, day))
        day.add_days(1);
    world->add_league_event(day, LEAGUE_EXPANSION_EVENT_EXPANSION_DRAFT, league_id, "Expansion Draft");

    next_draft_type = DRAFT_TYPE_EXPANSION;
    inaugural_draft.draft_type = DRAFT_TYPE_EXPANSION;
    inaugural_draft.rounds = EXPANSION_DRAFT_ROUNDS;
    // Rounds and picks count from 1, so this is the state before the first selection.
    inaugural_draft.current_round = 1;
    inaugural_draft.current_pick = 1;
    inaugural_draft.started = 0;
    inaugural_draft.finished = 0;
    inaugural_draft.make_random_draft_order();
    // The log of an earlier draft goes away, so the new draft does not begin with old entries.
    delete_league_draft_log(league_id);
}
