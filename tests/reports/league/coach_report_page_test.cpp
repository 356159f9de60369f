// coach_report_page_test.cpp - the coach and human manager pages: the file
// name rules, the header's position, the managing history's post-season
// texts, the manager page's coach-only tokens and the picture both halves
// of the coach page name.
#include "reports/players/coach_report_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "league_pages_fixture.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/report_page_writers.h"
#include "utilities/game_value_text.h"

namespace {

// The tokens only the coach page sets.
const char *const COACH_ONLY[] = {"TEAM_NAME", "HandleRookies", "FatigueRecovery", "BornIn", "Height",
                                  "Weight", "NormalOccupation", "Salary", "DurationLeft"};

// Works by replacing the report templates with ones that print each token by its name, so a test
// reads values straight off the written page and never depends on the real layout.
class CoachReportPageTest : public LeaguePagesFixture {
protected:
    CoachReportPageTest()
    {
        // Both pages get the same token list. The manager page therefore prints the coach-only
        // tokens too, and a test can tell an empty one from an absent one. PAGE_HEADER_COACH must
        // stay ahead of COACHPHOTO and LEAGUENAME, because the picture test reads the header's
        // copy first and the body's copy after it.
        for (const char *name : {"coach_report_page.tpl", "human_manager_report_page.tpl"})
            show_tokens(name, {"TITLE", "COACH_NAME", "PAGE_HEADER_COACH", "COACHPHOTO", "LEAGUENAME", "TEAM_NAME",
                               "HandleRookies", "FatigueRecovery", "BornIn", "Height", "Weight",
                               "NormalOccupation", "Salary", "DurationLeft", "ManagingHistory"});
        // The literal "<header" and its closing ">" are the landmarks by which tests find the
        // header and the place where the body goes on.
        report_templates::write_template_file("page_header_coach.tpl",
                                              "<header POSITION=[%POSITION]; COACHPHOTO=[%COACHPHOTO]; "
                                              "LEAGUENAME=[%LEAGUENAME];>");
        // The "|" ends each history row, so that several rows can be compared as one joined
        // string.
        show_tokens("coach_report_managing_history.tpl", {"Year", "J", "WPct", "Finish", "PostSeasonWins"}, "|");
    }

    // Takes the file name that a page writer handed back, so a test also proves that the name
    // leads to the written file.
    std::string coaches_page(const std::string &name) const
    {
        return file_text(league.html_coaches_folder->native_path(name.c_str()));
    }

    // Appends a season in which only the year and the two post-season flags differ. The fixed
    // values are what the tests expect in print: pct 0.6 as .600, pos 1 as 1st and, on the coach
    // page, occupation 2 as Manager. The history owns the row; the returned reference survives
    // later growth of the vector because the row itself lives on the heap.
    static TEAM_HISTORY &add_row(std::vector<std::unique_ptr<TEAM_HISTORY>> &history, int32_t year, bool playoffs,
                                 bool champion)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->year = year;
        row->team_id = 1;
        row->league_id = 1;
        row->occupation = 2;
        row->pos = 1;
        row->pct = 0.6;
        row->made_playoffs = playoffs ? 1 : 0;
        row->won_playoffs = champion ? 1 : 0;
        history.push_back(std::move(row));
        return *history.back();
    }

    // Between the marker and the next ";".
    static std::string token_in(const std::string &text, const std::string &name, size_t from = 0)
    {
        // The search is a plain text match, so a name that is the tail of a longer token's name
        // would also hit that one. A start of npos finds nothing.
        const size_t at = text.find(name + "=", from);
        // A visible text instead of an empty string keeps checks for an empty value from passing
        // when the template lost the token.
        if (at == std::string::npos)
            return "<missing " + name + ">";
        // The extra 1 skips the "=". In "POSITION=General Manager;" the value starts at 9 and the
        // ";" is at 24, which gives 15 characters. Without a ";" the length is huge and substr
        // stops at the end of the text.
        const size_t start = at + name.size() + 1;
        return text.substr(start, text.find(';', start) - start);
    }
};

}   // namespace

TEST_F(CoachReportPageTest, TheNameIsSetAlsoWhenNoPersonIsThere)
{
    // Covers zero, a negative id and the first id past the last coach.
    for (const int32_t id : {0, -3, league_fixture::COACH_COUNT + 1}) {
        VOND_STRING coach_name;
        VOND_STRING manager_name;
        EXPECT_FALSE(write_coach_report_page(id, &coach_name));
        EXPECT_FALSE(write_human_manager_report_page(id, &manager_name));
        // The id goes into the name unchanged, so -3 gives "coach_-3.html". Callers may use the
        // name even though the writer returned false.
        EXPECT_EQ(coach_name.c_str(), "coach_" + std::to_string(id) + ".html");
        EXPECT_EQ(manager_name.c_str(), "human_manager_" + std::to_string(id) + ".html");
        EXPECT_FALSE(league.html_coaches_folder->file_exists(coach_name.c_str()));
    }
}

