// commissioner_panel_test.cpp - the commissioner panel's links, greeting and
// views, the codes of its form and links, the settings callback's dialog
// codes, and Automator runs followed step by step through scripted services.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/online/download_team_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "dialogs/online/zeft_upload_dialog.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "pages/manager/automator.h"
#include "pages/manager/manager_home_page.h"
#include "online/server/online_league_interface.h"
#include "platform/folder.h"
#include "support/box_texts.h"
#include "support/online_session_fixture.h"
#include "support/world_editor_fixture.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/text_box_base.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// What the scripted services saw and answer.
struct AUTOMATOR_SCRIPT {
    // The defaults describe a run in which every service succeeds, so assigning a fresh
    // AUTOMATOR_SCRIPT resets the counters and the answers together and a test changes only what
    // it wants to fail.
    int saves = 0;
    bool backup_ok = true;
    bool retrieve_ok = true;
    // Holds one entry for each call in call order, which lets a test follow how the limit changes
    // in the course of a run.
    std::vector<int32_t> dfa_limits;
    int days_played = 0;
    // The value -1 refuses none, because the index it is compared with starts at 0 and only rises.
    int refuse_day = -1;   // the day index advance_day refuses
    // Stays -1 until a day is played with an active manager, so 0 proves that the setting was read
    // during play and found switched off.
    int32_t stop_on_injury_seen = -1;
    bool league_file_ok = true;
    bool reports_ok = true;
    std::string report_status;
    int16_t status_result = 0;
    // Stays empty unless the status report's upload is called, and the tests use that to tell
    // whether a run got that far.
    std::string status_log;
    std::vector<std::string> opened;
    int emails_created = 0;
    int emails_sent = 0;
    CALENDAR_DATE email_from;
};

// The service lambdas capture nothing and reach their script through this global. A test can
// therefore replace the script between two runs without installing the services again.
AUTOMATOR_SCRIPT script;

AUTOMATOR_SERVICES scripted_services()
{
    // Begins with the default services, so one that is not replaced below keeps its default
    // behaviour in these tests.
    AUTOMATOR_SERVICES services = default_automator_services();
    // The comma expression counts the call first and then yields true as the answer.
    services.save_database = [](DATABASE *) { return ++script.saves, true; };
    services.make_backup = [](DATABASE *) { return script.backup_ok; };
    services.retrieve_team_files = [](DATABASE *, bool, std::vector<std::string> *lines) {
        lines->push_back("Successfully imported team X from server");
        return script.retrieve_ok;
    };
    services.import_team_file = [](int32_t) -> int16_t { return 0; };
    services.release_dfa = [](int32_t days) { script.dfa_limits.push_back(days); };
    services.advance_day = [](WORLD *) {
        // The setting has to be read here, in the middle of the run. Afterwards the manager has
        // his own value back, and the change could no longer be seen.
        if (app_state.database->active_human_manager)
            script.stop_on_injury_seen = app_state.database->active_human_manager->stop_on_injury;
        // The index is compared before it is counted up. With refuse_day = 1 the call for day 0
        // succeeds, the next one is refused, and days_played ends at 2.
        return script.days_played++ != script.refuse_day;
    };
    services.make_sim_emails = [](WORLD &, bool create, bool send, const CALENDAR_DATE &from, int32_t *sent,
                                  int32_t *failed, std::string *) {
        // Making and sending are separate requests and are counted apart. The results 4 and 1 are
        // filled in only for a sending call, and the log is later expected to show exactly these
        // numbers.
        script.email_from = from;
        if (create)
            ++script.emails_created;
        if (send) {
            ++script.emails_sent;
            *sent = 4;
            *failed = 1;
        }
    };
    services.upload_league_file = [](bool, std::vector<std::string> *messages) {
        messages->push_back("League file made");
        return script.league_file_ok;
    };
    services.upload_reports = [](int32_t, std::string *status) {
        *status = script.report_status;
        return script.reports_ok;
    };
    services.upload_status_report = [](const char *log, const FTP_SETTINGS &) {
        script.status_log = log;
        return script.status_result;
    };
    services.open_url = [](const char *address) { script.opened.push_back(address); };
    return services;
}

