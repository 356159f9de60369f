// league_archive_import.cpp - a general manager's copy brings in every
// league file version newer than its own: each archive is downloaded,
// unpacked into its version folder, patched from the previous version when
// it holds deltas, tested against the status file's checksums, and only
// then put into the league folder, as one committed save.
//
// The archive is outside input: entries whose names are absolute or climb
// out of the target folder write nothing, and a damaged archive fails its
// record without touching the league folder.
#include <strings.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/league_transaction.h"
#include "model/world/mail_message.h"
#include "model/world/save_manifest.h"
#include "online/http/http_progress.h"
#include "online/http/http_text.h"
#include "online/http/http_wait.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_league_interface.h"
#include "online/server/online_records.h"
#include "online/server/online_act_values.h"
#include "platform/config_file.h"
#include "platform/file_ops.h"
#include "platform/vcdiff.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"
#include "utilities/tar_file.h"

namespace {

// An archive from the web space unpacks to at most this many times its own
// size, and this much more.
constexpr uint64_t ARCHIVE_UNPACK_RATIO = 100;
// 64 MiB. It is added to the ratio's share, so a small archive still has room to unpack, and it is
// the whole limit when the packed size cannot be read.
constexpr uint64_t ARCHIVE_UNPACKED_FLOOR = uint64_t(64) << 20;

constexpr const char *NEWS_FOLDER_TEXTS[] = {
    "news/txt/leagues/", "news/txt/teams/", "news/txt/players/", "news/html/box_scores/", "messages/",
    "replays/", "news/html/images/", "news/html/images/bb_cards/", "news/html/images/hof/",
};
// Compared by strcmp with the entries above, so it has to match its entry there to the character,
// slash included. Otherwise a run for the messages alone would skip every folder, unpack nothing
// and still return true.
constexpr const char *MESSAGES_FOLDER_TEXT = "messages/";

// Unpacks the entries of each folder text in turn (all of them, or all but
// the messages, which the import stages with the data files).
bool unpack_news_folders(ONLINE_LEAGUE_FILE_ENGINE *engine, TAR_FILE *archive, const FOLDER &target,
                         bool with_messages, bool only_messages)
{
    // The two flags choose the folders: true and false take all nine, false and false the eight
    // without messages, true and true the messages alone.
    int32_t total = 0;
    for (const char *text : NEWS_FOLDER_TEXTS) {
        const bool is_messages = std::strcmp(text, MESSAGES_FOLDER_TEXT) == 0;
        if ((is_messages && !with_messages) || (!is_messages && only_messages))
            continue;
        int32_t count = 0;
        // The first folder that fails ends the run, and what earlier folders wrote stays in the
        // target. A caller that unpacks into a staging folder has to drop it.
        if (!archive->unpack_selected(target, text, false, &count)) {
            engine->add_message(LEAGUE_FILE_ERROR, (std::string("Could not unpack league archive files to '") + text + "'").c_str());
            return false;
        }
        engine->add_message(LEAGUE_FILE_COUNT, (std::string("Successfully unpacked league archive files to '") + text + "'").c_str(),
                            count);
        total += count;
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully copied report and text files to version folder", total);
    return true;
}

// The version's data files and the archive's message texts enter the
// league folder as one committed save: staged beside the last save,
// committed by their list, then moved into place. Until the commit the
// league folder keeps its last save whole; the files the version does not
// carry stay as the last save listed them.
bool commit_version_files(ONLINE_LEAGUE_FILE_ENGINE *engine, TAR_FILE *archive, const FOLDER &version,
                          const FOLDER &league)
{
    FOLDER staging;
    SAVE_MANIFEST previous;
    // Besides opening the staging folder, this reads the last save's list into previous, which the
    // commit below needs to keep the files this version lacks.
    if (!open_league_staging(league, &staging, &previous)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not prepare the league folder for the new league files");
        return false;
    }
    SAVE_MANIFEST manifest;
    bool staged = true;
    int32_t copied = 0;
    for (int32_t i = 0; i < league_file_list().count() && staged; ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        const char *name = entry->c_str();
        // A listed file missing from the version folder is no error here: it gets no entry in the
        // new list, and commit_league_staging carries its old entry over.
        if (!entry->online_file || !version.file_exists(name))
            continue;
        // Copied, not moved: the version folder must keep its files, because a delta archive for
        // the next version is patched from them. The size and checksum are taken from the staged
        // copy, so the list describes what will be committed.
        if (!version.copy_file(name, staging) || !add_staged_entry(staging, name, name, &manifest)) {
            engine->add_message(LEAGUE_FILE_ERROR,
                                (std::string("Could not copy '") + name + "' to folder '" + league.name() + "'").c_str());
            staged = false;
            break;
        }
        ++copied;
    }
    // The messages go straight from the archive into staging and are not added to the manifest
    // here; commit_league_staging lists whatever it finds in the staged message folder.
    if (staged)
        staged = unpack_news_folders(engine, archive, staging, true, true);
    // Covers both a failed copy and a failed message unpack. Nothing is committed yet, so dropping
    // the staged files leaves the last save in force.
    if (!staged) {
        drop_staged_save(league);
        return false;
    }
    bool is_moved = false;
    // No drop is needed on failure, as commit_league_staging drops the staged save itself.
    if (!commit_league_staging(league, staging, previous, &manifest, &is_moved)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not commit the new league files");
        return false;
    }
    // Unfinished moves do not make this a failure: the commit already stands, so the function
    // still returns true and the version gets recorded.
    if (!is_moved)
        engine->add_message(LEAGUE_FILE_INFO, "The new league files are committed; they are moved into place at the next open");
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully copied league files to version folder", copied);
    return true;
}

// One record of the server's list, from its folder to the league folder.
// True when its data files reached the league folder.
bool import_one_version(ONLINE_LEAGUE_FILE_ENGINE *engine, const ONLINE_WORLD_FILE &record,
                        const ONLINE_WORLD_INFO &world, const FOLDER &settings, const FOLDER &league,
                        const FOLDER &base, int32_t number, int32_t record_count)
{
    // The caller passes only versions from 1 to INT32_MAX, so the cast keeps the value.
    const int32_t version = int32_t(record.version);
    FOLDER folder;
    if (!create_league_files_version_folder(&folder, league, engine, version)) {
        engine->add_message(LEAGUE_FILE_ERROR, "create_league_files_version_folder failed");
        return false;
    }
    const std::string counter = std::to_string(number) + " out of " + std::to_string(record_count);
    update_progress_bar_dialog(("Downloading file #" + counter).c_str());
    // First of three steps for a record (download, unpack, copy). The caller sizes the bar as
    // three times the record count, so a step added or removed here must be matched there. A
    // record that fails early leaves its later steps untaken.
    step_progress_bar_dialog();
    VOND_STRING archive_name(record.filename.c_str());
    VOND_STRING error_text;
    // archive_name goes in as the server's file name and comes back without its last three
    // characters. False means a missing address or a refused name; a failed transfer or gunzip
    // returns true with error_text set.
    if (!download_league_file(folder, &archive_name, &error_text, VOND_STRING(world.leaguefilesurl.c_str()))) {
        engine->add_message(LEAGUE_FILE_ERROR, "download_league_file() failed");
        return false;
    }
    // A transfer or gunzip error is only reported at this point, and the import goes on to try
    // opening the archive.
    if (!error_text.is_empty())
        engine->add_message(LEAGUE_FILE_INFO, error_text.c_str());
    std::string name = archive_name.c_str();
    // Usually finds nothing to do, since the download has already cut the ending: "league.tar.gz"
    // arrives here as "league.tar". It removes a .gz that is still left after that.
    if (name.size() >= 3 && strcasecmp(name.c_str() + name.size() - 3, ".gz") == 0)
        name.erase(name.size() - 3);
    FILE_INFO info;
    const bool has_time = folder.get_file_info(name.c_str(), &info) && info.time > 0;
    // A missing time is listed as an error but does not stop the import.
    engine->add_message(has_time ? LEAGUE_FILE_INFO : LEAGUE_FILE_ERROR,
                        has_time ? "Successfully read file mod timestamp of league files archive"
                                 : "Could not read file mod timestamp of league files archive");
    // Without the archive's time, the time of the import stands in.
    const uint32_t archive_time = has_time ? uint32_t(info.time) : uint32_t(std::time(nullptr));
    update_progress_bar_dialog(("Unpacking file #" + counter).c_str());
    step_progress_bar_dialog();
    // The archive is used in three stages: status file and data files into the version folder,
    // messages into staging during the commit, and reports into the league folder at the end. It
    // therefore has to outlive the commit.
    TAR_FILE archive;
    archive.refuse_absolute_names = true;
    if (!archive.open_archive(name.c_str(), folder)) {
        engine->add_message(LEAGUE_FILE_ERROR, ("Could not open the league archive file '" + name + "'").c_str());
        return false;
    }
    int32_t status_count = 0;
    // Exactly one status file is required, and it is unpacked before the data files because its
    // Type value decides which of them to ask for and how to treat them.
    if (!archive.unpack_selected(folder, LEAGUE_FILES_STATUS_FILE_NAME, true, &status_count) || status_count != 1) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not unpack the league file status file from the league archive file");
        return false;
    }
    CONFIG_FILE status(folder, LEAGUE_FILES_STATUS_FILE_NAME);
    VOND_STRING type;
    if (!status.read_string("Type", &type)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not read the 'Type' value from the league file status file");
        return false;
    }
    if (strcasecmp(type.c_str(), "D") == 0) {
        engine->add_message(LEAGUE_FILE_INFO, "Type is 'D' = Delta");
        // The caller opens the base folder only for records marked as patches. Without this check,
        // a delta archive under an unmarked record would be merged against a folder that was never
        // opened. The reverse is accepted: a complete archive under a patch record simply leaves
        // base unused.
        if (!record.patchfile) {
            engine->add_message(LEAGUE_FILE_ERROR,
                                "'Type' value found in league file status file does not match value in online database");
            return false;
        }
        if (!unpack_league_files(engine, &archive, folder, ".dat.vcdiff")) {
            engine->add_message(LEAGUE_FILE_ERROR, "Could not unpack the *.dat.vcdiff files from league archive file");
            return false;
        }
        // The result is kept until the deltas are deleted, so they are cleared away whether or not
        // the merge worked. Failing to delete them is reported but does not fail the record.
        const bool merged = merge_online_league_delta_files(engine, folder, base);
        if (!delete_files_in_folder(MATCH_ENDS_WITH_IGNORE_CASE, folder, ".dat.vcdiff"))
            engine->add_message(LEAGUE_FILE_ERROR,
                                "Could not delete the *.dat.vcdiff files in league version folder. This is not a critical error.");
        if (!merged) {
            engine->add_message(LEAGUE_FILE_ERROR, "Could not patch the online league files");
            return false;
        }
    } else if (strcasecmp(type.c_str(), "C") == 0) {
        engine->add_message(LEAGUE_FILE_INFO, "Type is 'C' = Complete");
        // A complete archive carries the data files themselves, so no earlier version is read.
        if (!unpack_league_files(engine, &archive, folder, ".dat")) {
            engine->add_message(LEAGUE_FILE_ERROR, "Could not unpack the *.dat files from league archive file");
            return false;
        }
    } else {
        engine->add_message(LEAGUE_FILE_ERROR, "Invalid 'Type' value found in league file status file");
        return false;
    }
    // Both routes meet here, so patched files and unpacked ones pass the same test. It has to come
    // before the commit, which is the first step to bring this version's files into the league
    // folder.
    if (!check_online_league_files_crc32_checksums(engine, &status, folder)) {
        engine->add_message(LEAGUE_FILE_ERROR,
                            "The CRC32 checksums of the *.dat files do not match the values in the league file status file");
        return false;
    }
    update_progress_bar_dialog("Copying files to league folder...");
    step_progress_bar_dialog();
    if (!commit_version_files(engine, &archive, folder, league)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not copy *.dat files to league folder");
        return false;
    }
    // Only a version whose files reached the league folder is recorded, so
    // that a failed one is asked for again.
    if (!write_league_file_version_info(settings, archive_time, version))
        engine->add_message(LEAGUE_FILE_ERROR, "Could not write league file export info");
    // Runs after the commit and writes directly into the league folder. Messages are left out
    // because the commit has already brought them in. A failure is only reported, since the data
    // files are in place or committed by now.
    if (!unpack_news_folders(engine, &archive, league, false, false))
        engine->add_message(LEAGUE_FILE_ERROR, "Could not unpack the reports and text files into the league folder");
    return true;
}

}   // namespace

