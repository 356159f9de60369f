// levels_test.cpp - an organisation spread over two affiliates: the bottom
// level without a size limit, the leftovers' releases, the offseason's
// "as needed" review, the disabled list's short injuries, and the level a
// value fits.
#include "ai/roster/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ai/roster/gm_view.h"
#include "model/ratings/loaded_league.h"
#include "rated_organization.h"

namespace {

class Levels : public RatedOrganization {
protected:
    Levels()
    {
        minor->league_level = 2;
        low_league = add_league();
        low_league->parent_league_id = major->league_id;
        low_league->league_level = 3;
        low_league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_sub_league(low_league, "Hill", "H", {"Ridge"});
        low = add_team(low_league, 0, 0, "Low");
        low->level = 3;
        low->parent_team_id = top->team_id;
        top->affiliate_team_ids[1] = low->team_id;
    }
    // A player of the top team's roster, not active, valued by the
    // general manager.
    PLAYER *listed(uint8_t level, uint8_t position = 7, TEAM *team = nullptr)
    {
        PLAYER *player = rated(team ? team : top, level, position, false);
        compute_player_values_seen_by(get_team_evaluator_id(*top), player);
        list.push_back(player);
        return player;
    }
    static int count(const int32_t (&roster)[TEAM_ROSTER_SLOTS])
    {
        int n = 0;
        for (int32_t id : roster)
            n += id ? 1 : 0;
        return n;
    }

    LEAGUE *low_league = nullptr;
    TEAM *low = nullptr;
    std::vector<PLAYER *> list;
};

TEST_F(Levels, ABottomLevelWithoutASizeTakesEveryoneLeft)
{
    minor->rules_active_roster_limit = 3;
    low_league->rules_active_roster_limit = 0;
    for (int i = 0; i < 10; ++i)
        listed(static_cast<uint8_t>(20 + 5 * i), static_cast<uint8_t>(2 + i % 8));
    PLAYER *kept_up = listed(90);
    put(top->active_roster, kept_up->player_id);
    const std::vector<PLAYER *> all = list;
    reorganize_levels(top, list, true);
    EXPECT_EQ(count(farm->roster), 3);
    EXPECT_EQ(count(low->roster), 7);
    EXPECT_TRUE(list.empty());
    for (PLAYER *player : all)   // nobody released
        EXPECT_NE(player->team_id, 0);
    EXPECT_EQ(kept_up->team_id, top->team_id);
    EXPECT_TRUE(holds(top->roster, kept_up->player_id));
    int moved = 0;
    for (int32_t id : farm->roster)
        if (PLAYER *player = id ? get_loaded_database()->get_player(id) : nullptr) {
            EXPECT_EQ(player->team_id, farm->team_id);
            EXPECT_EQ(player->organization_id, top->team_id);
            EXPECT_FALSE(holds(top->roster, id));
            ++moved;
        }
    EXPECT_EQ(moved, 3);
}

TEST_F(Levels, LeftoversAreReleasedUnlessJustSigned)
{
    // Ghost players make up the numbers, so no affiliate is filled up.
    major->allow_ghost_players = 1;
    minor->rules_active_roster_limit = 5;
    low_league->rules_active_roster_limit = 2;
    for (int i = 0; i < 4; ++i)
        listed(80);
    PLAYER *signed_long_ago = listed(10);
    signed_long_ago->new_signing_days = 50;   // 40 days ago
    PLAYER *signed_lately = listed(10);
    signed_lately->new_signing_days = 70;     // 20 days ago
    reorganize_levels(top, list, true);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(signed_long_ago->team_id, 0);
    EXPECT_FALSE(holds(top->roster, signed_long_ago->player_id));
    EXPECT_EQ(signed_lately->team_id, farm->team_id);
    EXPECT_TRUE(holds(farm->roster, signed_lately->player_id));
}

TEST_F(Levels, OutOfSeasonEachAffiliateKeepsItsPlayers)
{
    minor->league_state = low_league->league_state = LEAGUE_STATE_OFFSEASON;
    minor->rules_active_roster_limit = low_league->rules_active_roster_limit = 25;
    std::vector<PLAYER *> weak;
    std::vector<PLAYER *> strong;
    for (int i = 0; i < 4; ++i) {
        weak.push_back(listed(20, static_cast<uint8_t>(2 + i), farm));
        strong.push_back(listed(80, static_cast<uint8_t>(2 + i), low));
    }
    reorganize_levels(top, list, false);
    for (PLAYER *player : weak)
        EXPECT_TRUE(holds(farm->roster, player->player_id));
    for (PLAYER *player : strong)
        EXPECT_TRUE(holds(low->roster, player->player_id));
    EXPECT_EQ(count(farm->roster), 4);
    // A full review sends the strong ones up.
    list.clear();
    for (PLAYER *player : weak)
        list.push_back(player);
    for (PLAYER *player : strong)
        list.push_back(player);
    for (PLAYER *player : list)
        compute_player_values_seen_by(get_team_evaluator_id(*top), player);
    minor->rules_active_roster_limit = 4;
    reorganize_levels(top, list, true);
    int moved_up = 0;
    for (PLAYER *player : strong)
        moved_up += holds(farm->roster, player->player_id) ? 1 : 0;
    EXPECT_GT(moved_up, 0);
    EXPECT_EQ(count(farm->roster), 4);
}

TEST_F(Levels, AHumanRunOrganizationKeepsALockedPlayerOnHisTeam)
{
    minor->rules_active_roster_limit = 2;
    low_league->rules_active_roster_limit = 0;   // nobody is released
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "human-run" : "computer-run");
        top->human_team = human ? 1 : 0;
        list.clear();
        // The Double-A star is locked there; the weak locked Triple-A
        // player keeps his place above better ones.
        PLAYER *star = listed(95, 7, low);
        star->strategy_lock_to_team = 1;
        PLAYER *weak = listed(10, 7, farm);
        weak->strategy_lock_to_team = 1;
        std::vector<PLAYER *> others;
        for (int i = 0; i < 3; ++i)
            others.push_back(listed(60, 7));
        reorganize_levels(top, list, true);
        EXPECT_EQ(star->team_id, human ? low->team_id : farm->team_id);
        EXPECT_EQ(holds(farm->roster, weak->player_id), human);
        EXPECT_EQ(count(farm->roster), 2);
        for (PLAYER *player : list)
            EXPECT_NE(player->team_id, 0);
        for (PLAYER *player : others)
            EXPECT_NE(player->team_id, 0);
    }
}

