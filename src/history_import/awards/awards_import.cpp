// awards_import.cpp - the league's award winners and all-stars of its past
// seasons, the Hall of Fame marks, and a player's own award records, from
// the award, all-star and hall-of-fame rows.
#include <cstring>

#include "history_import/db_historical_importer.h"
#include "history_import/historical_importer_base.h"
#include "model/leagues/league.h"
#include "model/people/award_kinds.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// The award names the rows carry; the public files spell the first one
// out, older copies abbreviate it.
constexpr const char *MOST_VALUABLE_PLAYER = "Most Valuable Player";
constexpr const char *MVP = "MVP";
constexpr const char *PITCHER_AWARD = "Cy Young Award";
constexpr const char *ROOKIE_OF_THE_YEAR = "Rookie of the Year";
constexpr const char *GOLD_GLOVE = "Gold Glove";

// Outfield gloves come without an exact position, so they take 7, 8 and 9 in row order, the
// numbers award_position gives LF, CF and RF.
constexpr int FIRST_OUTFIELD_SLOT = 7;
// The rows are read for a year only, so add_award dates a record to the first of a fixed month:
// November for awards, July for all-star places.
constexpr uint8_t AWARD_MONTH = 11;
constexpr uint8_t ALL_STAR_MONTH = 7;

// The award kind of a name, 0 for one not taken over (compared exactly).
uint8_t award_kind(const char *name)
{
    if (std::strcmp(name, MOST_VALUABLE_PLAYER) == 0 || std::strcmp(name, MVP) == 0)
        return AWARD_HITTER_OF_THE_YEAR;
    if (std::strcmp(name, PITCHER_AWARD) == 0)
        return AWARD_PITCHER_OF_THE_YEAR;
    if (std::strcmp(name, ROOKIE_OF_THE_YEAR) == 0)
        return AWARD_ROOKIE_OF_THE_YEAR;
    if (std::strcmp(name, GOLD_GLOVE) == 0)
        return AWARD_DEFENSE;
    // Both imports drop an award of kind 0: the league's through the default case, the player's
    // through the test on kind.
    return 0;
}

// Any text other than "NL" gives 0, an empty column or a league of another name included, so the
// result can always index the two sub-leagues.
int sub_league_of(const char *league) { return std::strcmp(league, "NL") == 0 ? 1 : 0; }

// The notes column's position; "OF" is left to the caller (-1).
int award_position(const char *notes)
{
    if (std::strcmp(notes, "OF") == 0)
        return -1;
    // The order is the numbering: the index plus one is the position, so "P" gives 1 and "SS", at
    // index 5, gives 6.
    static constexpr const char *CODES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int i = 0; i < 9; ++i)
        if (std::strcmp(notes, CODES[i]) == 0)
            return i + 1;
    // Empty notes and other texts give 0, which stands for no position.
    return 0;
}

// Month, day and season are left out of the comparison. Gloves at two positions in one year count
// as two awards, while the same row imported again finds its match.
bool has_award(const PLAYER &player, const PLAYER_AWARD &award)
{
    for (int32_t i = 0; i < player.awards.count(); ++i) {
        const PLAYER_AWARD &held = *player.awards.get(i);
        if (held.award_id == award.award_id && held.year == award.year && held.league_id == award.league_id
            && held.sub_league_id == award.sub_league_id && held.position == award.position)
            return true;
    }
    return false;
}

void add_award(PLAYER *player, int32_t league_id, int sub_league, uint8_t kind, int32_t year, int position,
               uint8_t month)
{
    auto award = std::make_unique<PLAYER_AWARD>();
    award->league_id = league_id;
    award->sub_league_id = static_cast<uint8_t>(sub_league);
    award->award_id = kind;
    award->year = static_cast<int16_t>(year);
    award->season = static_cast<int16_t>(year);
    award->position = static_cast<uint8_t>(position);
    award->day = 1;
    award->month = month;
    // The player takes ownership only of a new award; a duplicate is freed when the function ends,
    // so running the import twice does not double the list.
    if (!has_award(*player, *award))
        player->awards.add(std::move(award));
}

} // namespace

// The limit is exclusive: import_player_awards takes years below it, and the limit year itself
// only when season stats are kept.
int32_t HISTORICAL_IMPORTER_BASE::player_awards_limit(const PLAYER &) const { return import_year(); }

int32_t DB_HISTORICAL_IMPORTER::player_awards_limit(const PLAYER &player) const
{
    // A ratings_stats_year of 0 means none is set, and the import year applies. Otherwise the
    // player's own year decides how far the awards reach.
    return player.ratings_stats_year ? player.ratings_stats_year : import_year();
}

