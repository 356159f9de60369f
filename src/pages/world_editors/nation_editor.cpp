// nation_editor.cpp - the commissioner's editing on the nation page: the
// "Nation Editor" tab, new nations, and the state and city dialogs.
#include "pages/world_editors/nation_page.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "model/ratings/loaded_league.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "app/utility_functions.h"

namespace {

constexpr int EDITOR_ROW_HEIGHT = 20, EDIT_LENGTH = 50;
constexpr int32_t LANGUAGE_ID_LIMIT = 39, SKIPPED_LANGUAGE_ID = 33;
constexpr int32_t NEW_NATION_LANGUAGE = 0, NEW_NATION_ETHNICITY = 4, NEW_NATION_ETHNICITY_SHARE = 1000;
constexpr int32_t NATION_ID_LIMIT = 999;
constexpr int ALTITUDE_MINIMUM = -128, ALTITUDE_MAXIMUM = 127;

void error_box(const char *text)
{
    show_help_box(0, AREA_CONTENT, "Error", text);
}

std::string number_text(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

const char *nation_edit_text(WM_SCREEN_OBJECT *source)
{
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    return edit ? edit->get_text() : "";
}

// The entry's text, trimmed at both ends; empty for a missing entry.
std::string entry(ENTER_MULTI_TEXT_DIALOG *dialog, int32_t index)
{
    VOND_STRING value;
    if (!ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, dialog, index))
        return "";
    value.trim();
    return value.c_str();
}

// The state's abbreviation when the entry is empty: the name's first three
// characters in capitals, none for a shorter name.
std::string default_abbreviation(const std::string &name, const std::string &abbreviation)
{
    if (!abbreviation.empty())
        return abbreviation;
    if (name.size() < 3)
        return "";
    std::string made = name.substr(0, 3);
    for (char &c : made)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return made;
}

WM_TEXT_EDIT *nation_new_edit(int32_t command, const char *text, intptr_t extra)
{
    return new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100, EDIT_LENGTH, text,
                            extra);
}

WM_LIST_BOX *nation_new_list(int32_t command, intptr_t extra)
{
    return new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                           skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 99, EDITOR_ROW_HEIGHT - 1, page_owner_callback,
                           command, extra, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                           skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"), skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

}  // namespace