// Appends one file's size and CRC32 to the manifest. The two names differ for files in a
// sub-folder: file_name is looked up in folder itself, while stored_name is the path the save
// lists, with the sub-folder in front. If the file cannot be read, the manifest stays unchanged.
bool add_staged_entry(const FOLDER &folder, const std::string &stored_name, const char *file_name,
                      SAVE_MANIFEST *manifest)
{
    SAVE_MANIFEST_ENTRY entry;
    entry.name = stored_name;
    if (!read_file_size_and_crc32(folder, file_name, &entry.size, &entry.crc))
        return false;
    manifest->files.push_back(entry);
    return true;
}

// Brings the league folder to a settled state, opens staging and hands back the last save's list.
// Both output folders and lists are meant for commit_league_staging; on false, previous has not
// been filled.
bool open_league_staging(const FOLDER &league, FOLDER *staging, SAVE_MANIFEST *previous)
{
    drop_unreadable_commit(league);
    // The order matters and each test runs only if the one before it passed. An earlier commit
    // must finish its moves before a new staging folder is opened, and the list is read last so
    // that it describes the league after those moves.
    if ((has_committed_save(league) && !finish_committed_save(league)) || !vouch_for_dat_files(league)
        || !open_staging_folder(league, staging))
        return false;
    read_league_manifest(league, previous);
    return true;
}

