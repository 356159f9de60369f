// keep_bonus_test.cpp - what keeping a player is worth to the computer
// general manager, how the team's focus shifts it, and the foreigner room.
#include "ai/roster/keep_bonus.h"

#include <gtest/gtest.h>

#include "model/ratings/value_grades.h"
#include "support/organization_league.h"

namespace {

// The bonuses are sums and halves of decimal fractions that binary doubles cannot hold exactly, so
// the tests compare within this tolerance instead of for equality.
constexpr double NEAR = 1e-9;

// The constructor pins the season to 2025 and gives the league a rising salary ladder, so that a
// test can name a tier by its index and know what it pays.
class KeepBonus : public OrganizationFixture {
protected:
    KeepBonus()
    {
        major->season_year = 2025;
        // Tier 0 pays 100000 and tier 7 pays 800000. Since no two tiers are equal, a salary copied
        // from one entry reaches exactly that tier and none above it.
        for (int tier = 0; tier < 8; ++tier)
            major->rules_player_salary[tier] = 100000 * (tier + 1);
    }
    // Drafted long ago, no service, no contract worth a bonus.
    PLAYER *veteran(uint8_t position = 2)
    {
        PLAYER *player = player_on(top, "Vet", position);
        player->draft_year = 2015;
        player->age = 30;
        return player;
    }
};

// Checks several parts added together, then switches the league's financials off. The difference,
// 0.765 - 0.065 = 0.70, is what the salary, the contract and the recent signing bring; 0.065 is
// left for ten years and 30 days of service.
TEST_F(KeepBonus, TheWorkedExample)
{
    PLAYER *player = veteran();
    player->contract.is_major = 1;
    player->contract.years = 3;
    player->contract.current_year = 0;
    player->contract.salary[0] = major->rules_player_salary[7];
    // The field counts down from 90, so a higher number means a more recent signing.
    player->new_signing_days = 80;   // signed ten days ago
    player->mlb_service_years = 10;
    player->mlb_service_days = 30;
    EXPECT_NEAR(compute_roster_keep_bonus(*major, *player), 0.765, NEAR);
    major->rules_financials = 0;   // only the service half is left
    EXPECT_NEAR(compute_roster_keep_bonus(*major, *player), 0.065, NEAR);
}

// Each case changes a fresh neutral player in one respect, so a failure points at a single part of
// the sum. Changes to the league stay for the cases after it, which is why a case that depends on
// a league table sets its entries itself.
TEST_F(KeepBonus, EachPart)
{
    struct CASE {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing; what they need
        // from the league comes in as an argument.
        void (*set)(PLAYER *player, LEAGUE *league);
        double bonus;
    };
    const CASE cases[] = {
        {"nothing to keep him for", [](PLAYER *, LEAGUE *) {}, 0},
        {"the highest tier reached decides, halved",
         [](PLAYER *p, LEAGUE *l) { p->contract.salary[0] = l->rules_player_salary[4]; }, 0.1},
        {"a third-tier salary with years to run",
         [](PLAYER *p, LEAGUE *l) {
             // The second contract year is paid too, so the salary does not end with the current
             // season. Tier 3 then earns 0.1, as much as the halved tier 4 above.
             p->contract.salary[1] = p->contract.salary[0] = l->rules_player_salary[3];
             p->contract.years = 2;
         },
         0.1},
        {"an extension paying the first tier",
         [](PLAYER *p, LEAGUE *l) { p->contract_extension.salary[0] = l->rules_player_salary[1]; }, 0.15},
        {"a major-league signing of 60 days or fewer", [](PLAYER *p, LEAGUE *) { p->new_signing_days = 60; }, 0.1},
        {"a minor-league signing counts nothing",
         [](PLAYER *p, LEAGUE *) {
             p->new_signing_days = 80;
             p->contract.is_major = 0;
         },
         0},
        {"drafted this season", [](PLAYER *p, LEAGUE *) { p->draft_year = 2025; }, -0.04},
        {"drafted three seasons ago", [](PLAYER *p, LEAGUE *) { p->draft_year = 2022; }, -0.01},
        {"drafted four seasons ago", [](PLAYER *p, LEAGUE *) { p->draft_year = 2021; }, 0},
        {"out of options", [](PLAYER *p, LEAGUE *) { p->options_used = 3; }, 0.02},
        {"out of options and on waivers",
         [](PLAYER *p, LEAGUE *) {
             p->options_used = 3;
             p->is_on_waivers = 1;
         },
         0},
        {"out of options, young and of more talent than his position's average",
         [](PLAYER *p, LEAGUE *l) {
             // Being out of options gives 0.02 and being young with talent above the average (501
             // against 500) another 0.10, together 0.12.
             p->options_used = 3;
             p->age = 25;
             p->gm_values.talent_value = 501;
             l->potential_grade_table[2] = 500;
         },
         0.12},
        {"the same for a closer, against the closers",
         [](PLAYER *p, LEAGUE *l) {
             p->position = POSITION_PITCHER;
             p->role = CLASS_CLOSER;
             p->options_used = 3;
             p->age = 25;
             p->gm_values.talent_value = 501;
             // The entry for position 2 is put out of reach at 900, so a talent of 501 earns the
             // bonus only if it is measured against the closers' 500.
             l->potential_grade_table[2] = 900;
             l->potential_grade_table[CLASS_CLOSER] = 500;
         },
         0.12},
        {"he must be active", [](PLAYER *p, LEAGUE *) { p->must_be_active = 1; }, 0.15},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = veteran();
        c.set(player, major);
        EXPECT_NEAR(compute_roster_keep_bonus(*major, *player), c.bonus, NEAR);
    }
}

// Focus 0 gives nothing whatever the age or service. Focus 1 moves with service, from -0.07 with
// none to 0.05 at eight years. Focus 2 favours the young and marks down players past 30: at five
// years of service, age 30 gives 0 and age 31 gives -0.03.
TEST_F(KeepBonus, TheFocusBonus)
{
    struct CASE {
        uint8_t focus;
        uint8_t service_years;
        int16_t age;
        double bonus;
    };
    const CASE cases[] = {
        {0, 0, 22, 0},      {0, 12, 39, 0},     {1, 0, 30, -0.07},  {1, 1, 30, -0.05}, {1, 3, 30, -0.03},
        {1, 5, 30, 0},      {1, 7, 30, 0.03},   {1, 8, 30, 0.05},   {2, 1, 26, 0.12},  {2, 0, 26, 0.1},
        {2, 5, 38, -0.08},  {2, 5, 34, -0.05},  {2, 5, 31, -0.03},  {2, 5, 30, 0},     {2, 5, 27, 0},
    };
    PLAYER *player = veteran();
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "focus " << int(c.focus) << ", " << int(c.service_years)
                                        << " years, age " << c.age);
        // One player serves for the whole table, which works because the focus, service and age
        // are set anew for each row.
        top->team_focus = c.focus;
        player->mlb_service_years = c.service_years;
        player->age = c.age;
        EXPECT_NEAR(compute_focus_bonus(*top, *player), c.bonus, NEAR);
    }
}

