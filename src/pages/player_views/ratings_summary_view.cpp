// ratings_summary_view.cpp - the statistics grid and the three rating boxes
// of a player's profile.
#include "pages/player_views/ratings_summary_view.h"

#include <algorithm>
#include <cstdint>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player_views/player_header.h"
#include "pages/player_views/role_league_list.h"
#include "pages/player_views/stat_split_rows.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/rating_panel.h"
#include "panels/widgets/star_panel.h"
#include "platform/vond_string.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// The first height serves the statistics grid, the title row of each box and the boxes' bottom
// edge; the second is the usual height of the rating rows under a title.
constexpr int SUMMARY_ROW_HEIGHT = 20, BOX_ROW = 18;

const WM_STYLE_SET *style(const char *name)
{
    // The null first argument means no particular owner is named for the lookup; the other helpers
    // here pass style names through this one place.
    return get_style_set(nullptr, name);
}

// Widths are shares of the row rather than pixels, just as {1} elsewhere in the file stands for
// one column across the whole grid.
struct COLUMN {
    const char *heading;
    int16_t width;
};

// The order must match the cells that add_pitching_split_rows writes, as headings and figures are
// tied together by column index alone.
const COLUMN PITCHER_COLUMNS[] = {{"Split", 240}, {"Team", 200}, {"W", 70},    {"L", 70},     {"SV", 70},
                                  {"ERA", 110},   {"G", 80},     {"GS", 80},   {"IP", 120},   {"HA", 100},
                                  {"ER", 100},    {"HR", 80},    {"BB", 100},  {"K", 100},    {"WHIP", 120},
                                  {"OAVG", 120},  {"BABIP", 120}, {"ERA+", 110}};
// AB, H and K take three digits by mid-season: wider than the other counts,
// so "100" is not cut at 1024 pixels; the three-letter team column gives way.
const COLUMN BATTER_COLUMNS[] = {{"Split", 235}, {"Team", 125}, {"G", 80},    {"AB", 100},   {"R", 80},
                                 {"H", 100},     {"2B", 80},    {"3B", 80},   {"HR", 80},    {"RBI", 80},
                                 {"BB", 80},     {"K", 100},    {"SB", 80},   {"CS", 80},    {"AVG", 100},
                                 {"OBP", 100},   {"SLG", 100},  {"OPS", 100}, {"OPS+", 120}, {"VORP", 120}};

// N is deduced from the table, so the loop cannot run past it. The first cell takes the caller's
// text, which lets the same table head both the season part ("Split") and the "Past 3 yrs." part.
// The two text columns get the plain title style and the figures the small right-aligned one.
template <size_t N>
void heading_row(WM_GRID *grid, uint16_t row, const COLUMN (&columns)[N], const char *first)
{
    for (size_t i = 0; i < N; ++i)
        grid->set_cell_text(static_cast<int>(i), row, i == 0 ? first : columns[i].heading,
                            style(i < 2 ? "GRID_TITLE_BEIGE" : "GRID_TITLE_BEIGE_SMALL_RIGHT"));
}

template <size_t N>
void set_columns(WM_GRID *grid, const COLUMN (&columns)[N])
{
    // The grid wants a bare array of widths, so they are copied out of the table; N being a
    // compile-time constant allows a plain local array.
    int16_t widths[N];
    for (size_t i = 0; i < N; ++i)
        widths[i] = columns[i].width;
    grid->set_column_widths(static_cast<int>(N), widths);
}

// The season rows of one kind of line: every line of the year (any year
// when year is 0 and past_from is set) with the split, through the builder.
struct STAT_ROWS {
    // The row counter starts at 1 because row 0 holds the headings. The split-row builders move it
    // on as they write, so whatever follows them continues from rows.row. The flag any is set by
    // the caller, and just for season lines: a projection does not count as statistics.
    WM_GRID *grid;
    uint16_t row = 1, column = 0;
    bool any = false;

    void batting(const BASIC_BATTING_STATS &line, const char *label)
    {
        // OPS+ is worked out on a local copy, which leaves the player's stored line untouched.
        BATTING_STATS working;
        working.add_basic_stats(line);
        working.calc_ops_plus();
        add_batting_split_rows(label, grid, row, column, working, true, true);
    }
    void pitching(const BASIC_PITCHING_STATS &line, const char *label)
    {
        // As for batting, the derived ERA+ goes into a copy and not into the stored line.
        PITCHING_STATS working;
        working.add_basic_stats(line);
        working.calc_era_plus();
        add_pitching_split_rows(label, grid, row, column, working, true);
    }
};

