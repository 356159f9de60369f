// comparison_table.cpp - the middle column of the comparison tab: the two
// players side by side for one category, ratings as bars, statistics of the
// season and the career as numbers, the labels between them.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/player_search_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/rating_panel.h"
#include "panels/widgets/star_panel.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace comparison_table {

// The menu in create_comparison_table is 16 high at y 1, so it ends at 17 and fits inside the
// grid's top row. A height below 17 would push it over row 1, where the fill functions start
// writing.
constexpr int TABLE_ROW_HEIGHT = 20;
// The index is the category number used everywhere here: the value each menu item carries, the
// cases in fill_pass and the 4 that picks the grid style. Reordering the names means changing
// those too.
constexpr const char *CATEGORY_NAMES[] = {"Batting Ratings", "Pitching Ratings", "Defensive Ratings", "Batting Stats",
                                          "Pitching Stats"};
// Must equal the number of names above, since it bounds both the menu loop and the check made
// before the array is indexed.
constexpr int CATEGORY_COUNT = 5;

// One pass fills one player's column; labels go in with the first.
class TABLE_PASS {
public:
    // Columns 0 and 2 belong to the two players and column 1 to the labels. The grid is borrowed:
    // a pass writes to it and never deletes it.
    TABLE_PASS(WM_GRID *grid, bool first) : grid(grid), first(first), column(first ? 0 : 2) {}

    // Does nothing in the second pass, so the fill functions can run the same code for both
    // players. That works only while both passes use the same row for the same item.
    void label(int row, const char *text) const
    {
        if (first)
            grid->set_cell_text(1, row, text, skin_style_set("GRID_ENTRY"));
    }
    void value(int row, const std::string &text, const char *style) const
    {
        value(row, text, skin_style_set(style));
    }
    void value(int row, const std::string &text, const WM_STYLE_SET *style) const
    {
        grid->set_cell_text(column, row, text.c_str(), style);
    }
    // Numbers read toward the labels: right for player 1, left for player 2.
    void number(int row, const char *name, const std::string &text) const
    {
        label(row, name);
        value(row, text, first ? "GRID_ENTRY_RIGHT" : "GRID_ENTRY_LEFT");
    }
    void object(int row, WM_SCREEN_OBJECT *made) const
    {
        // A false result means the grid did not take the object, so it is still ours and is freed
        // here. After a true result it must not be deleted.
        if (!grid->set_cell(column, row, made))
            delete made;
    }
    // Player 1's bar hangs at the cell's right edge, beside the labels.
    void bar(int row, const char *name, int32_t rating, RATING_SCALE scale) const
    {
        label(row, name);
        object(row, new RATING_PANEL(rating, static_cast<int32_t>(scale), true, first, 0));
    }

    WM_GRID *grid;
    bool first;
    int column;
};

// One line of a bar list. An entry with a null label still uses up a row, and its rating and scale
// are ignored.
struct BAR_ROW {
    const char *label;   // null: an empty row
    int32_t rating;
    RATING_SCALE scale;
};

// Returns the row after the last entry, so a caller can carry on below. The 25 batting entries
// started at row 3 fill rows 3 to 27 and return 28.
int fill_bars(const TABLE_PASS &pass, int row, std::initializer_list<BAR_ROW> rows)
{
    for (const BAR_ROW &entry : rows) {
        if (entry.label)
            pass.bar(row, entry.label, entry.rating, entry.scale);
        // Outside the if on purpose: empty entries have to advance the row too, or the gaps
        // between groups would close up.
        ++row;
    }
    return row;
}

// Potential against the user's league's parent, or the league itself when
// it has none; league 0 when either is missing.
int32_t potential_league(const DATABASE &database, int32_t user_league)
{
    // Example: league 120 with parent 100 gives 100 if the database has league 100, otherwise 0.
    // With a parent id of 0 or less it gives 120 itself.
    const LEAGUE *league = database.get_league(user_league);
    if (!league)
        return 0;
    if (league->parent_league_id <= 0)
        return user_league;
    return database.get_league(league->parent_league_id) ? league->parent_league_id : 0;
}

