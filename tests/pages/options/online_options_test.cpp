// online_options_test.cpp - the "Online Options" tab: its rows by online
// league mode, registration and the commissioner's rights, the rights the
// mode switch hands out, the commissioner password, and the online
// functions' checks, questions and answers against the fake league server.
#include "league_options_fixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "pages/options/online_options.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "support/fake_league_server.h"
#include "support/online_session_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"

namespace {

namespace fs = std::filesystem;

// Opens the online tab for a world in a chosen mode and checks its buttons, prompts and messages,
// with a fake server answering in place of a real one. A test first sets the world and the local
// manager's rights, then opens the tab, since both decide which buttons appear. Functions that ask
// first run in two steps: a command puts up a prompt, the test fills it in, and a second command
// sent straight to the page acts on it. Server replies are queued before the action that uses
// them. The server is shared between tests, so it is reset at the start of each one.
class OnlineOptionsTest : public LeagueOptionsPageTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the database and world used below come from it. The
        // folder name must be set before the league folders are made from it.
        LeagueOptionsPageTest::SetUp();
        database->folder_name.set("Online.lg");
        ASSERT_TRUE(database->set_up_league_folders());
        ASSERT_TRUE(server.is_running());
        ASSERT_TRUE(server.reset());
        use_fake_league_server(server);
        world().online_world_id = 7;
        world().online_world_key.set("WorldKey20Characters");
        world().online_world_name.set("ServerKeyDb");
        database->initialized = 1;   // the server acts ask for a loaded league
    }
    void TearDown() override
    {
        database->initialized = 0;   // no save on the way out
        // Ends the redirection to the fake server before the base class takes the rest down.
        stop_using_fake_league_server();
        LeagueOptionsPageTest::TearDown();
    }
    HUMAN_MANAGER *add_manager(bool commissioner)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        // The plain pointer is taken before the move, which leaves the unique pointer empty. From
        // then on the database owns the manager, and the returned pointer is valid as long as the
        // manager stays there.
        HUMAN_MANAGER *added = made.get();
        database->add_human_manager(std::move(made));
        added->set_rights_code(commissioner);
        return added;
    }
    void log_in()
    {
        // The reply has to be waiting before the login asks for it. The reset afterwards removes
        // the login from the recorded requests, so a test that counts requests starts from none.
        server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        ASSERT_TRUE(online_league_interface()->login("jim", "secret"));
        server.reset();
    }
    // Online, registered or not, the local manager commissioner or not.
    void set_state(bool is_online, bool is_registered, bool is_commissioner)
    {
        world().online_league = is_online ? 1 : 0;
        world().online_world_registered = is_registered ? 1 : 0;
        if (!me)
            me = add_manager(false);
        // One local manager is made per test and used again by later calls, which change just the
        // rights. The password counts as accepted from here on, which the password test relies on
        // when it expects the flag to be cleared.
        database->active_human_manager = me;
        me->set_rights_code(is_commissioner);
        world().pass_accepted = true;
    }
    std::vector<int32_t> right_commands()
    {
        // Reads the first column from top to bottom, so comparing the result checks the order of
        // the buttons as well as their presence. Without a right grid the list is empty.
        std::vector<int32_t> commands;
        const WM_GRID *grid = page()->right_option_grid;
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (const WM_BUTTON *button = grid->get_cell_button(row, 0))
                commands.push_back(int32_t(button->user_data));
        return commands;
    }
    std::string last_box() const
    {
        const auto &boxes = headless->message_boxes();
        // A message box that is still open on top wins over the recorded ones, which serve when
        // none is open. Title and text are joined by " | " in both cases, and no box at all gives
        // an empty string.
        if (auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog()); box && box->message_label())
            return std::string(box->get_title()) + " | " + box->message_label()->get_text();
        return boxes.empty() ? "" : boxes.back().title_utf8 + " | " + boxes.back().text_utf8;
    }
    void type_into_prompt(const char *text)
    {
        // Fills in the prompt and nothing more; the caller still has to send the matching OK
        // command. The assertion ends this helper alone, so the calling test goes on after a
        // failure.
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(prompt, nullptr);
        prompt->set_text(text);
    }

    FAKE_LEAGUE_SERVER &server = shared_fake_server();
    HUMAN_MANAGER *me = nullptr;
};

