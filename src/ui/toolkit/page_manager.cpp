// page_manager.cpp - the manager's areas, pages and histories, installing
// pages and the teardown at exit.
#include "ui/toolkit/page_manager.h"

#include <cassert>
#include <utility>

#include "platform/app_hooks.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/platform_error.h"
#include "platform/sound.h"
#include "platform/try_allocate.h"
#include "ui/toolkit/cursor_shape.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/dirty_rects.h"

namespace {

int32_t last_stamp = 0;

// Strictly increasing stamps for slots that lost their page.
int32_t next_stamp()
{
    const auto now = static_cast<int32_t>(get_time_seconds());
    // Several stamps within one second still differ: with last_stamp 100 and the clock at 100 this
    // gives 101, and if the clock then reads 101 it gives 102.
    last_stamp = now > last_stamp ? now : last_stamp + 1;
    return last_stamp;
}

bool is_same_page(const PAGE_SLOT &a, const PAGE_SLOT &b)
{
    // Slots must agree in every callback and in identity before compare sees the data, so compare
    // only gets data from slots of its own kind.
    if (a.create != b.create || a.release != b.release || a.timer != b.timer
        || a.compare != b.compare || a.destroy != b.destroy || a.identity != b.identity)
        return false;
    return a.compare ? a.compare(a.data, b.data) : a.data == b.data;
}

}  // namespace

void PAGE_SLOT::reset(bool with_release)
{
    // Pass false when another slot has taken over data, since releasing here would free a page
    // still in use.
    if (with_release && release && data)
        release(&data);
    *this = PAGE_SLOT();
    identity = next_stamp();
}

PAGE_MANAGER::PAGE_MANAGER()
{
    if (wm_toolkit.page_manager)
        report_platform_error(PLATFORM_ERROR_SECOND_PAGE_MANAGER);
    areas = try_make_array<PAGE_AREA>(PAGE_AREA_COUNT);
    if (!areas)
        report_platform_error(PLATFORM_ERROR_PAGE_AREAS);
    area_count = PAGE_AREA_COUNT;
    const IMAGE *screen = get_screen_image();
    for (int k = 0; k < area_count; ++k) {
        areas[k].root = std::make_unique<WM_MANAGER>(false);
        areas[k].root->width = screen->width;
        areas[k].root->height = screen->height;
        areas[k].root->set_input_level(static_cast<int16_t>(k));
    }
    make_current(0);
    // Registered only once the areas and their roots exist, because the slot callbacks reach pages
    // through this pointer.
    wm_toolkit.page_manager = this;
    exit_hook = page_manager_teardown;
}

PAGE_MANAGER::~PAGE_MANAGER()
{
    // Runs while the manager is still registered: the destroy callbacks of the pages find their
    // page through wm_toolkit.page_manager.
    for (int k = 0; k < area_count; ++k)
        reset_area(k);
    // reset_area leaves the dialogs alone, so they are removed here in one call, before the roots
    // go.
    if (area_count > 0)
        remove_all_children(areas[0].root.get(), true, false);
    areas.reset();
    area_count = 0;
    current_area = nullptr;
    new_page_effect = 0;
    transition_time_ms = 0;
    if (wm_toolkit.page_manager == this)
        wm_toolkit.page_manager = nullptr;
    // The hook is cleared only if it is still this one, so a hook set later by other code stays.
    if (exit_hook == page_manager_teardown)
        exit_hook = nullptr;
}

void PAGE_MANAGER::make_current(int k)
{
    current_area_index = static_cast<int16_t>(k);
    current_area = &areas[k];
}

void PAGE_MANAGER::set_area_page(int area_index, void (*create)(PAGE_MANAGER *),
                                 void (*release)(void **), void *data, int (*timer)(),
                                 uint8_t keep, int32_t identity, void (*destroy)())
{
    if (!create || area_index < 0 || area_index >= area_count)
        return;
    make_current(area_index);
    PAGE_AREA &area = areas[area_index];
    // A page asked for earlier but not yet installed is owned by the pending slot alone, so it is
    // released before being overwritten.
    if (area.pending.data)
        area.pending.reset(true);
    area.pending = PAGE_SLOT{create, release, timer, nullptr, destroy, data, keep, identity};
    // The latest request wins: a waiting move through the history is cancelled.
    area.history_target = -1;
}

PAGE_AREA *PAGE_MANAGER::area_or_current(int area_index)
{
    if (area_index == -1)
        return current_area;
    assert(area_index >= 0 && area_index < area_count);
    // Repeats the assert's test for builds where assert is compiled out; callers turn the null
    // into a null page or id 0.
    if (area_index < 0 || area_index >= area_count)
        return nullptr;
    return &areas[area_index];
}

void *PAGE_MANAGER::get_area_page(int area_index)
{
    PAGE_AREA *area = area_or_current(area_index);
    return area ? area->current_slot().data : nullptr;
}

