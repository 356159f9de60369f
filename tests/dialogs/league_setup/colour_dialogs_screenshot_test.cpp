// colour_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the start page with the team colour dialog (with the face
// pictures where the machine can draw them: its cap and jersey logos and
// textures, a face wearing them, the jersey style list, the beards box and
// the member-pictures button), the league colour dialog and the colour
// picker over it in turn, each with a loaded logo. Each picture is written beside
// the test program (colour_dialog_<name>.png) and the swatches and logos
// are read back at the rectangles the child reports. Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/league_setup/league_color_dialog.h"
#include "dialogs/league_setup/team_color_dialog.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "faces/faces_links.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/select_colour.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent cuts its pictures to it, so both sides
// must use the same constants.
constexpr int COLOUR_DIALOGS_SCREENSHOT_WINDOW_WIDTH = 1024, COLOUR_DIALOGS_SCREENSHOT_WINDOW_HEIGHT = 768;
// The parent passes this title on to find the child's window on the server, so it has to match the
// one the child opens with.
const char *const COLOUR_DIALOGS_SCREENSHOT_WINDOW_TITLE = "KVRN 13 colour dialogs test";
// The order is shared by make_dialog's index, the child's loop and the parent's table of expected
// colours. The names also prefix the report lines and form the "shown" and "seen" messages, so a
// change here must be made in all of them.
const char *const COLOUR_DIALOGS_SCREENSHOT_NAMES[] = {"team", "league", "picker"};
// Every part has a colour of its own, so a swatch read at the wrong place or taken from the wrong
// dialog cannot match by chance. The top byte is alpha, which the parent masks off before
// comparing.
constexpr uint32_t TEAM_COLOUR = 0xFFB22222, TEAM_TEXT = 0xFFFFD700, LEAGUE_COLOUR = 0xFF1E90FF,
                   LEAGUE_TEXT = 0xFF228B22, LOGO_COLOUR = 0xFF8A2BE2, PICKED = 0xFFFF8C00,
                   CAP_LOGO_COLOUR = 0xFF20B2AA, JERSEY_LOGO_COLOUR = 0xFFDAA520;

std::string colour_dialogs_screenshot_report_path;

// Opens, appends and closes the file for each line, so a line is on disk for the parent as soon as
// the call returns. The path must have been set from the environment first.
void colour_dialogs_screenshot_report(const std::string &line)
{
    std::ofstream(colour_dialogs_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives "x y width height". A missing control becomes four zeros, and the parent's checks on the
// width then fail with the name of the part.
std::string colour_dialogs_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    if (!object)
        return "0 0 0 0";
    return std::to_string(object->x) + " " + std::to_string(object->y) + " " + std::to_string(object->width)
           + " " + std::to_string(object->height);
}

int no_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return PMC_NOTHING;
}

class ColourDialogsScreenshot : public EngineLeagueFixture {
protected:
    ColourDialogsScreenshot() : EngineLeagueFixture(2) {}

    // Everything the dialogs read has to be in place before the first one is made: colours, logo
    // folders, the picture to load and the face system. It returns void because the ASSERT macros
    // need that.
    void prepare_league()
    {
        app_state.current_league_id = LEAGUE_ID;
        team(1).name.set("Springfield");
        team(1).background_color_id = TEAM_COLOUR;
        team(1).text_color_id = TEAM_TEXT;
        LEAGUE &league = *database.world->get_league(LEAGUE_ID);
        league.league_value_v16_a = LEAGUE_COLOUR;
        league.league_value_v16_b = LEAGUE_TEXT;
        // Both folders start as copies of the test home and then step into their own subfolder,
        // which makes them siblings. The database gets further copies of its own.
        FOLDER team_logos(home.folder()), league_logos(home.folder());
        team_logos.enter_subfolder("team_logos", true);
        league_logos.enter_subfolder("league_logos", true);
        database.team_logos_folder = std::make_unique<FOLDER>(team_logos);
        database.league_logos_folder = std::make_unique<FOLDER>(league_logos);
        incoming.enter_subfolder("incoming", true);
        // This one file is loaded by the team dialog and the league dialog alike, which is why the
        // parent expects LOGO_COLOUR in all three pictures.
        IMAGE logo(150, 150);
        logo.fill(LOGO_COLOUR, true);
        ASSERT_TRUE(logo.save_png_file(incoming, "logo.png"));
        start_faces();
    }

