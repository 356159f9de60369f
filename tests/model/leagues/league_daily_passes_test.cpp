// league_daily_passes_test.cpp - waiver claims and their texts, trades that
// wait for waivers, the trade rounds by the distance to the deadline, the
// answering and expiry of proposals, and the random team order.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/daily_league_passes.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "support/buffered_txt_lines.h"
#include "support/contract_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// Runs the league's daily passes on a small league with a farm team beside it and checks the
// rosters, trade flags, transactions and texts they leave behind. The computer's decisions and the
// news mails are replaced by callbacks that count their calls in the file-scope script object and
// take their answer from it. The tests set up players with waived_player, or deals with
// waiver_trade and proposal, then call a pass and read the result. The links and script are
// global, so the fixture resets script and installs the links before each test and uninstalls them
// afterwards. Some tests put their own callbacks in place of the fixture's.
constexpr int32_t LEAGUE_TRANSACTIONS = 4;
constexpr int32_t LEAGUE_ALL_TRANSACTIONS = 5;
constexpr int32_t TEAM_TRANSACTIONS = 9;

// The callbacks capture nothing, so this object is how they and the tests talk to each other. The
// answer is an input the tests set; the counters and lists are filled by the callbacks.
struct SCRIPT {
    std::vector<std::pair<int32_t, int32_t>> cancelled;   // (team, other side)
    int transfers = 0;
    int evaluations = 0;
    // What evaluate_trade returns: with -1 the proposal is rejected, with 0 it is accepted.
    int answer = -1;
    std::map<int32_t, int> staff_visits;
    LEAGUE *rival = nullptr;   // made the strongest in the first staff visit
    std::vector<const LEAGUE *> main_leagues;   // asked before and after
};
SCRIPT script;

class LeagueDailyPasses : public ContractFixture {
protected:
    LeagueDailyPasses()
    {
        script = SCRIPT{};
        install_empty_txt_file_cache();
        AI_PASSES_LINK link{};
        link.transfer_trade_assets = [](TRADE *trade) {
            ++script.transfers;
            // Marking the deal as deleted takes it out of later passes, so a further call to
            // settle_waiver_trades does not transfer it again.
            trade->deleted = 1;
        };
        link.evaluate_trade = [](TRADE *, int) {
            ++script.evaluations;
            return script.answer;
        };
        link.execute_trade = [](TRADE *) {};
        link.review_staff_dismissals = [](TEAM *team) { ++script.staff_visits[team->team_id]; };
        install_ai_passes_link(&link);
        NEWS_PASSES_LINK news{};
        news.send_waiver_trade_cancelled_message = [](TEAM *to, TEAM *other) {
            script.cancelled.emplace_back(to->team_id, other->team_id);
        };
        install_news_passes_link(&news);
        // The period must be above zero for claims to be processed; with 0 process_waivers empties
        // the wire and moves nobody.
        league->rules_waiver_period_length = 3;
    }
    ~LeagueDailyPasses() override
    {
        // Passing null takes the callbacks out again, so that they do not stay installed for tests
        // of other fixtures.
        install_ai_passes_link(nullptr);
        install_news_passes_link(nullptr);
        app_state.txt_file_cache.reset();
    }

    // With no days left a claim is due in the next process_waivers; a claimed_by of 0 means that
    // nobody claimed him. He is not put on waiver_wire here, because process_waivers lists the
    // waived players itself.
    PLAYER *waived_player(TEAM *on, int32_t claimed_by)
    {
        PLAYER *waived = add_player("Waived", 6);
        waived->age = 27;
        on->sign_free_agent(waived, nullptr, 0, false, false, true, false);
        waived->is_on_waivers = 1;
        waived->days_on_waivers_left = 0;
        waived->claimed_team_id = claimed_by;
        return waived;
    }

    TRADE *waiver_trade(PLAYER *given)
    {
        auto trade = std::make_unique<TRADE>();
        trade->team_a_id = team->team_id;
        trade->team_b_id = other_team->team_id;
        trade->players[0][0] = given->player_id;
        trade->pending_waivers = 1;
        // The raw pointer is taken before the move. The trade then belongs to loaded.trades, and
        // the tests just borrow it.
        TRADE *added = trade.get();
        loaded.trades.add(std::move(trade));
        return added;
    }

