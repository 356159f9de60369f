// saved_league.h - the fixture league as a league on disk: its folders set
// up, initialised so that it saves, message boxes answered by a script that
// records them, and helpers that compare and lay out the league's ".dat"
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/league_transaction.h"
#include "model/world/mail_message.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/league_fixture.h"
#include "support/record_file_bytes.h"
#include "utilities/program_log.h"

namespace saved_league {

// The ".dat" files directly in the folder, with their bytes.
inline FOLDER_SNAPSHOT dat_files(const std::string &path)
{
    namespace fs = std::filesystem;
    FOLDER_SNAPSHOT files;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(path, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory(error) && name.size() > 4 && name.substr(name.size() - 4) == ".dat")
            files[name] = file_text(entry.path().string());
    }
    return files;
}

// The same with the time of writing blanked.
inline FOLDER_SNAPSHOT dat_files_without_time(const std::string &path)
{
    FOLDER_SNAPSHOT files = dat_files(path);
    for (auto &[name, bytes] : files)
        bytes = without_time_of_writing(std::move(bytes));
    return files;
}

// The names whose bytes differ between two snapshots, or that one lacks:
// what a failed comparison reports in place of the bytes.
inline std::vector<std::string> names_differing(const FOLDER_SNAPSHOT &one, const FOLDER_SNAPSHOT &other)
{
    std::vector<std::string> names;
    for (const auto &[name, bytes] : one)
        if (!other.count(name) || other.at(name) != bytes)
            names.push_back(name);
    for (const auto &[name, bytes] : other)
        if (!one.count(name))
            names.push_back(name);
    return names;
}

// The folder's ".dat" files become exactly these.
inline void lay_out(const std::string &path, const FOLDER_SNAPSHOT &files)
{
    for (const auto &[name, bytes] : dat_files(path))
        if (!files.count(name))
            std::remove((path + "/" + name).c_str());
    for (const auto &[name, bytes] : files)
        write_file_text(path + "/" + name, bytes);
}

// Mail messages posted to the league, one of each subject, with one body
// (delivered as mail, so each has a text file to save).
inline void post_messages(DATABASE &league, std::initializer_list<const char *> subjects, const char *body)
{
    for (const char *subject : subjects) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->set_subject(subject);
        message->set_body(body);
        league.post_message(std::move(message), false);
    }
}

// The folder's list of saved files and its copy removed, as a league of an
// earlier version has neither.
inline void remove_save_manifests(const std::string &path)
{
    for (const char *name : {SAVE_MANIFEST_FILE_NAME, SAVE_MANIFEST_COPY_FILE_NAME})
        std::remove((path + "/" + name).c_str());
}

// What of a league folder a save and an open change: the files directly in
// it, those of "auto-save" and of the staging folder "saving", the flag file
// and the incident folders, by their path relative to the league folder.
inline FOLDER_SNAPSHOT save_state(const std::string &path)
{
    namespace fs = std::filesystem;
    FOLDER_SNAPSHOT state;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(path, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory(error)) {
            state[name] = file_text(entry.path().string());
            continue;
        }
        if (name != "auto-save" && name != "saving" && name.rfind("incident_", 0) != 0)
            continue;
        state[name + "/"] = "";
        for (const auto &[below, bytes] : snapshot_folder(entry.path().string()))
            state[name + "/" + below] = bytes;
    }
    const std::string flag = std::string("settings/") + SAVE_FLAG_FILE_NAME;
    if (fs::exists(path + "/" + flag, error))
        state[flag] = file_text(path + "/" + flag);
    return state;
}

// The league folder's save state becomes exactly this one; the rest of the
// folder (settings, news, pictures) is left alone, and so is a file that
// already holds its bytes.
inline void lay_out_save_state(const std::string &path, const FOLDER_SNAPSHOT &state)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const fs::directory_entry &entry : fs::directory_iterator(path, ignored)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(ignored)) {
            const bool ours = name == "auto-save" || name == "saving" || name.rfind("incident_", 0) == 0;
            if (ours && !state.count(name + "/"))
                fs::remove_all(entry.path(), ignored);
            else if (ours)
                for (const fs::directory_entry &inner : fs::recursive_directory_iterator(entry.path(), ignored)) {
                    const std::string below = name + "/" + fs::relative(inner.path(), entry.path()).string()
                        + (inner.is_directory(ignored) ? "/" : "");
                    if (!state.count(below))
                        fs::remove_all(inner.path(), ignored);
                }
        } else if (!state.count(name)) {
            fs::remove(entry.path(), ignored);
        }
    }
    const std::string flag = std::string("settings/") + SAVE_FLAG_FILE_NAME;
    if (!state.count(flag))
        fs::remove(path + "/" + flag, ignored);
    for (const auto &[name, bytes] : state) {
        const std::string target = path + "/" + name;
        if (name.back() == '/')
            fs::create_directories(target, ignored);
        else if (fs::file_size(target, ignored) != bytes.size() || file_text(target) != bytes)
            write_file_text(target, bytes);
    }
}

