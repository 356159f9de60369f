// league_season_leaders_test.cpp - the season's top ten go into the players'
// leader lists with shared ranks, and the triple crowns, .400 seasons and
// batting titles reach the news once each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league_accomplishments.h"
#include "model/leagues/league_leader_lists.h"
#include "model/leagues/player_league_leader.h"
#include "model/links/news_leaders.h"
#include "support/recording_league.h"

namespace {

// Swaps the news hooks for recorders, gives a small league batters with hand-made season lines,
// runs record_season_leaders and reads back what it left behind. Results are checked in three
// places: the leader entries on each player, the league's accomplishments, and the list of news
// items. The hooks and that list are shared by the whole program, so the fixture clears and
// replaces them on construction and puts the hooks back on destruction. Batters must be added
// before record_season_leaders runs.
constexpr uint8_t HOME_RUNS_CATEGORY = 8;
constexpr uint8_t AVERAGE_CATEGORY = 18;

// Lives outside the fixture because the hooks are lambdas without captures, which cannot reach a
// fixture's members.
std::vector<std::string> sent_news;

// Stores one string per news item, such as "title 12 0" for player 12 in sub-league 0. Comparing
// the whole vector therefore checks the order and the number of items as well as their content.
void record(const char *kind, PLAYER *player, int32_t sub_league)
{
    sent_news.push_back(std::string(kind) + " " + std::to_string(player->player_id) + " "
                        + std::to_string(sub_league));
}

class LeagueSeasonLeaders : public RecordingLeagueFixture {
protected:
    LeagueSeasonLeaders()
    {
        // The list outlives each fixture object, so items from an earlier test would otherwise
        // fail the next comparison.
        sent_news.clear();
        // The hooks are filled by position, so each label has to stay at the place of its hook;
        // the expected strings are built from these labels.
        news_leaders_link = NEWS_LEADERS_LINK{
            [](PLAYER *p, TEAM *, LEAGUE *, int32_t s) { record("400", p, s); },
            [](PLAYER *p, TEAM *, LEAGUE *, int32_t s) { record("pitching crown", p, s); },
            [](PLAYER *p, TEAM *, LEAGUE *, int32_t s) { record("batting crown", p, s); },
            [](PLAYER *p, TEAM *, LEAGUE *, int32_t s) { record("title", p, s); },
        };
        for (int32_t id : {EAST_TEAM, EAST_RIVAL, WEST_TEAM})
            team(id).g = 20;
        // A starting value for the league's average; the tests on .400 seasons and titles
        // overwrite it, since the news depends on it.
        league->league_batting_stats[0].avg = 0.250;
    }
    // Without this, later tests in the same program would go on writing into sent_news.
    ~LeagueSeasonLeaders() override { news_leaders_link = DEFAULT_NEWS_LEADERS_LINK; }

    // A batter of team 1 with 100 at bats this season.
    PLAYER &batter(int hits, int home_runs, int runs_batted_in)
    {
        PLAYER &player = add_player(EAST_TEAM, 3);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 20;
        line->pa = 100;
        // At bats equal plate appearances, so the average is simply hits over 100: 41 hits make
        // .410.
        line->ab = 100;
        line->h = static_cast<int16_t>(hits);
        line->hr = static_cast<uint8_t>(home_runs);
        line->rbi = static_cast<int16_t>(runs_batted_in);
        // The list takes ownership and line is empty afterwards, so the fields have to be filled
        // in before this call.
        player.batting_lines.add(std::move(line));
        return player;
    }

