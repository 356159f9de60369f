// program_links.cpp - the one place the hook tables are built and each
// area's installer is called, lowest area first.
#include "pages/program_links.h"

#include "ai/front_office.h"
#include "dialogs/dialogs_links.h"
#include "dialogs/game/help_opener.h"
#include "dialogs/online/ftp_info_dialog.h"
#include "dialogs/online/zeft_gm_request_dialog.h"
#include "app/app_area_hooks.h"
#include "browser/browser_navigation.h"
#include "browser/html/html_style.h"
#include "browser/layout/page_layout.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/install_commentary.h"
#include "engine/engine_link.h"
#include "engine/texts/text_handlers.h"
#include "export/export_links.h"
#include "faces/face_startup.h"
#include "faces/faces_links.h"
#include "history_import/importer_choice.h"
#include "model/world/database.h"
#include "model/world/database_links.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "news/news_links.h"
#include "online/ftp/ftp_upload_engine.h"
#include "online/online_links.h"
#include "online/server/online_league_interface.h"
#include "pages/frame/game_frame.h"
#include "pages/headless/play_year.h"
#include "pages/interrupt_pages.h"
#include "pages/info/info_pages.h"
#include "pages/live_game/live_game_links.h"
#include "pages/coach/coach_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/online_league_files_hook.h"
#include "pages/page_factory.h"
#include "pages/defined_page_command.h"
#include "pages/page_history_navigation.h"
#include "pages/player_drop.h"
#include "pages/player/player_page.h"
#include "pages/player_views/install_player_views.h"
#include "pages/quickstart/make_quickstart_job.h"
#include "pages/start/entry_page.h"
#include "pages/start/framed_pages.h"
#include "pages/start/game_usage.h"
#include "pages/league/league_home_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/transactions_page.h"
#include "pages/world_editors/world_editor_pages.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/player_list/player_list_settings.h"
#include "panels/widgets/article_panel.h"
#include "panels/widgets/message_panel.h"
#include "reports/engine/template_cache.h"
#include "reports/reports_links.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/setup_area.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/hyper_text.h"
#include "utilities/text_engine.h"

namespace {

// A league loaded: the player lists' settings and the schedule's hidden
// scores start afresh.
void reset_league_view_settings()
{
    // Reached through the league_changed hook. The hidden-scores flag is a global that outlives a
    // single league, so without this reset the next league would open with the previous one's
    // choice.
    reset_player_list_settings();
    reset_transactions_state();
    hide_scores = false;
}

// The game UI's calls into the world.
UI_GAME_HOOKS ui_game_hooks_of_program()
{
    // Filled as a local and returned by value; nothing takes effect until the table is passed to
    // install_ui_game_hooks.
    UI_GAME_HOOKS hooks;
    hooks.real_time_simulation_step = step_loaded_world_real_time;
    hooks.page_creating = browser_page_creating;
    hooks.page_created = browser_page_created;
    hooks.page_visited = refresh_page_history_entry;
    hooks.player_dropped = forward_player_drop;
    hooks.clear_web_image_cache = clear_web_image_cache;
    hooks.make_online_league_settings_dialog = make_ftp_info_dialog;
    // The lambda fits the call to the hook: it takes the bar, passes it on and drops any result.
    // It captures nothing, so it holds no state that could go out of date.
    hooks.poll_online_gm_request = [](WM_PAGE_BASE *bar) { poll_online_gm_request(bar); };
    hooks.send_online_world_data = send_online_world_data;
    hooks.take_sim_interrupt = take_raised_sim_interrupt;
    hooks.open_interrupt_page = open_interrupt_page;
    hooks.load_online_league_files = load_online_league_files_and_show_home;
    // Works on the table through its address and therefore has to run before the return. The
    // address must not be kept, because this local ends with the function.
    set_help_hooks(&hooks);
    return hooks;
}

// The application's calls into the areas above it; null until those
// areas exist.
APP_HOOKS app_hooks_of_program()
{
    // Entries that open and close the same thing come in pairs: the saved games list, the game
    // sound, the face system and the online services. Whoever changes one half has to change the
    // other to match, since what the first one makes is left to the second to release.
    APP_HOOKS hooks;
    hooks.delete_database = delete_league_database;
    hooks.create_saved_games_list = create_saved_games_list;
    hooks.delete_saved_games_list = destroy_saved_games_list;
    hooks.make_start_up_database = make_start_up_database;
    hooks.write_text_engine_statistics = write_text_engine_statistics;
    hooks.create_game_sound = create_game_sound;
    hooks.delete_game_sound = delete_game_sound;
    hooks.clear_report_templates = clear_templates;
    hooks.delete_navigation_histories = reset_browser_navigation;
    hooks.clear_html_styles = clear_html_styles;
    // The same function that the quick-start job calls directly, so a game made through this hook
    // and the shipped quick-start game come from one routine.
    hooks.create_new_game = create_new_game;
    // Not run_headless_job itself but the wrapper around it: the wrapper picks out the quick-start
    // job and hands every other command line on unchanged. Hooking the inner function directly
    // would make that job unreachable from here.
    hooks.run_headless_job = run_program_headless_job;
    // Ties the reset at the top to the application's notice that another league is in use.
    hooks.league_changed = reset_league_view_settings;
    hooks.start_face_system = start_face_system;
    hooks.stop_face_system = stop_face_system;
    hooks.create_online_services = create_online_services;
    hooks.delete_online_services = delete_online_services;
    hooks.online_frame = run_online_frame;
    hooks.create_start_page = create_first_entry_page;
    hooks.write_play_time = write_game_seconds;
    return hooks;
}

// The two hook tables built above, installed as the areas' installers are.
void install_ui_game_hooks_of_program() { install_ui_game_hooks(ui_game_hooks_of_program()); }
// The installer list holds plain functions without parameters or result, while the area's own
// installer takes the finished table. This wrapper, like the one before it, builds the table at
// the moment of the call and passes it on, so repeating the installation starts from a newly built
// table.
void install_app_hooks_of_program() { install_app_area_hooks(app_hooks_of_program()); }

// Text areas without a handler of their own (the home page's paragraphs,
// its task list and shortlist) open their links as the link buttons do.
void install_hyper_text_link_handler() { hyper_text_link_handler = open_tagged_link; }

}  // namespace

