// message_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows a trade-rumour message about a player in a message panel (header,
// status table, body with his linked name, his trading card) beside three
// news articles stacked as on a league news page, and the browser panel's
// holder row of a game-screen frame. Skipped where Xvfb or the X tools are
// missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/widgets/article_panel.h"
#include "panels/widgets/message_panel.h"
#include "panels/widgets/trading_card.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Two tests form a pair. PageAsTheUserSeesIt runs ChildShowsThePage in a child process, which
// fills a small league, lays out one page of widgets and appends each widget's rectangle to a
// report file. Once the line "ready" is there, the parent takes the pixels, answers "seen" and
// ends the child. Only then does it check the rectangles and one pixel. This size is used by both
// sides: to open the window and to cut the saved picture.
constexpr int MESSAGE_SCREENSHOT_WINDOW_WIDTH = 1024, MESSAGE_SCREENSHOT_WINDOW_HEIGHT = 768;
// The child opens its window under this title and the parent finds the window's origin by it, so
// both must use the same text.
const char *const MESSAGE_SCREENSHOT_WINDOW_TITLE = "KVRN 13 message test";
// Opaque, with 0xFF in the top byte; the pixel read in the test gets the same top byte before the
// two are compared.
constexpr uint32_t CARD_STOCK = 0xFFF6F0DE;

// Set in the child from its environment before the first report line is written.
std::string message_screenshot_report_path;

// Opens, appends and closes on each call, so a line is in the file when the call returns and the
// parent can read it while the child still runs.
void message_screenshot_report(const std::string &line)
{
    std::ofstream(message_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives "x y width height", the text that follows the keyword on a report line.
std::string message_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// One team, its player and four news items of today.
struct SHOWN_LEAGUE {
    // Owns the team, the player and the messages once they are added; player and news are plain
    // pointers into it and are valid only as long as this object lives.
    DATABASE database{"Shot.lg"};
    PLAYER *player = nullptr;
    std::vector<MAIL_MESSAGE *> news;

    SHOWN_LEAGUE()
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(16));
        auto team = std::make_unique<TEAM>("Boston", "BOS", "Reds");
        // Taken before the move, since the unique_ptr is empty afterwards.
        TEAM *kept = team.get();
        database.add_team(std::move(team));
        auto made = std::make_unique<PLAYER>();
        made->team_id = kept->team_id;
        made->position = 6;
        made->age = 27;
        made->bats = 1;
        made->throws = 1;
        player = made.get();
        database.add_player(std::move(made));
        // A first name longer than the card's room before its stats.
        player->set_first_name(&database, "Al Bartholomew-Maximilian");
        player->set_last_name(&database, "Smith");
        // The last digit of the year varies the numbers: 2029 gives 400 + 9 * 20 = 580 at bats,
        // 165 hits and 19 home runs, while 2030 gives 400, 120 and 10.
        for (int16_t year : {2029, 2030, 2031}) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->team_id = kept->team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->ab = static_cast<int16_t>(400 + year % 10 * 20);
            line->h = static_cast<int16_t>(120 + year % 10 * 5);
            line->hr = static_cast<uint8_t>(10 + year % 10);
            line->rbi = static_cast<int16_t>(60 + year % 10);
            player->batting_lines.add(std::move(line));
        }
        // The global state points at this league while it lives, so two of these objects must not
        // overlap.
        app_state.database = &database;
        const char *subjects[] = {"Trade rumour: Smith may leave Boston", "Boston wins again",
                                  "Smith hits two home runs", "Short note"};
        // The link carries the player's id, so it is built only after the player has been added to
        // the database.
        const std::string named = "<Al Smith:player#" + std::to_string(player->player_id) + ">";
        // Runs parallel to subjects. Entry 0 goes to the message panel and entries 1 to 3 to the
        // articles, the long last one to the shortest box.
        const std::string bodies[] = {
            "Word around the league is that " + named + " could be on the move before the deadline. "
            "Several clubs have asked about the shortstop.",
            "The Reds beat their rivals for the fifth time in a row, and the crowd went home happy "
            "after a long evening of baseball under the lights at the old park.",
            named + " hit two home runs and drove in five as the Reds won easily. He now leads the "
            "team in home runs and runs batted in.",
            "A short note that goes on and on about nothing in particular, long enough that the "
            "box cannot hold it all, so the reader is asked to open the whole message. It tells "
            "of the weather, of the crowd, of the hot dogs and of the long drive home after the "
            "game, and of much else besides."};
        for (int i = 0; i < 4; ++i) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            message->delivery = 3;
            message->date = database.world->current_date;
            message->set_subject(subjects[i]);
            message->set_body(bodies[i].c_str());
            // Message 1 is tied to the team alone; the other three are tied to the player.
            if (i != 1)
                message->add_player_id(player->player_id);
            else
                message->add_team_id(kept->team_id);
            news.push_back(database.add_message(std::move(message)));
        }
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the database still exists.
    ~SHOWN_LEAGUE() { app_state.database = nullptr; }
};

