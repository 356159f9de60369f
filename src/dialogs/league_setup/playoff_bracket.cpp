// playoff_bracket.cpp - the shared part of the playoff dialogs: buttons,
// rebuilds and the format area with its rounds and bracket.
#include "dialogs/league_setup/playoff_bracket.h"

#include <algorithm>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/league_rules.h"
#include "model/leagues/league_structure.h"
#include "platform/input.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/number_text.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Builds the playoff format area and keeps it in step with the edited PLAYOFF_FORMAT. A control's
// event reaches handle_format_control, which writes the choice into the format and, where other
// controls depend on it, raises a rebuild flag. monitor() serves the flags later, so controls are
// not torn down while their own event is being handled. The slots vector lists the possible
// entrants, and order maps a bracket position to an index in it. Controls are found again by id,
// which is a base from control_ids plus a round or position.
constexpr int PLAYOFF_BRACKET_ROW_HEIGHT = 20, BUTTON_HEIGHT = 24, PLAYOFF_BRACKET_BUTTON_GAP = 8, ROUND_NAME_LENGTH = 50;
// FORMAT_COLUMNS is a minimum: more rounds widen the grid. BLOCKS_PER_BAND is also the number of
// qualifier grid columns reserved for one sub-league.
constexpr int FORMAT_COLUMNS = 4, BLOCKS_PER_BAND = 3;
constexpr int MATCHUP_LABEL_WIDTH = 250, MATCHUP_LIST_WIDTH = 190, LATER_LABEL_WIDTH = 160;
// Rows of one first-round pairing: its two entries with the "@" between
// them and a free row after them.
constexpr int PAIR_ROWS = 4;
// The later rounds' entries only show the bracket: their id is no control's.
constexpr intptr_t NO_CONTROL_ID = -1;

// The list boxes carry the index of an entry as their value, not the series length, so
// handle_format_control translates it back through this table. Picking "Best Of Five" delivers 2
// and stores 5.
struct SERIES_CHOICE {
    const char *caption;
    int value;
};
constexpr SERIES_CHOICE SERIES[] = {{"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5},
                                    {"Best Of Seven", 7}, {"Best Of Nine", 9}};

// The index of a text in its list is what playoff_home_pattern stores, so reordering the texts
// changes the meaning of stored formats. The games in a text add up to best_of.
std::vector<std::string> pattern_items(int best_of)
{
    switch (best_of) {
    case 1: return {"1"};
    case 3: return {"3 home, 0 away", "1 away, 2 home", "1 home, 1 away, 1 home"};
    case 5:
        return {"5 home, 0 away", "1 away, 4 home", "2 away, 3 home", "2 home, 2 away, 1 home",
                "1 home, 2 away, 2 home"};
    case 7:
        return {"7 home, 0 away",         "2 away, 5 home",         "3 away, 4 home",
                "2 home, 3 away, 2 home", "1 home, 3 away, 3 home", "3 home, 3 away, 1 home",
                "2 h, 2 a, 1 h, 1 a, 1 h"};
    case 9:
        return {"9 home, 0 away",         "2 away, 7 home",           "4 away, 5 home",
                "3 home, 4 away, 2 home", "4 home, 4 away, 1 home",   "2 h, 3 a, 2 h, 1 a, 1 h",
                "2 h, 2 a, 2 h, 2 a, 1 h"};
    // An unlisted length gives an empty list, which leaves the pattern control without choices.
    default: return {};
    }
}

// The grid row of an entry of a round below the bracket's first row: a
// later round's entry stands midway between the two that feed it.
int entry_row(int round, int entry)
{
    // Entries 0, 1, 2 and 3 get rows 0, 2, 4 and 6; rows 1 and 5 are left for the "@".
    if (round == 0)
        return PAIR_ROWS * (entry / 2) + 2 * (entry % 2);
    // The feeders of entry n are entries 2n and 2n+1 of the round before. Round 1 thus uses rows 1
    // and 5, and the first entry of round 2 lands on row 3.
    return (entry_row(round - 1, 2 * entry) + entry_row(round - 1, 2 * entry + 1)) / 2;
}

// A source that is no list box yields 0, which callers cannot tell from a selected value of 0.
intptr_t chosen(WM_SCREEN_OBJECT *source)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    return list ? list->get_selected_value() : 0;
}

}  // namespace