TEST_F(Levels, OnlyTheFirstShortInjuryOfTheInfieldHoldsAPlace)
{
    major->allow_ghost_players = 1;   // no fill-up: only the passes place
    minor->rules_active_roster_limit = 3;
    low_league->rules_active_roster_limit = 0;
    const auto injured_shortstop = [&] {
        PLAYER *player = rated(farm, 50, 6, false);
        player->injury_left = 10;
        put(farm->disabled_list, player->player_id);
        return player;
    };
    struct CASE {
        const char *name;
        int injured;
        int placed;   // healthy players placed on the farm team
    };
    for (const CASE &c : {CASE{"none", 0, 3}, CASE{"one", 1, 2}, CASE{"two: one place", 2, 2}}) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(farm->disabled_list), std::end(farm->disabled_list), 0);
        for (int i = 0; i < c.injured; ++i)
            injured_shortstop();
        list.clear();
        std::vector<PLAYER *> healthy = {listed(60, 2), listed(60, 2), listed(60, 7)};
        reorganize_levels(top, list, true);
        int on_farm = 0;
        for (PLAYER *player : healthy)
            on_farm += holds(farm->roster, player->player_id) ? 1 : 0;
        EXPECT_EQ(on_farm, c.placed);
        for (PLAYER *player : healthy)   // back for the next case
            player->set_team(top->team_id, top->team_id, major->league_id);
        farm->roster.clear();
        low->roster.clear();
    }
}

// Past the fourth injured player of his own (by value, the higher first,
// equal values to the higher id) an affiliate places them before the
// passes, in that order.
TEST_F(Levels, InjuredPlayersPastTheFourthArePlacedInValueOrder)
{
    minor->rules_active_roster_limit = 10;
    low_league->rules_active_roster_limit = 0;
    std::vector<PLAYER *> injured;
    for (int16_t value : {600, 500, 500, 400, 300, 300, -100}) {
        PLAYER *player = listed(50, 7, farm);
        player->gm_values.overall_value = value;
        player->injury_is_injured = 1;
        player->injury_left = 10;
        injured.push_back(player);
    }
    // Out of id order in the list, so that the sort has work to do.
    std::swap(list[4], list[6]);
    std::swap(list[1], list[3]);
    reorganize_levels(top, list, true);
    std::vector<int32_t> on_farm;
    for (int32_t id : farm->roster)
        if (id)
            on_farm.push_back(id);
    ASSERT_GE(on_farm.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>(on_farm.begin(), on_farm.begin() + 3),
              (std::vector<int32_t>{injured[5]->player_id, injured[4]->player_id, injured[6]->player_id}));
}

