// role_league_list.cpp - the league list and label of a suggested role.
#include "pages/player_views/role_league_list.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the two widgets for a pitcher's suggested role. The list sends its pick to the page
// through forward_to_page_handle with the choice's command, and the label's pointer is stored in
// that same choice.
constexpr int ROLE_LIST_HEIGHT = 19;

const WM_STYLE_SET *role_list_style(const char *name)
{
    return get_style_set(nullptr, name);
}

}  // namespace

// Null when the allocation fails. Without a database or world the list holds just the first item.
WM_LIST_BOX *make_role_league_list(const char *first_item, const ROLE_LEAGUE_CHOICE &choice)
{
    auto *list = new (std::nothrow) WM_LIST_BOX(
        role_list_style("DIALOG_LIST_BOX_ITEM"), role_list_style("DIALOG_LIST_BOX_POPUP"),
        role_list_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 1, ROLE_LIST_HEIGHT, forward_to_page_handle, choice.command,
        0, role_list_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), role_list_style("DIALOG_LIST_BOX_SCROLL_UP"),
        role_list_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    if (!list)
        return nullptr;
    list->append_item(first_item, 0);
    const DATABASE *database = app_state.database;
    if (const WORLD *world = database ? database->world.get() : nullptr)
        for (int32_t slot = 0; slot < world->leagues.count(); ++slot)
            if (const LEAGUE *league = world->leagues.get(slot); league && !league->league_inactive) {
                // Empty slots and inactive leagues are skipped, so an item's index can differ from
                // its slot; selection goes by the league id.
                const std::string caption = std::string(league->abbr.c_str()) + " ("
                                            + get_league_level_name(league->league_level, false).c_str() + ")";
                list->append_item(caption.c_str(), league->league_id);
            }
    // A role_league of 0 finds the first item by its value; a league that isn't listed falls back
    // to it by index.
    if (!list->select_item_by_value(choice.role_league, true))
        list->select_index(0, true);
    return list;
}

// When the allocation fails, both the result and choice.label are null.
WM_SCRIPT *make_role_label(ROLE_LEAGUE_CHOICE &choice)
{
    choice.label = new (std::nothrow) WM_SCRIPT(role_list_style("GRID_ENTRY_LEFT"), 0, 0, 0, 0, "");
    return choice.label;
}