// Writes the function's name once and uses it twice, as text and as pointer:
// PROGRAM_INSTALLER(install_reports) becomes {"install_reports", install_reports}. The name in the
// list therefore cannot drift from the function when one is renamed. The macro is undefined again
// right after the list.
#define PROGRAM_INSTALLER(install) PROGRAM_LINK_INSTALLER{#install, install}

const std::vector<PROGRAM_LINK_INSTALLER> &program_link_installers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and every caller sees the same list. Making the list stores pointers only and runs no
    // installer. The order of the entries is the order of the calls: an installer that relies on
    // another's links has to stand below it, so a new entry belongs at its area's level rather
    // than simply at the end.
    static const std::vector<PROGRAM_LINK_INSTALLER> installers = {
        PROGRAM_INSTALLER(install_game_progress_dialog),
        PROGRAM_INSTALLER(install_ui_game_hooks_of_program),
        PROGRAM_INSTALLER(install_app_hooks_of_program),
        PROGRAM_INSTALLER(install_dialogs),
        PROGRAM_INSTALLER(install_game_engine),
        PROGRAM_INSTALLER(install_commentary),
        PROGRAM_INSTALLER(install_front_office),
        PROGRAM_INSTALLER(install_text_handlers),
        PROGRAM_INSTALLER(install_news_links),
        PROGRAM_INSTALLER(install_faces_links),
        PROGRAM_INSTALLER(install_setup_area),
        PROGRAM_INSTALLER(install_history_import_links),
        PROGRAM_INSTALLER(install_reports),
        PROGRAM_INSTALLER(install_export_links),
        PROGRAM_INSTALLER(install_online_links),
        PROGRAM_INSTALLER(install_live_game_links),
        PROGRAM_INSTALLER(install_player_views),
        PROGRAM_INSTALLER(register_page_constructors),
        PROGRAM_INSTALLER(install_manager_pages),
        PROGRAM_INSTALLER(install_coach_pages),
        PROGRAM_INSTALLER(install_world_editor_commands),
        PROGRAM_INSTALLER(install_team_pages),
        PROGRAM_INSTALLER(install_player_pages),
        PROGRAM_INSTALLER(install_info_pages),
        PROGRAM_INSTALLER(install_start_pages),
        PROGRAM_INSTALLER(install_frame_commands),
        PROGRAM_INSTALLER(install_league_pages),
        PROGRAM_INSTALLER(install_league_stats_pages),
        PROGRAM_INSTALLER(install_transactions_pages),
        PROGRAM_INSTALLER(install_browser_panel_links),
        PROGRAM_INSTALLER(install_page_history_commands),
        PROGRAM_INSTALLER(install_defined_page_command),
        PROGRAM_INSTALLER(install_message_panel_links),
        PROGRAM_INSTALLER(install_database_links),
        PROGRAM_INSTALLER(install_hyper_text_link_handler),
    };
    return installers;
}

#undef PROGRAM_INSTALLER

void install_all_links()
{
    // Nothing guards against a second call, which would run every installer again, so each of them
    // should tolerate being repeated. Installers return nothing, so a failure cannot be reported
    // through this loop. Call it before any code that goes through the hooks, since until then
    // they have not been set by this list.
    for (const PROGRAM_LINK_INSTALLER &installer : program_link_installers())
        installer.install();
}
