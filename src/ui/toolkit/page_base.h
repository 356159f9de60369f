// page_base.h - WM_PAGE_BASE, the base of every page, and the slot functions
// that install a page object in a screen area.
//
// A page lives in its area's history as the data of a PAGE_SLOT; the slot
// functions reach it as the current area's current page. create builds the
// page's widgets into the area root (create_page first, when the class has
// one), the timer is the page's monitor, destroy its on_destroy, and release
// deletes it.
#pragma once

#include <cstdint>

#include "ui/toolkit/page_manager.h"

class WM_PAGE_BASE {
public:
    // area_index -1: the manager's current area.
    WM_PAGE_BASE(PAGE_MANAGER *manager, int area_index, int32_t page_id);
    virtual ~WM_PAGE_BASE() = default;
    WM_PAGE_BASE(const WM_PAGE_BASE &) = delete;
    WM_PAGE_BASE &operator=(const WM_PAGE_BASE &) = delete;

    virtual void add_child(WM_SCREEN_OBJECT *child, bool relative);
    virtual void remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative);
    virtual int area_width();
    virtual int area_height();
    // Callbacks of the page's widgets arrive here (page_owner_callback).
    virtual int handle(WM_SCREEN_OBJECT * /*source*/, intptr_t /*user_data*/, intptr_t /*extra*/)
    {
        return PMC_NOTHING;
    }
    virtual int monitor() { return PMC_NOTHING; }
    virtual bool equal_values(const WM_PAGE_BASE *other) { return other && other->page_id == page_id; }
    virtual void on_destroy() {}
    virtual void create(PAGE_MANAGER *manager) = 0;
    // Around every build of the page, whichever of the two builds it:
    // first creating, then create_page or create, then created.
    virtual void creating() {}
    virtual void created() {}
    // Rebuilds from the page's own record; false when the class has none,
    // and create runs instead.
    virtual bool create_page(PAGE_MANAGER * /*manager*/) { return false; }

    // Asks for this page in its area (installed by the next code 10 to 32);
    // the manager owns the page from here on.
    void install(uint8_t keep);
    void open_dialog(WM_SCREEN_OBJECT *object, bool relative);
    // The page's area is rebuilt at the next frame.
    void mark_area_changed();
    WM_MANAGER *area_root();

    int16_t area_index;
    PAGE_MANAGER *manager;
    int32_t page_id;
};

// The shared owner callback of page widgets and page-handled dialogs:
// forwards to the handle of the page whose area owns the top shown dialog,
// or with no dialog showing, of the current area's current page.
int page_owner_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra);
// The name the dialogs use for it: the callback of page-handled buttons.
constexpr auto forward_to_page_handle = page_owner_callback;
// The page shown in the manager's current area, or null.
WM_PAGE_BASE *current_page(PAGE_MANAGER *manager);
// The page shown in area k when a WM_PAGE_BASE installed it; null for an
// empty area, an area outside the manager, or a slot set up by other code.
WM_PAGE_BASE *area_page(PAGE_MANAGER *manager, int k);