    // Returns the first entry of the category, or null when the player is not on that list. The
    // sub-league is not compared, so callers check it themselves.
    static const PLAYER_LEAGUE_LEADER *entry(const PLAYER &player, uint8_t category)
    {
        for (int32_t i = 0; i < player.league_leaders.count(); ++i)
            if (player.league_leaders.get(i)->category == category)
                return player.league_leaders.get(i);
        return nullptr;
    }
};

// Nine batters stand above eleven who are tied at 10 home runs. The tie begins at tenth place, so
// places 10 to 20 share rank 10 and twenty entries are kept. The two at 28 share rank 2 and the
// next batter gets 4, not 3.
TEST_F(LeagueSeasonLeaders, TiesShareTheRankOfTheFirstAndEveryTiedTenthIsKept)
{
    std::vector<PLAYER *> players;
    // Listed from most to fewest, so that a player's index here is also his index in the expected
    // ranks.
    for (int home_runs : {30, 28, 28, 25, 24, 23, 22, 21, 20})
        players.push_back(&batter(30, home_runs, 0));
    for (int i = 0; i < 11; ++i)
        players.push_back(&batter(30, 10, 0));
    // Five home runs lie below the tied tenth value of 10, so this batter gets no home run entry.
    PLAYER &eleventh = batter(30, 5, 0);
    league->record_season_leaders();

    const int expected[] = {1, 2, 2, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    for (size_t i = 0; i < players.size(); ++i) {
        const PLAYER_LEAGUE_LEADER *recorded = entry(*players[i], HOME_RUNS_CATEGORY);
        // Stops the test before a missing entry is dereferenced below.
        ASSERT_NE(recorded, nullptr) << i;
        EXPECT_EQ(recorded->rank, expected[i]) << i;
        EXPECT_EQ(recorded->sub_league, 0);
        EXPECT_EQ(recorded->year, SEASON);
    }
    EXPECT_DOUBLE_EQ(entry(*players[0], HOME_RUNS_CATEGORY)->value, 30);
    EXPECT_EQ(entry(eleventh, HOME_RUNS_CATEGORY), nullptr);
    // The second sub-league has no players and records nothing.
    for (const PLAYER *player : players)
        for (int32_t i = 0; i < player->league_leaders.count(); ++i)
            EXPECT_EQ(player->league_leaders.get(i)->sub_league, 0);
}

// At .410 with the most home runs and runs batted in, the star leads all three categories in a
// league hitting .290. The crown takes the place of the title, while the .400 item is still sent.
TEST_F(LeagueSeasonLeaders, FourHundredInALowLeagueWinsTheCrownNotTheTitle)
{
    league->league_batting_stats[0].avg = 0.290;
    PLAYER &star = batter(41, 20, 60);
    batter(30, 10, 30);
    league->record_season_leaders();

    // The order counts here: the .400 item comes before the crown.
    EXPECT_EQ(sent_news, (std::vector<std::string>{"400 " + std::to_string(star.player_id) + " 0",
                                                   "batting crown " + std::to_string(star.player_id) + " 0"}));
    // The single entry belongs to the crown; the next test has a .410 season without a crown and
    // expects no accomplishment.
    ASSERT_EQ(league->accomplishments.count(), 1);
    EXPECT_EQ(league->accomplishments.get(0)->player_id, star.player_id);
    EXPECT_EQ(league->accomplishments.get(0)->kind, 9);
    EXPECT_EQ(league->accomplishments.get(0)->year, SEASON);
    EXPECT_EQ(entry(star, AVERAGE_CATEGORY)->rank, 1);
}

TEST_F(LeagueSeasonLeaders, TheAverageLeaderWithoutTheCrownGetsTheTitle)
{
    struct CASE {
        double league_average;
        int hits;
        bool title;
        bool four_hundred;
    };
    // The same .410 brings a title in a .300 league but the .400 item in a .290 league, and then
    // no title. The .350 leader in a .250 league gets the title.
    const CASE cases[] = {{0.300, 41, true, false}, {0.290, 41, false, true}, {0.250, 35, true, false}};
    for (const CASE &c : cases) {
        database.active_players.clear();   // the earlier cases leave the pool
        // The fixture is built once for the whole test, so each case has to empty what the last
        // one left.
        league->accomplishments.clear();
        sent_news.clear();
        league->league_batting_stats[0].avg = c.league_average;
        PLAYER &leader = batter(c.hits, 5, 10);
        batter(30, 20, 60);   // leads home runs and runs batted in
        league->record_season_leaders();
        const std::string id = std::to_string(leader.player_id);
        std::vector<std::string> expected;
        if (c.four_hundred)
            expected.push_back("400 " + id + " 0");
        if (c.title)
            expected.push_back("title " + id + " 0");
        // An exact match also shows that no crown was sent, as the leader trails in the other two
        // categories.
        EXPECT_EQ(sent_news, expected) << c.league_average << " " << c.hits;
        EXPECT_EQ(league->accomplishments.count(), 0);
    }
}

} // namespace
