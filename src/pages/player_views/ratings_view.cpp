// ratings_view.cpp - the four rating grids of the "Ratings" view.
#include "pages/player_views/ratings_view.h"

#include <cstdint>
#include <string>

#include "model/people/player.h"
#include "pages/player_views/ratings_summary_view.h"
#include "pages/player_views/role_league_list.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/rating_panel.h"
#include "platform/vond_string.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Fills the area right of the player page's header with grids: fielding above position ratings in
// a narrow left column, batting above pitching in a wide right one. create_ratings_grids works out
// the geometry and makes each grid, a fill function writes its cells through a RATINGS_GRID, and
// that wrapper's destructor hands the finished grid to the holder. Scales come from the shared
// rating_scales at fill time. Batting and pitching number their rows by hand down to the pitch
// list, so inserting a row there means renumbering those below.
constexpr int RATINGS_ROW_HEIGHT = 20;
// Pixels, kept positive here and negated in the width arrays, where a negative entry is a fixed
// width and a positive one a share of the rest.
constexpr int16_t RATINGS_LABEL_WIDTH = 96, RATINGS_SPLIT_LABEL_WIDTH = 88;

std::string ratings_upper_text(const char *text)
{
    VOND_STRING upper(text);
    upper.to_upper();
    return upper.c_str();
}

// One grid being filled; added to the holder when done.
class RATINGS_GRID {
public:
    // A null grid is accepted: the methods then write nothing, so the fill functions need no
    // checks of their own.
    RATINGS_GRID(WM_SCREEN_OBJECT *holder, WM_GRID *grid) : holder(holder), grid(grid) {}
    // Runs at the end of the caller's scope, after the fill function has written the cells, so
    // leaving the scope is what puts the grid on the page.
    ~RATINGS_GRID()
    {
        if (grid)
            holder->add_child(grid, true);
    }
    // A copy would hold the same grid and add it to the holder a second time when destroyed.
    RATINGS_GRID(const RATINGS_GRID &) = delete;
    RATINGS_GRID &operator=(const RATINGS_GRID &) = delete;

    void text(int column, int row, const std::string &value, const char *style_name)
    {
        if (grid)
            grid->set_cell_text(column, row, value.c_str(), get_style_set(nullptr, style_name));
    }
    void label(int column, int row, const char *value) { text(column, row, value, "PANEL_PROFILE_LABEL"); }
    void title(int column, int row, const char *value) { text(column, row, ratings_upper_text(value), "GRID_TITLE_LEFT"); }
    void rating(int column, int row, int32_t value, RATING_SCALE scale, int32_t potential = 0)
    {
        if (!grid)
            return;
        // The grid owns the panel once set_cell accepts it; when the cell is refused the panel is
        // still ours and has to be deleted.
        auto *panel = new RATING_PANEL(value, static_cast<int32_t>(scale), true, false, potential);
        if (!grid->set_cell(column, row, panel))
            delete panel;
    }
    // Takes over made whatever happens: it ends up in the grid or is deleted here.
    void object(int column, int row, WM_SCREEN_OBJECT *made)
    {
        if (!grid || !grid->set_cell(column, row, made))
            delete made;
    }
    // N comes from the array itself, so the count can't disagree with the widths. Call it before
    // writing the rows that use the layout; the column numbers that follow count in the new one.
    // The arrays passed in are static, so they outlive the call.
    template <size_t N> void columns(const int16_t (&widths)[N])
    {
        if (grid)
            grid->set_column_widths(static_cast<int>(N), widths);
    }

private:
    WM_SCREEN_OBJECT *holder;
    WM_GRID *grid;
};

// Title row of the batting and pitching grids: the block's title, the
// current / potential caption and, with an actual scale, the two hands.
void ratings_split_title_row(RATINGS_GRID &grid, const char *block, const char *left, const char *right)
{
    const auto actual = static_cast<int>(rating_scales.actual), potential = static_cast<int>(rating_scales.potential);
    // Relies on the seven columns the grid was created with, so it has to run before the first
    // columns() call. Columns 1, 3 and 5 are narrow gaps, given a blank in the title style.
    grid.title(0, 0, block);
    grid.text(1, 0, " ", "GRID_TITLE");
    grid.text(2, 0, ratings_upper_text(rating_scale_caption(actual, potential).c_str()), "GRID_TITLE_RIGHT");
    grid.text(3, 0, " ", "GRID_TITLE");
    // Without an actual scale the hand titles turn to blanks, matching ratings_split_row, which
    // then leaves columns 4 and 6 unwritten.
    grid.text(4, 0, actual != 0 ? left : " ", "GRID_TITLE_RIGHT");
    grid.text(5, 0, " ", "GRID_TITLE");
    grid.text(6, 0, actual != 0 ? right : " ", "GRID_TITLE_RIGHT");
}