// Fills the grid from top to bottom: headings, the season's lines, a projection, a notice if the
// season has no lines, then the earlier years. The season part compares with the league's year and
// the past part with the world's, so the two years are passed separately. The player is not const
// because the projection is stored in his totals.
void fill_statistics(WM_GRID *grid, PLAYER &player, int32_t season_year, int32_t current_year)
{
    const bool pitcher = player.position == 1;
    // The two tables are arrays of different length. Choosing between them inside one call would
    // turn them into a pointer and lose the length the templates deduce, so the whole call is
    // chosen instead.
    pitcher ? set_columns(grid, PITCHER_COLUMNS) : set_columns(grid, BATTER_COLUMNS);
    pitcher ? heading_row(grid, 0, PITCHER_COLUMNS, "Split") : heading_row(grid, 0, BATTER_COLUMNS, "Split");
    STAT_ROWS rows{grid};
    if (pitcher) {
        // Each line with split 1 in the season gets its own row, so several such lines for one
        // year are all listed.
        for (int32_t i = 0; i < player.pitching_lines.count(); ++i)
            if (const BASIC_PITCHING_STATS *line = player.pitching_lines.get(i);
                line && line->year == season_year && line->split_id == 1) {
                rows.pitching(*line, nullptr);
                rows.any = true;
            }
        // The projection has to be calculated before pitching_totals is read; with no games
        // projected the row is left out.
        player.calc_projected_pitching_totals(player.league_id);
        if (player.pitching_totals.g > 0)
            add_pitching_split_rows("Projected", grid, rows.row, rows.column, player.pitching_totals, true);
    } else {
        // The split is the outer loop, so rows come out grouped as 1, 2, 3 whatever order the
        // lines are stored in.
        for (uint8_t split : {1, 2, 3})
            for (int32_t i = 0; i < player.batting_lines.count(); ++i)
                if (const BASIC_BATTING_STATS *line = player.batting_lines.get(i);
                    line && line->year == season_year && line->split_id == split) {
                    rows.batting(*line, nullptr);
                    rows.any = true;
                }
        player.calc_projected_batting_totals(player.league_id);
        if (player.batting_totals.g > 0)
            add_batting_split_rows("Projected", grid, rows.row, rows.column, player.batting_totals, true, true);
    }
    // The notice needs the full width, so the grid is switched to one column for that row and then
    // back. Without the switch back, the heading and past years below would be laid out in a
    // single column.
    if (!rows.any) {
        static const int16_t ONE[] = {1};
        grid->set_column_widths(1, ONE);
        grid->set_cell_text(0, rows.row++, "No Stats so far this Year", style("GRID_ENTRY"));
        pitcher ? set_columns(grid, PITCHER_COLUMNS) : set_columns(grid, BATTER_COLUMNS);
    }
    pitcher ? heading_row(grid, rows.row++, PITCHER_COLUMNS, "Past 3 yrs.")
            : heading_row(grid, rows.row++, BATTER_COLUMNS, "Past 3 yrs.");
    if (pitcher) {
        // With a current year of 2030 the lines from 2027 onwards pass, those of 2030 included.
        // The rows follow the order of storage; nothing sorts them by year.
        for (int32_t i = 0; i < player.pitching_lines.count(); ++i)
            if (const BASIC_PITCHING_STATS *line = player.pitching_lines.get(i);
                line && line->year >= current_year - 3 && line->split_id == 1)
                rows.pitching(*line, std::to_string(line->year).c_str());
    } else {
        for (int32_t i = 0; i < player.batting_lines.count(); ++i)
            if (const BASIC_BATTING_STATS *line = player.batting_lines.get(i);
                line && line->year >= current_year - 3 && line->split_id == 1)
                rows.batting(*line, std::to_string(line->year).c_str());
    }
}

