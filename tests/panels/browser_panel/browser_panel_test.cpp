// browser_panel_test.cpp - the browser panel over its HTML view: its history
// through report links, Back and Forward, the keys, the clicks of its page
// and what leaves the game (web addresses, local files, the "Open in
// external Browser..." command). The cases that concern the view run with a
// scripted view and with the in-game browser on pages in the league's
// folders.
#include "panels/browser_panel/browser_panel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/world/database.h"
#include "panels/browser_panel/outside_links.h"
#include "browser/browser.h"
#include "browser/browser_page_script.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "panels/links/browser_view.h"
#include "platform/input.h"
#include "reports/engine/report_page_writers.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"


namespace {

// Shared by the grids of the scripted views and by the links that REAL::click builds. SetUp fills
// it before a case makes any view.
WM_STYLE_SET grid_style;

// Runs on from case to case without a reset, so a scripted view given a fresh id doesn't share it
// with an earlier one.
int32_t next_view_id = 0;

// A view that shows the navigation target and can be scrolled: 30 rows of
// 20 pixels in a 100-pixel grid (range 500). Like the browser it takes the
// pending id or a new one and leaves its scroll in its history entry.
class SCRIPTED_VIEW : public WM_SCREEN_OBJECT {
public:
    // The grid's corners are inclusive, so top + 99 gives the 100 pixels, whatever view_height
    // says. 30 rows of 20 make 600 pixels, and 600 - 100 leaves the range of 500.
    SCRIPTED_VIEW(int left, int top, int view_width, int view_height)
        : grid(left, top, left + view_width - 1, top + 99, 20, 1, nullptr, &grid_style,
               &grid_style)
    {
        x = static_cast<int16_t>(left);
        y = static_cast<int16_t>(top);
        width = static_cast<int16_t>(view_width);
        height = static_cast<int16_t>(view_height);
        // The page to show isn't an argument. It is read from the shared navigation state, so the
        // target has to be set before the view is made.
        BROWSER_NAVIGATION &navigation = browser_navigation();
        folder.assign(navigation.browser_target_folder);
        address = navigation.browser_target_address;
        for (int row = 0; row < 30; ++row)
            grid.set_cell_text(0, row, "row", &grid_style);
        // Scroll values count down the page: the full range is the top and 0 is the end. A view
        // with no scroll to restore therefore starts at the top.
        grid.set_parameter(grid.scroll_range());
        // Kept apart from the grid's own value, so a case can still tell what was asked for. A
        // negative number means nothing was pending, and the grid then stays at the top.
        restored_scroll = navigation.browser_pending_scroll_position;
        if (restored_scroll >= 0)
            grid.set_parameter(restored_scroll);
        // The pending scroll is used up here. Left in place, it would also move the next view,
        // which may show another page.
        navigation.browser_pending_scroll_position = -1;
        // A pending id of 0 or more is taken over, which ties the new view to the history entry of
        // the old one. With -1 pending and next_view_id at 4, the view gets 4 and the counter goes
        // to 5.
        id = navigation.browser_pending_id >= 0 ? navigation.browser_pending_id : next_view_id++;
        navigation.last_browser_id = id;
    }
    // The scroll reaches the history when the view dies, not when it is scrolled. The grid is a
    // member, so it is still alive while this body runs.
    ~SCRIPTED_VIEW() override { store_browser_scroll_in_histories(id, grid.scroll_value()); }
    int32_t id = -1;
    FOLDER folder;
    std::string address;
    int32_t restored_scroll = -1;
    WM_GRID grid;
};

// Raised by the factories of both the scripted and the counted real view. Cases compare it before
// and after a step to see whether a view was rebuilt.
int views_made = 0;
bool fail_views = false;
// Filled by the scripted link alone. With the real browser the entries are read from
// browser_navigation() instead.
std::vector<std::string> main_history;

// Builds a link whose functions cast every view to SCRIPTED_VIEW without a check. That holds as
// long as the views they get come from this link's own create_browser.
BROWSER_VIEW_LINK scripted_view_link()
{
    BROWSER_VIEW_LINK link;
    link.create_browser = [](int x, int y, int w, int h) -> WM_SCREEN_OBJECT * {
        // A failed view is reported as null and leaves views_made as it was, because the count
        // comes after this return.
        if (fail_views)
            return nullptr;
        ++views_made;
        return new SCRIPTED_VIEW(x, y, w, h);
    };
    link.get_current_page = [](WM_SCREEN_OBJECT *view, FOLDER *folder, std::string *address) {
        auto *scripted = static_cast<SCRIPTED_VIEW *>(view);
        folder->assign(scripted->folder);
        *address = scripted->address;
        return true;
    };
    link.page_grid = [](WM_SCREEN_OBJECT *view) { return &static_cast<SCRIPTED_VIEW *>(view)->grid; };
    // The element's user_data holds the address of a BROWSER_CLICK, put there by SCRIPTED::click.
    // The data is copied out, so the result doesn't depend on how long that object lives.
    link.get_click = [](WM_SCREEN_OBJECT *source, BROWSER_CLICK *click) {
        *click = *reinterpret_cast<const BROWSER_CLICK *>(source->user_data);
        return true;
    };
    link.add_page_history_entry = [](WM_PAGE_BASE *, WM_SCREEN_OBJECT *view) {
        main_history.push_back(static_cast<SCRIPTED_VIEW *>(view)->address);
    };
    return link;
}

// Common ground for the cases: a league with folders in a temporary home, a skin, the scripted
// view link and fresh navigation state. Much of this is global, so TearDown has to put back what
// SetUp and the cases installed.
class BrowserPanelTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        init_current_skin();
        make_plain_style(&grid_style, 0xFFFFFFFF, 0xFF000000);
        // The histories and the pending page live outside the fixture. Without the reset, a case
        // would start with the entries of the one before, and the checks on history sizes would
        // fail.
        reset_browser_navigation();
        install_browser_view_link(scripted_view_link());
        views_made = 0;
        fail_views = false;
        main_history.clear();
        // A fatal failure here ends SetUp, and googletest then skips the body of the case but
        // still runs TearDown.
        ASSERT_TRUE(database.set_up_league_folders());
        app_state.database = &database;
        teams.assign(*database.html_teams_folder);
    }
    void TearDown() override
    {
        // The panels go first, while the link, the navigation state and the skin they were built
        // with still exist. A dying scripted view writes its scroll into the histories, so
        // resetting those earlier would be the wrong order.
        panels.clear();
        install_browser_view_link({});
        reset_browser_navigation();
        reset_global_command_link();
        reset_report_page_writers();
        install_ui_game_hooks({});
        // The database is a member of the fixture and dies with it, so the global pointer to it
        // must be cleared here.
        app_state.database = nullptr;
        free_current_skin();
        WIDGET_TEST::TearDown();
    }

    // The two flags choose the kind: help 0 and game 1 give a game screen, help 1 and game 0 the
    // help dialog, and 0 with 0 a panel of no kind, which uses the main history. The fixture owns
    // the panel, so the returned pointer holds until panels is cleared, even when more panels are
    // added.
    BROWSER_PANEL *make_panel(uint8_t help, uint8_t game, const char *address,
                              PANEL_FRAME *frame = nullptr)
    {
        panels.push_back(std::make_unique<BROWSER_PANEL>(teams, 400, 300, frame, help, game, 0,
                                                         address));
        return panels.back().get();
    }
    // Sends a Back or Forward code as a button of the panel would, with the panel's address as the
    // callback's second argument. The cases call monitor() afterwards to have the page changed.
    int press(BROWSER_PANEL *panel, intptr_t code)
    {
        WM_SCREEN_OBJECT button;
        return BROWSER_PANEL::handle_callback(&button, reinterpret_cast<intptr_t>(panel), code);
    }
    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // before the path is returned. An existing page of that name is overwritten.
    std::string report_file(const char *name)
    {
        const std::string path = database.html_teams_folder->native_path(name);
        std::ofstream(path) << "<html></html>";
        return path;
    }

    // Members are built in this order and destroyed in reverse, so the home exists before the
    // database and outlives it.
    TEST_HOME home;
    DATABASE database{"browser_panel"};
    FOLDER teams;
    std::vector<std::unique_ptr<BROWSER_PANEL>> panels;
};

