// player_editor_ratings.cpp - the player editor's ratings grid: batting
// splits and potentials, the typed "Resulting Stats" lines with their
// derived figures and the buttons that turn them into ratings, running,
// pitches, stuff, the suggested role, pitching ratings, defence and the
// experience at each position; and the refreshes that recompute every
// derived label as a value is typed.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player/player_editor_state.h"
#include "pages/player/player_page.h"
#include "pages/player_views/role_league_list.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

// State that survives the rebuild of the editor. ratings_scroll doubles as a flag: -1 means
// nothing is carried, and another value means that the two stat lines here are to be shown as
// typed instead of being projected from the ratings.
PLAYER_EDITOR_CARRY player_editor_carry;

namespace {

constexpr int RATINGS_CELL_LENGTH = 4, RATINGS_LINE_LENGTH = 5, RATINGS_TEXT_LENGTH = 50;
constexpr int RATINGS_BUTTON_WIDTH = 250;
// The stuff split must stay below its limit, so exactly 5.0 is refused. The triple ratio is capped
// instead: a typed 0.9 is stored as 0.75.
constexpr double STUFF_SPLIT_LIMIT = 5.0, TRIPLE_RATIO_LIMIT = 0.75;
// The volume a line is projected at while none is typed.
constexpr int32_t PROJECTED_AT_BATS = 550, PROJECTED_STARTER_AT_BATS = 900, PROJECTED_RELIEVER_AT_BATS = 300;

// Builds an edit box that reports each change to the page's callback under its command number. The
// result is null when memory runs out, which ratings_cell accepts.
WM_TEXT_EDIT *ratings_edit(int32_t command, const std::string &text, int length)
{
    auto *edit = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0,
                                                 0, 100, length, text.c_str());
    if (edit)
        edit->notify_on_change = true;
    return edit;
}

