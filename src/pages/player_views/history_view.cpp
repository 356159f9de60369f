// history_view.cpp - awards, leaderboard appearances and the history text.
#include "pages/player_views/history_view.h"

#include <cmath>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/world/database.h"
#include "panels/widgets/grid_builders.h"
#include "platform/vond_string.h"
#include "reports/players/player_report_parts.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "utilities/number_text.h"
#include "utilities/player_history.h"
#include "utilities/txt_file_cache.h"

namespace {

// Sizes the label table, the column widths and the tab loop together, so a new tab needs a label
// and a width as well.
constexpr int HISTORY_TAB_COUNT = 6;
constexpr int HISTORY_RICH_TEXT_STEP = 14;

// The index of a label is also the filter: a click sends it as the button's code, and the same
// number selects the history text. Reordering the labels alone would put them over the wrong text.
const char *const HISTORY_TABS[HISTORY_TAB_COUNT] = {"COMPLETE HISTORY", "GENERAL", "ACCOMPLISHMENTS",
                                                      "AWARDS",           "INJURIES", "SCOUTING"};

// Summary labels of award codes 0 to 9 (8 is counted only).
const char *const HISTORY_AWARD_LABELS[10] = {
    "Player of the Week", "Pitcher of the Month", "Batter of the Month", "Rookie of the Month",
    "Pitcher of the Year", "Batter of the Year", "Rookie of the Year", "Best Fielder", nullptr,
    "All-Star Selection"};

// The index is the award's position code, so 6 gives "Shortstop". The upper bound 14 is the last
// index of the table and has to move with it; other codes give "-".
const char *history_award_position_text(int position)
{
    static const char *const NAMES[] = {"All Players", "Pitcher",     "Catcher",      "First Base",
                                        "Second Base", "Third Base",  "Shortstop",    "Left Field",
                                        "Center Field", "Right Field", "Designated Hitter",
                                        "Starting Pitcher", "Reliever", "Closer",      "All Batters"};
    return position >= 0 && position <= 14 ? NAMES[position] : "-";
}

// Codes 0 to 3 and 9 use the fixed labels without a season. Codes 4 to 7 and 10 put the season
// before the name the league itself gave the award. Any other code gives empty text, which leaves
// its listing row with the date and league only.
std::string history_award_listing_text(const LEAGUE &league, const PLAYER_AWARD &award)
{
    const std::string season = std::to_string(award.season) + " ";
    switch (award.award_id) {
    case 0: case 1: case 2: case 3: case 9: return HISTORY_AWARD_LABELS[award.award_id];
    case 4: return season + league.pitcher_award_name.c_str();
    case 5: return season + league.hitter_award_name.c_str();
    case 6: return season + league.rookie_award_name.c_str();
    case 7: return season + league.defense_award_name.c_str() + " at " + history_award_position_text(award.position);
    case 10: return season + league.custom_award_name.c_str();
    default: return "";
    }
}

// Prefers the league's abbreviation with the sub-league's name. When the sub-league is out of
// range, not found or unnamed, the league's full name stands alone.
std::string history_award_league_text(const LEAGUE &league, const PLAYER_AWARD &award)
{
    if (award.sub_league_id < league.sub_league_count())
        if (const SUB_LEAGUE *sub = league.get_sub_league(award.sub_league_id); sub && !sub->name.is_empty())
            return std::string(league.abbr.c_str()) + " " + sub->name.c_str();
    return league.name.c_str();
}

HISTORY_ROW history_title(const char *text, const char *style = "GRID_TITLE_LEFT")
{
    return {true, text, "", style};
}

HISTORY_ROW history_entry(std::string first, std::string second, const char *style = "GRID_ENTRY_LEFT")
{
    return {false, std::move(first), std::move(second), style};
}

// Writes one grid row for each entry, in order, so row i of the grid is rows[i]. The builders
// below decide content and style; this only decides whether a row has one cell or two.
void fill_history_grid(WM_GRID *grid, const std::vector<HISTORY_ROW> &rows, bool two_columns)
{
    static const int16_t ONE[] = {1};
    static const int16_t TWO[] = {-90, 1};
    for (size_t i = 0; i < rows.size(); ++i) {
        const HISTORY_ROW &row = rows[i];
        const int index = static_cast<int>(i);
        // Titles and entries without a second text, such as "None.", take the full width even in a
        // two-column grid.
        const bool split = two_columns && !row.title && !row.second.empty();
        // Set again for each row before its cells are written, because full-width and split rows
        // alternate in the same grid.
        split ? grid->set_column_widths(2, TWO) : grid->set_column_widths(1, ONE);
        const WM_STYLE_SET *style = get_style_set(nullptr, row.style.c_str());
        grid->set_cell_text(0, index, row.first.c_str(), style);
        if (split)
            grid->set_cell_text(1, index, row.second.c_str(), style);
    }
}

}   // namespace

