// edit_recap_dialog.h - EDIT_RECAP_DIALOG ("Edit / Write Game Recap"): the
// recap of a played game written beside its box score page, kept in the
// page and the schedule and, when asked, posted as league news.
#pragma once

#include <cstdint>

#include "ui/game/fullscreen_dialog_base.h"
#include "platform/vond_string.h"

class BROWSER_PANEL;
class PANEL_FRAME;
class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t EDIT_RECAP_DIALOG_ID = 1025;
constexpr intptr_t EDIT_RECAP_SAVE = 1, EDIT_RECAP_CANCEL = 2, EDIT_RECAP_NEWS = 3, EDIT_RECAP_TEXT = 4,
                   EDIT_RECAP_HEADLINE = 5;
constexpr int EDIT_RECAP_HEADLINE_LENGTH = 50, EDIT_RECAP_TEXT_LENGTH = 10000;

class EDIT_RECAP_DIALOG : public FULLSCREEN_DIALOG_BASE {
public:
    explicit EDIT_RECAP_DIALOG(int32_t game_id);
    ~EDIT_RECAP_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    int32_t game_id = 0;
    VOND_STRING recap_text;
    VOND_STRING headline;
    bool send_as_news = true;

    // What tests look at.
    WM_CHECK_BOX *news_box() const { return news_check; }
    WM_TEXT_EDIT *headline_field() const { return headline_edit; }
    TEXT_BOX_BASE *text_box() const { return recap_box; }
    WM_BUTTON *save_button() const { return save_control; }
    WM_BUTTON *cancel_button() const { return cancel_control; }
    PANEL_FRAME *box_score_frame() const { return frame; }
    BROWSER_PANEL *box_score_browser() const { return browser; }

private:
    int save();

    WM_BUTTON *save_control = nullptr;   // children of the content
    WM_BUTTON *cancel_control = nullptr;
    PANEL_FRAME *frame = nullptr;
    BROWSER_PANEL *browser = nullptr;    // in the frame's content
    WM_SCREEN_OBJECT *recap_panel = nullptr;
    WM_CHECK_BOX *news_check = nullptr;  // children of the recap panel
    WM_GRID *grid = nullptr;
    WM_TEXT_EDIT *headline_edit = nullptr;   // a cell of the grid
    TEXT_BOX_BASE *recap_box = nullptr;
};