// Lays scripted services, an empty log and an online league with a commissioner over the editor
// fixture. The helpers show the panel, set its form and read back its log, grids and message
// boxes. Because services, script and log are global and outlive a test, SetUp starts them afresh
// and TearDown restores the default services.
class CommissionerPanelTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        script = AUTOMATOR_SCRIPT();
        automator_services() = scripted_services();
        automator_log.clear();
        world().online_league = 1;
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        database->import_export_folder = std::make_unique<FOLDER>(home.folder());
        ASSERT_TRUE(database->import_export_folder->enter_subfolder("import_export", true));
        user = add_manager(true);
        app_state.current_league_id = 3;
    }
    void TearDown() override
    {
        automator_services() = default_automator_services();
        world().online_league = 0;
        world().online_world_registered = 0;
        WorldEditorTest::TearDown();
    }
    // Returns the page found in the content area after the frames have run, not the pointer made
    // here. The result is null if a page of another type stands there, so callers check it before
    // use.
    MANAGER_HOME_PAGE *show()
    {
        auto *page = new MANAGER_HOME_PAGE(manager, MANAGER_VIEW_COMMISSIONER);
        page->install_content_page(1);
        frames();
        return dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // Every box of the form set as asked (the others cleared).
    static void check_only(MANAGER_HOME_PAGE *page, const std::vector<AUTOMATOR_OPTION> &options)
    {
        for (WM_CHECK_BOX *box : page->automator_boxes)
            if (box)
                box->set_checked(false);
        for (AUTOMATOR_OPTION option : options)
            page->automator_boxes[option]->set_checked(true);
    }
    // Splits the log at line breaks. An empty log gives an empty list, and a break at the very end
    // adds no empty line.
    static std::vector<std::string> log_lines()
    {
        std::vector<std::string> lines;
        std::istringstream in(automator_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Compares whole lines. A message whose end varies, such as one with a file name or an error
    // text, has to be searched by its beginning instead.
    static bool logged(const std::string &line)
    {
        for (const std::string &shown : log_lines())
            if (shown == line)
                return true;
        return false;
    }
    // Looks only at the direct children of the frame's content and keeps the last grid it meets.
    // The result is null if the view has none.
    static WM_GRID *view_grid(MANAGER_HOME_PAGE *page)
    {
        WM_GRID *found = nullptr;
        for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
            if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found = grid;
        return found;
    }
    // Cells may be scripts or buttons, and both are read as text. A missing cell, another kind of
    // object or a script without text gives an empty string, since dynamic_cast on a null pointer
    // yields null.
    static std::string text_at(WM_GRID *grid, int row, int column)
    {
        WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
        if (auto *script_cell = dynamic_cast<WM_SCRIPT *>(cell))
            return script_cell->get_text() ? script_cell->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(cell))
            return button->get_caption();
        return "";
    }
    // Calls execute() directly, without the Execute button's code. The day counts then come from
    // the world's numbers and not from the fields, so tests can set automator_numbers after the
    // page has been built.
    void run(MANAGER_HOME_PAGE *page) { page->execute(); }
    // The texts of the open message boxes, oldest first, and of the logged
    // ones; the open ones are closed.
    std::vector<std::string> take_boxes()
    {
        // The frame comes first so that a box raised by the last action is up when the texts are
        // gathered.
        frames();
        return take_box_texts(&world_editor_record().boxes, *headless, &answered_boxes);
    }
    void make_all_current()
    {
        for (int32_t i = 0; i < database->teams.count(); ++i)
            database->teams.get(i)->team_file_date = world().current_date;
    }

    HUMAN_MANAGER *user = nullptr;
};

TEST(CommissionerLinks, OptionalReportsFollowTheCurrentLeague)
{
    LEAGUE top, minor, parent;
    // Only the parent's id is set, and that is enough to lose the "Top Prospects" row.
    minor.parent_league_id = 3;
    struct CASE {
        const LEAGUE *league;
        bool prospects;
    } cases[] = {{&top, true}, {&minor, false}};
    for (const CASE &c : cases) {
        std::vector<COMMISH_LINK> links = commissioner_links(c.league);
        // Gives null for a missing text, which is how the optional rows are tested. The pointer
        // leads into links and is good only within this pass of the loop.
        auto find = [&](const char *text) -> const COMMISH_LINK * {
            for (const COMMISH_LINK &link : links)
                if (link.text == text)
                    return &link;
            return nullptr;
        };
        SCOPED_TRACE(c.prospects);
        ASSERT_NE(find("Open automator panel"), nullptr);
        // The rows above the optional ones keep their places for both leagues, so these positions
        // are the same in both passes.
        EXPECT_EQ(find("Open automator panel")->y, 42);
        EXPECT_EQ(find("Send sim result e-mails to GMs")->y, 170);
        EXPECT_EQ(find("League Reports")->y, 202);
        EXPECT_EQ(find("Top Players")->y, 346);
        EXPECT_EQ(find("Standings")->extra, 501);
        EXPECT_EQ(find("Under the Knife - Injury Report")->extra, 509);
        EXPECT_TRUE(find("Reports center")->via_callback);
        EXPECT_FALSE(find("Write league news")->via_callback);
        EXPECT_EQ(find("Top Prospects") != nullptr, c.prospects);
        EXPECT_EQ(find("Top Minor League Systems"), nullptr);   // neither has child leagues
        // The optional rows close up.
        const int after = c.prospects ? 378 : 362;
        // Leaving out the prospects row moves everything below it up by one row of 16, from 378 to
        // 362.
        EXPECT_EQ(find("Top Game Performances")->y, after);
        // The terms add up to 64, so "Tools" stands at 378 + 64 = 442 with the prospects row and
        // at 362 + 64 = 426 without it.
        EXPECT_EQ(find("Tools")->y, after + 16 + 32 + 16 - 16 + 16);
        EXPECT_EQ(find("SQL dump")->command, CC_SQL_DUMP);
    }
}

TEST(CommissionerGreeting, ChangesAtOneAndAtSix)
{
    // The checks take both sides of each change: 12 is still morning and 13 afternoon, 17 is still
    // afternoon and 18 evening. Where rfind(text, 0) returns 0, the greeting begins with that
    // text.
    EXPECT_STRNE(automator_greeting(12), automator_greeting(13));
    EXPECT_EQ(std::string(automator_greeting(0)).rfind("Good morning", 0), 0u);
    EXPECT_EQ(std::string(automator_greeting(12)).rfind("Good morning", 0), 0u);
    EXPECT_EQ(std::string(automator_greeting(13)).rfind("Good afternoon", 0), 0u);
    EXPECT_EQ(std::string(automator_greeting(17)).rfind("Good afternoon", 0), 0u);
    EXPECT_EQ(std::string(automator_greeting(18)).rfind("Good evening", 0), 0u);
    EXPECT_NE(std::string(automator_greeting(23)).find("tonight"), std::string::npos);
}

TEST(CommissionerDayCount, ReadsLikeAPlainConversion)
{
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // not a digit, so "  12x" gives 12. Text without digits gives 0. A number too large for 32
    // bits is held at INT32_MAX and does not wrap round.
    const struct {
        const char *text;
        int32_t value;
    } cases[] = {{"-5", -5}, {"abc", 0}, {"  12x", 12}, {"+7", 7}, {"", 0}, {"-", 0}, {"99999999999", INT32_MAX}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_day_count(c.text), c.value);
    }
}

TEST_F(CommissionerPanelTest, FirstBuildShowsTheFormWithTheStoredSettings)
{
    // Stored before show(), because the form takes its settings from the world while it is being
    // built. The backup option is left alone and shows that an untouched one starts out ticked.
    world().automator_options[AUTOMATOR_REPORTS] = 0;
    world().automator_numbers[AUTOMATOR_DFA_DAYS] = 7;
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->commish_panel_view, COMMISH_VIEW_AUTOMATOR);
    for (int option = 0; option < AUTOMATOR_OPTION_COUNT; ++option)
        ASSERT_NE(page->automator_boxes[option], nullptr) << option;
    EXPECT_FALSE(page->automator_boxes[AUTOMATOR_REPORTS]->is_checked());
    EXPECT_TRUE(page->automator_boxes[AUTOMATOR_BACKUP]->is_checked());
    EXPECT_STREQ(page->dfa_days_field->get_text(), "7");
    EXPECT_STREQ(page->automator_boxes[AUTOMATOR_RETRIEVE_SERVER]->caption_button()->get_caption(), "Retrieve team exports from server");
    ASSERT_NE(page->run_log_box, nullptr);
}