// The boxes shown, by identifier (else text), error boxes too; the box named by
// cancel_identifier is answered Cancel, every other one by its default.
inline std::vector<std::string> boxes_seen;
inline const char *cancel_identifier = nullptr;

inline int scripted_box(const MSGBOX_REQUEST &request)
{
    boxes_seen.push_back(request.identifier ? request.identifier : request.text);
    if (cancel_identifier && request.identifier && std::string(request.identifier) == cancel_identifier)
        return MSGBOX_ANSWER_CANCEL;
    return msgbox_default_answer(request.kind);
}

// Error boxes have no identifier: their text is recorded, and their details
// apart.
inline std::vector<std::string> error_details_seen;
inline void scripted_error_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *details)
{
    boxes_seen.push_back(text);
    error_details_seen.push_back(details ? details : "");
}

inline bool box_was_shown(const char *identifier)
{
    return std::find(boxes_seen.begin(), boxes_seen.end(), identifier) != boxes_seen.end();
}

// "$SAVEDGAMES" moved into a folder in memory (/dev/shm) when there is one:
// a test that saves and opens a league hundreds of times does not wait on
// the disk's syncs. The folder goes with the object.
class SAVED_GAMES_IN_MEMORY {
public:
    SAVED_GAMES_IN_MEMORY() = default;
    SAVED_GAMES_IN_MEMORY(const SAVED_GAMES_IN_MEMORY &) = delete;
    SAVED_GAMES_IN_MEMORY &operator=(const SAVED_GAMES_IN_MEMORY &) = delete;
    ~SAVED_GAMES_IN_MEMORY()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }

    // False, with "$SAVEDGAMES" as it was, when there is no such folder.
    bool move_saved_games()
    {
        std::error_code error;
        if (!path.empty() || !std::filesystem::is_directory("/dev/shm", error))
            return !path.empty();
        std::string pattern = "/dev/shm/kvrn-saved-XXXXXX";
        if (!mkdtemp(pattern.data()))
            return false;
        path = pattern;
        FOLDER saved_games;
        if (!saved_games.set_from_existing_path(path.c_str()))
            return false;
        set_custom_folder_root("$SAVEDGAMES", saved_games);
        return true;
    }

private:
    std::string path;
};

// The fixture league saved as "$SAVEDGAMES/<folder_name>", the current
// league put back afterwards.
inline void save_fixture_league(const char *folder_name)
{
    DATABASE league(folder_name);
    DATABASE *before = app_state.database;
    app_state.database = &league;
    league_fixture::fill_league(league);
    ASSERT_TRUE(league.set_up_league_folders());
    // The injury texts a league reads with its files.
    for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
        write_file_text(league.league_folder->native_path(name), "header\n");
    league.initialized = 1;
    EXPECT_TRUE(league.save_database(false));
    league.initialized = 0;
    app_state.database = before;
}

}   // namespace saved_league

class SavedLeagueFixture : public LeagueFixture {
protected:
    SavedLeagueFixture()
    {
        // As at start-up, so that a setting made for the run stays.
        app_state.config.load(app_settings_folder());
        EXPECT_TRUE(league.set_up_league_folders());
        league.initialized = 1;
        saved_league::boxes_seen.clear();
        saved_league::error_details_seen.clear();
        saved_league::cancel_identifier = nullptr;
        set_msgbox_presenter(saved_league::scripted_box);
        set_message_box_presenter(saved_league::scripted_error_box);
    }
    ~SavedLeagueFixture() override
    {
        league.initialized = 0;
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
        app_state.config.set_for_run("dat_file_mode", SAVE_MODE_TRANSACTION);
    }

    // "$SAVEDGAMES" in memory (see SAVED_GAMES_IN_MEMORY), with the league's
    // folders set up there.
    void keep_saved_games_in_memory()
    {
        if (memory.move_saved_games()) {
            ASSERT_TRUE(league.set_up_league_folders());
        }
    }

    std::string folder() const { return league.league_folder->native_path(); }
    std::string auto_save() const { return folder() + "/" + AUTO_SAVE_FOLDER_NAME; }
    bool flag_file_exists() const { return save_flag_file_exists(league); }

private:
    saved_league::SAVED_GAMES_IN_MEMORY memory;
};
