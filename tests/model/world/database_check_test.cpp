// database_check_test.cpp - the league consistency pass on the fixture
// league: its repairs case by case, a second pass that changes nothing, and
// the indexed search for players of two teams against the plain scan.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/leagues.h"
#include "model/links/setup.h"
#include "model/links/teams.h"
#include "model/world/roster_holders.h"
#include "support/league_fixture.h"
#include "support/literal_roster_scan.h"

namespace {

// Every id the pass may change, as text, so two leagues compare at once.
std::string link_snapshot(const DATABASE &league)
{
    // Filled entries are printed with their index, so a player who moves within a list changes the
    // text: id 76 in entry 5 prints as " 5=76". Lineups are not part of it, so a test that cares
    // about them has to look at them itself.
    std::ostringstream text;
    for (int32_t slot = 0; slot < league.teams.count(); ++slot) {
        const TEAM *team = league.teams.get(slot);
        text << "team " << team->team_id << ' ' << team->league_id << ' ' << team->sub_league_id << ' '
             << team->owner << ' ' << team->manager << ' ' << team->pitching_coach << ':';
        for (const int32_t *list : {team->roster.read(), team->active_roster, team->roster_40_man, team->disabled_list,
                                    team->playoff_roster})
            for (int32_t entry = 0; entry < TEAM_ROSTER_SLOTS; ++entry)
                if (list[entry] != 0)
                    text << ' ' << entry << '=' << list[entry];
        text << '\n';
    }
    for (int32_t slot = 0; slot < league.players_by_id.count(); ++slot) {
        const PLAYER *player = league.players_by_id.get(slot);
        text << "player " << player->player_id << ' ' << player->team_id << ' ' << player->league_id << ' '
             << player->organization_id << ' ' << player->last_team_id << ' ' << player->last_league_id << ' '
             << player->last_organization_id << ' ' << int(player->free_agent) << '\n';
    }
    for (int32_t slot = 0; slot < league.coaches.count(); ++slot) {
        const COACH *coach = league.coaches.get(slot);
        text << "coach " << coach->player_id << ' ' << coach->team_id << ' ' << coach->league_id << ' '
             << coach->organization_id << ' ' << coach->contract_salary << ' ' << int(coach->position) << ' '
             << int(coach->free_agent) << '\n';
    }
    for (int32_t i = 0; i < league.world->nations.count(); ++i)
        for (int32_t player_id : league.world->nations.get(i)->amateur_pool)
            text << "pool " << player_id << '\n';
    return text.str();
}

// File-level because record_owner is a free function with nowhere else to put its result. The
// fixture clears it for a new test and the case loop clears it again before each case.
std::vector<int32_t> owners_replaced;

// Notes the team and assigns nobody, so the team's owner field stays as the pass left it and the
// test sees just which teams were asked for.
void record_owner(TEAM *team)
{
    owners_replaced.push_back(team->team_id);
}

// A team of the fixture whose entry holds the player, of both lists.
bool lists_player(const TEAM &team, int32_t player_id)
{
    // Searches the roster, the active roster, the 40-man roster and the disabled list. The playoff
    // roster and the lineups are not searched, which is why the case of the missing player checks
    // its lineup entry separately.
    for (int32_t entry = 0; entry < TEAM_ROSTER_SLOTS; ++entry)
        if (team.roster[entry] == player_id || team.active_roster[entry] == player_id
            || team.roster_40_man[entry] == player_id || team.disabled_list[entry] == player_id)
            return true;
    return false;
}

// The upkeep link is global state. Googletest builds a new fixture object for each test, so the
// constructor installs the recorder before the body runs and the destructor takes it out again for
// whatever test follows.
class DatabaseCheckTest : public LeagueFixture {
protected:
    DatabaseCheckTest()
    {
        owners_replaced.clear();
        const TEAM_UPKEEP_LINK link = {record_owner, nullptr};
        install_team_upkeep_link(&link);
    }
    ~DatabaseCheckTest() override { reset_team_upkeep_link(); }

    // The first player of the team's block in the fixture.
    static int32_t first_player_of(int32_t team_id) { return (team_id - 1) * league_fixture::PLAYERS_PER_TEAM + 1; }
};

}   // namespace

