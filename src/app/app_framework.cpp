// app_framework.cpp - the application's start-up, frame hook, quit and
// shutdown.
#include "app/app_framework.h"
#include "ui/game/ui_game_hooks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/app_area_hooks.h"
#include "app/game_data_install.h"
#include "app/paths_files.h"
#include "app/server_job_record.h"
#include "app/web_server_mode.h"
#include "platform/backend.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/platform_info.h"
#include "platform/process_end.h"
#include "platform/ptr_array.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "utilities/file_utilities.h"
#include "utilities/game_explorer.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"
#include "utilities/text_engine.h"
#include "utilities/txt_file_cache.h"

APP_STATE app_state;

namespace {

constexpr const char *DEFAULT_SKIN = "default";

int64_t start_seconds = 0;

bool check_access(const char *path)
{
    bool denied = false;
    if (!verify_access(path, &denied)) {
        append_to_pending_log_text("Calling Game Explorer to verify access privileges failed.\n");
        return true;
    }
    if (!denied)
        return true;
    std::string message = get_pending_log_text().c_str();
    message += "\nYou do not have sufficient access privileges to run this game. Please contact "
               "the administrator of this computer.\n";
    show_message_box(app_description.application_name, message.c_str(), nullptr, 0,
                     MESSAGE_ICON::ERROR);
    return false;
}

bool open_main_window()
{
    return create_main_window(main_window_mode());
}

// A shutdown stage, for the log when it is on.
void log_stage(const char *stage)
{
    if (is_logging_on())
        add_to_log_file("app_framework", stage);
}

bool quit_callback(int16_t mode)
{
    return APP_FRAMEWORK::quit(mode);
}

// An argument holding the word, in any case, switches a setting on for the
// run: the setting of that name unless another is given.
void apply_command_line_word(int argument_count, char **arguments, const char *word,
                             const char *key = nullptr)
{
    for (int i = 1; i < argument_count; ++i)
        if (arguments[i] && strcasestr(arguments[i], word)) {
            app_state.config.set_for_run(key ? key : word, 1);
            return;
        }
}

// The command line startup was given, for a headless job.
int startup_argument_count = 0;
char **startup_arguments = nullptr;
bool headless_job_ran = false;

} // namespace

FOLDER user_preferences_folder()
{
    FOLDER folder;
    folder.set_path("$USERPREFS", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT);
    return folder;
}

void open_settings_folder(std::unique_ptr<CONFIG_FILE> *settings)
{
    *settings = std::make_unique<CONFIG_FILE>(user_preferences_folder(), SETTINGS_FILE_NAME, true);
}

bool APP_FRAMEWORK::startup(int argument_count, char **arguments)
{
    message_wait_ms = 20;
    close_request_callback = quit_callback;
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    std::srand(now);
    set_game_random_seed(now);
    init_number_text_ring();
    frame_colours.dark_override = 0;
    frame_colours.light_override = 0;
    frame_image_caching = true;
    wheel_factor = 2.0f;
    grid_row_limit = 2048;
    set_ptrarray_initial_size_limits(PTRARRAY_STARTUP_MIN_INITIAL_SIZE,
                                     PTRARRAY_STARTUP_MAX_INITIAL_SIZE);
    if (is_web_server_mode(argument_count, arguments))
        page_server_on = true;

    // The application's own roots ("$MYUSERDATA", "$MYCUSTDATA", ...) before
    // anything reaches a file through them.
    if (!set_standard_custom_roots(true))
        add_to_log_file("startup", "The user folders could not be made.", true);
    apply_user_data_path();
    // The lists keep their views and filters here; each table only reads
    // and writes inside it.
    FOLDER tables_folder;
    if (!tables_folder.set_path("$MYCUSTDATA/tables", true))
        add_to_log_file("startup", "The folder of the table settings could not be made.", true);
    open_settings_folder(&app_state.settings);
    load_app_settings_files();
    APP_CONFIG &config = app_state.config;
    apply_command_line_word(argument_count, arguments, "enable_developer_tools");
    apply_command_line_word(argument_count, arguments, "dump_in_game_commentary_to_file");
    apply_command_line_word(argument_count, arguments, "nosound", "disable_sound");
    if (!check_access(argument_count > 0 ? arguments[0] : program_path()))
        return false;
    PROGRAM_LOG_SWITCHES switches = log_switches_from_command_line(argument_count, arguments);
    apply_switch_text(config, "trace_mode", &switches.logging);
    apply_switch_text(config, "storyline_trace_mode", &switches.storyline_trace);
    apply_switch_text(config, FTP_TRACE_MODE_SETTING, &switches.ftp_trace);
    init_program_log(switches);
    install_game_message_boxes();
    install_game_progress_dialog();
    start_performance_profiler(config.is_on("enable_developer_tools"),
                               config.get_int("performance_profiler"));
    ::menu_mode = config.get_int(MENU_MODE_SETTING);

    startup_argument_count = argument_count;
    startup_arguments = arguments;
    if (!open_main_window())
        return false;
    app_state.page_manager = std::make_unique<PAGE_MANAGER>();
    app_state.page_manager->rebuild_on_resize = true;
    if (!load_or_build_skin(config.get_text(CURRENT_SKIN_SETTING).c_str(), false, nullptr, 0)
        && !load_or_build_skin(DEFAULT_SKIN, false, nullptr, 0))
        add_to_log_file("startup", "The skin could not be loaded; plain colours are shown.", true);
    logo_displaying();
    if (headless_job_ran)
        return true;

    start_seconds = get_time_seconds();
    app_state.last_turn_seconds = start_seconds;
    app_state.started = true;
    // Nobody can close a window that is not shown: without a display and
    // without a server mode the run shows its start-up frames and ends.
    if (platform_backend()->is_headless() && !app_state.server_job_record && !page_server_on) {
        app_state.frames_left = HEADLESS_DEMO_FRAMES;
        if (auto *headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend()))
            headless->set_console_echo(true);
        console_write("No display: running the start-up frames headless, then ending.\n");
    }
    return true;
}

