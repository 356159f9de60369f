// world_day_gates.cpp - what must hold before the world moves to the next
// day: today's games played, and no decision open that only the human may
// take. The gate lets the computer settle what belongs to its own teams.
#include "model/world/world.h"

#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/ai.h"
#include "model/links/team_pages.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/game_engine_link.h"
#include "model/world/league_event.h"
#include "model/world/sim_interrupt.h"
#include "platform/platform_clock.h"
#include "ui/game/progress_dialog.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// League event types the gate knows.
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t WORLD_DAY_GATES_EVENT_FIRST_YEAR_DRAFT = 2;
constexpr int32_t EVENT_RULE_5_DRAFT = 4;
constexpr int32_t WORLD_DAY_GATES_EVENT_PROTECTION_LISTS_DEADLINE = 6;
constexpr int32_t WORLD_DAY_GATES_EVENT_EXPANSION_DRAFT = 7;
constexpr int32_t EVENT_PLAYOFFS_BEGIN = 15;

// Decision kinds of the manager's switches.
constexpr int KIND_REHAB = 0;
// The kinds index the manager's team_controls and vacation_controls arrays, so a value here must
// keep matching its slot there.
constexpr int KIND_AFFILIATE_MOVES = 2;
constexpr int KIND_ROSTER = 3;

// These go out as the page argument of a SIM_INTERRUPT_TEAM_PAGE request and choose the view of
// the team page.
constexpr int32_t TEAM_PAGE_ROSTER_VIEW = 5;
constexpr int32_t TEAM_PAGE_DISABLED_LIST_VIEW = 6;
constexpr int32_t TEAM_PAGE_DFA_VIEW = 8;
// Sizes the progress bar and also decides when it steps, so both uses in
// sim_remaining_games_of_day must share this one number.
constexpr int GAMES_PER_PROGRESS_STEP = 10;

bool is_today(const SCHEDULED_GAME &game, const CALENDAR_DATE &date)
{
    return game.day == date.day && game.month == date.month && game.year == date.year;
}

// sim_remaining_games_of_day plays by this test and check_pending_human_decisions blocks by it, so
// a game the first leaves neither played nor deleted holds the day.
bool is_open_today(const SCHEDULED_GAME &game, const CALENDAR_DATE &date)
{
    return !game.deleted && !game.played && is_today(game, date);
}

// A game compared with itself also gives true, so the watched game is passed over by the same test
// as the other games of its two teams.
bool shares_team_with(const SCHEDULED_GAME &game, const SCHEDULED_GAME &other)
{
    return game.home_team == other.home_team || game.home_team == other.away_team
           || game.away_team == other.home_team || game.away_team == other.away_team;
}

bool starts_on(const LEAGUE_EVENT &event, const CALENDAR_DATE &date)
{
    return event.start_date.same_day(date);
}

// While the override is on, a team's prevent_any_moves flag no longer keeps the computer from
// acting for it.
bool override_on()
{
    return team_pages_link.is_computer_move_override_on();
}

// The gate methods return false right after calling this, so one pass through the gate raises at
// most one interrupt.
void world_day_gates_raise(const std::string &message, int32_t page, int32_t page_argument)
{
    request_sim_interrupt(true, VOND_STRING(message.c_str()), page, page_argument);
}

// Must run before a SIM_INTERRUPT_TEAM_PAGE request, because the request carries the view but not
// the team.
void select_team(const TEAM &team)
{
    app_state.current_team_id = team.team_id;
}

// The top-level human team's manager leaves kind to the human.
bool manager_leaves_to_human(const HUMAN_MANAGER &manager, int kind)
{
    // With team_controls[kind] at 0 the human decides, unless he is on vacation and
    // vacation_controls[kind] is set. That vacation switch counts for nothing while on_vacation is
    // off.
    return !manager.team_controls[kind] && !(manager.on_vacation && manager.vacation_controls[kind]);
}

HUMAN_MANAGER *top_level_manager(const DATABASE &database, const TEAM &team)
{
    // An affiliate gives null even when it is flagged as a human team. The lookup below may also
    // find no manager, so callers test the result.
    if (!team.human_team || team.parent_team_id >= 1)
        return nullptr;
    return database.get_human_manager(team.human_id);
}

