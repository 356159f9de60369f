// stats_sql.cpp - the dump's column lists and rows of a player's statistics
// lines, plate appearances, batter-against-pitcher totals, awards, streaks
// and leader places, and of the full lines of the league histories. The
// lists are a file format: names, order and types stay as they are.
#include <utility>

#include "model/links/sqldb_table_object.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/sqldb_shared_columns.h"
#include "model/people/small_player_records.h"
#include "model/leagues/player_league_leader.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;

// The keys every line but the fielding ones carries, after year: team, game,
// league, level and split.
template <typename LINE> void set_line_keys(SQLDB_TABLE_OBJECT *table, const LINE &line)
{
    // Each value is stored under its column name, and the calls here and below do not follow the
    // declared column order. A name must match the one given to add_fields exactly; the order that
    // counts for the file is the one in the add_fields calls.
    table->set("year", line.year);
    table->set("team_id", line.team_id);
    table->set("game_id", line.game_id);
    table->set("league_id", line.league_id);
    table->set("level_id", line.level_id);
    // player_id and position are not part of these keys, so a table that has them needs its own
    // set calls in the copy method.
    table->set("split_id", line.split_id);
}

// The counters the compact and the full batting line share; each in the
// setter of its line's width.
template <typename LINE> void set_batting_counters(SQLDB_TABLE_OBJECT *table, const LINE &line)
{
    // Only columns that both batting lines declare belong here. tb, s and ebh exist in the full
    // line alone and are set in sqldb_set_batting_line_values.
    table->set("ab", line.ab);
    table->set("h", line.h);
    table->set("k", line.k);
    table->set("pa", line.pa);
    table->set("pitches_seen", line.pitches_seen);
    table->set("g", line.g);
    table->set("gs", line.gs);
    table->set("d", line.d);
    table->set("t", line.t);
    table->set("hr", line.hr);
    table->set("r", line.r);
    table->set("rbi", line.rbi);
    table->set("sb", line.sb);
    table->set("cs", line.cs);
    table->set("bb", line.bb);
    table->set("ibb", line.ibb);
    table->set("gdp", line.gdp);
    table->set("sh", line.sh);
    table->set("sf", line.sf);
    table->set("hp", line.hp);
    table->set("ci", line.ci);
    // vorp is declared DOUBLE, unlike the counters above, but both lines have it. Setting it here
    // is why the rate table of the full line leaves it out.
    table->set("vorp", line.vorp);
}

// Serves BASIC_PITCHING_STATS and PITCHING_STATS, so both must have each member read here under
// the same name. The 42 values match the 42 columns that either line declares outside its keys and
// rates; a new counter needs a set call here and a column in both lists.
template <typename LINE> void set_pitching_counters(SQLDB_TABLE_OBJECT *table, const LINE &line)
{
    table->set("ip", line.ip);
    table->set("ab", line.ab);
    table->set("tb", line.tb);
    table->set("ha", line.ha);
    table->set("k", line.k);
    table->set("bf", line.bf);
    table->set("rs", line.rs);
    table->set("bb", line.bb);
    table->set("r", line.r);
    table->set("er", line.er);
    table->set("gb", line.gb);
    table->set("fb", line.fb);
    table->set("pi", line.pi);
    table->set("ipf", line.ipf);
    table->set("g", line.g);
    table->set("gs", line.gs);
    table->set("w", line.w);
    table->set("l", line.l);
    table->set("s", line.s);
    table->set("sa", line.sa);
    table->set("da", line.da);
    table->set("sh", line.sh);
    table->set("sf", line.sf);
    table->set("ta", line.ta);
    table->set("hra", line.hra);
    table->set("bk", line.bk);
    table->set("ci", line.ci);
    table->set("iw", line.iw);
    table->set("wp", line.wp);
    table->set("hp", line.hp);
    table->set("gf", line.gf);
    table->set("dp", line.dp);
    table->set("qs", line.qs);
    table->set("svo", line.svo);
    table->set("bs", line.bs);
    table->set("ra", line.ra);
    table->set("cg", line.cg);
    table->set("sho", line.sho);
    table->set("sb", line.sb);
    table->set("cs", line.cs);
    table->set("hld", line.hld);
    // As with batting, vorp travels with the counters and is therefore absent from the rate table
    // in sqldb_set_pitching_line_values.
    table->set("vorp", line.vorp);
}

