// database_info_page_test.cpp - the database page's rows, its play-time
// line, who gets the Tools menu, and the purge's word check and outcome.
#include "pages/info/database_info_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/league_event.h"
#include "model/world/ongoing_story.h"
#include "news/storylines/storyline_engine.h"
#include "model/world/park.h"
#include "pages/info/developer_batches.h"
#include "export/dump/dump_options.h"
#include "model/people/player.h"
#include "platform/mysql/mysql_database.h"
#include "reports/engine/option_list.h"
#include "support/sqldb_server.h"
#include "support/file_contents.h"
#include "ui/game/progress_dialog.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "support/info_pages_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/text_edit.h"
#include "platform/folder.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"

namespace fs = std::filesystem;

namespace {

// Seconds and minutes count together: 3725 seconds are 3600 + 120 + 5, so 1 hour, 2 minutes and 5
// seconds, while 5 seconds with 61 minutes also pass the hour and give 1 hour, 1 minute and 5
// seconds. With 59 seconds both larger units are zero and drop out of the text.
TEST(DatabaseInfoPlayTime, HoursAndMinutesOnlyWhenAboveZero)
{
    const struct {
        int32_t seconds, minutes;
        bool is_paused;
        const char *ending;
    } cases[] = {
        {3725, 0, false, " times and played 1 hours, 2 minutes, 5 seconds"},
        {59, 0, false, " times and played 59 seconds"},
        {5, 61, true, " times and played 1 hours, 1 minutes, 5 seconds (timer paused due to inactivity)"},
    };
    for (const auto &c : cases) {
        PLAY_TIME_FIGURES figures;
        figures.first_start_text = "May 1, 2026";
        figures.starts = 3;
        figures.seconds = c.seconds;
        figures.minutes = c.minutes;
        figures.is_paused = c.is_paused;
        EXPECT_EQ(play_time_text(figures), std::string("Since May 1, 2026, you started this game 3") + c.ending);
    }
}

// A null database is a valid argument here. It yields the one status line, and the second
// argument, which adds a full-width row for a loaded database in a later test, adds nothing; the
// Tools check refuses null as well.
TEST(DatabaseInfoRows, UnloadedShowsNotLoadedOnly)
{
    const DATABASE_INFO_ROWS rows = database_info_rows(nullptr, true);
    EXPECT_EQ(rows.left, std::vector<std::string>{"Database Status: NOT Loaded"});
    EXPECT_TRUE(rows.right.empty());
    EXPECT_TRUE(rows.full_width.empty());
    EXPECT_FALSE(database_tools_allowed(nullptr));
}

// The cases follow the order of the decision: an export to files ignores the connection and the
// counts, a direct one first needs the connection, and then the counts choose the text. 120 and 0
// read as completed, 5 and 2 as partly failed, 0 and 7 as failed.
TEST(DatabaseDumpResult, TheBoxTellsTheKindAndTheCounts)
{
    const struct {
        bool direct, connected;
        int32_t successful, failed;
        const char *title, *ending;
    } cases[] = {
        {false, false, 0, 0, "Database Export", "written to the import_export folder in your league directory."},
        {true, false, 0, 0, "Export to MySQL Failed", "KVRN could not connect to the database."},
        {true, true, 120, 0, "Export to MySQL", "completed. 120 SQL commands were successful and no errors occured."},
        {true, true, 5, 2, "Export to MySQL",
         "5 SQL commands were successful, but 2 SQL commands failed. Please check the log file for further "
         "information (see preferences dialog/troubleshooting)."},
        {true, true, 0, 7, "Export to MySQL", "failed. No SQL commands could be executed. Please check the log file "
                                              "for further information (see preferences dialog/troubleshooting)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending);
        const DUMP_RESULT_BOX box = dump_result_box(c.direct, c.connected, c.successful, c.failed);
        EXPECT_EQ(box.title, c.title);
        const std::string ending = c.ending;
        // The length is asserted before the subtraction below: with a text shorter than its ending
        // the unsigned difference would wrap round and substr would throw instead of reporting a
        // failed check.
        ASSERT_GE(box.text.size(), ending.size());
        EXPECT_EQ(box.text.substr(box.text.size() - ending.size()), ending);
    }
}

// Fixture for the page's commands. The tests call handle_page with a command id, as a menu entry
// or a dialog button would, and then check the returned code, the message boxes, the dialog stack
// and the files in the export folder. The helpers prepare that folder, count its files, read the
// newest answered box and fill in the password prompt.
class DatabaseInfoTest : public InfoPagesTest {
protected:
    void TearDown() override
    {
        // The login state is cleared while the base fixture still stands, so that a manager added
        // by one test is not still logged in during the next.
        reset_manager_login();
        InfoPagesTest::TearDown();
    }
    // The league's import_export folder under the test home, emptied.
    fs::path import_export()
    {
        // The league's folder is entered with the create flag first, and the database then sets up
        // its own folders. On a failure the method returns an empty path, which callers can assert
        // on and which files_ending counts as holding no files.
        FOLDER saved;
        EXPECT_TRUE(saved.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS)
                    && saved.enter_subfolder("Editors.lg", true));
        if (!database->set_up_league_folders() || !database->import_export_folder)
            return {};
        const fs::path path = database->import_export_folder->native_path("");
        // rfind with position 0 can match only at the very start, so this asks whether the path
        // begins with the test's home. It has to stand before the loop, which removes everything
        // found in the folder.
        if (path.string().rfind(home.path(), 0) != 0)
            return {};   // never outside the test's home
        for (const auto &entry : fs::directory_iterator(path))
            fs::remove_all(entry.path());
        return path;
    }
    // Counts the directory entries whose name ends in the given text. An empty ending matches each
    // name, so files_ending(folder, "") gives the number of entries of whatever kind; the
    // developer command test uses that to notice a new file.
    static size_t files_ending(const fs::path &folder, const std::string &ending)
    {
        size_t count = 0;
        if (folder.empty())
            return 0;
        for (const auto &entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The size comparison comes first and short-circuits, which keeps the subtraction from
            // wrapping on names shorter than the ending. The boolean result adds 0 or 1.
            count += name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
        }
        return count;
    }
    // The text of the newest box the back end answered since clear_boxes.
    std::string answered_box() const
    {
        const auto &answered = headless->message_boxes();
        // The back end's list keeps the older answers too, so its last entry counts only if the
        // list has grown past the mark in answered_boxes. Without the comparison a box from an
        // earlier step could pass for a new one.
        return answered.size() > answered_boxes ? answered.back().text_utf8 : "";
    }
    // Expects the password prompt on top of the dialog stack, so the command that opens it must
    // have run just before. The ASSERT leaves only this helper, not the calling test, which then
    // goes on with no password typed.
    void type_password(const char *text)
    {
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(prompt, nullptr);
        EXPECT_STREQ(prompt->get_title(), "Enter Commish Password");
        EXPECT_NE(prompt->text_field()->edit_flags & EDIT_PASSWORD, 0) << "typed characters are masked";
        prompt->set_text(text);
    }
};

// A note naming a league folder deeper than its column has room for wraps
// at its word breaks over a taller row instead of ending in "...".
TEST_F(DatabaseInfoTest, ANoteLongerThanItsColumnWrapsOverATallerRow)
{
    database->initialized = 1;
    const std::string deep = "A League Saved Under A Long Name To Make A Deep Folder Path For The Notes Of This Page.lg";
    // The database gets the long name and a folder of that name is made under the saved games, so
    // the page's notes about the league folder have a path too long for one line of their column.
    database->folder_name.set(deep.c_str());
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES", true));
    ASSERT_TRUE(saved_games.enter_subfolder(deep.c_str(), true));
    show(new DATABASE_INFO_PAGE(manager));
    const WM_GRID *grid = nullptr;
    // A std::function, because the walk calls itself by name. It goes down the tree of child
    // objects depth first, and the test on grid keeps the first one met although the walk runs on
    // to the end.
    std::function<void(const WM_SCREEN_OBJECT *)> find = [&](const WM_SCREEN_OBJECT *object) {
        if (const auto *found = dynamic_cast<const WM_GRID *>(object); found && !grid)
            grid = found;
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            find(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    };
    find(manager->areas[AREA_CONTENT].root.get());
    ASSERT_NE(grid, nullptr);
    int wrapped = 0;
    for (int row = 0; row < grid->get_row_count(); ++row) {
        const GRID_ROW *cells = grid->get_row(row);
        // The null check on the row is part of the loop condition, so a row without cells is
        // passed over.
        for (int column = 0; cells && column < static_cast<int>(cells->cells.size()); ++column) {
            const WM_SCREEN_OBJECT *cell = cells->cell(column);
            // Two kinds of cell matter. A plain label has a single line and must show its caption
            // uncut; a hyper text block is a wrapped note, which must hold the whole folder name
            // and stand in a row higher than 20. Other cells are ignored.
            if (const auto *label = dynamic_cast<const WM_SCRIPT *>(cell)) {
                EXPECT_FALSE(caption_fit(label->caption_layout()).is_cut()) << label->get_text();
            } else if (const auto *block = dynamic_cast<const HYPER_TEXT_BASE *>(cell)) {
                ++wrapped;
                EXPECT_NE(block->tagged().shown_text().find(deep), std::string::npos);
                EXPECT_GT(cell->height, 20) << "the row grew to its lines";
            }
        }
    }
    // Without this lower bound the test would also pass on a page where no note wrapped, since the
    // checks inside the loop would never run.
    EXPECT_GE(wrapped, 2) << "the text file's and the templates' notes";
}

// Goes through the same dump commands in three states: offline, online before the password has
// been given, and online afterwards. What was written is judged by the file endings in the export
// folder, so the folder must be emptied between the offline and the online part.
TEST_F(DatabaseInfoTest, DumpsAskTheCommissionerPasswordOnlyOnlineAndOnceARun)
{
    database->initialized = 1;
    const fs::path folder = import_export();
    ASSERT_FALSE(folder.empty());
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    // Offline no password is asked: the CSV files are written and told.
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_CSV, 0), PMC_NOTHING);
    EXPECT_GT(files_ending(folder, ".csv"), 0u);
    EXPECT_NE(answered_box().find("The data files have been written to the import_export folder"), std::string::npos)
        << answered_box();
    clear_boxes();

