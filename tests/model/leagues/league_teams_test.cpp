// league_teams_test.cpp - the league's team lists and counts, division
// names and labels, the leagues below it, the season's progress, its
// players by initial and the playoff test.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/setup.h"
#include "support/loaded_league.h"

namespace {

// Reads every entry as a TEAM, so it must not be given a list that still holds something else,
// such as the league that some tests put in first.
std::vector<int32_t> team_ids(const PTRARRAY &list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count(); ++i)
        ids.push_back(list.get_as<TEAM>(i)->team_id);
    return ids;
}

// What the_new_game_database() hands out. It is null until a test points it at a database of its
// own, and the fixture's destructor sets it back to null.
DATABASE *new_game_database = nullptr;

DATABASE *the_new_game_database()
{
    return new_game_database;
}

} // namespace

// Two sub leagues: "American" (AL) with divisions "East" and "", and
// "National" (no abbreviation) with "Central"; teams 1, 2 | 3 | 4, and a
// division id 50 that names no team.
class LeagueTeams : public LoadedLeagueFixture {
protected:
    LeagueTeams()
    {
        league = add_league();
        add_sub_league(league, "American", "AL", {"East", ""});
        add_sub_league(league, "National", "", {"Central"});
        // The order of these calls fixes the ids the tests use: Baltimore 1, Boston 2, Chicago 3,
        // Denver 4.
        add_team(league, 0, 0, "Baltimore");
        add_team(league, 0, 0, "Boston");
        add_team(league, 0, 1, "Chicago");
        add_team(league, 1, 0, "Denver");
        // Makes counts and lists differ: sub league 0 counts four ids but lists three teams.
        league->get_division(0, 1)->add_team_id(50);
        league->rules_schedule_games_per_team = 162;
    }
    // Runs after the test body's locals are gone, so neither the link nor the pointer may go on
    // leading to a database built there.
    ~LeagueTeams() override
    {
        reset_setup_new_game_database_link();
        new_game_database = nullptr;
    }

    LEAGUE *league = nullptr;
};

TEST_F(LeagueTeams, ListsSkipUnresolvedIdsThatTheCountsKeep)
{
    PTRARRAY list;
    // A foreign entry shows whether a call appends or starts afresh: with false the four teams
    // join it to make 5, with true only the teams remain.
    list.add(league);
    league->get_teams(&list, false);
    EXPECT_EQ(list.count(), 5);   // appended to what it held
    league->get_teams(&list, true);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{1, 2, 3, 4}));
    league->get_sub_league_teams(&list, 0);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{1, 2, 3}));
    // Here -1 stands for all sub leagues, whereas an index past the end, such as 2, empties the
    // list.
    league->get_sub_league_teams(&list, -1);
    EXPECT_EQ(list.count(), 4);
    league->get_sub_league_teams(&list, 2);
    EXPECT_EQ(list.count(), 0);
    league->get_division_teams(0, &list, 1);
    EXPECT_EQ(team_ids(list), std::vector<int32_t>{3});
    // For a single division -1 is no wildcard. The league is put back in before each call, so a
    // call that returned early without emptying the list would leave a count of 1.
    for (auto [sub_league, division] : {std::pair{0, 2}, std::pair{-1, 0}, std::pair{2, 0}}) {
        list.add(league);
        league->get_division_teams(sub_league, &list, division);
        EXPECT_EQ(list.count(), 0) << sub_league << "/" << division;
    }
    // Counts go by the ids in the divisions, so id 50 is included: 4 + 1 = 5 in all, and 3 + 1 = 4
    // in sub league 0. An unknown sub league counts 0.
    EXPECT_EQ(league->count_teams(-1), 5);
    EXPECT_EQ(league->count_teams(0), 4);
    EXPECT_EQ(league->count_teams(1), 1);
    EXPECT_EQ(league->count_teams(7), 0);
}

