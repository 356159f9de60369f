// game_views_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows the webcast view at a full count with two outs and runners on first
// and third, the away side's substitutions view during the game with its
// roster list, disabled position menus and bullpen, and a player's profile
// inside the game screen. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/webcast_boxes.h"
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
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

constexpr int GAME_VIEWS_WIDTH = 1024, GAME_VIEWS_HEIGHT = 768;
// The parent process finds the window on the X server by this title, so both tests must use the
// same constant.
const char *const GAME_VIEWS_WINDOW_TITLE = "KVRN 13 game views test";
// The colours are written with a full alpha byte. Pixels read from the screenshot get the same
// byte added before they are compared.
constexpr uint32_t GAME_VIEWS_WHITE = 0xFFFFFFFF;
constexpr uint32_t GAME_VIEWS_BALL_GREEN = 0xFF3CB04C, GAME_VIEWS_BALL_RED = 0xFFD03030,
                   GAME_VIEWS_BALL_BLUE = 0xFF3070D0;
// The disabled list box readout's background.
constexpr uint32_t GAME_VIEWS_DISABLED_GREY = 0xFFE4E6E9;

// Set once in the child process before anything is reported. The free functions below use it so
// that the path need not be passed through the recursion.
std::string game_views_report_path;

void game_views_report(const std::string &line)
{
    // The file is opened for appending and closed again for each line, so the parent, which reads
    // it while the child is still running, finds whole lines as soon as they are written.
    std::ofstream(game_views_report_path, std::ios::app) << line << "\n";
}

std::string game_views_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    // The order x, y, width, height is what the parent's rect_of reads back. Lines that report
    // fewer values are filled up with zeros to keep four numbers.
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

WM_SCREEN_OBJECT *game_views_child(LLIST_NODE *node)
{
    return static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
}

// Reports the first label of each text asked for, and the 16 x 16 images
// on the count's lines.
void game_views_report_labels(WM_SCREEN_OBJECT *object, const std::string &prefix)
{
    // The walk goes depth first and in child order, so the lines come out in the order of the
    // screen tree. A text that appears twice gives two lines, and the parent relies on their order
    // to tell them apart.
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
        WM_SCREEN_OBJECT *child = game_views_child(node);
        if (auto *script = dynamic_cast<WM_SCRIPT *>(child); script && script->get_text()) {
            const std::string text = script->get_text();
            for (const char *name : {"Balls", "Strikes", "Outs", "Bullpen", "Lineup", "Current Pitcher"})
                if (text == name)
                    game_views_report(prefix + "_" + (text == "Current Pitcher" ? "Current" : text) + " "
                                      + game_views_rect(script));
        }
        // An image has no text to go by, so the field picture is recognised by its exact size of
        // 280 x 234.
        if (auto *image = dynamic_cast<WM_IMAGE *>(child); image && image->width == 280 && image->height == 234)
            game_views_report(prefix + "_field " + game_views_rect(image));
        game_views_report_labels(child, prefix);
    }
}

// The name buttons of the quick box scores (grids of 11 columns) drawn in
// the bold blue style's font.
int game_views_bold_slots(WM_SCREEN_OBJECT *object, uint8_t bold_font)
{
    int count = 0;
    // Row 0 is skipped and the name is looked for in column 1. A cell without a button is passed
    // over, and a matching font adds one to the count.
    if (auto *grid = dynamic_cast<WM_GRID *>(object); grid && grid->get_row_cell_count(0) == 11)
        for (int row = 1; row < grid->get_row_count(); ++row)
            if (auto *button = dynamic_cast<WM_BUTTON *>(grid->get_cell_object(row, 1)))
                count += button->font_id == bold_font;
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        count += game_views_bold_slots(game_views_child(node), bold_font);
    return count;
}

class GameViewsWindow : public EngineLeagueFixture {
protected:
    GameViewsWindow() : EngineLeagueFixture(2) {}

    void wait_for_parent(PAGE_MANAGER &manager, const char *line)
    {
        // The window must go on drawing and answering messages while the child waits, or the
        // parent could photograph a stale picture. The lambda does one such round per turn of the
        // wait.
        wait_for_parent_line(game_views_report_path, line, [&] { manager.frame(); pump_messages(); });
    }

