// zeft_league_browser_test.cpp - the filter document (checked by Python's
// XML parser), the search against the fake server, the results grid, the
// league's web site and the request to join with its three answers.
#include "dialogs/online/zeft_league_browser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "zeft_dialog_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The conditions element's attributes as Python's xml.etree reads them,
// one "name=value" a line, or "parse error".
std::string parsed_by_python(const std::string &document, const std::string &folder)
{
    // The file goes into the folder given by the caller, and its path becomes the script's first
    // argument. The path is not quoted in the command, so the folder's name must hold no spaces or
    // shell characters.
    const std::string path = folder + "/filter.xml";
    // The stream is a temporary that closes at the end of this statement, so the document is
    // completely on disk before Python opens it.
    std::ofstream(path, std::ios::binary) << document;
    // The script stands inside double shell quotes, so its own strings use single quotes, and
    // chr(10) spares a backslash. Sorting fixes the order of the attributes, whatever their order
    // in the document. A missing conditions element raises an exception too and so also prints the
    // parse error text.
    const std::string command =
        "python3 -c \"import sys, xml.etree.ElementTree as E\n"
        "try:\n"
        "    c = E.parse(sys.argv[1]).getroot().find('conditions')\n"
        "    print(''.join(k + '=' + v + chr(10) for k, v in sorted(c.attrib.items())), end='')\n"
        "except Exception:\n"
        "    print('parse error')\" "
        + path;
    std::string output;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t got = 0;
        // The buffer has no terminating zero, so each piece is appended with the length that was
        // read.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

// Makes one league of a search reply. Title and link go in unescaped, so they must contain no XML
// special characters. The fixed attributes decide the cells and the tooltip expected further down:
// format 2 shows as "Fictional" and rosters 1 as "Historical".
std::string world_record(int id, const char *title, bool open, const char *link)
{
    return "<WORLD worldid=\"" + std::to_string(id) + "\" title=\"" + title + "\" openforgmrequests=\""
           + (open ? "1" : "0") + "\" league_link=\"" + link
           + "\" number_of_teams=\"12\" league_format=\"2\" league_rosters=\"1\" sims_per_week=\"3\" "
             "days_per_sim=\"2\" use_scouts=\"1\" league_description=\"A league\"/>";
}

// The remembered filter lives outside the browser and outlasts it, which is the feature under test
// but would also carry a choice from one test into the next. It is therefore set to -1, no choice,
// both before and after each test.
class ZeftLeagueBrowserTest : public ZeftDialogTest {
protected:
    void SetUp() override
    {
        ZeftDialogTest::SetUp();
        std::fill(zeft_remembered_filter(), zeft_remembered_filter() + ZEFT_FILTER_LIST_COUNT, int16_t(-1));
        ASSERT_TRUE(log_in());
    }
    void TearDown() override
    {
        std::fill(zeft_remembered_filter(), zeft_remembered_filter() + ZEFT_FILTER_LIST_COUNT, int16_t(-1));
        ZeftDialogTest::TearDown();
    }
    ZEFT_LEAGUE_BROWSER *open_browser() { return open(new ZEFT_LEAGUE_BROWSER(0, ignore_opener)); }
    // Calls the browser's handler directly. Its return code is handed to the test and not acted
    // upon, so a test that gets a removal code has to remove the dialog itself.
    static int act(ZEFT_LEAGUE_BROWSER *browser, WM_SCREEN_OBJECT *source, intptr_t id)
    {
        return ZEFT_LEAGUE_BROWSER::handle_callback(source, reinterpret_cast<intptr_t>(browser), id);
    }
    // Two leagues found, the first open for requests; the results shown.
    ZEFT_LEAGUE_BROWSER *browser_with_results()
    {
        ZEFT_LEAGUE_BROWSER *browser = open_browser();
        // Queued before the click because the search is sent within the callback. The results
        // appear only after a frame has run.
        server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>" + world_record(31, "Open League", true,
                                                                                   "http://open.example.org/")
                                      + world_record(32, "Closed League", false, "http://closed.example.org/")));
        act(browser, browser->start_search_button(), ZEFT_BROWSER_START_SEARCH);
        frames();
        // Drops the search from the record, so the tests start with an empty list of requests.
        server.reset();
        return browser;
    }
    // Reads a cell whether it holds a label or a button. An empty cell gives an empty string,
    // since a `dynamic_cast` of null is null, and the last heading and the closed league's last
    // column count on that.
    static std::string cell_text(WM_GRID *grid, int row, int column)
    {
        WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
        if (auto *label = dynamic_cast<WM_SCRIPT *>(cell))
            return label->get_text();
        if (auto *button = dynamic_cast<WM_BUTTON *>(cell))
            return button->get_caption();
        return "";
    }
};

