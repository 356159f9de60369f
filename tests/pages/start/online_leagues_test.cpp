// online_leagues_test.cpp - the start screen's online box against the fake
// league server: login, the remembered and automatic login, logout, the
// league list and its rows, opening and downloading a league, the profile.
#include "pages/start/online_leagues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/online/zeft_login_dialog.h"
#include "model/world/database.h"
#include "model/world/saved_games.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "online/server/online_records.h"
#include "pages/start/entry_page.h"
#include "support/fake_league_server.h"
#include "support/file_dialog_fixture.h"
#include "support/league_fixture.h"
#include "support/saved_league.h"
#include "support/online_session_fixture.h"
#include "support/scoped_record_versions.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

namespace fs = std::filesystem;

// Drives ENTRY_PAGE and the online league functions against a scripted server: a test queues
// replies in the order the requests will come, then sends a command straight to page.handle() or
// builds the page. The fixture sets up and clears the state that outlives a test, such as
// app_state, the dialog stack and the shared server. Results are read back from the requests the
// server saw, the boxes shown and the buttons in the league grid. The tests check the page code
// that handle() returns, and take dialogs off the stack themselves where a later step needs them
// gone.
const std::string LOGIN_REPLY = "<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>";

// A league of the list: commissioner's or not, its teams as name,
// nickname, record.
struct LISTED_LEAGUE {
    std::string title;
    std::string game_name;
    int version = 0;
    bool is_commissioner = false;
    // Each inner vector needs all three strings, because league_list_reply() reads indexes 0 to 2
    // without a check. A part the team lacks is given as an empty string, as for Elmira.
    std::vector<std::vector<std::string>> teams;
    std::string files_url = "http://127.0.0.1/files/";
};

// Builds the answer to a list request by plain concatenation. Nothing is escaped, so titles and
// names must not contain quotes, ampersands or angle brackets.
std::string league_list_reply(const std::vector<LISTED_LEAGUE> &leagues)
{
    std::string elements = "<SUCCESS sessionid=\"41\"/>";
    int id = 30;
    for (const LISTED_LEAGUE &league : leagues) {
        // Incremented before use, so the first league gets worldid 31 and the second 32. Team ids
        // start again at 1 within each league.
        ++id;
        elements += "<WORLD worldid=\"" + std::to_string(id) + "\" title=\"" + league.title + "\" gamename=\"" +
                    league.game_name + "\" version=\"" + std::to_string(league.version) + "\" iscommish=\"" +
                    (league.is_commissioner ? "1" : "0") + "\" leaguefilesurl=\"" + league.files_url +
                    "\" league_link=\"http://league" + std::to_string(id) + ".example.org/\">";
        int team_id = 0;
        for (const std::vector<std::string> &team : league.teams)
            elements += "<TEAM datteamid=\"" + std::to_string(++team_id) + "\" name=\"" + team[0] +
                        "\" nickname=\"" + team[1] + "\" record=\"" + team[2] + "\"/>";
        elements += "</WORLD>";
    }
    return fake_reply(elements);
}

// Each entry stands for one caption form: several teams, one full team, a team with a name only,
// and no team. The versions 3, 0, 2 and 1 matter too, since the row test compares them with a
// local version of 0. Tests use the entries by index or take the first few, so the order counts.
const std::vector<LISTED_LEAGUE> FOUR_LEAGUES = {
    {"Capital League", "Capital", 3, true, {{"Boston", "Pilgrims", "10-5, .667"}, {"Dover", "Gulls", "7-8, .467"}}},
    {"Coast League", "Coast", 0, false, {{"Dover", "Gulls", "7-8, .467"}}},
    {"Valley League", "Valley", 2, false, {{"Elmira", "", ""}}},
    {"Open League", "Open", 1, false, {}},
};

