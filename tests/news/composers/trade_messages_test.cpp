// trade_messages_test.cpp - trade proposals and reactions: the trade
// sentence, the general manager's name, the quotes, and the search for the
// players who alone would make a refused deal work.
#include "news/composers/trade_messages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/world/sim_interrupt.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// What the scripted valuation answers for a trade whose side 0 holds the
// player; anything else is refused with -2.
std::map<int32_t, int> answers_by_player;
// Number of valuations asked for; a test reads it to see how many players the search tried.
int evaluations = 0;

// Replaces the valuation pass. It is a plain function without an object, so its script and counter
// live at namespace level. Each scripted id found on side 0 overwrites the answer before it: with
// a player scripted 0 in slot 0 and one scripted 4 in slot 1, the result is 4.
int scripted_evaluation(TRADE *trade, int side)
{
    // The computer team is side 1 in the reaction tests, and the deal has to be judged from its
    // side.
    EXPECT_EQ(side, 1);
    ++evaluations;
    int answer = -2;
    for (int32_t id : trade->players[0])
        if (auto it = answers_by_player.find(id); it != answers_by_player.end())
            answer = it->second;
    return answer;
}

// Shared set-up for the trade sentence, the proposal, the reactions and the deal-maker search. The
// valuation is scripted and every trade counts as valid, so the outcome of a search depends on
// answers_by_player alone. The affiliate belongs to top, which makes its players part of the
// organisation that the search covers. The trade belongs to the database and has no teams until a
// test sets them.
class TradeMessagesTest : public NewsLeagueFixture {
protected:
    TradeMessagesTest()
    {
        computer = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        top->affiliate_team_ids[0] = AFFILIATE;
        // The expected sentences spell this age out as "27-year-old".
        player->age = 27;
        put_on_roster(*player);
        // Starts from a copy of the installed link, so the passes not replaced here stay as they
        // were.
        AI_PASSES_LINK link = ai_passes_link;
        link.evaluate_trade = scripted_evaluation;
        link.trade_is_valid = [](const TRADE *) { return true; };
        install_ai_passes_link(&link);
        // The script and the counter outlive the fixture; without a reset, ids and calls of an
        // earlier test would count in this one.
        answers_by_player.clear();
        evaluations = 0;

        auto made = std::make_unique<TRADE>();
        // The raw pointer is taken before the move, after which made is empty and the database
        // owns the trade.
        trade = made.get();
        database.add_trade(std::move(made));
    }
    ~TradeMessagesTest() override
    {
        // The passes link and the interrupt also live outside the fixture, so neither may be left
        // to the next test.
        install_ai_passes_link(nullptr);
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
    }
    // Creates a player and gives him a roster slot as well. With AFFILIATE as the team he becomes
    // a minor leaguer of the same organisation.
    PLAYER &add_organisation_player(const char *first, const char *last, uint8_t position,
                                    int32_t team_id = TOP_TEAM)
    {
        PLAYER &made = add_player(first, last, position, team_id);
        put_on_roster(made);
        return made;
    }
    // Writes the id into the first slot that holds 0, the mark of a free one. The player's team
    // must exist already, since the looked-up team is used at once. If no slot is free, the roster
    // stays as it is.
    void put_on_roster(PLAYER &p)
    {
        TEAM *holder = database.get_team(p.team_id);
        for (int32_t &slot : holder->roster.edit())
            if (slot == 0) {
                slot = p.player_id;
                return;
            }
    }
    // A trade the human team proposed: it sends side 0.
    void human_proposes()
    {
        trade->team_a_id = TOP_TEAM;
        trade->team_b_id = computer->team_id;
    }
    // Leaves out the opening bracket, because callers end their own wording with it: "catcher <"
    // plus this result gives the whole link.
    std::string link(const PLAYER &p) const
    {
        return p.get_full_name(false).c_str() + std::string(":player#") + std::to_string(p.player_id) + ">";
    }
    std::string team(const TEAM *t) const
    {
        return std::string("<") + t->get_name(true).c_str() + ":team#" + std::to_string(t->team_id) + ">";
    }
    TEAM *computer = nullptr;
    TRADE *trade = nullptr;
};

