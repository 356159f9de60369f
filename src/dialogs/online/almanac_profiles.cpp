// almanac_profiles.cpp - the almanac report set's standard selections.
#include "dialogs/online/almanac_profiles.h"

#include "reports/engine/reports_set.h"

void make_standard_almanac_selection(int selection)
{
    REPORTS_SET set;
    set.make_season_almanac_set(selection);
}
