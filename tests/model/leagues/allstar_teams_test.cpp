// allstar_teams_test.cpp - the two All-Star teams, the roster quotas of the
// selection, the announcement, the home side of the game and the dates of
// its events.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "model/leagues/season_events.h"
#include "model/world/league_event.h"
#include "support/recording_league.h"

namespace {

// Builds small pools of candidates and checks which of them the league's All-Star selection takes,
// then how the game and its announcement are dated and which side is at home. hitter() and
// pitcher() create a player with one season line and pass him to enlist(), which puts him on his
// club's active roster. The tests then call the league's own methods and read the result from the
// two All-Star teams, the league's fields and the world's games and events. The sides are found
// through the team ids stored in the league, so a selecting or creating call has to come before a
// team is looked up.
class AllStarTeams : public RecordingLeagueFixture {
protected:
    AllStarTeams()
    {
        league->allstar_game = 1;
        league->allstar_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
    }

    // On the team's active roster with a season line; the score grows with
    // the figure.
    PLAYER &hitter(int32_t team_id, uint8_t position, int score)
    {
        PLAYER &player = add_player(team_id, position);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 50;
        line->pa = 1;
        line->ab = 1;
        // Runs batted in carry the score: a score of 40 gives 400 and a score of 1 gives 10. The
        // single at-bat without a hit keeps the averages at .000.
        line->rbi = static_cast<int16_t>(score * 10);
        player.batting_lines.add(std::move(line));
        enlist(team_id, player);
        return player;
    }

    PLAYER &pitcher(int32_t team_id, bool starter, uint8_t stamina, int wins)
    {
        PLAYER &player = add_player(team_id, 1);
        // The selection test counts role 11 as a starter and other pitchers as relievers, so the
        // two kinds must keep different roles.
        player.role = starter ? 11 : 12;
        player.pitching_ratings.misc.stamina = stamina;
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = SEASON;
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->gs = starter ? 30 : 0;
        line->w = static_cast<int8_t>(wins);
        player.pitching_lines.add(std::move(line));
        enlist(team_id, player);
        return player;
    }

    void enlist(int32_t team_id, const PLAYER &player)
    {
        TEAM &club = team(team_id);
        // Zero marks a free slot and the first one is taken. On a full roster the loop ends
        // without adding the player.
        for (int32_t &slot : club.active_roster)
            if (slot == 0) {
                slot = player.player_id;
                return;
            }
    }

