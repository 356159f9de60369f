// saved_games.cpp - the saved-games list's entries, its file and its
// refresh against the league folders on disk.
#include "model/world/saved_games.h"

#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

#include "app/replaced_file.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// Keeps the saved-games list in step with its file and with the league folders on disk.
// load_saved_games_list and save_saved_games_list pass each entry through move_fields, one field
// order shared by reading and writing. refresh_saved_games_list compares the list with the
// folders, marking entries missing rather than removing them; the next load drops those. The
// look-ups and counts skip missing entries, and make_start_up_database uses the entry flag to
// choose the league to open. The process-wide list must be created before start-up looks for that
// league.
constexpr int64_t ENTRY_MIN_SIZE = 5 * 4 + 7;   // five empty texts and a date
// Must equal the length of LEAGUE_FOLDER_ENDING: names are cut by this number and completed with
// that text.
constexpr size_t FOLDER_ENDING_LENGTH = 3;      // ".lg"

// The sole owner of the list: get_saved_games_list lends a raw pointer that dies with
// destroy_saved_games_list or with another create_saved_games_list.
std::unique_ptr<SAVED_GAMES_LIST> process_list;

bool is_league_folder_name(const std::string &name)
{
    // The length test keeps the pointer inside the string and also refuses a folder called just
    // ".lg", which would give an empty game name. Case does not matter, so "Demo.LG" counts.
    return name.size() > FOLDER_ENDING_LENGTH
        && strcasecmp(name.c_str() + name.size() - FOLDER_ENDING_LENGTH, LEAGUE_FOLDER_ENDING) == 0;
}

// A league folder inside the saved-games folder that holds a world.dat;
// names that would lead outside it never qualify.
bool holds_league(const FOLDER &saved_games_folder, const char *folder_name)
{
    // Comes before any folder is entered, since the name may come from the list file or the
    // command line.
    if (!is_plain_league_folder_name(folder_name))
        return false;
    FOLDER league;
    league.assign(saved_games_folder);
    return league.enter_subfolder(folder_name) && league.file_exists(WORLD_FILE_NAME);
}

// Entries stored before version 2 have no folder name: their game name
// with the ending is it.
std::string entry_folder_name(const SAVED_GAME_FILE &entry)
{
    if (!entry.folder_name.is_empty())
        return entry.folder_name.c_str();
    // A game called "Demo" gives "Demo.lg". Entries from find_or_add_saved_game also take this
    // path until their folder name is set.
    return std::string(entry.game_name.c_str()) + LEAGUE_FOLDER_ENDING;
}

// Because missing entries are skipped, a league folder that comes back gets a new entry from the
// refresh; the old one is not revived.
SAVED_GAME_FILE *find_present(const SAVED_GAMES_LIST &list, const char *name)
{
    for (int32_t i = 0; i < list.count(); ++i) {
        SAVED_GAME_FILE *entry = list.get(i);
        if (entry && !entry->missing && entry->game_name.compare_text(name, true) == 0)
            return entry;
    }
    return nullptr;
}

