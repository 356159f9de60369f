// coach_list_fill.cpp - which source coaches a coach list shows (the
// occupation, then the table's filter), the cell of each shown column and
// the title lines.
#include <cctype>
#include <cmath>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "panels/coach_list/coach_list_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_filter_condition.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// The first argument of the buttons create_cell builds. It goes with the id of the coach, team or
// nation to APP_FRAMEWORK::global_handle_callback, so a cell itself opens nothing.
constexpr intptr_t OPEN_TEAM_PAGE = -1004, OPEN_COACH_PAGE = -1010, OPEN_COACH_MENU = -1011,
                   OPEN_NATION_PAGE = -1012;

const char *const COACH_FILL_NO_FLAGS = "COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set";

// Null when no database is loaded, so callers check the result before reading from it.
const TEAM *team_of(const COACH &coach)
{
    return get_loaded_database() ? get_loaded_database()->get_team(coach.team_id) : nullptr;
}
const LEAGUE *league_of_team(const TEAM *team)
{
    // A non-null team can only have come from team_of, which needs a loaded database. That is why
    // the database isn't checked again here.
    return team ? get_loaded_database()->get_league(team->league_id) : nullptr;
}

// Zero lets every coach through; the six listed codes need an exact match with the coach's
// position. With any other code, such as 2, nobody passes and the list ends as "No Persons found".
bool occupation_passes(const COACH &coach)
{
    const int32_t wanted = preferred_coach_occupation;
    if (wanted == 0)
        return true;
    switch (wanted) {
    case 1: case 3: case 4: case 5: case 7: case 8: return coach.position == wanted;
    default: return false;   // no menu item sets the others
    }
}

// The rating of a rating column before its scale; false for another id.
bool coach_raw_rating(const COACH &coach, int id, int16_t *rating)
{
    // Both the filter and create_cell go through this table, so a rating id added here can be
    // filtered and drawn at once. The output is left untouched for an id outside it.
    switch (id) {
    case 1201: *rating = coach.scout_major; return true;
    case 1202: *rating = coach.scout_minor; return true;
    case 1203: *rating = coach.scout_international; return true;
    case 1204: *rating = coach.scout_amateur; return true;
    case 1301: *rating = coach.teach_hitting; return true;
    case 1302: *rating = coach.teach_pitching; return true;
    case 1303: *rating = coach.teach_fielding; return true;
    case 1304: *rating = coach.handle_veterans; return true;
    case 1305: *rating = coach.handle_rookies; return true;
    case 1306: *rating = coach.handle_players; return true;
    case 1401: *rating = coach.heal_legs; return true;
    case 1402: *rating = coach.heal_arms; return true;
    case 1403: *rating = coach.heal_back; return true;
    case 1404: *rating = coach.heal_other; return true;
    case 1405: *rating = coach.heal_rest; return true;
    default: return false;
    }
}

// The coach_scout scale serves the teaching and healing ratings too, so a filter's number and the
// style of the cell rest on the same scaled value.
int32_t shown_rating(int16_t rating)
{
    return UTILITY_FUNCTIONS::get_rating_value(rating_scales.coach_scout, rating);
}

// A condition's number for the coach; false when the column has none.
bool coach_numeric_value(const COACH &coach, int id, double *value)
{
    // The occupation and the nation are compared as their codes here, not as the words the cells
    // show.
    int16_t rating = 0;
    switch (id) {
    case 1001: *value = coach.position; return true;
    case 1009: *value = coach.age; return true;
    case 1011: *value = coach.nation_id; return true;
    case 1101: *value = coach.experience; return true;
    default: break;
    }
    // Rating columns are the fallback. Their conditions compare with the scaled rating, so a bound
    // means a number on the displayed scale and not the raw one stored in the coach.
    if (!coach_raw_rating(coach, id, &rating))
        return false;
    *value = shown_rating(rating);
    return true;
}