TEST_F(CommissionerPanelTest, OfficialLeagueFormHasNoPcRow)
{
    // Has to be set before show(), since the page settles which form it has when it is built.
    world().online_world_registered = 1;
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->official_online_league);
    // The option keeps its index in the array and only its entry is null. Any loop over
    // automator_boxes therefore has to test for null before it uses a box.
    EXPECT_EQ(page->automator_boxes[AUTOMATOR_RETRIEVE_PC], nullptr);
    EXPECT_STREQ(page->automator_boxes[AUTOMATOR_RETRIEVE_SERVER]->caption_button()->get_caption(),
                 "Retrieve team exports from ZEFT database");
    // A run never takes the PC step.
    check_only(page, {});
    run(page);
    EXPECT_FALSE(logged("Starting to retrieve team files from PC..."));
}

TEST_F(CommissionerPanelTest, FormCodesStoreTheirSettings)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    const struct {
        int32_t code;
        AUTOMATOR_OPTION option;
    } boxes[] = {{CC_BACKUP, AUTOMATOR_BACKUP},           {CC_RELEASE_DFA, AUTOMATOR_RELEASE_DFA},
                 {CC_RETRIEVE_SERVER, AUTOMATOR_RETRIEVE_SERVER}, {CC_RETRIEVE_PC, AUTOMATOR_RETRIEVE_PC},
                 {CC_BREAK_IF_MISSING, AUTOMATOR_BREAK_IF_MISSING}, {CC_AUTOPLAY, AUTOMATOR_AUTOPLAY},
                 {CC_LEAGUE_FILE, AUTOMATOR_LEAGUE_FILE},     {CC_REPORTS, AUTOMATOR_REPORTS},
                 {CC_STATUS_REPORT, AUTOMATOR_STATUS_REPORT}, {CC_SEND_EMAILS, AUTOMATOR_SEND_EMAILS}};
    // Each box is tried cleared and ticked, as its code must store the state the box is in and not
    // flip the stored value.
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.code);
        WM_CHECK_BOX *box = page->automator_boxes[b.option];
        box->set_checked(false);
        EXPECT_EQ(page->handle_page(box, b.code, 0), PMC_NOTHING);
        EXPECT_EQ(world().automator_options[b.option], 0);
        box->set_checked(true);
        page->handle_page(box, b.code, 0);
        EXPECT_EQ(world().automator_options[b.option], 1);
    }
    page->file_handling_list->select_item_by_value(2, true);
    page->handle_page(page->file_handling_list, CC_FILE_HANDLING, 0);
    EXPECT_EQ(world().team_files_after_import, 2);
    const struct {
        const char *typed;
        int32_t stored;
    } numbers[] = {{"-5", 0}, {"abc", 0}, {" 4 days", 4}};
    // The field's own code raises negative input to 0, takes 0 for text without a number, and
    // writes the stored value back, so " 4 days" turns into "4". The Execute code treats a
    // negative count differently, as the next test shows.
    for (const auto &n : numbers) {
        SCOPED_TRACE(n.typed);
        page->dfa_days_field->set_text(n.typed);
        page->handle_page(page->dfa_days_field, CC_DFA_DAYS, 0);
        EXPECT_EQ(world().automator_numbers[AUTOMATOR_DFA_DAYS], n.stored);
        EXPECT_EQ(page->dfa_days_field->get_text(), std::to_string(n.stored));
        page->autoplay_days_field->set_text(n.typed);
        page->handle_page(page->autoplay_days_field, CC_AUTOPLAY_DAYS, 0);
        EXPECT_EQ(world().automator_numbers[AUTOMATOR_AUTOPLAY_DAYS], n.stored);
    }
}

TEST_F(CommissionerPanelTest, ExecuteKeepsANegativeDfaCountAndStopsAtTheCheck)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // The text is changed without sending CC_DFA_DAYS, so Execute has to read the field itself. It
    // stores -5 as it is, without raising it to 0, and the check then ends the run before anything
    // is saved.
    page->dfa_days_field->set_text("-5");
    EXPECT_EQ(page->handle_page(nullptr, CC_EXECUTE, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_EQ(world().automator_numbers[AUTOMATOR_DFA_DAYS], -5);
    EXPECT_EQ(log_lines(), (std::vector<std::string>{
                               "Please enter the number of days for \"Demote/Release players on DFA\" first."}));
    EXPECT_EQ(script.saves, 0);
    // This flag is global and stays set after the Execute code. It is cleared so that a later test
    // does not begin with it.
    EXPECT_TRUE(open_commissioner_home_next);
    open_commissioner_home_next = false;
}

TEST_F(CommissionerPanelTest, CodesNeedCommissionerRights)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, CC_VIEW_EXPORTS, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->commish_panel_view, COMMISH_VIEW_EXPORTS);
    // Leaves the exports view first, so that the reload code has to bring it back. Reloading while
    // already there would prove nothing about the view.
    EXPECT_EQ(page->handle_page(nullptr, CC_VIEW_DFA, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, CC_RELOAD_EXPORTS, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->commish_panel_view, COMMISH_VIEW_EXPORTS);
    // The page stays open while the right is taken away, so each code has to check the right when
    // it arrives. The view must not change, and Execute must not reach the save.
    user->set_rights_code(false);
    EXPECT_EQ(page->handle_page(nullptr, CC_VIEW_VIOLATIONS, 0), PMC_NOTHING);
    EXPECT_EQ(page->commish_panel_view, COMMISH_VIEW_EXPORTS);
    page->handle_page(nullptr, CC_EXECUTE, 0);
    EXPECT_EQ(script.saves, 0);
}

