// top_bar_menus.cpp - the entries of the top bar's League, Manager and
// Auto-Play menus that open pages of the areas above the bar, the top bar's
// mail count and the bottom bar's buttons.
#include "pages/frame/top_bar_menus.h"

#include <new>
#include <utility>
#include <string>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/stats_choices.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "dialogs/game/select_date_dialog.h"
#include "dialogs/game/sim_target.h"
#include "pages/league/history_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "pages/league/standings_page.h"
#include "pages/league/vote_page.h"
#include "pages/league/world_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/live_game/open_game_page.h"
#include "pages/league_stats/spring_page.h"
#include "pages/manager/available_jobs_page.h"
#include "pages/manager/general_manager_stats_page.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/news_page.h"
#include "pages/transactions/transactions_page.h"
#include "platform/ptr_array.h"
#include "reports/engine/almanac.h"
#include "ui/game/date_selector.h"
#include "ui/game/dialog_base.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/top_bar_commands.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// The command numbers of the entries, apart from the frame's own and from
// the answers of the bar's dialogs, which reach the bar's handle too;
// "Spring Coverage" and "Preseason Predictions" keep their own.
enum TOP_BAR_MENU_COMMAND : int32_t {
    // The numbers from 2300 to 2384 stay clear of the frame's own (up to 2045), of its managers
    // dialog (2101 and 2102) and of the date dialog's answers (2390 and 2391). A new entry must
    // keep clear of them as well.
    MC_STANDINGS = 2300,
    MC_LEAGUE_STATS = 2301,
    MC_LEAGUE_HISTORY = 2302,
    MC_LEAGUE_NEWS = 2303,
    MC_LEAGUE_TRANSACTIONS = 2304,
    MC_GAME_HOME_SCREEN = 2305,
    MC_EXPLORE_WORLD = 2306,
    MC_SPRING_COVERAGE = 30,
    MC_PRESEASON_PREDICTIONS = 123,
    MC_MANAGER_HOME = 2310,
    MC_MANAGER_OPTIONS = 2311,
    MC_MAILBOX = 2312,
    MC_OWN_TEAM = 2313,
    MC_MANAGER_HISTORY = 2314,
    MC_GENERAL_MANAGER_STATS = 2315,
    MC_AVAILABLE_JOBS = 2316,
    MC_NEXT_WEEK = 2320,
    MC_NEXT_MONTH = 2321,
    MC_NEXT_YEAR = 2322,
    MC_END_OF_PLAYOFFS = 2323,
    MC_NEXT_GAME = 2324,
    MC_PLAY_NEXT_GAME = 2325,
    MC_PLAY_TO_DATE = 2326,
    MC_REAL_TIME_DAY = 2327,
    MC_HELP = 2330,
    MC_MAIL_COUNT = 2331,
    MC_GENERATE_ALMANAC = 2332,
    MC_BOTTOM_GAME_HOME = 2340,
    MC_BOTTOM_LEAGUE_HOME = 2341,
    MC_BOTTOM_OWN_TEAM = 2342,
    MC_BOTTOM_NEWS = 2343,
    // With EVENT_SLOTS at 16 the entries take 2350 to 2365. More than 20 slots would run into the
    // transactions tabs at 2370.
    MC_EVENT_FIRST = 2350,   // and one more for each pending event's entry
    // The nine tabs take 2370 to 2378, which leaves 2379 and 2380 before MC_PLAYOFFS.
    MC_TRANSACTIONS_FIRST = 2370,   // and one more for each tab of the sub-menu
    MC_PLAYOFFS = 2381,
    MC_AWARDS_VOTE = 2382,
    MC_ALLSTAR_BALLOT = 2383,
    MC_CHAMPIONS = 2384,
};

constexpr int32_t SPRING_COVERAGE_TAB = 1, PRESEASON_PREDICTIONS_TAB = 5;

bool menu_game_loaded()
{
    // The other tests in this file build on this one, and code that uses the database or the world
    // relies on it having passed.
    return app_state.database && app_state.database->world;
}

// Null covers both no game and no active manager, so callers need only one check.
const HUMAN_MANAGER *menu_playing_manager()
{
    return menu_game_loaded() ? app_state.database->active_human_manager : nullptr;
}

