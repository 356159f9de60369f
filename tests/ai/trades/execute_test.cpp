// execute_test.cpp - carrying out an agreed trade: the texts of both teams,
// the league and each player, what moves (players, picks, cash) and what
// waits for waivers past the deadline.
#include "ai/trades/execute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/trades/checks.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "support/money_league.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// Runs agreed trades between two teams and looks at everything they leave behind: rosters, cash,
// recorded picks, waiver flags, storyline triggers and the lines written for the league and the
// teams. The fixture prepares a one-for-one trade, which each test alters before calling
// execute_trade, or transfer_trade_assets for the step that moves the assets. Text lines collect
// in a shared buffer that reading empties, and traded picks go to a recorder instead of the draft,
// so both are cleared before a test begins.
struct RECORDED_PICK {
    int32_t from;
    int32_t to;
    int32_t round;
    bool any_slot;
};
// Outside the fixture because the recording lambda captures nothing.
std::vector<RECORDED_PICK> recorded_picks;

class TradeExecution : public MoneyFixture {
protected:
    TradeExecution()
    {
        recorded_picks.clear();
        // Starts from the link in force and replaces one entry, so the other roster moves keep
        // working.
        AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
        moves.add_traded_pick = [](DRAFT *, int32_t from, int32_t to, int32_t round, bool any_slot) {
            recorded_picks.push_back({from, to, round, any_slot});
        };
        install_ai_roster_moves_link(&moves);
        major->rules_trading = 1;
        major->rules_financials = 1;
        major->rules_amateur_draft = 1;
        shortstop = signed_player(top, 600000);
        shortstop->position = 6;
        shortstop->age = 27;
        pitcher = signed_player(rival, 700000);
        pitcher->position = 1;
        // The role matters to the wording: with it the texts call him a starting pitcher.
        pitcher->role = 11;
        pitcher->age = 31;
        trade.team_a_id = top->team_id;
        trade.team_b_id = rival->team_id;
        trade.players[0][0] = shortstop->player_id;
        trade.players[1][0] = pitcher->player_id;
        // Signing players may have written lines of its own; dropping them lets the tests compare
        // the league's lines exactly.
        take_buffered_txt_lines();
    }
    // The link is global, so the recorder must not stay in force for the next test.
    ~TradeExecution() override { install_ai_roster_moves_link(nullptr); }

    std::vector<std::string> league_lines(int32_t file_type = 4)
    {
        std::vector<std::string> texts;
        // Taking the lines empties the buffer, including those filtered out here. A second call
        // sees only what was written since, so a test that needs several checks keeps the result.
        for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
            if (line.file_type == file_type && line.owner_id == major->league_id)
                texts.push_back(line.text);
        return texts;
    }
    static std::string link(const PLAYER *player) { return player->get_html_link().c_str(); }
    static std::string link(const TEAM *team) { return team->get_html_link(true).c_str(); }

    PLAYER *shortstop = nullptr;
    PLAYER *pitcher = nullptr;
    TRADE trade;
};

}   // namespace

TEST_F(TradeExecution, OneForOneMovesBothPlayersAndWritesEveryText)
{
    ASSERT_TRUE(execute_trade(&trade));
    // The sentence is told from side 0: what it gave comes first and what it got follows as
    // "getting ... in return".
    const std::string expected = "The " + link(top) + " traded 27-year-old shortstop " + link(shortstop) + " to the "
                                 + link(rival) + ", getting 31-year-old starting pitcher " + link(pitcher)
                                 + " in return.";
    // Comparing the whole list also proves that the league gets one line for the trade, not one
    // per team.
    EXPECT_EQ(league_lines(), std::vector<std::string>{expected});
    EXPECT_TRUE(trade.deleted);
    EXPECT_EQ(shortstop->team_id, rival->team_id);
    EXPECT_EQ(pitcher->team_id, top->team_id);
    // Team id and roster are two records of the same fact. Both are checked, and the old roster
    // too, so a player listed twice or nowhere would show.
    EXPECT_TRUE(holds(rival->roster, shortstop->player_id));
    EXPECT_FALSE(holds(top->roster, shortstop->player_id));
    EXPECT_TRUE(holds(top->roster, pitcher->player_id));
    EXPECT_FALSE(holds(rival->roster, pitcher->player_id));
    EXPECT_TRUE(shortstop->was_traded);
    EXPECT_EQ(shortstop->contract.salary[0], 600000);   // he keeps his contract
    EXPECT_NE(major_lines(top).find("Traded 27-year-old shortstop " + link(shortstop) + " to the " + link(rival)
                                    + ", getting 31-year-old starting pitcher"),
              std::string::npos);
    EXPECT_NE(std::string(top->players_lost_text.c_str()).find("Lost SS "), std::string::npos);
}

