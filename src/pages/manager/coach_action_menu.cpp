// coach_action_menu.cpp - the coach action menu: which actions apply to the
// coach for the active manager, their labels, and the landed operations
// they run.
#include "pages/manager/coach_action_menu.h"

#include <new>

#include "ai/staff/slots.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/input.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Decides which staff actions apply to one coach, names them and carries them out. The small
// helpers look up the active manager, his own team and the staff slot behind a code, and offers()
// and run() build their answers from them. The menu constructor asks offers() about each code and
// hangs the accepted ones on action_callback, which leads back to run(). Since run() asks offers()
// again, a menu left open cannot act on rights that have changed. Nothing is cached between calls
// except the coach id, so each answer reflects the current database.
struct COACH_ACTION_SLOT {
    int slot;
    const char *name;
};
const COACH_ACTION_SLOT COACH_ACTION_SLOTS[] = {
    {STAFF_GENERAL_MANAGER, "General Manager"}, {STAFF_MANAGER, "Manager"},
    {STAFF_BENCH_COACH, "Bench Coach"},         {STAFF_PITCHING_COACH, "Pitching Coach"},
    {STAFF_HITTING_COACH, "Hitting Coach"},     {STAFF_SCOUTING_DIRECTOR, "Scouting Director"},
    {STAFF_TEAM_DOCTOR, "Team Trainer"},
};

HUMAN_MANAGER *coach_action_human()
{
    // Null without a loaded database, so the callers below test the result before using it.
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

bool coach_action_commissioner()
{
    const HUMAN_MANAGER *human = coach_action_human();
    return human && human->is_commissioner();
}

// The manager's own team, where he may hire and release.
TEAM *coach_action_team()
{
    // A null result means no team of his own, which rules out the appointments and leaves release
    // to a commissioner.
    const HUMAN_MANAGER *human = coach_action_human();
    if (!human || human->team_id < 1 || !human->can_control_team(human->team_id))
        return nullptr;
    return app_state.database->get_team(human->team_id);
}

const COACH_ACTION_SLOT *coach_action_slot(int32_t code)
{
    // Reverses coach_appoint_code() by trying each table entry: code 213 matches an entry whose
    // slot is 3. Codes with no entry give null, which lets the menu walk the whole appointment
    // range despite its gaps.
    for (const COACH_ACTION_SLOT &slot : COACH_ACTION_SLOTS)
        if (coach_appoint_code(slot.slot) == code)
            return &slot;
    return nullptr;
}

int32_t coach_slot_holder(const TEAM &team, int slot)
{
    // The manager's id is kept in its own team field, the other slots are read through
    // get_staff_id(). Use this helper so both cases compare alike.
    return slot == STAFF_MANAGER ? team.manager : get_staff_id(team, slot);
}

}  // namespace

COACH_ACTION_BASE::COACH_ACTION_BASE(int32_t id) : coach_id(id) {}

COACH *COACH_ACTION_BASE::get_coach() const
{
    return app_state.database && coach_id > 0 ? app_state.database->get_coach(coach_id) : nullptr;
}

bool COACH_ACTION_BASE::offers(int32_t code) const
{
    const COACH *coach = get_coach();
    // A deleted coach gets no action at all, not even his page.
    if (!coach || coach->deleted)
        return false;
    const HUMAN_MANAGER *human = coach_action_human();
    const TEAM *own = coach_action_team();
    switch (code) {
    case COACH_ACTION_OPEN_PAGE:
        return true;
    case COACH_ACTION_SHORTLIST:
        // This test and the next are opposites, so with an active manager exactly one of the two
        // shortlist items appears.
        return human && !human->is_on_coach_shortlist(coach_id);
    case COACH_ACTION_UNSHORTLIST:
        return human && human->is_on_coach_shortlist(coach_id);
    case COACH_ACTION_RELEASE:
        // His own staff, or anyone's for a commissioner.
        return coach->team_id >= 1 && ((own && coach->team_id == own->team_id) || coach_action_commissioner());
    case COACH_ACTION_DELETE:
        return coach_action_commissioner();
    default:
        break;
    }
    const COACH_ACTION_SLOT *slot = coach_action_slot(code);
    // An appointment needs a known slot, a team of his own that has that slot, and a coach who
    // does not already hold it.
    if (!slot || !own || !has_staff_slot(*own, slot->slot) || coach_slot_holder(*own, slot->slot) == coach_id)
        return false;
    // His own staff move between slots; others are hired by a commissioner only.
    return coach->team_id == own->team_id || coach_action_commissioner();
}