// One box being filled from the top, row by row.
class BOX {
public:
    // Creates the grid without attaching it to the holder; the destructor does that once the rows
    // are in. The right edge is inclusive, hence the - 1.
    BOX(WM_SCREEN_OBJECT *holder, int left, int width, int bottom, bool capitals) : capitals(capitals)
    {
        static const int16_t ONE[] = {1};
        grid = create_grid_with_background(holder, left, 0, left + width - 1, bottom, SUMMARY_ROW_HEIGHT, 1, ONE,
                                           style("GRID_DEFAULT_NO_LINES"), style("TABLE_SCROLLBAR"));
        this->holder = holder;
        this->width = width;
    }
    ~BOX()
    {
        // Ending the box's scope is what puts the grid on screen. A box whose grid could not be
        // made adds nothing.
        if (grid)
            holder->add_child(grid, true);
    }
    // A copy would add the same grid to the holder a second time when it is destroyed.
    BOX(const BOX &) = delete;
    BOX &operator=(const BOX &) = delete;

    void title(const char *text)
    {
        // Upper-casing is done on a local copy, as the text passed in is a constant.
        VOND_STRING shown(text);
        if (capitals)
            shown.to_upper();
        cell(0, shown.c_str(), "GRID_TITLE_LEFT");
        next();
    }
    void one_column(int height)
    {
        static const int16_t ONE[] = {1};
        layout(height, 1, ONE);
    }
    void two_columns(int height)
    {
        static const int16_t TWO[] = {1, 1};
        layout(height, 2, TWO);
    }
    void columns(int count, const int16_t *widths) { layout(BOX_ROW, count, widths); }
    void cell(int column, const std::string &text, const char *style_name)
    {
        if (grid)
            grid->set_cell_text(column, row, text.c_str(), style(style_name));
    }
    // Takes over the object: the grid keeps it if set_cell accepts it, otherwise it is deleted
    // here. The caller must not touch it afterwards.
    void object(int column, WM_SCREEN_OBJECT *made)
    {
        if (grid && !grid->set_cell(column, row, made))
            delete made;
        else if (!grid)
            delete made;
    }
    // The object is handed straight to the grid or deleted, so nothing has to be freed by the
    // caller. A potential of 0 is the default for ratings that have none.
    void rating(int column, int32_t value, int32_t scale, int32_t potential = 0)
    {
        object(column, new RATING_PANEL(value, scale, true, false, potential));
    }
    // A label and a rating on the other scale in two columns.
    void rated(const char *label, int32_t value)
    {
        cell(0, label, "PANEL_PROFILE_LABEL");
        rating(1, value, static_cast<int32_t>(rating_scales.other));
        next();
    }
    void next() { ++row; }
    // Sets an absolute row, unlike next(); rows passed over stay empty.
    void skip_to(int target) { row = target; }
    int current_row() const { return row; }
    WM_GRID *get() const { return grid; }
    int inner_width() const { return width; }
    // The width the grid gives the column's cell in the next row (the
    // grid sizes an object set there to it).
    int cell_width(int column) const
    {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Both corners are inclusive, so the width is x2 - x1 + 1. Without a grid the zeros remain
        // and the result is 1.
        if (grid)
            grid->get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
        return x2 - x1 + 1;
    }

private:
    void layout(int height, int count, const int16_t *widths)
    {
        if (!grid)
            return;
        // Height and widths hold for the rows written from here on until the next layout, so a
        // layout call must come before the cells it is meant for.
        grid->set_row_height(height);
        grid->set_column_widths(count, widths);
    }

    WM_SCREEN_OBJECT *holder = nullptr;
    WM_GRID *grid = nullptr;
    // row is the index of the row to be written next, and the cell helpers leave it where it is;
    // moving on takes next(), which allows several columns to be filled in one row.
    int row = 0, width = 0;
    bool capitals = false;
};

