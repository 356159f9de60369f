// schedule_actions.cpp - what the schedule page's buttons, menus, tabs and
// game boxes do: change the day or tab, steer the real-time day, play,
// manage, watch or resume a game, open its replay, box score or log, write
// its recap and set up the broadcast.
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "dialogs/game/edit_recap_dialog.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/online/broadcast_dialog.h"
#include "engine/box_score.h"
#include "engine/game.h"
#include "engine/game_log.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "pages/league/game_box.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "pages/live_game/open_game_page.h"
#include "pages/live_game/replay_page.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "reports/engine/game_log_page.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

namespace {

// The game id a command carries inside its range, or -1.
int32_t schedule_game_in_range(int32_t command, int32_t base)
{
    // The command is the range's base plus a game id: 600042 against the base 600000 gives 42. A
    // command below the base gives a negative difference and one past the span a number too large,
    // and both come back as -1.
    const int32_t id = command - base;
    return id >= 0 && id < SCHEDULE_GAME_ID_SPAN ? id : -1;
}

// Neither the clock nor the live scoreboard jump after a change of speed.
void reset_speed_ticks(WORLD *world)
{
    // One reading serves the three marks, so they start again from the same moment.
    const uint64_t now = get_tick_count_ms();
    world->real_time_last_step_ms = world->real_time_last_ticker_ms = world->real_time_last_broadcast_ms = now;
}

// The in-game browser on a written page; 0 while none is installed.
int open_schedule_file_in_browser(const std::unique_ptr<FOLDER> &folder, const std::string &name)
{
    if (!global_command_link.open_browser_page || !folder)
        return PMC_NOTHING;
    return global_command_link.open_browser_page(*folder, name.c_str());
}

// The page's file is named after the id, so game 42 opens game_box_42.html.
int open_box_score(int32_t game_id)
{
    if (!app_state.database)
        return PMC_NOTHING;
    const int code = open_schedule_file_in_browser(app_state.database->box_scores_folder,
                                     "game_box_" + std::to_string(game_id) + ".html");
    // Without a browser or a folder the helper has returned PMC_NOTHING, which passes through
    // quietly. With both present, any code but PMC_INSTALL_PAGES means the page could not be made,
    // and that ends the program.
    if (global_command_link.open_browser_page && app_state.database->box_scores_folder && code != PMC_INSTALL_PAGES)
        fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::handle_page - unable to create browser page");
    return code;
}

// The day's running game the extra word names, or null.
GAME *running_game(const WORLD *world, intptr_t extra)
{
    // The extra word is a GAME's address kept in a button. It is compared as a number with the
    // games in progress and not followed, so the address of a game that has ended simply finds no
    // match. A null world or a zero word ends the loop before its first pass.
    for (int32_t i = 0; world && extra && i < world->games_in_progress.count(); ++i)
        if (reinterpret_cast<intptr_t>(world->games_in_progress.get(i)->game) == extra)
            return world->games_in_progress.get(i)->game;
    return nullptr;
}

}  // namespace

// Searches the page's own list, so the id of a game that is not in it gives null even if the
// schedule has such a game. Callers test for null before they use the result.
SCHEDULED_GAME *LEAGUE_SCHEDULE_PAGE::listed_game(int32_t game_id) const
{
    for (int32_t i = 0; i < games.count(); ++i) {
        auto *game = games.get_as<SCHEDULED_GAME>(i);
        if (game && game->game_id == game_id)
            return game;
    }
    return nullptr;
}

// Plays the whole list when the id is negative, as "play today" asks with -1, and otherwise the
// one game with that id. Games are taken in list order.
int LEAGUE_SCHEDULE_PAGE::play_listed_games(int32_t only_game_id)
{
    for (int32_t i = 0; i < games.count(); ++i) {
        auto *game = games.get_as<SCHEDULED_GAME>(i);
        // A game finished since the page was built is never played twice.
        if (!game || game->played || (only_game_id >= 0 && game->game_id != only_game_id))
            continue;
        game_engine_link.sim_a_game(game);
    }
    // The standings are worked out once, after the loop, so that they count all the games just
    // played.
    if (LEAGUE *league = app_state.database ? app_state.database->get_league(app_state.current_league_id) : nullptr)
        league->compute_standings();
    return PMC_REBUILD_PAGE;
}

