// rule5_picks_test.cpp - the picks of the Rule 5 draft: what a pick moves
// and writes, the passes, the price test, the computer's choice, the user's
// pick, and the loops that finish the draft.
#include "ai/drafts/rule5.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/links/news.h"
#include "model/people/human_manager.h"
#include "model/people/player_contract.h"
#include "model/teams/team_records.h"
#include "rule5_league.h"
#include "utilities/program_log.h"

namespace {

// The tests put a team on the clock, let the user or the computer pick, and compare rosters,
// texts, transactions and the draft's place afterwards. draft_player is the user's way in and
// reports a refusal by returning false, while make_pick and make_computer_pick carry on with the
// draft and can turn a failed pick into a pass. Message boxes and lost-player mails are caught in
// two lists shared by all tests here, so they must be emptied before use. A pool is usually built
// after the players are made and before anybody picks.
std::vector<std::string> boxes;
// It stands outside the test because the lambda that fills it captures nothing.
std::vector<std::pair<TEAM *, PLAYER *>> lost_mails;

void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes.emplace_back(text);
}

bool contains(const VOND_STRING &text, const std::string &part)
{
    // A null text counts as empty, since a std::string must not be made from a null pointer.
    return std::string(text.c_str() ? text.c_str() : "").find(part) != std::string::npos;
}

class Rule5Picks : public Rule5LeagueFixture {
protected:
    Rule5Picks()
    {
        // The base fixture has already filled the teams, so the default order is three rounds of
        // three teams, with teams[0] first.
        set_order(teams);
        boxes.clear();
        set_message_box_presenter(record_box);
    }
    ~Rule5Picks() override
    {
        // Both hooks are global; left in place, they would still act in the tests that follow.
        set_message_box_presenter(nullptr);
        ai_news_link = AI_NEWS_LINK{};
    }

    void fill_40_man(TEAM *team)
    {
        // Forty players reach the league's secondary roster limit. They take up slots on the
        // roster and the active roster as well.
        for (int i = 0; i < 40; ++i)
            protected_player(team);
    }

    void list_player(TEAM *team, const PLAYER *player, int32_t round, int32_t position)
    {
        // The draft round goes into list_number, and position ranks the entries within that round.
        // The team takes ownership of the entry.
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = player->player_id;
        entry->list_number = round;
        entry->position = position;
        team->draft_lists.add(std::move(entry));
    }
};

TEST_F(Rule5Picks, APickMovesThePlayerAndWritesEveryText)
{
    draft().current_pick = 2;   // teams[1] on the clock
    teams[0]->human_team = 1;
    lost_mails.clear();
    ai_news_link.send_lost_in_rule5_draft_message = [](TEAM *team, PLAYER *lost) {
        lost_mails.emplace_back(team, lost);
    };
    // He plays for the farm, so the test can tell his team from his organisation: he must leave
    // the farm's roster, but the loss is reported for teams[0].
    PLAYER *player = unprotected(farm, "Taken");
    player->national_pop = 5;
    player->contract.current_year = 0;
    make_player_pool(&draft());
    // Read before the pick, as the pick itself changes the value.
    const int16_t fans_before = teams[1]->finances.fan_modifier;

    ASSERT_TRUE(draft_player(&draft(), player->player_id));

    EXPECT_EQ(player->team_id, teams[1]->team_id);
    EXPECT_EQ(player->organization_id, teams[1]->team_id);
    EXPECT_TRUE(player->must_be_active);
    EXPECT_TRUE(holds(teams[1]->roster_40_man, player->player_id));
    EXPECT_FALSE(holds(farm->roster, player->player_id));
    EXPECT_FALSE(player->designated_for_assignment);
    EXPECT_FALSE(in_pool(player));
    EXPECT_GT(teams[1]->finances.fan_modifier, fans_before) << "the drafting team's fans react";
    EXPECT_TRUE(holds(teams[1]->active_snapshot, player->player_id)) << "the roster work ran after the signing";
    EXPECT_EQ(draft().last_drafted_player, player->player_id);
    EXPECT_TRUE(draft().pick_made_this_round);
    // The place moves on as part of the pick, with no separate call to advance it.
    EXPECT_EQ(draft().current_pick, 3);

    const std::string position_and_link = std::string("SS ") + player->get_html_link().c_str();
    EXPECT_TRUE(contains(teams[0]->day_transactions_text, "Lost " + position_and_link + " in the Rule 5 Draft to the "
                                                                  + teams[1]->get_html_link(true).c_str() + "."))
        << teams[0]->day_transactions_text.c_str();
    // The overall number here is 0 earlier rounds times 3 teams plus pick 2, which gives 2nd.
    EXPECT_TRUE(contains(teams[1]->day_transactions_text,
                         "Drafted " + position_and_link + " in the 2025 Rule 5 Draft (Round 1, Pick 2, 2nd overall Pick), "
                             + "from the " + teams[0]->get_html_link(true).c_str() + "."))
        << teams[1]->day_transactions_text.c_str();
    ASSERT_EQ(league->transactions.count(), 1);
    const LEAGUE_TRANS &transaction = *league->transactions.get(0);
    EXPECT_EQ(transaction.trans_type, 4);
    EXPECT_EQ(transaction.team_id, teams[1]->team_id);
    // The other side of the transaction is the parent organisation, not the farm team he was taken
    // from.
    EXPECT_EQ(transaction.other_team_id, teams[0]->team_id);
    EXPECT_STREQ(transaction.text.c_str(), "Round 1, Pick 2");
    EXPECT_EQ(lost_mails, (std::vector<std::pair<TEAM *, PLAYER *>>{{teams[0], player}}));
}

