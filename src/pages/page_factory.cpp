// page_factory.cpp - the table from page id to page-link constructor.
#include "pages/page_factory.h"

#include <map>

#include "pages/associations/association_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/options/global_options.h"
#include "pages/options/league_options_page.h"
#include "pages/options/league_options_tab.h"
#include "pages/options/structure_rules_options.h"
#include "pages/world_editors/world_editor_pages.h"
#include "ui/toolkit/page_link.h"

namespace {

// Keeps one table from page id to constructor and builds pages through it.
// register_page_constructors fills it by calling each page group's own registration, and
// create_page_from_link later looks up the id a link carries. The table is a static inside a
// function, so it exists by the first registration, whatever the order of static initialisation.
std::map<int32_t, PAGE_LINK_CONSTRUCTOR> &constructors()
{
    static std::map<int32_t, PAGE_LINK_CONSTRUCTOR> table;
    return table;
}

}  // namespace

void register_page_constructor(int32_t page_id, PAGE_LINK_CONSTRUCTOR constructor)
{
    if (constructor)
        constructors()[page_id] = constructor;
    else
        constructors().erase(page_id);
}

void register_page_constructors()
{
    register_world_editor_pages();
    register_association_pages();
    register_new_game_page();
    register_league_options_page();
    register_global_options();
    register_league_options_tab();
    register_structure_rules_options();
}

bool has_page_constructor(int32_t page_id)
{
    return constructors().count(page_id) != 0;
}

WM_PAGE_BASE *create_page_from_link(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    const auto found = constructors().find(link.page_id);
    if (found == constructors().end())
        return nullptr;
    // The constructor reads the values in the order they were written, so reading has to restart
    // at the first one even when the link was read before.
    link.rewind();
    return found->second(manager, link);
}
