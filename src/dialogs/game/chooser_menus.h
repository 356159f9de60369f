// chooser_menus.h - the drop-down menus the person and team editors pick a
// city of a nation and a nation of the world from.
#pragma once

#include <cstdint>

class NATION;
class PERSON;
class TEAM;
class VOND_STRING;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

// The most matches a city search lists; one more tells the search was cut.
constexpr int CITY_CHOOSER_MAX_MATCHES = 100;

// Fills the menu with the cities of the nation that match the search text
// (contained in the name, accents and case ignored), or with the current
// city when the text is empty. The current city is the person's city of
// birth, else the team's city; a single match becomes it at once and is
// written back, emptying the search field. The search text is emptied.
// Every item's value is a city id, 0 for the items that are no city.
// Without a loaded league, nation, search field, or both person and team,
// the menu stays empty and nothing is written.
void fill_city_chooser_menu(VOND_STRING *search_text, PERSON *person, TEAM *team,
                            NATION *nation, WM_LIST_BOX *menu, WM_TEXT_EDIT *search_field);

// Fills the menu with "(Unknown)" (-1), the nations of baseball quality 5
// or more, a separator and every nation, each with its flag; captions are
// names sorted by short name (name mode) or demonyms sorted by demonym.
// The world's nation list is left in that order. Selects the first item of
// the nation id quietly.
void fill_nation_chooser_menu(WM_LIST_BOX *menu, int32_t nation_id, bool name_mode);