// The fielding counters both fielding lines share; year and league come
// from the caller for the full line.
template <typename LINE> void set_fielding_counts(SQLDB_TABLE_OBJECT *table, const LINE &line)
{
    // level_id, split_id and position are set along with the counts, so callers set only the
    // remaining keys: team, year, league and, for the history table, sub-league.
    table->set("level_id", line.level_id);
    table->set("split_id", line.split_id);
    table->set("position", line.position);
    table->set("tc", line.tc);
    table->set("a", line.a);
    table->set("po", line.po);
    table->set("er", line.er);
    table->set("ip", line.ip);
    table->set("g", line.g);
    table->set("gs", line.gs);
    table->set("e", line.e);
    table->set("dp", line.dp);
    table->set("tp", line.tp);
    table->set("pb", line.pb);
    table->set("sba", line.sba);
    table->set("rto", line.rto);
    table->set("ipf", line.ipf);
}

// Adds to the shared counts what the compact fielding line needs. The full line does not come
// through here: it calls set_fielding_counts by way of sqldb_set_fielding_line_values and sets
// team_id, plays, plays_base and roe itself.
template <typename LINE> void set_fielding_counters(SQLDB_TABLE_OBJECT *table, const LINE &line)
{
    table->set("team_id", line.team_id);
    set_fielding_counts(table, line);
    table->set("plays", line.plays);
    table->set("plays_base", line.plays_base);
    table->set("roe", line.roe);
}

} // namespace

// --- Compact batting line: players_career_batting_stats, players_game_batting ---

bool BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    // In this and the other column lists a null table just returns false, whereas the copy methods
    // hand the class name to sqldb_report_empty_table_object and return its result.
    if (!table)
        return false;
    // One add_fields call covers a run of neighbouring columns of one type. The LONG columns
    // cannot be merged into a single call, because year, a SHORT, stands between player_id and
    // team_id and the order must hold.
    table->add_fields(SQL_TYPE::LONG, {"player_id"});
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    table->add_fields(SQL_TYPE::LONG, {"team_id", "game_id", "league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id", "position"});
    table->add_fields(SQL_TYPE::SHORT, {"ab", "h", "k", "pa", "pitches_seen"});
    // These sixteen counters are BYTE here but LONG in the full batting line, so the two column
    // lists cannot be shared even though the set calls are.
    table->add_fields(SQL_TYPE::BYTE, {"g", "gs", "d", "t", "hr", "r", "rbi", "sb", "cs", "bb", "ibb", "gdp", "sh",
                                   "sf", "hp", "ci"});
    table->add_fields(SQL_TYPE::DOUBLE, {"vorp"});
    return true;
}

bool BASIC_BATTING_STATS::sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("BASIC_BATTING_STATS");
    // The player's id comes from the caller; the keys and counters come from the line.
    table->set("player_id", player_id);
    set_line_keys(table, *this);
    set_batting_counters(table, *this);
    // Set separately because the full batting line, which shares the two helpers above, has no
    // position column. With it the row is complete: 1 player id, 6 keys, 22 counters and position
    // make the 30 declared columns.
    table->set("position", position);
    return true;
}

// --- Compact pitching line: players_career_pitching_stats, players_game_pitching_stats ---