// Takes the first character after each run of spaces, so "American League East" becomes "ALE".
// Other separators do not start a word: "Mid-West" gives "M". A null name gives an empty text.
std::string division_initials(const char *name)
{
    std::string text;
    bool word_start = true;
    for (const char *c = name; c && *c; ++c) {
        if (*c == ' ') {
            word_start = true;
        } else if (word_start) {
            text += *c;
            word_start = false;
        }
    }
    return text;
}

int32_t count_playoff_byes(int32_t qualifiers)
{
    // A power of two has a single bit set, so clearing its lowest bit leaves 0 and no byes are
    // needed. One qualifier passes this test as well.
    if (qualifiers <= 0 || (qualifiers & (qualifiers - 1)) == 0)
        return 0;
    // Starting at 4 is enough, because 3 is the smallest count that gets here. Six qualifiers
    // double it once to 8 and give 2 byes. The 64-bit type lets the doubling pass the largest
    // 32-bit count without overflow.
    int64_t bracket = 4;
    for (int i = 0; i < 100 && bracket < qualifiers; ++i)
        bracket *= 2;
    return static_cast<int32_t>(bracket - qualifiers);
}

// Counts the halvings of the filled-up bracket: 6 qualifiers and 2 byes make 8, then 4, 2 and 1,
// so 3 rounds. Zero or one qualifier gives 0 rounds.
int32_t count_playoff_rounds(int32_t qualifiers)
{
    int32_t rounds = 0;
    for (int64_t size = qualifiers + count_playoff_byes(qualifiers); size > 1; size /= 2)
        ++rounds;
    return rounds;
}

PLAYOFF_BRACKET_DIALOG::PLAYOFF_BRACKET_DIALOG(const char *title, PLAYOFF_FORMAT *edited,
                                               const PLAYOFF_FORMAT_IDS &ids, WM_CALLBACK callback,
                                               int32_t help_id)
    : DIALOG_BASE(PLAYOFF_DIALOG_WIDTH, PLAYOFF_DIALOG_HEIGHT, title), format(edited), handler(callback),
      control_ids(ids), help_topic(help_id)
{
    reset_order();
    // The skin has no acknowledge and cancel looks of its own: both take
    // the dialog button's.
    const BOTTOM_BUTTONS buttons = add_bottom_buttons(content(), reinterpret_cast<intptr_t>(this), callback,
                                                      PLAYOFF_BRACKET_BUTTON_GAP, "Confirm", PLAYOFF_CONFIRM, "Reset & Cancel",
                                                      PLAYOFF_RESET);
    // Kept because setup_playoff_format switches this button on and off with the number of
    // qualifiers; it must be set before the first format build.
    confirm_button = buttons.left;
    reset_button = buttons.right;
    set_usage_id(help_id);
}

PLAYOFF_BRACKET_DIALOG::~PLAYOFF_BRACKET_DIALOG() = default;

// Marks each position as having no slot. Since -1 is no valid slot index, bracket_choice answers
// such a position with an empty text.
void PLAYOFF_BRACKET_DIALOG::reset_order()
{
    std::fill(std::begin(order), std::end(order), static_cast<int16_t>(-1));
}

// The lower edge for the format grid, 32 pixels above the bottom of the content area: the button
// height and a margin of 8.
int PLAYOFF_BRACKET_DIALOG::content_bottom()
{
    return content()->height - BUTTON_HEIGHT - 8;
}

int PLAYOFF_BRACKET_DIALOG::format_area_top()
{
    return content()->height / 3;
}

