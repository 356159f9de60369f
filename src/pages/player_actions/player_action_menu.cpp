// player_action_menu.cpp - the moves of one player as a pop-up menu at the
// pointer; a chosen move rebuilds the shown page.
#include "pages/player_actions/player_action_menu.h"

#include <new>

#include "ai/organization/roster_flags.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/player_actions/player_action_base.h"
#include "platform/input.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/wm_manager.h"

namespace {

// The organisation's top team of a player the manager may move; null
// otherwise.
TEAM *controlled_organization(const PLAYER &player)
{
    DATABASE *database = app_state.database;
    TEAM *holder = player.team_id > 0 ? find_roster_team(player.team_id) : nullptr;
    TEAM *top = holder ? organization_of(holder) : nullptr;
    if (!top || !database->active_human_manager || !database->active_human_manager->can_control_team(top->team_id))
        return nullptr;
    return top;
}

int open_action_menu_command(WM_SCREEN_OBJECT *, intptr_t player_id)
{
    open_player_action_menu(static_cast<int32_t>(player_id));
    return PMC_NOTHING;
}

}  // namespace

WM_FLOATING_MENU *open_player_action_menu(int32_t player_id)
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    TEAM *top = player ? controlled_organization(*player) : nullptr;
    if (!top)
        return nullptr;
    const PLAYER_ACTION_BASE actions(top);
    const std::vector<PLAYER_ACTION_ITEM> items = actions.applicable_actions(*player);
    if (items.empty())
        return nullptr;
    auto *menu = new (std::nothrow) WM_FLOATING_MENU(
        skin_style_set("PANEL_MENU_POPUP"), nullptr, mouse_x, mouse_y, skin_style_set("PANEL_MENU_POPUP"),
        skin_style_set("PANEL_MENU_ITEM"), skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), true, false,
        skin_style_set("PANEL_MENU_SEPARATOR"));
    if (!menu)
        return nullptr;
    int32_t previous = 0;
    for (const PLAYER_ACTION_ITEM &item : items) {
        // A line between the status, roster and farm, and leaving moves.
        const bool separator = previous != 0
                               && ((previous <= PLAYER_ACTION_SET_ON_THE_BLOCK && item.code > PLAYER_ACTION_SET_ON_THE_BLOCK)
                                   || item.code == PLAYER_ACTION_RELEASE);
        menu->add_item(item.caption.c_str(), player_action_chosen, item.code, player_id, separator);
        previous = item.code;
    }
    menu->layout_items();
    add_dialog_to_screen(menu, nullptr, false);
    menu->show(true);
    return menu;
}

int player_action_chosen(WM_SCREEN_OBJECT *, intptr_t code, intptr_t player_id)
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(static_cast<int32_t>(player_id)) : nullptr;
    // The control may have been lost while the menu was open.
    TEAM *top = player ? controlled_organization(*player) : nullptr;
    if (!top)
        return PMC_NOTHING;
    PLAYER_ACTION_BASE actions(top);
    if (!actions.perform(player, static_cast<int32_t>(code)))
        return PMC_NOTHING;
    update_roster_flags(top);
    keep_list_view = true;
    if (WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager))
        page->mark_area_changed();
    return PMC_NOTHING;
}

void install_player_action_menu()
{
    global_command_link.open_player_action_menu = open_action_menu_command;
}
