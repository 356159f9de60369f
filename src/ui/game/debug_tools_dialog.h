// debug_tools_dialog.h - WM_DEBUG_TOOLS_DIALOG, the developer's dialog for
// the debug streams: a row per stream with its file and console switches;
// "OK" applies them and saves each stream's settings file, "Cancel" leaves
// them as they were.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game/dialog_base.h"

class WM_CHECK_BOX;
class WM_GRID;

constexpr int DEBUG_TOOLS_DIALOG_WIDTH = 560, DEBUG_TOOLS_DIALOG_HEIGHT = 420;
constexpr int DEBUG_TOOLS_ROW_HEIGHT = 24;

class WM_DEBUG_TOOLS_DIALOG : public DIALOG_BASE {
public:
    // "OK" and "Cancel" then call the callback with their user data.
    WM_DEBUG_TOOLS_DIALOG(WM_CALLBACK callback, intptr_t ok_data, intptr_t cancel_data);

    // The switches into the streams, each stream's settings saved; false
    // when a settings file could not be written (the others still are).
    bool apply_switches();

    // One row per registered stream, in the registry's order.
    struct ROW {
        int stream_index;
        WM_CHECK_BOX *to_file;
        WM_CHECK_BOX *to_console;
    };
    std::vector<ROW> rows;
    WM_GRID *grid = nullptr;
};