// Fills the qualifier grid with one block per division and, if places remain, one for the wild
// cards. is_set receives sub-league, block and place, all counted from 0. Returns the first row
// below the longest sub-league, or the row after top_row when there are none.
int PLAYOFF_BRACKET_DIALOG::add_place_boxes(const LEAGUE &league, int top_row, intptr_t id_base,
                                            const std::function<bool(int, int, int)> &is_set)
{
    const WM_STYLE_SET *heading = dialog_style("WIZARD_HEADING");
    int next_row = top_row + 1;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int32_t sub_leagues = std::min<int32_t>(league.sub_league_count(), LEAGUE_MAX_SUB_LEAGUES);
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        const int base_column = BLOCKS_PER_BAND * s;
        qualifier_grid->set_cell_text(base_column, top_row, sub_league->name.c_str(), heading);
        // The cap holds back one qualifier row, because the wild card block takes the index right
        // after the last division.
        const int32_t divisions = std::min<int32_t>(sub_league->division_count(), LEAGUE_QUALIFIER_ROWS - 1);
        // One team per division is taken off: 15 teams in 3 divisions leave 12 wild card places,
        // before the cap on places below. The maximum keeps a sub-league with fewer teams than
        // divisions from going negative.
        const int32_t wild_cards = std::max(0, league.count_teams(s) - divisions);
        const int32_t blocks = divisions + (wild_cards > 0 ? 1 : 0);
        // Three blocks side by side; the next three start below the longest.
        int band_top = top_row + 1, band_bottom = top_row + 1;
        for (int32_t block = 0; block < blocks; ++block) {
            // The fourth block returns to the sub-league's first column. If the first three start
            // at row 1 and hold 3, 2 and 3 places, its heading goes to row 5.
            if (block > 0 && block % BLOCKS_PER_BAND == 0)
                band_top = band_bottom;
            const int column = base_column + block % BLOCKS_PER_BAND;
            const bool wild_card_block = block == divisions;
            const DIVISION *division = wild_card_block ? nullptr : sub_league->get_division(block);
            qualifier_grid->set_cell_text(column, band_top, wild_card_block ? "Wildcards" : division->name.c_str(),
                                          heading);
            const int32_t places = std::min<int32_t>(wild_card_block ? wild_cards : division->team_count(),
                                                     LEAGUE_PLAYOFF_ROUNDS);
            for (int32_t place = 0; place < places; ++place) {
                // The id packs place, block and sub-league into separate decimal digits: the third
                // place of block 1 in sub-league 1 is id_base + 20110. This stays unambiguous
                // while sub-leagues are below 10 and blocks below 100.
                auto *box = new WM_CHECK_BOX(self, handler, 0, 0, dialog_style("DIALOG_CHECK_BOX"),
                                             long_to_ordinal_text(place + 1),
                                             id_base + 10000 * place + 100 * block + 10 * s);
                box->set_checked(is_set(s, block, place));
                // A box the grid refuses has no owner, so it is deleted here.
                if (!qualifier_grid->set_cell(column, band_top + 1 + place, box))
                    delete box;
            }
            band_bottom = std::max(band_bottom, band_top + 1 + places);
        }
        next_row = std::max(next_row, band_bottom);
    }
    return next_row;
}

// Element 0 alone decides the mode, and it is the element handle_format_control writes when the
// mode list changes.
bool PLAYOFF_BRACKET_DIALOG::seeding_mode() const
{
    return format->playoff_first_round_seeding[0] != 0;
}

// Takes the address of the member so that it can be nulled: monitor() and find_control test the
// grid pointers before use and must not meet a removed grid.
void PLAYOFF_BRACKET_DIALOG::remove_grid(WM_GRID **grid)
{
    if (*grid) {
        content()->remove_child(*grid, true, false);
        *grid = nullptr;
    }
}

// Objects outside the grids are also noted in an area list, which clear_free needs to take them
// away again and find_control to search them.
WM_SCREEN_OBJECT *PLAYOFF_BRACKET_DIALOG::add_free(std::vector<WM_SCREEN_OBJECT *> *area, WM_SCREEN_OBJECT *object)
{
    content()->add_child(object, true);
    area->push_back(object);
    return object;
}