// A condition's text for the coach; false when the column has none.
bool coach_text_value(const COACH &coach, int id, std::string *text)
{
    // A missing nation, team or league still returns true with an empty text. The column does have
    // a text, so the condition is judged against "" and not reported as an unknown id.
    switch (id) {
    case 1004: *text = coach.get_full_name().c_str(); return true;
    case 1005: *text = coach.get_nick_name(); return true;
    case 1006: *text = coach.get_last_name(); return true;
    case 1007: *text = coach.get_first_name(); return true;
    case 1010: *text = coach.get_birth_city_name(true).c_str(); return true;
    case 1011: {
        const WORLD *w = get_loaded_database() ? get_loaded_database()->world.get() : nullptr;
        const NATION *nation = w ? w->get_nation(coach.nation_id) : nullptr;
        *text = nation ? nation->name.c_str() : "";
        return true;
    }
    case 1012: {
        const TEAM *team = team_of(coach);
        *text = team ? team->name.c_str() : "";
        return true;
    }
    case 1014: {
        const LEAGUE *league = get_loaded_database() ? get_loaded_database()->get_league(coach.league_id) : nullptr;
        *text = league ? league->name.c_str() : "";
        return true;
    }
    default: return false;
    }
}

std::string upper_cased(std::string text)
{
    // The parameter is a copy, so the caller's text keeps its case. The cast to unsigned char
    // matters because std::toupper is undefined for negative values, which a plain char can hold.
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}   // namespace

// The pair of condition index and message is the key, and emplace tells whether it is new. If
// condition 0 fails the same way for 500 coaches, one box appears and not 500. filter_coaches
// empties the set, so the next fill may report again.
void COACH_LIST_PANEL::report_once(int32_t condition_index, const std::string &message)
{
    if (reported.emplace(condition_index, message).second)
        error_msgbox(message.c_str());
}

// Tries the column as text, then as a number, then gives up. A condition whose type doesn't suit
// its column, or whose column has neither value, reports itself and counts as not met.
bool COACH_LIST_PANEL::condition_met(const COACH &coach, const TABLE_FILTER_CONDITION &condition,
                                     int32_t index)
{
    const int id = condition.id;
    // The nation compares by id for "Is" and "Is Not", by name otherwise.
    const bool nation_by_id = id == 1011 && (condition.type == CONDITION_IS || condition.type == CONDITION_IS_NOT);
    std::string text;
    double value = 0;
    // Column 1011 has both a text and a number. Skipping the text branch for "Is" and "Is Not"
    // lets it fall through to coach_numeric_value, which gives the nation id.
    if (!nation_by_id && coach_text_value(coach, id, &text)) {
        if (!is_table_text_condition(condition.type)) {
            report_once(index, "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_string");
            return false;
        }
        return table_text_condition_met(condition.type, text.c_str(), condition.text);
    }
    if (coach_numeric_value(coach, id, &value)) {
        if (!is_table_number_condition(condition.type)) {
            report_once(index, "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_numeric");
            return false;
        }
        // The bounds compare as whole numbers, as the values are.
        TABLE_FILTER_CONDITION whole;
        // Works on a copy, so the filter keeps the fractions it was given. std::trunc cuts towards
        // zero: a bound of 24.9 is compared as 24, and -1.5 as -1.
        whole.copy_from(condition);
        whole.value = std::trunc(condition.value);
        whole.secondary_value = std::trunc(condition.secondary_value);
        return table_number_condition_met(whole, value);
    }
    // Column 1008 has a cell but neither a text nor a number to filter by, so it gets only the
    // second message. Any other unknown id gets both, since the two texts are separate keys in
    // report_once.
    if (id != 1008)
        report_once(index, "COACH_LIST_PANEL::filter_coaches - unknown condition.get_id() " + std::to_string(id));
    report_once(index, COACH_FILL_NO_FLAGS);
    return false;
}