// What a case asks of the view under the panel, whichever it is.
class VIEW_UNDER_TEST {
public:
    // Needed because the fixture holds the chosen view through a pointer to this base class and
    // deletes it that way.
    virtual ~VIEW_UNDER_TEST() = default;
    virtual void install() = 0;
    // The page's scrolling grid; null without a view or a page shown.
    virtual WM_GRID *grid(WM_SCREEN_OBJECT *view) const = 0;
    // The scroll the view was made with (read before anything scrolls it).
    virtual int32_t restored_scroll(WM_SCREEN_OBJECT *view) const = 0;
    virtual std::vector<std::string> main_history() const = 0;
    // The next views fail on the page (scripted: none is made; real: the
    // page is missing), or no longer.
    virtual void fail_on(const FOLDER &folder, const char *name) = 0;
    virtual void mend(const FOLDER &folder, const char *name) = 0;
    // Whether a failed view keeps the reload for the next frame.
    virtual bool failure_retries() const = 0;
    // A click on an element of the view holding the data.
    virtual int click(intptr_t code, const BROWSER_CLICK &data) = 0;
};

class SCRIPTED : public VIEW_UNDER_TEST {
public:
    void install() override { install_browser_view_link(scripted_view_link()); }
    WM_GRID *grid(WM_SCREEN_OBJECT *view) const override
    {
        return view ? &static_cast<SCRIPTED_VIEW *>(view)->grid : nullptr;
    }
    // Reads the field the constructor filled, so a later scroll doesn't change the answer. There
    // is no null check: the panel must have a view.
    int32_t restored_scroll(WM_SCREEN_OBJECT *view) const override
    {
        return static_cast<SCRIPTED_VIEW *>(view)->restored_scroll;
    }
    // The leading :: is needed, since inside the class the plain name means this function and not
    // the vector.
    std::vector<std::string> main_history() const override { return ::main_history; }
    // The page is ignored: every scripted view fails from here on, until mend() or the next SetUp.
    void fail_on(const FOLDER &, const char *) override { fail_views = true; }
    void mend(const FOLDER &, const char *) override { fail_views = false; }
    bool failure_retries() const override { return true; }
    // The element carries just the address of the data, which scripted get_click reads back during
    // this call. The panel argument is 0, as a click is handled without one.
    int click(intptr_t code, const BROWSER_CLICK &data) override
    {
        WM_SCREEN_OBJECT element(true, nullptr, reinterpret_cast<intptr_t>(&data));
        return BROWSER_PANEL::handle_callback(&element, 0, code);
    }
};

