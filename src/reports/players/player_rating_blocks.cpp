// player_rating_blocks.cpp - the rating blocks of the player report page:
// the grid of batting and pitching ratings with its bars ("PLAYER_DATA2")
// and the fielding, running, bunting and pitcher ratings with the pitches
// ("PLAYER_DATA3"), each on the world's display scales.
#include <cstdio>
#include <string>

#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "app/app_state.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/players/player_report_parts.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Rows 1 to 5 are batting, 6 to 8 pitching and 9 to 13 fielding. Rows and columns count from 1 to
// match the token names, so the arrays have one more of each and index 0 is unused.
constexpr int GRID_ROWS = 13;
constexpr int GRID_COLUMNS = 4;   // overall, versus left, versus right, potential
// The highest bar index, a limit on the number put into the bar template.
constexpr int BAR_TOP = 20;

// The world's three display scales: actual for grid columns 1 to 3, potential for column 4, and
// other for the fielding texts and the single ratings. NONE hides what depends on that scale.
struct SCALES {
    RATING_SCALE actual;
    RATING_SCALE potential;
    RATING_SCALE other;
};

// The grid's cells; 0 where a row has no rating in that column.
void fill_grid(const PLAYER &player, int grid[GRID_ROWS + 1][GRID_COLUMNS + 1])
{
    const BATTING_RATINGS &b = player.batting_ratings;
    const PITCHING_RATINGS &p = player.pitching_ratings;
    // Both pointer lists follow the column order, so column c reads entry c - 1; reordering one of
    // them would put ratings under the wrong heading.
    const BATTING_RATING_SET *batting[] = {&b.overall, &b.vsl, &b.vsr, &b.talent};
    const PITCHING_RATING_SET *pitching[] = {&p.overall, &p.vsl, &p.vsr, &p.talent};
    for (int c = 1; c <= GRID_COLUMNS; ++c) {
        const BATTING_RATING_SET &set = *batting[c - 1];
        const PITCHING_RATING_SET &arm = *pitching[c - 1];
        grid[1][c] = set.contact;
        grid[2][c] = set.gap;
        grid[3][c] = set.power;
        grid[4][c] = set.eye;
        grid[5][c] = set.strikeouts;
        grid[6][c] = arm.stuff;
        grid[7][c] = arm.movement;
        grid[8][c] = arm.control;
    }
    const FIELDING_RATING_SET &f = player.fielding_ratings;
    // In these rows the columns mean something else: catcher, infield, outfield and one unused.
    // The first line here becomes grid row 9, the last row 13.
    const int fielding[5][GRID_COLUMNS] = {
        {0, f.infield_range, f.outfield_range, 0},
        {0, f.infield_error, f.outfield_error, 0},
        {f.catcher_arm, f.infield_arm, f.outfield_arm, 0},
        {0, f.turn_doubleplay, 0, 0},
        {f.catcher_ability, 0, 0, 0},
    };
    for (int r = 9; r <= GRID_ROWS; ++r)
        for (int c = 1; c <= GRID_COLUMNS; ++c)
            grid[r][c] = fielding[r - 9][c - 1];
}

// The bar index of a rating on the scale: 0 to 20, two digits.
std::string bar_index(int rating, RATING_SCALE scale)
{
    // The rating becomes a display value first and is then converted in place for the same scale;
    // only that result is limited, so 23 gives "20", 7 gives "07" and -1 gives "00".
    int value = UTILITY_FUNCTIONS::get_rating_value(scale, rating);
    convert_rating_scale(static_cast<int>(scale), &value);
    if (value > BAR_TOP)
        value = BAR_TOP;
    // Room for any int: the compiler does not always see the cap above.
    char text[12];
    std::snprintf(text, sizeof text, "%02d", value < 0 ? 0 : value);
    return text;
}

// The grade is taken from the display value, not from the raw rating, so the rating must pass
// through get_rating_value first.
const char *grade_text(int rating, RATING_SCALE scale)
{
    return long_to_text(UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(scale, rating), scale));
}

// Names the cells in columns 1 to 3 of the fielding rows that fill_grid leaves at 0 because no
// such rating exists. It must change together with the fielding table there.
bool is_empty_fielding_cell(int r, int c)
{
    return ((r == 9 || r == 10) && c == 1) || (r == 12 && (c == 1 || c == 3)) || (r == 13 && (c == 2 || c == 3));
}