std::string path_without_trailing_separator(std::string path)
{
    // The length test keeps "/" itself intact; "/games/Demo.lg/" becomes "/games/Demo.lg".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}   // namespace

// Reads or writes depending on the MOVE passed in, so the two directions cannot drift apart in
// field order. The chain stops at the first field that fails. Fields newer than the given version
// are not touched: a version 1 entry moves six fields and keeps the defaults of the rest.
template <typename MOVE> bool SAVED_GAME_FILE::move_fields(MOVE &move, int version)
{
    // Receive the values only version 4 stores, which are then dropped. They have to be read to
    // keep the device in step: otherwise online_world_id would be taken from the bytes of the
    // first text.
    VOND_STRING old_texts[2];
    int32_t old_value = 0;
    return move(game_name) && move(folder_path) && move(game_date) && move(main_league_name)
        && move(main_league_abbr) && move(league_location)
        && (version < SAVED_GAME_VERSION_FLAGS
            || (move(favorite) && move(missing) && move(folder_name) && move(entry_flag) && move(entry_date)
                && move(description)))
        && (version < SAVED_GAME_VERSION_WORLD_DATES || (move(world_date_a) && move(world_date_b)))
        && (version < SAVED_GAME_VERSION_ONLINE_WORLD
            || (move(online_world_registered)
                && (version != SAVED_GAME_VERSION_ONLINE_WORLD || (move(old_texts[0]) && move(old_texts[1])))
                && move(online_world_id)
                && (version != SAVED_GAME_VERSION_ONLINE_WORLD || move(old_value))));
}

bool SAVED_GAME_FILE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    // The entry carries no version of its own; load_saved_games_list sets it from the file header
    // before the first entry is read.
    if (!get_readable_record_version(RECORD_KIND::SAVED_GAME_FILE, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    return move_fields(read, version);
}

bool SAVED_GAME_FILE::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    // Entries are written at the current version whatever version they were read at, matching the
    // one save_saved_games_list puts in the header.
    return move_fields(write, current_record_version(RECORD_KIND::SAVED_GAME_FILE));
}

void create_saved_games_list()
{
    process_list = std::make_unique<SAVED_GAMES_LIST>();
}

void destroy_saved_games_list()
{
    process_list.reset();
}

SAVED_GAMES_LIST *get_saved_games_list()
{
    return process_list.get();
}

bool load_saved_games_list(SAVED_GAMES_LIST *list, const FOLDER &folder)
{
    // Cleared before anything can fail, so a missing file or refused header leaves an empty list,
    // not the previous one.
    list->clear();
    if (!folder.file_exists(SAVED_GAMES_FILE_NAME))
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, SAVED_GAMES_FILE_NAME, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file || file->size() == 0)
        return false;
    int32_t version = -1;
    int32_t count = 0;
    int16_t byte_order_code = 0;
    // Checks the stored count against the smallest possible entry, 27 bytes: a count of 1000 must
    // fit 27000 bytes. The product is formed in 64 bits because a large count would overflow an
    // int32_t.
    if (!read_data_file_header(file.get(), SAVED_GAMES_FILE_NAME, &version, &count, &byte_order_code)
        || !file->can_hold(static_cast<int64_t>(count) * ENTRY_MIN_SIZE))
        return false;
    // The version slot is shared by all readers of this record kind, so the value found is put
    // back after the loop. A damaged entry therefore breaks out of the loop; returning from inside
    // it would leave the file's version set for later reads.
    const int slot_before = get_record_version(RECORD_KIND::SAVED_GAME_FILE);
    set_record_version(RECORD_KIND::SAVED_GAME_FILE, version);
    bool complete = true;
    for (int32_t i = 0; i < count; ++i) {
        // Owned here until it is added, so an entry that is only partly read is freed and never
        // reaches the list.
        auto entry = std::make_unique<SAVED_GAME_FILE>();
        if (!entry->get_from_data_device(file.get())) {
            silent_error_msg("The saved-games list is damaged; the entries after the last whole one are lost.",
                             folder.file_path(SAVED_GAMES_FILE_NAME));
            complete = false;
            break;
        }
        if (!entry->missing)
            list->add(std::move(entry));
    }
    set_record_version(RECORD_KIND::SAVED_GAME_FILE, slot_before);
    file->close();
    return complete;
}

bool save_saved_games_list(const SAVED_GAMES_LIST &list, const FOLDER &folder)
{
    // Written whole beside the old list and renamed over it: a write that
    // fails (a full disk) keeps the list the last save wrote.
    return write_replacing_file(
        folder, SAVED_GAMES_FILE_NAME,
        [&](DATA_DEVICE *device) {
            bool written = write_data_file_header(device, SAVED_GAMES_FILE_NAME,
                                                  current_record_version(RECORD_KIND::SAVED_GAME_FILE), list.count());
            for (int32_t i = 0; written && i < list.count(); ++i) {
                SAVED_GAME_FILE *entry = list.get(i);
                // A null slot fails the whole write. Skipping it would leave fewer entries than
                // the count already written in the header.
                written = entry && device->put_client(entry);
            }
            return written;
        },
        BYTE_ORDER_HEADER);
}