    // Called for its side effect: it removes the CSV files just written, so the later check that
    // the MySQL dump leaves no .csv file starts from an empty folder.
    import_export();
    world().online_league = 1;
    // Online the tools are open to a commissioner only, so one is added before the page is built
    // again.
    add_manager(true);
    ASSERT_TRUE(world().set_password("pennant"));
    world().pass_accepted = false;   // as after a load
    page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_MYSQL, 0), PMC_NOTHING);
    type_password("wrong");
    // The code is the same for a wrong and a right password, as the prompt closes either way. The
    // message box and the files tell the two apart.
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_MYSQL_PASSWORD_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "Wrong commish password entered!");
    EXPECT_EQ(files_ending(folder, ".sql"), 0u) << "nothing is written";
    clear_boxes();
    // PMC_REMOVE_FROM_DIALOG_STACK only asks the caller to close the dialog. Here the test is the
    // caller, so it closes the prompt itself; left open, it would still be the top dialog in the
    // checks that follow.
    close_top_dialog();

    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_MYSQL, 0), PMC_NOTHING);
    type_password("pennant");
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_MYSQL_PASSWORD_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_GT(files_ending(folder, ".sql"), 0u) << "the MySQL script";
    EXPECT_EQ(files_ending(folder, ".csv"), 0u) << "no other kind of dump";
    clear_boxes();
    close_top_dialog();
    // Once passed, the run asks no more.
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_CSV, 0), PMC_NOTHING);
    EXPECT_EQ(dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog()), nullptr);
    EXPECT_GT(files_ending(folder, ".csv"), 0u);
}