bool menu_manager_playing()
{
    return menu_playing_manager() != nullptr;
}

bool menu_manager_has_team()
{
    // A manager can be active without a team; his team_id is then not above 0, and the entries
    // that need a team stay off.
    const HUMAN_MANAGER *manager = menu_playing_manager();
    return manager && manager->team_id > 0;
}

// A global command the pages installed; nothing while none is.
int run_global(GLOBAL_COMMAND command, intptr_t extra = 0)
{
    // The links are filled in while the program installs its commands. Calling through here makes
    // an empty link do nothing instead of jumping through a null pointer.
    return command ? command(nullptr, extra) : PMC_NOTHING;
}

int open_standings() { return open_league_standings_page(1); }

// The statistics open on the whole league and every player, whatever the
// page showed last.
int open_league_stats()
{
    // The choices are shared state that outlives the page, so they are set before the page is
    // opened.
    stats_choices.stats_league_scope_choice = -1;
    stats_choices.stats_players_choice = 0;
    return open_league_stats_page(1);
}

int open_history() { return open_league_history_page(HISTORY_TAB_HISTORY); }
int open_news() { return open_league_news_page(NEWS_TAB_READ, 0); }
// This opens the same tab as the "Free Agents" entry of the Transactions Center sub-menu.
int open_transactions() { return open_transactions_page(TT_FREE_AGENTS, 0, 0); }
// The transactions page's tabs the frame bars open it on, one entry each.
template <int32_t TAB> int open_transactions_tab() { return open_transactions_page(TAB, 0, 0); }

int open_playoffs() { return open_league_standings_page(STANDINGS_TAB_PLAYOFFS); }
int open_awards_vote() { return open_vote_page(VOTE_TAB_AWARDS); }
int open_allstar_ballot() { return open_vote_page(VOTE_TAB_ALLSTARS); }
int open_champions() { return open_league_history_page(HISTORY_TAB_CHAMPIONS); }

int open_game_home_screen() { return open_world_page(WORLD_TAB_HOME); }
int open_explore_world() { return open_world_page(WORLD_TAB_NATIONS); }
int open_spring_coverage() { return open_spring_page(SPRING_COVERAGE_TAB); }
int open_preseason_predictions() { return open_spring_page(PRESEASON_PREDICTIONS_TAB); }
int open_home() { return open_manager_home_page(MANAGER_VIEW_HOME); }
int open_options() { return open_manager_home_page(MANAGER_VIEW_OPTIONS); }
int open_mailbox() { return open_manager_news_page(MANAGER_NEWS_VIEW, 0); }

int open_own_team()
{
    // The manager is looked up again when the command runs, and his team's id travels in the
    // command's extra word.
    const HUMAN_MANAGER *manager = menu_playing_manager();
    return manager ? run_global(global_command_link.open_team_page, manager->team_id) : PMC_NOTHING;
}

int open_history_of_manager() { return open_manager_history_page(1); }
int open_gm_stats() { return open_general_manager_stats_page(); }
int open_jobs() { return open_available_jobs_page(); }
int play_next_week() { return run_global(global_command_link.simulate_next_week); }
int play_next_month() { return run_global(global_command_link.simulate_next_month); }
int play_next_year() { return run_global(global_command_link.simulate_next_year); }
int play_to_end_of_playoffs() { return run_global(global_command_link.simulate_to_end_of_playoffs); }

// Today's games played live on the schedule's coverage, while no live day
// runs already.
bool real_time_day_possible()
{
    // A second live day must not start while one runs, so the entry is off until real_time_running
    // is cleared.
    return menu_game_loaded() && !app_state.database->world->real_time_running;
}

int play_today_in_real_time() { return run_global(global_command_link.start_real_time_day); }

// The end of the playoffs is ahead until the league reaches its offseason.
bool playoffs_ahead()
{
    // The comparison relies on the order of the league states: those before LEAGUE_STATE_OFFSEASON
    // count as still having the playoffs ahead. Without a current league the answer is no.
    const LEAGUE *league = menu_game_loaded() ? app_state.database->get_league(app_state.current_league_id) : nullptr;
    return league && league->league_state < LEAGUE_STATE_OFFSEASON;
}