class OnlineLeaguesTest : public FILE_DIALOG_TEST {
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown(), so the online setup lives
        // entirely inside it.
        FILE_DIALOG_TEST::SetUp();
        ASSERT_TRUE(server.is_running());
        ASSERT_TRUE(server.reset());
        use_fake_league_server(server);
        app_state.config.load(app_settings_folder());
        // Set after load(), so that the value read from the settings folder cannot replace it.
        app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
        create_saved_games_list();
    }
    void TearDown() override
    {
        // Tests may end with boxes or dialogs still open. The stack is global, so whatever stayed
        // on it would be the top dialog of the next test.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        // Only a test that really loaded a league has a database here. The pointer is cleared
        // after the delete because app_state outlives the test.
        if (app_state.database) {
            app_state.database->initialized = 0;
            delete_league_database(app_state.database);
            app_state.database = nullptr;
        }
        destroy_saved_games_list();
        // The profile dialog shows the passwords typed last, even on a new page, so they are
        // dropped here to keep one test's input out of the next.
        forget_profile_passwords();
        stop_using_fake_league_server();
        FILE_DIALOG_TEST::TearDown();
    }

    static ONLINE_LEAGUE_INTERFACE &online() { return *online_league_interface(); }
    // Logged in with these leagues listed; the requests then forgotten.
    void log_in_with(const std::vector<LISTED_LEAGUE> &leagues)
    {
        // Two replies, for the login (act 1) and for the league list (act 100) that a successful
        // login requests right after it.
        server.queue_reply(fake_reply(LOGIN_REPLY));
        server.queue_reply(league_list_reply(leagues));
        ASSERT_TRUE(login_to_online_leagues("jim", "secret", false, false));
        // Because of this reset, acts() in a test counts from after the login. Replies for later
        // steps are queued after log_in_with() returns.
        server.reset();
    }
    std::vector<std::string> acts()
    {
        std::vector<std::string> numbers;
        // A request without an act still adds an empty string, so an unexpected request shows up
        // in the comparison instead of vanishing.
        for (const FAKE_REQUEST &request : server.requests())
            numbers.push_back(request.count("act") ? request.at("act") : "");
        return numbers;
    }
    // The last box shown (title | text): a modal one or one on the stack.
    std::string last_box() const
    {
        // A MESSAGE_BOX on top of the stack wins over the recorded modal box. With any other
        // dialog on top, such as the profile dialog, the cast gives null and the recorded title
        // and text are used.
        if (!wm_toolkit.dialog_stack.empty())
            if (auto *box = dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back()))
                return std::string(box->get_title()) + " | " + box->message_label()->get_text();
        return last_box_title() + " | " + last_box_text();
    }
    static std::string saved_games_path()
    {
        FOLDER saved;
        EXPECT_TRUE(saved.set_path("$SAVEDGAMES", true));
        return saved.native_path();
    }
    static std::vector<std::string> row_captions(const WM_GRID *grid, int column)
    {
        std::vector<std::string> captions;
        // Row 0 is the header, so the result starts with the first league. A cell without a button
        // gives "-", and a null grid gives an empty list.
        for (int row = 1; grid && row < grid->get_row_count(); ++row) {
            const WM_BUTTON *button = grid->get_cell_button(row, column);
            captions.push_back(button ? button->get_caption() : "-");
        }
        return captions;
    }

    // One server shared between tests, which is why SetUp() resets it before use.
    FAKE_LEAGUE_SERVER &server = shared_fake_server();
};

