// league_transaction.cpp - the save mode, the flag file and the ".dat"
// listing of the league's save transaction, and its steps: staging,
// commit, moving into place, dropping, and the check of a league's files
// against its list.
#include "model/world/league_transaction.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *TAG = "save_critical_database_files";
const std::string PART_ENDING = ".part";

void league_transaction_log_line(const char *text, const std::string &name = std::string())
{
    add_to_log_file(TAG, (text + name).c_str());
}

bool enter(const FOLDER &parent, const char *name, bool create, FOLDER *folder)
{
    *folder = parent;
    return folder->enter_subfolder(name, create);
}

bool league_transaction_contains(const std::vector<std::string> &names, const std::string &name)
{
    for (const std::string &listed : names)
        if (listed == name)
            return true;
    return false;
}

// The files the committed save replaces: those of the league folder's list,
// or every ".dat" file when its list does not read (no file of the new save
// has reached the league folder while the list is there).
std::vector<std::string> outgoing_files(const FOLDER &league)
{
    SAVE_MANIFEST outgoing;
    if (read_folder_manifest(league, &outgoing) == FOLDER_MANIFEST::READ)
        return outgoing.top_level_names();
    return list_dat_files(league);
}

// "auto-save" keeps the outgoing save alone: its list goes first, then
// every file the outgoing save does not hold.
bool clear_auto_save_for(const FOLDER &auto_save, const std::vector<std::string> &outgoing)
{
    bool cleared = delete_folder_manifest(auto_save);
    for (const std::string &name : list_dat_files(auto_save))
        if (!league_transaction_contains(outgoing, name)) {
            if (auto_save.delete_file(name.c_str()))
                league_transaction_log_line("Deleted file from folder 'auto-save': ", name);
            else
                cleared = false;
        }
    return cleared;
}

// A copy in "auto-save" of a league file that stays in place: written
// afresh, never into the inode of the copy it replaces.
bool copy_into_auto_save(const FOLDER &league, const std::string &name, const FOLDER &auto_save)
{
    if (auto_save.file_exists(name.c_str()) && !auto_save.delete_file(name.c_str()))
        return false;
    return league.copy_file(name.c_str(), auto_save);
}

// The league's files the committed save replaces (outgoing), out of the
// way: into "auto-save" after a save, deleted after a restore. No staged
// file moves before the outgoing list has left the league folder, so a
// file the incoming list names but the staging folder lacks is one the
// incoming save keeps as it was (a league's own file beside a download's):
// it stays, and "auto-save" gets a copy, or its list would vouch for an
// older copy, or none, and a restore from it would fail.
bool move_outgoing_aside(const FOLDER &league, const FOLDER &staging, const SAVE_MANIFEST &incoming,
                         const std::vector<std::string> &outgoing, const FOLDER *auto_save)
{
    if (auto_save && !clear_auto_save_for(*auto_save, outgoing))
        return false;
    bool moved = true;
    for (const std::string &name : outgoing) {
        const bool replaced_here = incoming.find(name) != nullptr;
        if (!league.file_exists(name.c_str()))
            continue;
        if (replaced_here && !staging.file_exists(name.c_str())) {
            if (!auto_save)
                continue;
            if (copy_into_auto_save(league, name, *auto_save)) {
                league_transaction_log_line("Copied the file kept in place: ", name);
            } else {
                league_transaction_log_line("Transaction start ERROR. Could not copy file: ", name);
                moved = false;
            }
            continue;
        }
        if (auto_save) {
            if (league.move_file(name.c_str(), *auto_save)) {
                league_transaction_log_line("Moved file: ", name);
            } else {
                league_transaction_log_line("Transaction start ERROR. Could not move file: ", name);
                moved = false;
            }
        } else if (!replaced_here) {
            // A restored file replaces its name by the rename itself.
            if (league.delete_file(name.c_str()))
                league_transaction_log_line("Deleted: ", name);
            else
                moved = false;
        }
    }
    sync_folder(league);
    if (auto_save)
        sync_folder(*auto_save);
    if (!moved)
        return false;
    // The outgoing list goes last, after its copy: while it is there, the
    // moves above are still to be finished (and a copy beside it is its).
    bool list_moved = true;
    for (const char *name : {SAVE_MANIFEST_COPY_FILE_NAME, SAVE_MANIFEST_FILE_NAME})
        if (list_moved && league.file_exists(name))
            list_moved = auto_save ? league.move_file(name, *auto_save) : league.delete_file(name);
    sync_folder(league);
    if (auto_save)
        sync_folder(*auto_save);
    return list_moved;
}

