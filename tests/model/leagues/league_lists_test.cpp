// league_lists_test.cpp - who is listed as a free agent or on the waiver
// wire, and the yearly development, bonus and draft amounts.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/links/league_passes.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "utilities/game_random.h"

namespace {

class LeagueLists : public LoadedLeagueFixture {
protected:
    LeagueLists()
    {
        league = add_league();
        league->league_level = LEAGUE_LEVEL_MAJOR;
        add_sub_league(league, "A", "A", {"East"});
        team = add_team(league, 0, 0, "Home");
        other = add_team(league, 0, 0, "Away");
        AI_PASSES_LINK link{};
        link.get_remaining_budget = [](const TEAM *) { return remaining; };
        link.get_signing_demand_salary = [](PLAYER *player, int32_t) { return player->age * 100000; };
        install_ai_passes_link(&link);
    }
    ~LeagueLists() override { install_ai_passes_link(nullptr); }

    PLAYER *free_agent(int16_t value)
    {
        PLAYER *player = add_player();
        player->free_agent = 1;
        player->age = 25;
        player->values.overall_value = value;
        return player;
    }

    static inline int32_t remaining = 0;
    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    TEAM *other = nullptr;
};

TEST_F(LeagueLists, FreeAgentsLeaveOutWhomNoTeamMaySignAndComeInValueOrder)
{
    PLAYER *low = free_agent(40);
    PLAYER *high = free_agent(70);
    PLAYER *tied = free_agent(40);   // the higher id first among equals
    PLAYER *below_zero = free_agent(-3);
    free_agent(90)->injury_career_ending = 1;
    free_agent(90)->hidden = 1;
    free_agent(90)->discovered_days = 3;
    free_agent(90)->draft_eligible = 1;
    free_agent(90)->free_agent = 0;
    // The league's signing rules: its age limit, and then its ban on
    // foreigners, which reads each player's nation.
    league->age_maximum = 35;
    free_agent(90)->age = 36;

    PTRARRAY list;
    list.add(team);   // emptied first
    league->get_free_agents(&list);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.get(0), high);
    EXPECT_EQ(list.get(1), tied);
    EXPECT_EQ(list.get(2), low);
    EXPECT_EQ(list.get(3), below_zero);

    league->nation_id = 1;
    league->rules_foreigner_limit = -1;
    league->foreigner_limit_by_team_nation = 0;
    for (PLAYER *player : {low, high, tied, below_zero})
        player->nation_id = 1;
    high->nation_id = 2;
    league->get_free_agents(&list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.get(0), tied);
    EXPECT_EQ(list.get(1), low);
    EXPECT_EQ(list.get(2), below_zero);
}

// The listing keeps the free agents among the active players between
// calls: after each way a player comes into the listing or leaves it, the
// kept answer must be the one a walk of every player gives (a new person
// moves the flags' revision, so the second listing walks afresh).
TEST_F(LeagueLists, KeptFreeAgentsFollowEveryWayInAndOutOfFreeAgency)
{
    PLAYER *signed_player = add_player();
    signed_player->set_team(team->team_id, team->team_id, league->league_id);
    PLAYER *agent = free_agent(50);
    PLAYER *other_agent = free_agent(60);
    PLAYER *newcomer = free_agent(70);   // joins the active list later
    loaded.active_players.pop_back();
    MEMORY_DEVICE stored;   // his person part, stored while he is free
    ASSERT_TRUE(agent->PERSON::put_to_data_device(&stored));
    const std::vector<uint8_t> agent_as_free = stored.contents();
    PTRARRAY kept;
    PTRARRAY walked;
    const auto listing = [&] {
        league->get_free_agents(&kept);
        { PLAYER new_person; }
        league->get_free_agents(&walked);
        std::vector<void *> order;
        for (int32_t i = 0; i < kept.count(); ++i)
            order.push_back(kept.get(i));
        for (int32_t i = 0; i < std::max(kept.count(), walked.count()); ++i)
            EXPECT_EQ(kept.get(i), walked.get(i)) << "at " << i;
        return order;
    };
    const std::vector<void *> before = listing();
    ASSERT_EQ(before, (std::vector<void *>{other_agent, agent}));

    struct CHANGE {
        const char *name;
        std::function<void()> make;
        std::vector<void *> listed;
    };
    const std::vector<CHANGE> changes = {
        {"released", [&] { signed_player->values.overall_value = 55; signed_player->make_free_agent(); },
         {other_agent, signed_player, agent}},
        {"signed", [&] { agent->set_team(other->team_id, other->team_id, league->league_id); },
         {other_agent, signed_player}},
        {"loaded as a free agent", [&] {
             MEMORY_DEVICE device(agent_as_free);
             ASSERT_TRUE(agent->PERSON::get_from_data_device(&device));
         },
         {other_agent, signed_player, agent}},
        {"flag cleared", [&] { other_agent->free_agent = 0; }, {signed_player, agent}},
        {"flag copied", [&] { other_agent->free_agent = agent->free_agent; }, {other_agent, signed_player, agent}},
        {"hidden", [&] { agent->hidden = 1; }, {other_agent, signed_player}},
        {"no longer hidden", [&] { agent->hidden = 0; }, {other_agent, signed_player, agent}},
        {"made draft eligible", [&] { agent->draft_eligible = 1; }, {other_agent, signed_player}},
        {"retired", [&] { other_agent->retired = 1; }, {signed_player}},
        {"joined the active list", [&] { loaded.active_players.push_back(newcomer); }, {newcomer, signed_player}},
        {"left the active list", [&] { loaded.active_players.pop_back(); }, {signed_player}},
    };
    for (const CHANGE &change : changes) {
        SCOPED_TRACE(change.name);
        league->get_free_agents(&kept);   // kept as of before the change
        change.make();
        EXPECT_EQ(listing(), change.listed);
    }
}