int32_t PAGE_MANAGER::get_area_page_id(int area_index)
{
    PAGE_AREA *area = area_or_current(area_index);
    return area ? area->current_slot().identity : 0;
}

void PAGE_MANAGER::mark_all_pages_for_recreation()
{
    for (int k = 0; k < area_count; ++k)
        areas[k].recreate = 1;
}

void PAGE_MANAGER::mark_area_changed(int area_index)
{
    if (area_index >= 0 && area_index < area_count)
        areas[area_index].recreate = 1;
}

bool PAGE_MANAGER::go_to_history_entry(int index)
{
    // The content area is index 2, so it exists only with at least three areas.
    if (area_count < 3)
        return false;
    PAGE_AREA &area = areas[AREA_CONTENT];
    if (index < 0 || index >= area.count)
        return false;
    if (index == area.current) {
        area.rebuild_current = 1;
        return true;
    }
    make_current(AREA_CONTENT);
    // A page asked for but never installed is freed; the history wins.
    area.pending.reset(true);
    area.history_target = index;
    return true;
}

void PAGE_MANAGER::truncate_page_history()
{
    // Works on the current area, unlike go_to_history_entry and remove_history_entry, which work
    // on the content area.
    PAGE_AREA &area = *current_area;
    for (int i = 0; i < PAGE_HISTORY_SIZE; ++i)
        if (i != area.current)
            area.history[i].reset(true);
    if (area.current != 0) {
        // Slot 0 was released by the loop, so the shown page can move in. The old slot is then
        // overwritten without a release, as both hold the same data pointer.
        area.history[0] = area.history[area.current];
        area.history[area.current] = PAGE_SLOT();
        area.history[area.current].identity = next_stamp();
    }
    area.current = 0;
    // With keep cleared, the next page installed replaces this one instead of adding a second
    // entry.
    area.history[0].keep = 0;
    area.count = 1;
}

void PAGE_MANAGER::drop_history_entry(PAGE_AREA &area, int index)
{
    area.history[index].reset(true);
    for (int i = index; i < PAGE_HISTORY_SIZE - 1; ++i)
        area.history[i] = area.history[i + 1];
    // The last slot was copied one place down, so it is blanked without a release; releasing it
    // would free the copy's page.
    area.history[PAGE_HISTORY_SIZE - 1] = PAGE_SLOT();
    area.history[PAGE_HISTORY_SIZE - 1].identity = next_stamp();
    --area.count;
    // Indexes above the removed entry shift with it: dropping entry 2 turns current 4 into 3, and
    // a history_target of 6 into 5. An index equal to the removed one stays.
    if (area.current > index)
        --area.current;
    if (area.history_target > index)
        --area.history_target;
}

bool PAGE_MANAGER::remove_history_entry(int index)
{
    if (area_count < 3)
        return false;
    PAGE_AREA &area = areas[AREA_CONTENT];
    if (index < 0 || index >= area.count)
        return false;
    // The shown page cannot be freed while its widgets exist. Clearing keep lets install_area_page
    // drop it when the next page replaces it.
    if (index == area.current)
        area.current_slot().keep = 0;
    else
        drop_history_entry(area, index);
    return true;
}

void PAGE_MANAGER::close_auto_close_dialogs()
{
    for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
        if (object->flags & WMF_AUTO_CLOSE)
            if (auto *dialog = dynamic_cast<WM_DIALOG *>(object))
                dialog->close(1);
}

WM_SCREEN_OBJECT *PAGE_MANAGER::object_at_screen_point(int px, int py)
{
    WM_SCREEN_OBJECT *first_root = nullptr;
    for (int k = area_count - 1; k >= 0; --k) {
        WM_MANAGER *root = areas[k].root.get();
        WM_SCREEN_OBJECT *hit = root->object_at_point(px, py);
        // A root only means that the point lies in that area. A real object in a lower area beats
        // it, and the root of the highest area hit is the fallback.
        if (hit && hit != root)
            return hit;
        if (hit && !first_root)
            first_root = hit;
    }
    return first_root;
}

void PAGE_MANAGER::create_current(int k)
{
    // The create callback builds into the current area, so this has to come first.
    make_current(k);
    if (PAGE_SLOT &slot = areas[k].current_slot(); slot.create)
        slot.create(this);
    if (!wm_toolkit.focused_object)
        focus_next();
}

void PAGE_AREA::destroy_page(bool with_dialogs)
{
    // Callers make this area current beforehand, since the callback takes no argument and looks
    // its page up there. It runs before the widgets are removed so that it can still read them.
    if (current_slot().destroy)
        current_slot().destroy();
    remove_all_children(root.get(), with_dialogs, true);
}

void PAGE_MANAGER::rebuild_area(int k, bool delete_dialogs)
{
    make_current(k);
    PAGE_AREA &area = areas[k];
    area.destroy_page(delete_dialogs);
    create_current(k);
}

