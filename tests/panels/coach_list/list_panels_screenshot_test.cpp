// list_panels_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows a generated league's staff in an "all_coaches" list on
// "Preferred Occupation: Scout" with the "Scout Ratings" view, then a
// manager's mail of 40 messages with their status marks, "Today" and
// "Yesterday" rows and the current message highlighted. Skipped where Xvfb
// or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "panels/coach_list/coach_list_panel.h"
#include "panels/message_list/message_list_panel.h"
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
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent cuts and clips the pictures by it, so
// both sides have to share the constants.
constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
// The parent finds the window on the X server by this title.
const char *const WINDOW_TITLE = "KVRN 13 list panels test";
// The skin's grade colours (TABLE_CELL_*_VALUE), the unread marks and the
// highlighted row.
constexpr uint32_t VERY_LOW = 0xFFB0302A, LOW = 0xFFC87020, HIGH = 0xFF2E7D3A, VERY_HIGH = 0xFF1B5E9E;
// The colours carry a full alpha byte because the pixel reader below sets that byte before it
// compares.
constexpr uint32_t UNREAD_MARK = 0xFF2F6F9F, PRIORITY_MARK = 0xFFC0302A, HIGHLIGHTED_ROW = 0xFFDCE8F2;

// Set in the child process before its first report; the parent passes the path through the
// environment.
std::string report_path;

// The stream is a temporary that closes at the end of the statement, so the line is in the file at
// once for the parent, which reads it from another process. Append mode keeps the earlier lines.
void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

// Writes "x y width height", the four numbers the parent reads back with rect_of() after the
// line's first word.
std::string rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// Eight clubs with a full staff each and 60 coaches out of work, their
// skills drawn from a fixed seed; one manager with 40 messages, the newest
// today, every third unread, every seventh waiting for his answer.
struct SHOT_LEAGUE {
    // Builds the data from the outside in: the world and its date, the league, the clubs, the
    // coaches, then the manager and his mail. The later steps read the earlier ones, as the
    // messages take their dates from the world's and the entries need the manager's id.
    SHOT_LEAGUE() : database("Shots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->name = "Major League";
        league->abbr = "ML";
        league->world = database.world.get();
        database.world->leagues.add(std::move(league));
        static const char *const CLUBS[][2] = {{"Hawks", "HAW"}, {"Bears", "BEA"}, {"Owls", "OWL"}, {"Pumas", "PUM"},
                                               {"Foxes", "FOX"}, {"Elks", "ELK"}, {"Rams", "RAM"}, {"Lynx", "LYN"}};
        for (const auto &club : CLUBS) {
            auto team = std::make_unique<TEAM>(club[0], club[1], "Club");
            team->league_id = 1;
            database.add_team(std::move(team));
        }
        static const char *const FIRST[] = {"Alan", "Bert", "Carl", "Dave", "Eddie", "Frank", "Gus", "Hank", "Ivan"};
        static const char *const LAST[] = {"Abbott", "Baker", "Castro", "Dixon", "Ellis", "Flores", "Garcia",
                                           "Hughes", "Irwin", "Jones", "Kelly", "Lopez", "Moore", "Nash", "Ortiz"};
        // Nine posts for a club, three of them scouts, so the eight clubs alone give 24 rows for
        // the scouts' list however the random draws fall.
        static const uint8_t STAFF[] = {COACH_MANAGER, COACH_GENERAL_MANAGER, COACH_PITCHING_COACH,
                                        COACH_HITTING_COACH, COACH_SCOUTING_DIRECTOR, COACH_SCOUT, COACH_SCOUT,
                                        COACH_SCOUT, COACH_TEAM_TRAINER};
        std::mt19937 random(162);
        // Raw values from 0 to 199, spread widely so that the cells reach several grades.
        auto skill = [&random] { return static_cast<int16_t>(random() % 200); };
        // 132 coaches: the first 72 are employed, nine to a club, and the last 60 are out of work.
        for (int i = 0; i < 8 * 9 + 60; ++i) {
            auto coach = std::make_unique<COACH>();
            coach->set_first_name_entry(name(FIRST[random() % 9]));
            coach->set_last_name_entry(name(LAST[random() % 15]));
            const bool employed = i < 8 * 9;
            // Coaches 0 to 8 get team 1, 9 to 17 get team 2, and 63 to 71 get team 8. Zero stands
            // for no team, and the league id follows the same rule.
            coach->team_id = employed ? 1 + i / 9 : 0;
            coach->league_id = employed ? 1 : 0;
            // An employed coach takes his post from his place in the club, so no club misses a
            // role; the others draw theirs at random.
            coach->position = employed ? STAFF[i % 9] : STAFF[random() % 9];
            coach->experience = static_cast<int16_t>(random() % 30);
            // Days stop at 28, so the date is valid in whichever month is drawn.
            coach->date_of_birth.set_date(CALENDAR_MONTH(1 + random() % 12), CALENDAR_YEAR(1950 + random() % 40),
                                          CALENDAR_DAY(1 + random() % 28));
            for (int16_t *value : {&coach->scout_major, &coach->scout_minor, &coach->scout_international,
                                   &coach->scout_amateur, &coach->teach_hitting, &coach->teach_pitching})
                *value = skill();
            // Taken before the move, which leaves the unique_ptr null. The database receives the
            // object and the list just its address.
            COACH *held = coach.get();
            database.add_coach(std::move(coach));
            coaches.add(held);
        }
        database.add_human_manager(std::make_unique<HUMAN_MANAGER>());
        const int32_t manager_id = database.active_human_manager->player_id;
        // Messages are made newest first, and the rows of the mail list are checked by this index.
        for (int i = 0; i < 40; ++i) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            // Numbers run down from 40 for the newest message to 1 for the oldest.
            message->set_subject(("Scouting report " + std::to_string(40 - i) + ": " + LAST[i % 15]).c_str());
            message->date = database.world->current_date;
            // Three messages share a day: 0 to 2 are today's, 3 to 5 yesterday's, message 12 is
            // four days old and message 39 thirteen.
            message->date.subtract_days(i / 3);
            message->delivery = 3;
            message->addressee_id = 5;
            // The entry below refers to the message by its id, so the message is stored first.
            MAIL_MESSAGE *stored = database.add_message(std::move(message));
            auto entry = std::make_unique<MESSAGE_RECIPIENT>();
            entry->message_id = stored->id;
            entry->human_manager_id = manager_id;
            // Messages 0, 3, 6 up to 39 are unread, 14 in all. Messages 0, 7, 14, 21, 28 and 35
            // wait for an answer, so 0 and 21 are both.
            entry->read = i % 3 == 0 ? 0 : 1;
            entry->response_needed = i % 7 == 0 ? 1 : 0;
            database.add_message_recipient(std::move(entry));
            messages.add(stored);
        }
        // Published last, when the league is complete.
        app_state.database = &database;
    }
    // The body of a destructor runs before the members go, so the global pointer is cleared while
    // the database still exists.
    ~SHOT_LEAGUE() { app_state.database = nullptr; }
    // Each name is allocated on its own, so the pointers handed to the coaches stay valid when the
    // vector grows. The league owns the names.
    PERSON_NAME *name(const char *text)
    {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    }
    DATABASE database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    // Plain pointers in the order of creation, to objects handed to the database.
    PTRARRAY coaches, messages;
};