// The limits are given as total, pitchers, hitters. A total of -1 bars foreigners, while 0 means
// that the limit in question does not apply. The counts are of foreigners already there, so one
// more fits only while the count is below the limit: with a total of 3, one hitter and one pitcher
// leave room, two and one do not.
TEST(ForeignerLimits, WhoMayStillJoin)
{
    struct CASE {
        const char *name;
        FOREIGNER_LIMITS limits;
        bool is_foreign;
        bool is_pitcher;
        int hitters;
        int pitchers;
        bool allowed;
    };
    const CASE cases[] = {
        {"a domestic player under any limit", {-1, 1, 1}, false, true, 9, 9, true},
        {"no limit", {0, 0, 0}, true, false, 9, 9, true},
        {"no foreigners at all", {-1, 0, 0}, true, false, 0, 0, false},
        {"the total, pitchers and hitters together", {3, 0, 0}, true, false, 1, 1, true},
        {"the total reached", {3, 0, 0}, true, true, 2, 1, false},
        {"a pitchers' limit before the total", {9, 1, 0}, true, true, 0, 1, false},
        {"a pitchers' limit leaves hitters to the total", {3, 1, 0}, true, false, 1, 1, true},
        {"a hitters' limit", {9, 0, 2}, true, false, 2, 0, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.limits.allow(c.is_foreign, c.is_pitcher, c.hitters, c.pitchers), c.allowed);
    }
}

// Checks that the limits are taken from the league's rules and that a player counts as foreign
// when his nation differs from the league's, here 2 against 1.
TEST_F(KeepBonus, RoomForAForeignerFollowsTheLeaguesRules)
{
    major->nation_id = 1;
    // With this off, the league's nation decides who is foreign, not the team's.
    major->foreigner_limit_by_team_nation = 0;
    major->rules_foreigner_limit = -1;   // 65535 stored: none allowed
    PLAYER *abroad = veteran();
    abroad->nation_id = 2;
    PLAYER *home = veteran();
    home->nation_id = 1;
    EXPECT_FALSE(has_room_for_foreigner(*top, *major, *abroad, 0, 0));
    EXPECT_TRUE(has_room_for_foreigner(*top, *major, *home, 0, 0));
    major->rules_foreigner_limit = 2;
    EXPECT_TRUE(has_room_for_foreigner(*top, *major, *abroad, 1, 0));
    // One hitter and one pitcher already make up the total of 2, so there is no room although
    // neither group has a limit of its own here.
    EXPECT_FALSE(has_room_for_foreigner(*top, *major, *abroad, 1, 1));
}

}   // namespace