// The manager's unread messages: personal mail or news.
int unread_messages(bool personal)
{
    // Checked first because the query below needs the database and is made for a playing manager.
    if (!menu_manager_playing())
        return 0;
    PTRARRAY unread;
    get_manager_messages(*app_state.database, &unread, MESSAGE_FILTER_ALL, true, 0);
    int count = 0;
    // A delivery of 0 counts as personal mail and any other value as news, so each unread message
    // falls into exactly one of the two counts. Five messages with deliveries 0, 0, 1, 2 and 0
    // give "Mail (3)" and "News (2)".
    for (int32_t i = 0; i < unread.count(); ++i)
        count += (unread.get_as<MAIL_MESSAGE>(i)->delivery == 0) == personal ? 1 : 0;
    return count;
}

// The table holds this function and not a fixed text, so the number is counted anew whenever the
// caption is asked for. Each call goes through the messages again.
std::string mail_count_caption() { return "Mail (" + std::to_string(unread_messages(true)) + ")"; }
std::string news_button_caption() { return "News (" + std::to_string(unread_messages(false)) + ")"; }

// The manager's team's next game not played yet, from today on; null
// without one.
SCHEDULED_GAME *next_team_game()
{
    const HUMAN_MANAGER *manager = menu_playing_manager();
    // The tests for a later game and for a game today both rest on this result, so without a team
    // both entries are off.
    if (!manager || manager->team_id <= 0)
        return nullptr;
    WORLD &world = *app_state.database->world;
    SCHEDULED_GAME *next = nullptr;
    // One pass over the whole schedule keeps the earliest date found so far, so the schedule need
    // not be in date order.
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        SCHEDULED_GAME *game = world.schedule.get(i);
        // Empty slots and deleted or played games are passed over, and the team may be on either
        // side.
        if (!game || game->deleted || game->played
            || (game->home_team != manager->team_id && game->away_team != manager->team_id))
            continue;
        // Only dates before today are dropped, so a game today still counts. A later candidate
        // wins only with a strictly earlier date: of games on 5 May, 3 May and again 3 May, in
        // that order, the second is kept. On a day with two games this is the first unplayed one
        // in schedule order.
        const CALENDAR_DATE date = game->get_date();
        if (!date.is_set() || date.is_before(world.current_date)
            || (next && !date.is_before(next->get_date())))
            continue;
        next = game;
    }
    return next;
}

bool game_is_today(const SCHEDULED_GAME &game)
{
    // Uses the world without a check; the callers pass a game that next_team_game found, so one is
    // loaded.
    return game.get_date().same_day(app_state.database->world->current_date);
}

// Together with has_game_today this splits the next game in two: a game today must be played with
// "Play Next Game", and only a later one can be simulated up to. At most one of the two entries is
// on.
bool has_later_game()
{
    const SCHEDULED_GAME *game = next_team_game();
    return game && !game_is_today(*game);
}

bool has_game_today()
{
    const SCHEDULED_GAME *game = next_team_game();
    return game && game_is_today(*game);
}

// "... Your Next Game (" with the game's date and "vs" or "@" the opponent.
std::string next_game_caption()
{
    // Gives the bare caption when no game is left, since the caption may be asked for while the
    // entry is off.
    const SCHEDULED_GAME *game = next_team_game();
    if (!game)
        return "... Your Next Game";
    // The manager cannot be null here, because next_team_game finds a game only for a manager with
    // a team.
    const bool at_home = game->home_team == menu_playing_manager()->team_id;
    // The opponent is the side that is not the manager's team. If the database has no such team,
    // its name is left blank and the rest of the caption stands.
    const TEAM *opponent = app_state.database->get_team(at_home ? game->away_team : game->home_team);
    return std::string("... Your Next Game (") + get_date_text(DATE_STYLE_MONTH_DAY_YEAR, game->get_date()).c_str()
           + (at_home ? " vs " : " @ ") + (opponent ? opponent->get_name(false).c_str() : "") + ")";
}

int play_to_next_game()
{
    // Searched again at the moment of the click, as the world may have moved on since the menu was
    // drawn. The game travels by its id, not by pointer.
    const SCHEDULED_GAME *game = next_team_game();
    return game ? run_global(global_command_link.simulate_to_game, game->game_id) : PMC_NOTHING;
}

