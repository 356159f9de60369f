// saved_league.h - the fixture league as a league on disk: its folders set
// up, initialised so that it saves, message boxes answered by a script that
// records them, and helpers that compare and lay out the league's ".dat"
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/league_transaction.h"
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
    FOLDER_SNAPSHOT files;
    for (const auto &[name, bytes] : snapshot_folder(path))
        if (name.find('/') == std::string::npos && name.size() > 4 && name.substr(name.size() - 4) == ".dat")
            files[name] = bytes;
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

// The folder's ".dat" files become exactly these.
inline void lay_out(const std::string &path, const FOLDER_SNAPSHOT &files)
{
    for (const auto &[name, bytes] : dat_files(path))
        if (!files.count(name))
            std::remove((path + "/" + name).c_str());
    for (const auto &[name, bytes] : files)
        write_file_text(path + "/" + name, bytes);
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

// Error boxes have no identifier: their text is recorded.
inline void scripted_error_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes_seen.push_back(text);
}

inline bool box_was_shown(const char *identifier)
{
    return std::find(boxes_seen.begin(), boxes_seen.end(), identifier) != boxes_seen.end();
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

    std::string folder() const { return league.league_folder->native_path(); }
    std::string auto_save() const { return folder() + "/" + AUTO_SAVE_FOLDER_NAME; }
    bool flag_file_exists() const { return save_flag_file_exists(league); }
};
