// almanac_profiles.h - the season almanac's two standard report selections
// and the automatic dumps' profile editor, for pages whose option rows keep
// the report set's and the editor's own headers out of their files (their
// option item types share a name with the option rows').
#pragma once

#include <cstdint>

class WM_PAGE_BASE;

constexpr int ALMANAC_SELECTION_COMPLETE = 1, ALMANAC_SELECTION_BOX_SCORES = 2;
// The editor's "Save" and "Cancel", sent to the page.
constexpr int32_t DUMP_PROFILE_SAVE = -1102, DUMP_PROFILE_CANCEL = -1103;

// Rewrites the almanac report set's selection and saves it.
void make_standard_almanac_selection(int selection);

// The dump profile's editor over the page (format: 0 Access, 1 MySQL,
// 2 CSV); a profile not made yet is made with the format's defaults first.
void open_dump_profile_editor(WM_PAGE_BASE *page, const char *profile, int32_t format);
// Saves the open editor's boxes into its profile; false when that failed.
bool save_dump_profile_editor();