// Completes the manifest, commits it and then moves the files into place. The caller lists its
// staged data files beforehand, while messages and kept files are added here, so the manifest
// changes even when the call fails. True means committed; is_moved tells separately whether the
// moves were finished too.
bool commit_league_staging(const FOLDER &league, const FOLDER &staging, const SAVE_MANIFEST &previous,
                           SAVE_MANIFEST *manifest, bool *is_moved)
{
    *is_moved = false;
    FOLDER staged_messages(staging);
    std::vector<FOLDER_ITEM> message_files;
    // The message folder is entered without being created. If the staged version has none, the
    // list stays empty and no message entries are added.
    if (staged_messages.enter_subfolder(MESSAGE_TEXTS_FOLDER_NAME, false))
        list_folder_entries(staged_messages, &message_files, false);
    bool staged = true;
    // Once one entry fails, the && skips the work for the remaining files, and the staged save is
    // dropped below.
    for (const FOLDER_ITEM &item : message_files)
        staged = staged
            && add_staged_entry(staged_messages, std::string(MESSAGE_TEXTS_FOLDER_NAME) + "/" + item.name,
                                item.name.c_str(), manifest);
    if (staged) {
        // Staged entries win over old ones. If the last save lists a.dat and b.dat and only a.dat
        // is staged, a.dat keeps its new size and checksum and b.dat is added with its old ones.
        // Names with a slash are passed over here; the message folder's are handled by the next
        // call.
        for (const SAVE_MANIFEST_ENTRY &kept : previous.files)
            if (kept.name.find('/') == std::string::npos && !manifest->find(kept.name))
                manifest->files.push_back(kept);
        list_unwritten_sub_folder_files(league, previous, MESSAGE_TEXTS_FOLDER_NAME, manifest);
    }
    // The commit is the dividing line: a failure up to here discards the staged files, while after
    // it nothing is rolled back.
    if (!staged || !commit_staged_files(staging, *manifest)) {
        drop_staged_save(league);
        return false;
    }
    // Committed: moves cut short here are finished when the league opens.
    *is_moved = finish_committed_save(league);
    return true;
}