bool trade_messages_contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(TradeMessagesTest, TheTradeSentence)
{
    human_proposes();
    // His team is the affiliate, which is what puts "minor league" before his position in the
    // sentence.
    PLAYER &prospect = add_player("Bo", "Young", 2, AFFILIATE);
    prospect.age = 19;
    const std::string boston = team(top), dover = team(computer);
    const std::string al = "27-year-old third baseman <" + link(*player);
    const std::string bo = "19-year-old minor league catcher <" + link(prospect);
    // The fill steps are plain function pointers, so the lambdas cannot capture anything; the two
    // player ids are passed in instead.
    const struct {
        const char *what;
        void (*fill)(TRADE &, int32_t al_id, int32_t bo_id);
        std::string sentence;
    } cases[] = {
        {"a player and cash",
         [](TRADE &t, int32_t a, int32_t) {
             // Index 0 is what team A sends, index 1 what it gets back, for players, picks and
             // cash alike.
             t.players[0][0] = a;
             t.cash[0] = 1500000;
         },
         "The " + boston + " would send " + al + " and $1,500,000 in cash to the " + dover
             + ", getting nothing in return."},
        {"only a second-round pick in return",
         [](TRADE &t, int32_t, int32_t) { t.draft_picks[1][0] = 2; },
         "The " + boston + " would send nothing to the " + dover + ", getting a 2nd round draft pick in return."},
        {"two picks name the first filled slot",
         [](TRADE &t, int32_t a, int32_t) {
             // Slot 1 holds round 3 and slot 3 holds round 1. The sentence names the 3rd round
             // pick, so the slot order decides and not the better round, and the other pick goes
             // unmentioned.
             t.players[0][0] = a;
             t.draft_picks[1][1] = 3;
             t.draft_picks[1][3] = 1;
         },
         "The " + boston + " would send " + al + " to the " + dover + ", getting a 3rd round draft pick in return."},
        {"three items, a minor leaguer in the last slot",
         [](TRADE &t, int32_t a, int32_t b) {
             // Slots 0 and 9 are filled and those between are empty: gaps are skipped, and the
             // last slot is still read.
             t.players[0][0] = a;
             t.players[0][9] = b;
             t.draft_picks[0][0] = 1;
             t.cash[1] = 250000;
         },
         "The " + boston + " would send " + al + ", " + bo + " and a 1st round draft pick to the " + dover
             + ", getting $250,000 in cash in return."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh trade for each case, so that no slot filled by one case shows up in the next.
        TRADE made;
        made.team_a_id = TOP_TEAM;
        made.team_b_id = computer->team_id;
        c.fill(made, player->player_id, prospect.player_id);
        EXPECT_EQ(describe_trade(made, false), c.sentence);
    }
    // True as the second argument changes "would send" to "would have sent". Searching backwards
    // from position 0 can match only at the start, so this tests for a prefix. The fixture's trade
    // is empty, hence "nothing".
    EXPECT_EQ(describe_trade(*trade, true).rfind("The " + boston + " would have sent nothing", 0), 0u);
}

TEST_F(TradeMessagesTest, AProposalAsksTheManagerToAnswerAndRaisesItsNotice)
{
    // The roles are turned round here: the computer team is side 0 and proposes, and the human
    // team's player stands on side 1.
    trade->team_a_id = computer->team_id;
    trade->team_b_id = TOP_TEAM;
    trade->players[1][0] = player->player_id;
    database.active_human_manager = manager;
    manager->stop_on_trade_proposal = 1;
    // Cleared just before the call, so an interrupt found raised afterwards comes from the
    // proposal.
    request_sim_interrupt(false, VOND_STRING(), 0, 0);

    send_trade_proposal_message(computer, top, trade);
    MAIL_MESSAGE *proposal = posted();
    EXPECT_EQ(subject(proposal), "Trade Proposal from Dover");
    // The message keeps the trade's id here, which ties the answer to the trade it is about.
    EXPECT_EQ(proposal->response_kind, trade->trade_id);
    EXPECT_EQ(proposal->sender_id, computer->team_id);
    const MESSAGE_RECIPIENT *entry = database.find_message_recipient(proposal->id, manager->player_id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->response_needed, 1);
    EXPECT_TRUE(is_sim_interrupt_raised());
    EXPECT_STREQ(get_sim_interrupt().message.c_str(), "You have received a trade proposal!");
    const std::string dover_link = "<Dover:team#" + std::to_string(computer->team_id) + ">";
    // The whole body is compared. As the computer team has no general manager set, the text speaks
    // of "the general manager of" the team.
    EXPECT_EQ(body(proposal), "The general manager of " + dover_link + " proposes the following trade:\n\n"
                                  + describe_trade(*trade, false)
                                  + "\n\nYou have 14 days to complete or reject the trade. Use the controls below.");

    COACH *general_manager = owner;   // any person of the coach table
    // With a person set, his name takes the place of that phrase at the start of the body.
    computer->general_manager = general_manager->player_id;
    send_trade_proposal_message(computer, top, trade);
    EXPECT_EQ(body(posted()).rfind("Owen Rich proposes the following trade:", 0), 0u);
}

TEST_F(TradeMessagesTest, ReactionsQuoteTheGeneralManager)
{
    human_proposes();
    // The sign decides acceptance and the exact value picks the quote. 0 is the lowest value that
    // still accepts, -1 the highest that refuses.
    const struct {
        int reaction;
        const char *quote;
    } cases[] = {
        {5, "That is a great offer. I'm accepting immediately!"},
        {4, "That is a good offer. Let's do this trade right now, ok?"},
        {3, "That is a fair offer, so let's get this trade done now."},
        {2, "OK, that doesn't sound too bad. I agree to execute this trade now."},
        {1, "That is a rather fair offer, but just barely. We can complete this deal now."},
        {0, "This is barely fair, so let's trade now before I reconsider."},
        {-1, "I cannot agree to this trade, but it's close to being alright."},
        {-2, "That's not a fair deal, you have to offer us some more."},
        {-3, "That's not a fair offer, don't bother me with talks like that."},
        {-4, "That's a bad deal for us, I don't bother discussing this.!"},
        {-5, "You are kidding, right? I'd never accept this deal!"},
        {-6, "I am sorry, but I will not accept trades that include vastly overpaid players!"},
    };
    const std::string informed = "You have just been informed by the general manager of the <Dover:team#"
                                 + std::to_string(computer->team_id) + ">";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reaction);
        send_trade_proposal_reaction_message(top, computer, trade, c.reaction);
        MAIL_MESSAGE *reaction = posted();
        const bool refused = c.reaction < 0;
        EXPECT_EQ(subject(reaction),
                  std::string("Reaction to Trade Proposal from Dover: ") + (refused ? "NO WAY!" : "ACCEPTED!"));
        EXPECT_EQ(reaction->response_kind, trade->trade_id);
        const std::string text = body(reaction);
        // Only the start of the body is compared, up to the end of the quote, because a refusal
        // can go on with a remark about deal makers before the quotation mark closes.
        EXPECT_EQ(text.rfind(informed
                                 + (refused ? " that he cannot accept your trade proposal."
                                            : " that he accepts your trade prosposal.")
                                 + " He said: \"" + c.quote,
                             0),
                  0u)
            << text;
        // The refused flag doubles as the tense of the trade sentence: "would have sent" after a
        // refusal, "would send" after an acceptance.
        EXPECT_TRUE(trade_messages_contains(text, "\"\n\n" + describe_trade(*trade, refused)));
        EXPECT_EQ(trade_messages_contains(text, "You have 14 days"), !refused);
    }
}

