// league_file_engine.cpp - the league data file list, the engine's message
// log, the version folders, the version info file, the status file and
// the checksum pass and test.
#include "online/league_files/league_file_engine.h"

#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/file_checksum.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/server/online_act_values.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"

namespace {

// The tag under which the message lines of a run stand in the program log.
constexpr const char *ENGINE_LOG_TAG = "Online league file engine";
constexpr int STATUS_GAME_DATE_STYLE = 14;
constexpr int STATUS_CREATED_DATE_STYLE = 15;
constexpr int32_t VERSION_INFO_FORMAT = 1;

// A row of the fixed table below; fill_league_file_list turns each into a LEAGUE_FILE_ENTRY, which
// adds the checksum. online_file decides whether the copy and checksum passes look at the file at
// all, critical whether its absence or failed copy ends them.
struct LISTED_FILE {
    const char *name;
    bool online_file;
    bool critical;
};

constexpr LISTED_FILE LEAGUE_FILES[] = {
    {"world.dat", true, true},          {"coaches.dat", true, true},   {"faces.dat", true, false},
    {"players.dat", true, true},        {"retired.dat", true, true},   {"teams.dat", true, true},
    {"names.dat", true, true},          {"human_managers.dat", true, true},
    {"parks.dat", true, true},          {"weather.dat", true, true},   {"messages.dat", true, true},
    {"offers.dat", true, true},         {"trades.dat", true, true},    {"scouting.dat", true, true},
    {"storylines.dat", true, false},    {"games_in_progress.dat", false, false},
};

// Shared by the whole process, checksums included: the checksum pass stores crc32 in these entries
// and the status file writer reads it from them, so one depends on the other having run.
OWNED_PTRARRAY<LEAGUE_FILE_ENTRY> the_league_file_list;

// With before ending in an opening quote, quoted("Could not copy '", "teams.dat") gives "Could not
// copy 'teams.dat'".
std::string quoted(const char *before, const char *name, const char *after = "'")
{
    return std::string(before) + name + after;
}

// The number after "version_" of a sub-folder's name, or -1 when the name
// is no version folder.
int32_t version_of_folder_name(const char *name)
{
    const size_t prefix = std::strlen(LEAGUE_FILE_VERSION_PREFIX);
    // The length test turns away a bare "version_", which has no number to read. "version_12"
    // gives 12.
    if (std::strncmp(name, LEAGUE_FILE_VERSION_PREFIX, prefix) != 0 || std::strlen(name) <= prefix)
        return -1;
    return std::atoi(name + prefix);
}

// The counterpart of version_of_folder_name: 12 gives "version_12", without leading zeros.
std::string version_folder_name(int32_t version)
{
    return LEAGUE_FILE_VERSION_PREFIX + std::to_string(version);
}

// folder is overwritten with the league's path before the sub-folder is tried, so a caller may use
// it only after true. With create false a missing "league_files" is a failure instead of being
// made.
bool enter_league_files(const FOLDER &league, bool create, FOLDER *folder)
{
    folder->assign(league);
    return folder->enter_subfolder(LEAGUE_FILES_FOLDER_NAME, create);
}

}   // namespace

LEAGUE_FILE_ENTRY::LEAGUE_FILE_ENTRY(VOND_STRING name, bool is_online_file, bool is_critical)
    : VOND_STRING(std::move(name)), online_file(is_online_file ? 1 : 0), critical(is_critical ? 1 : 0)
{
}

OWNED_PTRARRAY<LEAGUE_FILE_ENTRY> &league_file_list()
{
    return the_league_file_list;
}

// Clearing first keeps a second call from doubling the entries. It also ends the old entries, so
// pointers taken from the list before are no longer valid and every crc32 starts at 0 again.
void fill_league_file_list()
{
    the_league_file_list.clear();
    for (const LISTED_FILE &file : LEAGUE_FILES)
        the_league_file_list.add(std::make_unique<LEAGUE_FILE_ENTRY>(VOND_STRING(file.name), file.online_file,
                                                                     file.critical));
}

void delete_league_file_list()
{
    the_league_file_list.clear();
}

// ---- The engine.