void PLAYOFF_BRACKET_DIALOG::clear_free(std::vector<WM_SCREEN_OBJECT *> *area)
{
    for (WM_SCREEN_OBJECT *object : *area)
        content()->remove_child(object, true, false);
    // Emptied after the removals, so that find_control does not walk over pointers to removed
    // objects.
    area->clear();
}

void PLAYOFF_BRACKET_DIALOG::add_free_label(std::vector<WM_SCREEN_OBJECT *> *area, int x, int y, int width,
                                            const char *text)
{
    // Right and bottom edges are inclusive, hence the -1: a label of width 250 at x 0 ends at 249,
    // and its neighbour can start at 250.
    add_free(area, new WM_SCRIPT(dialog_style("DIALOG_LABEL"), x, y, x + width - 1, y + PLAYOFF_BRACKET_ROW_HEIGHT - 1, text));
}

// Unlike add_list, the caller supplies the value of each item, and the list is placed by pixels
// instead of by cell.
WM_SCREEN_OBJECT *PLAYOFF_BRACKET_DIALOG::add_free_list(std::vector<WM_SCREEN_OBJECT *> *area, int x, int y,
                                                        int width, intptr_t id,
                                                        const std::vector<std::pair<std::string, intptr_t>> &items,
                                                        intptr_t selected)
{
    auto *list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                 dialog_style("DIALOG_LIST_BOX_READOUT"), x, y, x + width - 1, y + PLAYOFF_BRACKET_ROW_HEIGHT - 2,
                                 handler, reinterpret_cast<intptr_t>(this), id,
                                 dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    for (const auto &[caption, value] : items)
        list->append_item(caption.c_str(), value);
    // A value that matches no item leaves the readout blank instead of showing a choice the format
    // does not hold.
    if (!list->select_item_by_value(selected, true))
        list->set_caption("");
    return add_free(area, list);
}

WM_GRID *PLAYOFF_BRACKET_DIALOG::make_grid(int top, int bottom, int columns)
{
    // The two maxima keep the grid at least one pixel wide and one row high, even when the content
    // area is too small or top lies below bottom.
    auto *grid = new WM_GRID(0, top, std::max(1, content()->width - 2), std::max(top + PLAYOFF_BRACKET_ROW_HEIGHT, bottom),
                             PLAYOFF_BRACKET_ROW_HEIGHT, columns, nullptr, dialog_style("DIALOG_LAYOUT_GRID"),
                             dialog_style("DIALOG_LIST_SCROLLBAR"));
    grid->maximum_row_count = -1;
    content()->add_child(grid, true);
    return grid;
}

// Puts a list into a cell of format_grid, which must exist. Item values are the indices of the
// texts, so selected is an index too, and -1 leaves the readout blank. Returns null if the grid
// refuses the cell; the list is then already deleted.
WM_SCREEN_OBJECT *PLAYOFF_BRACKET_DIALOG::add_list(int column, int row, intptr_t id,
                                                   const std::vector<std::string> &items, int selected,
                                                   bool enabled)
{
    auto *list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                 dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 9, 9, handler,
                                 reinterpret_cast<intptr_t>(this), id, dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    for (size_t i = 0; i < items.size(); ++i)
        list->append_item(items[i].c_str(), static_cast<intptr_t>(i));
    if (!list->select_item_by_value(selected, true))
        list->set_caption("");
    list->set_enabled(enabled);
    if (!format_grid->set_cell(column, row, list)) {
        delete list;
        return nullptr;
    }
    return list;
}

