// nation_profile.cpp - the nation page's profile tab: the profile box, the
// state table beside it, the city table below and the holder buttons.
#include "pages/world_editors/nation_page.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/profile_grid.h"
#include "platform/find_text.h"
#include "platform/text_services.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// Fills the profile tab with the box of figures, the state table, the city table and the buttons.
// The order matters: each table drops a selection it doesn't show, the city table filters by the
// state that is left, and the buttons are enabled by what remains selected. Clicks on the table
// cells send the state or city pointer back to handle_page, which stores it and asks for a rebuild
// that runs through this code again.
constexpr int HOLDER_BUTTON_HEIGHT = 20;
constexpr int PROFILE_WIDTH = 360, PROFILE_LABEL_WIDTH = 180, TABLE_ROW_HEIGHT = 20, CITY_TABLE_TOP = 362;

// Formats a coordinate, such as 40.7128 as "40.71". snprintf is given the buffer's size, so a
// longer text is cut and can't run past it.
std::string two_decimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Counts players for the profile. Unlike gather_people it also leaves out those who are draft
// eligible, so the figure can be lower than the number of players on the players tab. Without a
// database the result is 0.
int32_t active_player_count(int32_t nation_id)
{
    int32_t count = 0;
    const DATABASE *database = app_state.database;
    for (int32_t i = 0; database && i < database->players_by_id.count(); ++i) {
        const PLAYER *player = database->players_by_id.get(i);
        if (player && player->nation_id == nation_id && !player->retired && !player->hidden
            && !player->draft_eligible && !player->deleted)
            ++count;
    }
    return count;
}

// A saved position wins over the selected row, so the table stays where the user had it when a row
// was clicked. The position is used once and reset to -1, after which a rebuild for another
// reason, such as a sort, scrolls to the selected row instead.
void restore_scroll(WM_GRID *grid, int32_t *saved, int selected_row)
{
    if (*saved >= 0)
        grid->set_parameter(*saved);
    else if (selected_row >= 0)
        grid->scroll_to_row(selected_row);
    *saved = -1;
}

}  // namespace

// Expects frame and nation to be set, as create_page does before calling it. Each entry takes the
// next row number, so an entry that is left out leaves no gap behind.
void NATION_PAGE::create_profile_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const bool developer = app_state.config.is_on("enable_developer_tools");
    const int16_t row_count = developer ? 13 : 12;
    // Twelve rows of 20 give a bottom edge of 241, thirteen give 261. Both end above the city
    // table's fixed top of 362, and the state table uses the same bottom edge as the box.
    const int profile_bottom = row_count * TABLE_ROW_HEIGHT + 1;
    profile = new KVRN_PROFILE_PANEL_GRID(0, 0, PROFILE_WIDTH - 1, profile_bottom, row_count,
                                                "Nation Profile", PROFILE_LABEL_WIDTH);
    content->add_child(profile, true);
    int row = 1;
    profile->add_entry(row++, "Name", nation->name.c_str(), 0);
    profile->add_entry(row++, "Abbreviation", nation->abbreviation.c_str(), 0);
    profile->add_entry(row++, "Estimated Population", get_number_with_commas(nation->population).c_str(), 0);
    profile->add_entry(row++, "Cities > 1000 Inhabitants", std::to_string(nation->count_cities(1001)).c_str(), 0);
    const CITY *capital = nation->get_capital();
    // The capital gets a row only if it is found in the nation's own city list. Otherwise the row
    // is left out and the entries below move up.
    if (capital && std::find(nation->cities.begin(), nation->cities.end(), capital) != nation->cities.end())
        profile->add_link_entry(row++, "Capital", capital->name.c_str(), COMMAND_OPEN_CITY_MAP, capital->id);
    profile->add_entry(row++, "Baseball Program Quality", nation->get_baseball_quality_text(), 0);
    int32_t leagues = 0;
    for (int32_t i = 0; i < get_loaded_world()->leagues.count(); ++i)
        if (const LEAGUE *league = get_loaded_world()->leagues.get(i); league && league->nation_id == nation_id)
            ++leagues;
    profile->add_entry(row++, "Number of Leagues", std::to_string(leagues).c_str(), 0);
    int32_t teams = 0;
    // Deleted teams stay in the database's list with a mark, so they have to be skipped here.
    for (int32_t i = 0; i < app_state.database->teams.count(); ++i)
        if (const TEAM *team = app_state.database->teams.get(i); team && team->nation_id == nation_id && !team->deleted)
            ++teams;
    profile->add_entry(row++, "Number of Teams", std::to_string(teams).c_str(), 0);
    profile->add_entry(row++, "Active Professional Players", std::to_string(active_player_count(nation_id)).c_str(), 0);
    profile->add_button_entry(row++, "View Players in Google Earth", nation_id);
    if (developer)
        profile->add_entry(row++, "Hidden players", std::to_string(nation->amateur_pool.size()).c_str(), 0);
    create_state_table(0, profile_bottom);
    create_city_table(CITY_TABLE_TOP);
    // Comes last, since the tables above may have cleared selected_state or selected_city, and the
    // edit and map buttons are enabled by these.
    add_holder_buttons();
}

