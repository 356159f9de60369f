// picture_status_box_test.cpp - the picture status report in the game's
// message box with the default skin: on a headless screen the box shows the
// report's parts in their order (its picture written beside the test
// program as picture_status_box.png), and under Xvfb the real window shows
// the box with its title and text drawn, the text's parts in that order.
#include "faces/batches/picture_batches.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/game_dialog_fixture.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/widget_fixture.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/page_manager.h"

namespace {

// The hook is the one place here that gets the box pointer, so it leaves the title and the shown
// flag in these two for the test to read after the box has closed.
std::string status_box_title;
bool status_box_shown = false;

// At the box's fifth frame its picture is taken, then Enter closes it.
void take_status_box(MESSAGE_BOX *box)
{
    // The count lives across calls because the hook runs once a frame. It goes back to zero on the
    // fifth call, so a later box again gets four frames before its picture is taken.
    static int frame = 0;
    if (++frame < 5)
        return;
    frame = 0;
    status_box_shown = box != nullptr;
    // A null box or a null title becomes an empty string, since building a std::string from a null
    // pointer is undefined. The test's comparison with "Info" then fails in the ordinary way.
    status_box_title = box && box->get_title() ? box->get_title() : "";
    get_screen_image()->save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), "picture_status_box.png");
    last_key = VK_RETURN;
}

// Runs the message box without a window. SetUp turns on headless boxes and the frame hook, and
// both must be in place before a test opens a box, because the hook's Enter is what closes it.
class PictureStatusBoxTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(900, 500);
        install_game_message_boxes();
        set_message_boxes_shown_headless(true);
        set_message_box_frame_hook(take_status_box);
        database.world = std::make_unique<WORLD>(&database);
        database.world->player_pictures_for = 0;
        // The global pointer is kept and put back in TearDown, which runs before the member
        // database is destroyed, so app_state is not left pointing at a dead object.
        kept_database = app_state.database;
        app_state.database = &database;
    }
    void TearDown() override
    {
        app_state.database = kept_database;
        // The hook and both presenters are global state that would outlast this test, so they are
        // cleared before the widgets, the skin and the image cache go.
        set_message_box_frame_hook(nullptr);
        set_message_boxes_shown_headless(false);
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    DATABASE database{"Status.lg"};
    DATABASE *kept_database = nullptr;
};

// A player of a team with face data, a photo and a jersey style: every
// part of the report has something to say.
PLAYER *add_player_with_face_data(DATABASE &database)
{
    database.add_team(std::make_unique<TEAM>("Redford", "RF", "Foxes"));
    database.get_team(1)->jersey_style = 4;
    auto added = std::make_unique<PLAYER>();
    // The bare pointer is taken before the move, because added is empty afterwards.
    PLAYER *player = added.get();
    database.add_player(std::move(added));
    player->team_id = 1;
    player->weight = 190;
    player->height = 185;
    player->picture_state = 2;
    player->picture_type = 1;
    // The face is made after add_player because it is keyed by player_id, which is read from the
    // player once the database has taken it in.
    player->face = std::make_unique<PERSON_FACE>(player->player_id, 0);
    player->face->hair_colour = 2;
    player->face->beard_style = 1;
    // 2048 bytes are 2048 / 1024 = 2 KB, which the report must print as "buffer size: 2.00 KB".
    player->face->face_data.assign(2048, 0);
    return player;
}

// The report's parts, in the order the box shows them.
const char *const STATUS_REPORT_PARTS[] = {"File name: ", "face data person ID: ", "person type: ",
                                           "face data object exists", "hair color: 2", "beard: 1", "BMI: ",
                                           "BMI factor: ", "buffer size: 2.00 KB", "jersey-ID: 4",
                                           "photo status: has picture", "source: facegen fictional",
                                           "NOT locked"};

// Where the first part missing from text, in order, is; empty when all are there.
std::string first_missing_part(const std::string &text)
{
    size_t at = 0;
    for (const char *part : STATUS_REPORT_PARTS) {
        const size_t found = text.find(part, at);
        if (found == std::string::npos)
            return part;
        at = found;
    }
    return "";
}

} // namespace

TEST_F(PictureStatusBoxTest, TheReportOfAPersonWithFaceDataShowsInAnInfoBox)
{
    PLAYER *player = add_player_with_face_data(database);
    // The wording is checked on the text function's own result, while the box is judged by its
    // title, its answer and its having been shown.
    const std::string text = person_picture_status_text(player);
    status_box_shown = false;
    // The call returns after the hook has run and pressed Enter, so the flag and title read below
    // are already set.
    EXPECT_TRUE(get_person_picture_status(player));
    ASSERT_TRUE(status_box_shown);
    EXPECT_EQ(status_box_title, "Info");
    EXPECT_EQ(get_dialog_count(), 0) << "Enter closed the box";
    EXPECT_EQ(first_missing_part(text), "");
}