// The mode picks what is unpacked: ".dat" the online data files, ".dat.vcdiff" their deltas, and
// an empty text all report folders with the messages. Any other mode, or a null archive or mode,
// is reported and returns false.
bool unpack_league_files(ONLINE_LEAGUE_FILE_ENGINE *engine, TAR_FILE *archive, const FOLDER &target,
                         const char *mode)
{
    if (!archive || !mode) {
        engine->add_message(LEAGUE_FILE_ERROR, "unpack_league_files() failed");
        return false;
    }
    if (!mode[0])
        return unpack_news_folders(engine, archive, target, true, false);
    const bool deltas = std::strcmp(mode, ".dat.vcdiff") == 0;
    if (!deltas && std::strcmp(mode, ".dat") != 0) {
        engine->add_message(LEAGUE_FILE_ERROR, "Unknown mode used in unpack_league_files()");
        engine->add_message(LEAGUE_FILE_ERROR, "unpack_league_files() failed");
        return false;
    }
    int32_t unpacked = 0;
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (!entry->online_file)
            continue;
        // The list's own file name is the base, and a delta adds LEAGUE_DELTA_ENDING to it. The
        // mode text itself is never part of the name.
        const std::string name = std::string(entry->c_str()) + (deltas ? LEAGUE_DELTA_ENDING : "");
        int32_t count = 0;
        const bool ok = archive->unpack_selected(target, name.c_str(), true, &count);
        unpacked += count;
        // Only a critical file ends the run. Another one that cannot be unpacked is passed over
        // without a message, and shows only in the lower total.
        if (!ok && entry->critical) {
            engine->add_message(LEAGUE_FILE_ERROR, ("Could not unpack '" + name + "' to version folder").c_str());
            return false;
        }
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully copied league files to version folder", unpacked);
    return true;
}

