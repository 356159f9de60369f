// app_framework.h - the application shell: start-up, the per-frame hook,
// quit and shutdown, and the application's process-wide state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/app_state.h"

class CONFIG_FILE;
class DATABASE;
class FOLDER;
class PAGE_LINK;
class WM_SCREEN_OBJECT;

// Frames the headless run without a server mode shows before it ends on its
// own: there is nobody to close it.
constexpr int HEADLESS_DEMO_FRAMES = 60;
// Seconds without a key or the mouse after which the player counts as idle.
constexpr int64_t IDLE_AFTER_SECONDS = 300;
constexpr const char *SETTINGS_FILE_NAME = "settings";
// Keys of "app.cfg" (app_config_keys.cpp) that the shell itself sets.
constexpr const char *MENU_MODE_SETTING = "MENU_MODE";
constexpr const char *HANDLE_TEAM_FILES_SETTING = "handle_team_files_after_import";
constexpr uint8_t MENU_MODE_CLICK = 1, MENU_MODE_HOVER = 2;
constexpr const char *CURRENT_SKIN_SETTING = "CURRENT_SKIN";
constexpr const char *FULL_SCREEN_SETTING = "FULL_SCREEN";
constexpr const char *WINDOW_SIZE_SETTING = "WINDOW_SIZE";
constexpr const char *WINDOW_WIDTH_SETTING = "WINDOW_SIZE_UDF_WIDTH";
constexpr const char *WINDOW_HEIGHT_SETTING = "WINDOW_SIZE_UDF_HEIGHT";
constexpr const char *TRACE_MODE_SETTING = "trace_mode";
constexpr const char *FTP_TRACE_MODE_SETTING = "ftp_trace_mode";
constexpr const char *FIELD_DELIMITER_SETTING = "sqldump_csv_delimiter";
constexpr const char *FACE_ANGLE_SETTING = "face_angle";
constexpr const char *FACE_ZOOM_SETTING = "face_zoom";
constexpr const char *PROFILE_PICTURE_ZOOM_SETTING = "profile_picture_zoom";
constexpr const char *PICTURE_SEARCH_MODE_SETTING = "picture_search_mode";
// WINDOW_SIZE values beside the fixed sizes of window_size_of.
constexpr int32_t WINDOW_SIZE_USER_DEFINED = 98, WINDOW_SIZE_MAXIMIZED = 99;
constexpr int16_t WINDOW_MIN_WIDTH = 1000, WINDOW_MIN_HEIGHT = 680;

class APP_FRAMEWORK {
public:
    // The application's start-up; false when it cannot go on (the program
    // then ends after its shutdown).
    static bool startup(int argument_count, char **arguments);
    // The start-up's second half, once the window is open: the browser
    // settings, the local user, the game data installation, the basic game
    // data, then the start page.
    static void logo_displaying();
    // Makes the news text-file cache (capacity "max_txt_file_cache_size")
    // and the saved-games list (through its hook).
    static void load_basic_game_data();
    // Once per main-loop turn; false ends the loop.
    static bool frame_idle_hook();
    // The close-request callback: asks for a quit (forced with mode -1);
    // always false, the pages decide.
    static bool quit(int16_t mode);
    // Raises (true) or drops the plain quit request that the shown page
    // turns into the "Quit Program" question; a forced one stands.
    static void set_request_quit(bool flag);
    // Ends what start-up made, in order, each stage logged: a loaded
    // league's page links saved, the league deleted (it saves itself), the
    // saved-games list, the text-file cache (flushed), the text engine (its
    // statistics first), the local user saved, the profiler page, then the
    // pages, the skin, the settings and the log.
    static void shutdown();
    // Setters of "app.cfg": the value holds for the run at once and is
    // written; a failed write shows an error box.
    // The toolkit's menu mode (1 click, 2 hover); written when changed.
    static void set_menu_mode(uint8_t mode);
    // What the single-team import does with its file afterwards: 1 delete,
    // 2 rename, anything else keep.
    static void set_handle_team_files_after_import(int32_t mode);
    // When it changes: the window switches mode at once, FULL_SCREEN is
    // written and the screen areas laid out again; the background is
    // redrawn in every case.
    static void set_full_screen(bool on);
    // Writes WINDOW_SIZE and the user-defined width and height as they are
    // in memory; they take effect at the next start.
    static void set_window_size();
    // Written when changed.
    static void set_height_unit(int32_t unit);
    static void set_weight_unit(int32_t unit);
    static void set_field_delimiter(const char *text);
    // The face-picture settings, stored for the face system.
    static void set_face_angle(int32_t angle);
    static void set_face_zoom(int32_t zoom);
    static void set_profile_picture_zoom(int32_t zoom);
    static void set_search_mode(int32_t mode);