TEST_F(Rule5Picks, TheOverallNumberCountsEveryTeamOfTheEarlierRounds)
{
    for (int i = 0; i < 27; ++i) {
        TEAM *team = add_team(league, 0, 0, "More");
        team->level = 1;
        teams.push_back(team);
    }
    // The order made in the constructor holds three teams, so it is made again for all 30. This
    // resets the clock, which is why round and pick are set afterwards.
    set_order(teams);
    draft().current_round = 2;
    draft().current_pick = 3;
    PLAYER *player = unprotected(teams[10]);
    make_player_pool(&draft());
    ASSERT_TRUE(draft_player(&draft(), player->player_id));
    // One full round of 30 teams plus pick 3 gives 33, and the ending must be "rd".
    EXPECT_TRUE(contains(teams[2]->day_transactions_text, "(Round 2, Pick 3, 33rd overall Pick), from the "))
        << teams[2]->day_transactions_text.c_str();
}

TEST_F(Rule5Picks, AFull40ManRosterPassesAndThePickIsNotTakenBack)
{
    fill_40_man(teams[0]);
    PLAYER *player = unprotected(teams[2]);
    make_player_pool(&draft());

    // A refusal leaves the clock where it was, so the user can choose somebody else.
    EXPECT_FALSE(draft_player(&draft(), player->player_id)) << "the user is refused";
    EXPECT_EQ(draft().current_pick, 1);

    make_pick(&draft(), player);   // the computer's pick passes
    EXPECT_EQ(player->team_id, teams[2]->team_id);
    // A pass is recorded as -1, which tells it apart from the 0 of a fresh draft order.
    EXPECT_EQ(draft().last_drafted_player, -1);
    EXPECT_EQ(draft().current_pick, 2);
    EXPECT_FALSE(draft().pick_made_this_round);
}

TEST_F(Rule5Picks, ATeamRosterWithoutAFreeSlotKeepsThePlayerWithHisOrganisation)
{
    // A free slot is a zero, so any other number fills the list. The 40-man roster still has room,
    // which leaves the team roster as the obstacle.
    for (int32_t &slot : teams[0]->roster.edit())
        slot = 900000;   // nobody, but no free slot
    PLAYER *player = unprotected(teams[2]);
    make_player_pool(&draft());

    EXPECT_FALSE(draft_player(&draft(), player->player_id));
    make_pick(&draft(), player);

    EXPECT_EQ(player->team_id, teams[2]->team_id);
    // The failed move must not leave him without a club: he is still on his old roster and no
    // transaction is written.
    EXPECT_TRUE(holds(teams[2]->roster, player->player_id));
    EXPECT_EQ(draft().last_drafted_player, -1);
    EXPECT_EQ(league->transactions.count(), 0);
}