int play_next_game()
{
    // The date is tested again here although the entry has its own test, so a game on a later day
    // is never opened live from this command.
    SCHEDULED_GAME *game = next_team_game();
    return game && game_is_today(*game) ? open_game_page(wm_toolkit.page_manager, game) : PMC_NOTHING;
}

int open_league_home_of_current()
{
    // Unlike the League menu's own "League Home", which starts from the manager's league, this
    // button goes straight to the league last shown.
    return run_global(global_command_link.open_league_home_page, app_state.current_league_id);
}

// The date control: a date picked, then, unless the player said yes once
// before (the world keeps it), the question; Yes plays on to that date.
constexpr intptr_t PLAY_TO_DATE_OK = 2390, PLAY_TO_DATE_CANCEL = 2391;
// Set while the date dialog is open. It keeps a second one from opening, and the answer finds the
// dialog through it.
SELECT_DATE_DIALOG *date_dialog = nullptr;

int play_to_picked_date(const CALENDAR_DATE &date)
{
    WORLD &world = *app_state.database->world;
    // Today or an earlier date leaves nothing to play, so it ends here before any question is
    // asked.
    if (!date.is_after(world.current_date))
        return PMC_NOTHING;
    // Only a Yes is kept. After a No the question comes again the next time, and once the flag is
    // set the simulation starts without asking.
    if (!world.auto_play_confirmed) {
        if (msgbox("Auto-Play", "Do you want to auto-play to the selected date?", MSGBOX_YES_NO)
            != MSGBOX_ANSWER_YES)
            return PMC_NOTHING;
        world.auto_play_confirmed = 1;
    }
    return start_simulation(SIM_TARGET{SIM_TARGET_DATE, 0, date});
}

int answer_date_dialog(WM_SCREEN_OBJECT *, intptr_t command, intptr_t)
{
    // Other commands must leave before the pointer is cleared, or the open dialog could no longer
    // be answered.
    if (command != PLAY_TO_DATE_OK && command != PLAY_TO_DATE_CANCEL)
        return PMC_NOTHING;
    SELECT_DATE_DIALOG *dialog = date_dialog;
    // Cleared before the dialog closes, so that the date control can be opened again whatever
    // follows.
    date_dialog = nullptr;
    if (!dialog)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The date is copied out while the dialog still exists; after close the dialog must not be
    // read. The selector's date comes first, and the dialog's own stored date serves when it has
    // no selector.
    const CALENDAR_DATE picked =
        dialog->date_selector() ? dialog->date_selector()->get_date() : dialog->selected_date();
    dialog->close(command == PLAY_TO_DATE_OK ? 1 : 0);   // leaves the stack once it has closed
    // The world is checked once more because play_to_picked_date uses it directly. Cancel, or OK
    // without a game, reports the command as handled and starts nothing.
    return command == PLAY_TO_DATE_OK && menu_game_loaded() ? play_to_picked_date(picked) : PMC_HANDLED;
}

