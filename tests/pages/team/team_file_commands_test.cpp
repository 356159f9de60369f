// team_file_commands_test.cpp - the team page's team and strategy files:
// the export's box and its shortened path, the import with each after-import
// setting and a failed one, the strategy file out and back in through the
// file chooser, and the online server's refusals before any file is written.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_framework.h"
#include "app/usage_events.h"
#include "online/ftp/ftp_transfers.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/teams/team_file.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "pages/team/strategy_tabs.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "support/buffered_txt_lines.h"
#include "support/ftp_test_server.h"
#include "support/online_session_fixture.h"
#include "team_page_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "utilities/file_utilities.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the team and strategy file commands. SetUp builds an online league dated 1 March
// 2025 with a plain manager on `top`'s team and two working folders; each test then sends commands
// to TEAM_PAGE::handle_page and compares the last message box, the files on disk and the usage
// counters. `app_state` outlives a test, so TearDown has to undo what SetUp and the tests put
// there.
class TeamFileCommandsTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        install_empty_txt_file_cache();
        human = add_manager(false);
        human->team_id = top->team_id;
        world().online_league = 1;
        world().current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
        database->import_export_folder = std::make_unique<FOLDER>();
        // The folder must exist before a test starts, since path_of() and the directory scans read
        // it directly; a failed set_path ends the set-up here.
        ASSERT_TRUE(database->import_export_folder->set_path("$SAVEDGAMES/Editors.lg/import_export", true));
        database->temp_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(database->temp_folder->set_path("$SAVEDGAMES/Editors.lg/temp", true));
        // Tracking goes on and the counters are cleared last, so the tests can compare absolute
        // counts and not differences.
        app_state.usage_tracking = true;
        clear_usage_events();
    }
    void TearDown() override
    {
        app_state.usage_tracking = false;
        clear_usage_events();
        // Tests change this setting for the run; back at 0, an import leaves its file where it is.
        app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 0);
        app_state.txt_file_cache.reset();
        TeamPageFixture::TearDown();
    }
    // An empty name gives the folder itself, which the directory scans below rely on.
    std::string path_of(const char *name) const { return database->import_export_folder->native_path(name); }
    std::string team_file() const { return path_of(top->get_team_file_name().c_str()); }
    // Moves the pointer and runs a frame before the button event, so the toolkit already knows
    // where the pointer is when the button changes. A click takes two calls, true and then false.
    void press_at(int px, int py, bool is_pressed)
    {
        headless->inject_mouse_move(px, py);
        pump_messages();
        frames(1);
        headless->inject_button(1, is_pressed);
        pump_messages();
        frames(1);
    }

    // Set by SetUp as a manager without commissioner rights; the league server test moves him to
    // another team and back.
    HUMAN_MANAGER *human = nullptr;
};

// Runs one export through the page, then an export and import for each value of the after-import
// setting. The lineup spot holding player 77 is the marker: it is wiped before each import, so 77
// can come back only from the file.
TEST_F(TeamFileCommandsTest, ExportThenImportBringsTheTeamBack)
{
    top->lineups[0][0] = {77, 3};
    TEAM_PAGE *page = show(top->team_id, 4);
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_TEAM_TO_FILE, 0), PMC_NOTHING);
    EXPECT_EQ(top->get_team_file_name().c_str(), std::string("team_1.kvrn"));
    ASSERT_TRUE(fs::exists(team_file()));
    // The expected path goes through the same shortening with the same limit of 40, so the check
    // does not depend on how long the test folder's path is.
    const std::string shown_path =
        shorten_path_text(database->import_export_folder->file_path("team_1.kvrn"), 40).c_str();
    EXPECT_LE(shown_path.size(), 40u);
    EXPECT_EQ(last_box(), "Team export successfully generated:\n" + shown_path);
    EXPECT_EQ(usage_event_count(0, 3), 1);

    // The import gives the lineup back; the setting says what becomes of the file.
    for (int handling : {0, 1, 2}) {
        SCOPED_TRACE(handling);
        app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, handling);
        // Exported through the team and not the page, because settings 1 and 2 took the file away
        // in their own pass and each import needs a fresh one.
        ASSERT_TRUE(top->export_team_file());
        top->lineups[0][0] = LINEUP_SPOT();
        clear_boxes();
        EXPECT_EQ(page->handle_page(nullptr, TP_IMPORT_TEAM_FROM_FILE, 0), PMC_NOTHING);
        EXPECT_EQ(last_box(), "Team imported successfully!");
        EXPECT_EQ(top->lineups[0][0].player_id, 77);
        // Setting 0 leaves the file, 1 removes it and 2 renames it. The original name therefore
        // survives for 0 alone, and the renamed copy is looked for by its prefix since the rest of
        // its name is not fixed here.
        EXPECT_EQ(fs::exists(team_file()), handling == 0);
        bool renamed = false;
        for (const auto &entry : fs::directory_iterator(path_of("")))
            renamed = renamed || entry.path().filename().string().rfind("team_1.kvrn.imported_", 0) == 0;
        EXPECT_EQ(renamed, handling == 2);
        // Clears the renamed copies, so that one pass cannot make `renamed` true in another if the
        // order of the settings changes.
        for (const auto &entry : fs::directory_iterator(path_of("")))
            if (entry.path().filename().string() != "team_1.kvrn")
                fs::remove(entry.path());
    }
    EXPECT_EQ(usage_event_count(3, 3), 3);
}

