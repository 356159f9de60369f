// http_wait.cpp - a request's wait shown on the global progress dialog.
#include "online/http/http_wait.h"

#include "online/http/http_progress.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"

namespace {

// The totals load_page and a download without a reported length give:
// no share of a whole to show.
constexpr uint32_t PAGE_TOTAL = 500;
constexpr uint32_t UNKNOWN_TOTAL = 0xFFFFFFFFu;
constexpr int32_t PERCENT_STEPS = 100;

}   // namespace

HTTP_WAIT::HTTP_WAIT(HTTP_PROGRESS *client, const char *title, const char *text)
    : client(client), title(title ? title : ""), text(text ? text : ""), started_ms(http_now_ms())
{
    client->cancelled = false;
    client->callback = [this](uint32_t total, int32_t percentage) { return on_progress(total, percentage); };
}

HTTP_WAIT::~HTTP_WAIT()
{
    client->callback = nullptr;
    if (is_opened)
        close_progress_bar_dialog();
}

bool HTTP_WAIT::on_progress(uint32_t total, int32_t percentage)
{
    if (!is_progress_bar_dialog_open()) {
        // Opened once: the server mode shows no dialog, only logs the open.
        if (is_open_tried || http_now_ms() - started_ms < HTTP_WAIT_SHOWN_AFTER_MS)
            return false;
        open_progress_bar_dialog(title.c_str(), text.c_str(), 0, 1);
        is_open_tried = true;
        is_opened = is_progress_bar_dialog_open();
    }
    if (is_opened && total != PAGE_TOTAL && total != UNKNOWN_TOTAL) {
        KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
        if (dialog && dialog->get_steps() != PERCENT_STEPS)
            dialog->set_steps(PERCENT_STEPS);
        set_progress_bar_dialog_position(percentage);
    }
    // Asking pumps the window's messages, and sees a press of "Cancel".
    return progress_bar_dialog_cancelled();
}