// Personality comes first and is optional, so nothing below it can rely on a fixed row number;
// everything goes on from the box's current row.
void fill_defence_box(BOX &box, PLAYER &player, const WORLD *world)
{
    if (world && world->personality_ratings) {
        box.title("Personality");
        VOND_STRING text;
        player.write_personality_text(&text);
        // Measured at its cell's width, which is what it is drawn at: the
        // row then holds every line.
        box.one_column(SUMMARY_ROW_HEIGHT);
        auto *personality = new HYPER_TEXT("BLACK", std::min(box.inner_width() - 2, box.cell_width(0)), 0);
        personality->set_text(text.c_str());
        // The height is known only after the text has been set at its final width. The row is then
        // made that high plus 8, and the line after the object returns to the normal height so the
        // next title is not stretched.
        box.one_column(personality->content_height() + 8);
        box.object(0, personality);
        box.next();
        box.one_column(SUMMARY_ROW_HEIGHT);
    }
    box.title("Defensive Ratings");
    box.two_columns(BOX_ROW);
    const FIELDING_RATING_SET &f = player.fielding_ratings;
    // Pitchers share the infield ratings, and position 10 is grouped with the outfielders. Any
    // other position gets no skill rows but still gets the list of positions below.
    switch (player.position) {
    case 2:
        box.rated("Catcher Ability", f.catcher_ability);
        box.rated("Catcher Arm", f.catcher_arm);
        break;
    case 1: case 3: case 4: case 5: case 6:
        box.rated("Infield Range", f.infield_range);
        box.rated("Infield Error", f.infield_error);
        box.rated("Infield Arm", f.infield_arm);
        box.rated("Turn DP", f.turn_doubleplay);
        break;
    case 7: case 8: case 9: case 10:
        box.rated("Outfield Range", f.outfield_range);
        box.rated("Outfield Error", f.outfield_error);
        box.rated("Outfield Arm", f.outfield_arm);
        break;
    default:
        break;
    }
    // Two rows of height 8 separate the skills from the positions.
    box.two_columns(8);
    box.next();
    box.cell(0, "", "BLANK");
    box.next();
    box.two_columns(BOX_ROW);
    static const char *const POSITIONS[] = {"Pitcher", "Catcher", "First Base", "Second Base", "Third Base",
                                            "Shortstop", "Left Field", "Center Field", "Right Field"};
    // The "Pitcher" row is considered for pitchers alone; others start at 2. The names are indexed
    // from 0, so p = 6 reads entry 5, "Shortstop". Positions rated 0 or less are left out.
    for (int p = player.position == 1 ? 1 : 2; p <= 9; ++p)
        if (const int16_t value = player.get_position_rating(p, true); value > 0)
            box.rated(POSITIONS[p - 1], value);
}

void fill_basic_box(BOX &box, const PLAYER &player)
{
    const int32_t actual = static_cast<int32_t>(rating_scales.actual);
    const bool pitcher = player.position == 1;
    box.title(pitcher ? "Basic Pitching Ratings" : "Basic Batting Ratings");
    box.two_columns(BOX_ROW);
    struct RATED {
        const char *label;
        int32_t value, potential;
    };
    // Both player types are brought into one list of label, current value and potential, so a
    // single loop draws them.
    std::vector<RATED> rated;
    if (pitcher) {
        const PITCHING_RATINGS &r = player.pitching_ratings;
        rated = {{"Stuff", r.overall.stuff, r.talent.stuff},
                 {"Movement", r.overall.movement, r.talent.movement},
                 {"Control", r.overall.control, r.talent.control}};
    } else {
        const BATTING_RATINGS &r = player.batting_ratings;
        rated = {{"Contact", r.overall.contact, r.talent.contact},
                 {"Gap Power", r.overall.gap, r.talent.gap},
                 {"Home Run Power", r.overall.power, r.talent.power},
                 {"Eye / Discipline", r.overall.eye, r.talent.eye},
                 {"Avoid K's", r.overall.strikeouts, r.talent.strikeouts}};
    }
    // The first label shares its row with the scale caption, which needs two columns. From there
    // on each label and each rating bar has a full-width row, which is why the loop skips the
    // label for index 0. A batter's five ratings thus end on row 10, a pitcher's three on row 6.
    box.cell(0, rated[0].label, "PANEL_PROFILE_LABEL");
    box.cell(1, rating_scale_caption(actual, static_cast<int32_t>(rating_scales.potential)), "GRID_ENTRY_SMALL_RIGHT");
    box.next();
    box.one_column(BOX_ROW);
    for (size_t i = 0; i < rated.size(); ++i) {
        if (i > 0) {
            box.cell(0, rated[i].label, "PANEL_PROFILE_LABEL");
            box.next();
        }
        box.rating(0, rated[i].value, actual, rated[i].potential);
        box.next();
    }
    if (!pitcher)
        return;
    box.one_column(4);
    box.cell(0, " ", "BLANK");
    box.next();
    box.one_column(BOX_ROW);
    box.title("Pitches");
    struct PITCH_ROW {
        const char *name;
        PITCH pitch;
    };
    static const PITCH_ROW PITCHES[] = {
        {"Fastball", PITCH::FASTBALL},   {"Sinker", PITCH::SINKER},         {"Cutter", PITCH::CUTTER},
        {"Curveball", PITCH::CURVEBALL}, {"Slider", PITCH::SLIDER},         {"Changeup", PITCH::CHANGEUP},
        {"Splitter", PITCH::SPLITTER},   {"Forkball", PITCH::FORKBALL},     {"Circle Change", PITCH::CIRCLECHANGE},
        {"Screwball", PITCH::SCREWBALL}, {"Knuckle Curve", PITCH::KNUCKLECURVE}, {"Knuckleball", PITCH::KNUCKLEBALL}};
    const PITCHING_RATINGS &r = player.pitching_ratings;
    // The current rating decides whether a pitch is listed, so one with talent but a current value
    // of 0 does not appear. The table's order is the order shown.
    for (const PITCH_ROW &pitch : PITCHES)
        if (r.pitches[pitch.pitch] != 0) {
            box.cell(0, pitch.name, "PANEL_PROFILE_LABEL");
            box.next();
            box.rating(0, r.pitches[pitch.pitch], actual, r.pitches_talent[pitch.pitch]);
            box.next();
        }
}

