// commissioner_dialogs_screenshot_test.cpp - under Xvfb, the real window at
// 1024 x 768 shows the start page with, in turn, the playoff dialog with a
// bracket of twelve qualifiers, the association playoff dialog, the
// expansion dialog with its two rows and the team import dialog. Each
// picture is written beside the test program (commissioner_<name>.png); the
// child reports where the dialog and its main controls stand, and each of
// them must show drawn content (more than one colour) at that place.
// Skipped where Xvfb or the X tools are missing.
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
#include "dialogs/league_setup/association_playoff_dialog.h"
#include "dialogs/league_setup/expansion_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "dialogs/league_setup/playoff_dialog.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size, and the parent uses the same numbers for taking the
// pictures and for bounding its pixel loops, so both processes change together.
constexpr int COMMISSIONER_SCREENSHOT_WINDOW_WIDTH = 1024, COMMISSIONER_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const COMMISSIONER_SCREENSHOT_WINDOW_TITLE = "KVRN 13 commissioner dialogs test";
// The position in this array ties everything together: the case in make_dialog, the prefix of the
// report lines, the picture and the row of expected_sizes. A new or moved entry has to be moved in
// all of them, and the count below has to follow.
const char *const COMMISSIONER_SCREENSHOT_NAMES[] = {"playoffs", "association", "expansion", "import"};
constexpr int COMMISSIONER_SCREENSHOT_DIALOG_COUNT = 4;

// Used by the child process only, and set from the environment before the first line is reported.
std::string commissioner_screenshot_report_path;

void commissioner_screenshot_report(const std::string &line)
{
    // The temporary stream is closed at the end of the statement, so each line has reached the
    // file before the call returns and the parent can read it while the child still runs. Append
    // mode keeps the earlier lines.
    std::ofstream(commissioner_screenshot_report_path, std::ios::app) << line << "\n";
}

std::string commissioner_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    // A control that was not found becomes a rectangle of zeros, which the parent turns into a
    // failure that names the part, instead of a crash in the child.
    if (!object)
        return "0 0 0 0";
    return std::to_string(object->x) + " " + std::to_string(object->y) + " " + std::to_string(object->width) + " "
           + std::to_string(object->height);
}

int commissioner_screenshot_no_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return PMC_NOTHING;
}

