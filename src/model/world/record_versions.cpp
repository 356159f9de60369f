// record_versions.cpp - the process-wide record version slots.
#include "model/world/record_versions.h"

#include <cstdio>

#include "platform/data_device.h"
#include "utilities/program_log.h"

namespace {

// Holds one set of version slots for the whole process, which tells record readers the layout of
// the data they are about to read. load_record_file puts the version from a file's header into the
// kind's slot before the first record is read, and save_record_file sets the slot to the current
// version before writing. A reader that asks get_readable_record_version gets the slot's value, or
// a refusal when it is above the current version.
static_assert(current_record_version(RECORD_KIND::CONTRACT) == 5);
// The version table is filled by position, so a missing or extra entry shifts the rows after it;
// these checks make the build fail when a row they name no longer matches.
static_assert(current_record_version(RECORD_KIND::PLAYER) == 45);
static_assert(current_record_version(RECORD_KIND::BASIC_BATTING_LINE) == 3);
static_assert(current_record_version(RECORD_KIND::BASIC_PITCHING_LINE) == 3);
static_assert(current_record_version(RECORD_KIND::FIELDING_LINE) == 4);
static_assert(current_record_version(RECORD_KIND::GEOGRAPHIC_BASE) == 4);

// Names for the log, by row.
constexpr const char *RECORD_KIND_NAMES[RECORD_KIND_COUNT] = {
    "world slot", "coach", "ethnicity list", "person face", "human manager", "mail message",
    "names database", "nation", "contract", "park", "player", "scouting report", "team", "trade",
    "weather", "league", "person", "basic batting line", "row 19", "row 20", "row 21",
    "basic pitching line", "fielding line", "row 24", "row 25", "row 26", "saved game file",
    "storyline", "storyline article", "ongoing story", "row 31", "continent list", "state list",
    "city", "region", "school list", "geographic base",
};

struct RECORD_VERSION_SLOTS {
    int versions[RECORD_KIND_COUNT];
    int world_version = -1;
    bool is_legacy_format = false;

    RECORD_VERSION_SLOTS() { reset(); }
    // Only the versions per kind go back; world_version and is_legacy_format keep their values.
    void reset()
    {
        for (int i = 0; i < RECORD_KIND_COUNT; ++i)
            versions[i] = CURRENT_RECORD_VERSIONS[i];
    }
};

RECORD_VERSION_SLOTS &slots()
{
    static RECORD_VERSION_SLOTS state;
    return state;
}

int row_index(RECORD_KIND kind)
{
    // Rows count from 1 and the arrays from 0: GEOGRAPHIC_BASE, 37, lands on index 36, the last.
    return static_cast<int>(kind) - 1;
}

} // namespace

int get_record_version(RECORD_KIND kind)
{
    return slots().versions[row_index(kind)];
}

void set_record_version(RECORD_KIND kind, int version)
{
    slots().versions[row_index(kind)] = version;
}

void set_every_record_version(int version)
{
    for (int &slot : slots().versions)
        slot = version;
}

void reset_record_versions()
{
    slots().reset();
}

int get_world_record_version()
{
    return slots().world_version;
}

void set_world_record_version(int version)
{
    slots().world_version = version;
}

bool get_world_legacy_format()
{
    return slots().is_legacy_format;
}

void set_world_legacy_format(bool is_legacy)
{
    slots().is_legacy_format = is_legacy;
}

bool get_readable_record_version(RECORD_KIND kind, DATA_DEVICE *device, int *version)
{
    const int stored = get_record_version(kind);
    const int current = current_record_version(kind);
    // Older versions pass, and the reader branches on the number. For PLAYER, current at 45, a
    // stored 44 is handed on, while 46 is refused and *version stays as the caller had it.
    if (stored <= current) {
        *version = stored;
        return true;
    }
    char detail[96];
    std::snprintf(detail, sizeof detail, "%s record version %d, this version reads up to %d",
                  RECORD_KIND_NAMES[row_index(kind)], stored, current);
    silent_error_msg("The league was written by a later version and cannot be read.", detail);
    device->failed = true;
    return false;
}