// Rule H: only the human may decide kind for the team.
bool human_decides(const DATABASE &database, const TEAM &team, int kind)
{
    // The lock comes before the manager lookup, so a locked team counts as the human's to decide
    // even if no human manages it, as long as the override is off.
    if (team.prevent_any_moves && !override_on())
        return true;
    const HUMAN_MANAGER *manager = top_level_manager(database, team);
    return manager && manager_leaves_to_human(*manager, kind);
}

// The computer handles kind for the team (the rule for any team).
bool computer_handles(const DATABASE &database, const TEAM &team, int kind)
{
    if (!team.human_team)
        return true;
    // Not the plain opposite of human_decides: this asks the manager of an affiliate too and pays
    // no heed to prevent_any_moves. A human team whose manager is not found falls to the computer.
    const HUMAN_MANAGER *manager = database.get_human_manager(team.human_id);
    return !manager || !manager_leaves_to_human(*manager, kind);
}

// Rule G: a historical replay league, whose roster and trade decisions
// (kinds 3 and 4) the computer never takes: the parent replays both the
// real transactions and the real lineups.
bool is_historical_replay(const DATABASE &database, WORLD &world, const TEAM &team)
{
    LEAGUE *league = world.get_league(team.league_id);
    if (!league)
        return false;
    // The historical flag is read from the parent league where there is one: for a league with
    // parent_league_id 5, league 5 decides. A parent that cannot be found means no replay.
    LEAGUE *checked = league->parent_league_id > 0 ? world.get_league(league->parent_league_id) : league;
    if (!checked || !checked->historical_league)
        return false;
    const LEAGUE *parent = database.get_parent_league(team.league_id);
    // Both switches are needed. A league that replays only the transactions or only the lineups
    // still lets the computer decide.
    return parent && parent->use_historical_transactions && parent->use_historical_lineups;
}

} // namespace

namespace {

// Gives "-" for 0, "3" for 3.0 and "2.5" for 2.5.
std::string games_behind_text(double games_behind)
{
    if (games_behind == 0)
        return "-";
    // The trip through an integer drops the fraction, so the two sides are equal only for a whole
    // number, which is then shown without a decimal.
    if (games_behind == static_cast<double>(static_cast<int32_t>(games_behind)))
        return int_text_ring(static_cast<int32_t>(games_behind)).c_str();
    return double_to_string(games_behind, 1).c_str();
}

std::string record_text(const TEAM &team, int32_t wins, int32_t losses, double pct)
{
    std::string text = std::string(" - ") + team.get_name(false).c_str() + ": ";
    text += int_text_ring(wins).c_str();
    text += "-";
    text += int_text_ring(losses).c_str();
    text += ", ";
    text += double_to_string(pct, 3).c_str();
    return text;
}

// The dialog's line: the date and the manager's team's standing.
std::string status_text(WORLD &world)
{
    DATE_TEXT_RING dates;
    std::string text = dates.get_date_string(world.current_date, 2);
    const HUMAN_MANAGER *manager = world.database ? world.database->active_human_manager : nullptr;
    const TEAM *team = manager && world.database ? world.database->get_team(manager->team_id) : nullptr;
    const LEAGUE *league = team ? world.get_league(team->league_id) : nullptr;
    // Without an active manager, a team of his or a league for that team, the line is the date
    // alone. The lookups above each pass a null on to this test.
    if (!team || !league)
        return text;
    switch (league->league_state) {
    case LEAGUE_STATE_OFFSEASON: return text + " - Offseason";
    case LEAGUE_STATE_PRESEASON: return text + " - Preseason";
    case LEAGUE_STATE_PLAYOFFS: return text + " - Playoffs";
    case LEAGUE_STATE_SPRING_TRAINING: {
        TEAM_SEASON_RECORD spring;
        // The spring record is worked out from the games on request, because w, l and pct of the
        // team are what the default case shows for the season.
        team->compute_split_record(&spring, GT_SPRING, 2, 0, nullptr);
        return text + " - Spring: " + record_text(*team, spring.w, spring.l, spring.pct);
    }
    default:
        return text + record_text(*team, team->w, team->l, team->pct) + ", " + games_behind_text(team->gb)
               + " GB, " + get_ordinal_text(team->pos).c_str();
    }
}

} // namespace

