// team_roster_page_test.cpp - the team roster page: which blocks a top
// team, a farm team and a team of a feeding league get, the position
// groups and their order, the organisation's designated players.
#include "reports/teams/team_roster_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league.h"
#include "team_stats_page_fixture.h"

namespace {

// Writes the roster page through tiny templates that print little but tokens and separators, then
// compares whole blocks as strings. The page template wraps each block in a letter tag, and
// block() picks a block out by that letter. The constructor makes team 2 the farm team of team 1,
// so one league serves both the page of a parent and that of its affiliate. A test fills the
// roster lists first and calls roster() afterwards, because the page is a file that shows the
// lists as they stand at that call.
class TeamRosterPageTest : public TeamStatsPageFixture {
protected:
    TeamRosterPageTest()
    {
        report_templates::write_template_file("team_roster_page.tpl", "[%TITLE]|<A>[%Active_Roster]</A><M>[%40_Men_Roster]</M>"
                                                                      "<D>[%Disabled_List]</D><X>[%DFA_List]</X>");
        report_templates::write_template_file("team_roster_page_data_block_header.tpl", "#[%TITLE]|[%TITLE_UPPER]#");
        report_templates::write_template_file("team_roster_page_data_header.tpl", "[[%TITLE]]");
        report_templates::write_template_file("team_roster_page_data_line.tpl",
                                              "([%LINE]|[%PLAYER_NAME]|[%Pos]|[%Uniform Number])");
        report_templates::write_template_file("team_roster_page_data_footer.tpl", "$");
        // The link is set from both sides, the farm's parent id and the parent's affiliate slot,
        // so the two teams agree on who belongs to whom.
        TEAM &farm = *league.get_team(2);
        farm.parent_team_id = 1;
        league.get_team(1)->affiliate_team_ids[0] = 2;
        set_list(farm.active_roster, {&add_player("Fay", "Farm", 7, 2)});
        set_list(farm.disabled_list, {&add_player("Hurt", "Farm", 8, 2)});
    }

    // Position 1 puts the player in the pitchers' group; the role then decides his text (SP, MR or
    // CL) and his place within it.
    PLAYER &pitcher(const char *first, uint8_t role)
    {
        PLAYER &player = add_player(first, "Arm", 1);
        player.role = role;
        return player;
    }

    std::string roster(int32_t team_id)
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_roster_page(&name, team_id));
        EXPECT_EQ(name.c_str(), "team_" + std::to_string(team_id) + "_roster_page.html");
        return teams_page(name.c_str());
    }
};

}   // namespace

TEST_F(TeamRosterPageTest, TheActiveRosterIsGroupedByPositionInTheRosterOrder)
{
    PLAYER &closer = pitcher("Cal", ROLE_CLOSER);
    PLAYER &starter = pitcher("Sid", ROLE_STARTER);
    PLAYER &reliever = pitcher("Rex", ROLE_RELIEVER);
    PLAYER &zack = add_player("Zack", "Catch", 2);
    PLAYER &abe = add_player("Abe", "Catch", 2);
    PLAYER &hitter = add_player("Dee", "Aitch", 10);
    PLAYER &short_stop = add_player("Sal", "Short", 6);
    PLAYER &unplaced = add_player("Nemo", "None", 0);
    // The list mixes positions and names, so the expected order can't come from the slots:
    // starter, reliever, closer, then Abe before Zack although Zack is listed first. The line
    // number alternates 1 and 2 straight across the group headings, so Abe opens the catchers with
    // a 2.
    set_list(league.get_team(1)->active_roster, {&closer, &hitter, &zack, &starter, &short_stop, &abe, &reliever});
    set_list(league.get_team(1)->roster_40_man, {&unplaced, &hitter});
    const std::string page = roster(1);
    EXPECT_EQ(page.rfind("Roster Page|", 0), 0u);
    EXPECT_EQ(block(page, "A"), "#Active Roster|ACTIVE ROSTER#[Pitchers](1|Arm, Sid|SP|12)(2|Arm, Rex|MR|12)"
                                "(1|Arm, Cal|CL|12)[Catchers](2|Catch, Abe|C|12)(1|Catch, Zack|C|12)"
                                "[Infielders](2|Short, Sal|SS|12)[Outfielders](1|Aitch, Dee|DH|12)$");
    // Without a position a player takes the group before him: the active
    // roster's last for the first of the 40-man roster.
    EXPECT_EQ(block(page, "M"), "#40-Man Roster|40-MAN ROSTER#[Outfielders](1|None, Nemo|-|12)(2|Aitch, Dee|DH|12)$");
    EXPECT_EQ(block(page, "D"), "");   // nobody on the disabled list
}

TEST_F(TeamRosterPageTest, OnlyTheHeadOfAnOrganisationListsItsDesignatedPlayers)
{
    PLAYER &own = add_player("Dan", "Own", 5);
    own.designated_for_assignment = 1;
    PLAYER &farmhand = add_player("Dale", "Far", 9, 2);
    farmhand.designated_for_assignment = 1;
    PLAYER &kept = add_player("Ken", "Kept", 4);
    set_list(league.get_team(1)->roster.edit(), {&own, &kept});
    set_list(league.get_team(2)->roster.edit(), {&farmhand});
    set_list(league.get_team(1)->roster_40_man, {&kept});
    // Dale is on team 2's roster but shows on the parent's page, as the second line. Ken carries
    // no designation and stays out.
    std::string page = roster(1);
    EXPECT_EQ(block(page, "X"), "#Designated For Assignment|DESIGNATED FOR ASSIGNMENT#[Player](1|Own, Dan|3B|12)"
                                "(2|Far, Dale|RF|12)$");
    EXPECT_NE(block(page, "M"), "");

    // The farm team: its active roster and disabled list only.
    page = roster(2);
    EXPECT_EQ(block(page, "A"), "#Active Roster|ACTIVE ROSTER#[Outfielders](1|Farm, Fay|LF|12)$");
    EXPECT_EQ(block(page, "D"), "#Disabled List|DISABLED LIST#[Player](1|Farm, Hurt|CF|12)$");
    EXPECT_EQ(block(page, "M"), "");
    EXPECT_EQ(block(page, "X"), "");

    // A league that feeds another keeps neither block at its top team.
    league.get_league(1)->feeder_for_league_id = 5;
    // The flags and the 40-man list are unchanged since the first page of team 1, so the two empty
    // blocks come from the feeder field alone.
    page = roster(1);
    EXPECT_EQ(block(page, "M"), "");
    EXPECT_EQ(block(page, "X"), "");
}