// The manager's league, and the league a potential is asked for.
void ability_leagues(const DATABASE &database, int32_t *current, int32_t *potential)
{
    // If the manager's league 12 has parent 3, the current rating is asked for league 12 and the
    // potential for 3. Without a parent both are 12, and without a league both are 0.
    const LEAGUE *league = user_manager_league(database);
    *current = league ? league->league_id : 0;
    *potential = league && league->parent_league_id > 0 ? league->parent_league_id : *current;
}

// role may be null, which leaves out the suggested role rows. The rows differ by position, but the
// overall block at the top is common to both.
void fill_other_box(BOX &box, PLAYER &player, const DATABASE &database, ROLE_LEAGUE_CHOICE *role)
{
    const WORLD *world = database.world.get();
    // Display 0 draws stars and 1 draws numbers; any other value leaves the overall block out. A
    // missing world counts as 0.
    const int display = world ? world->overall_rating_display : 0;
    box.title("Other Ratings");
    box.two_columns(BOX_ROW);
    int first_free = 1;
    if (display == 0 || display == 1) {
        box.cell(0, display == 1 ? "Overall" : "Overall Rating", "PANEL_PROFILE_LABEL");
        box.cell(1, display == 1 ? "Potential" : "Potential Rating", "PANEL_PROFILE_LABEL");
        box.next();
        int32_t current_league = 0, potential_league = 0;
        ability_leagues(database, &current_league, &potential_league);
        // With scouting in use and no scout chosen (-1), the ratings are not even asked for and
        // both columns show "-".
        const bool hidden = world && world->use_scouts && app_state.local_user.ratings_scout == -1;
        const int current = hidden ? 0 : player.get_ability_rating(current_league, true);
        // The parent league matters just for the numeric display; stars measure current and
        // potential against the same league.
        const int potential = hidden ? 0 : player.get_ability_rating(display == 1 ? potential_league : current_league, false);
        for (int column = 0; column < 2; ++column) {
            const int value = column == 0 ? current : potential;
            if (hidden)
                box.cell(column, "-", "GRID_ENTRY_RIGHT");
            else if (display == 1)
                box.object(column, new WM_SCRIPT(get_rating_grid_entry_style(static_cast<int16_t>(value)), 0, 0, 0, 0,
                                                 std::to_string(value).c_str()));
            else
                box.object(column, new STAR_PANEL(column == 0, style("BLANK"), false,
                                                  value == 0 ? 0.0 : rating_to_stars(value)));
        }
        // The title is row 0, the labels row 1 and the values row 2. Continuing at 4 leaves row 3
        // as a gap; without the overall block the rows begin at 1, right under the title.
        first_free = 4;
    }
    box.skip_to(first_free);
    auto text = [&](const char *label, const std::string &value) {
        box.cell(0, label, "PANEL_PROFILE_LABEL");
        box.cell(1, value, "GRID_ENTRY_RIGHT");
        box.next();
    };
    if (player.position == 1) {
        const PITCHING_RATINGS &r = player.pitching_ratings;
        text("Groundball %", std::to_string(r.misc.ground_fly) + " %");
        text("Velocity", get_velocity_text(r.misc.velocity).c_str());
        box.next();
        box.rated("Stamina", r.misc.stamina);
        if (role) {
            box.cell(0, "Sugg. Role in:", "PANEL_PROFILE_LABEL");
            box.object(1, make_role_league_list("None", *role));
            box.next();
            // The narrow first column acts as an indent and gives the role's text nearly the whole
            // width. The even split has to be restored afterwards for the ratings below.
            static const int16_t NARROW_AND_WIDE[] = {1, 10};
            box.columns(2, NARROW_AND_WIDE);
            box.object(1, make_role_label(*role));
            box.next();
            box.two_columns(BOX_ROW);
        }
        box.next();
        box.rated("Hold Runners", r.misc.hold);
        box.rated("Sacrifice Bunt", player.batting_ratings.misc.bunt);
        box.rated("Bunt for Hit", player.batting_ratings.misc.bunt_for_hit);
    } else {
        const RUNNING_RATING_SET &run = player.scouted_running_ratings;
        box.rated("Speed", run.speed);
        box.rated("Stealing", run.stealing);
        box.rated("Baserunning", run.baserunning);
        box.next();
        box.rated("Sacrifice Bunt", player.batting_ratings.misc.bunt);
        box.rated("Bunt for Hit", player.batting_ratings.misc.bunt_for_hit);
        box.next();
        text("Hitter Type", get_hitting_tendency_text(player.true_batting_ratings.misc.hitter_type).c_str());
    }
}

}   // namespace

