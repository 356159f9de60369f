// league_archive_build.cpp - the commissioner's build of the next league
// file version: the data files copied and checksummed into the version
// folder, VCDIFF deltas against the previous version when it can be one,
// and the tar archive of data files (or deltas), status file, news,
// reports and images, compressed with gzip.
#include <strings.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_league_interface.h"
#include "online/server/online_act_values.h"
#include "platform/file_ops.h"
#include "platform/vcdiff.h"
#include "utilities/file_utilities.h"
#include "utilities/number_text.h"
#include "utilities/tar_file.h"
#include "utilities/txt_file_cache.h"

namespace {

bool ends_with_ignoring_case(const char *name, const char *ending)
{
    const size_t length = std::strlen(name);
    const size_t wanted = std::strlen(ending);
    return length >= wanted && strcasecmp(name + length - wanted, ending) == 0;
}

// The files of the league's records, group by group, as the archive counts
// them.
struct ARCHIVE_COUNTS {
    int32_t leagues = 0;
    int32_t league_texts = 0;
    int32_t team_texts = 0;
    int32_t player_texts = 0;
    int32_t box_scores = 0;
    int32_t replays = 0;
    int32_t messages = 0;
    int32_t images = 0;
};

// Adds one record file when it exists and passes the time filter; false
// only when an existing file could not be added.
bool add_record_file(TAR_FILE *archive, const FOLDER *folder, const char *archive_folder, const std::string &name,
                     bool time_filter, uint32_t time, int32_t *group, int32_t *total)
{
    if (!folder || !file_changed_since(name.c_str(), *folder, time_filter, time))
        return true;
    if (!archive->add_file(archive_folder, name.c_str(), *folder))
        return false;
    ++*group;
    ++*total;
    return true;
}

bool add_record_files(DATABASE *database, TAR_FILE *archive, bool time_filter, uint32_t time, ARCHIVE_COUNTS *counts,
                      int32_t *total)
{
    const WORLD *world = database->world.get();
    static const char *const LEAGUE_TEXTS[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                               "_injuries.txt", "_draft_log.txt"};
    static const char *const TEAM_TEXTS[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                             "_injuries.txt", "_development.txt"};
    for (int32_t l = 0; l < world->leagues.count(); ++l) {
        const LEAGUE *league = world->leagues.get(l);
        if (!league || league->league_inactive)
            continue;
        ++counts->leagues;
        const std::string league_id = std::to_string(league->league_id);
        for (const char *ending : LEAGUE_TEXTS)
            if (!add_record_file(archive, database->league_news_folder.get(), "news/txt/leagues",
                                 "league_" + league_id + ending, time_filter, time, &counts->league_texts, total))
                return false;
        for (int32_t t = 0; t < database->teams.count(); ++t) {
            const TEAM *team = database->teams.get(t);
            if (!team || team->league_id != league->league_id)
                continue;
            for (const char *ending : TEAM_TEXTS)
                if (!add_record_file(archive, database->team_news_folder.get(), "news/txt/teams",
                                     "team_" + std::to_string(team->team_id) + ending, time_filter, time,
                                     &counts->team_texts, total))
                    return false;
        }
        for (int32_t p = 0; p < database->players_by_id.count(); ++p) {
            const PLAYER *player = database->players_by_id.get(p);
            if (!player || player->deleted || player->hidden)
                continue;
            const bool belongs = player->league_id == league->league_id
                || (player->free_agent && player->last_league_id == league->league_id);
            if (belongs
                && !add_record_file(archive, database->player_news_folder.get(), "news/txt/players",
                                    "player_" + std::to_string(p + 1) + "_history.txt", time_filter, time,
                                    &counts->player_texts, total))
                return false;
        }
    }
    for (int32_t g = 0; g < world->schedule.count(); ++g) {
        const SCHEDULED_GAME *game = world->schedule.get(g);
        if (!game || game->deleted || !game->played)
            continue;
        const std::string id = std::to_string(game->game_id);
        if (!add_record_file(archive, database->box_scores_folder.get(), "news/html/box_scores",
                             "game_box_" + id + ".html", time_filter, time, &counts->box_scores, total)
            || !add_record_file(archive, database->league_news_folder.get(), "news/txt/leagues", "log_" + id + ".txt",
                                time_filter, time, &counts->league_texts, total)
            || !add_record_file(archive, database->replays_folder.get(), "replays", "replay_" + id + ".rpl",
                                time_filter, time, &counts->replays, total))
            return false;
    }
    for (int32_t m = 0; m < database->messages.count(); ++m) {
        const MAIL_MESSAGE *message = database->messages.get(m);
        if (message && !message->deleted
            && !add_record_file(archive, database->messages_folder.get(), "messages",
                                "message" + std::to_string(message->id) + ".txt", time_filter, time,
                                &counts->messages, total))
            return false;
    }
    return true;
}

struct IMAGE_GROUP {
    const char *archive_folder;
    std::unique_ptr<FOLDER> DATABASE::*folder;
    const char *message;
};

constexpr IMAGE_GROUP IMAGE_GROUPS[] = {
    {"news/html/images", &DATABASE::images_folder, "Successfully added image files"},
    {"news/html/images/person_pictures", &DATABASE::person_pictures_folder, "Successfully added person picture files"},
    {"news/html/images/team_logos", &DATABASE::team_logos_folder, "Successfully added team logo files"},
    {"news/html/images/league_logos", &DATABASE::league_logos_folder, "Successfully added league logo files"},
    {"news/html/images/bb_cards", &DATABASE::bb_cards_folder, "Successfully added bb card files"},
    {"news/html/images/hof", &DATABASE::hof_images_folder, "Successfully added hof bb card files"},
};

}   // namespace