    // The page shown once a league is loaded (the starting page link) and
    // the first page shown since start-up, which the recent list records.
    static void set_default_page_link(const PAGE_LINK &link);
    static bool get_default_page_link(PAGE_LINK *link);
    static bool get_first_page_link(PAGE_LINK *link);

    // The page shown once a league is loaded; held as a copy.
    static void set_starting_page_link(const PAGE_LINK &link);
    static void clear_starting_page_link();
    // Copies the held link out; false when none is held.
    static bool get_starting_page_link(PAGE_LINK *link);

    // The recent pages (page_link_files.cpp): a copy goes to the front, at
    // most 15 are kept, and page ids 22 and 33 are never taken. A link of
    // the same page id and state bytes as one held moves that one to the
    // front instead of being added twice.
    static void add_recent_page_link(const PAGE_LINK &link);
    // A bookmark of the same page id and state as one held gives that one
    // the new title; any other is added at the end.
    static void add_bookmark_page_link(const PAGE_LINK &link);
    static int32_t get_recent_page_link_count();
    static int32_t get_bookmark_page_link_count();
    // Copies the link at index out; false outside the list.
    static bool get_recent_page_link(int32_t index, PAGE_LINK *link);
    static bool get_bookmark_page_link(int32_t index, PAGE_LINK *link);
    static void clear_recent_page_links();
    static void clear_bookmark_page_links();
    // The lists' files in the current league's "settings" folder. Load
    // empties its list first; a damaged file leaves it empty and is logged.
    // Save writes through a temporary file and keeps the old file when the
    // write fails. Without a current league both do nothing and are false.
    static bool load_recent_page_links();
    static bool load_bookmark_page_links();
    static bool save_recent_page_links();
    static bool save_bookmark_page_links();

    // The owner callback of link buttons and hypertext links: runs the
    // GLOBAL_COMMAND_LINK member of the command (app/links/global_commands.h)
    // with the extra word and answers its page-manager code; 0 for a null
    // member, an unknown command, and any command while the current area
    // shows the simulation page.
    static int global_handle_callback(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra);

    // Only the world area sets or replaces the league: the old one is
    // deleted first, through the world's hook (app_area_hooks.h).
    static void set_database(DATABASE *database);
    // Shutdown's part: deletes the league through the hook; without a hook
    // the pointer is only cleared.
    static void delete_database();
};

// The window the settings ask for: FULL_SCREEN, and WINDOW_SIZE's fixed
// size, the user-defined one (98) or the whole work area (99 and any value
// without a size).
struct SCREEN_MODE;
SCREEN_MODE main_window_mode();
// The fixed sizes of WINDOW_SIZE 0 to 14; false for any other value.
bool window_size_of(int32_t value, int16_t *width, int16_t *height);
// Sizes every screen area to the screen and has each page built again.
void layout_screen_areas();
// The skin's background picture stretched over the screen into the page
// manager's background; unforced only when none is drawn yet.
void draw_background_image(bool forced);
// The about box: the program's name, its version, the platform and the
// machine's description.
void get_about_text(std::string *title, std::string *text);

// "$USERPREFS", made when missing, so the settings and the lock have a home
// of their own even on the first run.
FOLDER user_preferences_folder();

// Points the settings object at "settings" in "$USERPREFS" with an empty
// cache (made when missing).
void open_settings_folder(std::unique_ptr<CONFIG_FILE> *settings);

// The whole state back to its values at load, deleting what it owns (tests).
void reset_app_state();
