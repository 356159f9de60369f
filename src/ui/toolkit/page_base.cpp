// page_base.cpp - WM_PAGE_BASE and its slot functions.
#include "ui/toolkit/page_base.h"

namespace {

WM_PAGE_BASE *page_of(void *data)
{
    // The cast holds because install passes its pointer as a WM_PAGE_BASE, so the same type comes
    // back out of the slot's void pointer.
    return static_cast<WM_PAGE_BASE *>(data);
}

void create_slot(PAGE_MANAGER *manager)
{
    // The page is looked up through the current area, so that area must be made current first;
    // PAGE_MANAGER::create_current does this.
    if (WM_PAGE_BASE *page = current_page(manager)) {
        page->creating();
        if (!page->create_page(manager))
            page->create(manager);
        page->created();
    }
}

void release_slot(void **data)
{
    delete page_of(*data);
    *data = nullptr;
}

int timer_slot()
{
    WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager);
    return page ? page->monitor() : PMC_NOTHING;
}

bool compare_slot(void *data, void *other)
{
    // The manager passes the pending page as data and the shown one as other, which may be null;
    // the default equal_values then answers false.
    return data && page_of(data)->equal_values(page_of(other));
}

void destroy_slot()
{
    // A destroy callback gets no argument, so the area being emptied must be the current one of
    // the registered manager.
    if (WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager))
        page->on_destroy();
}

}  // namespace

WM_PAGE_BASE::WM_PAGE_BASE(PAGE_MANAGER *page_manager, int area, int32_t id)
    : area_index(static_cast<int16_t>(area)), manager(page_manager), page_id(id)
{
}

WM_MANAGER *WM_PAGE_BASE::area_root()
{
    // Until install fixes the index, -1 is resolved at each call and follows the current area.
    const int k = area_index >= 0 ? area_index : manager->current_area_index;
    return manager->areas[k].root.get();
}

void WM_PAGE_BASE::add_child(WM_SCREEN_OBJECT *child, bool relative)
{
    area_root()->add_child(child, relative);
}

void WM_PAGE_BASE::remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative)
{
    area_root()->remove_child(child, delete_it, relative);
}

int WM_PAGE_BASE::area_width()
{
    return area_root()->get_width();
}

int WM_PAGE_BASE::area_height()
{
    return area_root()->get_height();
}

void WM_PAGE_BASE::install(uint8_t keep)
{
    if (area_index < 0)
        area_index = manager->current_area_index;
    manager->set_area_page(area_index, create_slot, release_slot, this, timer_slot, keep, page_id,
                           destroy_slot);
    // Must come after set_area_page, which writes a null compare into the pending slot. Without it
    // only the same object, not an equal one, would count as the same page.
    manager->areas[area_index].pending.compare = compare_slot;
}

void WM_PAGE_BASE::open_dialog(WM_SCREEN_OBJECT *object, bool relative)
{
    add_dialog_to_screen(object, area_root(), relative);
}

void WM_PAGE_BASE::mark_area_changed()
{
    manager->mark_area_changed(area_index >= 0 ? area_index : manager->current_area_index);
}

WM_PAGE_BASE *current_page(PAGE_MANAGER *manager)
{
    if (!manager || !manager->current_area)
        return nullptr;
    return page_of(manager->current_area->current_slot().data);
}

WM_PAGE_BASE *area_page(PAGE_MANAGER *manager, int k)
{
    if (!manager || k < 0 || k >= manager->area_count)
        return nullptr;
    const PAGE_SLOT &slot = manager->areas[k].current_slot();
    // The create pointer marks the slot's kind: only install pairs create_slot with a
    // WM_PAGE_BASE, so other data is never cast.
    return slot.create == create_slot ? page_of(slot.data) : nullptr;
}

int page_owner_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra)
{
    // While a dialog shows, its presses belong to the page of the area that
    // opened it (the area the dialog's input level names), which need not be
    // the current one.
    WM_PAGE_BASE *page = nullptr;
    const int16_t level = get_top_dialog_input_level();
    // Level -2 names area 0 and -4 names area 2. Higher levels, and areas without such a page,
    // fall back to the current page.
    if (level <= -2)
        page = area_page(wm_toolkit.page_manager, -2 - level);
    if (page == nullptr)
        page = current_page(wm_toolkit.page_manager);
    return page ? page->handle(source, user_data, extra) : PMC_NOTHING;
}
