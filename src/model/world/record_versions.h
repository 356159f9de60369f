// record_versions.h - the record version of every kind of league record, as
// the world record stores them, and the check every model reader makes.
#pragma once

#include <cstdint>

class DATA_DEVICE;

// The kinds in the order the world record stores their versions; the value
// is the row number there. Rows named UNUSED_n are stored and read back, and
// no reader consults them.
enum class RECORD_KIND : int {
    WORLD_SLOT = 1,
    COACH = 2,
    ETHNICITY_LIST = 3,
    PERSON_FACE = 4,
    HUMAN_MANAGER = 5,
    MAIL_MESSAGE = 6,
    NAMES_DATABASE = 7,
    NATION = 8,
    CONTRACT = 9,   // PLAYER_CONTRACT and CONTRACT_OFFER
    PARK = 10,
    PLAYER = 11,
    SCOUTING_REPORT = 12,
    TEAM = 13,      // TEAM and TEAM_HISTORY
    TRADE = 14,
    WEATHER = 15,
    LEAGUE = 16,    // with its associations, drafts, record books, histories, transactions
    PERSON = 17,
    BASIC_BATTING_LINE = 18,
    UNUSED_19 = 19,
    UNUSED_20 = 20,
    UNUSED_21 = 21,
    BASIC_PITCHING_LINE = 22,
    FIELDING_LINE = 23,   // BASIC_FIELDING_STATS and FIELDING_STATS
    UNUSED_24 = 24,
    UNUSED_25 = 25,
    UNUSED_26 = 26,
    SAVED_GAME_FILE = 27,
    STORYLINE = 28,
    STORYLINE_ARTICLE = 29,
    ONGOING_STORY = 30,
    UNUSED_31 = 31,
    CONTINENT_LIST = 32,
    STATE_LIST = 33,
    CITY = 34,
    REGION = 35,
    SCHOOL_LIST = 36,
    GEOGRAPHIC_BASE = 37,
};

constexpr int RECORD_KIND_COUNT = 37;

// What this program writes, per kind.
constexpr int CURRENT_RECORD_VERSIONS[RECORD_KIND_COUNT] = {
    2, 4, 2, 9, 18, 5, 2, 8, 5, 5,      // rows 1..10
    45, 6, 22, 2, 2, 64, 6, 3, 2, 2,    // rows 11..20
    2, 3, 4, 2, 2, 2, 5, 7, 9, 5,       // rows 21..30
    2, 2, 2, 3, 3, 2, 4,                // rows 31..37
};

constexpr int CURRENT_WORLD_RECORD_VERSION = 66;

constexpr int current_record_version(RECORD_KIND kind)
{
    return CURRENT_RECORD_VERSIONS[static_cast<int>(kind) - 1];
}

// The process-wide slots. Each starts at its current version and keeps the
// value of the last world read or written; readers of the league's other
// files take their layout from here.
int get_record_version(RECORD_KIND kind);
void set_record_version(RECORD_KIND kind, int version);
void set_every_record_version(int version);   // a world record without the table: 1
void reset_record_versions();                 // every slot to its current version

// The version of the world record last read or written; -1 until then.
int get_world_record_version();
void set_world_record_version(int version);

// The world's legacy-format flag: on while the league being read comes from
// a world record below version 4 (or a template of the older kind). Record
// readers that store a shorter form for such leagues follow it; it is off
// until the world reader sets it.
bool get_world_legacy_format();
void set_world_legacy_format(bool is_legacy);

// The version a reader of that kind must follow. A slot above the kind's
// current version is refused: the data was written by a later version of
// the program and no layout known here fits it. The refusal is logged and
// marks the device failed, so the record's holder gives up as on any
// failed read.
bool get_readable_record_version(RECORD_KIND kind, DATA_DEVICE *device, int *version);