// A page of 60 rows of 20 pixels: taller than any panel here.
void write_tall_page(const FOLDER &folder, const char *name)
{
    // 60 rows of 20 pixels come to about 1200, against panels 300 high. The file name stands in
    // each row, so the pages differ in their text.
    std::string rows = "<html><body><table>";
    for (int row = 0; row < 60; ++row)
        rows += "<tr><td height=\"20\">" + std::string(name) + " row " + std::to_string(row) + "</td></tr>";
    rows += "</table></body></html>";
    std::ofstream(folder.native_path(name)) << rows;
}

// Holds the browser's own factory for the counting wrapper, a lambda without captures that can
// reach it only through a global.
WM_SCREEN_OBJECT *(*real_create_browser)(int, int, int, int) = nullptr;

class REAL : public VIEW_UNDER_TEST {
public:
    void install() override
    {
        // The real links must go in before the factory is read back. If the counting wrapper were
        // still installed, it would be stored as the real factory and call itself without end.
        install_browser_panel_links();
        BROWSER_VIEW_LINK counted = browser_view_link();
        real_create_browser = counted.create_browser;
        counted.create_browser = [](int x, int y, int w, int h) {
            // Counted before the browser is made, so a view whose page is missing counts too,
            // unlike a failed scripted one.
            ++views_made;
            return real_create_browser(x, y, w, h);
        };
        install_browser_view_link(counted);
    }
    WM_GRID *grid(WM_SCREEN_OBJECT *view) const override
    {
        // A null view, or one that isn't a BROWSER, comes out of the cast as null, so callers may
        // pass either.
        const auto *browser = dynamic_cast<const BROWSER *>(view);
        return browser ? browser->page_grid() : nullptr;
    }
    // The browser keeps no record of the restored value, so the present scroll stands in for it.
    // Without a restore that is the top of the page, where the scripted view would say -1; the
    // cases compare it only after a restore.
    int32_t restored_scroll(WM_SCREEN_OBJECT *view) const override
    {
        const WM_GRID *page = grid(view);
        return page ? page->scroll_value() : -1;
    }
    std::vector<std::string> main_history() const override
    {
        std::vector<std::string> addresses;
        const NAVIGATION_HISTORY &history = browser_navigation().main_history;
        for (size_t index = 0; index < history.size(); ++index)
            addresses.push_back(history.entry(index).address);
        return addresses;
    }
    // The page is missing, and an earlier miss's not-found page (naming
    // another file) still lies where the browser writes that page: without
    // the report templates nothing may be shown.
    void fail_on(const FOLDER &folder, const char *name) override
    {
        // The result is not looked at, so it makes no difference if the page was already gone.
        unlink(folder.native_path(name).c_str());
        FOLDER temp;
        ASSERT_TRUE(temp.set_path(("$SAVEDGAMES/" + std::string(app_state.database->folder_name.c_str())
                                   + "/news/html/temp").c_str(), true));
        std::ofstream(temp.native_path("file_not_found.html")) << "<html><body>other.html is missing</body></html>";
    }
    void mend(const FOLDER &folder, const char *name) override { write_tall_page(folder, name); }
    // A missing page still leaves the panel with a view, an empty one, so the request counts as
    // done and isn't repeated.
    bool failure_retries() const override { return false; }
    // The element the page's layout makes for the data.
    int click(intptr_t code, const BROWSER_CLICK &data) override
    {
        // Each kind of click gets its own element type, filled from the same data the scripted
        // view passes on directly. The element lives on the stack, for the length of the callback.
        if (code == BROWSER_CLICKED_IMAGE) {
            HTML_IMAGE image(0, 0, 1, 1);
            image.address.set(data.address.c_str());
            return BROWSER_PANEL::handle_callback(&image, 0, code);
        }
        if (code == BROWSER_CLICKED_LIST_BOX) {
            HTML_LIST_BOX box(nullptr);
            // The template travels in the box's address, and the chosen value as the value of a
            // selected item. The caption "chosen" plays no part in the checks.
            box.address.set(data.list_template.c_str());
            box.append_item("chosen", data.chosen_value);
            box.select_item_by_value(data.chosen_value, true);
            return BROWSER_PANEL::handle_callback(&box, 0, code);
        }
        // Any other code is treated as a link, with the command, the record id and the address
        // each in its own field.
        HTML_LINK link(&grid_style, "link");
        link.data_command = data.data_command;
        link.data = data.id;
        link.address.set(data.address.c_str());
        return BROWSER_PANEL::handle_callback(&link, 0, code);
    }
};

