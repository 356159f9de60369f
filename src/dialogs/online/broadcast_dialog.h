// broadcast_dialog.h - BROADCAST_DIALOG, "Real Time Simulation Broadcast
// Options": whether and how often a running real-time simulation is sent to
// the league's website, what goes with it, where on the server, for which
// leagues, the page's address, and a test upload to that place. Every
// control writes the world or the league at once; "OK" only closes.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"

#include <string>

class HYPER_TEXT;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t BROADCAST_DIALOG_ID = 1053;

enum BROADCAST_CODE : intptr_t {
    BROADCAST_ADDRESS = 0,
    BROADCAST_STATUS = 1,
    BROADCAST_BOX_SCORES = 2,
    BROADCAST_GAME_LOGS = 3,
    BROADCAST_TARGET_PATH = 4,
    BROADCAST_INTERVAL = 5,
    BROADCAST_TEST = 6,
    BROADCAST_OK = 7,
    BROADCAST_OPEN_TEST_PAGE = 8,
    BROADCAST_FIRST_LEAGUE = 100,
    BROADCAST_LAST_LEAGUE = 1100,
};

class BROADCAST_DIALOG : public DIALOG_BASE {
public:
    BROADCAST_DIALOG();
    ~BROADCAST_DIALOG() override;

    bool setup();
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code);
    int monitor() override;

    // The page's address from the world's settings.
    static std::string address();

    WM_GRID *grid() const { return rows; }
    WM_TEXT_EDIT *address_field() const { return address_edit; }

private:
    int handle_code(WM_SCREEN_OBJECT *source, intptr_t code);
    void run_test_upload();

    // Children of the content area: the grid of controls, then the
    // explanation and the address below its rows.
    WM_GRID *rows = nullptr;
    HYPER_TEXT *explanation = nullptr;
    WM_TEXT_EDIT *address_edit = nullptr;
};
