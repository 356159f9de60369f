// managers_pages_test.cpp - the managers index and leaders: who is listed,
// a coach's managing rows on the index against all his rows on the
// leaders page, seasons counted once, and boxes of at most 50 lines.
#include "reports/history/managers_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "reports/history/history_report.h"

namespace {

// Gives managers and coaches season rows with known results and compares the managers index and
// the leaders page with the text expected. The fixture empties the histories that came with the
// league and installs templates that print the tokens, and lines for coaches end in a marker of
// their own. Each test adds rows first and then asks for a page, so the page reflects the rows
// present at that moment.
constexpr uint8_t OCCUPATION_MANAGER = 0;
// Marks a season in which a coach did not manage. The index leaves its wins and losses out, and
// the leaders page counts them.
constexpr uint8_t OCCUPATION_BENCH_COACH = 1;

class ManagersPagesTest : public HistoryPagesFixture {
protected:
    // Clears the histories but keeps the people. Managers and coaches of the fixture stay in the
    // league and must not be listed while they have no rows.
    ManagersPagesTest()
    {
        for (int32_t i = 0; i < league.human_managers.count(); ++i)
            league.human_managers.get(i)->history.clear();
        for (int32_t i = 0; i < league.coaches.count(); ++i)
            league.coaches.get(i)->history.clear();
        report_templates::write_template_file("history_all_managers_table_start.tpl", "<start [%SUBTITLE]>\n");
        report_templates::write_template_file("history_all_managers_headline.tpl", "");
        report_templates::write_template_file("history_all_managers_table_end.tpl", "<end>\n");
        // Managers and coaches share this token list, so the expected lines differ only in their
        // ending.
        const std::initializer_list<const char *> index_tokens = {
            "CLASS", "Manager_Name", "Years", "FromTo", "G", "W", "L", "WPct", "BestFinish", "WorstFinish",
            "PlayoffApp", "Championships"};
        show_tokens("history_all_managers_line.tpl", index_tokens, "\n");
        show_tokens("history_all_managers_coach_line.tpl", index_tokens, " (coach)\n");
        report_templates::write_template_file("history_all_managers_leaders_table_start.tpl", "<start>\n");
        report_templates::write_template_file("history_all_managers_leaders_table_end.tpl", "<end>\n");
        report_templates::write_template_file("history_all_managers_leaders_box_start.tpl", "<box [%Title]>\n");
        report_templates::write_template_file("history_all_managers_leaders_box_end.tpl", "</box>\n");
        report_templates::write_template_file("history_all_managers_leaders_table_cell.tpl", "[%BOX]");
        show_tokens("history_all_managers_leaders_line_manager.tpl", {"CLASS", "Manager_ID", "VALUE"}, "\n");
        // Coaches are printed by Coach_ID and managers by Manager_ID, so a line written with the
        // wrong template is noticed.
        show_tokens("history_all_managers_leaders_line_coach.tpl", {"CLASS", "Coach_ID", "VALUE"}, " (coach)\n");
    }

    static void row(std::vector<std::unique_ptr<TEAM_HISTORY>> &rows, int32_t year, int16_t wins, int16_t losses,
                    uint8_t place, uint8_t occupation = OCCUPATION_MANAGER, int32_t league_id = 1)
    {
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = year;
        season->league_id = league_id;
        season->w = wins;
        season->l = losses;
        // Games are derived from the record, so a row of 0 wins and 0 losses is a season without
        // games.
        season->g = static_cast<int16_t>(wins + losses);
        season->position_in_division = place;
        season->made_playoffs = place == 1;
        // A title needs first place and more than 90 wins: 95 wins in first place give one, 80
        // wins in first place only a playoff appearance.
        season->won_playoffs = place == 1 && wins > 90;
        season->occupation = occupation;
        rows.push_back(std::move(season));
    }

    HUMAN_MANAGER &manager(const char *last_name)
    {
        auto added = std::make_unique<HUMAN_MANAGER>();
        added->set_first_name(&league, "Max");
        added->set_last_name(&league, last_name);
        // The address is taken before ownership passes to the league, because the unique_ptr is
        // empty after the move. The league owns the manager from then on.
        HUMAN_MANAGER *kept = added.get();
        league.add_human_manager(std::move(added));
        return *kept;
    }