TEST_F(ZeftLeagueBrowserTest, FilterDocumentsAreWellFormedAndCarryOnlyWhatIsSet)
{
    const int16_t none[5] = {-1, -1, -1, -1, -1};
    // -1 leaves an attribute out while 0 is a real choice. These values give league_format 0,
    // use_scouts 1 and financials 0, and leave out the two lists between them.
    const int16_t some[5] = {0, -1, 1, -1, 0};
    // Each case has the exact document text and the attributes after parsing. Surrounding spaces
    // are trimmed from the name, and a name of spaces alone counts as none. The third case escapes
    // quotes, ampersand and angle brackets, and Python must read back the original characters. A
    // team number of 0 is left out.
    struct CASE {
        const char *text;
        int32_t teams_min, teams_max;
        const int16_t *lists;
        const char *document_tail;   // after "<conditions"
        const char *attributes;      // as Python reads them
    } cases[] = {
        {"", 0, 0, none, " /></worldsfilter>", ""},
        {"   ", 0, 0, none, " /></worldsfilter>", ""},
        {" Big \"A\" & <B> 'C' ", 10, 0, none,
         " leaguename=\"Big &quot;A&quot; &amp; &lt;B&gt; &#39;C&#39;\" teamsmin=\"10\" /></worldsfilter>",
         "leaguename=Big \"A\" & <B> 'C'\nteamsmin=10\n"},
        {"", 0, 24, some,
         " teamsmax=\"24\" league_format=\"0\" use_scouts=\"1\" financials=\"0\" /></worldsfilter>",
         "financials=0\nleague_format=0\nteamsmax=24\nuse_scouts=1\n"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        const std::string document = make_worlds_filter_document(c.text, c.teams_min, c.teams_max, c.lists);
        // The exact text pins the order and the escaping; the check after it lets an independent
        // parser confirm that the document is well formed.
        EXPECT_EQ(document, std::string("<?xml version='1.0'?><worldsfilter><conditions") + c.document_tail);
        EXPECT_EQ(parsed_by_python(document, home.path()), c.attributes);
    }
}

TEST_F(ZeftLeagueBrowserTest, TheTeamNumbersCountOnlyAboveZero)
{
    ZEFT_LEAGUE_BROWSER *browser = open_browser();
    // Zero, an empty field, a word and a negative number all mean that there is no lower limit.
    for (const char *minimum : {"0", "", "many", "-3"}) {
        SCOPED_TRACE(minimum);
        browser->search_field(1)->set_text(minimum);
        VOND_STRING document;
        browser->make_filter_xml(&document);
        EXPECT_EQ(std::string(document.c_str()).find("teamsmin"), std::string::npos);
    }
    // Field 1 still holds "-3" from the last pass, so this also shows that the upper limit is
    // written without a valid lower one.
    browser->search_field(2)->set_text("16");
    VOND_STRING document;
    browser->make_filter_xml(&document);
    EXPECT_NE(std::string(document.c_str()).find(" teamsmax=\"16\""), std::string::npos);
}

TEST_F(ZeftLeagueBrowserTest, AChosenListEntryIsRememberedForTheNextBrowser)
{
    ZEFT_LEAGUE_BROWSER *browser = open_browser();
    WM_LIST_BOX *rosters = browser->filter_list(ZEFT_FILTER_ROSTERS);
    ASSERT_NE(rosters, nullptr);
    // Selecting changes the list box; the value is remembered by the callback on the next line,
    // whose id is 5000 plus the index of the list.
    rosters->select_item_by_value(2, true);
    act(browser, rosters, 5000 + ZEFT_FILTER_ROSTERS);
    EXPECT_EQ(zeft_remembered_filter()[ZEFT_FILTER_ROSTERS], 2);
    // The first browser is removed before the second opens, so the selection found there has to
    // come from the remembered filter.
    remove_dialog_from_screen(page->area_root(), browser, true);
    frames();
    ZEFT_LEAGUE_BROWSER *again = open_browser();
    EXPECT_EQ(again->filter_list(ZEFT_FILTER_ROSTERS)->get_selected_value(), 2);
    // A list that was not touched still has -1, so remembering one choice does not spill into
    // another.
    EXPECT_EQ(again->filter_list(ZEFT_FILTER_FORMAT)->get_selected_value(), -1);
}

TEST_F(ZeftLeagueBrowserTest, ASearchSendsTheFilterAndShowsTheLeaguesFound)
{
    ZEFT_LEAGUE_BROWSER *browser = open_browser();
    EXPECT_FALSE(browser->new_search_button()->visible);
    browser->search_field(0)->set_text("Big");
    server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>"
                                  + world_record(31, "Open League", true, "http://open.example.org/")
                                  + world_record(32, "Closed League", false, "http://closed.example.org/")));
    act(browser, browser->start_search_button(), ZEFT_BROWSER_START_SEARCH);
    const FAKE_REQUEST sent = last_request();
    EXPECT_EQ(sent.at("act"), "100");
    EXPECT_EQ(sent.at("v1"), "<?xml version='1.0'?><worldsfilter><conditions leaguename=\"Big\" /></worldsfilter>");
    EXPECT_EQ(sent.at("v2"), "browser");
    EXPECT_EQ(sent.at("v3"), "0");
    EXPECT_EQ(sent.at("v4"), "0");
    // The request went out during the click, but the form gives way to the results in the
    // following frame.
    frames();
    ASSERT_TRUE(browser->are_results_shown());
    EXPECT_TRUE(browser->new_search_button()->visible);
    WM_GRID *grid = browser->results_grid();
    ASSERT_NE(grid, nullptr);
    // Row 0 of the grid holds the headings, so the league at index i stands in row i + 1.
    EXPECT_EQ(browser->world_count(), 2);
    const char *headings[] = {"Name (Click to open web site)", "Teams", "Open", "Format", "Rosters", "S/W", "D/S", ""};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(cell_text(grid, 0, column), headings[column]);
    const char *open_row[] = {"Open League", "12", "X", "Fictional", "Historical", "3", "2", "Request to join"};
    // The same fixed attributes as the open league, so the rows differ in the name, in the "X" and
    // in the join button.
    const char *closed_row[] = {"Closed League", "12", "", "Fictional", "Historical", "3", "2", ""};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(cell_text(grid, 1, column), open_row[column]) << column;
        EXPECT_EQ(cell_text(grid, 2, column), closed_row[column]) << column;
    }
    EXPECT_EQ(grid->get_cell_button(2, 7), nullptr) << "no join button on a closed league";
    ASSERT_NE(grid->get_cell_button(1, 0)->get_tooltip(), nullptr);
    // `world_record` sets use_scouts and none of the other switches, and the missing ones read as
    // "no". The trailing space belongs to the expected text.
    EXPECT_STREQ(grid->get_cell_button(1, 0)->get_tooltip()->get_text(),
                 "A league, uses scouts, no coaches, no injuries, no financials, deadlines ");

    // While results are shown, the form's button does nothing.
    server.reset();
    EXPECT_EQ(act(browser, browser, ZEFT_BROWSER_START_SEARCH), PMC_NOTHING);
    EXPECT_TRUE(acts().empty());
    act(browser, browser->new_search_button(), ZEFT_BROWSER_NEW_SEARCH);
    frames();
    EXPECT_FALSE(browser->are_results_shown());
    EXPECT_NE(browser->start_search_button(), nullptr);
    EXPECT_FALSE(browser->new_search_button()->visible);
}