// Fills two templates in one pass over the grid. Bars go to data2, while each cell's text and
// grade go to data2 or data3 depending on its row and on whether the player is a batter.
void set_grid(const PLAYER &player, bool batter, const SCALES &scales, TEMPLATES_ENGINE &data2,
              TEMPLATES_ENGINE &data3, TEMPLATES_ENGINE &bar)
{
    int grid[GRID_ROWS + 1][GRID_COLUMNS + 1] = {};
    fill_grid(player, grid);
    // A pitcher's page has no fielding rows, so his cells end at row 8.
    const int last_row = batter ? GRID_ROWS : 8;
    char name[24];
    for (int c = 1; c <= GRID_COLUMNS; ++c) {
        const RATING_SCALE column_scale = c == 4 ? scales.potential : scales.actual;
        for (int r = 1; r <= GRID_ROWS; ++r) {
            const int v = grid[r][c];
            // Bars are drawn just for the player's own trade: the five batting rows for a batter,
            // the three pitching rows for a pitcher.
            const bool bar_cell = batter ? r <= 5 : (r >= 6 && r <= 8);
            if ((c == 1 || c == 4) && bar_cell && column_scale != RATING_SCALE::NONE) {
                bar.clear_token_values();
                bar.set_token("INDEX", bar_index(v, column_scale).c_str());
                // The letter tells the column: row 3 gives BAR3a for overall and BAR3b for
                // potential.
                std::snprintf(name, sizeof name, "BAR%d%s", r, c == 1 ? "a" : "b");
                data2.set_token(name, bar.get_template_text());
            }
            // A hidden scale removes the batting and pitching cells of its columns, but the
            // fielding rows go on, since their text uses the other scale.
            if (r > last_row || (r <= 8 && column_scale == RATING_SCALE::NONE))
                continue;
            const RATING_SCALE text_scale = r >= 9 ? scales.other : column_scale;
            std::string grade = grade_text(v, column_scale);
            std::string text = UTILITY_FUNCTIONS::get_rating_string(text_scale, v);
            // A dash with grade 0 replaces the 0 of a rating that does not exist, which would
            // otherwise read as a very poor one.
            if (batter && is_empty_fielding_cell(r, c)) {
                grade = "0";
                text = "-";
            }
            // A batter has rows 1 to 8 on data2 and fielding on data3; a pitcher has his pitching
            // rows on data2 and his batting rows 1 to 5 on data3.
            const bool on_data2 = batter ? r <= 8 : r >= 6;
            TEMPLATES_ENGINE &target = on_data2 ? data2 : data3;
            // Row 12, column 3 gives VALUE12C3 for the grade and VALUE123 for the text. With
            // one-digit columns the second form stays unambiguous.
            std::snprintf(name, sizeof name, "VALUE%dC%d", r, c);
            target.set_token(name, grade.c_str());
            std::snprintf(name, sizeof name, "VALUE%d%d", r, c);
            target.set_token(name, text.c_str());
        }
    }
}

// Sets a pair of tokens: the name itself holds the rating's text and the name with "_C" its grade,
// so "STAMINA" comes with "STAMINA_C".
void set_other_rating(TEMPLATES_ENGINE &data3, const char *name, int rating, RATING_SCALE scale)
{
    data3.set_token(name, UTILITY_FUNCTIONS::get_rating_string(scale, rating).c_str());
    const int grade = UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(scale, rating), scale);
    data3.set_token((std::string(name) + "_C").c_str(), ushort_to_text(static_cast<uint16_t>(grade)));
}

// Any grade outside 0 to 3 reads "Starter".
const char *suggested_role(int grade)
{
    switch (grade) {
    case 0: return "Strictly BP";
    case 1: return "Bullpen";
    case 2: return "BP/Emergency SP";
    case 3: return "Borderline SP";
    default: return "Starter";
    }
}

void set_other_ratings(const PLAYER &player, RATING_SCALE scale, TEMPLATES_ENGINE &data3)
{
    // The numbers are position codes handed to get_position_rating. The order of the pairs does
    // not matter, since each goes to a token of its own name.
    const std::pair<const char *, int> positions[] = {
        {"PITCHER", 1},   {"SHORTSTOP", 6},   {"CATCHER", 2},    {"LEFTFIELD", 7},  {"FIRSTBASE", 3},
        {"CENTERFIELD", 8}, {"SECONDBASE", 4}, {"RIGHTFIELD", 9}, {"THIRDBASE", 5},
    };
    for (const auto &[name, at] : positions)
        set_other_rating(data3, name, player.get_position_rating(at, true), scale);
    set_other_rating(data3, "RUNNINGSPEED", player.running_ratings.speed, scale);
    set_other_rating(data3, "STEALINGABILITY", player.running_ratings.stealing, scale);
    set_other_rating(data3, "BASERUNNINGINSTINCTS", player.running_ratings.baserunning, scale);
    set_other_rating(data3, "SACRIFICEBUNT", player.batting_ratings.misc.bunt, scale);
    set_other_rating(data3, "BUNTFORHIT", player.batting_ratings.misc.bunt_for_hit, scale);
    set_other_rating(data3, "STAMINA", player.true_pitching_ratings.misc.stamina, scale);
    set_other_rating(data3, "HOLDRUNNERS", player.true_pitching_ratings.misc.hold, scale);
    set_other_rating(data3, "DEFENSE", player.get_defensive_rating(false, true, 1), scale);
    data3.set_token("VELOCITY", get_velocity_text(player.true_pitching_ratings.misc.velocity).c_str());
    data3.set_token("SUGGESTEDROLE", suggested_role(player.get_starting_pitcher_grade(player.league_id, false)));
    data3.set_token("GROUNDBALLPCT",
                    (std::string(uchar_to_text(player.true_pitching_ratings.misc.ground_fly)) + " %").c_str());
}