// The editor's Save and Cancel reach the page through handle, while the password prompt's OK goes
// through handle_page. Whether the profile file exists in the settings folder shows what each
// button did.
TEST_F(DatabaseInfoTest, TheDumpProfilesOpenInTheirEditorBehindThePasswordOnline)
{
    database->initialized = 1;
    ASSERT_FALSE(import_export().empty());   // the league's folders, its settings folder among them
    ASSERT_NE(database->settings_folder, nullptr);
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    // Searches the whole dialog stack and not just its top, so the answer does not depend on
    // another dialog lying above the editor.
    const auto editor_open = [&] {
        for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
            if (dynamic_cast<EDIT_PROFILE_DIALOG *>(object))
                return true;
        return false;
    };
    // Cancel leaves the missing profile missing; Save writes it.
    EXPECT_EQ(page->handle_page(nullptr, DI_CONFIGURE_CSV, 0), PMC_NOTHING);
    ASSERT_TRUE(editor_open());
    EXPECT_EQ(page->handle(nullptr, EDIT_PROFILE_CANCEL, EDIT_PROFILE_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top_dialog();
    // Opening the editor on a missing profile must not create the file by itself, so this is
    // checked before the second round saves it.
    EXPECT_FALSE(database->settings_folder->file_exists("db_dump_standard_csv.cfg"));
    EXPECT_EQ(page->handle_page(nullptr, DI_CONFIGURE_CSV, 0), PMC_NOTHING);
    EXPECT_EQ(page->handle(nullptr, EDIT_PROFILE_SAVE, EDIT_PROFILE_SAVE), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top_dialog();
    EXPECT_TRUE(database->settings_folder->file_exists("db_dump_standard_csv.cfg"));

    // Online, a wrong password opens no editor; the right one does.
    world().online_league = 1;
    add_manager(true);
    ASSERT_TRUE(world().set_password("pennant"));
    world().pass_accepted = false;   // as after a load
    page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->handle_page(nullptr, DI_CONFIGURE_MYSQL, 0), PMC_NOTHING);
    type_password("wrong");
    EXPECT_EQ(page->handle_page(nullptr, DI_CONFIGURE_MYSQL_PASSWORD_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // The dump commands word this message with small letters and the configure commands with
    // capitals; both tests compare the full text, so a change to either wording shows up here.
    EXPECT_EQ(last_box(), "Wrong Commish Password entered!");
    close_top_dialog();
    EXPECT_FALSE(editor_open());
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, DI_CONFIGURE_MYSQL, 0), PMC_NOTHING);
    type_password("pennant");
    EXPECT_EQ(page->handle_page(nullptr, DI_CONFIGURE_MYSQL_PASSWORD_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_TRUE(editor_open());
    EXPECT_EQ(page->handle(nullptr, EDIT_PROFILE_SAVE, EDIT_PROFILE_SAVE), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(database->settings_folder->file_exists("db_dump_standard_mysql.cfg"));
}

// The captions of the Tools menu ("-" for a separator), its popup opened
// and closed again.
std::vector<std::string> tools_captions(DATABASE_INFO_PAGE *page)
{
    // For a page built without a Tools menu the list stays empty, so callers can ask about
    // captions without checking the menu first.
    std::vector<std::string> captions;
    if (!page->tools_menu)
        return captions;
    // The callback works as a toggle: this call opens the popup, and the same call further down
    // closes it again. The menu travels as an integer, the form in which the callback takes its
    // argument.
    WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(page->tools_menu), 0);
    if (WM_FLOATING_MENU *popup = page->tools_menu->get_popup())
        for (int i = 0; i < popup->get_row_count(); ++i) {
            const WM_BUTTON *item = popup->get_item(i);
            // A separator has no item behind it, so get_item gives null there and the list gets
            // "-" in its place. That keeps the positions, and the expected list of the developer
            // test can check the grouping as well as the order.
            captions.push_back(item ? item->get_caption() : "-");
        }
    WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(page->tools_menu), 0);
    return captions;
}

// Compares whole captions, so part of an entry's text does not count as a match.
bool has_caption(const std::vector<std::string> &captions, const char *caption)
{
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

// First sends the developer commands with the tools switched off and compares a fingerprint of the
// world after each one, then switches the tools on and checks the complete menu, the import's
// question and the storyline message.
TEST_F(DatabaseInfoTest, DeveloperEntriesOnlyWithTheDeveloperToolsAndStrayCommandsDoNothing)
{
    database->initialized = 1;
    ASSERT_FALSE(import_export().empty());
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    const std::vector<std::string> plain = tools_captions(page);
    EXPECT_TRUE(has_caption(plain, "Create SQL dump for MySQL"));
    EXPECT_TRUE(has_caption(plain, "Export data directly into a MySQL database"));
    EXPECT_FALSE(has_caption(plain, "Export DB for roster editor"));
    clear_boxes();
    // Off, every developer command changes nothing: several would rewrite
    // the league or hand out commissioner rights.
    const fs::path folder = import_export();
    // Gathers values that a stray command could alter: the numbers of leagues and teams, the
    // world's settings, the first league's trading rule and the count of exported files. Comparing
    // the vectors as a whole shows the differing position when a check fails.
    auto fingerprint = [&] {
        const LEAGUE *first = world().leagues.get(0);
        return std::vector<int>{world().leagues.count(), database->teams.count(), world().injuries_enabled,
                                world().use_scouts, world().morale_system, first->rules_trading,
                                int(files_ending(folder, ""))};
    };
    const std::vector<int> before = fingerprint();
    // The ids are written as numbers, so renumbering the page's commands means going through this
    // list as well.
    for (const int32_t command : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 26, 28, 29, 30, 64, 65}) {
        SCOPED_TRACE(command);
        const int code = page->handle_page(nullptr, command, 0);
        // The import's OK and Cancel belong to a dialog and ask for its removal even when the
        // tools are off; the other ids in the list answer PMC_NOTHING.
        EXPECT_EQ(code, command == DI_DEV_IMPORT_OK || command == DI_DEV_IMPORT_CANCEL ? PMC_REMOVE_FROM_DIALOG_STACK
                                                                                      : PMC_NOTHING);
        EXPECT_EQ(top_dialog(), nullptr);
        EXPECT_EQ(last_box(), "");
        EXPECT_EQ(fingerprint(), before);
    }

    app_state.config.set_for_run("enable_developer_tools", 1);
    page = show(new DATABASE_INFO_PAGE(manager));
    const std::vector<std::string> developer = tools_captions(page);
    // The full menu in its order, separators included. An entry added, moved or renamed in the
    // page has to be changed here too.
    const std::vector<std::string> expected = {
        "Configure SQL dump for MS Access", "Configure SQL dump for MySQL", "Configure data export to CSV files", "-",
        "Create SQL dump for MS Access", "Create SQL dump for MySQL", "Export data to CSV files", "-",
        "Export data directly into a MySQL database", "-", "Open import/export folder", "-",
        "Create historical_database.odb", "-", "Create iKVRN historical_database.odb",
        "Create historical_lineups.odb", "Create historical_transactions.odb", "Create default modifiers", "-",
        "Export DB for roster editor", "Import DB from roster editor", "-", "Import 2011 projections",
        "Import 2011 minor league stats", "-", "Export DB for iKVRN", "-",
        "Export SQL code to create model league data",
        "Export SQL code to create model of all historical league data", "-", "Storyline engine: start",
        "Storyline engine: proceed", "Storyline engine: complete", "Storyline engine: list ongoing",
        "Storyline engine: open list", "-", "Import storylines from XML file", "Purge deleted records from database",
        "Reorganize image files", "Reload world database from XML file", "Replace names"};
    EXPECT_EQ(developer, expected);
    // The roster editor's import asks first; Cancel changes nothing, OK
    // imports (here: no files, so it fails) and says so.
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_IMPORT_ROSTER_EDITOR, 0), PMC_NOTHING);
    EXPECT_NE(top_box_text().find("Are you sure? This will only work if the database was exported"),
              std::string::npos)
        << top_box_text();
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_IMPORT_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    clear_boxes();
    // OK is sent without the question being open, which works because the command itself starts
    // the import. The folder holds no exported database, so the answer is the failure text.
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_IMPORT_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(answered_box(), "Could not import database.");
    clear_boxes();
    // Storyline tests without storylines tell only that.
    database->storylines_enabled = 0;
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_STORYLINES_LIST, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(),
              "Storylines are not enabled for this database. Set storylines_enabled to 1 in settings/db.cfg");
    app_state.config.set_for_run("enable_developer_tools", 0);
}