VOND_STRING ONLINE_LEAGUE_FILE_ENGINE::message_line(const ONLINE_LEAGUE_FILE_MESSAGE &message)
{
    VOND_STRING line(message.kind == LEAGUE_FILE_ERROR ? "ERROR - " : "");
    line.append(message.text);
    // Only a count message shows its number: kind LEAGUE_FILE_COUNT with number 15 reads
    // "Successfully created CRC32 checksums: 15". Other kinds drop the number silently.
    if (message.kind == LEAGUE_FILE_COUNT) {
        line.append(": ");
        line.append_int(message.number);
    }
    return line;
}

// Each message is kept in the engine, which owns it, and shown at once. A null text is stored as
// an empty one.
void ONLINE_LEAGUE_FILE_ENGINE::add_message(int32_t kind, const char *text, int32_t number)
{
    auto message = std::make_unique<ONLINE_LEAGUE_FILE_MESSAGE>();
    message->kind = kind;
    message->text.set(text ? text : "");
    message->number = number;
    // last_error holds the bare text, without the "ERROR - " prefix, and a later error replaces
    // it. The load of an official league returns it to the user as its result.
    if (kind == LEAGUE_FILE_ERROR)
        last_error.set(message->text.c_str());
    // Built before the message is moved into the list at the end, after which the local pointer is
    // empty.
    const VOND_STRING line = message_line(*message);
    if (message_grid) {
        message_grid->set_cell_text(0, uint16_t(grid_row), line.c_str(), nullptr);
        grid_row = uint16_t(grid_row + 1);
        // The newest line in view.
        message_grid->scroll_to_bottom();
        message_grid->update_visible_rows();
    }
    if (is_logging_on()) {
        // message_line already begins an error with "ERROR - ", so only the other kinds get a
        // prefix here.
        std::string logged = kind == LEAGUE_FILE_ERROR ? "" : "Info - ";
        logged += line.c_str();
        add_to_log_file(ENGINE_LOG_TAG, logged.c_str());
    }
    add(std::move(message));
}

// Empties the message list only; last_error and grid_row keep their values.
void ONLINE_LEAGUE_FILE_ENGINE::clear_messages()
{
    clear();
}

bool ONLINE_LEAGUE_FILE_ENGINE::has_message(const char *text) const
{
    // Compares the stored text, so a caller passes it without the "ERROR - " prefix and without
    // the count.
    for (int32_t i = 0; i < count(); ++i)
        if (get(i)->text.equals_text(text))
            return true;
    return false;
}

// ---- Version folders.

bool find_league_file_versions(const FOLDER &league, int32_t *highest, int32_t *second)
{
    *highest = 0;
    *second = 0;
    FOLDER files;
    if (!enter_league_files(league, true, &files))
        return false;
    std::vector<FOLDER_ITEM> folders;
    list_folder_entries(files, &folders, true);
    for (const FOLDER_ITEM &item : folders) {
        // Folders with other names give -1 and are passed over, so they may lie beside the
        // versions.
        const int32_t number = version_of_folder_name(item.name.c_str());
        if (number < 0)
            continue;
        // The folders may come in any order. With 3, 7, 5 the pair goes from 3 and 0 to 7 and 3,
        // then 5 replaces the 3 as second. With no version folder both stay 0, as they do when
        // version_0 is the only one.
        if (number > *highest) {
            if (*highest > *second)
                *second = *highest;
            *highest = number;
        } else if (number > *second) {
            *second = number;
        }
    }
    return true;
}

bool open_league_file_version_folder(int32_t version, FOLDER *folder, const FOLDER &league)
{
    // Works on a local folder and assigns the result last, so the caller's folder is unchanged on
    // false.
    FOLDER files;
    if (!enter_league_files(league, false, &files) || !files.enter_subfolder(version_folder_name(version).c_str(), false))
        return false;
    folder->assign(files);
    return true;
}

bool create_league_files_version_folder(FOLDER *folder, const FOLDER &league, ONLINE_LEAGUE_FILE_ENGINE *engine,
                                        int32_t version)
{
    // Here the caller's folder itself is moved step by step, so after false it may no longer be
    // what was passed in. Each outcome leaves a message in the engine.
    if (!enter_league_files(league, true, folder)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not open league files folder");
        return false;
    }
    const std::string name = version_folder_name(version);
    if (!folder->enter_subfolder(name.c_str(), true)) {
        engine->add_message(LEAGUE_FILE_ERROR, "Could not create league file version folder");
        return false;
    }
    engine->add_message(LEAGUE_FILE_INFO, ("Successfully created league file version folder /" + name).c_str());
    return true;
}

