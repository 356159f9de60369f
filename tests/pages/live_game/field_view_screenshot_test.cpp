// field_view_screenshot_test.cpp - under Xvfb, the real window shows the
// broadcast view of a running game with the automatic layout, at 1024 x 768
// and at 1920 x 1080: every widget where the layout puts it for the frame's
// content size, the field picture with its header band, the network's logo
// and "RUV Live", and the fielders' cards on the picture. Skipped where
// Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "app/local_user.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/widget_layout.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/live_game_area.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Two processes share the work. check_window() runs the test below as a child on the virtual
// display; the child opens the window, builds the game page and writes the rectangles of its
// objects to a report file. At "ready" the parent finds the window by this title, takes a picture
// of the screen and answers "seen", after which the child ends. The parent then compares the
// reported rectangles with the expected layout and samples the picture's pixels. Both sides depend
// on the same line names, title and test name.
const char *const WINDOW_TITLE = "KVRN 13 broadcast view test";
// Set in the child from its environment before the first call of report().
std::string report_path;

// Opens, appends and closes for each line, so the text is in the file when the call returns and
// the waiting parent can read it.
void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

// This form is read back number by number by field_view_screenshot_rect_of() and compared as text
// by has_panel(), so a change here affects both.
std::string rect_text(int x, int y, int width, int height)
{
    std::ostringstream text;
    text << x << " " << y << " " << width << " " << height;
    return text.str();
}

WM_SCREEN_OBJECT *object_of(LLIST_NODE *node)
{
    return static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
}

class FieldViewWindow : public EngineLeagueFixture {};

} // namespace

