// db_dump_groups.cpp - the dump's table groups: which records each table
// walks, in what order, with what filters; the tables the records do not
// declare themselves are declared here.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "export/dump/db_dump_engine.h"
#include "export/dump/dump_options.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/player_league_leader.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/database.h"
#include "model/world/geographic_base.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "reports/engine/option_list.h"
#include "utilities/program_log.h"

namespace {

using TYPE = SQLDB_FIELD_TYPE;

// Cities and states ask for Escape after every 500 rows.
constexpr int32_t CANCEL_CHECK_ROWS = 500;
// The roster dump walks this many lists per team, and the pointer array there is sized by it. A
// fifth list needs the constant and the array changed together.
constexpr int32_t ROSTER_LISTS = 4;
// Sizes the numbered playoff columns and also bounds the loop that reads the league's best_of and
// round_names arrays, so it must not exceed the length of either array.
constexpr int32_t PLAYOFF_ROUNDS = 50;
constexpr int32_t ROUND_NAME_SIZE = 30;
constexpr int16_t NAME_SIZE = 50;
// Written as parent_table in language_data. Ids of continents, nations, states and cities share
// the one parent_id column there, so a row can be traced to its record only by the pair.
constexpr int GEOGRAPHY_CONTINENT = 2, GEOGRAPHY_NATION = 3, GEOGRAPHY_STATE = 4, GEOGRAPHY_CITY = 5;

// Nothing is checked here: a league must be loaded before any table group runs, since both this
// and world() dereference the pointers directly.
DATABASE &database()
{
    return *app_state.database;
}

WORLD &world()
{
    return *app_state.database->world;
}

// The leagues the league tables walk: every league not deleted, in the
// world's order.
template <class VISIT> void for_each_league(VISIT visit)
{
    // The visitor receives a non-const LEAGUE because dump_leagues recomputes standings through
    // this walk; the other visitors take it as const. Null entries and inactive leagues are passed
    // over, so the tables built on this walk agree on which leagues exist.
    for (int32_t i = 0; i < world().leagues.count(); ++i)
        if (LEAGUE *league = world().leagues.get(i); league && !league->league_inactive)
            visit(*league);
}

// Returning the false itself lets a caller refuse a type in one statement. The callers do so
// before write_table, so a bad type shows the box and leaves no file behind.
bool unknown_type(const char *operation)
{
    error_msgbox((std::string("DB_DUMP_ENGINE::") + operation + " - unknown table type").c_str());
    return false;
}

// A list of ids where an id joins only when it differs from the one added
// last, looked up by a linear search.
class IN_USE_SET {
public:
    // Comparing with the last id alone keeps adding cheap and drops runs of equal ids, but not
    // every duplicate: 5, 5, 7, 5 is stored as 5, 7, 5. Repeats cost a little search time and
    // never change what holds() answers.
    void add(int32_t id)
    {
        if (id != last) {
            ids.push_back(id);
            last = id;
        }
    }
    // Each call scans the ids from the front, so a filtered table costs up to its number of
    // records times the number of stored ids.
    bool holds(int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

private:
    std::vector<int32_t> ids;
    // Starts at 0, so zeros that come before the first other id are not stored.
    int32_t last = 0;
};

// Serves any list that has count() and get(), which is why teams, parks, nations and languages go
// through it too. It drops null entries only; a visitor that must leave out deleted records tests
// for that itself.
template <class PEOPLE, class VISIT> void for_each_person(const PEOPLE &people, VISIT visit)
{
    for (int32_t i = 0; i < people.count(); ++i)
        if (const auto *person = people.get(i))
            visit(*person);
}

// Deleted records count: a city where only a deleted player was born is in
// use.
IN_USE_SET cities_in_use()
{
    IN_USE_SET set;
    // One visitor serves players, coaches and human managers because each can be passed as a
    // PERSON. It captures the set by reference, which holds because the walks finish before the
    // set is returned.
    const auto birth = [&set](const PERSON &person) { set.add(person.city_of_birth_id); };
    for_each_person(database().players_by_id, birth);
    for_each_person(database().coaches, birth);
    for_each_person(database().human_managers, birth);
    // A team's home city counts as in use even when nobody in the database was born there.
    for_each_person(database().teams, [&set](const TEAM &team) { set.add(team.city_id); });
    return set;
}

// Gathers nation ids from six sources. Five are walked without a filter, so deleted people, teams
// and parks still keep their nation in the dump; the leagues come through for_each_league, so a
// nation used by an inactive league alone is not kept.
IN_USE_SET nations_in_use()
{
    IN_USE_SET set;
    const auto nation = [&set](const PERSON &person) { set.add(person.nation_id); };
    for_each_person(database().players_by_id, nation);
    for_each_person(database().coaches, nation);
    for_each_person(database().human_managers, nation);
    for_each_person(database().teams, [&set](const TEAM &team) { set.add(team.nation_id); });
    for_each_league([&set](const LEAGUE &league) { set.add(league.nation_id); });
    for_each_person(database().parks, [&set](const PARK &park) { set.add(park.nation_id); });
    return set;
}

// The names here must match, letter for letter, the ones dump_sub_leagues sets its values by. A
// column added here also needs a set call there, or it keeps its cleared value in every row.
void declare_sub_leagues(SQLDB_TABLE_OBJECT *table)
{
    table->add_field("league_id", TYPE::LONG, 0, 1);
    table->add_field("sub_league_id", TYPE::LONG, 0, 1);
    table->add_field("name", TYPE::TEXT, NAME_SIZE);
    table->add_field("abbr", TYPE::TEXT, NAME_SIZE);
    table->add_field("gender", TYPE::LONG);
    table->add_field("designated_hitter", TYPE::BIT);
}

void declare_divisions(SQLDB_TABLE_OBJECT *table)
{
    table->add_field("league_id", TYPE::LONG, 0, 1);
    table->add_field("sub_league_id", TYPE::LONG, 0, 1);
    table->add_field("division_id", TYPE::LONG, 0, 1);
    table->add_field("name", TYPE::TEXT, NAME_SIZE);
    table->add_field("gender", TYPE::LONG);
}

// The table holds nothing but ids: a row places one team in one division, and names are found
// through the sub_leagues, divisions and teams tables.
void declare_team_relations(SQLDB_TABLE_OBJECT *table)
{
    for (const char *name : {"league_id", "sub_league_id", "division_id", "team_id"})
        table->add_field(name, TYPE::LONG, 0, 1);
}

void declare_languages(SQLDB_TABLE_OBJECT *table)
{
    table->add_field("language_id", TYPE::LONG, 0, 1);
    table->add_field("name", TYPE::TEXT, NAME_SIZE);
}

void declare_league_history(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(TYPE::LONG, {"league_id", "sub_league_id", "year", "best_hitter_id", "best_pitcher_id",
                                   "best_rookie_id", "best_manager_id"});
    // The fielder columns get their names from the same sqldb_numbered_names call that
    // dump_league_history uses when it fills them, so the declared and the filled names cannot
    // drift apart.
    sqldb_add_numbered_fields(table, TYPE::LONG, sqldb_numbered_names<LEAGUE_HISTORY_FIELDING_POSITIONS>("best_fielder_id"));
}

// All-star selections become one row per filled slot instead of one column per slot, with
// all_star_pos telling the slots apart.
void declare_league_history_all_star(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(TYPE::LONG, {"league_id", "sub_league_id", "year", "all_star_pos", "all_star"});
}

void declare_playoff_fixtures(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(TYPE::LONG, {"league_id", "team_id0", "team_id1", "winner"});
    table->add_field("finished", TYPE::BIT);
    table->add_fields(TYPE::BYTE, {"best_of", "played", "round", "result0", "result1"});
}

// Gives 109 columns: the league id, 4 settings, 50 best_of, 50 round_names, 2 flags and 2 winners.
// All best_of columns come before the first round name, so the two numbered groups are not
// interleaved.
void declare_playoffs(SQLDB_TABLE_OBJECT *table)
{
    table->add_field("league_id", TYPE::LONG);
    table->add_fields(TYPE::SHORT, {"play_off_mode", "round", "max_round", "num_wild_cards"});
    sqldb_add_numbered_fields(table, TYPE::SHORT, sqldb_numbered_names<PLAYOFF_ROUNDS>("best_of"));
    for (const std::string &name : sqldb_numbered_names<PLAYOFF_ROUNDS>("round_names"))
        table->add_field(name, TYPE::TEXT, ROUND_NAME_SIZE);
    table->add_fields(TYPE::BIT, {"split_season", "allstar_winner_homefield"});
    table->add_fields(TYPE::LONG, {"allstar_winner", "winner"});
}

// The history seasons of every league, each sub league of it (one or two).
template <class VISIT> void for_each_history_sub_league(VISIT visit)
{
    for_each_league([&visit](const LEAGUE &league) {
        // The season's arrays are indexed by k, so k has to stay below LEAGUE_HISTORY_SUB_LEAGUES.
        // A league with more sub leagues gets rows for the first ones only, and a league with none
        // gets no history rows.
        const int32_t sub_leagues = std::min<int32_t>(league.sub_league_count(), LEAGUE_HISTORY_SUB_LEAGUES);
        // The order is league, then season, then sub league. A league with 10 seasons and 2 sub
        // leagues makes 20 visits, the two of one season next to each other.
        for (int32_t h = 0; h < league.histories.count(); ++h)
            if (const LEAGUE_HISTORY *season = league.histories.get(h))
                for (int32_t k = 0; k < sub_leagues; ++k)
                    visit(league, *season, k);
    });
}

// The position in the array is the table_type, 0 to 7, and the same number is passed to PLAYER to
// choose columns and values. Moving an entry would write one table's data under another's name; a
// new one needs its type handled in PLAYER as well.
const char *const PLAYER_TABLES[] = {"players",         "players_batting",        "players_pitching",
                                     "players_fielding", "players_roster_status", "players_contract",
                                     "players_contract_extension", "players_value"};
// Indexed by table_type, 0 to 11. TEAM_AFFILIATIONS and TEAM_ROSTER below are positions in this
// array and must be changed with it when an entry is put in before them.
const char *const TEAM_TABLES[] = {"teams",
                                   "team_batting_stats",
                                   "team_pitching_stats",
                                   "team_bullpen_pitching_stats",
                                   "team_starting_pitching_stats",
                                   "team_fielding_stats_stats",
                                   "team_record",
                                   "team_financials",
                                   "team_last_financials",
                                   "team_affiliations",
                                   "team_roster",
                                   "team_roster_staff"};
// Indexed by table_type, 0 to 5, which TEAM_HISTORY also receives to pick the columns and the
// values.
const char *const TEAM_HISTORY_TABLES[] = {"team_history",        "team_history_batting_stats",
                                           "team_history_pitching_stats", "team_history_fielding_stats_stats",
                                           "team_history_record", "team_history_financials"};
// Indexed by table_type, 0 to 6. Entry 0 gives one row per manager, while the six after it give
// one row per season of a manager's history.
const char *const HUMAN_MANAGER_TABLES[] = {"human_managers",
                                            "human_manager_history",
                                            "human_manager_history_batting_stats",
                                            "human_manager_history_pitching_stats",
                                            "human_manager_history_fielding_stats_stats",
                                            "human_manager_history_record",
                                            "human_manager_history_financials"};
// These two types have their rows filled in dump_teams itself, because one team yields many rows;
// the other types go through TEAM's own copy method, one row per team.
constexpr int32_t TEAM_AFFILIATIONS = 9;
constexpr int32_t TEAM_ROSTER = 10;

// Wraps a class's static column declaration in a plain function that can be handed to write_table.
// It fits classes whose declaration takes the table alone; those that also need a table_type are
// wrapped in a lambda by their dump method.
template <class LINE> void declare_line(SQLDB_TABLE_OBJECT *table)
{
    LINE::sqldb_create_fields_list_in_table_object(table);
}

}   // namespace

// The callbacks split the work: columns declares the fields once, and rows walks the records and
// calls emit for each row. The body stands in this file and not in the header, so other source
// files cannot instantiate it with callbacks of their own.
template <class COLUMNS, class ROWS> bool DB_DUMP_ENGINE::write_table(const char *name, COLUMNS columns, ROWS rows)
{
    // Opening comes first, so when it fails no columns are declared and no records are walked.
    if (!open_output_file(name))
        return false;
    SQLDB_TABLE_OBJECT table(name);
    // The columns must be in place before the CREATE statement is written from the table, and
    // before any row sets a value by name.
    columns(&table);
    // DROP has to precede CREATE, so that a script loaded a second time removes the old table
    // before making it again.
    if (drop_table)
        write_drop_table(&table);
    if (create_table)
        write_create_structure(&table);
    // Every row starts from empty values, so none carries the last row's.
    const auto emit = [this, &table](const auto &fill) {
        // The three steps run at once, inside the emit call. That is why the fill lambdas may
        // capture loop variables and records by reference: nothing keeps them after emit returns.
        table.clear_values();
        fill(table);
        write_insert(&table);
    };
    rows(emit);
    // With extended inserts, rows can still be waiting in an unfinished statement. The null ends
    // it and has to come before the file is closed, or those last rows would be missing from the
    // script.
    write_insert(nullptr);
    close_output_file();
    // A failed write does not break off the row walk; it sets write_failed and later text is
    // dropped. The result is therefore known only here, after the walk. A walk cut short by Escape
    // still counts as written and gives true.
    return !write_failed;
}

namespace {

// The ten statistics tables of the players: every entry of one list of
// every player not deleted (hidden players too).
template <class LINE, class COPY>
bool write_player_lines(DB_DUMP_ENGINE &engine, const char *name, OWNED_PTRARRAY<LINE> PLAYER::*list, COPY copy)
{
    // LINE is deduced from the member pointer, so the list chosen by the caller also decides which
    // class declares the columns.
    return engine.write_table(name, declare_line<LINE>, [&](const auto &emit) {
        for (int32_t i = 0; i < database().players_by_id.count(); ++i) {
            const PLAYER *player = database().players_by_id.get(i);
            if (!player || player->deleted)
                continue;
            // The member pointer picks the list out of each player, which lets one loop serve
            // batting, pitching, fielding, awards and the rest. A player whose list is empty
            // simply adds no rows.
            const OWNED_PTRARRAY<LINE> &lines = player->*list;
            for (int32_t l = 0; l < lines.count(); ++l)
                if (const LINE *line = lines.get(l))
                    emit([&](SQLDB_TABLE_OBJECT &table) { copy(*line, player->player_id, &table); });
        }
    });
}

// Turns the member call into a free function of the shape write_player_lines expects: the line,
// its owner's id, the table. The id is handed over from the player being walked.
template <class LINE> void copy_for_player(const LINE &line, int32_t player_id, SQLDB_TABLE_OBJECT *table)
{
    line.sqldb_copy_values_into_table_object(player_id, table);
}

}   // namespace

bool DB_DUMP_ENGINE::dump_leagues(int32_t table_type)
{
    // Type 0 is the single league table; the parameter gives this method the same form as the
    // other groups that take a type.
    if (table_type != 0)
        return unknown_type("dump_leagues");
    return write_table(
        "leagues", [](SQLDB_TABLE_OBJECT *table) { LEAGUE::sqldb_create_fields_list_in_table_object(table, 0); },
        [](const auto &emit) {
            for_each_league([&emit](LEAGUE &league) {
                // Games behind and magic numbers as of today.
                league.compute_standings();
                emit([&league](SQLDB_TABLE_OBJECT &table) { league.sqldb_copy_values_into_table_object(&table, 0); });
            });
        });
}

bool DB_DUMP_ENGINE::dump_league_events()
{
    return write_table("league_events", declare_line<LEAGUE_EVENT>, [](const auto &emit) {
        // Events are written in the world's order with no filter beyond null entries, so events of
        // leagues left out of the leagues table can appear here.
        for (int32_t i = 0; i < world().league_events.count(); ++i)
            if (const LEAGUE_EVENT *event = world().league_events.get(i))
                emit([event](SQLDB_TABLE_OBJECT &table) { event->sqldb_copy_values_into_table_object(&table); });
    });
}

bool DB_DUMP_ENGINE::dump_league_history()
{
    return write_table("league_history", declare_league_history, [](const auto &emit) {
        for_each_history_sub_league([&emit](const LEAGUE &league, const LEAGUE_HISTORY &season, int32_t k) {
            emit([&](SQLDB_TABLE_OBJECT &table) {
                table.set_long("league_id", league.league_id);
                // The value is the index k into the season's arrays, not an id read from a
                // SUB_LEAGUE record as in the sub_leagues table.
                table.set_long("sub_league_id", k);
                table.set_long("year", season.year);
                table.set_long("best_hitter_id", season.best_hitter_id[k]);
                table.set_long("best_pitcher_id", season.best_pitcher_id[k]);
                table.set_long("best_rookie_id", season.best_rookie_id[k]);
                // The season's fourth award slot, the manager's.
                table.set_long("best_manager_id", season.custom_award_winner_id[k]);
                const auto names = sqldb_numbered_names<LEAGUE_HISTORY_FIELDING_POSITIONS>("best_fielder_id");
                // The season keeps its fielders by sub league first and position second. The
                // numbered name and the array share the index p, so each position lands in its own
                // column.
                for (int p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p)
                    table.set_long(names[p].c_str(), season.best_fielder_id[k][p]);
            });
        });
    });
}

bool DB_DUMP_ENGINE::dump_league_history_all_star()
{
    return write_table("league_history_all_star", declare_league_history_all_star, [](const auto &emit) {
        for_each_history_sub_league([&emit](const LEAGUE &league, const LEAGUE_HISTORY &season, int32_t k) {
            // Empty slots, those with an id of 0 or less, give no row, and the slot number is kept
            // as it is. With only slots 0 and 2 filled, the rows carry all_star_pos 0 and 2, not 0
            // and 1.
            for (int32_t slot = 0; slot < LEAGUE_HISTORY_ALL_STARS; ++slot)
                if (season.all_star[k][slot] > 0)
                    emit([&](SQLDB_TABLE_OBJECT &table) {
                        table.set_long("league_id", league.league_id);
                        table.set_long("sub_league_id", k);
                        table.set_long("year", season.year);
                        table.set_long("all_star_pos", slot);
                        table.set_long("all_star", season.all_star[k][slot]);
                    });
        });
    });
}

bool DB_DUMP_ENGINE::dump_league_history_batting_stats()
{
    return write_table("league_history_batting_stats", declare_line<BATTING_STATS>, [](const auto &emit) {
        for_each_history_sub_league([&emit](const LEAGUE &, const LEAGUE_HISTORY &season, int32_t k) {
            // The copy is given only the table, so the league, year and sub league of the walk are
            // not passed on; whatever identifies the row comes from the statistics record itself.
            emit([&](SQLDB_TABLE_OBJECT &table) { season.batting_stats[k].sqldb_copy_values_into_table_object(&table); });
        });
    });
}

bool DB_DUMP_ENGINE::dump_league_history_pitching_stats()
{
    return write_table("league_history_pitching_stats", declare_line<PITCHING_STATS>, [](const auto &emit) {
        for_each_history_sub_league([&emit](const LEAGUE &, const LEAGUE_HISTORY &season, int32_t k) {
            emit([&](SQLDB_TABLE_OBJECT &table) {
                season.pitching_stats[k].sqldb_copy_values_into_table_object(&table);
            });
        });
    });
}

bool DB_DUMP_ENGINE::dump_league_history_fielding_stats()
{
    return write_table("league_history_fielding_stats", declare_line<FIELDING_STATS>, [](const auto &emit) {
        for_each_history_sub_league([&emit](const LEAGUE &league, const LEAGUE_HISTORY &season, int32_t k) {
            emit([&](SQLDB_TABLE_OBJECT &table) {
                // Unlike the batting and pitching records, the fielding one is handed the year,
                // the league and the sub league index to put in its row.
                season.fielding_stats[k].sqldb_copy_values_into_table_object(season.year, league.league_id, k,
                                                                             &table);
            });
        });
    });
}

bool DB_DUMP_ENGINE::dump_league_playoff_fixtures()
{
    return write_table("league_playoff_fixtures", declare_playoff_fixtures, [](const auto &emit) {
        for_each_league([&emit](const LEAGUE &league) {
            // Every fixture the league keeps becomes a row, finished or not; the finished and
            // played columns tell a reader how far a series has got.
            for (int32_t i = 0; i < league.playoff_fixtures.count(); ++i)
                if (const PLAYOFF_FIXTURE *fixture = league.playoff_fixtures.get(i))
                    emit([&](SQLDB_TABLE_OBJECT &table) {
                        table.set_long("league_id", league.league_id);
                        table.set_ulong("team_id0", static_cast<uint32_t>(fixture->team_id0));
                        table.set_ulong("team_id1", static_cast<uint32_t>(fixture->team_id1));
                        table.set_long("winner", fixture->winner);
                        table.set_uchar("finished", fixture->finished);
                        table.set_uchar("best_of", fixture->best_of);
                        table.set_uchar("played", fixture->played);
                        table.set_uchar("round", fixture->round);
                        table.set_uchar("result0", fixture->result0);
                        table.set_uchar("result1", fixture->result1);
                    });
        });
    });
}

bool DB_DUMP_ENGINE::dump_league_playoffs()
{
    return write_table("league_playoffs", declare_playoffs, [](const auto &emit) {
        for_each_league([&emit](const LEAGUE &league) {
            // Each league gets exactly one row, whatever the state of its playoffs.
            emit([&league](SQLDB_TABLE_OBJECT &table) {
                table.set_long("league_id", league.league_id);
                table.set_ushort("play_off_mode", league.play_off_mode);
                table.set_ushort("round", league.round);
                table.set_ushort("max_round", league.max_round);
                table.set_ushort("num_wild_cards", league.num_wild_cards);
                const auto best_of = sqldb_numbered_names<PLAYOFF_ROUNDS>("best_of");
                const auto names = sqldb_numbered_names<PLAYOFF_ROUNDS>("round_names");
                // All 50 rounds are written, also those beyond max_round, so every declared column
                // is filled from the league. The names are built anew for each league from the
                // same call the declaration uses.
                for (int r = 0; r < PLAYOFF_ROUNDS; ++r) {
                    table.set_ushort(best_of[r].c_str(), league.best_of[r]);
                    table.set_string(names[r].c_str(), league.round_names[r].c_str());
                }
                table.set_uchar("split_season", league.split_season);
                table.set_uchar("allstar_winner_homefield", league.allstar_winner_homefield);
                table.set_long("allstar_winner", league.allstar_winner);
                table.set_long("winner", league.winner);
            });
        });
    });
}

bool DB_DUMP_ENGINE::dump_sub_leagues()
{
    return write_table("sub_leagues", declare_sub_leagues, [](const auto &emit) {
        for_each_league([&emit](const LEAGUE &league) {
            for (int32_t s = 0; s < league.sub_league_count(); ++s)
                if (const SUB_LEAGUE *sub_league = league.get_sub_league(s))
                    emit([&](SQLDB_TABLE_OBJECT &table) {
                        table.set_long("league_id", league.league_id);
                        // The id comes from the record, not from the loop counter s, so it stays
                        // right even if the two differ.
                        table.set_long("sub_league_id", sub_league->sub_league_id);
                        table.set_string("name", sub_league->name.c_str());
                        table.set_string("abbr", sub_league->abbr.c_str());
                        table.set_long("gender", sub_league->gender);
                        table.set_uchar("designated_hitter", sub_league->designated_hitter);
                    });
        });
    });
}

bool DB_DUMP_ENGINE::dump_divisions()
{
    return write_table("divisions", declare_divisions, [](const auto &emit) {
        for_each_league([&emit](const LEAGUE &league) {
            for (int32_t s = 0; s < league.sub_league_count(); ++s) {
                const SUB_LEAGUE *sub_league = league.get_sub_league(s);
                // Testing sub_league in the loop condition makes a missing sub league count as one
                // without divisions, so the walk goes on to the next instead of reading through
                // null.
                for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d)
                    if (const DIVISION *division = sub_league->get_division(d))
                        emit([&](SQLDB_TABLE_OBJECT &table) {
                            table.set_long("league_id", league.league_id);
                            table.set_long("sub_league_id", sub_league->sub_league_id);
                            table.set_long("division_id", division->division_id);
                            table.set_string("name", division->name.c_str());
                            table.set_long("gender", division->gender);
                        });
            }
        });
    });
}