// Walks down from the recorded version to 0. If the info says 7, version_7 lacks teams.dat and
// version_6 does not exist, a full version_5 is the answer. Only the presence of the files is
// tested, not their checksums.
int32_t get_complete_league_file_version(const FOLDER &league, const FOLDER &settings)
{
    int32_t version = 0;
    uint32_t archive_time = 0;
    if (!read_league_file_version_info(&version, settings, &archive_time))
        return 0;
    for (; version >= 0; --version) {
        FOLDER folder;
        if (!open_league_file_version_folder(version, &folder, league))
            continue;
        bool complete = true;
        // The league file list must be filled before this runs: with an empty list nothing is
        // looked for and the first folder that exists counts as complete.
        for (int32_t i = 0; i < league_file_list().count() && complete; ++i) {
            const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
            complete = !entry->online_file || !entry->critical || folder.file_exists(entry->c_str());
        }
        if (complete)
            return version;
    }
    // Also reached when the recorded version is itself negative, since the loop then never starts.
    return -1;
}

int32_t get_league_files_version_folder(const char *saved_game_name)
{
    if (!saved_game_name)
        return 0;
    FOLDER league;
    // A saved game "abc" is looked for as the folder "abc.lg" under the saved games folder.
    if (!league.set("$SAVEDGAMES") || !league.enter_subfolder((std::string(saved_game_name) + ".lg").c_str(), false))
        return 0;
    FOLDER settings(league);
    if (!settings.enter_subfolder("settings", false))
        return 0;
    return get_complete_league_file_version(league, settings);
}

// ---- The version info file.

bool read_league_file_version_info(int32_t *version, const FOLDER &settings, uint32_t *archive_time)
{
    *version = 0;
    *archive_time = 0;
    std::unique_ptr<DATA_FILE> file = open_data_file(settings, LEAGUE_FILE_VERSION_INFO_FILE_NAME, DATA_FILE_READ, 0);
    if (!file)
        return false;
    int32_t format = 0;
    uint32_t time = 0;
    int32_t number = 0;
    // The values are read in the order write_league_file_version_info puts them: format, archive
    // time, version. A change to one side needs the same change to the other.
    const bool read = file->get_int32(&format) && file->get_uint32(&time) && file->get_int32(&number);
    close_data_file(file);
    // The outputs are assigned only once all three values were read, so a file cut short leaves
    // both at 0 and never gives a time without its version.
    if (!read)
        return false;
    *archive_time = time;
    *version = number;
    return true;
}