TEST_F(Rule5Picks, OnlyAPlayerOfThePoolTheLeagueAllowsCanBeDrafted)
{
    league->age_maximum = 35;
    PLAYER *established = protected_player(teams[2], "Star");
    PLAYER *old = unprotected(teams[2], "Old");
    old->age = 36;
    make_player_pool(&draft());
    // The three ids stand for a player on the 40-man roster, one a year over the age limit, and
    // one that belongs to nobody made here.
    for (const int32_t id : {established->player_id, old->player_id, 9999}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(draft_player(&draft(), id));
    }
    EXPECT_EQ(established->team_id, teams[2]->team_id);
    EXPECT_TRUE(holds(teams[2]->roster_40_man, established->player_id));
    EXPECT_EQ(draft().current_pick, 1);
    EXPECT_EQ(league->transactions.count(), 0);
}

TEST_F(Rule5Picks, APriceIsPaidUpToThreeTimesTheDemandOrASmallExcess)
{
    struct CASE {
        int32_t current_salary;
        int32_t yearly_salary;
        uint8_t years;
        int32_t signing_bonus;
        bool worth;
    };
    // In the first case three times the demand is 3,000,000 and the excess is 4,000,000, so both
    // tests fail. At 1,700,000 the triple is 5,100,000, enough for 5,000,000. In the third the
    // bonus adds 400,000 a year; without it the triple would be 4,500,000. In the fifth the triple
    // is 2,400,000 and the excess 1,700,001, again too much. The last has no contract years to
    // spread a bonus over and must still give an answer.
    const CASE cases[] = {
        {5000000, 1000000, 1, 0, false},
        {5000000, 1700000, 1, 0, true},
        {5000000, 1500000, 2, 800000, true},   // 1,900,000 a year with the bonus
        {2500000, 1000000, 1, 0, true},        // 1,500,000 over
        {2500001, 800000, 1, 0, false},
        {0, 0, 0, 0, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.current_salary);
        PLAYER_CONTRACT demand;
        demand.years = c.years;
        demand.signing_bonus = c.signing_bonus;
        for (int year = 0; year < c.years; ++year)
            demand.salary[year] = c.yearly_salary;
        EXPECT_EQ(is_worth_current_salary(c.current_salary, demand), c.worth);
    }
}

TEST_F(Rule5Picks, TheComputerTakesTheBestPlayerItSeesWhoWouldMakeItsRoster)
{
    PLAYER *weaker = unprotected(teams[1], "Weaker", 6, 40);
    PLAYER *best = unprotected(teams[2], "Best", 6, 70);
    // His value is the highest of the three, but a team cannot draft from its own organisation, so
    // the 70 wins over the 90.
    PLAYER *own = unprotected(teams[0], "Own", 6, 90);
    make_player_pool(&draft());

    // Asking for a suggestion or a choice moves nobody, so both calls and the pick after them
    // arrive at the same player.
    EXPECT_EQ(suggest_pick(&draft()), best->player_id);
    EXPECT_EQ(choose_player(&draft()), best);
    make_computer_pick(&draft());

    EXPECT_EQ(best->organization_id, teams[0]->team_id);
    EXPECT_EQ(own->organization_id, teams[0]->team_id);
    EXPECT_EQ(weaker->organization_id, teams[1]->team_id);
    EXPECT_EQ(draft().current_pick, 2);
}

TEST_F(Rule5Picks, AnOverpaidPlayerIsPassedOver)
{
    PLAYER *overpaid = unprotected(teams[2], "Overpaid", 6, 70);
    // His value is higher than the other's, so the 50,000,000 salary has to be what turns the
    // choice to the cheaper player.
    overpaid->contract.is_major = 1;
    overpaid->contract.years = 1;
    overpaid->contract.salary[0] = 50000000;
    PLAYER *cheap = unprotected(teams[2], "Cheap", 6, 50);
    make_player_pool(&draft());
    EXPECT_EQ(choose_player(&draft()), cheap);
}

