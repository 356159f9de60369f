// team_schedule_page_test.cpp - the team schedule calendar: doubleheaders,
// the All-Star Game's cell, results seen from the team, the weeks a month
// fills, the current month for month 0, games of unknown teams, the start
// time's zone and the template debugging switched off for the page.
#include "reports/teams/team_schedule_page.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"
#include "team_stats_page_fixture.h"

namespace {

class TeamSchedulePageTest : public TeamStatsPageFixture {
protected:
    TeamSchedulePageTest()
    {
        std::string page = "[%TITLE]|[%LINKS]|";
        for (int row = 1; row <= 6; ++row)
            page += "<L" + std::to_string(row) + ">[%LINE_" + std::to_string(row) + "]</L" + std::to_string(row) + ">";
        report_templates::write_template_file("team_scheduler_page.tpl", page);
        report_templates::write_template_file("team_scheduler_page_line.tpl",
                                              "[%DAY_1]/[%DAY_2]/[%DAY_3]/[%DAY_4]/[%DAY_5]/[%DAY_6]/[%DAY_7]");
        report_templates::write_template_file(
            "team_scheduler_page_day_table.tpl",
            "{[%DAY] [%VS_AT] [%TEAM_ID] [%TEAM_ABBR]|[%TIME]|[%HOME_AWAY_COLOR]|[%RESULT_COLOR]|[%RESULT]|[%GAME_ID]}");
        report_templates::write_template_file("team_scheduler_page_day_table_off.tpl", "{[%DAY] off}");
        report_templates::write_template_file("team_scheduler_page_day_table_empty.tpl", "{}");
        report_templates::write_template_file("team_scheduler_page_day_table_asg.tpl",
                                              "{[%DAY] asg [%TEAM_ABBR1] [%TEAM_ABBR2]}");
        report_templates::write_template_file("team_scheduler_page_day_table_asg_played.tpl",
                                              "{[%DAY] asg [%RESULT]}");
        for (const char *colour : {"won", "lost", "home", "away"})
            report_templates::write_template_file(
                (std::string("team_scheduler_page_color_") + colour + ".tpl").c_str(), colour);
        report_templates::write_template_file("team_scheduler_page_link_current.tpl", "<[%MONTH_STRING]>");
        report_templates::write_template_file("team_scheduler_page_link_other.tpl", "[%MONTH_STRING]");
        report_templates::write_template_file("team_scheduler_page_link_delimiter.tpl", ",");
    }

    // A game of the world's current month and year.
    SCHEDULED_GAME &game_on(int day, int32_t home, int32_t away, int away_runs = -1, int home_runs = -1,
                            int16_t type = GT_REGULAR)
    {
        SCHEDULED_GAME &game = add_game(home, away, 0, type);
        game.day = static_cast<uint8_t>(day);
        if (away_runs >= 0) {
            game.played = 1;
            game.runs0 = static_cast<uint8_t>(away_runs);
            game.runs1 = static_cast<uint8_t>(home_runs);
        }
        return game;
    }

    std::string schedule(int32_t month, int32_t team_id = 1)
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_schedule_page(&name, team_id, month));
        return teams_page(name.c_str());
    }

    // The cell of the day, between its braces.
    static std::string cell(const std::string &page, int day)
    {
        const size_t at = page.find("{" + std::to_string(day) + " ");
        return at == std::string::npos ? "<none>" : page.substr(at + 1, page.find('}', at) - at - 1);
    }

    std::string abbr(int32_t team_id) { return league.get_team(team_id)->abbr.c_str(); }
};

}   // namespace