// A season source of the test's own: one small league a year, named for it.
class SCRIPTED_SEASONS : public HISTORICAL_SEASON_SOURCE {
public:
    explicit SCRIPTED_SEASONS(std::function<void(int32_t year)> make) : make_league(std::move(make)) {}
    // Reads the year from the database and not from an argument, so the batch has to set
    // historical_season before each call. The year is noted before the league is made, and the
    // import always reports success, which lets the batch run to its end.
    bool import_season(DATABASE &database, bool first_run) override
    {
        years.push_back(database.historical_season);
        first_runs += first_run ? 1 : 0;
        make_league(database.historical_season);
        return true;
    }
    std::function<void(int32_t year)> make_league;
    std::vector<int32_t> years;
    int first_runs = 0;
};

// Runs the batch with a source that makes one small league a year, so what is left afterwards
// shows whether each season was cleared before the next one came in.
TEST_F(DatabaseInfoTest, TheHistoricalBatchLeavesTheLastSeasonsLeague)
{
    database->initialized = 1;
    ASSERT_FALSE(import_export().empty());
    SCRIPTED_SEASONS seasons([this](int32_t year) {
        const std::string name = "Major League " + std::to_string(year);
        add_league(100, name.c_str(), "ML", 1, 1);
    });
    run_historical_batch(*database, seasons);
    // Both ends count: 2008 - 1871 + 1 = 138 seasons. An assertion, because front and back below
    // need a vector that is not empty.
    ASSERT_EQ(seasons.years.size(), 138u);
    EXPECT_EQ(seasons.years.front(), 1871);
    EXPECT_EQ(seasons.years.back(), 2008);
    EXPECT_EQ(seasons.first_runs, 1) << "the packed database is read once";
    ASSERT_EQ(world().leagues.count(), 1) << "the earlier seasons and the fixture's leagues are gone";
    EXPECT_STREQ(world().leagues.get(0)->name.c_str(), "Major League 2008");
    // Each season brings two teams. Had the seasons piled up, the 138 of them would have left 276.
    EXPECT_EQ(database->teams.count(), 2) << "only the last season's teams";
    EXPECT_EQ(database->historical_season, 2008);
    EXPECT_FALSE(is_progress_bar_dialog_open());
}