// The pitches in the page's order, by their codes.
constexpr std::pair<const char *, PITCH> PAGE_PITCHES[] = {
    {"Fastball", PITCH::FASTBALL},       {"Slider", PITCH::SLIDER},     {"Curveball", PITCH::CURVEBALL},
    {"Changeup", PITCH::CHANGEUP},       {"Sinker", PITCH::SINKER},     {"Splitter", PITCH::SPLITTER},
    {"Cutter", PITCH::CUTTER},           {"Screwball", PITCH::SCREWBALL}, {"Forkball", PITCH::FORKBALL},
    {"Circle Change", PITCH::CIRCLECHANGE}, {"Knuckle Curve", PITCH::KNUCKLECURVE},
    {"Knuckleball", PITCH::KNUCKLEBALL},
};
// Shorter pitch lists are filled up with blank rows to this number, so that the table keeps a
// minimum height.
constexpr int LEAST_PITCH_ROWS = 5;

void set_pitch_rows(const PLAYER &player, const SCALES &scales, TEMPLATES_ENGINE &row, TEMPLATES_ENGINE &data3)
{
    // This buffer is shared with other report code, so it is cleared first and its text is handed
    // to data3 before anything else can reuse it.
    std::string &rows = report_piece_buffer();
    rows.clear();
    int k = 0;
    for (const auto &[pitch_name, pitch] : PAGE_PITCHES) {
        const int current = player.pitching_ratings.pitches[pitch];
        // A current rating of 0 leaves the pitch out, even when it has a potential rating.
        if (current == 0)
            continue;
        const int potential = player.pitching_ratings.pitches_talent[pitch];
        row.clear_token_values();
        row.set_token("PITCH", pitch_name);
        row.set_token("CURRENT", UTILITY_FUNCTIONS::get_rating_string(scales.actual, current).c_str());
        row.set_token("CURRENTC", grade_text(current, scales.actual));
        row.set_token("POTENTIAL", UTILITY_FUNCTIONS::get_rating_string(scales.potential, potential).c_str());
        row.set_token("POTENTIALC", grade_text(potential, scales.potential));
        // The shading follows k, the number of rows written, not the place in the pitch table, so
        // pitches left out do not disturb it.
        row.set_token("LINE", k % 2 ? "g" : "");
        rows += row.get_template_text();
        ++k;
    }
    // Continues from the same k: three pitches get two blank rows, the first shaded; five or more
    // get none.
    for (; k < LEAST_PITCH_ROWS; ++k) {
        row.clear_token_values();
        row.set_token("PITCH", "&nbsp;");
        row.set_token("LINE", k % 2 ? "g" : "");
        rows += row.get_template_text();
    }
    data3.set_token("PITCHRATINGLINES", rows.c_str());
}

}   // namespace

// Expects the player's scouted ratings to be loaded already, which write_player_page does before
// filling the page. Without a world the page's tokens stay unset.
void set_player_rating_blocks(PLAYER &player, TEMPLATES_ENGINE &page)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!world)
        return;
    const SCALES scales{static_cast<RATING_SCALE>(world->player_ratings_scale),
                        static_cast<RATING_SCALE>(world->potential_ratings_scale),
                        static_cast<RATING_SCALE>(world->other_ratings_scale)};
    // Position 1 is the pitcher; every other position gets the batter templates.
    const bool batter = player.position != 1;
    TEMPLATES_ENGINE &data2 =
        player_page_template(batter ? "player_report_data2_batter.tpl" : "player_report_data2_pitcher.tpl");
    TEMPLATES_ENGINE &data3 =
        player_page_template(batter ? "player_report_data3_batter.tpl" : "player_report_data3_pitcher.tpl");
    TEMPLATES_ENGINE &bar = player_page_template("player_report_data2_bar.tpl");
    // Without the bar template the whole grid is skipped, values included; the titles and other
    // ratings are still set.
    if (bar.is_loaded())
        set_grid(player, batter, scales, data2, data3, bar);
    if (scales.actual != RATING_SCALE::NONE)
        data2.set_token("OVERALL_TITLE", "Overall");
    if (scales.potential != RATING_SCALE::NONE) {
        data2.set_token("POTENTIAL_TITLE", "Pot.");
        data3.set_token("POTENTIAL_TITLE", "Pot.");
    }
    // The text of data2 is taken only now, after the grid and titles are in; tokens set on it
    // later would not reach the page. data3 is still being filled below.
    page.set_token("PLAYER_DATA2", data2.get_template_text());
    if (scales.other != RATING_SCALE::NONE)
        set_other_ratings(player, scales.other, data3);
    if (!batter) {
        TEMPLATES_ENGINE &row = player_page_template("player_report_data3_pitches_line.tpl");
        if (row.is_loaded())
            set_pitch_rows(player, scales, row, data3);
    }
    page.set_token("PLAYER_DATA3", data3.get_template_text());
}