    TRADE *proposal(int items)
    {
        auto trade = std::make_unique<TRADE>();
        trade->team_a_id = team->team_id;
        trade->team_b_id = other_team->team_id;
        trade->offered = 1;
        trade->date = loaded.world->current_date;
        // Items go to the two sides in turn, with ids from 100: three items put 100 and 102 on
        // side 0 and 101 on side 1, and a fourth puts 103 on side 1.
        for (int i = 0; i < items; ++i)
            trade->players[i % 2][i / 2] = 100 + i;
        TRADE *added = trade.get();
        loaded.trades.add(std::move(trade));
        return added;
    }

    // The text must match in full and the kind as well, but the owner of the line is not looked
    // at.
    static bool has_line(const std::vector<BUFFERED_TXT_LINE> &lines, int32_t kind, const std::string &text)
    {
        for (const BUFFERED_TXT_LINE &line : lines)
            if (line.file_type == kind && line.text == text)
                return true;
        return false;
    }
};

TEST_F(LeagueDailyPasses, NoWaiverPeriodEmptiesTheWireAndClaimsNobody)
{
    // His claim is due, so with a waiver period he would change teams. That he stays is the effect
    // of the zero period set below.
    PLAYER *waived = waived_player(team, other_team->team_id);
    league->waiver_wire.add(waived);
    league->rules_waiver_period_length = 0;
    league->process_waivers();
    EXPECT_EQ(league->waiver_wire.count(), 0);
    EXPECT_EQ(waived->team_id, team->team_id);
    EXPECT_EQ(league->transactions.count(), 0);
}

TEST_F(LeagueDailyPasses, ClaimsMoveThePlayerWithTheirTexts)
{
    PLAYER *from_farm = waived_player(farm, other_team->team_id);
    PLAYER *from_top = waived_player(team, other_team->team_id);
    // This contract of two years at 900000 sets from_top apart from from_farm, who keeps the one
    // he signed and comes from the farm team. After the claims from_top alone must be on the
    // 40-man roster.
    PLAYER_CONTRACT major;
    major.years = 2;
    major.salary[0] = major.salary[1] = 900000;
    from_top->contract = major;
    PLAYER *waiting = waived_player(team, other_team->team_id);
    // Two days left hold his claim back although a team has already claimed him.
    waiting->days_on_waivers_left = 2;
    // Signing the players may have buffered lines of its own; they are dropped so that the checks
    // below read what the claims wrote.
    take_buffered_txt_lines();
    // The recorder has to exist before the pass runs, or the claims' triggers would go by
    // unrecorded.
    const STORYLINE_TRIGGER_RECORDER triggers;

    league->process_waivers();

    // The player, the claiming team, the team he came from.
    const auto claims = triggers.of(STORYLINE_TRIGGER_EVENT::PLAYER_CLAIMED_OFF_WAIVERS);
    ASSERT_EQ(claims.size(), 2u);
    for (const RECORDED_STORYLINE_TRIGGER &claim : claims) {
        EXPECT_EQ(claim.event_and_types(), (std::vector<int32_t>{50, 2, 12, 13}));
        EXPECT_EQ(claim.object(1), other_team);
        EXPECT_EQ(claim.league, league);
    }
    // Either claim may have been reported first, so both positions are tried.
    EXPECT_TRUE(claims[0].object(0) == static_cast<PERSON *>(from_top)
                || claims[1].object(0) == static_cast<PERSON *>(from_top));

    for (PLAYER *claimed : {from_farm, from_top}) {
        EXPECT_EQ(claimed->team_id, other_team->team_id);
        EXPECT_EQ(claimed->organization_id, other_team->team_id);
        EXPECT_EQ(claimed->claimed_team_id, 0);
        EXPECT_EQ(claimed->is_on_waivers, 0);
    }
    EXPECT_EQ(from_top->must_be_on_40_man_roster, 1);
    EXPECT_EQ(from_farm->must_be_on_40_man_roster, 0);
    EXPECT_EQ(waiting->team_id, team->team_id);
    ASSERT_EQ(league->waiver_wire.count(), 1);   // what is still on waivers with days left
    EXPECT_EQ(league->waiver_wire.get(0), waiting);

    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    const std::string who = std::string(roster_position_abbreviation(*from_top).c_str()) + " " + from_top->get_html_link().c_str();
    const std::string league_line = std::string(other_team->get_html_link(true).c_str()) + ": Claimed " + who
                                    + " off waivers from " + team->get_html_link(false).c_str() + ".";
    EXPECT_TRUE(has_line(lines, LEAGUE_TRANSACTIONS, league_line));
    EXPECT_TRUE(has_line(lines, LEAGUE_ALL_TRANSACTIONS, league_line));
    EXPECT_TRUE(has_line(lines, TEAM_TRANSACTIONS,
                         who + " was claimed off waivers by " + other_team->get_html_link(false).c_str() + "."));
    EXPECT_TRUE(has_line(lines, TEAM_TRANSACTIONS,
                         who + " was claimed off waivers from " + team->get_html_link(false).c_str() + "."));
    const std::string history = std::string("Got claimed off waivers by ") + other_team->get_html_link(false).c_str()
                                + " while with " + team->get_html_link(false).c_str() + ".";
    bool history_written = false;
    for (const BUFFERED_TXT_LINE &line : lines)
        history_written = history_written || (line.owner_id == from_top->player_id && line.text == "[G]" + history);
    EXPECT_TRUE(history_written);
    // The line for the farm player names the top team as the one he was claimed from, not the farm
    // team he played on.
    const std::string farm_line = std::string(other_team->get_html_link(true).c_str()) + ": Claimed "
                                  + roster_position_abbreviation(*from_farm).c_str() + " "
                                  + from_farm->get_html_link().c_str() + " off waivers from "
                                  + team->get_html_link(false).c_str() + ".";
    EXPECT_TRUE(has_line(lines, LEAGUE_ALL_TRANSACTIONS, farm_line));
    // A claim from the farm goes to the file of all transactions but stays out of the shorter one,
    // unlike the claim of from_top.
    EXPECT_FALSE(has_line(lines, LEAGUE_TRANSACTIONS, farm_line));

    ASSERT_EQ(league->transactions.count(), 2);
    const LEAGUE_TRANS *entry = league->transactions.get(0);   // the top team's roster comes first
    EXPECT_EQ(entry->trans_type, 2);
    EXPECT_EQ(entry->player_id, from_top->player_id);
    EXPECT_EQ(entry->team_id, other_team->team_id);
    EXPECT_EQ(entry->other_team_id, team->team_id);
}