bool file_changed_since(const char *file_name, const FOLDER &folder, bool time_filter, uint32_t time)
{
    FILE_INFO info;
    if (!folder.get_file_info(file_name, &info) || info.is_folder)
        return false;
    return !time_filter || info.time <= 0 || info.time > int64_t(time);
}

bool add_folder_files_to_archive(const FOLDER &source, const char *ending, TAR_FILE *archive,
                                 const char *archive_folder, bool time_filter, uint32_t time, int32_t *count)
{
    std::vector<FOLDER_ITEM> files;
    if (!list_folder_entries(source, &files, false))
        return true;
    for (const FOLDER_ITEM &file : files) {
        if (file.hidden_or_system || (ending && !ends_with_ignoring_case(file.name.c_str(), ending)))
            continue;
        if (time_filter && file.time < int64_t(time))
            continue;
        if (!archive->add_file(archive_folder, file.name.c_str(), source))
            return false;
        ++*count;
    }
    return true;
}

bool create_online_league_delta_files(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &new_version,
                                      const FOLDER &previous_version)
{
    if (!online_acts::loaded_database())
        return false;
    int32_t made = 0;
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        const char *name = entry->c_str();
        if (!entry->online_file || !new_version.file_exists(name) || !previous_version.file_exists(name))
            continue;
        const std::string delta = std::string(name) + LEAGUE_DELTA_ENDING;
        if (vcdiff_encode_file(VCDIFF_DICTIONARY_PATH(previous_version.native_path(name)),
                               VCDIFF_DELTA_PATH(new_version.native_path(delta.c_str())),
                               VCDIFF_TARGET_PATH(new_version.native_path(name)))
            != VCDIFF_OK) {
            engine->add_message(LEAGUE_FILE_ERROR, (std::string("Could not create delta file for ") + name).c_str());
            return false;
        }
        ++made;
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully created delta files", made);
    return true;
}

