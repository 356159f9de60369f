// world_file.cpp - "world.dat": the league's one world record behind the
// common record-file header, read with what a loaded world needs beside it,
// and written inside the league's save.
#include "model/world/database.h"

#include <memory>

#include "model/links/news.h"
#include "model/links/setup.h"
#include "model/world/league_save_writer.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *LOAD_STAGE_TAG = "DATABASE::load_world";
constexpr const char *WORLD_FILE_LOAD_TAG = "load_world";
constexpr const char *ADDONS_FOLDER = "addons";
constexpr const char *ADDONS_LIST_FILE = "addons.xml";
// Files written before the header began with the record; their first value
// is below this.
constexpr int32_t FIRST_HEADER_GENERATION = 10;

void fill_empty_league_file_name(FTP_SETTINGS *settings, const VOND_STRING &saved_game_name)
{
    if (settings->league_file_name.is_empty())
        settings->league_file_name.assign(saved_game_name);
}

}   // namespace

void delete_cached_addons_list()
{
    // A run without the user's folders (a tool, a test) has nothing cached.
    FOLDER folder;
    if (folder.set("$MYUSERDATA", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS) && folder.enter_subfolder(ADDONS_FOLDER))
        folder.delete_file(ADDONS_LIST_FILE);
}

bool DATABASE::load_world()
{
    add_to_log_file(LOAD_STAGE_TAG, "Loading world");
    if (!league_folder) {
        add_to_log_file(WORLD_FILE_LOAD_TAG, "Could not load file. saved_game_path not set.");
        return false;
    }
    if (!league_folder->file_exists(WORLD_FILE_NAME)) {
        add_to_log_file(WORLD_FILE_LOAD_TAG, "Could not load file. It does not exist!");
        return false;
    }
    if (!world)
        world = std::make_unique<WORLD>(this);
    world->storyline_engine = storyline_engine.get();
    const int32_t generation = get_world_file_version();
    std::unique_ptr<DATA_FILE> file = open_data_file(*league_folder, WORLD_FILE_NAME, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file || file->size() == 0) {
        add_to_log_file(WORLD_FILE_LOAD_TAG,
                        "Could not load file. It exists but does not contain any data (file size = 0 bytes).");
        world->storyline_engine = nullptr;
        return false;
    }
    if (generation >= FIRST_HEADER_GENERATION) {
        int32_t record_version = -1;
        int32_t record_count = 0;
        if (!read_data_file_header(file.get(), WORLD_FILE_NAME, &record_version, &record_count, &byte_order_code)) {
            add_to_log_file(WORLD_FILE_LOAD_TAG, "Could not read file header.");
            file->close();
            world->storyline_engine = nullptr;
            return false;
        }
        set_world_record_version(record_version);
    }
    if (!world->get_from_data_device(file.get())) {
        add_to_log_file(WORLD_FILE_LOAD_TAG, "Could not read file data.");
        file->close();
        return false;
    }
    file->close();
    complete_loaded_world();
    return true;
}

void DATABASE::complete_loaded_world()
{
    world->sort_cities_by_population();
    VOND_STRING saved_game;
    get_saved_game_name(&saved_game);
    fill_empty_league_file_name(&world->league_file_upload, saved_game);
    fill_empty_league_file_name(&world->league_file_download, saved_game);
    if (world->schools.count() == 0)
        setup_schools_link.load_schools(this);
    // Worlds written before ethnicities were kept take the shipped table.
    if (world->ethnicities.count() == 0)
        load_ethnicities();
}

bool DATABASE::save_world(LEAGUE_SAVE_WRITER *writer)
{
    if (!league_folder || !world)
        return false;
    // The cities in the order a load leaves them (complete_loaded_world),
    // so that the league reads back as it was written.
    world->sort_cities_by_population();
    world->storyline_engine = storyline_engine.get();
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    LEAGUE_SAVE_WRITER &save_writer = writer ? *writer : in_place;
    std::unique_ptr<DATA_FILE> file = save_writer.open_file(WORLD_FILE_NAME);
    if (!file) {
        world->storyline_engine = nullptr;
        return false;
    }
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    if (!write_data_file_header(file.get(), WORLD_FILE_NAME, CURRENT_WORLD_RECORD_VERSION, 1, &world->current_date)) {
        world->storyline_engine = nullptr;
        save_writer.finish_file(file, false);
        return false;
    }
    const bool written = world->put_to_data_device(file.get());
    return save_writer.finish_file(file, written);
}