TEST_F(CommissionerPanelTest, TeamExportsShowCurrentInColour)
{
    TEAM *current = database->get_team(1);
    current->team_file_date = world().current_date;
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // Changing the view has no effect on the grid until the area is rebuilt. That rebuild can
    // replace the page, which is why the pointer is fetched again before the grid is read.
    page->commish_panel_view = COMMISH_VIEW_EXPORTS;
    page->mark_area_changed();
    frames();
    page = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    WM_GRID *grid = view_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(text_at(grid, 0, 3), "Current");
    bool saw_yes = false, saw_none = false;
    // Row 0 holds the headings, and the loop ends at the first row without a cell in column 0.
    // Column 1 carries the team's id, column 2 its file date and column 3 the answer under test.
    for (int row = 1; grid->get_cell_object(row, 0); ++row) {
        auto *cell = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, 3));
        ASSERT_NE(cell, nullptr);
        if (text_at(grid, row, 1) == std::to_string(current->team_id)) {
            saw_yes = true;
            EXPECT_EQ(text_at(grid, row, 3), "Yes");
            EXPECT_EQ(cell->text_colour, 0xFF00FF00u);
        } else if (text_at(grid, row, 2) == "None") {
            saw_none = true;
            EXPECT_EQ(text_at(grid, row, 3), "No");
            EXPECT_EQ(cell->text_colour, 0xFFFF0000u);
        }
    }
    // Without these two flags the test would also pass on a grid in which no row matched either
    // condition.
    EXPECT_TRUE(saw_yes);
    EXPECT_TRUE(saw_none);
}

TEST_F(CommissionerPanelTest, DfaReportListsOnlyDesignatedPlayers)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    page->commish_panel_view = COMMISH_VIEW_DFA;
    page->mark_area_changed();
    frames();
    page = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    WM_GRID *grid = view_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(text_at(grid, 0, 2), "Days on DFA left");
    EXPECT_EQ(grid->get_cell_object(1, 0), nullptr);   // nobody designated: the headings alone
}

// One automator run with its form and expected results. The texts in present and absent are
// compared as whole log lines. A saves value of 0 also stands for a run refused at the day counts,
// and the loop draws its expectations about the closing lines from it.
struct RUN_CASE {
    const char *name;
    std::vector<AUTOMATOR_OPTION> boxes;
    int32_t dfa_days, autoplay_days;
    bool all_current;
    std::vector<const char *> present, absent;
    int saves;
};

TEST_F(CommissionerPanelTest, RunsLogTheirStepsAndMoveTheEmailDate)
{
    // A day count is checked only when its box is ticked: auto-play with 0 days stops the run if
    // ticked and is ignored if not. For the DFA step 0 is a valid count and only a negative one is
    // refused. The database is saved once at the start, and a second time before the league file
    // if a DFA release has changed it since, which gives 2 saves in that case and 1 for the league
    // file alone.
    const RUN_CASE cases[] = {
        {"DFA -1", {AUTOMATOR_RELEASE_DFA}, -1, 3, true, {}, {"Saving the database..."}, 0},
        {"auto-play 0", {AUTOMATOR_AUTOPLAY}, 3, 0, true,
         {"Please enter the number of days for \"Auto-play\" first."}, {"Saving the database..."}, 0},
        {"auto-play 0 unchecked", {}, 3, 0, true, {"Database has been saved"}, {}, 1},
        {"DFA 0", {AUTOMATOR_RELEASE_DFA}, 0, 3, true, {"Starting to release players from DFA...0 days"}, {}, 1},
        {"stale team",
         {AUTOMATOR_BREAK_IF_MISSING, AUTOMATOR_AUTOPLAY},
         3, 2, false,
         {"One or more teams are NOT current. The automator will be stopped."},
         {"Starting simulate_days: 2 days", "All teams are current."}, 1},
        {"current teams", {AUTOMATOR_BREAK_IF_MISSING}, 3, 2, true, {"All teams are current."}, {}, 1},
        {"league file after DFA saves again",
         {AUTOMATOR_RELEASE_DFA, AUTOMATOR_LEAGUE_FILE, AUTOMATOR_REPORTS},
         1, 1, true,
         {"League file made", "Finished creation and uploading of the reports successfully"}, {}, 2},
        {"league file alone saves once", {AUTOMATOR_LEAGUE_FILE, AUTOMATOR_REPORTS}, 1, 1, true, {}, {}, 1},
        {"PC import", {AUTOMATOR_RETRIEVE_PC}, 1, 1, true, {"Finished retrieving teams from PC"}, {}, 1},
    };
    for (const RUN_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so script, log, e-mail date and the teams' file dates are all
        // set anew. Anything left from the previous case could satisfy this one's checks.
        script = AUTOMATOR_SCRIPT();
        automator_log.clear();
        world().last_sim_email_date = CALENDAR_DATE();
        for (int32_t i = 0; i < database->teams.count(); ++i)
            database->teams.get(i)->team_file_date = c.all_current ? world().current_date : CALENDAR_DATE();
        MANAGER_HOME_PAGE *page = show();
        ASSERT_NE(page, nullptr);
        check_only(page, c.boxes);
        // Set after the page has been shown, because execute() reads the counts from the world at
        // the time of the run.
        world().automator_numbers[AUTOMATOR_DFA_DAYS] = c.dfa_days;
        world().automator_numbers[AUTOMATOR_AUTOPLAY_DAYS] = c.autoplay_days;
        run(page);
        for (const char *line : c.present)
            EXPECT_TRUE(logged(line)) << line << "\n" << automator_log;
        for (const char *line : c.absent)
            EXPECT_FALSE(logged(line)) << line;
        EXPECT_EQ(script.saves, c.saves);
        // A run refused at the day counts writes no closing lines and leaves the e-mail date
        // unset. Every other run here gets both, even the one that the stale teams stop half way.
        const bool stopped_at_check = c.saves == 0;
        EXPECT_EQ(automator_log.find("Date/time: ") != std::string::npos, !stopped_at_check);
        EXPECT_EQ(world().last_sim_email_date.is_set(), !stopped_at_check);
        if (!stopped_at_check) {
            EXPECT_EQ(log_lines().back(), "(End of file)");
            // The log is also written to a file in the import and export folder. Finding the end
            // mark there shows that the file holds the log up to its last line.
            std::ifstream file(database->import_export_folder->native_path("online_league_status.txt"));
            std::stringstream written;
            written << file.rdbuf();
            EXPECT_NE(written.str().find("(End of file)"), std::string::npos);
        }
    }
}