void NATION_PAGE::create_state_table(int top, int bottom)
{
    WM_SCREEN_OBJECT *content = frame->content();
    static constexpr int16_t WIDTHS[] = {4, 1};
    state_table = create_grid_with_background(content, PROFILE_WIDTH, top, content->width - 1, bottom,
                                              TABLE_ROW_HEIGHT, 2, WIDTHS, skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!state_table)
        return;
    // One more than the limit, because row 0 holds the headings and the entries start at row 1.
    state_table->maximum_row_count = NATION_TABLE_ROW_LIMIT + 1;
    state_table->set_cell_text(0, 0, "States", skin_style_set("GRID_TITLE_LEFT"));
    state_table->set_cell_text(1, 0, "Time zone", skin_style_set("GRID_TITLE_LEFT"));
    std::vector<STATE *> states;
    get_loaded_world()->get_states_of_nation(&states, nation_id);
    // Sorts a local list of pointers, so the world's own order of states is untouched, unlike the
    // cities, which sort_cities reorders in place.
    std::stable_sort(states.begin(), states.end(), [](const STATE *left, const STATE *right) {
        return compare_text_accent_folded(left->name.c_str(), right->name.c_str(), true) < 0;
    });
    int row = 1, selected_row = -1;
    for (STATE *state : states) {
        if (row > NATION_TABLE_ROW_LIMIT)
            break;
        const bool selected = state == selected_state;
        const WM_STYLE_SET *cell = skin_style_set(selected ? "TABLE_CELL_HIGHLIGHTED_BUTTON" : "TABLE_CELL_BUTTON");
        // Both cells of a row carry the same command and the same state, so a click on the name or
        // on the time zone selects it.
        const auto extra = reinterpret_cast<intptr_t>(state);
        state_table->set_cell_button(0, row, state->name.c_str(), cell, page_owner_callback, NP_SELECT_STATE, extra,
                                     BUTTON_ON_RELEASE);
        state_table->set_cell_button(1, row, get_utc_offset_text(state->get_time_zone()).c_str(), cell,
                                     page_owner_callback, NP_SELECT_STATE, extra, BUTTON_ON_RELEASE);
        if (selected)
            selected_row = row;
        ++row;
    }
    // The old selection is only compared with the listed states and not read through. A state that
    // is no longer among the rows, or lies beyond the row limit, is deselected here before the
    // city table filters by it.
    if (selected_row < 0)
        selected_state = nullptr;
    content->add_child(state_table, true);
    restore_scroll(state_table, &state_table_position, selected_row);
}

// A city must pass both filters. The name filter accepts a match inside the name, so "york" finds
// "New York". While the state filter is on, a city without a state is left out, because its null
// pointer differs from the selected state.
bool NATION_PAGE::is_listed(const CITY &city) const
{
    if (!city_name_filter.empty() && !find_text_ignore_case(city.name.c_str(), city_name_filter.c_str()))
        return false;
    return !(filter_by_state && selected_state && city.state != selected_state);
}

