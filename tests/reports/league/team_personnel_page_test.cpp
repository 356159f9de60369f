// team_personnel_page_test.cpp - the team personnel page: the human
// manager first, then the owner and the staff in slot order, the striping
// over both kinds of line, coach ages, empty slots and a wrong team id.
#include "reports/teams/team_personnel_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "team_stats_page_fixture.h"

namespace {

// Checks the team personnel page: which people it lists, in what order, and with what age,
// contract and striping. The constructor empties the staff posts of teams 1 and 2 and fixes the
// date, so a test starts without staff and fills the posts it needs with ids from coach. After
// that, personnel writes the page and returns its content without the title. Posts must be set
// before that call, because the page is read once from the written file.
class TeamPersonnelPageTest : public TeamStatsPageFixture {
protected:
    TeamPersonnelPageTest()
    {
        report_templates::write_template_file("team_personnel_page.tpl", "[%TITLE]|[%CONTENT]");
        report_templates::write_template_file("team_personnel_line.tpl",
                                              "([%CLASS]|[%Coach_Name]|[%Occupation]|[%Age]|[%YearsLeft])");
        // Angle brackets set a human manager's line apart from the round ones of the staff, so the
        // expected text shows which template was used.
        report_templates::write_template_file("team_personnel_line_hm.tpl",
                                              "<[%CLASS]|[%HM_Name]|[%Occupation]|[%Exp]>");
        for (int32_t id = 1; id <= 2; ++id) {
            TEAM &team = *league.get_team(id);
            team.head_scout = team.manager = team.general_manager = team.pitching_coach = team.hitting_coach =
                team.bench_coach = team.doctor = team.owner = 0;
            team.scouts0 = team.scouts1 = team.scouts2 = team.scouts3 = team.scouts4 = 0;
        }
        // Ages depend on today's date. On 1 July 2031 a coach born in 1971 is 60 or 59, depending
        // on the birthday.
        league.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    }

    COACH &coach(int index, uint8_t occupation, int birth_month, int birth_day)
    {
        // Alters a coach the league already has; the caller puts the returned player_id into a
        // team's post.
        COACH &made = *league.get_coach(index);
        made.occupation = occupation;
        made.date_of_birth.set_date(CALENDAR_MONTH(birth_month), CALENDAR_YEAR(1971), CALENDAR_DAY(birth_day));
        made.contract_years = 2;
        return made;
    }

    std::string personnel(int32_t team_id = 1)
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_personnel_page(&name, team_id));
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(team_id) + "_personnel.html");
        const std::string page = teams_page(name.c_str());
        // Drops the title up to the first bar. Without a bar, npos + 1 wraps to 0 and the whole
        // page comes back.
        return page.substr(page.find('|') + 1);
    }
};

}   // namespace

TEST_F(TeamPersonnelPageTest, TheHumanManagerComesFirstThenTheOwnerThenTheStaffInSlotOrder)
{
    HUMAN_MANAGER &manager = *league.human_managers.get(0);
    manager.experience = 4;
    TEAM &team = *league.get_team(1);
    team.owner = coach(1, 13, 7, 1).player_id;          // 60 today: born on this day and month
    team.general_manager = coach(2, 1, 7, 2).player_id;  // still 59 until tomorrow
    // Born on 1 January, so already 60. The page puts this post ahead of the general manager,
    // although it is set later here.
    team.head_scout = coach(3, 6, 1, 1).player_id;
    // Born on the last day of the year, so still 59.
    team.scouts2 = coach(4, 9, 12, 31).player_id;
    team.scouts0 = 777;                                  // names no coach: no line
    const std::string first = league.get_coach(1)->get_full_name(false).c_str();
    const std::string gm = league.get_coach(2)->get_full_name(false).c_str();
    const std::string director = league.get_coach(3)->get_full_name(false).c_str();
    const std::string scout = league.get_coach(4)->get_full_name(false).c_str();
    // The stripe starts with the human manager's "g" and alternates through the staff. The unknown
    // id 777 uses up no stripe, as the scout's "g" follows the general manager's blank.
    EXPECT_EQ(personnel(), "<g|Ada Quill|General Manager|4>(|" + first + "|Owner|60|2)(g|" + director +
                               "|Scouting Director|60|2)(|" + gm + "|General Manager|59|2)(g|" + scout +
                               "|Scout|59|2)");
}

TEST_F(TeamPersonnelPageTest, ATeamWithNeitherManagerNorStaffHasAnEmptyContentAndAWrongIdNoFile)
{
    // The page is still written and the call succeeds; just the part after the title is empty.
    EXPECT_EQ(personnel(2), "");
    VOND_STRING name;
    EXPECT_FALSE(write_team_personnel_page(&name, 0));
    // Comparing the whole list also proves that the refused id raised exactly one message.
    EXPECT_EQ(team_page_boxes, std::vector<std::string>{"Wrong Team ID in team roster page"});
}
