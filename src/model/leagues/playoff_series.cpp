// playoff_series.cpp - the home/away patterns of playoff series, byes, and
// the end of a series once one team has won enough games.
#include "model/leagues/playoff_series.h"

#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/txt_file_cache.h"

namespace {

// Holds the home and away patterns for each series length and carries a series from its schedule
// to its end. A pattern is chosen by length and by its index within that length, then its text is
// parsed into days and parks. When a fixture has a winner, check_decided marks it finished and
// strikes the games left between the two teams. Byes are made as fixtures that are finished from
// the start. The helpers at the end add extra games and write history lines for a champion's
// players.
struct PATTERN {
    int best_of;
    const char *label;
    const char *games;   // H: at team 1's park, A: at team 0's, then the day
};

// Per length in index order; a length's default is marked in DEFAULTS.
constexpr PATTERN PATTERNS[] = {
    {1, "", "H1"},
    {3, "3 home, 0 away", "H1 H2 H3"},
    {3, "1 away, 2 home", "A1 H3 H4"},
    {3, "1 home, 1 away, 1 home", "H1 A3 H5"},
    {5, "5 home, 0 away", "H1 H2 H3 H5 H6"},
    {5, "1 away, 4 home", "A1 H3 H4 H6 H7"},
    {5, "2 away, 3 home", "A1 A2 H4 H5 H6"},
    {5, "2 home, 2 away, 1 home", "H1 H2 A4 A5 H7"},
    {5, "1 home, 2 away, 2 home", "H1 A3 A4 H6 H7"},
    {7, "7 home, 0 away", "H1 H2 H3 H5 H6 H7 H9"},
    {7, "2 away, 5 home", "A1 A2 H4 H5 H6 H8 H9"},
    {7, "3 away, 4 home", "A1 A2 A3 H5 H6 H7 H9"},
    {7, "2 home, 3 away, 2 home", "H1 H2 A4 A5 A6 H8 H9"},
    {7, "1 home, 3 away, 3 home", "H1 A3 A4 A5 H7 H8 H9"},
    {7, "3 home, 3 away, 1 home", "H1 H2 H3 A5 A6 A7 H9"},
    {7, "2 h, 2 a, 1 h, 1 a, 1 h", "H1 H2 A4 A5 H7 A8 H10"},
    {9, "9 home, 0 away", "H1 H2 H3 H5 H6 H7 H9 H10 H11"},
    {9, "2 away, 7 home", "A1 A2 H4 H5 H6 H8 H9 H10 H12"},
    {9, "4 away, 5 home", "A1 A2 A3 A4 H6 H7 H8 H9 H11"},
    {9, "3 home, 4 away, 2 home", "H1 H2 H3 A5 A6 A7 A8 H10 H11"},
    {9, "4 home, 4 away, 1 home", "H1 H2 H3 H4 A6 A7 A8 A9 H11"},
    {9, "2 h, 3 a, 2 h, 1 a, 1 h", "H1 H2 A4 A5 A6 H8 H9 A11 H12"},
    {9, "2 h, 2 a, 2 h, 2 a, 1 h", "H1 H2 A4 A5 H7 H8 A10 A11 H13"},
};

struct LENGTH_DEFAULT {
    int best_of;
    // Counted within the length and not over the whole table: {7, 3} is "2 home, 3 away, 2 home".
    // A pattern inserted ahead of it would shift the default.
    int index;
};

constexpr LENGTH_DEFAULT DEFAULTS[] = {{1, 0}, {3, 1}, {5, 3}, {7, 3}, {9, 6}};

constexpr uint16_t EXTRA_GAME_TIME = 1905;
constexpr int32_t PLAYER_HISTORY_FILE = 14;

// The pattern of the length at that index within its length; null outside.
const PATTERN *find_pattern(int best_of, int index)
{
    int within = 0;
    for (const PATTERN &pattern : PATTERNS) {
        // Patterns of other lengths do not advance the index, so index 0 of length 5 is "5 home, 0
        // away" although four rows stand before it.
        if (pattern.best_of != best_of)
            continue;
        if (within == index)
            return &pattern;
        ++within;
    }
    return nullptr;
}

} // namespace

// A length is valid when the table has a pattern for it, so a new length needs rows there and an
// entry in DEFAULTS.
bool is_playoff_series_length(int best_of)
{
    return count_playoff_patterns(best_of) > 0;
}

int count_playoff_patterns(int best_of)
{
    int count = 0;
    for (const PATTERN &pattern : PATTERNS)
        count += pattern.best_of == best_of;
    return count;
}

int default_playoff_pattern(int best_of)
{
    for (const LENGTH_DEFAULT &length : DEFAULTS)
        if (length.best_of == best_of)
            return length.index;
    // An unknown length also gets 0, which is no proof that a pattern exists.
    return 0;
}

