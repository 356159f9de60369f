// almanac_profiles.h - the season almanac's two standard report selections,
// for pages that keep the report set's own header out of their files.
#pragma once

#include <cstdint>

constexpr int ALMANAC_SELECTION_COMPLETE = 1, ALMANAC_SELECTION_BOX_SCORES = 2;
// Rewrites the almanac report set's selection and saves it.
void make_standard_almanac_selection(int selection);