// Rebuilds the whole format area from the format, the slots and the order. Returns false when
// fewer than two teams qualify; format_grid then stays null and Confirm is disabled until a later
// rebuild finds enough teams.
bool PLAYOFF_BRACKET_DIALOG::setup_playoff_format()
{
    remove_grid(&format_grid);
    clear_free(&format_free);
    const int32_t qualifiers = count_qualifiers();
    // Six qualifiers with 2 byes give 8 positions. The cap keeps positions within the range that
    // move_slot and bracket_choice accept for order.
    const int32_t bracket_size = std::min(qualifiers + count_playoff_byes(qualifiers), PLAYOFF_MAX_POSITIONS);
    const int32_t rounds = std::min<int32_t>(format->max_round, LEAGUE_PLAYOFF_ROUNDS);
    const int top = format_area_top();
    const int width = content()->width - 2;
    add_free_label(&format_free, 0, top, width, (std::to_string(qualifiers) + " Teams qualify for the playoffs.").c_str());
    if (qualifiers < 2) {
        add_free_label(&format_free, 0, top + PLAYOFF_BRACKET_ROW_HEIGHT, width, "SELECT AT LEAST 2 TEAMS, PLEASE.");
        confirm_button->set_enabled(false);
        return false;
    }
    confirm_button->set_enabled(true);
    // Existing slots are kept, so a rebuild after a swap or a new series length does not discard
    // the arrangement.
    if (slots.empty())
        fill_empty_slot_list(bracket_size);

    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int row_top = top + PLAYOFF_BRACKET_ROW_HEIGHT;
    add_free_label(&format_free, 0, row_top, MATCHUP_LABEL_WIDTH, "First round matchups determined by:");
    add_free_list(&format_free, MATCHUP_LABEL_WIDTH, row_top, MATCHUP_LIST_WIDTH, control_ids.first_round_mode,
                  {{"Position", 0}, {"Seeding (by Winning %)", 1}}, seeding_mode() ? 1 : 0);
    // Seeding mode adds the list for later rounds on the same line and a check box on a line of
    // its own, so the grid below starts one row lower.
    if (seeding_mode()) {
        const int later = MATCHUP_LABEL_WIDTH + MATCHUP_LIST_WIDTH + PLAYOFF_BRACKET_BUTTON_GAP;
        add_free_label(&format_free, later, row_top, LATER_LABEL_WIDTH, "Later rounds matchups:");
        add_free_list(&format_free, later + LATER_LABEL_WIDTH, row_top, width - later - LATER_LABEL_WIDTH,
                      control_ids.later_rounds, {{"Fixed", 0}, {"Re-order by seed prior to each round", 1}},
                      format->playoff_reseed);
        row_top += PLAYOFF_BRACKET_ROW_HEIGHT;
        auto *box = new WM_CHECK_BOX(self, handler, 0, row_top, dialog_style("DIALOG_CHECK_BOX"),
                                     "Wild Cards seeded lowest", control_ids.wild_cards_lowest);
        box->set_checked(format->playoff_wildcards_seeded_lowest != 0);
        add_free(&format_free, box);
    }
    format_grid = make_grid(row_top + PLAYOFF_BRACKET_ROW_HEIGHT + 4, content_bottom(), std::max<int32_t>(FORMAT_COLUMNS, rounds));
    for (int32_t round = 0; round < rounds; ++round)
        add_round_column(round, 0, bracket_size);
    // The replaced grid's scroll position, saved by monitor(), is put back after the columns have
    // been filled. A negative value means there is nothing to restore.
    if (format_scroll >= 0)
        format_grid->set_parameter(format_scroll);
    return true;
}