// A scale of 0 means that side is not shown, so the caption names just the sides in use and is
// empty when neither is.
std::string rating_scale_caption(int actual_scale, int potential_scale)
{
    if (actual_scale != 0 && potential_scale != 0)
        return "Current / Potential";
    if (potential_scale != 0)
        return "Potential";
    if (actual_scale != 0)
        return "Current";
    return "";
}

// Places the statistics grid from view_y down and the three boxes above it, all to the right of
// the header column. Without a database or holder nothing is created.
void create_ratings_summary_view(WM_SCREEN_OBJECT *holder, PLAYER &player, int header_width, int header_rows,
                                 int view_y, ROLE_LEAGUE_CHOICE *role, bool capital_titles)
{
    const DATABASE *database = app_state.database;
    if (!database || !holder)
        return;
    const int width = holder->width, height = holder->height;
    const int x0 = header_width + 2;
    // Whole rows that fit: a height of 603 with view_y 300 gives 303 / 20 = 15.
    const int16_t visible = static_cast<int16_t>((height - view_y) / SUMMARY_ROW_HEIGHT);
    static const int16_t ONE[] = {1};
    if (WM_GRID *grid = create_simple_grid_with_beige_background(holder, x0, view_y, width - 1, height - 1, 1, ONE,
                                                                 visible, style("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                                 style("TABLE_SCROLLBAR"))) {
        const WORLD *world = database->world.get();
        const int32_t current_year = world ? world->current_date.year : 0;
        // A player in a league is shown the year that league is in, which need not be the calendar
        // year; without a league the world's year is used.
        const int32_t season_year = player.league_id > 0 ? database->get_league_year(player.league_id) : current_year;
        fill_statistics(grid, player, season_year, current_year);
        holder->add_child(grid, true);
    }
    // Each box gives up 2 pixels for the gap before it. For a width of 1000 and a header of 310,
    // the boxes are 228 wide and start at 312, 542 and 772, the last ending at 999.
    const int box_width = (width - header_width) / 3 - 2;
    const int bottom = SUMMARY_ROW_HEIGHT * header_rows;
    int x = x0;
    {
        // The braces end each box's life before the next is made, which is when its grid joins the
        // holder. The third box needs none, as it ends with the function.
        BOX box(holder, x, box_width, bottom, capital_titles);
        fill_defence_box(box, player, database->world.get());
    }
    x += box_width + 2;
    {
        BOX box(holder, x, box_width, bottom, capital_titles);
        fill_basic_box(box, player);
    }
    x += box_width + 2;
    BOX box(holder, x, box_width, bottom, capital_titles);
    fill_other_box(box, player, *database, role);
}
