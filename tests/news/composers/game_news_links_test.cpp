// game_news_links_test.cpp - the injury, feat, suspension and owner-change
// composers reach the links of the areas below, with the arguments in the
// order each link passes them.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/links/news.h"
#include "engine/links/post_game_news.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_options.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "news/news_links.h"
#include "support/buffered_txt_lines.h"
#include "support/news_league.h"

namespace {

// Fires each installed injury, engine, post-game and owner link once or twice and checks a mark by
// which its message can be told, such as the sender, the type or a named player. The constructor
// installs the links and an empty text cache, and the destructor takes both away because they are
// global. Most calls post a single message, which posted() reads. Two of them post a pair, and
// there the message count is compared instead.
class GameNewsLinksTest : public NewsLeagueFixture {
protected:
    GameNewsLinksTest()
    {
        install_news_links();
        install_empty_txt_file_cache();
    }
    ~GameNewsLinksTest() override
    {
        news_injury_link = DEFAULT_NEWS_INJURY_LINK;
        set_engine_news_link(ENGINE_NEWS_LINK{});
        set_post_game_news_link(POST_GAME_NEWS_LINK{});
        install_news_owner_link(nullptr);
        app_state.txt_file_cache.reset();
    }
};

}  // namespace

TEST_F(GameNewsLinksTest, EveryInstalledMemberPostsItsMessage)
{
    TEAM *other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
    PLAYER *pitcher = &add_player("Cy", "Young", 1, other->team_id);
    SCHEDULED_GAME scheduled;
    scheduled.league_id = LEAGUE_ID;
    GAME_OPTIONS options;
    GAME game(&scheduled, &options);
    // Slots, sides and people must agree: the batter belongs to the team in slot 0, the batting
    // side, and the pitcher to slot 1. The arguing and brawl messages get nothing but the game, so
    // it has to supply the people.
    game.teams[0] = top;
    game.teams[1] = other;
    game.batter = player;
    game.pitcher = pitcher;
    game.batting_side = 0;
    game.fielding_side = 1;
    BASIC_PITCHING_STATS line;
    // The line is local to this test while the pitcher lives on in the fixture, so the pointer is
    // cleared again at the end.
    pitcher->cur_game_pitching_line = &line;
    player->injury_left = 30;
    player->suspension_games = 4;

    // Off the field: the description is needed, and the flag is the
    // standard injury's (a table entry the fixture lacks).
    news_injury_link.send_injury_report_message(player, top, 0, false, "in a fall");
    EXPECT_TRUE(posted()->names_player(player->player_id));
    news_injury_link.send_injury_report_message(player, top, 0, true, "in a fall");
    expect_none_posted();
    news_injury_link.send_injury_news_message(player, top);
    EXPECT_EQ(posted()->news_type, 8);
    news_injury_link.send_injury_diagnosis_message(player, top);
    EXPECT_TRUE(reaches(posted(), manager));
    news_injury_link.send_injury_setback_news_message(player, top);
    EXPECT_EQ(posted()->news_type, 8);
    news_injury_link.send_injury_setback_message(player, top);
    EXPECT_EQ(subject(posted()), "Al Smith Suffers Setback");
    news_injury_link.send_drug_suspension_message(player, top);
    // Two messages come from one call, so the count is compared with the mark, and the mark is
    // then moved by hand for the posted() calls that follow.
    EXPECT_EQ(database.messages.count(), seen_messages + 2);   // the news and his mail
    seen_messages = database.messages.count();

    const ENGINE_NEWS_LINK &engine = engine_news_link();
    engine.send_injury_report_message(player, top, other, &game);
    EXPECT_EQ(posted()->sender_id, TOP_TEAM);
    engine.send_arguing_suspension_message(&game);
    EXPECT_EQ(posted()->news_type, 3);
    engine.send_brawl_suspension_message(&game);
    EXPECT_TRUE(posted()->names_player(pitcher->player_id));
    engine.send_suspension_message(player, 0);
    EXPECT_TRUE(reaches(posted(), manager));

    // The feat belongs to the pitcher in slot 1, so the sender must be his team and the opponent
    // the top team.
    post_game_news_link().send(PGM_NO_HITTER, &game, pitcher, 0, 0);
    MAIL_MESSAGE *feat = posted();
    EXPECT_EQ(feat->sender_id, other->team_id);
    EXPECT_EQ(feat->team_ids[1], TOP_TEAM);

    // The same owner serves as both owner arguments; only the number of messages is of interest
    // here.
    news_owner_link.send_owner_change_message(top, owner, owner, false);
    EXPECT_EQ(database.messages.count(), seen_messages + 2);   // the news and the manager's letter
    pitcher->cur_game_pitching_line = nullptr;
}