// A rating with its potential and, with an actual scale, its two splits.
void ratings_split_row(RATINGS_GRID &grid, int row, const char *name, int32_t current, int32_t potential,
                      int32_t versus_left, int32_t versus_right)
{
    grid.label(0, row, name);
    grid.rating(2, row, current, rating_scales.actual, potential);
    if (rating_scales.actual == RATING_SCALE::NONE)
        return;
    grid.rating(4, row, versus_left, rating_scales.actual);
    grid.rating(6, row, versus_right, rating_scales.actual);
}

void ratings_fill_defence(RATINGS_GRID &grid, const PLAYER &player)
{
    const FIELDING_RATING_SET &f = player.fielding_ratings;
    static const int16_t WHOLE[] = {1};
    static const int16_t LABEL_AND_VALUE[] = {-RATINGS_LABEL_WIDTH, 1};
    grid.columns(WHOLE);   // the title across the grid
    grid.title(0, 0, "Defensive Ratings");
    grid.columns(LABEL_AND_VALUE);
    // Not static, unlike the width arrays: it holds this player's values, and a static table would
    // keep those of the first player shown.
    const struct {
        const char *name;
        int32_t value;
    } rows[] = {{"Catcher Abil.", f.catcher_ability}, {"Catcher Arm", f.catcher_arm},
                {"Infield Rng", f.infield_range},     {"Infield Err.", f.infield_error},
                {"Infield Arm", f.infield_arm},       {"Turn DP", f.turn_doubleplay},
                {"Outfield Rng.", f.outfield_range},  {"Outfield Err.", f.outfield_error},
                {"Outfield Arm", f.outfield_arm}};
    int row = 1;
    for (const auto &entry : rows) {
        grid.label(0, row, entry.name);
        grid.rating(1, row++, entry.value, rating_scales.other);
    }
}

// The position number doubles as the row, with position 1 in row 1 and 9 in row 9, which leaves
// row 0 for the title.
void ratings_fill_positions(RATINGS_GRID &grid, const PLAYER &player)
{
    static const int16_t WHOLE[] = {1};
    static const int16_t LABEL_AND_VALUE[] = {-RATINGS_LABEL_WIDTH, 1};
    grid.columns(WHOLE);
    grid.title(0, 0, "Position Ratings");
    grid.columns(LABEL_AND_VALUE);
    for (int position = 1; position <= 9; ++position) {
        grid.label(0, position, get_position_name(position, true, false).c_str());
        if (const int16_t rating = player.get_position_rating(position, true); rating != 0)
            grid.rating(1, position, rating, rating_scales.other);
        else
            grid.text(1, position, "-", "GRID_ENTRY_RIGHT");
    }
}