bool BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::LONG, {"player_id"});
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    table->add_fields(SQL_TYPE::LONG, {"team_id", "game_id", "league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
    // Thirteen counters are SHORT and the twenty-eight below are BYTE; the full pitching line
    // declares all forty-one as LONG.
    table->add_fields(SQL_TYPE::SHORT, {"ip", "ab", "tb", "ha", "k", "bf", "rs", "bb", "r", "er", "gb", "fb", "pi"});
    table->add_fields(SQL_TYPE::BYTE, {"ipf", "g",  "gs", "w",   "l",  "s",   "sa", "da", "sh", "sf",
                                   "ta",  "hra", "bk", "ci",  "iw", "wp",  "hp", "gf", "dp", "qs",
                                   "svo", "bs",  "ra", "cg",  "sho", "sb", "cs", "hld"});
    table->add_fields(SQL_TYPE::DOUBLE, {"vorp"});
    return true;
}

bool BASIC_PITCHING_STATS::sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("BASIC_PITCHING_STATS");
    table->set("player_id", player_id);
    // There is no position to add as in the batting row: player_id, the 6 keys and the 42 shared
    // values fill all 49 columns.
    set_line_keys(table, *this);
    set_pitching_counters(table, *this);
    return true;
}

// --- Compact fielding line: players_career_fielding_stats ---

bool BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::LONG, {"player_id"});
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    // There is no game_id column here, in contrast to the compact batting and pitching lines.
    table->add_fields(SQL_TYPE::LONG, {"team_id", "league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
    // position opens the SHORT group, while the compact batting line declares it BYTE.
    table->add_fields(SQL_TYPE::SHORT, {"position", "tc", "a", "po", "er", "ip", "g", "gs", "e", "dp", "tp", "pb",
                                    "sba", "rto", "ipf", "plays", "plays_base", "roe"});
    return true;
}

bool BASIC_FIELDING_STATS::sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("BASIC_FIELDING_STATS");
    table->set("player_id", player_id);
    // year and league_id are set one by one because set_line_keys would also set game_id, which
    // this table does not declare. team_id, level_id and split_id follow from
    // set_fielding_counters.
    table->set("year", year);
    table->set("league_id", league_id);
    set_fielding_counters(table, *this);
    return true;
}

// --- Plate appearance: players_at_bat_batting_stats ---

bool SHORT_BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    // The BIT and BYTE groups alternate below because the flags and the small numbers are
    // interleaved in the row; grouping them by type would move columns.
    table->add_fields(SQL_TYPE::LONG, {"player_id", "game_id", "opponent_player_id", "team_id"});
    table->add_fields(SQL_TYPE::BIT, {"sac"});
    table->add_fields(SQL_TYPE::BYTE, {"balls", "strikes", "result"});
    table->add_fields(SQL_TYPE::BIT, {"base1", "base2", "base3", "close", "pinch"});
    table->add_fields(SQL_TYPE::BYTE, {"inning", "outs", "sb", "cs", "rbi", "r", "spot"});   // spot last
    return true;
}

bool SHORT_BATTING_STATS::sqldb_copy_values_into_table_object(int32_t batter_id, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("SHORT_BATTING_STATS");
    // The batter's id goes into player_id, so a plate appearance is keyed like the player's other
    // rows; the other side of the duel comes from the line as opponent_player_id.
    table->set("player_id", batter_id);
    table->set("game_id", game_id);
    table->set("opponent_player_id", opponent_player_id);
    table->set("team_id", team_id);
    table->set("sac", sac);
    table->set("balls", balls);
    table->set("strikes", strikes);
    table->set("result", result);
    table->set("base1", base1);
    table->set("base2", base2);
    table->set("base3", base3);
    table->set("close", close);
    table->set("pinch", pinch);
    table->set("inning", inning);
    table->set("outs", outs);
    table->set("sb", sb);
    table->set("cs", cs);
    table->set("rbi", rbi);
    table->set("r", r);
    table->set("spot", spot);
    return true;
}

// --- Batter against one pitcher: players_individual_batting_stats ---

bool INDIVIDUAL_BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    // The pair of ids is all that identifies a row: there is no year, league, level or split
    // column, so the three counts cannot be broken down by season.
    table->add_fields(SQL_TYPE::LONG, {"player_id", "opponent_id"});
    table->add_fields(SQL_TYPE::BYTE, {"ab", "h", "hr"});
    return true;
}