TEST_F(OnlineOptionsTest, TheFunctionRowsFollowModeRegistrationAndRights)
{
    const struct {
        const char *name;
        bool is_online, is_registered, is_commissioner;
        std::vector<int32_t> commands;
        bool has_listing;
    } cases[] = {
        {"offline", false, true, true, {530}, false},
        {"registered commissioner", true, true, true, {530, 556, 552, 537, 561, 562, 563, 566, 568, 570}, true},
        {"unregistered commissioner", true, false, true, {530, 533, 534, 537}, true},
        {"registered general manager", true, true, false, {530, 570}, false},
        {"unregistered general manager", true, false, false, {530}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Rights and registration do not count while offline: the first case has both and still
        // gets a single button. Online, registration swaps the commissioner's set of buttons,
        // while a general manager gains just 570.
        set_state(c.is_online, c.is_registered, c.is_commissioner);
        open(major_id, SETUP_TAB_ONLINE);
        EXPECT_EQ(right_commands(), c.commands);
        // Both flags start false for each case, so a password button that is greyed and one that
        // is absent read the same. The listing may be in either grid, and a grid may be null.
        bool has_listing = false, is_password_enabled = false;
        for (const WM_GRID *grid : {page()->option_grid, page()->right_option_grid})
            for (int row = 0; grid && row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                    const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                    has_listing = has_listing || (cell && cell->extra == 4103);
                    if (const auto *button = dynamic_cast<const WM_BUTTON *>(cell);
                        button && button->user_data == ONLINE_SET_PASSWORD)
                        is_password_enabled = button->is_enabled();
                }
        EXPECT_EQ(has_listing, c.has_listing);
        EXPECT_EQ(is_password_enabled, c.is_online);
    }
}

TEST_F(OnlineOptionsTest, SwitchingTheModeOnGivesTheRightsOnlyToAWorldWithoutACommissioner)
{
    for (const bool has_commissioner : {true, false}) {
        SCOPED_TRACE(has_commissioner);
        // Clearing the list leaves me pointing at a manager the database no longer holds. It is
        // set to null so that set_state makes a new one for the second round.
        database->human_managers.clear();
        me = nullptr;
        set_state(false, false, false);
        if (has_commissioner)
            add_manager(true);
        open(major_id, SETUP_TAB_ONLINE);
        // The page takes the new mode from the box it is handed, so a box built here, carrying the
        // switch's id, can stand in for the one in the grid.
        WM_CHECK_BOX box(0, nullptr, 0, 0, nullptr, "", ONLINE_MODE_SWITCH);
        box.set_checked(true);
        fire(&box, ONLINE_MODE_SWITCH);
        EXPECT_EQ(world().online_league, 1);
        // The local manager gains the rights just when no other manager holds them, as otherwise a
        // world going online would have nobody to run it.
        EXPECT_EQ(me->is_commissioner(), !has_commissioner);
    }
}

TEST_F(OnlineOptionsTest, ThePasswordNeedsTheOldOneAndAnEmptyNewOneKeepsIt)
{
    set_state(true, false, true);
    // With a password in place the page asks for the old one first. Three rounds follow: a wrong
    // old password, a right one with an empty new one, and a full change.
    ASSERT_TRUE(world().set_password("secret1"));
    open(major_id, SETUP_TAB_ONLINE);
    command(ONLINE_SET_PASSWORD);
    EXPECT_STREQ(top_dialog()->get_title(), "Enter old Commish Password");
    type_into_prompt("wrong");
    page()->handle(nullptr, ONLINE_OLD_PASSWORD_OK, 0);
    EXPECT_EQ(last_box(), "Error! | Wrong Commish Password entered!");
    EXPECT_FALSE(world().pass_accepted) << "cleared before the old one is checked";
    close_dialogs();

    command(ONLINE_SET_PASSWORD);
    type_into_prompt("secret1");
    page()->handle(nullptr, ONLINE_OLD_PASSWORD_OK, 0);
    // The right old password leads straight to the second prompt, so the next text typed goes into
    // a different dialog from the first.
    EXPECT_STREQ(top_dialog()->get_title(), "Enter new Commish Password");
    type_into_prompt("");
    page()->handle(nullptr, ONLINE_NEW_PASSWORD_OK, 0);
    EXPECT_TRUE(world().check_password("secret1")) << "an empty entry keeps the old password";
    close_dialogs();

    command(ONLINE_SET_PASSWORD);
    type_into_prompt("secret1");
    page()->handle(nullptr, ONLINE_OLD_PASSWORD_OK, 0);
    type_into_prompt("better2");
    page()->handle(nullptr, ONLINE_NEW_PASSWORD_OK, 0);
    // Both passwords are checked, since the new one being accepted would not prove that the old
    // one stopped working.
    EXPECT_TRUE(world().check_password("better2"));
    EXPECT_FALSE(world().check_password("secret1"));
}

TEST_F(OnlineOptionsTest, TheFtpTeamDownloadNamesTheFirstMissingSetting)
{
    set_state(true, false, true);
    open(major_id, SETUP_TAB_ONLINE);
    // A reference into the world, so the page sees the changed settings on the next command and
    // the tab need not be opened again for each case.
    FTP_SETTINGS &ftp = world().team_file_transfer;
    const struct {
        const char *host, *user;
        int32_t port;
        const char *text;
    } cases[] = {
        {"", "jim", 21, "Please enter a host name first."},
        {"ftp.example.org", "", 21, "Please enter the FTP user name first."},
        {"ftp.example.org", "jim", 0, "Please enter a valid FTP port first."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Each case spoils one setting and leaves the other two filled in, so the message can be
        // traced to that setting. A port of 0 counts as not valid.
        ftp.host.set(c.host);
        ftp.user_name.set(c.user);
        ftp.port = c.port;
        command(ONLINE_FTP_TEAMS);
        EXPECT_EQ(last_box(), std::string("Cannot start FTP download | ") + c.text +
                                  " You'll find the FTP options in the Game Setup screen.");
        close_dialogs();
    }
}

TEST_F(OnlineOptionsTest, TheFolderImportNamesOnlyTeamsWithoutAParent)
{
    add_league(major_id, 3);   // affiliated clubs: their failures are not named
    set_state(true, false, true);
    open(major_id, SETUP_TAB_ONLINE);
    command(ONLINE_FOLDER_TEAMS);
    const std::string box = last_box();
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test of how the message begins.
    ASSERT_EQ(box.rfind("Information | The following teams did not import: ", 0), 0u) << box;
    // Empty slots, deleted teams and all-star teams are passed over. For the others the rule is
    // checked in both directions: a club without a parent must be named, and an affiliated one
    // must not be.
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i); team && !team->deleted && !team->allstar_team) {
            const bool is_named = box.find(team->get_name(true).c_str()) != std::string::npos;
            EXPECT_EQ(is_named, team->parent_team_id == 0) << team->get_name(true).c_str();
        }
}

