// dump_options.h - the settings profile of a database dump: a named option
// list in the league's settings folder, options 3 to 63 switching the
// tables and 0 to 2 and 64 to 70 shaping the output, their defaults by the
// format a profile is first made for.
#pragma once

#include <cstdint>

#include "model/links/sqldb_table_object.h"

class OPTION_LIST;
class VOND_STRING;

enum DUMP_OPTION : int32_t {
    DUMP_OPTION_REPLACE_ACCENTS = 0,
    DUMP_OPTION_CITIES_IN_USE = 1,
    DUMP_OPTION_NATIONS_IN_USE = 2,
    DUMP_OPTION_FIRST_TABLE = 3,
    DUMP_OPTION_LAST_TABLE = 63,
    DUMP_OPTION_DROP_TABLE = 64,
    DUMP_OPTION_CREATE_TABLE = 65,
    DUMP_OPTION_FIELD_NAMES = 66,
    DUMP_OPTION_QUOTES_IF_EMPTY = 67,
    DUMP_OPTION_NULL_IF_EMPTY = 68,
    DUMP_OPTION_EXTENDED_INSERTS = 69,
    DUMP_OPTION_COMMENTS = 70,
};

// Marks every option the dump knows used and appends the missing ones with
// the format's defaults; values and names already there stay, unknown
// options stay unmarked, nothing is written. False for a null profile.
bool fill_dump_options_list(OPTION_LIST *profile, DB_DUMP_FORMAT format);
// "<name>.cfg" in the league's settings folder with every option at the
// format's default and empty headers; false when it could not be written.
bool create_dump_profile(DB_DUMP_FORMAT format, const VOND_STRING &name);
// The league's settings folder holds the profiles; false without a league.
bool bind_dump_profile(OPTION_LIST *profile, const VOND_STRING &name, bool *exists);