// Runs each case twice: the parameter is true for the real browser and false for the scripted
// view.
class BrowserPanelViewTest : public BrowserPanelTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        BrowserPanelTest::SetUp();
        if (GetParam())
            under_test = std::make_unique<REAL>();
        else
            under_test = std::make_unique<SCRIPTED>();
        // The base SetUp has already put in the scripted link. This replaces it, and must come
        // before the first panel, which makes its view on construction.
        under_test->install();
        // Written for both views, although the scripted one doesn't read them. help.html lies here
        // too, because make_panel gives every panel the teams folder.
        for (const char *name : {"team_1.html", "team_1_roster_page.html", "team_1_stats.html",
                                 "team_2.html", "team_3.html", "help.html"})
            write_tall_page(teams, name);
    }
    // Ask for the grid anew after each page change: navigation replaces the view, and a grid
    // pointer kept from before would dangle.
    WM_GRID *grid(BROWSER_PANEL *panel) const { return under_test->grid(panel->get_browser()); }
    int click(intptr_t code, const BROWSER_CLICK &data) { return under_test->click(code, data); }

    std::unique_ptr<VIEW_UNDER_TEST> under_test;
};

TEST_P(BrowserPanelViewTest, ReportLinksMakeEntriesAndBackAndForwardWalkThemWithoutNew)
{
    BROWSER_PANEL *panel = make_panel(0, 1, "team_1.html");
    // The pointer is kept for the whole case, so the checks below see the entries change through
    // it.
    const NAVIGATION_HISTORY *history = browser_navigation().history_of(BROWSER_PANEL_KIND::GAME_SCREEN);
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(panel->url, "team_1.html");
    grid(panel)->set_parameter(123);   // the reader scrolled a little

    // This only notes the target and asks for a reload. The page, the url and the history entry
    // change in monitor().
    request_browser_page(teams, "team_1_roster_page.html");   // a report link
    panel->monitor();
    EXPECT_EQ(panel->url, "team_1_roster_page.html");
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ(history->current_index(), 1);

    press(panel, BROWSER_GAME_SCREEN_BACK);
    panel->monitor();
    EXPECT_EQ(panel->url, "team_1.html");
    EXPECT_EQ(under_test->restored_scroll(panel->get_browser()), 123);   // where the reader left it
    EXPECT_EQ(history->size(), 2u);
    EXPECT_EQ(history->current_index(), 0);

    // Back at the first entry stays there but shows the page again, where
    // the reader has it now.
    const int made = views_made;
    grid(panel)->set_parameter(77);
    press(panel, BROWSER_GAME_SCREEN_BACK);
    panel->monitor();
    // The index alone couldn't show that anything happened, so the count proves the page was built
    // again.
    EXPECT_EQ(views_made, made + 1);
    EXPECT_EQ(history->current_index(), 0);
    EXPECT_EQ(under_test->restored_scroll(panel->get_browser()), 77);

    press(panel, BROWSER_GAME_SCREEN_FORWARD);
    panel->monitor();
    EXPECT_EQ(panel->url, "team_1_roster_page.html");
    EXPECT_EQ(history->size(), 2u);
    // So does Forward at the last.
    grid(panel)->set_parameter(55);
    press(panel, BROWSER_GAME_SCREEN_FORWARD);
    panel->monitor();
    EXPECT_EQ(history->current_index(), 1);
    EXPECT_EQ(under_test->restored_scroll(panel->get_browser()), 55);

    // After Back, a report link drops the entry ahead.
    press(panel, BROWSER_GAME_SCREEN_BACK);
    panel->monitor();
    request_browser_page(teams, "team_1_stats.html");
    panel->monitor();
    // Back left the reader at entry 0 of two. The link cuts off entry 1, the roster page, and adds
    // the stats page in its place, so the size is 2 again.
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ(history->entry(1).address, "team_1_stats.html");
    // A panel with a kind keeps its own history and leaves the main one alone.
    EXPECT_TRUE(under_test->main_history().empty());
}

