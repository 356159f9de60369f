// world_periodic_updates.cpp - the weekly, monthly and yearly jobs of the
// world, and the team's games since its league's offseason began.
#include "model/world/world.h"
#include "model/world/ksa_scouting_line.h"

#include <optional>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_averages.h"
#include "model/leagues/league_leader_lists.h"
#include "model/leagues/league_trans.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/reports.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/links/setup.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"

namespace {

// Sets how often the agency's run moves its progress bar: at player 0, 50, 100 and so on.
constexpr int32_t WORLD_PERIODIC_UPDATES_KSA_PLAYERS_PER_STEP = 50;
constexpr int32_t AGENCY_SCOUT = -1;

// The null test comes first, so callers may pass what leagues.get returned and read the league's
// fields once this has said yes.
bool is_active(const LEAGUE *league) { return league && !league->league_inactive; }

// Adds one rating in the form "Contact: 55 (65); ", with the current value on the actual scale and
// the one in brackets on the potential scale. The last rating closes with a full stop instead, so
// exactly one call in a line should pass true for last.
void append_rating(std::string *text, const char *label, int32_t current, int32_t potential, bool last)
{
    text->append(label);
    text->append(UTILITY_FUNCTIONS::get_rating_string(rating_scales.actual, current));
    text->append(" (");
    text->append(UTILITY_FUNCTIONS::get_rating_string(rating_scales.potential, potential));
    text->append(last ? ")." : "); ");
}

}   // namespace

// The history line of the agency's yearly look at a player: his three main
// ratings now and, in brackets, as they may become.
std::string ksa_scouting_line(const PLAYER &player, const SCOUTING_REPORT &report)
{
    std::string text = "KSA scouting updated ratings (potential): ";
    // The position alone picks the set of ratings, so a pitcher's batting never shows in his line.
    if (player.position == POSITION_PITCHER) {
        append_rating(&text, "Stuff: ", report.pitching_overall.stuff, report.pitching_talent.stuff, false);
        append_rating(&text, "Movement: ", report.pitching_overall.movement, report.pitching_talent.movement,
                      false);
        append_rating(&text, "Control: ", report.pitching_overall.control, report.pitching_talent.control, true);
    } else {
        append_rating(&text, "Contact: ", report.batting_overall.contact, report.batting_talent.contact, false);
        append_rating(&text, "Power: ", report.batting_overall.power, report.batting_talent.power, false);
        append_rating(&text, "Eye: ", report.batting_overall.eye, report.batting_talent.eye, true);
    }
    return text;
}

// Renews the averages of each active league in spring training or the regular season, then makes
// its rankings page and sends the message. The two helper scopes live until the method returns, so
// they cover all leagues of the loop. Without a database they stay empty and the leagues are still
// worked through.
void WORLD::update_power_rankings()
{
    // The averages' starter grades ask for the main league of every
    // pitcher; each league's new averages renew the held answer.
    const std::optional<DATABASE::MAIN_LEAGUE_HELD> main_league =
        database ? std::optional<DATABASE::MAIN_LEAGUE_HELD>(std::in_place, *database) : std::nullopt;
    // The averages change values only: one walk of the active players finds
    // every league's players to weigh.
    std::optional<AVERAGED_PLAYERS_SCOPE> averaged;
    if (database)
        averaged.emplace(*database);
    for (int32_t i = 0; i < leagues.count(); ++i) {
        LEAGUE *league = leagues.get(i);
        // is_active must stay first in this test: it also keeps a null league from being read by
        // the state checks.
        if (!is_active(league)
            || (league->league_state != LEAGUE_STATE_SPRING_TRAINING
                && league->league_state != LEAGUE_STATE_REGULAR_SEASON))
            continue;
        league->compute_average_ratings();
        reports_day_link.make_team_power_rankings_page(league->league_id, true);
        news_day_link.send_power_rankings_message(league);
    }
}