// The team count is per sub-league and is split over two divisions, so an odd one loses a team.
// Ids run on without a gap: with 2, 8, 1 the AL gets East 1 to 4 and West 5 to 8, the NL East 9 to
// 12 and West 13 to 16.
void make_structure(LEAGUE *league, int sub_leagues, int teams, int32_t first_team_id)
{
    league->sub_leagues.clear_elements();
    int32_t team_id = first_team_id;
    for (int s = 0; s < sub_leagues; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->abbr.set(s == 0 ? "AL" : "NL");
        sub_league->name.set(s == 0 ? "American League" : "National League");
        for (int d = 0; d < 2; ++d) {
            auto division = std::make_unique<DIVISION>();
            division->name.set(d == 0 ? "East" : "West");
            for (int t = 0; t < teams / 2; ++t)
                division->add_team_id(team_id++);
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
}

class CommissionerDialogsScreenshot : public EngineLeagueFixture {
protected:
    CommissionerDialogsScreenshot() : EngineLeagueFixture(2) {}

    // Has to run before run_dialogs, because make_dialog reads the league, the association and the
    // database settings filled here.
    void prepare()
    {
        app_state.current_league_id = LEAGUE_ID;
        make_structure(league, 2, 8, 1);
        league->playoff_first_round_seeding[0] = 1;
        // Two sub-leagues with two divisions and three places each make the twelve qualifiers of
        // the bracket.
        for (int s = 0; s < 2; ++s)
            for (int place = 0; place < 3; ++place) {
                league->playoff_qualifiers[s][0][place] = 1;   // East 1st to 3rd
                league->playoff_qualifiers[s][1][place] = 1;   // West 1st to 3rd
            }
        for (int32_t id = 2; id <= 3; ++id) {
            auto added = std::make_unique<LEAGUE>();
            added->league_id = id;
            added->world = &world();
            added->abbr.set(id == 2 ? "BL" : "CL");
            added->name.set(id == 2 ? "B League" : "C League");
            // Starting at ten times the league id gives teams 20 to 23 and 30 to 33, which stay
            // clear of 1 to 16 in the main league.
            make_structure(added.get(), 1, 4, 10 * id);
            world().leagues.add(std::move(added));
        }
        auto made = std::make_unique<ASSOCIATION>();
        made->world = &world();
        made->member_leagues = {LEAGUE_ID, 2, 3};
        // The plain pointer is taken before the move, since the unique_ptr is null afterwards; the
        // world's list then holds the object.
        association = made.get();
        world().associations.add(std::move(made));
        const std::string stats = home.path() + "/stats";
        fs::create_directories(stats);
        std::ofstream teams(stats + "/Teams.csv");
        for (const char *name : {"Boston Beaneaters", "Chicago White Stockings"}) {
            // Each row has 41 fields: year, league, a team code made from the first letter (TB,
            // TC), then fields 3 to 39 filled with their own index, and the name at index 40. The
            // stream closes when prepare returns, so the file is complete before the import dialog
            // is made.
            teams << "1884,NL,T" << name[0];
            for (int field = 3; field < 40; ++field)
                teams << "," << field;
            teams << "," << name << "\n";
        }
        database.historical_folder = stats;
        // Matches the year in the first field of both rows.
        database.historical_season = 1884;
    }

    // The index follows COMMISSIONER_SCREENSHOT_NAMES; anything but 0, 1 or 2 gives the import
    // dialog.
    DIALOG_BASE *make_dialog(int index)
    {
        switch (index) {
        case 0: {
            auto *dialog = new PLAYOFF_DIALOG(league, &database);
            dialog->build_first_round();
            dialog->setup_playoff_format();
            return dialog;
        }
        case 1: return new ASSOCIATION_PLAYOFF_DIALOG(association);
        case 2: return new EXPANSION_DIALOG(LEAGUE_ID);
        default:
            return new IMPORT_HISTORICAL_DIALOG(&database, IMPORT_KIND_TEAM, "Historical Team Import Options",
                                                "Import Team", 1, "Cancel", 2, 0, commissioner_screenshot_no_opener);
        }
    }

    // The dialog, and three controls a person would look for first.
    void report_rectangles(int index, DIALOG_BASE *dialog)
    {
        const std::string name = COMMISSIONER_SCREENSHOT_NAMES[index];
        commissioner_screenshot_report(name + "_dialog " + commissioner_screenshot_rect(dialog));
        // Starts as null pointers, so a part that no branch fills is reported as zeros.
        const WM_SCREEN_OBJECT *parts[3] = {};
        if (auto *playoffs = dynamic_cast<PLAYOFF_DIALOG *>(dialog)) {
            parts[0] = playoffs->confirm_control();
            parts[1] = playoffs->find_control(playoff_place_box_id(0, 0, 0));
            parts[2] = playoffs->find_control(PLAYOFF_POSITION + 1);
        } else if (auto *association_dialog = dynamic_cast<ASSOCIATION_PLAYOFF_DIALOG *>(dialog)) {
            parts[0] = association_dialog->reset_control();
            parts[1] = association_dialog->find_control(ASSOCIATION_QUALIFYING_MODE);
            parts[2] = association_dialog->find_control(ASSOCIATION_POSITION + 1);
        } else if (auto *expansion = dynamic_cast<EXPANSION_DIALOG *>(dialog)) {
            parts[0] = expansion->expand_control();
            parts[1] = expansion->find_control(EXPANSION_NAME + 2);
            parts[2] = expansion->find_control(EXPANSION_TARGET + 2);
        } else if (auto *import = dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(dialog)) {
            parts[0] = import->find_control(IMPORT_SEASON);
            parts[1] = import->find_control(IMPORT_TEAM_LIST);
            parts[2] = import->find_control(IMPORT_FIELDING_BASIS);
        }
        for (int part = 0; part < 3; ++part)
            commissioner_screenshot_report(name + "_part" + std::to_string(part) + " " + commissioner_screenshot_rect(parts[part]));
    }

    // Works in step with the parent: one dialog is opened, reported and held on screen until the
    // parent has answered, and only then removed for the next.
    void run_dialogs()
    {
        PAGE_MANAGER manager;
        auto *start = new BACKDROP_PAGE(&manager);
        start->install_content_page();
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        frames(10);
        for (int index = 0; index < COMMISSIONER_SCREENSHOT_DIALOG_COUNT; ++index) {
            DIALOG_BASE *dialog = make_dialog(index);
            start->open_dialog(dialog, false);
            dialog->show(true);
            frames(15);
            // The rectangles are written before the "shown" line, so a parent that has read
            // "shown" finds them already in the report.
            report_rectangles(index, dialog);
            const std::string name = COMMISSIONER_SCREENSHOT_NAMES[index];
            commissioner_screenshot_report("shown " + name);
            // Frames keep running during the wait, so the window goes on handling its messages
            // while the parent takes the picture.
            wait_for_parent_line(commissioner_screenshot_report_path, "seen " + name, [&] { frames(1); });
            remove_dialog_from_screen(start->area_root(), dialog, true);
            frames(3);
        }
        commissioner_screenshot_report("end");
    }

    // Not owned here; set by prepare and valid while the world keeps the association.
    ASSOCIATION *association = nullptr;
};

TEST_F(CommissionerDialogsScreenshot, ChildShowsTheDialogs)
{
    // Without this variable the test skips, so an ordinary run of the whole test program opens no
    // window here.
    const char *path = std::getenv("KVRN_COMMISSIONER_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by CommissionerDialogsScreenshotParent.DialogsAsTheUserSeesThem under Xvfb";
    commissioner_screenshot_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, COMMISSIONER_SCREENSHOT_WINDOW_TITLE, COMMISSIONER_SCREENSHOT_WINDOW_WIDTH,
                                    COMMISSIONER_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    prepare();
    run_dialogs();
    // The page manager is local to run_dialogs and is already gone when the skin is freed.
    free_current_skin();
    app_state.current_league_id = 0;
}

TEST(CommissionerDialogsScreenshotParent, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // This local hides the function of the same name, which only the child's code calls.
    SCREENSHOT_REPORT commissioner_screenshot_report("/tmp/kvrn_commissioner_dialogs_test_XXXXXX");
    ASSERT_TRUE(commissioner_screenshot_report.made());
    // The filter repeats the fixture and test name of the child, so renaming either one has to be
    // done here too.
    const pid_t child = start_window_child(server.name(), "CommissionerDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_COMMISSIONER_DIALOGS_REPORT", commissioner_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    commissioner_screenshot_report.watch(child);
    std::vector<IMAGE> pictures(COMMISSIONER_SCREENSHOT_DIALOG_COUNT);
    const bool all_shown = take_shown_pictures(commissioner_screenshot_report, server,
                                               COMMISSIONER_SCREENSHOT_WINDOW_TITLE,
                                               COMMISSIONER_SCREENSHOT_WINDOW_WIDTH,
                                               COMMISSIONER_SCREENSHOT_WINDOW_HEIGHT, COMMISSIONER_SCREENSHOT_NAMES,
                                               COMMISSIONER_SCREENSHOT_DIALOG_COUNT, "commissioner_", pictures.data());
    // The child is ended before the first check on the result, because a failing ASSERT leaves the
    // function at once.
    const int status = commissioner_screenshot_report.end_child();
    const std::string lines = commissioner_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // Width and height, in the order of the names.
    const int expected_sizes[COMMISSIONER_SCREENSHOT_DIALOG_COUNT][2] = {{800, 724}, {800, 724}, {600, 660}, {640, 580}};
    for (int index = 0; index < COMMISSIONER_SCREENSHOT_DIALOG_COUNT; ++index) {
        const std::string name = COMMISSIONER_SCREENSHOT_NAMES[index];
        const RECT dialog = rect_of(lines, name + "_dialog");
        EXPECT_EQ(dialog.width, expected_sizes[index][0]) << name;
        EXPECT_EQ(dialog.height, expected_sizes[index][1]) << name;
        for (int part = 0; part < 3; ++part) {
            const std::string part_name = name + "_part" + std::to_string(part);
            const RECT r = rect_of(lines, part_name);
            // An ASSERT, so that a missing control stops here with the full report printed.
            ASSERT_GT(r.width, 0) << part_name << "\n" << lines;
            // Inside the dialog and on screen, with text or a frame drawn.
            EXPECT_GE(r.x, dialog.x) << part_name;
            // For example, a dialog at x 112 and 800 wide ends at 912, so a part at x 900 may be
            // at most 12 wide.
            EXPECT_LE(r.x + r.width, dialog.x + dialog.width) << part_name;
            EXPECT_LE(r.y + r.height, COMMISSIONER_SCREENSHOT_WINDOW_HEIGHT) << part_name;
            // The mask drops the top byte, so pixels that differ only there count as one colour.
            // The loops stop at the right and bottom edge of the window.
            std::set<uint32_t> colours;
            for (int y = r.y; y < r.y + r.height && y < COMMISSIONER_SCREENSHOT_WINDOW_HEIGHT; ++y)
                for (int x = r.x; x < r.x + r.width && x < COMMISSIONER_SCREENSHOT_WINDOW_WIDTH; ++x)
                    colours.insert(*pictures[index].pixel_address(x, y) & 0xFFFFFFu);
            // A single colour means a flat area with neither text nor frame.
            EXPECT_GT(colours.size(), 1u) << part_name;
        }
    }
    // The exit code has a meaning only after a normal exit, so WIFEXITED is tested first; a child
    // ended by a signal fails there.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