// Plays what is still open today and returns the average milliseconds per game handled, or -1 when
// there was none. Games dropped for an inactive league or passed over for the watched game count
// as handled too, which lowers the average.
int32_t WORLD::sim_remaining_games_of_day(bool show_progress)
{
    // The day's games are counted for the progress bar's steps alone: a day
    // without the bar walks the whole schedule once, not twice.
    int32_t step_count = 0;
    if (show_progress) {
        int32_t open_count = 0;
        for (int32_t i = 0; i < schedule.count(); ++i)
            if (is_open_today(*schedule.get(i), current_date))
                ++open_count;
        // 25 open games give 2 steps. 4 games would give 0, so the next test raises that to 1 and
        // the bar has at least one step whenever there is a game.
        step_count = open_count / GAMES_PER_PROGRESS_STEP;
        if (step_count == 0 && open_count > 0)
            step_count = 1;
    }
    const uint64_t start_ms = get_tick_count_ms();
    if (show_progress)
        open_progress_bar_dialog("Simulating (ESC for exit)", status_text(*this).c_str(), step_count, 0);

    int32_t processed = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        SCHEDULED_GAME *game = schedule.get(i);
        // Tested when the walk reaches the game, so one that was played or deleted earlier in this
        // same walk is not simulated again.
        if (!is_open_today(*game, current_date))
            continue;
        // A game of an inactive league is deleted instead of played; left open, it would make
        // check_pending_human_decisions refuse the day. A game whose league is not found is still
        // simulated.
        const LEAGUE *league = get_league(game->league_id);
        if (league && league->league_inactive)
            game->deleted = 1;
        else if (!(watched_game && shares_team_with(*game, *watched_game)))
            game_engine_link.sim_a_game(game);
        // Steps come with the 1st, 11th, 21st game and so on, since processed is raised only
        // afterwards.
        if (show_progress && processed % GAMES_PER_PROGRESS_STEP == 0)
            step_progress_bar_dialog();
        ++processed;
    }
    // The clock stops before the standings are worked out, so the average covers the walk over the
    // games and the opening of the dialog, but not the standings.
    const uint64_t end_ms = get_tick_count_ms();
    if (show_progress && step_count == 1)
        step_progress_bar_dialog();
    // Standings are computed once, after the last game, for every league in the list, even on a
    // day with no open game.
    for (int32_t i = 0; i < leagues.count(); ++i)
        if (LEAGUE *league = leagues.get(i))
            league->compute_standings();
    if (show_progress)
        close_progress_bar_dialog();
    // Keeps the division below from dividing by zero, and -1 stays distinct from a true average of
    // 0 ms.
    if (processed == 0)
        return -1;
    // Whole milliseconds, rounded down: 7 games in 100 ms give 14.
    return static_cast<int32_t>((end_ms - start_ms) / static_cast<uint64_t>(processed));
}

namespace {

// An unplayed regular game from today on keeps its league's regular season open.
bool keeps_regular_season_open(const SCHEDULED_GAME &game, const CALENDAR_DATE &today)
{
    // Spring and other game types do not count, nor does an unplayed game dated before today, so a
    // forgotten old game cannot hold the season open.
    return !game.deleted && !game.played && game.game_type == GT_REGULAR
           && CALENDAR_DATE_is_not_before(today, game.get_date());
}

} // namespace

// The first game that keeps the season open ends the walk. A league without any such game, even
// one with no games at all, counts as over.
bool WORLD::is_regular_season_over(int32_t league_id) const
{
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (game.league_id == league_id && keeps_regular_season_open(game, current_date))
            return false;
    }
    return true;
}