void PAGE_MANAGER::install_area_pages(int first_area)
{
    // An index outside the areas, such as -1, starts at the current area instead.
    if (first_area < 0 || first_area >= area_count)
        first_area = current_area_index;
    // Visits each area once, wrapping round: with five areas and first_area 3 the order is 3, 4,
    // 0, 1, 2.
    for (int i = 0; i < area_count; ++i)
        install_area_page((first_area + i) % area_count);
}

void PAGE_MANAGER::install_area_page(int k)
{
    make_current(k);
    PAGE_AREA &area = areas[k];
    WM_MANAGER *root = area.root.get();
    // Read before the hide below, so that the area gets its former visibility back once the new
    // page is built.
    const uint8_t was_visible = root->visible;
    // Clearing takes precedence: reset_area also releases a pending page, which is then not
    // installed.
    if (area.clear_flag) {
        reset_area(k);
        return;
    }
    if (area.pending.create || area.history_target >= 0) {
        root->hide(false, true);
        area.destroy_page(false);
        if (area.history_target < 0) {
            PAGE_SLOT &shown = area.current_slot();
            // Asking for the page already shown replaces its entry, so the history does not gain
            // two equal neighbours.
            if (is_same_page(area.pending, shown))
                shown.keep = 0;
            if (shown.keep) {
                // A full history loses its oldest entry and the rest move down. current stays at
                // the last index, which is now free for the new page.
                if (area.current == PAGE_HISTORY_SIZE - 1) {
                    area.history[0].reset(true);
                    for (int i = 0; i < PAGE_HISTORY_SIZE - 1; ++i)
                        area.history[i] = area.history[i + 1];
                    area.history[PAGE_HISTORY_SIZE - 1] = PAGE_SLOT();
                } else {
                    ++area.current;
                }
            } else {
                // The same object asked for again must not be freed.
                shown.reset(shown.data != area.pending.data);
            }
            // Forward entries are dropped: a new page ends the history.
            for (int i = area.current; i < PAGE_HISTORY_SIZE; ++i)
                area.history[i].reset(true);
            // With current 3 of 6 entries and keep set, the new page becomes entry 4, the old
            // entries 4 and 5 are released and count becomes 5.
            area.count = area.current + 1;
            area.current_slot() = area.pending;
        } else {
            // drop_history_entry also corrects history_target, so the target must be read after
            // it: leaving entry 4 for entry 6 ends at 5.
            if (!area.current_slot().keep)
                drop_history_entry(area, area.current);
            area.current = area.history_target;
        }
        // The history now owns the page, or go_to_history_entry has already released the pending
        // one, so nothing is released here.
        area.pending.reset(false);
        area.history_target = -1;
        create_current(k);
        invalidate(root);
        root->visible = was_visible;
        root->show_pending = was_visible;
        // The page was just built, so earlier requests to rebuild it are already met.
        area.rebuild_current = 0;
        area.recreate = 0;
    } else if (area.rebuild_current && root->visible) {
        area.rebuild_current = 0;
        area.destroy_page(false);
        invalidate(root);
        root->visible = was_visible;
        root->show_pending = was_visible;
        create_current(k);
        render_dirty_rects(this);
    }
}

void PAGE_MANAGER::reset_area(int k)
{
    make_current(k);
    PAGE_AREA &area = areas[k];
    // The destroy callback needs the page object, so this runs before the slots release their data
    // and before current returns to 0.
    area.destroy_page(false);
    invalidate(area.root.get());
    for (PAGE_SLOT &slot : area.history)
        slot.reset(true);
    area.pending.reset(true);
    area.clear_flag = area.rebuild_current = area.recreate = 0;
    area.current = 0;
    // An empty area still counts one entry, the blank slot 0 that current points at.
    area.count = 1;
    area.history_target = -1;
}

void PAGE_MANAGER::teardown()
{
    wm_toolkit.click_sound.reset();
    IMAGE *screen = get_screen_image();
    screen->reset_clip_rect();
    background_images[0].copy(screen);
    for (int k = 0; k < area_count; ++k) {
        make_current(k);
        PAGE_AREA &area = areas[k];
        area.root->hide(false, true);
        area.destroy_page(false);
        // Only the shown page is released here; the other history entries stay until the manager
        // is destroyed.
        area.current_slot().reset(true);
    }
    if (area_count > 0)
        remove_all_children(areas[0].root.get(), true, false);
}

void PAGE_MANAGER::set_wait_cursor()
{
    if (cursor_shape != CURSOR_WAIT)
        set_cursor_shape(CURSOR_WAIT);
}

int page_manager_frame()
{
    return wm_toolkit.page_manager ? wm_toolkit.page_manager->frame() : 0;
}

void page_manager_teardown()
{
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->teardown();
}

const WM_SCREEN_OBJECT *current_area_root()
{
    const PAGE_MANAGER *manager = wm_toolkit.page_manager;
    // Null without a manager.
    return manager && manager->current_area ? manager->current_area->root.get() : nullptr;
}