TEST_F(CoachReportPageTest, TheHeaderShowsTheStaffJobOnlyForACoachOfAKind)
{
    COACH &coach = *league.get_coach(1);
    coach.team_id = 1;
    coach.league_id = 1;
    coach.occupation = 3;
    // The occupation stays at 3 while the kind changes, which shows that the header's job needs
    // both: kind 0 leaves it empty, kind 4 brings out the text for occupation 3. NormalOccupation
    // follows the kind alone in both passes.
    for (const uint8_t kind : {uint8_t{0}, uint8_t{4}}) {
        coach.position = kind;
        VOND_STRING name;
        ASSERT_TRUE(write_coach_report_page(1, &name));
        const std::string page = coaches_page(name.c_str());
        EXPECT_EQ(token_in(page, "POSITION"), kind == 0 ? "" : get_staff_position_text(3, true).c_str()) << kind;
        EXPECT_EQ(token_in(page, "NormalOccupation"), get_coach_type_text(kind, true).c_str()) << kind;
    }
}

TEST_F(CoachReportPageTest, AClublessCoachsHeaderNamesHimAFreeAgent)
{
    // Takes the place of the constructor's header template. Markup is needed here because the test
    // looks at what becomes of the HTML around the league, team and logo tokens when the coach has
    // no club.
    report_templates::write_template_file(
        "page_header_coach.tpl",
        "<span class=\"page_header_logo\" id=\"team_logo_[%TEAM_ID]\"><img src=\"[%TEAM_LOGO_50]\" alt=\"\"></span>\n"
        "<div class=\"page_header_league\"><span>[%LEAGUENAME]</span> ([%LEAGUE_ABBR]) - <span>[%TEAMNAME]</span>, "
        "<span title=\"[%TEAMNICK]\">[%TEAM_STATUS]</span></div><h1>[%FULL_NAME]</h1>");
    COACH &coach = *league.get_coach(1);
    coach.team_id = 1;
    coach.league_id = 1;
    VOND_STRING name;
    ASSERT_TRUE(write_coach_report_page(1, &name));
    const std::string hired = coaches_page(name.c_str());
    EXPECT_EQ(hired.find("Free Agent"), std::string::npos) << hired;
    EXPECT_NE(hired.find("</span>, <span title="), std::string::npos) << hired;
    EXPECT_NE(hired.find("<span class=\"page_header_logo\" id=\"team_logo_1\"><img src="), std::string::npos);
    // The same coach is written a second time under the same name, which is why the first page was
    // read into its own string before this.
    coach.team_id = 0;
    coach.league_id = 0;
    ASSERT_TRUE(write_coach_report_page(1, &name));
    const std::string alone = coaches_page(name.c_str());
    // The leading "=" comes from the body's PAGE_HEADER_COACH token. It proves that the league
    // block is now the very first thing in the header, with no logo before it.
    EXPECT_NE(alone.find("=<div class=\"page_header_league\">Free Agent</div><h1>"), std::string::npos) << alone;
    EXPECT_EQ(alone.find("() - ,"), std::string::npos) << alone;
    EXPECT_EQ(alone.find("page_header_logo"), std::string::npos) << alone;
}

TEST_F(CoachReportPageTest, HistoryRowsReadTheBestOfTheirPostSeasonFlags)
{
    COACH &coach = *league.get_coach(1);
    // The rows must follow directly after "ManagingHistory=", so nothing may stand before the
    // three added here.
    coach.history.clear();
    add_row(coach.history, 2028, false, false);
    add_row(coach.history, 2029, true, false);
    // The champion's row has the playoff flag set as well; the title has to win over it.
    add_row(coach.history, 2030, true, true);
    VOND_STRING name;
    ASSERT_TRUE(write_coach_report_page(1, &name));
    const std::string page = coaches_page(name.c_str());
    const std::string rows[] = {"Year=2028;J=Manager;WPct=.600;Finish=1st;PostSeasonWins=-;|",
                                "Year=2029;J=Manager;WPct=.600;Finish=1st;PostSeasonWins=Made Playoffs;|",
                                "Year=2030;J=Manager;WPct=.600;Finish=1st;PostSeasonWins=Won Championship;|"};
    // One search for the joined rows checks their order and that nothing stands between them, not
    // just that each is present.
    EXPECT_NE(page.find("ManagingHistory=" + rows[0] + rows[1] + rows[2]), std::string::npos) << page;
}

