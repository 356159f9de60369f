// honour_news_links_test.cpp - the award, leader, prospect, structure and
// league-event composers reach the areas below through their links.
#include <gtest/gtest.h>

#include <string>

#include "ai/links/news.h"
#include "engine/links/news.h"
#include "engine/links/post_game_news.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_leaders.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/links/trade.h"
#include "model/people/contract_offer.h"
#include "news/news_links.h"
#include "platform/ptr_array.h"
#include "support/news_league.h"

namespace {

// Installs the real news links, calls seventeen composer members through them and checks that
// seventeen messages with usable text come out. The links are globals, so the destructor puts them
// back to their defaults or empty values after the test; otherwise later tests in the same process
// would still reach the installed composers. A link added to install_news_links() needs a matching
// reset here.
class HonourNewsLinksTest : public NewsLeagueFixture {
protected:
    ~HonourNewsLinksTest() override
    {
        news_awards_link = DEFAULT_NEWS_AWARDS_LINK;
        news_leaders_link = DEFAULT_NEWS_LEADERS_LINK;
        install_news_prospects_link(nullptr);
        install_news_owner_link(nullptr);
        news_day_link = NEWS_DAY_LINK{};
        // The rest of what the installer sets.
        news_contract_link = DEFAULT_NEWS_CONTRACT_LINK;
        news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK;
        news_league_link = {default_send_international_free_agents_message};
        install_news_passes_link(nullptr);
        install_news_roster_mail_link(nullptr);
        install_news_playoff_link(nullptr);
        set_engine_news_link(ENGINE_NEWS_LINK{});
        set_post_game_news_link(POST_GAME_NEWS_LINK{});
        news_injury_link = DEFAULT_NEWS_INJURY_LINK;
        ai_news_link = AI_NEWS_LINK{};
        news_staff_link = NEWS_STAFF_LINK{};
        news_retirement_link = NEWS_RETIREMENT_LINK{};
        news_trade_request_link = {default_send_trade_request_message};
    }
};

}  // namespace

TEST_F(HonourNewsLinksTest, EveryMemberCarriesItsComposer)
{
    install_news_links();
    news_awards_link.send_player_of_week_message(player, top, league, 0);
    news_awards_link.send_pitcher_of_month_message(player, top, league, 0);
    news_awards_link.send_batter_of_month_message(player, top, league, 0);
    news_awards_link.send_rookie_of_month_message(player, top, league, 0);
    news_awards_link.send_batter_award_message(player, top, league, 0);
    news_awards_link.send_pitcher_award_message(player, top, league, 0);
    news_awards_link.send_rookie_award_message(player, top, league, 0);
    news_awards_link.send_fielding_award_message("C: A. Smith", league, 0);
    news_awards_link.send_manager_award_message(manager, top, league, 0);
    news_awards_link.send_hall_of_fame_message(player, league);
    news_leaders_link.send_four_hundred_season_news(player, top, league, 0);
    news_leaders_link.send_pitching_triple_crown_news(player, top, league, 0);
    news_leaders_link.send_batting_triple_crown_news(player, top, league, 0);
    news_leaders_link.send_batting_title_news(player, top, league, 0);
    // The prospects composer takes a list instead of a single player, so one entry is enough to
    // get its message.
    PTRARRAY prospects;
    prospects.add(player);
    news_prospects_link.send_top_prospects_message(&prospects, league);
    news_owner_link.send_league_structure_news(15, league, false, 0);
    // Type 18 is a type that posts a single message. Type 16 can post an arbitration notice as
    // well, which would upset the total below.
    news_day_link.send_league_event_message(18, league);
    // Ten awards, four leaders, and one each for prospects, structure and league event: 10 + 4 + 3
    // = 17. The count is absolute, so the fixture must start with no messages.
    EXPECT_EQ(database.messages.count(), 17);
    for (int32_t i = 0; i < database.messages.count(); ++i) {
        const std::string text = body(database.messages.get(i));
        // The printed index follows the call order above: 0 is the player of the week, 10 the four
        // hundred season and 16 the league event.
        EXPECT_FALSE(text.empty()) << i;
        EXPECT_EQ(text.find("#Error"), std::string::npos) << i << ": " << text;
    }
}
