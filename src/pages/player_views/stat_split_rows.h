// stat_split_rows.h - one grid row per statistics line, shared by every
// statistics view of both player screens. A view makes its grid and heading
// row, then calls a builder once per line it shows; a label (non-null)
// names a summary row such as "Projected" or "Total".
//
// Each builder writes the cells of one row at (column, row), advancing
// column after every cell; at the end column is 0 and row one further. The
// caller chooses the starting column. Nothing is computed here: the values
// come ready from the line.
#pragma once

#include <cstdint>

class BATTING_STATS;
class FIELDING_STATS;
class PITCHING_STATS;
class WM_GRID;

void add_fielding_stat_rows(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                            const FIELDING_STATS &line);
void add_batting_split_rows(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                            const BATTING_STATS &line, bool show_team, bool show_vorp);
void add_expanded_batting_split_rows(const char *label, WM_GRID *grid, uint16_t &row,
                                     uint16_t &column, const BATTING_STATS &line, bool show_team);
// Basic pitching; the opponents' batting against him; expanded; expanded 2.
void add_pitching_split_rows(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                             const PITCHING_STATS &line, bool show_team);
void add_pitching_split_rows_2(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                               const PITCHING_STATS &line, bool show_team);
void add_pitching_split_rows_3(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                               const PITCHING_STATS &line, bool show_team);
void add_pitching_split_rows_4(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                               const PITCHING_STATS &line, bool show_team);

// The row of career highs at row: a figure no season reached (a zero with
// decimals, e.g. ".000", "0.00") reads "-", as an empty value reads in
// the other rows; counters keep their "0".
void dash_unreached_highs(WM_GRID *grid, uint16_t row);

// The cell texts the builders share, exposed for the views' own rows.
// "-" for exactly 0, else the nearest integer with halves away from zero.
const char *nearest_or_dash_text(double value);
