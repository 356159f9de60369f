// player_editor_view.cpp - the commissioner's player editor: on the left
// the person, personality, morale, suspension and injury rows, on the right
// the defensive ratings and the experience at each position with the
// resulting rating; every change is written straight into the record.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <tuple>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "dialogs/game/chooser_menus.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/injury.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int PLAYER_EDITOR_ROW_HEIGHT = 20, PLAYER_EDIT_LENGTH = 50;

// Returns null when the allocation fails; player_editor_row accepts that and still writes the
// caption. With every_change set the edit has notify_on_change on, which the numeric rows use,
// while the names and the city search leave it off.
WM_TEXT_EDIT *player_editor_edit(int32_t command, const std::string &text, bool every_change, int length)
{
    auto *edit = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0,
                                                 0, 100, length, text.c_str());
    if (edit)
        edit->notify_on_change = every_change;
    return edit;
}

// The list comes back empty, or null when the allocation fails. Callers append the items first,
// then select by value, and place the list in the grid last.
WM_LIST_BOX *player_editor_list(int32_t command)
{
    return new (std::nothrow) WM_LIST_BOX(
        skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
        skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, 18, page_owner_callback, command, 0,
        skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
        skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

WM_CHECK_BOX *player_editor_check(int32_t command, const char *caption, bool checked)
{
    auto *box = new (std::nothrow)
        WM_CHECK_BOX(command, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), caption, 0);
    if (box)
        box->set_checked(checked);
    return box;
}

// Takes over the control: if the grid refuses the cell, the control is deleted here, so a caller
// must not delete it as well. A null control leaves just the caption in column 0.
void player_editor_row(WM_GRID *grid, int row, const char *caption, WM_SCREEN_OBJECT *control)
{
    grid->set_cell_text(0, row, caption, skin_style_set("PANEL_PROFILE_LABEL"));
    if (control && !grid->set_cell(1, row, control))
        delete control;
}

// Leaves the grid set to a single column. Code that follows a title with a caption and a control
// has to set two or three columns again first, while a lone check box or list can go straight into
// column 0.
void player_editor_title(WM_GRID *grid, int row, const char *caption, const char *style = "GRID_TITLE_LEFT")
{
    static constexpr int16_t ONE[] = {1};
    grid->set_column_widths(1, ONE);
    grid->set_cell_text(0, row, caption, skin_style_set(style));
}

// The results go into std::string parameters, and building a std::string from a null pointer is
// undefined, so a missing name becomes empty text.
const char *name_text(const char *name)
{
    return name ? name : "";
}

}  // namespace

// Each entry is a control's command followed by the lowest and highest value. The upper limits of
// UINT8_MAX and INT16_MAX keep a typed number inside an 8-bit or 16-bit field. The lookup goes by
// command, so the order of the entries carries no meaning, but a command listed twice would find
// its first entry.
const PLAYER_EDITOR_NUMBER_ROW PLAYER_EDITOR_NUMBER_ROWS[] = {
    {306, 0, UINT8_MAX},         // uniform number
    {312, 1, INT16_MAX},         // height, centimetres
    {313, 1, INT16_MAX},         // weight, pounds
    {320, 0, INT16_MAX},         // injury days left
    {321, 0, UINT8_MAX},         // days left on the injured list
    {322, 0, INT16_MAX},         // day-to-day effect, percent
    {325, 0, 200},  {326, 0, 200},  {327, 0, 200},  {328, 0, 200},   // proneness
    {329, 0, 250},  {330, 0, 250},  {331, 0, 250},  {332, 0, 250},  {333, 0, 250},
    {334, 0, 250},  {335, 0, 250},  {336, 0, 250},  {337, 0, 250},   // defence
    {338, 0, 200},  {339, 0, 200},  {340, 0, 200},  {341, 0, 200},  {342, 0, 200},
    {343, 0, 200},  {344, 0, 200},  {345, 0, 200},  {346, 0, 200},   // experience
    {453, 0, 200},  {454, 0, 200},  {455, 0, 200},  {456, 0, 200},  {457, 0, 200},
    {458, 0, 200},                                                   // personality
    {459, -500, 500}, {460, -500, 500}, {461, -5000, 5000}, {462, -500, 500},   // morale
    {464, 0, INT16_MAX},         // games suspended
};
// Counted from the array itself, so a new row needs no second change here.
const size_t PLAYER_EDITOR_NUMBER_ROW_COUNT = std::size(PLAYER_EDITOR_NUMBER_ROWS);

