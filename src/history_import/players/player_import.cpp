// player_import.cpp - the players of a historical league: the import
// year's players on their own teams, or every team filled slot by slot
// with players drawn from all eras; then the league's fielding totals,
// their fielding ratings and their birth dates moved into the game's time.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "history_import/historical_importer_base.h"
#include "history_import/players/historical_person.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Slots 2 to 15 are filled in this order for each team. Entries 0 and 1 of the counts array stay
// 0.
constexpr int FIRST_SLOT = 2;
constexpr int LAST_SLOT = 15;
// Whether a row has text in this column decides which of the two slot tests applies to it.
constexpr int OWN_POSITION_COLUMN = 46;   // the first of our own per-position columns
// The two ages work together: in a new game anyone of 16 or less is moved to be born 22 years
// before the import year, which makes him 21 on 1 January unless that is his birthday.
constexpr int YOUNGEST_RANDOM_AGE = 16;
constexpr int RANDOM_AGE_FLOOR = 22;

// A fresh draw of 0..1, both ends possible.
double unit_draw() { return game_random_unit(); }

// 1 + min(1 + trunc(n x), n) over a fresh x: 1..n, n a little likelier.
int draw_one_to(int n) { return std::min(1 + static_cast<int>(std::trunc(n * unit_draw())), n); }

// Never gives 1, so pitchers come only from codes 11 and 12.
int fielder_code() { return 1 + draw_one_to(8); }   // 2..9

// Turns a roster slot into the code a player must fit. Slots 10, 13, 14 and 15 draw afresh on each
// call, so the caller asks once per roster place and holds on to the answer.
int slot_code(int slot)
{
    switch (slot) {
    case 2: return 2;
    case 10: return fielder_code();
    case 11: return 11;
    case 12: return 12;
    case 13: return 2 + draw_one_to(4);   // 3..6
    case 14: return 6 + draw_one_to(3);   // 7..9
    case 15:
        // Values 0 to 49 of 0 to 99 lead to a pitcher code, about half of the draws.
        if (static_cast<int>(std::trunc(100 * unit_draw())) < 50)
            return 10 + draw_one_to(2);   // 11 or 12
        return fielder_code();
    default: return slot;   // 3..9
    }
}

}   // namespace

// The slot counts sum to 44 whatever the strategy, because each place that extra takes from slot
// 12 is given back to slots 13 and 14. A rotation of 5 with at least one reliever gives 2, eight
// ones, 6, 7, 3, 3 and 15.
std::array<int, LAST_SLOT + 1> random_roster_slot_counts(const LEAGUE &league)
{
    const int rotation = league.strategy.strategy_rotation_size;
    const int relievers = league.strategy.strategy_relievers;
    const int stamina = league.strategy.strategy_pitcher_stamina;
    int extra = 0;
    // With relievers 0 and stamina 2, extra is 1 + 3 = 4. A negative stamina adds nothing.
    if (relievers < 1) {
        extra = 1 - relievers;
        if (stamina >= 0)
            extra += stamina + 1;
    }
    if (rotation == 1)
        ++extra;
    std::array<int, LAST_SLOT + 1> counts{};
    counts[2] = 2;
    for (int slot = 3; slot <= 10; ++slot)
        counts[slot] = 1;
    counts[11] = rotation + 1;
    counts[12] = 12 - rotation - extra;
    // The remainder makes up for the halving, so slots 13 and 14 together hold extra + 6. Extra 0
    // gives 3 and 3, extra 1 gives 3 and 4, extra 4 gives 5 and 5.
    counts[13] = (extra + 5) / 2 + (extra + 27) % 2;
    counts[14] = (extra + 5) / 2 + 1;
    counts[15] = 15;
    return counts;
}

namespace {

// The slot test over rows with or without our own position columns: a
// public-data row counts 151 at each position holding a third of his
// fielding games, and three pitch grades when that position is pitcher.
class SLOT_TEST {
public:
    // Keeps a reference, so the importer must outlive the test.
    explicit SLOT_TEST(HISTORICAL_IMPORTER_BASE &importer) : importer(importer) {}