// Stacks three layouts in one grid: rows 0 to 5 in the seven split columns, row 6 as one title
// across, and rows 7 to 9 as two label and value pairs with column 2 as the gap.
void ratings_fill_batting(RATINGS_GRID &grid, const PLAYER &player)
{
    const BATTING_RATINGS &b = player.batting_ratings;
    ratings_split_title_row(grid, "Batting", "vs. LHP", "vs. RHP");
    ratings_split_row(grid, 1, "Contact", b.overall.contact, b.talent.contact, b.vsl.contact, b.vsr.contact);
    ratings_split_row(grid, 2, "Gap", b.overall.gap, b.talent.gap, b.vsl.gap, b.vsr.gap);
    ratings_split_row(grid, 3, "Power", b.overall.power, b.talent.power, b.vsl.power, b.vsr.power);
    ratings_split_row(grid, 4, "Eye", b.overall.eye, b.talent.eye, b.vsl.eye, b.vsr.eye);
    ratings_split_row(grid, 5, "Avoid K's", b.overall.strikeouts, b.talent.strikeouts, b.vsl.strikeouts,
                     b.vsr.strikeouts);
    static const int16_t ONE[] = {1};
    grid.columns(ONE);
    grid.title(0, 6, "Other Offensive Ratings");
    static const int16_t PAIRS[] = {3, 2, 1, 3, 2};
    grid.columns(PAIRS);
    const RUNNING_RATING_SET &run = player.scouted_running_ratings;
    grid.label(0, 7, "Running Speed");
    grid.rating(1, 7, run.speed, rating_scales.other);
    grid.label(3, 7, "Sacrifice Bunt");
    grid.rating(4, 7, b.misc.bunt, rating_scales.other);
    grid.label(0, 8, "Stealing Bases");
    grid.rating(1, 8, run.stealing, rating_scales.other);
    grid.label(3, 8, "Bunt for Hit");
    grid.rating(4, 8, b.misc.bunt_for_hit, rating_scales.other);
    grid.label(0, 9, "Baserunning");
    grid.rating(1, 9, run.baserunning, rating_scales.other);
    grid.label(3, 9, "Hitter Type");
    // The true tendency: scouting does not hide how a batter hits.
    grid.text(4, 9, get_hitting_tendency_text(player.true_batting_ratings.misc.hitter_type).c_str(),
              "GRID_ENTRY_RIGHT");
}

// Rows 0 to 3 use the split columns, rows 5 to 8 hold the other ratings under their title, and the
// pitches run from row 10. role may be null; columns 2 and 3 of rows 5 to 8 then stay empty.
void ratings_fill_pitching(RATINGS_GRID &grid, const PLAYER &player, ROLE_LEAGUE_CHOICE *role)
{
    const PITCHING_RATINGS &p = player.pitching_ratings;
    ratings_split_title_row(grid, "Pitching", "vs. LHB", "vs. RHB");
    ratings_split_row(grid, 1, "Stuff", p.overall.stuff, p.talent.stuff, p.vsl.stuff, p.vsr.stuff);
    ratings_split_row(grid, 2, "Movement", p.overall.movement, p.talent.movement, p.vsl.movement, p.vsr.movement);
    ratings_split_row(grid, 3, "Control", p.overall.control, p.talent.control, p.vsl.control, p.vsr.control);
    static const int16_t ONE[] = {1};
    grid.columns(ONE);
    grid.title(0, 4, "Other Pitching Ratings");
    static const int16_t FOUR[] = {1, 1, 1, 1};
    grid.columns(FOUR);
    grid.label(0, 5, "Stamina");
    grid.rating(1, 5, p.misc.stamina, rating_scales.other);
    // The layout changes between rows 5 and 6: the list needs a column beside its label, while the
    // role text below spans both. Shares of 1, 1, 2 leave the first two columns a quarter each, as
    // 1, 1, 1, 1 does, so Hold Runners and the rows after it stay in line with Stamina.
    if (role) {
        grid.label(2, 5, "Projected Role in");
        grid.object(3, 5, make_role_league_list("No League Selected", *role));
        // The role text takes the two right columns' room.
        static const int16_t LABEL_VALUE_ROLE[] = {1, 1, 2};
        grid.columns(LABEL_VALUE_ROLE);
        grid.object(2, 6, make_role_label(*role));
    }
    grid.label(0, 6, "Hold Runners");
    grid.rating(1, 6, p.misc.hold, rating_scales.other);
    grid.label(0, 7, "Groundball %");
    grid.text(1, 7, int_text_ring(p.misc.ground_fly).c_str(), "GRID_ENTRY_RIGHT");
    grid.label(0, 8, "Velocity");
    grid.text(1, 8, get_velocity_text(p.misc.velocity).c_str(), "GRID_ENTRY_RIGHT");
    static const int16_t RATINGS_PITCH_TITLES[] = {1, 2, 3};
    grid.columns(RATINGS_PITCH_TITLES);
    grid.title(0, 9, "Pitches");
    grid.text(1, 9,
              ratings_upper_text(rating_scale_caption(static_cast<int>(rating_scales.actual),
                                              static_cast<int>(rating_scales.potential))
                             .c_str()),
              "GRID_TITLE_RIGHT");
    grid.text(2, 9, " ", "GRID_TITLE_RIGHT");
    static const struct {
        const char *name;
        PITCH pitch;
    } RATINGS_PITCH_ROWS[] = {{"Fastball", PITCH::FASTBALL},         {"Sinker", PITCH::SINKER},
                      {"Cutter", PITCH::CUTTER},             {"Curveball", PITCH::CURVEBALL},
                      {"Slider", PITCH::SLIDER},             {"Changeup", PITCH::CHANGEUP},
                      {"Splitter", PITCH::SPLITTER},         {"Forkball", PITCH::FORKBALL},
                      {"Circle Change", PITCH::CIRCLECHANGE}, {"Screwball", PITCH::SCREWBALL},
                      {"Knuckle Curve", PITCH::KNUCKLECURVE}, {"Knuckleball", PITCH::KNUCKLEBALL}};
    // row advances just for pitches with a nonzero current rating, so the list has no gaps: with
    // only Fastball and Slider rated they take rows 10 and 11. The talent value isn't part of the
    // test.
    int row = 10;
    for (const auto &pitch : RATINGS_PITCH_ROWS)
        if (p.pitches[pitch.pitch] != 0) {
            grid.label(0, row, pitch.name);
            grid.rating(1, row++, p.pitches[pitch.pitch], rating_scales.actual, p.pitches_talent[pitch.pitch]);
        }
}

}   // namespace