// Each team's withdrawals read the wire for the claims on its own players:
// they find every one, the irrevocable and the still waiting among them, in
// the wire's order, and the claims that are due go through after them.
TEST_F(LeagueDailyPasses, WithdrawalsFindEveryClaimOnTheirOwnPlayersBeforeTheClaimsGoThrough)
{
    // The five players cross three conditions: claimed or not, due or still waiting, and on the
    // top team, its farm or the other side. Withdrawals depend on the claim alone, the final wire
    // on the days left alone.
    PLAYER *unclaimed_due = waived_player(team, 0);
    PLAYER *claimed_waiting = waived_player(team, other_team->team_id);
    claimed_waiting->days_on_waivers_left = 2;
    PLAYER *unclaimed_waiting = waived_player(farm, 0);
    unclaimed_waiting->days_on_waivers_left = 2;
    PLAYER *irrevocable_due = waived_player(farm, other_team->team_id);
    irrevocable_due->irrevocable_waivers = 1;
    PLAYER *theirs = waived_player(other_team, team->team_id);
    theirs->days_on_waivers_left = 1;
    // Static because the callback captures nothing. Statics keep their contents when a test is
    // repeated, hence the clearing below.
    static std::map<int32_t, std::vector<PLAYER *>> seen;
    static const LEAGUE *walked;
    seen.clear();
    walked = league;
    ai_passes_link.withdraw_claimed_waiver_players = [](TEAM *visited) {
        // This reads the wire in the middle of process_waivers, so the pass must have listed the
        // waived players before it asks the teams about withdrawals.
        for (int32_t i = 0; i < walked->waiver_wire.count(); ++i)
            if (PLAYER *player = walked->waiver_wire.get_as<PLAYER>(i);
                player->organization_id == visited->team_id && player->claimed_team_id != 0)
                seen[visited->team_id].push_back(player);
        return false;
    };

    league->process_waivers();

    // The irrevocable player is on the farm team but is found under the top team, since the match
    // is by organization. The farm's own id therefore finds nobody.
    EXPECT_EQ(seen[team->team_id], (std::vector<PLAYER *>{claimed_waiting, irrevocable_due}));
    EXPECT_EQ(seen[other_team->team_id], (std::vector<PLAYER *>{theirs}));
    EXPECT_TRUE(seen[farm->team_id].empty());
    // He was still on the wire during the withdrawals and has moved by the end, which shows that
    // due claims are carried out after them.
    EXPECT_EQ(irrevocable_due->organization_id, other_team->team_id);
    EXPECT_EQ(claimed_waiting->organization_id, team->team_id);
    EXPECT_EQ(unclaimed_due->organization_id, team->team_id);
    // Listed again afterwards: everyone with days left, claimed or not.
    std::vector<PLAYER *> wire;
    for (int32_t i = 0; i < league->waiver_wire.count(); ++i)
        wire.push_back(league->waiver_wire.get_as<PLAYER>(i));
    // Both lists are sorted by address, so that the final listing is compared by its members and
    // not by its order.
    std::sort(wire.begin(), wire.end());
    std::vector<PLAYER *> waiting{claimed_waiting, unclaimed_waiting, theirs};
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(wire, waiting);
}

