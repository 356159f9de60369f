// league_archive_staging.cpp - the league archive's members sorted into
// what the league's file set defines and everything else, the set checked
// whole, and the commit through the save's own staging.
#include "online/league_files/league_archive_staging.h"

#include <strings.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/world/league_transaction.h"
#include "model/world/mail_message.h"
#include "model/world/record_file_header.h"
#include "model/world/save_manifest.h"
#include "online/league_files/league_file_engine.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/program_log.h"
#include "utilities/tar_file.h"

namespace {

constexpr const char *STAGING_LOG_TAG = "load_online_league_files";

// The folders whose plain files an archive may carry: what the upload
// lists by its folder codes and the version archives' report groups.
constexpr const char *MEMBER_FOLDERS[] = {
    "news/html/images",        "news/html/images/person_pictures", "news/html/images/team_logos",
    "news/html/images/league_logos", "news/html/images/bb_cards", "news/html/images/hof",
    "news/txt/leagues",        "news/txt/teams",                   "news/txt/players",
    "news/html/box_scores",    "replays",                          MESSAGE_TEXTS_FOLDER_NAME,
};

// The online record file of that name, in any case; null for another name.
const LEAGUE_FILE_ENTRY *online_record_file(const std::string &name)
{
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (entry->online_file && strcasecmp(entry->c_str(), name.c_str()) == 0)
            return entry;
    }
    return nullptr;
}

bool is_member_folder(const std::string &path)
{
    for (const char *folder : MEMBER_FOLDERS)
        if (strcasecmp(folder, path.c_str()) == 0)
            return true;
    return false;
}

// A folder some member folder lies in ("news", "news/html").
bool leads_to_member_folder(const std::string &path)
{
    for (const char *folder : MEMBER_FOLDERS) {
        const std::string text = folder;
        if (text.size() > path.size() && text[path.size()] == '/' && strncasecmp(text.c_str(), path.c_str(), path.size()) == 0)
            return true;
    }
    return false;
}

bool is_plain_member_name(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos;
}

// Every file below folder (path: its place in the archive, "" at the top)
// that is no member deleted, and logged by name: it never reaches the
// league folder. count gets the members left.
bool drop_non_members(const FOLDER &folder, const std::string &path, std::string *problem, int32_t *count)
{
    std::vector<FOLDER_ITEM> files;
    std::vector<FOLDER_ITEM> folders;
    if (!list_folder_files_and_folders(folder, &files, &folders, true)) {
        *problem = "The unpacked league archive could not be read.";
        return false;
    }
    for (const FOLDER_ITEM &file : files) {
        const std::string member = path.empty() ? file.name : path + "/" + file.name;
        if (is_league_archive_member(member)) {
            ++*count;
            continue;
        }
        add_to_log_file(STAGING_LOG_TAG, ("The league archive's '" + member + "' is not a file of the league; it is left out.").c_str());
        if (!folder.delete_file(file.name.c_str())) {
            *problem = "The league archive's '" + member + "', which is not a file of the league, could not be left out.";
            return false;
        }
    }
    for (const FOLDER_ITEM &inner : folders) {
        const std::string member = path.empty() ? inner.name : path + "/" + inner.name;
        if (!is_member_folder(member) && !leads_to_member_folder(member)) {
            add_to_log_file(STAGING_LOG_TAG, ("The league archive's folder '" + member + "' is not a folder of the league; it is left out.").c_str());
            if (!folder.remove_subfolder(inner.name.c_str(), true)) {
                *problem = "The league archive's folder '" + member + "', which is not a folder of the league, could not be left out.";
                return false;
            }
            continue;
        }
        FOLDER entered(folder);
        if (!entered.enter_subfolder(inner.name.c_str(), false) || !drop_non_members(entered, member, problem, count))
            return false;
    }
    return true;
}

// The record file's header as the load reads it: its own name, a count,
// the end mark.
bool check_record_file(const FOLDER &folder, const char *name, std::string *problem)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file) {
        *problem = std::string("The league archive's ") + name + " could not be read.";
        return false;
    }
    int32_t version = -1;
    int32_t count = -1;
    int16_t byte_order = 0;
    const bool is_empty = file->size() == 0;
    const bool has_header = !is_empty && read_data_file_header(file.get(), name, &version, &count, &byte_order);
    file->close();
    if (is_empty || !has_header) {
        *problem = std::string("The league archive's ") + name + (is_empty ? " is empty." : " is damaged: its header is not a league file's.");
        return false;
    }
    return true;
}

// The unpacked record files' names made the list's own, so that the commit
// lists them as the league's other files name them.
bool name_record_files_as_listed(const FOLDER &unpacked, std::string *problem)
{
    std::vector<FOLDER_ITEM> files;
    if (!list_folder_entries(unpacked, &files, false, nullptr, MATCH_ENDS_WITH, true)) {
        *problem = "The unpacked league archive could not be read.";
        return false;
    }
    for (const FOLDER_ITEM &file : files) {
        const LEAGUE_FILE_ENTRY *entry = online_record_file(file.name);
        if (!entry || file.name == entry->c_str())
            continue;
        // By a name of its own first: the list's name is found in any case.
        const std::string aside = std::string(entry->c_str()) + ".renaming";
        if (!unpacked.move_file(file.name.c_str(), unpacked, aside.c_str(), FOLDER::NAME::EXACT)
            || !unpacked.move_file(aside.c_str(), unpacked, entry->c_str(), FOLDER::NAME::EXACT)) {
            *problem = "The league archive's " + file.name + " could not be renamed.";
            return false;
        }
    }
    return true;
}

