// help_dialog.h - HELP_DIALOG ("Korvenfield Baseball In-game Help"): one
// page of the in-game help, or its index, in a browser panel. At most one
// is open at a time.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class BROWSER_PANEL;
class PANEL_FRAME;

constexpr int32_t HELP_DIALOG_ID = 1046;
constexpr int HELP_DIALOG_WIDTH = 1010;
constexpr intptr_t HELP_DIALOG_OK = -4, HELP_DIALOG_OPEN_ADDRESS = 2;

class HELP_DIALOG : public DIALOG_BASE {
public:
    // The help page of that name.
    explicit HELP_DIALOG(const char *page_name);
    // The help index of the topic; negative numbers count as 0.
    HELP_DIALOG(int32_t topic, int32_t first_number, int32_t second_number);
    ~HELP_DIALOG() override;

    bool setup();
    int monitor() override;
    // User data -4 ("OK") closes; user data 2 opens the address in the
    // extra word in the system's web browser.
    static int button_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra);

    // The screen's height less 20 when it is taller than 700, else 700.
    static int height_for_screen(int screen_height);

    // After setup, the file name of the page shown.
    VOND_STRING page_name;
    int32_t topic_id = 0, number_1 = 0, number_2 = 0;

    PANEL_FRAME *frame_control() const { return frame; }
    BROWSER_PANEL *browser_control() const { return browser; }

private:
    void finish_construction();

    PANEL_FRAME *frame = nullptr;     // a child of the content
    BROWSER_PANEL *browser = nullptr; // in the frame's content
};

// Set while a help dialog that set up is open; the help's opener opens no
// second one.
bool is_help_dialog_open();