std::string ascii_lower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The names one folder of the staged save holds, in ASCII lower case (as
// a file's name is found there), listed once: the committed list names
// every message text of the league, the staging folder only those this
// save wrote, and a look for each of thousands of absent files would cost
// more than the moves.
class STAGED_NAMES {
public:
    explicit STAGED_NAMES(const FOLDER &staging) : staging(staging) {}

    // False for a file the staging folder surely does not hold; true when
    // it may (its folder could not be listed: then it is looked for).
    // *surely tells a file listed under its very name and as no link: it
    // is there as the look before its move would find it, with no look.
    bool may_hold(const std::string &name, bool *surely)
    {
        *surely = false;
        const size_t slash = name.find('/');
        const std::string folder_name = slash == std::string::npos ? std::string() : name.substr(0, slash);
        auto found = std::find_if(folders.begin(), folders.end(),
                                  [&folder_name](const LISTED &listed) { return listed.name == folder_name; });
        if (found == folders.end()) {
            folders.push_back(list(folder_name));
            found = folders.end() - 1;
        }
        if (!found->exists)
            return false;
        if (!found->listed)
            return true;
        const std::string file_name = slash == std::string::npos ? name : name.substr(slash + 1);
        const std::string lower = ascii_lower(file_name);
        bool held = false;
        for (auto at = std::lower_bound(found->names.begin(), found->names.end(), lower,
                                        [](const LISTED_NAME &listed, const std::string &wanted) { return listed.lower < wanted; });
             at != found->names.end() && at->lower == lower; ++at) {
            held = true;
            *surely = *surely || (at->surely_no_link && at->name == file_name);
        }
        return held;
    }

private:
    struct LISTED_NAME {
        std::string lower;
        std::string name;   // as listed
        bool surely_no_link = false;
    };
    struct LISTED {
        std::string name;   // "" for the staging folder itself
        bool exists = false;
        bool listed = false;
        std::vector<LISTED_NAME> names;   // sorted by their lower case
    };

    LISTED list(const std::string &folder_name) const
    {
        LISTED made;
        made.name = folder_name;
        FOLDER folder = staging;
        made.exists = folder_name.empty() || folder.enter_subfolder(folder_name.c_str(), false);
        if (!made.exists)
            return made;
        std::vector<std::string> names;
        std::vector<std::string> maybe_links;
        made.listed = list_folder_names(folder, &names, &maybe_links);
        std::sort(maybe_links.begin(), maybe_links.end());
        made.names.reserve(names.size());
        for (std::string &listed_name : names) {
            const bool surely_no_link = !std::binary_search(maybe_links.begin(), maybe_links.end(), listed_name);
            made.names.push_back({ascii_lower(listed_name), std::move(listed_name), surely_no_link});
        }
        std::sort(made.names.begin(), made.names.end(),
                  [](const LISTED_NAME &a, const LISTED_NAME &b) { return a.lower < b.lower; });
        return made;
    }

    const FOLDER &staging;
    std::vector<LISTED> folders;
};

// Every staged file to its name in the league folder, then the list.
bool move_incoming_into_place(const FOLDER &league, const FOLDER &staging, const SAVE_MANIFEST &incoming)
{
    bool moved = true;
    // Each sub-folder's entries reach the disk once, after all its moves,
    // and before the list that marks them done.
    std::vector<FOLDER> moved_into;
    STAGED_NAMES staged(staging);
    SAVE_FOLDERS staged_folders(staging, false);
    SAVE_FOLDERS league_folders(league, true);
    for (const SAVE_MANIFEST_ENTRY &entry : incoming.files) {
        FOLDER from;
        FOLDER to;
        std::string file_name;
        std::string staged_name;   // as it exists there, moved under it
        bool surely_there = false;
        if (!staged.may_hold(entry.name, &surely_there) || !staged_folders.place_of(entry.name, &from, &file_name))
            continue;
        if (surely_there)
            staged_name = file_name;
        else if (!from.file_exists(file_name.c_str(), &staged_name))
            continue;
        if (!league_folders.place_of(entry.name, &to, &file_name)
            || !from.move_file(staged_name.c_str(), to, nullptr, FOLDER::NAME::EXACT)) {
            // Gone since the listing: passed over, as the look it stood
            // for would have passed it over.
            if (surely_there && !from.file_exists(staged_name.c_str()))
                continue;
            league_transaction_log_line("Could not move the saved file into the league folder: ", entry.name);
            moved = false;
            continue;
        }
        if (!to.same_path(league)
            && std::none_of(moved_into.begin(), moved_into.end(), [&to](const FOLDER &kept) { return kept.same_path(to); }))
            moved_into.push_back(to);
    }
    for (const FOLDER &folder : moved_into)
        sync_folder(folder);
    sync_folder(league);
    if (!moved)
        return false;
    // The copy comes in first: the list in the league folder marks the
    // moves done.
    const bool list_moved =
        (!staging.file_exists(SAVE_MANIFEST_COPY_FILE_NAME) || staging.move_file(SAVE_MANIFEST_COPY_FILE_NAME, league))
        && staging.move_file(SAVE_MANIFEST_FILE_NAME, league);
    sync_folder(league);
    return list_moved;
}

// The moves of a committed save whose list is incoming; outgoing, when
// known, is the league folder's list it replaces.
bool finish_committed(const FOLDER &league, const FOLDER &staging, const SAVE_MANIFEST &incoming,
                      const SAVE_MANIFEST *outgoing)
{
    league_transaction_log_line("Transaction committed, moving the saved files into place");
    if (league.file_exists(SAVE_MANIFEST_FILE_NAME)) {
        FOLDER auto_save;
        if (!incoming.is_restore && !enter(league, AUTO_SAVE_FOLDER_NAME, true, &auto_save))
            return false;
        const std::vector<std::string> outgoing_names = outgoing ? outgoing->top_level_names() : outgoing_files(league);
        if (!move_outgoing_aside(league, staging, incoming, outgoing_names, incoming.is_restore ? nullptr : &auto_save))
            return false;
    }
    if (!move_incoming_into_place(league, staging, incoming))
        return false;
    if (!league.remove_subfolder(SAVE_STAGING_FOLDER_NAME, true))
        league_transaction_log_line("Could not delete the folder 'saving'");
    sync_folder(league);
    league_transaction_log_line("Every saved file is in place");
    return true;
}

}   // namespace

