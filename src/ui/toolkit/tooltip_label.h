// tooltip_label.h - the label a button (or a label drawn shortened) shows
// as its tooltip. Once shown it is a child of the area root (or top dialog)
// so that it is drawn above the page; whichever of owner and host goes
// first, the other is told.
#pragma once

#include "ui/toolkit/script.h"

// Where a shown tooltip becomes a child so that it is drawn above the page:
// the root of the widget's area, or the top dialog for a widget in a dialog.
WM_SCREEN_OBJECT *tooltip_host_for(const WM_SCREEN_OBJECT *widget);

class TOOLTIP_LABEL : public WM_SCRIPT {
public:
    TOOLTIP_LABEL(const char *text, WM_SCRIPT **owner_slot);
    ~TOOLTIP_LABEL() override;

    // Detached from the owner: the host (or the owner) deletes it.
    void forget_owner() { owner_slot = nullptr; }

    WM_SCREEN_OBJECT *host = nullptr;   // the parent it was added to, or null

private:
    WM_SCRIPT **owner_slot;   // the owner's pointer to this label
};

// The tooltip (a TOOLTIP_LABEL) shown with its top-left corner at left, top,
// kept on the screen; the first time it becomes a child of the owner's host.
void show_tooltip_label(WM_SCRIPT *tooltip, const WM_SCREEN_OBJECT *owner, int left, int top);
// The tooltip's top for the pointer at py: its bottom at the pointer, or
// without room above, below the owner and clear of the pointer, so that it
// never covers the owner itself.
int tooltip_label_top(const WM_SCRIPT &tooltip, const WM_SCREEN_OBJECT &owner, int py);
// Deletes the TOOLTIP_LABEL *slot holds (through its host when it has one)
// and clears the slot.
void delete_tooltip_label(WM_SCRIPT **slot);