void COACH_LIST_PANEL::filter_coaches(const TABLE_FILTER &given)
{
    // The conditions are tested from this local copy. The test below finds a condition's index by
    // its address in it, so the copy has to live until the loop ends.
    TABLE_FILTER filter;
    filter.copy_from(given);
    const uint16_t active = count_active_filter_conditions(filter);
    // Emptied before the source is checked, so a panel without source coaches shows an empty list
    // and not the previous one.
    listed_coaches.clear_elements();
    reported.clear();
    if (!source_coaches)
        return;
    listed_coaches.reserve(source_coaches->count());
    for (int32_t i = 0; i < source_coaches->count(); ++i) {
        auto *coach = source_coaches->get_as<COACH>(i);
        // The occupation is tested first and applies even when the filter has no active condition.
        if (!coach || !occupation_passes(*coach))
            continue;
        if (active > 0) {
            auto test = [&](const TABLE_FILTER_CONDITION &condition) {
                // The test is handed only a reference, so the condition's place is recovered by
                // comparing addresses. The index does nothing but key report_once; without a match
                // it would end at the number of conditions.
                int32_t index = 0;
                while (index < filter.conditions.count() && filter.get_condition(index) != &condition)
                    ++index;
                return condition_met(*coach, condition, index);
            };
            if (!apply_table_filter(filter, test))
                continue;
        }
        listed_coaches.add(coach);
    }
}

// Builds one new cell, which the caller must hand on or delete. An id without a cell sets no_cell
// and returns null; missing data is no such case and yields a blank, "-" or 0. The lit flag picks
// the highlighted styles for the sorted column.
WM_SCREEN_OBJECT *COACH_LIST_PANEL::create_cell(const COACH &coach, int id, bool lit, bool *no_cell)
{
    *no_cell = false;
    const DATABASE *base = get_loaded_database();
    const WORLD *w = base ? base->world.get() : nullptr;
    const WM_STYLE_SET *text_style = skin_style_set(lit ? "TABLE_CELL_HIGHLIGHTED" : "TABLE_CELL");
    const WM_STYLE_SET *icon_style = skin_style_set(lit ? "TABLE_CELL_WITH_ICON_HIGHLIGHTED" : "TABLE_CELL_WITH_ICON");
    auto text_cell = [&](const std::string &text, const WM_STYLE_SET *with = nullptr) -> WM_SCREEN_OBJECT * {
        return new WM_SCRIPT(with ? with : text_style, 0, 0, 0, 0, text.c_str());
    };
    // The button carries two messages with the same coach id, one for the page and one for the
    // menu. Names pass true, so a coach on the active manager's shortlist appears in capitals; the
    // occupation columns pass false and never do.
    auto coach_link = [&](const std::string &text, bool shortlisted_upper) -> WM_SCREEN_OBJECT * {
        const HUMAN_MANAGER *manager = base ? base->active_human_manager : nullptr;
        const bool upper = shortlisted_upper && manager && manager->is_on_coach_shortlist(coach.player_id);
        auto *button = new WM_BUTTON(OPEN_COACH_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, text_style,
                                     (upper ? upper_cased(text) : text).c_str(), nullptr, coach.player_id,
                                     BUTTON_ON_RELEASE);
        button->link_callback = APP_FRAMEWORK::global_handle_callback;
        button->link_word_1 = OPEN_COACH_MENU;
        button->link_word_2 = coach.player_id;
        return button;
    };
    const TEAM *team = team_of(coach);
    const LEAGUE *league = league_of_team(team);

    switch (id) {
    case 1001: return coach_link(get_coach_type_text(coach.position, true).c_str(), false);
    case 1002: return coach_link(get_coach_type_text(coach.position, false).c_str(), false);
    case 1003: return coach_link(coach.get_initial_and_last_name().c_str(), true);
    case 1004: return coach_link(coach.get_full_name().c_str(), true);
    case 1005: return coach_link(coach.get_nick_name(), true);
    case 1006: return coach_link(coach.get_last_name(), true);
    case 1007: return coach_link(coach.get_first_name(), true);
    case 1008: return text_cell(format_date(coach.date_of_birth, 2, nullptr));
    // The age is worked out for the world's current date, so without a world there is nothing to
    // count to and the cell shows 0.
    case 1009: return text_cell(std::to_string(w ? player_age_on(coach.date_of_birth, w->current_date) : 0));
    case 1010: return text_cell(coach.get_birth_city_name(true).c_str());
    case 1011: {
        const NATION *nation = w ? w->get_nation(coach.nation_id) : nullptr;
        // Without a nation there is no page to open, so a blank text takes the button's place, in
        // the icon style to match its column. Past this check w can't be null, since the nation
        // was found through it.
        if (!nation)
            return text_cell("", icon_style);
        auto *button = new WM_BUTTON(OPEN_NATION_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, icon_style,
                                     nation->abbreviation.c_str(), nullptr, coach.nation_id);
        if (const IMAGE *flag = w->get_nation_flag_image(coach.nation_id))
            button->icon.copy(flag);
        return button;
    }
    case 1012:
    case 1013:
        // A coach without a team gets a plain dash and no button. The league columns below depend
        // on the team as well, so they show a dash too.
        if (!team)
            return text_cell("-");
        return new WM_BUTTON(OPEN_TEAM_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, text_style,
                             (id == 1012 ? team->name : team->abbr).c_str(), nullptr, coach.team_id);
    case 1014: return text_cell(team && league ? league->name.c_str() : "-");
    case 1015: return text_cell(team && league ? league->abbr.c_str() : "-");
    case 1016:
    case 1017:
        return text_cell(team && league ? get_league_level_name(league->league_level, id == 1016).c_str() : "-");
    case 1101: return text_cell(std::to_string(coach.experience) + " Yrs.");
    case 1205: return text_cell(get_scouting_preference_text(coach.scout_amateur_preference).c_str());
    default: break;
    }
    int16_t rating = 0;
    // The words come from the raw rating, while the cell's style is chosen by the scaled one.
    if (coach_raw_rating(coach, id, &rating))
        return text_cell(get_experience_level_text(rating).c_str(),
                         get_table_cell_value_style(static_cast<int16_t>(shown_rating(rating)), lit, true));
    *no_cell = true;
    return nullptr;
}

