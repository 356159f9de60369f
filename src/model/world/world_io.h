// world_io.h - what the two halves of the world record's stored form share:
// the record versions that changed it and the list sections that
// world_io_lists.cpp reads and writes for world_io.cpp.
#pragma once

#include <cstdint>

class DATA_DEVICE;
class WORLD;

constexpr int WORLD_VERSION_LEGACY_BELOW = 4;          // records below it: the old league format
constexpr int WORLD_VERSION_VERSION_TABLE = 5;         // the record versions and reserved words
constexpr int WORLD_VERSION_AUTOMATOR = 6;
constexpr int WORLD_VERSION_SUSPENSIONS = 7;
constexpr int WORLD_VERSION_BACKUP_TIME = 8;
constexpr int WORLD_VERSION_REPLAYS_FROM = 9;
constexpr int WORLD_VERSION_SCOUTING_ACCURACY = 10;
constexpr int WORLD_VERSION_CIPHERED_PASS_KEY = 12;    // the pass key enciphered with the legacy key
constexpr int WORLD_VERSION_SCRAMBLED_PASS_KEY = 14;   // the pass key scrambled
constexpr int WORLD_VERSION_REFERENCE_DATE = 16;
constexpr int WORLD_VERSION_TENTH_AUTOMATOR_OPTION = 17;
constexpr int WORLD_VERSION_NO_OLD_TRANSFER_FIELDS = 18;
constexpr int WORLD_VERSION_SELECTED_LEAGUE = 19;
constexpr int WORLD_VERSION_OVERALL_BY_AI = 20;
constexpr int WORLD_VERSION_THIRD_TRANSFER_BLOCK = 21;
constexpr int WORLD_VERSION_WORLD_DATES = 24;
constexpr int WORLD_VERSION_NO_OLD_TRANSFER_SETTINGS = 25;
constexpr int WORLD_VERSION_HTML_AND_FTP_MODE = 26;    // and the old byte after the speeds gone
constexpr int WORLD_VERSION_EVENT_TYPE_27 = 27;        // event types from 26 up moved by one
constexpr int WORLD_VERSION_JUST_CREATED = 28;
constexpr int WORLD_VERSION_SCHOOLS = 29;
constexpr int WORLD_VERSION_HIDE_INJURY_RATING = 30;
constexpr int WORLD_VERSION_ONLINE_LEAGUE_URLS = 31;
constexpr int WORLD_VERSION_ONGOING_STORIES = 32;
constexpr int WORLD_VERSION_REPORT_UPLOAD_MODE = 33;
constexpr int WORLD_VERSION_EVERY_NATION = 34;         // nations without cities kept
constexpr int WORLD_VERSION_GEOGRAPHY_LISTS = 35;      // list versions, ethnicities, continents, states, cities, regions
constexpr int WORLD_VERSION_ONLINE_WORLD = 36;
constexpr int WORLD_VERSION_NO_OLD_ONLINE_TEXT = 37;
constexpr int WORLD_VERSION_ONLINE_WORLD_KEY = 38;
constexpr int WORLD_VERSION_ONLINE_WORLD_ID = 39;
constexpr int WORLD_VERSION_OLD_ONLINE_VALUE = 40;     // 40 to 42 carry an int32 after the id
constexpr int WORLD_VERSION_ONLINE_LEAGUE_FILES = 41;
constexpr int WORLD_VERSION_ONLINE_LEAGUE_DETAILS = 42;
constexpr int WORLD_VERSION_NO_OLD_ONLINE_VALUE = 43;
constexpr int WORLD_VERSION_BUILTIN_NATION_TABLE = 43; // exactly: the built-in table is applied
constexpr int WORLD_VERSION_WORLD_ID = 45;             // and the potential-below-actual switch
constexpr int WORLD_VERSION_GM_REQUESTS = 46;
constexpr int WORLD_VERSION_DELAYED_DIAGNOSIS = 47;
constexpr int WORLD_VERSION_USA_FLAGS_STORED = 48;     // below: the USA is found by name
constexpr int WORLD_VERSION_STORY_COUNTER = 49;
constexpr int WORLD_VERSION_ASSOCIATIONS = 52;
constexpr int WORLD_VERSION_SUSPENSION_FREQUENCY = 58;
constexpr int WORLD_VERSION_KEPT_STORIES = 60;         // below: stories read are dropped
constexpr int WORLD_VERSION_BACKGROUND_MODE = 61;
constexpr int WORLD_VERSION_PRESEASON_PREDICTIONS = 62;
constexpr int WORLD_VERSION_BROADCAST = 63;
constexpr int WORLD_VERSION_BROADCAST_PATH = 64;
constexpr int WORLD_VERSION_HUMANS_CANNOT_BE_FIRED = 65;
constexpr int WORLD_VERSION_LAST_SIM_EMAIL_DATE = 66;

// Each reads its section of a record of that version into the world, or
// writes it in the current form; false at the first failure, with what was
// read so far kept in the world.
bool read_world_beard_styles(WORLD &world, DATA_DEVICE *device);
bool write_world_beard_styles(DATA_DEVICE *device);
bool read_world_geography(WORLD &world, DATA_DEVICE *device, int version);
bool write_world_geography(WORLD &world, DATA_DEVICE *device);
bool read_world_leagues_and_calendar(WORLD &world, DATA_DEVICE *device, int version);
bool write_world_leagues_and_calendar(WORLD &world, DATA_DEVICE *device);
bool read_world_schools(WORLD &world, DATA_DEVICE *device, int version);
bool write_world_schools(WORLD &world, DATA_DEVICE *device);
bool read_world_stories(WORLD &world, DATA_DEVICE *device, int version);
bool write_world_stories(WORLD &world, DATA_DEVICE *device);
bool read_world_associations(WORLD &world, DATA_DEVICE *device, int version);
bool write_world_associations(WORLD &world, DATA_DEVICE *device);
