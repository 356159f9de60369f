// team_file_status_fuzz.cpp - reads arbitrary bytes as a team's team-file
// status file: a date that reads is a set one, and writing it gives a file
// that reads the same date.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "online/team_files/team_file_run.h"
#include "platform/folder.h"
#include "support/record_file_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FOLDER settings;
    if (!set_up_fuzz_home("team_file_status_fuzz") || !settings.set_path("$SAVEDGAMES/Fuzz.lg/settings", true))
        return 0;
    FILE *file = settings.open_file("wb", team_file_status_name(3).c_str());
    if (!file)
        return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return 0;
    CALENDAR_DATE date;
    if (!read_team_file_status(settings, 3, &date)) {
        if (date.is_set())
            std::abort();
        return 0;
    }
    CALENDAR_DATE again;
    if (!date.is_set() || !write_team_file_status(settings, 3, date) || !read_team_file_status(settings, 3, &again)
        || !again.same_day(date) || again.seconds_of_day() != date.seconds_of_day())
        std::abort();
    return 0;
}
