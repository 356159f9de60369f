// database.h - DATABASE, the one owner of a loaded league: its folder
// objects and settings file so far; the record tables, the world and the
// load and save come with the rest of the league database.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/data_device.h"
#include "platform/vond_string.h"

class CONFIG_FILE;
class FOLDER;

constexpr const char *LEAGUE_FOLDER_ENDING = ".lg";
constexpr const char *LEAGUE_SETTINGS_FILE_NAME = "db.cfg";
constexpr const char *WORLD_FILE_NAME = "world.dat";

// Never stored itself: its contents go to the league's record files, so both
// stream slots fail.
class DATABASE : public DATA_DEVICE_CLIENT {
public:
    // folder: the league folder's name, the league's name with ".lg". A
    // name longer than 3 characters ending in ".lg" in any case gives the
    // saved game name without it; any other is taken for both names.
    explicit DATABASE(const char *folder);
    ~DATABASE() override;
    DATABASE(const DATABASE &) = delete;
    DATABASE &operator=(const DATABASE &) = delete;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Copies folder_name.
    void get_saved_game_name(VOND_STRING *name) const;

    // Builds every folder object of the league folder (creating the folders),
    // registers the report root "$HTML", empties "temp", copies the default
    // pictures and report files and opens the settings file. False when the
    // league folder or the report folders could not be reached, and, making
    // nothing, when folder_name is not one plain name.
    bool set_up_league_folders();
    // Points folder at "$SAVEDGAMES/<folder_name>" without creating it;
    // false when it does not exist or the name is not one plain name.
    bool open_league_folder(FOLDER *folder) const;
    // The format generation stored in the league's "world.dat" (13 for a
    // loadable league); -1 when it cannot be opened, is empty or lacks the
    // magic.
    int32_t get_world_file_version() const;

    VOND_STRING saved_game_name;   // the league's name
    VOND_STRING folder_name;       // the league folder's name, with ".lg"

    // The folders of the league, null until set_up_league_folders.
    std::unique_ptr<FOLDER> league_folder;
    std::unique_ptr<FOLDER> import_export_folder;
    std::unique_ptr<FOLDER> temp_folder;
    std::unique_ptr<FOLDER> ballcaps_folder;
    std::unique_ptr<FOLDER> jerseys_folder;
    std::unique_ptr<FOLDER> settings_folder;
    std::unique_ptr<FOLDER> html_folder;
    std::unique_ptr<FOLDER> real_time_sim_folder;
    std::unique_ptr<FOLDER> html_players_folder;
    std::unique_ptr<FOLDER> html_teams_folder;
    std::unique_ptr<FOLDER> html_coaches_folder;
    std::unique_ptr<FOLDER> html_leagues_folder;
    std::unique_ptr<FOLDER> box_scores_folder;
    std::unique_ptr<FOLDER> replays_folder;
    std::unique_ptr<FOLDER> game_logs_folder;
    std::unique_ptr<FOLDER> reports_folder;
    std::unique_ptr<FOLDER> html_temp_folder;
    std::unique_ptr<FOLDER> history_folder;
    std::unique_ptr<FOLDER> league_news_folder;
    std::unique_ptr<FOLDER> team_news_folder;
    std::unique_ptr<FOLDER> player_news_folder;
    std::unique_ptr<FOLDER> messages_folder;
    std::unique_ptr<FOLDER> images_folder;
    std::unique_ptr<FOLDER> team_logos_folder;
    std::unique_ptr<FOLDER> league_logos_folder;
    std::unique_ptr<FOLDER> person_pictures_folder;
    std::unique_ptr<FOLDER> hof_images_folder;
    std::unique_ptr<FOLDER> bb_cards_folder;
    std::unique_ptr<FOLDER> profile_pictures_folder;
    std::unique_ptr<FOLDER> kml_folder;
    std::unique_ptr<FOLDER> scripts_folder;
    std::unique_ptr<FOLDER> photos_folder;

    std::unique_ptr<CONFIG_FILE> settings_file;   // "db.cfg" of the settings folder
    uint8_t overwrite_default_files = 0;          // copy the default pictures and report files again
    int16_t byte_order_code = 0;                  // the last one a header read reported
};

// The team-logo and league-logo folders of the league set up last, for
// every area that writes or shows logos; null before any set-up and after
// that league's database is gone.
const FOLDER *get_team_logo_folder();
const FOLDER *get_league_logo_folder();