void NATION_PAGE::create_city_table(int top)
{
    WM_SCREEN_OBJECT *content = frame->content();
    static constexpr int16_t WIDTHS[] = {4, 4, 3, 2, 2, 2, 2};
    city_table = create_grid_with_background(content, 0, top, content->width - 1, content->height - 1,
                                             TABLE_ROW_HEIGHT, 7, WIDTHS, skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!city_table)
        return;
    city_table->maximum_row_count = NATION_TABLE_ROW_LIMIT + 1;
    struct HEADER {
        const char *caption;
        int32_t command;
    };
    // Each heading brings its own command, so the order on screen is free of the sort columns:
    // longitude stands before latitude here, though its command and sort number come after. The
    // cell texts below must follow this order of headings.
    static constexpr HEADER HEADERS[] = {{"Cities", NP_SORT_BY_NAME},       {"State", NP_SORT_BY_STATE},
                                         {"Population", NP_SORT_BY_POPULATION}, {"Long.", NP_SORT_BY_LONGITUDE},
                                         {"Lat.", NP_SORT_BY_LATITUDE},      {"Alt.", NP_ALTITUDE_HEADER},
                                         {"Time", NP_TIME_HEADER}};
    for (int column = 0; column < 7; ++column)
        city_table->set_cell_button(column, 0, HEADERS[column].caption, skin_style_set("PANEL_BUTTON_SMALL"),
                                    page_owner_callback, HEADERS[column].command, 0, BUTTON_ON_RELEASE);
    int row = 1, selected_row = -1;
    for (CITY *city : nation->cities) {
        // row counts the cities shown and not those visited, so a filter can still bring up a city
        // far down a long list.
        if (row > NATION_TABLE_ROW_LIMIT)
            break;
        if (!city || !is_listed(*city))
            continue;
        const bool selected = city == selected_city;
        const WM_STYLE_SET *cell = skin_style_set(selected ? "TABLE_CELL_HIGHLIGHTED_BUTTON" : "TABLE_CELL_BUTTON");
        const std::string cells[7] = {city->name.c_str(),
                                      city->state ? city->state->name.c_str() : "",
                                      get_number_with_commas(city->population).c_str(),
                                      two_decimals(city->longitude),
                                      two_decimals(city->latitude),
                                      get_approx_meters_text(city->altitude).c_str(),
                                      get_utc_offset_text(city->get_time_zone()).c_str()};
        for (int column = 0; column < 7; ++column)
            city_table->set_cell_button(column, row, cells[column].c_str(), cell, page_owner_callback,
                                        NP_SELECT_CITY, reinterpret_cast<intptr_t>(city), BUTTON_ON_RELEASE);
        if (selected)
            selected_row = row;
        ++row;
    }
    // A selected city that the filters hide loses its selection, which also turns off the edit and
    // map buttons made afterwards.
    if (selected_row < 0)
        selected_city = nullptr;
    content->add_child(city_table, true);
    // Done once the rows are in place and the grid has been added, as both ways of scrolling refer
    // to the filled table.
    restore_scroll(city_table, &city_table_position, selected_row);
}

void NATION_PAGE::add_holder_buttons()
{
    auto add = [&](const char *caption, intptr_t command, intptr_t extra, bool enabled, WM_CALLBACK callback) {
        auto *button = new WM_BUTTON(command, callback, 0, 0, 99, HOLDER_BUTTON_HEIGHT - 1, skin_style_set("PANEL_BUTTON"), caption,
                                     nullptr, extra);
        button->set_enabled(enabled);
        // A button enters holder_buttons only if the frame took it, so the list holds just the
        // buttons accepted in this build.
        if (frame->add_holder_button(button))
            holder_buttons.push_back(button);
    };
    if (user_has_commissioner_rights()) {
        add("Add state", NP_ADD_STATE, 0, true, page_owner_callback);
        add("Edit state", NP_EDIT_STATE, 0, selected_state != nullptr, page_owner_callback);
        add("Add city", NP_ADD_CITY, 0, true, page_owner_callback);
        add("Edit city", NP_EDIT_CITY, 0, selected_city != nullptr, page_owner_callback);
    }
    // Goes to the application's handler, because opening the map is a global command that this
    // page's handle_page has no case for. The id is -1 without a selection, but the button is
    // disabled then.
    add("Show city on map", COMMAND_OPEN_CITY_MAP, selected_city ? selected_city->id : -1, selected_city != nullptr,
        APP_FRAMEWORK::global_handle_callback);
    add("Filter cities by name", NP_NAME_FILTER, 0, true, page_owner_callback);
    // The caption names what the next click will do, not the present state. With no state selected
    // the click leaves the filter off.
    add(filter_by_state ? "Show all cities" : "Filter cities by state", NP_FILTER_BY_STATE, 0, true,
        page_owner_callback);
}