    // The face pictures, where the machine can draw them: the team dialog
    // then shows the cap, the jersey and a face wearing them.
    void start_faces()
    {
        const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        // The data must be in the custom folder before the face system starts. Without the
        // recursive option the contents of subfolders would be left out.
        fs::copy(source_data_folder() + "/faces", custom + "/faces", fs::copy_options::recursive);
        fs::copy(source_data_folder() + "/jerseys", custom + "/jerseys", fs::copy_options::recursive);
        const char *arguments[] = {"kvrn13"};
        start_face_system(1, const_cast<char **>(arguments));
        // The parent cannot see whether the child could draw faces, so this line tells it whether
        // to run the face checks. Without faces the dialogs are still shown and their swatches and
        // logos still compared.
        colour_dialogs_screenshot_report(face_system ? "faces on" : "faces off");
        if (!face_system)
            return;
        install_faces_links();
        FOLDER images(home.folder()), jerseys(home.folder()), ballcaps(home.folder());
        images.enter_subfolder("images", true);
        jerseys.enter_subfolder("league_jerseys", true);
        ballcaps.enter_subfolder("league_ballcaps", true);
        database.images_folder = std::make_unique<FOLDER>(images);
        database.person_pictures_folder = std::make_unique<FOLDER>(images);
        database.jerseys_folder = std::make_unique<FOLDER>(jerseys);
        database.ballcaps_folder = std::make_unique<FOLDER>(ballcaps);
        // The team's own cap and jersey logos, as a user supplies them.
        VOND_STRING cap_logo, jersey_logo;
        // The file names come from the team itself, so the pictures land where the team will look
        // for them. One image is filled twice: first saved as the cap logo, then refilled and
        // saved as the jersey logo.
        team(1).make_caps_logo_file_name(&cap_logo, true);
        team(1).make_jerseys_logo_file_name(&jersey_logo, true);
        IMAGE logo(100, 60);
        logo.fill(CAP_LOGO_COLOUR, true);
        ASSERT_TRUE(logo.save_png_file(ballcaps, cap_logo.c_str()));
        logo.fill(JERSEY_LOGO_COLOUR, true);
        ASSERT_TRUE(logo.save_png_file(jerseys, jersey_logo.c_str()));
        auto manager = std::make_unique<HUMAN_MANAGER>();
        // The pointer is taken before the move, since the unique_ptr is empty afterwards and the
        // database owns the manager.
        database.active_human_manager = manager.get();
        database.add_human_manager(std::move(manager));
        database.initialized = 1;
    }

    // The caller puts the returned dialog on the page and later takes it off again. The index must
    // run from 0 upwards, because the picker uses the logo that the team dialog has loaded.
    DIALOG_BASE *make_dialog(int index)
    {
        switch (index) {
        case 0: {
            auto *dialog = new TEAM_COLOR_DIALOG(1, "Team Colors, Logos and Uniforms - Springfield", 0, 1, 0, 2,
                                                 no_opener);
            // The logo is loaded before the dialog is opened on the page, so the first frames
            // drawn already show it. The result is not looked at here; a failed load would show as
            // a wrong colour in the parent.
            dialog->load_picture_file(TEAM_COLOR_LOAD_LOGO, incoming, "logo.png");
            return dialog;
        }
        case 1: {
            auto *dialog = new LEAGUE_COLOR_DIALOG(LEAGUE_ID, 0, 0, no_opener);
            dialog->load_logo_file(incoming, "logo.png");
            return dialog;
        }
        default: {
            auto *picker = new SELECT_COLOUR(0, 1, 0, 2, 0, 3, no_opener);
            SELECT_COLOUR::set_colour(picker, PICKED);
            // Team 1 has this logo from the team dialog of case 0. Without a logo the preview
            // stays unset, and the parent's check of "picker_logo" would not find LOGO_COLOUR.
            if (const IMAGE *logo = team(1).get_logo_image(150, 150))
                SELECT_COLOUR::set_preview_image(picker, *logo);
            return picker;
        }
        }
    }