// Serves the manage, watch and resume commands, which differ here in the resume flag alone. It
// tests the game afresh instead of relying on the button that was drawn.
int LEAGUE_SCHEDULE_PAGE::show_game(int32_t game_id, bool resume)
{
    SCHEDULED_GAME *game = listed_game(game_id);
    // The box's rule holds when the click arrives: the day, the manager's
    // rights or the real-time day may have moved since the box was built.
    if (!game || game->played || preview_buttons(*game) == GAME_BOX_BUTTONS::NONE)
        return PMC_NOTHING;
    const int code = open_game_page(wm_toolkit.page_manager, game);
    // PMC_NOTHING means no game page came up. For a resume the user is told so; for the other
    // commands the page just stays as it is.
    if (code == PMC_NOTHING && resume)
        show_help_box(0, -1, "Error!", "Could not restore game.");
    return code;
}

// Plays up to the day shown on the page, by one of two ways that the user's auto-play setting
// chooses: a simulation started through start_simulation, or a direct run of the league inside
// this call.
int LEAGUE_SCHEDULE_PAGE::play_to_selected_date(intptr_t extra)
{
    if (app_state.local_user.auto_play_shows_standings) {
        // PMC_INSTALL_PAGES means another page now takes over, so this one returns at once and
        // leaves its date and games alone. Any other code goes on to the refresh below.
        const int code = start_simulation(SIM_TARGET{SIM_TARGET_DATE, static_cast<int32_t>(extra), selected_date});
        if (code == PMC_INSTALL_PAGES)
            return code;
    } else if (WORLD *world = get_loaded_world()) {
        auto_play_league_to_date(world, league_id, selected_date);
    }
    // The simple day loop ran here: the page shows the day it reached.
    if (const WORLD *world = get_loaded_world())
        selected_date = world->current_date;
    // Comes after the date has been moved, since the list has to belong to the day the page now
    // shows.
    load_games();
    return PMC_REBUILD_ALL_PAGES;
}

// A speed of 0 is the paused state, and the saved speed remembers what to return to. Pausing at
// speed 3 saves 3 and sets 0; the next toggle finds 0 and puts 3 back. The speed argument is not
// used for a toggle.
int LEAGUE_SCHEDULE_PAGE::change_speed(int32_t speed, bool toggle)
{
    WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    if (toggle && world->real_time_speed != 0) {
        world->real_time_saved_speed = world->real_time_speed;
        world->real_time_speed = 0;
    } else if (toggle) {
        world->real_time_speed = world->real_time_saved_speed;
    } else {
        // A chosen speed goes into both fields, so choosing 5 while paused runs at 5 at once, and
        // a later pause returns to 5 and not to the older value.
        world->real_time_saved_speed = world->real_time_speed = speed;
    }
    // Runs after the toggle and the direct choice alike, so time spent paused is not counted as
    // time to catch up.
    reset_speed_ticks(world);
    // The rebuild is asked for through these marks, which cover the other pages too; the returned
    // PMC_NOTHING therefore does not mean that the screen stays as it is.
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
    return PMC_NOTHING;
}

// Writes the log page first and gets its file name back; an empty name means there is no log to
// show.
int LEAGUE_SCHEDULE_PAGE::open_game_log(int32_t game_id)
{
    const std::string name = make_game_log_page(game_id);
    if (name.empty()) {
        error_msgbox("This game log has not been stored!");
        return PMC_NOTHING;
    }
    if (!global_command_link.open_browser_page)
        return PMC_NOTHING;
    const int code = open_schedule_file_in_browser(app_state.database->game_logs_folder, name);
    // A failure here is reported in a message box and the program goes on, unlike a failed box
    // score. A missing logs folder ends here too, because the helper then returns PMC_NOTHING.
    if (code != PMC_INSTALL_PAGES)
        error_msgbox("LEAGUE_SCHEDULE_PAGE::handle_page - unable to create browser page");
    return code;
}

