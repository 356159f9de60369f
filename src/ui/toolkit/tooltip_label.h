// tooltip_label.h - the label a button shows as its tooltip. Once shown it
// is a child of the area root (or top dialog) so that it is drawn above the
// page; whichever of button and host goes first, the other is told.
#pragma once

#include "ui/toolkit/script.h"

// Where a shown tooltip becomes a child so that it is drawn above the page:
// the root of the widget's area, or the top dialog for a widget in a dialog.
WM_SCREEN_OBJECT *tooltip_host_for(const WM_SCREEN_OBJECT *widget);

class TOOLTIP_LABEL : public WM_SCRIPT {
public:
    TOOLTIP_LABEL(const char *text, WM_SCRIPT **owner_slot);
    ~TOOLTIP_LABEL() override;

    // Detached from the button: the host (or the button) deletes it.
    void forget_owner() { owner_slot = nullptr; }

    WM_SCREEN_OBJECT *host = nullptr;   // the parent it was added to, or null

private:
    WM_SCRIPT **owner_slot;   // the button's pointer to this label
};