bool INDIVIDUAL_BATTING_STATS::sqldb_copy_values_into_table_object(int32_t player_id,
                                                                   SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("INDIVIDUAL_BATTING_STATS");
    table->set("player_id", player_id);
    table->set("opponent_id", opponent_id);
    table->set("ab", ab);
    table->set("h", h);
    table->set("hr", hr);
    return true;
}

// --- Award: players_awards ---

bool PLAYER_AWARD::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::LONG, {"player_id", "league_id", "team_id"});
    table->add_fields(SQL_TYPE::BYTE, {"sub_league_id", "award_id"});
    // year and season are separate columns filled from separate members, so neither can stand in
    // for the other.
    table->add_fields(SQL_TYPE::SHORT, {"year", "season"});
    // The day and month are plain BYTE columns, with day first, not a DATE column as in the streak
    // table.
    table->add_fields(SQL_TYPE::BYTE, {"position", "day", "month"});
    return true;
}

bool PLAYER_AWARD::sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("PLAYER_AWARD");
    table->set("player_id", player_id);
    table->set("league_id", league_id);
    table->set("team_id", team_id);
    table->set("sub_league_id", sub_league_id);
    table->set("award_id", award_id);
    table->set("year", year);
    table->set("season", season);
    table->set("position", position);
    table->set("day", day);
    table->set("month", month);
    return true;
}

// --- League-leader place: players_league_leader ---

bool PLAYER_LEAGUE_LEADER::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::LONG, {"player_id", "league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"sub_league_id"});
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    table->add_fields(SQL_TYPE::BYTE, {"category", "place"});
    table->add_fields(SQL_TYPE::DOUBLE, {"amount"});
    return true;
}

bool PLAYER_LEAGUE_LEADER::sqldb_copy_values_into_table_object(int32_t player_id, int32_t leader_league_id,
                                                               SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("PLAYER_LEAGUE_LEADER");
    table->set("player_id", player_id);
    // The league, like the player, is passed in by the caller, while the rest of the row comes
    // from the leader place itself.
    table->set("league_id", leader_league_id);
    // Three members go into columns of another name: sub_league into sub_league_id, rank into
    // place and value into amount. Renaming a member is free, but renaming the column changes the
    // file.
    table->set("sub_league_id", sub_league);
    table->set("year", year);
    table->set("category", category);
    table->set("place", rank);
    table->set("amount", value);
    return true;
}

// --- Streak: players_streak ---

bool PLAYER_STREAK::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::LONG, {"player_id", "league_id"});
    // value is a BYTE here, while the amount of a leader place is a DOUBLE.
    table->add_fields(SQL_TYPE::BYTE, {"streak_id", "value"});
    table->add_fields(SQL_TYPE::BIT, {"has_ended"});
    table->add_fields(SQL_TYPE::DATE, {"started", "ended"});   // NULL while unset
    return true;
}

bool PLAYER_STREAK::sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("PLAYER_STREAK");
    table->set("player_id", player_id);
    table->set("league_id", league_id);
    table->set("streak_id", streak_id);
    table->set("value", value);
    table->set("has_ended", has_ended);
    table->set("started", started);
    table->set("ended", ended);
    return true;
}

// --- Full batting line: league_history_batting_stats ---

bool BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    // A league history row belongs to no single player, so there is no player_id column, and the
    // copy method below takes no id.
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    table->add_fields(SQL_TYPE::LONG, {"team_id", "game_id", "league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
    // With false the history table gets no tavg column; the level and split columns must be added
    // before this call because the shared list does not contain them.
    sqldb_add_batting_line_columns(table, false);
    return true;
}

bool BATTING_STATS::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("BATTING_STATS");
    set_line_keys(table, *this);
    // level_id and split_id are set a second time here, from the same line and so with the same
    // values. The shared function includes them so that it also fills them when used without
    // set_line_keys.
    sqldb_set_batting_line_values(table, *this);
    return true;
}

