// league_home_fixture.h - the small world of the league home page's tests:
// league 3 current on 10 May 2031, its pages installed, and the helpers that
// show the page and read its cells, strip and menus.
#pragma once

#include "pages/league/league_home_page.h"
#include "support/league_day_games.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "app/links/global_commands.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/mail_message.h"
#include "pages/page_factory.h"
#include "platform/linked_list.h"
#include "platform/platform_clock.h"
#include "reports/league/league_page_values.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

struct BROWSER_CALL {
    std::string file_name;
};
// A static inside an inline function gives the whole test program one list, which the browser stub
// can write to without capturing anything. SetUp empties it, so recorded calls don't leak from
// test to test.
inline std::vector<BROWSER_CALL> &browser_calls()
{
    static std::vector<BROWSER_CALL> calls;
    return calls;
}

// Tests change the world first and call show() afterwards, because a page reads its league, date
// and games when it is built. League 3 is current unless a test sets app_state.current_league_id
// before showing.
class LeagueHomePageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        // These settings are global and outlive a page. Without the reset, a tab or scope chosen
        // in one test would shape the page of the next.
        league_home_settings = LEAGUE_HOME_SETTINGS();
        browser_calls().clear();
        league = database->get_league(3);
        beta = database->get_league(5);
        league->get_sub_league(0)->abbr.set("AL");
        league->get_sub_league(1)->abbr.set("NL");
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        league->rules_schedule_games_per_team = 162;
        beta->rules_schedule_games_per_team = 162;
        app_state.current_league_id = 3;
        install_league_pages();
    }
    void TearDown() override
    {
        // The command links and the page factory are global too, so what install_league_pages()
        // registered is taken out before the world below it goes.
        global_command_link.open_league_home_page = nullptr;
        global_command_link.open_browser_page = nullptr;
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Builds a new page, runs the frames and then looks the page up in the content area, so the
    // result is what the manager really shows, or null if that is another kind of page. Group -1
    // leaves the choice to the human manager's team.
    LEAGUE_HOME_PAGE *show(int32_t group = -1)
    {
        auto *page = new LEAGUE_HOME_PAGE(manager);
        // Set before the page is installed, so the first build already uses the group.
        page->standings_group = group;
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return dynamic_cast<LEAGUE_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // A game of league 3 on the day (offset from the current date).
    SCHEDULED_GAME *add_game(int day_offset, int32_t away, int32_t home, int away_runs, int home_runs, bool played,
                             uint16_t time = 1905)
    {
        // The shared helper takes its days with the opposite sign: an offset of -1, yesterday, is
        // passed on as 1.
        return add_league_day_game(world(), -day_offset, away, home, away_runs, home_runs, played, time);
    }
    // Gives an empty string for null and for objects that are neither script nor button, since the
    // casts then fail. Callers can therefore read a cell that holds nothing.
    static std::string text_of(WM_SCREEN_OBJECT *object)
    {
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return button->get_caption();
        return {};
    }
    static std::vector<WM_SCREEN_OBJECT *> children(WM_SCREEN_OBJECT *parent)
    {
        std::vector<WM_SCREEN_OBJECT *> list;
        for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
            list.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        return list;
    }
    static std::string cell(WM_GRID *grid, int row, int column)
    {
        return text_of(grid->get_cell_object(row, column));
    }
    // The strip's children: texts at their left edge relative to the strip.
    static std::vector<std::pair<int, std::string>> strip_labels(LEAGUE_HOME_PAGE *page)
    {
        std::vector<std::pair<int, std::string>> labels;
        // Subtracting the strip's own x keeps the positions the same wherever the strip has
        // scrolled to.
        for (WM_SCREEN_OBJECT *child : children(page->scores_strip))
            labels.emplace_back(child->x - page->scores_strip->x, text_of(child));
        return labels;
    }
    static std::vector<std::string> item_texts(WM_SCREEN_OBJECT *item)
    {
        std::vector<std::string> texts;
        for (WM_SCREEN_OBJECT *child : children(item))
            if (!text_of(child).empty())
                texts.push_back(text_of(child));
        return texts;
    }
    static WM_SCREEN_OBJECT *strip_child(LEAGUE_HOME_PAGE *page, int index)
    {
        // Labels count as well as games: index 0 is the YESTERDAY label, so yesterday's first game
        // is index 1.
        int k = 0;
        for (WM_SCREEN_OBJECT *child : children(page->scores_strip))
            if (k++ == index)
                return child;
        return nullptr;
    }
    static bool has_button(WM_SCREEN_OBJECT *item)
    {
        for (WM_SCREEN_OBJECT *child : children(item))
            if (dynamic_cast<WM_BUTTON *>(child))
                return true;
        return false;
    }
    HUMAN_MANAGER *manage(int32_t team_id)
    {
        HUMAN_MANAGER *human = add_manager(false);
        human->team_id = team_id;
        return human;
    }
    LEAGUE *league = nullptr, *beta = nullptr;
};