    void settle(PAGE_MANAGER &manager)
    {
        // One frame is not relied on to finish the work: ten rounds let rebuilds and repaints that
        // were asked for in one frame be carried out in the next ones.
        for (int i = 0; i < 10; ++i) {
            manager.frame();
            pump_messages();
        }
    }

    void run();
};

void GameViewsWindow::run()
{
    PAGE_MANAGER manager;
    // The fixture's players are nameless; a person reads names.
    static const char *const GAME_VIEWS_LAST_NAMES[] = {"Alder", "Birch", "Cedar", "Dunn", "Elm",
                                                        "Frost", "Grove", "Hale", "Ives", "Jaye"};
    // Ids can have gaps, so a null entry is skipped. The index is part of the last name, which
    // keeps the names apart: player 13 becomes "Tom Dunn13".
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (PLAYER *player = database.players_by_id.get(i)) {
            player->set_first_name(&database, i % 2 ? "Tom" : "Ray");
            player->set_last_name(&database, (std::string(GAME_VIEWS_LAST_NAMES[i % 10]) + std::to_string(i)).c_str());
        }
    OWNED_GAME made(create_interactive_game(game));
    ASSERT_NE(made, nullptr);
    start_game(made.get());
    // The game is moved into the page below, which empties made. This plain pointer stays good
    // because the object itself does not move.
    GAME *g = made.get();
    // These three numbers are what the parent later looks for as coloured balls: three green, two
    // red and two blue. A change here needs the same change there.
    g->balls = 3;
    g->strikes = 2;
    g->outs = 2;
    TEAM *batting = g->teams[g->batting_side];
    g->runner[0] = batting->position_player[8];
    g->runner[2] = batting->position_player[7];
    TEAM *away = g->teams[0];
    for (int32_t i = 0; i < away->game_players.count(); ++i) {
        // The first pitcher who is neither the current one nor already used in the game is put to
        // warm up, so that the away side's bullpen has someone in it.
        PLAYER *p = away->game_players.get_as<PLAYER>(i);
        if (p != away->position_player[GP_PITCHER] && !p->game_block.in_game && p->position == 1) {
            g->bullpen_warming[0][0] = p;
            break;
        }
    }
    auto *page = new GAME_PAGE(&manager, GAME_VIEW_WEBCAST, 0);
    page->game = std::move(made);
    page->question_open = 1;   // the count stays as set
    show_in_live_game_area(manager, page);
    settle(manager);
    // Settling may have replaced the page, so the pointer is fetched again instead of using the
    // one that was created above.
    page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    game_views_report("content " + game_views_rect(page->frame->content()));
    game_views_report("field_size " + std::to_string(page->field_width) + " "
                      + std::to_string(page->field_height) + " 0 0");
    game_views_report_labels(page->frame->content(), "webcast");
    const WM_STYLE_SET *bold = get_style_set(nullptr, "VERDANA_BLUE_BOLD");
    const WM_STYLE_SET *plain = get_style_set(nullptr, "VERDANA_BLUE");
    // Counting by font works only if the bold style has a font of its own. If both styles shared
    // one, each plain name would be counted too, so the line is left out.
    if (bold && plain && bold->font_id != plain->font_id)
        game_views_report("bold_slots " + std::to_string(game_views_bold_slots(page->frame->content(), bold->font_id))
                          + " 0 0 0");
    // This line comes after the measurements because the parent takes it as the signal that the
    // view is drawn and its numbers are in the file.
    game_views_report("webcast ready");
    wait_for_parent(manager, "webcast seen");

    // The player's id is taken now, before the page changes hands in the loop. He comes from the
    // home side, while the substitutions view shows the away side.
    const int32_t shown = page->game->teams[1]->position_player[4]->player_id;
    struct NEXT_VIEW {
        int32_t view, player;
        const char *name;
    };
    for (const NEXT_VIEW &next : {NEXT_VIEW{GAME_VIEW_AWAY_LINEUP, 0, "substitutions"},
                                  NEXT_VIEW{1, shown, "profile"}}) {
        const std::string name = next.name;
        // The rebuild prepares the next page, and the install on the line below puts it in place.
        // The old pointer must not be used after that, so it is fetched again once things have
        // settled.
        page->rebuild_with_view(next.view, next.player);
        manager.install_area_pages(AREA_LIVE_GAME);
        settle(manager);
        page = current_game_page(&manager);
        ASSERT_NE(page, nullptr);
        // The flag belongs to the page and not to the game, so each new page needs it again to
        // keep play from moving on.
        page->question_open = 1;
        game_views_report(name + "_content " + game_views_rect(page->frame->content()));
        game_views_report_labels(page->frame->content(), name);
        if (page->player_list)
            game_views_report(name + "_list " + game_views_rect(page->player_list));
        // The lineup's position menus, the view's own list boxes.
        for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
            if (auto *menu = dynamic_cast<WM_LIST_BOX *>(game_views_child(node)))
                game_views_report(name + "_menu " + game_views_rect(menu) + (menu->is_enabled() ? " on" : " off"));
        game_views_report(name + " ready");
        wait_for_parent(manager, (name + " seen").c_str());
    }
    game_views_report("end");
}

}   // namespace