// Answers the opposite of is_regular_season_over for many leagues in one walk of the schedule. The
// result has one entry per given id, in the same order.
std::vector<bool> WORLD::regular_seasons_open(const std::vector<int32_t> &league_ids) const
{
    std::vector<bool> open(league_ids.size(), false);
    // Each league not yet found open, by its id: most games in the walk
    // belong to a league found already, and cost a look into this table.
    // An id out of the table's reach is asked alone.
    constexpr int32_t TABLE_IDS = 1 << 16;
    std::vector<char> unfound;
    // Counts entries, not distinct ids. For ids 3, 7, 3 it starts at 3; an open game of league 3
    // settles two entries and one of league 7 the last, which ends the walk.
    size_t left = league_ids.size();
    for (size_t k = 0; k < league_ids.size(); ++k)
        if (league_ids[k] < 0 || league_ids[k] >= TABLE_IDS) {
            // The helper tells whether the season is over, hence the negation. The entry is
            // settled here and no longer counts as left.
            open[k] = !is_regular_season_over(league_ids[k]);
            --left;
        } else {
            const size_t id = static_cast<size_t>(league_ids[k]);
            // The table grows only to the largest id given plus one, and the new slots start at 0,
            // meaning nobody asked for that league.
            if (id >= unfound.size())
                unfound.resize(id + 1, 0);
            unfound[id] = 1;
        }
    // The walk stops early only if every asked league proves open. One finished season among them
    // keeps left above zero and the walk runs to the end.
    for (int32_t i = 0; left > 0 && i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        // The range tests must come before the table lookup, as the schedule also holds games of
        // leagues nobody asked about, whose ids may lie beyond the table.
        if (game.league_id < 0 || static_cast<size_t>(game.league_id) >= unfound.size()
            || !unfound[static_cast<size_t>(game.league_id)] || !keeps_regular_season_open(game, current_date))
            continue;
        // Every entry of this id is open (an id may be given twice).
        for (size_t k = 0; k < league_ids.size(); ++k)
            if (league_ids[k] == game.league_id) {
                open[k] = true;
                --left;
            }
        // Clearing the mark makes later games of this league cheap to skip. It also keeps left
        // from being lowered twice for the same entries, which would wrap the unsigned count below
        // zero.
        unfound[static_cast<size_t>(game.league_id)] = 0;
    }
    return open;
}

namespace {

std::string world_day_gates_team_name(const TEAM &team)
{
    return team.get_name(true).c_str();
}

// The five types with a text are the five for which check_league_events_gate raises its message; a
// type added there needs a case here or the message ends at the event's name.
const char *event_page_text(int32_t type)
{
    switch (type) {
    case EVENT_INAUGURAL_DRAFT:
    case WORLD_DAY_GATES_EVENT_FIRST_YEAR_DRAFT:
    case EVENT_RULE_5_DRAFT:
    case WORLD_DAY_GATES_EVENT_EXPANSION_DRAFT:
        return "\nYou are now taken to the draft screen. Please use the \"Continue Draft\"-button in "
               "order to switch to the main draft screen where you can draft players. Good luck!";
    case WORLD_DAY_GATES_EVENT_PROTECTION_LISTS_DEADLINE:
        return "\nYou are now taken to the protection list screen. Please drag&drop the players from "
               "the left list into the protection area on the right. This will prevent them from being "
               "picked in the upcoming expansion draft.";
    default:
        return "";
    }
}

} // namespace

// The protection-list event actions and the gate both use this test, so they build lists for the
// same teams.
bool computer_makes_protection_list(const DATABASE &database, WORLD &world, const TEAM &team)
{
    bool by_computer = !team.prevent_any_moves || override_on();
    // A computer team below another club follows that club's choice on affiliate moves: if its
    // human manager keeps those to himself, the computer leaves the affiliate's list alone too. A
    // parent that cannot be found also means no.
    if (by_computer && !team.human_team && team.parent_team_id >= 1) {
        const TEAM *parent = database.get_team(team.parent_team_id);
        by_computer = parent && computer_handles(database, *parent, KIND_AFFILIATE_MOVES);
    }
    // A human top-level team gets a computer list only if its manager has handed over roster
    // decisions, outright or for his vacation.
    return by_computer && !is_historical_replay(database, world, team) &&
           !(top_level_manager(database, team) && human_decides(database, team, KIND_ROSTER));
}