// Rebuilds the new version's data files from the previous version and the deltas already unpacked
// into new_version. It stops at the first file that fails and leaves the files merged before it in
// new_version, so the caller must not commit after false. It also returns false, without a
// message, when no database is loaded.
bool merge_online_league_delta_files(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &new_version,
                                     const FOLDER &base_version)
{
    if (!online_acts::loaded_database())
        return false;
    int32_t merged = 0;
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        const char *name = entry->c_str();
        // The base folder decides which files are patched: a listed file the base does not have is
        // skipped and not counted.
        if (!entry->online_file || !base_version.file_exists(name))
            continue;
        const std::string delta = std::string(name) + LEAGUE_DELTA_ENDING;
        // The base file serves as the dictionary and the result is written under the same name in
        // new_version, beside its delta. The base version is only read.
        if (vcdiff_decode_file(VCDIFF_DICTIONARY_PATH(base_version.native_path(name)),
                               VCDIFF_TARGET_PATH(new_version.native_path(name)),
                               VCDIFF_DELTA_PATH(new_version.native_path(delta.c_str())))
            != VCDIFF_OK) {
            engine->add_message(LEAGUE_FILE_ERROR, (std::string("Could not merge delta file into ") + name).c_str());
            return false;
        }
        ++merged;
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully merged delta files into league files", merged);
    return true;
}

// Fetches the packed archive into target and unpacks it beside itself. The result tells only
// whether a download was tried, so a caller has to look at error_text as well: it is empty when
// both the transfer and the gunzip worked. archive_name is changed once the server's name has
// passed the checks.
bool download_league_file(const FOLDER &target, VOND_STRING *archive_name, VOND_STRING *error_text,
                          VOND_STRING base_address)
{
    error_text->set("");
    if (base_address.is_empty())
        return false;
    const std::string server_name = archive_name->c_str();
    // The name must stay a plain file name of the target folder.
    if (server_name.size() <= 3 || server_name.find('/') != std::string::npos
        || server_name.find('\\') != std::string::npos || server_name[0] == '.') {
        error_text->set(("Error: invalid league file name " + server_name).c_str());
        return false;
    }
    // Cuts three characters whatever they are, which is why names of three or fewer were refused
    // above. "league.tar.gz" becomes "league.tar".
    const std::string local_name = server_name.substr(0, server_name.size() - 3);
    archive_name->set(local_name.c_str());
    HTTP_PROGRESS client;
    client.max_download_bytes = league_file_download_limit_bytes();
    const VOND_STRING address = join_url(base_address.c_str(), server_name.c_str());
    bool is_loaded = false;
    {
        // The inner block ends the wait object's life as soon as the transfer is over, before the
        // result is handled.
        const HTTP_WAIT wait(&client, "Downloading online league file", "Please wait, downloading league file...");
        is_loaded = client.load_file(server_name.c_str(), address.c_str(), &target);
    }
    if (!is_loaded) {
        error_text->set((std::string("Error: could not load file ") + address.c_str() + ": " + client.last_error() + ".").c_str());
        // Whatever part of the file has arrived is removed, so that no incomplete archive stays in
        // the version folder under the server's name.
        target.delete_file(server_name.c_str());
        return true;
    }
    if (!gunzip_downloaded_league_file(target, server_name.c_str(), local_name.c_str()))
        error_text->set(("Error: could not unpack " + server_name).c_str());
    return true;
}