TEST_F(CoachReportPageTest, TheManagerPageLeavesTheCoachTokensEmptyAndHisRowsWithoutAJob)
{
    auto made = std::make_unique<HUMAN_MANAGER>();
    made->set_first_name(&league, "Moe");
    made->set_last_name(&league, "Hand");
    made->team_id = 2;
    made->league_id = 1;
    add_row(made->history, 2030, true, true);
    league.add_human_manager(std::move(made));
    // The new manager was added last, so the count serves as his id. The pointer "made" is empty
    // after the move and must not be used.
    const int32_t id = league.human_managers.count();
    VOND_STRING name;
    ASSERT_TRUE(write_human_manager_report_page(id, &name));
    const std::string page = coaches_page(name.c_str());
    EXPECT_EQ(token_in(page, "TITLE"), "Manager Report for Moe Hand");
    EXPECT_EQ(token_in(page, "POSITION"), "General Manager");
    // The expected value is an empty string, which differs from the "<missing" text, so each token
    // has to be on the page with nothing in it.
    for (const char *token : COACH_ONLY)
        EXPECT_EQ(token_in(page, token), "") << token;
    // The row has occupation 2, which the coach page prints as Manager; here the job must stay
    // blank all the same.
    EXPECT_NE(page.find("J=;"), std::string::npos);
    EXPECT_NE(page.find("PostSeasonWins=Won Championship;"), std::string::npos);
}

TEST_F(CoachReportPageTest, BodyAndHeaderNameThePictureInThePicturesFolder)
{
    COACH &coach = *league.get_coach(1);
    coach.team_id = 1;
    coach.league_id = 1;
    VOND_STRING name;
    // No picture file there yet: the site's default picture, never a
    // missing file.
    ASSERT_TRUE(league.person_pictures_folder);
    const std::string file = coach.get_picture_path().c_str();
    ASSERT_FALSE(file.empty());
    // Removing a file that does not exist is no error, so this works whether or not the fixture
    // made one.
    std::filesystem::remove(league.person_pictures_folder->native_path(file.c_str()));
    ASSERT_TRUE(write_coach_report_page(1, &name));
    std::string page = coaches_page(name.c_str());
    size_t header = page.find("<header");
    EXPECT_EQ(token_in(page, "COACHPHOTO", header), "../images/default_profile_picture.png");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // page is written again. Its content is no real picture; the test only needs the file to
    // exist.
    std::ofstream(league.person_pictures_folder->native_path(file.c_str()), std::ios::binary) << "png";
    ASSERT_TRUE(write_coach_report_page(1, &name));
    page = coaches_page(name.c_str());
    // The picture path changed the page's length, so the header's position has to be searched
    // anew.
    header = page.find("<header");
    const std::string header_picture = token_in(page, "COACHPHOTO", header);
    // Starting at the header's ">" skips the header's own COACHPHOTO and reaches the body's.
    const std::string body_picture = token_in(page, "COACHPHOTO", page.find(">", header));
    EXPECT_EQ(header_picture, "../images/person_pictures/" + file);
    EXPECT_EQ(body_picture, header_picture);
    // The header names the league, the body its abbreviation.
    EXPECT_EQ(token_in(page, "LEAGUENAME", header), league.get_league(1)->name.c_str());
    EXPECT_EQ(token_in(page, "LEAGUENAME", page.find(">", header)), league.get_league(1)->abbr.c_str());
}

TEST_F(CoachReportPageTest, TheReportRunReachesBothPagesByTheirKeys)
{
    REPORT_PAGE_REQUEST request;
    request.person_id = 1;
    request.key = REPORT_KEY_COACH_REPORT;
    EXPECT_EQ(write_report_page(request), "coach_1.html");
    request.key = REPORT_KEY_HUMAN_MANAGER_REPORT;
    // The expected name depends on whether the fixture has a human manager, so the check holds in
    // both cases.
    EXPECT_EQ(write_report_page(request), league.human_managers.count() > 0 ? "human_manager_1.html" : "");
    // The key is still the manager's. Unlike the direct page writers, which set a name even for id
    // 0, the report run answers with an empty string.
    request.person_id = 0;
    EXPECT_EQ(write_report_page(request), "");
}