TEST_F(TradeMessagesTest, ARefusalWithoutASingleDealMaker)
{
    human_proposes();
    // Neither he nor Al Smith has a scripted answer, so each is valued at -2 and no deal maker is
    // found.
    add_organisation_player("Bo", "Bench", 4);
    send_trade_proposal_reaction_message(top, computer, trade, -2);
    EXPECT_TRUE(trade_messages_contains(body(posted()),
                                        "some more. However, you do not have a player on your roster who alone "
                                        "would make this deal work!\"\n\n"));
    EXPECT_EQ(evaluations, 2);   // both players of the organisation were tried
}

TEST_F(TradeMessagesTest, TheDealMakersAreTenAtMostLeastValuableFirstAndNotInTheTrade)
{
    human_proposes();
    trade->players[0][0] = player->player_id;   // in the trade already
    answers_by_player[player->player_id] = 0;
    std::vector<PLAYER *> organisation;
    // Values fall from 100 for i = 0 to 45 for i = 11, so the last made is the cheapest. Odd
    // numbers belong to the affiliate, even ones to the top team.
    for (int i = 0; i < 12; ++i) {
        PLAYER &p = add_organisation_player("Cal", ("Depth" + std::to_string(i)).c_str(), 6, i % 2 ? AFFILIATE : TOP_TEAM);
        p.values.career_value = static_cast<int16_t>(100 - i * 5);   // later ones are cheaper
        answers_by_player[p.player_id] = i % 4;                    // 0..3 all accept
        organisation.push_back(&p);
    }
    // A tie between an affiliate's player and a later one of the top team,
    // listed first on the organisation roster: the lower id goes first.
    organisation[4]->values.career_value = organisation[3]->values.career_value;
    // Al Smith's own 0 is on side 0 already, but the added player's later slot overrides it, so
    // the 4 is what the search sees.
    PLAYER &greedy = add_organisation_player("Dan", "Greedy", 7);
    answers_by_player[greedy.player_id] = 4;                                 // not an acceptance
    PLAYER &refused = add_organisation_player("Ed", "Refused", 8);
    answers_by_player[refused.player_id] = -1;                               // unsigned: fails too
    greedy.values.career_value = refused.values.career_value = 1;            // tried first

    // Numbers 11 down to 5 are worth 45 to 75, then 3 and 4 tie at 85, and 2 follows at 90. That
    // makes ten, so 1 at 95 and 0 at 100 are cut off.
    const std::vector<PLAYER *> expected = {organisation[11], organisation[10], organisation[9], organisation[8],
                                            organisation[7],  organisation[6],  organisation[5], organisation[3],
                                            organisation[4],  organisation[2]};
    EXPECT_EQ(find_deal_makers(*trade, *top), expected);
    EXPECT_EQ(trade->players[0][1], 0);   // the trade itself is left alone

    send_trade_proposal_reaction_message(top, computer, trade, -1);
    const std::string text = body(posted());
    const size_t list = text.find(" However, if you'd add any of the following players, we'd have a deal: ");
    // Has to stop the test on failure, because substr below throws when given npos as its start.
    ASSERT_NE(list, std::string::npos) << text;
    // Number 11 is the cheapest and so comes first; being odd, he is the affiliate's, hence "minor
    // league".
    EXPECT_TRUE(trade_messages_contains(text, "minor league shortstop <" + link(*organisation[11]) + ", "));
    EXPECT_FALSE(trade_messages_contains(text.substr(list), "Greedy") ||
                 trade_messages_contains(text.substr(list), "Refused"));
    // The search ends at the closing quotation mark, because the trade sentence behind it rightly
    // names Al Smith.
    EXPECT_FALSE(trade_messages_contains(text.substr(list, text.find("\"\n\n") - list), "Al Smith"));
    // Number 2 is the tenth and last, so a full stop and the closing quotation mark follow him
    // instead of a comma.
    EXPECT_TRUE(trade_messages_contains(text, "shortstop <" + link(*organisation[2]) + ".\"\n\n")) << text;
}

