// shutdown_order_test.cpp - the basic game data made at start-up, and the
// shutdown ending what start-up made in its order: the league's page links
// before the league, the saved-games list, the report templates, the
// text-file cache (its lines in their files), the text engine after its
// statistics, the local user.
#include "app/app_framework.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_area_hooks.h"
#include "app/page_link_files.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/program_log.h"
#include "utilities/text_engine.h"
#include "utilities/txt_file_cache.h"

namespace fs = std::filesystem;

namespace {

// No object stands at this address. The delete hook only compares the pointer, so code added here
// must not read through it.
DATABASE *const LEAGUE = reinterpret_cast<DATABASE *>(uintptr_t{0x1000});
// The recorders below are plain functions, so they share this list at file level. It outlives a
// single test and has to be emptied before each run whose order is compared.
std::vector<std::string> events;

// True only when both the recent and the bookmark file exist. It is called from inside the delete
// hook, so it tells what was on disk at that moment: links saved later would give the plain
// "database deleted" and fail the comparison of events.
bool page_links_saved()
{
    FOLDER folder;
    return current_league_settings_folder(&folder, false)
           && folder.file_exists(RECENT_PAGE_LINKS_FILE_NAME)
           && folder.file_exists(BOOKMARK_PAGE_LINKS_FILE_NAME);
}

void record_database_deleted(DATABASE *database)
{
    EXPECT_EQ(database, LEAGUE);
    events.push_back(page_links_saved() ? "database deleted after its page links"
                                        : "database deleted");
}

void record_saved_games_list_created()
{
    events.push_back("saved games list created");
}

void record_saved_games_list_deleted()
{
    events.push_back("saved games list deleted");
}

void record_report_templates_cleared()
{
    events.push_back("report templates cleared");
}

void record_statistics(TEXT_ENGINE *engine)
{
    // The global pointer must still be set while the statistics are written, so an engine cleared
    // first fails here.
    EXPECT_EQ(engine, text_engine);
    events.push_back("text engine statistics");
}

// The cache asks for its folder when it flushes.
bool news_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    // Calls in a row count as one flush: two lookups running give one entry. A lookup after some
    // other event adds a second entry, so a flush split around another stage would show.
    if (events.empty() || events.back() != "cache flushed")
        events.push_back("cache flushed");
    return folder->set_path("$MYUSERDATA/news", true);
}

class ShutdownOrderTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        install_headless_platform();
        reset_app_state();
        events.clear();
        APP_HOOKS hooks;
        hooks.delete_database = record_database_deleted;
        hooks.create_saved_games_list = record_saved_games_list_created;
        hooks.delete_saved_games_list = record_saved_games_list_deleted;
        hooks.write_text_engine_statistics = record_statistics;
        hooks.clear_report_templates = record_report_templates_cleared;
        install_app_area_hooks(hooks);
        install_txt_file_folder_provider({news_folder});
    }
    // The provider and the hooks go first, so the recorders hear nothing of the cleanup that
    // follows. The engine is deleted here too because a test stopped by a failed ASSERT may not
    // have reached the shutdown.
    void TearDown() override
    {
        install_txt_file_folder_provider({});
        reset_app_area_hooks();
        delete_text_engine();
        shutdown_program_log();
        reset_app_state();
        reset_platform_state();
    }

    // A text engine from the shipped text file, found in the user's copy.
    static void prepare_engine()
    {
        FOLDER text;
        ASSERT_TRUE(text.set_path("$MYCUSTDATA/text", true));
        // This form of copy_file throws when the target exists, so a second call in the same home
        // needs the text folder removed first.
        fs::copy_file(source_data_folder() + "/text/english.xml", text.native_path("english.xml"));
        ASSERT_NE(prepare_text_engine(nullptr), nullptr);
        ASSERT_TRUE(text_engine->loaded);
    }

    // Reads from the folder that news_folder hands to the cache; the two paths must stay the same.
    // The 1 is the one passed with the line in the shutdown test.
    static std::string news_file_text()
    {
        char name[TXT_FILE_NAME_SIZE];
        TXT_FILE_FOLDER which;
        EXPECT_TRUE(get_txt_file_name(TXT_FILE_LEAGUE_NEWS, 1, 0, name, &which));
        return file_text(FOLDER::FOLDER_from_path("$MYUSERDATA/news").native_path(name));
    }
};