// An affiliate league's teams sign from the parent's list: its own list
// is read only when a team of it is at the top, or a league signs from it.
TEST_F(LeagueLists, AListIsReadByTopLevelTeamsAndTheLeaguesThatSignFromIt)
{
    struct CASE {
        const char *name;
        std::function<void(LEAGUE *farm)> change;
        bool read;
    };
    const CASE cases[] = {
        {"affiliates only", [](LEAGUE *) {}, false},
        {"a team of its own at the top", [&](LEAGUE *farm) { add_team(farm, 0, 0, "Independent"); }, true},
        // An All-Star side: no pass visits it, and its in-season signings
        // read the parent's list.
        {"a top-level team of it in no division", [&](LEAGUE *farm) { add_loose_team()->league_id = farm->league_id; },
         false},
        {"a league below it",
         [&](LEAGUE *farm) {
             LEAGUE *below = add_league();
             below->parent_league_id = farm->league_id;
             add_sub_league(below, "B", "B", {"Below"});
             add_team(below, 0, 0, "Below")->parent_team_id = team->team_id;
         },
         true},
        {"its parent gone", [](LEAGUE *farm) { farm->parent_league_id = 99; }, true},
        // More top-level sides than the walk keeps the ids of.
        {"many top-level sides of it, none in a division",
         [&](LEAGUE *farm) {
             for (int i = 0; i < 9; ++i)
                 add_loose_team()->league_id = farm->league_id;
         },
         false},
        {"many top-level sides of it, the last in a division",
         [&](LEAGUE *farm) {
             for (int i = 0; i < 9; ++i)
                 add_loose_team()->league_id = farm->league_id;
             add_team(farm, 0, 0, "Independent");
         },
         true},
    };
    EXPECT_TRUE(league->free_agent_list_is_read());   // no parent
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        LEAGUE *farm = add_league();
        farm->parent_league_id = league->league_id;
        add_sub_league(farm, "F", "F", {"Farm"});
        add_team(farm, 0, 0, "Farm")->parent_team_id = team->team_id;
        c.change(farm);
        EXPECT_EQ(farm->free_agent_list_is_read(), c.read);
    }
}

// A league no signing reads makes no list, but what its listing writes
// into the free agents is written the same: the best position stored (a
// pitcher's over another), and a draft league that is gone forgotten.
TEST_F(LeagueLists, AnUnreadListWritesIntoTheFreeAgentsWhatTheListingWould)
{
    LEAGUE *farm = add_league();
    farm->parent_league_id = league->league_id;
    farm->rules_free_agents_from_other_leagues = 0;
    add_sub_league(farm, "F", "F", {"Farm"});
    add_team(farm, 0, 0, "Farm")->parent_team_id = team->team_id;
    ASSERT_FALSE(farm->free_agent_list_is_read());
    struct CASE {
        const char *name;
        uint8_t position;
        int32_t draft_league_id;
        int32_t stored;
    };
    const CASE cases[] = {
        {"a hitter of the farm's draft", 6, farm->league_id, 0},
        {"a pitcher of the farm's draft, stored otherwise", POSITION_PITCHER, farm->league_id, 6},
        {"a pitcher stored as one", POSITION_PITCHER, farm->league_id, POSITION_PITCHER},
        {"a hitter of no position", 0, farm->league_id, 0},
        {"a hitter stored", 6, farm->league_id, 4},
        {"a hitter of the top league's draft", 6, league->league_id, 0},
        {"a stored hitter of a draft league gone", 6, 77, 3},
        {"another stored hitter of it", 6, 77, 5},
        {"another stored pitcher of the farm's draft", POSITION_PITCHER, farm->league_id, POSITION_PITCHER},
        {"a hitter of a draft league gone", 6, 77, 0},
        {"a stored hitter of a draft league of a small id gone", 6, 33, 4},
        {"a stored pitcher of it", POSITION_PITCHER, 33, POSITION_PITCHER},
    };
    struct STATE {
        int32_t draft_league_id;
        int32_t stored;
        uint8_t position;
        bool operator==(const STATE &) const = default;
    };
    std::vector<PLAYER *> players;
    for (const CASE &c : cases) {
        PLAYER *player = free_agent(50);
        player->position = c.position;
        player->draft_league_id = c.draft_league_id;
        players.push_back(player);
    }
    const auto reset = [&] {
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]->position = cases[i].position;
            players[i]->draft_league_id = cases[i].draft_league_id;
            players[i]->best_position_cache = cases[i].stored;
        }
    };
    const auto states = [&] {
        std::vector<STATE> out;
        for (const PLAYER *player : players)
            out.push_back({player->draft_league_id, player->best_position_cache, player->position});
        return out;
    };
    reset();
    PTRARRAY listed;
    farm->get_free_agents(&listed);
    const std::vector<STATE> listing = states();
    EXPECT_GT(listed.count(), 0);
    reset();
    farm->free_agent_pool.add(team);
    farm->list_free_agents_for_signings();
    EXPECT_EQ(farm->free_agent_pool.count(), 0);
    const std::vector<STATE> unlisted = states();
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(unlisted[i], listing[i]);
    }
    // The table reaches every write: stored, forgotten, and left alone.
    EXPECT_NE(listing[0].stored, cases[0].stored);
    EXPECT_EQ(listing[1].stored, POSITION_PITCHER);
    EXPECT_NE(listing[3].position, cases[3].position);
    EXPECT_EQ(listing[5].stored, 0);
    EXPECT_EQ(listing[6].draft_league_id, 0);
    EXPECT_EQ(listing[10].draft_league_id, 0);
    EXPECT_EQ(listing[11].draft_league_id, 0);
}

