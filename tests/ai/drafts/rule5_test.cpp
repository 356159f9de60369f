// rule5_test.cpp - the Rule 5 draft's pool of unprotected players, its order
// by record, the team on the clock, and the steps to the end of the draft.
#include "ai/drafts/rule5.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "model/leagues/season_events.h"
#include "model/teams/team_history.h"
#include "model/teams/team_records.h"
#include "model/world/league_event.h"
#include "rule5_league.h"
#include "utilities/game_random.h"

namespace {

// The tests cover the draft around the picks themselves: who is in the pool, how the order is
// made, which team a place and round lead to, and when the draft ends. Pool tests set the flags on
// players and then build the pool once. Order tests set team records, make an order and read it
// back through find_pick. The tests of the end start from a fixed order of three teams and ten
// rounds and move the clock with advance_pick or with passes.
class Rule5Pool : public Rule5LeagueFixture {};

TEST_F(Rule5Pool, GathersOnlyThePlayersNobodyProtects)
{
    league->age_maximum = 35;
    struct CASE {
        const char *name;
        int16_t protected_years;
        uint8_t pro_years;
        bool designated;
        uint8_t mlb_years;
        bool other;   // on the 40-man roster, the 60-day list, bound to the active roster, or too old
        bool eligible;
    };
    // With 5 protected years, 3 professional years keep a player out and 4 let him in, so he
    // enters one year before the two numbers meet. For designated players the line runs between 3
    // and 4 major league years.
    const CASE cases[] = {
        {"protected a year more", 5, 3, false, 0, false, false},
        {"protection over", 5, 4, false, 0, false, true},
        {"designated, 3 years up", 0, 5, true, 3, false, true},
        {"designated veteran", 0, 5, true, 4, false, false},
    };
    std::vector<std::pair<const CASE *, PLAYER *>> made;
    for (const CASE &c : cases) {
        PLAYER *player = unprotected(teams[1], c.name);
        player->years_protected_from_rule_5 = c.protected_years;
        player->pro_service_years = c.pro_years;
        player->designated_for_assignment = c.designated ? 1 : 0;
        player->mlb_service_years = c.mlb_years;
        made.emplace_back(&c, player);
    }
    // From here each player has one thing that keeps him out, so a failure points to a single
    // rule.
    PLAYER *on_40_man = protected_player(teams[1]);
    PLAYER *on_60_day = unprotected(teams[2], "Hurt");
    on_60_day->is_on_dl60 = 1;
    PLAYER *bound = unprotected(teams[2], "Bound");
    bound->must_be_active = 1;
    PLAYER *too_old = unprotected(teams[2], "Old");
    too_old->age = 36;
    PLAYER *on_farm = unprotected(farm, "Farmhand");
    PLAYER *free_agent = add_player("Loose");
    // Nine professional years would be plenty, but he has no team to be drafted from.
    free_agent->pro_service_years = 9;

    make_player_pool(&draft());

    for (const auto &[c, player] : made)
        EXPECT_EQ(in_pool(player), c->eligible) << c->name;
    for (const PLAYER *player : {on_40_man, on_60_day, bound, too_old, free_agent})
        EXPECT_FALSE(in_pool(player)) << player->player_id;
    EXPECT_TRUE(in_pool(on_farm)) << "an affiliate's player is his organisation's";
    // The three are the player whose protection is over, the designated one with 3 major league
    // years, and the farmhand. The count also shows that nobody entered twice.
    EXPECT_EQ(draft().pool.count(), 3);
}

TEST_F(Rule5Pool, AnUnknownLeagueGathersNobody)
{
    unprotected(teams[1]);
    // No league has this id. The prospect above would otherwise enter, so the empty pool comes
    // from the missing league, which is handled without a failure.
    draft().league_id = 99;
    make_player_pool(&draft());
    EXPECT_EQ(draft().pool.count(), 0);
}

class Rule5Order : public Rule5LeagueFixture {
protected:
    Rule5Order() : Rule5LeagueFixture(4, 10) {}