namespace {

// The computer builds the protection list of every team it runs; true when
// every team has one (or is new).
bool settle_protection_lists(WORLD &world, const DATABASE &database, const LEAGUE &league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    bool all_done = true;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // A team the computer runs counts as done once its list is made. The loop goes on past a
        // team without a list, so computer teams behind it still get theirs.
        if (computer_makes_protection_list(database, world, *team))
            ai_day_gates_link.make_expansion_protection_list(team);
        else if (!team->protection_list_submitted && !team->expansion_team)
            all_done = false;
    }
    return all_done;
}

} // namespace

// True means the world may move to the next day. False comes either with an interrupt that tells
// the player why or, for games still open today, without one.
bool WORLD::check_pending_human_decisions()
{
    // An interrupt already waiting must be dealt with first; going on could raise a second one on
    // top of it.
    if (is_sim_interrupt_raised())
        return false;
    for (int32_t i = 0; i < schedule.count(); ++i)
        if (is_open_today(*schedule.get(i), current_date))
            return false;
    if (!database)
        return true;
    // The leagues are checked only if the events pass, so the first open decision found is the one
    // shown.
    return check_league_events_gate() && check_leagues_gate();
}

bool WORLD::check_league_events_gate()
{
    for (int32_t i = 0; i < league_events.count(); ++i) {
        LEAGUE_EVENT *event = league_events.get(i);
        LEAGUE *league = event ? get_league(event->league_id) : nullptr;
        if (!league || league->league_inactive)
            continue;
        // Taken before the steps below, which may set event_over. The later test for human action
        // therefore reads the event's flags afresh.
        const bool is_open = !event->event_over && !event->deleted;
        const bool today = starts_on(*event, current_date);
        // Runs on each pass while the event is open, whatever its date, so the computer's lists
        // are made ahead of the deadline and the event closes once no list is missing.
        if (event->type == WORLD_DAY_GATES_EVENT_PROTECTION_LISTS_DEADLINE && is_open) {
            if (settle_protection_lists(*this, *database, *league))
                event->event_over = 1;
            league->show_draft_pool = 1;
        }
        // A finished draft closes its event here, before the next test would stop the day for it.
        if (event->type == EVENT_INAUGURAL_DRAFT && today && league->inaugural_draft.finished)
            event->event_over = 1;
        const HUMAN_MANAGER *manager = database->active_human_manager;
        // An active manager on vacation lifts this stop; the protection-list check further down
        // does not look at vacations.
        if (today && event->needs_human_action && league_has_human_team(league->league_id)
            && !(manager && manager->on_vacation) && !event->event_over && !event->deleted) {
            app_state.current_league_id = league->league_id;
            const int32_t type = event->type;
            // An event of another type that needs the human still stops the day, but no message is
            // raised for it.
            if (type == EVENT_INAUGURAL_DRAFT || type == WORLD_DAY_GATES_EVENT_FIRST_YEAR_DRAFT
                || type == WORLD_DAY_GATES_EVENT_PROTECTION_LISTS_DEADLINE
                || type == WORLD_DAY_GATES_EVENT_EXPANSION_DRAFT || type == EVENT_RULE_5_DRAFT) {
                const std::string message = std::string("The following event has not been finished yet: \n")
                                            + event->name.c_str() + event_page_text(type);
                world_day_gates_raise(message, type == EVENT_RULE_5_DRAFT ? SIM_INTERRUPT_RULE_5_DRAFT_PAGE
                                                          : SIM_INTERRUPT_DRAFT_PAGE, 0);
            }
            return false;
        }
        // Reached when the test above did not stop the day, for instance because the manager is on
        // vacation. A single team without a list, unless it is an expansion team, still holds the
        // deadline day.
        if (event->type == WORLD_DAY_GATES_EVENT_PROTECTION_LISTS_DEADLINE && today) {
            app_state.current_league_id = league->league_id;
            PTRARRAY teams;
            league->get_teams(&teams, true);
            for (int32_t t = 0; t < teams.count(); ++t) {
                const TEAM *team = teams.get_as<TEAM>(t);
                if (team->protection_list_submitted || team->expansion_team)
                    continue;
                world_day_gates_raise("The following Team has not submitted its protection list yet: \n"
                                          + world_day_gates_team_name(*team),
                                      SIM_INTERRUPT_DRAFT_PAGE, 0);
                return false;
            }
        }
        // A roster limit of 0 switches the check off, as do the league's own postseason roster
        // rules.
        if (event->type == EVENT_PLAYOFFS_BEGIN && today && is_regular_season_over(league->league_id)
            && league->rules_active_roster_limit != 0 && !league->postseason_roster_rules) {
            PTRARRAY teams;
            league->get_teams(&teams, true);
            for (int32_t t = 0; t < teams.count(); ++t) {
                const TEAM *team = teams.get_as<TEAM>(t);
                // With a limit of 26, a team of 26 passes and one of 27 stops the day. Computer
                // teams and teams that missed the playoffs are passed over.
                if (!team->human_team || team->count_active_roster() <= league->rules_active_roster_limit
                    || !league->is_team_in_playoffs(team->team_id))
                    continue;
                select_team(*team);
                world_day_gates_raise("The following Team has too many players on its active roster: \n"
                                          + world_day_gates_team_name(*team),
                                      SIM_INTERRUPT_TEAM_PAGE, TEAM_PAGE_ROSTER_VIEW);
                return false;
            }
        }
    }
    return true;
}