// The same walk with the real browser: a view rebuilt by Back is a new
// object, and still goes back to where the reader left the page (the
// entries find their view by its browser id).
TEST_F(BrowserPanelTest, WithTheRealBrowserBackShowsThePageScrolledWhereItWasLeft)
{
    // Replaces the scripted link from SetUp. The cast to BROWSER below confirms that the panel
    // really has the in-game browser.
    install_browser_panel_links();
    std::string rows = "<html><body><table>";
    for (int row = 0; row < 60; ++row)
        rows += "<tr><td height=\"20\">row " + std::to_string(row) + "</td></tr>";
    rows += "</table></body></html>";
    for (const char *name : {"team_1.html", "team_1_roster_page.html"})
        std::ofstream(database.html_teams_folder->native_path(name)) << rows;
    BROWSER_PANEL *panel = make_panel(0, 1, "team_1.html");
    const NAVIGATION_HISTORY *history = browser_navigation().history_of(BROWSER_PANEL_KIND::GAME_SCREEN);
    auto *first = dynamic_cast<BROWSER *>(panel->get_browser());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->page_grid(), nullptr);
    // Taken now because the next monitor() replaces the view, after which first must not be used.
    const int32_t first_id = first->get_browser_id();
    first->page_grid()->set_parameter(first->page_grid()->scroll_range() - 150);
    // Read back instead of computed, so the later checks compare with what the grid really took.
    const int32_t left_at = first->page_grid()->scroll_value();

    request_browser_page(teams, "team_1_roster_page.html");
    panel->monitor();
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ(history->entry(0).scroll_position, left_at);

    press(panel, BROWSER_GAME_SCREEN_BACK);
    panel->monitor();
    auto *again = dynamic_cast<BROWSER *>(panel->get_browser());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(panel->url, "team_1.html");
    // A new object under the old id: that is how the history entry and the rebuilt view are
    // matched.
    EXPECT_EQ(again->get_browser_id(), first_id);
    EXPECT_EQ(again->page_grid()->scroll_value(), left_at);

    // Scrolled again, away and back: the entry keeps the newer place.
    again->page_grid()->set_parameter(again->page_grid()->scroll_range() - 40);
    // 40 from the top differs from the earlier 150, so an entry that still held the old place
    // would be noticed.
    const int32_t second_place = again->page_grid()->scroll_value();
    press(panel, BROWSER_GAME_SCREEN_FORWARD);
    panel->monitor();
    press(panel, BROWSER_GAME_SCREEN_BACK);
    panel->monitor();
    EXPECT_EQ(dynamic_cast<BROWSER *>(panel->get_browser())->page_grid()->scroll_value(), second_place);
}

// A new panel used to empty every kind's history, so Back and Forward died
// on an older panel of another kind still shown.
TEST_P(BrowserPanelViewTest, APanelOfAnotherKindLeavesTheOlderPanelsHistoryWorking)
{
    BROWSER_PANEL *game = make_panel(0, 1, "team_1.html");
    request_browser_page(teams, "team_2.html");
    game->monitor();
    make_panel(1, 0, "help.html");
    press(game, BROWSER_GAME_SCREEN_BACK);
    game->monitor();
    EXPECT_EQ(game->url, "team_1.html");

    // A new panel of the same kind starts that kind's history afresh.
    make_panel(0, 1, "team_3.html");
    // The game screen's history had two entries before this panel. It now holds just team_3.html,
    // while the help dialog's single entry is untouched.
    EXPECT_EQ(browser_navigation().history_of(BROWSER_PANEL_KIND::GAME_SCREEN)->size(), 1u);
    EXPECT_EQ(browser_navigation().history_of(BROWSER_PANEL_KIND::HELP_DIALOG)->size(), 1u);
}