// Borrows the league, which must outlive the page. The widget pointers are filled by create() and
// are null or empty before it, so they may be read only afterwards.
class MESSAGE_SHOT_PAGE : public WM_PAGE_BASE {
public:
    MESSAGE_SHOT_PAGE(PAGE_MANAGER *m, SHOWN_LEAGUE *shown)
        : WM_PAGE_BASE(m, AREA_CONTENT, 1), league(shown)
    {
    }
    void create(PAGE_MANAGER *) override
    {
        // The last two numbers are the far corner, which belongs to the area, hence the - 1.
        add_child(new WM_SCRIPT(get_style_set(nullptr, "WHITE_BACKGROUND"), 0, 0, area_width() - 1,
                                area_height() - 1, ""),
                  true);
        message = new MESSAGE_PANEL(10, 10, 529, 529, league->news[0], nullptr);
        add_child(message, true);
        int top = 10;
        for (int i = 1; i < 4; ++i) {
            // The tops come out as 10, 186 and 362: each box is followed by a gap of 6. The third
            // is only 90 high, too short for its body, which is what brings up "Read more...".
            const int box_height = i == 3 ? 90 : 170;
            articles.push_back(new ARTICLE_PANEL(550, top, 1009, top + box_height - 1, league->news[i], 0, 0));
            add_child(articles.back(), true);
            top += box_height + 6;
        }
        // Takes a position and a size, unlike the panels above, which take two corners.
        frame = new PANEL_FRAME(current_skin, 10, 560, 1000, 190, "Box Score", nullptr, 0, 0,
                                PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
        add_child(frame, true);
        // Sized from the frame's content area, so the frame must be built first.
        browser = new BROWSER_PANEL(FOLDER(), static_cast<int16_t>(frame->get_content_width()),
                                    static_cast<int16_t>(frame->get_content_height()), frame, 0, 1, 0,
                                    "game_box_1.html");
        // The browser goes into the frame's content and not onto the page itself.
        frame->content()->add_child(browser, false);
    }
    SHOWN_LEAGUE *league;
    MESSAGE_PANEL *message = nullptr;
    std::vector<ARTICLE_PANEL *> articles;
    PANEL_FRAME *frame = nullptr;
    BROWSER_PANEL *browser = nullptr;
};

void run_message_page();

// Does nothing in an ordinary run of the test program: without the variable that the parent sets,
// it skips.
TEST(MessageScreenshot, ChildShowsThePage)
{
    const char *path = std::getenv("KVRN_MESSAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by MessageScreenshot.PageAsTheUserSeesIt under Xvfb";
    message_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, MESSAGE_SCREENSHOT_WINDOW_TITLE, MESSAGE_SCREENSHOT_WINDOW_WIDTH,
                                    MESSAGE_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    // The league, the manager and the page work live inside this call, so the league and manager
    // are gone before the skin is freed below.
    run_message_page();
    free_current_skin();
}

void run_message_page()
{
    // Declared before the manager and so destroyed after it; the page's widgets hold pointers to
    // this league's messages.
    SHOWN_LEAGUE league;
    PAGE_MANAGER manager;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    auto *page = new MESSAGE_SHOT_PAGE(&manager, &league);
    page->install(1);
    // Several rounds pass before the first rectangle is read, because the widgets exist only once
    // create() has run.
    frames(10);
    message_screenshot_report("panel " + message_screenshot_rect(page->message->get_background()));
    message_screenshot_report("details " + message_screenshot_rect(page->message->get_details()));
    message_screenshot_report("card " + message_screenshot_rect(page->message->get_card()));
    // Written in the order of news 1 to 3; the parent picks an article by its place in this order.
    for (ARTICLE_PANEL *article : page->articles) {
        message_screenshot_report("article " + message_screenshot_rect(article->get_background()));
        // The list stores untyped pointers, so each is cast to the common base first and
        // dynamic_cast then picks out buttons and images.
        for (LLIST_NODE *node = article->get_background()->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *button = dynamic_cast<WM_BUTTON *>(child))
                if (std::string(button->get_caption()) == "Read more...")
                    message_screenshot_report("more " + message_screenshot_rect(button));
            if (dynamic_cast<WM_IMAGE *>(child))
                message_screenshot_report("picture " + message_screenshot_rect(child));
        }
    }
    for (LLIST_NODE *node = page->frame->holder_row()->child_list().first; node; node = node->next)
        message_screenshot_report("holder " + message_screenshot_rect(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))));
    // Must follow all the rectangles, as the parent starts measuring once it sees this line.
    message_screenshot_report("ready");
    // Frames keep running during the wait, so the window stays served while the parent takes its
    // picture.
    wait_for_parent_line(message_screenshot_report_path, "seen", [&] { frames(1); });
    message_screenshot_report("end");
}