// Builds an empty drop-down list. Callers test the result before they append items, since the
// allocation may return null.
WM_LIST_BOX *ratings_list(int32_t command)
{
    return new (std::nothrow) WM_LIST_BOX(
        skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
        skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, 18, page_owner_callback, command, 0,
        skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
        skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// Hands a control over to the grid. If the grid refuses the cell, the control is deleted here and
// null is returned, so a caller that keeps the result in a slot does not hold a dead pointer. A
// null control passes through as null.
template <typename CONTROL> CONTROL *ratings_cell(WM_GRID *grid, int column, int row, CONTROL *control)
{
    if (control && !grid->set_cell(column, row, control)) {
        delete control;
        return nullptr;
    }
    return control;
}

// Returns the label the grid made, so a caller can keep it and fill in the text later; the derived
// figures start with an empty text for this reason.
WM_SCRIPT *ratings_label(WM_GRID *grid, int column, int row, const char *text, const char *style = "GRID_ENTRY_LEFT")
{
    return grid->set_cell_text(column, row, text, skin_style_set(style));
}

// Writes a row of one full-width cell. The column layout is set before the cell is filled, and the
// other row builders keep the same order because neighbouring rows use different layouts.
void ratings_title(WM_GRID *grid, int row, const char *caption, const char *style = "GRID_TITLE")
{
    static constexpr int16_t ONE[] = {1};
    grid->set_column_widths(1, ONE);
    grid->set_cell_text(0, row, caption, skin_style_set(style));
}

// Writes a row of two equal columns, caption on the left and control on the right. Placing the
// control goes through ratings_cell, so a refused one is deleted there.
void ratings_pair(WM_GRID *grid, int row, const char *caption, WM_SCREEN_OBJECT *control)
{
    static constexpr int16_t TWO[] = {1, 1};
    grid->set_column_widths(2, TWO);
    grid->set_cell_text(0, row, caption, skin_style_set("PANEL_PROFILE_LABEL"));
    ratings_cell(grid, 1, row, control);
}

// Gives the text of an edit box, or an empty string for another kind of control or a box without
// text. The result is not null, so callers can parse it directly.
const char *text_of(const WM_SCREEN_OBJECT *source)
{
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    return edit && edit->get_text() ? edit->get_text() : "";
}

// The decimal the text starts with; false for an empty text or none.
bool decimal_of(const char *text, double *value)
{
    // An empty text fails and leaves the caller's value alone. A text that does not begin with a
    // number succeeds with 0.0, so "abc" reads as zero, while "0.35x" reads as 0.35.
    if (!text || !*text)
        return false;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char *end = nullptr;
    const double read = std::strtod(text, &end);
    // strtod also accepts words such as "inf" and "nan"; the finite test keeps them out of the
    // ratings.
    if (errno == ERANGE || !std::isfinite(read))
        return false;
    *value = end == text ? 0.0 : read;
    return true;
}

// Adds the two heading rows and moves the caller's row counter past both.
void resulting_stats_title(WM_GRID *grid, int *row)
{
    ratings_title(grid, (*row)++, "RESULTING STATS");
    ratings_title(grid, (*row)++, "(in a neutral, modern Major League environment)");
}

// Ignores a null label, so the refreshes can run through the slots even if a label was not
// created.
void show(WM_SCRIPT *label, const std::string &text)
{
    if (label)
        label->set_text(text.c_str());
}

// The same null test for edit boxes; a slot is null when ratings_cell could not place the control.
void show_edit(WM_TEXT_EDIT *edit, const std::string &text)
{
    if (edit)
        edit->set_text(text.c_str());
}

// The cast cuts the fraction off and does not round: 12.9 is shown as 12.
std::string whole(double value)
{
    return int_text_ring(static_cast<int32_t>(value)).c_str();
}

std::string decimals(double value, int precision)
{
    return double_to_string(value, precision).c_str();
}

// Joins innings and leftover outs with a point, so 6 innings and 2 outs read "6.2". That is
// baseball notation, not a decimal; command 508 reads it back the same way.
std::string innings_text(const PITCHING_STATS &line)
{
    return std::to_string(line.ip) + "." + std::to_string(line.ipf);
}

// A volume of zero or less counts as not typed and yields the fallback.
int32_t projected_volume(int32_t typed, int32_t otherwise)
{
    return typed > 0 ? typed : otherwise;
}

}  // namespace

// Finds the rating a command edits, its allowed range and, for many potentials, a second copy that
// must be written as well. Both the grid builder and the handler use it, so the number shown and
// the number stored belong to the same member. A result with neither byte nor word means that the
// command is not a plain rating, which is how the handler knows to look further.
PLAYER_EDITOR_RATING player_editor_rating(PLAYER &player, int32_t command)
{
    BATTING_RATINGS &batting = player.true_batting_ratings;
    PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    PLAYER_EDITOR_RATING rating;
    // The division picks the group and the remainder the rating. Command 361 is offset 12: group
    // 2, index 2, so it reaches the potential power. Command 354 is offset 5: group 1, index 0,
    // the BABIP rating against left-handers.
    if (command >= 349 && command <= 363) {
        // Five ratings in each of the vs RHP, vs LHP and potential groups.
        const int group = (command - 349) / 5, index = (command - 349) % 5;
        BATTING_RATING_SET &set = group == 0 ? batting.vsr : group == 1 ? batting.vsl : batting.talent;
        // Only the potential group has a second copy; for the two split groups the second pointers
        // are null and the handler skips them.
        BATTING_RATING_SET *second = group == 2 ? &player.second_batting_talent : nullptr;
        switch (index) {
        case 0: rating.byte = &set.babip; rating.second_byte = second ? &second->babip : nullptr; break;
        case 1: rating.byte = &set.gap; rating.second_byte = second ? &second->gap : nullptr; break;
        // Power is the one rating of the five held in a word, so it fills the word pointers where
        // its neighbours fill the byte pointers.
        case 2: rating.word = &set.power; rating.second_word = second ? &second->power : nullptr; break;
        case 3: rating.byte = &set.eye; rating.second_byte = second ? &second->eye : nullptr; break;
        default: rating.byte = &set.strikeouts; rating.second_byte = second ? &second->strikeouts : nullptr; break;
        }
        return rating;
    }
    // Twelve current pitch ratings, then twelve potentials, each run indexed by the pitch's slot.
    // The potentials carry a second copy: command 485 is slot 6 in both talent arrays.
    if (command >= 467 && command <= 478) {
        rating.byte = &pitching.pitches.rating[command - 467];
        return rating;
    }
    if (command >= 479 && command <= 490) {
        rating.byte = &pitching.pitches_talent.rating[command - 479];
        rating.second_byte = &player.second_pitches_talent.rating[command - 479];
        return rating;
    }
    switch (command) {
    case 364: rating.byte = &batting.overall.hp; break;
    case 365: rating.byte = &batting.misc.bunt; break;
    case 366: rating.byte = &batting.misc.bunt_for_hit; break;
    case 368: rating.byte = &player.running_ratings.speed; break;
    case 369: rating.byte = &player.running_ratings.stealing; break;
    case 370: rating.byte = &player.running_ratings.baserunning; break;
    case 372: rating.byte = &pitching.vsr.control; break;
    case 373: rating.byte = &pitching.vsr.movement; break;
    case 375: rating.byte = &pitching.vsl.control; break;
    case 376: rating.byte = &pitching.vsl.movement; break;
    // Pitching potentials for control and movement have a second copy, unlike the same ratings in
    // the two splits above.
    case 378:
        rating.byte = &pitching.talent.control;
        rating.second_byte = &player.second_pitching_talent.control;
        break;
    case 379:
        rating.byte = &pitching.talent.movement;
        rating.second_byte = &player.second_pitching_talent.movement;
        break;
    case 380: rating.byte = &pitching.misc.stamina; break;
    // Holding runners and the groundball share set their own lower limit of 1, and the groundball
    // share is also held to 100. Entries that set no limits keep those the structure starts with.
    case 382: rating.byte = &pitching.misc.hold; rating.low = 1; break;
    case 383: rating.byte = &pitching.misc.ground_fly; rating.low = 1; rating.high = 100; break;
    case 396: rating.byte = &pitching.overall.balk; break;
    case 397: rating.byte = &pitching.overall.hp; break;
    case 398: rating.byte = &pitching.overall.wild_pitch; break;
    default: break;
    }
    return rating;
}

// Builds the ratings grid from top to bottom with one running row counter. Derived cells are made
// as empty labels and remembered in editor_slots and editor_position_ratings; one refresh near the
// end fills them all. After a button press the carried stat lines and scroll position are put
// back. The carry flag has to stay set until that refresh is done, because the refresh reads it to
// decide whether to keep the typed lines.
void PLAYER_PAGE::create_editor_ratings_grid(PLAYER &player, int left, int width, int16_t rows)
{
    DATABASE &database = *app_state.database;
    const WORLD &world = *database.world;
    WM_SCREEN_OBJECT *content = frame->content();
    if (player_editor_carry.ratings_scroll != -1) {
        // The typed lines the ratings were made from stay as typed.
        editor_batting_line = BATTING_STATS{};
        // The line was cleared just before, so adding the carried one to it yields a copy; without
        // the clearing the counts would pile up.
        editor_batting_line.add_stats(player_editor_carry.batting_line);
        editor_pitching_line = PITCHING_STATS{};
        editor_pitching_line.add_stats(player_editor_carry.pitching_line);
    }
    WM_GRID *grid = create_simple_grid_with_background(content, left, 0, left + width, content->height - 1, 1, nullptr,
                                                       rows, skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    BATTING_RATINGS &batting = player.true_batting_ratings;
    PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    // Looks up the current value through the same table the handler writes through, so a new
    // rating has to be entered there first. A command the table does not know would show 0.
    auto edit_of = [&](int32_t command, int length) {
        const PLAYER_EDITOR_RATING rating = player_editor_rating(player, command);
        const int value = rating.word ? *rating.word : rating.byte ? *rating.byte : 0;
        return ratings_edit(command, std::to_string(value), length);
    };
    int row = 0;
    ratings_title(grid, row++, "RATINGS EDITOR (RANGE OF MOST RATINGS: 1 - 250)");
    if (world.use_scouts) {
        // Two rows, so the note fits the narrow column whole.
        ratings_title(grid, row++, "IMPORTANT NOTE: Your league has scouting enabled, changes will be",
                      "GRID_ENTRY_LEFT");
        ratings_title(grid, row++, "represented after the player is scouted the next time.", "GRID_ENTRY_LEFT");
    }

    // The caption column has double weight; the four value columns share the rest equally.
    static constexpr int16_t FIVE[] = {2, 1, 1, 1, 1};
    // Used for both the offensive and the pitching heading. It works on the shared row counter by
    // reference and moves it on by one.
    auto four_headings = [&](const char *first, const char *left_hand, const char *right_hand) {
        grid->set_column_widths(5, FIVE);
        const char *const headings[] = {first, "Overall", left_hand, right_hand, "Potential"};
        for (int column = 0; column < 5; ++column)
            ratings_label(grid, column, row, headings[column], "GRID_TITLE_LEFT");
        ++row;
    };
    four_headings("OFFENSIVE RATINGS", "vs LHP", "vs RHP");
    // The overall column is derived; the splits and the potential are typed.
    const struct {
        const char *caption;
        // The slot is the index into batting_overall, and refresh_editor_fields fills that array
        // in this same order. The rows may be shown in another order, but a changed slot number
        // must be changed there as well.
        int slot;
        int32_t vsl, vsr, potential;
    } offence[] = {{"BABIP", 0, 354, 349, 359},  {"Avoid K's", 1, 358, 353, 363}, {"Contact", 2, 0, 0, 0},
                   {"Gap", 3, 355, 350, 360},    {"Power", 4, 356, 351, 361},     {"Eye/Patience", 5, 357, 352, 362}};
    for (const auto &line : offence) {
        grid->set_column_widths(5, FIVE);
        ratings_label(grid, 0, row, line.caption, "PANEL_PROFILE_LABEL");
        editor_slots.batting_overall[line.slot] = ratings_label(grid, 1, row, "");
        // Contact has no commands because it is derived: its split and potential cells are labels,
        // remembered so the refresh can update them, where the other five lines get edit boxes.
        if (line.vsl == 0) {
            editor_slots.contact_vsl = ratings_label(grid, 2, row, "");
            editor_slots.contact_vsr = ratings_label(grid, 3, row, "");
            editor_slots.contact_potential = ratings_label(grid, 4, row, "");
        } else {
            ratings_cell(grid, 2, row, edit_of(line.vsl, RATINGS_CELL_LENGTH));
            ratings_cell(grid, 3, row, edit_of(line.vsr, RATINGS_CELL_LENGTH));
            ratings_cell(grid, 4, row, edit_of(line.potential, RATINGS_CELL_LENGTH));
        }
        ++row;
    }
    ratings_pair(grid, row++, "Getting HBP (based on 550 PA)", edit_of(364, RATINGS_TEXT_LENGTH));
    ratings_pair(grid, row++, "Triple Ratio (3B divided by (2B + 3B):",
                 ratings_edit(535, decimals(player.rating_factors[TRIPLES_RATIO], 3), RATINGS_TEXT_LENGTH));
    // The notes come in short rows, so they fit the narrowest window whole.
    ratings_title(grid, row++, "Note: If the triple ratio is set to 0, the speed rating is", "GRID_ENTRY_LEFT");
    ratings_title(grid, row++, "used to determine triples.", "GRID_ENTRY_LEFT");

    // The typed batting line and what it makes.
    resulting_stats_title(grid, &row);
    static constexpr int16_t THIRTEEN[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    grid->set_column_widths(13, THIRTEEN);
    {
        // Thirteen columns mix typed and computed figures: PA in column 0 is a label, columns 1 to
        // 8 are edit boxes for commands 491 to 498, and columns 9 to 12 are labels for the
        // averages. The boxes start empty and are filled by the refresh.
        const char *const headings[] = {"PA", "AB", "H", "2B", "3B", "HR", "BB", "HP", "K", "AVG", "OBP", "SLG", "OPS"};
        for (int column = 0; column < 13; ++column)
            ratings_label(grid, column, row, headings[column], "GRID_TITLE_LEFT");
        ++row;
        grid->set_column_widths(13, THIRTEEN);
        editor_slots.batting_figures[0] = ratings_label(grid, 0, row, "");
        for (int count = 0; count < 8; ++count)
            editor_slots.batting_counts[count] =
                ratings_cell(grid, 1 + count, row, ratings_edit(491 + count, "", RATINGS_LINE_LENGTH));
        // Figure 0 was placed in column 0, so the loop starts at 1 and lands in columns 9 to 12.
        for (int figure = 1; figure < 5; ++figure)
            editor_slots.batting_figures[figure] = ratings_label(grid, 8 + figure, row, "");
        ++row;
    }
    static constexpr int16_t TWO[] = {1, 1};
    auto buttons = [&](int32_t current, int32_t potential) {
        grid->set_column_widths(2, TWO);
        ratings_cell(grid, 0, row,
                     new (std::nothrow) WM_BUTTON(current, page_owner_callback, 0, 0, RATINGS_BUTTON_WIDTH, 18,
                                                  skin_style_set("PANEL_BUTTON_SMALL"),
                                                  "Create current ratings based on stats"));
        ratings_cell(grid, 1, row,
                     new (std::nothrow) WM_BUTTON(potential, page_owner_callback, 0, 0, RATINGS_BUTTON_WIDTH, 18,
                                                  skin_style_set("PANEL_BUTTON_SMALL"),
                                                  "Create potential ratings based on stats"));
        ++row;
    };
    buttons(509, 511);

    ratings_title(grid, row++, "OTHER OFFENSIVE RATINGS (RANGE 1 - 250)");
    // Without a list the whole row is left out, caption included, and the row counter stays where
    // it is, so no gap appears.
    if (WM_LIST_BOX *type = ratings_list(367)) {
        type->append_item("Normal", 0);
        type->append_item("Spray Hitter", 1);
        type->append_item("Pull Hitter", 2);
        type->select_item_by_value(batting.misc.hitter_type, true);
        ratings_pair(grid, row++, "Hitter Type", type);
    }
    for (const auto &[command, caption] : {std::pair{368, "Running Speed"}, std::pair{369, "Stealing Ability"},
                                           std::pair{370, "Baserunning Skills"}, std::pair{365, "Sacrifice Bunting"},
                                           std::pair{366, "Bunting for a Hit"}})
        ratings_pair(grid, row++, caption, edit_of(command, RATINGS_TEXT_LENGTH));

    // Pitches: the velocity, then the current and potential of each pitch.
    static constexpr int16_t PITCH_COLUMNS[] = {2, 1, 1};
    grid->set_column_widths(3, PITCH_COLUMNS);
    ratings_label(grid, 0, row, "PITCHES", "GRID_TITLE_LEFT");
    ratings_label(grid, 1, row, "Current", "GRID_TITLE_LEFT");
    ratings_label(grid, 2, row++, "Potential", "GRID_TITLE_LEFT");
    if (WM_LIST_BOX *velocity = ratings_list(381)) {
        // Bands are listed from the highest to the lowest. The item's value is the band itself, so
        // the selection does not depend on the display order.
        for (int band = 20; band >= 0; --band)
            velocity->append_item(get_velocity_text(band).c_str(), band);
        velocity->select_item_by_value(pitching.misc.velocity, true);
        grid->set_column_widths(3, PITCH_COLUMNS);
        ratings_label(grid, 0, row, "Velocity", "PANEL_PROFILE_LABEL");
        ratings_cell(grid, 1, row++, velocity);
    }
    for (const char *line : {"The pitch ratings represent the 'pure' ratings, inside the game",
                             "engine the ratings are combined with other ratings like velocity",
                             "or GB%. The pitch ratings displayed outside the editor, for example",
                             "in the player profile, represent the way they are used in the game",
                             "engine."})
        ratings_title(grid, row++, line, "GRID_ENTRY_LEFT");
    // The slot is the pitch's index in the rating arrays, while the table's order is just the
    // order on screen. Sinker is shown second but has slot 6, so its boxes use commands 473 and
    // 485.
    const struct {
        const char *caption;
        int slot;
    } pitches[] = {{"Fastball (excluding velocity)", 0}, {"Sinker", 6},  {"Cutter", 9},       {"Curveball", 2},
                   {"Slider", 1},                        {"Changeup", 5}, {"Splitter", 7},     {"Forkball", 4},
                   {"Circle Change", 10},                {"Screwball", 3}, {"Knuckle Curve", 11}, {"Knuckleball", 8}};
    for (const auto &pitch : pitches) {
        grid->set_column_widths(3, PITCH_COLUMNS);
        ratings_label(grid, 0, row, pitch.caption, "PANEL_PROFILE_LABEL");
        ratings_cell(grid, 1, row, edit_of(467 + pitch.slot, RATINGS_CELL_LENGTH));
        ratings_cell(grid, 2, row++, edit_of(479 + pitch.slot, RATINGS_CELL_LENGTH));
    }
    grid->set_column_widths(3, PITCH_COLUMNS);
    ratings_label(grid, 0, row, "Resulting R/L platoon split", "PANEL_PROFILE_LABEL");
    editor_slots.platoon_split = ratings_label(grid, 1, row++, "");

    static constexpr int16_t SIX[] = {2, 1, 1, 1, 1, 1};
    grid->set_column_widths(6, SIX);
    {
        const char *const headings[] = {"RESULTING RATING", "Overall", "R/L Split", "vs LHB", "vs RHB", "Potential"};
        for (int column = 0; column < 6; ++column)
            ratings_label(grid, column, row, headings[column], "GRID_TITLE_LEFT");
        ++row;
        grid->set_column_widths(6, SIX);
        ratings_label(grid, 0, row, "Stuff", "PANEL_PROFILE_LABEL");
        editor_slots.stuff_overall = ratings_label(grid, 1, row, "");
        // The split is stored as a ratio in rating_factors and not as a rating, so it is formatted
        // here directly and handled as its own case under command 374.
        ratings_cell(grid, 2, row, ratings_edit(374, decimals(player.rating_factors[SPLIT_RATIO_STUFF], 5),
                                                RATINGS_LINE_LENGTH));
        editor_slots.stuff_vsl = ratings_label(grid, 3, row, "");
        editor_slots.stuff_vsr = ratings_label(grid, 4, row, "");
        editor_slots.stuff_potential = ratings_label(grid, 5, row++, "");
    }
    static constexpr int16_t ROLE[] = {2, 2, 3};
    grid->set_column_widths(3, ROLE);
    ratings_label(grid, 0, row, "Suggested Role in", "PANEL_PROFILE_LABEL");
    // The league list and the role label are made from one and the same choice, so both refer to
    // the same league.
    ROLE_LEAGUE_CHOICE choice;
    choice.role_league = role_league;
    choice.command = PP_PICK_ROLE_LEAGUE;
    ratings_cell(grid, 1, row, make_role_league_list("No League Selected", choice));
    role_label = ratings_cell(grid, 2, row++, make_role_label(choice));

    four_headings("PITCHING RATINGS", "vs LHB", "vs RHB");
    // Movement comes first, then control. The split boxes are kept in slots because editing a
    // pitch makes refresh_pitching_rating_fields write new values into them; the potential box is
    // not rewritten there and needs no slot.
    for (const bool movement : {true, false}) {
        grid->set_column_widths(5, FIVE);
        ratings_label(grid, 0, row, movement ? "Movement" : "Control", "PANEL_PROFILE_LABEL");
        (movement ? editor_slots.movement_overall : editor_slots.control_overall) = ratings_label(grid, 1, row, "");
        WM_TEXT_EDIT *vsl = ratings_cell(grid, 2, row, edit_of(movement ? 376 : 375, RATINGS_CELL_LENGTH));
        WM_TEXT_EDIT *vsr = ratings_cell(grid, 3, row, edit_of(movement ? 373 : 372, RATINGS_CELL_LENGTH));
        ratings_cell(grid, 4, row++, edit_of(movement ? 379 : 378, RATINGS_CELL_LENGTH));
        (movement ? editor_slots.movement_vsl : editor_slots.control_vsl) = vsl;
        (movement ? editor_slots.movement_vsr : editor_slots.control_vsr) = vsr;
    }
    for (const auto &[command, caption] :
         {std::pair{397, "Hit Batsmen (based on 550 BF)"}, std::pair{398, "Wild Pitches (based on 550 BF)"},
          std::pair{396, "Balks (based on 550 BF)"}, std::pair{383, "Groundball %"}})
        ratings_pair(grid, row++, caption, edit_of(command, RATINGS_TEXT_LENGTH));

    resulting_stats_title(grid, &row);
    static constexpr int16_t TEN[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    grid->set_column_widths(10, TEN);
    {
        // Here too typed and computed cells alternate. BF, HA, OAVG and ERA are labels, the others
        // edit boxes. The innings box has command 508 although it stands between 503 and 504, and
        // it takes slot 1 of pitching_counts, which moves the four boxes after it to slots 2 to 5.
        const char *const headings[] = {"BF", "AB", "IP", "HA", "HRA", "BB", "HP", "K", "OAVG", "ERA"};
        for (int column = 0; column < 10; ++column)
            ratings_label(grid, column, row, headings[column], "GRID_TITLE_LEFT");
        ++row;
        grid->set_column_widths(10, TEN);
        editor_slots.pitching_figures[0] = ratings_label(grid, 0, row, "");
        editor_slots.pitching_counts[0] = ratings_cell(grid, 1, row, ratings_edit(503, "", RATINGS_LINE_LENGTH));
        editor_slots.pitching_counts[1] = ratings_cell(grid, 2, row, ratings_edit(508, "", RATINGS_LINE_LENGTH));
        editor_slots.pitching_figures[1] = ratings_label(grid, 3, row, "");
        for (int count = 0; count < 4; ++count)
            editor_slots.pitching_counts[2 + count] =
                ratings_cell(grid, 4 + count, row, ratings_edit(504 + count, "", RATINGS_LINE_LENGTH));
        editor_slots.pitching_figures[2] = ratings_label(grid, 8, row, "");
        editor_slots.pitching_figures[3] = ratings_label(grid, 9, row++, "");
    }
    buttons(510, 512);
    ratings_title(grid, row++, "OTHER PITCHING RATINGS (RANGE 1 - 250)");
    ratings_pair(grid, row++, "Stamina", edit_of(380, RATINGS_TEXT_LENGTH));
    ratings_pair(grid, row++, "Holding Runners", edit_of(382, RATINGS_TEXT_LENGTH));

    ratings_title(grid, row++, "DEFENSIVE RATINGS (RANGE 1 - 250)");
    static constexpr int16_t DEFENCE[] = {2, 1, 2, 1};
    // Each line holds one or two ratings; a right command of 0 with a null caption leaves the
    // right half empty. The values are read below through the byte pointer without a test, so each
    // command listed here must be a byte entry in player_editor_field.
    const struct {
        int32_t left_command;
        const char *left_caption;
        int32_t right_command;
        const char *right_caption;
    } defence[] = {{329, "Infield Range", 333, "Outfield Range"}, {331, "Infield Error", 335, "Outfield Error"},
                   {330, "Infield Arm", 334, "Outfield Arm"},     {332, "Turn Double Plays", 0, nullptr},
                   {337, "Catcher Ability", 0, nullptr},          {336, "Catcher Arm", 0, nullptr}};
    for (const auto &line : defence) {
        grid->set_column_widths(4, DEFENCE);
        ratings_label(grid, 0, row, line.left_caption, "PANEL_PROFILE_LABEL");
        ratings_cell(grid, 1, row,
                     ratings_edit(line.left_command, std::to_string(*player_editor_field(player, line.left_command).byte),
                                  RATINGS_CELL_LENGTH));
        if (line.right_caption) {
            ratings_label(grid, 2, row, line.right_caption, "PANEL_PROFILE_LABEL");
            ratings_cell(grid, 3, row,
                         ratings_edit(line.right_command,
                                      std::to_string(*player_editor_field(player, line.right_command).byte),
                                      RATINGS_CELL_LENGTH));
        }
        ++row;
    }
    // The experience heading is the widest; the rest is free to give.
    static constexpr int16_t THREE[] = {2, 3, 2};
    grid->set_column_widths(3, THREE);
    ratings_label(grid, 0, row, "Position", "GRID_TITLE_LEFT");
    ratings_label(grid, 1, row, "Experience (200 = Max)", "GRID_TITLE_LEFT");
    ratings_label(grid, 2, row++, "Resulting Rating", "GRID_TITLE_LEFT");
    // Positions count from 1, the label array from 0. The command is 337 plus the position, which
    // is the mapping player_editor_field undoes: position 4 uses 341 and reads experience element
    // 4.
    for (int position = 1; position <= 9; ++position) {
        grid->set_column_widths(3, THREE);
        ratings_label(grid, 0, row, get_position_name(position, true, false).c_str(), "PANEL_PROFILE_LABEL");
        ratings_cell(grid, 1, row,
                     ratings_edit(337 + position, std::to_string(player.fielding_experience[position]),
                                  RATINGS_CELL_LENGTH));
        editor_position_ratings[position - 1] = ratings_label(grid, 2, row++, "");
    }
    editor_ratings_grid = grid;
    // Fills the empty labels and stat boxes. It has to come before the carry flag is reset below,
    // or the refresh would replace the typed lines with projected ones.
    refresh_editor_fields();
    content->add_child(grid, true);
    // Puts the grid back where it stood before the rebuild. The carried offset is subtracted from
    // the scroll range to get the scrollbar's parameter, so a range of 40 with 15 carried gives
    // 25, and the result is kept from going below 0 if the grid has become shorter. Setting the
    // flag back to -1 makes the carry count for one rebuild.
    if (player_editor_carry.ratings_scroll != -1) {
        grid->update_visible_rows();
        grid->set_parameter(std::max(0, grid->scroll_range() - player_editor_carry.ratings_scroll));
        player_editor_carry.ratings_scroll = -1;
    }
}

// Recomputes the derived cells of both stat lines from the counts typed so far, without touching
// the ratings. The argument says whether the innings box may be rewritten: it is false while the
// user types in that very box, so the text does not change under the cursor.
void PLAYER_PAGE::update_editor_stat_lines(bool rewrite_innings)
{
    PLAYER *player = app_state.database ? app_state.database->get_player(player_id) : nullptr;
    if (!player)
        return;
    BATTING_STATS &batting = editor_batting_line;
    // The total is rebuilt from its parts before the averages are computed: 550, 50 and 5 give
    // 605.
    batting.pa = batting.ab + batting.bb + batting.hp;
    batting.calc_averages();
    show(editor_slots.batting_figures[0], whole(batting.pa));
    show(editor_slots.batting_figures[1], decimals(batting.avg, 3));
    show(editor_slots.batting_figures[2], decimals(batting.obp, 3));
    show(editor_slots.batting_figures[3], decimals(batting.slg, 3));
    show(editor_slots.batting_figures[4], decimals(batting.ops, 3));

    PITCHING_STATS &pitching = editor_pitching_line;
    // Besides completing the pitching line, the estimate updates editor_bip_average, which the
    // next typed innings value uses to derive hits. If it returns false, the pitching labels keep
    // their former text.
    if (!estimate_editor_pitching_line(editor_pitcher_of(*player), &pitching, &editor_bip_average))
        return;
    show(editor_slots.pitching_figures[0], whole(pitching.bf));
    show(editor_slots.pitching_figures[1], whole(pitching.ha));
    show(editor_slots.pitching_figures[2], decimals(pitching.avg, 3));
    show(editor_slots.pitching_figures[3], decimals(pitching.era, 2));
    if (rewrite_innings)
        show_edit(editor_slots.pitching_counts[1], innings_text(pitching));
}

// Brings the movement and control cells in line after a current pitch rating has changed. The
// split boxes are edit boxes, so their text has to be set again explicitly; refresh_editor_fields
// updates the overall labels but not these.
void PLAYER_PAGE::refresh_pitching_rating_fields()
{
    PLAYER *player = app_state.database ? app_state.database->get_player(player_id) : nullptr;
    if (!player)
        return;
    // The splits follow the stored ratios again, then the overall ratings.
    player->apply_split_ratios();
    // Read after the ratios were applied, so the texts below show the new splits.
    const PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    show(editor_slots.movement_overall, whole(pitching.overall.movement));
    show(editor_slots.control_overall, whole(pitching.overall.control));
    show_edit(editor_slots.control_vsl, whole(pitching.vsl.control));
    show_edit(editor_slots.control_vsr, whole(pitching.vsr.control));
    show_edit(editor_slots.movement_vsl, whole(pitching.vsl.movement));
    show_edit(editor_slots.movement_vsr, whole(pitching.vsr.movement));
}

// Redraws the derived part of the ratings grid after a change: overall ratings, contact, stuff,
// both projected stat lines, the position ratings and the suggested role. In the normal case the
// stat lines are projected anew from the ratings, so counts typed there give way to the
// projection. While a carry is pending they are shown as typed.
void PLAYER_PAGE::refresh_editor_fields()
{
    PLAYER *player = app_state.database ? app_state.database->get_player(player_id) : nullptr;
    if (!player)
        return;
    const BATTING_RATINGS &batting = player->true_batting_ratings;
    const BATTING_RATING_SET &overall = batting.overall;
    // The order must match the slot numbers in the grid's offence table: avoiding strikeouts is
    // slot 1 and contact slot 2.
    const int batting_overall[6] = {overall.babip, overall.strikeouts, overall.contact,
                                    overall.gap,   overall.power,      overall.eye};
    for (int slot = 0; slot < 6; ++slot)
        show(editor_slots.batting_overall[slot], whole(batting_overall[slot]));
    show(editor_slots.contact_vsl, whole(batting.vsl.contact));
    show(editor_slots.contact_vsr, whole(batting.vsr.contact));
    show(editor_slots.contact_potential, whole(batting.talent.contact));
    const PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    show(editor_slots.stuff_overall, whole(pitching.overall.stuff));
    show(editor_slots.stuff_vsl, whole(pitching.vsl.stuff));
    show(editor_slots.stuff_vsr, whole(pitching.vsr.stuff));
    show(editor_slots.stuff_potential, whole(pitching.talent.stuff));
    show(editor_slots.movement_overall, whole(pitching.overall.movement));
    show(editor_slots.control_overall, whole(pitching.overall.control));

    const bool keep_typed = player_editor_carry.ratings_scroll != -1;
    if (!keep_typed) {
        // The conversion receives a pointer to the ratings it reads, so it is given a copy and the
        // player's own overall set stays out of its reach.
        BATTING_RATING_SET ratings = overall;
        BATTING_RATES rates;
        // The projection keeps the volume of the present line if there is one and takes 550
        // otherwise, so a line typed for 300 at-bats stays at that size when a rating changes.
        convert_batting_ratings_to_rates(*player, &rates, &ratings,
                                         projected_volume(editor_batting_line.ab, PROJECTED_AT_BATS), false);
        editor_batting_line = BATTING_STATS{};
        // The volume was read from the old line before the line was cleared; clearing it first
        // would lead to the default each time.
        editor_batting_line.add_rate_set(rates);
    }
    BATTING_STATS &line = editor_batting_line;
    // This part runs for projected and carried lines alike, so the averages fit the counts in both
    // cases.
    line.pa = line.ab + line.bb + line.hp;
    line.calc_averages();
    const int32_t batting_counts[8] = {line.ab, line.h, line.d, line.t, line.hr, line.bb, line.hp, line.k};
    for (int count = 0; count < 8; ++count)
        show_edit(editor_slots.batting_counts[count], whole(batting_counts[count]));
    show(editor_slots.batting_figures[0], whole(line.pa));
    show(editor_slots.batting_figures[1], decimals(line.avg, 3));
    show(editor_slots.batting_figures[2], decimals(line.obp, 3));
    show(editor_slots.batting_figures[3], decimals(line.slg, 3));
    show(editor_slots.batting_figures[4], decimals(line.ops, 3));

    if (!keep_typed) {
        PITCHING_RATES rates;
        // Roles 12 and 13 get the smaller reliever volume of 300. Role 11 falls under the starter
        // volume of 900, and so does role 0, which position players have.
        const int32_t otherwise = player->role > 11 ? PROJECTED_RELIEVER_AT_BATS : PROJECTED_STARTER_AT_BATS;
        convert_pitching_ratings_to_rates(projected_volume(editor_pitching_line.ab, otherwise), false, false, 0.3,
                                          pitching.overall, &rates, *player);
        editor_pitching_line = PITCHING_STATS{};
        editor_pitching_line.add_rate_set(rates);
        // The total is put together from the projected counts, just as for the batting line.
        editor_pitching_line.bf = editor_pitching_line.ab + editor_pitching_line.bb + editor_pitching_line.hp;
    }
    const PITCHING_STATS &typed = editor_pitching_line;
    show(editor_slots.pitching_figures[0], whole(typed.bf));
    show_edit(editor_slots.pitching_counts[1], innings_text(typed));
    show(editor_slots.pitching_figures[1], whole(typed.ha));
    // The innings sit in slot 1 and are written separately as text. That is why the first count
    // goes to slot 0 and the remaining four are shifted by one, from slot 2 on.
    const int32_t pitching_counts[] = {typed.ab, typed.hra, typed.bb, typed.hp, typed.k};
    show_edit(editor_slots.pitching_counts[0], whole(pitching_counts[0]));
    for (int count = 1; count < 5; ++count)
        show_edit(editor_slots.pitching_counts[1 + count], whole(pitching_counts[count]));
    show(editor_slots.pitching_figures[2], decimals(typed.avg, 3));
    show(editor_slots.pitching_figures[3], decimals(typed.era, 2));

    show(editor_slots.platoon_split, decimals(player->get_pitch_mix_platoon_factor(), 3));
    // Ratings are asked for positions 1 to 9 and stored under labels 0 to 8, as the grid laid them
    // out.
    for (int position = 1; position <= 9; ++position)
        show(editor_position_ratings[position - 1],
             player_editor_position_rating_text(player->get_defensive_rating(false, true, position)));
    update_suggested_role_text();
    // The values are computed once at the end, so a change that led to this refresh is reflected
    // in them as well.
    player->compute_values(nullptr, nullptr, false, false);
}

// Handles a command of the ratings grid. True means the command belongs here, even if its input
// was refused, and the caller then stops; false lets the contract handler try. Plain ratings go
// through the lookup table, and lists, ratios, stat lines and buttons are handled one by one after
// it.
bool PLAYER_PAGE::handle_editor_rating_field(PLAYER &player, int32_t command, WM_SCREEN_OBJECT *source)
{
    const char *text = text_of(source);
    const PLAYER_EDITOR_RATING rating = player_editor_rating(player, command);
    if (rating.byte || rating.word) {
        int32_t number = 0;
        // The number is stored only if it comes from an edit box and passes the rating's range. A
        // refused text leaves the rating as it was, but the follow-up steps below still run.
        if (dynamic_cast<const WM_TEXT_EDIT *>(source)
            && player_editor_number(text, rating.low, rating.high, &number)) {
            if (rating.byte)
                *rating.byte = static_cast<uint8_t>(number);
            if (rating.word)
                *rating.word = static_cast<int16_t>(number);
            // A potential's two copies stay equal.
            if (rating.second_byte)
                *rating.second_byte = static_cast<uint8_t>(number);
            if (rating.second_word)
                *rating.second_word = static_cast<int16_t>(number);
            // Marked only after a real store, so refused input does not count as a change.
            player.mark_values_changed();
        }
        // Getting hit by a pitch, balks, hit batsmen and wild pitches end here: their boxes are
        // not followed by a recomputation of splits or a refresh of the grid.
        if (command == 364 || (command >= 396 && command <= 398))
            return true;
        // A current pitch rating changes the stuff first. The split boxes are then rewritten from
        // the stored ratios, and the general refresh comes last so it shows the final values.
        if (command >= 467 && command <= 478) {
            player.compute_true_stuff();
            refresh_pitching_rating_fields();
            refresh_editor_fields();
        } else if (command >= 479) {
            // A potential pitch rating needs the stuff recomputed too, but the control and
            // movement boxes of the splits are not rewritten.
            player.compute_true_stuff();
            refresh_editor_fields();
        } else {
            // The split ratios are taken anew from the typed splits, then
            // the derived ratings follow them.
            player.store_split_ratios(false);
            // Applying before storing would work with the ratios from before this edit and could
            // overwrite the split just typed.
            player.apply_split_ratios();
            refresh_editor_fields();
        }
        return true;
    }
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    // For a source that is not a list the value is -1, which the range tests below refuse, since 0
    // is a valid choice for both lists.
    const auto value = list ? static_cast<int32_t>(list->get_selected_value()) : -1;
    double decimal = 0;
    switch (command) {
    case 367:
        if (value >= 0 && value <= 2)
            player.true_batting_ratings.misc.hitter_type = static_cast<uint8_t>(value);
        return true;
    case 374:
        // Accepts 0 up to but not including 5. After the ratio is stored, the overall ratings are
        // split again so the two stuff splits follow it. The refresh runs in either case, so the
        // cells are redrawn after refused input too.
        if (decimal_of(text, &decimal) && decimal >= 0 && decimal < STUFF_SPLIT_LIMIT) {
            player.rating_factors[SPLIT_RATIO_STUFF] = decimal;
            player.split_overall_ratings();
        }
        refresh_editor_fields();
        return true;
    case 381:
        // Velocity enters into the stuff, so a new band has it computed again before the refresh.
        if (value >= 0 && value <= 20) {
            player.true_pitching_ratings.misc.velocity = static_cast<uint8_t>(value);
            player.compute_true_stuff();
        }
        refresh_editor_fields();
        return true;
    case 535:
        // A negative share of triples is refused.
        if (decimal_of(text, &decimal) && decimal >= 0)
            player.rating_factors[TRIPLES_RATIO] = decimal;
        // The cap is applied to the stored ratio whatever was typed, so it also brings down an
        // older value above 0.75 when the input itself was refused.
        player.rating_factors[TRIPLES_RATIO] = std::min(player.rating_factors[TRIPLES_RATIO], TRIPLE_RATIO_LIMIT);
        return true;
    default:
        break;
    }
    // Two runs of count boxes with a gap between them: 491 to 498 belong to batting and 503 to 507
    // to pitching. The four numbers in between are excluded because they would index past the
    // batting table or before the pitching table.
    if (command >= 491 && command <= 507 && command != 499 && command != 500 && command != 501 && command != 502) {
        int32_t number = 0;
        if (player_editor_number(text, 0, INT32_MAX, &number)) {
            if (command <= 498) {
                // Member pointers turn the command's offset into the count it edits, in the order
                // of the columns on screen. Command 495 is offset 4 and sets the HR count.
                int32_t BATTING_STATS::*const counts[] = {&BATTING_STATS::ab, &BATTING_STATS::h,  &BATTING_STATS::d,
                                                          &BATTING_STATS::t,  &BATTING_STATS::hr, &BATTING_STATS::bb,
                                                          &BATTING_STATS::hp, &BATTING_STATS::k};
                editor_batting_line.*counts[command - 491] = number;
            } else {
                // The pitching counts start at 503, so 505 is offset 2 and sets the BB count. The
                // innings are not in this table because they need the conversion under command
                // 508.
                int32_t PITCHING_STATS::*const counts[] = {&PITCHING_STATS::ab, &PITCHING_STATS::hra,
                                                           &PITCHING_STATS::bb, &PITCHING_STATS::hp,
                                                           &PITCHING_STATS::k};
                editor_pitching_line.*counts[command - 503] = number;
            }
        }
        // The derived figures are refreshed without a new projection; calling
        // refresh_editor_fields here would overwrite the line being typed. The innings box may be
        // rewritten because the typing happens in another box.
        update_editor_stat_lines(true);
        return true;
    }
    if (command == 508) {
        // The upper bound keeps the truncated number well inside a 32-bit integer, so the cast is
        // defined.
        if (decimal_of(text, &decimal) && decimal >= 0 && decimal < INT32_MAX / 4) {
            auto innings = static_cast<int32_t>(std::trunc(decimal));
            // The digit after the point counts outs and not tenths: 6.2 means 6 innings and 2
            // outs, or 20 outs. Rounding absorbs the inexact fraction of a decimal number. Three
            // or more carry into the next inning, so 6.3 becomes 7 innings and 21 outs.
            int32_t thirds = round_to_int((decimal - innings) * 10);
            if (thirds >= 3) {
                thirds = 0;
                ++innings;
            }
            const double outs = innings * 3.0 + thirds;
            const double b = editor_bip_average;
            PITCHING_STATS &typed = editor_pitching_line;
            // Guards the division by 1 - b. The outs that are not strikeouts are turned into hits
            // on balls in play, then home runs are added. With 200 innings (600 outs), 150
            // strikeouts, 20 home runs and b = 0.3, that is 450 * 0.3 / 0.7 / 1.048, or 184, plus
            // 20 = 204 hits, and (204 + 600) / 1.0298 gives 781 at-bats.
            if (b < 1) {
                typed.ha = round_to_int((outs - typed.k) * b / (1 - b) / 1.048) + typed.hra;
                typed.ab = round_to_int((typed.ha + outs) / 1.0298);
                // The at-bats were derived from the innings, so their box is updated along with
                // the line; otherwise it would still show the count from before.
                show_edit(editor_slots.pitching_counts[0], whole(typed.ab));
            }
        }
        // False leaves the innings box alone, since this is the box being typed in.
        update_editor_stat_lines(false);
        return true;
    }
    if (command >= 509 && command <= 512) {
        create_ratings_from_typed_line(player, command);
        return true;
    }
    // Not a command of this grid, so the caller goes on to the contract fields.
    return false;
}

// Turns the typed stat line into ratings, the reverse of the projection in refresh_editor_fields.
// The counts are scaled to a common volume, converted into current or potential ratings, and the
// player's values are recomputed. The typed lines and the scroll position are then put into the
// carry for the rebuilt editor. Converting back would hardly return the exact figures typed, which
// is why they are carried instead of projected.
void PLAYER_PAGE::create_ratings_from_typed_line(PLAYER &player, int32_t command)
{
    // The odd commands 509 and 511 are batting, 510 and 512 pitching; the higher two, 511 and 512,
    // make potentials.
    const bool batting = command == 509 || command == 511, potential = command == 511 || command == 512;
    if (batting) {
        const BATTING_STATS &line = editor_batting_line;
        // Without at-bats there is nothing to scale and the division below would fail, so the
        // button does nothing.
        if (line.ab <= 0)
            return;
        // All counts are brought to the reference volume before conversion. A line with half the
        // reference at-bats has its counts doubled, so a short line and a long one with the same
        // proportions give the same ratings.
        const double scale = REFERENCE_AT_BATS / line.ab;
        BATTING_RATES rates;
        rates.hits = line.h * scale;
        rates.doubles = line.d * scale;
        rates.triples = line.t * scale;
        rates.home_runs = line.hr * scale;
        rates.walks = line.bb * scale;
        rates.strikeouts = line.k * scale;
        rates.hit_by_pitch = line.hp * scale;
        rates.at_bats = REFERENCE_AT_BATS;
        rates.plate_appearances = REFERENCE_AT_BATS;
        // Computed from the scaled counts, so it must follow them and come before the conversion
        // that uses the rates.
        compute_rate_babip(&rates);
        BATTING_RATINGS &ratings = player.true_batting_ratings;
        if (!potential) {
            // For current ratings the conversion fills the overall set. The triples ratio is
            // stored from the same rates, and the splits are derived last so that they come from
            // the new overall ratings.
            convert_batting_rates_to_ratings(&rates, &ratings.overall);
            player.store_triples_ratio(rates);
            player.split_overall_ratings();
        } else {
            convert_batting_rates_to_ratings(&rates, &ratings.talent);
            // Both copies of the batting potential must stay equal, just as when a single
            // potential is typed.
            player.second_batting_talent = ratings.talent;
            player.compute_overall_from_splits();
        }
    } else {
        const PITCHING_STATS &line = editor_pitching_line;
        // The same guard as for batting: no at-bats, no scaling.
        if (line.ab <= 0)
            return;
        const double scale = REFERENCE_AT_BATS / line.ab;
        PITCHING_RATINGS &ratings = player.true_pitching_ratings;
        PITCHING_RATES rates;
        rates.at_bats = REFERENCE_AT_BATS;
        rates.strikeouts = line.k * scale;
        rates.walks = line.bb * scale;
        rates.hit_by_pitch = line.hp * scale;
        rates.home_runs = line.hra * scale;
        // Balks and wild pitches have no column in the typed line, so they are taken from the
        // player's present overall ratings.
        rates.balks = ratings.overall.balk * scale;
        rates.wild_pitches = ratings.overall.wild_pitch * scale;
        // The conversion fits a new repertoire to the strikeouts, so a
        // pitcher short of pitches gets them there.
        if (!potential) {
            // The pitches are passed along with the ratings and may be changed by the conversion.
            // The splits are derived afterwards from the new overall set.
            convert_pitching_rates_to_ratings(player, rates, &ratings.overall, &ratings.pitches);
            player.split_overall_ratings();
        } else {
            convert_pitching_rates_to_ratings(player, rates, &ratings.talent, &ratings.pitches_talent);
            // The conversion fills the potential ratings and the potential pitches, so both second
            // copies are brought up to date with them.
            player.second_pitching_talent = ratings.talent;
            player.second_pitches_talent = ratings.pitches_talent;
        }
    }
    player.compute_values(nullptr, nullptr, false, false);
    // The rebuilt editor shows the typed lines and the ratings grid where
    // it was.
    mark_area_changed();
    // A scroll offset other than -1 also tells the rebuilt grid to restore the lines saved below,
    // so the offset and the two lines belong together.
    if (editor_ratings_grid)
        player_editor_carry.ratings_scroll = editor_ratings_grid->top_offset();
    // Cleared first because add_stats adds to what is there; a second button press would otherwise
    // carry the sum of both lines. Batting and pitching are both saved, whichever button was
    // pressed, since the rebuild restores the two together.
    player_editor_carry.batting_line = BATTING_STATS{};
    player_editor_carry.batting_line.add_stats(editor_batting_line);
    player_editor_carry.pitching_line = PITCHING_STATS{};
    player_editor_carry.pitching_line.add_stats(editor_pitching_line);
}