    // Must run after enough frames for the layout to settle, and after index_shown is set, since
    // that picks the prefix of each line.
    void report_rectangles(DIALOG_BASE *dialog)
    {
        const std::string name = COLOUR_DIALOGS_SCREENSHOT_NAMES[index_shown];
        colour_dialogs_screenshot_report(name + "_dialog " + colour_dialogs_screenshot_rect(dialog));
        if (auto *team_dialog = dynamic_cast<TEAM_COLOR_DIALOG *>(dialog)) {
            colour_dialogs_screenshot_report(name + "_swatch0 " +
                                             colour_dialogs_screenshot_rect(team_dialog->row_controls(0).swatch));
            colour_dialogs_screenshot_report(name + "_swatch1 " +
                                             colour_dialogs_screenshot_rect(team_dialog->row_controls(1).swatch));
            colour_dialogs_screenshot_report(name + "_logo " +
                                             colour_dialogs_screenshot_rect(team_dialog->picture_control(0)));
            // The whole control tree of the team dialog goes into the report, under the same
            // "team" prefix the parent gives its label checks.
            colour_dialogs_screenshot_report(screen_tree_lines(name, dialog));
            for (int index = 0; index < TEAM_PICTURES; ++index) {
                const WM_IMAGE *picture = team_dialog->picture_control(index);
                // A picture that is missing or hidden is reported as zeros, so the parent's
                // minimum width of 20 catches both cases.
                colour_dialogs_screenshot_report(name + "_picture" + std::to_string(index) + " " +
                                                 colour_dialogs_screenshot_rect(picture && picture->visible ? picture
                                                                                                           : nullptr));
            }
        } else if (auto *league_dialog = dynamic_cast<LEAGUE_COLOR_DIALOG *>(dialog)) {
            colour_dialogs_screenshot_report(name + "_swatch0 " +
                                             colour_dialogs_screenshot_rect(league_dialog->row_controls(0).swatch));
            colour_dialogs_screenshot_report(name + "_swatch1 " +
                                             colour_dialogs_screenshot_rect(league_dialog->row_controls(1).swatch));
            colour_dialogs_screenshot_report(name + "_logo " +
                                             colour_dialogs_screenshot_rect(league_dialog->logo_control()));
        } else if (auto *picker = dynamic_cast<SELECT_COLOUR *>(dialog)) {
            // The picker has a single swatch, so no "picker_swatch1" line is written; the parent's
            // table has a 0 there to skip it.
            colour_dialogs_screenshot_report(name + "_swatch0 " +
                                             colour_dialogs_screenshot_rect(picker->swatch_control()));
            colour_dialogs_screenshot_report(name + "_logo " +
                                             colour_dialogs_screenshot_rect(picker->preview_control()));
        }
    }