int open_date_control()
{
    if (date_dialog)
        return PMC_NOTHING;
    const DIALOG_BUTTON_SPEC ok = {"OK", PLAY_TO_DATE_OK, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_SPEC cancel = {"Cancel", PLAY_TO_DATE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE};
    // The dialog starts at the world's current date. Its buttons are answered by
    // answer_date_dialog, not by the top bar's reply, because it is added to the screen directly
    // and gets its own callback.
    date_dialog = new SELECT_DATE_DIALOG(ok, cancel, answer_date_dialog, app_state.database->world->current_date);
    date_dialog->set_title("Auto-Play to a Date");
    add_dialog_to_screen(date_dialog, nullptr, false);
    date_dialog->show(true);
    return PMC_NOTHING;
}

// The Auto-Play menu's event entries: the league's pending events, one
// slot each, as the schedule page's event menu lists them.
constexpr int EVENT_SLOTS = 16;

const LEAGUE_EVENT *auto_play_event(int slot)
{
    if (!menu_game_loaded())
        return nullptr;
    const LEAGUE *league = app_state.database->get_league(app_state.current_league_id);
    if (!league)
        return nullptr;
    // The list is built afresh for each slot and each call, so a caption and the action behind it
    // follow the events pending at that moment. With three events, slots 0 to 2 give an event and
    // slots 3 to 15 give null. Events beyond the sixteenth get no entry.
    const std::vector<const LEAGUE_EVENT *> events = auto_play_events(*app_state.database->world, *league);
    return slot < static_cast<int>(events.size()) ? events[static_cast<size_t>(slot)] : nullptr;
}

template <int SLOT> std::string event_caption()
{
    // A slot without an event has an empty caption.
    const LEAGUE_EVENT *event = auto_play_event(SLOT);
    return event ? auto_play_event_caption(*event) : std::string();
}

template <int SLOT> int play_to_event()
{
    // The event is looked up again on the click, and only its type goes to the command.
    const LEAGUE_EVENT *event = auto_play_event(SLOT);
    return event ? run_global(global_command_link.simulate_to_event, event->type) : PMC_NOTHING;
}

// Adds one entry per slot, from the first to the last, since a fold over the comma runs left to
// right. Slot 3 gets number 2353 with play_to_event<3> and event_caption<3>. The slot is a
// template argument because the table takes plain function pointers, which cannot carry a slot
// number. Only slot 0 gets the layout flag.
template <int... SLOTS> void add_event_entries(std::integer_sequence<int, SLOTS...>)
{
    (add_top_bar_command({TOP_BAR_MENU::AUTO_PLAY, "", MC_EVENT_FIRST + SLOTS, menu_game_loaded,
                          play_to_event<SLOTS>, SLOTS == 0, event_caption<SLOTS>}),
     ...);
}

// The League menu's two sub-menus: every tab of the transactions page a
// general manager works from, and the season's pages (the playoffs, the
// ballots, the champions). They follow the League menu's own entries.
void add_transactions_entries()
{
    const TOP_BAR_MENU league = TOP_BAR_MENU::LEAGUE;
    constexpr const char *TRANSACTIONS = "Transactions Center", *SEASON = "Season";
    // These entries use two more fields than the others: a caption function, null here because the
    // captions are fixed, and the name of the sub-menu they belong to. Offers and trades need a
    // manager with a team; the other tabs need only a loaded game.
    const TOP_BAR_COMMAND entries[] = {
        {league, "Free Agents", MC_TRANSACTIONS_FIRST, menu_game_loaded, open_transactions_tab<TT_FREE_AGENTS>, true,
         nullptr, TRANSACTIONS},
        {league, "Pending Offers", MC_TRANSACTIONS_FIRST + 1, menu_manager_has_team,
         open_transactions_tab<TT_PLAYER_OFFERS>, false, nullptr, TRANSACTIONS},
        {league, "Player Trade", MC_TRANSACTIONS_FIRST + 2, menu_manager_has_team, open_transactions_tab<TT_TRADE>,
         false, nullptr, TRANSACTIONS},
        {league, "Trading Block", MC_TRANSACTIONS_FIRST + 3, menu_game_loaded,
         open_transactions_tab<TT_TRADING_BLOCK>, false, nullptr, TRANSACTIONS},
        {league, "Waiver Wire", MC_TRANSACTIONS_FIRST + 4, menu_game_loaded, open_transactions_tab<TT_WAIVER_WIRE>,
         false, nullptr, TRANSACTIONS},
        {league, "Draft Pool", MC_TRANSACTIONS_FIRST + 5, menu_game_loaded, open_transactions_tab<TT_DRAFT_POOL>,
         false, nullptr, TRANSACTIONS},
        {league, "Draft Order", MC_TRANSACTIONS_FIRST + 6, menu_game_loaded, open_transactions_tab<TT_DRAFT_ORDER>,
         false, nullptr, TRANSACTIONS},
        {league, "Available Personnel", MC_TRANSACTIONS_FIRST + 7, menu_game_loaded,
         open_transactions_tab<TT_PERSONNEL>, false, nullptr, TRANSACTIONS},
        {league, "Offseason Center", MC_TRANSACTIONS_FIRST + 8, menu_game_loaded,
         open_transactions_tab<TT_OFFSEASON_CENTER>, false, nullptr, TRANSACTIONS},
        {league, "Playoffs", MC_PLAYOFFS, menu_game_loaded, open_playoffs, false, nullptr, SEASON},
        {league, "Award Voting", MC_AWARDS_VOTE, menu_game_loaded, open_awards_vote, false, nullptr, SEASON},
        {league, "All-Star Ballot", MC_ALLSTAR_BALLOT, menu_game_loaded, open_allstar_ballot, false, nullptr, SEASON},
        {league, "Champions", MC_CHAMPIONS, menu_game_loaded, open_champions, false, nullptr, SEASON},
    };
    for (const TOP_BAR_COMMAND &entry : entries)
        add_top_bar_command(entry);
}

// The season's almanac written now, as on 31 December, once the player has
// said the wait is his choice.
int generate_almanac_now()
{
    if (msgbox("Generate Almanac", "Do you really want to generate the almanac now? This will need some time, "
               "depending on your almanac settings and of the size of your league.", MSGBOX_YES_NO)
        != MSGBOX_ANSWER_YES)
        return PMC_NOTHING;
    // The year is that of the game's current date, not of the computer's clock. The reports are
    // written before this returns, hence the question above.
    generate_almanac_reports(app_state.database->world->current_date.year);
    return PMC_NOTHING;
}

// The page on screen answers the request as it answers F1.
int request_help()
{
    // Only a flag is raised here; the help opens later, when the page looks at it.
    app_state.help_requested = true;
    return PMC_NOTHING;
}

}  // namespace

