// online_dialog_fixture.h - the dialog fixture league as an online league
// with its folders and "db.cfg", the user its commissioner or a general
// manager, and every question box recorded with its title.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/dialog_league_fixture.h"
#include "utilities/program_log.h"

// Turns the shared dialog league into an online league and replaces the presenters of both message
// box functions with recorders. Code under test that asks a question gets the default answer at
// once, and the test looks the box up afterwards with box_shown(). The record outlives a single
// test, so SetUp() empties it before the recorders go in.
struct ONLINE_DIALOG_BOX {
    std::string title, text, detail;
};

// A static inside an inline function gives one list to all sources that include this header. The
// recorders capture nothing and reach it through this call.
inline std::vector<ONLINE_DIALOG_BOX> &online_dialog_boxes()
{
    static std::vector<ONLINE_DIALOG_BOX> boxes;
    return boxes;
}

class OnlineDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        database.folder_name.set("online.lg");
        database.saved_game_name.set("Online League");
        ASSERT_TRUE(database.set_up_league_folders());
        database.initialized = 1;
        world().online_league = 1;
        online_dialog_boxes().clear();
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            // A null title, text or detail becomes an empty string, since a std::string must not
            // be built from a null pointer.
            online_dialog_boxes().push_back(
                {request.title ? request.title : "", request.text ? request.text : "", request.detail ? request.detail : ""});
            return msgbox_default_answer(request.kind);
        });
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *title, const char *text, const char *detail) {
            online_dialog_boxes().push_back({title ? title : "", text ? text : "", detail ? detail : ""});
        });
    }
    void TearDown() override
    {
        set_msgbox_presenter(nullptr);
        database.initialized = 0;
        DialogLeagueTest::TearDown();
    }
    // Leagues 2, 3, ... beside the fixture's, named "League <id>".
    void add_leagues(int count)
    {
        // Ids start at 2 on each call, so a second call in one test would repeat them. A count of
        // 2 adds 2 and 3.
        for (int32_t id = 2; id < 2 + count; ++id) {
            auto added = std::make_unique<LEAGUE>();
            added->league_id = id;
            added->world = &world();
            added->name.set(("League " + std::to_string(id)).c_str());
            world().leagues.add(std::move(added));
        }
    }
    // The user plays a manager of team 1, commissioner or not.
    HUMAN_MANAGER *play_as(bool commissioner)
    {
        // An existing active manager is reused, so a later call changes his rights and adds no
        // second manager.
        HUMAN_MANAGER *manager = database.active_human_manager ? database.active_human_manager : add_human_manager(1);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void.
        EXPECT_TRUE(manager->set_rights_code(commissioner));
        return manager;
    }
    std::string settings_text() const
    {
        return file_bytes(database.settings_folder->native_path(LEAGUE_SETTINGS_FILE_NAME));
    }
    static std::string file_bytes(const std::string &path)
    {
        FILE *file = std::fopen(path.c_str(), "rb");
        std::string bytes;
        // A missing file reads as empty text, so a caller cannot tell the two apart.
        if (!file)
            return bytes;
        char buffer[4096];
        size_t got = 0;
        // A file of 5000 bytes takes a read of 4096, one of 904 and a last one of 0 that ends the
        // loop.
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, got);
        std::fclose(file);
        return bytes;
    }
    bool box_shown(const std::string &title, const std::string &text) const
    {
        // Title and text must match exactly; the detail and the order of the boxes do not count.
        for (const ONLINE_DIALOG_BOX &box : online_dialog_boxes())
            if (box.title == title && box.text == text)
                return true;
        return false;
    }
};
