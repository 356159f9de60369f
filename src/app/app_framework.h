// app_framework.h - the application shell: start-up, the per-frame hook,
// quit and shutdown, and the application's process-wide state.
#pragma once

#include <cstdint>
#include <memory>

class CONFIG_FILE;
class FOLDER;
class PAGE_MANAGER;
class SERVER_JOB_RECORD;

// Frames the headless run without a server mode shows before it ends on its
// own: there is nobody to close it.
constexpr int HEADLESS_DEMO_FRAMES = 60;
// Seconds without a key or the mouse after which the player counts as idle.
constexpr int64_t IDLE_AFTER_SECONDS = 300;
constexpr const char *SETTINGS_FILE_NAME = "settings";
constexpr const char *MENU_MODE_SETTING = "MENU_MODE";
constexpr uint8_t MENU_MODE_CLICK = 1, MENU_MODE_HOVER = 2;

// The application's global state; lives from start-up to shutdown.
struct APP_STATE {
    std::unique_ptr<CONFIG_FILE> settings;      // "settings" in "$USERPREFS"
    std::unique_ptr<SERVER_JOB_RECORD> server_job_record;   // server mode only
    std::unique_ptr<PAGE_MANAGER> page_manager;
    bool started = false;
    bool is_idle = false;
    double play_time_seconds = 0;
    int64_t last_turn_seconds = 0;
    bool quit_requested = false;
    // Headless without a server mode: frames left before the run ends; -1
    // runs until the user closes the window.
    int32_t frames_left = -1;
    int64_t frames_run = 0;
};
extern APP_STATE app_state;

class APP_FRAMEWORK {
public:
    // The application's start-up; false when it cannot go on (the program
    // then ends after its shutdown).
    static bool startup(int argument_count, char **arguments);
    // Once per main-loop turn; false ends the loop.
    static bool frame_idle_hook();
    // The close-request callback: asks for a quit (forced with mode -1);
    // always false, the pages decide.
    static bool quit(int16_t mode);
    static void shutdown();
    // Sets the toolkit's menu mode and stores it in the settings.
    static void set_menu_mode(uint8_t mode);
};

// "$USERPREFS", made when missing, so the settings and the lock have a home
// of their own even on the first run.
FOLDER user_preferences_folder();

// Points the settings object at "settings" in "$USERPREFS" with an empty
// cache (made when missing).
void open_settings_folder(std::unique_ptr<CONFIG_FILE> *settings);

// The whole state back to its values at load, deleting what it owns (tests).
void reset_app_state();
