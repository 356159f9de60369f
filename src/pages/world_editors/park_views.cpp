// park_views.cpp - the ballpark page's Park Profile and Weather tabs and
// their commands: names, roof and surface, factors, dimensions, weather, the
// random and neutral factors and the weather records.
#include "pages/world_editors/park_page.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "platform/text_services.h"
#include "setup/world/schools_weather.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the profile and weather tabs of a ballpark page and writes the edits made on them
// straight into the park record, with no separate save step. The create functions fill grids with
// edits and lists that carry a command and, for array values, the index as extra; the handlers get
// both back and store the value in the matching field. Where a change affects other values on the
// tab, the handler calls mark_area_changed so that the tab is shown afresh from the record. The
// random, neutral and re-import commands go through ask first and do their work only when the
// matching OK command arrives.
constexpr int PARK_VIEWS_ROW_HEIGHT = 20, PARK_VIEWS_EDIT_LENGTH = 50, PARK_VIEWS_PICTURE_AREA = 642;
constexpr double FACTOR_LIMIT = 5.0;
// The index is also the index into the park's distances and wall_heights and the extra of their
// edits, so the order from left to right must stay as the records have it; Center Field is 3.
constexpr const char *const DIRECTIONS[PARK_DIRECTIONS] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                                           "Right-Center", "Right Field", "Right Line"};

// The handlers call this before they look at the command, so the source may well be a button or a
// list. Such a source gets a literal instead of null, and the caller can read the first character
// at once.
const char *edit_text(WM_SCREEN_OBJECT *source)
{
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    return edit ? edit->get_text() : "";
}

// Edits fire on every change, the split factors on ENTER only.
WM_TEXT_EDIT *new_edit(int32_t command, const std::string &text, intptr_t extra = 0, bool live = true)
{
    // The extra comes back to the handler with the command and tells edits of the same command
    // apart, for example the seven distances.
    auto *edit = new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100, PARK_VIEWS_EDIT_LENGTH,
                                  text.c_str(), extra);
    // An edit whose handler rebuilds the tab must not be live, or the tab would be rebuilt under
    // the user at each typed character.
    edit->notify_on_change = live;
    return edit;
}

WM_LIST_BOX *new_list(int32_t command)
{
    return new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                           skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, PARK_VIEWS_ROW_HEIGHT - 2, page_owner_callback, command,
                           0, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
                           skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

std::string factor_text(double value)
{
    // The returned std::string takes its own copy of the characters before the temporary result of
    // double_to_string is gone.
    return double_to_string(value, 3).c_str();
}

void label(WM_GRID *grid, int column, int row, const char *text)
{
    grid->set_cell_text(column, row, text, skin_style_set("GRID_ENTRY_LEFT"));
}

void heading(WM_GRID *grid, int row, const char *text)
{
    grid->set_cell_text(0, row, text, skin_style_set("GRID_TITLE_LEFT"));
}

// A source that is not a list box gives 0, the same as a list whose selected value is 0, so
// callers cannot tell the two apart.
intptr_t selected_value(WM_SCREEN_OBJECT *source)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    return list ? list->get_selected_value() : 0;
}

// U(n) of the park factor draw: 1..n, n + 1 only for the largest raw draw.
int draw_up_to(int n)
{
    // The product is negative and the cast cuts toward zero, so this is 1 plus the whole part of
    // the scaled draw. With n = 3, a raw draw of 0 gives 1, 16000 gives 1 + 1 = 2, and 32767 gives
    // 4, which is why callers clamp with std::min.
    return 1 - static_cast<int>(static_cast<double>(game_rand()) / 32767.0 * -n);
}

// Draws a level from 1 to 5 that leans to the middle. Each call uses up several random numbers, so
// reordering the calls changes the park that a given random sequence produces.
int draw_level()
{
    // About one time in three a coin decides between an even draw over 1 to 5 and a plain 3; this
    // is the sole way to reach the extremes 1 and 5.
    if (draw_up_to(3) == 1)
        return coin_flip() ? std::min(draw_up_to(5), 5) : 3;
    // The other two thirds give 2, 3 or 4: the clamped draw of 1 to 3 moved up by one.
    return std::min(draw_up_to(3), 3) + 1;
}

}  // namespace

