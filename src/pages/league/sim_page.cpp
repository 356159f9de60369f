// sim_page.cpp - the simulation page: its frame, its loop of a frame's
// worth of games and one day step per empty day, and the hand-back when it
// ends.
#include "pages/league/sim_page.h"

#include <chrono>
#include <cstdio>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "dialogs/game/sim_dialog.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_engine_link.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/page_factory.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Plays the schedule forward in short slices, so the screen can update between them.
// start_simulation either runs auto_play_to_date with no page or opens a SIM_PAGE, whose monitor
// plays games from todays_games until the frame's time is used up. When that list empties it is
// refilled from the schedule, and a day with nothing left to play gets the day step. Once the
// target, an interrupt or a failed step sets done, monitor goes to end_simulation. Leaving that
// way or by the stop button must first restore the bars start_simulation changed.
std::string long_date(const CALENDAR_DATE &date)
{
    return get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, date).c_str();
}

std::string team_name(int32_t team_id)
{
    const TEAM *team = app_state.database ? app_state.database->get_team(team_id) : nullptr;
    return team ? team->get_name(true).c_str() : "";
}

// The page after the simulation: a new schedule page on today's date.
int show_schedule_page(PAGE_MANAGER *manager)
{
    // The nothrow form returns null on a failed allocation, which lets the message below be shown
    // instead of an exception being thrown.
    auto *page = new (std::nothrow) LEAGUE_SCHEDULE_PAGE(manager, SCHEDULE_TAB_SCORES);
    if (!page)
        fatal_exit_with_message("SIM_PAGE - unable to create league schedule page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

}  // namespace

SIM_PAGE::SIM_PAGE(PAGE_MANAGER *page_manager, int32_t target_kind, int32_t argument, CALENDAR_DATE date)
    : PAGE_BASE(page_manager, SIMULATION_PAGE_ID), league_id(app_state.current_league_id)
{
    target.kind = target_kind;
    target.argument = argument;
    target.date = date;
}

bool SIM_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared first because set_progress_title and handle_page test these pointers before using
    // them.
    frame = nullptr;
    stop_button = nullptr;
    content_area = nullptr;
    DATABASE *database = app_state.database;
    league_id = app_state.current_league_id;
    // The fallback to the main league is written back to app_state too, so page and program agree
    // on the league. Without a main league the id stays as it was.
    if (database && !database->get_league(league_id))
        if (LEAGUE *main_league = database->get_main_league())
            app_state.current_league_id = league_id = main_league->league_id;
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "Simulating",
                                           nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("SIM_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    content_area = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, frame->get_content_width() - 1,
                                 frame->get_content_height() - 1, "");
    frame->content()->add_child(content_area, true);
    // Built once here and again by monitor after each day step that doesn't end the simulation.
    build_panel();
    stop_button = new WM_BUTTON(SIM_PAGE_STOP, page_owner_callback, 0, 0, -1, -1, skin_style_set("PANEL_BUTTON"),
                                "Stop Auto-Play (ESC)");
    // A refused button has no parent to own it, so it is deleted here; the null then makes
    // handle_page ignore whatever it is sent.
    if (!frame->add_holder_object(stop_button)) {
        delete stop_button;
        stop_button = nullptr;
    }
    if (!set_title("Simulating...", "")) {
        error_msgbox("SIM_PAGE::create_page - unable to set title");
        return true;
    }
    // The page after the simulation takes this page's history entry.
    if (manager && manager->areas)
        manager->areas[AREA_CONTENT].current_slot().keep = 0;
    return true;
}

// Takes the day's games from the whole schedule, whatever their league. Without a world the list
// ends up empty and the total 0.
void SIM_PAGE::fill_todays_games(const CALENDAR_DATE &day)
{
    todays_games.clear();
    WORLD *world = get_loaded_world();
    for (int32_t i = 0; world && i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (game && !game->deleted && !game->played && game->get_date().same_day(day))
            todays_games.add(game);
    }
    games_done = 0;
    games_total = todays_games.count();
}

bool SIM_PAGE::play_next_game()
{
    auto *game = todays_games.get_as<SCHEDULED_GAME>(0);
    // A game played since the list was filled isn't simulated again but still counts as done.
    if (!game->played && game_engine_link.sim_a_game)
        game_engine_link.sim_a_game(game);
    // An interrupt drops the day's remaining games and returns false, which ends the simulation in
    // monitor; the game at hand isn't counted.
    if (is_sim_interrupt_raised()) {
        todays_games.clear();
        return false;
    }
    ++games_done;
    todays_games.remove(0);
    return true;
}

