// computer_pick_test.cpp - the computer's pick: its draft list first, then
// strategy, need and affordability; the board and the automatic loops.
#include "ai/drafts/computer_pick.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ai/drafts/pool.h"
#include "ai/links/history_import.h"
#include "draft_league.h"
#include "model/teams/team_records.h"
#include "utilities/game_random.h"

namespace {

// Sets up a small draft of three teams and three rounds whose prospects differ mainly in one
// talent number, and checks whom the computer takes and why. Most tests add prospects, make the
// pool, and then either call make_computer_pick and look at the organization and the current pick,
// or ask choose_draftee and choose_draft_strategy directly, which return a choice without
// drafting. The pool has to be made after the prospects exist and again whenever one is added.
// League switches such as finances or historical rules are set on the shared league just before
// the call they affect.
class ComputerPick : public DraftLeagueFixture {
protected:
    ComputerPick() : DraftLeagueFixture(3, 3)
    {
        // Picks write log lines, so the cache is put in place before any test drafts. Its 2000
        // items leave ample room before a flush comes by itself.
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(2000);
        set_order(teams);
    }

    PLAYER *prospect(int16_t talent, uint8_t position = 6, uint8_t role = 0)
    {
        PLAYER *player = amateur();
        player->position = position;
        player->role = role;
        // All three values get the same number, so a prospect ranks the same whichever of them a
        // strategy reads, and a test can predict the order from one argument.
        player->values.talent_value = talent;
        player->values.overall_value = talent;
        player->values.career_value = talent;
        return player;
    }

    void list_player(TEAM *team, const PLAYER *player, int32_t position, bool linked)
    {
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = player->player_id;
        entry->list_number = 1;
        entry->position = position;
        // The flag links an entry to the one after it as an alternative, so a chain runs up to and
        // including the first entry without the flag.
        entry->flag = linked ? 1 : 0;
        team->draft_lists.add(std::move(entry));
    }

    bool listed(const TEAM *team, const PLAYER *player)
    {
        for (int32_t i = 0; i < team->draft_lists.count(); ++i)
            if (team->draft_lists.get(i)->player_id == player->player_id)
                return true;
        return false;
    }
};

TEST_F(ComputerPick, TheDraftListGoesFirstAndItsLinkedAlternativesAreStruck)
{
    PLAYER *best = prospect(80);
    PLAYER *first_listed = prospect(40);
    PLAYER *alternative = prospect(50);
    PLAYER *last_alternative = prospect(60);
    PLAYER *next_choice = prospect(30);
    make_player_pool(&draft());
    // Positions 1 to 3 form one chain: the first two entries are linked and the third closes it.
    // Taking the first strikes the other two, while position 4 stands alone and must survive. The
    // listed player has talent 40 against 80 for the best, so only the list explains the pick.
    list_player(teams[0], first_listed, 1, true);
    list_player(teams[0], alternative, 2, true);
    list_player(teams[0], last_alternative, 3, false);
    list_player(teams[0], next_choice, 4, false);

    make_computer_pick(&draft());

    EXPECT_EQ(first_listed->organization_id, teams[0]->team_id);
    EXPECT_EQ(best->organization_id, 0);
    EXPECT_FALSE(listed(teams[0], alternative));
    EXPECT_FALSE(listed(teams[0], last_alternative));
    EXPECT_TRUE(listed(teams[0], next_choice));
    EXPECT_EQ(draft().current_pick, 2);
}

TEST_F(ComputerPick, AListWhosePlayersAreAllTakenLeavesTheChoiceToTheComputer)
{
    PLAYER *taken = prospect(90);
    // Neither eligible nor a free agent, he stays out of the pool made below, as if another team
    // had him already.
    taken->draft_eligible = 0;
    taken->free_agent = 0;
    PLAYER *best = prospect(70);
    prospect(20);
    make_player_pool(&draft());
    list_player(teams[0], taken, 1, true);

    make_computer_pick(&draft());

    EXPECT_EQ(best->organization_id, teams[0]->team_id);
    // The useless entry is not deleted; only its link is cleared.
    ASSERT_EQ(teams[0]->draft_lists.count(), 1);
    EXPECT_EQ(teams[0]->draft_lists.get(0)->flag, 0) << "an entry not in the pool loses its link";
}

TEST_F(ComputerPick, NoAffordablePlayerPassesThePickWithoutALogLine)
{
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    // With no cash and no market, and a demand of ten times the slot baseline, the only player in
    // the pool is out of reach.
    teams[0]->finances.cash = 0;
    teams[0]->finances.market = 0;
    PLAYER *player = prospect(70);
    player->draft_bonus_demand = league->slot_bonus_baseline * 10;
    make_player_pool(&draft());
    // Reading the log also uses up its lines, so this call discards whatever the setup wrote and
    // the check at the end sees only the pick.
    draft_log_lines();

    make_computer_pick(&draft());

    EXPECT_EQ(player->organization_id, 0);
    // The clock moves on although nobody was drafted, so the automatic loops cannot get stuck on
    // such a team.
    EXPECT_EQ(draft().current_pick, 2);
    EXPECT_TRUE(draft_log_lines().empty());
}

TEST_F(ComputerPick, ExpansionStrategyByRoundAndTheLateCoinToss)
{
    draft().draft_type = DRAFT_TYPE_EXPANSION;
    struct CASE {
        int round;
        int strategy;
    };
    // The round is an argument of its own, so rounds far beyond the fixture's three can be asked
    // for. Round 20 is left out here because its answer is random.
    for (const CASE &c : {CASE{1, 1}, CASE{3, 1}, CASE{4, 0}, CASE{5, 0}, CASE{6, 1}, CASE{8, 0}, CASE{10, 1},
                          CASE{13, 0}, CASE{15, 0}, CASE{16, 1}, CASE{25, 1}}) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(choose_draft_strategy(&draft(), c.round), c.strategy);
    }
    std::set<int> seen;
    set_game_random_seed(5);
    for (int toss = 0; toss < 20; ++toss) {
        // The coin is tossed once to learn the result, then the generator is put back, so
        // choose_draft_strategy draws the same toss. This holds only while it uses exactly that
        // one draw to decide.
        const uint32_t state = get_game_random_state();
        const int expected = coin_flip() ? 4 : 1;
        set_game_random_seed(state);
        const int strategy = choose_draft_strategy(&draft(), 20);
        EXPECT_EQ(strategy, expected) << "toss " << toss;
        seen.insert(strategy);
    }
    // Both results must have come up within the twenty tosses; otherwise the loop would have
    // checked one branch only.
    EXPECT_EQ(seen, (std::set<int>{1, 4}));
    draft().draft_type = DRAFT_TYPE_FIRST_YEAR;
    // The same round of a first-year draft gives a fixed strategy, with no toss.
    EXPECT_EQ(choose_draft_strategy(&draft(), 20), 2);
}