void NATION_PAGE::create_editor_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int rows = std::max(1, content->height / EDITOR_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, content->width / 2 - 1, content->height - 1, 1,
                                                       nullptr, static_cast<int16_t>(rows), skin_style_set("GRID"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    static constexpr int16_t HALVES[] = {1, 1};
    static constexpr int16_t LANGUAGE_ROW[] = {3, 2, 1};
    int row = 0;
    grid->set_cell_text(0, row++, "Basic Information", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(2, HALVES);
    const struct {
        const char *label;
        int32_t command;
        std::string value;
    } fields[] = {{"Nation Name", NP_NATION_NAME, nation->name.c_str()},
                  {"Nation Abbreviation", NP_NATION_ABBREVIATION, nation->abbreviation.c_str()},
                  {"Nationality", NP_NATIONALITY, nation->demonym.c_str()},
                  {"Population", NP_POPULATION, std::to_string(nation->population)}};
    for (const auto &field : fields) {
        grid->set_cell_text(0, row, field.label, skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell(1, row++, nation_new_edit(field.command, field.value.c_str(), 0));
    }
    grid->set_cell_text(0, row, "Baseball Program", skin_style_set("GRID_ENTRY_LEFT"));
    WM_LIST_BOX *quality = nation_new_list(NP_BASEBALL_PROGRAM, 0);
    for (int value = 0; value <= 5; ++value)
        quality->append_item(UTILITY_FUNCTIONS::get_rating_word(value), value);
    quality->select_item_by_value(nation->baseball_quality, true);
    grid->set_cell(1, row++, quality);
    grid->set_column_widths(1, nullptr);
    grid->set_cell_text(0, row++, "Language Information (last column is ratio)", skin_style_set("GRID_TITLE_LEFT"));
    for (int32_t i = 0; i < nation->get_language_count(); ++i) {
        const int32_t language_id = nation->get_language_id_at(i);
        grid->set_column_widths(3, LANGUAGE_ROW);
        grid->set_cell_text(0, row, ("Language / Name Origin #" + std::to_string(i + 1)).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        WM_LIST_BOX *languages = nation_new_list(NP_LANGUAGE, language_id);
        for (int32_t l = 0; l < get_loaded_world()->languages.count(); ++l)
            if (const WORLD_LANGUAGE *language = get_loaded_world()->languages.get(l))
                languages->append_item(language->name.c_str(), language->language_id);
        languages->select_item_by_value(language_id, true);
        grid->set_cell(1, row, languages);
        grid->set_cell(2, row++, nation_new_edit(NP_LANGUAGE_SHARE, std::to_string(nation->get_language_share_at(i)).c_str(),
                                          language_id));
    }
    content->add_child(grid, true);
    for (const auto &[caption, command] : {std::pair{"Add a language", NP_ADD_LANGUAGE}, std::pair{"Add a new nation", NP_ADD_NATION}})
        if (auto *button = new WM_BUTTON(command, page_owner_callback, 0, 0, 99, EDITOR_ROW_HEIGHT - 1, skin_style_set("PANEL_BUTTON"), caption);
            frame->add_holder_button(button))
            holder_buttons.push_back(button);
}

int NATION_PAGE::handle_editor(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    if (!nation)
        return PMC_NOTHING;
    const auto value = static_cast<int32_t>(extra);
    switch (command) {
    case NP_NATION_NAME:
        nation->name.set(nation_edit_text(source));
        return PMC_NOTHING;
    case NP_NATION_ABBREVIATION:
        nation->abbreviation.set(nation_edit_text(source));
        return PMC_NOTHING;
    case NP_NATIONALITY:
        nation->demonym.set(nation_edit_text(source));
        return PMC_NOTHING;
    case NP_POPULATION:
        nation->population = std::atoi(nation_edit_text(source));
        return PMC_NOTHING;
    case NP_BASEBALL_PROGRAM:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source)) {
            nation->baseball_quality = static_cast<int32_t>(list->get_selected_value());
            nation->update_quality_total();
        }
        return PMC_NOTHING;
    case NP_LANGUAGE:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source)) {
            const auto chosen = static_cast<int32_t>(list->get_selected_value());
            if (!nation->has_language(chosen) && nation->language_shares)
                nation->language_shares->replace_language(value, chosen);
        }
        return PMC_REBUILD_PAGE;
    case NP_LANGUAGE_SHARE:
        nation->set_language_share(value, std::atoi(nation_edit_text(source)));
        return PMC_NOTHING;
    case NP_ADD_LANGUAGE:
        for (int32_t id = 0; id <= LANGUAGE_ID_LIMIT; ++id)
            if (id != SKIPPED_LANGUAGE_ID && !nation->has_language(id)) {
                nation->set_language_share(id, 0);
                break;
            }
        return PMC_REBUILD_PAGE;
    case NP_ADD_NATION: {
        VOND_STRING title, text;
        title.set("Question");
        text.set("ARE YOU SURE? This will add a new nation. Keep in mind that nations can not deleted!");
        show_ok_cancel_box(this, NP_ADD_NATION_OK, title, text, -1, -5);
        return PMC_NOTHING;
    }
    case NP_ADD_NATION_OK:
        return add_nation();
    case NP_ADD_STATE:
    case NP_EDIT_STATE:
        open_state_dialog(command == NP_EDIT_STATE);
        return PMC_NOTHING;
    case NP_ADD_STATE_OK:
    case NP_EDIT_STATE_OK:
        return finish_state_dialog(command == NP_EDIT_STATE_OK);
    case NP_ADD_CITY:
    case NP_EDIT_CITY:
        open_city_dialog(command == NP_EDIT_CITY);
        return PMC_NOTHING;
    case NP_ADD_CITY_OK:
    case NP_EDIT_CITY_OK:
        return finish_city_dialog(command == NP_EDIT_CITY_OK);
    case NP_ADD_STATE_CANCEL:
    case NP_EDIT_STATE_CANCEL:
    case NP_ADD_CITY_CANCEL:
    case NP_EDIT_CITY_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;   // the dialogs' "Help" among them
    }
}