bool write_league_file_version_info(const FOLDER &settings, uint32_t archive_time, int32_t version)
{
    // Written beside the old file and renamed over it, so that a failure
    // keeps the version the last run recorded.
    const std::string part = unused_name_beside(settings, LEAGUE_FILE_VERSION_INFO_FILE_NAME);
    std::unique_ptr<DATA_FILE> file = open_data_file(settings, part.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    const bool written = file->put_int32(VERSION_INFO_FORMAT) && file->put_uint32(archive_time)
        && file->put_int32(version);
    // The close comes first so that the file is closed even after a failed write, and before it is
    // renamed. A failed close counts as a failed write.
    if (!close_data_file(file) || !written
        || !settings.move_file(part.c_str(), settings, LEAGUE_FILE_VERSION_INFO_FILE_NAME)) {
        settings.delete_file(part.c_str());
        return false;
    }
    return true;
}

// ---- Data files and checksums.

bool copy_online_league_files_to_folder(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &source,
                                        const FOLDER &target)
{
    // Without a loaded league this ends with false and no message, so a caller cannot rely on
    // last_error for the reason.
    if (!online_acts::loaded_database())
        return false;
    int32_t copied = 0;
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (!entry->online_file)
            continue;
        // The old copy goes first, so that an optional file the source no longer has does not stay
        // behind in the target from an earlier run.
        target.delete_file(entry->c_str());
        if (source.copy_file(entry->c_str(), target)) {
            // A file that is not critical and could not be copied is passed over without a
            // message; it is just not in the count.
            ++copied;
        } else if (entry->critical) {
            engine->add_message(LEAGUE_FILE_ERROR,
                                (quoted("Could not copy '", entry->c_str()) + " to folder '" + target.name() + "'").c_str());
            return false;
        }
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully copied league files to version folder", copied);
    return true;
}

// Fills crc32 of the list's entries from the files in folder, for
// write_online_league_files_status_file to write out. A file that exists but cannot be read stops
// the pass even when it is not critical.
bool update_online_league_files_crc32_checksums(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &folder)
{
    if (!online_acts::loaded_database())
        return false;
    int32_t counted = 0;
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (!entry->online_file)
            continue;
        // Reset before the test for the file, or a missing one would keep the checksum of an
        // earlier pass.
        entry->crc32 = 0;
        if (!folder.file_exists(entry->c_str()))
            continue;
        if (!get_file_crc32(entry->c_str(), &entry->crc32, folder)) {
            engine->add_message(LEAGUE_FILE_ERROR, quoted("Could not create CRC32 checksum for file '", entry->c_str()).c_str());
            return false;
        }
        ++counted;
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully created CRC32 checksums", counted);
    return true;
}

// Run the checksum pass on the same folder first: the CRC32 values are taken from the list's
// entries, not from the files.
bool write_online_league_files_status_file(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &folder,
                                           bool is_delta, int32_t version)
{
    DATABASE *database = online_acts::loaded_database();
    if (!database)
        return false;
    std::string text;
    // Puts the key on a line of its own and the value on the next after a tab, as in "Version",
    // then a tab and "12".
    const auto entry = [&text](const char *key, const std::string &value) {
        text += key;
        text += "\n\t";
        text += value;
        text += "\n";
    };
    entry("Type", is_delta ? "D" : "C");
    entry("GameDate", get_date_text(STATUS_GAME_DATE_STYLE, database->world->current_date).c_str());
    entry("Created", get_current_date_text(STATUS_CREATED_DATE_STYLE).c_str());
    entry("Version", std::to_string(version));
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *file = league_file_list().get(i);
        // A missing file is listed too, with 0. The test does not mind, as it skips a missing
        // optional file before it reads the key.
        if (file->online_file)
            entry((std::string("CRC32-") + file->c_str()).c_str(), std::to_string(file->crc32));
    }
    // The text is written under an unused name and then renamed, so a failed write does not leave
    // a half-written status file under the real name.
    const std::string part = unused_name_beside(folder, LEAGUE_FILES_STATUS_FILE_NAME);
    FILE *file = folder.open_file("w", part.c_str());
    bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands before written in the condition so that it runs even after a short write. Its
    // result matters because buffered text may reach the disk only then.
    if (file)
        written = std::fclose(file) == 0 && written;
    if (!written || !folder.move_file(part.c_str(), folder, LEAGUE_FILES_STATUS_FILE_NAME)) {
        folder.delete_file(part.c_str());
        engine->add_message(LEAGUE_FILE_ERROR, "Could not write online league status file");
        return false;
    }
    engine->add_message(LEAGUE_FILE_INFO, "Successfully wrote online league status file");
    return true;
}

bool parse_crc32_text(const char *text, uint32_t *value)
{
    if (!text)
        return false;
    while (*text == ' ' || *text == '\t')
        ++text;
    // strtoull would accept a sign and turn "-1" into a huge number, so the first character must
    // be a digit. This also refuses an empty text.
    if (*text < '0' || *text > '9')
        return false;
    errno = 0;
    char *end = nullptr;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    // Trailing blanks, tabs and a carriage return, as from a line ended the Windows way, are
    // allowed; any other trailing character fails the test below.
    while (end && (*end == ' ' || *end == '\t' || *end == '\r'))
        ++end;
    // ERANGE catches numbers too big even for 64 bits, the last comparison those beyond 32:
    // "4294967295" passes, "4294967296" does not. value is written only on success.
    if (errno == ERANGE || !end || *end != 0 || parsed > 0xFFFFFFFFull)
        return false;
    *value = uint32_t(parsed);
    return true;
}

