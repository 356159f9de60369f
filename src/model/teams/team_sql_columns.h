// team_sql_columns.h - column runs of the database dump that the team, the
// team-history and the human-manager tables share: a season's place, its
// outcome, a won-lost record and the revenue block of the finances.
#pragma once

#include <cstdint>

#include "model/links/sqldb_table_object.h"

class TEAM_HISTORY;
struct TEAM_FINANCES;

// team_id, year, league_id, sub_league_id and division_id; team_id and
// year form the key when asked (the team-history tables).
void sqldb_add_season_place_columns(SQLDB_TABLE_OBJECT *table, bool keyed);
void sqldb_set_season_place_columns(SQLDB_TABLE_OBJECT *table, const TEAM_HISTORY &season);
// From best_hitter_id to position_in_division.
void sqldb_add_season_outcome_columns(SQLDB_TABLE_OBJECT *table);
void sqldb_set_season_outcome_columns(SQLDB_TABLE_OBJECT *table, const TEAM_HISTORY &season);

// g, w, l, pos, pct, gb, streak, magic_number: of a team now or of a season.
void sqldb_add_record_columns(SQLDB_TABLE_OBJECT *table);
template <typename RECORD> void sqldb_set_record_columns(SQLDB_TABLE_OBJECT *table, const RECORD &record)
{
    table->set("g", record.g);
    table->set("w", record.w);
    table->set("l", record.l);
    table->set("pos", record.pos);
    table->set("pct", record.pct);
    table->set("gb", record.gb);
    table->set("streak", record.streak);
    table->set("magic_number", record.magic_number);
}

// From gate_revenue to ticket_price. The money amounts (the revenues,
// cash, the expenses and the ticket price) are times the rate, whole
// amounts rounded half away from zero.
void sqldb_add_revenue_columns(SQLDB_TABLE_OBJECT *table);
void sqldb_set_revenue_columns(SQLDB_TABLE_OBJECT *table, const TEAM_FINANCES &finances, double rate);