TEST_F(OnlineLeaguesTest, LoginFromTheDialogRemembersItAndLogoutClearsOnlyTheAutomaticLogin)
{
    ENTRY_PAGE page(manager);
    EXPECT_EQ(page.handle(nullptr, EC_LOGIN, 0), PMC_NOTHING);
    auto *dialog = dynamic_cast<ZEFT_LOGIN_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    // The spaces are deliberate: the request checked below must carry the bare name.
    dialog->user_name_field()->set_text("  jim ");
    dialog->password_field()->set_text("secret");
    dialog->auto_login_box()->set_checked(true);
    dialog->save_password_box()->set_checked(true);
    server.queue_reply(fake_reply(LOGIN_REPLY));
    server.queue_reply(league_list_reply(FOUR_LEAGUES));
    EXPECT_EQ(page.handle(nullptr, EC_LOGIN_OK, 0), PMC_REBUILD_ALL_DELETE_DIALOGS);
    EXPECT_TRUE(online().is_logged_in());
    const std::vector<FAKE_REQUEST> requests = server.requests();
    // Must be fatal, since the lines below index both requests. Act 1 is the login and act 100 the
    // league list.
    ASSERT_EQ(acts(), (std::vector<std::string>{"1", "100"}));
    EXPECT_EQ(requests[0].at("v1"), "jim") << "the name is trimmed";
    EXPECT_EQ(requests[1].at("v1"), "involved");
    EXPECT_EQ(requests[1].at("v2"), "fileversions");
    EXPECT_EQ(online().worlds.count(), 4);

    // What the next start reads: the login with both switches.
    ONLINE_LEAGUE_INTERFACE next_start;
    ASSERT_TRUE(next_start.load_online_settings());
    EXPECT_STREQ(next_start.remembered_user.c_str(), "jim");
    EXPECT_STREQ(next_start.remembered_password.c_str(), "secret");
    EXPECT_TRUE(next_start.auto_login);

    // Logging out ends the session and empties the list, but of the saved login only the automatic
    // switch goes: the password is still there for the next login dialog.
    EXPECT_EQ(page.handle(nullptr, EC_LOGOUT, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_FALSE(online().is_logged_in());
    EXPECT_EQ(online().worlds.count(), 0);
    ONLINE_LEAGUE_INTERFACE after_logout;
    ASSERT_TRUE(after_logout.load_online_settings());
    EXPECT_STREQ(after_logout.remembered_password.c_str(), "secret");
    EXPECT_FALSE(after_logout.auto_login);
}

TEST_F(OnlineLeaguesTest, AFailedLoginSaysWhyAndTheBoxOffersLoginAgain)
{
    // Only one reply is queued, since a refused login must stop before it asks for the list.
    server.queue_reply(fake_reply("<ERROR code=\"5\" text=\"Wrong password\"/>"));
    // Both switches are on, so the check of auto_login below shows that the failure, not the
    // caller's choice, kept the login from being remembered.
    EXPECT_FALSE(login_to_online_leagues("jim", "bad", true, true));
    EXPECT_EQ(last_box(), "Login | Failure: Wrong password");
    EXPECT_EQ(acts(), std::vector<std::string>{"1"}) << "no list requested";
    ONLINE_LEAGUE_INTERFACE next_start;
    next_start.load_online_settings();
    EXPECT_FALSE(next_start.auto_login) << "nothing remembered from a failed login";
    ENTRY_PAGE page(manager);
    page.create(manager);
    ASSERT_NE(page.login_button, nullptr);
    EXPECT_STREQ(page.login_button->get_caption(), "Login");
    EXPECT_TRUE(page.login_button->is_enabled());
    EXPECT_EQ(page.league_list, nullptr);
}

TEST_F(OnlineLeaguesTest, TheRememberedAutomaticLoginRunsOnTheSecondFrameOnly)
{
    // Here the password comes before the user name, the reverse of login_to_online_leagues(). The
    // settings must be saved before the page exists, because its constructor decides whether a
    // login is pending.
    ASSERT_TRUE(online().save_online_settings("secret", "jim", true, true));
    ENTRY_PAGE page(manager);
    EXPECT_TRUE(page.auto_login_pending);
    // Each monitor() call stands for one frame. The first only passes, the second sends the login
    // and list requests and clears the pending flag.
    EXPECT_EQ(page.monitor(), PMC_NOTHING);
    EXPECT_TRUE(server.requests().empty()) << "nothing on the first frame";
    server.queue_reply(fake_reply(LOGIN_REPLY));
    server.queue_reply(league_list_reply(FOUR_LEAGUES));
    EXPECT_EQ(page.monitor(), PMC_NOTHING);
    EXPECT_EQ(acts(), (std::vector<std::string>{"1", "100"}));
    EXPECT_TRUE(online().is_logged_in());
    EXPECT_FALSE(page.auto_login_pending);

    // Logged in, or online-league mode off: no login is due.
    EXPECT_FALSE(ENTRY_PAGE(manager).auto_login_pending);
    online().logout();
    app_state.online_league_mode = false;
    EXPECT_FALSE(ENTRY_PAGE(manager).auto_login_pending);
}

TEST_F(OnlineLeaguesTest, TheBoxAndTheListFollowTheLoginAndTheLeagues)
{
    // The expected sizes depend on the height of the page area, so it is read from a page instead
    // of being written down.
    const int H = ENTRY_PAGE(manager).area_height();
    struct CASE {
        const char *name;
        bool is_mode_on;
        int league_count;   // -1: not logged in
        int panel_height;
        int grid_rows;      // shown league rows; 0 for no grid
    };
    std::vector<LISTED_LEAGUE> many;
    for (int i = 0; i < 14; ++i)
        many.push_back({"League " + std::to_string(i), "L" + std::to_string(i), 0, false, {}});
    // Works out the height for a list that is too long: 532 for one row and 20 more per row, until
    // the panel reaches the area height less 100. With a height of 768 the limit is 668, so seven
    // steps give 672 and 8 rows. Four rows give 592, as in the table below.
    int many_rows = 1, many_height = 532;
    while (many_height < H - 100 && many_rows < 14) {
        many_height += 20;
        ++many_rows;
    }
    // With 14 rows or more nothing would be cut and the last case would prove nothing. This holds
    // for area heights up to 872.
    ASSERT_LT(many_rows, 14) << "the screen is small enough to cut the list";
    const CASE cases[] = {
        {"online mode off", false, -1, 480, 0},
        {"logged out", true, -1, 480, 0},
        {"logged in without leagues", true, 0, 480, 0},
        {"four leagues", true, 4, 592, 4},
        {"more leagues than rows", true, 14, many_height, many_rows},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The mode, the session and the last reply all outlive a pass of the loop, so each case
        // sets or clears them before it builds its page.
        app_state.online_league_mode = c.is_mode_on;
        online().logout();
        online().clear_reply();
        if (c.league_count >= 0)
            log_in_with(c.league_count == 14 ? many : std::vector<LISTED_LEAGUE>(FOUR_LEAGUES.begin(),
                                                                                FOUR_LEAGUES.begin() +
                                                                                    c.league_count));
        if (c.league_count >= 0)   // the first build asks for the list again
            server.queue_reply(league_list_reply(c.league_count == 14
                                                     ? many
                                                     : std::vector<LISTED_LEAGUE>(FOUR_LEAGUES.begin(),
                                                                                  FOUR_LEAGUES.begin() +
                                                                                      c.league_count)));
        ENTRY_PAGE page(manager);
        page.create(manager);
        // Only the logged-in cases are checked: there, building the page must have used up the
        // refresh request. For the logged-out cases the flag may have either value.
        EXPECT_FALSE(page.refresh_online_list && c.league_count >= 0);
        EXPECT_EQ(page.panel->height, c.panel_height);
        // Centred, then moved up by 30: a 480 panel in an area of 768 starts at 114.
        EXPECT_EQ(page.panel->y, (H - c.panel_height) / 2 - 30);
        ASSERT_NE(page.login_button, nullptr);
        ASSERT_NE(page.browse_button, nullptr);
        if (c.league_count < 0) {
            EXPECT_STREQ(page.login_button->get_caption(), "Login");
            EXPECT_EQ(page.login_button->is_enabled(), c.is_mode_on);
            const WM_SCRIPT *tip = page.login_button->get_tooltip();
            EXPECT_EQ(tip ? std::string(tip->get_text()) : "",
                      c.is_mode_on ? "" : "Disabled due to command line parameter or settings file app.cfg");
            EXPECT_FALSE(page.browse_button->is_enabled());
        } else {
            EXPECT_STREQ(page.login_button->get_caption(), "Logout");
            EXPECT_STREQ(page.login_button->get_tooltip()->get_text(), "Logged in as jim");
            EXPECT_TRUE(page.browse_button->is_enabled());
        }
        EXPECT_EQ(page.league_list != nullptr, c.grid_rows > 0);
        // The checks below need a grid, which exists only when at least one league is listed.
        if (!page.league_list)
            continue;
        // A header of 20, 20 for each visible row and 1 more, so four leagues give 101. The height
        // follows the visible rows, while the row count below covers all leagues plus the header.
        EXPECT_EQ(page.league_list->height, 20 + 20 * c.grid_rows + 1);
        EXPECT_EQ(page.league_list->get_row_count(), c.league_count + 1) << "every league has its row";
    }
}

TEST_F(OnlineLeaguesTest, RowsNameTheCommissionersLeaguesTheTeamsAndOfferADownloadOnlyWhenNewer)
{
    app_state.sandbox = true;
    log_in_with(FOUR_LEAGUES);
    // The first build of a page requests the list again, so the login's reply alone is not enough.
    server.queue_reply(league_list_reply(FOUR_LEAGUES));
    ENTRY_PAGE page(manager);
    page.create(manager);
    ASSERT_NE(page.league_list, nullptr);
    const WM_GRID *grid = page.league_list;
    EXPECT_STREQ(static_cast<const WM_SCRIPT *>(grid->get_cell_object(0, 0))->get_text(),
                 "jim - Online Leagues (SANDBOX MODE)");
    // The star marks the commissioner's league. Two teams are shown as a count, a single team by
    // name with nickname and record as far as it has them, and a league without teams by its title
    // alone.
    EXPECT_EQ(row_captions(grid, 0),
              (std::vector<std::string>{"* Capital League (2 teams)", "Coast League (Dover Gulls: 7-8, .467)",
                                        "Valley League (Elmira)", "Open League"}));
    EXPECT_EQ(row_captions(grid, 1), (std::vector<std::string>{"Site", "Site", "Site", "Site"}));
    // No league files here: version 0, so only the league at version 0 has
    // nothing to download.
    EXPECT_EQ(row_captions(grid, 2), (std::vector<std::string>{"Download", "-", "Download", "Download"}));
    EXPECT_EQ(grid->get_cell_button(2, 0)->user_data, EC_OPEN_ONLINE_LEAGUE);
    // The button carries the league's index counted from 0, one less than its grid row: row 2
    // holds the second league, so extra is 1. EC_OPEN_ONLINE_LEAGUE and EC_DOWNLOAD take this
    // index as their last argument.
    EXPECT_EQ(grid->get_cell_button(2, 0)->extra, 1);

    ONLINE_WORLD_INFO record_only;   // a nickname without a record
    record_only.title.set("North");
    // Only name and record are set, so the caption must join them with the colon and leave no gap
    // where the nickname would be. The team is then moved into the list, and the pointer is empty
    // afterwards.
    auto team = std::make_unique<ONLINE_TEAM_INFO>();
    team->name.set("Troy");
    team->record.set("1-0, 1.000");
    record_only.teams.add(std::move(team));
    EXPECT_EQ(online_league_caption(record_only), "North (Troy: 1-0, 1.000)");
}

TEST_F(OnlineLeaguesTest, RefreshAndTheBrowsersCloseRequestTheListAtTheNextBuild)
{
    log_in_with(FOUR_LEAGUES);
    for (const auto &[command, code] : {std::pair{EC_REFRESH_ONLINE_LIST, PMC_REBUILD_PAGE},
                                        std::pair{EC_BROWSER_CLOSE, PMC_REBUILD_PAGE_DELETE_DIALOGS}}) {
        SCOPED_TRACE(command);
        ENTRY_PAGE page(manager);
        // Cleared first, so that a true value below can only come from the command.
        page.refresh_online_list = false;
        EXPECT_EQ(page.handle(nullptr, command, 0), code);
        EXPECT_TRUE(page.refresh_online_list);
        // The command itself only sets the flag. The request is sent by create(), whose single act
        // 100 is checked below.
        server.reset();
        server.queue_reply(league_list_reply({FOUR_LEAGUES[0]}));
        page.create(manager);
        EXPECT_EQ(acts(), std::vector<std::string>{"100"});
        // Header plus one league. The login had listed four, so two rows prove that the new reply
        // was used.
        EXPECT_EQ(page.league_list->get_row_count(), 2);
    }
}

using saved_league::save_fixture_league;

TEST_F(OnlineLeaguesTest, ALeagueRowLoadsTheSavedGameOfItsNameAndOnlyAPlainName)
{
    // Has to be a named variable: it then lasts to the end of the test and covers both the saving
    // and the loading of the fixture league.
    SCOPED_RECORD_VERSIONS versions;
    save_fixture_league("Capital.lg");
    // Index 0 matches the saved game, index 1 was never saved, and index 2 gets a name that would
    // lead out of the saved games folder.
    std::vector<LISTED_LEAGUE> leagues = {FOUR_LEAGUES[0], FOUR_LEAGUES[1], FOUR_LEAGUES[0]};
    leagues[2].game_name = "../x";
    log_in_with(leagues);
    ENTRY_PAGE page(manager);

    // The failing rows come before the good one, so the null check below still means that nothing
    // was loaded.
    EXPECT_EQ(page.handle(nullptr, EC_OPEN_ONLINE_LEAGUE, 2), PMC_NOTHING);
    EXPECT_EQ(last_box_text(), "Could not open or create a folder for this database");
    EXPECT_EQ(app_state.database, nullptr);

    EXPECT_EQ(page.handle(nullptr, EC_OPEN_ONLINE_LEAGUE, 1), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Error! | The loading of the database failed. Please click on 'Load Game' and try to load "
                          "it from the list of saved games.")
        << "Coast was never saved here";
    // Clears the error box of the failed load before the next row is opened.
    remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);

    // Loaded and the start screen left (which first page follows is the
    // game entry's, with no pages registered here).
    page.handle(nullptr, EC_OPEN_ONLINE_LEAGUE, 0);
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_STREQ(app_state.database->folder_name.c_str(), "Capital.lg");
    EXPECT_NE(app_state.database->world, nullptr);
    // The start page area is hidden, not destroyed, so the page can still be sent the last
    // command.
    EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, 0);
    // Index 7 is beyond the three leagues and must be ignored without a box or a crash.
    EXPECT_EQ(page.handle(nullptr, EC_OPEN_ONLINE_LEAGUE, 7), PMC_NOTHING) << "no such row";
}

