// trade_news_test.cpp - the asset lists of a trade, the star wording, the
// ids the article keeps, and the trade-demand news of better players.
#include "news/composers/trade_news.h"

#include <gtest/gtest.h>

#include <string>

#include "model/links/trade.h"
#include "model/people/player_ratings.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "support/news_league.h"

namespace {

// Checks how the two sides of a trade read as lists, and which articles a trade or a trade demand
// produces. The fixture's trade has TOP_TEAM on side 0 and AFFILIATE on side 1, and is passed to
// the code under test directly without being added to the database. The give_tier helper moves a
// player into a wanted ability tier, which decides between star and plain wording and whether a
// demand is news at all. Slots and tiers stay set for the rest of a test, so later steps build on
// earlier ones.
class TradeNewsTest : public NewsLeagueFixture {
protected:
    TradeNewsTest()
    {
        trade.team_a_id = TOP_TEAM;
        trade.team_b_id = AFFILIATE;
    }

    // Every rating at 100, then the league's class average searched until
    // his ability falls in the tier. Players of one position share it.
    void give_tier(PLAYER *rated, int tier)
    {
        // The plain and the true ratings are filled alike in every split, so the tier does not
        // hinge on which of them is read.
        for (BATTING_RATINGS *ratings : {&rated->batting_ratings, &rated->true_batting_ratings})
            for (BATTING_RATING_SET *set : {&ratings->overall, &ratings->vsr, &ratings->vsl, &ratings->talent})
                *set = {100, 100, 100, 100, 50, 100, 100};
        for (FIELDING_RATING_SET *set : {&rated->fielding_ratings, &rated->true_fielding_ratings})
            *set = {100, 100, 100, 100, 100, 100, 100, 100, 100};
        rated->running_ratings = {100, 100, 100};
        // With the ratings fixed, only the average moves the tier. The search climbs from 1 and
        // keeps the first value that fits, leaving it in both tables.
        for (int average = 1; average < 2000; ++average) {
            league->value_grade_table[rated->position] = static_cast<int16_t>(average);
            league->potential_grade_table[rated->position] = static_cast<int16_t>(average);
            if (rated->get_ability_tier() == tier)
                return;
        }
        // Records a failure but does not stop the test, which goes on with the last average tried,
        // 1999.
        ADD_FAILURE() << "no class average gives tier " << tier;
    }

    std::string assets(int side) const { return get_trade_asset_list(database, trade, side); }

    TRADE trade;
};

}  // namespace

TEST_F(TradeNewsTest, AssetListsReadAsSentences)
{
    EXPECT_EQ(assets(0), "nothing");

    // The slot holds the round, and every filled slot is listed, so both picks appear in slot
    // order.
    trade.draft_picks[0][1] = 1;
    trade.draft_picks[0][3] = 3;
    EXPECT_EQ(assets(0), "a 1st round draft pick and a 3rd round draft pick");

    player->age = 29;
    trade.players[1][0] = player->player_id;
    trade.cash[1] = 1500000;
    const std::string money = database.format_money(1500000).c_str();
    // Guards the premise: without a comma inside the amount, the next checks could not show that
    // joining leaves such commas alone.
    ASSERT_NE(money.find(','), std::string::npos);   // the amount's own commas stay
    EXPECT_EQ(assets(1), std::string("29-year-old third baseman ") + player->get_link_tag(true).c_str() + " and "
                             + money + " in cash");

    // Three items: commas, then " and" before the last.
    trade.draft_picks[1][0] = 2;
    // The list runs player, pick, cash, although the cash was set before the pick.
    EXPECT_EQ(assets(1), std::string("29-year-old third baseman ") + player->get_link_tag(true).c_str()
                             + ", a 2nd round draft pick and " + money + " in cash");
}

TEST_F(TradeNewsTest, PlayersItemsByPreviousTeamAndName)
{
    // The comma in the surname comes after the last separator, so a search for the last comma in
    // the text would put " and" inside his name.
    PLAYER &junior = add_player("Al", "Smith, Jr.", 8, AFFILIATE);
    junior.age = 24;
    junior.last_team_id = AFFILIATE;   // level 3: the double blank stays
    player->age = 31;
    player->last_team_id = TOP_TEAM;   // level 1
    trade.players[0][0] = player->player_id;
    trade.players[0][1] = junior.player_id;
    // The last separator is the one written last, not a comma inside a
    // name.
    EXPECT_EQ(assets(0), std::string("31-year-old third baseman ") + player->get_link_tag(true).c_str()
                             + " and 24-year-old  minor league center fielder " + junior.get_link_tag(true).c_str());

    PLAYER &pitcher = add_player("Cy", "Moe", 1);
    // For this pitcher the role supplies the word: 13 reads as "closer".
    pitcher.role = 13;
    pitcher.age = 33;
    trade.players[1][0] = pitcher.player_id;
    EXPECT_EQ(assets(1), std::string("33-year-old closer ") + pitcher.get_link_tag(true).c_str());
}