    bool fits(const HISTORICAL_ROW &row, int code)
    {
        // A row that has the column but no text in it is treated like one without it.
        if (row.has_field(OWN_POSITION_COLUMN) && *row.field(OWN_POSITION_COLUMN))
            return fits_roster_slot(row, code);
        const std::array<bool, 10> &held = positions_of(row.field(1));
        // Codes 10, 11 and 12 all ask for position 1. Codes 2 to 9 are the position itself.
        return held[code >= 11 || code == 10 ? 1 : code];
    }

private:
    const std::array<bool, 10> &positions_of(const char *id)
    {
        // One draw may test a great many rows, and a team needs dozens of draws, so each player's
        // fielding rows are added up once and remembered by id.
        auto found = cache.find(id);
        if (found != cache.end())
            return found->second;
        std::array<int32_t, 10> games{};
        int32_t total = 0;
        for (const HISTORICAL_ROW &row : importer.player_rows(importer.fielding_rows, id)) {
            const int position = fielding_position_code(row.field(5));
            const int32_t played = std::max<int32_t>(row.number(6), 0);
            // Games at a position outside 1 to 9 still count in the total and so raise the third
            // that must be reached. Negative games count as 0.
            total += played;
            if (position >= 1 && position <= 9)
                games[position] += played;
        }
        std::array<bool, 10> held{};
        for (int position = 1; position <= 9; ++position)
            held[position] = total > 0 && games[position] * 3 >= total;
        return cache.emplace(id, held).first->second;
    }

    HISTORICAL_IMPORTER_BASE &importer;
    std::unordered_map<std::string, std::array<bool, 10>> cache;
};


}   // namespace

// Returns an index into master_rows, or -1 when the list is empty or nothing fits. The index is
// good only until the list changes.
int HISTORICAL_IMPORTER_BASE::pick_random_row(const std::function<bool(const HISTORICAL_ROW &)> &fits) const
{
    const int n = static_cast<int>(master_rows.size());
    if (n == 0)
        return -1;
    // The min covers a draw of exactly 1: with 10 rows it would give 11, is held at 10 and becomes
    // index 9.
    const int start = std::min(static_cast<int>(std::trunc(unit_draw() * n)) + 1, n) - 1;
    // Runs from the start to the end, once through the whole list, and stops at the second wrap.
    // Every row is tested at least once before the search gives up.
    for (int wraps = 0, i = start; wraps < 2;) {
        const HISTORICAL_ROW &row = master_rows[static_cast<size_t>(i)];
        if (std::char_traits<char>::length(row.field(1)) > 1 && fits(row))
            return i;
        if (++i == n) {
            i = 0;
            ++wraps;
        }
    }
    return -1;
}

void HISTORICAL_IMPORTER_BASE::add_fielding_totals(const std::vector<PLAYER *> &players)
{
    for (const PLAYER *player : players) {
        if (player->retired)
            continue;
        for (int32_t i = 0; i < player->fielding_lines_2.count(); ++i) {
            const BASIC_FIELDING_STATS &line = *player->fielding_lines_2.get(i);
            // Only the season a player was built as of counts, so players drawn from different
            // eras each add one season to the totals.
            if (line.year == player->ratings_stats_year && line.position >= 0
                && line.position < IMPORTER_FIELDING_POSITIONS)
                fielding_totals[line.position].add_basic_stats(line);
        }
    }
    for (int position = 1; position <= 9; ++position) {
        FIELDING_STATS &totals = fielding_totals[position];
        // Range is chances per nine: 200 po, 400 a and 50 dp over 1300 ip give 9 * 650 / 1300 =
        // 4.5. A position nobody played is skipped to avoid dividing by zero.
        if (totals.ip != 0)
            totals.range = 9.0 * (totals.po + totals.a + totals.dp) / totals.ip;
    }
}

// The database owns the player after the move. The pointer returned is for further setup and must
// not be deleted.
PLAYER *HISTORICAL_IMPORTER_BASE::build_into_database(const HISTORICAL_ROW &row, bool use_career_season,
                                                     bool keep_debut_season)
{
    std::unique_ptr<PLAYER> made = create_historical_player(row, use_career_season, keep_debut_season, 0, nullptr);
    PLAYER *player = made.get();
    database->add_player(std::move(made));
    return player;
}