namespace {

// Looks for a player on his last rehab day, with exactly 1 left. On true, organization holds the
// human club that owns him, which may differ from the team he is with; on false it is left as it
// was.
bool has_rehab_ending(const DATABASE &database, const PLAYER &player, TEAM **organization)
{
    if (player.team_id <= 0 || player.rehab_days != 1 || player.is_on_dl)
        return false;
    TEAM *team = database.get_team(player.organization_id);
    if (!team || !team->human_team)
        return false;
    *organization = team;
    return true;
}

void raise_rehab_message(const DATABASE &database, const TEAM &organization, const PLAYER &player)
{
    std::string text = " have a player (%p) whose rehab time runs out in the minor leagues. He must be "
                       "placed on the active roster or designated for assignment.";
    // The placeholder must stay in the text: if find came back empty-handed, replace would throw.
    text.replace(text.find("%p"), 2, player.get_full_name(false).c_str());
    select_team(organization);
    world_day_gates_raise(std::string("The ") + database.get_team_name(organization.team_id, true).c_str() + text,
          SIM_INTERRUPT_TEAM_PAGE, TEAM_PAGE_ROSTER_VIEW);
}

} // namespace

bool WORLD::check_leagues_gate()
{
    for (int32_t i = 0; i < leagues.count(); ++i) {
        LEAGUE *league = leagues.get(i);
        if (!league || league->league_inactive)
            continue;
        if (league->structure_changed && league->league_state == LEAGUE_STATE_PRESEASON) {
            // Cleared before the message goes out, so the warning comes once and the next try gets
            // past it even if no new schedule was made.
            league->structure_changed = 0;
            std::string text = "The %n had its league structure altered, but a new schedule was not "
                               "generated. This could cause problems. Please create or import a new schedule.\n";
            text.replace(text.find("%n"), 2, league->name.c_str());
            world_day_gates_raise(text, SIM_INTERRUPT_SCHEDULE_EDITOR_PAGE, league->league_id);
            return false;
        }
        const bool in_season = league->league_state == LEAGUE_STATE_REGULAR_SEASON
                               || league->league_state == LEAGUE_STATE_PLAYOFFS;
        PTRARRAY teams;
        // Out of season the list stays empty. Both team loops below share it.
        if (in_season)
            league->get_teams(&teams, true);
        for (int32_t t = 0; in_season && t < teams.count(); ++t) {
            const TEAM *team = teams.get_as<TEAM>(t);
            // True from the roster check means the team keeps the foreigner rule, so only a human
            // team that fails it goes on to the message.
            if (!team->human_team || league->check_active_roster_foreigners(team->team_id))
                continue;
            select_team(*team);
            world_day_gates_raise(std::string(team->get_name_copy(true).c_str())
                                      + " have too many foreigners on the active roster.",
                                  SIM_INTERRUPT_TEAM_PAGE, TEAM_PAGE_ROSTER_VIEW);
            return false;
        }
        // Only offline, and only in the regular season, although the list also holds the teams
        // during the playoffs.
        for (int32_t t = 0; !online_league && league->league_state == LEAGUE_STATE_REGULAR_SEASON
                            && t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            const HUMAN_MANAGER *manager = top_level_manager(*database, *team);
            if (!manager || manager->is_commissioner())
                continue;
            // Refills the team's players array with the disabled list, so it must come right
            // before the loop that reads that array.
            team->get_disabled_list();
            for (int32_t p = 0; p < team->players.count(); ++p) {
                const PLAYER *player = team->players.get_as<PLAYER>(p);
                // Stops only for a player who is neither injured nor has disabled-list time left;
                // others have to stay where they are.
                if (player->injury_is_injured || player->injury_dl_left)
                    continue;
                select_team(*team);
                // The box names the player and the tab where he is activated:
                // the Overview may not have room for the disabled list.
                world_day_gates_raise(std::string(team->get_name_copy(true).c_str())
                                          + " have a player on the DL who has to be activated: "
                                          + player->get_full_name(false).c_str()
                                          + ". Please go to the team transaction screen, select the Disabled "
                                            "List area and drag him to the active roster, or release him.",
                                      SIM_INTERRUPT_TEAM_PAGE, TEAM_PAGE_DISABLED_LIST_VIEW);
                return false;
            }
        }
        // A DFA period of 0 skips the whole player check for this league, the rehab test included.
        if (league->rules_dfa_period_length != 0 && !check_players_gate(*league))
            return false;
    }
    return true;
}

