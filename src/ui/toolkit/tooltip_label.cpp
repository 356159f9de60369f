// tooltip_label.cpp - TOOLTIP_LABEL, its host, and showing, placing and
// deleting it for its owner.
#include "ui/toolkit/tooltip_label.h"

#include <algorithm>

#include "platform/image.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/widget_drawing.h"

// Finds the parent that a tooltip is drawn under, and shows, places and deletes tooltips for their
// owners. A label starts hidden and without a host; show_tooltip_label() looks the host up on
// first showing and keeps it. The owner's slot and the label point at each other, so the
// destructor clears the slot unless forget_owner() has cut the link before.
WM_SCREEN_OBJECT *tooltip_host_for(const WM_SCREEN_OBJECT *widget)
{
    if (widget->input_level < NO_INPUT_LEVEL) {
        // Searched from the back of the stack, so the visible dialog added last wins.
        for (auto it = wm_toolkit.dialog_stack.rbegin(); it != wm_toolkit.dialog_stack.rend(); ++it)
            if ((*it)->visible)
                return *it;
        return nullptr;
    }
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    // The input level serves as the index into areas, so it has to lie from 0 to area_count - 1.
    if (!manager || widget->input_level < 0 || widget->input_level >= manager->area_count)
        return nullptr;
    return manager->areas[widget->input_level].root.get();
}

TOOLTIP_LABEL::TOOLTIP_LABEL(const char *text, WM_SCRIPT **slot)
    : WM_SCRIPT(tooltip_style(), 0, 0, -5, -3, text), owner_slot(slot)
{
    visible = 0;
    show_pending = 0;
}

TOOLTIP_LABEL::~TOOLTIP_LABEL()
{
    if (owner_slot)
        *owner_slot = nullptr;
}

void show_tooltip_label(WM_SCRIPT *tooltip, const WM_SCREEN_OBJECT *owner, int left, int top)
{
    const IMAGE *screen = widget_target_image();
    if (left + tooltip->width > screen->width)
        left = screen->width - tooltip->width;
    if (top + tooltip->height > screen->height)
        top = screen->height - tooltip->height;
    // Applied after the right and bottom limits, so a tooltip larger than the screen keeps its top
    // left corner in view.
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (tooltip->visible && tooltip->x == left && tooltip->y == top)
        return;
    tooltip->move_to(left, top);
    if (!tooltip->visible) {
        auto *label = static_cast<TOOLTIP_LABEL *>(tooltip);
        if (!label->host) {
            // Stays a (hidden) child from now on: taking it out while the
            // host walks its children would pull the list from under it.
            label->host = tooltip_host_for(owner);
            if (label->host)
                label->host->add_child(label, false);
        }
        tooltip->show(false);
    }
}

int tooltip_label_top(const WM_SCRIPT &tooltip, const WM_SCREEN_OBJECT &owner, int py)
{
    constexpr int POINTER_HEIGHT = 20;
    // At py 100 a tooltip 16 high gets top 84. At py 10 there is no room above, and an owner at y
    // 5, 12 high, gives the larger of 18 and 30.
    const int top = py - tooltip.height;
    return top >= 0 ? top : std::max(owner.y + owner.height + 1, py + POINTER_HEIGHT);
}

void delete_tooltip_label(WM_SCRIPT **slot)
{
    auto *label = static_cast<TOOLTIP_LABEL *>(*slot);
    if (!label)
        return;
    // The link is cut first, so that the destructor, whenever it runs, does not write through a
    // slot that may be gone with its owner.
    label->forget_owner();
    *slot = nullptr;
    if (label->host)
        label->host->remove_child(label, true, false);
    else
        delete label;
}