// Rows 1 and 2 by the "Overall/Potential Rating" setting; the first row the
// category goes on at.
int fill_overall_rows(const TABLE_PASS &pass, PLAYER &player, const DATABASE &database, int32_t user_league)
{
    // Without a world the setting counts as 0, which shows stars.
    const WORLD *world = database.world.get();
    const int display = world ? world->overall_rating_display : 0;
    // For any other setting no overall rows are written, and the category starts at row 1,
    // directly below the menu row. The result depends on the setting and not on the player, which
    // keeps both columns in step.
    if (display != 0 && display != 1)
        return 1;
    pass.label(1, "Overall Rating");
    pass.label(2, "Potential Rating");
    // With scouts in use and the scouting source at -1, both rows show a dash instead of a rating.
    // The labels stay and the rows still count, so the function returns 3 as usual.
    const bool agency_only = world && world->use_scouts && comparison_scouting_source == -1;
    for (int row = 1; row <= 2; ++row) {
        if (agency_only) {
            pass.value(row, "-", "GRID_ENTRY");
            continue;
        }
        const bool current = row == 1;
        // Groups as (current || display == 0) ? ... : ..., so only the potential row in number
        // display looks at the parent league. The overall row and both star rows use the user's
        // league.
        const int32_t league = current || display == 0 ? user_league : potential_league(database, user_league);
        const int value = player.get_ability_rating(league, current);
        // Display 1 writes the number in a style chosen by its value, anything else here draws
        // stars. A rating of 0 becomes 0.0 stars directly, without going through rating_to_stars.
        if (display == 1)
            pass.value(row, std::to_string(value),
                       get_rating_grid_entry_style(static_cast<int16_t>(value)));
        else
            pass.object(row, new STAR_PANEL(current, skin_style_set("BLANK"), pass.first,
                                            value == 0 ? 0.0 : rating_to_stars(value)));
    }
    return 3;
}

void fill_batting_ratings(const TABLE_PASS &pass, const PLAYER &player, int row)
{
    const BATTING_RATINGS &b = player.batting_ratings;
    const RUNNING_RATING_SET &run = player.scouted_running_ratings;
    // Current ratings, potentials and the remaining skills each have their own scale setting, read
    // anew on each fill. The scale given on an empty entry has no effect.
    const RATING_SCALE actual = rating_scales.actual, talent = rating_scales.potential, other = rating_scales.other;
    fill_bars(pass, row,
              {{"Contact", b.overall.contact, actual},
               {"Gap Power", b.overall.gap, actual},
               {"HR Power", b.overall.power, actual},
               {"Eye", b.overall.eye, actual},
               {"Avoid K's", b.overall.strikeouts, actual},
               {nullptr, 0, actual},
               {"Contact Potential", b.talent.contact, talent},
               {"Gap Power Potential", b.talent.gap, talent},
               {"HR Power Potential", b.talent.power, talent},
               {"Eye Potential", b.talent.eye, talent},
               {"Avoid K's Potential", b.talent.strikeouts, talent},
               {nullptr, 0, actual},
               {"Contact vs. LHP", b.vsl.contact, actual},
               {"HR Power vs. LHP", b.vsl.power, actual},
               {"Eye vs. LHP", b.vsl.eye, actual},
               {nullptr, 0, actual},
               {"Contact vs. RHP", b.vsr.contact, actual},
               {"HR Power vs. RHP", b.vsr.power, actual},
               {"Eye vs. RHP", b.vsr.eye, actual},
               {nullptr, 0, actual},
               {"Sacrifice Bunt", b.misc.bunt, other},
               {"Bunt for Hit", b.misc.bunt_for_hit, other},
               {"Running Speed", run.speed, other},
               {"Stealing Bases", run.stealing, other},
               {"Baserunning Instincts", run.baserunning, other}});
}