TEST_F(CommissionerPanelTest, FailedBackupLeavesOnlyTheClosingLines)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // The three boxes besides the backup are ticked so that the test can show their steps being
    // passed over after the failure.
    check_only(page, {AUTOMATOR_BACKUP, AUTOMATOR_RETRIEVE_SERVER, AUTOMATOR_AUTOPLAY, AUTOMATOR_SEND_EMAILS});
    script.backup_ok = false;
    run(page);
    std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 8u) << automator_log;
    EXPECT_EQ(lines[4], "Finished backup with ERROR");
    EXPECT_EQ(lines[5].rfind("Writing log into file ", 0), 0u);
    EXPECT_EQ(lines[6].rfind("Date/time: ", 0), 0u);
    EXPECT_EQ(script.days_played, 0);
    EXPECT_EQ(script.emails_created, 0);
    // The closing steps run even after a failed backup, so the e-mail date still moves to the
    // current day.
    EXPECT_TRUE(world().last_sim_email_date.same_day(world().current_date));
}

TEST_F(CommissionerPanelTest, DfaLimitsFallWithEveryDayPlayed)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    check_only(page, {AUTOMATOR_RELEASE_DFA, AUTOMATOR_AUTOPLAY});
    world().automator_numbers[AUTOMATOR_DFA_DAYS] = 3;
    world().automator_numbers[AUTOMATOR_AUTOPLAY_DAYS] = 5;
    // These are the manager's own settings. The run switches the stop off while days are played,
    // as stop_on_injury_seen shows, and has to hand both values back when it is done.
    user->stop_on_injury = 1;
    user->injury_threshold = 4;
    run(page);
    // The first 3 comes from the release step itself, and the other five from the five days of
    // play. During play the limit falls by one a day, 3, 2, 1, and then stays at 0 instead of
    // turning negative.
    EXPECT_EQ(script.dfa_limits, (std::vector<int32_t>{3, 3, 2, 1, 0, 0}));
    EXPECT_EQ(script.days_played, 5);
    EXPECT_EQ(script.stop_on_injury_seen, 0);
    EXPECT_EQ(user->stop_on_injury, 1);
    EXPECT_EQ(user->injury_threshold, 4);
    EXPECT_TRUE(logged("Finished simulate_days successfully"));
}

TEST_F(CommissionerPanelTest, RefusedDayRestoresTheStopsAndStopsTheRun)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    check_only(page, {AUTOMATOR_AUTOPLAY, AUTOMATOR_LEAGUE_FILE});
    world().automator_numbers[AUTOMATOR_AUTOPLAY_DAYS] = 4;
    user->stop_on_trade_proposal = 1;
    user->dtd_threshold = 15;
    // Counted from 0, so the first of the four days succeeds and the second is refused.
    script.refuse_day = 1;
    run(page);
    EXPECT_EQ(script.days_played, 2);
    // The settings have to come back on the failing way out as well. Otherwise a refused day would
    // leave the manager with the run's values in place of his own.
    EXPECT_EQ(user->stop_on_trade_proposal, 1);
    EXPECT_EQ(user->dtd_threshold, 15);
    EXPECT_TRUE(logged("Finished simulate_days with ERROR"));
    EXPECT_FALSE(logged("Starting creation and uploading of the league file..."));
}

TEST_F(CommissionerPanelTest, ReportUploadOutcomes)
{
    // The status text decides along with the result: a lost or cancelled upload counts as
    // interrupted although the service returned true. With method 2 the run opens the unpacking
    // script, and it adds the slash if the address lacks one, so both of those cases end at the
    // same address.
    const struct {
        const char *name;
        int32_t method;
        const char *url;
        bool ok;
        const char *status;
        const char *line;
        const char *opened;
    } cases[] = {
        {"php with slash", 2, "http://x.test/r/", true, "", "Finished creation and uploading of the reports successfully",
         "http://x.test/r/unpackreports.php"},
        {"php without slash", 2, "http://x.test/r", true, "", "Opened external browser to run the script to unpack the reports",
         "http://x.test/r/unpackreports.php"},
        {"lost", 0, "", true, "Lost connection",
         "Finished creation and uploading of the reports with ERRORS (lost connection)", nullptr},
        {"cancelled", 0, "", true, "Upload cancelled", "Finished creation of reports, but upload was CANCELLED by user",
         nullptr},
        {"failed", 1, "", false, "550 denied", "Last error during FTP upload: 550 denied", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        script = AUTOMATOR_SCRIPT();
        script.reports_ok = c.ok;
        script.report_status = c.status;
        world().report_upload_mode = c.method;
        world().report_upload.url.set(c.url);
        MANAGER_HOME_PAGE *page = show();
        ASSERT_NE(page, nullptr);
        check_only(page, {AUTOMATOR_REPORTS, AUTOMATOR_STATUS_REPORT});
        world().report_upload.host.set("127.0.0.1");
        world().report_upload.user_name.set("commish");
        world().report_upload.password.set("secret-word");
        run(page);
        EXPECT_TRUE(logged(c.line)) << automator_log;
        // A null opened means that no browser page may be asked for. Comparing the whole list also
        // makes sure that the address is opened just once.
        if (c.opened)
            EXPECT_EQ(script.opened, (std::vector<std::string>{c.opened}));
        else
            EXPECT_TRUE(script.opened.empty());
        // A failed or interrupted upload stops the status report.
        EXPECT_EQ(script.status_log.empty(), !(c.ok && !*c.status));
        // The log is shown, written to a file and passed to the status upload, so the account's
        // password must not turn up in it.
        EXPECT_EQ(automator_log.find("secret-word"), std::string::npos);
    }
}

TEST_F(CommissionerPanelTest, StatusReportAndEmails)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    check_only(page, {AUTOMATOR_STATUS_REPORT, AUTOMATOR_SEND_EMAILS});
    // A day earlier than the world's date, so that the start of the e-mail period can be told from
    // today.
    CALENDAR_DATE before;
    before.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    world().last_sim_email_date = before;
    // An empty host name makes the status report fail at its settings check, before the upload
    // service is called.
    world().report_upload.host.set("");
    run(page);
    EXPECT_TRUE(logged("Error: Tried to upload the online league status report, but cannot start FTP upload. Please "
                       "enter a host name. You'll find the FTP options in the Game Setup screen."));
    EXPECT_EQ(script.emails_sent, 0);   // the failed check stops the e-mails
    // The e-mails are made before the status report and sent after it. A failed settings check
    // therefore leaves one creation and no sending.
    EXPECT_EQ(script.emails_created, 1);

    script = AUTOMATOR_SCRIPT();
    // A run moves this date to the current day, so it is put back before the second run. The
    // e-mail period is then expected to begin here.
    world().last_sim_email_date = before;
    world().report_upload.host.set("127.0.0.1");
    world().report_upload.user_name.set("commish");
    world().report_upload.password.set("secret-word");
    world().report_upload.remote_path.set("/status");
    world().report_upload.port = 21;
    // Makes the upload itself fail. Unlike the missing host name this does not end the run: the
    // failure is logged, and the e-mails still go out.
    script.status_result = -201;
    run(page);
    EXPECT_NE(script.status_log.find("Starting to upload the online league status report..."), std::string::npos);
    EXPECT_EQ(script.status_log.find("secret-word"), std::string::npos);
    bool saw_failure = false;
    // Searched by its beginning, because the line goes on with an error text after the path.
    for (const std::string &line : log_lines())
        saw_failure = saw_failure || line.rfind("Error: could not upload the online league status report to /status. ", 0) == 0;
    EXPECT_TRUE(saw_failure) << automator_log;
    EXPECT_TRUE(logged("Sent sim emails to GMs. Successfully sent: 4. Sending failed: 1. "));
    EXPECT_TRUE(logged("No error messages."));
    EXPECT_TRUE(script.email_from.same_day(before));
    EXPECT_EQ(automator_log.find("secret-word"), std::string::npos);
}