TEST_F(ZeftLeagueBrowserTest, NoLeagueFoundKeepsTheForm)
{
    ZEFT_LEAGUE_BROWSER *browser = open_browser();
    // A success without any league and a server error end in the same message, and both keep the
    // form.
    for (const char *reply : {"<SUCCESS sessionid=\"41\"/>", "<ERROR code=\"1050\" text=\"Search failed\"/>"}) {
        SCOPED_TRACE(reply);
        // Boxes pile up in this record; without clearing it, the second pass would be satisfied by
        // the first pass's box.
        shown_online_boxes().clear();
        server.queue_reply(fake_reply(reply));
        act(browser, browser->start_search_button(), ZEFT_BROWSER_START_SEARCH);
        frames();
        EXPECT_TRUE(box_shown("Browse Leagues", "No leagues found for this search!")) << boxes_text();
        EXPECT_FALSE(browser->are_results_shown());
    }
}

TEST_F(ZeftLeagueBrowserTest, TheNameButtonOpensTheLeaguesWebSite)
{
    ZEFT_LEAGUE_BROWSER *browser = browser_with_results();
    // Index 1 in the id goes with grid row 2 because of the heading row. This is the closed
    // league: its web site opens although it takes no requests.
    act(browser, browser->results_grid()->get_cell_button(2, 0), ZEFT_BROWSER_WEB_SITE + 1);
    ASSERT_FALSE(headless->opened_addresses().empty());
    EXPECT_EQ(headless->opened_addresses().back(), "http://closed.example.org/");
}