bool refresh_saved_games_list(SAVED_GAMES_LIST *list, const FOLDER &saved_games_folder)
{
    bool changed = false;
    // Runs before the folders are added, as the order affects the result: if an entry "Demo"
    // points to a folder that is gone while a "Demo.lg" exists, marking the entry first lets the
    // second pass add the real folder.
    for (int32_t i = 0; i < list->count(); ++i) {
        SAVED_GAME_FILE *entry = list->get(i);
        if (entry && !entry->missing && !holds_league(saved_games_folder, entry_folder_name(*entry).c_str())) {
            entry->missing = 1;
            changed = true;
        }
    }
    std::vector<FOLDER_ITEM> folders;
    list_folder_entries(saved_games_folder, &folders, true);
    for (const FOLDER_ITEM &item : folders) {
        if (!is_league_folder_name(item.name) || !holds_league(saved_games_folder, item.name.c_str()))
            continue;
        // "Demo.lg" becomes "Demo", the key find_present compares, while the folder name keeps the
        // spelling found on disk.
        const std::string game_name = item.name.substr(0, item.name.size() - FOLDER_ENDING_LENGTH);
        if (find_present(*list, game_name.c_str()))
            continue;
        // Only the names and the path are known from the folder; date, league names and flags keep
        // their defaults.
        auto entry = std::make_unique<SAVED_GAME_FILE>();
        entry->game_name.set(game_name.c_str());
        entry->folder_name.set(item.name.c_str());
        entry->folder_path.set(path_without_trailing_separator(saved_games_folder.file_path(item.name.c_str())).c_str());
        list->add(std::move(entry));
        changed = true;
    }
    if (changed || !saved_games_folder.file_exists(SAVED_GAMES_FILE_NAME))
        save_saved_games_list(*list, saved_games_folder);
    return true;
}

SAVED_GAME_FILE *find_or_add_saved_game(SAVED_GAMES_LIST *list, const char *name)
{
    if (!name)
        return nullptr;
    if (SAVED_GAME_FILE *entry = find_present(*list, name))
        return entry;
    auto entry = std::make_unique<SAVED_GAME_FILE>();
    // Only the name is filled in; the caller supplies the other fields.
    entry->game_name.set(name);
    // Taken before the move, which leaves the unique_ptr empty. The list then owns the object, so
    // the caller must not delete it.
    SAVED_GAME_FILE *added = entry.get();
    return list->add(std::move(entry)) ? added : nullptr;
}

// Entries that were never given a slot hold -1, so asking for -1 returns the first of those.
SAVED_GAME_FILE *find_by_slot(const SAVED_GAMES_LIST &list, int32_t slot)
{
    for (int32_t i = 0; i < list.count(); ++i) {
        SAVED_GAME_FILE *entry = list.get(i);
        if (entry && !entry->missing && entry->list_slot == slot)
            return entry;
    }
    return nullptr;
}

int32_t count_saved_games(const SAVED_GAMES_LIST &list)
{
    int32_t count = 0;
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.get(i) && !list.get(i)->missing)
            ++count;
    return count;
}

int32_t count_favorite_saved_games(const SAVED_GAMES_LIST &list)
{
    int32_t count = 0;
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.get(i) && !list.get(i)->missing && list.get(i)->favorite)
            ++count;
    return count;
}

// Compares addresses, so played must be the list's own entry and not a copy. Null, or an entry
// from elsewhere, clears the flag on every entry that is not missing. Only memory changes; storing
// the list is left to the caller.
void mark_last_played_saved_game(SAVED_GAMES_LIST *list, const SAVED_GAME_FILE *played)
{
    for (int32_t i = 0; i < list->count(); ++i)
        if (SAVED_GAME_FILE *entry = list->get(i); entry && !entry->missing) {
            entry->entry_flag = entry == played ? 1 : 0;
            if (entry == played)
                entry->entry_date.set_to_now();
        }
}

SAVED_GAME_FILE *last_played_saved_game(const SAVED_GAMES_LIST &list)
{
    // A missing entry may still carry an old flag, because marking skips it, so the missing test
    // is needed here as well.
    for (int32_t i = 0; i < list.count(); ++i)
        if (SAVED_GAME_FILE *entry = list.get(i); entry && !entry->missing && entry->entry_flag)
            return entry;
    return nullptr;
}

// The caller owns the DATABASE returned.
DATABASE *make_start_up_database(const char *named_folder)
{
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES", false))
        return nullptr;
    // A named folder without a league is no error: control falls through to the last played game.
    if (named_folder && *named_folder && holds_league(saved_games, named_folder))
        return new DATABASE(named_folder);
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list)
        return nullptr;
    // The result is not needed: after a damaged entry the ones before it are still usable, and an
    // empty list ends at the null check below.
    load_saved_games_list(list, saved_games);
    const SAVED_GAME_FILE *entry = last_played_saved_game(*list);
    if (!entry)
        return nullptr;
    const std::string folder_name = entry_folder_name(*entry);
    // Checked against the disk again because the list is not refreshed here and the folder may
    // have gone since it was written. No other entry is tried then.
    return holds_league(saved_games, folder_name.c_str()) ? new DATABASE(folder_name.c_str()) : nullptr;
}
