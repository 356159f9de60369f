// league_new_teams_test.cpp - teams added and created by expansion, the
// affiliates new franchises get, and the league's new free agents.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/leagues/league_log_records.h"
#include "model/world/park.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// Checks how a league grows: teams added by hand or by expansion, affiliates for a new franchise,
// and batches of new free agents. The fixture sets a fixed random seed and builds one league in
// its off-season, with four teams spread over two sub leagues of two divisions. The expansion
// tests pass the team from create_expansion_team, together with its entry, on to
// regenerate_schedules, which hands out the affiliates and marks the minor leagues' schedules. The
// free agent tests compare the player table before and after a call.
class LeagueNewTeams : public LoadedLeagueFixture {
protected:
    LeagueNewTeams()
    {
        set_game_random_seed(4411);
        loaded.world->current_date.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
        league = add_league();
        league->season_year = 2031;
        league->nation_id = 7;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        add_sub_league(league, "East", "E", {"A", "B"});
        add_sub_league(league, "West", "W", {"C", "D"});
        // Index 0 to 3 gives sub league and division (0,0), (0,1), (1,0) and (1,1), one team in
        // each. The tests rely on these teams having the ids 1 to 4.
        for (int i = 0; i < 4; ++i)
            add_team(league, i / 2, i % 2);
    }

    // A minor league of the level with one sub league of two divisions.
    LEAGUE *add_minor(uint8_t level, const char *name, uint8_t state = LEAGUE_STATE_OFFSEASON)
    {
        LEAGUE *minor = add_league();
        minor->name = name;
        minor->parent_league_id = league->league_id;
        minor->league_level = level;
        minor->league_state = state;
        add_sub_league(minor, "Only", "O", {"North", "South"});
        return minor;
    }

    // Every established team gets the same number of affiliate ids.
    void give_affiliates(int per_team)
    {
        // Team 2, slot 3 gets 1000 + 40 + 3 = 1043. No team is loaded under such an id: the slots
        // only need to be filled to count, and the step of 20 keeps the teams' ids apart.
        for (int32_t id = 1; id <= 4; ++id)
            for (int slot = 0; slot < per_team; ++slot)
                loaded.get_team(id)->affiliate_team_ids[slot] = 1000 + id * 20 + slot;
    }

    LEAGUE *league = nullptr;
};

TEST_F(LeagueNewTeams, AddedTeamGetsParkStaffAndTheLeaguesNation)
{
    loaded.get_team(1)->sort_value = 3;
    TEAM *team = league->add_team(1, 1, 0);
    ASSERT_NE(team, nullptr);
    EXPECT_STREQ("Team", team->name.c_str());
    EXPECT_STREQ("T", team->abbr.c_str());
    EXPECT_TRUE(league->get_division(1, 1)->has_team(team->team_id));
    EXPECT_EQ(1, team->sub_league_id);
    EXPECT_EQ(7, team->nation_id);
    EXPECT_EQ(100, loaded.get_team(1)->sort_value);   // the seeding starts over
    ASSERT_NE(loaded.get_park(team->park_id), nullptr);
    EXPECT_NE(0, team->manager);
    EXPECT_EQ(0, team->expansion_team);

    const int32_t teams_before = loaded.teams.count();
    // The team count is compared as well, so a refused call must not leave a half-made team in the
    // table.
    EXPECT_EQ(nullptr, league->add_team(1, 5, 0));   // no such division
    EXPECT_EQ(teams_before, loaded.teams.count());
}

TEST_F(LeagueNewTeams, ExpansionTeamTakesItsDescriptionAndKeepsTheSeeding)
{
    loaded.get_team(1)->sort_value = 3;
    EXPANSION_TEAM_ENTRY entry;
    entry.name = "Portland";
    entry.abbr = "POR";
    entry.nickname = "Rivers";
    // The target packs two indexes into one number, sub league times 100 plus division: 101 is sub
    // league 1, division 1.
    entry.target_division = 101;
    TEAM *team = league->create_expansion_team(entry);
    ASSERT_NE(team, nullptr);
    EXPECT_STREQ("Portland", team->name.c_str());
    EXPECT_STREQ("POR", team->abbr.c_str());
    EXPECT_STREQ("Rivers", team->nickname.c_str());
    EXPECT_EQ(1, team->expansion_team);
    EXPECT_TRUE(league->get_division(1, 1)->has_team(team->team_id));
    EXPECT_EQ(0, team->city_id);   // the fixture's world has no such city
    EXPECT_EQ(3, loaded.get_team(1)->sort_value);
}

