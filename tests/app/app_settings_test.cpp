// app_settings_test.cpp - "app.cfg" and "engine.cfg" through their key
// tables, the setters that write at once, the start-up's switches from
// "app.cfg", and the application state's league part with its hook.
#include "app/app_config.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_entry.h"
#include "app/app_framework.h"
#include "app/app_area_hooks.h"
#include "app/app_state.h"
#include "app/engine_factors.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/headless_platform.h"
#include "support/test_home.h"
#include "ui/game/game_message_boxes.h"
#include "ui/toolkit/page_link.h"
#include "utilities/program_log.h"

namespace {

// Follows settings from the text in a config file, through the rules of their keys, into
// app_state, and back to disk through the setters. Further tests take the same settings through
// startup and the command line, and follow the current league through the hooks that delete it and
// announce its change. app_state, the hooks and the platform are global, so the fixture resets
// them around each test. Within a test, reset_app_state followed by a load or a startup plays the
// part of a new run: what is still there afterwards came from the files.
class AppSettingsTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        headless = install_headless_platform();
        reset_app_state();
        reset_app_area_hooks();
    }
    void TearDown() override
    {
        // The hooks go first, so the resets below cannot call anything a test installed.
        reset_app_area_hooks();
        reset_app_state();
        reset_platform_state();
    }
    // Opens the file again instead of asking app_state, so it shows what is on disk. "<missing>"
    // tells an absent key from one stored with empty text, as my_browser_exe is by default.
    static std::string stored(const char *file_name, const char *key)
    {
        char value[CONFIG_VALUE_SIZE] = "";
        CONFIG_FILE file(FOLDER("$MYPREFDATA"), file_name);
        return file.read(key, value) ? value : "<missing>";
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the calling test.
    static void store(const char *file_name, const char *key, const char *value)
    {
        ASSERT_TRUE(CONFIG_FILE(app_settings_folder(), file_name).write(key, value));
    }
    HEADLESS_BACKEND *headless = nullptr;
};

TEST_F(AppSettingsTest, EmptyHomeGetsBothFilesWithEveryDefault)
{
    ASSERT_TRUE(load_app_settings_files());
    EXPECT_EQ(FOLDER("$MYPREFDATA").path(), std::string(FOLDER("$USERPREFS").path()));
    // Walks the key table itself, so a key added there is checked without a change here, both on
    // disk and in memory.
    for (const APP_CONFIG_KEY &key : app_config_keys()) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(stored(APP_CONFIG_FILE_NAME, key.name), key.default_value);
        EXPECT_EQ(app_state.config.get_text(key.name), key.default_value);
    }
    // The loop above compares with the table's own defaults; these lines pin some of them to fixed
    // values, so a changed default is noticed.
    EXPECT_EQ(app_state.config.get_int("dat_file_mode"), 2);
    EXPECT_EQ(app_state.config.get_int("max_txt_file_cache_size"), 3000);
    EXPECT_TRUE(app_state.config.is_on("use_player_involvement_caches"));
    EXPECT_EQ(app_state.config.get_text("my_browser_exe"), "");
    for (size_t i = 0; i < ENGINE_FACTOR_COUNT; ++i) {
        const auto factor = static_cast<ENGINE_FACTOR>(i);
        SCOPED_TRACE(engine_factor_key(factor));
        // One factor starts at 50, all the others at 100.
        const int32_t expected = factor == ENGINE_FACTOR::HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT ? 50 : 100;
        EXPECT_EQ(stored(ENGINE_CONFIG_FILE_NAME, engine_factor_key(factor)), std::to_string(expected));
        EXPECT_EQ(app_state.engine_factors.get(factor), expected);
    }
}