TEST_F(OnlineLeaguesTest, DownloadAsksFirstAndReportsEachFailureByName)
{
    // Three copies of one league, each later one spoiled in a single way, so every refusal has one
    // cause: index 1 by its game name, index 2 by its missing files URL.
    std::vector<LISTED_LEAGUE> leagues = {FOUR_LEAGUES[0], FOUR_LEAGUES[0], FOUR_LEAGUES[0]};
    leagues[1].game_name = "../x";
    leagues[2].files_url = "";
    log_in_with(leagues);
    ENTRY_PAGE page(manager);
    // Index 2 cannot be downloaded, yet the question still appears: the league is checked only
    // once the user confirms with EC_DOWNLOAD_OK.
    EXPECT_EQ(page.handle(nullptr, EC_DOWNLOAD, 2), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Load online league file | Do you really want to download the online league files? This "
                          "will overwrite your current league files!");
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(page.handle(nullptr, EC_DOWNLOAD_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);

    struct CASE {
        intptr_t row;
        const char *box;
    };
    const CASE cases[] = {
        {1, "Error | Could not open or create a folder for this database"},
        {2, "Error | The league file download URL is missing in the online league data."},
        {5, "Error | Invalid online league pointer"},
        {0, "Error | The league files have not been been updated."},   // the server has no newer file
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.row);
        server.reset();
        // Queued for every case, but only index 0 gets as far as a request. The empty WORLDFILES
        // element offers no file, hence the "not updated" box.
        server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><WORLDFILES/>"));
        // Every outcome closes the dialogs and rebuilds the page, refusals included.
        EXPECT_EQ(page.handle(nullptr, EC_DOWNLOAD_OK, c.row), PMC_REBUILD_PAGE_DELETE_DIALOGS);
        // Reads the recorded modal box directly, since last_box() would prefer a MESSAGE_BOX still
        // on the stack, such as the question opened above.
        EXPECT_EQ(last_box_title() + " | " + last_box_text(), c.box);
        EXPECT_EQ(acts().empty(), c.row != 0);
    }
    EXPECT_FALSE(fs::exists(saved_games_path() + "/../x.lg"));
    // The league's folder is prepared before the server is asked, so it exists although no file
    // came.
    EXPECT_TRUE(fs::is_directory(saved_games_path() + "/Capital.lg/settings"));
}