// Makes a column's heading follow the side its cell is aligned to. Scripts and buttons keep that
// in different flags, so each kind is read with its own masks.
void COACH_LIST_PANEL::align_heading(int16_t position, const WM_SCREEN_OBJECT *cell)
{
    const auto *script = dynamic_cast<const WM_SCRIPT *>(cell);
    const auto *button = dynamic_cast<const WM_BUTTON *>(cell);
    uint32_t left = 0, right = 0;
    if (script) {
        left = script->label_flags & LABEL_LEFT;
        right = script->label_flags & LABEL_RIGHT;
    } else if (button) {
        left = button->button_flags & BUTTON_CAPTION_LEFT;
        right = button->button_flags & BUTTON_CAPTION_RIGHT;
    }
    if (!left && !right)
        return;   // a centred cell leaves its heading as it is
    // Row 0 of the grid holds the headings. A heading that isn't a button, or a table without a
    // grid, is left alone.
    auto *heading = table && table->grid ? dynamic_cast<WM_BUTTON *>(table->grid->get_cell_object(0, position))
                                         : nullptr;
    if (!heading)
        return;
    // Both sides are cleared first, so a left heading above a right-aligned cell doesn't end with
    // both flags set. If the cell has both, right wins.
    heading->button_flags &= ~(BUTTON_CAPTION_LEFT | BUTTON_CAPTION_RIGHT);
    heading->button_flags |= right ? BUTTON_CAPTION_RIGHT : BUTTON_CAPTION_LEFT;
}