std::string COACH_ACTION_BASE::label(int32_t code) const
{
    switch (code) {
    case COACH_ACTION_OPEN_PAGE:
        return "Open Person Profile";
    case COACH_ACTION_SHORTLIST:
        return "Shortlist Person";
    case COACH_ACTION_UNSHORTLIST:
        return "Remove Person from Shortlist";
    case COACH_ACTION_RELEASE:
        return "Release Person";
    case COACH_ACTION_DELETE:
        return "DELETE Person";
    default:
        break;
    }
    const COACH_ACTION_SLOT *slot = coach_action_slot(code);
    const TEAM *own = coach_action_team();
    // Does not ask offers(). An unknown code, or an appointment without a team of his own, gives
    // an empty text.
    if (!slot || !own)
        return "";
    return std::string(slot->name) + " in " + own->get_name(true).c_str();
}

int COACH_ACTION_BASE::run(int32_t code)
{
    // The rights the item was offered under may be gone by now.
    if (!offers(code))
        return PMC_NOTHING;
    // offers() has just returned true, so the database and the coach exist, and the shortlist
    // cases also have a manager. That is why they are used below without tests.
    COACH *coach = get_coach();
    HUMAN_MANAGER *human = coach_action_human();
    DATABASE &database = *app_state.database;
    PAGE_MANAGER *pages = wm_toolkit.page_manager;
    switch (code) {
    case COACH_ACTION_OPEN_PAGE:
        // Returns at once because opening a page changes no data and needs no recreation of the
        // others.
        return APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_COACH_PAGE, coach_id);
    case COACH_ACTION_SHORTLIST:
        human->add_to_coach_shortlist(coach_id);
        break;
    case COACH_ACTION_UNSHORTLIST:
        human->remove_from_coach_shortlist(coach_id);
        break;
    case COACH_ACTION_RELEASE:
        if (TEAM *team = database.get_team(coach->team_id))
            team->release_coach(coach, true);
        break;
    case COACH_ACTION_DELETE:
        // The team is left first, while team_id still names it; only then is he made a free agent,
        // taken off the shortlist and flagged.
        if (TEAM *team = coach->team_id >= 1 ? database.get_team(coach->team_id) : nullptr)
            team->release_coach(coach, false);
        coach->make_free_agent();
        if (human)
            human->remove_from_coach_shortlist(coach_id);
        // The record stays in the database and is only flagged, which is what offers() tests.
        coach->deleted = 1;
        break;
    default: {
        const COACH_ACTION_SLOT *slot = coach_action_slot(code);
        TEAM *own = coach_action_team();
        if (!slot || !own)
            return PMC_NOTHING;
        if (coach->team_id == own->team_id) {
            // A coach already on the staff only changes slot, with no release and no new contract.
            move_staff_member(own, slot->slot, coach_id);
        } else {
            // Hiring from outside runs in a fixed order: the slot's holder is released, the coach
            // leaves his old team, and his demand is then calculated and used as the contract.
            // With a demand of 500000 for 2 years, those are the values passed to
            // hire_staff_member().
            if (COACH *holder = database.get_coach(coach_slot_holder(*own, slot->slot)))
                own->release_coach(holder, true);
            if (TEAM *team = coach->team_id >= 1 ? database.get_team(coach->team_id) : nullptr)
                team->release_coach(coach, false);
            coach->make_free_agent();
            int32_t salary = 0;
            uint8_t years = 0;
            coach->calc_contract_demand(own->team_id, false, &salary, &years);
            hire_staff_member(own, coach, slot->slot, salary, years);
        }
        break;
    }
    }
    // Other open pages may show the same staff, so all are marked, not just the one that gets
    // rebuilt.
    if (pages)
        pages->mark_all_pages_for_recreation();
    return PMC_REBUILD_PAGE;
}

