// team_statistics.cpp - a team's split records (its won-lost record over one
// kind of games of the world's schedule) and its small statistical queries.
#include "model/teams/team.h"

#include <cmath>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"

namespace {

constexpr int32_t ALLSTAR_EVENT_TYPE = 20;
constexpr int FIRST_MONTH_KIND = 5;
constexpr int LAST_MONTH_KIND = 16;

const DATABASE *statistics_main_database() { return app_state.database; }

// The day of the league's last all-star event, else 15 July of the world's
// year; both at 00:00, since games are compared by their day.
CALENDAR_DATE find_allstar_day(const WORLD &world, int32_t league_id)
{
    CALENDAR_DATE day;
    const DATABASE *database = statistics_main_database();
    const LEAGUE_EVENT *event = nullptr;
    if (database && league_id != 0 && database->get_league(league_id))
        event = world.find_league_event(league_id, ALLSTAR_EVENT_TYPE);
    if (event && event->start_date.is_set()) {
        day.set_date(CALENDAR_MONTH(event->start_date.month), CALENDAR_YEAR(event->start_date.year),
                     CALENDAR_DAY(event->start_date.day));
    } else {
        day.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(world.current_date.year), CALENDAR_DAY(15));
    }
    return day;
}

// The hand the opposing starter throws with; 0 when he is unknown.
int opposing_starter_throws(const SCHEDULED_GAME &game, bool is_home)
{
    const DATABASE *database = statistics_main_database();
    const PLAYER *starter = database ? database->get_player(is_home ? game.starter0 : game.starter1)
                                     : nullptr;
    return starter ? starter->throws : 0;
}

struct STATISTICS_SPLIT_GAME {
    const SCHEDULED_GAME &game;
    bool is_home;
    int team_runs;
    int opponent_runs;
    int counter;   // games of any opponent taken before this one, newest first
};

bool split_counts(const STATISTICS_SPLIT_GAME &taken, int kind, const CALENDAR_DATE &allstar_day,
                  const CALENDAR_DATE *date)
{
    if (kind >= FIRST_MONTH_KIND && kind <= LAST_MONTH_KIND)
        return taken.game.month == kind - (FIRST_MONTH_KIND - 1);
    switch (kind) {
    case 0: return true;
    case 1: return taken.is_home;
    case 2: return !taken.is_home;
    case 3: return taken.game.innings > 9;
    case 4: return taken.team_runs - taken.opponent_runs == 1 || taken.opponent_runs - taken.team_runs == 1;
    case 17: return taken.game.get_date().is_before(allstar_day);
    case 18: return !taken.game.get_date().is_before(allstar_day);
    case 19: return opposing_starter_throws(taken.game, taken.is_home) == 2;
    case 20: return opposing_starter_throws(taken.game, taken.is_home) == 1;
    case 21: return taken.counter < 10;
    case 22: return taken.counter < 5;
    case 23: return taken.counter < 20;
    case 24: return date && taken.game.get_date().is_before_or_same_day(*date);
    case 25: return taken.counter == 0;
    default: return false;
    }
}

} // namespace

void TEAM::compute_split_record(TEAM_SEASON_RECORD *record, int16_t game_type, int kind,
                                int32_t opponent_team_id, const CALENDAR_DATE *date) const
{
    *record = TEAM_SEASON_RECORD();
    const DATABASE *database = statistics_main_database();
    if (!database || !database->world)
        return;
    const WORLD &world = *database->world;
    CALENDAR_DATE allstar_day;
    if (kind == 17 || kind == 18)
        allstar_day = find_allstar_day(world, league_id);

    int counter = 0;
    for (int32_t i = world.schedule.count() - 1; i >= 0; --i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (!game || !game->played || game->deleted || game->league_id != league_id
            || game->game_type != game_type)
            continue;
        const bool is_home = game->home_team == team_id;
        if (!is_home && game->away_team != team_id)
            continue;
        const int32_t opponent = is_home ? game->away_team : game->home_team;
        if (opponent_team_id != 0 && opponent != opponent_team_id) {
            ++counter;
            continue;
        }
        const STATISTICS_SPLIT_GAME taken{*game, is_home, is_home ? game->runs1 : game->runs0,
                               is_home ? game->runs0 : game->runs1, counter};
        if (split_counts(taken, kind, allstar_day, date)) {
            ++record->g;
            if (taken.team_runs > taken.opponent_runs)
                ++record->w;
            else
                ++record->l;
            if (kind == 25)
                break;
        }
        ++counter;
    }
    if (record->w + record->l > 0)
        record->pct = static_cast<double>(record->w) / (record->w + record->l);
}

void TEAM::update_last_winning_pct()
{
    const TEAM_HISTORY *last = history.count() > 0 ? history.get(history.count() - 1) : nullptr;
    seed_key = std::llround(1000.0 * (last ? last->pct : pct));
}

int TEAM::get_last_season_playoff_result() const
{
    const TEAM_HISTORY *last = history.count() > 0 ? history.get(history.count() - 1) : nullptr;
    if (!last)
        return 0;
    return last->won_playoffs ? 2 : last->made_playoffs ? 1 : 0;
}

TEAM *TEAM::get_parent_team() const
{
    const DATABASE *database = statistics_main_database();
    return database && parent_team_id != 0 ? database->get_team(parent_team_id) : nullptr;
}

int TEAM::count_protected_players()
{
    get_organization_roster();
    int protected_players = 0;
    for (int32_t i = 0; i < players.count(); ++i)
        if (const PLAYER *player = static_cast<const PLAYER *>(players.get(i)); player && player->draft_protected)
            ++protected_players;
    return protected_players;
}

void TEAM::assign_uniform_number(PLAYER *player) const
{
    constexpr int HIGHEST_SEARCHED = 99;
    const uint8_t own = player->uniform_number;
    if (own >= 100 || is_uniform_number_free(own, player))
        return;
    // Up from the next number to 99, then once more from 1 up to 99.
    int number = own + 1;
    bool wrapped = false;
    for (;;) {
        if (number > HIGHEST_SEARCHED) {
            if (wrapped)
                return;
            wrapped = true;
            number = 1;
        }
        if (is_uniform_number_free(static_cast<uint8_t>(number), player)) {
            player->uniform_number = static_cast<uint8_t>(number);
            return;
        }
        ++number;
    }
}

bool TEAM::is_lowest_affiliate() const
{
    const TEAM *parent = get_parent_team();
    if (!parent)
        return false;
    PTRARRAY affiliates;
    ai_team_link.get_affiliates_by_level(parent, &affiliates);
    return affiliates.count() > 0 && affiliates.get(affiliates.count() - 1) == this;
}