TEST_P(BrowserPanelViewTest, APanelOfNoKindRecordsInTheMainHistoryAndAFailedViewIsTriedAgain)
{
    BROWSER_PANEL *panel = make_panel(0, 0, "team_1.html");
    EXPECT_EQ(browser_navigation().last_panel_browser, panel->get_browser());
    request_browser_page(teams, "team_2.html");
    // Set after the panel has its first page, so it is the view for team_2.html that fails.
    under_test->fail_on(teams, "team_2.html");
    EXPECT_EQ(panel->monitor(), PMC_NOTHING);
    EXPECT_EQ(grid(panel), nullptr);
    if (under_test->failure_retries()) {
        EXPECT_TRUE(browser_navigation().browser_reload_requested);
    } else {
        // An empty view, and the panel waits for the reader's next link
        // rather than opening the missing page on every frame.
        EXPECT_FALSE(browser_navigation().browser_reload_requested);
        // With no request pending, another frame must not make a view. The link is then asked for
        // again, because the first request is spent.
        const int made = views_made;
        panel->monitor();
        EXPECT_EQ(views_made, made);
        request_browser_page(teams, "team_2.html");
    }
    under_test->mend(teams, "team_2.html");
    panel->monitor();
    EXPECT_FALSE(browser_navigation().browser_reload_requested);
    ASSERT_NE(grid(panel), nullptr);
    // One entry in spite of the failed try: neither the failure nor the panel's opening page was
    // recorded.
    EXPECT_EQ(under_test->main_history(), std::vector<std::string>{"team_2.html"});

    // The page history's restore wins over the panel's own page.
    browser_navigation().browser_restore_folder.assign(teams);
    browser_navigation().browser_restore_address = "team_9.html";
    // team_9.html is not written anywhere; the case looks only at the address the panel chose. The
    // restore address is emptied once used, so it doesn't catch the next panel too.
    EXPECT_EQ(make_panel(0, 0, "team_1.html")->url, "team_9.html");
    EXPECT_TRUE(browser_navigation().browser_restore_address.empty());
}

TEST_P(BrowserPanelViewTest, KeysScrollTheViewWithinItsRangeAndF1WaitsForDialogs)
{
    BROWSER_PANEL *panel = make_panel(0, 1, "team_1.html");
    ASSERT_NE(grid(panel), nullptr);
    // The reference may be kept here, since the keys scroll the page without replacing the view.
    WM_GRID &page = *grid(panel);
    const int32_t top = page.scroll_range(), view_height = page.height;
    ASSERT_GT(top, 300);
    // For the scripted view, range 500 and height 100, the steps give 470, 370, 400, 0, 0, 500,
    // 500 and 500. An arrow moves 30 pixels and a page key one view height, and both stop at the
    // ends.
    const struct {
        int key;
        int32_t expected;
    } steps[] = {{VK_DOWN, top - 30}, {VK_NEXT, top - 30 - view_height},
                 {VK_UP, top - view_height}, {VK_END, 0}, {VK_NEXT, 0}, {VK_HOME, top},
                 {VK_UP, top}, {VK_PRIOR, top}};
    for (const auto &step : steps) {
        last_key = step.key;
        EXPECT_EQ(panel->monitor(), PMC_NOTHING);
        // The key counts as used even where the page is already at its end and nothing moves.
        EXPECT_EQ(last_key, -1);
        EXPECT_EQ(page.scroll_value(), step.expected) << step.key;
    }

    // Static, so that the lambda below can set it without a capture. The assignment that follows
    // clears what an earlier run with the other view left.
    static int help_mode;
    help_mode = 0;
    UI_GAME_HOOKS hooks;
    hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t mode, int32_t, int32_t, int32_t,
                              const char *, uint8_t) { help_mode = mode; };
    install_ui_game_hooks(hooks);
    WM_SCREEN_OBJECT dialog;
    add_dialog_to_screen(&dialog, root, false);
    last_key = VK_F1;
    panel->monitor();
    EXPECT_EQ(help_mode, 0);   // left to the dialog
    remove_dialog_from_screen(root, &dialog, false);
    // Set again, as the case makes no claim about what the first monitor() left in last_key.
    last_key = VK_F1;
    panel->monitor();
    EXPECT_EQ(help_mode, 5);
    EXPECT_EQ(last_key, -1);
}

int opened_player = -1;