int COACH_ACTION_BASE::action_callback(WM_SCREEN_OBJECT *, intptr_t base, intptr_t code)
{
    // base must be a COACH_ACTION_BASE pointer turned into an integer. The cast back adjusts
    // nothing, so passing the menu's own address would be wrong.
    auto *actions = reinterpret_cast<COACH_ACTION_BASE *>(base);
    return actions ? actions->run(static_cast<int32_t>(code)) : PMC_NOTHING;
}

COACH_ACTION_MENU::COACH_ACTION_MENU(int x, int y, int32_t id)
    : WM_FLOATING_MENU(skin_style_set("FLOATING_MENU_TITLE"), "", x, y, skin_style_set("FLOATING_MENU_POPUP"),
                       skin_style_set("FLOATING_MENU_ITEM"), nullptr, true, false,
                       skin_style_set("FLOATING_MENU_SEPARATOR")),
      COACH_ACTION_BASE(id)
{
    // The menu inherits WM_FLOATING_MENU first, so this part may lie at another address. The
    // static_cast finds it before the pointer becomes an integer for action_callback().
    auto *base = static_cast<COACH_ACTION_BASE *>(this);
    WM_MENU *appoint = nullptr;
    bool first = true;
    // Walks 201 to 301 in number order, which fixes the order of the items; codes that stand for
    // nothing are refused by offers().
    for (int32_t code = COACH_ACTION_OPEN_PAGE; code <= COACH_ACTION_DELETE; ++code) {
        if (!offers(code))
            continue;
        const std::string caption = label(code);
        const bool appointment = code >= COACH_ACTION_APPOINT_FIRST && code <= COACH_ACTION_APPOINT_LAST;
        // The submenu is made at the first appointment on offer, so a coach with none gets no
        // empty "Appoint as..." entry.
        if (appointment && !appoint) {
            appoint = add_submenu("Appoint as...", true);
            if (appoint) {
                appoint->set_image(get_skin_image("MENU_ARROW_RIGHT"));
                appoint->set_draw_flags(0x40000);
            }
        }
        if (appoint) {
            appoint->add_command_item(caption.c_str(), action_callback, reinterpret_cast<intptr_t>(base), code, false);
            appoint_codes.push_back(code);
        } else {
            add_item(caption.c_str(), action_callback, reinterpret_cast<intptr_t>(base), code, first);
            menu_codes.push_back(code);
        }
        first = false;
    }
    if (const COACH *coach = get_coach()) {
        set_title(coach->get_full_name().c_str());
        layout_items();
    }
}

int open_coach_action_menu_at_pointer(WM_SCREEN_OBJECT *source, intptr_t coach_id)
{
    // The menu opens where the pointer is now, and a failed allocation just opens nothing.
    auto *menu = new (std::nothrow) COACH_ACTION_MENU(mouse_x, mouse_y, static_cast<int32_t>(coach_id));
    if (!menu)
        return PMC_NOTHING;
    add_dialog_to_screen(menu, source, false);
    menu->reset_items();
    menu->show(true);
    return PMC_NOTHING;
}

void install_coach_action_menu()
{
    // Coach links reach the menu through this function pointer, so this has to run before they can
    // open it.
    global_command_link.open_coach_action_menu = open_coach_action_menu_at_pointer;
}
