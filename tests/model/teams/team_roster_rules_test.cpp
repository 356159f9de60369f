// team_roster_rules_test.cpp - which roster rule a team breaks first, and
// when no rule is checked at all.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league_structure.h"
#include "support/organization_league.h"

namespace {

class TeamRosterRules : public OrganizationFixture {
protected:
    // count players on the team's active roster (and its playoff roster).
    void staff(TEAM *team, int count, bool playoff = false)
    {
        for (int i = 0; i < count; ++i) {
            PLAYER *player = player_on(team, "Roll");
            if (playoff)
                put(team->playoff_roster, player->player_id);
        }
    }
    // The opponent is always the rival, so from this call on the rival counts as a playoff team
    // too. Tests that need him out of the playoffs must check him first.
    void enter_playoffs(TEAM *team)
    {
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->team_id0 = team->team_id;
        fixture->team_id1 = rival->team_id;
        major->playoff_fixtures.add(std::move(fixture));
    }
    std::string check(const TEAM *team)
    {
        // The text starts with a known word, so one string comparison covers both results: "ok:
        // unchanged" means that no rule was broken and that the text was left alone.
        VOND_STRING text("unchanged");
        const bool broken = team->check_roster_rules(&text);
        return (broken ? "" : "ok: ") + std::string(text.c_str());
    }
};

} // namespace

TEST_F(TeamRosterRules, NothingIsCheckedOutsideTheSeasonAndThePlayoffs)
{
    for (uint8_t state : {LEAGUE_STATE_PRESEASON, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_OFFSEASON}) {
        major->league_state = state;
        EXPECT_EQ(check(top), "ok: unchanged");   // an empty roster would be too few
    }
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The same empty roster that passed in the three states above is now too small.
    EXPECT_EQ(check(top), "Too few players on active roster.");
}

TEST_F(TeamRosterRules, GhostPlayersFillAMinorRosterButDoNotStretchIt)
{
    major->allow_ghost_players = 1;
    EXPECT_EQ(check(farm), "ok: unchanged");
    // The limit is set on the minor league itself, and the message shows that the check uses it:
    // four players against three gives (4/3). Ghost players make up for missing men but do not
    // raise the limit.
    minor->rules_active_roster_limit = 3;
    staff(farm, 4);
    EXPECT_EQ(check(farm), "Too many players on active roster (4/3).");
}

TEST_F(TeamRosterRules, TheFirstBrokenRuleIsReported)
{
    staff(top, 12);
    PLAYER *foreigner = player_on(top, "Abroad");   // the 13th
    foreigner->nation_id = 99;
    put(top->roster_40_man, foreigner->player_id);
    // Together with the foreigner this puts two players on the 40-man roster, enough to break a
    // limit of 1.
    put(top->roster_40_man, top->roster[0]);
    major->rules_expanded_roster_limit = 40;
    struct CASE {
        const char *name;
        uint16_t active_limit;
        bool expanded;
        int16_t foreigner_limit;
        uint16_t forty_limit;
        const char *expected;
    };
    // Some rows break several rules at once to fix their order. The "active limit" row also breaks
    // the foreigner and 40-man limits, yet reports the active roster; the foreigner row also
    // breaks the 40-man limit. A foreigner limit of 0 means no limit, and -1 means that none is
    // allowed.
    const CASE cases[] = {
        {"within every limit", 25, false, 0, 40, "ok: unchanged"},
        {"active limit", 12, false, -1, 1, "Too many players on active roster (13/12)."},
        {"expanded rosters", 12, true, 0, 40, "ok: unchanged"},
        {"no foreigner allowed", 25, false, -1, 1, "Too many foreigners on active roster (1)."},
        {"one foreigner allowed", 25, false, 1, 40, "ok: unchanged"},
        {"40-man limit", 25, false, 0, 1, "Too many players on 40-man roster (2/1)."},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets all four limits anew, so no row depends on the one before it.
        major->rules_active_roster_limit = c.active_limit;
        major->rosters_expanded = c.expanded;
        major->rules_foreigner_limit = c.foreigner_limit;
        major->rules_secondary_roster_limit = c.forty_limit;
        EXPECT_EQ(check(top), c.expected);
    }
}

TEST_F(TeamRosterRules, InThePlayoffs)
{
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    major->postseason_roster_rules = 0;
    major->rules_active_roster_limit = 11;
    // Twelve players exceed the limit of 11, but it is not applied to a team outside the pairings.
    // This must run before enter_playoffs(), which pairs the rival with the top team.
    staff(rival, 12);
    EXPECT_EQ(check(rival), "ok: unchanged");   // out of the playoffs: only too few counts
    staff(top, 12, true);
    enter_playoffs(top);
    EXPECT_EQ(check(top), "Too many players on active roster (12/11).");
    // Both lists hold the same twelve players, so the message alone tells which of them was
    // counted.
    major->postseason_roster_rules = 1;
    EXPECT_EQ(check(top), "Too many players on playoff roster (12/11).");
    for (int32_t &slot : top->playoff_roster)
        slot = 0;
    // The active roster still has its twelve men; the emptied playoff roster alone breaks the
    // rule.
    EXPECT_EQ(check(top), "Too few players on playoff roster.");
}

TEST_F(TeamRosterRules, TheFortyManRuleIsNeverAppliedToAMinorLeague)
{
    minor->rules_secondary_roster_limit = 1;
    // Twelve players keep the farm team clear of the "too few" rule, so the two 40-man entries
    // against a limit of 1 are the one thing that could fail.
    staff(farm, 12);
    put(farm->roster_40_man, farm->roster[0]);
    put(farm->roster_40_man, farm->roster[1]);
    EXPECT_EQ(check(farm), "ok: unchanged");
}