// Setting 1 deletes the file after a successful import, so finding it still there proves that a
// failure skips that step.
TEST_F(TeamFileCommandsTest, AFailedImportKeepsTheFileAndNamesTheCode)
{
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 1);
    TEAM_PAGE *page = show(top->team_id, 4);
    ASSERT_TRUE(top->export_team_file());
    // Another day's file: refused before anything changes.
    world().current_date.add_days(1);
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_IMPORT_TEAM_FROM_FILE, 0), PMC_NOTHING);
    const std::string box = last_box();
    // rfind with position 0 tests for a prefix. The code's value is left open except that it may
    // not be 0.
    EXPECT_EQ(box.rfind("Could not import team. The error code is ", 0), 0u) << box;
    EXPECT_NE(box, "Could not import team. The error code is 0");
    EXPECT_TRUE(fs::exists(team_file()));
    // The page is rebuilt on the next frame.
    frames();
    // Compares pointers: the content area must still hold the very page object that took the
    // command.
    EXPECT_EQ(dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)), page);
}

// Follows the strategy through a whole round trip: export, wipe, open the chooser, pick the row,
// confirm. The import command merely opens the chooser; the values return with the confirm
// command.
TEST_F(TeamFileCommandsTest, TheStrategyFileGoesOutAndComesBackThroughTheChooser)
{
    // The values run from -5 to 5 and shift by one from block to block: block 0 starts at -5,
    // block 1 at -4. Neighbouring blocks swapped by the file code would show up.
    for (int block = 0; block < 36; ++block)
        for (int word = 0; word < 23; ++word)
            top->player_strategy[block][word] = (block + word) % 11 - 5;
    // A flat copy of all 36 * 23 = 828 values, compared as a whole after the import. The sizes
    // here, in the loops above and in the last comparison must change together.
    const auto saved = std::vector<int32_t>(&top->player_strategy[0][0], &top->player_strategy[0][0] + 36 * 23);
    TEAM_PAGE *page = show(top->team_id, 22);
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, ST_EXPORT_STRATEGY, 0), PMC_NOTHING);
    const std::string name = top->get_strategy_file_name().c_str();
    EXPECT_EQ(name, std::string(top->name.c_str()) + " " + top->nickname.c_str() + ".str");
    ASSERT_TRUE(fs::exists(path_of(name.c_str())));
    EXPECT_EQ(last_box(), "The strategy has been exported to the following file: "
                              + std::string(database->import_export_folder->file_path(name.c_str())));
    for (auto &block : top->player_strategy)
        std::fill(std::begin(block), std::end(block), 0);
    EXPECT_EQ(page->handle_page(nullptr, ST_IMPORT_STRATEGY, 0), PMC_NOTHING);
    frames();
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(team_strategy_file_chooser);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->recent_key(), "STRATEGY_RECENT_PATH");
    WM_BUTTON *row = nullptr;
    // Stops at the first row whose caption contains ".str"; without a list the loop does not run
    // and the assertion below fails.
    for (int i = 0; chooser->list_grid() && i < chooser->list_grid()->get_row_count() && !row; ++i)
        if (WM_BUTTON *each = chooser->list_grid()->get_cell_button(i, 0);
            each && std::string(each->get_caption()).find(".str") != std::string::npos)
            row = each;
    ASSERT_NE(row, nullptr);
    // Press and release four pixels inside the row choose the file; the confirm command is then
    // sent by hand.
    press_at(row->x + 4, row->y + 4, true);
    press_at(row->x + 4, row->y + 4, false);
    EXPECT_EQ(page->handle_page(nullptr, ST_CONFIRM_STRATEGY_FILE, 0), PMC_REBUILD_PAGE_DELETE_DIALOGS);
    EXPECT_EQ(std::vector<int32_t>(&top->player_strategy[0][0], &top->player_strategy[0][0] + 36 * 23), saved);
    // An empty nickname: the name alone.
    top->nickname.set("");
    // Without a nickname the separating space goes too, so the name does not end in " .str".
    EXPECT_EQ(top->get_strategy_file_name().c_str(), std::string(top->name.c_str()) + ".str");
}