TEST_F(TradeExecution, EachTradedPlayerStartsHisStorylineWithHisNewTeamAndHisOldOneAsTheOther)
{
    // Must exist before the trade runs, as it sees just the triggers sent during its lifetime.
    const STORYLINE_TRIGGER_RECORDER recorder;
    ASSERT_TRUE(execute_trade(&trade));
    using TYPE = STORYLINE_DATA_OBJECT_TYPE;
    const std::vector<RECORDED_STORYLINE_TRIGGER> traded = recorder.of(STORYLINE_TRIGGER_EVENT::PLAYER_TRADED);
    // An ASSERT, because the loop below indexes the two expected entries by this size.
    ASSERT_EQ(traded.size(), 2u);
    const struct {
        const PLAYER *player;
        const TEAM *new_team;
        const TEAM *old_team;
    } expected[] = {{shortstop, rival, top}, {pitcher, top, rival}};
    for (size_t i = 0; i < traded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(traded[i].league, major);
        // The list opens with the number of the event, followed by the types of its three subjects
        // in order.
        EXPECT_EQ(traded[i].event_and_types(),
                  (std::vector<int32_t>{46, static_cast<int32_t>(TYPE::PLAYER), static_cast<int32_t>(TYPE::TEAM),
                                        static_cast<int32_t>(TYPE::OTHER_TEAM)}));
        // Cast to PERSON so that the address compared is that of the base part and not of the
        // whole player.
        EXPECT_EQ(traded[i].object(0), static_cast<const PERSON *>(expected[i].player));
        EXPECT_EQ(traded[i].object(1), expected[i].new_team);
        EXPECT_EQ(traded[i].object(2), expected[i].old_team);
    }
}

