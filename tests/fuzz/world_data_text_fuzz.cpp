// world_data_text_fuzz.cpp - the schools list, the weather table and the
// team nickname file from arbitrary bytes: the first byte picks the file,
// the rest is its text. School ids only grow, weather ids are slot plus
// one, and every nickname is a line of at most 255 characters.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/school.h"
#include "model/world/database.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "setup/world/schools_weather.h"
#include "setup/world/team_names.h"

// The data folder lies in "$MYCUSTDATA", so the fuzzer runs in a home of
// its own; the replaying test makes one itself.
#ifndef WORLD_DATA_TEXT_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const NAMES[] = {"schools.txt", "weather.txt", "team_nick_names.txt"};
    const char *name = NAMES[data[0] % 3];
    FOLDER folder("$MYCUSTDATA/database", true);
    FILE *out = folder.open_file("wb", name);
    if (!out)
        return 0;
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);

    DATABASE database("world_data_fuzz.lg");
    database.world = std::make_unique<WORLD>(&database);
    if (data[0] % 3 == 0 && load_schools(&database)) {
        int32_t last = 0;
        for (int32_t i = 0; i < database.world->schools.count(); ++i) {
            const SCHOOL *school = database.world->schools.get(i);
            if (school->school_id <= last)
                std::abort();
            last = school->school_id;
        }
    } else if (data[0] % 3 == 1) {
        load_weather_table(&database);
        load_weather_table(&database);   // a reload reuses every slot
        for (int32_t slot = 0; slot < database.weather.count(); ++slot)
            if (database.weather.get(slot)->id != slot + 1 || database.weather.get(slot)->deleted)
                std::abort();
    } else if (data[0] % 3 == 2) {
        VOND_STRING nickname;
        get_random_team_nickname(&database, nullptr, &nickname);
        if (nickname.length() > 255 || std::strchr(nickname.c_str(), '\n'))
            std::abort();
    }
    folder.delete_file(name);
    return 0;
}
