// coach_columns.cpp - the coach catalogue and its five sets.
#include "tables/columns/coach_columns.h"

#include <array>
#include <vector>

#include "tables/columns/column_catalogue.h"

namespace {

// Every coach set sorts by "Name (Short)", which none of them shows.
constexpr CATALOGUE_COLUMN COACH_CATALOGUE[] = {
    {1001, "Position", "Job", "Position", 0, 4, 0, -1, 0},
    {1002, "Position (Short)", "Job", "Position (Short)", 0, -28, 0, -1, 0},
    {1004, "Name", "", "", 0, -150, 0, -1, 0},
    {1003, "Name (Short)", "Name", "", 0, -110, 0, 0, 0},
    {1007, "First Name", "", "", 0, 4, 0, -1, 0},
    {1006, "Last Name", "", "", 0, 4, 0, -1, 0},
    {1005, "Nickname", "", "", 0, 4, 0, -1, 0},
    {1012, "Team", "TM", "Team", 0, 4, 0, -1, 0},
    {1013, "Team (Short)", "TM", "Team Abbreviation", 0, -40, 0, -1, 0},
    {1014, "League", "LG", "League", 0, 5, 0, -1, 0},
    {1015, "League (Short)", "LG", "League Abbreviation", 0, -60, 0, -1, 0},
    {1016, "League Level", "Lev", "League Level", 0, 4, 0, -1, 0},
    {1017, "League Level (Short)", "Lev", "League Level Abbreviation", 0, -40, 0, -1, 0},
    {1008, "Date of Birth", "DOB", "Date of Birth", 0, 4, 0, -1, 0},
    {1009, "Age", "", "Coach Age", 0, -40, 0, -1, 0},
    {1010, "City of Birth", "COB", "City of Birth", 0, 4, 0, -1, 0},
    {1011, "Nationality", "NAT", "Nationality", 0, 4, 0, -1, 0},
    {1101, "Experience", "EXP", "Experience", 0, 3, 0, -1, 0},
    {1201, "Scout Majors", "S MAJ", "Scout Majors", 1, 4, 0, -1, 0},
    {1202, "Scout Minors", "S MIN", "Scout Minors", 1, 4, 0, -1, 0},
    {1203, "Scout International", "S INT", "Scout International", 1, 4, 0, -1, 0},
    {1204, "Scout Amateurs", "S AMA", "Scout Amateurs", 1, 4, 0, -1, 0},
    {1205, "Amateur Preference", "AMA PR", "Amateur Preference", 1, 6, 0, -1, 0},
    {1301, "Teach Hitting", "T HI", "Teach Hitting", 2, 4, 0, -1, 0},
    {1302, "Teach Pitching", "T PI", "Teach Pitching", 2, 4, 0, -1, 0},
    {1303, "Teach Fielding", "T FI", "Teach Fielding", 2, 4, 0, -1, 0},
    {1304, "Handle Veterans", "H VET", "Handle Veterans", 2, 4, 0, -1, 0},
    {1305, "Handle Rookies", "H ROO", "Handle Rookies", 2, 4, 0, -1, 0},
    {1306, "Handle Players", "H PLA", "Handle Players", 2, 4, 0, -1, 0},
    {1401, "Heal Legs", "", "Heal Legs", 3, 4, 0, -1, 0},
    {1402, "Heal Arms", "", "Heal Arms", 3, 4, 0, -1, 0},
    {1403, "Heal Back", "", "Heal Back", 3, 4, 0, -1, 0},
    {1404, "Heal Other", "", "Heal Other", 3, 4, 0, -1, 0},
    {1405, "Fatigue Recovery", "", "Fatigue Recovery", 3, 4, 0, -1, 0},
};

// Shown in every set but the team's own. The list only switches columns on: their order on screen
// data comes from the catalogue, so reordering these ids changes nothing.
constexpr int16_t COACHES_SHOWN[] = {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101};

// Says how one set departs from the catalogue: which ids are shown and which widths replace the
// usual ones. No case names a column to leave out, so each set carries all 34 catalogue columns,
// the unlisted ones hidden.
COLUMN_SET_SHAPE coach_set_shape(COACH_COLUMN_SET set)
{
    switch (set) {
    case COACH_COLUMN_SET::COACHES:
        return {joined_ids({COACHES_SHOWN}), {}};
    case COACH_COLUMN_SET::TEAM_COACHES:
        // Leaves the team, league and level columns hidden. Three columns get other widths here:
        // 1002 goes from -28 to -40, 1011 from 4 to -80 and 1101 from 3 to -40.
        return {{1002, 1004, 1008, 1009, 1011, 1101}, {{1002, -40}, {1011, -80}, {1101, -40}}};
    case COACH_COLUMN_SET::SCOUT_RATINGS:
        // The nine common columns plus five ratings make 14 shown. The temporary vector from
        // id_range lives until the return statement ends, long enough for joined_ids to copy it.
        return {joined_ids({COACHES_SHOWN, id_range(1201, 1205)}), {}};
    case COACH_COLUMN_SET::COACH_RATINGS:
        return {joined_ids({COACHES_SHOWN, id_range(1301, 1306)}), {}};
    case COACH_COLUMN_SET::TRAINER_RATINGS:
        return {joined_ids({COACHES_SHOWN, id_range(1401, 1405)}), {}};
    }
    // Reached only by a value that is no enumerator; the empty shape would hide every column.
    return {};
}

}   // namespace

// The header fixes the array's size, so an entry removed here without lowering the count would
// leave one with a null name.
const COACH_PRESET_VIEW coach_preset_views[COACH_PRESET_VIEW_COUNT] = {
    {"Scout Ratings", COACH_COLUMN_SET::SCOUT_RATINGS},
    {"Coach Ratings", COACH_COLUMN_SET::COACH_RATINGS},
    {"Trainer Ratings", COACH_COLUMN_SET::TRAINER_RATINGS},
};

// The pointer leads into static storage, so callers must not free it and may keep it while the
// program runs. They find the end by the closing mark, as no length is returned.
const TABLE_VIEW_COLUMN *coach_column_set(COACH_COLUMN_SET set)
{
    // Built once, on first use, and never changed: every reader copies.
    static const std::array<std::vector<TABLE_VIEW_COLUMN>, COACH_COLUMN_SET_COUNT> sets = [] {
        std::array<std::vector<TABLE_VIEW_COLUMN>, COACH_COLUMN_SET_COUNT> built;
        // The loop index doubles as the enumerator's value, so the enumeration must stay numbered
        // from 0 without gaps and match its count.
        for (int i = 0; i < COACH_COLUMN_SET_COUNT; ++i)
            built[i] = build_column_set(COACH_CATALOGUE, coach_set_shape(static_cast<COACH_COLUMN_SET>(i)));
        return built;
    }();
    const int index = static_cast<int>(set);
    // The range is tested before indexing, so a stray cast value yields null.
    return index >= 0 && index < COACH_COLUMN_SET_COUNT ? sets[index].data() : nullptr;
}

// The order of these names matters: build_category_set numbers them from 0, and the catalogue rows
// refer to those numbers. "Scout Ratings" becomes 1, the category of columns 1201 to 1205;
// swapping two names would put columns under the wrong heading.
const TABLE_VIEW_CATEGORY *coach_view_categories()
{
    static const std::vector<TABLE_VIEW_CATEGORY> categories =
        build_category_set({"General Info", "Scout Ratings", "Coach Ratings", "Trainer Ratings"});
    return categories.data();
}
