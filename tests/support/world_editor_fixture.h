// world_editor_fixture.h - a headless 1024 x 768 screen in the default skin
// with a small world: two leagues (the first of 2 x 3 divisions and 12
// teams, the second of one sub-league of 2 divisions), a nation with states
// and cities, and the boxes and help topics the pages ask for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/main_window.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/dialog_base.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"

struct WORLD_EDITOR_RECORD {
    std::vector<std::string> boxes;   // texts of the logged boxes, oldest first
    std::vector<int32_t> help_topics;
    std::vector<int32_t> help_sub_topics;   // one for each topic
};

inline WORLD_EDITOR_RECORD &world_editor_record()
{
    static WORLD_EDITOR_RECORD record;
    return record;
}

class WorldEditorTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        world_editor_record() = WORLD_EDITOR_RECORD();
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            world_editor_record().boxes.push_back(text ? text : "");
        });
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t sub_topic, int32_t,
                                  const char *, uint8_t) {
            world_editor_record().help_topics.push_back(topic);
            world_editor_record().help_sub_topics.push_back(sub_topic);
        };
        install_ui_game_hooks(hooks);
        database = std::make_unique<DATABASE>("Editors.lg");
        database->world = std::make_unique<WORLD>(database.get());
        app_state.database = database.get();
        add_league(3, "Alpha League", "AL", 2, 3);
        add_league(5, "Beta League", "BL", 1, 2);
    }
    void TearDown() override
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        install_ui_game_hooks(UI_GAME_HOOKS());
        set_message_box_presenter(nullptr);
        app_state.database = nullptr;
        database.reset();
        free_current_skin();
        GAME_DIALOG_TEST::TearDown();
    }

    WORLD &world() { return *database->world; }

    // Two teams a division, named from the division's place.
    LEAGUE *add_league(int32_t id, const char *name, const char *abbr, int sub_leagues, int divisions)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->world = database->world.get();
        league->name.set(name);
        league->abbr.set(abbr);
        league->league_level = 1;
        LEAGUE *added = league.get();
        for (int s = 0; s < sub_leagues; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            sub_league->name.set(s == 0 ? "East" : "West");
            for (int d = 0; d < divisions; ++d) {
                auto division = std::make_unique<DIVISION>();
                division->division_id = d;
                division->name.set(("Division " + std::to_string(d + 1)).c_str());
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        world().leagues.add(std::move(league));
        for (int s = 0; s < sub_leagues; ++s)
            for (int d = 0; d < divisions; ++d)
                for (int t = 0; t < 2; ++t) {
                    const std::string team_name = std::string(abbr) + " " + char('A' + s) + char('1' + d)
                                                  + (t == 0 ? " Zebras" : " apes");
                    add_team(added, s, d, team_name.c_str());
                }
        return added;
    }
    TEAM *add_team(LEAGUE *league, int s, int d, const char *name)
    {
        auto team = std::make_unique<TEAM>(name, "T", "Nick");
        team->league_id = league->league_id;
        team->sub_league_id = s;
        TEAM *added = team.get();
        database->add_team(std::move(team));
        league->get_division(s, d)->add_team_id(added->team_id);
        return added;
    }
    HUMAN_MANAGER *add_manager(bool commissioner)
    {
        // The rights code needs the league's settings file, which holds its key.
        if (!database->settings_file)
            database->settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        auto made = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *kept = made.get();
        database->add_human_manager(std::move(made));
        database->active_human_manager = kept;
        kept->set_rights_code(commissioner);
        return kept;
    }

    void frames(int count = 2)
    {
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    // A click through the input queue: pressed there, a frame, released,
    // two frames.
    void click_at(int px, int py)
    {
        press_at(px, py);
        manager->frame();
        release_left();
        frames(2);
    }
    // A click 4 pixels in from the control's top left corner.
    void click(const WM_SCREEN_OBJECT *control)
    {
        ASSERT_NE(control, nullptr);
        click_at(control->x + 4, control->y + 4);
    }
    // A key through the input queue, then a frame.
    void type_key(int key_code)
    {
        headless->inject_key(key_code);
        pump_messages();
        frames(1);
    }
    static std::string top_box_text()
    {
        auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
        return box && box->message_label() && box->message_label()->get_text() ? box->message_label()->get_text()
                                                                                : "";
    }
    static void close_top_dialog()
    {
        if (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    }
    // The newest box: the one shown on top, else the last error box, else
    // the last box the back end answered.
    std::string last_box() const
    {
        if (dynamic_cast<MESSAGE_BOX *>(top_dialog()))
            return top_box_text();
        const auto &boxes = world_editor_record().boxes;
        if (!boxes.empty())
            return boxes.back();
        const auto &answered = headless->message_boxes();
        return answered.size() > answered_boxes ? answered.back().text_utf8 : "";
    }
    // Forgets the boxes so far.
    void clear_boxes()
    {
        world_editor_record().boxes.clear();
        answered_boxes = headless->message_boxes().size();
        while (dynamic_cast<MESSAGE_BOX *>(top_dialog()))
            close_top_dialog();
    }
    size_t answered_boxes = 0;

    std::unique_ptr<DATABASE> database;
};