int save_mode()
{
    return app_state.config.get_int("dat_file_mode") == SAVE_MODE_DIRECT ? SAVE_MODE_DIRECT : SAVE_MODE_TRANSACTION;
}

void turn_off_save_transaction()
{
    app_state.config.set_for_run("dat_file_mode", SAVE_MODE_DIRECT);
}

std::vector<std::string> list_dat_files(const FOLDER &folder)
{
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(folder, &items, false, ".dat", MATCH_ENDS_WITH_IGNORE_CASE);
    std::vector<std::string> names;
    for (const FOLDER_ITEM &item : items)
        if (!item.is_folder)
            names.push_back(item.name);
    return names;
}

bool save_flag_file_exists(const DATABASE &database)
{
    return database.settings_folder && database.settings_folder->file_exists(SAVE_FLAG_FILE_NAME);
}

bool delete_save_flag_file(const DATABASE &database)
{
    return !save_flag_file_exists(database) || database.settings_folder->delete_file(SAVE_FLAG_FILE_NAME);
}

std::string read_save_flag_line(const DATABASE &database)
{
    FILE *file = database.settings_folder ? database.settings_folder->open_file("r", SAVE_FLAG_FILE_NAME) : nullptr;
    if (!file)
        return std::string();
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    std::string text = read ? line : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

bool has_staged_save(const FOLDER &league)
{
    FOLDER staging;
    return enter(league, SAVE_STAGING_FOLDER_NAME, false, &staging);
}

bool has_committed_save(const FOLDER &league)
{
    FOLDER staging;
    return enter(league, SAVE_STAGING_FOLDER_NAME, false, &staging) && staging.file_exists(SAVE_MANIFEST_FILE_NAME);
}

bool read_league_manifest(const FOLDER &league, SAVE_MANIFEST *manifest)
{
    return read_folder_manifest(league, manifest) == FOLDER_MANIFEST::READ;
}

bool vouch_for_dat_files(const FOLDER &folder, SAVE_MANIFEST *listed)
{
    SAVE_MANIFEST manifest;
    bool vouched = read_folder_manifest(folder, &manifest) == FOLDER_MANIFEST::READ;
    if (!vouched) {
        for (const std::string &name : list_dat_files(folder)) {
            SAVE_MANIFEST_ENTRY entry;
            entry.name = name;
            if (!read_file_size_and_crc32(folder, name.c_str(), &entry.size, &entry.crc))
                return false;
            manifest.files.push_back(entry);
        }
        vouched = replace_save_manifest(folder, manifest);
    }
    if (vouched && listed)
        *listed = std::move(manifest);
    return vouched;
}

bool replace_save_manifest(const FOLDER &folder, const SAVE_MANIFEST &manifest)
{
    // The copy first: a list alone vouches for the files as its copy does.
    for (const char *name : {SAVE_MANIFEST_COPY_FILE_NAME, SAVE_MANIFEST_FILE_NAME}) {
        const std::string part = name + PART_ENDING;
        if (!write_save_manifest(folder, part.c_str(), manifest))
            return false;
        const bool renamed = folder.move_file(part.c_str(), folder, name);
        sync_folder(folder);
        if (!renamed) {
            folder.delete_file(part.c_str());
            return false;
        }
    }
    return true;
}

bool open_staging_folder(const FOLDER &league, FOLDER *staging)
{
    if (has_committed_save(league))
        return false;
    // What a save that was not committed left is of no use.
    if (has_staged_save(league) && !league.remove_subfolder(SAVE_STAGING_FOLDER_NAME, true))
        league_transaction_log_line("Could not delete the files of an earlier save that did not end");
    if (!enter(league, SAVE_STAGING_FOLDER_NAME, true, staging))
        return false;
    sync_folder(league);
    return true;
}

bool commit_staged_files(const FOLDER &staging, const SAVE_MANIFEST &manifest)
{
    const std::string part = SAVE_MANIFEST_FILE_NAME + PART_ENDING;
    if (!write_save_manifest(staging, SAVE_MANIFEST_COPY_FILE_NAME, manifest)
        || !write_save_manifest(staging, part.c_str(), manifest))
        return false;
    if (!staging.move_file(part.c_str(), staging, SAVE_MANIFEST_FILE_NAME)) {
        staging.delete_file(part.c_str());
        return false;
    }
    // The rename is done: whatever the sync says, the save is committed.
    if (!sync_folder(staging))
        league_transaction_log_line("Could not sync the committed save's folder");
    return true;
}

bool finish_committed_save(const FOLDER &league)
{
    FOLDER staging;
    SAVE_MANIFEST incoming;
    return enter(league, SAVE_STAGING_FOLDER_NAME, false, &staging)
        && read_save_manifest(staging, SAVE_MANIFEST_FILE_NAME, &incoming)
        && finish_committed(league, staging, incoming, nullptr);
}

bool finish_committed_save(const FOLDER &league, const SAVE_MANIFEST &committed, const SAVE_MANIFEST &outgoing)
{
    FOLDER staging;
    return enter(league, SAVE_STAGING_FOLDER_NAME, false, &staging) && staging.file_exists(SAVE_MANIFEST_FILE_NAME)
        && finish_committed(league, staging, committed, &outgoing);
}

void drop_staged_save(const FOLDER &league)
{
    if (!has_staged_save(league))
        return;
    if (!league.remove_subfolder(SAVE_STAGING_FOLDER_NAME, true))
        league_transaction_log_line("Could not delete the folder 'saving'");
    sync_folder(league);
}

bool read_committed_save(const FOLDER &league, SAVE_MANIFEST *manifest)
{
    FOLDER staging;
    return enter(league, SAVE_STAGING_FOLDER_NAME, false, &staging)
        && read_save_manifest(staging, SAVE_MANIFEST_FILE_NAME, manifest);
}

bool drop_unreadable_commit(const FOLDER &league)
{
    SAVE_MANIFEST ignored;
    if (!has_committed_save(league) || read_committed_save(league, &ignored)
        || !league.file_exists(SAVE_MANIFEST_FILE_NAME))
        return false;
    league_transaction_log_line("The list of a committed save is damaged; the save is dropped and the last one kept");
    drop_staged_save(league);
    return true;
}

bool check_league_files(const FOLDER &league, std::string *problem, std::vector<std::string> *damaged)
{
    SAVE_MANIFEST manifest;
    bool from_copy = false;
    const FOLDER_MANIFEST listed = read_folder_manifest(league, &manifest, &from_copy);
    if (listed == FOLDER_MANIFEST::NONE)
        return true;
    if (listed == FOLDER_MANIFEST::DAMAGED) {
        // The files' own checks cannot see a byte changed inside a record.
        *problem = std::string("The file ") + SAVE_MANIFEST_FILE_NAME
                   + " is damaged, and so is its copy: the league's files cannot be checked.";
        if (damaged)
            damaged->push_back(SAVE_MANIFEST_FILE_NAME);
        return false;
    }
    if (from_copy)
        league_transaction_log_line("The list of the league's saved files is damaged; its copy is used: ",
                                    SAVE_MANIFEST_FILE_NAME);
    problem->clear();
    // Thousands of message texts share one sub-folder: it is entered once.
    struct SUB_FOLDER {
        std::string name;
        bool exists = false;   // when not, its files are missing
        FOLDER folder;
    };
    std::vector<SUB_FOLDER> sub_folders;
    for (const SAVE_MANIFEST_ENTRY &entry : manifest.files) {
        const size_t slash = entry.name.find('/');
        const FOLDER *folder = &league;
        if (slash != std::string::npos) {
            const std::string_view folder_name(entry.name.data(), slash);
            auto entered = std::find_if(sub_folders.begin(), sub_folders.end(),
                                        [folder_name](const SUB_FOLDER &kept) { return kept.name == folder_name; });
            if (entered == sub_folders.end()) {
                SUB_FOLDER made{std::string(folder_name), false, league};
                made.exists = made.folder.enter_subfolder(made.name.c_str(), false);
                sub_folders.push_back(std::move(made));
                entered = sub_folders.end() - 1;
            }
            folder = entered->exists ? &entered->folder : nullptr;
        }
        const char *file_name = entry.name.c_str() + (slash == std::string::npos ? 0 : slash + 1);
        int64_t size = 0;
        uint32_t crc = 0;
        std::string found;
        // A file read whole is there; only one that does not read is looked for.
        const bool read = folder && read_file_size_and_crc32(*folder, file_name, &size, &crc);
        if (!read && (!folder || !folder->file_exists(file_name)))
            found = "The file " + entry.name + " of the last save is missing.";
        else if (!read || size != entry.size || crc != entry.crc)
            found = "The file " + entry.name + " is damaged: it is not the file the last save wrote.";
        if (found.empty())
            continue;
        if (problem->empty())
            *problem = found;
        if (!damaged)
            return false;
        damaged->push_back(entry.name);
    }
    return problem->empty();
}

void list_unwritten_sub_folder_files(const FOLDER &league, const SAVE_MANIFEST &previous, const char *sub_folder,
                                     SAVE_MANIFEST *manifest)
{
    FOLDER folder;
    if (!enter(league, sub_folder, false, &folder))
        return;
    // The names alone: a file the last save listed is taken from its list
    // with no look at it, so only a file new to the folder costs one.
    std::vector<std::string> names;
    list_folder_names(folder, &names);
    const SAVE_MANIFEST_INDEX written(*manifest);
    const SAVE_MANIFEST_INDEX known_before(previous);
    std::vector<SAVE_MANIFEST_ENTRY> unwritten;
    for (const std::string &name : names) {
        if (name[0] == '.')
            continue;   // hidden
        SAVE_MANIFEST_ENTRY entry;
        entry.name = std::string(sub_folder) + "/" + name;
        if (!is_save_file_name(entry.name) || written.find(entry.name))
            continue;
        if (const SAVE_MANIFEST_ENTRY *known = known_before.find(entry.name)) {
            entry = *known;
        } else {
            FILE_INFO info;
            if (!folder.get_file_info(name.c_str(), &info) || info.is_folder || info.hidden_or_system
                || !read_file_size_and_crc32(folder, name.c_str(), &entry.size, &entry.crc))
                continue;
        }
        unwritten.push_back(entry);
    }
    // Added once the index of the written ones is done with.
    manifest->files.insert(manifest->files.end(), unwritten.begin(), unwritten.end());
}
