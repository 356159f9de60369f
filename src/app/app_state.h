// app_state.h - APP_STATE, the application's process-wide state: the
// settings files in memory, the shell's run state, and what the league
// pages share (the current league, team and scouting director, the
// starting page link, the program-wide league database).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_config.h"
#include "app/engine_factors.h"
#include "app/local_user.h"
#include "ui/toolkit/page_link.h"

class CONFIG_FILE;
class DATABASE;
class FOLDER;
class PAGE_MANAGER;
class SERVER_JOB_RECORD;
class TXT_FILE_CACHE;

// Lives from start-up to shutdown; reset_app_state (app_framework.h) puts
// every field back to its value here.
struct APP_STATE {
    APP_CONFIG config;                           // "app.cfg" in "$MYPREFDATA"
    ENGINE_FACTORS engine_factors;               // "engine.cfg" in "$MYPREFDATA"
    std::unique_ptr<CONFIG_FILE> settings;       // "settings" in "$USERPREFS"
    std::unique_ptr<SERVER_JOB_RECORD> server_job_record;   // server mode only
    std::unique_ptr<PAGE_MANAGER> page_manager;
    bool started = false;
    bool is_idle = false;
    double play_time_seconds = 0;
    int64_t last_turn_seconds = 0;
    bool quit_requested = false;
    // Start-up requests the start screen acts on, one a frame: a help
    // request, "continue_current_league", the installed patch's result
    // (files patched, -1 an error, -2 nothing to report) and its text.
    bool help_requested = false;
    bool continue_current_league = false;
    int32_t patch_count = -2;
    std::string patch_text;
    std::string league_to_open;   // load_league= on the command line
    std::string league_archive;   // a word naming a ".kvrnlg" league archive
    bool usage_tracking = false;
    // The online leagues ("enable_zeft"; the word "disable_zeft" turns them
    // off), the league server's test endpoint ("zeftsandbox"), the debug
    // switches' dialog at start-up ("show_debug_dialog") and the face test
    // the credits command runs instead ("facetest=1".."3"; 0 none).
    bool online_league_mode = true;
    bool sandbox = false;
    bool show_debug_dialog = false;
    int32_t face_test_mode = 0;
    // The news record read once at start-up from "news_server_url"; an id
    // of 0 holds none.
    struct NEWS_RECORD {
        int32_t id = 0;
        std::string title;
        std::string text;
    } news;
    // Headless without a server mode: frames left before the run ends; -1
    // runs until the user closes the window.
    int32_t frames_left = -1;
    int64_t frames_run = 0;

    int32_t current_league_id = 0;
    // The league whose draft the first-year and Rule 5 draft pages show: set
    // to the current league before either opens, and from a page link.
    int32_t current_draft_league_id = 0;
    int32_t current_team_id = 0;
    int32_t current_scouting_director_id = 0;
    // The organisation whose scouting the pages show: a team id.
    int32_t current_scouting_organization_id = 0;
    std::string current_league_folder_name;
    std::unique_ptr<PAGE_LINK> starting_page_link;   // null when none is held
    std::unique_ptr<PAGE_LINK> first_page_link;      // the first page shown; null before
    // The loaded league, owned here but set only by the world area; the
    // application deletes it at shutdown through the world's hook.
    DATABASE *database = nullptr;

    LOCAL_USER local_user;                       // "user.dat" in "$MYPREFDATA"
    // Shared by every live game page: the other game the out-of-town scores
    // show and whether they stand still, and the game-mode view that
    // "RETURN TO GAME" goes back to.
    int32_t scores_game_index = 0;
    uint8_t scores_paused = 0;
    int32_t last_game_view = 0;
    bool is_local_user_loaded = false;           // only then does shutdown write it
    // The one news text-file cache, from the basic game data to shutdown;
    // null before, after, and when it could not be made.
    std::unique_ptr<TXT_FILE_CACHE> txt_file_cache;
    // The report engine's "app.cfg" switches: "cache_templates" keeps its
    // templates in memory, "compress_html" collapses their white space,
    // "debug_templates" frames each filled template in comments.
    bool keep_report_templates = true;
    bool compress_report_html = true;
    bool debug_report_templates = false;
    // A news page just written has more rows than the in-game browser
    // shows well; the browser reads and clears it.
    bool page_too_long = false;
    // The current league's page lists (page_link_files.h): the recent pages
    // newest first, and the bookmarks in the order they were added.
    std::vector<PAGE_LINK> recent_page_links;
    std::vector<PAGE_LINK> bookmark_page_links;
    // The new-game start request: raised by Start Game and the wizard's
    // finish, cleared by the next frame before the game is created; never
    // stored.
    bool new_game_start_requested = false;
    // The names last typed for a new game's human manager, offered next time.
    std::string remembered_manager_first_name = "Jim";
    std::string remembered_manager_last_name = "Smith";
};
extern APP_STATE app_state;

// The settings' setters: the failure box of every setter ("APP_FRAMEWORK::
// <setter> - unable to write <what> to app.cfg config file"), and a setting
// set and written; before start-up has read "app.cfg" (tests of single pages)
// the value only holds for the run.
void report_store_failure(const char *setter, const char *what);
void store_setting(const char *key, int32_t value, const char *setter, const char *what);

// "$MYPREFDATA", the folder of "app.cfg" and "engine.cfg", made when
// missing.
FOLDER app_settings_folder();

// Reads "app.cfg" and "engine.cfg" into the state (start-up). False when
// either could not be read or completed; the defaults then hold.
bool load_app_settings_files();