void install_top_bar_menus()
{
    // The entries are added in the order they should stand in their menus, so moving a line or a
    // call below changes the menu.
    const TOP_BAR_MENU league = TOP_BAR_MENU::LEAGUE, manager = TOP_BAR_MENU::MANAGER,
                       play = TOP_BAR_MENU::AUTO_PLAY, game = TOP_BAR_MENU::GAME;
    const TOP_BAR_COMMAND entries[] = {
        {league, "Standings", MC_STANDINGS, menu_game_loaded, open_standings, true},
        {league, "League Statistics", MC_LEAGUE_STATS, menu_game_loaded, open_league_stats, false},
        {league, "League History", MC_LEAGUE_HISTORY, menu_game_loaded, open_history, false},
        {league, "League News", MC_LEAGUE_NEWS, menu_game_loaded, open_news, false},
        {league, "Transactions", MC_LEAGUE_TRANSACTIONS, menu_game_loaded, open_transactions, false},
        {league, "Spring Coverage", MC_SPRING_COVERAGE, menu_game_loaded, open_spring_coverage, false},
        {league, "Preseason Predictions", MC_PRESEASON_PREDICTIONS, menu_game_loaded, open_preseason_predictions,
         false},
        {league, "Game Home Screen", MC_GAME_HOME_SCREEN, menu_game_loaded, open_game_home_screen, true},
        {league, "Explore World", MC_EXPLORE_WORLD, menu_game_loaded, open_explore_world, false},
        {manager, "Manager Home", MC_MANAGER_HOME, menu_manager_playing, open_home, false},
        {manager, "Manager Options", MC_MANAGER_OPTIONS, menu_manager_playing, open_options, false},
        {manager, "Mailbox", MC_MAILBOX, menu_manager_playing, open_mailbox, false},
        {manager, "My Team", MC_OWN_TEAM, menu_manager_has_team, open_own_team, true},
        {manager, "Manager History", MC_MANAGER_HISTORY, menu_manager_playing, open_history_of_manager, true},
        {manager, "General Manager Stats", MC_GENERAL_MANAGER_STATS, menu_manager_playing, open_gm_stats, false},
        {manager, "Available Jobs", MC_AVAILABLE_JOBS, menu_manager_playing, open_jobs, false},
        {play, "... Next Week", MC_NEXT_WEEK, menu_game_loaded, play_next_week, false},
        {play, "... Next Month", MC_NEXT_MONTH, menu_game_loaded, play_next_month, false},
        {play, "... Next Year", MC_NEXT_YEAR, menu_game_loaded, play_next_year, false},
    };
    for (const TOP_BAR_COMMAND &entry : entries)
        add_top_bar_command(entry);
    // Comes after the loop so that both sub-menus follow the plain League entries.
    add_transactions_entries();
    // After the week, the month and the year: the events, then the rest.
    add_event_entries(std::make_integer_sequence<int, EVENT_SLOTS>());
    // A second table is needed because the event entries have to be added between "... Next Year"
    // and "... until Playoffs end". The entries with a last field get their caption from a
    // function at run time; the text beside it is the fixed one.
    const TOP_BAR_COMMAND more_entries[] = {
        {play, "... until Playoffs end", MC_END_OF_PLAYOFFS, playoffs_ahead, play_to_end_of_playoffs, true},
        {play, "... Your Next Game", MC_NEXT_GAME, has_later_game, play_to_next_game, true, next_game_caption},
        {play, "Play Next Game", MC_PLAY_NEXT_GAME, has_game_today, play_next_game, false},
        {play, "... until selected Date", MC_PLAY_TO_DATE, menu_game_loaded, open_date_control, true},
        {play, "Today in Real Time", MC_REAL_TIME_DAY, real_time_day_possible, play_today_in_real_time, true},
        {game, "Generate Almanac now", MC_GENERATE_ALMANAC, menu_game_loaded, generate_almanac_now, true},
        {game, "HELP (F1)", MC_HELP, nullptr, request_help, true},
        {TOP_BAR_MENU::TOP_BAR_BUTTONS, "Mail", MC_MAIL_COUNT, menu_manager_playing, open_mailbox, false,
         mail_count_caption},
        {TOP_BAR_MENU::BOTTOM_BAR, "Game Home", MC_BOTTOM_GAME_HOME, menu_game_loaded, open_game_home_screen, false},
        {TOP_BAR_MENU::BOTTOM_BAR, "League Home", MC_BOTTOM_LEAGUE_HOME, menu_game_loaded, open_league_home_of_current,
         false},
        {TOP_BAR_MENU::BOTTOM_BAR, "My Team", MC_BOTTOM_OWN_TEAM, menu_manager_has_team, open_own_team, false},
        {TOP_BAR_MENU::BOTTOM_BAR, "News", MC_BOTTOM_NEWS, menu_manager_playing, open_mailbox, false,
         news_button_caption},
    };
    for (const TOP_BAR_COMMAND &entry : more_entries)
        add_top_bar_command(entry);
}

