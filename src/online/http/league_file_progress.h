// league_file_progress.h - the league file download's progress callback,
// which the league archive engine hands to its transfers.
#pragma once

#include <cstdint>

// The league file download's callback for the global progress dialog: the
// bar follows in steps of at least 4 percent; true when the dialog was
// cancelled. reset_league_file_download_progress starts a transfer.
bool league_file_download_progress(int32_t percentage);
void reset_league_file_download_progress();
