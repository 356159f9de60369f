// preferences_lists.h - the items of each preferences list and the setting
// in effect that each list shows.
#pragma once

#include <cstdint>
#include <span>

#include "dialogs/game/preferences_dialog.h"

struct PREF_ITEM {
    const char *caption;
    int32_t value;
};

// The fixed items of the list (none for the skin and starting page lists,
// whose items come from the installation and the page links).
std::span<const PREF_ITEM> preference_items(PREF_LIST which);
// The value the list shows for the settings in effect: the setting itself,
// or the item's value it maps to (the delimiter, the face mode by position).
int32_t preference_in_effect(PREF_LIST which);
// Selects that value quietly; without such an item the first stays chosen.
void select_setting_in_effect(WM_LIST_BOX *box, PREF_LIST which);
// The list's name in the error boxes ("trace_mode" for "trace_mode_list_box").
const char *preference_list_name(PREF_LIST which);