// From top_row down a column holds the round name, series length, home pattern, a free row and
// then the bracket. Round 0 gets selectable positions; later rounds get disabled lists that only
// mark where winners go.
void PLAYOFF_BRACKET_DIALOG::add_round_column(int round, int top_row, int bracket_size)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *name = new WM_TEXT_EDIT(self, handler, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 10, ROUND_NAME_LENGTH,
                                  format->round_names[round].c_str(), control_ids.round_name + round);
    name->notify_on_change = true;
    if (!format_grid->set_cell(round, top_row, name))
        delete name;
    std::vector<std::string> series;
    // Stays -1 when the stored length is not in SERIES, and the list then shows no choice.
    int series_index = -1;
    for (size_t i = 0; i < std::size(SERIES); ++i) {
        series.emplace_back(SERIES[i].caption);
        if (SERIES[i].value == format->best_of[round])
            series_index = static_cast<int>(i);
    }
    add_list(round, top_row + 1, control_ids.series + round, series, series_index, true);
    // The choices depend on the series length, which is why a change of length requests a rebuild.
    add_list(round, top_row + 2, control_ids.pattern + round, pattern_items(format->best_of[round]),
             format->playoff_home_pattern[round], true);
    const int bracket_top = top_row + 4;
    if (round == 0) {
        // Each position offers all slots in slot order, so order[position] serves directly as the
        // selected index and the chosen value goes straight to move_slot.
        for (int position = 0; position < bracket_size; ++position) {
            std::vector<std::string> items;
            for (const PLAYOFF_SLOT &slot : slots)
                items.push_back(slot_caption(slot));
            add_list(0, bracket_top + entry_row(0, position), control_ids.position + position, items,
                     order[position], true);
            // The first entry of a pair has an even position; the row below it lies between the
            // two entries.
            if (position % 2 == 0)
                format_grid->set_cell_text(0, bracket_top + entry_row(0, position) + 1, "@",
                                           dialog_style("DIALOG_LABEL"));
        }
        return;
    }
    // The number of entries halves with each round: a bracket of 8 has 4 in round 1 and 2 in round
    // 2.
    for (int entry = 0; entry < (bracket_size >> round); ++entry)
        add_list(round, bracket_top + entry_row(round, entry), NO_CONTROL_ID, {}, -1, false);
}

// Returns true when the id belongs to the format area, and false so that the caller can handle its
// own controls. The branches are tried in order, so the id ranges in control_ids must not overlap.
bool PLAYOFF_BRACKET_DIALOG::handle_format_control(WM_SCREEN_OBJECT *source, intptr_t id)
{
    // Half-open range test: the id minus its base is then a valid round or position index.
    auto in = [id](intptr_t first, intptr_t count) { return id >= first && id < first + count; };
    if (id == control_ids.first_round_mode) {
        format->playoff_first_round_seeding[0] = static_cast<uint16_t>(chosen(source));
        // Runs after the new mode is stored, so that seeding_mode() already answers for it.
        build_first_round();
        rebuild_format = true;
    } else if (id == control_ids.later_rounds) {
        format->playoff_reseed = static_cast<int32_t>(chosen(source));
    } else if (id == control_ids.wild_cards_lowest) {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        format->playoff_wildcards_seeded_lowest = box && box->is_checked() ? 1 : 0;
    } else if (in(control_ids.round_name, LEAGUE_PLAYOFF_ROUNDS)) {
        // No rebuild is requested here: the field already shows the text, and a rebuild would
        // replace it during typing.
        if (const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source))
            format->round_names[id - control_ids.round_name].set(field->get_text());
    } else if (in(control_ids.series, LEAGUE_PLAYOFF_ROUNDS)) {
        const intptr_t index = chosen(source);
        // The index is checked before it is used on the table; a value outside it leaves length
        // and pattern as they were.
        if (index >= 0 && static_cast<size_t>(index) < std::size(SERIES)) {
            // A new length starts from its first pattern.
            format->best_of[id - control_ids.series] = static_cast<uint16_t>(SERIES[index].value);
            format->playoff_home_pattern[id - control_ids.series] = 0;
        }
        rebuild_format = true;
    } else if (in(control_ids.pattern, LEAGUE_PLAYOFF_ROUNDS)) {
        format->playoff_home_pattern[id - control_ids.pattern] = static_cast<uint16_t>(chosen(source));
    } else if (in(control_ids.position, PLAYOFF_MAX_POSITIONS)) {
        move_slot(static_cast<int>(id - control_ids.position), static_cast<int>(chosen(source)));
        // The swap also changes the position that held the slot before, so its list has to be
        // redrawn as well.
        rebuild_format = true;
    } else {
        return false;
    }
    return true;
}