TEST_F(DatabaseCheckTest, RepairsCaseByCase)
{
    // One repair: damage breaks a freshly filled league, then the pass runs, then check looks at
    // the result. The lambdas capture the ids below by reference, so the table must not outlive
    // this function.
    struct CASE {
        const char *name;
        std::function<void(DATABASE &)> damage;
        std::function<void(const DATABASE &)> check;
    };
    // Player ids start at 1 and run in one block per team. With blocks of 30, team 2 would start
    // at 31 and team 3 at 61; the first id after the last team's block is used as the player
    // without a team.
    const int32_t of_team_2 = first_player_of(2);
    const int32_t of_team_3 = first_player_of(3);
    const int32_t free_agent = league_fixture::TEAM_COUNT * league_fixture::PLAYERS_PER_TEAM + 1;
    const CASE cases[] = {
        {"a player of two computer teams stays with the later one",
         [&](DATABASE &db) { db.get_team(4)->roster.set(40, of_team_2); },
         [&](const DATABASE &db) {
             // The damage touches a roster entry alone, so the last two checks show that the
             // player's own team and organization ids are brought into line with the list that
             // won.
             EXPECT_FALSE(lists_player(*db.get_team(2), of_team_2));
             EXPECT_EQ(db.get_team(4)->roster[40], of_team_2);
             EXPECT_EQ(db.get_player(of_team_2)->team_id, 4);
             EXPECT_EQ(db.get_player(of_team_2)->organization_id, 4);
         }},
        {"a player of a human and a computer team stays with the human one",
         [&](DATABASE &db) { db.get_team(1)->roster.set(40, of_team_3); },
         [&](const DATABASE &db) {
             // Team 1 comes before team 3, so the rule of the case above, where the later team
             // wins, would give the opposite answer. This case therefore shows that a human team
             // takes precedence over the order of the teams.
             EXPECT_FALSE(lists_player(*db.get_team(3), of_team_3));
             EXPECT_EQ(db.get_team(1)->roster[40], of_team_3);
             EXPECT_EQ(db.get_player(of_team_3)->team_id, 1);
         }},
        {"an id twice in one roster keeps its first entry",
         [&](DATABASE &db) { db.get_team(2)->roster.set(9, db.get_team(2)->roster[5]); },
         [&](const DATABASE &db) {
             EXPECT_EQ(db.get_team(2)->roster[5], of_team_2 + 5);
             EXPECT_EQ(db.get_team(2)->roster[9], 0);
         }},
        {"a deleted player leaves every list and becomes a free agent",
         [&](DATABASE &db) { db.get_player(of_team_2 + 1)->deleted = 1; },
         [&](const DATABASE &db) {
             // The record itself stays in the table and can still be looked up by its id. His
             // former team and league move to the last_ fields, while the current team becomes 0.
             const PLAYER *player = db.get_player(of_team_2 + 1);
             EXPECT_FALSE(lists_player(*db.get_team(2), player->player_id));
             EXPECT_TRUE(player->free_agent);
             EXPECT_EQ(player->team_id, 0);
             EXPECT_EQ(player->last_team_id, 2);
             EXPECT_EQ(player->last_league_id, 1);
         }},
        {"an id naming no player leaves every list",
         [&](DATABASE &db) {
             db.get_team(3)->roster.set(50, 500);
             db.get_team(3)->disabled_list[3] = 500;
             db.get_team(3)->lineups[0][2].player_id = 500;
         },
         [&](const DATABASE &db) {
             EXPECT_FALSE(lists_player(*db.get_team(3), 500));
             EXPECT_EQ(db.get_team(3)->lineups[0][2].player_id, 0);
         }},
        {"a team of a league of one sub league is in sub league 0",
         [&](DATABASE &db) { db.get_team(3)->sub_league_id = 1; },
         [&](const DATABASE &db) { EXPECT_EQ(db.get_team(3)->sub_league_id, 0); }},
        {"top teams without owner get one, a college team does not",
         [&](DATABASE &db) {
             db.get_team(4)->level = 9;
             db.get_team(4)->owner = 8;
         },
         [&](const DATABASE &db) {
             // The recorder gives out no owner, so the list shows teams 1, 2 and 3 asked for once
             // each, in that order. Team 4, moved to level 9, is absent, and the coach it names as
             // owner is given the owner's position.
             EXPECT_EQ(owners_replaced, (std::vector<int32_t>{1, 2, 3}));
             EXPECT_EQ(db.get_coach(8)->position, COACH_OWNER);
         }},
        {"a coach of a team whose league is gone is released",
         [&](DATABASE &db) { db.get_team(3)->league_id = 2; },
         [&](const DATABASE &db) {
             // Coach 5 manages team 3. He stays released although the team itself ends up back in
             // league 1, so the repair of the team's league does not bring its staff back.
             const COACH *coach = db.get_coach(5);
             EXPECT_TRUE(coach->free_agent);
             EXPECT_EQ(coach->team_id, 0);
             EXPECT_EQ(coach->last_team_id, 3);
             EXPECT_EQ(db.get_team(3)->manager, 0);
             EXPECT_EQ(db.get_team(3)->league_id, 1);   // its league's divisions list it
         }},
        {"a coach without salary is paid his demand",
         [&](DATABASE &db) {
             db.get_coach(5)->contract_salary = 0;
             db.get_coach(5)->position = COACH_MANAGER;
             db.get_coach(5)->manager_value = 150;
         },
         [&](const DATABASE &db) {
             // The demand is worked out again after the pass and compared with what was stored, so
             // it must come out the same once the pay is written. The check above zero keeps two
             // zero salaries from passing as a match.
             const COACH *coach = db.get_coach(5);
             int32_t salary = 0;
             uint8_t years = 0;
             coach->calc_contract_demand(3, false, &salary, &years);
             EXPECT_GT(salary, 0);
             EXPECT_EQ(coach->contract_salary, salary);
             EXPECT_EQ(coach->contract_years, years);
         }},
        {"a player of team 99 becomes a free agent",
         [&](DATABASE &db) { db.get_player(free_agent)->team_id = 99; },
         [&](const DATABASE &db) {
             // Team ids start at 1, so an id equal to teams.count() still names a team, as a later
             // case checks, while 99 is past the end. The bad id is carried into last_team_id as
             // it stands.
             EXPECT_TRUE(db.get_player(free_agent)->free_agent);
             EXPECT_EQ(db.get_player(free_agent)->team_id, 0);
             EXPECT_EQ(db.get_player(free_agent)->last_team_id, 99);
         }},
        {"a player of a deleted team is left to that team's deletion",
         [&](DATABASE &db) { db.get_team(3)->deleted = 1; },
         [&](const DATABASE &db) {
             // Players and staff are treated differently here: the player keeps team 3 and is no
             // free agent, yet the same team's coach is released by this pass.
             const PLAYER *player = db.get_player(of_team_3 + 2);
             EXPECT_FALSE(player->free_agent);
             EXPECT_EQ(player->team_id, 3);
             EXPECT_TRUE(db.get_coach(5)->free_agent);
         }},
        {"a player of the last team slot keeps it",
         [&](DATABASE &db) { db.get_player(free_agent)->team_id = db.teams.count(); },
         [&](const DATABASE &db) { EXPECT_EQ(db.get_player(free_agent)->team_id, db.teams.count()); }},
        {"the league a deleted league was fed by forgets it",
         [&](DATABASE &db) {
             auto gone = std::make_unique<LEAGUE>();
             gone->league_id = 2;
             gone->league_inactive = 1;
             db.world->leagues.add(std::move(gone));
             db.get_league(1)->fed_league_id = 2;
             db.get_league(1)->feeder_for_league_id = 2;
         },
         [&](const DATABASE &db) {
             // Just one of the two links to the inactive league is cleared. Clearing both for
             // symmetry would fail the second check.
             EXPECT_EQ(db.get_league(1)->fed_league_id, 0);
             EXPECT_EQ(db.get_league(1)->feeder_for_league_id, 2);
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Teams 1 to 3 have no owner in the fixture, so other cases can record them too. Without
        // this line the owner case would find their entries ahead of its own.
        owners_replaced.clear();
        DATABASE db{"Case.lg"};
        app_state.database = &db;
        league_fixture::fill_league(db);
        c.damage(db);
        db.check_database();
        c.check(db);
        // The case's database dies at the end of this turn of the loop, so the global pointer has
        // to go back to the fixture's league first.
        app_state.database = &league;
    }
}

TEST_F(DatabaseCheckTest, ASecondPassChangesNothing)
{
    league.get_team(4)->roster.set(40, first_player_of(2));
    league.get_team(2)->roster.set(9, league.get_team(2)->roster[5]);
    league.get_player(first_player_of(3))->deleted = 1;
    league.check_database();
    // Taken after the first pass, not before the damage: what matters is that a repaired league is
    // a fixed point, whatever the repairs were.
    const std::string first = link_snapshot(league);
    league.check_database();
    EXPECT_EQ(link_snapshot(league), first);
}

TEST_F(DatabaseCheckTest, StandInsAreCalledAsThePassSays)
{
    int allstar_calls = 0;
    // A lambda without captures cannot reach a local counter, so it goes through this static
    // pointer. The initializer runs once per process, hence the separate assignment that aims it
    // at the current run's counter.
    static int *calls = nullptr;
    calls = &allstar_calls;
    const LEAGUE_ALLSTAR_LINK allstars = {[](LEAGUE *) { ++*calls; }};
    install_league_allstar_link(&allstars);
    static int populate_calls = 0;
    populate_calls = 0;
    const SETUP_NATIONS_LINK nations = {[](DATABASE *, bool show_progress) {
        EXPECT_FALSE(show_progress);
        ++populate_calls;
    }};
    install_setup_nations_link(&nations);

    league.check_database();   // no all-star teams, and an empty pool
    EXPECT_EQ(allstar_calls, 1);
    EXPECT_EQ(populate_calls, 1);

    LEAGUE *fixture_league = league.world->leagues.get(0);
    fixture_league->allstar_team_id0 = 1;
    fixture_league->allstar_team_id1 = 2;
    // The installed lambda adds nobody, so the pool is still empty on the second pass. It is the
    // hidden player setting of 0 that keeps the count at 1, as the two team ids do for the
    // all-star call.
    league.world->hidden_players = 0;
    league.check_database();
    EXPECT_EQ(allstar_calls, 1);
    EXPECT_EQ(populate_calls, 1);
    // The all-star lambda writes through a pointer to a local of this test, so it must be
    // uninstalled before the function returns.
    reset_league_allstar_link();
    reset_setup_nations_link();
}

TEST_F(DatabaseCheckTest, APlayerNoLongerHiddenLeavesThePoolForANewOne)
{
    NATION *usa = league.world->nations.get(0);
    const int32_t listed = first_player_of(2);
    usa->add_pool_player(listed);
    const int32_t before = league.players_by_id.count();
    league.check_database();
    ASSERT_EQ(usa->amateur_pool.size(), 1u);
    EXPECT_NE(usa->amateur_pool[0], listed);
    EXPECT_EQ(league.players_by_id.count(), before + 1);
    // Ids follow the table's count: with 120 players before the pass, the new one is the 121st and
    // gets id 121. The listed player stays in the table and merely leaves the pool.
    EXPECT_EQ(usa->amateur_pool[0], before + 1);
}

// Random leagues: players copied onto other teams' lists, human teams,
// deleted and missing players, deleted and all-star teams.
void damage_randomly(DATABASE *db)
{
    // Takes no seed of its own. Two leagues get equal damage only if the random generator stands
    // at the same point before both calls, so adding or reordering a draw is harmless as long as
    // both go through here.
    const int32_t team_count = db->teams.count();
    for (int32_t slot = 0; slot < team_count; ++slot) {
        TEAM *team = db->teams.get(slot);
        team->human_team = chance_in_100(40) ? 1 : 0;
        team->deleted = chance_in_100(8) ? 1 : 0;
        team->allstar_team = chance_in_100(8) ? 1 : 0;
    }
    const int copies = get_random_in_range(5, 40);
    for (int i = 0; i < copies; ++i) {
        TEAM *team = db->teams.get(get_random_number(team_count) - 1);
        // About one copy in ten gets an id from PLAYER_COUNT + 1 to PLAYER_COUNT + 5, past the
        // fixture's players. The entry written below is one of the first 30 and replaces whatever
        // it held.
        const int32_t player_id = chance_in_100(10) ? league_fixture::PLAYER_COUNT + get_random_number(5)
                                                    : get_random_number(league_fixture::PLAYER_COUNT);
        int32_t *list = coin_flip() ? team->roster.edit() : team->active_roster;
        list[get_random_number(30) - 1] = player_id;
    }
    for (int i = get_random_in_range(0, 4); i > 0; --i)
        db->get_player(get_random_number(league_fixture::PLAYER_COUNT))->deleted = 1;
}

TEST_F(DatabaseCheckTest, IndexedSearchEqualsThePlainScan)
{
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        DATABASE indexed{"Indexed.lg"};
        DATABASE scanned{"Scanned.lg"};
        for (DATABASE *db : {&indexed, &scanned}) {
            app_state.database = db;
            league_fixture::fill_league(*db, seed);
            damage_randomly(db);
        }
        app_state.database = &indexed;
        // Built after the damage and used for the whole loop. Settling one team can change other
        // teams' lists, so the index has to keep up with those moves for the later teams to match
        // the plain scan.
        ROSTER_HOLDER_INDEX holders(indexed);
        for (int32_t slot = 0; slot < indexed.teams.count(); ++slot) {
            TEAM *team = indexed.teams.get(slot);
            if (!team->deleted && !team->allstar_team)
                holders.settle_players_on_two_teams(&indexed, team);
        }
        app_state.database = &scanned;
        literal_roster_scan::settle_all_teams(&scanned);
        ASSERT_EQ(link_snapshot(indexed), link_snapshot(scanned));
    }
    app_state.database = &league;
}
