// contract_mail_links_test.cpp - the contract, market, waiver, suspension
// and trade composers reach the links of the areas below, with the
// arguments in the order each link passes them.
#include <gtest/gtest.h>

#include <string>

#include "ai/links/news.h"
#include "engine/links/news.h"
#include "engine/links/post_game_news.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/links/trade.h"
#include "model/people/contract_offer.h"
#include "news/news_links.h"
#include "support/news_league.h"

namespace {

// Calls each message through the global link tables and never the composer directly, so what is
// tested is the wiring and the order of arguments. The constructor fills the tables and the
// destructor puts back their defaults. The single test first fires a batch of calls and checks
// only how many messages arrive. It then takes the links whose parameters stand in another order
// than their composer's, and reads the posted text to see that each value landed in its place.
class ContractMailLinksTest : public NewsLeagueFixture {
protected:
    ContractMailLinksTest() { install_news_links(); }
    // The tables are globals that outlive the fixture. A link left installed here would still be
    // in place for the next test of the same process.
    ~ContractMailLinksTest() override
    {
        news_contract_link = DEFAULT_NEWS_CONTRACT_LINK;
        news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK;
        news_league_link = {default_send_international_free_agents_message};
        install_news_passes_link(nullptr);
        install_news_roster_mail_link(nullptr);
        install_news_owner_link(nullptr);
        set_engine_news_link(ENGINE_NEWS_LINK{});
        set_post_game_news_link(POST_GAME_NEWS_LINK{});
        news_injury_link = DEFAULT_NEWS_INJURY_LINK;
        ai_news_link = AI_NEWS_LINK{};
        news_day_link = NEWS_DAY_LINK{};
        news_staff_link = NEWS_STAFF_LINK{};
        news_retirement_link = NEWS_RETIREMENT_LINK{};
    }
};

}  // namespace

TEST_F(ContractMailLinksTest, EveryInstalledMemberPostsItsMessage)
{
    TEAM *other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
    CONTRACT_OFFER offer;
    offer.contract_team_id = TOP_TEAM;
    // The code must be one that has a reply: 10 has, while a code such as 0 posts nothing and
    // would leave the count below short by one.
    offer.response = 10;
    TRADE trade;
    trade.team_a_id = TOP_TEAM;
    trade.team_b_id = other->team_id;

    news_contract_link.send_contract_offer_news(&offer, player, league, true);
    news_contract_link.send_contract_offer_reply_message(player, top, league, &offer);
    news_contract_link.send_outbid_message(player, top, league, &offer, &offer);
    news_contract_link.send_minor_league_thanks_message(player, top, league, &offer);
    news_contract_link.send_player_signed_elsewhere_message(top, player, other);
    news_waivers_link.send_waiver_claim_invalid_message(top, player);
    news_waivers_link.send_waiver_claim_withdrawn_message(other, top, player);
    news_waivers_link.send_player_claimed_message(top, other, player);
    news_waivers_link.send_vesting_option_message(top, player, true);
    news_waivers_link.send_option_executed_message(top, player);
    news_waivers_link.send_option_declined_message(top, player);
    news_passes_link.send_claim_executed_message(top, other, player);
    news_passes_link.send_claim_finished_message(other, top, player);
    news_passes_link.send_waiver_trade_cancelled_message(top, other);
    news_passes_link.send_waiver_trade_completed_message(top, other);
    news_passes_link.send_trade_proposal_reaction_message(top, other, &trade, 3);
    news_passes_link.send_signing_bonus_reaction_message(top, player, 1);
    news_passes_link.send_compensation_picks_message(top);
    news_roster_mail_link.send_compensation_pick_lost_message(player, top, other, 1);
    news_roster_mail_link.send_compensation_pick_received_message(player, other, top, 1);
    news_league_link.send_international_free_agents_message(top, "");
    ai_news_link.send_lost_in_rule5_draft_message(top, player);
    ai_news_link.send_trade_proposal_message(other, top, &trade);
    ai_news_link.send_retirement_announcement_news(player, top, league);
    // One message per call: 5 contract, 6 waiver, 7 passes, 2 roster mail, 1 league and 3 AI calls
    // make 24. A link that posts nothing or posts twice moves the total. A new call above needs
    // the number raised.
    EXPECT_EQ(database.messages.count(), 24);
    // The batch was not read through posted(), so the mark of seen messages is moved by hand
    // before the single checks start.
    seen_messages = database.messages.count();

    // The members whose order differs from their composer's.
    news_waivers_link.send_option_decision_needed_message(player, top);
    EXPECT_EQ(subject(posted()), "Al Smith option year decision needed!");
    // The composer takes the player last, after the flags. The three flags share one type, so the
    // compiler accepts them in any order; false, true, true must come out as the player declining.
    news_owner_link.send_arbitration_result_message(top, player, false, true, true);
    EXPECT_EQ(subject(posted()), "Al Smith Files For Free Agency");
    // The number chooses the text: 1 speaks of a drug test and 0 does not, so trying both shows
    // that it gets through.
    engine_news_link().send_suspension_message(player, 0);
    EXPECT_EQ(body(posted()).find("drug test"), std::string::npos);
    engine_news_link().send_suspension_message(player, 1);
    EXPECT_NE(body(posted()).find("drug test"), std::string::npos);
}