bool WORLD::check_players_gate(const LEAGUE &league)
{
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player)
            continue;
        TEAM *organization = nullptr;
        if (has_rehab_ending(*database, *player, &organization)
            && human_decides(*database, *organization, KIND_REHAB)) {
            // Offline the human is asked. In an online league the day does not wait for him: the
            // player is designated for assignment instead.
            if (!online_league) {
                raise_rehab_message(*database, *organization, *player);
                return false;
            }
            organization->designate_for_assignment(player);
        }
        // Looked up after the rehab step, since a designation there may have changed the player's
        // state.
        TEAM *team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
        // Only a DFA period that has run down to 0 with no claim counts, and only in the league
        // now being checked, so each player is settled in his own league's turn.
        if (team && player->designated_for_assignment && player->days_on_dfa_left == 0
            && player->claimed_team_id == 0 && player->league_id == league.league_id) {
            // A computer team is always settled by the computer. A human team is only when it is
            // not locked, its league is no historical replay and its manager has handed over
            // roster decisions.
            const bool by_computer = !team->human_team
                || ((!team->prevent_any_moves || override_on()) && !is_historical_replay(*database, *this, *team)
                    && !human_decides(*database, *team, KIND_ROSTER));
            if (by_computer) {
                ai_day_gates_link.resolve_expired_dfa_players(team);
            } else if (!player->is_on_waivers) {
                // One the manager put on waivers is in their hands: the
                // day goes on until the waivers end.
                select_team(*team);
                world_day_gates_raise(std::string("The ") + world_day_gates_team_name(*team)
                          + " have a player designated for assignment whose DFA time runs out today: "
                          + player->get_full_name(false).c_str()
                          + ". He must be assigned or released. Please go to the team transaction screen, select "
                            "the DFA & Waivers area and handle the situation: drag him to the 40-man or active "
                            "roster, to waivers, or onto the strip below the lists to release him.",
                      SIM_INTERRUPT_TEAM_PAGE, TEAM_PAGE_DFA_VIEW);
                return false;
            }
        }
        organization = nullptr;
        // Asked again because the steps above may have changed the player. If he is still on his
        // last rehab day, the day stops here, in an online league too.
        if (has_rehab_ending(*database, *player, &organization)
            && human_decides(*database, *organization, KIND_REHAB)) {
            raise_rehab_message(*database, *organization, *player);
            return false;
        }
    }
    return true;
}
