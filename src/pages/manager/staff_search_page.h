// staff_search_page.h - MANAGER_STAFF_SEARCH_PAGE, the human manager's
// staff search: every searchable coach and his staff shortlist.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class COACH_LIST_PANEL;
class DATA_DEVICE;
class DATABASE;
class PAGE_LINK;
class PANEL_FRAME;

constexpr int32_t STAFF_SEARCH_TAB_SEARCH = 1, STAFF_SEARCH_TAB_SHORTLIST = 2;

class MANAGER_STAFF_SEARCH_PAGE : public PAGE_BASE {
public:
    MANAGER_STAFF_SEARCH_PAGE(PAGE_MANAGER *manager, int32_t tab);
    // A link cut before the user id or the tab keeps the start values (tab
    // 0: no view) after its error box.
    MANAGER_STAFF_SEARCH_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~MANAGER_STAFF_SEARCH_PAGE() override;

    // A failed write ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    void open_page_help() override;

    void set_tab_item(int32_t tab);

    int32_t user_id = -1;
    int32_t tab_item_id = 0;
    PTRARRAY coach_list;
    COACH_LIST_PANEL *list_panel = nullptr;
    PANEL_FRAME *frame = nullptr;
    std::string link_title;
};

// The coaches tab 1 offers: neither retired nor deleted, and no owner, in
// the coach table's order.
void gather_searchable_coaches(const DATABASE &database, PTRARRAY *coaches);

WM_PAGE_BASE *make_staff_search_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_staff_search_page(int32_t tab);