TEST_F(LeagueLists, WaiverWireHoldsPlayersWithWaiverDaysLeft)
{
    PLAYER *waived = add_player();
    waived->set_team(team->team_id, team->team_id, league->league_id);
    team->add_player(waived);
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 2;
    PLAYER *cleared = add_player();
    cleared->set_team(other->team_id, other->team_id, league->league_id);
    other->add_player(cleared);
    cleared->is_on_waivers = 1;
    cleared->days_on_waivers_left = 0;

    PTRARRAY list;
    league->get_waiver_wire(&list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.get(0), waived);

    league->rules_waiver_period_length = 0;
    league->get_waiver_wire(&list);   // no waivers: the caller's list stays
    EXPECT_EQ(list.count(), 1);
}

TEST_F(LeagueLists, FreeCoachesInTableOrder)
{
    COACH *free_coach = add_coach();
    free_coach->free_agent = 1;
    add_coach()->free_agent = 0;
    COACH *retired = add_coach();
    retired->free_agent = 1;
    retired->retired = 1;
    PTRARRAY list;
    LEAGUE::get_free_agent_coaches(&list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.get(0), free_coach);
}

TEST_F(LeagueLists, DevelopmentBudgetOfAComputerTeam)
{
    league->average_player_development_budget = 8000000;
    league->salary_step = 100000;
    team->team_focus = 2;   // rebuilding
    team->finances.development_budget = 8000000;
    other->human_team = 1;
    other->finances.development_budget = 1234567;
    remaining = 2000000;
    league->update_development_budgets();
    // (2M + 8M) / 2 = 5M; (2M + 5M) / 4 x 3 = 5.25M; x 1.25 = 6,562,500; stepped down.
    EXPECT_EQ(team->finances.development_budget, 6500000);
    EXPECT_EQ(other->finances.development_budget, 1234567);

    remaining = -1;   // no money left: only the clamp raises it
    team->team_focus = 0;
    team->finances.development_budget = 1000000;
    league->update_development_budgets();
    EXPECT_EQ(team->finances.development_budget, 4000000);

    league->average_player_development_budget = 0;
    league->update_development_budgets();
    EXPECT_EQ(team->finances.development_budget, 0);
    EXPECT_EQ(other->finances.development_budget, 0);
}

TEST_F(LeagueLists, DraftAmountFromTheBonusDemandsOfThePool)
{
    league->update_draft_budgets();   // empty pool
    EXPECT_EQ(league->draft_pool_allowance, 6 * league->rules_player_salary[7]);
    EXPECT_EQ(team->draft_pool_allowance, league->draft_pool_allowance);

    for (int16_t age : {18, 20}) {
        PLAYER *amateur = add_player();
        amateur->age = age;
        amateur->draft_league_id = league->league_id;
    }
    league->update_draft_bonus_demands();
    league->update_draft_budgets();
    // The demands are rounded first; their sum x 1.1 over the two teams.
    const int64_t sum = round_up_money_amount(1800000, false) + round_up_money_amount(2000000, false);
    EXPECT_EQ(league->draft_pool_allowance, round_up_money_amount(static_cast<int>(sum * 1.1 / 2), false));
    EXPECT_EQ(other->draft_pool_allowance, league->draft_pool_allowance);
}

} // namespace
