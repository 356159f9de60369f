// start_dialog.h - START_DIALOG ("Getting Started"): the welcome text with
// the version, buttons to the manual, the video tutorials and the forums
// (app.cfg "manual_url", "tutorials_url", "forum_url"; an empty address
// disables its button), "Continue", and the check box that keeps the local
// user's choice of seeing the dialog at start.
#pragma once

#include "ui/game/dialog_base.h"

class HYPER_TEXT;
class WM_CHECK_BOX;

constexpr int32_t START_DIALOG_ID = 1049;
constexpr intptr_t START_DIALOG_CONTINUE = 20, START_DIALOG_SHOW_AT_START = 21,
                   START_DIALOG_MANUAL = 22, START_DIALOG_VIDEOS = 23, START_DIALOG_FORUMS = 24;

class START_DIALOG : public DIALOG_BASE {
public:
    START_DIALOG();

    bool setup();
    // Escape removes the dialog at once.
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    WM_BUTTON *continue_button() const { return continue_control; }
    WM_CHECK_BOX *show_at_start_box() const { return show_at_start; }
    WM_BUTTON *link_button(int index) const { return links[index]; }   // 0 manual .. 2 forums
    HYPER_TEXT *paragraph(int index) const { return paragraphs[index]; }

private:
    WM_BUTTON *continue_control = nullptr;   // children of the content area
    WM_CHECK_BOX *show_at_start = nullptr;
    WM_BUTTON *links[3] = {};
    HYPER_TEXT *paragraphs[4] = {};
};

// Opens the dialog over the start page when the local user asks for it;
// the APP_HOOKS member the start page calls on its first frame.
class WM_PAGE_BASE;
void open_start_dialog_if_wanted(WM_PAGE_BASE *start_page);
