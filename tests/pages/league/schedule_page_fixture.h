// schedule_page_fixture.h - the schedule page's tests: league 3 on May
// 10th, 2031 with its pages installed, a page shown on a tab and day, and
// games added around today.
#pragma once

#include <cstdint>
#include <string>

#include "support/league_day_games.h"
#include "app/links/global_commands.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/page_factory.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "ui/game/schedule_flags.h"

// Puts the world into one fixed state before each test and undoes the global parts afterwards.
// SetUp runs the base set-up first, because the date, league and pages need its world. Tests then
// call add_game before show, so the page is built with the games in place, and read widgets back
// through text_of.
class SchedulePageFixture : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        hide_scores = false;
        schedule_jump_to_today = false;
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        install_league_pages();
    }
    void TearDown() override
    {
        hide_scores = false;
        reset_global_command_link();
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    LEAGUE_SCHEDULE_PAGE *show(int32_t tab = SCHEDULE_TAB_SCORES, int selected_offset = 0)
    {
        auto *page = new LEAGUE_SCHEDULE_PAGE(manager, tab);
        // Moves the day before the page is installed, so its first build already shows the offset
        // day.
        page->selected_date.add_days(selected_offset);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        // Null if another page than the schedule holds the content area.
        return dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    SCHEDULED_GAME *add_game(int day_offset, int32_t away, int32_t home, int away_runs = 0, int home_runs = 0,
                             bool played = false, uint16_t time = 1905)
    {
        // add_league_day_game counts days back, so the sign is turned: add_game(1) passes -1 and
        // lands on tomorrow.
        return add_league_day_game(world(), -day_offset, away, home, away_runs, home_runs, played, time);
    }
    // What a widget shows: its text, caption or laid-out hypertext.
    static std::string text_of(WM_SCREEN_OBJECT *object)
    {
        // A null text becomes "", since a std::string must not be made from a null pointer.
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return button->get_caption();
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(object))
            return box->caption_button() ? box->caption_button()->get_caption() : "";
        if (auto *text = dynamic_cast<HYPER_TEXT_BASE *>(object))
            return text->tagged().shown_text();
        // An object of no listed kind, or a null one, reads as empty.
        return {};
    }
};
