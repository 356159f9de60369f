// page_progress.h - the progress dialog of a page that takes long: opened
// with the page unless one is open already (as during a report run), and
// closed with it on every path, only when it opened it.
#pragma once

#include <cstdint>

#include "ui/game/progress_dialog.h"

class PAGE_PROGRESS {
public:
    explicit PAGE_PROGRESS(int32_t steps, const char *message = "Compiling Report")
        : is_own(!is_progress_bar_dialog_open())
    {
        if (is_own)
            open_progress_bar_dialog("Please wait...", message, steps);
    }
    ~PAGE_PROGRESS()
    {
        if (is_own)
            close_progress_bar_dialog();
    }
    PAGE_PROGRESS(const PAGE_PROGRESS &) = delete;
    PAGE_PROGRESS &operator=(const PAGE_PROGRESS &) = delete;
    void step() { step_progress_bar_dialog(); }

private:
    bool is_own;
};