TEST_F(CommissionerPanelTest, ImportAllTeamsNamesTheFirstMissingSetting)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(wm_toolkit.page_manager, manager);
    // The settings are checked in the order host, user name, port. Each case fills in one more
    // than the case before, so it gets past the earlier checks and stops at the next, and a port
    // of 0 counts as not valid.
    const struct {
        const char *host, *user;
        int32_t port;
        const char *box;
    } cases[] = {
        {"", "", 0, "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {"127.0.0.1", "", 0, "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen."},
        {"127.0.0.1", "gm", 0, "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        // Throws away what earlier cases recorded, so that exactly one box is expected each time.
        world_editor_record() = WORLD_EDITOR_RECORD();
        world().team_file_transfer.host.set(c.host);
        world().team_file_transfer.user_name.set(c.user);
        world().team_file_transfer.port = c.port;
        // The callback wants a source object. A bare button that belongs to no page is enough for
        // it.
        WM_BUTTON source(0, nullptr, 0, 0, 1, 1, nullptr, "");
        EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(&source, CC_IMPORT_ALL_TEAMS, 0), PMC_NOTHING);
        EXPECT_EQ(take_boxes(), (std::vector<std::string>{c.box}));
    }
    WM_BUTTON source(0, nullptr, 0, 0, 1, 1, nullptr, "");
    // Without the panel's rights nothing opens and nothing is said.
    world_editor_record() = WORLD_EDITOR_RECORD();
    user->set_rights_code(false);
    MANAGER_HOME_PAGE::handle_callback(&source, CC_IMPORT_ALL_TEAMS, 0);
    EXPECT_TRUE(take_boxes().empty());
}