// Unpacks server_name to local_name within target, up to a size limit worked out from the packed
// file. An unpacked file left by an earlier try is deleted first, and if that fails nothing is
// unpacked.
bool gunzip_downloaded_league_file(const FOLDER &target, const char *server_name, const char *local_name)
{
    if (target.file_exists(local_name) && !target.delete_file(local_name))
        return false;
    // A league's files pack to a tenth or so of their size; an archive that
    // unpacks to far more than any league is refused, not written out.
    std::error_code error;
    const uintmax_t packed = std::filesystem::file_size(target.native_path(server_name), error);
    // For a packed file of 1,000,000 bytes the limit is 100,000,000 + 67,108,864 = 167,108,864
    // bytes. The error is tested first because file_size then returns the largest uintmax_t value,
    // which must not enter the product.
    const uint64_t limit = error ? ARCHIVE_UNPACKED_FLOOR
                                 : static_cast<uint64_t>(packed) * ARCHIVE_UNPACK_RATIO + ARCHIVE_UNPACKED_FLOOR;
    return gunzip_file(local_name, server_name, target, limit);
}

// Asks the server for the versions after the one held and imports them in the order listed. A
// record that fails inside import_one_version does not stop the loop, but a patch whose base
// cannot be opened ends the whole import. The result is that of the last record handled.
bool import_online_league_archive(ONLINE_LEAGUE_FILE_ENGINE *engine, const ONLINE_WORLD_INFO *world,
                                  const FOLDER &settings, const FOLDER &league)
{
    engine->clear_messages();
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    if (!server) {
        engine->add_message(LEAGUE_FILE_ERROR, "No online league interface loaded");
        return false;
    }
    if (!world) {
        engine->add_message(LEAGUE_FILE_ERROR, "No online league world loaded");
        return false;
    }
    int32_t info_version = 0;
    uint32_t archive_time = 0;
    read_league_file_version_info(&info_version, settings, &archive_time);
    int32_t asked_from = 0;
    if (info_version >= 1) {
        int32_t highest = 0;
        int32_t second = 0;
        if (!find_league_file_versions(league, &highest, &second)) {
            engine->add_message(LEAGUE_FILE_ERROR, "Could not open database league files folder");
            return false;
        }
        // The lower of the recorded version and the highest version folder is used, so a version
        // without its folder is asked for again: recorded 12 with folders up to 10 asks from 10.
        // With nothing recorded the folders are not looked at and the request starts from 0.
        asked_from = highest < info_version ? highest : info_version;
    }
    server->list_world_files_for_import(world->worldid, asked_from);
    const int32_t record_count = server->world_files.count();
    close_progress_bar_dialog();
    open_progress_bar_dialog("Download league File", "Please wait...", record_count * 3);
    bool succeeded = false;
    int32_t last_version = 0;
    for (int32_t i = 0; i < record_count; ++i) {
        // Reset for each record, so that a bad entry skipped by continue counts as a failure and
        // does not inherit the success of the one before.
        succeeded = false;
        const ONLINE_WORLD_FILE *record = server->world_files.get(i);
        // The number names a folder and, once imported, the versions kept.
        if (!record || record->version < 1 || record->version > uint32_t(INT32_MAX)) {
            engine->add_message(LEAGUE_FILE_ERROR, "could not open world file object");
            continue;
        }
        // Stays unopened for a complete version, whose import does not read it.
        FOLDER base;
        if (record->patchfile) {
            FOLDER files(league);
            if (!files.enter_subfolder(LEAGUE_FILES_FOLDER_NAME, false)) {
                engine->add_message(LEAGUE_FILE_ERROR, "Could not open league file folder");
                close_progress_bar_dialog();
                return false;
            }
            // A patch applies to the version directly before it: version 8 needs the folder of
            // version 7. That folder may have been made by an earlier pass of this same loop, so
            // the order of the records matters.
            if (!open_league_file_version_folder(int32_t(record->version) - 1, &base, league)) {
                engine->add_message(LEAGUE_FILE_ERROR, "Could not open league file version folder");
                close_progress_bar_dialog();
                return false;
            }
        }
        // The index is passed as i + 1 for the progress text, which counts from "1 out of 3".
        succeeded = import_one_version(engine, *record, *world, settings, league, base, i + 1, record_count);
        last_version = int32_t(record->version);
    }
    if (record_count == 0)
        engine->add_message(LEAGUE_FILE_ERROR, "No newer league file available");
    else if (!succeeded)
        engine->add_message(LEAGUE_FILE_ERROR, "Could not import online league archive");
    close_progress_bar_dialog();
    // Old version folders are removed only after a successful last record, and last_version is
    // then that record's number. After a failure they stay, so a later delta can still find its
    // base.
    if (succeeded)
        remove_old_league_file_versions(last_version, league);
    return succeeded;
}