// Lays the grid out from top to bottom with a running row number, so a new line goes in where it
// should appear and has to advance row. The column widths are set again whenever the next rows
// need another number of columns.
void PARK_PAGE::create_profile_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    // This is the grid's last pixel column, with the rest left for the picture. A content width of
    // 1000 gives 1000 - 642 - 1 = 357, and the picture area starts at 360, which leaves exactly
    // 640 columns. In a narrow window the grid keeps 40.
    const int right = std::max(40, content->width - PARK_VIEWS_PICTURE_AREA) - 1;
    const int rows = std::max(1, content->height / PARK_VIEWS_ROW_HEIGHT);
    left_grid = create_simple_grid_with_background(content, 0, 0, right, content->height - 1, 1, nullptr,
                                                   static_cast<int16_t>(rows), skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    // Without the grid the picture area is not made either.
    if (!left_grid)
        return;
    WM_GRID *grid = left_grid;
    grid->maximum_row_count = -1;
    static constexpr int16_t TWO[] = {1, 1};
    static constexpr int16_t THREE[] = {1, 1, 1};
    // The selector fills the first rows and returns the row where the next content goes.
    int row = add_park_selector(grid, 0);
    heading(grid, row++, "Basic Information");
    grid->set_column_widths(2, TWO);
    label(grid, 0, row, "Ballpark Name");
    grid->set_cell(1, row++, new_edit(PP_NAME, park->name.c_str()));
    label(grid, 0, row, "Type");
    WM_LIST_BOX *type = new_list(PP_TYPE);
    type->append_item("Open Ballpark", PARK_TYPE_OPEN);
    type->append_item("Retractable Roof", PARK_TYPE_RETRACTABLE);
    type->append_item("Dome", PARK_TYPE_DOME);
    // The items have to be appended before the selection, since it looks for one that carries the
    // park's value.
    type->select_item_by_value(park->type, true);
    grid->set_cell(1, row++, type);
    label(grid, 0, row, "Surface");
    WM_LIST_BOX *surface = new_list(PP_SURFACE);
    surface->append_item("Grass", 0);
    surface->append_item("Artificial Turf", 1);
    surface->select_item_by_value(park->turf, true);
    grid->set_cell(1, row++, surface);
    label(grid, 0, row, "Capacity");
    grid->set_cell(1, row++, new_edit(PP_CAPACITY, std::to_string(park->capacity)));
    label(grid, 0, row, "Location Lat.");
    grid->set_cell(1, row++, new_edit(PP_LATITUDE, double_to_string(park->latitude, 13).c_str()));
    label(grid, 0, row, "Location Long.");
    grid->set_cell(1, row++, new_edit(PP_LONGITUDE, double_to_string(park->longitude, 13).c_str()));
    grid->set_column_widths(1, nullptr);
    heading(grid, row++, "Ballpark Factors (Hit ENTER after editing)");
    grid->set_column_widths(2, TWO);
    // The two overall factors have no command because handle_profile works them out from the left-
    // and right-handed ones; an edit for them would be overwritten by the next split entry.
    const struct {
        const char *name;
        int32_t command;   // 0: shown only
        double value;
    } factors[] = {{"AVG Overall", 0, park->avg},         {"AVG LHB", PP_AVG_LHB, park->avg_l},
                   {"AVG RHB", PP_AVG_RHB, park->avg_r},   {"Doubles", PP_DOUBLES, park->d},
                   {"Triples", PP_TRIPLES, park->t},       {"Home Runs Overall", 0, park->hr},
                   {"Home Runs LHB", PP_HR_LHB, park->hr_l}, {"Home Runs RHB", PP_HR_RHB, park->hr_r}};
    for (const auto &factor : factors) {
        label(grid, 0, row, factor.name);
        if (factor.command == 0)
            label(grid, 1, row++, factor_text(factor.value).c_str());
        else
            grid->set_cell(1, row++, new_edit(factor.command, factor_text(factor.value), 0,
                                              factor.command == PP_DOUBLES || factor.command == PP_TRIPLES));
    }
    grid->set_column_widths(3, THREE);
    for (int column = 0; column < 3; ++column)
        grid->set_cell_text(column, row, column == 0 ? "Direction" : column == 1 ? "Distance (ft)" : "Wall Height (ft)",
                            skin_style_set("GRID_TITLE_LEFT"));
    ++row;
    for (int direction = 0; direction < PARK_DIRECTIONS; ++direction) {
        label(grid, 0, row, DIRECTIONS[direction]);
        // The direction travels as extra, and handle_profile uses it as the array index.
        grid->set_cell(1, row, new_edit(PP_DISTANCE, std::to_string(park->distances[direction]), direction));
        grid->set_cell(2, row++, new_edit(PP_WALL_HEIGHT, std::to_string(park->wall_heights[direction]), direction));
    }
    content->add_child(grid, true);
    add_picture_area(right + 3, false);
}