TEST_F(LeagueDailyPasses, WaiverTradesWaitCompleteOrFail)
{
    PLAYER *given = waived_player(team, 0);
    given->irrevocable_waivers = 1;
    given->days_on_waivers_left = 1;
    TRADE *trade = waiver_trade(given);

    league->settle_waiver_trades();   // days left: it waits
    EXPECT_FALSE(trade->deleted);
    EXPECT_EQ(script.transfers, 0);

    given->days_on_waivers_left = 0;   // cleared unclaimed
    league->settle_waiver_trades();
    EXPECT_EQ(script.transfers, 1);

    // The claim comes from a team outside the deal. It breaks the trade at once although a day is
    // left, while the unclaimed player above with a day left merely kept his trade waiting.
    PLAYER *claimed = waived_player(team, farm->team_id);
    claimed->irrevocable_waivers = 1;
    claimed->days_on_waivers_left = 1;
    TRADE *failing = waiver_trade(claimed);
    // Both fields are needed for a team to count as run by a human. Each side is then told of the
    // cancelled trade, with the other side as the second argument.
    for (TEAM *side : {team, other_team}) {
        side->human_team = 1;
        side->human_id = 1;
    }
    league->settle_waiver_trades();
    EXPECT_EQ(script.cancelled, (std::vector<std::pair<int32_t, int32_t>>{{team->team_id, other_team->team_id},
                                                                           {other_team->team_id, team->team_id}}));
    EXPECT_TRUE(failing->deleted);
    EXPECT_EQ(script.transfers, 1);
    EXPECT_EQ(claimed->is_on_waivers, 0);
    EXPECT_EQ(claimed->claimed_team_id, 0);
    EXPECT_EQ(claimed->days_on_waivers_left, 0);
    EXPECT_EQ(claimed->irrevocable_waivers, 0);
    EXPECT_EQ(claimed->team_id, team->team_id);   // nobody gets him
}

TEST_F(LeagueDailyPasses, TradeRoundsByDaysToTheDeadline)
{
    // The rows sit at the edges of the steps: 5 days still give 10 rounds and 6 give 5, and from 8
    // through 29 days there are 2. At 30 days chance comes in, which is why that case is tested
    // apart.
    const struct {
        int32_t days;
        int rounds;
    } fixed[] = {{0, 30}, {1, 25}, {2, 15}, {3, 10}, {5, 10}, {6, 5}, {7, 3}, {8, 2}, {29, 2}};
    for (const auto &c : fixed) {
        SCOPED_TRACE(c.days);
        league->days_until_deadline = c.days;
        EXPECT_EQ(league->count_trade_search_rounds(), c.rounds);
    }
    // A fixed seed makes the draws the same on each run.
    set_game_random_seed(5);
    int kept = 0;
    for (int draw = 0; draw < 300; ++draw) {
        league->days_until_deadline = 30;
        const int rounds = league->count_trade_search_rounds();
        EXPECT_TRUE(rounds == 0 || rounds == 1);
        kept += rounds;
    }
    // At one in three, 300 draws give 100 on average with a standard deviation of about 8, so a
    // margin of 30 tells this rate from one in two, which would give 150.
    EXPECT_NEAR(kept, 100, 30);   // one time in three

    league->winter_meetings = 1;
    league->days_until_deadline = 8;
    // The same 8 days gave 2 rounds in the table; the winter meetings raise them to 9.
    EXPECT_EQ(league->count_trade_search_rounds(), 9);

    league->winter_meetings = 0;
    league->trading_deadline = 1;   // past the deadline in the season: kept one time in three
    league->days_until_deadline = 7;
    int survived = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const int rounds = league->count_trade_search_rounds();
        // The draw keeps the 3 rounds of the seventh day whole or drops them to 0; it never leaves
        // a part of them.
        EXPECT_TRUE(rounds == 0 || rounds == 3);
        survived += rounds == 3;
    }
    EXPECT_NEAR(survived, 100, 30);
    // The deadline flag is still set, but in the offseason the draw no longer applies and the full
    // 3 rounds come back.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(league->count_trade_search_rounds(), 3);
}