TEST(MessageScreenshot, PageAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // This local hides the function of the same name, so inside this test the name means the
    // report object.
    SCREENSHOT_REPORT message_screenshot_report("/tmp/kvrn_message_test_XXXXXX");
    ASSERT_TRUE(message_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "MessageScreenshot.ChildShowsThePage",
                                           {{"KVRN_MESSAGE_TEST_REPORT", message_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    message_screenshot_report.watch(child);
    int left = -1, top = -1;
    // The window is looked up only after "ready"; if that never comes, left and top stay at -1 and
    // no shot is taken.
    const bool is_ready = message_screenshot_report.wait_for("ready") && server.window_origin(MESSAGE_SCREENSHOT_WINDOW_TITLE, &left, &top);
    std::vector<uint32_t> shot;
    if (is_ready)
        shot = message_screenshot_report.shot_when(true, server);
    // Sent even when the child was not ready, and before the assertions: a failed ASSERT leaves
    // the test at once, and the child would still be waiting.
    message_screenshot_report.tell("seen");
    const int status = message_screenshot_report.end_child();
    const std::string lines = message_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(shot.empty()) << lines;
    EXPECT_TRUE(save_window_png(shot, server.width(), left, top, MESSAGE_SCREENSHOT_WINDOW_WIDTH, MESSAGE_SCREENSHOT_WINDOW_HEIGHT, "message_panel.png"));
    // Turns window coordinates into an index into the shot of the whole screen, whose rows are
    // server.width() long. With left 5, top 7 and a width of 1280, window pixel (0, 0) is 7 * 1280
    // + 5 = 8965.
    auto at = [&](int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };

    // The message panel: the table at (2, 20) to (W-5, 100), the large card
    // centred at H-184.
    const RECT panel = rect_of(lines, "panel"), details = rect_of(lines, "details"),
               card = rect_of(lines, "card");
    EXPECT_EQ(details.x - panel.x, 2) << lines;
    EXPECT_EQ(details.y - panel.y, 20) << lines;
    // Columns 2 to W-5, both included, make W-6: a panel 520 wide has a table 514 wide.
    EXPECT_EQ(details.width, panel.width - 6) << lines;
    // For a panel 520 by 520 the card starts 20 across and 336 down and, being 180 high, ends 4
    // above the bottom.
    EXPECT_EQ(card.x - panel.x, (panel.width - 480) / 2) << lines;
    EXPECT_EQ(card.y - panel.y, panel.height - 184) << lines;
    EXPECT_EQ(card.width, 480);
    EXPECT_EQ(card.height, 180);
    EXPECT_EQ(at(card.x + 240, card.y + 4), CARD_STOCK) << "the card stock shows";

    // The articles: pictures right for odd ids and left for even ones, and
    // "Read more..." inside the short box.
    const RECT first = rect_of(lines, "article", 0), second = rect_of(lines, "article", 1),
               third = rect_of(lines, "article", 2);
    EXPECT_EQ(second.y, first.y + first.height + 6);
    const RECT picture_a = rect_of(lines, "picture", 0), picture_b = rect_of(lines, "picture", 1);
    // Compares two yes/no answers, whether each picture starts in the left half of its article, so
    // it passes when exactly one does. It relies on the first two picture lines coming from the
    // first two articles.
    EXPECT_NE(picture_a.x - first.x < first.width / 2, picture_b.x - second.x < second.width / 2)
        << "pictures alternate sides: " << lines;
    // Reads the first such button reported. A button in an earlier article would come first and
    // fail the check against the third box.
    const RECT more = rect_of(lines, "more");
    EXPECT_GE(more.y, third.y) << lines;
    EXPECT_LT(more.y + more.height, third.y + third.height) << lines;

    // Five holder objects: Back, the arrows, Forward and the open button.
    EXPECT_NE(lines.find("holder", lines.find("holder", lines.find("holder", lines.find("holder", lines.find("holder") + 1) + 1) + 1) + 1),
              std::string::npos) << lines;
    // The exit code means something only after a normal exit, so that is tested first. A failed
    // assertion in the child gives a non-zero code and shows up here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