TEST_F(GameViewsWindow, ChildRunsTheGameViews)
{
    const char *path = std::getenv("KVRN_GAME_VIEWS_TEST_REPORT");
    // The variable is set by the parent test when it starts the child. In an ordinary run of the
    // whole suite it is missing, and this half is skipped.
    if (!path)
        GTEST_SKIP() << "run by GameViewsScreenshot.AsTheUserSeesThem under Xvfb";
    game_views_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, GAME_VIEWS_WINDOW_TITLE, GAME_VIEWS_WIDTH, GAME_VIEWS_HEIGHT));
    message_wait_ms = 10;
    app_state.local_user.pitcher_warmup_rule = 1;
    run();
    // The skin is freed after run has returned, when the page manager and the pages drawn with
    // that skin no longer exist.
    free_current_skin();
}

TEST(GameViewsScreenshot, AsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_game_views_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The child runs the other test by its name, on the shared X server, and learns the report's
    // path from its environment. The two then take turns: the child reports "ready", the parent
    // takes its picture and answers "seen".
    const pid_t child = start_window_child(server.name(), "GameViewsWindow.ChildRunsTheGameViews",
                                           {{"KVRN_GAME_VIEWS_TEST_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // The window's origin is asked for after the ready line has come, because the window is sure
    // to be open by then. Without an origin no pixel could be found, so this counts as not ready
    // too.
    const bool is_ready =
        report.wait_for("webcast ready") && server.window_origin(GAME_VIEWS_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> webcast = report.shot_when(is_ready, server);
    // The answer must follow the picture. Once the child reads it, it moves on to the next view
    // and the webcast is gone from the screen.
    report.tell("webcast seen");
    const std::vector<uint32_t> substitutions =
        report.shot_when(is_ready && report.wait_for("substitutions ready"), server);
    report.tell("substitutions seen");
    const std::vector<uint32_t> profile =
        report.shot_when(is_ready && report.wait_for("profile ready"), server);
    report.tell("profile seen");
    // The checks of the pictures wait until the child has ended. An assert placed earlier would
    // leave this function with the child still running.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(webcast.empty());
    ASSERT_FALSE(substitutions.empty());
    ASSERT_FALSE(profile.empty());
    if (const char *dump = std::getenv("KVRN_GAME_VIEWS_SHOT_DUMP")) {
        const std::pair<std::string, const std::vector<uint32_t> *> shots[] = {
            {std::string(dump) + ".webcast.ppm", &webcast},
            {std::string(dump) + ".substitutions.ppm", &substitutions},
            {std::string(dump) + ".profile.ppm", &profile}};
        for (const auto &[name, shot] : shots)
            save_window_ppm(*shot, server.width(), left, top, GAME_VIEWS_WIDTH, GAME_VIEWS_HEIGHT, name);
    }
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        // The screenshot covers the whole server screen, row by row. With a screen 1280 wide and
        // the window at 10, 20, the window's pixel 5, 3 is at 23 * 1280 + 15 = 29455.
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // The window's coordinates are the report's.
    const RECT content = rect_of(lines, "content");
    ASSERT_GT(content.width, 0) << lines;
    const RECT size = rect_of(lines, "field_size");
    // The expected size comes from the program's own function, fed with the reported content area.
    // In the "field_size" line the first two numbers are the width and the height, so they are
    // read here as x and y.
    const WEBCAST_FIELD_SIZE expected = webcast_field_size(content.width, content.height);
    EXPECT_EQ(size.x, expected.width) << lines;
    EXPECT_EQ(size.y, expected.height) << lines;

    // The count: the ball images' middles, 18 pixels apart from x 58 of
    // the diagram's inner box, three green, two red, two blue.
    struct COUNT_ROW {
        const char *label;
        int balls;
        uint32_t colour;
    };
    for (const COUNT_ROW &row : {COUNT_ROW{"webcast_Balls", 3, GAME_VIEWS_BALL_GREEN},
                                 COUNT_ROW{"webcast_Strikes", 2, GAME_VIEWS_BALL_RED},
                                 COUNT_ROW{"webcast_Outs", 2, GAME_VIEWS_BALL_BLUE}}) {
        // The diagram's label comes after the situation box's.
        const RECT label = rect_of(lines, row.label, 1);
        ASSERT_GT(label.width, 0) << row.label << "\n" << lines;
        // The label starts 4 pixels inside the box, so 4 is taken off to get back to the edge from
        // which the balls are measured.
        const int inner_x = label.x - 4;
        for (int i = 0; i < 4; ++i) {
            // The last 8 leads to the middle of a 16 pixel ball. For the third ball, i is 2 and
            // the point is 58 + 36 + 8 = 102 pixels from the box's edge.
            const uint32_t seen = at(webcast, inner_x + 58 + 18 * i + 8, label.y + 8);
            if (i < row.balls)
                EXPECT_EQ(seen, row.colour) << row.label << " ball " << i;
            else
                EXPECT_NE(seen, row.colour) << row.label << " no ball " << i;
        }
    }
    // One bold blue name in each quick box score: the side's current slot.
    EXPECT_EQ(rect_of(lines, "bold_slots").x, 2) << lines;
    // The field picture: grass green somewhere in its middle.
    const RECT field = rect_of(lines, "webcast_field");
    ASSERT_GT(field.width, 0) << lines;
    // The point is half way across the 280 pixel picture. Any colour but white passes, which is
    // enough to show that the picture was drawn.
    EXPECT_NE(at(webcast, field.x + 140, field.y + 60), GAME_VIEWS_WHITE);

    // The substitutions view during the game: "Lineup", "Current Pitcher"
    // and the bullpen below them.
    const RECT lineup = rect_of(lines, "substitutions_Lineup");
    const RECT pitcher = rect_of(lines, "substitutions_Current");
    const RECT bullpen = rect_of(lines, "substitutions_Bullpen");
    ASSERT_GT(lineup.width, 0) << lines;
    ASSERT_GT(bullpen.width, 0) << lines;
    EXPECT_LT(lineup.y, pitcher.y);
    EXPECT_LT(pitcher.y, bullpen.y);
    // The roster list on the left of the lineup; the computer makes the
    // side's changes, so the first position menu is drawn disabled, in the
    // readout's grey, and the list's first row holds a name.
    const RECT list = rect_of(lines, "substitutions_list");
    ASSERT_GT(list.width, 0) << lines;
    EXPECT_LT(list.x + list.width, lineup.x);
    EXPECT_GT(list.height, content.height / 2);
    const RECT menu = rect_of(lines, "substitutions_menu");
    ASSERT_GT(menu.width, 0) << lines;
    EXPECT_NE(lines.find(" off\n"), std::string::npos) << lines;
    // The search covers the whole report, so a single menu that could still be used would fail the
    // test, whichever row it is in.
    EXPECT_EQ(lines.find(" on\n"), std::string::npos) << lines;
    // The grey is read 4 pixels in from the menu's right edge and half way down. The report says
    // that the menu is disabled, and this pixel shows that it is drawn that way.
    EXPECT_EQ(at(substitutions, menu.x + menu.width - 4, menu.y + menu.height / 2), GAME_VIEWS_DISABLED_GREY);

    // The profile fills the game screen under its name strip.
    const RECT profile_content = rect_of(lines, "profile_content");
    EXPECT_GT(profile_content.y, 30) << lines;
    // The child's own asserts show up in its exit status. It is compared last, so problems found
    // in the pictures are listed as well.
    EXPECT_EQ(status, 0) << lines;
}
