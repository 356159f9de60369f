// database_games_in_progress.cpp - "games_in_progress.dat": the world's
// real-time games of the day behind the common record-file header. It is
// written inside the save transaction like every record file; its load
// result stands apart.
#include "model/world/database.h"

#include <memory>

#include "model/world/record_file_header.h"
#include "model/world/record_file_io.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// Loads and saves the world's real-time state as one record file, with the world itself reading or
// writing everything behind the header. The world record version ties the two directions together:
// a load may learn it from the file's header, and a save stamps the version held at that moment.
// Both give up with false when the league folder or the world is missing.
constexpr const char *GAMES_IN_PROGRESS_FILE_NAME = "games_in_progress.dat";
constexpr const char *DATABASE_GAMES_IN_PROGRESS_LOAD_TAG = "load_games_in_progress";

} // namespace

bool DATABASE::load_games_in_progress()
{
    add_to_log_file(DATABASE_GAMES_IN_PROGRESS_LOAD_TAG, "Loading games_in_progress");
    if (!league_folder || !world || !league_folder->file_exists(GAMES_IN_PROGRESS_FILE_NAME))
        return false;
    std::unique_ptr<DATA_FILE> file =
        open_data_file(*league_folder, GAMES_IN_PROGRESS_FILE_NAME, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    if (file->size() == 0) {
        add_to_log_file(DATABASE_GAMES_IN_PROGRESS_LOAD_TAG, EMPTY_RECORD_FILE_MESSAGE);
        return false;
    }
    bool header_read = false;
    // A known version below WORLD_VERSION_RECORD_FILE_HEADER means the file opens with a bare
    // count, which is read only to step over it. A negative version is one not known yet: it takes
    // the header branch, which then sets it.
    if (get_world_record_version() >= 0 && get_world_record_version() < WORLD_VERSION_RECORD_FILE_HEADER) {
        int32_t ignored_count = 0;
        header_read = file->get_int32(&ignored_count);
    } else {
        int32_t version = -1;
        header_read = read_data_file_header(file.get(), GAMES_IN_PROGRESS_FILE_NAME, &version, nullptr, nullptr);
        if (header_read)
            set_world_record_version(version);
    }
    // The world reads on from where the header ended, so it is not called after a failed header
    // read.
    const bool read = header_read && world->get_real_time_state(file.get());
    file->close();
    return read;
}

bool DATABASE::save_games_in_progress(LEAGUE_SAVE_WRITER *writer, bool closing)
{
    if (!league_folder || !world)
        return false;
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    LEAGUE_SAVE_WRITER &save_writer = writer ? *writer : in_place;
    std::unique_ptr<DATA_FILE> file = save_writer.open_file(GAMES_IN_PROGRESS_FILE_NAME);
    if (!file)
        return false;
    const int32_t version = get_world_record_version() >= 0 ? get_world_record_version()
                                                            : CURRENT_WORLD_RECORD_VERSION;
    if (!write_data_file_header(file.get(), GAMES_IN_PROGRESS_FILE_NAME, version, 0,
                                &world->current_date)) {
        // Once the file is open, each way out passes through finish_file, so the writer also hears
        // of a failure.
        save_writer.finish_file(file, false);
        return false;
    }
    const bool written = world->put_real_time_state(file.get(), closing);
    return save_writer.finish_file(file, written);
}
