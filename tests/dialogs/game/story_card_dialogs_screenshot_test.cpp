// story_card_dialogs_screenshot_test.cpp - under Xvfb, the real window at
// 1024 x 768 shows over a small league the storylines list with its
// storylines, the card browser on a person's card and on a person without
// cards, the create-card dialog and the recap editor. Each picture is
// written beside the test program (story_card_<name>.png) and checked at
// the rectangles the child reports. Skipped where Xvfb or the X tools are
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

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/game/bb_cards_dialog.h"
#include "dialogs/game/edit_recap_dialog.h"
#include "dialogs/game/storylines_list_dialog.h"
#include "model/people/player.h"
#include "news/storylines/storyline_engine.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/season_league.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/game/panel_frame.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

namespace fs = std::filesystem;

namespace {

// One test program plays both sides here. The parent test starts the same program again as a child
// that runs only ChildShowsTheDialogs, with the report path in its environment. The child opens
// the dialogs one after another in a real window, appends the rectangles of their parts to the
// report, writes "shown <name>" and keeps drawing until the parent answers "seen <name>". The
// parent takes a picture at each of these stops, ends the child and only then counts pixels inside
// the reported rectangles. Those rectangles are used unchanged as picture coordinates.
constexpr int STORY_CARD_SCREENSHOT_WINDOW_WIDTH = 1024, STORY_CARD_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const STORY_CARD_SCREENSHOT_WINDOW_TITLE = "KVRN 13 story and card dialogs test";
// The order is fixed: a name's place is the index that run_dialogs branches on and the index of
// its picture in the parent. Index 2 is the recap editor, for instance, and is checked as
// pictures[2].
const char *const STORY_CARD_SCREENSHOT_NAMES[] = {"storylines", "cards", "recap", "no_cards", "create_card"};
// Must equal the number of names above, since it bounds the child's loop, the parent's picture
// list and the reads of the name array.
constexpr int STORY_CARD_SCREENSHOT_DIALOG_COUNT = 5;
// Chosen to pass the parent's red test with room to spare: the red channel 0xE0 is over 0xC0, and
// green and blue at 0x10 are under 0x40.
constexpr uint32_t CARD_RED = 0xFFE01010;

// Set only in the child, from the environment, before anything is reported.
std::string story_card_screenshot_report_path;

// The stream is a temporary that opens in append mode and closes at the end of the statement, so
// each line is in the file before the child goes on and earlier lines stay.
void story_card_screenshot_report(const std::string &line)
{
    std::ofstream(story_card_screenshot_report_path, std::ios::app) << line << "\n";
}

// Writes x, y, width and height in the order in which story_card_screenshot_last_rect_of reads
// them back: an object at 10, 20 of 200 by 280 becomes "10 20 200 280".
std::string story_card_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// Runs in the child. Each pass opens one dialog, draws some frames so that it is laid out and
// painted, reports the rectangles, stops for the parent's picture and removes the dialog.
void run_dialogs(SEASON_LEAGUE &league)
{
    PAGE_MANAGER manager;
    auto *page = new BACKDROP_PAGE(&manager);
    page->install_content_page();
    // Draws and handles window messages by turns. There is no other main loop here, so nothing
    // appears or changes on the screen unless this is called.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    frames(10);
    PLAYER *player = league.database.get_player(league.database.get_team(league.team_ids[0])->roster[0]);
    VOND_STRING prefix;
    // The card file has to start with the player's own file name prefix, so the name is asked from
    // the player instead of being written out here.
    player->get_name_for_file_name(&prefix);
    IMAGE card;
    card.create(200, 280);
    card.fill(CARD_RED, true);
    // Saved before the first dialog opens, so the card is in the folder when index 1 shows this
    // player. The parent later expects the same 200 by 280 pixels.
    card.save_png_file(*league.database.bb_cards_folder, (std::string(prefix.c_str()) + "_2012_all_star_game.png").c_str());
    for (int index = 0; index < STORY_CARD_SCREENSHOT_DIALOG_COUNT; ++index) {
        DIALOG_BASE *dialog = nullptr;
        if (index == 0) {
            auto *list = new STORYLINES_LIST_DIALOG;
            dialog = list;
            page->open_dialog(dialog, false);
            dialog->show(true);
            frames(5);
            // Action 0 selects the first storyline, so the picture shows the grid with a selected
            // row.
            STORYLINES_LIST_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(list), 0);
            frames(10);
            story_card_screenshot_report("grid " + story_card_screenshot_rect(list->grid_control()));
        } else if (index == 2) {
            auto *recap = new EDIT_RECAP_DIALOG(1);
            dialog = recap;
            page->open_dialog(dialog, false);
            dialog->show(true);
            // Both texts are set before the frames run, so they are painted by the time the
            // picture is taken.
            recap->headline_field()->set_text("Arm wins it");
            recap->text_box()->set_text("A fine game in the sun.\nThe home side won it late.");
            frames(15);
            story_card_screenshot_report("frame " + story_card_screenshot_rect(recap->box_score_frame()));
            story_card_screenshot_report("text " + story_card_screenshot_rect(recap->text_box()));
            story_card_screenshot_report("headline " + story_card_screenshot_rect(recap->headline_field()));
        } else if (index >= 3) {
            // A person without cards: the hints and the shipped blank card;
            // then New opens the create dialog above it.
            PLAYER *without = league.database.get_player(league.database.get_team(league.team_ids[0])->roster[1]);
            // A name of his own, given before the dialog opens, keeps him apart from the player
            // whose name starts the red card's file name.
            without->set_first_name(&league.database, "Ozzie");
            without->set_last_name(&league.database, "Other");
            // Indexes 3 and 4 both come through here, so "blank" and "hint" are reported twice.
            // Index 4 then goes on to open the create dialog on top.
            auto *cards = new BB_CARDS_DIALOG(30000001, BB_CARDS_SUBJECT_PLAYER, without->player_id, 2013, 7);
            dialog = cards;
            page->open_dialog(dialog, false);
            dialog->show(true);
            frames(10);
            story_card_screenshot_report("blank " + story_card_screenshot_rect(cards->picture()));
            story_card_screenshot_report("hint " + story_card_screenshot_rect(cards->line(1)));
            if (index == 4) {
                // Calls the handler directly with the New action, so no mouse position has to be
                // worked out.
                BB_CARDS_DIALOG::handle_callback(cards, reinterpret_cast<intptr_t>(cards), BB_CARDS_NEW);
                frames(5);
                // Null if New opened no dialog. The lines for its parts are then left out, but the
                // child still reports "shown" and does not leave the parent waiting.
                CREATE_BB_CARD_DIALOG *create = open_create_bb_card_dialog();
                if (create) {
                    create->title_field()->set_text("Opening Day");
                    frames(10);
                    story_card_screenshot_report("create " + story_card_screenshot_rect(create));
                    story_card_screenshot_report("message " + story_card_screenshot_rect(create->message_label()));
                    story_card_screenshot_report("title " + story_card_screenshot_rect(create->title_field()));
                    story_card_screenshot_report("list " + story_card_screenshot_rect(create->template_list()));
                }
            }
        } else {
            auto *cards = new BB_CARDS_DIALOG(30000001, BB_CARDS_SUBJECT_PLAYER, player->player_id, 2013, 7);
            dialog = cards;
            page->open_dialog(dialog, false);
            dialog->show(true);
            frames(15);
            story_card_screenshot_report("picture " + story_card_screenshot_rect(cards->picture()));
            story_card_screenshot_report("name " + story_card_screenshot_rect(cards->line(0)));
        }
        // No check reads this line; it is there in the report text that the parent prints when a
        // check fails.
        story_card_screenshot_report("dialog " + story_card_screenshot_rect(dialog));
        const std::string name = STORY_CARD_SCREENSHOT_NAMES[index];
        // Has to follow the rectangles and the last frames, because the parent may take its
        // picture as soon as it reads this line.
        story_card_screenshot_report("shown " + name);
        // Frames go on while waiting, so the window keeps painting and answering the X server
        // during the capture. Removing the dialog before the answer could leave the picture
        // without it.
        wait_for_parent_line(story_card_screenshot_report_path, "seen " + name, [&] { frames(1); });
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames(3);
    }
    story_card_screenshot_report("end");
}