bool build_online_league_archive(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &new_version,
                                 const char *league_file_name, bool is_delta, uint32_t previous_archive_time,
                                 int32_t version, VOND_STRING *archive_name)
{
    archive_name->set("");
    if (!league_file_name || !league_file_name[0]) {
        engine->add_message(LEAGUE_FILE_ERROR, "Build archive failed - missing league file name");
        return false;
    }
    DATABASE *database = online_acts::loaded_database();
    if (!database)
        return false;
    const bool time_filter = is_delta && previous_archive_time != 0;
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    std::string valid_name = league_file_name;
    make_valid_file_name(valid_name.data(), false);
    const std::string tar_name = valid_name + ".tar";
    TAR_FILE archive;
    bool ok = archive.create_archive(tar_name.c_str(), new_version);
    if (!ok) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not create archive file");
        engine->add_message(LEAGUE_FILE_ERROR, "Failed! Online league archive file not created");
        return false;
    }
    int32_t total = 0;
    int32_t data_files = 0;
    ok = add_folder_files_to_archive(new_version, is_delta ? ".dat.vcdiff" : ".dat", &archive, nullptr, false, 0,
                                     &data_files);
    engine->add_message(LEAGUE_FILE_COUNT, is_delta ? "Successfully added *.vcdiff files" : "Successfully added *.dat files",
                        data_files);
    total += data_files;
    ok = ok && archive.add_file(nullptr, LEAGUE_FILES_STATUS_FILE_NAME, new_version);
    if (ok)
        ++total;
    ARCHIVE_COUNTS counts;
    ok = ok && add_record_files(database, &archive, time_filter, previous_archive_time, &counts, &total);
    for (const IMAGE_GROUP &group : IMAGE_GROUPS) {
        int32_t added = 0;
        const FOLDER *folder = (database->*group.folder).get();
        if (ok && folder)
            ok = add_folder_files_to_archive(*folder, nullptr, &archive, group.archive_folder, time_filter,
                                             previous_archive_time, &added);
        engine->add_message(LEAGUE_FILE_COUNT, group.message, added);
        counts.images += added;
        total += added;
    }
    const bool closed = archive.finish_archive() && archive.close();
    if (ok && closed) {
        engine->add_message(LEAGUE_FILE_COUNT, "Checked leagues", counts.leagues);
        engine->add_message(LEAGUE_FILE_COUNT, "Added league text files", counts.league_texts);
        engine->add_message(LEAGUE_FILE_COUNT, "Added team text files", counts.team_texts);
        engine->add_message(LEAGUE_FILE_COUNT, "Added player text files", counts.player_texts);
        engine->add_message(LEAGUE_FILE_COUNT, "Added messages", counts.messages);
        engine->add_message(LEAGUE_FILE_COUNT, "Added box scores", counts.box_scores);
        engine->add_message(LEAGUE_FILE_COUNT, "Added replays", counts.replays);
        engine->add_message(LEAGUE_FILE_COUNT, "Added images", counts.images);
        const std::string gz_name = valid_name + "." + std::to_string(version) + ".tar.gz";
        if (gzip_file(tar_name.c_str(), new_version, gz_name.c_str())) {
            engine->add_message(LEAGUE_FILE_INFO, "Successfully compressed archive file");
            new_version.delete_file(tar_name.c_str());
            archive_name->set(gz_name.c_str());
        } else {
            engine->add_message(LEAGUE_FILE_ERROR, "Could not compress archive file");
            ok = false;
        }
    } else {
        engine->add_message(LEAGUE_FILE_ERROR, "An error happened while adding files to the archive");
        ok = false;
    }
    delete_files_in_folder(MATCH_ENDS_WITH_IGNORE_CASE, new_version, ".dat.vcdiff");
    if (!ok) {
        archive_name->set("");
        engine->add_message(LEAGUE_FILE_ERROR, "Failed! Online league archive file not created");
        return false;
    }
    engine->add_message(LEAGUE_FILE_INFO, "Success! Online league archive file created");
    return true;
}