// Adds the columns after the keys for a table that holds a full batting line. The table is used
// without a null test here and in sqldb_set_batting_line_values, so the caller must check it
// first, as the methods above do.
void sqldb_add_batting_line_columns(SQLDB_TABLE_OBJECT *table, bool with_tavg)
{
    table->add_fields(SQL_TYPE::LONG, {"pa", "ab",  "h",  "k",  "tb",  "s",  "d",   "t",   "hr",  "sb",  "cs", "rbi",
                                   "r",  "bb", "ibb", "hp", "sh", "sf", "ci", "gdp", "g", "gs", "ebh", "pitches_seen"});
    table->add_fields(SQL_TYPE::DOUBLE, {"avg", "obp", "slg", "rc", "rc27", "iso"});
    // tavg has to be added between iso and woba, which is why the DOUBLE columns are split over
    // separate calls. sqldb_set_batting_line_values does not set it.
    if (with_tavg)
        table->add_fields(SQL_TYPE::DOUBLE, {"tavg"});
    table->add_fields(SQL_TYPE::DOUBLE, {"woba", "ops", "sbp", "ws", "vorp"});
}

void sqldb_set_batting_line_values(SQLDB_TABLE_OBJECT *table, const BATTING_STATS &line)
{
    table->set("level_id", line.level_id);
    table->set("split_id", line.split_id);
    set_batting_counters(table, line);
    // Pairing names with doubles lets one loop set the ten rate columns. With vorp from the shared
    // counters they fill the eleven DOUBLE columns that are declared when with_tavg is false.
    const std::pair<const char *, double> rates[] = {
        {"avg", line.avg}, {"obp", line.obp}, {"slg", line.slg}, {"rc", line.rc}, {"rc27", line.rc27},
        {"iso", line.iso}, {"woba", line.woba}, {"ops", line.ops}, {"sbp", line.sbp}, {"ws", line.ws},
    };
    for (const auto &[column, rate] : rates)
        table->set(column, rate);
    // These three are columns of the full line only; the compact batting line does not declare
    // them, so they cannot move into set_batting_counters.
    table->set("tb", line.tb);
    table->set("s", line.s);
    table->set("ebh", line.ebh);
}

// --- Full pitching line: league_history_pitching_stats ---

bool PITCHING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    table->add_fields(SQL_TYPE::LONG, {"team_id", "game_id", "league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
    // With false the pitching history is declared without a cera column.
    sqldb_add_pitching_line_columns(table, false);
    return true;
}

bool PITCHING_STATS::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("PITCHING_STATS");
    set_line_keys(table, *this);
    // As in the batting row, level_id and split_id are written twice with equal values, once with
    // the keys and once by the shared function.
    sqldb_set_pitching_line_values(table, *this);
    return true;
}

// The caller adds the key columns, including level_id and split_id, and makes sure the table is
// not null before calling this.
void sqldb_add_pitching_line_columns(SQLDB_TABLE_OBJECT *table, bool with_cera)
{
    table->add_fields(SQL_TYPE::LONG, {"ab", "ip", "bf",  "tb", "ha", "k",  "rs", "bb", "r",  "er",  "gb",
                                   "fb", "pi", "ipf", "g",  "gs", "w",  "l",  "s",  "sa", "da",  "sh",
                                   "sf", "ta", "hra", "bk", "ci", "iw", "wp", "hp", "gf", "dp",  "qs",
                                   "svo", "bs", "ra", "cg", "sho", "sb", "cs", "hld"});
    table->add_fields(SQL_TYPE::DOUBLE, {"r9", "avg", "obp", "slg", "ops", "h9", "k9", "hr9", "bb9", "cgp"});
    // The flag decides only whether cera stands between cgp and fip; the columns on either side
    // keep their order in both cases.
    if (with_cera)
        table->add_fields(SQL_TYPE::DOUBLE, {"cera"});   // no line holds it: always empty
    table->add_fields(SQL_TYPE::DOUBLE, {"fip", "qsp", "winp", "rsg", "svp", "bsvp", "gfp", "era", "pig", "ws",
                                     "whip", "gbfbp", "kbb", "babip", "vorp"});
}

