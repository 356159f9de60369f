// local_user.h - LOCAL_USER, the person playing on this computer: the name,
// nation and birth date the first human manager of a new league is made
// from. Kept in "user.dat" in the preferences folder (app_settings_folder).
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class DATA_DEVICE;
class FOLDER;

constexpr const char *LOCAL_USER_FILE_NAME = "user.dat";
constexpr const char *LOCAL_USER_BAD_FILE_NAME = "user.dat.bad";
constexpr int32_t LOCAL_USER_VERSION = 1;

// "user.dat", in the order written:
//   uint8   byte order: 0 as written; any other value swaps every value
//   int32   record version (1)
//   text    first name (VOND_STRING form: int32 length, the bytes)
//   text    last name
//   int32   nation id; 0 for none, read as the world's USA nation
//   7 bytes birth date (CALENDAR_DATE form)
// Later versions append their fields after these; a file of an older
// version leaves them at their defaults, and a newer file's extra fields
// are passed over by an older reader.
class LOCAL_USER {
public:
    LOCAL_USER() { set_defaults(); }

    // "Jim" "Smith", no nation, born 15 March 1977.
    void set_defaults();

    // Reads the record from its stream form (byte-order byte first); false
    // for a damaged or cut-off record, which then holds the defaults.
    bool read(DATA_DEVICE *device);
    bool write(DATA_DEVICE *device) const;

    // Reads "user.dat" from folder. Without the file the defaults hold and
    // the answer is true. A damaged file gives the defaults, a log line, and
    // is moved aside as "user.dat.bad" so a later save cannot replace what
    // the user had; the answer is then false.
    bool load(const FOLDER &folder);
    // Writes "user.dat" through a temporary file; false on a failed write,
    // which leaves the old file in place.
    bool save(const FOLDER &folder) const;
    // The same in the preferences folder.
    bool load();
    bool save() const;

    bool same_as(const LOCAL_USER &other) const;

    VOND_STRING first_name;
    VOND_STRING last_name;
    int32_t nation_id = 0;
    CALENDAR_DATE birth_date;

    // Not stored yet: the "Game Sound" option, the one switch of the sound
    // effects of a game.
    bool game_sound = true;
};
