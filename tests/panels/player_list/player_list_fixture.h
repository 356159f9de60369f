// player_list_fixture.h - a headless screen with an empty skin, a home for
// the table files, a one-league database and a frame to put panels in;
// error boxes are counted by text.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/player_list/player_list_panel.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

inline std::map<std::string, int> &error_boxes()
{
    // One map shared by every source file that includes this header, created on first use. It
    // outlives a single test, which is why SetUp clears it.
    static std::map<std::string, int> boxes;
    return boxes;
}

class PlayerListTest : public WIDGET_TEST {
protected:
    static constexpr int32_t LEAGUE_ID = 1;

    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        home = std::make_unique<TEST_HOME>();
        init_current_skin();
        error_boxes().clear();
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            // A text that is new to the map starts at 0, so the first box counts as 1.
            ++error_boxes()[text];
        });
        database = std::make_unique<DATABASE>("Lists.lg");
        database->world = std::make_unique<WORLD>(database.get());
        // A fixed game date keeps whatever a list derives from it the same on every run.
        database->world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = LEAGUE_ID;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->name = "Major League";
        league->abbr = "ML";
        league->world = database->world.get();
        database->world->leagues.add(std::move(league));
        auto team = std::make_unique<TEAM>("Hawks", "HAW", "Club");
        team->league_id = LEAGUE_ID;
        database->add_team(std::move(team));
        app_state.database = database.get();
        app_state.local_user.use_page_selectors = 0;
        // The settings are global and hold pointers to players. They are reset here and again in
        // TearDown, so that no test meets the players or filters of another.
        reset_player_list_settings();
        // Needs the current skin and comes after the database is in app_state, so panels put into
        // it find both.
        frame = new PANEL_FRAME(current_skin, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "Players", nullptr, 0,
                                0, 0, nullptr, nullptr, 0);
        root->add_child(frame, true);
    }
    void TearDown() override
    {
        // The frame goes first and takes its panels along, because they were built on the players
        // and the skin that are released further down.
        root->remove_child(frame, true, true);
        reset_player_list_settings();
        // Cleared before the database is destroyed, so that the global pointer never outlives its
        // target.
        app_state.database = nullptr;
        database.reset();
        set_message_box_presenter(nullptr);
        free_current_skin();
        home.reset();
        WIDGET_TEST::TearDown();
    }

    PLAYER &player(const char *first, const char *last, uint8_t position = 2, int32_t team_id = 1)
    {
        auto added = std::make_unique<PLAYER>();
        // The player only points to its name entries. They are allocated one by one, so they stay
        // where they are when the vector grows.
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(first);
        added->set_first_name_entry(names.back().get());
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(last);
        added->set_last_name_entry(names.back().get());
        added->team_id = team_id;
        added->league_id = team_id ? LEAGUE_ID : 0;
        added->position = position;
        // Taken before the move hands the player to the database; the same object then goes into
        // players, which holds it without owning it.
        PLAYER *held = added.get();
        database->add_player(std::move(added));
        players.add(held);
        return *held;
    }
    void add_players(int count)
    {
        for (int i = 0; i < count; ++i)
            player("A", ("P" + std::to_string(i)).c_str());
    }

    // The panel is the frame's child and goes with it.
    PLAYER_LIST_PANEL *panel(uint8_t kind, int32_t slot = 0)
    {
        // Passes the shared players array on, which a test fills beforehand.
        auto *made = new PLAYER_LIST_PANEL(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kind, players, 0,
                                           frame, false, slot);
        frame->add_child(made, true);
        return made;
    }
    void close(PLAYER_LIST_PANEL *made) { frame->remove_child(made, true, true); }

    // Reads the global settings and not a panel, so it reflects the latest fill, whichever panel
    // made it.
    std::vector<std::string> listed_names() const
    {
        std::vector<std::string> result;
        const PTRARRAY &listed = player_list_settings.listed_players;
        for (int32_t i = 0; i < listed.count(); ++i)
            result.push_back(listed.get_as<PLAYER>(i)->get_last_name());
        return result;
    }

    std::unique_ptr<TEST_HOME> home;
    std::unique_ptr<DATABASE> database;
    // Kept until the fixture itself is destroyed, after TearDown has dropped the players that
    // point into these entries.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    PTRARRAY players;
    PANEL_FRAME *frame = nullptr;
};