bool DB_DUMP_ENGINE::dump_team_relations()
{
    return write_table("team_relations", declare_team_relations, [](const auto &emit) {
        for_each_league([&emit](const LEAGUE &league) {
            for (int32_t s = 0; s < league.sub_league_count(); ++s) {
                const SUB_LEAGUE *sub_league = league.get_sub_league(s);
                for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
                    const DIVISION *division = sub_league->get_division(d);
                    // The same guard as one level up: a missing division has no teams. A league of
                    // 2 sub leagues with 3 divisions of 5 teams each gives 2 x 3 x 5 = 30 rows.
                    for (int32_t t = 0; division && t < division->team_ids.count(); ++t)
                        // A null entry of a division's list gives no row.
                        if (const int32_t *team_id = division->team_ids.get(t))
                            emit([&](SQLDB_TABLE_OBJECT &table) {
                                table.set_long("league_id", league.league_id);
                                table.set_long("sub_league_id", sub_league->sub_league_id);
                                table.set_long("division_id", division->division_id);
                                table.set_long("team_id", *team_id);
                            });
                }
            }
        });
    });
}

bool DB_DUMP_ENGINE::dump_games(int32_t table_type)
{
    // Type 0 is the table of games, type 1 the runs by inning. Anything else is refused before a
    // file is opened, because the name chosen below would treat every other number as type 1.
    if (table_type != 0 && table_type != 1)
        return unknown_type("dump_games");
    const auto columns = [table_type](SQLDB_TABLE_OBJECT *table) {
        SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(table, table_type);
    };
    return write_table(table_type == 0 ? "games" : "games_score", columns, [table_type](const auto &emit) {
        for (int32_t i = 0; i < world().schedule.count(); ++i) {
            const SCHEDULED_GAME *game = world().schedule.get(i);
            if (!game || game->deleted)
                continue;
            // The games table takes every game not deleted, played or still to come. The continue
            // keeps these rows from running on into the inning loops.
            if (table_type == 0) {
                emit([game](SQLDB_TABLE_OBJECT &table) { game->sqldb_copy_values_into_table_object(&table, 0); });
                continue;
            }
            // A game not yet played has no score rows, though it does have its row in games.
            if (!game->played)
                continue;
            // Every inning the game keeps runs of.
            for (int inning = 1; inning <= game->innings && inning <= SCHEDULED_GAME_INNINGS; ++inning)
                for (int team = 0; team < SCHEDULED_GAME_SIDES; ++team)
                    emit([&](SQLDB_TABLE_OBJECT &table) {
                        // Rows run inning by inning, each side in turn. The team column holds the
                        // side's index, not a team id. Innings are written from 1 but stored from
                        // 0, so inning 1 reads inning_runs[team][0]. A game with more innings than
                        // SCHEDULED_GAME_INNINGS stops at that limit, which keeps the index inside
                        // the array.
                        table.set_long("game_id", game->game_id);
                        table.set_long("team", team);
                        table.set_long("inning", inning);
                        table.set_uchar("score", game->inning_runs[team][inning - 1]);
                    });
        }
    });
}

