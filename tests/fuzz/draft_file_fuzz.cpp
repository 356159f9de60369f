// draft_file_fuzz.cpp - a filled-in draft order file from arbitrary bytes:
// the reader keeps only lines with a team, holds every number within its
// range, and takes no more picks than the file has lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ai/drafts/draft_files.h"
#include "platform/folder.h"
#include "platform/text_file.h"

// The file lies in the saved games' folder, so the fuzzer runs in a home of
// its own; the replaying test makes one itself.
#ifndef DRAFT_FILE_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FOLDER folder("$SAVEDGAMES/draft_file_fuzz", true);
    if (FILE *out = folder.open_file("wb", DRAFT_ORDER_FILE)) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    size_t line_ends = 1;
    for (size_t i = 0; i < size; ++i)
        line_ends += data[i] == '\n' || data[i] == '\r';

    std::vector<DRAFT_FILE_PICK> picks;
    if (std::unique_ptr<TEXT_FILE> file = open_text_file(folder, DRAFT_ORDER_FILE, TEXT_FILE_READ)) {
        read_draft_file_picks(file.get(), &picks);
        close_text_file(file);
    }
    if (picks.size() > line_ends)
        std::abort();
    for (const DRAFT_FILE_PICK &pick : picks)
        if (pick.team_id < 1 || pick.round < -INT16_MAX || pick.round > INT16_MAX || pick.pick < -INT16_MAX
            || pick.pick > INT16_MAX || pick.player_id < -INT32_MAX)
            std::abort();
    folder.delete_file(DRAFT_ORDER_FILE);
    return 0;
}