namespace {

// The parent finds the child's window by this title, so both tests must use the same constant.
const char *const STATUS_SHOT_TITLE = "KVRN 13 picture status test";
constexpr int STATUS_SHOT_WIDTH = 900, STATUS_SHOT_HEIGHT = 500;
std::string status_shot_report_path;

// Opens the file in append mode and closes it again for each line, so every line is in the file
// for the parent to read while the child still runs. The path must be set first.
void status_shot_report(const std::string &line)
{
    std::ofstream(status_shot_report_path, std::ios::app) << line << "\n";
}

// At the box's fifth frame the child reports what it shows and holds the
// box on screen until the parent has its picture; then Enter closes it.
void hold_status_box_for_the_picture(MESSAGE_BOX *box)
{
    static int frame = 0;
    if (++frame < 5)
        return;
    frame = 0;
    status_shot_report(std::string("title ") + (box->get_title() ? box->get_title() : ""));
    status_shot_report(screen_tree_lines("status", box));
    // Written after the title and the widget tree, so a parent that has seen "ready" can count on
    // those lines being there.
    status_shot_report("ready");
    // The parent's "seen" ends the hold. The wait is handed pump_messages so that window messages
    // can be served while the box stays up.
    wait_for_parent_line(status_shot_report_path, "seen\n", [] { pump_messages(); });
    last_key = VK_RETURN;
}

} // namespace

TEST(PictureStatusBoxWindow, ChildShowsTheReport)
{
    // The variable is set by the parent test. In a plain run it is absent and the test skips
    // before it touches any window code.
    const char *path = std::getenv("KVRN_PICTURE_STATUS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by PictureStatusBoxScreenshot.AsTheUserSeesIt under Xvfb";
    status_shot_report_path = path;
    TEST_HOME home;
    const GAME_DIALOG_COMPILED_SKIN &compiled = GAME_DIALOG_COMPILED_SKIN::get();
    ASSERT_TRUE(compiled.ready());
    const std::string installed = home.path() + "/installed";
    compiled.install_at(installed);
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);

    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = STATUS_SHOT_TITLE;
    mode.width = STATUS_SHOT_WIDTH;
    mode.height = STATUS_SHOT_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    {
        // The inner scope destroys the page manager and the database before the skin and the image
        // cache they were used with are freed below.
        PAGE_MANAGER manager;
        manager.background_images[0].create(STATUS_SHOT_WIDTH, STATUS_SHOT_HEIGHT);
        manager.background_images[0].fill(0xFF203040, true);
        for (int k = 0; k < manager.area_count; ++k)
            manager.areas[k].root->resize(STATUS_SHOT_WIDTH, STATUS_SHOT_HEIGHT, false);
        manager.areas[AREA_CONTENT].root->show(false);
        manager.current_area = &manager.areas[AREA_CONTENT];
        install_game_message_boxes();
        set_message_box_frame_hook(hold_status_box_for_the_picture);
        DATABASE database{"Status.lg"};
        database.world = std::make_unique<WORLD>(&database);
        database.world->player_pictures_for = 0;
        DATABASE *kept_database = app_state.database;
        app_state.database = &database;
        PLAYER *player = add_player_with_face_data(database);
        // The box opens and closes inside this call, so the "answer" line follows "ready" and
        // shows that Enter ended the box.
        status_shot_report(std::string("answer ") + (get_person_picture_status(player) ? "true" : "false"));
        app_state.database = kept_database;
        set_message_box_frame_hook(nullptr);
    }
    status_shot_report("end");
    free_current_skin();
    get_image_cache()->clear();
}

TEST(PictureStatusBoxScreenshot, AsTheUserSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_picture_status_test_XXXXXX");
    ASSERT_TRUE(report.made());
    report.watch(start_window_child(server->name(), "PictureStatusBoxWindow.ChildShowsTheReport",
                                    {{"KVRN_PICTURE_STATUS_TEST_REPORT", report.path()}}));
    int left = -1, top = -1;
    // The window is looked up only once "ready" has come; if either step fails, ready is false and
    // the checks below stop at the assertion.
    const bool ready = report.wait_for("ready") && server->window_origin(STATUS_SHOT_TITLE, &left, &top);
    const std::vector<uint32_t> shot = SCREENSHOT_REPORT::shot_when(ready, *server);
    // Sent even when ready is false, so a child waiting in its hook is let go. The child is then
    // ended and its lines read before the first assertion that can leave the test.
    report.tell("seen");
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(ready) << lines;
    SCREENSHOT_CHECK box(shot, server->width(), left, top, STATUS_SHOT_WIDTH, STATUS_SHOT_HEIGHT, lines, "status");
    box.save("status_box");
    EXPECT_NE(lines.find("title Info\n"), std::string::npos) << lines;
    EXPECT_TRUE(box.shows("", "Info"));
    // The report is one text on the box, drawn, its parts in their order.
    bool report_drawn = false;
    for (const SHOWN_WIDGET &widget : box.tree())
        if (widget.text.find("File name: ") != std::string::npos) {
            EXPECT_EQ(first_missing_part(widget.text), "") << widget.text;
            report_drawn = box.shows(widget.skin_name, widget.text);
        }
    EXPECT_TRUE(report_drawn) << lines;
    EXPECT_NE(lines.find("answer true\n"), std::string::npos) << "Enter closed the box: " << lines;
    // The exit code has a meaning only after a normal exit, so WIFEXITED comes first. Code 0 also
    // says that the child's own assertions passed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}