// Prepares a league that is already in its playoffs, with a year to file the modifiers under and
// three events, then runs the command once and checks the settings it turned off, the events it
// deleted and the file it wrote.
TEST_F(DatabaseInfoTest, TheDefaultModifiersRunSwitchesTheSeasonPlainAndWritesTheModifiers)
{
    database->initialized = 1;
    // Added without commissioner rights on purpose: the check after the run shows that the command
    // grants them.
    HUMAN_MANAGER *player = add_manager(false);
    LEAGUE *first = world().leagues.get(0);
    first->league_state = LEAGUE_STATE_PLAYOFFS;   // the season is played
    first->historical_year = 1950;
    for (const int32_t type : {2, 3, 2})
        world().add_league_event(world().current_date, type, 100, "draft");
    app_state.config.set_for_run("enable_developer_tools", 1);
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_DEFAULT_MODIFIERS, 0), PMC_REBUILD_ALL_PAGES);
    // The switch goes off before the checks, one of which can end the test early.
    app_state.config.set_for_run("enable_developer_tools", 0);
    EXPECT_TRUE(player->is_commissioner());
    EXPECT_EQ(world().use_scouts, 0);
    EXPECT_EQ(world().use_coaches, 0);
    EXPECT_EQ(world().injuries_enabled, 0);
    EXPECT_EQ(world().morale_system, 0);
    EXPECT_EQ(world().disable_player_development, 1);
    EXPECT_EQ(world().save_box_scores_from, 5);
    EXPECT_EQ(world().save_game_logs_from, 5);
    EXPECT_EQ(first->rules_trading, 0);
    EXPECT_EQ(first->rules_amateur_draft, 0);
    EXPECT_EQ(first->rules_historical_import_rookies, 0);
    // The last event of each kind goes; the first draft event stays.
    std::vector<int> deleted;
    for (int32_t i = 0; i < world().league_events.count(); ++i)
        deleted.push_back(world().league_events.get(i)->deleted);
    // The events were added with the types 2, 3, 2. The last one of type 2 is at index 2 and the
    // only one of type 3 at index 1, so those two are marked deleted; the earlier event of type 2
    // at index 0 stays. Deleted events remain in the list, which therefore still has three
    // entries.
    EXPECT_EQ(deleted, (std::vector<int>{0, 1, 1}));
    FOLDER era;
    ASSERT_TRUE(era.set_path("$MYCUSTDATA/database"));
    // The row is found by the league's historical year and the comma after it.
    EXPECT_NE(file_text(era.native_path("total_modifiers.txt")).find("1950,"), std::string::npos);
}

// The export differs from the full CSV dump in two ways checked here: it writes one .prk file for
// the park added below, and it leaves out teams.csv. It also finishes without a message, so the
// box must stay empty.
TEST_F(DatabaseInfoTest, TheIkvrnExportWritesThePlayersAndTheParks)
{
    database->initialized = 1;
    const fs::path folder = import_export();
    ASSERT_FALSE(folder.empty());
    auto park = std::make_unique<PARK>();
    park->name.set("Riverside Field");
    database->parks.add(std::move(park));
    app_state.config.set_for_run("enable_developer_tools", 1);
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_EXPORT_IKVRN, 0), PMC_REBUILD_ALL_PAGES);
    app_state.config.set_for_run("enable_developer_tools", 0);
    EXPECT_TRUE(fs::exists(folder / "players.csv"));
    EXPECT_EQ(files_ending(folder, ".prk"), 1u);
    EXPECT_FALSE(fs::exists(folder / "teams.csv")) << "players only";
    EXPECT_EQ(last_box(), "") << "no message";
}