// A player of the list on an affiliate's disabled list keeps his place
// there ahead of every pass, wherever in the list's slots he stands; the
// list's other ids (negative, or of nobody on the list) place nobody.
TEST_F(Levels, APlayerOnAnAffiliatesDisabledListStaysOnItsRosterFirst)
{
    minor->rules_active_roster_limit = 3;
    low_league->rules_active_roster_limit = 0;
    for (int i = 0; i < 4; ++i)
        listed(90, 7);
    PLAYER *elsewhere = rated(low, 20, 7, false);   // on the list of nobody here
    PLAYER *late = listed(10, 7, farm);
    PLAYER *last = listed(10, 2, low);
    const PLAYER *negated = listed(10, 7, farm);
    farm->disabled_list[0] = -negated->player_id;
    farm->disabled_list[8] = elsewhere->player_id;
    farm->disabled_list[150] = late->player_id;
    farm->disabled_list[TEAM_ROSTER_SLOTS - 1] = last->player_id;   // his team is below: he joins the farm
    reorganize_levels(top, list, true);
    EXPECT_EQ(farm->roster[0], late->player_id);
    EXPECT_EQ(farm->roster[1], last->player_id);
    EXPECT_EQ(late->team_id, farm->team_id);
    EXPECT_EQ(last->team_id, farm->team_id);
    EXPECT_FALSE(holds(low->roster, last->player_id));
    EXPECT_FALSE(holds(farm->roster, elsewhere->player_id));
    EXPECT_FALSE(holds(farm->roster, -negated->player_id));
}

TEST_F(Levels, SettingUpTheMinorLeagueSystemReviewsEveryAffiliate)
{
    minor->rules_active_roster_limit = 1;
    low_league->rules_active_roster_limit = 0;
    PLAYER *weak = rated(farm, 10, 7, false);
    PLAYER *strong = rated(low, 90, 7, false);
    PLAYER *up_top = rated(top, 90, 7, false);   // not an affiliate's: untouched
    set_up_minor_league_system(top, true);
    EXPECT_TRUE(holds(farm->roster, strong->player_id));
    EXPECT_EQ(strong->team_id, farm->team_id);
    EXPECT_TRUE(holds(low->roster, weak->player_id));
    EXPECT_EQ(up_top->team_id, top->team_id);
}

TEST_F(Levels, TheLevelAValueFits)
{
    major->allow_ghost_players = 1;
    major->value_grade_table[7] = 100;
    PLAYER *player = rated(top, 50, 7, false);
    player->roster_slot = 7;
    struct CASE {
        int16_t value;
        int level;
        bool borderline;
    };
    const CASE cases[] = {{90, 1, false}, {85, 1, true}, {84, 2, false}, {60, 3, false},
                          {48, 4, true},  {43, 5, false}, {37, 6, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.value);
        player->gm_values.overall_value = c.value;
        bool borderline = false;
        EXPECT_EQ(get_fitting_level(major, *player, &borderline), c.level);
        EXPECT_EQ(borderline, c.borderline);
    }
    // Against his own league without ghost players: a level 2 league.
    minor->value_grade_table[7] = 100;
    player->set_team(farm->team_id, top->team_id, minor->league_id);
    const CASE own[] = {{126, 1, false}, {120, 1, true}, {100, 2, false}, {79, 3, true}, {70, 3, false}};
    for (const CASE &c : own) {
        SCOPED_TRACE(c.value);
        player->gm_values.overall_value = c.value;
        bool borderline = false;
        EXPECT_EQ(get_fitting_level(low_league, *player, &borderline), c.level);
        EXPECT_EQ(borderline, c.borderline);
    }
    bool borderline = false;
    player->set_team(0, 0, 0);
    EXPECT_EQ(get_fitting_level(low_league, *player, &borderline), 50);
}

TEST_F(Levels, FortyManPlayersComeUpForSpringTraining)
{
    PLAYER *down = rated(farm, 50, 6);
    down->designated_for_assignment = 1;
    put(top->roster_40_man, down->player_id);
    PLAYER *loose = add_player("Loose", 6);
    put(top->roster_40_man, loose->player_id);
    recall_40_man_roster(top);
    EXPECT_EQ(down->team_id, top->team_id);
    EXPECT_TRUE(holds(top->roster, down->player_id));
    EXPECT_FALSE(holds(farm->roster, down->player_id));
    EXPECT_TRUE(holds(top->roster_40_man, down->player_id));
    EXPECT_FALSE(down->designated_for_assignment);
    EXPECT_FALSE(holds(top->roster_40_man, loose->player_id));
}

}   // namespace
