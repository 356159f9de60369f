// game_usage.cpp - the usage counters of the game entered last.
#include "pages/start/game_usage.h"

#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/config_file.h"
#include "utilities/date_text.h"

namespace {

// The game entered last and the play time when it was entered or its
// seconds were last written.
// Its folder name tells it from a later league at the same address.
DATABASE *counted_game = nullptr;
std::string counted_folder;
double counted_from = 0;

bool is_counted(const DATABASE *database)
{
    return database && database == counted_game && database == app_state.database
           && counted_folder == database->folder_name.c_str();
}

int32_t read_counter(DATABASE *database, const char *key)
{
    int32_t value = 0;
    return database->settings_file && database->settings_file->read_int(key, &value) ? value : 0;
}

int32_t session_seconds(DATABASE *database)
{
    return is_counted(database) ? static_cast<int32_t>(app_state.play_time_seconds - counted_from)
               : 0;
}

}  // namespace

void write_game_seconds()
{
    DATABASE *database = counted_game;
    if (!is_counted(database) || !database->settings_file)
        return;
    const int32_t seconds = read_counter(database, USAGE_SECONDS_KEY) + session_seconds(database);
    database->settings_file->write_int(USAGE_SECONDS_KEY, seconds);
    // The game was left: its time stands until the next entry.
    counted_game = nullptr;
    counted_folder.clear();
}

void count_game_entry(DATABASE *database)
{
    write_game_seconds();
    counted_game = database;
    counted_folder = database ? database->folder_name.c_str() : "";
    counted_from = app_state.play_time_seconds;
    if (!database || !database->settings_file)
        return;
    char text[CONFIG_VALUE_SIZE] = {};
    if (!database->settings_file->read(USAGE_FIRST_START_KEY, text) || text[0] == '\0')
        database->settings_file->write(USAGE_FIRST_START_KEY, get_current_date_text(2).c_str());
    database->settings_file->write_int(USAGE_STARTS_KEY, read_counter(database, USAGE_STARTS_KEY) + 1);
}

GAME_USAGE game_usage(DATABASE *database)
{
    GAME_USAGE usage;
    if (!database || !database->settings_file)
        return usage;
    char text[CONFIG_VALUE_SIZE] = {};
    if (database->settings_file->read(USAGE_FIRST_START_KEY, text))
        usage.first_start = text;
    usage.starts = read_counter(database, USAGE_STARTS_KEY);
    usage.seconds = read_counter(database, USAGE_SECONDS_KEY) + session_seconds(database);
    usage.paused = app_state.is_idle;
    return usage;
}