void APP_FRAMEWORK::logo_displaying()
{
    APP_CONFIG &config = app_state.config;
    set_web_browser_settings(config.get_text("my_browser_exe").c_str(),
                             config.get_text("my_browser_cmd").c_str());
    app_state.keep_report_templates = config.is_on("cache_templates");
    app_state.compress_report_html = config.is_on("compress_html");
    app_state.debug_report_templates = config.is_on("debug_templates");
    app_state.local_user.load();
    app_state.is_local_user_loaded = true;
    // A start without its game data would fail later, and less clearly.
    std::string install_failure;
    install_game_files(&install_failure);
    if (!install_failure.empty()) {
        std::fprintf(stderr, "%s\n", install_failure.c_str());
        platform_exit_status = 1;
        platform_quit = true;
        return;
    }
    // A termination signal that stopped the copy ends the start-up here:
    // what comes next reads the data the copy had not made yet (the faces'
    // box "Could not find /faces folder!" would stand in the way of the end).
    if (termination_signal() != 0) {
        platform_quit = true;
        return;
    }
    // The sounds are read from the user's copy of the data, so after it.
    if (app_area_hooks().create_game_sound)
        app_area_hooks().create_game_sound();
    load_basic_game_data();
    // A job named on the command line runs instead of the start page and
    // ends the program with its own code.
    if (app_area_hooks().run_headless_job) {
        const int status = app_area_hooks().run_headless_job(startup_argument_count, startup_arguments);
        if (status >= 0) {
            headless_job_ran = true;
            platform_exit_status = status;
            platform_quit = true;
            return;
        }
    }
    // The start screen acts on these words of the command line; it checks
    // the league name itself.
    app_state.online_league_mode = app_state.config.is_on("enable_zeft");
    app_state.sandbox = app_state.config.is_on("zeftsandbox");
    app_state.show_debug_dialog = app_state.config.is_on("show_debug_dialog");
    for (int i = 1; i < startup_argument_count; ++i) {
        const std::string word = startup_arguments[i];
        if (word == "continue_current_league")
            app_state.continue_current_league = true;
        else if (word == "disable_zeft")
            app_state.online_league_mode = false;
        else if (word == "zeftsandbox")
            app_state.sandbox = true;
        else if (word == "show_debug_dialog")
            app_state.show_debug_dialog = true;
        else if (word.size() == 10 && word.rfind("facetest=", 0) == 0 && word[9] >= '1' && word[9] <= '3')
            app_state.face_test_mode = word[9] - '0';
        else if (word.rfind("load_league=", 0) == 0)
            app_state.league_to_open = word.substr(12);
        else if (word.find(".kvrnlg") != std::string::npos)
            app_state.league_archive = word;
    }
    // Continue goes on with this league; one named on the command line comes first.
    if (app_state.database == nullptr && app_area_hooks().make_start_up_database)
        set_database(app_area_hooks().make_start_up_database(app_state.league_to_open.c_str()));
    // The pages area's start screen, the program's one start page.
    if (app_area_hooks().create_start_page)
        app_area_hooks().create_start_page(app_state.page_manager.get());
    else
        add_to_log_file("start_page", "No start screen is installed.", true);
}

void APP_FRAMEWORK::load_basic_game_data()
{
    auto cache = std::make_unique<TXT_FILE_CACHE>(
        app_state.config.get_int("max_txt_file_cache_size"));
    // A cache without items would drop every line: none is better.
    if (cache->capacity() > 0) {
        app_state.txt_file_cache = std::move(cache);
        add_to_log_file("startup", "text file cache created");
    } else {
        add_to_log_file("startup", "APP_FRAMEWORK::startup - could not create txt_file_cache", true);
    }
    if (app_area_hooks().create_saved_games_list)
        app_area_hooks().create_saved_games_list();
    if (app_area_hooks().start_face_system)
        app_area_hooks().start_face_system(startup_argument_count, startup_arguments);
    if (app_area_hooks().create_online_services)
        app_area_hooks().create_online_services(startup_argument_count, startup_arguments);
    if (app_area_hooks().create_help_system)
        app_area_hooks().create_help_system();
}