// Against the test MariaDB server on loopback: the MySQL script loads with
// the client and holds the league's players and teams; the direct export
// reports its commands, a wrong password the connection; db.cfg never
// holds the password in clear or scrambled.
TEST_F(DatabaseInfoTest, AgainstMariadbTheScriptLoadsAndTheDirectExportReports)
{
    std::map<std::string, std::string> server_settings;
    std::string skip_reason;
    std::unique_ptr<MYSQL_DATABASE> server = open_test_server_with_client(&skip_reason, &server_settings);
    // Without a server the test is skipped with the reason given and does not fail, so the suite
    // also runs on machines that have none.
    if (!server)
        GTEST_SKIP() << skip_reason;
    database->initialized = 1;
    const fs::path folder = import_export();
    ASSERT_FALSE(folder.empty());
    for (const char *last : {"Abbott", "Baker", "Clarke"})
        add_player("Sam", last, database->teams.get(0)->team_id);
    // Saves the dump profile that the next export reads, so it has to be called before the
    // command. The prefix keeps the script's tables apart from those of the direct export, and the
    // drop option replaces tables left from an earlier run, whose rows would otherwise spoil the
    // counts.
    auto use_prefix = [&](const char *prefix) {
        OPTION_LIST profile;
        bool exists = false;
        ASSERT_TRUE(bind_dump_profile(&profile, VOND_STRING("db_dump_standard_mysql"), &exists));
        fill_dump_options_list(&profile, DB_DUMP_FORMAT::MYSQL);
        profile.set_value(DUMP_OPTION_DROP_TABLE, 1);
        profile.headers[0].set(prefix);
        ASSERT_TRUE(profile.save());
    };
    auto count_rows = [&](const std::string &table) {
        MYSQL_RESULT result;
        EXPECT_TRUE(server->run_mysql_query(("SELECT COUNT(*) FROM `" + table + "`").c_str(), nullptr, &result));
        // -1 stands for a query that gave no row. No real count can equal it, so the comparison
        // fails instead of passing by chance.
        return result.rows > 0 ? std::stoi(result.text(0, 0)) : -1;
    };
    int players = 0;
    // The expected number leaves out empty slots and deleted players, as the exported table does.
    for (const PLAYER *player : database->active_players)
        players += player && !player->deleted ? 1 : 0;

    use_prefix("tools_script_");
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_MYSQL, 0), PMC_NOTHING);
    size_t loaded = 0;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().string().ends_with(".sql")) {
            EXPECT_EQ(load_with_mariadb_client(server_settings, entry.path().string()), 0) << entry.path();
            ++loaded;
        }
    // An empty folder would let the loop above pass without loading a script, so at least one is
    // required.
    ASSERT_GT(loaded, 0u);
    EXPECT_EQ(count_rows("tools_script_players"), players);
    EXPECT_EQ(count_rows("tools_script_teams"), database->teams.count());

    use_prefix("tools_direct_");
    // Fills in the settings dialog and runs one direct export. OK only stores the values and marks
    // the export as pending; the export itself runs during the frames at the end. The boxes are
    // therefore cleared between the two, and afterwards answered_box holds the export's own
    // result.
    auto export_with = [&](const std::string &password) {
        EXPECT_EQ(page->handle_page(nullptr, DI_MYSQL_EXPORT, 0), PMC_NOTHING);
        frames(2);
        auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(dialog, nullptr);
        // The order must match the dialog's five entries: host, port, database, user and password.
        const std::string values[] = {server_settings["KVRN_MYSQL_HOST"], server_settings["KVRN_MYSQL_PORT"],
                                      server_settings["KVRN_MYSQL_DATABASE"], server_settings["KVRN_MYSQL_USER"],
                                      password};
        for (int i = 0; i < 5; ++i)
            dialog->entry(i).edit->set_text(values[i].c_str());
        EXPECT_EQ(page->handle_page(nullptr, DI_MYSQL_SETTINGS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        close_top_dialog();
        clear_boxes();
        frames(2);
    };
    const std::string password = server_settings["KVRN_MYSQL_PASSWORD"];
    export_with(password);
    const std::string done = answered_box();
    EXPECT_NE(done.find(" SQL commands were successful and no errors occured."), std::string::npos) << done;
    // rfind with position 0 asks whether the text begins this way, while the check before it looks
    // for the ending that reports no errors.
    EXPECT_EQ(done.rfind("The export to the MySQL database is completed. ", 0), 0u) << done;
    EXPECT_EQ(count_rows("tools_direct_players"), players);

    export_with(password + "-wrong");
    EXPECT_NE(answered_box().find("KVRN could not connect to the database."), std::string::npos) << answered_box();

    const std::string stored_file = file_text(database->settings_folder->native_path("db.cfg"));
    // The second export stored the wrong password over the right one, and the file is searched for
    // both. Undoing the simple scramble on the stored value must not bring back either of them.
    for (const std::string &secret : {password, password + "-wrong"}) {
        EXPECT_EQ(stored_file.find(secret), std::string::npos) << "in clear";
        char stored[CONFIG_VALUE_SIZE] = {};
        ASSERT_TRUE(database->settings_file->read("mysqldb_pwd", stored));
        VOND_STRING unscrambled(stored);
        deobfuscate_string(&unscrambled);
        EXPECT_NE(unscrambled.c_str(), secret) << "scrambled";
    }
    for (const char *table : {"players", "teams"})
        for (const char *prefix : {"tools_script_", "tools_direct_"})
            server->run_mysql_query(("DROP TABLE IF EXISTS `" + std::string(prefix) + table + "`").c_str(), nullptr,
                                    nullptr);
}

// The three last names each hold a character that can break a CSV row: an apostrophe, a comma and
// double quotes. A separate reader checks the files, so an error shared by the writer and a reader
// of the program's own would not go unnoticed.
TEST_F(DatabaseInfoTest, TheCsvDumpReadsWithPythonsCsvModuleUnderItsHeaders)
{
    database->initialized = 1;
    const fs::path folder = import_export();
    ASSERT_FALSE(folder.empty());
    for (const char *last : {"O'Neil", "Baker, Jr.", "Clarke \"Ace\""})
        add_player("Sam", last, database->teams.get(0)->team_id);
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->handle_page(nullptr, DI_DUMP_CSV, 0), PMC_NOTHING);
    // The script below prints ok when it finds no files at all, so their presence is checked
    // first.
    ASSERT_GT(files_ending(folder, ".csv"), 0u);
    // Each file: its comment lines, a header of names, then rows of exactly
    // as many fields; the players file holds the three players, quotes and
    // commas intact. The dump escapes a quote with a backslash.
    const std::string script =
        "import csv,glob,os,sys\n"
        "for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.csv'))):\n"
        "    lines = [l for l in open(path, newline='', encoding='latin-1') if not l.startswith('//')]\n"
        "    rows = [r for r in csv.reader(lines, escapechar='\\\\', doublequote=False) if r]\n"
        "    assert rows and all(rows[0]), path\n"
        "    bad = [r for r in rows[1:] if len(r) != len(rows[0])]\n"
        "    assert not bad, (path, rows[0], bad[:2])\n"
        "    if path.endswith('players.csv'):\n"
        "        names = [r[rows[0].index('last_name')] for r in rows[1:]]\n"
        "        assert sorted(names) == sorted(['O\\'Neil', 'Baker, Jr.', 'Clarke \"Ace\"']), names\n"
        "print('ok')\n";
    const fs::path script_file = folder.parent_path() / "check_csv.py";
    { std::ofstream(script_file) << script; }
    const fs::path output = folder.parent_path() / "check_csv.txt";
    // The single quotes keep paths with spaces together as one argument. The errors are redirected
    // after the output, so both land in the same file and a failed check can show python's own
    // message.
    const std::string command = "/usr/bin/python3 '" + script_file.string() + "' '" + folder.string() + "' > '"
                                + output.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << file_text(output.string());
    EXPECT_EQ(file_text(output.string()), "ok\n");
}

