// chooser_menus.cpp - the city search and the nation list of the editors'
// menus.
#include "dialogs/game/chooser_menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/geography_comparisons.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/text_routines.h"

namespace {

// Fills two kinds of drop-down menu from the loaded world: the cities of one nation, found by a
// search text, and the nations themselves. Both fillers empty the menu first, so an early return
// leaves no items of an earlier call behind. The city filler also changes its arguments: it uses
// up the search text and writes the resulting city id back to the person or team. The nation
// filler re-sorts the world's own nation list before reading it.
constexpr int NATION_TOP_QUALITY = 5;

void empty_menu(WM_LIST_BOX *menu)
{
    if (WM_FLOATING_MENU *popup = menu->get_popup())
        popup->clear_items();
    menu->position_popup();
    menu->init_list_mode();
}

WORLD *chooser_loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// The city's name, then ", " and its state's name when it has one with a
// name.
std::string display_name(const CITY &city)
{
    return city.get_name_with_state();
}

// Walks the nation's cities in stored order; stops once one more than the
// listed maximum matched, so a huge nation costs no more than its walk.
std::vector<CITY *> find_matches(const NATION &nation, const char *text)
{
    std::vector<CITY *> matches;
    for (CITY *city : nation.cities) {
        if (!city || find_text_position_ignore_case(city->name.c_str(), text) < 0)
            continue;
        matches.push_back(city);
        if (int(matches.size()) > CITY_CHOOSER_MAX_MATCHES)
            break;
    }
    return matches;
}

void list_matches(WM_LIST_BOX *menu, std::vector<CITY *> *matches, const NATION &nation)
{
    menu->append_item("(Select city)", 0);
    // find_matches stops at one match over the maximum, so a count of 101 is the sign that the
    // walk ended early.
    const bool was_cut = int(matches->size()) > CITY_CHOOSER_MAX_MATCHES;
    // Sorting comes after the cut, so a cut list holds the first matches in stored order, not the
    // first by name. Cities that compare equal keep their stored order.
    std::stable_sort(matches->begin(), matches->end(), [](const CITY *left, const CITY *right) {
        return compare_cities_by_name(left, right, 0) < 0;
    });
    for (const CITY *city : *matches)
        menu->append_item(display_name(*city).c_str(), city->id);
    if (was_cut) {
        const long others = long(nation.cities.size()) - long(matches->size());
        const std::string line = "(...and " + std::to_string(others) + " other cities)";
        menu->append_item(line.c_str(), 0);
    }
    menu->select_index(0, true);
}

} // namespace

void fill_city_chooser_menu(VOND_STRING *search_text, PERSON *person, TEAM *team,
                            NATION *nation, WM_LIST_BOX *menu, WM_TEXT_EDIT *search_field)
{
    if (!menu)
        return;
    empty_menu(menu);
    WORLD *world = chooser_loaded_world();
    if (!world || !nation || !search_field || (!person && !team) || !search_text)
        return;
    // The person wins when both are given. The check above makes sure that team is set when person
    // is null.
    int32_t current_city = person ? person->city_of_birth_id : team->city_id;
    if (!search_text->is_empty()) {
        std::vector<CITY *> matches = find_matches(*nation, search_text->c_str());
        if (matches.empty()) {
            menu->append_item("No matching city found!", 0);
            menu->select_index(0, true);
        } else if (matches.size() == 1) {
            const CITY &city = *matches.front();
            // The city found is shown in the menu from now on, so the field is emptied for the
            // next search.
            search_field->set_text("");
            search_field->cursor = 0;
            menu->append_item("Clear", 0);
            // The state part stays even when empty, as the one-match line
            // has always read.
            const std::string caption = std::string(city.name.c_str()) + ", "
                                        + (city.state ? city.state->name.c_str() : "");
            menu->append_item(caption.c_str(), city.id);
            // Index 0 is "Clear", so index 1 is the city just found.
            menu->select_index(1, true);
            current_city = city.id;
        } else {
            list_matches(menu, &matches, *nation);
        }
        // With the text used up, the next call takes the other branch and shows the current city,
        // unless a new text is set.
        search_text->set("");
    } else if (const CITY *city = world->get_city_of_nation(nation->id, current_city)) {
        menu->append_item("(Clear)", 0);
        menu->append_item(display_name(*city).c_str(), city->id);
        menu->select_index(1, true);
    }
    // Only a single match has changed current_city; in the other cases this writes back the id
    // that was there before.
    if (person)
        person->city_of_birth_id = current_city;
    else
        team->city_id = current_city;
}

void fill_nation_chooser_menu(WM_LIST_BOX *menu, int32_t nation_id, bool name_mode)
{
    if (!menu)
        return;
    empty_menu(menu);
    WORLD *world = chooser_loaded_world();
    if (!world)
        return;
    world->sort_nations(name_mode ? NATION_SORT_KEY::SHORT_NAME : NATION_SORT_KEY::DEMONYM, true);
    menu->append_item("(Unknown)", -1);
    // The first pass adds only the nations of top quality, the second adds all, so a top nation
    // appears twice.
    for (int pass = 0; pass < 2; ++pass) {
        // The separator goes to the first item the second pass really adds. It stays pending while
        // nations without a caption are skipped.
        bool separator_pending = pass == 1;
        for (int32_t i = 0; i < world->nations.count(); ++i) {
            const NATION *nation = world->nations.get(i);
            if (!nation || (pass == 0 && nation->baseball_quality < NATION_TOP_QUALITY))
                continue;
            const VOND_STRING &caption = name_mode ? nation->name : nation->demonym;
            if (caption.is_empty())
                continue;
            WM_BUTTON *item = menu->add_item(caption.c_str(), separator_pending, nation->id);
            separator_pending = false;
            if (item && nation->flag_image.has_pixels())
                item->icon.copy(&nation->flag_image);
        }
    }
    // For a top nation the value occurs twice, and the entry in the upper block is the one
    // selected.
    menu->select_item_by_value(nation_id, true);
}