TEST_F(LeagueTeams, DivisionIndexesNamesAndLabels)
{
    // Index 0 answers both for the first division and for a team that was not found, so a caller
    // cannot tell the two apart by the result.
    EXPECT_EQ(league->get_team_division_index(0, 1), 0);
    EXPECT_EQ(league->get_team_division_index(0, 3), 1);
    EXPECT_EQ(league->get_team_division_index(0, 4), 0);   // listed elsewhere
    EXPECT_EQ(league->get_team_division_index(5, 3), 0);   // no such sub league
    // A division without a name takes its sub league's name, as {0, 1} gives "American". Indexes
    // out of range give an empty string and not null, which EXPECT_STREQ would tell apart.
    struct CASE {
        int32_t sub_league;
        int32_t division;
        const char *name;
    } names[] = {{0, 0, "East"}, {0, 1, "American"}, {1, 0, "Central"}, {0, 2, ""}, {-1, 0, ""}, {2, 0, ""}};
    for (const CASE &c : names)
        EXPECT_STREQ(league->get_division_name(c.sub_league, c.division), c.name) << c.sub_league << "/" << c.division;
    // The abbreviation goes before the division's name when there is one: "AL East", but plain
    // "Central" in the sub league without an abbreviation. The unnamed division gives "American"
    // with no "AL" before it, and ids without a team give an empty label.
    struct LABEL {
        int32_t team_id;
        const char *label;
    } labels[] = {{1, "AL East"}, {3, "American"}, {4, "Central"}, {9, ""}, {0, ""}};
    for (const LABEL &c : labels)
        EXPECT_STREQ(league->get_team_division_label(c.team_id), c.label) << c.team_id;
    // Team 4 is still listed in its division, yet the label goes empty: it depends on the sub
    // league id stored in the team, and 3 names no sub league here.
    loaded.get_team(4)->sub_league_id = 3;
    EXPECT_STREQ(league->get_team_division_label(4), "");
    // The first pointer must outlast two more calls. Code that keeps more than three names at once
    // has to copy them.
    const char *first = league->get_division_name(0, 0);
    league->get_division_name(1, 0);
    league->get_division_name(0, 1);
    EXPECT_STREQ(first, "East");   // a ring of three
}

TEST_F(LeagueTeams, DesignatedHitterFollowsTheSubLeagueId)
{
    // Only sub league 1 has the rule. Asking for sub league 2, which does not exist, gives false.
    league->get_sub_league(1)->designated_hitter = 1;
    EXPECT_FALSE(league->sub_league_uses_dh(0));
    EXPECT_TRUE(league->sub_league_uses_dh(1));
    EXPECT_FALSE(league->sub_league_uses_dh(2));
}

TEST_F(LeagueTeams, ChildAndFeederLeagues)
{
    LEAGUE *other = add_league();
    EXPECT_FALSE(league->has_child_leagues());
    // A child league needs a matching parent_league_id, no feeder_for_league_id and an active
    // state. The steps below break one condition at a time and then restore it.
    other->parent_league_id = league->league_id;
    other->feeder_for_league_id = 3;
    EXPECT_FALSE(league->has_child_leagues());   // a feeder, not an affiliate
    other->feeder_for_league_id = 0;
    other->league_inactive = 1;
    EXPECT_FALSE(league->has_child_leagues());
    other->league_inactive = 0;
    EXPECT_TRUE(league->has_child_leagues());
    EXPECT_FALSE(other->has_child_leagues());

    EXPECT_FALSE(league->is_fed_by_another_league());
    // Either field alone makes the league a fed one. The first is cleared before the second is
    // set, so that each is tested by itself.
    other->fed_league_id = static_cast<int16_t>(league->league_id);
    EXPECT_TRUE(league->is_fed_by_another_league());
    other->fed_league_id = 0;
    other->feeder_for_league_id = static_cast<int16_t>(league->league_id);
    EXPECT_TRUE(league->is_fed_by_another_league());
}

TEST_F(LeagueTeams, NewGameQueriesUseTheNewGameDatabase)
{
    PTRARRAY list;
    league->get_teams_in_new_game(&list);
    EXPECT_EQ(list.count(), 0);   // no set-up running
    EXPECT_FALSE(league->has_child_leagues_in_new_game());

    // Its two teams get ids 1 and 2, the same as two teams of the main database, while the
    // league's divisions still name 1 to 4 and 50.
    DATABASE building("New.lg");
    building.world = std::make_unique<WORLD>(&building);
    for (int i = 0; i < 2; ++i)
        building.add_team(std::make_unique<TEAM>());
    // The child is added to the new game's world only, so the two child-league queries at the end
    // must give different answers.
    auto child = std::make_unique<LEAGUE>();
    child->parent_league_id = league->league_id;
    building.world->leagues.add(std::move(child));
    new_game_database = &building;
    const SETUP_NEW_GAME_DATABASE_LINK link{the_new_game_database};
    install_setup_new_game_database_link(&link);
    league->get_teams_in_new_game(&list);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{1, 2}));   // 3 and 4 resolve only in the main one
    // Ids 1 and 2 exist in both databases, so only comparing the pointer shows which one the team
    // came from.
    EXPECT_EQ(list.get(0), building.get_team(1));
    EXPECT_TRUE(league->has_child_leagues_in_new_game());
    EXPECT_FALSE(league->has_child_leagues());
}