void create_ratings_grids(WM_SCREEN_OBJECT *holder, const PLAYER &player, int header_width,
                          ROLE_LEAGUE_CHOICE *role)
{
    if (!holder)
        return;
    // At 1024 x 600 with a 200 pixel header, x0 is 202, cw is 822 / 4 - 2 = 203, x1 is 407 and h
    // is 300 - 22 = 278. The left grids get about a quarter of the free width, the right ones the
    // rest.
    const int width = holder->width, height = holder->height;
    const int x0 = header_width + 2;
    const int cw = (width - x0) / 4 - 2;
    const int h = height / 2 - 22;
    const int x1 = x0 + cw + 2;
    const WM_STYLE_SET *rows = get_style_set(nullptr, "GRID_DEFAULT_FIXED_TOP");
    // The label columns are fixed: in shares they cut "Outfield Rng." and
    // "Movement" at 1024 pixels.
    static const int16_t LABEL_AND_VALUE[] = {-RATINGS_LABEL_WIDTH, 1};
    static const int16_t SPLIT_COLUMNS[] = {-RATINGS_SPLIT_LABEL_WIDTH, 1, 8, 1, 4, 1, 4};
    {
        RATINGS_GRID grid(holder, create_grid_with_background(holder, x0, 0, x0 + cw, h, RATINGS_ROW_HEIGHT, 2,
                                                              LABEL_AND_VALUE, rows,
                                                              get_style_set(nullptr, "TABLE_SCROLLBAR")));
        ratings_fill_defence(grid, player);
    }
    {
        RATINGS_GRID grid(holder, create_grid_with_background(holder, x0, h + 2, x0 + cw, height - 1,
                                                              RATINGS_ROW_HEIGHT, 2, LABEL_AND_VALUE, rows,
                                                              get_style_set(nullptr, "TABLE_SCROLLBAR")));
        ratings_fill_positions(grid, player);
    }
    {
        RATINGS_GRID grid(holder, create_simple_grid_with_background(
                                      holder, x1, 0, width, h + 2, 7, SPLIT_COLUMNS,
                                      static_cast<int16_t>(h / RATINGS_ROW_HEIGHT), rows,
                                      get_style_set(nullptr, "BLANK")));
        ratings_fill_batting(grid, player);
    }
    // h is 22 short of half the height, so the lower grids are taller: at a height of 600 batting
    // is created with 278 / 20 = 13 rows and pitching with 320 / 20 = 16. This wrapper has no
    // block of its own and adds its grid when the function returns.
    RATINGS_GRID grid(holder, create_simple_grid_with_background(
                                  holder, x1, h + 2, width - 1, height - 1, 7, SPLIT_COLUMNS,
                                  static_cast<int16_t>((height - h - 2) / RATINGS_ROW_HEIGHT), rows,
                                  get_style_set(nullptr, "BLANK")));
    ratings_fill_pitching(grid, player, role);
}
