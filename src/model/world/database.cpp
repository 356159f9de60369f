// database.cpp - the league database's construction and lifetime, its
// names, and the format generation of its world file.
#include "model/world/database.h"

#include <cstring>
#include <strings.h>
#include <vector>

#include "app/app_state.h"
#include "model/links/news.h"
#include "model/links/trade.h"
#include "model/people/injury.h"
#include "model/people/person_name.h"
#include "model/ratings/scouting_set.h"
#include "model/world/off_field_injury.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/league_folders.h"
#include "model/world/mail_message.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/record_file_header.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *DATABASE_DESTRUCTOR_TAG = "DATABASE::~DATABASE";

// The leagues left to the program's end stay reachable from here: kept to
// the end, not lost.
std::vector<DATABASE *> &databases_left_to_program_end()
{
    // The vector is allocated and never deleted, so no static destructor runs for it at exit and
    // its pointers stay reachable until the process ends.
    static auto *const left = new std::vector<DATABASE *>;
    return *left;
}

}  // namespace

DATABASE::DATABASE(const char *folder)
    : messages(1000, 0), message_recipients(1000, 0), players_by_id(1000, 0), teams(1000, 0), coaches(1000, 0), human_managers(32, 0), person_names(1000, 0),
      trades(1000, 0), scouting_sets(1000, 0), injury_types(512, 0)
{
    const char *name = folder ? folder : "";
    const size_t length = std::strlen(name);
    const size_t ending_length = std::strlen(LEAGUE_FOLDER_ENDING);
    folder_name.set(name);
    // The strict comparison keeps a bare ".lg" whole as both names. For "Test.lg" the length is 7
    // and the ending 3, so the substring runs from index 0 to 3, the last index included, and
    // gives "Test".
    if (length > ending_length && strcasecmp(name + length - ending_length, LEAGUE_FOLDER_ENDING) == 0)
        saved_game_name = folder_name.substring(0, static_cast<int32_t>(length - ending_length) - 1);
    else
        saved_game_name.set(name);
    historical_season = app_state.local_user.historical_season;
    if (app_state.local_user.single_season_replay) {
        historical_fielding_basis = 0;
        historical_stamina_basis = 0;
    }
    rates_player = std::make_unique<PLAYER>();
    // Made last, because the engine is handed this database and finds the names, historical
    // settings and rates_player already set.
    storyline_engine = storyline_engine_link.create_storyline_engine(this);
}

// Unlike the constructor, this looks for no ending in the name: "Test" gives the folder "Test.lg",
// so pass the name without it. Null counts as an empty name.
void DATABASE::set_game_name(const char *name)
{
    saved_game_name.set(name ? name : "");
    folder_name.set(saved_game_name.c_str());
    folder_name.append(LEAGUE_FOLDER_ENDING);
}

// The order matters: the save needs the records that clear_database destroys, and the folders and
// settings file are still open while both run.
DATABASE::~DATABASE()
{
    add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Calling clear_almanac_list");
    // Only a league whose initialisation ran is written back; one that never got that far is
    // dropped without touching its files.
    if (initialized) {
        add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Saving database");
        save_database(true);
    }
    add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Calling clear_database()");
    clear_database();
    add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Closing misc. objects");
    rates_player.reset();
    // Must come before the folder members are destroyed, which happens after this body, so that
    // the program's folder pointers do not outlive them.
    forget_league_folders(this);
    add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Closing config_file");
    settings_file.reset();
    add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Closing storyline_engine");
    storyline_engine.reset();
    add_to_log_file(DATABASE_DESTRUCTOR_TAG, "Finished");
}

// Runs the destructor, so deleting an initialised league also saves it.
void delete_league_database(DATABASE *database)
{
    delete database;
}

// No destructor runs for a league left here, so nothing is saved: changes still wanted on disk
// must be saved before the call. After true the pointer belongs to the list and must not be
// deleted; after false it is still the caller's.
bool leave_database_to_program_end(DATABASE *database)
{
    if (!database || database == app_state.database || is_logging_on() || is_storyline_trace_on()
        || is_progress_bar_dialog_open()
        || (database->world
            && (database->world->games_in_progress.count() > 0 || get_world_being_loaded() == database->world.get())))
        return false;
    forget_league_folders(database);
    databases_left_to_program_end().push_back(database);
    return true;
}

bool DATABASE::get_from_data_device(DATA_DEVICE *)
{
    return false;
}

bool DATABASE::put_to_data_device(DATA_DEVICE *)
{
    return false;
}

void DATABASE::get_saved_game_name(VOND_STRING *name) const
{
    if (name)
        name->assign(folder_name);
}

int32_t DATABASE::get_world_file_version() const
{
    FOLDER folder;
    // A league already set up is read through its own folder; otherwise a local folder is pointed
    // at it, which creates nothing on disk.
    if (league_folder)
        folder.assign(*league_folder);
    else if (!open_league_folder(&folder))
        return -1;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, WORLD_FILE_NAME, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file || file->size() == 0)
        return -1;
    char magic[sizeof RECORD_FILE_MAGIC];
    int32_t generation = -1;
    // The tests run in file order: the generation is the integer right after the magic, so it is
    // read only once the magic has matched. A file too short for either gives -1.
    if (!file->read_exact(magic, sizeof magic)
        || std::memcmp(magic, RECORD_FILE_MAGIC, sizeof magic) != 0
        || !file->get_int32(&generation))
        return -1;
    return generation;
}