// Puts the current park's weather on the left, and on the right the weather records of one nation,
// each a button that copies its data to the park.
void PARK_PAGE::create_weather_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    // The halves leave a gap of two pixels: with a width of 1000, half is 498, the left grid
    // covers 0 to 497 and the right one 500 to 999.
    const int half = content->width / 2 - 2;
    const int rows = std::max(1, content->height / PARK_VIEWS_ROW_HEIGHT);
    left_grid = create_simple_grid_with_background(content, 0, 0, half - 1, content->height - 1, 1, nullptr,
                                                   static_cast<int16_t>(rows), skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    right_grid = create_simple_grid_with_background(content, half + 2, 0, content->width - 1, content->height - 1, 1,
                                                    nullptr, static_cast<int16_t>(rows), skin_style_set("GRID"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
    if (!left_grid || !right_grid)
        return;
    left_grid->maximum_row_count = right_grid->maximum_row_count = -1;
    static constexpr int16_t THREE[] = {1, 1, 1};
    static constexpr int16_t TWO[] = {1, 1};
    WM_GRID *grid = left_grid;
    int row = add_park_selector(grid, 0);
    grid->set_column_widths(3, THREE);
    grid->set_cell_text(0, row, "Month", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(1, row, "AVG Temperature \xB0" "F", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(2, row++, "AVG Chance of Rain (%)", skin_style_set("GRID_TITLE_LEFT"));
    for (int month = 0; month < PARK_MONTHS; ++month) {
        // Months count from 0 in the park's arrays and in extra, but from 1 in get_month_name.
        label(grid, 0, row, get_month_name(month + 1, true).c_str());
        grid->set_cell(1, row, new_edit(PP_TEMPERATURE, std::to_string(park->temperature[month]), month));
        grid->set_cell(2, row++, new_edit(PP_RAIN, std::to_string(park->rain[month]), month));
    }
    grid->set_column_widths(2, TWO);
    label(grid, 0, row, "Average Wind Speed (MPH)");
    grid->set_cell(1, row++, new_edit(PP_WIND, std::to_string(park->wind)));
    label(grid, 0, row, "Average Wind Direction");
    WM_LIST_BOX *directions = new_list(PP_WIND_DIRECTION);
    // The item value is the direction code itself, which handle_weather stores unchanged in
    // wind_direction.
    for (int direction = 0; direction < 8; ++direction)
        directions->append_item(get_wind_direction_text(direction, true).c_str(), direction);
    directions->select_item_by_value(park->wind_direction, true);
    grid->set_cell(1, row++, directions);
    content->add_child(grid, true);

    WORLD *world = app_state.database->world.get();
    grid = right_grid;
    row = 0;
    heading(grid, row++, "Select Weather Data (will overwrite current ballpark weather data!)");
    grid->set_column_widths(2, TWO);
    label(grid, 0, row, "Select Nation");
    WM_LIST_BOX *nations = new_list(PP_WEATHER_NATION);
    if (world) {
        // This reorders the world's own list, not a copy, so a position in nations taken before
        // this build may mean another nation afterwards. Entries that are null or lack a short
        // name compare as equal to anything.
        world->nations.sort([](const NATION *left, const NATION *right) {
            if (!left || !right || left->short_name.length() == 0 || right->short_name.length() == 0)
                return 0;
            return compare_text_accent_folded(left->short_name.c_str(), right->short_name.c_str(), true);
        });
        // The id lookups sort the list back before they search it.
        world->nations_sorted_by_id = 0;
        for (int32_t i = 0; i < world->nations.count(); ++i)
            if (const NATION *nation = world->nations.get(i)) {
                WM_BUTTON *item = nations->append_item(nation->name.c_str(), nation->id);
                if (item && nation->flag_image.has_pixels())
                    item->set_image(&nation->flag_image);
            }
    }
    nations->select_item_by_value(weather_nation_id, true);
    grid->set_cell(1, row++, nations);
    grid->set_column_widths(1, nullptr);
    const DATABASE *shown = app_state.database;
    for (int32_t i = 0; i < shown->weather.count(); ++i) {
        const WEATHER *record = shown->weather.get(i);
        // Just the records of the nation chosen above are listed; weather_nation_id belongs to the
        // page, not to the park.
        if (!record || record->deleted || record->nation_id != weather_nation_id)
            continue;
        std::string caption;
        // Empty parts are left out together with their comma, so a city without a state reads
        // "City, Nation" and not "City, , Nation".
        for (const char *part : {record->city_name.c_str(), record->state_name.c_str(),
                                 world ? world->get_nation_name(record->nation_id) : ""})
            if (part && *part)
                caption += (caption.empty() ? "" : ", ") + std::string(part);
        // The button carries the record's id, not its row, because the filter above makes rows and
        // records differ.
        grid->set_cell_button(0, row++, caption.c_str(), skin_style_set("TABLE_CELL_BUTTON"), page_owner_callback,
                              PP_COPY_WEATHER, record->id, BUTTON_ON_RELEASE);
    }
    content->add_child(grid, true);
    frame->add_holder_button(new WM_BUTTON(PP_REIMPORT_WEATHER, page_owner_callback, 0, 0, 99, 19,
                                           skin_style_set("PANEL_BUTTON"), "Re-Import Weather Database"));
}

// The text and its number are read once for all cases; a command that comes from a list or a
// button simply doesn't use them.
int PARK_PAGE::handle_profile(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    const char *text = edit_text(source);
    const bool has_text = *text != '\0';
    const double value = std::atof(text);
    switch (command) {
    case PP_NAME:
        // An emptied field keeps the old name, so clearing the edit to type a new one never leaves
        // the park nameless.
        if (has_text)
            park->name.set(text);
        return PMC_NOTHING;
    case PP_TYPE:
        park->type = static_cast<int16_t>(selected_value(source));
        return PMC_NOTHING;
    case PP_SURFACE:
        park->turf = selected_value(source) == 1 ? 1 : 0;
        return PMC_NOTHING;
    case PP_AVG_LHB:
    case PP_AVG_RHB:
    case PP_HR_LHB:
    case PP_HR_RHB: {
        // Both limits are exclusive: 0 and 5 are refused, 4.999 is taken. Text that is no number
        // becomes 0 in atof and is refused as well.
        if (has_text && value > 0 && value < FACTOR_LIMIT) {
            double &field = command == PP_AVG_LHB ? park->avg_l
                            : command == PP_AVG_RHB ? park->avg_r
                            : command == PP_HR_LHB  ? park->hr_l
                                                    : park->hr_r;
            field = value;
            // The overall values weigh the right-handed side at 65 percent. With 1.1 for right and
            // 0.9 for left, the result is 0.715 + 0.315 = 1.03. Code that changes a split factor
            // has to renew these too.
            park->avg = 0.65 * park->avg_r + 0.35 * park->avg_l;
            park->hr = 0.65 * park->hr_r + 0.35 * park->hr_l;
        }
        // A refused value shows the stored one again.
        mark_area_changed();
        return PMC_NOTHING;
    }
    case PP_DOUBLES:
    case PP_TRIPLES:
        // These edits are live, so half-typed text arrives here: on the way to 0.95, "0" is
        // refused, then 0.9 and 0.95 are stored. No rebuild follows, which would disturb the
        // typing.
        if (has_text && value > 0 && value < FACTOR_LIMIT)
            (command == PP_DOUBLES ? park->d : park->t) = value;
        return PMC_NOTHING;
    case PP_DISTANCE:
    case PP_WALL_HEIGHT:
        // The extra is checked before it serves as an index into the seven entries.
        if (has_text && extra >= 0 && extra < PARK_DIRECTIONS)
            (command == PP_DISTANCE ? park->distances : park->wall_heights)[extra] =
                static_cast<int16_t>(std::atoi(text));
        return PMC_NOTHING;
    case PP_CAPACITY:
        if (has_text)
            park->capacity = std::atoi(text);
        return PMC_NOTHING;
    case PP_LATITUDE:
        if (has_text)
            park->latitude = value;
        return PMC_NOTHING;
    case PP_LONGITUDE:
        if (has_text)
            park->longitude = value;
        return PMC_NOTHING;
    case PP_RANDOMIZE:
        ask("ARE YOU SURE? This will assign random park factors and dimensions to this ballpark.", PP_RANDOMIZE_OK);
        return PMC_NOTHING;
    case PP_RANDOMIZE_OK:
        randomize_park();
        mark_area_changed();
        // The OK command comes from the question box, so the return code takes that box off the
        // dialog stack.
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case PP_NEUTRAL:
        ask("ARE YOU SURE? This will assign neutral park factors to all ballparks in the database.", PP_NEUTRAL_OK);
        return PMC_NOTHING;
    case PP_NEUTRAL_OK:
        // All eight factors are set here, the overall ones included, because this path bypasses
        // the weighting above. The result agrees with it: 0.65 + 0.35 = 1.
        for (int32_t i = 0; i < app_state.database->parks.count(); ++i)
            if (PARK *entry = app_state.database->parks.get(i))
                entry->avg = entry->avg_l = entry->avg_r = entry->d = entry->t = entry->hr = entry->hr_r =
                    entry->hr_l = 1.0;
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;
    }
}

// Chooses the levels for create_random_park, with the distances often tied to the factors.
void PARK_PAGE::randomize_park()
{
    const int factor_level = draw_level();
    const int wall_level = draw_level();
    // Half of the time the distance level mirrors the factor level, so factor level 5 goes with
    // distance level 1. A quarter of the time it is drawn from 2 to 4 by itself, and in the last
    // quarter it stays 0.
    int distance_level = 0;
    if (coin_flip())
        distance_level = 6 - factor_level;
    else if (coin_flip())
        distance_level = std::min(draw_up_to(3), 3) + 1;
    park->create_random_park(0, 0, factor_level, distance_level, wall_level, false, app_state.database);
}

// Works like handle_profile, for the fields of the weather tab.
int PARK_PAGE::handle_weather(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    const char *text = edit_text(source);
    const bool has_text = *text != '\0';
    DATABASE *shown = app_state.database;
    switch (command) {
    case PP_TEMPERATURE:
    case PP_RAIN:
        if (has_text && extra >= 0 && extra < PARK_MONTHS)
            (command == PP_TEMPERATURE ? park->temperature : park->rain)[extra] = static_cast<int16_t>(std::atoi(text));
        return PMC_NOTHING;
    case PP_WIND:
        if (has_text)
            park->wind = static_cast<int16_t>(std::atoi(text));
        return PMC_NOTHING;
    case PP_WIND_DIRECTION:
        park->wind_direction = static_cast<int16_t>(selected_value(source));
        return PMC_NOTHING;
    case PP_COPY_WEATHER: {
        // Record ids count from 1 in list order, so id 5 is found at index 4. An id outside the
        // list gives null and leaves the park as it is.
        const WEATHER *record = extra >= 1 && extra <= shown->weather.count()
                                    ? shown->weather.get(static_cast<int32_t>(extra) - 1)
                                    : nullptr;
        if (record) {
            // The whole arrays are copied, so the park's must be at least as long as the record's.
            // The wind speed comes along, while the park's wind direction stays.
            std::copy(std::begin(record->temperature), std::end(record->temperature), park->temperature);
            std::copy(std::begin(record->rain), std::end(record->rain), park->rain);
            park->wind = record->wind;
        }
        mark_area_changed();
        return PMC_NOTHING;
    }
    case PP_WEATHER_NATION:
        weather_nation_id = static_cast<int32_t>(selected_value(source));
        // The record buttons depend on the nation, so the tab has to be built again.
        mark_area_changed();
        return PMC_NOTHING;
    case PP_REIMPORT_WEATHER:
        ask("ARE YOU SURE? This will import the complete weather database from the file "
            "\\data\\database\\weather.txt, and assign the proper weather data to all ballparks.",
            PP_REIMPORT_WEATHER_OK);
        return PMC_NOTHING;
    case PP_REIMPORT_WEATHER_OK:
        // The table must be loaded before the loop, since each park then takes its weather from it
        // by city. This replaces hand-edited weather in every park, not just the one shown.
        load_weather_table(shown);
        for (int32_t i = 0; i < shown->parks.count(); ++i)
            if (PARK *entry = shown->parks.get(i))
                entry->set_weather_from_city(shown);
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;
    }
}