TEST_F(TradeExecution, EachSideListsItsItemsJoinedByAnd)
{
    PLAYER *second = signed_player(top, 500000);
    second->position = 8;
    second->age = 24;
    trade.players[0][1] = second->player_id;
    trade.cash[0] = 1000000;
    // The value is the round: a 2 gives "2nd round" in the text and round 2 in the recorded pick.
    trade.draft_picks[1][0] = 2;
    // More than the 1,000,000 promised, so that the paying side can cover it.
    top->finances.cash = 5000000;
    ASSERT_TRUE(execute_trade(&trade));
    const std::vector<std::string> lines = league_lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string money = loaded.format_money(1000000).c_str();
    // Items are joined by commas with "and" before the last, so three items give "a, b and c" and
    // the two of the other side "a and b".
    EXPECT_NE(lines[0].find("shortstop " + link(shortstop) + ", 24-year-old center fielder " + link(second) + " and "
                            + money + " in cash to the "),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("starting pitcher " + link(pitcher) + " and a 2nd round draft pick in return."),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(top->finances.cash, 4000000);
    // Cash from trades is a signed balance: the payer goes down by the same million that the
    // receiver gains.
    EXPECT_EQ(top->finances.cash_from_trades, -1000000);
    EXPECT_EQ(rival->finances.cash, 1000000);
    EXPECT_EQ(rival->finances.cash_from_trades, 1000000);
    ASSERT_EQ(recorded_picks.size(), 1u);
    EXPECT_EQ(recorded_picks[0].from, rival->team_id);
    EXPECT_EQ(recorded_picks[0].to, top->team_id);
    EXPECT_EQ(recorded_picks[0].round, 2);
    EXPECT_TRUE(recorded_picks[0].any_slot);
}

TEST_F(TradeExecution, CashAndPicksTheRulesKeepAreNeitherMovedNorNamed)
{
    major->rules_financials = 0;
    major->rules_amateur_draft = 0;
    top->finances.cash = 5000000;
    // The rival is left with a pick and cash that the rules switch off, so in effect it gives
    // nothing. The trade still goes through and the text says "getting nothing".
    trade.players[1][0] = 0;
    trade.cash[0] = 1000000;
    trade.draft_picks[1][0] = 1;
    trade.cash[1] = 300000;
    ASSERT_TRUE(execute_trade(&trade));
    const std::vector<std::string> lines = league_lines();
    ASSERT_EQ(lines.size(), 1u);
    // The shortstop is followed directly by the receiving team, which proves that the 1,000,000 is
    // not named either.
    EXPECT_NE(lines[0].find(link(shortstop) + " to the " + link(rival) + ", getting nothing in return."),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(top->finances.cash, 5000000);
    EXPECT_EQ(rival->finances.cash, 0);
    EXPECT_TRUE(recorded_picks.empty());
}

TEST_F(TradeExecution, PastTheDeadlineThePlayersWaitOnWaivers)
{
    major->trading_deadline = 1;
    major->rules_waiver_period_length = 3;
    EXPECT_FALSE(trade_is_blocked_by_deadline(trade));
    EXPECT_TRUE(trade_needs_waivers(trade));
    // False here means not finished rather than refused: the trade is marked pending and stays
    // open, and both players remain with their teams on waivers.
    EXPECT_FALSE(execute_trade(&trade));
    EXPECT_TRUE(trade.pending_waivers);
    EXPECT_FALSE(trade.deleted);
    EXPECT_TRUE(shortstop->is_on_waivers);
    EXPECT_TRUE(pitcher->is_on_waivers);
    EXPECT_EQ(shortstop->team_id, top->team_id);
    for (const std::string &line : league_lines())   // only the waiver lines
        EXPECT_EQ(line.find(" traded "), std::string::npos) << line;

    // Without a waiver period there is nothing to wait for, so a new trade past the deadline is
    // blocked instead of delayed.
    major->rules_waiver_period_length = 0;
    EXPECT_FALSE(trade_is_blocked_by_deadline(trade));   // it waits already
    trade.pending_waivers = 0;
    EXPECT_TRUE(trade_is_blocked_by_deadline(trade));
    EXPECT_FALSE(trade_needs_waivers(trade));
    // The deadline concerns players, so a trade of cash alone is let through.
    TRADE cash_only = trade;
    cash_only.players[0][0] = cash_only.players[1][0] = 0;
    cash_only.cash[0] = 1;
    EXPECT_FALSE(trade_is_blocked_by_deadline(cash_only));   // no side gives players
    // Copied afresh to have the players back; now the missing team is the only difference from the
    // blocked trade.
    cash_only = trade;
    cash_only.team_b_id = 0;
    EXPECT_FALSE(trade_is_blocked_by_deadline(cash_only));
}

TEST_F(TradeExecution, ExecutingDiscardsEveryOtherTradeSharingAPlayer)
{
    std::vector<TRADE *> others;
    // Two of the three ids are in the trade about to run, and the third belongs to a player it
    // does not touch.
    for (int32_t id : {shortstop->player_id, pitcher->player_id, signed_player(south, 500000)->player_id}) {
        auto other = std::make_unique<TRADE>();
        other->team_a_id = south->team_id;
        other->team_b_id = top->team_id;
        // Another side and another slot than in the executed trade: a match is made by player id,
        // wherever he stands.
        other->players[1][3] = id;
        // The raw pointer is noted before ownership passes to the league. It is still read after
        // the trade, since discarding sets a flag on the record and does not free it.
        others.push_back(other.get());
        loaded.add_trade(std::move(other));
    }
    // The executed trade is filed too, so it takes part in the search for others like any open
    // trade.
    auto kept = std::make_unique<TRADE>(trade);
    TRADE *filed = kept.get();
    loaded.add_trade(std::move(kept));
    ASSERT_TRUE(execute_trade(filed));
    EXPECT_TRUE(others[0]->deleted);
    EXPECT_TRUE(others[1]->deleted);
    EXPECT_FALSE(others[2]->deleted);
}

TEST_F(TradeExecution, ATradeWithoutItemsOrTeamsStays)
{
    TRADE empty = trade;
    empty.players[0][0] = empty.players[1][0] = 0;
    // Called directly, without the checks of execute_trade, to show that this step itself refuses
    // to close a trade with nothing to move.
    transfer_trade_assets(&empty);
    EXPECT_FALSE(empty.deleted);
    TRADE no_teams = trade;
    no_teams.team_a_id = no_teams.team_b_id = 0;
    transfer_trade_assets(&no_teams);
    EXPECT_FALSE(no_teams.deleted);
    EXPECT_EQ(shortstop->team_id, top->team_id);
    EXPECT_TRUE(league_lines().empty());
}

TEST_F(TradeExecution, TheHistoryNamesTheSidesOtherItemsAndWhatCameBack)
{
    PLAYER *second = signed_player(top, 500000);
    second->position = 3;
    trade.players[0][1] = second->player_id;
    trade.draft_picks[0][0] = 1;
    trade.cash[1] = 250000;
    const std::string money = loaded.format_money(250000).c_str();
    // The player himself is left out of his side's list. Unlike the news line, the items are
    // separated by commas alone, the position is abbreviated and the pick reads "1st draft pick".
    EXPECT_EQ(describe_trade_for_player(shortstop->player_id, 0, trade),
              "Was traded by the " + link(top) + " to the " + link(rival) + ", along with 1B " + link(second)
                  + ", a 1st draft pick, in exchange for SP " + link(pitcher) + ", " + money + ".");
    // Told from the other side the two lists change places, and both players of the first side are
    // now named as the return.
    EXPECT_EQ(describe_trade_for_player(pitcher->player_id, 1, trade),
              "Was traded by the " + link(rival) + " to the " + link(top) + ", along with " + money
                  + ", in exchange for SS " + link(shortstop) + ", 1B " + link(second) + ", a 1st draft pick.");
}

TEST_F(TradeExecution, ATeamWithoutRosterRoomForAnArrivalClosesTheTradeWithNothingMoved)
{
    // Ids of nobody fill the rival's list; the pitcher's slot frees only
    // once the shortstop would have arrived.
    int32_t filler = 900000;
    // Fills just the empty slots, so the pitcher keeps his place. The first filler is 900001, the
    // id taken out again further down to open a single slot.
    for (int32_t &slot : rival->roster.edit())
        if (slot == 0)
            slot = ++filler;
    EXPECT_FALSE(is_valid(trade));
    // Refusal closes the trade it is given, so each attempt works on its own copy and the
    // fixture's trade stays usable.
    TRADE refused = trade;
    EXPECT_FALSE(execute_trade(&refused));
    // Closed although nothing moved, so it does not linger to be tried again.
    EXPECT_TRUE(refused.deleted);
    EXPECT_FALSE(refused.pending_waivers);
    // Past the deadline the waiver trade is refused before anyone goes on waivers.
    major->trading_deadline = 1;
    major->rules_waiver_period_length = 3;
    TRADE late = trade;
    EXPECT_FALSE(execute_trade(&late));
    EXPECT_FALSE(shortstop->is_on_waivers);
    // A waiver trade whose waivers cleared while the list filled up.
    TRADE cleared = trade;
    cleared.pending_waivers = 1;
    // Set by hand to the state after a waiver period, with the transfer called directly. The
    // refusal must also take both players off waivers, or they would be stuck there for a trade
    // that no longer exists.
    shortstop->is_on_waivers = pitcher->is_on_waivers = 1;
    transfer_trade_assets(&cleared);
    EXPECT_TRUE(cleared.deleted);
    EXPECT_FALSE(shortstop->is_on_waivers);
    EXPECT_FALSE(pitcher->is_on_waivers);
    // Neither player may be left without a team, as a move broken off halfway could leave him.
    for (const PLAYER *player : {shortstop, pitcher})
        EXPECT_NE(player->team_id, 0);
    EXPECT_EQ(shortstop->team_id, top->team_id);
    EXPECT_TRUE(holds(top->roster, shortstop->player_id));
    EXPECT_EQ(pitcher->team_id, rival->team_id);
    EXPECT_TRUE(holds(rival->roster, pitcher->player_id));
    EXPECT_TRUE(league_lines().empty());

    // One free slot is room enough for the one arrival.
    std::replace(std::begin(rival->roster.edit()), std::end(rival->roster.edit()), 900001, 0);
    // The deadline is lifted, or this trade would go to waivers instead of being carried out at
    // once.
    major->trading_deadline = 0;
    EXPECT_TRUE(sides_have_roster_room(trade));
    ASSERT_TRUE(execute_trade(&trade));
    EXPECT_EQ(shortstop->team_id, rival->team_id);
    EXPECT_EQ(pitcher->team_id, top->team_id);
}