TEST_F(LeagueDailyPasses, ProposalsAreAnsweredByTheirSizeOrAtOnceNearTheDeadline)
{
    CALENDAR_DATE deadline = loaded.world->current_date;
    // Forty days are far enough for the size of a proposal to set the waiting time; the 14 days
    // used further down are near enough for an answer at once.
    deadline.add_days(40);
    league->trade_deadline_date = deadline;
    TRADE *three = proposal(3);
    TRADE *four = proposal(4);

    league->run_computer_trades();
    EXPECT_EQ(three->answered, 1);
    EXPECT_TRUE(three->deleted);   // rejected by a computer proposer's partner
    // Three items are answered in the first pass, four need a second one. The waiting day raises
    // days_pending without an evaluation, so there are two evaluations after both passes.
    EXPECT_EQ(four->answered, 0);
    EXPECT_EQ(four->days_pending, 1);
    league->run_computer_trades();
    EXPECT_EQ(four->answered, 1);
    EXPECT_EQ(script.evaluations, 2);

    deadline = loaded.world->current_date;
    deadline.add_days(14);
    league->trade_deadline_date = deadline;
    // Again four items, the size that had to wait a day before, now answered in its first pass.
    TRADE *near = proposal(4);
    script.answer = 0;
    league->run_computer_trades();
    EXPECT_EQ(near->answered, 1);
    EXPECT_EQ(near->accepted, 1);
}

// A team is run by a human only with its manager named: a human flag
// alone leaves the answer, and the rejected deal, to the computer.
TEST_F(LeagueDailyPasses, AHumanFlagWithoutAManagerLeavesProposalsToTheComputer)
{
    // The flag is tried on the partner, who has to answer, and then on the proposer, on whom the
    // removal of a rejected deal depends.
    for (TEAM *flagged : {other_team, team}) {
        SCOPED_TRACE(flagged->team_id);
        // Clears the flag set in the previous round, so that one team at a time carries it.
        team->human_team = other_team->human_team = 0;
        flagged->human_team = 1;
        flagged->human_id = 0;
        TRADE *three = proposal(3);
        league->run_computer_trades();
        EXPECT_EQ(three->answered, 1);
        EXPECT_TRUE(three->deleted);
    }
}

TEST_F(LeagueDailyPasses, UnansweredProposalsLapseAfterFourteenDays)
{
    TRADE *old = proposal(4);
    old->offered = 0;   // never submitted: no answer, only the lapse
    // Fourteen days is the last age a proposal survives; the one dated 15 days back is deleted in
    // the same pass.
    old->date.add_days(-14);
    TRADE *older = proposal(4);
    older->offered = 0;
    older->date.add_days(-15);
    league->run_computer_trades();
    EXPECT_FALSE(old->deleted);
    EXPECT_TRUE(older->deleted);

    league->rules_trading = 0;   // nothing changes without trading
    // The proposal is now 19 days old and would lapse, so its survival comes from trading being
    // switched off.
    old->date.add_days(-5);
    league->run_computer_trades();
    EXPECT_FALSE(old->deleted);
}