    std::vector<int32_t> round_order(int32_t round)
    {
        std::vector<int32_t> order;
        // find_pick takes the place first and then the round, and gives null past the last place.
        // The loop therefore needs no team count, and extra places in a round would show up.
        for (int32_t place = 1; const RULE5_DRAFT_PICK *pick = draft().find_pick(place, round); ++place)
            order.push_back(pick->team_id);
        return order;
    }
};

TEST_F(Rule5Order, WorstLastRecordFirstInEveryRoundAndTiesByTeamId)
{
    teams[0]->pct = 0.600;
    teams[1]->pct = 0.400;
    teams[2]->pct = 0.500;
    teams[3]->pct = 0.400;
    // An archived season counts over the running one.
    auto history = std::make_unique<TEAM_HISTORY>();
    // His team's running .600 would put it last; the archived .300 puts it first. teams[1] and
    // teams[3] share .400 and go by id, then teams[2] follows with .500.
    history->pct = 0.300;
    teams[0]->history.add(std::move(history));
    // Left over from an earlier draft, these values must be wiped when the new order is made.
    draft().last_drafted_player = 7;
    draft().started = 1;   // last season's draft
    draft().finished = 1;

    make_draft_order(&draft());

    const std::vector<int32_t> expected{teams[0]->team_id, teams[1]->team_id, teams[3]->team_id, teams[2]->team_id};
    for (int32_t round = 1; round <= 10; ++round)
        EXPECT_EQ(round_order(round), expected) << "round " << round;
    // Ten rounds of four teams give 40 picks.
    EXPECT_EQ(draft().picks.count(), 40);
    EXPECT_EQ(draft().current_round, 1);
    EXPECT_EQ(draft().current_pick, 1);
    EXPECT_EQ(draft().last_drafted_player, 0);
    EXPECT_FALSE(draft().started);
    EXPECT_FALSE(draft().finished) << "a new order is a new draft";
}

TEST_F(Rule5Order, EqualRecordsGoByTeamId)
{
    for (TEAM *team : teams)
        team->pct = 0.500;
    make_draft_order(&draft());
    EXPECT_EQ(round_order(1), (std::vector<int32_t>{teams[0]->team_id, teams[1]->team_id, teams[2]->team_id,
                                                    teams[3]->team_id}));
}

TEST_F(Rule5Order, ARandomOrderHoldsEveryTeamOnceInTheSameOrderEachRound)
{
    // A fixed seed makes the shuffle the same on each run.
    set_game_random_seed(11);
    make_random_draft_order(&draft());
    const std::vector<int32_t> first = round_order(1);
    // A set drops duplicates, so four entries mean that all four teams are present.
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 4u);
    EXPECT_EQ(round_order(10), first);
}

TEST_F(Rule5Order, TheTeamOnTheClockIsFoundByPlaceThenRoundAndIsNobodyPastTheOrder)
{
    // The number of rounds is set first because set_order reads it to know how many picks to make.
    draft().rounds = 2;
    set_order(teams);
    // The two rounds now differ at place 1. A lookup that mixed up place and round would find
    // teams[1] here, and teams[2] in the check of round 1, place 2.
    draft().find_pick(1, 2)->team_id = teams[2]->team_id;   // place 1 of round 2
    draft().current_round = 2;
    draft().current_pick = 1;
    EXPECT_EQ(draft().get_current_team_id(), teams[2]->team_id);
    EXPECT_EQ(draft().get_current_team(), teams[2]);
    draft().current_round = 1;
    draft().current_pick = 2;
    EXPECT_EQ(draft().get_current_team_id(), teams[1]->team_id);
    // There are four teams, so place 5 is just past the end of the round; round 3 below is just
    // past the last round.
    draft().current_pick = 5;
    EXPECT_EQ(draft().get_current_team_id(), 0);
    EXPECT_EQ(draft().get_current_team(), nullptr);
    draft().current_round = 3;
    draft().current_pick = 1;
    EXPECT_EQ(draft().get_current_team_id(), 0);
}