bool APP_FRAMEWORK::frame_idle_hook()
{
    const int64_t now = get_time_seconds();
    if (!app_state.is_idle && now > app_state.last_turn_seconds)
        app_state.play_time_seconds += static_cast<double>(now - app_state.last_turn_seconds);
    app_state.last_turn_seconds = now;
    int64_t last_input = get_last_input_time();
    if (last_input < start_seconds)
        last_input = start_seconds;
    app_state.is_idle = now - last_input > IDLE_AFTER_SECONDS;

    ++app_state.frames_run;
    if (app_area_hooks().online_frame && !app_area_hooks().online_frame())
        return false;
    if (app_state.server_job_record) {
        // The server's passes run from the online frame; between them the
        // pump waits for input, a socket or a signal, so an idle server
        // takes no processor time.
        pump_messages();
        return true;
    }
    if (page_manager_frame() == PMC_END_PROGRAM)
        return false;
    if (app_state.frames_left > 0 && --app_state.frames_left == 0) {
        console_write("Start-up frames done; ending.\n");
        return false;
    }
    return true;
}

bool APP_FRAMEWORK::quit(int16_t mode)
{
    if (is_logging_on())
        add_to_log_file("app_framework", "quit() was called");
    quit_request = mode == -1 ? QUIT_REQUEST::FORCED : QUIT_REQUEST::PLAIN;
    return false;
}

void APP_FRAMEWORK::set_request_quit(bool flag)
{
    if (quit_request == QUIT_REQUEST::FORCED)
        return;
    quit_request = flag ? QUIT_REQUEST::PLAIN : QUIT_REQUEST::NONE;
}

void APP_FRAMEWORK::shutdown()
{
    if (app_area_hooks().delete_online_services) {
        log_stage("Logging out of the online league server");
        app_area_hooks().delete_online_services();
    }
    // The league's page lists go before the league does: deleting it
    // clears them.
    if (app_area_hooks().write_play_time)
        app_area_hooks().write_play_time();
    if (app_state.database) {
        log_stage("Saving the page links");
        save_recent_page_links();
        save_bookmark_page_links();
        log_stage("Deleting the database");
        delete_database();
    }
    log_stage("Deleting the saved games list");
    if (app_area_hooks().delete_saved_games_list)
        app_area_hooks().delete_saved_games_list();
    log_stage("Deleting the report templates");
    if (app_area_hooks().clear_report_templates)
        app_area_hooks().clear_report_templates();
    if (app_area_hooks().delete_navigation_histories)
        app_area_hooks().delete_navigation_histories();
    if (app_area_hooks().clear_html_styles)
        app_area_hooks().clear_html_styles();
    // The browser's background pictures go with the templates they came from.
    if (ui_game_hooks().clear_web_image_cache)
        ui_game_hooks().clear_web_image_cache();
    if (app_area_hooks().stop_face_system)
        app_area_hooks().stop_face_system();
    if (app_area_hooks().delete_help_system)
        app_area_hooks().delete_help_system();
    if (app_state.txt_file_cache) {
        log_stage("Deleting the text file cache");
        app_state.txt_file_cache.reset();
    }
    if (text_engine) {
        if (is_logging_on()) {
            add_to_log_file("app_framework", "text_engine->write_debug_info() started");
            if (app_area_hooks().write_text_engine_statistics)
                app_area_hooks().write_text_engine_statistics(text_engine);
        }
        log_stage("Deleting text engine");
        delete_text_engine();
    }
    // Only a run that read "user.dat" saves it; an earlier end must not
    // write the defaults over it.
    if (app_state.is_local_user_loaded) {
        log_stage("Saving the local user");
        if (!app_state.local_user.save())
            add_to_log_file("app_framework", "user.dat could not be written", true);
    }
    if (app_area_hooks().delete_game_sound) {
        log_stage("Deleting the game sounds");
        app_area_hooks().delete_game_sound();
    }
    log_stage("Writing the profiler page");
    stop_performance_profiler();
    log_stage("Deleting the pages, the skin and the settings");
    app_state.page_manager.reset();
    free_current_skin();
    app_state.settings.reset();
    app_state.started = false;
    set_message_box_presenter(nullptr);
    set_msgbox_presenter(nullptr);
    shutdown_program_log();
}

void reset_app_state()
{
    app_state.page_manager.reset();
    app_state.server_job_record.reset();
    app_state.settings.reset();
    app_state.database = nullptr;   // a test's league is its own to delete
    app_state = APP_STATE();
    quit_request = QUIT_REQUEST::NONE;
    start_seconds = 0;
}
