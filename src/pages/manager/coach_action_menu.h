// coach_action_menu.h - the menu a coach link's right click and the coach
// page's "Action" button open: his page, the coach shortlist, the manager's
// staff slots, the release and, for a commissioner, the delete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/floating_menu.h"

class COACH;

// The action codes. The appointments are 210 + the staff slot.
enum COACH_ACTION : int32_t {
    COACH_ACTION_OPEN_PAGE = 201,
    COACH_ACTION_SHORTLIST = 202,
    COACH_ACTION_UNSHORTLIST = 203,
    COACH_ACTION_RELEASE = 204,
    COACH_ACTION_APPOINT_FIRST = 209,
    COACH_ACTION_APPOINT_LAST = 300,
    COACH_ACTION_DELETE = 301,
};
constexpr int32_t coach_appoint_code(int slot)
{
    return 210 + slot;
}

// What the menu offers for a coach and the active human manager, and each
// action carried out. Every action re-checks its right when chosen.
class COACH_ACTION_BASE {
public:
    explicit COACH_ACTION_BASE(int32_t coach_id);
    virtual ~COACH_ACTION_BASE() = default;

    COACH *get_coach() const;
    bool offers(int32_t code) const;
    std::string label(int32_t code) const;
    // The page-manager code; 0 when the action is refused.
    int run(int32_t code);
    static int action_callback(WM_SCREEN_OBJECT *source, intptr_t base, intptr_t code);

    int32_t coach_id = 0;
};

class COACH_ACTION_MENU : public WM_FLOATING_MENU, public COACH_ACTION_BASE {
public:
    COACH_ACTION_MENU(int x, int y, int32_t coach_id);

    // The codes in the order they were added, and those of "Appoint as...".
    std::vector<int32_t> menu_codes, appoint_codes;
};

// The menu at the pointer; -1011's member.
int open_coach_action_menu_at_pointer(WM_SCREEN_OBJECT *source, intptr_t coach_id);
void install_coach_action_menu();