std::string leaderboard_value_text(int category, double value)
{
    const LEADER_BOX_CATEGORY *shown = leader_box_category(category);
    const int decimals = shown ? shown->decimals : 0;
    // Unknown categories also land here, with zero decimals. The value is rounded half away from
    // zero before the cast, which would otherwise cut it off: 2.5 becomes 3 and -2.5 becomes -3.
    if (decimals == 0) {
        const double rounded = value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
        return std::to_string(static_cast<int64_t>(rounded));
    }
    return double_to_string(value, decimals).c_str();
}

// Groups the appearances by category by scanning the player's whole list once per category; within
// a category they keep their stored order. The main title is present even when the player has no
// appearances.
std::vector<HISTORY_ROW> history_leaderboard_rows(const PLAYER &player)
{
    std::vector<HISTORY_ROW> rows = {history_title("LEADERBOARD APPEARANCES", "GRID_TITLE_BEIGE_LEFT")};
    for (int category = 0; category < LEADER_BOX_CATEGORY_COUNT; ++category) {
        bool headed = false;
        for (int32_t i = 0; i < player.league_leaders.count(); ++i) {
            const PLAYER_LEAGUE_LEADER *leader = player.league_leaders.get(i);
            if (!leader || leader->category != category)
                continue;
            // The category's title is added on its first match, so categories without an
            // appearance leave no empty heading.
            if (!headed)
                rows.push_back(history_title(leader_box_category(category)->label, "GRID_TITLE_BEIGE_LEFT"));
            headed = true;
            // A third place in 2012 with the value 41 and no decimals reads "2012 - 41, " and then
            // the ordinal of 3. Only rank 1 gets the bold red style.
            rows.push_back(history_entry(std::to_string(leader->year) + " - "
                                             + leaderboard_value_text(category, leader->value) + ", "
                                             + get_ordinal_text(leader->rank).c_str(),
                                         "", leader->rank == 1 ? "GRID_ENTRY_BUTTON_BOLD_RED" : "GRID_ENTRY_LEFT"));
        }
    }
    return rows;
}

// Builds summary and listing for the major leagues, then the same pair for the minors. Both parts
// read one filtered list, so they cover the same awards, and the listing keeps the player's stored
// order.
std::vector<HISTORY_ROW> history_award_rows(const DATABASE &database, const PLAYER &player)
{
    std::vector<HISTORY_ROW> rows;
    for (bool major : {true, false}) {
        const char *level = major ? "MAJOR LEAGUE " : "MINOR LEAGUE ";
        // Borrowed pointers into the player and the database, valid for this call; the rows
        // themselves hold only text.
        std::vector<std::pair<const PLAYER_AWARD *, const LEAGUE *>> pass;
        for (int32_t i = 0; i < player.awards.count(); ++i) {
            const PLAYER_AWARD *award = player.awards.get(i);
            // An award of a league that is gone belongs to neither pass.
            const LEAGUE *league = award ? database.get_league(award->league_id) : nullptr;
            // Levels below 2 count as major: level 1 goes to the first pass, level 2 to the
            // second.
            if (league && (league->league_level < 2) == major)
                pass.emplace_back(award, league);
        }
        rows.push_back(history_title((std::string(level) + "AWARDS SUMMARY").c_str()));
        int counts[10] = {};
        // The array has room for codes 0 to 9, so the bound keeps code 10 out; that award shows up
        // in the listing only.
        for (const auto &[award, league] : pass)
            if (award->award_id < 10)
                ++counts[award->award_id];
        if (pass.empty())
            rows.push_back(history_entry("None.", ""));
        // Code 8 is left out because its label is null and could not be turned into a string. The
        // order here is the order of the summary rows.
        for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 9})
            if (counts[code] > 0)
                rows.push_back(history_entry(counts[code] == 1 ? "1 time" : std::to_string(counts[code]) + " times",
                                             HISTORY_AWARD_LABELS[code]));
        rows.push_back(history_title((std::string(level) + "AWARDS LISTING").c_str()));
        for (const auto &[award, league] : pass)
            rows.push_back(history_entry(std::to_string(award->month) + "/" + std::to_string(award->day) + "/"
                                             + std::to_string(award->year),
                                         history_award_league_text(*league, *award) + " "
                                             + history_award_listing_text(*league, *award)));
    }
    return rows;
}