TEST_P(BrowserPanelViewTest, ClicksOpenRecordPagesReportLinksAndListBoxTemplates)
{
    make_panel(0, 1, "team_1.html");
    opened_player = -1;
    // The 10 is an arbitrary mark: getting it back from the click shows that the panel passes on
    // the result of the opened page.
    global_command_link.open_player_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
        opened_player = static_cast<int>(id);
        return 10;
    };
    // Record id 0 stands for no record: the click returns PMC_NOTHING and opens nothing. With id 5
    // the same click opens the player.
    BROWSER_CLICK player{HTML_LINK_PLAYER, 0, "", "", 0};
    EXPECT_EQ(click(BROWSER_CLICKED_LINK, player), PMC_NOTHING);
    EXPECT_EQ(opened_player, -1);
    player.id = 5;
    EXPECT_EQ(click(BROWSER_CLICKED_LINK, player), 10);
    EXPECT_EQ(opened_player, 5);

    static std::vector<int32_t> written;
    written.clear();
    // The five team links below all end in this writer. It notes the team number found in the
    // address and returns the name of the page to show.
    report_page_writers.by_key[52] = [](const REPORT_PAGE_REQUEST &request) {
        written.push_back(request.team_id);
        return "team_" + std::to_string(request.team_id) + ".html";
    };
    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "", "", 0});   // an empty address
    EXPECT_FALSE(browser_navigation().browser_reload_requested);
    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "../teams/team_4.html", "", 0});
    // The chosen value takes the place of TOKEN, which gives team_12.html. The next template has
    // no TOKEN, so its own number 6 stands and the 12 is ignored.
    click(BROWSER_CLICKED_LIST_BOX, {0, 0, "", "go('../teams/team_TOKEN.html", 12});
    click(BROWSER_CLICKED_LIST_BOX, {0, 0, "", "go('../teams/team_6.html", 12});
    // A file beside the page shown (a month menu's link) lies in its folder.
    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "team_8.html", "", 0});
    // Capitals are no local file: the link goes to the report links.
    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "FILE://LOCALHOST/teams/team_7.html", "", 0});
    EXPECT_EQ(written, (std::vector<int32_t>{4, 12, 6, 8, 7}));
    EXPECT_TRUE(browser_navigation().browser_reload_requested);
    // No monitor() runs between the clicks, and there is just one target, so the last link wins.
    EXPECT_EQ(browser_navigation().browser_target_address, "team_7.html");
    EXPECT_TRUE(headless->opened_addresses().empty());
}

// The links a laid-out page makes reach the panel through their own
// callback: a player's page, a team's page, a report link.
int opened_team = -1;

TEST_F(BrowserPanelTest, TheRealPagesOwnLinksReachThePanel)
{
    install_browser_panel_links();
    std::ofstream(database.html_teams_folder->native_path("team_1.html"))
        << "<html><body><a href=\"../players/player_5.html\">Five</a> <a href=\"team_4.html\">Four</a> "
           "<a href=\"team_1_roster_page.html\">Roster</a></body></html>";
    BROWSER_PANEL *panel = make_panel(0, 1, "team_1.html");
    auto *browser = dynamic_cast<BROWSER *>(panel->get_browser());
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(browser->get_page_script(), nullptr);
    global_command_link.open_player_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
        opened_player = static_cast<int>(id);
        return 10;
    };
    global_command_link.open_team_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
        opened_team = static_cast<int>(id);
        return 11;
    };
    // Every slot gets the same writer, so the case doesn't depend on which one the roster link
    // uses.
    for (REPORT_PAGE_WRITER &writer : report_page_writers.by_key)
        writer = [](const REPORT_PAGE_REQUEST &) { return std::string("team_1_stats.html"); };
    std::vector<HTML_LINK *> links;
    // The page's other children drop out in the cast. The indexes used below rely on the links
    // standing in the order of the page.
    for (LLIST_NODE *node = browser->get_page_script()->child_list().first; node; node = node->next)
        if (auto *link = dynamic_cast<HTML_LINK *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            links.push_back(link);
    ASSERT_EQ(links.size(), 3u);
    // Calls the link's own callback with its own arguments, so what is tested is the wiring the
    // page set up and not handle_callback alone.
    const auto press_link = [](HTML_LINK *link) { return link->owner_callback(link, link->user_data, link->extra); };
    EXPECT_EQ(press_link(links[0]), 10);
    EXPECT_EQ(opened_player, 5);
    EXPECT_EQ(press_link(links[1]), 11);
    EXPECT_EQ(opened_team, 4);
    // Player and team pages open in the game and leave the browser's target alone. Only the third
    // link asks for a reload.
    EXPECT_FALSE(browser_navigation().browser_reload_requested);
    press_link(links[2]);
    EXPECT_TRUE(browser_navigation().browser_reload_requested);
    EXPECT_EQ(browser_navigation().browser_target_address, "team_1_stats.html");
}

