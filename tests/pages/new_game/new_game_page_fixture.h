// new_game_page_fixture.h - the new-game page opened as the start screen
// opens it, on a headless 1024 x 768 screen in the default skin with the
// shipped world data, help topics recorded, and small helpers to
// drive it through the input queue.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "pages/page_factory.h"
#include "setup/setup_area.h"
#include "support/game_dialog_fixture.h"
#include "support/screen_tree_report.h"
#include "ui/game/dialog_base.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/game_random.h"

struct NEW_GAME_PAGE_RECORD {
    std::vector<std::pair<int32_t, int32_t>> help;   // topic, item
    std::vector<std::string> help_names;
};

inline NEW_GAME_PAGE_RECORD &new_game_page_record()
{
    static NEW_GAME_PAGE_RECORD record;
    return record;
}

class NewGamePageTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        link_source_data_folders(home.path() + "/installed");
        set_game_random_seed(5);
        install_setup_area();
        new_game_page_record() = NEW_GAME_PAGE_RECORD();
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t item, int32_t,
                                  const char *name, uint8_t) {
            new_game_page_record().help.emplace_back(topic, item);
            new_game_page_record().help_names.push_back(name ? name : "");
        };
        install_ui_game_hooks(hooks);
        register_page_constructors();
        app_state.local_user.always_open_wizard = 0;
        wm_toolkit.page_manager = manager;
    }
    void TearDown() override
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        for (int k = 0; k < manager->area_count; ++k)
            remove_all_children(manager->areas[k].root.get(), true, false);
        set_new_game_database(nullptr);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
        app_state.new_game_start_requested = false;
        install_ui_game_hooks(UI_GAME_HOOKS());
        reset_app_state();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    // The start screen's "Custom League".
    NEW_GAME_PAGE *open()
    {
        act(open_new_game_page(false));
        return page();
    }
    NEW_GAME_PAGE *page() { return dynamic_cast<NEW_GAME_PAGE *>(area_page(manager, AREA_CONTENT)); }
    DATABASE &db() { return *get_new_game_database(); }
    WORLD &world() { return *db().world; }

    void frames(int count = 3)
    {
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    // A press and release a few pixels inside the control, a frame each.
    void click(WM_SCREEN_OBJECT *control)
    {
        ASSERT_NE(control, nullptr);
        headless->inject_mouse_move(control->x + 4, control->y + 4);
        headless->inject_button(1, true);
        pump_messages();
        manager->frame();
        headless->inject_button(1, false);
        pump_messages();
        frames();
    }
    void press_key(int key_code)
    {
        headless->inject_key(key_code);
        pump_messages();
        frames();
    }
    // What the page manager does with a callback's code, then the frames.
    // A dialog's code 4 closes that dialog, another's the top one.
    int act(int code, WM_SCREEN_OBJECT *source = nullptr)
    {
        const auto &stack = wm_toolkit.dialog_stack;
        const bool from_dialog = source && std::find(stack.begin(), stack.end(), source) != stack.end();
        if (code == PMC_REMOVE_FROM_DIALOG_STACK && !stack.empty())
            remove_dialog_from_screen(nullptr, from_dialog ? source : stack.back(), true);
        else if (code == PMC_REBUILD_PAGE)
            manager->mark_area_changed(AREA_CONTENT);
        else if (code >= PMC_INSTALL_PAGES && code <= PMC_SLIDE_LAST)
            manager->install_area_pages(AREA_CONTENT);
        frames();
        return code;
    }
    // A widget callback as the widget fires it.
    int fire(WM_SCREEN_OBJECT *source, int32_t id)
    {
        return act(NEW_GAME_PAGE::handle_callback(source, reinterpret_cast<intptr_t>(page()), id), source);
    }
    int command(int32_t id, intptr_t extra = 0, WM_SCREEN_OBJECT *source = nullptr)
    {
        return act(page()->handle(source, id, extra));
    }
    // Keys and characters a few frames apart, as a player types them.
    void type_keys(int key_code, int count)
    {
        for (int i = 0; i < count; ++i) {
            headless->inject_key(key_code);
            pump_messages();
            frames(2);
        }
    }
    void type_text(const std::string &text)
    {
        for (char c : text) {
            headless->inject_text(std::string(1, c).c_str());
            pump_messages();
            frames(2);
        }
    }
    std::string last_box() const
    {
        return headless->message_boxes().empty() ? "" : headless->message_boxes().back().text_utf8;
    }
    // The league list's rows as text.
    static std::vector<std::string> rows_of(const WM_GRID *grid)
    {
        std::vector<std::string> rows;
        for (int row = 0; grid && row < grid->get_row_count(); ++row) {
            std::string line;
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                    line += (column ? " | " : "") + shown_text(*cell);
            rows.push_back(line);
        }
        return rows;
    }
    // The captions of a panel's tabs and holder objects as its tree shows them.
    static std::string tree_of(const WM_SCREEN_OBJECT *object) { return screen_tree_lines("page", object); }
};