class Rule5Advance : public Rule5LeagueFixture {
protected:
    Rule5Advance() : Rule5LeagueFixture(3, 10)
    {
        set_order(teams);
        // One prospect per team keeps the pool from being empty, which would end the draft at
        // once.
        for (TEAM *team : teams)
            unprotected(team);
        event = loaded.world->add_league_event(loaded.world->current_date, LE_RULE5_DRAFT, league->league_id,
                                               "Rule 5 Draft");
        // The flag, the event and the draft list below are set up so that a test can see the end
        // of the draft clear them.
        league->show_draft_pool = 1;
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = 1;
        entry->list_number = 1;
        entry->position = 1;
        teams[1]->draft_lists.add(std::move(entry));
    }

    // The end of a draft must leave all of these marks together, whichever way it was reached.
    void expect_ended()
    {
        EXPECT_TRUE(draft().finished);
        EXPECT_EQ(league->show_draft_pool, 0);
        EXPECT_TRUE(event->event_over);
        EXPECT_EQ(teams[1]->draft_lists.count(), 0);
    }

    LEAGUE_EVENT *event = nullptr;
};

TEST_F(Rule5Advance, AStraightOrderVisitsEveryPlaceOfEveryRound)
{
    std::vector<std::pair<int, int>> visited{{draft().current_round, draft().current_pick}};
    // The cap of 100 stops the test from hanging if the draft never finishes.
    while (!draft().finished && visited.size() < 100) {
        // It is set again before each step, since a round without a pick would end the draft
        // early.
        draft().pick_made_this_round = 1;   // somebody picked
        advance_pick(&draft());
        if (!draft().finished)
            visited.emplace_back(draft().current_round, draft().current_pick);
    }
    ASSERT_EQ(visited.size(), 30u);
    // Index 4, for example, is round 4 / 3 + 1 = 2 and pick 4 % 3 + 1 = 2.
    for (size_t i = 0; i < visited.size(); ++i)
        EXPECT_EQ(visited[i], std::make_pair(static_cast<int>(i / 3) + 1, static_cast<int>(i % 3) + 1)) << i;
    EXPECT_TRUE(draft().started);
    // The round has stepped one past the tenth by the time the draft is marked finished.
    EXPECT_EQ(draft().current_round, 11);
    expect_ended();
}

TEST_F(Rule5Advance, ARoundOfPassesEndsTheDraftAtTheRoundChange)
{
    draft().current_round = 2;
    for (int pick = 0; pick < 2; ++pick) {
        // A player id of 0 is a pass, and it counts as a success, unlike an id that is refused.
        ASSERT_TRUE(draft_player(&draft(), 0));
        EXPECT_FALSE(draft().finished);
    }
    // The third pass closes the round of three teams. The draft is not ended by the passes before
    // it, as a later team could still have picked.
    ASSERT_TRUE(draft_player(&draft(), 0));
    EXPECT_EQ(draft().current_round, 3);
    EXPECT_EQ(draft().last_drafted_player, -1);
    expect_ended();
}

TEST_F(Rule5Advance, AnEmptyPoolEndsTheDraftAtOnce)
{
    // Free slots are zero and are skipped. Putting each player on the secondary roster leaves
    // nobody to draft, without touching the pool itself.
    for (TEAM *team : teams)
        for (int32_t &id : team->roster.edit())
            if (PLAYER *player = id ? loaded.get_player(id) : nullptr)
                player->is_on_secondary = 1;
    // With a pick marked as made, the draft cannot be ending because of a round of passes.
    draft().pick_made_this_round = 1;
    advance_pick(&draft());
    // The clock has already moved on to place 2 when the draft ends, in the middle of round 1.
    EXPECT_EQ(draft().current_pick, 2);
    expect_ended();
}

TEST_F(Rule5Advance, AFinishedDraftStandsStill)
{
    // Prospects and places are still left, so the flag alone has to hold the clock at pick 1.
    draft().finished = 1;
    advance_pick(&draft());
    EXPECT_EQ(draft().current_pick, 1);
}

} // namespace