bool DB_DUMP_ENGINE::dump_human_managers(int32_t table_type)
{
    // Both ends are tested because table_type indexes the name array below. The cast makes the
    // comparison signed, so a negative type is not turned into a huge number.
    if (table_type < 0 || table_type >= static_cast<int32_t>(std::size(HUMAN_MANAGER_TABLES)))
        return unknown_type("dump_human_managers");
    const auto columns = [table_type](SQLDB_TABLE_OBJECT *table) {
        HUMAN_MANAGER::sqldb_create_fields_list_in_table_object(table, table_type);
    };
    return write_table(HUMAN_MANAGER_TABLES[table_type], columns, [table_type](const auto &emit) {
        for_each_person(database().human_managers, [&](const HUMAN_MANAGER &manager) {
            if (manager.deleted)
                return;
            if (table_type == 0) {
                emit([&](SQLDB_TABLE_OBJECT &table) {
                    // Type 0 describes the manager and not a season, hence the null in place of
                    // one.
                    manager.sqldb_copy_values_into_table_object(nullptr, 0, &table);
                });
                return;
            }
            // Every type above 0 walks the same seasons, and table_type decides which part of each
            // is copied. A manager without history appears in human_managers alone.
            for (const auto &season : manager.history)
                if (season)
                    emit([&](SQLDB_TABLE_OBJECT &table) {
                        manager.sqldb_copy_values_into_table_object(season.get(), table_type, &table);
                    });
        });
    });
}

