// league_options_fixture.h - a running game for the league options page: the
// shipped world data, a fictional major league "Alpha League" of four teams
// made as a new game makes it and loaded as the current database, on a
// headless 1280 x 800 screen in the default skin, help topics recorded,
// and helpers that drive the page as its widgets and boxes do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/setup_option_effects.h"
#include "pages/page_factory.h"
#include "platform/ptr_array.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/world_completion.h"
#include "support/game_dialog_fixture.h"
#include "support/screen_tree_report.h"
#include "ui/game/dialog_base.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"

inline std::vector<std::pair<int32_t, int32_t>> &league_options_help_record()
{
    static std::vector<std::pair<int32_t, int32_t>> record;
    return record;
}

class LeagueOptionsPageTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1280, 800);
        link_source_data_folders(home.path() + "/installed");
        set_game_random_seed(5);
        install_setup_area();
        league_options_help_record().clear();
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t item, int32_t, const char *,
                                  uint8_t) { league_options_help_record().emplace_back(topic, item); };
        install_ui_game_hooks(hooks);
        register_page_constructors();
        wm_toolkit.page_manager = manager;
        create_new_saved_game();
        database = release_new_game_database().release();
        database->is_new_game_database = 0;
        app_state.database = database;
        major_id = add_league(0, 1);
        major()->name.set("Alpha League");
        major()->abbr.set("ALP");
    }
    void TearDown() override
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        for (int k = 0; k < manager->area_count; ++k)
            remove_all_children(manager->areas[k].root.get(), true, false);
        clear_setup_option_effects();
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
        install_ui_game_hooks(UI_GAME_HOOKS());
        reset_app_state();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    // A fictional league of one division of four teams (below parent at
    // that level when parent is not 0).
    int32_t add_league(int32_t parent, uint8_t level, int teams = 4)
    {
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.team_count[0][0] = teams;
        for (int d = 1; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            counts.team_count[0][d] = counts.team_count[1][d] = 2;
        return create_fictional_league(database, counts, parent, level, 0, nullptr);
    }
    WORLD &world() { return *database->world; }
    LEAGUE *league(int32_t id) { return world().get_league(id); }
    LEAGUE *major() { return league(major_id); }
    std::vector<TEAM *> teams_of(const LEAGUE &of)
    {
        PTRARRAY list;
        of.get_teams(&list, true);
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < list.count(); ++i)
            teams.push_back(list.get_as<TEAM>(i));
        return teams;
    }
    int live_leagues()
    {
        int count = 0;
        for (int32_t i = 0; i < world().leagues.count(); ++i)
            count += world().leagues.get(i) && !world().leagues.get(i)->league_inactive;
        return count;
    }

    GAME_SETUP_PAGE *open(int32_t league_id, int32_t tab)
    {
        auto *shown = new GAME_SETUP_PAGE(manager, league_id, tab);
        shown->install(0);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page();
    }
    GAME_SETUP_PAGE *page() { return dynamic_cast<GAME_SETUP_PAGE *>(area_page(manager, AREA_CONTENT)); }
    void frames(int count = 3)
    {
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    // What the page manager does with a handler's code, then the frames.
    int act(int code)
    {
        if (code == PMC_REMOVE_FROM_DIALOG_STACK && !wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        else if (code == PMC_REBUILD_PAGE)
            manager->mark_area_changed(AREA_CONTENT);
        else if (code >= PMC_INSTALL_PAGES && code <= PMC_SLIDE_LAST)
            manager->install_area_pages(AREA_CONTENT);
        frames();
        return code;
    }
    int command(int32_t id, intptr_t extra = 0) { return act(page()->handle(nullptr, id, extra)); }
    int fire(WM_SCREEN_OBJECT *source, int32_t id)
    {
        return act(GAME_SETUP_PAGE::handle_callback(source, reinterpret_cast<intptr_t>(page()), id));
    }
    // The text of the top message box, or of the last logged one.
    std::string box_text() const
    {
        if (auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog()); box && box->message_label())
            return box->message_label()->get_text();
        return headless->message_boxes().empty() ? "" : headless->message_boxes().back().text_utf8;
    }
    void close_dialogs()
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        frames();
    }
    // The shown tab's grids: left, then right where the view has two.
    std::vector<WM_GRID *> shown_grids()
    {
        std::vector<WM_GRID *> shown;
        for (WM_GRID *grid : {page()->option_grid, page()->right_option_grid})
            if (grid)
                shown.push_back(grid);
        return shown;
    }
    // A question's OK: the confirmed command, as the box sends it.
    int confirm(int32_t confirmed) { return command(confirmed); }

    DATABASE *database = nullptr;
    int32_t major_id = 0;
};