// Casts a wider net than the power rankings: an active league is left out only in preseason, so
// one in the playoffs still gets its message.
void WORLD::send_weekly_stats_news()
{
    // The columns only read the season's lines: one walk of the active
    // players finds every league's candidates.
    std::optional<SEASON_CANDIDATES_SCOPE> candidates;
    if (database)
        candidates.emplace(*database);
    for (int32_t i = 0; i < leagues.count(); ++i)
        if (LEAGUE *league = leagues.get(i); is_active(league) && league->league_state != LEAGUE_STATE_PRESEASON)
            news_day_link.send_ruv_stats_message(league);
}

void WORLD::run_monthly_scouting()
{
    // Scouting runs in even months only, February, April and so on to December, while the role
    // expectations below are renewed on every call.
    if (current_date.month % 2 == 0)
        for (int32_t i = 0; i < leagues.count(); ++i) {
            const LEAGUE *league = leagues.get(i);
            if (!is_active(league) || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
                continue;
            PTRARRAY teams;
            league->get_teams(&teams, true);
            // Only teams run by a human get the scouting pass here.
            for (int32_t t = 0; t < teams.count(); ++t)
                if (TEAM *team = teams.get_as<TEAM>(t); team->human_team)
                    team->scout_all_players();
        }
    if (!database)
        return;
    // Walks a copy of the list, so a change to active_players during the loop can't upset the
    // iteration. The copy holds plain pointers, so the players themselves must stay alive until
    // the loop ends.
    const std::vector<PLAYER *> players = database->active_players;
    for (PLAYER *player : players)
        if (player && !player->retired && !player->deleted)
            player->compute_role_expectation();
}

// Works in a fixed order: the agency's reports and history lines, then service time, then old
// messages, retirements, pictures and historical leagues. The copied player list is last read
// before the retirements, so players removed there can't leave it pointing at dead objects.
void WORLD::run_ksa_scouting_update()
{
    if (!database)
        return;
    const std::vector<PLAYER *> players = database->active_players;
    const auto count = static_cast<int32_t>(players.size());
    open_progress_bar_dialog("Please wait...", "KSA Scouting Players",
                             count / WORLD_PERIODIC_UPDATES_KSA_PLAYERS_PER_STEP);
    // Each player's report is looked up three times below; no report is
    // deleted on the way.
    std::optional<DATABASE::AGENCY_REPORTS_INDEXED> indexed(std::in_place, *database);
    for (int32_t i = 0; i < count; ++i) {
        // Tested before hidden players are skipped, so the bar follows the position in the list
        // and not the number of reports written.
        if (i % WORLD_PERIODIC_UPDATES_KSA_PLAYERS_PER_STEP == 0)
            step_progress_bar_dialog();
        PLAYER *player = players[static_cast<size_t>(i)];
        if (!player || player->hidden)
            continue;
        // The report has to be made before the next steps, which load the ratings and look that
        // report up. A player for whom none is found simply gets no history line.
        database->scout_by_agency(player->player_id);
        PLAYER::load_scouted_ratings(player->player_id, AGENCY_SCOUT);
        if (const SCOUTING_REPORT *report = database->find_scouting_report(AGENCY_SCOUT, player->player_id))
            player->add_history_entry(ksa_scouting_line(*player, *report).c_str(), HISTORY_SPARE);
    }
    // Drops the index as soon as the reports are done, because the promise that no report is
    // deleted covers the loop above and not the purge and retirements below.
    indexed.reset();
    // Service time and experience of everyone, the hidden players too.
    for (PLAYER *player : players) {
        if (!player)
            continue;
        // A single day of service is enough for a full year: a player with 3 years and 40 days
        // goes to 4 years and 0 days, one with 0 days stays at 3. The days must be read before
        // they are reset. Experience rises in either case, so a second run in the same year would
        // add to it again.
        if (player->pro_service_days_this_year > 0)
            ++player->pro_service_years;
        ++player->experience;
        player->pro_service_days_this_year = 0;
    }
    close_progress_bar_dialog();
    database->purge_old_messages();
    retire_players(0);
    retire_coaches(0);
    if (faces_link.can_use_face_pictures() && player_pictures_for != 0 && update_player_pictures == 2)
        faces_picture_link.update_player_pictures(-1, false);
    for (int32_t i = 0; i < leagues.count(); ++i) {
        LEAGUE *league = leagues.get(i);
        if (!is_active(league) || !league->historical_league)
            continue;
        // The year is raised only while the loaders run: with 1975 stored, they work with 1976 and
        // the league is back at 1975 afterwards. An early exit between the two changes would leave
        // the league a year ahead.
        ++league->historical_year;
        if (league->use_historical_transactions)
            setup_season_link.load_historical_transactions(league, false);
        if (league->use_historical_lineups)
            setup_season_link.load_historical_lineups(league);
        --league->historical_year;
    }
}

// Fills the list with pointers to the schedule's own games, so the caller must not delete them.
// Games still to be played are included, since neither the played flag nor an end date is tested.
void WORLD::get_team_games_since_offseason(PTRARRAY *list, int32_t team_id) const
{
    list->clear_elements();
    // January 1 of the current year is the fallback when the team's league has no offseason event.
    CALENDAR_DATE since;
    since.set_year(CALENDAR_YEAR(current_date.year));
    since.month = 1;
    since.day = 1;
    if (const LEAGUE_EVENT *offseason = find_league_event(get_team_league_id(team_id), LE_OFFSEASON))
        since = offseason->start_date;
    // Midnight makes the first day count in full, whatever hour the event carried.
    since.hour = since.minute = since.second = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        SCHEDULED_GAME *game = schedule.get(i);
        if (!game || game->deleted || (game->home_team != team_id && game->away_team != team_id))
            continue;
        const LEAGUE *league = nullptr;
        // Stops at the first league with the game's id. If there is none, league stays null and
        // is_active below drops the game.
        for (int32_t l = 0; l < leagues.count() && !league; ++l)
            if (leagues.get(l) && leagues.get(l)->league_id == game->league_id)
                league = leagues.get(l);
        if (!is_active(league) || game->get_date().is_before(since))
            continue;
        list->add(game);
    }
}