// Does its work only when the parent has set the report path; in an ordinary run of all tests it
// skips itself. Its assertions count for the parent too, through the exit status checked at the
// end.
TEST(StoryCardDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_STORY_CARD_REPORT");
    if (!path)
        GTEST_SKIP() << "run by StoryCardDialogsScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    story_card_screenshot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // From here on $MYAPPDATA means the folder built above, with the copied default skin and the
    // linked fonts, so this must come before the fonts and the skin are loaded.
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    // The shipped blank card and two card templates in the user's data.
    FOLDER custom;
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA", true));
    fs::create_directories(custom.native_path() + "/pictures");
    fs::copy_file(source_data_folder() + "/pictures/default_bb_card.png",
                  custom.native_path() + "/pictures/default_bb_card.png", fs::copy_options::overwrite_existing);
    fs::create_directories(custom.native_path() + "/bb_cards/templates/kvrn13");
    // The two files give the create dialog's template list something to show and choose. Each
    // stream closes within its own pass of the loop.
    for (const char *name : {"default.xml", "gold.xml"})
        std::ofstream(custom.native_path() + "/bb_cards/templates/kvrn13/" + name) << "<card/>";

    // The order matters from here: the backend makes the window, and the fonts and the skin are
    // set up once the window exists.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = STORY_CARD_SCREENSHOT_WINDOW_TITLE;
    mode.width = STORY_CARD_SCREENSHOT_WINDOW_WIDTH;
    mode.height = STORY_CARD_SCREENSHOT_WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    {
        // The shape gives 1 x 1 x 4 = 4 teams. The league lives in an inner block, so it is gone
        // before the skin is freed.
        SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{
            .sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4, .games_per_team = 162,
            .seed = 1822});
        ASSERT_TRUE(league.make_folder());
        auto engine = std::make_unique<STORYLINE_ENGINE>(&league.database);
        FOLDER home_folder;
        ASSERT_TRUE(home_folder.set_path("$MYUSERDATA", true));
        // The stream is a temporary, so the file is closed and complete before the import below
        // reads it.
        std::ofstream(home_folder.native_path("stories.xml"))
            << "<STORYLINES><STORYLINE id=\"rookie_hazing\"><ARTICLE id=\"1\"><SUBJECT>S</SUBJECT><TEXT>T</TEXT>"
               "</ARTICLE></STORYLINE><STORYLINE id=\"contract_dispute\"><ARTICLE id=\"1\"><SUBJECT>S</SUBJECT>"
               "<TEXT>T</TEXT></ARTICLE></STORYLINE></STORYLINES>";
        ASSERT_TRUE(engine->import_from_xml(home_folder, "stories.xml"));
        // The database takes ownership and the local pointer is empty afterwards, so the import
        // through it has to come first.
        league.database.storyline_engine = std::move(engine);
        run_dialogs(league);
    }
    // The page manager ended with run_dialogs and the league with the block above, so neither
    // outlives the skin.
    free_current_skin();
}