// A page with one frame that holds a staff list or a mail list, chosen by the flag together with
// the page id. The frame and panel pointers stay null until create() has run, so a caller has to
// install the page before it reads them.
class LIST_PAGE : public WM_PAGE_BASE {
public:
    LIST_PAGE(PAGE_MANAGER *m, SHOT_LEAGUE *shown, bool is_mail)
        : WM_PAGE_BASE(m, AREA_CONTENT, is_mail ? 24 : 12), league(shown), mail(is_mail) {}
    // The frame is made first because the panel takes its size from the frame's content area.
    void create(PAGE_MANAGER *) override
    {
        frame = new PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), mail ? "Mail" : "All Coaches",
                                nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
        add_child(frame, true);
        WM_SCREEN_OBJECT *content = frame->content();
        if (mail) {
            const int32_t current = league->messages.get_as<MAIL_MESSAGE>(4)->id;
            messages = new MESSAGE_LIST_PANEL(league->messages, content->width - 1, content->height - 1,
                                              MESSAGE_LIST_MAIL, 0, frame, current);
            content->add_child(messages, true);
        } else {
            coaches = new COACH_LIST_PANEL(content->width - 1, content->height - 1, COACH_LIST_ALL_COACHES,
                                           league->coaches, 0, frame);
            content->add_child(coaches, true);
        }
    }
    SHOT_LEAGUE *league;
    bool mail;
    PANEL_FRAME *frame = nullptr;
    COACH_LIST_PANEL *coaches = nullptr;
    MESSAGE_LIST_PANEL *messages = nullptr;
};