// Gives the slot to a position and hands that position's former slot to wherever the new one
// stood. With order 0, 1, 2, 3, moving slot 2 to position 0 gives 2, 1, 0, 3. If the position was
// unset, the other place becomes unset.
void PLAYOFF_BRACKET_DIALOG::move_slot(int position, int slot)
{
    if (position < 0 || position >= PLAYOFF_MAX_POSITIONS)
        return;
    const int32_t qualifiers = count_qualifiers();
    const int32_t positions = std::min(qualifiers + count_playoff_byes(qualifiers), PLAYOFF_MAX_POSITIONS);
    for (int p = 0; p < positions; ++p)
        if (order[p] == slot)
            order[p] = order[position];
    // Must follow the loop, which still reads the position's former slot.
    order[position] = static_cast<int16_t>(slot);
}

int PLAYOFF_BRACKET_DIALOG::monitor()
{
    // Read before the rebuilds below, since setup_playoff_format removes this grid and restores
    // the position on the new one.
    if (format_grid)
        format_scroll = format_grid->scroll_value();
    // Qualifiers come first, so a format rebuild requested while they are set up is served in the
    // same pass. Each flag is cleared before its call, so a request raised during the call is not
    // lost.
    if (rebuild_qualifiers) {
        rebuild_qualifiers = false;
        setup_qualifiers();
    }
    if (rebuild_format) {
        rebuild_format = false;
        setup_playoff_format();
    }
    if (visible && last_key == VK_F1) {
        // Uses up the key press, so the next pass does not open the help page again.
        last_key = -1;
        open_help_page(this, 1, help_topic);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

// Searches the free controls, then both grids, and returns the first match or null. List boxes
// keep their id in list_extra, while check boxes and text fields keep it in extra, so the type
// must be known before comparing.
WM_SCREEN_OBJECT *PLAYOFF_BRACKET_DIALOG::find_control(intptr_t id) const
{
    for (const auto *area : {&qualifier_free, &format_free}) {
        for (WM_SCREEN_OBJECT *object : *area) {
            if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(object)) {
                if (list->list_extra == id)
                    return object;
            } else if (dynamic_cast<WM_CHECK_BOX *>(object) && object->extra == id) {
                return object;
            }
        }
    }
    for (const WM_GRID *grid : {qualifier_grid, format_grid}) {
        for (int row = 0; grid && row < grid->get_row_count(); ++row) {
            for (int column = 0; column < grid->get_column_count(); ++column) {
                // The row comes first here, whereas set_cell takes the column first.
                WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(cell)) {
                    if (list->list_extra == id)
                        return cell;
                } else if ((dynamic_cast<WM_CHECK_BOX *>(cell) || dynamic_cast<WM_TEXT_EDIT *>(cell))
                           && cell->extra == id) {
                    return cell;
                }
            }
        }
    }
    return nullptr;
}

// Returns the texts offered at a position, or nothing if that position has no list at present.
std::vector<std::string> PLAYOFF_BRACKET_DIALOG::bracket_items(int position) const
{
    std::vector<std::string> items;
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(find_control(control_ids.position + position));
    if (!list)
        return items;
    for (const PLAYOFF_SLOT &slot : slots)
        items.push_back(slot_caption(slot));
    // The captions come from the current slots, but the count from the list on screen: a shorter
    // list cuts the result, a longer one pads it with empty texts.
    items.resize(static_cast<size_t>(list->item_count()));
    return items;
}

// Reads order rather than the control, so it works without a built grid. A position out of range,
// unset, or pointing past the slots gives an empty text.
std::string PLAYOFF_BRACKET_DIALOG::bracket_choice(int position) const
{
    if (position < 0 || position >= PLAYOFF_MAX_POSITIONS || order[position] < 0
        || static_cast<size_t>(order[position]) >= slots.size())
        return "";
    return slot_caption(slots[static_cast<size_t>(order[position])]);
}