// Every file below from moved to the same place below to, over a file of
// the same name in any case; sub-folders are made as needed.
bool move_tree(const FOLDER &from, const FOLDER &to)
{
    std::vector<FOLDER_ITEM> files;
    std::vector<FOLDER_ITEM> folders;
    if (!list_folder_files_and_folders(from, &files, &folders, true))
        return false;
    bool moved = true;
    for (const FOLDER_ITEM &file : files) {
        const std::string target_name = to.existing_name(file.name.c_str());
        moved = from.move_file(file.name.c_str(), to, target_name.c_str()) && moved;
    }
    for (const FOLDER_ITEM &folder : folders) {
        FOLDER inner_from(from);
        FOLDER inner_to(to);
        moved = inner_from.enter_subfolder(folder.name.c_str(), false) && inner_to.enter_subfolder(folder.name.c_str(), true)
            && move_tree(inner_from, inner_to) && moved;
    }
    return moved;
}

}   // namespace

bool is_league_archive_member(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return online_record_file(path) != nullptr;
    return is_plain_member_name(path.substr(slash + 1)) && is_member_folder(path.substr(0, slash));
}

bool check_unpacked_league_archive(const FOLDER &unpacked, std::string *problem)
{
    int32_t count = 0;
    if (!drop_non_members(unpacked, "", problem, &count))
        return false;
    if (count == 0) {
        *problem = "The league archive is empty.";
        return false;
    }
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (!entry->online_file)
            continue;
        std::string found;
        if (!unpacked.file_exists(entry->c_str(), &found)) {
            if (!entry->critical)
                continue;
            *problem = std::string("The league archive lacks ") + entry->c_str()
                       + ": the commissioner must publish the league with it.";
            return false;
        }
        if (!check_record_file(unpacked, found.c_str(), problem))
            return false;
    }
    return true;
}

bool unpack_league_archive(const FOLDER &folder, const char *archive_name, const FOLDER &unpacked,
                           std::string *problem)
{
    TAR_FILE archive;
    archive.refuse_absolute_names = true;
    if (!archive.open_archive(archive_name, folder)) {
        *problem = "The league archive could not be opened.";
        return false;
    }
    const bool is_unpacked = archive.unpack_archive(unpacked);
    if (!archive.error_text.is_empty())
        add_to_log_file(STAGING_LOG_TAG, archive.error_text.c_str());
    if (!archive.close() || !is_unpacked) {
        *problem = "The league archive is damaged or holds files outside the league; it could not be unpacked.";
        return false;
    }
    return check_unpacked_league_archive(unpacked, problem) && name_record_files_as_listed(unpacked, problem);
}

bool commit_unpacked_league_archive(const FOLDER &unpacked, const FOLDER &league, std::string *problem)
{
    FOLDER staging;
    SAVE_MANIFEST previous;
    if (!open_league_staging(league, &staging, &previous)) {
        *problem = "The league folder could not be prepared for the new files.";
        return false;
    }
    SAVE_MANIFEST manifest;
    bool is_staged = true;
    for (int32_t i = 0; i < league_file_list().count() && is_staged; ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (!entry->online_file || !unpacked.file_exists(entry->c_str()))
            continue;
        is_staged = unpacked.move_file(entry->c_str(), staging)
            && add_staged_entry(staging, entry->c_str(), entry->c_str(), &manifest);
    }
    FOLDER messages(unpacked);
    if (is_staged && messages.enter_subfolder(MESSAGE_TEXTS_FOLDER_NAME, false)) {
        FOLDER staged_messages(staging);
        is_staged = staged_messages.enter_subfolder(MESSAGE_TEXTS_FOLDER_NAME, true) && move_tree(messages, staged_messages);
    }
    if (!is_staged) {
        drop_staged_save(league);
        *problem = "The new league files could not be staged in the league folder.";
        return false;
    }
    // The online record files come from the archive alone: one it lacks
    // (an optional one) leaves with the last save instead of staying mixed
    // with the new ones. The league's own files (a game in progress) stay.
    SAVE_MANIFEST kept = previous;
    std::erase_if(kept.files, [](const SAVE_MANIFEST_ENTRY &entry) { return online_record_file(entry.name) != nullptr; });
    bool is_moved = false;
    if (!commit_league_staging(league, staging, kept, &manifest, &is_moved)) {
        *problem = "The new league files could not be committed.";
        return false;
    }
    if (!is_moved)
        add_to_log_file(STAGING_LOG_TAG, "The new league files are committed; they are moved into place at the next open");
    // Committed: the reports and pictures follow; one that cannot be moved
    // leaves the record files as they are.
    if (!move_tree(unpacked, league))
        add_to_log_file(STAGING_LOG_TAG, "Some report or picture files of the league archive could not be moved into the league folder.");
    return true;
}