int NATION_PAGE::add_nation()
{
    WORLD *shown = get_loaded_world();
    auto made = std::make_unique<NATION>();
    NATION *added = made.get();
    if (!shown || !shown->add_nation(std::move(made)))
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The smallest id no nation holds, the new one's own included.
    for (int32_t id = 1; id <= NATION_ID_LIMIT; ++id)
        if (!shown->get_nation(id)) {
            added->id = id;
            shown->nations_sorted_by_id = 0;
            break;
        }
    nation = added;
    nation_id = added->id;
    added->name.set("New Nation");
    added->abbreviation.set("NN");
    added->demonym.set("Nationals");
    added->set_language_share(NEW_NATION_LANGUAGE, 100);
    added->set_ethnicity_share(NEW_NATION_ETHNICITY, NEW_NATION_ETHNICITY_SHARE);
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

void NATION_PAGE::open_state_dialog(bool editing)
{
    if (editing && !selected_state)
        return;
    const std::string title = editing ? "Edit State (#" + std::to_string(selected_state->id) + ")" : "Add state";
    auto *dialog = new ENTER_MULTI_TEXT_DIALOG(
        0, title.c_str(), 0, editing ? NP_EDIT_STATE_HELP : NP_ADD_STATE_HELP, 0,
        editing ? NP_EDIT_STATE_OK : NP_ADD_STATE_OK, 0, editing ? NP_EDIT_STATE_CANCEL : NP_ADD_STATE_CANCEL, 0,
        page_owner_callback);
    dialog->add_entry("Name", editing ? selected_state->name.c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Abbreviation", editing ? selected_state->abbreviation.c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Time zone", editing ? number_text(selected_state->get_time_zone()).c_str() : "99",
                      MULTI_TEXT_FIELD);
    observes_dst_dialog = dialog;
    add_observes_dst_entry(editing && selected_state->get_observes_dst());
    dialog->setup();
    dialog->remember_in(&nation_page_input_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

void NATION_PAGE::open_city_dialog(bool editing)
{
    if (editing && !selected_city) {
        error_box("Please select a city to edit.");
        return;
    }
    auto *dialog = new ENTER_MULTI_TEXT_DIALOG(
        0, editing ? "Edit city" : "Add city", 0, editing ? NP_EDIT_CITY_HELP : NP_ADD_CITY_HELP, 0,
        editing ? NP_EDIT_CITY_OK : NP_ADD_CITY_OK, 0, editing ? NP_EDIT_CITY_CANCEL : NP_ADD_CITY_CANCEL, 0,
        page_owner_callback);
    const CITY *city = editing ? selected_city : nullptr;
    const STATE *state = city ? city->state : selected_state;
    dialog->add_entry("Name", city ? city->name.c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("State", state ? state->name.c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Population", city ? std::to_string(city->population).c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Latitude", city ? number_text(city->latitude).c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Longitude", city ? number_text(city->longitude).c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Altitude", city ? std::to_string(city->altitude).c_str() : "", MULTI_TEXT_FIELD);
    dialog->add_entry("Time zone", city ? number_text(city->get_time_zone()).c_str() : "99", MULTI_TEXT_FIELD);
    observes_dst_dialog = dialog;
    add_observes_dst_entry(city && city->get_observes_dst());
    dialog->setup();
    dialog->remember_in(&nation_page_input_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

int NATION_PAGE::finish_state_dialog(bool editing)
{
    auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(nation_page_input_dialog);
    if (!dialog)
        return PMC_NOTHING;
    if (editing && !selected_state) {
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    const std::string name = entry(dialog, 0);
    if (name.empty()) {
        error_box("Please enter a name for the state.");
        return PMC_NOTHING;
    }
    std::unique_ptr<STATE> made;
    STATE *state = selected_state;
    if (!editing) {
        made = std::make_unique<STATE>();
        state = made.get();
    }
    state->name.set(name.c_str());
    state->abbreviation.set(default_abbreviation(name, entry(dialog, 1)).c_str());
    state->set_time_zone(static_cast<float>(std::atof(entry(dialog, 2).c_str())));
    state->observes_dst = entry(dialog, 3) == "1" ? 1 : 0;
    if (made) {
        if (!get_loaded_world() || !get_loaded_world()->add_state(std::move(made), nation))
            return PMC_REMOVE_FROM_DIALOG_STACK;
        selected_state = state;
    }
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int NATION_PAGE::finish_city_dialog(bool editing)
{
    auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(nation_page_input_dialog);
    if (!dialog)
        return PMC_NOTHING;
    WORLD *shown = get_loaded_world();
    if (editing && (!selected_city || !shown || !nation)) {
        error_box("Invalid nation object.");
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    const std::string name = entry(dialog, 0);
    if (name.empty()) {
        error_box("Please enter a name for the city.");
        return PMC_NOTHING;
    }
    if (!shown || !nation) {
        error_box("Invalid nation object.");
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    STATE *state = shown->get_state(shown->get_state_id_by_name_in_nation(entry(dialog, 1).c_str(), nation->id));
    if (!state) {
        error_box(editing ? "Please enter a valid state."
                          : "State not found! Please enter the name of an existing state or cancel.");
        return PMC_NOTHING;
    }
    // An altitude beyond what its 8-bit field holds is refused, not wrapped.
    const int altitude = std::atoi(entry(dialog, 5).c_str());
    if (altitude < ALTITUDE_MINIMUM || altitude > ALTITUDE_MAXIMUM) {
        error_box("Please enter an altitude from -128 to 127.");
        return PMC_NOTHING;
    }
    std::unique_ptr<CITY> made;
    CITY *city = selected_city;
    if (!editing) {
        made = std::make_unique<CITY>();
        city = made.get();
    }
    city->name.set(name.c_str());
    city->population = std::atoi(entry(dialog, 2).c_str());
    city->latitude = std::atof(entry(dialog, 3).c_str());
    city->longitude = std::atof(entry(dialog, 4).c_str());
    city->altitude = static_cast<int8_t>(altitude);
    city->set_time_zone(static_cast<float>(std::atof(entry(dialog, 6).c_str())));
    city->observes_dst = entry(dialog, 7) == "1" ? 1 : 0;
    if (made) {
        if (!shown->add_city(std::move(made), nation, state))
            return PMC_REMOVE_FROM_DIALOG_STACK;
        selected_city = city;
    } else {
        city->state = state;
    }
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}
