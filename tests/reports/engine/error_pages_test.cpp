// error_pages_test.cpp - the browser's error pages show what they were
// given escaped, and a list page has a cell for every column of every row.
#include "reports/engine/error_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

namespace {

using report_templates::write_template_file;

// Gives the error and list pages tiny templates that print little more than their tokens, so a
// test can compare a whole page with a short string.
class ErrorPagesTest : public LeagueFixture {
protected:
    ErrorPagesTest()
    {
        // Comes first because the tests write their pages into the league's folders.
        EXPECT_TRUE(league.set_up_league_folders());
        // Compression is off so that line feeds and blanks in the output can be compared exactly.
        app_state.compress_report_html = false;
        app_state.current_league_id = 1;
        // The shipped set goes in before the short templates, which then replace the ones under
        // test.
        report_templates::install_shipped_templates();
        write_template_file("head_bits.tpl", "");
        write_template_file("page_header_wide.tpl", "[[%LEAGUE_ABBR]]");
        write_template_file("page_footer.tpl", "");
        write_template_file("page_bottom_line.tpl", "");
        // The first four letters of the file name, "erro" or "help", open the template, so the
        // page itself tells which of the two was used.
        for (const char *name : {"error_file_not_found_page.tpl", "help_error_file_not_found_page.tpl"})
            write_template_file(name, std::string(name, 4) + "[%HEAD_BITS][%PAGE_HEADER_WIDE][%PATH]|[%FILENAME]");
        write_template_file("error_page_too_big.tpl", "[%URL]");
        write_template_file("online_league_status.tpl", "[%CONTENT]");
        write_template_file("player_list_from_table_header.tpl", "[%TITLE]/[%FILTER]/[%PAGE_HEADER_WIDE]\n");
        // The leading h tells heading cells from row cells, which otherwise print the same line,
        // alignment and value.
        write_template_file("player_list_from_table_td_header.tpl", "h[%LINE][%ALIGN]=[%VALUE] ");
        write_template_file("player_list_from_table_td.tpl", "[%LINE][%ALIGN]=[%VALUE] ");
        write_template_file("player_list_from_table_newline.tpl", "\n");
        write_template_file("player_list_from_table_footer.tpl", "|end");
    }
    // app_state outlives the fixture, so the league id set in the constructor is put back to 0.
    ~ErrorPagesTest() override { app_state.current_league_id = 0; }

    const FOLDER &pages() const { return *league.html_leagues_folder; }
    std::string page(const char *name) const { return file_text(pages().native_path(name)); }

    // As a member it is constructed before the constructor body writes templates and destroyed
    // after the destructor body has run.
    REPORT_TEMPLATES_SCOPE scope;
};

REPORT_TABLE_CELL text_cell(const char *text, bool right = false)
{
    REPORT_TABLE_CELL cell;
    cell.text = text;
    cell.right_aligned = right;
    return cell;
}

}   // namespace

TEST_F(ErrorPagesTest, AMissingPageNamesWhatWasMissingEscaped)
{
    for (const bool help : {false, true}) {
        SCOPED_TRACE(help);
        // Both passes write the same file name, so the second replaces the first page and the
        // check on its opening letters would notice an old one.
        EXPECT_STREQ(make_file_not_found_page(pages(), help, "a/<b>", "x\"&.html").c_str(), "file_not_found.html");
        EXPECT_EQ(page("file_not_found.html"),
                  std::string(help ? "help" : "erro") + "[FL]a/&lt;b&gt;|x&quot;&amp;.html");
    }
    FOLDER missing;
    missing.set_path("/nonexistent/kvrn", false);
    // Even a folder that does not exist gives back the page's name.
    EXPECT_STREQ(make_file_not_found_page(missing, false, "p", "f").c_str(), "file_not_found.html");
}

TEST_F(ErrorPagesTest, TheTooBigPageLinksTheMovedFileWithForwardSlashes)
{
    EXPECT_TRUE(make_page_too_big_page(pages(), "report.html"));
    const std::string url = page("report.html");
    EXPECT_EQ(url.rfind("file://localhost/", 0), 0u) << url;
    // The folder's path brings its own leading slash, which must not double the one after
    // localhost.
    EXPECT_EQ(url.find("localhost//"), std::string::npos) << url;
    EXPECT_EQ(url.find('\\'), std::string::npos);
    // "toolong_report.html" is 19 characters long, so this compares the very end of the address.
    EXPECT_EQ(url.substr(url.size() - 19), "toolong_report.html");
    EXPECT_NE(url.find(pages().path() + 1), std::string::npos) << url;
}

TEST_F(ErrorPagesTest, TheStatusIsEscapedBeforeItsLinesBreak)
{
    // Escaping after the breaks were put in would turn them into visible text. A carriage return
    // with its line feed gives one break, not two.
    EXPECT_STREQ(make_online_league_status_page("one <b>\r\ntwo & co\nthree").c_str(), "online_league_status.html");
    EXPECT_EQ(file_text(league.import_export_folder->native_path("online_league_status.html")),
              "one &lt;b&gt;<br>two &amp; co<br>three");
}

TEST_F(ErrorPagesTest, StarsRoundToTheNearestWholeStar)
{
    // Halves go up, so 0.5 is already "1 star" and 2.5 is 3, while 4.49 stays at 4. Zero and one
    // have their own wording.
    const std::pair<double, const char *> cases[] = {
        {2.5, "3 stars"}, {0.4, "No star"}, {1.0, "1 star"}, {0.5, "1 star"}, {4.49, "4 stars"}, {0.0, "No star"}};
    for (const auto &[stars, text] : cases)
        EXPECT_EQ(report_star_text(stars), text) << stars;
}

TEST_F(ErrorPagesTest, AListPageHasTheHeadingAndTheRowsOfThePageOnScreen)
{
    REPORT_TABLE_COPY table;
    // A heading takes the first of the three texts that is not empty: "Name" wins over "N", and
    // the third column falls through to its last text.
    table.columns = {{"Name", "N", ""}, {"", "AGE", ""}, {"", "", "Stars <tip>"}};
    // A cell of this kind prints empty, even though it has text.
    REPORT_TABLE_CELL value;
    value.kind = REPORT_CELL_KIND::VALUE;
    value.text = "hidden";
    REPORT_TABLE_CELL stars;
    stars.kind = REPORT_CELL_KIND::STARS;
    stars.stars = 2.5;
    stars.right_aligned = true;
    table.rows = {{text_cell("Off page")},
                  {text_cell("Al & Bo"), text_cell("23", true), stars},
                  {text_cell("Cy"), value, stars},
                  {text_cell("Di")}};
    // Both ends are included: rows 1 to 3 are written and row 0 is not. Line numbers restart on
    // the page, with 0 for the heading and then 1, 2, 1.
    table.first_row = 1;
    table.last_row = 3;
    FOLDER folder;
    VOND_STRING name;
    // Folder and name are filled in by the call, so they can be used only after it succeeds.
    ASSERT_TRUE(write_player_list_from_table(&folder, &name, "Roster", "Age < 30", table));
    // The last row has one cell for three columns and is filled up with two empty, left-aligned
    // ones.
    EXPECT_EQ(file_text(folder.native_path(name.c_str())),
              "Roster/Age &lt; 30/[FL]\n"
              "h0l=Name h0r=AGE h0r=Stars &lt;tip&gt; \n"
              "1l=Al &amp; Bo 1r=23 1r=3 stars \n"
              "2l=Cy 2l= 2r=3 stars \n"
              "1l=Di 1l= 1l= |end");
    EXPECT_NE(std::string(folder.path()).find("news/html/temp"), std::string::npos);
}