TEST_F(LeagueDailyPasses, DeadlineIsNearFromSevenDaysBeforeThroughTheDay)
{
    const struct {
        int days_ahead;
        bool near;
    } cases[] = {{8, false}, {7, true}, {1, true}, {0, true}, {-1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days_ahead);
        CALENDAR_DATE deadline = loaded.world->current_date;
        deadline.add_days(c.days_ahead);
        league->trade_deadline_date = deadline;
        EXPECT_EQ(league->is_trade_deadline_near(), c.near);
    }
    // A deadline today counted as near in the table, so the false result below is due to the
    // trading rule.
    league->trade_deadline_date = loaded.world->current_date;
    league->rules_trading = 0;
    EXPECT_FALSE(league->is_trade_deadline_near());
}

TEST_F(LeagueDailyPasses, TheDailyChainEndsWithTheOwnersSuccessions)
{
    COACH *owner = add_coach();
    owner->age = 100;
    owner->team_id = team->team_id;
    team->owner = owner->player_id;
    const int32_t old_owner = team->owner;
    int days = 0;
    // The succession falls on no day known beforehand, so the passes run until the owner changes.
    // The bound of 20000 ends the loop if he never does.
    for (; team->owner == old_owner && days < 20000; ++days)
        run_daily_league_passes(loaded.world.get());
    EXPECT_NE(team->owner, old_owner) << "no succession in " << days << " days";
    EXPECT_EQ(loaded.get_coach(old_owner)->deceased, 1);
}

TEST_F(LeagueDailyPasses, RandomOrderPassesVisitEveryTeamOnce)
{
    for (int i = 0; i < 5; ++i)
        add_team(league, 0, 0, "More");
    loaded.world->use_scouts = 1;
    league->run_staff_pass();
    // The league's own two teams and the five added ones make seven; the farm team is not part of
    // this league.
    EXPECT_EQ(script.staff_visits.size(), 7u);
    for (const auto &[team_id, visits] : script.staff_visits)
        EXPECT_EQ(visits, 1) << team_id;

    loaded.world->use_scouts = 0;
    loaded.world->use_coaches = 0;
    league->run_staff_pass();   // neither complete system: no pass
    // The visits are not cleared between the passes, so counts still at 1 mean that the second
    // pass visited nobody.
    for (const auto &[team_id, visits] : script.staff_visits)
        EXPECT_EQ(visits, 1) << team_id;
}

// The day's passes hold the main league: averages computed inside them
// renew it, and once they end a change of the leagues is walked again.
TEST_F(LeagueDailyPasses, ThePassesMainLeagueFollowsTheAveragesAndIsLetGo)
{
    // The main league is the one with the higher overall average, so it starts ahead of the rival
    // by 50 to 40.
    league->avg_rating_overall = 50;
    script.rival = add_league();
    script.rival->league_level = LEAGUE_LEVEL_MAJOR;
    script.rival->avg_rating_overall = 40;
    // Starts from the installed link, so that the fixture's other callbacks stay in place while
    // the passes run.
    AI_PASSES_LINK link = ai_passes_link;
    link.review_staff_dismissals = [](TEAM *) {
        DATABASE *database = app_state.database;
        script.main_leagues.push_back(database->get_main_league());
        // The first visit finds one entry, its own, and goes on to lift the rival to 70 and ask
        // again. Later visits add one entry and stop here. The list therefore reads league, rival,
        // rival and so on, with at least three entries for two teams.
        if (script.main_leagues.size() > 1)
            return;
        LEAGUE &rival = *script.rival;
        rival.avg_rating_contact = rival.avg_rating_gap = rival.avg_rating_power = 70;
        rival.avg_rating_eye = rival.avg_rating_stuff = rival.avg_rating_movement = 70;
        rival.avg_rating_control = 70;
        rival.compute_average_ratings();   // no players: the overall of the seven as set
        script.main_leagues.push_back(database->get_main_league());
    };
    install_ai_passes_link(&link);
    // The staff pass, which calls the callback, needs scouts or coaches to be in use.
    loaded.world->use_scouts = 1;
    run_daily_league_passes(loaded.world.get());
    ASSERT_GE(script.main_leagues.size(), 3u);
    EXPECT_EQ(script.main_leagues[0], league);
    for (size_t i = 1; i < script.main_leagues.size(); ++i)
        EXPECT_EQ(script.main_leagues[i], script.rival) << i;
    // The value is written directly, without compute_average_ratings. That the answer still
    // changes, 50 now beating 10, shows that nothing from the passes is kept.
    script.rival->avg_rating_overall = 10;   // as a load or an import sets it
    EXPECT_EQ(loaded.get_main_league(), league);
}