TEST_F(OnlineOptionsTest, GmRequestsRebuildThePageAfterSuccessAndFailure)
{
    set_state(true, true, true);
    log_in();
    open(major_id, SETUP_TAB_ONLINE);
    // Starts at 0 so that the successful press has to turn it to 1. The next press meets a server
    // error and must end at 1 again, not at 0.
    world().open_for_gm_requests = 0;
    server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>"));
    EXPECT_EQ(page()->handle(nullptr, ONLINE_GM_REQUESTS, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(world().open_for_gm_requests, 1);
    EXPECT_EQ(last_box(), "Success | League data updated in online database.");
    server.queue_reply(fake_reply("<ERROR code=\"9\" text=\"Database down\"/>"));
    EXPECT_EQ(page()->handle(nullptr, ONLINE_GM_REQUESTS, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(world().open_for_gm_requests, 1) << "the old value is back";
    EXPECT_EQ(last_box(), "Error | Could not update league data in online database.");
    // No reply is queued for the third press, because without a login the page reports the missing
    // session instead of a server answer. The page is rebuilt in this case too.
    online_league_interface()->logout();
    EXPECT_EQ(page()->handle(nullptr, ONLINE_GM_REQUESTS, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(last_box(), "Error | You have to log in to the online league server first.");
}

TEST_F(OnlineOptionsTest, TheNamedServiceFunctionsAskThenReportTheServersAnswer)
{
    set_state(true, true, true);
    log_in();
    open(major_id, SETUP_TAB_ONLINE);
    const struct {
        int32_t button, ok;
        const char *title, *success;
        const char *act;
    } cases[] = {
        {562, 564, "Make an ZEFT user co-commish",
         "You have a new co-commish now. Make sure to assign the new co-commish to a human manager in the add/edit "
         "manager dialog!",
         "133"},
        {563, 565, "Release a co-commish",
         "You released the co-commish now in the ZEFT. Please release him in the Add/Edit Manager dialog manually if "
         "needed.",
         "134"},
        {566, 567, "Nominate new league owner", "This league has a new main commish now. You are now a co-commish.",
         "135"},
        {568, 569, "Deactivate a league", "The league has been deactivated.", "136"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // Failure comes before success for a reason: the last round of the last case is then the
        // successful deactivation, and the registration check after the loops reads its result.
        for (const bool succeeds : {false, true}) {
            // Registration is put back in each round, so no round depends on what an earlier
            // answer did to the flag.
            world().online_world_registered = 1;
            command(c.button);
            ASSERT_NE(top_dialog(), nullptr);
            EXPECT_STREQ(top_dialog()->get_title(), c.title);
            type_into_prompt("sam");
            // Drops the requests recorded so far, so exactly one must be found after OK. Its act
            // value tells which function the page really called.
            server.reset();
            server.queue_reply(fake_reply(succeeds ? "<SUCCESS sessionid=\"41\"/>"
                                                   : "<ERROR code=\"12\" text=\"No such user\"/>"));
            EXPECT_EQ(page()->handle(nullptr, c.ok, 0), PMC_REMOVE_FROM_DIALOG_STACK);
            // A failure shows the server's own code and text, here 12 and "No such user", while a
            // success shows the wording that belongs to the function.
            EXPECT_EQ(last_box(), succeeds ? std::string("Success | ") + c.success
                                           : std::string("Error | Failure! Error 12: No such user"));
            const std::vector<FAKE_REQUEST> requests = server.requests();
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].at("act"), c.act);
            close_dialogs();
        }
    }
    EXPECT_EQ(world().online_world_registered, 0) << "a deactivated league is no longer registered";
}

TEST_F(OnlineOptionsTest, TheVersionCacheClearsOnOkInAnyCaseOnly)
{
    set_state(true, true, false);
    open(major_id, SETUP_TAB_ONLINE);
    const std::string versions = database->league_folder->native_path() + "/league_files";
    for (const char *typed : {"no", "OK", "ok"}) {
        SCOPED_TRACE(typed);
        // Made anew in each round, since the one before may have removed it. The call also creates
        // missing parent folders and accepts a folder that already exists, as after the round with
        // "no".
        fs::create_directories(versions + "/version_3");
        command(ONLINE_CLEAR_VERSIONS);
        EXPECT_STREQ(top_dialog()->get_title(), "Clear league file version cache");
        type_into_prompt(typed);
        // The page returns the same code whether or not the word was accepted, so the folder
        // itself has to show what happened.
        EXPECT_EQ(page()->handle(nullptr, ONLINE_CLEAR_VERSIONS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        const bool is_cleared = std::string(typed) != "no";
        EXPECT_EQ(fs::exists(versions + "/version_3"), !is_cleared);
        if (is_cleared) {
            EXPECT_EQ(last_box(), "Success | The league file versions cache has been reset.");
        }
        close_dialogs();
    }
}

// The transfer dialogs report to the page: each report reaches the dialog
// the tab opened last of its kind.
TEST_F(OnlineOptionsTest, TheTransferDialogsReportsActOnTheirOwnDialog)
{
    set_state(true, false, true);
    open(major_id, SETUP_TAB_ONLINE);
    // Sent before any transfer dialog has been opened, so the report finds nothing to act on and
    // is ignored.
    EXPECT_EQ(page()->handle(nullptr, 538, 0), PMC_NOTHING) << "no dialog of its kind: nothing";

    command(ONLINE_CREATE_REPORTS);
    auto *reports = dynamic_cast<FTP_UPLOAD_DIALOG *>(top_dialog());
    ASSERT_NE(reports, nullptr);
    EXPECT_STREQ(reports->get_title(), "Create Reports & FTP Upload");
    EXPECT_EQ(page()->handle(nullptr, 542, 0), PMC_NOTHING);
    // Command 542 moves the dialog to page 1 and leaves it open, whereas 541 below cancels the
    // upload and asks for the dialog's removal.
    EXPECT_EQ(reports->page, 1);
    EXPECT_EQ(page()->handle(nullptr, 543, 0), PMC_NOTHING);
    EXPECT_EQ(league_options_help_record().back().first, 1008);
    EXPECT_EQ(page()->handle(nullptr, 541, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // The status is read after the page has asked for removal but before close_dialogs, while the
    // dialog can still be reached through this pointer.
    EXPECT_STREQ(reports->status()->get_text(), "Upload canceled.");
    close_dialogs();

    command(ONLINE_UPLOAD_FILES);
    auto *files = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(top_dialog());
    ASSERT_NE(files, nullptr);
    EXPECT_STREQ(files->get_title(), "Archive & Upload League Files");
    // The file upload has a cancel command of its own, 539, so the two kinds of dialog are not
    // confused even though both were opened from this tab.
    EXPECT_EQ(page()->handle(nullptr, 539, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_STREQ(files->status_text(), "Upload canceled.");
    close_dialogs();

    // With the dialogs closed, 550 still answers with a removal, and 551 adds an entry for help
    // topic 1040 to the record.
    EXPECT_EQ(page()->handle(nullptr, 550, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(page()->handle(nullptr, 551, 0), PMC_NOTHING);
    EXPECT_EQ(league_options_help_record().back().first, 1040);
}

}  // namespace