// check_window() starts this test by its full name, so renaming the suite or the test means
// changing the string there too.
TEST_F(FieldViewWindow, ChildShowsTheBroadcastView)
{
    // Both variables are set by the parent. In an ordinary run of the test program they are absent
    // and the test is skipped.
    const char *path = std::getenv("KVRN_FIELD_VIEW_TEST_REPORT");
    const char *size = std::getenv("KVRN_FIELD_VIEW_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by FieldViewScreenshot.AsTheUserSeesIt under Xvfb";
    report_path = path;
    int window_width = 0, window_height = 0;
    std::istringstream(size) >> window_width >> window_height;
    ASSERT_TRUE(open_skinned_window(home, WINDOW_TITLE, window_width, window_height, {"ballparks"}));
    message_wait_ms = 10;
    app_state.local_user = LOCAL_USER();
    {
        // The inner scope destroys the manager before free_current_skin() below, so the skin is
        // still there while the pages go away.
        PAGE_MANAGER manager;
        OWNED_GAME running(create_interactive_game(game));
        ASSERT_NE(running, nullptr);
        start_game(running.get());
        if (running->park) {
            // The picture's name has to be settled before load_picture().
            if (running->park->picture.is_empty())
                running->park->picture = DEFAULT_GRASS_PICTURE;
            running->park->load_picture(false);
            // The fixture's park has no picture spots; a shipped park has
            // those of its surface.
            if (running->park->day.positions_x[1] == 0)
                running->park->reset_coordinates(false);
        }
        auto *page = new GAME_PAGE(&manager, GAME_VIEW_BROADCAST, 0);
        // The page takes over the game here; running is empty from this point on.
        page->game = std::move(running);
        show_in_live_game_area(manager, page);
        for (int i = 0; i < 10; ++i) {
            manager.frame();
            pump_messages();
        }
        // The page is looked up again after the frames rather than trusting the pointer from its
        // construction.
        page = current_game_page(&manager);
        ASSERT_NE(page, nullptr);
        WM_SCREEN_OBJECT *content = page->frame->content();
        report("content " + rect_text(content->x, content->y, content->width, content->height));
        // What the layout gives for this content size, worked out apart.
        LOCAL_USER expected;
        int16_t stretch[3] = {-1, -1, -1};
        // The layout writes its result into expected, a separate user, so the page's own positions
        // are not touched and the comparison means something.
        WIDGET_LAYOUT layout{content->width, content->height, &expected, stretch};
        auto_layout(layout);
        // Widgets are numbered from 1. A negative size means the widget is not placed: no line is
        // written, and the parent skips it on finding none. Layout positions are relative to the
        // content, so its origin is added to match the panels reported below.
        for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n)
            if (expected.widget_size[n] >= 0)
                report("expected" + std::to_string(n) + " "
                       + rect_text(content->x + expected.widget_x[n],
                                   content->y + expected.widget_y[n],
                                   widget_layout_width(layout, expected.widget_size[n], n),
                                   widget_layout_height(layout, expected.widget_size[n], n)));
        int panels = 0;
        for (LLIST_NODE *node = content->child_list().first; node; node = node->next) {
            WM_SCREEN_OBJECT *child = object_of(node);
            // The field overlay is left out, as it is not one of the layout's widgets.
            if (child != page->field_overlay)
                report("panel " + rect_text(child->x, child->y, child->width, child->height));
            ++panels;
        }
        report("field " + rect_text(page->field_area->x, page->field_area->y, page->field_width,
                                    page->field_height));
        // Nine entries, 6 to 14, one for each fielder; a missing card writes no line and lowers
        // the parent's count.
        for (int entry = 6; entry <= 14; ++entry)
            if (WM_SCREEN_OBJECT *card = page->marker_pictures[entry])
                report("card" + std::to_string(entry) + " "
                       + rect_text(card->x, card->y, card->width, card->height));
        // The scoreboard's cells, the controls' defence line, and the
        // situation box drawn on its own over the bottom of the left column.
        for (int entry : {0, 8, 20, 26, 28, 30})
            if (WM_SCREEN_OBJECT *cell = page->scoreboard_cells[entry])
                report("cell" + std::to_string(entry) + " "
                       + rect_text(cell->x, cell->y, cell->width, cell->height));
        if (page->defense_label)
            report("defense " + rect_text(page->defense_label->x, page->defense_label->y,
                                          page->defense_label->width,
                                          page->defense_label->height));
        WM_SCREEN_OBJECT **kept = page->scoreboard_cells;
        // Building the extra box can overwrite entries of the page's scoreboard_cells, so the
        // whole array is copied first and put back afterwards.
        WM_SCREEN_OBJECT *saved[GAME_PAGE::SCOREBOARD_CELLS];
        std::copy(kept, kept + GAME_PAGE::SCOREBOARD_CELLS, saved);
        WM_SCREEN_OBJECT *box = page->create_situation_box();
        std::copy(saved, saved + GAME_PAGE::SCOREBOARD_CELLS, kept);   // the board's stay
        // The box is 140 high, so starting 150 above the bottom leaves 10 pixels below it.
        box->move_to(content->x + 8, content->y + content->height - 150);
        page->add_child(box, false);
        report("situation " + rect_text(box->x, box->y, box->width, box->height));
        // These frames draw the box that was just added, before the parent is told to take its
        // picture.
        for (int i = 0; i < 4; ++i) {
            manager.frame();
            pump_messages();
        }
        // Has to follow the last rectangle, because the parent takes the picture as soon as it
        // sees this word.
        report("ready");
        // Frames and messages keep running during the wait, so the window stays painted while the
        // parent captures it.
        wait_for_parent_line(report_path, "seen", [&] { manager.frame(); pump_messages(); });
    }
    report("end");
    free_current_skin();
}