void HISTORICAL_IMPORTER_BASE::fill_teams_from_all_eras(const LEAGUE &league, const PTRARRAY &teams,
                                                        std::vector<PLAYER *> *created)
{
    const int32_t year = import_year();
    const bool new_game = database->is_new_game_database != 0;
    open_progress_bar_dialog("Please wait...", "Importing Players", teams.count());
    SLOT_TEST test(*this);
    const std::array<int, 16> counts = random_roster_slot_counts(league);
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        // The code is drawn inside the inner loop, so two places of the same slot may ask for
        // different positions.
        for (int slot = FIRST_SLOT; slot <= LAST_SLOT; ++slot)
            for (int k = 0; k < counts[slot]; ++k) {
                const int code = slot_code(slot);
                const int picked =
                    pick_random_row([&test, code](const HISTORICAL_ROW &row) { return test.fits(row, code); });
                if (picked < 0) {
                    add_to_log_file(importer_name(), ("No historical player left for roster slot code "
                                                      + std::to_string(code) + " of " + (team ? team->abbr.c_str() : "?"))
                                                         .c_str());
                    // A place nobody fits is logged and stays empty, and the filling goes on with
                    // the next one.
                    continue;
                }
                // Copied before the erase, which moves the later rows down. Erasing keeps the same
                // man from being drawn twice, by this team or another.
                const HISTORICAL_ROW row = master_rows[static_cast<size_t>(picked)];
                master_rows.erase(master_rows.begin() + picked);
                PLAYER *player = build_into_database(row, true, false);
                created->push_back(player);
                // Keeps him as old as he was in his season. Born in 1960 and built as of 1985, he
                // moves by -58 years for import year 1927 and is born in 1902.
                shift_historical_birth_year(player, year - player->ratings_stats_year);
                player->age = historical_age_on(player->date_of_birth, first_of_year(year));
                if (player->age <= YOUNGEST_RANDOM_AGE && new_game) {
                    set_historical_birth_year(player, year - RANDOM_AGE_FLOOR);
                    player->age = historical_age_on(player->date_of_birth, first_of_year(year));
                }
                if (team)
                    team->add_player(player);
            }
        step_progress_bar_dialog();
    }
}

// Unlike the filling from all eras, this builds every row as of the import year and leaves the
// choice of team to the player's historical team id.
void HISTORICAL_IMPORTER_BASE::place_season_players(const PTRARRAY &teams, std::vector<PLAYER *> *created)
{
    // Sized in tens of rows, to match the step taken at every tenth row below.
    open_progress_bar_dialog("Please wait...", "Importing Players", static_cast<int32_t>(master_rows.size() / 10));
    const HISTORICAL_ROWS rows = master_rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        PLAYER *player = build_into_database(rows[i], false, false);
        created->push_back(player);
        // Set before the search for a team, so that whoever still has it afterwards is known to
        // have found none.
        player->free_agent = 1;
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            // The empty id is ruled out first, since it would match a team whose abbreviation is
            // empty. The first matching team takes him.
            if (team && !player->historical_team_id.is_empty()
                && std::string(team->abbr.c_str()) == player->historical_team_id.c_str()) {
                team->add_player(player);
                break;
            }
        }
        if (player->free_agent)
            player->last_league_id = database->historical_import_league_id;
        // Without a first stint of the season he played no part in it.
        if (player->historical_team_id.is_empty()) {
            // He stays in the created list, but the retired mark keeps him out of the fielding
            // totals and the fielding ratings.
            player->retired = 1;
            std::erase(database->active_players, player);
        }
        if (i % 10 == 0)
            step_progress_bar_dialog();
    }
}

// Players are all created first, then the totals are added up, then each is rated. Without a world
// or the league nothing happens.
void HISTORICAL_IMPORTER_BASE::import_players()
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    LEAGUE *league = world.get_league(league_id);
    if (!league)
        return;
    const bool new_game = database->is_new_game_database != 0;
    PTRARRAY teams;
    if (new_game)
        league->get_teams_in_new_game(&teams);
    else
        league->get_teams(&teams, true);
    const int32_t year = import_year();
    const bool random_mode = all_eras();
    std::vector<PLAYER *> created;
    if (random_mode)
        fill_teams_from_all_eras(*league, teams, &created);
    else
        place_season_players(teams, &created);
    close_progress_bar_dialog();

    open_progress_bar_dialog("Please wait...", "Calculating Player Ratings", 0);
    // Must follow the creation of the last player, since the totals span the whole league and the
    // ratings come after them.
    add_fielding_totals(created);
    const CALENDAR_DATE today = world.current_date;
    for (PLAYER *player : created) {
        if (!player->retired) {
            compute_imported_fielding_ratings(player);
            // Comes after the rating, so a player drawn from another era is rated before his
            // league statistics are removed.
            if (random_mode)
                player->delete_league_statistics(database->historical_import_league_id);
        }
        // In a running game the import year is mapped onto today: importing 1927 in 2024 adds 97
        // years, so a birth in 1900 becomes 1997. Retired players are moved too.
        if (!new_game) {
            shift_historical_birth_year(player, today.year - year);
            player->age = historical_age_on(player->date_of_birth, today);
        }
    }
    close_progress_bar_dialog();
}