    // Type 85 is the index and type 86 the leaders page, both for league 1.
    std::string page(int32_t type)
    {
        return content_of(history_page(make_history_report("", type, 1, -1, -1, -1, -1, -1, -1, -1)));
    }
};

TEST_F(ManagersPagesTest, TheIndexListsManagersAndManagingCoachesWithTheirRecords)
{
    league.world->use_coaches = 1;
    // His three rows in league 1 add up to 120-82, or .594 over 202 games. Counting the row in
    // league 5 would stretch his years to 2031.
    HUMAN_MANAGER &two_teams = manager("Able");
    row(two_teams.history, 2029, 60, 40, 2);
    row(two_teams.history, 2030, 50, 30, 1);   // two teams in one season count one year
    row(two_teams.history, 2030, 10, 12, 4);
    row(two_teams.history, 2031, 0, 0, 3, OCCUPATION_MANAGER, 5);   // another league's row
    HUMAN_MANAGER &general_manager = manager("Baker");
    // A manager who acts only as general manager is left off the index, however good his record.
    general_manager.act_as_gm_only = 1;
    row(general_manager.history, 2030, 80, 20, 1);
    HUMAN_MANAGER &no_games = manager("Cole");
    row(no_games.history, 2031, 0, 0, 3);
    // The managing rows give 95 + 40 wins and 5 + 60 losses: 135-65, .675. The bench season of
    // 2028 adds nothing to them, nor to the playoff count, but is one of the 3 in Years.
    COACH &coach = *league.coaches.get(0);
    coach.set_last_name(&league, "Dunn");
    row(coach.history, 2028, 70, 30, 1, OCCUPATION_BENCH_COACH);
    row(coach.history, 2029, 95, 5, 1);
    row(coach.history, 2030, 40, 60, 5);
    // He has only a bench season, so the index has no line for him.
    COACH &bench_coach = *league.coaches.get(1);
    row(bench_coach.history, 2030, 40, 60, 5, OCCUPATION_BENCH_COACH);
    // The test sets only the last name. The first comes from the fixture, so the full name is read
    // from the coach.
    const std::string coach_name = coach.get_full_name(false).c_str();
    const std::string listed =
        "<start Managers Index>\n"
        "CLASS=g;Manager_Name=Max Able;Years=2;FromTo=2029-2030;G=202;W=120;L=82;WPct=.594;BestFinish=1st;"
        "WorstFinish=4th;PlayoffApp=1;Championships=0;\n"
        "CLASS=;Manager_Name=Max Cole;Years=1;FromTo=2031-2031;G=0;W=0;L=0;WPct=.000;BestFinish=3rd;"
        "WorstFinish=3rd;PlayoffApp=0;Championships=0;\n"
        "CLASS=g;Manager_Name=" + coach_name + ";Years=3;FromTo=2029-2030;G=200;W=135;L=65;WPct=.675;"
        "BestFinish=1st;WorstFinish=5th;PlayoffApp=1;Championships=1; (coach)\n"
        "<end>\n";
    EXPECT_EQ(page(85), listed);
    // Without the complete coaching system no coach is listed; a deleted
    // manager never is.
    league.world->use_coaches = 0;
    no_games.deleted = 1;
    // Cuts Able's line out of the longer text: it starts after the first line break and ends where
    // the first unshaded line, Cole's, begins.
    EXPECT_EQ(page(85), "<start Managers Index>\n" + listed.substr(listed.find('\n') + 1, listed.find("CLASS=;") -
                                                                                           listed.find('\n') - 1) +
                            "<end>\n");
}

TEST_F(ManagersPagesTest, LeadersBoxesCountAllOfACoachsRowsAndHoldFiftyLinesAtMost)
{
    league.world->use_coaches = 1;
    COACH &coach = *league.coaches.get(0);
    // Counted on this page: 70-30 and 95-5 make 165-35, which is .825 and 130 wins above the
    // losses.
    row(coach.history, 2028, 70, 30, 1, OCCUPATION_BENCH_COACH);
    row(coach.history, 2029, 95, 5, 1);
    // The managers have 0 to 51 wins and 10 losses each, so with the coach there are 53 candidates
    // for 50 places.
    for (int i = 0; i < 52; ++i) {
        HUMAN_MANAGER &added = manager(("M" + std::to_string(100 + i)).c_str());
        row(added.history, 2030, static_cast<int16_t>(i), 10, 2);
    }
    // The best of the managers is deleted: he still takes one of the 50.
    league.human_managers.get(league.human_managers.count() - 1)->deleted = 1;
    const std::string leaders = page(86);
    // Two lines for the page's frame, two for the frame of each of the four boxes, and 49 people
    // in each box.
    EXPECT_EQ(times_in(leaders, "\n"), 2 + 4 * 2 + 4 * 49);
    const size_t wins = leaders.find("<box Wins>\n");
    const size_t pct = leaders.find("<box Win&#37;>\n");
    ASSERT_NE(pct, std::string::npos);
    // The box heading is 11 characters long with its line break. The length taken includes the
    // break at the end of the first entry, so the whole line is compared.
    EXPECT_EQ(leaders.substr(wins + 11, leaders.find('\n', wins + 11) - wins - 10),
              "CLASS=g;Coach_ID=" + std::to_string(coach.player_id) + ";VALUE=165 (.825); (coach)\n");
    EXPECT_NE(leaders.find("VALUE=.825 (165-35); (coach)"), std::string::npos);
    EXPECT_NE(leaders.find("VALUE=130 (165-35); (coach)"), std::string::npos);
    // The shading runs on: 49 lines a box, so the second box starts unshaded.
    EXPECT_EQ(leaders.compare(pct + 15, 7, "CLASS=;"), 0);
    // 51 wins belong to the deleted manager alone, so his line must not appear.
    EXPECT_EQ(leaders.find("VALUE=51 "), std::string::npos);
}

TEST_F(ManagersPagesTest, WithoutAnyoneToListThePagesKeepTheirFrame)
{
    EXPECT_EQ(page(85), "<start Managers Index>\n<end>\n");
    // The four boxes are opened and closed even when nobody fills them.
    EXPECT_EQ(page(86), "<start>\n<box Wins>\n</box>\n<box Win&#37;>\n</box>\n<box Losses>\n</box>\n"
                        "<box W &gt; .500>\n</box>\n<end>\n");
}

}   // namespace
