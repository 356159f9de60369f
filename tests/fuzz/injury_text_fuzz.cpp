// injury_text_fuzz.cpp - the injury text files from arbitrary bytes, as the
// league folder's own copies: the first byte picks the file, the rest is
// its text. Whatever loads can be drawn from, and every draw is an entry
// of the table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "model/people/injury.h"
#include "model/world/database.h"
#include "model/world/off_field_injury.h"
#include "platform/folder.h"

namespace {

bool is_listed(const DATABASE &database, const INJURY *injury)
{
    for (int32_t slot = 0; slot < database.injury_types.count(); ++slot)
        if (database.injury_types.get(slot) == injury)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool off_field = data[0] & 1;
    const char *name = off_field ? "off_field_injuries.txt" : "injuries.txt";
    FOLDER folder("$TEMP/injury_fuzz.lg", true);
    FILE *out = folder.open_file("wb", name);
    if (!out)
        return 0;
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);

    DATABASE database("injury_fuzz.lg");
    database.league_folder = std::make_unique<FOLDER>(folder);
    DATABASE *saved = app_state.database;
    app_state.database = &database;
    if (off_field) {
        if (database.load_off_field_injuries())
            for (bool allow : {false, true})
                database.pick_random_off_field_injury(allow);
    } else if (database.load_injuries()) {
        for (int kind = 0; kind <= 6; ++kind)
            for (int32_t days : {-1, 0, 1, 15, 400})
                for (bool career : {false, true}) {
                    const INJURY *drawn = database.pick_random_injury(kind, days, career);
                    if (drawn && !is_listed(database, drawn))
                        std::abort();
                }
        for (int32_t slot = 0; slot < database.injury_types.count(); ++slot)
            if (database.injury_types.get(slot)->injury_record_id != slot + 1)
                std::abort();
    }
    folder.delete_file(name);
    app_state.database = saved;
    return 0;
}
