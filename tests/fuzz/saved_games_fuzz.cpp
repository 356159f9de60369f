// saved_games_fuzz.cpp - reads a saved-games entry from arbitrary bytes
// under every version, and the bytes as a whole saved_games.dat: an entry
// that reads writes a current form that settles after one more round trip,
// a version above the current one is refused untouched, and a damaged file
// keeps only whole entries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/world/record_versions.h"
#include "model/world/saved_games.h"
#include "platform/folder.h"
#include "support/record_fuzz.h"

namespace {

void read_as_file(const uint8_t *data, size_t size)
{
    FOLDER folder;
    if (!folder.set_path("$TEMP", true))
        return;
    FILE *file = folder.open_file("wb", SAVED_GAMES_FILE_NAME);
    if (!file)
        return;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    SAVED_GAMES_LIST list;
    if (written)
        load_saved_games_list(&list, folder);
    for (int32_t i = 0; i < list.count(); ++i)
        if (!list.get(i) || list.get(i)->missing)
            std::abort();
    folder.delete_file(SAVED_GAMES_FILE_NAME);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    check_every_record_version<SAVED_GAME_FILE>(input, RECORD_KIND::SAVED_GAME_FILE, FORM_CHECK::SETTLES_ONCE);
    read_as_file(input.data, input.size);
    return 0;
}