TEST_F(ComputerPick, AStarterNeedFallsBackToRelieversThenAnyone)
{
    PLAYER *shortstop = prospect(90);
    make_player_pool(&draft());
    EXPECT_EQ(choose_draftee(&draft(), DRAFT_NEED_STARTER, 0, 0), shortstop) << "no pitcher at all: anyone";

    PLAYER *reliever = prospect(40, POSITION_PITCHER, DRAFT_NEED_RELIEVER);
    make_player_pool(&draft());
    // The need outranks talent: a reliever of 40 is preferred to a shortstop of 90 as soon as a
    // pitcher is in the pool.
    EXPECT_EQ(choose_draftee(&draft(), DRAFT_NEED_STARTER, 0, 0), reliever)
        << "no starter-grade pitcher: a relief-grade one";
    EXPECT_EQ(choose_draftee(&draft(), 3, 0, 0), shortstop) << "nobody at first base: anyone";
}

TEST_F(ComputerPick, RealLifeRolesCountABatterWhoPlayedLittleForLess)
{
    PLAYER *regular = prospect(80);
    PLAYER *part_timer = prospect(100);
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = static_cast<int16_t>(league->season_year);
    line->league_id = league->league_id;
    // 100 x 0.625 = 62.5, rounded to 63, falls below the regular's 80, so the order of the two
    // turns round once the discount applies. The regular has no batting line and keeps his full
    // value.
    line->pa = 100;   // a factor of 0.625: 63
    part_timer->batting_lines_2.add(std::move(line));
    make_player_pool(&draft());
    EXPECT_EQ(choose_draftee(&draft(), 0, 1, 0), part_timer) << "only real-life roles of a historical league";
    league->historical_league = 1;
    league->roles_base = 1;
    EXPECT_EQ(choose_draftee(&draft(), 0, 1, 0), regular);
    EXPECT_EQ(choose_draftee(&draft(), 0, 2, 0), part_timer) << "only the career strategy";
}