TEST_F(ShutdownOrderTest, BasicGameDataMakesTheCacheAtItsConfiguredSize)
{
    struct CASE {
        const char *stored;   // null: no value in app.cfg
        int32_t capacity;
    };
    // The case without a value has to come first, because a value written to app.cfg stays there
    // for the later rounds. 40 is taken as it is, while 20000 is not and gives the same 3000 as no
    // value.
    for (const CASE &c : {CASE{nullptr, 3000}, CASE{"40", 40}, CASE{"20000", 3000}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        reset_app_state();
        events.clear();
        if (c.stored) {
            ASSERT_TRUE(CONFIG_FILE(app_settings_folder(), APP_CONFIG_FILE_NAME)
                            .write("max_txt_file_cache_size", c.stored));
        }
        ASSERT_TRUE(load_app_settings_files());
        APP_FRAMEWORK::load_basic_game_data();
        ASSERT_TRUE(app_state.txt_file_cache);
        EXPECT_EQ(app_state.txt_file_cache->capacity(), c.capacity);
        EXPECT_EQ(events, std::vector<std::string>{"saved games list created"});
    }
}

TEST_F(ShutdownOrderTest, EachStageEndsInTurnAndALeaguelessEndSkipsTheLeaguesStages)
{
    for (const bool has_league : {true, false}) {
        SCOPED_TRACE(has_league ? "with a league" : "without a league");
        reset_app_state();
        events.clear();
        PROGRAM_LOG_SWITCHES switches;
        switches.logging = true;
        init_program_log(switches);
        app_state.current_league_folder_name = has_league ? "First League" : "";
        if (has_league) {
            APP_FRAMEWORK::set_database(LEAGUE);
            PAGE_LINK link;
            link.page_id = 3;
            link.title = "Team";
            APP_FRAMEWORK::add_recent_page_link(link);
            APP_FRAMEWORK::add_bookmark_page_link(link);
        }
        // Set by hand in place of reading the file. The last test leaves it unset and expects no
        // user file after the shutdown.
        app_state.is_local_user_loaded = true;
        app_state.local_user.first_name = "Ada";
        APP_FRAMEWORK::load_basic_game_data();
        // Loading has just recorded "saved games list created"; without this the comparison below
        // would start with an event that is not part of the shutdown.
        events.clear();
        // The text differs between the rounds, so a line left by the first could not satisfy the
        // second.
        const std::string line = has_league ? "Lines reach their file" : "Also without a league";
        app_state.txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_FILE_LEAGUE_NEWS, 1,
                                                       nullptr);
        prepare_engine();

        APP_FRAMEWORK::shutdown();
        std::vector<std::string> expected{"saved games list deleted", "report templates cleared",
                                          "cache flushed", "text engine statistics"};
        // With a league five events are expected, the database first; without one, the same four
        // remain in the same order.
        if (has_league)
            expected.insert(expected.begin(), "database deleted after its page links");
        EXPECT_EQ(events, expected);
        EXPECT_EQ(text_engine, nullptr);
        EXPECT_FALSE(app_state.txt_file_cache);
        EXPECT_EQ(app_state.database, nullptr);
        EXPECT_NE(news_file_text().find("\t" + line + "\n"), std::string::npos);
        LOCAL_USER saved;
        ASSERT_TRUE(saved.load());
        EXPECT_STREQ(saved.first_name.c_str(), "Ada");

        // The log names the text engine's stages in their order.
        const std::string log = file_text(
            FOLDER::FOLDER_from_path("$USERPREFS/debug").native_path("kvrn_trace.txt"));
        const size_t statistics = log.find("text_engine->write_debug_info() started");
        ASSERT_NE(statistics, std::string::npos) << log;
        EXPECT_LT(statistics, log.find("Deleting text engine")) << log;
        // Checked both ways: the line must be there with a league and absent without one, so the
        // second round's log must not still hold the first round's lines.
        EXPECT_EQ(log.find("Deleting the database") != std::string::npos, has_league) << log;
        fs::remove_all(FOLDER::FOLDER_from_path("$MYUSERDATA/news").native_path(""));
        fs::remove_all(FOLDER::FOLDER_from_path("$MYCUSTDATA/text").native_path(""));
    }
}

TEST_F(ShutdownOrderTest, WithoutLoggingTheStatisticsAreNotWrittenButTheEngineGoes)
{
    prepare_engine();
    APP_FRAMEWORK::shutdown();
    // No cache was made in this test, so no flush is recorded, and with logging not switched on
    // the statistics hook stays silent: two of the five events remain.
    EXPECT_EQ(events, (std::vector<std::string>{"saved games list deleted", "report templates cleared"}));
    EXPECT_EQ(text_engine, nullptr);
    // A run that never read "user.dat" leaves it alone.
    EXPECT_FALSE(app_settings_folder().file_exists(LOCAL_USER_FILE_NAME));
}

} // namespace
