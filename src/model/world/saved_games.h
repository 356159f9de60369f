// saved_games.h - the saved-games list: one entry for every league folder of
// "$SAVEDGAMES", kept in its "saved_games.dat", refreshed against the
// folders there and updated when a league is saved or loaded.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class FOLDER;

constexpr const char *SAVED_GAMES_FILE_NAME = "saved_games.dat";

// Versions of an entry that changed its stored form.
constexpr int SAVED_GAME_VERSION_FLAGS = 2;          // favorite, missing, folder name, flag, date, description
constexpr int SAVED_GAME_VERSION_WORLD_DATES = 3;
constexpr int SAVED_GAME_VERSION_ONLINE_WORLD = 4;   // 4 alone carries two texts and an int32 more

// Stored form (version from the file header): game_name, folder_path,
// game_date, main_league_name, main_league_abbr, league_location; since 2
// favorite, missing, folder_name, entry_flag, entry_date, description; since
// 3 world_date_a, world_date_b; since 4 online_world_registered and
// online_world_id. list_slot is not stored.
class SAVED_GAME_FILE : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    VOND_STRING game_name;     // the folder's name without ".lg"; the list's key, any case
    VOND_STRING folder_name;   // with ".lg"
    VOND_STRING folder_path;   // "/"-separated, no "/" at the end
    CALENDAR_DATE game_date;
    VOND_STRING main_league_name;
    VOND_STRING main_league_abbr;
    VOND_STRING league_location;   // the league-logo folder when last saved
    VOND_STRING description;
    uint8_t favorite = 0;
    uint8_t missing = 0;       // folder or world.dat gone: no lookup or count sees it
    uint8_t entry_flag = 0;    // stored only
    CALENDAR_DATE entry_date;  // stored only
    CALENDAR_DATE world_date_a;
    CALENDAR_DATE world_date_b;
    uint8_t online_world_registered = 0;
    int32_t online_world_id = 0;
    int32_t list_slot = -1;    // what find_by_slot looks for

private:
    template <typename MOVE> bool move_fields(MOVE &move, int version);
};

using SAVED_GAMES_LIST = OWNED_PTRARRAY<SAVED_GAME_FILE>;

// The one list of the process, from start-up to shutdown; null outside.
void create_saved_games_list();
void destroy_saved_games_list();
SAVED_GAMES_LIST *get_saved_games_list();

// Empties the list and reads "saved_games.dat" of the folder, dropping the
// entries marked missing. False for a missing or empty file, a refused
// header, or an entry that fails to read, which ends the load with the
// complete entries before it kept.
bool load_saved_games_list(SAVED_GAMES_LIST *list, const FOLDER &folder);
// Writes every entry, missing ones too, at the current version; false when
// any part of the file failed.
bool save_saved_games_list(const SAVED_GAMES_LIST &list, const FOLDER &folder);
// Marks entries whose folder or world.dat is gone missing, adds each ".lg"
// folder holding a world.dat that no entry names, and writes the file when
// the list changed or the file is not there. True.
bool refresh_saved_games_list(SAVED_GAMES_LIST *list, const FOLDER &saved_games_folder);

// Missing entries are passed over by all three.
SAVED_GAME_FILE *find_or_add_saved_game(SAVED_GAMES_LIST *list, const char *name);   // null for null
SAVED_GAME_FILE *find_by_slot(const SAVED_GAMES_LIST &list, int32_t slot);
int32_t count_saved_games(const SAVED_GAMES_LIST &list);
int32_t count_favorite_saved_games(const SAVED_GAMES_LIST &list);

// The game last saved or loaded carries the entry flag, the others none:
// the one the start screen's Continue goes on with.
void mark_last_played_saved_game(SAVED_GAMES_LIST *list, const SAVED_GAME_FILE *played);
SAVED_GAME_FILE *last_played_saved_game(const SAVED_GAMES_LIST &list);   // null when none

class DATABASE;
// The program's league at start-up, unloaded: the one named on the command
// line when its folder holds a league, else the last played one of the
// saved-games list; null when there is none.
DATABASE *make_start_up_database(const char *named_folder);