// Declared ahead because the child's test calls it before its definition.
void run_list_pages();

// The child's half of the picture test. It runs when the parent has put a report path in the
// environment and is skipped in an ordinary run. The parent starts it by this name, so renaming it
// means changing the string there.
TEST(ListPanelsScreenshot, ChildShowsTheLists)
{
    const char *path = std::getenv("KVRN_LIST_PANELS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ListPanelsScreenshot.ListsAsTheUserSeesThem under Xvfb";
    report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT));
    message_wait_ms = 10;
    // A function of its own, so its league, pages and panels are gone before the skin is freed. A
    // failed assertion in it returns just from there, and the skin is still freed.
    run_list_pages();
    free_current_skin();
}

// Shows the two lists one after the other in the same frame. For each it draws some frames,
// reports titles and rectangles, says it is ready and then waits until the parent has its picture.
void run_list_pages()
{
    // Declared before the page manager and so destroyed after it: the data outlives the manager.
    SHOT_LEAGUE league;
    // Scouting skills on the 20-80 scale, so the grades spread.
    rating_scales.coach_scout = RATING_SCALE::TWENTY_TO_EIGHTY;
    // The scale and the occupation are set before the panel is made, so its first build has them.
    preferred_coach_occupation = COACH_SCOUT;
    PAGE_MANAGER manager;
    // Runs the pages and the window's messages in turn. Builds and drawing are spread over frames,
    // so the steps below allow several before they measure.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Keeps drawing and handling messages while it waits, so the window stays alive for the
    // parent's picture.
    auto wait_for_parent = [&](const char *line) {
        wait_for_parent_line(report_path, line, [&] { frames(1); });
    };
    auto *page = new LIST_PAGE(&manager, &league, false);
    page->install(1);
    frames(5);
    // Read after install() and the first frames, since create() sets it.
    COACH_LIST_PANEL *coaches = page->coaches;
    ASSERT_NE(coaches, nullptr);
    ASSERT_NE(coaches->table, nullptr);
    coaches->table->set_view_by_name("Scout Ratings");
    TABLE_VIEW &view = coaches->table->current_view;
    // Sorting takes a column's place in the view while the column is known by its id, so the place
    // is looked up first. If the view did not show 1201, nothing would be sorted.
    for (int32_t i = 0; i < view.shown_count(); ++i)
        if (view.get_shown_column(i)->id == 1201)
            view.toggle_sort(i, false);
    // This asks for a rebuild; the frames after it give it time to happen, so the titles and the
    // grid's rectangle are read from the new view.
    coaches->table->request_rebuild();
    frames(10);
    report("upper " + coaches->get_upper_title());
    report("lower " + coaches->get_lower_title());
    report("grid " + rect(coaches->table->grid));
    // Written after the measurements, so they are in the file when the parent sees this line.
    report("coaches ready");
    // Without this wait the mail could replace the staff list before the parent has taken its
    // picture.
    wait_for_parent("coaches seen");

    // The same frame with the manager's mail.
    WM_SCREEN_OBJECT *content = page->frame->content();
    // The panel leaves the frame here, and the pointer is not used again.
    content->remove_child(coaches, true, true);
    // Message 4 is one of yesterday's, away from the first row, so the highlight cannot be
    // mistaken for a default on the top row.
    const int32_t current = league.messages.get_as<MAIL_MESSAGE>(4)->id;
    auto *mail = new MESSAGE_LIST_PANEL(league.messages, content->width - 1, content->height - 1, MESSAGE_LIST_MAIL,
                                        0, page->frame, current);
    content->add_child(mail, true);
    page->frame->set_title("Mail");
    frames(15);
    ASSERT_NE(mail->table, nullptr);
    report("mail " + mail->get_lower_title());
    // Rows 0, 3, 4 and 12 are zero, one, one and four days old, by three messages to a day.
    for (int32_t row : {0, 3, 4, 12}) {
        const WM_SCREEN_OBJECT *date = mail->table->get_cell(row, 2);
        const auto *script = dynamic_cast<const WM_SCRIPT *>(date);
        report("date" + std::to_string(row) + " " + (script ? script->get_text() : "<none>"));
    }
    if (const WM_SCREEN_OBJECT *current = mail->table->get_cell(4, 1))
        report("current " + rect(current));
    // The first row's status cell gives the left edge, the top and the width of the column that
    // the parent searches for marks.
    report("status " + rect(mail->table->get_cell(0, 0)));
    report("mail ready");
    wait_for_parent("mail seen");
    report("end");
}