void sqldb_set_pitching_line_values(SQLDB_TABLE_OBJECT *table, const PITCHING_STATS &line)
{
    table->set("level_id", line.level_id);
    table->set("split_id", line.split_id);
    set_pitching_counters(table, line);
    // These are the 24 DOUBLE columns besides vorp and the optional cera. A rate added to the
    // column list needs an entry here too, or nothing in this function sets it.
    const std::pair<const char *, double> rates[] = {
        {"r9", line.r9},     {"avg", line.avg},   {"obp", line.obp},     {"slg", line.slg},   {"ops", line.ops},
        {"h9", line.h9},     {"k9", line.k9},     {"hr9", line.hr9},     {"bb9", line.bb9},   {"cgp", line.cgp},
        {"fip", line.fip},   {"qsp", line.qsp},   {"winp", line.winp},   {"rsg", line.rsg},   {"svp", line.svp},
        {"bsvp", line.bsvp}, {"gfp", line.gfp},   {"era", line.era},     {"pig", line.pig},   {"ws", line.ws},
        {"whip", line.whip}, {"gbfbp", line.gbfbp}, {"kbb", line.kbb},   {"babip", line.babip},
    };
    for (const auto &[column, rate] : rates)
        table->set(column, rate);
}

// --- Full fielding line: league_history_fielding_stats ---

bool FIELDING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    // The fielding history has a sub_league_id and no game_id, so its keys differ from those of
    // the batting and pitching histories and set_line_keys does not fit.
    table->add_fields(SQL_TYPE::LONG, {"team_id", "league_id", "sub_league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
    sqldb_add_fielding_line_columns(table);
    // zr and the four columns after it are added here and not in the shared list, so a table that
    // uses only sqldb_add_fielding_line_columns does not have them.
    table->add_fields(SQL_TYPE::DOUBLE, {"zr"});
    // eff is a rate, but the table has always declared it with the counts.
    table->add_fields(SQL_TYPE::LONG, {"plays", "plays_base", "roe", "eff"});
    return true;
}

bool FIELDING_STATS::sqldb_copy_values_into_table_object(int32_t history_year, int32_t history_league_id,
                                                         int32_t sub_league_index, SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("FIELDING_STATS");
    // Year, league and sub-league describe the history row and come from the caller; only team_id
    // is taken from the line.
    table->set("year", history_year);
    table->set("league_id", history_league_id);
    table->set("sub_league_id", sub_league_index);
    table->set("team_id", team_id);
    sqldb_set_fielding_line_values(table, *this);
    // The shared function stops at the columns of the shared list, so the five declared after that
    // list are set here. Each needs its own call or its column gets no value from this method.
    table->set("plays", plays);
    table->set("plays_base", plays_base);
    table->set("roe", roe);
    table->set("zr", zr);
    table->set("eff", eff);
    return true;
}

// Goes with sqldb_set_fielding_line_values, and the two must change together. That function also
// sets level_id and split_id, which this list leaves to the caller, and neither tests the table
// for null.
void sqldb_add_fielding_line_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::SHORT, {"position"});
    table->add_fields(SQL_TYPE::LONG, {"g", "gs", "tc", "a", "po", "e", "dp", "tp", "pb", "sba", "rto", "er", "ip",
                                   "ipf"});
    table->add_fields(SQL_TYPE::DOUBLE, {"pct", "range", "rtop", "cera"});
}

void sqldb_set_fielding_line_values(SQLDB_TABLE_OBJECT *table, const FIELDING_STATS &line)
{
    // Sets 17 values: level_id, split_id, position and the 14 LONG columns. The four DOUBLE
    // columns follow one by one, including cera, which the fielding line does hold.
    set_fielding_counts(table, line);
    table->set("pct", line.pct);
    table->set("range", line.range);
    table->set("rtop", line.rtop);
    table->set("cera", line.cera);
}