TEST_F(AppSettingsTest, StoredValuesPassTheirKeysRules)
{
    struct CASE {
        const char *key;
        const char *text;
        int32_t value;
    };
    // A number out of range gives the default, not the nearest bound: 10000 is taken as it is, but
    // 20000 reads as 3000. Unreadable text does not simply mean off either: "x" reads as 1 for
    // use_player_involvement_caches.
    const CASE cases[] = {
        {"dat_file_mode", "3", 2},
        {"dat_file_mode", "1", 1},
        {"dat_file_mode", "x", 2},
        {"max_txt_file_cache_size", "0", 3000},
        {"max_txt_file_cache_size", "20000", 3000},
        {"max_txt_file_cache_size", "10000", 10000},
        {"use_player_involvement_caches", "0", 0},
        {"use_player_involvement_caches", "x", 1},
        {"cache_templates", "yes", 0},
        {"MENU_MODE", "2", 2},
        {"MENU_MODE", "7", 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        store(APP_CONFIG_FILE_NAME, c.key, c.text);
        // A new object for each case, so no value loaded for an earlier one can remain. The file
        // does keep the earlier keys, but only the current key is checked.
        APP_CONFIG config;
        ASSERT_TRUE(config.load(app_settings_folder()));
        EXPECT_EQ(config.get_int(c.key), c.value);
        EXPECT_EQ(stored(APP_CONFIG_FILE_NAME, c.key), c.text);   // the file keeps its text
    }
}

TEST_F(AppSettingsTest, EngineFactorsTakeNonNegativeNumbersOnly)
{
    store(ENGINE_CONFIG_FILE_NAME, "GAME_DEFENSE_INFLUENCE", "150");
    store(ENGINE_CONFIG_FILE_NAME, "GAME_BALK_FREQUENCY", "abc");
    store(ENGINE_CONFIG_FILE_NAME, "GAME_PICKOFF_SUCCESS", "-5");
    // Zero is a valid factor and must come back as 0, while the negative number and the word above
    // fall back to 100.
    store(ENGINE_CONFIG_FILE_NAME, "GAME_TRIPLE_PLAY_FREQUENCY", "0");
    ENGINE_FACTORS factors;
    ASSERT_TRUE(factors.load(app_settings_folder()));
    EXPECT_EQ(factors.get(ENGINE_FACTOR::GAME_DEFENSE_INFLUENCE), 150);
    EXPECT_EQ(factors.get(ENGINE_FACTOR::GAME_BALK_FREQUENCY), 100);
    EXPECT_EQ(factors.get(ENGINE_FACTOR::GAME_PICKOFF_SUCCESS), 100);
    EXPECT_EQ(factors.get(ENGINE_FACTOR::GAME_TRIPLE_PLAY_FREQUENCY), 0);
    EXPECT_EQ(factors.get(ENGINE_FACTOR::GAME_STEALING_SUCCESS), 100);
    // Loading adds a key the file lacks but leaves rejected text alone, so a mistyped value stays
    // there to be corrected.
    EXPECT_EQ(stored(ENGINE_CONFIG_FILE_NAME, "GAME_STEALING_SUCCESS"), "100");   // written
    EXPECT_EQ(stored(ENGINE_CONFIG_FILE_NAME, "GAME_BALK_FREQUENCY"), "abc");     // kept
}

TEST_F(AppSettingsTest, SettersWriteAtOnceAndAReadOnlyFileKeepsTheValueForTheRun)
{
    // Routes the failure messages to the headless platform, which records them for the checks
    // below.
    install_game_message_boxes();
    ASSERT_TRUE(load_app_settings_files());
    APP_FRAMEWORK::set_handle_team_files_after_import(2);
    // Drops the value from memory, so the 2 expected below can only have come from the file.
    reset_app_state();
    ASSERT_TRUE(load_app_settings_files());
    EXPECT_EQ(app_state.config.get_int(HANDLE_TEAM_FILES_SETTING), 2);
    EXPECT_TRUE(headless->message_boxes().empty());

    const std::string path = app_settings_folder().native_path(APP_CONFIG_FILE_NAME);
    // From here on the setters cannot write app.cfg, but they must still change the value in
    // memory.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    APP_FRAMEWORK::set_handle_team_files_after_import(1);
    APP_FRAMEWORK::set_menu_mode(MENU_MODE_HOVER);
    EXPECT_EQ(app_state.config.get_int(HANDLE_TEAM_FILES_SETTING), 1);
    EXPECT_EQ(app_state.config.get_int(MENU_MODE_SETTING), MENU_MODE_HOVER);
    // Asserted before the boxes are indexed. Each failed setter shows one box, in the order of the
    // calls.
    ASSERT_EQ(headless->message_boxes().size(), 2u);
    EXPECT_EQ(headless->message_boxes()[0].text_utf8,
              "APP_FRAMEWORK::set_handle_team_files_after_import - unable to write team file "
              "handling to app.cfg config file");
    EXPECT_EQ(headless->message_boxes()[1].text_utf8,
              "APP_FRAMEWORK::set_menu_mode - unable to write menu mode to app.cfg config file");
    // The file still holds the 2 written earlier, while memory has 1 for the rest of the run.
    EXPECT_EQ(stored(APP_CONFIG_FILE_NAME, HANDLE_TEAM_FILES_SETTING), "2");
    // Makes the file writable again; the presenters are then removed because they are global.
    chmod(path.c_str(), 0644);
    set_message_box_presenter(nullptr);
    set_msgbox_presenter(nullptr);
}

TEST_F(AppSettingsTest, TraceModeComesFromAppCfgNotFromSettings)
{
    install_app_hooks();
    char name[] = "kvrn13";
    // Laid out like the arguments of main: writable strings closed by a null pointer, which the
    // count passed to startup leaves out.
    char *arguments[] = {name, nullptr};
    store(SETTINGS_FILE_NAME, "trace_mode", "1");   // "settings" no longer counts
    ASSERT_TRUE(APP_FRAMEWORK::startup(1, arguments));
    EXPECT_FALSE(is_logging_on());
    APP_FRAMEWORK::shutdown();

    // Without this reset the second startup would begin with the state of the first. The same key
    // and value now stand in app.cfg, and only there do they turn logging on.
    reset_app_state();
    store(APP_CONFIG_FILE_NAME, "trace_mode", "1");
    ASSERT_TRUE(APP_FRAMEWORK::startup(1, arguments));
    EXPECT_TRUE(is_logging_on());
    APP_FRAMEWORK::shutdown();
}

TEST_F(AppSettingsTest, CommandLineWordsSwitchDeveloperSettingsOnForTheRun)
{
    install_app_hooks();
    char name[] = "kvrn13";
    // Capitals on purpose: the key is all lower case, so the match must ignore case.
    char word[] = "Dump_In_Game_Commentary_To_File";
    char *arguments[] = {name, word, nullptr};
    ASSERT_TRUE(APP_FRAMEWORK::startup(2, arguments));
    EXPECT_TRUE(app_state.config.is_on("dump_in_game_commentary_to_file"));
    EXPECT_FALSE(app_state.config.is_on("enable_developer_tools"));
    // The word changes only memory. The file keeps "0", so the next run starts with the switch off
    // again.
    EXPECT_EQ(stored(APP_CONFIG_FILE_NAME, "dump_in_game_commentary_to_file"), "0");
    APP_FRAMEWORK::shutdown();
}

// Made-up addresses that only serve to be told apart. Nothing may read through them or really
// delete them, so the hook installed below only records the pointer.
DATABASE *const FIRST_LEAGUE = reinterpret_cast<DATABASE *>(uintptr_t{0x1000});
DATABASE *const SECOND_LEAGUE = reinterpret_cast<DATABASE *>(uintptr_t{0x2000});
std::vector<DATABASE *> deleted_leagues;

void record_deleted(DATABASE *database)
{
    deleted_leagues.push_back(database);
}

TEST_F(AppSettingsTest, StateResetsAndTheLeagueGoesThroughTheWorldsHook)
{
    // Everything set here differs from its starting value, so the checks after the reset can tell
    // that each one was put back.
    app_state.current_league_id = 4;
    app_state.current_team_id = 17;
    app_state.current_scouting_director_id = 230;
    app_state.current_league_folder_name = "Sample League";
    PAGE_LINK link;
    link.page_id = 3;
    link.title = "Team";
    EXPECT_FALSE(APP_FRAMEWORK::get_starting_page_link(&link));
    APP_FRAMEWORK::set_starting_page_link(link);
    app_state.config.set_for_run("dat_file_mode", 1);   // a failed auto-save folder
    app_state.engine_factors.percent[0] = 5;

    PAGE_LINK copy;
    ASSERT_TRUE(APP_FRAMEWORK::get_starting_page_link(&copy));
    EXPECT_EQ(copy.page_id, 3);
    EXPECT_TRUE(APP_FRAMEWORK::get_starting_page_link(&copy));   // copied, still held
    APP_FRAMEWORK::clear_starting_page_link();
    EXPECT_FALSE(APP_FRAMEWORK::get_starting_page_link(&copy));
    // Set once more after the clear, so that the reset below has a link to remove.
    APP_FRAMEWORK::set_starting_page_link(link);

    reset_app_state();
    EXPECT_EQ(app_state.current_league_id, 0);
    EXPECT_EQ(app_state.current_team_id, 0);
    EXPECT_EQ(app_state.current_scouting_director_id, 0);
    EXPECT_TRUE(app_state.current_league_folder_name.empty());
    EXPECT_FALSE(APP_FRAMEWORK::get_starting_page_link(&copy));
    EXPECT_EQ(app_state.database, nullptr);
    EXPECT_EQ(app_state.config.get_int("dat_file_mode"), 2);
    EXPECT_EQ(app_state.engine_factors.percent[0], 100);

    // Without a hook the league is only let go; with one, each replaced
    // league and the last one at shutdown are deleted once.
    APP_FRAMEWORK::set_database(FIRST_LEAGUE);
    // No delete hook is installed yet, so shutdown only sets the pointer to null.
    APP_FRAMEWORK::shutdown();
    EXPECT_EQ(app_state.database, nullptr);

    deleted_leagues.clear();
    // A static can be used by a lambda that captures nothing. It is zeroed in a statement of its
    // own because an initialiser would run only the first time the test runs in a process.
    static int league_changes;
    league_changes = 0;
    APP_HOOKS hooks;
    hooks.delete_database = record_deleted;
    // What the pages keep of a league goes with each change of league.
    hooks.league_changed = [] { ++league_changes; };
    install_app_area_hooks(hooks);
    APP_FRAMEWORK::set_database(FIRST_LEAGUE);
    EXPECT_EQ(league_changes, 1);
    // Setting the league already held is no change: nothing is announced, and it must not be
    // deleted while still in use.
    APP_FRAMEWORK::set_database(FIRST_LEAGUE);
    EXPECT_EQ(league_changes, 1);
    APP_FRAMEWORK::set_database(SECOND_LEAGUE);
    // A replacement may announce itself more than once, so only a lower bound is checked. The
    // count is then taken again, so that shutdown's single call can be checked exactly.
    EXPECT_GE(league_changes, 2);
    const int before_shutdown = league_changes;
    APP_FRAMEWORK::shutdown();
    EXPECT_EQ(league_changes, before_shutdown + 1);
    // The first league is deleted when the second replaces it, the second at shutdown. The extra
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(deleted_leagues, (std::vector<DATABASE *>{FIRST_LEAGUE, SECOND_LEAGUE}));
    EXPECT_EQ(app_state.database, nullptr);
}

} // namespace