TEST_F(LeagueNewTeams, NewFranchiseGetsTheAverageAffiliatesOneLevelAtATime)
{
    // Indexed by league level, so the first two places stay empty and the minor leagues fill 2 to
    // 6.
    LEAGUE *levels[7] = {};
    const char *names[7] = {"", "", "AAA", "AA", "A+", "A", "Rookie"};
    for (uint8_t level = 2; level <= 6; ++level)
        levels[level] = add_minor(level, names[level]);
    // Four teams with six affiliates each average 24 / 4 = 6. The new franchise, which has none
    // yet, must stay out of the average, since 24 / 5 would fall short of 6.
    give_affiliates(6);
    EXPANSION_TEAM_ENTRY entry;
    entry.target_division = 0;
    TEAM *franchise = league->create_expansion_team(entry);
    PTRARRAY new_teams{4, 0};
    new_teams.add(franchise);

    league->regenerate_schedules(new_teams, {entry}, false);

    int filled = 0;
    int at_level[7] = {};
    for (int32_t affiliate_id : franchise->affiliate_team_ids) {
        if (affiliate_id == 0)
            continue;
        ++filled;
        const TEAM *affiliate = loaded.get_team(affiliate_id);
        ASSERT_NE(affiliate, nullptr);
        // The link has to hold from both sides: the franchise lists the affiliate, and the
        // affiliate names the franchise as its parent.
        EXPECT_EQ(franchise->team_id, affiliate->parent_team_id);
        ++at_level[affiliate->level];
    }
    EXPECT_EQ(6, filled);
    for (int level = 2; level <= 5; ++level)
        EXPECT_EQ(1, at_level[level]) << "level " << level;
    // The first five affiliates take one level each, from 2 to 6, and the sixth goes to level 6 as
    // well.
    EXPECT_EQ(2, at_level[6]);
    for (int level = 2; level <= 6; ++level) {
        EXPECT_EQ(1, levels[level]->needs_new_schedule);
        EXPECT_EQ(1, levels[level]->schedule_rebuild_pending) << "marked for next season";
    }
}

TEST_F(LeagueNewTeams, WithoutEstablishedAffiliatesNoneAreMadeAndRegularSeasonsKeepTheirSchedule)
{
    LEAGUE *playing = add_minor(2, "AAA", LEAGUE_STATE_REGULAR_SEASON);
    EXPANSION_TEAM_ENTRY entry;
    TEAM *franchise = league->create_expansion_team(entry);
    PTRARRAY new_teams{4, 0};
    new_teams.add(franchise);
    // No established team has an affiliate, so the average is zero and each slot of the franchise
    // stays empty.
    league->regenerate_schedules(new_teams, {entry}, true);
    for (int32_t affiliate_id : franchise->affiliate_team_ids)
        EXPECT_EQ(0, affiliate_id);

    // One affiliate per team makes the average 4 / 4 = 1, so the same franchise, passed in again,
    // now fills its first slot.
    give_affiliates(1);
    const int32_t games_before = loaded.world->schedule.count();
    league->regenerate_schedules(new_teams, {entry}, true);
    EXPECT_NE(0, franchise->affiliate_team_ids[0]);
    EXPECT_EQ(1, playing->needs_new_schedule);
    // The league is told that its schedule no longer fits, but no rebuild is left pending and no
    // game is added while it plays its season.
    EXPECT_EQ(0, playing->schedule_rebuild_pending);
    EXPECT_EQ(games_before, loaded.world->schedule.count()) << "a league in its season is not rescheduled";
}

TEST_F(LeagueNewTeams, FreeAgentsPerTeamFollowTheMinorLeagues)
{
    EXPECT_EQ(2, league->get_free_agents_per_team());
    add_minor(2, "AAA");
    add_minor(3, "AA");
    LEAGUE *gone = add_minor(4, "A");
    gone->league_inactive = 1;
    add_minor(5, "Low A");
    EXPECT_EQ(20, league->get_free_agents_per_team());

    const int32_t before = loaded.players_by_id.count();
    league->create_free_agents();
    // Four teams at 20 each make 80 new players. The count is taken before the call so that
    // players already there do not matter.
    EXPECT_EQ(before + 4 * 20, loaded.players_by_id.count());
    // New players go to the end of the table, so starting at the old count visits the new ones
    // alone.
    for (int32_t i = before; i < loaded.players_by_id.count(); ++i) {
        const PLAYER *player = loaded.players_by_id.get(i);
        EXPECT_EQ(1, player->free_agent);
        EXPECT_EQ(0, player->draft_eligible);
        EXPECT_EQ(0, player->team_id);
    }

    // An inactive league creates nobody, so the total stays where the first call left it.
    league->league_inactive = 1;
    league->create_free_agents();
    EXPECT_EQ(before + 4 * 20, loaded.players_by_id.count());
}