TEST_F(OnlineLeaguesTest, TheProfileIsCheckedHereBeforeTheServerChangesIt)
{
    log_in_with({});
    struct CASE {
        const char *name;
        std::vector<std::string> values;   // user, first, last, old, new, confirmation
        const char *server_error;          // the server's answer to act 5, or null for success
        const char *box;
        int code;
    };
    // The first three cases break one local rule each and must not reach the server. "newpass" and
    // "newpasS" differ only in case, "abcde" is one character short, and a lone space counts as
    // empty. The last case shows that passwords are trimmed before they are compared, since "
    // abcdef " matches "abcdef".
    const CASE cases[] = {
        {"different passwords", {"jim", "Jim", "Hart", "secret", "newpass", "newpasS"}, nullptr,
         "Failure | Please enter the same password in both password fields.", PMC_NOTHING},
        {"five characters", {"jim", "Jim", "Hart", "secret", "abcde", "abcde"}, nullptr,
         "Failure | The minimum length of the password is 6 characters.", PMC_NOTHING},
        {"an empty name", {"jim", " ", "Hart", "secret", "abcdef", "abcdef"}, nullptr,
         "Failure | Please enter valid values into each field.", PMC_NOTHING},
        {"the server refuses", {"jim", "Jim", "Hart", "wrong", "abcdef", "abcdef"},
         "<ERROR code=\"7\" text=\"Wrong old password\"/>", "Login | Failure! Error 7: Wrong old password",
         PMC_NOTHING},
        {"six characters", {"jim", "Jim", "Hart", "secret", " abcdef ", "abcdef"}, "",
         "Edit Profile | Success! Your new profile data have been saved.", PMC_REMOVE_FROM_DIALOG_STACK},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        // Answers act 132, which opening the dialog sends to fill in the user's data.
        server.queue_reply(
            fake_reply("<SUCCESS sessionid=\"41\"/><USERDATA username=\"jim\" firstname=\"Jim\" lastname=\"Hart\"/>"));
        ENTRY_PAGE page(manager);
        EXPECT_EQ(page.handle(nullptr, EC_PROFILE, 0), PMC_NOTHING);
        auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(dialog, nullptr);
        // Must be fatal, because the loop below writes to entries 0 to 5.
        ASSERT_EQ(dialog->entry_count(), 6);
        EXPECT_STREQ(dialog->entry(0).edit->get_text(), "jim");
        EXPECT_STREQ(dialog->entry(2).edit->get_text(), "Hart");
        for (int i = 0; i < 6; ++i)
            dialog->entry(i).edit->set_text(c.values[size_t(i)].c_str());
        // A null server_error queues no second reply, and the checks below then expect no act 5.
        // Otherwise the text is sent as the server's refusal, or a success reply when there is no
        // text.
        if (c.server_error)
            server.queue_reply(fake_reply(*c.server_error ? c.server_error : "<SUCCESS sessionid=\"41\"/>"));
        EXPECT_EQ(page.handle(nullptr, EC_PROFILE_OK, 0), c.code);
        EXPECT_EQ(last_box(), c.box);
        const bool is_sent = c.server_error != nullptr;
        const std::vector<std::string> expected_acts =
            is_sent ? std::vector<std::string>{"132", "5"} : std::vector<std::string>{"132"};
        EXPECT_EQ(acts(), expected_acts);
        // A new page is made for each case but the dialog stack is shared, so the dialog of this
        // case must go before the next one opens.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    }
    // The password rows show what was typed last.
    server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><USERDATA username=\"jim\"/>"));
    ENTRY_PAGE page(manager);
    page.handle(nullptr, EC_PROFILE, 0);
    auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    // The reply holds no password, so this value was kept from the last case above. It was typed
    // with spaces around it and comes back trimmed.
    EXPECT_STREQ(dialog->entry(4).edit->get_text(), "abcdef");
    EXPECT_EQ(dialog->entry(4).type, MULTI_TEXT_PASSWORD);
}

}  // namespace