// Takes the list command through its three outcomes in order: no stories, stories without a log,
// and stories with a log. Each step builds on the state left by the one before, so they cannot be
// reordered.
TEST_F(DatabaseInfoTest, TheStorylineListTellsNoneTheCountOrOpensTheTraceLog)
{
    database->initialized = 1;
    database->storylines_enabled = 1;
    auto engine = std::make_unique<STORYLINE_ENGINE>(database.get());
    // The plain pointer is taken before the engine moves into the database, which owns it from
    // then on. It is used to add stories and is valid until the reset at the end of the test.
    STORYLINE_ENGINE *stories = engine.get();
    database->storyline_engine = std::move(engine);
    FOLDER debug;
    ASSERT_TRUE(debug.set_path("$MYUSERDATA", true) && debug.enter_subfolder("debug", true));
    // Removes a trace left by an earlier run; with the file present the second step would open it
    // and show no message.
    debug.delete_file("storyline_trace.txt");
    app_state.config.set_for_run("enable_developer_tools", 1);
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_STORYLINES_LIST, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "The list_ongoing_stories() function did not find any ongoing stories.");
    clear_boxes();
    for (const char *id : {"feud", "slump"}) {
        auto story = std::make_unique<ONGOING_STORY>();
        story->storyline_id.set(id);
        stories->ongoing_stories.add(std::move(story));
    }
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_STORYLINES_LIST, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "The list_ongoing_stories() function found 2 stories. No storylines log file found, please "
                          "activate storylines trace mode.");
    clear_boxes();
    write_file_text(debug.native_path("storyline_trace.txt"), "trace\n");
    // The back end keeps the addresses opened so far, so the number is noted first and exactly one
    // more is expected after the command.
    const size_t opened = headless->opened_addresses().size();
    EXPECT_EQ(page->handle_page(nullptr, DI_DEV_STORYLINES_LIST, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "") << "the log opens instead";
    ASSERT_EQ(headless->opened_addresses().size(), opened + 1);
    EXPECT_NE(headless->opened_addresses().back().find("storyline_trace.txt"), std::string::npos);
    app_state.config.set_for_run("enable_developer_tools", 0);
    // The engine was built over this database, so it is dropped while the database still exists.
    database->storyline_engine.reset();
}