namespace {

// "BOS 3 - NYY 2" away side first; the teams alone while scores are hidden.
std::string game_score_text(const SCHEDULED_GAME &game)
{
    // A team the database does not have leaves its abbreviation empty, so the text is still built.
    // runs0 belongs to the away side and runs1 to the home side.
    const DATABASE &database = *app_state.database;
    const TEAM *away = database.get_team(game.away_team), *home = database.get_team(game.home_team);
    const std::string away_name = away ? away->abbr.c_str() : "", home_name = home ? home->abbr.c_str() : "";
    if (hide_scores)
        return away_name + " @ " + home_name;
    return away_name + " " + std::to_string(game.runs0) + " - " + home_name + " " + std::to_string(game.runs1);
}

}  // namespace

std::string score_ticker_text()
{
    if (!menu_game_loaded())
        return "";
    const WORLD &world = *app_state.database->world;
    std::string text;
    // A live game goes before a finished one, so the final score is looked for only when no live
    // game with a schedule entry exists.
    if (const GAME *live = world.get_current_team_real_time_game(); live && live->scheduled_game) {
        text = "Live: " + game_score_text(*live->scheduled_game);
        // The inning is left out while scores are hidden, and before the first inning has been
        // counted.
        if (!hide_scores && live->scheduled_game->innings > 0)
            text += ", inning " + std::to_string(live->scheduled_game->innings);
    } else if (const SCHEDULED_GAME *finished = world.get_current_team_finished_game()) {
        text = "Final: " + game_score_text(*finished);
    }
    const HUMAN_MANAGER *manager = menu_playing_manager();
    const TEAM *team = manager ? app_state.database->get_team(manager->team_id) : nullptr;
    // Updates are counted for the league of the manager's team; without a manager or a team the
    // count is 0 and this part is left out.
    const int32_t updates = team ? world.count_score_updates(team->league_id) : 0;
    // The bar stands only between two parts. A live game in inning 5 with 2 updates reads "Live:
    // BOS 3 - NYY 2, inning 5 | 2 score updates"; with no game and one update it is just "1 score
    // update".
    if (updates > 0)
        text += (text.empty() ? "" : " | ") + std::to_string(updates)
                + (updates == 1 ? " score update" : " score updates");
    return text;
}