TEST_F(TeamSchedulePageTest, ADoubleheaderShowsTheSecondGameAndBothResults)
{
    game_on(10, 1, 2, 2, 5);                                  // a win at home
    const int32_t second = game_on(10, 3, 1, 1, 4).game_id;   // a loss away
    game_on(11, 1, 3, 3, 3);                                  // a tie counts as no win
    game_on(12, 4, 1);                                        // to come
    const std::string page = schedule(7);
    // Each score opens its own game's box score.
    const auto box = [](int32_t game_id) {
        return "<a href=\"../box_scores/game_box_" + std::to_string(game_id) + ".html\">";
    };
    EXPECT_EQ(cell(page, 10), "10 @ 3 " + abbr(3) + " (2)|7:05 pm EST|away|won|" + box(second - 1) + "WIN, 5-2</a><br>"
                                  + box(second) + "LOSS, 1-4</a>|" + std::to_string(second));
    EXPECT_EQ(cell(page, 11).substr(cell(page, 11).find("|lost|")),
              "|lost|" + box(second + 1) + "LOSS, 3-3</a>|" + std::to_string(second + 1));
    EXPECT_EQ(cell(page, 12), "12 @ 4 " + abbr(4) + "|7:05 pm EST|away|||");
    EXPECT_EQ(cell(page, 13), "13 off");
}

TEST_F(TeamSchedulePageTest, TheAllStarGameTakesOnlyADayWithoutAGameOfTheTeam)
{
    game_on(14, 2, 3, 1, 2, GT_ALLSTAR);   // a day of its own
    game_on(15, 1, 2);
    game_on(15, 2, 4, -1, -1, GT_ALLSTAR);   // after the team's game: dropped
    game_on(16, 2, 4, -1, -1, GT_ALLSTAR);
    game_on(16, 4, 1);                       // after the All-Star Game: the team's
    const std::string page = schedule(7);
    EXPECT_EQ(cell(page, 14), "14 asg <a href=\"../box_scores/game_box_1.html\">2-1</a>");
    EXPECT_EQ(cell(page, 15), "15 vs 2 " + abbr(2) + "|7:05 pm EST|home|||");
    // The cell held a game before, so the team's counts as the second.
    EXPECT_EQ(cell(page, 16), "16 @ 4 " + abbr(4) + " (2)|7:05 pm EST|away|||");
    EXPECT_EQ(count_of(page, " asg "), 1);
}

TEST_F(TeamSchedulePageTest, TheGridFillsTheWeeksOfTheMonthFromSunday)
{
    // February 2026 has 28 days and starts on a Sunday.
    league.world->current_date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2026), CALENDAR_DAY(3));
    const std::string page = schedule(0);
    EXPECT_TRUE(has_teams_page("team_1_schedule_2.html"));
    EXPECT_EQ(page.rfind(std::string(league.get_team(1)->get_name_copy(true).c_str()) + " Schedule February 2026|", 0),
              0u);
    EXPECT_NE(page.find("|Jan,<Feb>,Mar,"), std::string::npos);
    EXPECT_EQ(block(page, "L1").substr(0, 15), "{1 off}/{2 off}");
    EXPECT_EQ(block(page, "L4").substr(block(page, "L4").size() - 8), "{28 off}");
    EXPECT_EQ(block(page, "L5"), "");
    EXPECT_EQ(block(page, "L6"), "");

    // July 2031 starts on a Tuesday: two empty cells before the 1st.
    league.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(3));
    EXPECT_EQ(block(schedule(7), "L1").substr(0, 12), "{}/{}/{1 off");
}

TEST_F(TeamSchedulePageTest, UnknownTeamsAndTheManagersZoneAndTheDebuggingSwitch)
{
    game_on(20, 1, 99);   // an opponent that is not there
    game_on(21, 2, 1);
    app_state.debug_report_templates = true;
    std::string page = schedule(7);
    EXPECT_TRUE(app_state.debug_report_templates);
    EXPECT_EQ(page.find("<!--"), std::string::npos);
    EXPECT_EQ(cell(page, 20), "20 off");
    // Without a manager the time stands as stored, without a zone.
    league.active_human_manager = nullptr;
    page = schedule(7);
    EXPECT_EQ(cell(page, 21), "21 @ 2 " + abbr(2) + "|7:05 pm|away|||");

    team_page_boxes.clear();
    VOND_STRING name;
    EXPECT_FALSE(write_team_schedule_page(&name, 0, 7));
    EXPECT_EQ(team_page_boxes, std::vector<std::string>{"Wrong Team ID in team scheduler page"});
    EXPECT_TRUE(app_state.debug_report_templates);
    app_state.debug_report_templates = false;
}
