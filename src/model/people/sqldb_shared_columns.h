// sqldb_shared_columns.h - column runs of the database dump that several
// tables share: a person's columns (players and human managers), the
// counts and rates of a full statistics line (league histories, teams,
// team and manager seasons) and money in the world's currency.
#pragma once

#include <cstdint>

class BATTING_STATS;
class FIELDING_STATS;
class PERSON;
class PITCHING_STATS;
class SQLDB_TABLE_OBJECT;

// From first_name to personality_leader. With the current place the
// league_id and team_id columns stand before last_league_id and
// last_team_id (the managers' table); the players' table has them
// elsewhere.
void sqldb_add_person_columns(SQLDB_TABLE_OBJECT *table, bool with_current_place);
void sqldb_set_person_columns(SQLDB_TABLE_OBJECT *table, const PERSON &person, bool with_current_place);

// The counts and rates of a full line, from pa (ab, g) to vorp; the
// managers' tables carry tavg after iso and cera after cgp. The fielding
// run begins with position and ends with cera. The value setters also set
// level_id and split_id, which every such table declares before the run,
// and never tavg or cera of the pitching run.
void sqldb_add_batting_line_columns(SQLDB_TABLE_OBJECT *table, bool with_tavg);
void sqldb_add_pitching_line_columns(SQLDB_TABLE_OBJECT *table, bool with_cera);
void sqldb_add_fielding_line_columns(SQLDB_TABLE_OBJECT *table);
void sqldb_set_batting_line_values(SQLDB_TABLE_OBJECT *table, const BATTING_STATS &line);
void sqldb_set_pitching_line_values(SQLDB_TABLE_OBJECT *table, const PITCHING_STATS &line);
void sqldb_set_fielding_line_values(SQLDB_TABLE_OBJECT *table, const FIELDING_STATS &line);

// The world's exchange rate (its financial coefficient; 1 without a
// world), and a stored amount in that currency rounded half away from zero.
double sqldb_money_coefficient();
int32_t sqldb_scaled_money(int32_t amount);