// Scans word by word and lets a later match replace an earlier one. A label must therefore differ
// from every name in "shown" lines: after a match the next four words are read as numbers, and a
// word that is no number ends the scan. "create" is not confused with "create_card", as whole
// words are compared.
RECT story_card_screenshot_last_rect_of(const std::string &lines, const std::string &name)
{
    RECT found;
    std::istringstream in(lines);
    std::string word;
    while (in >> word)
        if (word == name)
            in >> found.x >> found.y >> found.width >> found.height;
    return found;
}

TEST(StoryCardDialogsScreenshot, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // This local object hides the reporting function of the same name; inside this test the name
    // means the parent's end of the report.
    SCREENSHOT_REPORT story_card_screenshot_report("/tmp/kvrn_story_card_test_XXXXXX");
    ASSERT_TRUE(story_card_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "StoryCardDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_STORY_CARD_REPORT", story_card_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    story_card_screenshot_report.watch(child);
    std::vector<IMAGE> pictures(STORY_CARD_SCREENSHOT_DIALOG_COUNT);
    const bool all_shown = take_shown_pictures(story_card_screenshot_report, server, STORY_CARD_SCREENSHOT_WINDOW_TITLE,
                                               STORY_CARD_SCREENSHOT_WINDOW_WIDTH, STORY_CARD_SCREENSHOT_WINDOW_HEIGHT,
                                               STORY_CARD_SCREENSHOT_NAMES, STORY_CARD_SCREENSHOT_DIALOG_COUNT,
                                               "story_card_", pictures.data());
    // Comes before the assertion on the pictures, so the child is ended even when a picture is
    // missing, and the report is read when nothing more is added to it.
    const int status = story_card_screenshot_report.end_child();
    const std::string lines = story_card_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // Cuts the rectangle to the window first, so no pixel outside the picture is read: with x 1000
    // and width 100 only the 24 columns 1000 to 1023 count. The tests passed in must be lambdas
    // without captures, as they become plain function pointers.
    auto count_in = [](IMAGE &picture, const RECT &r, bool (*match)(uint32_t)) {
        int found = 0;
        for (int py = std::max(0, r.y); py < std::min(STORY_CARD_SCREENSHOT_WINDOW_HEIGHT, r.y + r.height); ++py)
            for (int px = std::max(0, r.x); px < std::min(STORY_CARD_SCREENSHOT_WINDOW_WIDTH, r.x + r.width); ++px)
                found += match(*picture.pixel_address(px, py));
        return found;
    };
    // All three channels must be under 0x80 for dark and over 0xA0 for light, so middling greys
    // count as neither, and strong colours such as the card's red fail both. Alpha is ignored.
    auto dark = [](uint32_t p) { return (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && ((p >> 16) & 0xFF) < 0x80; };
    auto light = [](uint32_t p) { return (p & 0xFF) > 0xA0 && ((p >> 8) & 0xFF) > 0xA0 && ((p >> 16) & 0xFF) > 0xA0; };
    auto red = [](uint32_t p) { return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; };
    // The storylines grid shows its headings and two rows of text.
    const RECT grid = story_card_screenshot_last_rect_of(lines, "grid");
    EXPECT_GT(count_in(pictures[0], grid, dark) + count_in(pictures[0], grid, light), 300) << lines;
    // The card picture fills the middle of its area, the name line has text.
    const RECT picture = story_card_screenshot_last_rect_of(lines, "picture");
    // Smaller than the area, it keeps its size.
    EXPECT_EQ(picture.width, 200) << lines;
    EXPECT_EQ(picture.height, 280) << lines;
    // Nine tenths of the 56000 pixels is 50400, which leaves some room at the edges but fails if
    // the card is scaled, shifted or covered.
    EXPECT_GT(count_in(pictures[1], picture, red), 200 * 280 * 9 / 10) << lines;
    const RECT name = story_card_screenshot_last_rect_of(lines, "name");
    EXPECT_GT(count_in(pictures[1], name, dark), 30) << lines;
    // The recap editor: the box score frame above, the typed text below.
    const RECT frame = story_card_screenshot_last_rect_of(lines, "frame"), text = story_card_screenshot_last_rect_of(lines, "text");
    EXPECT_LT(frame.y + frame.height, text.y) << lines;
    EXPECT_GT(count_in(pictures[2], text, dark), 100) << lines;
    EXPECT_GT(count_in(pictures[2], story_card_screenshot_last_rect_of(lines, "headline"), dark), 30) << lines;
    // Without cards: the blank card at its own size, its blue border and
    // banner, and the hint lines.
    auto card_blue = [](uint32_t p) {
        // Red stays below 0x50, green lies between 0x39 and 0x5F and blue between 0x69 and 0x8F, a
        // narrow band that neither dark text nor a light background falls into.
        return ((p >> 16) & 0xFF) < 0x50 && ((p >> 8) & 0xFF) > 0x38 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) > 0x68
               && (p & 0xFF) < 0x90;
    };
    // The last "blank" line comes from index 4, yet it is used on picture 3. That holds because
    // both passes open the same dialog in the same way.
    const RECT blank = story_card_screenshot_last_rect_of(lines, "blank");
    EXPECT_EQ(blank.width, 250) << lines;
    EXPECT_EQ(blank.height, 350) << lines;
    // A tenth of the 87500 pixels, 8750, is enough, since only the border and the banner are blue.
    EXPECT_GT(count_in(pictures[3], blank, card_blue), 250 * 350 / 10) << lines;
    EXPECT_GT(count_in(pictures[3], story_card_screenshot_last_rect_of(lines, "hint"), dark), 30) << lines;
    // The create dialog: its message, the typed title and the chosen
    // template inside it.
    const RECT create = story_card_screenshot_last_rect_of(lines, "create");
    for (const char *part : {"message", "title", "list"}) {
        const RECT r = story_card_screenshot_last_rect_of(lines, part);
        // Each part may touch the dialog's edge but not cross it. With the dialog at x 100 and 400
        // wide, a right edge of 500 still passes.
        EXPECT_GE(r.x, create.x) << part << lines;
        EXPECT_LE(r.x + r.width, create.x + create.width) << part << lines;
        EXPECT_GE(r.y, create.y) << part << lines;
        EXPECT_LE(r.y + r.height, create.y + create.height) << part << lines;
        EXPECT_GT(count_in(pictures[4], r, dark), 30) << part << lines;
    }
    // The comparisons are strict, so message, title and list must stand one below the other with
    // at least a pixel between them.
    EXPECT_LT(story_card_screenshot_last_rect_of(lines, "message").y + story_card_screenshot_last_rect_of(lines, "message").height,
              story_card_screenshot_last_rect_of(lines, "title").y) << lines;
    EXPECT_LT(story_card_screenshot_last_rect_of(lines, "title").y + story_card_screenshot_last_rect_of(lines, "title").height,
              story_card_screenshot_last_rect_of(lines, "list").y) << lines;
    // WEXITSTATUS means something only after a normal exit, hence WIFEXITED first. Zero also says
    // that no assertion failed in the child. Being last, it does not keep the picture checks from
    // reporting.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
