// log_views_fixture.h - a player's profile on the headless game page (the
// engine league at 1024 x 768) with this folder's views installed, and
// readers of the view's grid, title and menus.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/open_game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

class LogViewsTest : public EngineLeagueFixture {
protected:
    void SetUp() override
    {
        reset_platform_state();
        // The backend has to be in place before the window is created, and the window before fonts
        // and pages.
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        reset_input_state();
        reset_toolkit_state();
        frame_colours = FRAME_COLOURS();
        message_wait_ms = 0;
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        // A failed assertion leaves SetUp here with manager still null, which the delete in
        // TearDown accepts.
        ASSERT_TRUE(create_main_window(mode));
        start_font_system();
        manager = new PAGE_MANAGER();
        for (int k = 0; k < manager->area_count; ++k)
            manager->areas[k].root->show(false);
        app_state.local_user = LOCAL_USER();
        app_state.last_game_view = 0;
        // Saved before install_player_views overwrites them.
        saved_views = game_page_player_views();
        saved_panels = game_page_content_panels();
        install_player_views();
        // The filters outlive a page, so a split chosen by one test would otherwise show in the
        // next.
        player_view_settings() = PLAYER_VIEW_SETTINGS();
    }
    void TearDown() override
    {
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        set_game_page_player_views(saved_views);
        set_game_page_content_panels(saved_panels);
        // The manager goes while the toolkit and platform it was built on still stand; the resets
        // follow.
        delete manager;
        reset_toolkit_state();
        reset_platform_state();
        reset_input_state();
    }

    void frames(int count = 2)
    {
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    // Looked up anew on every call, since a rebuild or a link may put another page in place; don't
    // hold the result across such a step.
    GAME_PAGE *page() { return current_game_page(manager); }
    // The profile of the view and player over the fixture's game, started
    // or not (a started game gives its players a line of its own).
    void show_page(int32_t view, int32_t player, bool started)
    {
        OWNED_GAME made(create_interactive_game(game));
        // The assertion returns from show_page alone, so the calling test carries on and would
        // find no new page.
        ASSERT_NE(made, nullptr);
        if (started)
            start_game(made.get());
        auto *shown = new GAME_PAGE(manager, view, player);
        // The page owns the game from here on; made is empty after this line.
        shown->game = std::move(made);
        shown->install(0);
        manager->areas[AREA_LIVE_GAME].root->show(false);
        manager->install_area_page(AREA_LIVE_GAME);
        frames();
    }

    // Null when no game page is current or it has no frame yet, which the readers below treat as
    // an empty view.
    WM_SCREEN_OBJECT *content() { return page() && page()->frame ? page()->frame->content() : nullptr; }

    template <typename T> std::vector<T *> content_children()
    {
        std::vector<T *> found;
        // Direct children only, in list order; objects nested deeper, such as grid cells, are not
        // found.
        if (WM_SCREEN_OBJECT *holder = content())
            for (LLIST_NODE *node = holder->child_list().first; node; node = node->next)
                if (auto *object = dynamic_cast<T *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                    found.push_back(object);
        return found;
    }
    // The view's grid: the last one added (the header's status grid comes
    // first).
    WM_GRID *view_grid()
    {
        const std::vector<WM_GRID *> grids = content_children<WM_GRID>();
        return grids.empty() ? nullptr : grids.back();
    }
    static std::string cell_text(const WM_GRID *grid, int row, int column)
    {
        const WM_SCREEN_OBJECT *object = grid->get_cell_object(row, column);
        if (const auto *label = dynamic_cast<const WM_SCRIPT *>(object))
            return label->get_text();
        if (const auto *button = dynamic_cast<const WM_BUTTON *>(object))
            return button->get_caption();
        return "<none>";
    }
    // Every row's cells joined by "|", row 0 (the headings) included.
    std::vector<std::string> grid_rows(int columns)
    {
        std::vector<std::string> rows;
        const WM_GRID *grid = view_grid();
        if (!grid)
            return rows;
        for (int row = 0; row < grid->get_row_count(); ++row) {
            std::string line;
            for (int column = 0; column < columns; ++column)
                line += (column ? "|" : "") + cell_text(grid, row, column);
            rows.push_back(line);
        }
        // Rows the grid keeps for its height hold no cell.
        std::string empty = "<none>";
        for (int column = 1; column < columns; ++column)
            empty += "|<none>";
        // Trimmed from the end only, so an empty row between filled ones stays visible to a test.
        while (!rows.empty() && rows.back() == empty)
            rows.pop_back();
        return rows;
    }
    // The first cell of every row below the headings.
    std::vector<std::string> row_labels()
    {
        std::vector<std::string> labels;
        const WM_GRID *grid = view_grid();
        // Starts below the headings; a missing grid ends the loop at once and gives an empty list.
        for (int row = 1; grid && row < grid->get_row_count(); ++row)
            labels.push_back(cell_text(grid, row, 0));
        while (!labels.empty() && labels.back() == "<none>")
            labels.pop_back();
        return labels;
    }
    std::string title_line()
    {
        // rfind with position 0 can match just at the start, so this is a prefix test that picks
        // the title out from the other labels.
        for (WM_SCRIPT *label : content_children<WM_SCRIPT>())
            if (std::string(label->get_text()).rfind("Selected View : ", 0) == 0)
                return label->get_text();
        return "<none>";
    }
    // The captions of a menu's items, in order.
    static std::vector<std::string> menu_items(WM_MENU *menu)
    {
        std::vector<std::string> captions;
        // A missing menu and one without a popup both give an empty list.
        if (!menu || !menu->get_popup())
            return captions;
        const WM_FLOATING_MENU *popup = menu->get_popup();
        for (int row = 0; row < popup->get_row_count(); ++row)
            if (const WM_BUTTON *item = popup->get_item(row))
                captions.push_back(item->get_caption());
        return captions;
    }

    // A left click on the middle of the object through the input queue,
    // and the frames that act on it.
    void click(const WM_SCREEN_OBJECT &object)
    {
        // The cast holds because SetUp installed this very backend.
        auto *backend = static_cast<HEADLESS_BACKEND *>(platform_backend());
        // object is read here and not again, so a click that makes the page replace its objects
        // does not touch a freed one.
        backend->inject_mouse_move(object.x + object.width / 2, object.y + object.height / 2);
        // Move, press and release get frames of their own, so the toolkit sees them as separate
        // steps.
        frames(1);
        backend->inject_button(1, true);
        frames(1);
        backend->inject_button(1, false);
        frames(3);
    }

    // The slot must hold a player: the pointer is dereferenced unchecked.
    PLAYER &roster_player(int32_t team_id, int slot) { return *database.get_player(team(team_id).roster[slot]); }

    // Created in SetUp and freed in TearDown.
    PAGE_MANAGER *manager = nullptr;
    GAME_PAGE_PLAYER_VIEWS saved_views;
    GAME_PAGE_CONTENT_PANELS saved_panels;
};
