// weekly_news_links_test.cpp - the Monday members of the day link run only
// in their league states, and the post-game link tells records and
// champions through the news composers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/links/post_game_news.h"
#include "model/links/news.h"
#include "news/news_links.h"
#include "support/news_league.h"

namespace {

class WeeklyNewsLinksTest : public NewsLeagueFixture {
protected:
    WeeklyNewsLinksTest()
    {
        install_news_links();
        auto division = std::make_unique<DIVISION>();
        division->add_team_id(TOP_TEAM);
        league->get_sub_league(0)->divisions.add(std::move(division));
        top->pct = 0.5;
        league->hidden_random_values[0] = 7;   // fun facts: always a column
    }
    ~WeeklyNewsLinksTest() override
    {
        news_day_link = NEWS_DAY_LINK{};
        set_post_game_news_link(POST_GAME_NEWS_LINK{});
    }
};

}  // namespace

TEST_F(WeeklyNewsLinksTest, RankingsRunInSpringAndSeasonAndTheColumnOutsideThePreseason)
{
    struct CASE {
        uint8_t state;
        bool rankings;
        bool column;
    };
    for (const CASE c : {CASE{LEAGUE_STATE_PRESEASON, false, false}, CASE{LEAGUE_STATE_SPRING_TRAINING, true, true},
                         CASE{LEAGUE_STATE_REGULAR_SEASON, true, true}, CASE{LEAGUE_STATE_PLAYOFFS, false, true},
                         CASE{LEAGUE_STATE_OFFSEASON, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        league->league_state = c.state;
        // The points the reports' weekly page has just left in the team.
        top->power_ranking_points = 90;
        top->power_ranking_last_week = 0;
        news_day_link.send_power_rankings_message(league);
        if (c.rankings) {
            EXPECT_EQ(subject(posted()), "Weekly Team Power Rankings");
            EXPECT_EQ(top->power_ranking_last_week, 0);   // sent, not ranked a second time
        } else {
            expect_none_posted();
        }
        news_day_link.send_ruv_stats_message(league);
        if (c.column)
            EXPECT_EQ(subject(posted()).rfind("RUV Stats: ", 0), 0u);
        else
            expect_none_posted();
    }
    const POST_GAME_NEWS_LINK &post_game = post_game_news_link();
    EXPECT_NE(post_game.send_league_record_message, nullptr);
    EXPECT_NE(post_game.send_league_champion_message, nullptr);
    EXPECT_NE(post_game.send_association_champion_message, nullptr);
    EXPECT_NE(post_game.send, nullptr);
}