void fill_pitching_ratings(const TABLE_PASS &pass, const PLAYER &player, int row)
{
    const PITCHING_RATINGS &p = player.pitching_ratings;
    const RATING_SCALE actual = rating_scales.actual, talent = rating_scales.potential, other = rating_scales.other;
    // Eleven entries, so a start at row 3 continues at row 14 with the two text rows. The pitches
    // then take rows 16 to 27.
    row = fill_bars(pass, row,
                    {{"Stuff", p.overall.stuff, actual},
                     {"Movement", p.overall.movement, actual},
                     {"Control", p.overall.control, actual},
                     {nullptr, 0, actual},
                     {"Stuff Potential", p.talent.stuff, talent},
                     {"Movement Potential", p.talent.movement, talent},
                     {"Control Potential", p.talent.control, talent},
                     {nullptr, 0, actual},
                     {"Stuff Vs. LHB", p.vsl.stuff, actual},
                     {"Stuff Vs. RHB", p.vsr.stuff, actual},
                     {"Stamina", p.misc.stamina, other}});
    // Percentage and velocity are text, not bars, so they are written by hand. The label must come
    // before the value, because the value line is the one that moves the row on.
    pass.label(row, "Groundball %");
    pass.value(row++, std::to_string(p.misc.ground_fly) + "%", "GRID_ENTRY");
    pass.label(row, "Velocity");
    pass.value(row++, get_velocity_text(p.misc.velocity).c_str(), "GRID_ENTRY");
    // The order here is the order on screen. All twelve pitches get a row, even for a player whose
    // rating in one is zero, so the two columns line up.
    static const struct {
        const char *name;
        PITCH pitch;
    } PITCHES[] = {{"Fastball", PITCH::FASTBALL},          {"Sinker", PITCH::SINKER},
                   {"Cutter", PITCH::CUTTER},              {"Curveball", PITCH::CURVEBALL},
                   {"Slider", PITCH::SLIDER},              {"Changeup", PITCH::CHANGEUP},
                   {"Splitter", PITCH::SPLITTER},          {"Forkball", PITCH::FORKBALL},
                   {"Circle Change", PITCH::CIRCLECHANGE}, {"Screwball", PITCH::SCREWBALL},
                   {"Knuckle Curve", PITCH::KNUCKLECURVE}, {"Knuckleball", PITCH::KNUCKLEBALL}};
    // The pitch names are written in both passes.
    for (const auto &pitch : PITCHES) {
        pass.grid->set_cell_text(1, row, pitch.name, skin_style_set("GRID_ENTRY"));
        pass.object(row++, new RATING_PANEL(p.pitches[pitch.pitch], static_cast<int32_t>(actual), true, pass.first, 0));
    }
}

void fill_defensive_ratings(const TABLE_PASS &pass, const PLAYER &player)
{
    const FIELDING_RATING_SET &f = player.fielding_ratings;
    const RATING_SCALE other = rating_scales.other;
    // No overall and potential rows in this category, so it starts at row 1. The last empty entry
    // leaves row 12 blank, and the position ratings fill rows 13 to 21.
    int row = fill_bars(pass, 1,
                        {{"Catcher Ability", f.catcher_ability, other},
                         {"Catcher Arm", f.catcher_arm, other},
                         {nullptr, 0, other},
                         {"Infield Range", f.infield_range, other},
                         {"Infield Error", f.infield_error, other},
                         {"Infield Arm", f.infield_arm, other},
                         {"Turn Double Play", f.turn_doubleplay, other},
                         {nullptr, 0, other},
                         {"Outfield Range", f.outfield_range, other},
                         {"Outfield Error", f.outfield_error, other},
                         {"Outfield Arm", f.outfield_arm, other},
                         {nullptr, 0, other}});
    for (int position = 1; position <= 9; ++position) {
        const std::string name = std::string("Rating at ") + get_position_name(position, true, false).c_str();
        pass.bar(row++, name.c_str(), player.get_position_rating(position, true), other);
    }
}

std::string decimals(double value, int places)
{
    return double_to_string(value, places).c_str();
}