bool build_online_league_version(ONLINE_LEAGUE_FILE_ENGINE *engine, bool force_complete)
{
    engine->clear_messages();
    DATABASE *database = online_acts::loaded_database();
    if (!database || !database->league_folder || !database->settings_folder) {
        engine->add_message(LEAGUE_FILE_ERROR, "No database object found");
        return false;
    }
    const FOLDER &league = *database->league_folder;
    const FOLDER &settings = *database->settings_folder;
    bool is_delta = !force_complete;
    int32_t info_version = 0;
    uint32_t archive_time = 0;
    read_league_file_version_info(&info_version, settings, &archive_time);
    const int32_t complete_version = get_complete_league_file_version(league, settings);
    int32_t highest = 0;
    int32_t second = 0;
    if (!find_league_file_versions(league, &highest, &second)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not open database league files folder");
        return false;
    }
    if (is_delta && (highest < 1 || highest != complete_version)) {
        engine->add_message(LEAGUE_FILE_INFO,
                            "Building a full league file (last version on disk different from last confirmed version)");
        is_delta = false;
    }
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    if (!server || !server->list_world_files()) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not read league file data from online database");
        return false;
    }
    const ONLINE_WORLD_FILE *newest = server->world_files.get(0);
    if (newest && newest->version > uint32_t(INT32_MAX - 1)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not read league file data from online database");
        return false;
    }
    const int32_t server_version = newest ? int32_t(newest->version) : 0;
    if (is_delta && server_version != highest) {
        engine->add_message(LEAGUE_FILE_INFO,
                            "Building a full league file (last version in online db is different from last version on disk)");
        is_delta = false;
    }
    const int32_t previous = server_version > highest ? server_version : highest;
    const int32_t version = previous + 1;
    FOLDER previous_folder(league);
    if (!previous_folder.enter_subfolder(LEAGUE_FILES_FOLDER_NAME, false)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Building a full league file because KVRN could not open league file folder");
        is_delta = false;
    } else if (!previous_folder.enter_subfolder((LEAGUE_FILE_VERSION_PREFIX + std::to_string(previous)).c_str(), false)) {
        engine->add_message(LEAGUE_FILE_ERROR,
                            "Building a full league file because KVRN could not open league file version folder");
        is_delta = false;
    }
    const auto fail = [engine](const char *step) {
        if (step)
            engine->add_message(LEAGUE_FILE_ERROR, step);
        engine->add_message(LEAGUE_FILE_ERROR, "Could not build online league archive");
        return false;
    };
    FOLDER &folder = engine->version_folder;
    if (!create_league_files_version_folder(&folder, league, engine, version))
        return fail("create_league_files_version_folder failed");
    if (!copy_online_league_files_to_folder(engine, league, folder))
        return fail("copy_online_league_files_to_folder failed");
    if (!update_online_league_files_crc32_checksums(engine, folder))
        return fail("update_online_league_files_crc32_checksums failed");
    if (is_delta && !create_online_league_delta_files(engine, folder, previous_folder))
        return fail("Could not create league delta files");
    if (!write_online_league_files_status_file(engine, folder, is_delta, version))
        return fail("write_online_league_files_status_file failed");
    VOND_STRING file_name;
    if (!database->get_league_file_name(&file_name))
        return fail(nullptr);
    VOND_STRING archive_name;
    if (!build_online_league_archive(engine, folder, file_name.c_str(), is_delta, archive_time, version, &archive_name))
        return fail("build_online_league_archive failed");
    FILE_INFO info;
    const bool has_info = folder.get_file_info(archive_name.c_str(), &info);
    // Without the archive's own time, the time of the build stands in: the
    // next delta then takes the files changed since this build.
    const uint32_t new_time = has_info && info.time > 0 ? uint32_t(info.time) : uint32_t(std::time(nullptr));
    engine->add_message(has_info ? LEAGUE_FILE_INFO : LEAGUE_FILE_ERROR,
                        has_info ? "Successfully read file mod timestamp of league files archive"
                                 : "Could not read file mod timestamp of league files archive");
    if (write_league_file_version_info(settings, new_time, version))
        engine->add_message(LEAGUE_FILE_INFO, "Successfully saved league file export info");
    else
        engine->add_message(LEAGUE_FILE_ERROR, "Could not write league file export info");
    engine->archive_size = has_info ? uint32_t(info.size) : 0;
    engine->archive_name.set(archive_name.c_str());
    engine->add_message(LEAGUE_FILE_INFO, ("Successfully created league file '" + std::string(archive_name.c_str()) + "'").c_str());
    engine->add_message(LEAGUE_FILE_INFO, ("Size of file is " + std::string(get_byte_size_text(engine->archive_size).c_str())
                                           + " (" + std::to_string(engine->archive_size) + " bytes)")
                                              .c_str());
    return true;
}