// Both refusals are counted as usage although nothing was sent. The two texts differ in their
// final full stop and are compared exactly.
TEST_F(TeamFileCommandsTest, TheServerCommandsNeedTheLoginFirst)
{
    TEAM_PAGE *page = show(top->team_id, 4);
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_TEAM_ONLINE, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "You need to login at the online league server first.");
    EXPECT_EQ(page->handle_page(nullptr, TP_IMPORT_TEAM_ONLINE, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "You need to login at the online league server first");
    EXPECT_FALSE(fs::exists(team_file()));
    EXPECT_EQ(usage_event_count(2, 3), 1);
    EXPECT_EQ(usage_event_count(5, 3), 1);
}

std::string team_file_bytes(const std::string &path)
{
    // Binary mode keeps line ends as they are. A file that cannot be opened reads as empty, so
    // callers check that it exists before they compare.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Uploads with a wrong password, then with the right one, and fetches the file back. The served
// copy is read straight from the server's folder on disk, and the test is skipped when no server
// is configured.
TEST_F(TeamFileCommandsTest, TheTeamFileTravelsThroughTheLeaguesFtpAccount)
{
    FTP_TEST_SERVER server;
    if (!read_ftp_test_server(&server))
        GTEST_SKIP() << "no test FTP server (scripts/services start)";
    const std::string area = make_ftp_test_area(server.root, "teampage");
    FTP_SETTINGS &account = world().team_file_transfer;
    account.host = server.host.c_str();
    account.user_name = server.user.c_str();
    account.password = "wrong";
    account.port = server.port;
    account.remote_path = area.c_str();
    account.mode = FTP_SETTINGS::MODE_PASSIVE;
    top->lineups[0][0] = {55, 4};
    TEAM_PAGE *page = show(top->team_id, 4);
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_TEAM_VIA_FTP, 0), PMC_NOTHING);
    const std::string refused = last_box();
    EXPECT_EQ(refused.rfind("Could not upload file. Error -", 0), 0u) << refused;
    EXPECT_NE(refused.find(": "), std::string::npos);
    EXPECT_EQ(refused.find("wrong"), std::string::npos);   // the password is never shown
    account.password = server.password.c_str();
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_TEAM_VIA_FTP, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "The file has been uploaded.");
    const std::string served = server.root + "/" + area + "/team_1.kvrn";
    ASSERT_TRUE(fs::exists(served));
    EXPECT_EQ(team_file_bytes(served), team_file_bytes(team_file()));
    // The refused upload counts as well as the successful one, hence 2.
    EXPECT_EQ(usage_event_count(1, 3), 2);
    // 183 fetches it back and imports it.
    fs::remove(team_file());
    // With the local file removed and the spot wiped, player 55 can come only from the server's
    // copy.
    top->lineups[0][0] = LINEUP_SPOT();
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_IMPORT_TEAM_VIA_FTP, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Team file imported successfully!");
    EXPECT_EQ(top->lineups[0][0].player_id, 55);
    EXPECT_EQ(usage_event_count(4, 3), 1);
    fs::remove_all(server.root + "/" + area);
}

// Checks the right to export by team: the same manager is refused while on team 2 and accepted
// once he is back on `top`.
TEST_F(TeamFileCommandsTest, TheLeagueServerTakesTheTeamFromItsGeneralManagerOnly)
{
    FAKE_LEAGUE_SERVER &server = shared_fake_server();
    ASSERT_TRUE(server.is_running());
    // The server is shared between tests, so earlier requests and replies are dropped first.
    ASSERT_TRUE(server.reset());
    use_fake_league_server(server);
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    ASSERT_NE(online, nullptr);
    // Replies are queued before the call that uses them, here the login.
    server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
    ASSERT_TRUE(online->login("jim", "secret"));
    // Forgets the login request; otherwise requests() would not be empty after the refusal below.
    server.reset();
    database->initialized = true;   // a loaded league, as the server's acts want
    TEAM_PAGE *page = show(top->team_id, 4);
    // Neither the commissioner nor the team's general manager: refused
    // before any file is written.
    human->team_id = 2;
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_TEAM_ONLINE, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "You need to be either the commish or the GM of the team to export the team data.");
    EXPECT_FALSE(fs::exists(team_file()));
    EXPECT_TRUE(server.requests().empty());
    // The general manager without commissioner rights sends it.
    human->team_id = top->team_id;
    server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>"));
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_TEAM_ONLINE, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "The team data has been uploaded.");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].at("act"), "110");
    EXPECT_TRUE(fs::exists(team_file()));
    server.reset();
    // Undoes use_fake_league_server() so that later tests do not talk to the shared server.
    stop_using_fake_league_server();
}

}  // namespace