// Compares fresh checksums of the files with those in the status file and stops at the first
// fault. It leaves the list's crc32 fields alone, so it needs no checksum pass before it.
bool check_online_league_files_crc32_checksums(ONLINE_LEAGUE_FILE_ENGINE *engine, CONFIG_FILE *status,
                                               const FOLDER &folder)
{
    int32_t compared = 0;
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (!entry->online_file)
            continue;
        const char *name = entry->c_str();
        if (!folder.file_exists(name)) {
            if (entry->critical) {
                engine->add_message(LEAGUE_FILE_ERROR, quoted("Missing critical online league file '", name).c_str());
                return false;
            }
            // A missing optional file passes whatever the status file says of it.
            continue;
        }
        uint32_t actual = 0;
        if (!get_file_crc32(name, &actual, folder)) {
            engine->add_message(LEAGUE_FILE_ERROR, quoted("Could not get CRC32 checksum for file '", name).c_str());
            return false;
        }
        VOND_STRING stored;
        uint32_t expected = 0;
        // A null status fails here at the first file present, with the same message as a missing
        // key or an unreadable number.
        if (!status || !status->read_string((std::string("CRC32-") + name).c_str(), &stored)
            || !parse_crc32_text(stored.c_str(), &expected)) {
            engine->add_message(LEAGUE_FILE_ERROR,
                                quoted("Could not read CRC32 checksum from status file for file '", name).c_str());
            return false;
        }
        if (actual != expected) {
            engine->add_message(LEAGUE_FILE_ERROR, quoted("CRC32 checksum test failed for file '", name).c_str());
            return false;
        }
        ++compared;
    }
    engine->add_message(LEAGUE_FILE_COUNT, "Successfully compared CRC32 checksum for league files", compared);
    return true;
}

bool remove_old_league_file_versions(int32_t version, const FOLDER &league)
{
    FOLDER files;
    if (!enter_league_files(league, false, &files))
        return false;
    // The names are collected before anything is deleted, so the deletions do not disturb the
    // listing.
    std::vector<FOLDER_ITEM> folders;
    list_folder_entries(files, &folders, true, nullptr, MATCH_ENDS_WITH, true);
    for (const FOLDER_ITEM &item : folders) {
        const int32_t number = version_of_folder_name(item.name.c_str());
        // With version 7, version_5 goes while version_7 and version_8 stay; with -1 all numbered
        // folders go. Folders without a version name are left alone.
        if (number >= 0 && (version < 0 || number < version))
            delete_folder_tree(files, item.name.c_str(), true);
    }
    if (version < 0)
        return true;
    FOLDER kept;
    // The kept version folder must already exist. When it does not, the result is false although
    // the older versions are already deleted.
    if (!enter_league_files(league, true, &kept) || !kept.enter_subfolder(version_folder_name(version).c_str(), false))
        return false;
    std::vector<FOLDER_ITEM> inside;
    list_folder_entries(kept, &inside, true, nullptr, MATCH_ENDS_WITH, true);
    // A version's own files lie directly in its folder, so every sub-folder goes.
    for (const FOLDER_ITEM &item : inside)
        delete_folder_tree(kept, item.name.c_str(), true);
    inside.clear();
    list_folder_entries(kept, &inside, false, nullptr, MATCH_ENDS_WITH, true);
    for (const FOLDER_ITEM &item : inside) {
        // Only the last ending counts, in either case: "teams.dat" and "TEAMS.DAT" stay,
        // "teams.dat.vcdiff" goes, and so does a name without a dot.
        const char *dot = std::strrchr(item.name.c_str(), '.');
        const char *extension = dot ? dot + 1 : "";
        if (strcasecmp(extension, "dat") != 0 && strcasecmp(extension, "cfg") != 0)
            kept.delete_file(item.name.c_str());
    }
    return true;
}

size_t league_file_download_limit_bytes()
{
    const int32_t megabytes = app_state.config.get_int(LEAGUE_FILE_DOWNLOAD_LIMIT_SETTING);
    // Shifting by 20 turns megabytes into bytes: 1024 gives 1073741824, while 0 or a negative
    // setting counts as 1 and gives 1048576. The cast comes before the shift, since 2048 megabytes
    // would already overflow a 32-bit signed integer.
    return size_t(megabytes < 1 ? 1 : megabytes) << 20;
}
