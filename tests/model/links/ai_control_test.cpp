// ai_control_test.cpp - until the AI reads the manager's switches, the
// computer decides for a team only when no human runs it or its parent.
#include "model/links/ai.h"

#include <gtest/gtest.h>

#include "model/teams/team.h"
#include "support/recording_league.h"

namespace {

class AiControl : public RecordingLeagueFixture {};

bool always_computer(const TEAM &, int, bool)
{
    return true;
}

} // namespace

TEST_F(AiControl, TheComputerDecidesOnlyWhereNoHumanRuns)
{
    team(EAST_TEAM).human_team = 1;
    team(EAST_RIVAL).parent_team_id = EAST_TEAM;
    EXPECT_FALSE(team(EAST_TEAM).computer_handles(0));
    EXPECT_FALSE(team(EAST_RIVAL).computer_handles(2));   // through its parent
    EXPECT_TRUE(team(WEST_TEAM).computer_handles(0));

    const AI_CONTROL_LINK installed = {always_computer};
    install_ai_control_link(&installed);
    EXPECT_TRUE(team(EAST_TEAM).computer_handles(0));
    install_ai_control_link(nullptr);
    EXPECT_FALSE(team(EAST_TEAM).computer_handles(0));
}