TEST_F(CommissionerPanelTest, OfficialImportLoggedOutStillImportsTheLocalFile)
{
    world().online_world_registered = 1;
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // Takes away boxes that came up while the page was shown, so the comparisons below see only
    // their own.
    take_boxes();
    // "Import all teams" asks for the login first, whatever the FTP account holds.
    world().team_file_transfer.host.set("127.0.0.1");
    world().team_file_transfer.user_name.set("gm");
    WM_BUTTON source(0, nullptr, 0, 0, 1, 1, nullptr, "");
    MANAGER_HOME_PAGE::handle_callback(&source, CC_IMPORT_ALL_TEAMS, 0);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"You have to log in to the online league server first."}));
    // The code is the base value plus the team's id, so this one asks for team 2. Two boxes in
    // this order show that the login was refused first and that the import of the local file was
    // tried all the same.
    EXPECT_EQ(page->handle_page(nullptr, CC_IMPORT_TEAM_FIRST + 2, 0), PMC_REBUILD_PAGE);
    const std::vector<std::string> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "You need to login at the online league server first");
    EXPECT_EQ(boxes[1].rfind("Could not import team. The error code is ", 0), 0u) << boxes[1];
    // A team that is gone only rebuilds.
    EXPECT_EQ(page->handle_page(nullptr, CC_IMPORT_TEAM_FIRST + 7000, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(take_boxes().empty());
}

// The settings callback's dialog codes: each acts on the dialog of its
// kind that is open, and does nothing once that dialog has gone.
class CommissionerCallbackTest : public CommissionerPanelTest {
protected:
    void SetUp() override
    {
        CommissionerPanelTest::SetUp();
        // The order matters: the name comes first, then the folders, and the rights last, because
        // they have to be granted again once the league's folders are in place.
        database->folder_name.set("callback.lg");
        ASSERT_TRUE(database->set_up_league_folders());
        ASSERT_TRUE(user->set_rights_code(true));   // under the league's own key now
        FTP_SETTINGS &account = world().team_file_transfer;
        account.host.set("127.0.0.1");
        account.user_name.set("gm");
        account.port = 1;   // nothing listens there: a start fails at once
    }
    void TearDown() override
    {
        // Dialogs may still be open if an assertion ended the test early. They are removed while
        // the page manager and the world of the base fixture still exist.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        if (uses_league_server)
            stop_using_fake_league_server();
        CommissionerPanelTest::TearDown();
    }
    // The panel shown, as official or not.
    void show_panel(bool official)
    {
        // The flag is set before the page is made, because the page settles on its form as it is
        // built. An assertion that fails in this helper leaves only the helper, and the calling
        // test goes on.
        world().online_world_registered = official ? 1 : 0;
        home_page = show();
        ASSERT_NE(home_page, nullptr);
        ASSERT_EQ(home_page->official_online_league, official);
        take_boxes();
    }
    // The code's answer, after the frame that puts an opened dialog up.
    int code(intptr_t command)
    {
        WM_BUTTON source(0, nullptr, 0, 0, 1, 1, nullptr, "");
        const int answer = MANAGER_HOME_PAGE::handle_callback(&source, command, 0);
        frames();
        return answer;
    }
    // An official league whose user is logged in at the fake league server.
    void log_in_officially()
    {
        show_panel(true);
        FAKE_LEAGUE_SERVER &server = shared_fake_server();
        ASSERT_TRUE(server.is_running());
        ASSERT_TRUE(server.reset());
        use_fake_league_server(server);
        uses_league_server = true;
        // The reply has to be waiting before login() sends its request, since the fake server
        // answers from its queue.
        server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        ASSERT_TRUE(online_league_interface()->login("jim", "secret"));
    }
    void close_top()
    {
        ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        frames();
    }

    MANAGER_HOME_PAGE *home_page = nullptr;
    bool uses_league_server = false;
};

TEST_F(CommissionerCallbackTest, CodesOfDialogsNeverOpenedDoNothing)
{
    show_panel(false);
    // With no dialog open, each code must answer PMC_NOTHING and open nothing. The last number,
    // 9999, shows that a code outside the dialogs' range is ignored in the same way.
    for (intptr_t command : {277, 278, 531, 541, 542, 273, 274, 272, 275, 550, 553, 554, 555, 535, 536, 543, 9999}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(code(command), PMC_NOTHING);
        EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    }
    EXPECT_TRUE(world_editor_record().help_topics.empty());
    // A missing source is the caller's mistake, said in an error box.
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(nullptr, CC_REPORTS_CENTER, 0), PMC_NOTHING);
    // An error box may be on top at this point, so the check rules out only the upload dialog
    // itself.
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty() || !dynamic_cast<FTP_UPLOAD_DIALOG *>(top_dialog()));
}

TEST_F(CommissionerCallbackTest, ReportDialogButtons)
{
    show_panel(false);
    ASSERT_EQ(code(CC_REPORTS_CENTER), PMC_NOTHING);
    auto *run = dynamic_cast<FTP_UPLOAD_DIALOG *>(top_dialog());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->mode, FTP_UPLOAD_MODE_INTERACTIVE);
    const int16_t first_page = run->page;
    EXPECT_EQ(code(FTP_UPLOAD_PAGE), PMC_NOTHING);
    EXPECT_NE(run->page, first_page);
    // The answer merely asks for the dialog to be removed. As the test does not act on it, the
    // dialog is still there, its status can be read, and close_top() takes it away afterwards.
    EXPECT_EQ(code(FTP_UPLOAD_CLOSE), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_NE(run->status(), nullptr);
    EXPECT_STREQ(run->status()->get_text(), "Upload canceled.");
    close_top();
    EXPECT_EQ(code(FTP_UPLOAD_CLOSE), PMC_NOTHING);   // its reference went with it

    ASSERT_EQ(code(CC_REPORTS_SETTINGS), PMC_NOTHING);
    auto *settings = dynamic_cast<FTP_UPLOAD_DIALOG *>(top_dialog());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->mode, FTP_UPLOAD_MODE_SETTINGS);
    // Both codes can be tried on one dialog, because neither call removes it. Only after
    // close_top() does the same code find nothing to act on.
    EXPECT_EQ(code(278), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(code(277), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top();
    EXPECT_EQ(code(277), PMC_NOTHING);
}

TEST_F(CommissionerCallbackTest, LeagueFileDialogButtons)
{
    show_panel(false);
    ASSERT_EQ(code(CC_LEAGUE_FILE_SETTINGS), PMC_NOTHING);
    auto *settings = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(top_dialog());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->upload_button(), nullptr);   // settings only: no archive row
    EXPECT_EQ(code(274), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(code(273), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top();
    EXPECT_EQ(code(274), PMC_NOTHING);

    ASSERT_EQ(code(CC_LEAGUE_FILE_CENTER), PMC_NOTHING);
    auto *run = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(top_dialog());
    ASSERT_NE(run, nullptr);
    // Settings and center use the same dialog class, so the type alone does not tell them apart.
    // The upload button does: it is null in the settings form and present here.
    EXPECT_NE(run->upload_button(), nullptr);
    EXPECT_EQ(code(275), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_STREQ(run->status_text(), "Upload canceled.");
    close_top();
    EXPECT_EQ(code(275), PMC_NOTHING);
}

// Cancelling the FTP download rebuilds every page; the service's only
// closes its dialog.
TEST_F(CommissionerCallbackTest, FtpDownloadButtons)
{
    show_panel(false);
    ASSERT_EQ(code(CC_IMPORT_ALL_TEAMS), PMC_NOTHING);
    auto *download = dynamic_cast<DOWNLOAD_LEAGUE_FILES *>(top_dialog());
    ASSERT_NE(download, nullptr);
    // Help answers PMC_NOTHING, so the download stays open. The topic is noted in the fixture's
    // record and can be compared there.
    EXPECT_EQ(code(DOWNLOAD_LEAGUE_FILES_HELP), PMC_NOTHING);
    EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{1008}));
    EXPECT_EQ(code(DOWNLOAD_LEAGUE_FILES_STOP), PMC_REBUILD_ALL_DELETE_DIALOGS);
    EXPECT_STREQ(download->file_run()->status_text.c_str(), "Download canceled.");
    // The service's codes find no dialog of theirs.
    EXPECT_EQ(code(ZEFT_DOWNLOAD_TEAM_FILES_STOP), PMC_NOTHING);
    close_top();
    EXPECT_EQ(code(DOWNLOAD_LEAGUE_FILES_STOP), PMC_NOTHING);
}

TEST_F(CommissionerCallbackTest, OfficialLeagueServiceDialogButtons)
{
    // The service's dialogs open only for a user who is logged in, and the end of this test shows
    // what happens after the logout.
    log_in_officially();
    ASSERT_EQ(code(CC_LEAGUE_FILE_CENTER), PMC_NOTHING);
    ASSERT_NE(dynamic_cast<ZEFT_UPLOAD_DIALOG *>(top_dialog()), nullptr);
    // Of these two codes, 551 leaves the dialog open and 550 asks for its removal, so 551 has to
    // be tried first.
    EXPECT_EQ(code(551), PMC_NOTHING);
    EXPECT_EQ(code(550), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top();
    EXPECT_EQ(code(550), PMC_NOTHING);

    ASSERT_EQ(code(CC_IMPORT_ALL_TEAMS), PMC_NOTHING);
    auto *download = dynamic_cast<ZEFT_DOWNLOAD_TEAM_FILES *>(top_dialog());
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(code(ZEFT_DOWNLOAD_TEAM_FILES_HELP), PMC_NOTHING);
    // The record is not cleared during this test, so the list covers all help topics asked for
    // since it began.
    EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{1040, 1041}));
    EXPECT_EQ(code(ZEFT_DOWNLOAD_TEAM_FILES_STOP), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_STREQ(download->file_run()->status_text.c_str(), "Download canceled.");
    // The counterpart of the FTP test: the FTP dialog's stop code must not touch the service's
    // dialog, even though that one is open and also downloads team files.
    EXPECT_EQ(code(DOWNLOAD_LEAGUE_FILES_STOP), PMC_NOTHING);
    close_top();
    EXPECT_EQ(code(ZEFT_DOWNLOAD_TEAM_FILES_STOP), PMC_NOTHING);

    // Logged out, the league file center opens nothing and says why.
    online_league_interface()->logout();
    // Drops any boxes raised so far, so that the refusal is the only text compared.
    take_boxes();
    EXPECT_EQ(code(CC_LEAGUE_FILE_CENTER), PMC_NOTHING);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"You have to log in to the online league server first."}));
}