// Null means that the command is not a numeric row, as with 300 to 302 for the names; callers have
// to check for it.
const PLAYER_EDITOR_NUMBER_ROW *player_editor_number_row(int32_t command)
{
    for (const PLAYER_EDITOR_NUMBER_ROW &row : PLAYER_EDITOR_NUMBER_ROWS)
        if (row.command == command)
            return &row;
    return nullptr;
}

// Reads a leading decimal number and checks it against the inclusive range. With a range of 0 to
// 200, "12abc" gives 12, "abc" gives 0 and "201" fails; with a range starting at 1, "abc" fails
// too. Null or empty text fails. *value is written on success alone, so the caller's old number
// survives a failure.
bool player_editor_number(const char *text, int32_t low, int32_t high, int32_t *value)
{
    if (!text || !*text)
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would otherwise reject a good number.
    errno = 0;
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // The decimal number the text starts with; a text without one reads 0.
    const long read = end == text ? 0 : number;
    if (errno == ERANGE || read < low || read > high)
        return false;
    *value = static_cast<int32_t>(read);
    return true;
}

// A rating of 0 is shown as dashes instead of a number.
std::string player_editor_position_rating_text(int16_t rating)
{
    return rating == 0 ? "---" : std::to_string(rating);
}

// Builds the left grid from top to bottom with one running row counter, then leaves the right half
// to create_editor_ratings_grid. Rows that depend on a setting or on an allocation advance the
// counter just when they are made, so the rows below close up without a gap. New rows can
// therefore be put in anywhere without renumbering.
void PLAYER_PAGE::create_editor_view(PLAYER &player)
{
    // The pointers are cleared before the early returns below, so that a build which stops there
    // does not leave the page pointing at controls of an earlier one.
    editor_basic_grid = editor_ratings_grid = nullptr;
    editor_height_result = editor_weight_result = nullptr;
    editor_slots = PLAYER_EDITOR_SLOTS{};
    std::fill(std::begin(editor_position_ratings), std::end(editor_position_ratings), nullptr);
    // Without an active manager, or with one for whom can_control_team(-1) is false, neither grid
    // is built.
    const HUMAN_MANAGER *user = app_state.database->active_human_manager;
    if (!user || !user->can_control_team(-1))
        return;
    DATABASE &database = *app_state.database;
    const WORLD &world = *database.world;
    WM_SCREEN_OBJECT *content = frame->content();
    // Splits the content into two halves with a small gap. At a width of 1003 the left grid gets
    // 500, and the right one starts at 502 and is 1002 - 502 = 500 wide.
    const int width = (content->width - 3) / 2;
    // One row per 20 pixels, so a height of 610 gives 30 rows. The lower bound of 1 covers content
    // shorter than a single row.
    const auto rows = static_cast<int16_t>(std::max(1, content->height / PLAYER_EDITOR_ROW_HEIGHT));
    static constexpr int16_t TWO[] = {1, 1};
    static constexpr int16_t MEASURE[] = {3, 1, 2};
    WM_GRID *left = create_simple_grid_with_background(content, 0, 0, width, content->height - 1, 1, nullptr, rows,
                                                       skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!left)
        return;
    left->maximum_row_count = -1;
    int row = 0;
    player_editor_title(left, row++, "BASIC INFORMATION (HIT ENTER AFTER EDITING!)");
    // The title has just set one column; the label and value cells below need two.
    left->set_column_widths(2, TWO);
    left->set_cell_text(0, row, "Player ID", skin_style_set("PANEL_PROFILE_LABEL"));
    left->set_cell_text(1, row++, std::to_string(player.player_id).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
    player_editor_row(left, row++, "First Name", player_editor_edit(301, name_text(player.get_first_name()), false, PLAYER_EDIT_LENGTH));
    player_editor_row(left, row++, "Last Name", player_editor_edit(300, name_text(player.get_last_name()), false, PLAYER_EDIT_LENGTH));
    player_editor_row(left, row++, "Nickname", player_editor_edit(302, name_text(player.get_nick_name()), false, PLAYER_EDIT_LENGTH));
    // The button has no caption of its own in column 0; it sits under the name edits in column 1.
    if (auto *regenerate = new (std::nothrow) WM_BUTTON(PP_REGENERATE_NAME, page_owner_callback, 0, 0, 139, 18,
                                                        skin_style_set("PANEL_BUTTON_SMALL"), "Regenerate Name"))
        if (!left->set_cell(1, row++, regenerate))
            delete regenerate;
    player_editor_row(left, row++, "Lahman ID",
                      player_editor_edit(524, player.historical_id.c_str(), true, PLAYER_EDIT_LENGTH));
    player_editor_row(left, row++, "Uniform Number",
                      player_editor_edit(306, std::to_string(player.uniform_number), true, PLAYER_EDIT_LENGTH));
    const int year = world.current_date.year;
    // The selector offers birth years that make the player about 15 to 60 years old: in 2024 that
    // is 1964 to 2009.
    player_editor_row(left, row++, "Date of Birth",
                      new (std::nothrow) DATE_SELECTOR(page_owner_callback, 307, 238, 20, player.date_of_birth,
                                                       year - 60, year - 15, "DIALOG", 0));
    if (WM_LIST_BOX *nations = player_editor_list(308)) {
        fill_nation_chooser_menu(nations, player.nation_id, true);
        player_editor_row(left, row++, "Nationality", nations);
    }
    if (WM_LIST_BOX *faces = player_editor_list(309)) {
        // The type number is also the item's value, so the selection below can use facial_type
        // directly.
        for (int type = 0; type <= 5; ++type)
            faces->append_item(UTILITY_FUNCTIONS::get_ethnicity_string(type), type);
        faces->select_item_by_value(player.facial_type, true);
        player_editor_row(left, row++, "Facial Type", faces);
    }
    // The text comes from a member of the page, so a search that was entered is still shown when
    // the view is built again. The edit is kept in a variable because the filling of the city list
    // takes it as well.
    WM_TEXT_EDIT *search = player_editor_edit(311, editor_city_search, false, PLAYER_EDIT_LENGTH);
    player_editor_row(left, row++, "City Search (hit ENTER)", search);
    if (WM_LIST_BOX *cities = player_editor_list(310)) {
        VOND_STRING search_text(editor_city_search.c_str());
        fill_city_chooser_menu(&search_text, &player, nullptr, world.get_nation(player.nation_id), cities, search);
        player_editor_row(left, row++, "Select City of Birth", cities);
    }
    // Leaves an empty row before the measurements.
    ++row;
    left->set_column_widths(3, MEASURE);
    // The row counter stays put here, because the converted height goes into column 2 of the same
    // row; the next call moves it on.
    player_editor_row(left, row, "Height (in Centimetres)",
                      player_editor_edit(312, std::to_string(player.height), true, PLAYER_EDIT_LENGTH));
    // The cell is kept in a member so that the converted text can still be reached after the
    // build.
    editor_height_result = left->set_cell_text(
        2, row++, (" => " + std::string(UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str())).c_str(),
        skin_style_set("GRID_ENTRY_LEFT"));
    left->set_column_widths(3, MEASURE);
    player_editor_row(left, row, "Weight (in Pounds)",
                      player_editor_edit(313, std::to_string(player.weight), true, PLAYER_EDIT_LENGTH));
    editor_weight_result = left->set_cell_text(
        2, row++, (" => " + std::string(UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str())).c_str(),
        skin_style_set("GRID_ENTRY_LEFT"));
    left->set_column_widths(2, TWO);
    if (WM_LIST_BOX *bats = player_editor_list(315)) {
        static const char *const BATS[] = {"Right", "Left", "Switch"};
        // The values run from 1 while the array starts at 0, hence the offset: hand 3 reads
        // BATS[2], "Switch".
        for (int hand = 1; hand <= 3; ++hand)
            bats->append_item(BATS[hand - 1], hand);
        bats->select_item_by_value(player.bats, true);
        player_editor_row(left, row++, "Bats", bats);
    }
    if (WM_LIST_BOX *throws = player_editor_list(314)) {
        throws->append_item("Right", 1);
        throws->append_item("Left", 2);
        throws->select_item_by_value(player.throws, true);
        player_editor_row(left, row++, "Throws", throws);
    }
    if (WM_LIST_BOX *positions = player_editor_list(316)) {
        for (int code = 2; code <= 13; ++code)
            positions->append_item(get_position_name(code, true, false).c_str(), code);
        // The list has no entry for position 1; such a player is shown by role instead. Position 1
        // with role 11 selects 11, while position 6 selects 6 whatever the role.
        positions->select_item_by_value(player.position == 1 ? player.role : player.position, true);
        player_editor_row(left, row++, "Position/Role", positions);
    }
    for (const auto &[command, caption, value] : {std::tuple{317, "Local Popularity", player.local_pop},
                                                  std::tuple{318, "National Popularity", player.national_pop}}) {
        if (WM_LIST_BOX *popularity = player_editor_list(command)) {
            // Level 7 is put ahead of 0 to 6, so an item's place in the list is not its level.
            // Selecting by value keeps the two apart.
            popularity->append_item(get_popularity_text(7).c_str(), 7);
            for (int level = 0; level <= 6; ++level)
                popularity->append_item(get_popularity_text(level).c_str(), level);
            popularity->select_item_by_value(value, true);
            player_editor_row(left, row++, caption, popularity);
        }
    }
    {
        static constexpr int16_t ONE[] = {1};
        // The check box carries its own caption and takes the whole row, so the grid goes back to
        // one column.
        left->set_column_widths(1, ONE);
        if (WM_CHECK_BOX *lock = player_editor_check(319, "Lock popularity ratings", player.popularity_fixed != 0))
            if (!left->set_cell(0, row++, lock))
                delete lock;
    }
    player_editor_title(left, row++, "TEAM INFORMATION, SELECT NEW TEAM");
    if (WM_LIST_BOX *leagues = player_editor_list(305)) {
        leagues->append_item("No League selected", 0);
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            if (const LEAGUE *league = world.leagues.get(i))
                leagues->append_item((std::string(league->name.c_str()) + " ("
                                      + get_league_level_name(league->league_level, true).c_str() + ")")
                                         .c_str(),
                                     league->league_id);
        // Selects the league chosen in the editor, which is page state and need not be the league
        // of the player's present team.
        leagues->select_item_by_value(editor_team_league, true);
        if (!left->set_cell(0, row++, leagues))
            delete leagues;
    }
    if (WM_LIST_BOX *teams = player_editor_list(304)) {
        teams->append_item("None (Free Agent)", 0);
        // The league test is part of the loop condition, so with no league selected the list holds
        // just the free-agent entry.
        for (int32_t i = 0; editor_team_league > 0 && i < database.teams.count(); ++i) {
            const TEAM *team = database.teams.get(i);
            if (!team || team->deleted || team->allstar_team || team->league_id != editor_team_league)
                continue;
            std::string caption = std::string(team->get_name(true).c_str()) + " (";
            // A team with a parent reads "Name (ABC, League - Level)", where ABC is the parent's
            // abbreviation; other teams read "Name (League)".
            if (team->parent_team_id > 0)
                caption += std::string(database.get_team_abbr(team->parent_team_id).c_str()) + ", "
                           + database.get_league_name(team->league_id).c_str() + " - "
                           + get_league_level_name(team->level, true).c_str();
            else
                caption += database.get_league_name(team->league_id).c_str();
            teams->append_item((caption + ")").c_str(), team->team_id);
        }
        // A team outside the chosen league reads as the free-agent entry.
        if (!teams->select_item_by_value(player.team_id, true))
            teams->select_item_by_value(0, true);
        // Teams are offered once a league is chosen.
        teams->set_enabled(editor_team_league > 0);
        if (!left->set_cell(0, row++, teams))
            delete teams;
    }
    // Adds one numeric edit per entry and moves the shared row counter on. value_of receives the
    // command, so one function can serve a whole group. The two columns are set on each call,
    // which lets a group follow a title directly.
    auto number_rows = [&](std::initializer_list<std::pair<int32_t, const char *>> entries, auto value_of) {
        left->set_column_widths(2, TWO);
        for (const auto &[command, caption] : entries)
            player_editor_row(left, row++, caption,
                              player_editor_edit(command, std::to_string(value_of(command)), true, PLAYER_EDIT_LENGTH));
    };
    if (world.personality_ratings) {
        player_editor_title(left, row++, "PERSONALITY (RANGE 1 - 200)");
        // The entries stand in display order, not command order: 458 comes before 457. The command
        // alone picks the field, so rows can be moved freely. Each command listed here must be one
        // for which player_editor_field supplies a byte pointer, since it is dereferenced at once.
        number_rows({{453, "Leadership Ability"}, {454, "Desire for Winner"}, {455, "Loyalty"}, {456, "Greed"},
                     {458, "Work Ethic"}, {457, "Intelligence"}},
                    [&](int32_t command) { return static_cast<int>(*player_editor_field(player, command).byte); });
    }
    player_editor_title(left, row++, "MORALE (RANGE -500 ... +500)");
    // Morale is read through the word pointer because its values, from -5000 to 5000, do not fit a
    // byte. A command added to this group needs a field of that width.
    number_rows({{459, "Team Performance"}, {462, "Team Transactions"}, {460, "Player Performance"},
                 {461, "Role on Team (-5000...5000)"}},
                [&](int32_t command) { return static_cast<int>(*player_editor_field(player, command).word); });
    player_editor_title(left, row++, "SUSPENSION DATA");
    left->set_column_widths(2, TWO);
    player_editor_row(left, row++, "Status", player_editor_check(463, "Suspended", player.is_suspended != 0));
    // A group of one field reads the record directly and ignores the command it is handed.
    number_rows({{464, "Games suspended"}}, [&](int32_t) { return static_cast<int>(player.suspension_games); });
    player_editor_title(left, row++, "INJURY DATA");
    number_rows({{320, "Injury Time left (in Days)"}}, [&](int32_t) { return static_cast<int>(player.injury_left); });
    left->set_column_widths(2, TWO);
    if (WM_LIST_BOX *diagnosis = player_editor_list(324)) {
        diagnosis->append_item("None", 0);
        for (int32_t i = 0; i < database.injury_types.count(); ++i)
            if (const INJURY *injury = database.injury_types.get(i))
                diagnosis->append_item(injury->name.c_str(), injury->injury_record_id);
        // An injury_id that matches none of the listed types falls back to "None", so the list
        // does not stay without a selection.
        if (!diagnosis->select_item_by_value(player.injury_id, true))
            diagnosis->select_item_by_value(0, true);
        player_editor_row(left, row++, "Diagnosis", diagnosis);
    }
    player_editor_row(left, row++, "Severity",
                      player_editor_check(323, "Career-Ending Injury", player.injury_career_ending != 0));
    number_rows({{321, "DL Time left (in Days)"}}, [&](int32_t) { return static_cast<int>(player.injury_dl_left); });
    number_rows({{322, "DtD-Injury Effect (in %)"}},
                [&](int32_t) { return static_cast<int>(player.dtd_injury_effect); });
    // The proneness values are bytes again, so this group reads through the byte pointer, as the
    // personality rows do.
    number_rows({{328, "Overall Proneness (1 - 200)"}, {325, "Back Proneness (1 - 200)"},
                 {327, "Legs Proneness (1 - 200)"}, {326, "Arm Proneness (1 - 200)"}},
                [&](int32_t command) { return static_cast<int>(*player_editor_field(player, command).byte); });
    player_editor_title(left, row++, "DRAFT LIST STATUS");
    // The title above left the grid on one column, so the check box goes into column 0 without
    // setting the widths.
    if (WM_CHECK_BOX *unavailable =
            player_editor_check(465, "Unavailable for draft lists", player.unavailable_for_draft_lists != 0))
        if (!left->set_cell(0, row++, unavailable))
            delete unavailable;
    // The counter is passed by address so that the contract rows can carry on from the present row
    // and move it along.
    create_editor_contract_rows(player, left, &row);
    // The grid joins the page after its rows have been filled, and the member is set from here on.
    content->add_child(left, true);
    editor_basic_grid = left;
    // A carried scroll position is measured from the end of the range, and -1 means there is none.
    // With a range of 500 and a carried 120 the grid goes to 380; if the range is now just 100,
    // the negative result is raised to 0. The rows are updated first because scroll_range is read
    // right after. Resetting to -1 makes the position apply to one build.
    if (player_editor_carry.basic_scroll != -1) {
        left->update_visible_rows();
        left->set_parameter(std::max(0, left->scroll_range() - player_editor_carry.basic_scroll));
        player_editor_carry.basic_scroll = -1;
    }

    // The right half gets the same row count as the left, so both grids use the same row height as
    // their basis.
    create_editor_ratings_grid(player, width + 2, content->width - 1 - (width + 2), rows);
}