// The parent's half: it starts the child on the shared X server, takes one picture at each ready
// line and answers so the child goes on. Once the child has ended, it checks the reported lines
// and counts colours in the pictures.
TEST(ListPanelsScreenshot, ListsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_list_panels_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "ListPanelsScreenshot.ChildShowsTheLists",
                                           {{"KVRN_LIST_PANELS_TEST_REPORT", report.path()}});
    // A negative id means that no child was started.
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    // The window is looked up after the ready line, when it is known to be open. The corner found
    // here turns window positions into screen positions below.
    const bool is_ready = report.wait_for("coaches ready") && server.window_origin(WINDOW_TITLE, &left, &top);
    const char *const stages[][2] = {{"coaches ready", "coaches seen"}, {"mail ready", "mail seen"}};
    for (const auto &stage : stages) {
        if (is_ready && report.wait_for(stage[0]))
            shots.push_back(report.shot_when(true, server));
        // Sent even when no picture was taken, so the child is not left waiting for an answer.
        report.tell(stage[1]);
    }
    // The child is ended before the assertions, because a failing one returns from the test at
    // once.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    // The checks below index both pictures, so they need exactly two.
    ASSERT_EQ(shots.size(), 2u) << lines;
    EXPECT_TRUE(save_window_png(shots[0], server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT,
                                "coach_list_scouts.png"));
    EXPECT_TRUE(save_window_png(shots[1], server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT,
                                "message_list_mail.png"));

    // A picture covers the whole screen, row after row, so a window position is shifted by the
    // window's corner. With a screen 1280 wide and the window at left 20, top 10, the pixel 5, 2
    // is at 12 * 1280 + 25 = 15385. The alpha byte is set so that it cannot spoil a comparison.
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // Counts the pixels of exactly one colour. The rectangle is clipped to the window first, so
    // one from y 700 with height 100 is read from 700 to 767 and no pixel outside the window
    // counts.
    auto count = [&](const std::vector<uint32_t> &shot, const RECT &r, uint32_t colour) {
        int found = 0;
        for (int py = std::max(0, r.y); py < std::min(WINDOW_HEIGHT, r.y + r.height); ++py)
            for (int px = std::max(0, r.x); px < std::min(WINDOW_WIDTH, r.x + r.width); ++px)
                found += at(shot, px, py) == colour;
        return found;
    };

    // The staff list: the scouts under the view's title, the rating cells
    // in at least three of their grade colours.
    EXPECT_NE(lines.find("upper Scout Ratings View - No Filter - Preferred Occupation: Scout\n"), std::string::npos)
        << lines;
    // The number before the words is left open, as it depends on the random posts of the coaches
    // out of work.
    EXPECT_NE(lines.find(" Persons found\n"), std::string::npos) << lines;
    const RECT grid = rect_of(lines, "grid");
    EXPECT_GT(grid.width, 600) << lines;
    int grades = 0;
    // A grade counts once more than five of its pixels are found, so a few stray ones are not
    // enough.
    for (uint32_t colour : {VERY_LOW, LOW, HIGH, VERY_HIGH})
        grades += count(shots[0], grid, colour) > 5;
    EXPECT_GE(grades, 3);

    // The mail: the cap's title, the days, the marks, the current row.
    EXPECT_NE(lines.find("mail 40 messages found\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("date0 Today\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("date3 Yesterday\n"), std::string::npos) << lines;
    // Shows that "Today" is not simply written in each row.
    EXPECT_EQ(lines.find("date12 Today\n"), std::string::npos) << lines;
    const RECT status_cell = rect_of(lines, "status");
    // From the first status cell down to the window's lower edge, so the marks of all visible rows
    // are counted together.
    const RECT status_column{status_cell.x, status_cell.y, status_cell.width, WINDOW_HEIGHT - status_cell.y};
    EXPECT_GT(count(shots[1], status_column, PRIORITY_MARK), 10) << "the messages waiting for an answer";
    EXPECT_GT(count(shots[1], status_column, UNREAD_MARK), 10);
    const RECT current = rect_of(lines, "current");
    // The text covers part of the cell, so a third of it in the row's colour is enough: a cell of
    // 300 by 20 needs more than 2000 pixels.
    EXPECT_GT(count(shots[1], current, HIGHLIGHTED_ROW), current.width * current.height / 3) << lines;
    // The child's own failed checks reach this test through its exit status. This comes last, so
    // the pictures are judged even when the child failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
