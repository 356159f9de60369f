// packed_historical_fuzz.cpp - the packed historical database from arbitrary
// bytes: the read keeps no more lines than the bytes can hold, every field
// of a kept line lies inside it, and the selections over whatever was read
// stay bounded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "history_import/db_historical_importer.h"
#include "model/world/database.h"
#include "platform/folder.h"

// The database folder lies in the home, so the fuzzer runs in a home of its
// own; the replaying test makes one itself.
#ifndef PACKED_HISTORICAL_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FOLDER folder("$MYCUSTDATA/packed_fuzz", true);
    if (FILE *out = folder.open_file("wb", PACKED_DATABASE_FILE)) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    DATABASE database("packed_historical_fuzz.lg");
    database.historical_folder = folder.native_path();
    database.historical_season = 1927;
    DB_HISTORICAL_IMPORTER importer(&database);
    importer.read_odb_file();
    if (importer.db_entries.size() * 3 > size)
        std::abort();
    for (const auto &entry : importer.db_entries) {
        if (entry->field_count > entry->length)
            std::abort();
        for (int32_t n = 0; n < entry->field_count; ++n) {
            const char *field = entry->get_field(n);
            if (!field || std::strlen(field) > entry->length)
                std::abort();
        }
        if (entry->get_field(entry->field_count) || entry->get_field(-1))
            std::abort();
    }
    importer.sort_database(false);
    database.historical_era_option = 1;
    importer.sort_database(true);
    importer.load_team_rows("NYA");
    folder.delete_file(PACKED_DATABASE_FILE);
    return 0;
}