bool DB_DUMP_ENGINE::dump_coaches()
{
    return write_table("coaches", declare_line<COACH>, [](const auto &emit) {
        for_each_person(database().coaches, [&](const COACH &coach) {
            if (!coach.deleted)
                emit([&](SQLDB_TABLE_OBJECT &table) { coach.sqldb_copy_values_into_table_object(&table); });
        });
    });
}

bool DB_DUMP_ENGINE::dump_parks()
{
    return write_table("parks", declare_line<PARK>, [](const auto &emit) {
        for_each_person(database().parks, [&](const PARK &park) {
            if (!park.deleted)
                emit([&](SQLDB_TABLE_OBJECT &table) { park.sqldb_copy_values_into_table_object(&table); });
        });
    });
}

bool DB_DUMP_ENGINE::dump_geography()
{
    // Without a profile the filter is off and every nation and state is written.
    const bool only_in_use = profile && profile->get_value(DUMP_OPTION_NATIONS_IN_USE) != 0;
    // The set is built only when the filter is on, as it walks the whole database. Otherwise it
    // stays empty and is never asked, because the tests below look at only_in_use first.
    const IN_USE_SET in_use = only_in_use ? nations_in_use() : IN_USE_SET();
    const bool nations = write_table("nations", declare_line<NATION>, [&](const auto &emit) {
        for_each_person(world().nations, [&](const NATION &nation) {
            if (!only_in_use || in_use.holds(nation.id))
                emit([&](SQLDB_TABLE_OBJECT &table) { nation.sqldb_copy_values_into_table_object(&table); });
        });
    });
    // Each of the five tables is its own file. The first that fails ends the method, so the tables
    // after it are not attempted, while those already finished stay in the folder.
    if (!nations)
        return false;
    const bool states = write_table("states", declare_line<STATE>, [&](const auto &emit) {
        for (int32_t i = 0; i < world().states.count(); ++i) {
            const STATE *state = world().states.get(i);
            if (!state)
                continue;
            // A state is kept for its nation's sake, even if no one comes from that state. With
            // the filter on, a state that has no nation is left out.
            if (!only_in_use || (state->nation && in_use.holds(state->nation->id)))
                emit([&](SQLDB_TABLE_OBJECT &table) { state->sqldb_copy_values_into_table_object(&table); });
            // Counts positions in the list and not rows written, so the check also comes round
            // while the filter rejects long runs: at 500, 1000 and so on. The break leaves only
            // this loop; write_table still ends the statement and closes the file, and reports
            // success.
            if (i > 0 && i % CANCEL_CHECK_ROWS == 0 && !is_running())
                break;
        }
    });
    if (!states)
        return false;
    // Continents are written in full; the option for nations in use does not reach them.
    const bool continents = write_table("continents", declare_line<CONTINENT>, [](const auto &emit) {
        for_each_person(world().continents, [&](const CONTINENT &continent) {
            emit([&](SQLDB_TABLE_OBJECT &table) { continent.sqldb_copy_values_into_table_object(&table); });
        });
    });
    if (!continents)
        return false;
    // One walk for four kinds of record, each read as its GEOGRAPHIC_BASE. A record with three
    // languages gives three rows, and one with none gives no row.
    const auto shares = [](const auto &records, int parent_table, const auto &emit) {
        for_each_person(records, [&](const GEOGRAPHIC_BASE &record) {
            for (int32_t l = 0; l < record.get_language_count(); ++l)
                emit([&](SQLDB_TABLE_OBJECT &table) {
                    table.set_long("parent_table", parent_table);
                    table.set_long("parent_id", record.id);
                    table.set_long("language_id", record.get_language_id_at(l));
                    table.set_long("percentage", record.get_language_share_at(l));
                });
        });
    };
    // The four levels share one file and one set of columns. The filter does not apply here, so
    // the table can hold shares of nations, states and cities that their own tables leave out.
    const bool language_data = write_table("language_data", declare_line<GEOGRAPHIC_BASE>, [&](const auto &emit) {
        shares(world().continents, GEOGRAPHY_CONTINENT, emit);
        shares(world().nations, GEOGRAPHY_NATION, emit);
        shares(world().states, GEOGRAPHY_STATE, emit);
        shares(world().cities, GEOGRAPHY_CITY, emit);
    });
    if (!language_data)
        return false;
    return write_table("languages", declare_languages, [](const auto &emit) {
        for_each_person(world().languages, [&](const WORLD_LANGUAGE &language) {
            emit([&](SQLDB_TABLE_OBJECT &table) {
                table.set_long("language_id", language.language_id);
                table.set_string("name", language.name.c_str());
            });
        });
    });
}