TEST_P(BrowserPanelViewTest, OnlyWebAddressesAndReportDocumentsLeaveTheGame)
{
    make_panel(0, 1, "team_1.html");
    const std::string inside = report_file("team_1.html");
    // In the test's home but outside the league's folders, so the file exists and still has to be
    // refused.
    const std::string outside = home.path() + "/secret.html";
    std::ofstream(outside) << "x";
    // Lies in the teams folder by name but points outside it, so comparing the path's text alone
    // would let it through.
    const std::string link = database.html_teams_folder->native_path("link_out.html");
    ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);

    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "http://example.org/a", "", 0});
    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "file://localhost" + inside, "", 0});
    ASSERT_EQ(headless->opened_addresses().size(), 2u);
    EXPECT_EQ(headless->opened_addresses()[0], "http://example.org/a");
    EXPECT_EQ(headless->opened_addresses()[1], inside);

    static std::vector<std::string> boxes;
    boxes.clear();
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        boxes.push_back(text);
    });
    // Begins with the permitted folder and climbs out through "..", which a check of the path's
    // beginning would miss.
    const std::string escape = database.html_teams_folder->native_path("../../../secret.html");
    for (const std::string &refused : {std::string("/etc/passwd"), escape, link, outside})
        click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "file://localhost" + refused, "", 0});
    EXPECT_EQ(headless->opened_addresses().size(), 2u);
    // TearDown doesn't take the presenter away, so it is removed here before it can collect
    // messages of later cases.
    set_message_box_presenter(nullptr);
    // One message for each of the four refused files, so none of them is dropped in silence.
    EXPECT_EQ(boxes, std::vector<std::string>(4, LOCAL_FILE_REFUSED));

    // A linked image never reaches the opener; blanks keep an address out.
    click(BROWSER_CLICKED_IMAGE, {0, 0, "file://localhost" + inside, "", 0});
    click(BROWSER_CLICKED_LINK, {HTML_LINK_ADDRESS, 0, "http://example.org/a b", "", 0});
    EXPECT_EQ(headless->opened_addresses().size(), 2u);
}

// With no browser alive the command takes the last page a browser opened,
// and nothing before any was.
TEST_F(BrowserPanelTest, OpenInExternalBrowserWithNoBrowserAliveTakesTheLastPageOpened)
{
    install_browser_panel_links();
    // This outlives the panels and may still hold a page from an earlier case, so it is emptied to
    // get the state before any page was opened.
    last_browser_address.clear();
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_REPORT_IN_WEB_BROWSER, 0), PMC_NOTHING);
    EXPECT_TRUE(headless->opened_addresses().empty());

    report_file("team_3.html");
    make_panel(0, 1, "team_3.html");
    ASSERT_NE(dynamic_cast<BROWSER *>(panels.back()->get_browser()), nullptr);   // the real view
    panels.clear();
    // Makes sure the command can't find a living browser and has to use the remembered address.
    ASSERT_EQ(get_active_browser(), nullptr);
    APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_REPORT_IN_WEB_BROWSER, 0);
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    EXPECT_EQ(headless->opened_addresses()[0], file_address_of(database.html_teams_folder->native_path("team_3.html")));
}

TEST_F(BrowserPanelTest, OpenInExternalBrowserGivesThePageAsAnEncodedFileAddress)
{
    install_browser_panel_links();
    // The blank and the & both need encoding in the address: they become %20 and %26.
    report_file("team 1&2.html");
    make_panel(0, 1, "team 1&2.html");
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_REPORT_IN_WEB_BROWSER, 0),
              PMC_NOTHING);
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    EXPECT_EQ(headless->opened_addresses()[0],
              file_address_of(database.html_teams_folder->native_path("team 1&2.html")));
    EXPECT_NE(headless->opened_addresses()[0].find("team%201%262.html"), std::string::npos);
    EXPECT_EQ(headless->opened_addresses()[0].rfind("file:///", 0), 0u);
}

TEST_F(BrowserPanelTest, TheHolderRowGetsTheOpenButtonAndTheKindsNavigation)
{
    PANEL_FRAME frame(current_skin, 0, 0, 600, 400, "Box Score", nullptr, 0, 0,
                      PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
    make_panel(0, 1, "team_1.html", &frame);
    std::vector<std::string> captions;
    // Walks the row in the order of its child list, so the expected captions follow that order
    // too. The two blank captions are buttons like the rest.
    for (LLIST_NODE *node = frame.holder_row()->child_list().first; node; node = node->next)
        captions.push_back(static_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(
                               PTRLLIST::stored_pointer(node)))->get_caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Open in external Browser...", "Forward", "   ",
                                                  "   ", "Back"}));
    PANEL_FRAME plain(current_skin, 0, 0, 600, 400, "Report", nullptr, 0, 0,
                      PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
    make_panel(0, 0, "team_1.html", &plain);
    // A panel of no kind gets no Back or Forward, which leaves a single child in the row.
    EXPECT_EQ(plain.holder_row()->child_list().count, 1);
}

INSTANTIATE_TEST_SUITE_P(Views, BrowserPanelViewTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             // Puts the view's name in place of the bare parameter, so a failing
                             // case tells which of the two views it ran with.
                             return info.param ? "RealBrowser" : "ScriptedView";
                         });

}   // namespace