TEST_F(ComputerPick, AHistoricalLeagueBefore2009DraftsByThePredefinedValue)
{
    // The link is global, so it is saved here and put back on the last line. The checks in between
    // are EXPECTs, which do not leave the test early and skip that.
    const AI_HISTORY_IMPORT_LINK saved = ai_history_import_link;
    // The scripted value: younger is higher.
    ai_history_import_link.get_predefined_draft_value = [](const PLAYER *p) -> int16_t { return 40 - p->age; };
    PLAYER *best_by_values = prospect(90);
    PLAYER *young = prospect(30);
    young->age = 18;
    // Both 18-year-olds get 40 - 18 = 22 from the scripted value, so their talent breaks the tie,
    // 35 against 30.
    PLAYER *young_more_talent = prospect(35);
    young_more_talent->age = 18;
    make_player_pool(&draft());
    league->historical_league = 1;
    league->predefined_draft_values = 1;
    struct CASE {
        int32_t season;
        PLAYER *chosen;
    };
    // 2008 is the last season that uses the predefined value; from 2009 the prospect of 90 wins on
    // his ordinary values.
    for (const CASE &c : {CASE{2008, young_more_talent}, CASE{2009, best_by_values}}) {
        SCOPED_TRACE(c.season);
        league->season_year = c.season;
        EXPECT_EQ(choose_draftee(&draft(), 0, 2, 0), c.chosen);
    }
    league->season_year = 2008;
    league->predefined_draft_values = 0;
    EXPECT_EQ(choose_draftee(&draft(), 0, 2, 0), best_by_values) << "without the option";
    (void)young;
    ai_history_import_link = saved;
}

TEST_F(ComputerPick, TheBoardListsEveryPlayerOfTheNeedBestFirst)
{
    PLAYER *closer = prospect(50, POSITION_PITCHER, DRAFT_NEED_CLOSER);
    PLAYER *reliever = prospect(60, POSITION_PITCHER, DRAFT_NEED_RELIEVER);
    prospect(90);
    PLAYER *expensive = prospect(70, POSITION_PITCHER, DRAFT_NEED_RELIEVER);
    league->rules_financials = 1;
    expensive->draft_bonus_demand = league->slot_bonus_baseline * 10;
    make_player_pool(&draft());
    PTRARRAY board;
    make_draft_board(nullptr, &draft(), DRAFT_NEED_RELIEVER, 0, 0, &board);
    // The shortstop of 90 is left out because he does not fit the need, while a closer counts as a
    // reliever. The costly pitcher stays on the board, and the order is 70, 60, 50.
    ASSERT_EQ(board.count(), 3);
    EXPECT_EQ(board.get(0), expensive);
    EXPECT_EQ(board.get(1), reliever);
    EXPECT_EQ(board.get(2), closer);
}

TEST_F(ComputerPick, NothingHappensWithNobodyOnTheClock)
{
    PLAYER *player = prospect(70);
    make_player_pool(&draft());
    // A round has three entries, so pick 9 belongs to no team. Every call below must return
    // without drafting or moving the clock, and the loops must notice that they cannot progress.
    draft().current_pick = 9;   // past the round's entries
    const int16_t round = draft().current_round;
    make_computer_pick(&draft());
    auto_complete(&draft());
    auto_complete_round(&draft());
    auto_pick_until_user(&draft());
    PTRARRAY board;
    make_draft_board(nullptr, &draft(), 0, 0, 0, &board);
    EXPECT_EQ(board.count(), 0);
    EXPECT_EQ(suggest_pick(&draft()), 0);
    EXPECT_EQ(choose_draftee(&draft(), 0, 0, 0), nullptr);
    EXPECT_FALSE(can_afford_draftee(&draft(), player, true));
    EXPECT_EQ(choose_draft_strategy(&draft(), 0), 0);
    EXPECT_EQ(choose_position_need(&draft(), 0), 0);
    EXPECT_EQ(player->organization_id, 0);
    EXPECT_EQ(draft().current_round, round);
    EXPECT_EQ(draft().current_pick, 9);
}

TEST_F(ComputerPick, AutoCompleteDraftsEveryPickBestFirstAndARoundStopsAtItsEnd)
{
    std::vector<PLAYER *> players;
    // The values fall from 100 to 89 without a tie, so the pick order is fixed. Twelve prospects
    // for 3 x 3 = 9 picks leave three over.
    for (int i = 0; i < 12; ++i)
        players.push_back(prospect(static_cast<int16_t>(100 - i)));
    make_player_pool(&draft());
    // A suggestion drafts nobody: the same player is still there for the first team when the round
    // is completed.
    EXPECT_EQ(suggest_pick(&draft()), players[0]->player_id);

    auto_complete_round(&draft());
    EXPECT_EQ(draft().current_round, 2);
    EXPECT_FALSE(draft().finished);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(players[i]->organization_id, teams[i]->team_id) << i;

    auto_complete(&draft());
    EXPECT_TRUE(draft().finished);
    // Each round runs in the same direction, so i % 3 gives the team: player 5 goes to teams[2] as
    // the last pick of round two.
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(players[i]->organization_id, teams[i % 3]->team_id) << i;
    EXPECT_EQ(players[9]->organization_id, 0);
}

} // namespace