    // Shows the dialogs one at a time in step with the parent: draw, report the rectangles,
    // announce "shown", wait for "seen", then remove. Two dialogs are never up together, so each
    // picture holds the one it is named after.
    void run_dialogs()
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        // Each round draws a frame and then handles the waiting window messages. Both are needed
        // for the window to appear and to be repainted.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        for (int index = 0; index < 3; ++index) {
            DIALOG_BASE *dialog = make_dialog(index);
            start->open_dialog(dialog, false);
            dialog->show(true);
            frames(15);
            index_shown = index;
            report_rectangles(dialog);
            const std::string name = COLOUR_DIALOGS_SCREENSHOT_NAMES[index];
            // Written after the rectangles, so that they are already in the report when the parent
            // learns that the dialog is up.
            colour_dialogs_screenshot_report("shown " + name);
            // Frames go on being drawn during the wait, which keeps the window painted while the
            // parent takes its picture.
            wait_for_parent_line(colour_dialogs_screenshot_report_path, "seen " + name, [&] { frames(1); });
            remove_dialog_from_screen(start->area_root(), dialog, true);
            frames(3);
        }
        colour_dialogs_screenshot_report("end");
    }

    // Starts at the test home and steps into its subfolder in prepare_league; make_dialog must not
    // load from it before that.
    FOLDER incoming{home.folder()};
    int index_shown = 0;
};

