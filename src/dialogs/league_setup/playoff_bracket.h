// playoff_bracket.h - PLAYOFF_BRACKET_DIALOG, what the league and the
// association playoff dialogs share: the slot list and the bracket order,
// their own "Confirm" and "Reset & Cancel", the two areas rebuilt on the next
// frame, and the format area (matchup rules, one column per round with its
// name, series and home pattern, and the first-round bracket).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/game/dialog_base.h"

class LEAGUE;
struct PLAYOFF_FORMAT;
class WM_GRID;

constexpr int PLAYOFF_ORDER_SIZE = 1025;
constexpr int PLAYOFF_MAX_POSITIONS = 1024;
constexpr int16_t PLAYOFF_BYE_SEED = 255;
constexpr uint8_t PLAYOFF_WILD_CARD_POSITION = 254;
constexpr int PLAYOFF_DIALOG_WIDTH = 800, PLAYOFF_DIALOG_HEIGHT = 724;
constexpr intptr_t PLAYOFF_CONFIRM = 0, PLAYOFF_RESET = 1;

// One entry a first-round bracket can hold: a qualifier or a bye.
struct PLAYOFF_SLOT {
    int16_t seed = 0;           // seeding mode: 1.. within the sub league; 255 a bye
    uint8_t sub_league = 0;
    uint8_t division = 0;       // position mode; a wild card: the sub league's division count
    uint8_t position = 0;       // 1 = first; 254 a wild card
    uint8_t wild_card = 0;      // 1 = first
    int32_t league_ref = 0;     // the association's member league
    uint8_t bye = 0;

    bool is_wild_card() const { return position == PLAYOFF_WILD_CARD_POSITION && !bye; }
};

// The byes that fill a bracket of that many qualifiers up to a power of
// two, and the rounds of that bracket.
int32_t count_playoff_byes(int32_t qualifiers);
int32_t count_playoff_rounds(int32_t qualifiers);
// The first letter of each blank-separated word: "NE" for "North East".
std::string division_initials(const char *name);

// The control ids of the format area, which differ between the dialogs.
struct PLAYOFF_FORMAT_IDS {
    intptr_t first_round_mode, later_rounds, wild_cards_lowest;
    intptr_t round_name, series, pattern, position;   // + round or bracket position
};

class PLAYOFF_BRACKET_DIALOG : public DIALOG_BASE {
public:
    ~PLAYOFF_BRACKET_DIALOG() override;

    int monitor() override;

    std::vector<PLAYOFF_SLOT> slots;
    int16_t order[PLAYOFF_ORDER_SIZE];   // slot shown at each bracket position; -1 empty
    bool rebuild_qualifiers = false, rebuild_format = false;
    int32_t format_scroll = -1;

    WM_BUTTON *confirm_control() const { return confirm_button; }
    WM_BUTTON *reset_control() const { return reset_button; }
    WM_GRID *qualifier_grid_control() const { return qualifier_grid; }
    WM_GRID *format_grid_control() const { return format_grid; }
    // The control of the areas that calls with this id; null when none.
    WM_SCREEN_OBJECT *find_control(intptr_t id) const;
    // The captions the bracket list of a position offers, and the one it shows.
    std::vector<std::string> bracket_items(int position) const;
    std::string bracket_choice(int position) const;

    bool setup_playoff_format();
    // Positions holding the slot take the one at position, which then holds it.
    void move_slot(int position, int slot);
    virtual int32_t count_qualifiers() const = 0;

protected:
    PLAYOFF_BRACKET_DIALOG(const char *title, PLAYOFF_FORMAT *format, const PLAYOFF_FORMAT_IDS &ids,
                           WM_CALLBACK callback, int32_t help_id);

    virtual bool setup_qualifiers() = 0;
    virtual std::string slot_caption(const PLAYOFF_SLOT &slot) const = 0;
    virtual void build_first_round() = 0;
    // The first row of the content the format area takes.
    virtual int format_area_top();
    // Called before the bracket is drawn while the slot list is empty.
    virtual void fill_empty_slot_list(int32_t bracket_size) { (void)bracket_size; }
    // The id belongs to the format area: its effect is done.
    bool handle_format_control(WM_SCREEN_OBJECT *source, intptr_t id);
    void remove_grid(WM_GRID **grid);
    // Controls of an area outside its grid (texts wider than a column),
    // placed in the content area and removed with the area.
    WM_SCREEN_OBJECT *add_free(std::vector<WM_SCREEN_OBJECT *> *area, WM_SCREEN_OBJECT *object);
    void clear_free(std::vector<WM_SCREEN_OBJECT *> *area);
    void add_free_label(std::vector<WM_SCREEN_OBJECT *> *area, int x, int y, int width, const char *text);
    WM_SCREEN_OBJECT *add_free_list(std::vector<WM_SCREEN_OBJECT *> *area, int x, int y, int width, intptr_t id,
                                    const std::vector<std::pair<std::string, intptr_t>> &items, intptr_t selected);
    WM_GRID *make_grid(int top, int bottom, int columns);
    void reset_order();
    // A league's place boxes into the qualifier grid from the row given: its
    // sub leagues side by side, each with its divisions three abreast and
    // then its wild cards as one more block. A box's id is id_base +
    // 10000 * place + 100 * row + 10 * sub league, with row the division or
    // the division count for the wild cards. The next free row.
    int add_place_boxes(const LEAGUE &league, int top_row, intptr_t id_base,
                        const std::function<bool(int sub_league, int row, int place)> &is_set);
    int content_bottom();   // above the buttons
    bool seeding_mode() const;

    PLAYOFF_FORMAT *format;
    WM_GRID *qualifier_grid = nullptr;   // children of the content area
    WM_GRID *format_grid = nullptr;
    std::vector<WM_SCREEN_OBJECT *> qualifier_free, format_free;
    WM_CALLBACK handler;

private:
    void add_round_column(int round, int top_row, int bracket_size);
    WM_SCREEN_OBJECT *add_list(int column, int row, intptr_t id, const std::vector<std::string> &items,
                               int selected, bool enabled);

    PLAYOFF_FORMAT_IDS control_ids;
    int32_t help_topic;
    WM_BUTTON *confirm_button = nullptr;   // children of the content area
    WM_BUTTON *reset_button = nullptr;
};