TEST_F(ZeftLeagueBrowserTest, TheJoinRequestShowsEachAnswer)
{
    // Code 1061 has a text of its own, while another code such as 1062 gets the general error.
    struct CASE {
        const char *reply;
        const char *title;
        const char *text;
    } cases[] = {
        {"<SUCCESS sessionid=\"41\"/>", "Success",
         "Request sent. The commish of the league will get your request when he logs in to his league next time."},
        {"<ERROR code=\"1061\" text=\"Too many\"/>", "Failure",
         "You reached the maximum number of requests for this online league."},
        {"<ERROR code=\"1062\" text=\"Other\"/>", "Error", "Could not send request."},
    };
    ZEFT_LEAGUE_BROWSER *browser = browser_with_results();
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        shown_online_boxes().clear();
        // Grid row 1 is the league at index 0, whose id 31 must turn up as v1 below.
        act(browser, browser->results_grid()->get_cell_button(1, 7), ZEFT_BROWSER_JOIN + 0);
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(browser->open_join_prompt());
        ASSERT_NE(prompt, nullptr);
        EXPECT_STREQ(prompt->get_title(), "Request to Join");
        prompt->set_text("Let me in");
        server.queue_reply(fake_reply(c.reply));
        // The prompt is told to close for each of the three answers, even for the failures, unlike
        // the account form of the login dialog.
        EXPECT_EQ(act(browser, prompt, ZEFT_BROWSER_JOIN_OK), PMC_REMOVE_FROM_DIALOG_STACK);
        const FAKE_REQUEST sent = last_request();
        EXPECT_EQ(sent.at("act"), "125");
        EXPECT_EQ(sent.at("v1"), "31");
        EXPECT_EQ(sent.at("v2"), "Let me in");
        EXPECT_TRUE(box_shown(c.title, c.text)) << boxes_text();
        // The handler was called directly, so nothing has acted on its return code. The prompt
        // must go before the next pass opens a new one, and before the final check expects none.
        remove_dialog_from_screen(page->area_root(), prompt, true);
        frames();
        server.reset();
    }
    // A row past the list opens nothing.
    act(browser, browser, ZEFT_BROWSER_JOIN + 5);
    EXPECT_EQ(browser->open_join_prompt(), nullptr);
}

}  // namespace