bool DB_DUMP_ENGINE::dump_cities()
{
    // Cities have their own option, apart from the one for nations, so either filter can be on
    // without the other. No profile means all cities.
    const bool only_in_use = profile && profile->get_value(DUMP_OPTION_CITIES_IN_USE) != 0;
    const IN_USE_SET in_use = only_in_use ? cities_in_use() : IN_USE_SET();
    return write_table("cities", declare_line<CITY>, [&](const auto &emit) {
        for (int32_t i = 0; i < world().cities.count(); ++i) {
            const CITY *city = world().cities.get(i);
            if (!city)
                continue;
            // The row comes before the Escape check, so the city at the position where the walk
            // stops is still in the file.
            if (!only_in_use || in_use.holds(city->id))
                emit([&](SQLDB_TABLE_OBJECT &table) { city->sqldb_copy_values_into_table_object(&table); });
            if (i > 0 && i % CANCEL_CHECK_ROWS == 0 && !is_running())
                break;
        }
    });
}

bool DB_DUMP_ENGINE::dump_players(int32_t table_type)
{
    // The upper bound follows the length of PLAYER_TABLES, so a name added there is accepted here
    // without another change.
    if (table_type < 0 || table_type >= static_cast<int32_t>(std::size(PLAYER_TABLES)))
        return unknown_type("dump_players");
    const auto columns = [table_type](SQLDB_TABLE_OBJECT *table) {
        PLAYER::sqldb_create_fields_list_in_table_object(table, table_type);
    };
    return write_table(PLAYER_TABLES[table_type], columns, [table_type](const auto &emit) {
        for (int32_t i = 0; i < database().players_by_id.count(); ++i) {
            PLAYER *player = database().players_by_id.get(i);
            // Hidden players are left out of these eight tables but kept by write_player_lines. A
            // player_id in the statistics tables can therefore have no row in players.
            if (player && !player->deleted && !player->hidden)
                emit([&](SQLDB_TABLE_OBJECT &table) { player->sqldb_copy_values_into_table_object(table_type, &table); });
        }
    });
}