// Half away from zero.
std::string rounded(double value)
{
    // The conversion to an integer matters: std::to_string on the double itself would print six
    // decimals. 112.5 comes out as "113".
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// Fills all three cells so the title style runs across the whole row, and returns the row below.
// Both passes write the same text. The what argument brings its own leading space, as it is joined
// straight to the league's abbreviation.
int block_heading(const TABLE_PASS &pass, int row, const DATABASE &database, const char *what)
{
    const std::string text = std::string(database.get_league_abbr(app_state.current_league_id).c_str()) + what;
    pass.grid->set_cell_text(0, row, "", skin_style_set("GRID_TITLE"));
    pass.grid->set_cell_text(1, row, text.c_str(), skin_style_set("GRID_TITLE"));
    pass.grid->set_cell_text(2, row, "", skin_style_set("GRID_TITLE"));
    return row + 1;
}

// Writes 19 rows whatever the values are. From row 2 they end at row 20, which puts the career
// heading on row 21 for both players.
int fill_batting_block(const TABLE_PASS &pass, int row, const BATTING_STATS &s, double ops_plus)
{
    const struct {
        const char *name;
        int32_t value;
    } counts[] = {{"Games", s.g},         {"Plate Appearances", s.pa}, {"At Bats", s.ab},    {"Hits", s.h},
                  {"Doubles", s.d},       {"Triples", s.t},            {"Home Runs", s.hr},  {"RBI", s.rbi},
                  {"Runs", s.r},          {"Bases on Balls", s.bb},    {"Strikeouts", s.k},  {"Stolen Bases", s.sb}};
    for (const auto &entry : counts)
        pass.number(row++, entry.name, std::to_string(entry.value));
    pass.number(row++, "Batting AVG", decimals(s.avg, 3));
    pass.number(row++, "On-Base PCT", decimals(s.obp, 3));
    pass.number(row++, "Slugging PCT", decimals(s.slg, 3));
    pass.number(row++, "On-Base + Slugging", decimals(s.ops, 3));
    pass.number(row++, "OPS+", rounded(ops_plus));
    pass.number(row++, "wOBA", decimals(s.woba, 3));
    pass.number(row++, "VORP", decimals(s.vorp, 1));
    return row;
}

int fill_pitching_block(const TABLE_PASS &pass, int row, const PITCHING_STATS &s, double era_plus)
{
    // The counts are split in two lists because innings pitched stands between them and needs its
    // own text form. Together with the rates the block is always 22 rows.
    const struct {
        const char *name;
        int32_t value;
    } first_counts[] = {{"Games", s.g}, {"Games Started", s.gs}, {"Wins", s.w}, {"Losses", s.l}, {"Saves", s.s}};
    for (const auto &entry : first_counts)
        pass.number(row++, entry.name, std::to_string(entry.value));
    pass.number(row++, "Innings Pitched", innings_pitched_text(s.ip, s.ipf));
    const struct {
        const char *name;
        int32_t value;
    } counts[] = {{"Hits Against", s.ha},        {"Runs", s.r},           {"Earned Runs", s.er},
                  {"Home Runs Against", s.hra},  {"Bases on Balls", s.bb}, {"Strikeouts", s.k}};
    for (const auto &entry : counts)
        pass.number(row++, entry.name, std::to_string(entry.value));
    pass.number(row++, "ERA", decimals(s.era, 2));
    pass.number(row++, "Opponents AVG", decimals(s.avg, 3));
    pass.number(row++, "BABIP", decimals(s.babip, 3));
    pass.number(row++, "WHIP", decimals(s.whip, 2));
    pass.number(row++, "VORP", decimals(s.vorp, 1));
    pass.number(row++, "ERA+", rounded(era_plus));
    pass.number(row++, "BB/9", decimals(s.bb9, 1));
    pass.number(row++, "K/9", decimals(s.k9, 1));
    pass.number(row++, "K/BB", decimals(s.kbb, 1));
    pass.number(row++, "HR/9", decimals(s.hr9, 1));
    return row;
}

void fill_statistics(const TABLE_PASS &pass, PLAYER &player, const DATABASE &database, bool pitching)
{
    // The heading's abbreviation and the figures both follow the currently shown league, not the
    // user's league that the overall ratings go by.
    const int32_t league = app_state.current_league_id;
    int row = block_heading(pass, 1, database, " Season Stats");
    if (pitching) {
        // Season and career share the player's one totals object. The season block must therefore
        // be written out before the career calculation replaces the figures, and the totals hold
        // career values afterwards.
        player.calc_season_pitching_stats(league, 0, 0, SPLIT_OVERALL, -1);
        player.pitching_totals.calc_era_plus();
        row = fill_pitching_block(pass, row, player.pitching_totals, player.pitching_totals.era_plus);
        row = block_heading(pass, row, database, " Career Stats");
        player.calc_career_pitching_stats(league, SPLIT_OVERALL, 0, 0);
        fill_pitching_block(pass, row, player.pitching_totals, player.pitching_totals.era_plus);
    } else {
        // Same order as for pitching: calculate, write the season rows, and only then calculate
        // the career into the same totals.
        player.calc_season_batting_stats(league, 0, 0, SPLIT_OVERALL, -1);
        player.batting_totals.calc_ops_plus();
        row = fill_batting_block(pass, row, player.batting_totals, player.batting_totals.ops_plus);
        row = block_heading(pass, row, database, " Career Stats");
        player.calc_career_batting_stats(league, SPLIT_OVERALL, 0, 0, 0);
        fill_batting_block(pass, row, player.batting_totals, player.batting_totals.ops_plus);
    }
}

// Runs one player through the chosen category. The player is not const because the statistics
// cases recalculate totals inside it. An unknown category writes nothing and leaves the rows
// empty.
void fill_pass(const TABLE_PASS &pass, PLAYER &player, const DATABASE &database, int32_t category,
               int32_t user_league)
{
    switch (category) {
    case 0: fill_batting_ratings(pass, player, fill_overall_rows(pass, player, database, user_league)); break;
    case 1: fill_pitching_ratings(pass, player, fill_overall_rows(pass, player, database, user_league)); break;
    case 2: fill_defensive_ratings(pass, player); break;
    case 3: fill_statistics(pass, player, database, false); break;
    case 4: fill_statistics(pass, player, database, true); break;
    default: break;
    }
}

}  // namespace comparison_table