// "Check for updated League Files" is the top bar's code 50: its question
// comes up over the bar, for a general manager too.
TEST_F(CommissionerCallbackTest, CheckForLeagueFilesAsksThroughTheTopBar)
{
    show_panel(false);
    EXPECT_EQ(home_page->handle_page(nullptr, MANAGER_CHECK_LEAGUE_FILES_COMMAND, 0), PMC_NOTHING);
    EXPECT_TRUE(take_boxes().empty());   // no bar, no question

    // The bar's page is installed while its area is the current one. The content area is made
    // current again afterwards, since the page under test lives there.
    manager->make_current(AREA_TOP_BAR);
    (new UPPER_AREA_PAGE(manager, 77))->install(0);
    manager->install_area_pages(AREA_TOP_BAR);
    manager->make_current(AREA_CONTENT);
    frames();
    ASSERT_NE(dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR)), nullptr);
    user->set_rights_code(false);
    EXPECT_EQ(home_page->handle_page(nullptr, MANAGER_CHECK_LEAGUE_FILES_COMMAND, 0), PMC_NOTHING);
    // The code itself answers PMC_NOTHING, and the question reaches the dialog stack with the next
    // frame.
    frames();
    auto *question = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(question, nullptr) << wm_toolkit.dialog_stack.size();
    EXPECT_EQ(question->get_title(), std::string("Load online league file"));
    // Collecting the texts also closes the question, so no dialog is left open at the end of the
    // test.
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Do you really want to download the online league files? "
                                                      "This will overwrite your current league files!"}));
}

// "Export Team" sends his own team's file to the league server; a refusal
// names the server's code, and a team he does not run sends nothing.
TEST_F(CommissionerCallbackTest, ExportTeamSendsHisFileToTheLeagueServer)
{
    log_in_officially();
    database->initialized = 1;   // a loaded league: the server's acts need one
    TEAM *own = database->teams.get(0);
    // A team counts as his when three values agree: his team id, the team's human flag and the
    // team's human id. The last part of this test breaks only the third.
    user->team_id = own->team_id;
    own->human_team = 1;
    own->human_id = user->player_id;
    FAKE_LEAGUE_SERVER &server = shared_fake_server();
    // Forgets the login request, so that the single request counted below is the export.
    ASSERT_TRUE(server.reset());
    // Tells the server which file to compare the upload with. The recorded request then carries
    // bindata_same as "1" when the contents match.
    ASSERT_TRUE(server.expect_upload_of(database->import_export_folder->native_path(own->get_team_file_name().c_str())));
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>")));
    EXPECT_EQ(home_page->handle_page(nullptr, MANAGER_EXPORT_TEAM_COMMAND, 0), PMC_NOTHING);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"The team data has been uploaded."}));
    std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("act"), "110");
    EXPECT_EQ(requests[0].at("v4"), std::to_string(own->team_id));
    EXPECT_EQ(requests[0].at("bindata_same"), "1");

    // Clears the first export's request and queues an error reply in place of the success.
    ASSERT_TRUE(server.reset());
    ASSERT_TRUE(server.queue_reply(fake_reply("<ERROR code=\"9\"/>")));
    home_page->handle_page(nullptr, MANAGER_EXPORT_TEAM_COMMAND, 0);
    std::vector<std::string> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Could not upload team data. Error ", 0), 0u) << boxes[0];

    ASSERT_TRUE(server.reset());
    // Any id other than his own makes the team another manager's. The refusal has to come before
    // the server is asked, so no reply is queued and the list of requests must stay empty.
    own->human_id = user->player_id + 1;
    home_page->handle_page(nullptr, MANAGER_EXPORT_TEAM_COMMAND, 0);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Could not export team."}));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
