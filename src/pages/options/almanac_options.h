// almanac_options.h - the "Almanac Options" tab of the league options page:
// the yearly almanac's switch and report selection, and the monthly and
// yearly automatic dumps with their settings profiles.
#pragma once

#include <cstdint>

// The tab's page commands and widget ids.
constexpr int32_t ALMANAC_ARCHIVE_SWITCH = 4045, ALMANAC_EDIT_PROFILE = 546, ALMANAC_PROFILE_SAVE = 544,
                  ALMANAC_PROFILE_CANCEL = 545, ALMANAC_LOAD_COMPLETE = 548, ALMANAC_LOAD_BOX_SCORES = 547;
constexpr const char *ALMANAC_REPORT_SET = "reports_set_season_almanac";

// The rows' view and the commands' effects on the league options page.
void register_almanac_options();