const char *get_playoff_pattern_label(int best_of, int index)
{
    const PATTERN *pattern = find_pattern(best_of, index);
    return pattern ? pattern->label : "";
}

// An index outside the length falls back to the default pattern. An unknown length returns 0 and
// leaves the array untouched, so only the first entries up to the returned count may be read.
int get_playoff_pattern_games(int best_of, int index, PLAYOFF_PATTERN_GAME (&games)[PLAYOFF_SERIES_MAX_GAMES])
{
    const PATTERN *pattern = find_pattern(best_of, index);
    if (!pattern)
        pattern = find_pattern(best_of, default_playoff_pattern(best_of));
    if (!pattern)
        return 0;
    int count = 0;
    for (const char *cursor = pattern->games; *cursor && count < PLAYOFF_SERIES_MAX_GAMES;) {
        const bool at_team1 = *cursor == 'H';
        char *end = nullptr;
        const long day = std::strtol(cursor + 1, &end, 10);
        // "H1 H2 A4 A5 H7" becomes days 1, 2, 4, 5 and 7, with the third and fourth game at team
        // 0's park. The missing numbers are days without a game.
        games[count++] = {static_cast<int>(day), at_team1};
        cursor = end;
        while (*cursor == ' ')
            ++cursor;
    }
    return count;
}

// Without a team the fixture is still finished but names no winner, so it fills its place in the
// round with nobody going through.
std::unique_ptr<PLAYOFF_FIXTURE> make_bye_fixture(int32_t team_id, int round, int best_of)
{
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->round = static_cast<uint8_t>(round);
    fixture->best_of = static_cast<uint8_t>(best_of);
    fixture->finished = 1;
    if (team_id > 0) {
        fixture->team_id0 = team_id;
        fixture->winner = team_id;
        // The bye gets the full number of wins, so get_decided_winner names the same team as the
        // winner field.
        fixture->result0 = static_cast<uint8_t>(playoff_wins_needed(best_of));
    }
    return fixture;
}

// Games are marked and not removed, so the indexes of the schedule hold during the walk. Played
// games and games of other kinds stay, and either team may be the home side.
void delete_unplayed_playoff_games(WORLD *world, int32_t team_a, int32_t team_b)
{
    for (int32_t i = 0; world && i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (!game || game->deleted || game->played || game->game_type != GT_PLAYOFF)
            continue;
        if ((game->home_team == team_a && game->away_team == team_b)
            || (game->home_team == team_b && game->away_team == team_a))
            game->deleted = 1;
    }
}

int32_t PLAYOFF_FIXTURE::get_decided_winner() const
{
    const int needed = playoff_wins_needed(best_of);
    if (result0 >= needed)
        return team_id0;
    if (result1 >= needed)
        return team_id1;
    // 0 means that the series is still open, which check_decided relies on.
    return 0;
}

bool PLAYOFF_FIXTURE::check_decided()
{
    const int32_t decided = get_decided_winner();
    if (decided == 0)
        return false;
    finished = 1;
    winner = decided;
    // Only unplayed games are struck, so calling this again on a finished series changes nothing
    // more. Without a loaded world the fixture is still closed and just the schedule is left
    // alone.
    delete_unplayed_playoff_games(app_state.database ? app_state.database->world.get() : nullptr, team_id0,
                                  team_id1);
    return true;
}

// The away team comes before the home team in the parameters, and swapping two ids would compile
// without a warning.
void add_extra_league_game(WORLD *world, int32_t league_id, const CALENDAR_DATE &date, int32_t away_team_id,
                           int32_t home_team_id, int16_t game_type)
{
    if (!world)
        return;
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = league_id;
    game->away_team = away_team_id;
    game->home_team = home_team_id;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<uint16_t>(date.year);
    game->time = EXTRA_GAME_TIME;
    game->game_type = game_type;
    game->extra_game = 1;
    // The world takes over the game here, so the local pointer must not be used afterwards.
    world->add_scheduled_game(std::move(game));
}

void add_champion_history_lines(TEAM *team, const char *text, bool skip_retired)
{
    const DATABASE *database = app_state.database;
    if (!team || !app_state.txt_file_cache || !database)
        return;
    const CALENDAR_DATE *today = database->world ? &database->world->current_date : nullptr;
    // The text must not be null, as it is joined to a string without a check.
    const std::string line = std::string("[A]") + text;
    // Called before the loop because the loop reads team->players.
    team->get_roster();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        const PLAYER *player = team->players.get_as<PLAYER>(i);
        if (skip_retired && player->retired)
            continue;
        app_state.txt_file_cache->add_line_to_txt_file(line.c_str(), PLAYER_HISTORY_FILE, player->player_id, today);
    }
}

// Returns a copy, so the caller's date stays the same when the world moves on to the next day.
CALENDAR_DATE world_today(const WORLD &world)
{
    return world.current_date;
}
