// player_message_links_test.cpp - the players', fans', owner's, scouts' and
// trade composers reach the areas below through their links.
#include <gtest/gtest.h>

#include <memory>

#include "ai/links/news.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "model/links/trade.h"
#include "model/world/schedule_series.h"
#include "news/news_links.h"
#include "support/news_league.h"

namespace {

// Calls the news composers through the installed links and counts the messages, so a link member
// that reaches no posting composer shows up as a shortfall. The links are globals shared by the
// whole test program, and the destructor puts them back once the test body ends, even after a
// fatal assertion. The fixture supplies the league, team, player and manager records that the
// composers are given.
class PlayerMessageLinksTest : public NewsLeagueFixture {
protected:
    ~PlayerMessageLinksTest() override
    {
        ai_news_link = AI_NEWS_LINK{};
        news_day_link = NEWS_DAY_LINK{};
        news_staff_link = NEWS_STAFF_LINK{};
        news_retirement_link = NEWS_RETIREMENT_LINK{};
        // Restored to its named default function, where the links above go back to a freshly
        // constructed value.
        news_trade_request_link = {default_send_trade_request_message};
        install_news_owner_link(nullptr);
        install_news_roster_mail_link(nullptr);
        install_news_playoff_link(nullptr);
        install_news_passes_link(nullptr);
    }
};

}  // namespace

TEST_F(PlayerMessageLinksTest, EveryMemberCarriesItsComposer)
{
    install_news_links();
    auto made = std::make_unique<COACH>();
    COACH *scout = made.get();
    database.add_coach(std::move(made));
    scout->team_id = TOP_TEAM;
    // Mail from a scout needs a reader. The scout's club and the active manager are both set
    // before any call, so the scouting messages below are posted.
    database.active_human_manager = manager;
    TRADE trade;
    trade.team_a_id = TOP_TEAM;
    trade.team_b_id = AFFILIATE;
    const SCHEDULE_SERIES series{TOP_TEAM, AFFILIATE, 1};

    ai_news_link.send_player_role_message(player, manager, false);
    ai_news_link.send_extension_request_message(player, manager);
    ai_news_link.send_retirement_announcement_message(player, manager);
    top->players_lost_text.set("SS A. Smith");
    ai_news_link.send_transaction_news_message(top);
    ai_news_link.send_fan_reaction_message(top, player, 3, false, false);
    ai_news_link.send_trade_news_message(&trade);
    news_trade_request_link.send_trade_request_message(player, manager);
    news_playoff_link.send_set_playoff_roster_message(top, nullptr);
    news_owner_link.send_market_size_message(top, true);
    news_owner_link.send_fan_loyalty_message(top, false);
    news_passes_link.send_player_discovered_message(player, scout, nullptr, nullptr);
    news_staff_link.send_scouting_report_message(player, scout, nullptr);
    news_staff_link.send_opponent_scouting_report(scout, &series);
    // Thirteen calls stand above and each must post exactly one message, so a call added there
    // raises this number by one.
    EXPECT_EQ(database.messages.count(), 13);

    // The trade-demand news is for better players only; the link reaches
    // the composer, which finds this one below that.
    EXPECT_NE(ai_news_link.send_trade_demand_news_message, AI_NEWS_LINK{}.send_trade_demand_news_message);
}