TEST_F(LeagueTeams, SeasonProgressRoundsTheMostGamesPlayed)
{
    // The percentage is rounded and has no ceiling: 1 of 162 is 0.6 and gives 1, and 170 of 162 is
    // 104.9 and gives 105. A schedule of 0 games gives 0 instead of a division by zero.
    struct CASE {
        int16_t games;
        uint16_t schedule;
        int32_t percent;
    } cases[] = {{81, 162, 50}, {1, 162, 1}, {0, 162, 0}, {170, 162, 105}, {5, 0, 0}};
    // Only the divisions' teams count: not a team of the database outside
    // them, however far ahead, nor the division's id that names no team.
    add_loose_team()->g = 160;
    // The team outside the divisions stands at 160 games, which would give 99 percent in every
    // case with 162 games if it were counted.
    for (const CASE &c : cases) {
        loaded.get_team(2)->g = c.games;
        // One game behind team 2, so the result has to come from the highest figure and not from
        // the last team looked at. The condition keeps 0 games from becoming -1.
        loaded.get_team(4)->g = c.games > 0 ? c.games - 1 : 0;
        league->rules_schedule_games_per_team = c.schedule;
        EXPECT_EQ(league->get_season_progress_percent(), c.percent) << c.games << " of " << c.schedule;
    }
}

TEST_F(LeagueTeams, PlayersByInitialFoldAccentsAndCase)
{
    // The literals are split after the accented letter because a hex escape takes in every hex
    // digit that follows, and the c of "cker" is one. Players get their ids in this order, from
    // Baker as 1 to the last name as 6.
    for (const char *name : {"Baker", "bell", "B\xe4" "cker", "Adams", "", "\xc4" "lvarez"})
        add_player(name);
    PTRARRAY list;
    // Every call refills the same list, so the names are copied out before the next one.
    auto last_names = [&](const char *initial) {
        league->get_players_by_initial(initial, &list);
        std::vector<std::string> found;
        for (int32_t i = 0; i < list.count(); ++i)
            found.push_back(list.get_as<PLAYER>(i)->get_last_name());
        return found;
    };
    EXPECT_EQ(last_names("b"), (std::vector<std::string>{"Baker", "bell", "B\xe4" "cker"}));
    EXPECT_EQ(last_names("A"), (std::vector<std::string>{"Adams", "\xc4" "lvarez"}));
    // The accented letter in lower case finds the same two names as a plain A, so the initial
    // asked for is folded as well as the names.
    EXPECT_EQ(last_names("\xe4").size(), 2u);
    // Two letters match nobody, even though Baker begins with them: the argument is one initial,
    // not a prefix.
    EXPECT_EQ(last_names("ba").size(), 0u);
    // An empty or null initial means no filter, and the player with an empty last name is then
    // included as well.
    EXPECT_EQ(last_names("").size(), 6u);
    EXPECT_EQ(last_names(nullptr).size(), 6u);

    // Once this list is set, only its ids are looked at: 2 is bell, 4 is Adams and 77 has no
    // player. For "b" that drops the other two names which matched before.
    league->players_with_stats = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{2, 4, 77});
    EXPECT_EQ(last_names("b"), std::vector<std::string>{"bell"});
    EXPECT_EQ(last_names("").size(), 2u);   // an id that names nobody is skipped
}

TEST_F(LeagueTeams, PlayoffTeamsAreThoseOfAnyFixture)
{
    EXPECT_FALSE(league->is_team_in_playoffs(1));
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->team_id0 = 1;
    fixture->team_id1 = 3;
    // The fixture is already played, and its teams still count as playoff teams.
    fixture->finished = 1;
    league->playoff_fixtures.add(std::move(fixture));
    EXPECT_TRUE(league->is_team_in_playoffs(1));
    EXPECT_TRUE(league->is_team_in_playoffs(3));
    EXPECT_FALSE(league->is_team_in_playoffs(2));
    // Only one side is filled, so the other stays 0. Asking for team 0 must not match that empty
    // side.
    auto bye = std::make_unique<PLAYOFF_FIXTURE>();
    bye->team_id0 = 4;
    league->playoff_fixtures.add(std::move(bye));
    EXPECT_FALSE(league->is_team_in_playoffs(0));   // the bye's empty side
}