TEST_F(LeagueDailyPasses, SigningPassSortsOutTheRosterOfATeamThatSigned)
{
    static std::map<int32_t, int> roster_checks;
    static int signing_calls = 0;
    roster_checks.clear();
    signing_calls = 0;
    AI_PASSES_LINK link{};
    link.sign_free_agents = [](TEAM *signing, int) {
        ++signing_calls;
        return signing->name.c_str()[0] == 'H';   // "Home" signs, "Away" does not
    };
    install_ai_passes_link(&link);
    AI_ROSTER_MOVES_LINK roster{};
    roster.manage_roster = [](TEAM *checked, bool, int, int) { ++roster_checks[checked->team_id]; };
    install_ai_roster_moves_link(&roster);
    PLAYER *free = add_player("Free", 4);
    free->free_agent = 1;
    free->age = 30;

    league->run_signing_pass();
    EXPECT_EQ(signing_calls, 2);
    // The roster is checked for the team whose callback returned true, and not for the one that
    // returned false.
    EXPECT_EQ(roster_checks[team->team_id], 1);
    EXPECT_EQ(roster_checks.count(other_team->team_id), 0u);
    ASSERT_EQ(league->free_agent_pool.count(), 1);
    EXPECT_EQ(league->free_agent_pool.get(0), free);

    league->feeder_for_league_id = 9;   // a feeder league has no signing pass
    league->run_signing_pass();
    EXPECT_EQ(signing_calls, 2);
    // The fixture's destructor does not take out this link, so the test has to do it.
    install_ai_roster_moves_link(nullptr);
}

// A pass of affiliates only keeps its first listing; one that visits a
// top-level team lists again, so a free agent signed in it leaves the list.
TEST_F(LeagueDailyPasses, SigningPassListsAgainAfterItsSignings)
{
    static PLAYER *signed_in_pass = nullptr;
    PLAYER *free = add_player("Free", 4);
    free->free_agent = 1;
    free->age = 30;
    signed_in_pass = free;
    AI_PASSES_LINK link{};
    link.sign_free_agents = [](TEAM *signing, int) {
        signed_in_pass->free_agent = 0;
        // Clearing the flag and joining the team together make him signed, so a listing made after
        // this call no longer finds him.
        signed_in_pass->set_team(signing->team_id, signing->team_id, signing->league_id);
        return true;
    };
    install_ai_passes_link(&link);
    AI_ROSTER_MOVES_LINK roster{};
    roster.manage_roster = [](TEAM *, bool, int, int) {};
    install_ai_roster_moves_link(&roster);

    team->parent_team_id = farm->team_id;   // both teams of the league affiliates
    other_team->parent_team_id = farm->team_id;
    league->run_signing_pass();
    ASSERT_EQ(league->free_agent_pool.count(), 1);
    EXPECT_EQ(league->free_agent_pool.get(0), free);

    // One top-level team in the league is enough to have the free agents listed again.
    team->parent_team_id = 0;
    league->run_signing_pass();
    EXPECT_EQ(free->free_agent, 0);
    EXPECT_EQ(league->free_agent_pool.count(), 0);
    install_ai_roster_moves_link(nullptr);
}

TEST_F(LeagueDailyPasses, ScoutingPassReportsOnEveryVisiblePlayerForHumanTeams)
{
    COACH *director = add_coach();
    // The director must belong to the team and be named as its head scout; the reports are then
    // found by his id and the player's.
    director->set_team(team->team_id, team->team_id, league->league_id);
    team->head_scout = director->player_id;
    team->human_team = 1;
    PLAYER *hidden = add_player("Hidden", 3);
    hidden->hidden = 1;
    loaded.world->use_scouts = 1;

    league->scout_all_players();
    EXPECT_NE(loaded.find_scouting_report(director->player_id, player->player_id), nullptr);
    EXPECT_EQ(loaded.find_scouting_report(director->player_id, hidden->player_id), nullptr);

    team->human_team = 0;   // only human-run teams file reports
    // He is added after the first pass and so cannot have a report from it; finding none shows
    // that the second pass filed nothing for a computer team.
    PLAYER *later = add_player("Later", 5);
    league->scout_all_players();
    EXPECT_EQ(loaded.find_scouting_report(director->player_id, later->player_id), nullptr);
}

} // namespace