// Goes through the settings dialog three times: with a blank user, with complete settings that
// cannot connect, and with a stored password in the older scrambled form. It checks what is kept,
// when the export runs and how the password is stored.
TEST_F(DatabaseInfoTest, TheDirectExportKeepsItsSettingsAndRunsOnlyWithAllOfThem)
{
    database->initialized = 1;
    ASSERT_FALSE(import_export().empty());
    add_manager(true);
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    // Opens the dialog and lets two frames pass so that it is on the stack. ASSERT macros need a
    // function returning void, so this one uses EXPECT and may return null; the caller asserts on
    // the result before using it.
    auto settings_dialog = [&]() -> ENTER_MULTI_TEXT_DIALOG * {
        EXPECT_EQ(page->handle_page(nullptr, DI_MYSQL_EXPORT, 0), PMC_NOTHING);
        frames(2);
        auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(top_dialog());
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_STREQ(dialog->get_title(), MYSQL_SETTINGS_TITLE);
        }
        return dialog;
    };
    ENTER_MULTI_TEXT_DIALOG *dialog = settings_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->entry(1).edit->get_text(), "3306") << "a league without a stored port";
    // A user of blanks only is empty: nothing runs.
    for (const auto &[index, text] : {std::pair{0, "127.0.0.1"}, {2, "kvrn"}, {3, "   "}})
        dialog->entry(index).edit->set_text(text);
    EXPECT_EQ(page->handle_page(nullptr, DI_MYSQL_SETTINGS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // Nothing is pending, but the values entered are stored all the same, as the next opening of
    // the dialog shows.
    EXPECT_EQ(page->mysql_export_pending, 0);
    close_top_dialog();

    dialog = settings_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->entry(0).edit->get_text(), "127.0.0.1") << "read back from the league's settings";
    // Port 1 of this machine answers nobody: the connection fails.
    for (const auto &[index, text] : {std::pair{1, " 1 "}, {3, "coach"}, {4, "s3cret"}})
        dialog->entry(index).edit->set_text(text);
    EXPECT_EQ(page->handle_page(nullptr, DI_MYSQL_SETTINGS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // OK has only marked the export. It runs within the next two frames, which also bring the mark
    // back to 0, so the result box can be read only after them.
    EXPECT_EQ(page->mysql_export_pending, 1);
    close_top_dialog();
    clear_boxes();
    frames(2);
    EXPECT_EQ(page->mysql_export_pending, 0);
    EXPECT_NE(answered_box().find("KVRN could not connect to the database."), std::string::npos) << answered_box();
    char stored[CONFIG_VALUE_SIZE] = {};
    ASSERT_TRUE(database->settings_file->read("mysqldb_port", stored));
    EXPECT_STREQ(stored, "1") << "trimmed";
    ASSERT_TRUE(database->settings_file->read("mysqldb_pwd", stored));
    EXPECT_STRNE(stored, "s3cret") << "never in plain text";
    VOND_STRING unscrambled(stored);
    deobfuscate_string(&unscrambled);
    EXPECT_STRNE(unscrambled.c_str(), "s3cret") << "nor in the reversible scramble";
    // The checks before this one show what the stored value is not; this one shows that it can
    // still be read. Deciphered with the key from the settings it gives the password as typed.
    EXPECT_STREQ(
        UTILITY_FUNCTIONS::get_decrypted_string(cipher_key_setting(MYSQL_SETTINGS_KEY_SETTING), stored).c_str(),
        "s3cret");

    // A password an earlier version scrambled is read once and kept
    // enciphered from then on.
    VOND_STRING scrambled("old-pass");
    obfuscate_string(&scrambled);
    // Puts a scrambled value straight into the settings file. Opening the dialog is enough to
    // convert it: OK is not pressed, and the file already holds the enciphered form when it is
    // read again.
    ASSERT_TRUE(database->settings_file->write("mysqldb_pwd", scrambled.c_str()));
    dialog = settings_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->entry(4).edit->get_text(), "old-pass");
    ASSERT_TRUE(database->settings_file->read("mysqldb_pwd", stored));
    EXPECT_STREQ(
        UTILITY_FUNCTIONS::get_decrypted_string(cipher_key_setting(MYSQL_SETTINGS_KEY_SETTING), stored).c_str(),
        "old-pass");
    close_top_dialog();
}

// Two players are added and one of them is marked deleted, so the expected count of 1 shows that
// deleted records are left out. Only one of the two text files is placed in the league folder,
// which gives one note of each kind.
TEST_F(DatabaseInfoTest, CountsAndTheLeagueFoldersOwnFiles)
{
    add_player("Babe", "Ruth", database->teams.get(0)->team_id);
    add_player("Gone", "Player", 0)->deleted = 1;
    FOLDER saved;
    ASSERT_TRUE(saved.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
    ASSERT_TRUE(saved.enter_subfolder("Editors.lg", true));
    std::ofstream(saved.native_path("injuries.txt")) << "x\n";
    const DATABASE_INFO_ROWS rows = database_info_rows(database.get(), false);
    auto has = [](const std::vector<std::string> &lines, const std::string &text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has(rows.left, "Database Status: LOADED"));
    EXPECT_TRUE(has(rows.left, "Number of Leagues: 2"));
    EXPECT_TRUE(has(rows.left, "Number of Teams: " + std::to_string(database->teams.count())));
    EXPECT_TRUE(has(rows.left, "Number of Players: 1"));
    EXPECT_TRUE(has(rows.right, "The database folder contains a file injuries.txt which will be used instead of "
                                "the global file in /database."));
    EXPECT_TRUE(has(rows.right, "The database folder does not contain a file off_field_injuries.txt, so the file "
                                "will be loaded from /database."));
    std::string path = saved.path();
    // Trailing slashes are cut off, because the expected note adds /templates itself and would
    // otherwise contain a double slash.
    while (path.back() == '/')
        path.pop_back();
    EXPECT_TRUE(has(rows.right, "There is no league specific folder " + path
                                    + "/templates, so this league will use the global report template files."));
    EXPECT_TRUE(rows.full_width.empty());
    // The same database with the second argument set: the full-width list, empty before, now has
    // the line about player records, again without the deleted one.
    const DATABASE_INFO_ROWS traced = database_info_rows(database.get(), true);
    EXPECT_TRUE(has(traced.full_width, "Player records without FaceGen data: 1"));
}

// Offline the tools are open to everybody; online they depend on the manager. The page is built
// once for each answer, and the play-time line is there even when the menu is not.
TEST_F(DatabaseInfoTest, ToolsOnlyOfflineOrForTheCommissioner)
{
    EXPECT_TRUE(database_tools_allowed(database.get()));
    database->world->online_league = 1;
    add_manager(false);
    EXPECT_FALSE(database_tools_allowed(database.get()));
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->tools_menu, nullptr);
    EXPECT_NE(page->play_time_line, nullptr);
    // A command sent anyway does nothing.
    EXPECT_EQ(page->handle_page(nullptr, DI_REPLACE_NAMES, 0), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr);
    add_manager(true);
    EXPECT_TRUE(database_tools_allowed(database.get()));
    page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_NE(page->tools_menu, nullptr);
}

// The word must be complete, but its case does not matter: "purg" removes nothing, "PURGE" removes
// the one deleted coach and asks for the program's end, and "purge" is accepted too but finds
// nothing left, so the program goes on and a box says so.
TEST_F(DatabaseInfoTest, PurgeNeedsTheWordAndEndsTheProgramOnlyWhenItRemoved)
{
    database->is_new_game_database = 1;   // the purge touches no file
    COACH *fired = add_coach("Fired", "Coach", 0, 1);
    fired->deleted = 1;
    const int32_t coaches = database->coaches.count();
    EXPECT_EQ(run_purge_command("purg"), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(database->coaches.count(), coaches);
    EXPECT_EQ(run_purge_command("PURGE"), PMC_END_PROGRAM);
    EXPECT_EQ(database->coaches.count(), coaches - 1);
    clear_boxes();
    EXPECT_EQ(run_purge_command("purge"), PMC_REMOVE_FROM_DIALOG_STACK);   // nothing left to remove
    EXPECT_NE(last_box().find("No action was taken"), std::string::npos) << last_box();
}

// The first argument tells whether the reload worked and the second whether missing data was
// added. On a failure the second makes no difference. After that the test walks through the two
// questions asked before a reload.
TEST_F(DatabaseInfoTest, ReloadAndReplaceNamesBoxes)
{
    EXPECT_EQ(reload_result_text(true, true), "Success! The world data has been updated. Missing data has been added.");
    EXPECT_EQ(reload_result_text(true, false), "Success! The world data has been updated.");
    EXPECT_EQ(reload_result_text(false, true), "An error occurred.");
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    page->handle_page(nullptr, DI_RELOAD_WORLD, 0);
    EXPECT_NE(top_box_text().find("ARE YOU SURE?"), std::string::npos);
    // Agreeing to the first box opens the second question, and the returned code asks to close the
    // first one. Nothing has been reloaded at this point.
    EXPECT_EQ(page->handle_page(nullptr, DI_RELOAD_WORLD_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_NE(top_box_text().find("Click \"Yes\" to add missing data"), std::string::npos);
    // Cancel changes nothing and closes the box.
    EXPECT_EQ(page->handle_page(nullptr, DI_RELOAD_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    clear_boxes();
    // Replace names reports what the name file did (here: that it is missing).
    FOLDER saved;
    ASSERT_TRUE(saved.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
    ASSERT_TRUE(saved.enter_subfolder("Editors.lg", true));
    EXPECT_EQ(page->handle_page(nullptr, DI_REPLACE_NAMES_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // The exact wording is left open here; what counts is that the command reports its result in a
    // box instead of ending silently.
    EXPECT_FALSE(top_box_text().empty());
}

}  // namespace