    static bool on_roster(const TEAM &club, const PLAYER &player)
    {
        for (int32_t id : club.active_roster)
            if (id == player.player_id)
                return true;
        return false;
    }
};

TEST_F(AllStarTeams, EachSideGetsItsQuotasAndTheAnnouncement)
{
    league->strategy.strategy_rotation_size = 5;
    // The starters alternate between two clubs of the same side, with wins falling from 20 to 13,
    // so the quota has to be filled across clubs. The last two, with 14 and 13 wins, are the ones
    // to be left out.
    std::vector<PLAYER *> starters;
    for (int i = 0; i < 8; ++i)
        starters.push_back(&pitcher(i % 2 ? EAST_TEAM : EAST_RIVAL, true, 150, 20 - i));
    for (int i = 0; i < 8; ++i)
        pitcher(EAST_TEAM, false, 50, 8 - i);
    // Scores of 30, 29 and 28 compete for two places, so the third catcher must miss out.
    std::vector<PLAYER *> catchers;
    for (int i = 0; i < 3; ++i)
        catchers.push_back(&hitter(EAST_TEAM, 2, 30 - i));
    // Two candidates at each of seven positions: eight infielders for seven places, and six
    // outfielders for six.
    for (uint8_t position = 3; position <= 9; ++position)
        for (int i = 0; i < 2; ++i)
            hitter(EAST_RIVAL, position, 20 - i);
    PLAYER &designated = hitter(EAST_RIVAL, 10, 40);
    PLAYER &alone = hitter(WEST_TEAM, 4, 1);

    league->select_allstar_teams(true);
    TEAM *east = database.get_team(league->allstar_team_id0);
    TEAM *west = database.get_team(league->allstar_team_id1);
    // A missing team stops the test here, before the pointers are read.
    ASSERT_TRUE(east && west);
    EXPECT_EQ(east->allstar_team, 1);
    EXPECT_STREQ(east->name.c_str(), "Subleague 1");
    EXPECT_STREQ(west->abbr.c_str(), "SL2");
    EXPECT_STREQ(west->nickname.c_str(), "All-Stars");

    std::map<std::string, int> counts;
    int selected = 0;
    for (int32_t id : east->active_roster) {
        if (id == 0)
            continue;
        ++selected;
        const PLAYER *player = database.get_player(id);
        if (player->position == 1)
            ++counts[player->role == 11 ? "starters" : "relievers"];
        else
            ++counts["at " + std::to_string(player->position)];
    }
    // The total is the sum of the groups checked below: 6 starters, 6 relievers, 2 catchers, 1 at
    // position 10, 7 infielders and 6 outfielders make 28.
    EXPECT_EQ(selected, 28);
    EXPECT_EQ(counts["starters"], 6);
    EXPECT_EQ(counts["relievers"], 6);
    EXPECT_EQ(counts["at 2"], 2);
    EXPECT_EQ(counts["at 10"], 1);
    // One of each of 3..6 plus three infield reserves; 7..9 and three more.
    EXPECT_EQ(counts["at 3"] + counts["at 4"] + counts["at 5"] + counts["at 6"], 7);
    EXPECT_EQ(counts["at 7"] + counts["at 8"] + counts["at 9"], 6);
    // The starters the quota left out are no relievers: their stamina is 100 or more.
    EXPECT_FALSE(on_roster(*east, *starters[6]));
    EXPECT_FALSE(on_roster(*east, *starters[7]));
    EXPECT_FALSE(on_roster(*east, *catchers[2]));
    EXPECT_TRUE(on_roster(*east, designated));
    // The full roster must repeat the active one slot by slot, not just hold the same players in
    // another order.
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
        EXPECT_EQ(east->roster[slot], east->active_roster[slot]);

    // A side with fewer candidates takes them all.
    EXPECT_TRUE(on_roster(*west, alone));
    EXPECT_EQ(alone.awards.count(), 1);
    EXPECT_EQ(alone.awards.get(0)->award_id, 9);
    // Sub-leagues count from 0, so 1 is the second one, the same index as its selection text
    // below.
    EXPECT_EQ(alone.awards.get(0)->sub_league_id, 1);
    const std::string west_text = league->allstar_selection_texts[1].c_str();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the position.
    EXPECT_EQ(west_text.rfind("2B ", 0), 0u) << west_text;
    EXPECT_NE(west_text.find(" (WES) - .000/.000/.000, 0 HR, 10 RBI\n"), std::string::npos) << west_text;

    // The next preseason empties both rosters.
    league->clear_allstar_rosters();
    for (int32_t id : east->roster)
        EXPECT_EQ(id, 0);
    EXPECT_FALSE(on_roster(*west, alone));
}

TEST_F(AllStarTeams, HomeSidesAlternateAndTheAnnouncementFallsTwoDaysBefore)
{
    // Left in place, this game could be returned by the lookup below instead of the one the call
    // creates.
    allstar_game->deleted = 1;   // the fixture's own game of that type
    make_allstar_game_events(league);
    SCHEDULED_GAME *first = world().find_league_game_of_type_4(LEAGUE_ID);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->home_team, league->allstar_team_id0);   // an even season year
    EXPECT_EQ(first->time, 1905);
    const LEAGUE_EVENT *announced = world().find_league_event(LEAGUE_ID, 14);
    ASSERT_NE(announced, nullptr);
    // Two days before July 1 is June 29, so the date also has to step back over the end of a
    // month.
    EXPECT_EQ(announced->start_date.day, 29);
    EXPECT_EQ(announced->start_date.month, 6);
    EXPECT_STREQ(announced->name.c_str(), "2026 All-Star Teams announced");

    // Scheduling again replaces the game and swaps the sides. The old game is marked deleted but
    // stays readable, which the next check depends on.
    const int32_t first_home = first->home_team;
    league->schedule_allstar_game();
    EXPECT_EQ(first->deleted, 1);
    SCHEDULED_GAME *second = world().find_league_game_of_type_4(LEAGUE_ID);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->away_team, first_home);
}

TEST_F(AllStarTeams, OneSubLeagueWithAnOddNumberOfDivisionsHoldsNoGame)
{
    // One sub-league is left, and the two added divisions bring it to three, which cannot be split
    // into equal halves.
    league->sub_leagues.remove(1);
    league->get_sub_league(0)->divisions.add(std::make_unique<DIVISION>());
    league->get_sub_league(0)->divisions.add(std::make_unique<DIVISION>());
    league->create_allstar_teams();
    EXPECT_EQ(league->allstar_game, 0);
    EXPECT_EQ(league->allstar_team_id0, 0);

    // Four divisions: the first two play the last two, named "Team n".
    league->get_sub_league(0)->divisions.add(std::make_unique<DIVISION>());
    // The refused attempt switched the game off, so it has to be switched on again before the next
    // try.
    league->allstar_game = 1;
    league->create_allstar_teams();
    ASSERT_NE(league->allstar_team_id1, 0);
    EXPECT_STREQ(database.get_team(league->allstar_team_id1)->name.c_str(), "Team 2");
    EXPECT_STREQ(database.get_team(league->allstar_team_id1)->abbr.c_str(), "AS2");
}

} // namespace