// Tells events apart in three steps: by the widget that sent them, then by fixed command, then by
// the range the command falls in. The returned code tells the caller whether to rebuild this page,
// rebuild all pages or show an installed one.
int LEAGUE_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // The test for a null source matters: while panel_frame is still null, a command without a
    // source would otherwise compare equal and be taken for a tab change. The extra word carries
    // the number of the chosen tab.
    if (source && source == panel_frame) {
        // Another tab starts on the current date.
        auto *page = new (std::nothrow) LEAGUE_SCHEDULE_PAGE(manager, static_cast<int32_t>(extra));
        if (!page)
            fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::handle_page - unable to create page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    // The selector pointer starts as null and is set when the "Scores" tab is built, so a null
    // source must be ruled out here as well.
    if (source && source == date_selector) {
        selected_date = date_selector->get_date();
        return PMC_REBUILD_PAGE;
    }
    WORLD *world = get_loaded_world();
    switch (command) {
    case SCHEDULE_HIDE_SCORES:
        // A source of another type leaves the flag as it was; the area is marked for a rebuild
        // either way.
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
            hide_scores = box->is_checked();
        mark_area_changed();
        return PMC_NOTHING;
    case SCHEDULE_NEXT_DAY: selected_date.add_days(1); return PMC_REBUILD_PAGE;
    case SCHEDULE_PREVIOUS_DAY: selected_date.subtract_days(1); return PMC_REBUILD_PAGE;
    case SCHEDULE_JUMP_TO_TODAY:
        if (world)
            selected_date = world->current_date;
        return PMC_REBUILD_PAGE;
    case SCHEDULE_WRITE_RECAP: {
        auto *dialog = new (std::nothrow) EDIT_RECAP_DIALOG(static_cast<int32_t>(extra));
        if (!dialog)
            fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::handle_page - unable to create recap dialog");
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    // The 0 is a filler, as a toggle takes its speed from the world's saved one.
    case SCHEDULE_PAUSE: return change_speed(0, true);
    case SCHEDULE_SPEED: {
        const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
        // A list box gives its selected value; any other sender passes the speed in the extra
        // word.
        return change_speed(static_cast<int32_t>(list ? list->get_selected_value() : extra), false);
    }
    case SCHEDULE_BROADCAST: {
        auto *dialog = new (std::nothrow) BROADCAST_DIALOG();
        if (!dialog)
            fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::handle_page - unable to create broadcast dialog");
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case SCHEDULE_PLAY_TO_SELECTED_DATE: return play_to_selected_date(extra);
    case SCHEDULE_PLAY_TODAY: return play_listed_games(-1);
    case SCHEDULE_PLAY_LIVE_GAME:
        return extra ? open_game_page(wm_toolkit.page_manager, reinterpret_cast<GAME *>(extra)) : PMC_NOTHING;
    case SCHEDULE_LIVE_BOX_SCORE: {
        // An item built before its game ended may still be clicked: only a
        // game still running is read.
        GAME *game = running_game(world, extra);
        // The scheduled game supplies the id that names the file, so a game without one has no
        // page to open.
        if (!game || !game->scheduled_game)
            return PMC_NOTHING;
        // Both files are written before the page is opened, so the browser shows the game as it
        // stands at the click.
        write_box_score(game, true);
        write_game_log_file(game);
        return open_box_score(game->scheduled_game->game_id);
    }
    default: break;
    }
    // From here on a command is a base plus a game id. The ranges are tried in turn and the first
    // match returns, so a new base has to keep its whole span clear of the others.
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_MANAGE_BASE); id >= 0)
        return show_game(id, false);
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_QUICK_PLAY_BASE); id >= 0) {
        const SCHEDULED_GAME *game = listed_game(id);
        // Stricter than show_game, which accepts any buttons but NONE: quick play needs a game
        // that the box offers as the user's own.
        if (!game || game->played || preview_buttons(*game) != GAME_BOX_BUTTONS::OWN_GAME)
            return PMC_NOTHING;
        return play_listed_games(id);
    }
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_BOX_SCORE_BASE); id >= 0)
        return open_box_score(id);
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_LOG_BASE); id >= 0)
        return open_game_log(id);
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_WATCH_BASE); id >= 0)
        return show_game(id, false);
    // The replay is looked up by file name, replay_42.rpl for game 42, so the game need not be on
    // the page's list.
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_REPLAY_BASE); id >= 0) {
        if (!app_state.database || !app_state.database->replays_folder)
            return PMC_NOTHING;
        return open_replay_page(wm_toolkit.page_manager, *app_state.database->replays_folder,
                                ("replay_" + std::to_string(id) + ".rpl").c_str());
    }
    if (const int32_t id = schedule_game_in_range(command, SCHEDULE_RESUME_BASE); id >= 0)
        return show_game(id, true);
    return PMC_NOTHING;
}
