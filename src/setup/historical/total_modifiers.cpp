// total_modifiers.cpp - the total modifiers file read, appended and reset.
#include "setup/historical/total_modifiers.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "platform/text_file.h"
#include "setup/historical/era_files.h"

// Moves a league's engine tuning factors between its fields and a comma-separated text file that
// holds a line per season, and sets them back to neutral. This table of member pointers is the
// shared column order: the reader, the writer and the reset all loop over it. The position
// modifiers follow as range and error pairs. A change in the order or number of entries changes
// what the columns of existing files mean.
double LEAGUE::*const TOTAL_MODIFIERS[TOTAL_MODIFIER_COUNT] = {
    &LEAGUE::league_totals_mod_h,        &LEAGUE::league_totals_mod_d,         &LEAGUE::league_totals_mod_t,
    &LEAGUE::league_totals_mod_hr,       &LEAGUE::league_totals_mod_bb,        &LEAGUE::league_totals_mod_hp,
    &LEAGUE::league_totals_mod_k,        &LEAGUE::league_totals_mod_babip,     &LEAGUE::league_errors_modifier,
    &LEAGUE::engine_mod_sp_stamina,      &LEAGUE::engine_mod_rp_stamina,       &LEAGUE::engine_mod_groundballs,
    &LEAGUE::engine_mod_wild_pitches,    &LEAGUE::engine_mod_passed_balls,     &LEAGUE::engine_mod_balks,
    &LEAGUE::engine_mod_sac_bunts,       &LEAGUE::engine_mod_sac_flies,        &LEAGUE::engine_mod_sb_attempts,
    &LEAGUE::engine_mod_sb_success,      &LEAGUE::engine_mod_grounder_dp,      &LEAGUE::engine_mod_outfield_assists,
    &LEAGUE::engine_mod_line_drive_dp,
};

namespace {

constexpr int FILE_POSITIONS = 9;   // positions 1 to 9; index 0 is not carried

double field_value(const CSV_FIELD_LIST *fields, int n)
{
    // atof reports no error, so text that does not start with a number also counts as 0.0.
    return std::atof(get_csv_field(fields, n).c_str());
}

void take_line(LEAGUE *league, const CSV_FIELD_LIST *fields)
{
    // Field 0 holds the year, so the 22 modifiers sit in fields 1 to 22.
    for (int i = 0; i < TOTAL_MODIFIER_COUNT; ++i)
        league->*TOTAL_MODIFIERS[i] = field_value(fields, 1 + i);
    for (int p = 1; p <= FILE_POSITIONS; ++p) {
        // The pairs start right after the modifiers: position 1 reads fields 23 and 24, position 9
        // fields 39 and 40. The 21 and 22 here depend on TOTAL_MODIFIER_COUNT and must move with
        // it.
        league->position_range_modifiers[p] = field_value(fields, 21 + 2 * p);
        league->position_error_modifiers[p] = field_value(fields, 22 + 2 * p);
    }
}

void append_value(std::string *line, double value)
{
    char text[64];
    // Each value brings its own comma, so 0.98765 is stored as "0.988," and a line ends in a comma
    // before its newline.
    std::snprintf(text, sizeof text, "%.3f,", value);
    line->append(text);
}

}   // namespace

const char *total_modifiers_file_name(const LEAGUE &league)
{
    return league.ratings_base ? TOTAL_MODIFIERS_NEUTRALIZED_FILE : TOTAL_MODIFIERS_FILE;
}

void import_total_modifiers(LEAGUE *league)
{
    TEXT_FILE file;
    if (!open_era_file(total_modifiers_file_name(*league), TEXT_FILE_READ, nullptr, &file))
        return;
    std::vector<char> buffer(TOTAL_MODIFIERS_LINE_LIMIT + 1);
    while (file.read_line(buffer.data(), TOTAL_MODIFIERS_LINE_LIMIT + 1)) {
        if (buffer[0] == '/')
            continue;
        if (buffer[0] == 0)
            break;   // an empty line ends the set
        VOND_STRING line(buffer.data());
        const std::unique_ptr<CSV_FIELD_LIST> fields = make_csv_field_list(&line);
        // The scan goes on after a match because write_total_modifiers appends instead of
        // replacing, so a later line holds the newer values. Without a match the league keeps what
        // it had.
        if (era_int(fields.get(), 0) == league->historical_year)
            take_line(league, fields.get());
    }
}

void write_total_modifiers(LEAGUE *league)
{
    TEXT_FILE file;
    const char *name = total_modifiers_file_name(*league);
    // Append comes first so that the lines already there survive; write mode is tried only when
    // that fails.
    if (!open_era_file(name, TEXT_FILE_APPEND, nullptr, &file) && !open_era_file(name, TEXT_FILE_WRITE, nullptr, &file))
        return;
    std::string line = std::to_string(league->historical_year) + ",";
    for (double LEAGUE::*modifier : TOTAL_MODIFIERS)
        append_value(&line, league->*modifier);
    for (int p = 1; p <= FILE_POSITIONS; ++p) {
        append_value(&line, league->position_range_modifiers[p]);
        append_value(&line, league->position_error_modifiers[p]);
    }
    line += "\n";
    file.write_text(line.c_str());
    file.close();
}

void reset_total_modifiers(LEAGUE *league)
{
    for (double LEAGUE::*modifier : TOTAL_MODIFIERS)
        league->*modifier = 1.0;
    // The reset starts at index 0, which the file does not carry.
    for (int p = 0; p < LEAGUE_FIELDING_POSITIONS; ++p) {
        league->position_range_modifiers[p] = 1.0;
        league->position_error_modifiers[p] = 1.0;
    }
}
