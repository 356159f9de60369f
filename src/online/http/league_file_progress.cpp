// league_file_progress.cpp - the download's percentage on the global
// progress dialog's bar.
#include "online/http/league_file_progress.h"

#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"

namespace {

int32_t last_download_percentage_seen = 0;
int32_t last_download_percentage_shown = 0;

}   // namespace

void reset_league_file_download_progress()
{
    last_download_percentage_seen = 0;
    last_download_percentage_shown = 0;
}

bool league_file_download_progress(int32_t percentage)
{
    if (percentage != last_download_percentage_seen) {
        last_download_percentage_seen = percentage;
        if (percentage >= last_download_percentage_shown + 4) {
            last_download_percentage_shown = percentage;
            if (KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog()) {
                if (dialog->get_steps() != 100)
                    dialog->set_steps(100);
                while (dialog->get_position() < percentage && dialog->get_position() < 100)
                    dialog->step();
            }
        }
    }
    return progress_bar_dialog_cancelled();
}