TEST_F(Rule5Picks, NobodyOnTheClockShowsTheBoxesAndPicksNobody)
{
    PLAYER *player = unprotected(teams[2]);
    make_player_pool(&draft());
    // The order has three places in a round, so place 9 belongs to no team.
    draft().current_pick = 9;
    EXPECT_EQ(choose_player(&draft()), nullptr);
    EXPECT_EQ(suggest_pick(&draft()), 0);
    make_pick(&draft(), player);
    EXPECT_FALSE(draft_player(&draft(), player->player_id));
    make_computer_pick(&draft());
    // The first two boxes come from choosing and suggesting, and the later two have another
    // wording. The comparison covers their order as well as their number.
    EXPECT_EQ(boxes, (std::vector<std::string>{"No team in draft pick!", "No team in draft pick!",
                                               "No team in rule5 draft pick!", "No team in rule5 draft pick!"}));
    EXPECT_EQ(player->team_id, teams[2]->team_id);
    EXPECT_EQ(draft().current_pick, 9);
}

TEST_F(Rule5Picks, TheDraftListGoesFirstEvenForAHumanTeam)
{
    teams[0]->human_team = 1;
    PLAYER *gone = unprotected(teams[1], "Gone");
    // This is set before the pool is built, so the first name on the list is no longer available
    // and the pick must go on to the second.
    gone->is_on_secondary = 1;
    PLAYER *listed = unprotected(teams[2], "Listed", 6, 30);
    unprotected(teams[2], "Better", 6, 80);
    make_player_pool(&draft());
    list_player(teams[0], gone, 1, 1);
    // His value of 30 is well below the 80 of the other prospect, so a choice by value would not
    // take him.
    list_player(teams[0], listed, 1, 2);
    list_player(teams[0], listed, 2, 1);

    make_computer_pick(&draft());

    EXPECT_EQ(listed->organization_id, teams[0]->team_id);
}

TEST_F(Rule5Picks, AHumanTeamWithoutADraftListPassesEveryPickOfTheLoop)
{
    teams[1]->human_team = 1;
    // Even numbers go to teams[2] and odd ones to teams[0], with positions 2 to 7 and values
    // falling from 60 to 55. The human team has no players of its own.
    for (int i = 0; i < 6; ++i)
        unprotected(i % 2 ? teams[0] : teams[2], "Spare", static_cast<uint8_t>(2 + i), static_cast<int16_t>(60 - i));
    make_draft_order(&draft());
    auto_complete(&draft());

    EXPECT_TRUE(draft().finished);
    // The organisation's player list is gathered again before it is read, as the draft may have
    // changed the rosters.
    teams[1]->get_organization_roster();
    for (int32_t i = 0; i < teams[1]->players.count(); ++i)
        EXPECT_FALSE(teams[1]->players.get_as<PLAYER>(i)->must_be_active);
    EXPECT_EQ(teams[1]->players.count(), 0);
    EXPECT_GT(league->transactions.count(), 0) << "the computer teams picked";
}

TEST_F(Rule5Picks, TheRoundLoopStopsAtTheRoundsEnd)
{
    teams[1]->human_team = 1;
    // There must be players to take, because a round in which everybody passes would end the draft
    // instead of opening round 2.
    for (TEAM *team : {farm, farm, teams[2], teams[2]})
        unprotected(team, "Spare");
    auto_complete_round(&draft());
    EXPECT_EQ(draft().current_round, 2);
    EXPECT_EQ(draft().current_pick, 1);
    EXPECT_FALSE(draft().finished);
}

TEST_F(Rule5Picks, TheUserLoopStopsAtTheUsersTeam)
{
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->team_id = teams[2]->team_id;
    // The world holds a plain pointer to the manager owned by this test, so it is cleared below
    // before the manager is destroyed.
    loaded.active_human_manager = manager.get();
    teams[2]->human_team = 1;
    for (TEAM *team : {teams[0], teams[1], teams[2], teams[2]})
        unprotected(team, "Spare");

    auto_pick_until_user(&draft());

    // The computer teams at places 1 and 2 have picked, and the user's team is on the clock with
    // its pick not yet made.
    EXPECT_EQ(draft().current_pick, 3);
    EXPECT_EQ(draft().get_current_team(), teams[2]);
    loaded.active_human_manager = nullptr;
}

} // namespace