// Filters, sorts, fills the cells from first to last, both included, and then writes the titles.
// The order matters: the row count needs the filtered list, and the cells need the sorted one.
void COACH_LIST_PANEL::create_coach_list(TABLE *list_table, int32_t first, int32_t last)
{
    table = list_table;
    if (!table) {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid table");
        return;
    }
    clear_empty_filter();
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    filter_coaches(filter);
    const int32_t count = listed_coaches.count();
    // The requested range may reach past the list: with 12 coaches, a last of 29 becomes 11. An
    // empty list gives -1, so a fill from row 0 runs no loop at all.
    if (last >= count)
        last = count - 1;
    // The table learns the full count, though only rows first to last get cells in this call.
    table->set_row_count(count, first, last);
    if (!panel_frame) {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid panel frame");
        return;
    }
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    int sort_id = 0;
    uint8_t direction = 0;
    // Without a sort column both values stay 0. No cell has the id 0, so no column is highlighted
    // then.
    if (const TABLE_VIEW_COLUMN *sort = view.get_sort_column(0)) {
        sort_id = sort->id;
        direction = sort->sort_direction;
    }
    // Must come before the cells, because each row takes its coach from listed_coaches by index.
    sort_coach_list(sort_id, direction);

    bool stopped = false;
    for (int32_t row = first; row <= last && !stopped; ++row) {
        const auto *coach = listed_coaches.get_as<COACH>(row);
        if (!coach)
            break;
        for (int16_t position = 0; position < view.shown_count(); ++position) {
            const TABLE_VIEW_COLUMN *column = view.get_shown_column(position);
            // A missing column becomes -1, which create_cell doesn't know, so it ends in the error
            // below.
            const int id = column ? column->id : -1;
            bool no_cell = false;
            WM_SCREEN_OBJECT *cell = create_cell(*coach, id, id == sort_id, &no_cell);
            if (no_cell) {
                // An unknown id would fail the same way in each row, so it stops both loops after
                // one message. The titles are still written.
                error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid column id");
                stopped = true;
                break;
            }
            // One cell per column is enough to align its heading, so only the first filled row is
            // used.
            if (row == first)
                align_heading(position, cell);
            // An accepted cell belongs to the table. A refused one has no other owner and must be
            // deleted here, or it would leak.
            if (cell && !table->set_cell(row, position, cell))
                delete cell;
        }
    }

    // A view without a name is called "Default View". The mark is added separately, so an unnamed
    // and unlisted view reads "Default View (not saved)".
    std::string view_part = view.name[0] ? std::string(view.name) + " View" : std::string("Default View");
    if (!table->is_view_listed())
        view_part += " (not saved)";
    const TABLE_FILTER &shown_filter = table->current_filter;
    std::string filter_part;
    // Having no conditions decides this, whatever name the filter carries, and "No Filter" is
    // never marked as not saved.
    if (shown_filter.conditions.count() == 0) {
        filter_part = "No Filter";
    } else {
        filter_part = shown_filter.name[0] ? shown_filter.name : "Custom Filter";
        if (!table->is_filter_listed())
            filter_part += " (not saved)";
    }
    // Every type is named here, those no menu item offers as well.
    const std::string occupation =
        preferred_coach_occupation >= 0 && preferred_coach_occupation <= 9
            ? get_coach_type_text(preferred_coach_occupation, true).c_str()
            : "";
    // An occupation outside 0 to 9 leaves the last part empty and is never passed to
    // get_coach_type_text.
    upper_title = view_part + " - " + filter_part + " - Preferred Occupation: " + occupation;
    // The count covers all coaches that passed the filter, not just the rows filled in this call.
    if (count == 0)
        lower_title = "No Persons found";
    else if (count == 1)
        lower_title = "1 Person found";
    else
        lower_title = std::to_string(count) + " Persons found";
    // Both titles are kept in the panel in any case; the flags only decide whether the table shows
    // them.
    if (table->table_flags & TABLE_FLAG_UPPER_TITLE)
        table->set_upper_title(upper_title.c_str());
    if (table->table_flags & TABLE_FLAG_LOWER_TITLE)
        table->set_lower_title(lower_title.c_str());
    // Comes last, since a stricter filter may have left fewer rows than the old scroll position
    // needs.
    table->reset_scroll_if_invalid();
}
