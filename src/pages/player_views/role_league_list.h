// role_league_list.h - the player page's choice of the league a pitcher's
// suggested role is judged in: a list of the world's leagues whose pick
// goes to the page, and the label the page writes the role into.
#pragma once

#include <cstdint>

class WM_LIST_BOX;
class WM_SCRIPT;

struct ROLE_LEAGUE_CHOICE {
    int32_t role_league = 0;   // the league picked, 0 none
    intptr_t command = 513;    // sent to the page; the list box is the source
    WM_SCRIPT *label = nullptr;   // left by the view that shows the choice
};

// The first item with value 0, then every active league of the world in
// list order as "ABBR (level)" with its id; the choice's league is picked.
WM_LIST_BOX *make_role_league_list(const char *first_item, const ROLE_LEAGUE_CHOICE &choice);
// The empty role label in GRID_ENTRY_LEFT, kept in the choice.
WM_SCRIPT *make_role_label(ROLE_LEAGUE_CHOICE &choice);
