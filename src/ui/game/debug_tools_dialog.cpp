// debug_tools_dialog.cpp - the debug streams' switches.
#include "ui/game/debug_tools_dialog.h"

#include "platform/debug_stream.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

WM_DEBUG_TOOLS_DIALOG::WM_DEBUG_TOOLS_DIALOG(WM_CALLBACK callback, intptr_t ok_data, intptr_t cancel_data)
    : DIALOG_BASE(-1, -1, DEBUG_TOOLS_DIALOG_WIDTH, DEBUG_TOOLS_DIALOG_HEIGHT, "Debug Streams",
                  {"Cancel", cancel_data, 0, DIALOG_BUTTON_NEGATIVE}, {"OK", ok_data, 0, DIALOG_BUTTON_POSITIVE},
                  callback)
{
    WM_MANAGER *holder = content();
    static constexpr int16_t WIDTHS[] = {4, 1, 1};
    grid = new WM_GRID(0, 0, holder->width - 1, holder->height - 1, DEBUG_TOOLS_ROW_HEIGHT, 3, WIDTHS,
                       get_style_set(nullptr, "DIALOG_LIST_GRID"), get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR"));
    grid->maximum_row_count = -1;
    const WM_STYLE_SET *label = get_style_set(nullptr, "DIALOG_LABEL_LEFT_ALIGNED");
    const WM_STYLE_SET *box = get_style_set(nullptr, "DIALOG_CHECK_BOX");
    grid->set_cell_text(0, 0, "Stream", label);
    grid->set_cell_text(1, 0, "File", label);
    grid->set_cell_text(2, 0, "Console", label);
    for (int index = 0; index < get_debug_stream_count(); ++index) {
        const DEBUG_STREAM *stream = get_debug_stream(index);
        if (!stream)
            continue;
        const int row = static_cast<int>(rows.size()) + 1;
        grid->set_cell_text(0, row, stream->get_name(), label);
        auto *to_file = new WM_CHECK_BOX(0, nullptr, 0, 0, box, "", 0);
        auto *to_console = new WM_CHECK_BOX(0, nullptr, 0, 0, box, "", 0);
        to_file->set_checked((stream->get_flags() & DEBUG_TO_FILE) != 0);
        to_console->set_checked((stream->get_flags() & DEBUG_TO_CONSOLE) != 0);
        grid->set_cell(1, row, to_file);
        grid->set_cell(2, row, to_console);
        rows.push_back({index, to_file, to_console});
    }
    holder->add_child(grid, true);
}

bool WM_DEBUG_TOOLS_DIALOG::apply_switches()
{
    bool saved = true;
    for (const ROW &row : rows) {
        DEBUG_STREAM *stream = get_debug_stream(row.stream_index);
        if (!stream)
            continue;   // gone while the dialog was open
        uint16_t flags = stream->get_flags() & ~(DEBUG_TO_FILE | DEBUG_TO_CONSOLE);
        if (row.to_file->is_checked())
            flags |= DEBUG_TO_FILE;
        if (row.to_console->is_checked())
            flags |= DEBUG_TO_CONSOLE;
        stream->set_flags(flags);
        saved = stream->save_settings() && saved;
    }
    return saved;
}
