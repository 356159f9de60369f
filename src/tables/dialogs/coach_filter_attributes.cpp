// coach_filter_attributes.cpp - the coach filter's attribute table.
#include "tables/dialogs/coach_filter_attributes.h"

namespace {
// Holds the rows a coach filter can test, each with an id, a caption, a value kind and a rating
// flag, and looks a row up by its id.
constexpr int32_t T = FILTER_KIND_TEXT, N = FILTER_KIND_NUMBER;
}  // namespace

// List boxes show the rows in this order, so the nameless row with id -1 comes first and serves as
// the empty choice.
const FILTER_ATTRIBUTE coach_filter_attributes[COACH_FILTER_ATTRIBUTE_COUNT] = {
    {-1, "", FILTER_KIND_NONE, 0},
    {1007, "First Name", T, 0}, {1006, "Last Name", T, 0},
    {1001, "Position", FILTER_KIND_CHOICE, 0}, {1004, "Name", T, 0}, {1005, "Nickname", T, 0},
    {1009, "Age", N, 0}, {1010, "City of Birth", T, 0},
    {1011, "Nationality", FILTER_KIND_NATIONALITY, 0}, {1012, "Team", T, 0},
    {1014, "League", T, 0}, {1101, "Experience", N, 0},
    {1201, "Scout Majors", N, 1}, {1202, "Scout Minors", N, 1},
    {1203, "Scout International", N, 1}, {1204, "Scout Amateurs", N, 1},
    {1301, "Teach Hitting", N, 1}, {1302, "Teach Pitching", N, 1},
    {1303, "Teach Fielding", N, 1}, {1304, "Handle Veterans", N, 1},
    {1305, "Handle Rookies", N, 1}, {1306, "Handle Players", N, 1},
    {1401, "Heal Legs", N, 1}, {1402, "Heal Arms", N, 1}, {1403, "Heal Back", N, 1},
    {1405, "Heal Rest", N, 1},
};

const FILTER_ATTRIBUTE *find_coach_filter_attribute(int32_t id)
{
    // The kind test makes id -1 give null although it has a row, so a blank condition gets no type
    // list or value control.
    for (const FILTER_ATTRIBUTE &attribute : coach_filter_attributes)
        if (attribute.id == id && attribute.kind != FILTER_KIND_NONE)
            return &attribute;
    return nullptr;
}
