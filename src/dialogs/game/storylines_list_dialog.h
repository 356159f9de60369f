// storylines_list_dialog.h - STORYLINES_LIST_DIALOG ("Available
// Storylines"), the storyline writer's tool: every storyline of the loaded
// league with its usage, started at once (with or without its
// conditions), the storyline trace, the clipboard import and the deletion
// of all storylines.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game/dialog_base.h"

class STORYLINE;
class STORYLINE_ENGINE;
class WM_GRID;
class WM_SCRIPT;

constexpr int32_t STORYLINES_LIST_DIALOG_ID = 1037;
constexpr intptr_t STORYLINES_START = 1001, STORYLINES_CLOSE = 1002, STORYLINES_HELP = 1003,
                   STORYLINES_TRACE = 1004, STORYLINES_IMPORT = 1005, STORYLINES_DELETE_ALL = 1006,
                   STORYLINES_START_IGNORING = 1007;

class STORYLINES_LIST_DIALOG : public DIALOG_BASE {
public:
    STORYLINES_LIST_DIALOG();
    ~STORYLINES_LIST_DIALOG() override;

    bool setup();
    bool refresh();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    // The listed storylines, sorted by id; the engine owns them.
    std::vector<STORYLINE *> storylines;
    int current_row = -1;   // index into storylines; -1 none

    // What tests look at.
    WM_GRID *grid_control() const { return grid; }
    WM_BUTTON *start_button() const { return start_control; }
    WM_BUTTON *start_ignoring_button() const { return start_ignoring_control; }
    WM_BUTTON *trace_button() const { return trace_control; }
    WM_SCRIPT *introduction() const { return intro; }

private:
    // Switches the storyline trace on; the message box closes itself after
    // a second when asked. True when the trace writes to its file.
    bool activate_trace(bool closing_box);
    void open_trace();
    void import();
    void start(bool ignore_conditions);

    WM_BUTTON *start_control = nullptr;   // row buttons of the dialog
    WM_BUTTON *start_ignoring_control = nullptr;
    WM_BUTTON *trace_control = nullptr;
    WM_SCRIPT *intro = nullptr;   // children of the content
    WM_GRID *grid = nullptr;
    int grid_top = 0;
    bool refresh_requested = false;
};

// The storyline engine of the loaded league; null without one.
STORYLINE_ENGINE *loaded_storyline_engine();