int SIM_PAGE::monitor()
{
    WORLD *world = get_loaded_world();
    if (!world)
        done = true;
    // Kept as a copy because the day step may move the world's date; the title and the target
    // check after it still need the day just played.
    const CALENDAR_DATE day_start = world ? world->current_date : CALENDAR_DATE();
    if (!done && sim_date_reached(*world, target))
        done = true;
    if (!done) {
        if (world->real_time_running)
            world->finish_real_time_games();
        const auto begun = std::chrono::steady_clock::now();
        const auto budget = std::chrono::milliseconds(frame_budget_ms);
        // Only the frame's last game is seen in the title: the others'
        // titles are not made.
        const SCHEDULED_GAME *last_game = nullptr;
        // The time is checked after a game, so a call with games waiting plays at least one. With
        // a budget of 50 ms and games of 20 ms the checks fall at 20, 40 and 60, giving three
        // games; a budget of 0 gives one.
        while (todays_games.count() > 0) {
            last_game = todays_games.get_as<SCHEDULED_GAME>(0);
            if (!play_next_game()) {
                done = true;
                last_game = nullptr;
                break;
            }
            if (frame_budget_ms == 0 || std::chrono::steady_clock::now() - begun >= budget)
                break;
        }
        if (last_game)
            set_progress_title(last_game, games_done, games_total, day_start);
        // An empty list doesn't prove the day is over, as it is also empty before its first
        // filling. The refill decides: games it finds are played from the next call on, otherwise
        // the day step runs in this one.
        if (!done && todays_games.count() == 0) {
            fill_todays_games(day_start);
            if (todays_games.count() == 0) {
                if (!run_auto_play_day_step(world, false))
                    done = true;
                else if (sim_target_reached(*world, target, day_start))
                    done = true;   // the page goes now: a new panel would never be seen
                else
                    build_panel();
                set_progress_title(nullptr, 0, 0, day_start);
            }
        }
    }
    if (done)
        return end_simulation();
    return keys();
}

int SIM_PAGE::keys()
{
    acquire_key_buffer();
    if (last_key == VK_BACK)
        last_key = -1;
    const bool help_key = last_key == VK_F1 && get_dialog_count() == 0;
    if (help_key)
        last_key = -1;
    release_key_buffer();
    const auto take_request = ui_game_hooks().take_help_request;
    // The order of the tests matters: take_request isn't called while a dialog is open or when F1
    // already asks for help, so a pending request isn't taken then.
    if (get_dialog_count() == 0 && (help_key || (take_request && take_request())))
        open_page_help();
    return PMC_NOTHING;
}

int SIM_PAGE::end_simulation()
{
    restore_bars_after_simulation();
    PAGE_AREA &area = manager->areas[AREA_CONTENT];
    // A page kept alive under this one comes back as it was left.
    if (area.current > 0 && area.history[area.current - 1].data && manager->go_to_history_entry(area.current - 1)) {
        schedule_jump_to_today = true;
        return PMC_INSTALL_PAGES;
    }
    // Else the page shown before: the recent list never takes this page.
    PAGE_LINK link;
    // A link that can't be turned into a page falls through to a new schedule page.
    if (APP_FRAMEWORK::get_recent_page_link_count() > 0 && APP_FRAMEWORK::get_recent_page_link(0, &link))
        if (WM_PAGE_BASE *page = create_page_from_link(manager, link)) {
            page->install(1);
            return PMC_INSTALL_PAGES;
        }
    return show_schedule_page(manager);
}

int SIM_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int SIM_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t, intptr_t)
{
    // The button is known by its pointer, not by the command. Unlike end_simulation, stopping goes
    // straight to a new schedule page and ignores the history.
    if (!stop_button || source != stop_button)
        return PMC_NOTHING;
    // Stop leaves the day's other games to the day step.
    restore_bars_after_simulation();
    return show_schedule_page(manager);
}

void SIM_PAGE::set_progress_title(const SCHEDULED_GAME *game, int32_t done_count, int32_t total,
                                  const CALENDAR_DATE &date)
{
    std::string text = "SIMULATING... " + long_date(date);
    if (game) {
        char share[32];
        // 100.0 forces a floating division: 5 of 12 games gives "41.7". A total of 0 gives "0.0"
        // rather than dividing by zero.
        std::snprintf(share, sizeof share, "%.1f", total > 0 ? done_count * 100.0 / total : 0.0);
        const LEAGUE *league = app_state.database ? app_state.database->get_league(game->league_id) : nullptr;
        text += std::string(" (") + share + "%) - " + (league ? league->abbr.c_str() : "") + ": "
                + team_name(game->away_team) + " @ " + team_name(game->home_team) + "...";
    }
    if (frame)
        frame->set_title(text.c_str());
}

// Answers the two refreshes with false in start_simulation, so both ways off the page call it.
void restore_bars_after_simulation()
{
    LOWER_AREA_PAGE::refresh_buttons(true);
    UPPER_AREA_PAGE::refresh_date(true);
}

int start_simulation(const SIM_TARGET &target)
{
    WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    // With the setting off the bars aren't touched here, so nothing has to be restored afterwards.
    if (!app_state.local_user.auto_play_shows_standings) {
        auto_play_to_date(world, target);
        return PMC_NOTHING;
    }
    LOWER_AREA_PAGE::refresh_buttons(false);
    UPPER_AREA_PAGE::refresh_date(false);
    auto *page = new (std::nothrow) SIM_PAGE(wm_toolkit.page_manager, target.kind, target.argument, target.date);
    if (!page)
        fatal_exit_with_message("SIM_PAGE - unable to create simulation page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