TEST_F(LeagueNewTeams, AFedLeagueSignsEveryNewFreeAgentAtOnceInTeamOrder)
{
    LEAGUE *amateurs = add_league();
    league->fed_league_id = static_cast<int16_t>(amateurs->league_id);
    league->league_state = LEAGUE_STATE_PRESEASON;
    const int32_t before = loaded.players_by_id.count();
    league->create_free_agents();
    // Asserted before the loop, which reads eight entries past the old end of the table.
    ASSERT_GE(loaded.players_by_id.count(), before + 8);
    for (int32_t i = 0; i < 8; ++i) {
        const PLAYER *player = loaded.players_by_id.get(before + i);
        // The new players go round the teams in turn: number 0 to team 1, number 3 to team 4,
        // number 4 to team 1 again. Eight players cover two full rounds.
        EXPECT_EQ(1 + i % 4, player->team_id) << "new player " << i;
    }
}

TEST_F(LeagueNewTeams, InternationalFreeAgentCounts)
{
    struct CASE {
        uint8_t setting;
        int teams;
        int low;
        int high;
    };
    // Where low equals high the count is fixed; settings 3 and 4 add a random spread of up to two
    // either way, so those cases can only be held to a range.
    const CASE cases[] = {
        {0, 10, 0, 0},
        {1, 10, 0, 0},   // round(2) / 3
        {2, 10, 2, 2},
        {3, 10, 4 - 2, 4 + 2},
        {4, 30, 30 - 2, 30 + 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.setting);
        // A fresh league for each case keeps the number of teams exact, as the count grows with
        // it.
        LEAGUE *top = add_league();
        add_sub_league(top, "Only", "O", {"All"});
        for (int i = 0; i < c.teams; ++i)
            add_team(top, 0, 0);
        top->international_free_agents = c.setting;
        const int count = top->get_international_free_agent_count();
        EXPECT_GE(count, c.low);
        EXPECT_LE(count, c.high);
        // The same league, setting and teams now sit under a parent, so the zero comes from that
        // link alone.
        top->parent_league_id = league->league_id;
        EXPECT_EQ(0, top->get_international_free_agent_count()) << "a minor league gets none";
    }
}

TEST_F(LeagueNewTeams, InternationalFreeAgentsBelongToTheLeaguesDraftAndAreUnprotected)
{
    league->international_free_agents = 4;   // round(4 / 5) x 5 = 5, then the spread
    const int32_t before = loaded.players_by_id.count();
    league->create_international_free_agents();
    const int32_t made = loaded.players_by_id.count() - before;
    // The base of 5 with a spread of two either way gives 3 to 7.
    EXPECT_GE(made, 3);
    EXPECT_LE(made, 7);
    for (int32_t i = before; i < loaded.players_by_id.count(); ++i) {
        const PLAYER *player = loaded.players_by_id.get(i);
        EXPECT_EQ(1, player->free_agent);
        EXPECT_EQ(league->league_id, player->draft_league_id);
        EXPECT_EQ(4, player->years_protected_from_rule_5);
        EXPECT_EQ(0, player->hidden);
        EXPECT_LT(player->age, 36);
    }
}

// The fixture's date is the 2nd of November 2031, so the move of the 1st is past and keeps its old
// name, while those of the 3rd and 4th are still to come.
TEST_F(LeagueNewTeams, RenameReachesOnlyPendingHistoricalTransactions)
{
    auto add_move = [&](int day, const char *from, const char *to) {
        auto move = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
        move->date.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(2031), CALENDAR_DAY(day));
        move->date.hour = 12;
        move->from_team_ref = from;
        move->to_team_ref = to;
        league->historical_transactions.add(std::move(move));
    };
    add_move(1, "Senators", "Boston");
    add_move(3, "Senators", "Washington");
    add_move(4, "Boston", "Twins");
    // Both of the first two names are matched, in either field: in the second move "Senators" and
    // "Washington" each become "Minnesota". The third move names neither and is left alone.
    league->rename_team_in_historical_transactions("Washington", "Senators", "Minnesota");
    EXPECT_STREQ("Senators", league->historical_transactions.get(0)->from_team_ref.c_str());
    EXPECT_STREQ("Minnesota", league->historical_transactions.get(1)->from_team_ref.c_str());
    EXPECT_STREQ("Minnesota", league->historical_transactions.get(1)->to_team_ref.c_str());
    EXPECT_STREQ("Boston", league->historical_transactions.get(2)->from_team_ref.c_str());
    EXPECT_STREQ("Twins", league->historical_transactions.get(2)->to_team_ref.c_str());
}

} // namespace