// Picks the latest offseason start that is not after the current date. With events on 5 November
// 2023 and 4 November 2024, a current date of 1 March 2024 gives the 2023 one, as the other is not
// yet reached. Without a match the answer is January 1 of the current year.
CALENDAR_DATE WORLD::get_team_offseason_start(int32_t team_id) const
{
    CALENDAR_DATE since;
    since.set_year(CALENDAR_YEAR(current_date.year));
    since.month = 1;
    since.day = 1;
    // The next season's event may already stand in the calendar: the one
    // that counts is the latest one reached.
    const int32_t league_id = get_team_league_id(team_id);
    bool found = false;
    // A team with league id 0 skips the search and keeps the January date.
    for (int32_t i = 0; league_id && i < league_events.count(); ++i) {
        const LEAGUE_EVENT *event = league_events.get(i);
        // The order of the calendar does not matter: once one event is found, an earlier one can
        // no longer replace it.
        if (!event || event->deleted || event->type != LE_OFFSEASON || event->league_id != league_id
            || current_date.is_before(event->start_date) || (found && event->start_date.is_before(since)))
            continue;
        since = event->start_date;
        found = true;
    }
    since.hour = since.minute = since.second = 0;
    return since;
}

void WORLD::get_team_offseason_transactions(PTRARRAY *list, int32_t team_id) const
{
    list->clear_elements();
    // Without this exit, id 0 would match every entry that has 0 in either team field.
    if (team_id == 0)
        return;
    const CALENDAR_DATE since = get_team_offseason_start(team_id);
    // Looks through the transactions of all leagues, inactive ones too, so a deal recorded in
    // another league than the team's own is found.
    for (int32_t l = 0; l < leagues.count(); ++l) {
        const LEAGUE *league = leagues.get(l);
        if (!league)
            continue;
        for (int32_t i = 0; i < league->transactions.count(); ++i) {
            LEAGUE_TRANS *entry = league->transactions.get(i);
            // Either side of a deal counts, and an entry naming the team twice is still added
            // once. The list borrows the entries from their league.
            if (entry && (entry->team_id == team_id || entry->other_team_id == team_id)
                && !entry->date.is_before(since))
                list->add(entry);
        }
    }
}