std::string innings_pitched_text(int32_t innings, int32_t outs)
{
    // The digit after the point counts outs, not tenths: 6 innings and 2 outs read "6.2". Outs are
    // not carried over, so the caller has to pass 0 to 2.
    return std::to_string(innings) + "." + std::to_string(outs);
}

void MANAGER_PLAYER_SEARCH_PAGE::create_comparison_table(int column)
{
    // Cleared first so that the early returns below don't leave the member pointing at an earlier
    // grid.
    comparison_grid = nullptr;
    DATABASE *database = app_state.database;
    PLAYER *players[2] = {database->get_player(player_1_id), database->get_player(player_2_id)};
    // With either player missing, neither the grid nor the category menu is built.
    if (!players[0] || !players[1])
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t WIDTHS[] = {2, 3, 2};
    // With column at 200 the grid starts at x 204 and is 404 wide. The menu starts at 208 and is
    // 396 wide, which insets it by 4 on both sides.
    WM_GRID *grid = create_grid_with_background(
        content, column + 4, 0, 2 * column + 4, content->height - 1, comparison_table::TABLE_ROW_HEIGHT, 3, WIDTHS,
        skin_style_set(compare_category == 4 ? "GRID_DEFAULT_NO_LINES" : "GRID_DEFAULT_ROW_HIGHLIGHT"),
        skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    // Guards the array lookup below. An unknown category gives the bare caption "Compare: ", and
    // the menu still offers all five choices.
    const bool known = compare_category >= 0 && compare_category < comparison_table::CATEGORY_COUNT;
    const std::string caption = std::string("Compare: ") + (known ? comparison_table::CATEGORY_NAMES[compare_category] : "");
    // On the grid's top row.
    auto *menu = new WM_MENU(column + 4 + 4, 1, 2 * column + 4 - 8, 16, skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(), MENU_BELOW,
                             skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                             skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    for (int category = 0; category < comparison_table::CATEGORY_COUNT; ++category)
        menu->add_command_item(comparison_table::CATEGORY_NAMES[category], page_owner_callback, PLAYER_SEARCH_COMPARE_CATEGORY, category,
                               false);
    const HUMAN_MANAGER *user = database->active_human_manager;
    // Without an active human manager the league is 0, which potential_league answers with 0
    // unless such a league exists.
    const int32_t user_league = user ? user->league_id : 0;
    // Player 1 goes first, as the pass that writes the labels. Choosing the same player twice
    // works too, since each pass recalculates the totals it shows.
    for (int n = 0; n < 2; ++n)
        comparison_table::fill_pass(comparison_table::TABLE_PASS(grid, n == 0), *players[n], *database, compare_category, user_league);
    content->add_child(grid, true);
    content->add_child(menu, true);
    // Set last, so the member only ever refers to a grid that is filled and already added to the
    // frame's content.
    comparison_grid = grid;
}
