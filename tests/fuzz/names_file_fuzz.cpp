// names_file_fuzz.cpp - names.dat from arbitrary bytes: the first byte picks
// the older leagues' headerless form, the rest is the file. A file that
// loads saves a file that loads back to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "model/people/person_name.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "platform/folder.h"
#include "support/scoped_record_versions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    SCOPED_RECORD_VERSIONS versions;
    set_world_record_version((data[0] & 1) ? 4 : CURRENT_WORLD_RECORD_VERSION);
    FOLDER folder("$TEMP/names_fuzz.lg", true);
    FILE *out = folder.open_file("wb", "names.dat");
    if (!out)
        return 0;
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);

    DATABASE database("names_fuzz.lg");
    database.league_folder = std::make_unique<FOLDER>(folder);
    if (!database.load_names())
        return 0;
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    if (!database.save_names())
        std::abort();
    DATABASE reread("names_fuzz.lg");
    reread.league_folder = std::make_unique<FOLDER>(folder);
    if (!reread.load_names() || reread.person_names.count() != database.person_names.count())
        std::abort();
    for (int32_t i = 0; i < reread.person_names.count(); ++i)
        if (reread.person_names.get(i)->get_text_string().compare(
                database.person_names.get(i)->get_text_string()) != 0)
            std::abort();
    return 0;
}