// Adding, removing and looking up a player work on the first five slots of a side, although the
// array is longer. The trade stands alone, so no league fixture is needed.
TEST(TradeSlots, TheFirstFiveSlotsOfEachSide)
{
    TRADE trade;
    trade.players[1][7] = 42;   // a slot beyond the first five
    EXPECT_FALSE(trade.contains_player(42));
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_TRUE(trade.add_player(0, id));
    // Ids 1 to 5 fill slots 0 to 4, so a sixth is turned down even though later slots are empty.
    EXPECT_FALSE(trade.add_player(0, 6));
    // Each side has its own five slots: side 1 still has room, and the same id may stand on both
    // sides.
    EXPECT_TRUE(trade.add_player(1, 3));
    EXPECT_TRUE(trade.contains_player(3));
    // One call clears the id from both sides: slot 2 of side 0 and slot 0 of side 1.
    trade.remove_player(3);
    EXPECT_FALSE(trade.contains_player(3));
    EXPECT_EQ(trade.players[0][2], 0);
    EXPECT_EQ(trade.players[1][0], 0);
    EXPECT_TRUE(trade.add_player(0, 9));   // into the freed slot
    EXPECT_EQ(trade.players[0][2], 9);
    // 42 stands only in slot 7, out of reach for the removal, so it stays.
    trade.remove_player(42);
    EXPECT_EQ(trade.players[1][7], 42);
}
