// template_test.cpp - the roster template's arithmetic, and the roster size
// a team's signing templates take from its leagues.
#include "ai/roster/template.h"

#include <gtest/gtest.h>

#include <array>

#include "support/organization_league.h"

namespace {

// Needs of slots 10..14: designated hitter, rotation, bullpen, infield and
// outfield bench.
using NEEDS = std::array<int, 5>;

// Copies five consecutive entries of the need array, so the slots from SLOT_DESIGNATED_HITTER on
// must keep the order in which NEEDS lists them.
NEEDS needs_of(const ROSTER_TEMPLATE &roster_template)
{
    NEEDS needs{};
    for (int i = 0; i < 5; ++i)
        needs[i] = roster_template.need[SLOT_DESIGNATED_HITTER + i];
    return needs;
}

TEST(RosterTemplate, Arithmetic)
{
    // The settings are braced in the order roster size, designated hitter, rotation size,
    // relievers' use, pitcher stamina and last the flag for the counts, which is off where a row
    // leaves it out.
    struct CASE {
        const char *name;
        ROSTER_TEMPLATE_SETTINGS settings;
        NEEDS needs;
    };
    // With two catchers and seven fielders fixed, the first row makes 2 + 7 + 1 + 5 + 4 + 3 + 3 =
    // 25. Short rosters do not add up to their size: the row of 17 needs 2 + 7 + 1 + 3 + 2 = 15
    // players, the row of 16 only 13.
    const CASE cases[] = {
        {"the worked check: two places off the bullpen, 25 in all", {25, true, 5, 0, 0}, {1, 5, 4, 3, 3}},
        {"no designated hitter: a reliever more", {25, false, 5, 0, 0}, {0, 5, 5, 3, 3}},
        {"relievers used very often hold nothing off the bullpen", {25, true, 5, 2, 0}, {1, 5, 6, 2, 2}},
        {"relievers used often: nothing held off either", {25, true, 5, 1, 0}, {1, 5, 6, 2, 2}},
        {"the same without a designated hitter", {25, false, 5, 1, 0}, {0, 5, 7, 2, 2}},
        {"a low stamina adds nothing to the extra places", {25, true, 5, 0, -1}, {1, 5, 5, 2, 3}},
        {"a one-man rotation adds a bench place", {25, true, 1, 0, 0}, {1, 1, 7, 3, 4}},
        {"below 24 players one place more", {23, true, 5, 2, 0}, {1, 5, 5, 1, 2}},
        {"17 players: one place more, 22 places at most", {17, true, 3, 2, 0}, {1, 3, 2, 0, 0}},
        {"a roster of 16 two more", {16, true, 3, 2, 0}, {1, 3, 0, 0, 0}},
        {"22 places or fewer: no benches, a bullpen short by 22 - R", {19, true, 5, 0, 0}, {1, 5, 0, 0, 0}},
        {"the counts with Normal relievers: one reliever fewer, one bench place more",
         {25, true, 5, 0, 0, true}, {1, 5, 3, 3, 4}},
        {"the counts with Very Often relievers: the same as the signings'", {25, true, 5, 2, 0, true},
         {1, 5, 6, 2, 2}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        const ROSTER_TEMPLATE roster_template = make_roster_template(c.settings);
        // Compares the five needs as one array; the fixed needs of the catchers and fielders are
        // checked apart, since no setting may move them.
        EXPECT_EQ(needs_of(roster_template), c.needs);
        EXPECT_EQ(roster_template.need[SLOT_CATCHER], 2);
        for (int slot = SLOT_FIRST_BASE; slot <= SLOT_RIGHT_FIELD; ++slot)
            EXPECT_EQ(roster_template.need[slot], 1);
        EXPECT_EQ(roster_template.roster_size, c.settings.roster_size);
        // A new template has needs only; nobody is counted into a slot yet.
        for (int16_t filled : roster_template.filled)
            EXPECT_EQ(filled, 0);
    }
}

TEST(RosterTemplate, TheWorkedCheckAddsUpToTheRoster)
{
    const ROSTER_TEMPLATE roster_template = make_roster_template({25, true, 5, 0, 0});
    int total = 0;
    // Sums the whole array, not just the five variable slots, so a stray need in an otherwise
    // unused entry would show up here too.
    for (int16_t need : roster_template.need)
        total += need;
    EXPECT_EQ(total, 25);
}

class RosterTemplateSize : public OrganizationFixture {};

TEST_F(RosterTemplateSize, TheTopLeaguesLimitAndAMinorLeaguesOwnCappedAt25)
{
    struct CASE {
        uint16_t top_limit;
        uint16_t minor_limit;
        int top_size;
        int farm_size;
    };
    // A limit of 0 means none is set: the top team falls back to 25, and the affiliate takes the
    // top team's size, even 26. Only a minor league's own limit is capped, so 30 becomes 25 while
    // 22 stands.
    const CASE cases[] = {{0, 0, 25, 25}, {26, 0, 26, 26}, {26, 30, 26, 25}, {24, 22, 24, 22}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.top_limit << " / " << c.minor_limit);
        major->rules_active_roster_limit = c.top_limit;
        minor->rules_active_roster_limit = c.minor_limit;
        EXPECT_EQ(template_roster_size(*top), c.top_size);
        EXPECT_EQ(template_roster_size(*farm), c.farm_size);
    }
}

TEST_F(RosterTemplateSize, SettingsComeFromTheTeamsSubLeagueAndTheTopLeague)
{
    // Only the first sub-league gets the designated hitter, so the top team and the south team
    // must differ below although they share a league.
    major->sub_leagues.get(0)->designated_hitter = 1;
    major->strategy.strategy_relievers = -1;
    major->strategy.strategy_pitcher_stamina = 1;
    major->strategy.strategy_rotation_size = 4;
    minor->strategy.strategy_rotation_size = 6;   // an affiliate's league does not decide
    const ROSTER_TEMPLATE_SETTINGS top_settings = template_settings(*top, 25);
    EXPECT_TRUE(top_settings.designated_hitter);
    EXPECT_FALSE(template_settings(*south, 25).designated_hitter);
    const ROSTER_TEMPLATE_SETTINGS farm_settings = template_settings(*farm, 24);
    // Both teams must show the top league's values; a rotation of 6 for the affiliate would mean
    // its own league had been read.
    for (const ROSTER_TEMPLATE_SETTINGS &settings : {top_settings, farm_settings}) {
        EXPECT_EQ(settings.rotation_size, 4);
        EXPECT_EQ(settings.relievers_use, -1);
        EXPECT_EQ(settings.pitcher_stamina, 1);
    }
    EXPECT_EQ(farm_settings.roster_size, 24);
}

}   // namespace
