// player_report_parts.h - the pieces of the player report page, for its
// writer and the tests: the texts of the contract block, the blocks held
// as text before the page's main template is written, and the sections
// written straight to the open page file after it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vond_string.h"

class DATA_FILE;
class LEAGUE;
class PLAYER;
class TEAM;
class TEMPLATES_ENGINE;
class BATTING_STATS;
class PITCHING_STATS;

// make_player_report_page, telling whether the file was written.
bool write_player_report_page(int32_t player_id, VOND_STRING *file_name);

// The eligibility line of the service group: s service years, arbitration
// after a years, free agency after f, super_two for the early group.
const char *arbitration_eligibility_text(int s, int a, int f, bool super_two);
// Options left of three, with the use this year.
std::string option_years_text(int used, bool used_this_year);
// The extension line: " - ", the minor-league text, or value and years.
std::string contract_extension_text(const PLAYER &player);

// "STAR<row>1".. of the header: row 1 the current rating in gold, row 2
// the potential in silver; whole stars, then a half star for a half step
// (0.5 to 5.0).
void set_rating_stars(TEMPLATES_ENGINE &header, int row, double stars);

// A template of the page, as every report page gets them (kept in the
// cache, compressed), its values emptied.
TEMPLATES_ENGINE &player_page_template(const char *file_name);

// "PLAYER_DATA2" and "PLAYER_DATA3" of the main template.
void set_player_rating_blocks(PLAYER &player, TEMPLATES_ENGINE &page);

// The statistics tables of the batter's or the pitcher's kind, then the
// career fielding table.
void write_player_stats_tables(PLAYER &player, DATA_FILE &file);

// The rows of the career tables: one line, a regular row (team not 0), a
// group's total row (team 0) or, with a year of 0 or less, a bare row.
void write_career_batting_line(PLAYER &player, const BATTING_STATS &line, TEMPLATES_ENGINE &row, DATA_FILE &file,
                               bool *shade, bool minor);
void write_career_pitching_line(PLAYER &player, const PITCHING_STATS &line, TEMPLATES_ENGINE &row,
                                DATA_FILE &file, bool *shade, bool minor);

// The history text file's section; nothing without the file.
void write_player_history_block(int32_t player_id, DATA_FILE &file);
// One box per leader category he stands in, five to a row.
void write_player_leader_boxes(const PLAYER &player, DATA_FILE &file);

// The league leader categories by code 0 to 59 (0..26 and 58 batting, the
// others pitching): their heading and the decimals of their values. The
// report's boxes and the game's history view show the same.
struct LEADER_BOX_CATEGORY {
    const char *label;
    int decimals;
};
constexpr int LEADER_BOX_CATEGORY_COUNT = 60;
const LEADER_BOX_CATEGORY *leader_box_category(int code);   // null out of range

// Every double quote of the name turned into a single one.
std::string quotes_to_apostrophes(std::string text);
// The person header's line of his club: "w-l, .pct, <games behind with
// one decimal, "-" for none> GB".
std::string person_team_status_text(const TEAM &team);

// "g" on every other row of a table: the first row is plain. Flips the
// flag.
const char *next_row_class(bool *shade);