TEST_F(TradeNewsTest, TheArticleKeepsFiveIdsBothTeamsAndTheLeague)
{
    int32_t ids[11];
    for (int i = 0; i < 11; ++i)
        ids[i] = add_player("P", ("Number" + std::to_string(i)).c_str(), 6, i < 6 ? TOP_TEAM : AFFILIATE).player_id;
    // Six players on side 0 and five on side 1, eleven in all, are more than the article has room
    // to name.
    for (int i = 0; i < 6; ++i)
        trade.players[0][i] = ids[i];
    for (int i = 6; i < 11; ++i)
        trade.players[1][i - 6] = ids[i];
    send_trade_news_message(&trade);
    ASSERT_EQ(database.messages.count(), 1);
    MAIL_MESSAGE *news = last_message();
    // Side 0 is taken first and fills all five places, so ids[5], the sixth player of that side,
    // is already left out.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(news->player_ids[i], ids[i]);
    EXPECT_FALSE(news->names_player(ids[5]));
    EXPECT_TRUE(news->names_team(TOP_TEAM));
    EXPECT_TRUE(news->names_team(AFFILIATE));
    EXPECT_TRUE(news->names_league(LEAGUE_ID));
    EXPECT_EQ(news->delivery, DELIVERY_NEWS);
    EXPECT_EQ(news->addressee_id, 0);
    EXPECT_EQ(news->news_type, NEWS_TYPE_TRANSACTIONS);
    EXPECT_EQ(news->priority, 3);
    EXPECT_EQ(news->sender_kind, SENDER_NONE);
    // The team id is kept even though the sender kind is SENDER_NONE.
    EXPECT_EQ(news->sender_id, TOP_TEAM);
    EXPECT_EQ(body(news).find("[%"), std::string::npos);

    // Without the second team nothing is told.
    trade.team_b_id = 77;
    // No team has the id 77, so the call adds nothing and the count stays at 1.
    send_trade_news_message(&trade);
    EXPECT_EQ(database.messages.count(), 1);
}

TEST_F(TradeNewsTest, BothBestPlayersStarsGiveTheStarWording)
{
    PLAYER &other = add_player("Bo", "Jones", 8, AFFILIATE);
    trade.players[0][0] = player->player_id;
    trade.players[1][0] = other.player_id;
    struct CASE {
        int tier_1;
        int tier_2;
        bool star;
    };
    // The weaker side decides: 6 against 5 stays plain, while 6 against 6 already counts as two
    // stars.
    for (const CASE &c : {CASE{7, 7, true}, CASE{6, 5, false}, CASE{6, 6, true}}) {
        SCOPED_TRACE(std::to_string(c.tier_1) + " against " + std::to_string(c.tier_2));
        // The two calls do not disturb each other only because the players hold different
        // positions and so use different table entries.
        give_tier(player, c.tier_1);
        give_tier(&other, c.tier_2);
        // A star subject always names both players; the plain one names
        // the teams only.
        for (int wording = 0; wording < 2; ++wording) {
            send_trade_news_message(&trade);
            const std::string title = subject(last_message());
            // Compared with the flag, so the check works both ways: a star subject must hold both
            // surnames, a plain one must not.
            EXPECT_EQ(title.find("Smith") != std::string::npos && title.find("Jones") != std::string::npos, c.star)
                << title;
            EXPECT_EQ(title.find("#Error"), std::string::npos);
        }
    }

    // A side that gives nothing has no best player: the plain wording.
    trade.players[1][0] = 0;
    // The last case left him in tier 6. He is raised to 7 so that the plain wording can be due
    // only to the empty side.
    give_tier(player, 7);
    send_trade_news_message(&trade);
    MAIL_MESSAGE *news = last_message();
    EXPECT_EQ(subject(news).find("Smith"), std::string::npos) << subject(news);
    EXPECT_NE(body(news).find("nothing"), std::string::npos) << body(news);
}

TEST_F(TradeNewsTest, TradeDemandNewsFromTierFourOnly)
{
    // Tier 3 is the highest that stays silent; one step up, the same call gives one article.
    give_tier(player, 3);
    send_trade_demand_news_message(player, top);
    EXPECT_EQ(database.messages.count(), 0);

    give_tier(player, 4);
    send_trade_demand_news_message(player, top);
    ASSERT_EQ(database.messages.count(), 1);
    MAIL_MESSAGE *news = last_message();
    EXPECT_EQ(news->news_type, NEWS_TYPE_RUV);
    EXPECT_EQ(news->priority, 1);
    EXPECT_EQ(news->delivery, DELIVERY_NEWS);
    EXPECT_EQ(news->sender_kind, SENDER_NONE);
    EXPECT_EQ(news->sender_id, TOP_TEAM);
    EXPECT_TRUE(news->names_player(player->player_id));
    EXPECT_TRUE(news->names_team(TOP_TEAM));
    EXPECT_TRUE(news->names_league(LEAGUE_ID));
    EXPECT_NE(subject(news).find("Smith"), std::string::npos);
}