TEST_F(ColourDialogsScreenshot, ChildShowsTheDialogs)
{
    // The parent sets this variable when it starts the child. In an ordinary run of all tests it
    // is absent and the test skips, as it needs the parent to answer it.
    const char *path = std::getenv("KVRN_COLOUR_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ColourDialogsScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    colour_dialogs_screenshot_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, COLOUR_DIALOGS_SCREENSHOT_WINDOW_TITLE,
                                    COLOUR_DIALOGS_SCREENSHOT_WINDOW_WIDTH, COLOUR_DIALOGS_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    prepare_league();
    run_dialogs();
    // The page manager and its dialogs are gone once run_dialogs returns, so nothing still draws
    // when the face system and then the skin are taken down.
    database.initialized = 0;
    stop_face_system();
    free_current_skin();
    app_state.current_league_id = 0;
}

// A plain TEST under another suite name, since GoogleTest does not allow one suite to mix fixture
// classes. It runs in the parent process and needs no league of its own.
TEST(ColourDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Inside this test the name means the report object and hides the function the child uses to
    // write its lines.
    SCREENSHOT_REPORT colour_dialogs_screenshot_report("/tmp/kvrn_colour_dialogs_test_XXXXXX");
    ASSERT_TRUE(colour_dialogs_screenshot_report.made());
    // The test is started by its full name and finds its report through the environment variable;
    // both strings must match the ones in the child test.
    const pid_t child = start_window_child(server.name(), "ColourDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_COLOUR_DIALOGS_REPORT", colour_dialogs_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    colour_dialogs_screenshot_report.watch(child);
    std::vector<IMAGE> pictures(3);
    // The raw shot is kept for the team dialog alone, with the window's corner in it, because the
    // label and colour-count checks below work on it.
    std::vector<uint32_t> team_shot;
    int team_left = 0, team_top = 0;
    const bool all_shown = take_shown_pictures(colour_dialogs_screenshot_report, server,
                                               COLOUR_DIALOGS_SCREENSHOT_WINDOW_TITLE,
                                               COLOUR_DIALOGS_SCREENSHOT_WINDOW_WIDTH,
                                               COLOUR_DIALOGS_SCREENSHOT_WINDOW_HEIGHT, COLOUR_DIALOGS_SCREENSHOT_NAMES,
                                               3, "colour_dialog_", pictures.data(),
                                               [&](int index, const std::vector<uint32_t> &shot, int left, int top) {
                                                   if (index == 0) {
                                                       team_shot = shot;
                                                       team_left = left;
                                                       team_top = top;
                                                   }
                                               });
    // The child is ended before anything is asserted, so a failed picture does not leave it
    // running. Its status is judged last, after the more telling checks have had their say.
    const int status = colour_dialogs_screenshot_report.end_child();
    const std::string lines = colour_dialogs_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // The middle pixel of a rectangle, as the screen shows it.
    auto centre = [&lines](IMAGE &picture, const std::string &part) {
        // A part at 200 100 with a size of 40 by 20 is read at 220, 110. The middle stays clear of
        // borders. The width is checked with EXPECT because ASSERT cannot be used in a lambda that
        // returns a value.
        const RECT r = rect_of(lines, part);
        EXPECT_GT(r.width, 0) << part;
        return *picture.pixel_address(r.x + r.width / 2, r.y + r.height / 2) & 0xFFFFFFu;
    };
    // Rows follow the dialog names and columns follow the parts. A 0 means that the dialog has no
    // such part and the loop passes over it; none of the real colours is 0.
    const uint32_t expected[3][3] = {{TEAM_COLOUR, TEAM_TEXT, LOGO_COLOUR},
                                     {LEAGUE_COLOUR, LEAGUE_TEXT, LOGO_COLOUR},
                                     {PICKED, 0, LOGO_COLOUR}};
    const char *parts[] = {"swatch0", "swatch1", "logo"};
    for (int index = 0; index < 3; ++index)
        for (int part = 0; part < 3; ++part) {
            if (!expected[index][part])
                continue;
            const std::string part_name = std::string(COLOUR_DIALOGS_SCREENSHOT_NAMES[index]) + "_" + parts[part];
            EXPECT_EQ(centre(pictures[index], part_name.c_str()), expected[index][part] & 0xFFFFFFu)
                << COLOUR_DIALOGS_SCREENSHOT_NAMES[index] << " " << parts[part] << "\n" << lines;
        }
    // With faces on: the seven colour rows, the six pictures (the logos,
    // the cap and jersey textures and a face wearing them), the jersey
    // style list, the beards box and the member-pictures button.
    if (lines.find("faces on") != std::string::npos) {
        // The rectangles in the report count from the window's corner, while the shot covers the
        // whole server screen, so the check is given the corner to bring the two together.
        const SCREENSHOT_CHECK check(team_shot, server.width(), team_left, team_top,
                                     COLOUR_DIALOGS_SCREENSHOT_WINDOW_WIDTH, COLOUR_DIALOGS_SCREENSHOT_WINDOW_HEIGHT,
                                     lines, "team");
        EXPECT_FALSE(check.save("team_with_faces").empty());
        for (const char *label : {"Team color", "Team text color", "Ballcap main color", "Ballcap visor color",
                                  "Jersey main color", "Jersey secondary color", "Jersey pin stripes color",
                                  "Update this team's member pictures", "Allow beards for team members",
                                  "Refresh", "Zoom", "Angle"})
            EXPECT_TRUE(check.shows("", label)) << label;
        // Only the fixed part of the caption is looked for, since the style name after it comes
        // from the jersey data.
        EXPECT_NE(lines.find(" Jersey style: "), std::string::npos) << lines;
        for (int index = 0; index < TEAM_PICTURES; ++index) {
            const std::string part = "team_picture" + std::to_string(index);
            const RECT r = rect_of(lines, part);
            EXPECT_GT(r.width, 20) << part;
            // Drawn: the textures in more than one colour, the face in many (the logos
            // here are one colour each, checked below).
            if (index < 3)
                continue;
            // Counts the different colours within the picture. A plain filled box would give 1, so
            // the two textures must exceed 1 and the face at index 5, with its shading, must
            // exceed 50.
            std::set<uint32_t> colours;
            for (int y = r.y; y < r.y + r.height && r.width > 0; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    colours.insert(check.at(x, y));
            EXPECT_GT(colours.size(), index == 5 ? 50u : 1u) << part;
        }
        // The supplied logos stand in pictures 1 and 2.
        EXPECT_EQ(centre(pictures[0], "team_picture1"), CAP_LOGO_COLOUR & 0xFFFFFFu);
        EXPECT_EQ(centre(pictures[0], "team_picture2"), JERSEY_LOGO_COLOUR & 0xFFFFFFu);
    }
    // Assertions that failed inside the child show up here as a nonzero exit code, and a crash as
    // a child that did not exit normally.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