namespace {

// The zeros are the answer for a name that was not reported; callers test width for 0.
struct FIELD_VIEW_SCREENSHOT_RECT {
    int x = 0, y = 0, width = 0, height = 0;
};

// Compares whole words, so "expected1" does not match "expected10". The first line with the name
// wins.
FIELD_VIEW_SCREENSHOT_RECT field_view_screenshot_rect_of(const std::string &lines, const std::string &name)
{
    FIELD_VIEW_SCREENSHOT_RECT found;
    std::istringstream in(lines);
    std::string word;
    while (in >> word)
        if (word == name) {
            in >> found.x >> found.y >> found.width >> found.height;
            return found;
        }
    return found;
}

// The line break is part of the search text; without it a height of 14 would also match a line
// ending in 140.
bool has_panel(const std::string &lines, const FIELD_VIEW_SCREENSHOT_RECT &r)
{
    return lines.find("panel " + rect_text(r.x, r.y, r.width, r.height) + "\n")
           != std::string::npos;
}

void check_window(int window_width, int window_height, const char *dump_suffix)
{
    SCOPED_TRACE(testing::Message() << window_width << " x " << window_height);
    const XVFB_DISPLAY *shared_server = shared_x_server();
    // The skip returns from this function alone, so the caller still goes on to the next size.
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_field_view_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The size is passed as "1024 768", the form the child reads with two extractions.
    const pid_t child = start_window_child(
        server.name(), "FieldViewWindow.ChildShowsTheBroadcastView",
        {{"KVRN_FIELD_VIEW_TEST_REPORT", report.path()},
         {"KVRN_FIELD_VIEW_TEST_SIZE",
          std::to_string(window_width) + " " + std::to_string(window_height)}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // The origin is asked for only after "ready". If either part fails, left and top may still be
    // -1, and the assertion below returns before they are used as an index.
    const bool is_ready = report.wait_for("ready") && server.window_origin(WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> shot = SCREENSHOT_REPORT::shot_when(is_ready, server);
    // The child is released and waited for before the first assertion on its results, so a failure
    // there does not leave it running.
    report.tell("seen");
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(shot.empty());
    // When the variable is set, the window's part of the picture is saved as a binary PPM, red,
    // green and blue from the high byte down.
    if (const char *dump = std::getenv("KVRN_FIELD_VIEW_SHOT_DUMP")) {
        std::ofstream out(std::string(dump) + dump_suffix, std::ios::binary);
        out << "P6\n" << window_width << " " << window_height << "\n255\n";
        for (int py = 0; py < window_height; ++py)
            for (int px = 0; px < window_width; ++px) {
                const uint32_t p = shot[static_cast<size_t>(top + py) * server.width() + left + px];
                out.put(static_cast<char>(p >> 16)).put(static_cast<char>(p >> 8)).put(static_cast<char>(p));
            }
    }
    // Turns a position in the window into an index into the picture of the whole screen. With the
    // window at 10, 20 on a screen 1920 wide, pixel 3, 2 is 22 * 1920 + 13 = 42253. Setting the
    // top byte makes colours comparable whatever the capture left there.
    auto at = [&](int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // Looks at every second pixel both ways and gives up at 41 colours, so the result tells "many"
    // from "few" and is no full count. A threshold of 41 or more could not be passed.
    auto distinct_colours = [&](const FIELD_VIEW_SCREENSHOT_RECT &r) {
        std::vector<uint32_t> seen;
        for (int py = r.y; py < r.y + r.height; py += 2)
            for (int px = r.x; px < r.x + r.width; px += 2) {
                const uint32_t colour = at(px, py);
                if (std::find(seen.begin(), seen.end(), colour) == seen.end())
                    seen.push_back(colour);
                if (seen.size() > 40)
                    return seen.size();
            }
        return seen.size();
    };

    // Each widget where the layout puts it, at its size.
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n) {
        const FIELD_VIEW_SCREENSHOT_RECT expected =
            field_view_screenshot_rect_of(lines, "expected" + std::to_string(n));
        if (expected.width == 0)
            continue;
        EXPECT_TRUE(has_panel(lines, expected)) << "widget " << n << "\n" << lines;
    }
    const FIELD_VIEW_SCREENSHOT_RECT content = field_view_screenshot_rect_of(lines, "content");
    const FIELD_VIEW_SCREENSHOT_RECT field = field_view_screenshot_rect_of(lines, "field");
    // The framed field fills the width right of the left column, at x 382.
    if (window_width == 1024) {
        // With the field starting at 383, a width of content less 385 leaves 1 pixel on its left
        // and 2 on its right.
        EXPECT_EQ(field.width, content.width - 382 - 3);
    }
    EXPECT_EQ(field.x, content.x + 382 + 1);
    // The picture is drawn (many colours), and the header band darkens it.
    EXPECT_GT(distinct_colours(FIELD_VIEW_SCREENSHOT_RECT{field.x, field.y + 80, field.width, field.height - 80}), 20u);
    const uint32_t band = at(field.x + 300, field.y + 5);
    // The sum of the three channels stays below 360, an average of 120 each.
    EXPECT_LT(((band >> 16) & 0xFF) + ((band >> 8) & 0xFF) + (band & 0xFF), 3u * 120) << std::hex
                                                                                       << band;
    // The network's red logo in the band's middle, "RUV Live" below it.
    const uint32_t logo = at(field.x + field.width / 2, field.y + 14 + 2);
    EXPECT_GT((logo >> 16) & 0xFF, 0x90u) << std::hex << logo;
    // An area 80 wide centred on the field. Plain background would give one colour, while drawn
    // letters add more.
    EXPECT_GT(distinct_colours(FIELD_VIEW_SCREENSHOT_RECT{field.x + field.width / 2 - 40, field.y + 46, 80, 20}), 3u);
    // The nine fielders' cards lie on the picture.
    int cards = 0;
    for (int entry = 6; entry <= 14; ++entry) {
        const FIELD_VIEW_SCREENSHOT_RECT card = field_view_screenshot_rect_of(lines, "card" + std::to_string(entry));
        if (card.width == 0)
            continue;
        ++cards;
        // Only the card's left edge is checked, with one pixel of tolerance on the left.
        EXPECT_GE(card.x, field.x - 1) << entry;
        EXPECT_LT(card.x, field.x + field.width) << entry;
    }
    EXPECT_EQ(cards, 9);

    // The scoreboard's cells where its layout puts them inside widget 3,
    // the line score's display cells dark, the texts drawn.
    const FIELD_VIEW_SCREENSHOT_RECT board = field_view_screenshot_rect_of(lines, "expected3");
    struct CELL {
        const char *name;
        int x, y;
    };
    // Offsets from the corner of widget 3, so the same numbers hold at both window sizes. Cells 8
    // and 20 share a row, 24 pixels apart.
    for (const CELL &cell : {CELL{"cell0", 114, 44}, CELL{"cell8", 274, 44}, CELL{"cell20", 298, 44},
                             CELL{"cell26", 10, 43}, CELL{"cell28", 8, 23}, CELL{"cell30", 323, 92}}) {
        const FIELD_VIEW_SCREENSHOT_RECT found = field_view_screenshot_rect_of(lines, cell.name);
        EXPECT_EQ(found.x - board.x, cell.x) << cell.name;
        EXPECT_EQ(found.y - board.y, cell.y) << cell.name;
    }
    const uint32_t display = at(board.x + 116, board.y + 43);
    // Less than 60 over three channels, an average below 20, is close to black.
    EXPECT_LT(((display >> 16) & 0xFF) + ((display >> 8) & 0xFF) + (display & 0xFF), 60u)
        << std::hex << display;
    EXPECT_GT(distinct_colours(FIELD_VIEW_SCREENSHOT_RECT{board.x + 8, board.y + 23, 60, 20}), 2u) << "Top 1st";
    EXPECT_GT(distinct_colours(FIELD_VIEW_SCREENSHOT_RECT{board.x + 10, board.y + 43, 96, 16}), 2u) << "the away team";
    const FIELD_VIEW_SCREENSHOT_RECT controls = field_view_screenshot_rect_of(lines, "expected2");
    const FIELD_VIEW_SCREENSHOT_RECT defense = field_view_screenshot_rect_of(lines, "defense");
    EXPECT_EQ(defense.x - controls.x, 8);
    EXPECT_EQ(defense.y - controls.y, 24);
    // The situation box at 353 x 140: its light inner area, a drawn title.
    const FIELD_VIEW_SCREENSHOT_RECT situation = field_view_screenshot_rect_of(lines, "situation");
    EXPECT_EQ(situation.width, 353);
    EXPECT_EQ(situation.height, 140);
    const uint32_t inner = at(situation.x + 5, situation.y + 128);
    // The smallest channel must exceed 0xC0, so a bright but strongly coloured pixel would fail.
    EXPECT_GT(std::min({(inner >> 16) & 0xFF, (inner >> 8) & 0xFF, inner & 0xFF}), 0xC0u)
        << std::hex << inner;
    EXPECT_GT(distinct_colours(FIELD_VIEW_SCREENSHOT_RECT{situation.x + 4, situation.y + 1, 200, 18}), 2u);
    // Assertions that failed in the child show up as a nonzero exit status. It is checked last, so
    // the layout and pixel results are reported as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

} // namespace

TEST(FieldViewScreenshot, AsTheUserSeesIt)
{
    // Each size gets its own child and report, and the suffix keeps the saved pictures apart.
    check_window(1024, 768, ".1024.ppm");
    check_window(1920, 1080, ".1920.ppm");
}
