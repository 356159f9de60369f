// yearly_logs.h - a league's or team's yearly text log archived under the
// season's year, keeping as many archived years as a "Keep ... logs..."
// setting asks (0 none, 1 from 2 years ago, 2 from 10 years ago, 3 all).
#pragma once

#include <cstdint>

// The current log of that kind becomes the archive of the year; then the
// archive the setting no longer keeps is deleted. Nothing happens to a log
// that does not exist.
void archive_yearly_log(int32_t kind, int32_t owner_id, int32_t year, uint8_t keep);