bool DB_DUMP_ENGINE::dump_players_career_batting_stats()
{
    return write_player_lines(*this, "players_career_batting_stats", &PLAYER::batting_lines,
                              copy_for_player<BASIC_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_game_batting()
{
    // Uses the same line class as the career batting table, so both files have the same columns;
    // only the list the lines come from differs.
    return write_player_lines(*this, "players_game_batting", &PLAYER::game_batting_lines,
                              copy_for_player<BASIC_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_individual_batting_stats()
{
    // The copy function must be instantiated for the class the list holds, here
    // INDIVIDUAL_BATTING_STATS. The list alone decides the declared columns.
    return write_player_lines(*this, "players_individual_batting_stats", &PLAYER::batter_vs_pitcher_lines,
                              copy_for_player<INDIVIDUAL_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_at_bat_batting_stats()
{
    return write_player_lines(*this, "players_at_bat_batting_stats", &PLAYER::at_bat_lines,
                              copy_for_player<SHORT_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_career_pitching_stats()
{
    return write_player_lines(*this, "players_career_pitching_stats", &PLAYER::pitching_lines,
                              copy_for_player<BASIC_PITCHING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_game_pitching_stats()
{
    // Shares its class, and so its columns, with the career pitching table; the lines come from
    // the player's game list instead.
    return write_player_lines(*this, "players_game_pitching_stats", &PLAYER::game_pitching_lines,
                              copy_for_player<BASIC_PITCHING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_career_fielding_stats()
{
    return write_player_lines(*this, "players_career_fielding_stats", &PLAYER::fielding_lines,
                              copy_for_player<BASIC_FIELDING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_awards()
{
    return write_player_lines(*this, "players_awards", &PLAYER::awards, copy_for_player<PLAYER_AWARD>);
}

bool DB_DUMP_ENGINE::dump_players_streak()
{
    return write_player_lines(*this, "players_streak", &PLAYER::streaks, copy_for_player<PLAYER_STREAK>);
}

bool DB_DUMP_ENGINE::dump_players_league_leader()
{
    return write_player_lines(*this, "players_league_leader", &PLAYER::league_leaders,
                              [](const PLAYER_LEAGUE_LEADER &entry, int32_t player_id, SQLDB_TABLE_OBJECT *table) {
                                  // A leader entry's copy also wants the league id, which
                                  // copy_for_player does not pass, so this table brings its own
                                  // lambda and takes the id from the entry.
                                  entry.sqldb_copy_values_into_table_object(player_id, entry.league_id, table);
                              });
}

bool DB_DUMP_ENGINE::dump_teams(int32_t table_type)
{
    if (table_type < 0 || table_type >= static_cast<int32_t>(std::size(TEAM_TABLES)))
        return unknown_type("dump_teams");
    const auto columns = [table_type](SQLDB_TABLE_OBJECT *table) {
        TEAM::sqldb_create_fields_list_in_table_object(table, table_type);
    };
    return write_table(TEAM_TABLES[table_type], columns, [table_type](const auto &emit) {
        for (int32_t i = 0; i < database().teams.count(); ++i) {
            TEAM *team = database().teams.get(i);
            if (!team || team->deleted)
                continue;
            if (table_type == TEAM_AFFILIATIONS) {
                // Slots holding 0 or less are unused and give no row, so a team without affiliates
                // does not appear in the table at all.
                for (const int32_t affiliate : team->affiliate_team_ids)
                    if (affiliate > 0)
                        emit([&](SQLDB_TABLE_OBJECT &table) {
                            table.set_long("team_id", team->team_id);
                            table.set_long("affiliated_team_id", affiliate);
                        });
            } else if (table_type == TEAM_ROSTER) {
                // The order of these pointers sets list_id in the output: 1 for roster, 2 for
                // active_roster, 3 for roster_40_man, 4 for disabled_list. Reordering them would
                // silently change the meaning of the column. Each list must have at least
                // TEAM_ROSTER_SLOTS entries.
                const int32_t *lists[ROSTER_LISTS] = {team->roster, team->active_roster, team->roster_40_man,
                                                      team->disabled_list};
                // Slot by slot across the four lists.
                for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
                    for (int16_t list = 0; list < ROSTER_LISTS; ++list)
                        if (lists[list][slot] > 0)
                            emit([&](SQLDB_TABLE_OBJECT &table) {
                                // A player gets one row for each list that names him. If slot 0
                                // holds player 17 in the roster and the 40-man list and 0 in the
                                // other two, the rows are list 1 with 17 and list 3 with 17.
                                table.set_long("team_id", team->team_id);
                                // Adding 1 turns the index into an int, so it is cast back to the
                                // 16 bits set_short takes.
                                table.set_short("list_id", static_cast<int16_t>(list + 1));
                                table.set_long("player_id", lists[list][slot]);
                            });
            } else {
                // Every other type, team_roster_staff included, is one row per team, with TEAM
                // choosing the values by the same table_type that declared the columns.
                emit([&](SQLDB_TABLE_OBJECT &table) { team->sqldb_copy_values_into_table_object(table_type, &table); });
            }
        }
    });
}

bool DB_DUMP_ENGINE::dump_team_history(int32_t table_type)
{
    // Checked before the name array is indexed and before a file is opened, as in the other groups
    // with a type.
    if (table_type < 0 || table_type >= static_cast<int32_t>(std::size(TEAM_HISTORY_TABLES)))
        return unknown_type("dump_team_history");
    const auto columns = [table_type](SQLDB_TABLE_OBJECT *table) {
        TEAM_HISTORY::sqldb_create_fields_list_in_table_object(table, table_type);
    };
    return write_table(TEAM_HISTORY_TABLES[table_type], columns, [table_type](const auto &emit) {
        for (int32_t i = 0; i < database().teams.count(); ++i) {
            const TEAM *team = database().teams.get(i);
            if (!team || team->deleted)
                continue;
            // Seasons follow the order of the team's history list, team after team. The copy gets
            // no team, so the season record supplies whatever ties the row to one. A deleted
            // team's past seasons are left out along with it.
            for (int32_t h = 0; h < team->history.count(); ++h)
                if (const TEAM_HISTORY *season = team->history.get(h))
                    emit([&](SQLDB_TABLE_OBJECT &table) { season->sqldb_copy_values_into_table_object(table_type, &table); });
        }
    });
}