void HISTORICAL_IMPORTER_BASE::import_league_awards()
{
    LEAGUE *league = database && database->world ? database->world->get_league(league_id) : nullptr;
    if (!league)
        return;
    const bool keep_season = database->historical_keep_season_stats != 0;
    // Importing 1985 fills the history up to 1985 when that season's stats are kept, and up to
    // 1984 when they are not.
    const int32_t last = keep_season ? import_year() : import_year() - 1;
    for (int32_t year = 1871; year <= last; ++year) {
        LEAGUE_HISTORY *history = league->find_league_history(year);
        // Winners go only into history entries the league already has; none is created here.
        if (!history)
            continue;
        // Both counters start afresh for each year and run separately for each sub-league, so one
        // league's outfielders do not use up the other's slots.
        int outfield_slot[LEAGUE_HISTORY_SUB_LEAGUES] = {FIRST_OUTFIELD_SLOT, FIRST_OUTFIELD_SLOT};
        int all_stars[LEAGUE_HISTORY_SUB_LEAGUES] = {};
        for (const HISTORICAL_ROW &row : award_rows) {
            if (row.number(2) != year)
                continue;
            const PLAYER *player = database->find_player_by_historical_id(row.field(0));
            if (!player)
                continue;
            const int s = sub_league_of(row.field(3));
            int position = award_position(row.field(5));
            if (position < 0)
                position = outfield_slot[s]++;
            const int32_t id = player->player_id;
            // Each of the first three awards has one place per year and sub-league, so of several
            // matching rows the last one stays. Gloves are also split by position.
            switch (award_kind(row.field(1))) {
            case AWARD_HITTER_OF_THE_YEAR: history->best_hitter_id[s] = id; break;
            case AWARD_PITCHER_OF_THE_YEAR: history->best_pitcher_id[s] = id; break;
            case AWARD_ROOKIE_OF_THE_YEAR: history->best_rookie_id[s] = id; break;
            case AWARD_DEFENSE:
                // A fourth outfield glove has no slot.
                if (position < LEAGUE_HISTORY_FIELDING_POSITIONS)
                    history->best_fielder_id[s][position] = id;
                break;
            default: break;
            }
        }
        for (const HISTORICAL_ROW &row : allstar_rows) {
            if (row.number(1) != year)
                continue;
            const PLAYER *player = database->find_player_by_historical_id(row.field(0));
            if (!player)
                continue;
            const int s = sub_league_of(row.field(5));
            // The bound keeps surplus all-stars out of the fixed array; they are still counted,
            // but not stored.
            if (all_stars[s] < LEAGUE_HISTORY_ALL_STARS)
                history->all_star[s][all_stars[s]] = player->player_id;
            ++all_stars[s];
        }
    }
    // These marks belong to the player and not to a season, so they are set once, after the year
    // loop.
    for (const HISTORICAL_ROW &row : hall_of_fame_rows) {
        if (std::strcmp(row.field(6), "Y") != 0)
            continue;
        std::string id = row.field(0);
        // pop_back on an empty string is undefined, so a row without an id must be passed over
        // first.
        if (id.empty())
            continue;
        // An id "abcde01h" is looked up as "abcde01"; without the cut no player would match.
        id.pop_back();   // the hall's id is the player's and one more letter
        if (PLAYER *player = database->find_player_by_historical_id(id.c_str())) {
            player->hall_of_fame = 1;
            player->inducted = static_cast<int16_t>(row.number(1));
        }
    }
}

// The rows are the same as for the league's history, but here they become records of the one
// player, who must not be null.
bool HISTORICAL_IMPORTER_BASE::import_player_awards(PLAYER *player)
{
    const char *id = player->historical_id.c_str();
    const int32_t limit = player_awards_limit(*player);
    const bool keep_season = database->historical_keep_season_stats != 0;
    for (const HISTORICAL_ROW &row : player_rows(award_rows, id)) {
        const uint8_t kind = award_kind(row.field(1));
        const int32_t year = row.number(2);
        const int position = award_position(row.field(5));
        // With a limit of 1985 and no season kept, 1984 is added and 1985 is not; with the season
        // kept the limit does not apply. Outfield gloves are all recorded as position 8 here,
        // since one player's rows do not show the order that gives 7, 8 and 9 in the league's
        // history.
        if (kind && (year < limit || keep_season))
            add_award(player, league_id, sub_league_of(row.field(3)), kind, year, position < 0 ? 8 : position,
                      AWARD_MONTH);
    }
    // All-star rows have their own layout, with the year in column 1 and the league in column 5.
    // Their position is always 0, so a player with two rows for one year and sub-league gets one
    // record.
    for (const HISTORICAL_ROW &row : player_rows(allstar_rows, id)) {
        const int32_t year = row.number(1);
        if (year < limit || keep_season)
            add_award(player, league_id, sub_league_of(row.field(5)), AWARD_ALL_STAR, year, 0, ALL_STAR_MONTH);
    }
    return true;
}