// Lays the text out first and chooses by its height: short text becomes a direct child of the box,
// longer text goes into a scrolling grid of the same area. Either way the top 24 pixels of the box
// stay free.
WM_SCREEN_OBJECT *add_box_rich_text(WM_SCREEN_OBJECT *box, const std::string &text, const char *failure)
{
    const int box_width = box->width, box_height = box->height;
    // Created with height 0 since the height is not known until the text is set; the width is
    // final, as line breaks depend on it.
    auto *rich = new HYPER_TEXT("BLACK", box_width - 8, 0);
    if (!rich)
        fatal_exit_with_message("%s", failure);
    rich->set_text(text.c_str());
    const int laid_out = rich->content_height();
    // The room is the box less 24 above and 4 below: a box 300 high takes text up to 272 directly,
    // and 273 already scrolls.
    if (laid_out <= box_height - 28) {
        rich->move_to(4, 24);
        rich->resize(box_width - 8, box_height - 28, false);
        box->add_child(rich, true);
        return rich;
    }
    auto *grid = new WM_GRID(4, 24, box_width - 4, box_height - 4, laid_out, 1, nullptr,
                             get_style_set(nullptr, "BLANK"), get_style_set(nullptr, "HTML_SCROLLBAR"));
    if (!grid->set_cell(0, 0, rich))
        delete rich;
    grid->set_row_height(1);
    auto *filler = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), 0, 0, 0, 0, "");
    if (!grid->set_cell(0, 1, filler))
        delete filler;
    grid->set_row_height(grid->height / 4);
    // One page of scrolling equals the visible text height, 272 in a box 300 high, while a line
    // step moves by the smaller constant.
    grid->page_step = box_height - 28;
    grid->line_step = HISTORY_RICH_TEXT_STEP;
    grid->set_parameter(grid->scroll_range());   // the first lines shown
    box->add_child(grid, true);
    return rich;
}

void create_history_view(WM_SCREEN_OBJECT *holder, const PLAYER &player, int filter,
                         const HISTORY_VIEW_CONTEXT &context)
{
    // Returns before anything is built when there is no holder or no database, as the award rows
    // need the database to find each league.
    const DATABASE *database = app_state.database;
    if (!holder || !database)
        return;
    const int width = holder->width, height = holder->height;
    // The grids end at this line and the text box starts 2 below it: a height of 600 gives 298 and
    // 300.
    const int half = height / 2 - 2;
    // Rows for half the holder at 20 pixels each: 600 / 40 = 15.
    const auto visible = static_cast<int16_t>(height / 40);
    static const int16_t ONE[] = {1};
    // The leaderboards take the right third. At a width of 900 they run from 604 to 899 and the
    // awards from 0 to 599, which leaves a small gap between them.
    if (WM_GRID *leaders = create_simple_grid_with_beige_background(
            holder, (width / 3) * 2 + 4, 0, width - 1, half, 1, ONE, visible,
            get_style_set(nullptr, "GRID_BEIGE_FIXED_TOP"), get_style_set(nullptr, "TABLE_SCROLLBAR"))) {
        holder->add_child(leaders, true);
        fill_history_grid(leaders, history_leaderboard_rows(player), false);
    }
    if (WM_GRID *awards = create_simple_grid_with_background(
            holder, 0, 0, (width / 3) * 2 - 1, half, 1, ONE, visible, get_style_set(nullptr, "GRID_DEFAULT_FIXED_TOP"),
            get_style_set(nullptr, "TABLE_SCROLLBAR"))) {
        fill_history_grid(awards, history_award_rows(*database, player), true);
        holder->add_child(awards, true);
    }

    // Without the reader option the view ends with the two grids, and no tabs or history text are
    // made.
    if (!context.reader)
        return;
    auto *box = new WM_SCRIPT(get_style_set(nullptr, context.box_style), 0, half + 2, width, height - 1, "");
    holder->add_child(box, true);
    if (context.box_backdrop)
        box->add_child(new WM_SCRIPT(get_style_set(nullptr, context.box_backdrop), 0, 0, box->width - 1,
                                     box->height - 1, ""),
                       true);
    static const int16_t SIX[HISTORY_TAB_COUNT] = {1, 1, 1, 1, 1, 1};
    // Both builders are called through one pointer, so their signatures have to stay the same. The
    // grid style below depends on the same flag and has to change with it.
    auto make_tab_row = context.beige_tab_row ? create_grid_with_beige_background : create_grid_with_background;
    if (WM_GRID *tabs = make_tab_row(box, 0, 0, box->width - 1, 27, 24, HISTORY_TAB_COUNT, SIX,
                                     get_style_set(nullptr, context.beige_tab_row ? "GRID_BEIGE_FIXED_TOP"
                                                                                  : "GRID_DEFAULT_FIXED_TOP"),
                                     get_style_set(nullptr, "TABLE_SCROLLBAR"))) {
        // The tab equal to the filter is drawn as selected; a filter outside 0 to 5 selects none.
        // The tab number goes out with the context's command, and the page is expected to build
        // the view again with it as the filter.
        for (int tab = 0; tab < HISTORY_TAB_COUNT; ++tab)
            tabs->set_cell_button(tab, 0, HISTORY_TABS[tab],
                                  get_style_set(nullptr, tab == filter ? "PANEL_FRAME_TAB_MID_SELECTED"
                                                                       : "PANEL_FRAME_TAB_MID"),
                                  context.tab_callback, context.tab_command, tab, 2);
        box->add_child(tabs, true);
    }
    // The day's entries wait in the cache; the file must hold them first.
    add_box_rich_text(box,
                      get_player_history_summary(app_state.txt_file_cache.get(), player.player_id, filter),
                      context.failure);
}
