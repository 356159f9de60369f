// dialog_league_fixture.h - the engine's fixture league of three teams on a
// headless screen of 1024 x 768 with a page manager and a content page, for
// the dialogs that act on a loaded league: open a dialog over the page, run
// frames, press keys, and record the help topics and message boxes asked
// for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "platform/app_hooks.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "ui/game/dialog_base.h"
#include "ui/game/page_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/program_log.h"

// Puts a user interface without a real screen around the engine's league, so that a test can drive
// dialogs with injected input and see what they asked for. The base class builds the league in its
// constructor; SetUp then starts platform, window, fonts and page manager in that order, and
// TearDown takes them down again. Help requests and message boxes go to hooks that write into one
// shared record, which SetUp empties for each test. A test opens a dialog, sends keys or clicks,
// and reads the record or the dialog afterwards.
struct DIALOG_LEAGUE_RECORD {
    std::vector<int32_t> help_topics;
    std::vector<std::string> boxes;   // the texts of the message boxes shown
};

inline DIALOG_LEAGUE_RECORD &dialog_league_record()
{
    // One object for the whole program, since the hooks capture nothing and need a place they can
    // reach without the fixture.
    static DIALOG_LEAGUE_RECORD record;
    return record;
}

class DialogLeagueTest : public EngineLeagueFixture {
protected:
    class EMPTY_PAGE : public PAGE_BASE {
    public:
        using PAGE_BASE::PAGE_BASE;
        // Adds no widgets, so the page puts nothing of its own under the dialog.
        void create(PAGE_MANAGER *) override {}
    };

    // The base class has names for four teams and schedules a game between the first two, so the
    // count must be 2 to 4.
    explicit DialogLeagueTest(int team_count = 3) : EngineLeagueFixture(team_count) {}

    void SetUp() override
    {
        reset_platform_state();
        reset_app_hooks();
        auto backend = std::make_unique<HEADLESS_BACKEND>();
        // Kept as a plain pointer before the move, because the input helpers need the headless
        // type and the platform owns the back end from then on.
        headless = backend.get();
        set_platform_backend(std::move(backend));
        reset_input_state();
        reset_toolkit_state();
        frame_colours = FRAME_COLOURS();
        message_wait_ms = 0;
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        // A failure here leaves SetUp at once and the test body is not run, but TearDown still is;
        // manager is then null, which delete accepts.
        ASSERT_TRUE(create_main_window(mode));
        start_font_system();
        manager = new PAGE_MANAGER();
        for (int k = 0; k < manager->area_count; ++k)
            manager->areas[k].root->show(false);
        manager->current_area = &manager->areas[AREA_CONTENT];
        page = new EMPTY_PAGE(manager, 42);
        page->install_content_page();
        manager->frame();
        // Emptied after the first frame and before the hooks go in, so a test starts with no
        // entries from an earlier one.
        dialog_league_record() = DIALOG_LEAGUE_RECORD();
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            dialog_league_record().boxes.push_back(text ? text : "");
        });
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t, int32_t,
                                  const char *, uint8_t) { dialog_league_record().help_topics.push_back(topic); };
        install_ui_game_hooks(hooks);
        app_state.current_league_id = LEAGUE_ID;
    }

    void TearDown() override
    {
        install_ui_game_hooks(UI_GAME_HOOKS());
        set_message_box_presenter(nullptr);
        // The manager goes while the toolkit and platform it was built on are still up. The league
        // outlives this step, as the base destructor runs after TearDown.
        delete manager;
        reset_toolkit_state();
        reset_platform_state();
        reset_input_state();
        app_state.current_league_id = 0;
    }

    template <typename DIALOG> DIALOG *open(DIALOG *dialog)
    {
        page->open_dialog(dialog, false);
        dialog->show(true);
        frames();
        return dialog;
    }
    void frames(int count = 2)
    {
        // Pumping after each frame delivers what that frame posted before the next one is drawn.
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    void press_key(int key_code)
    {
        headless->inject_key(key_code);
        pump_messages();
        frames();
    }
    // A press and release a few pixels inside the control, a frame each.
    void click(WM_SCREEN_OBJECT *control)
    {
        // On null this ends only the click, not the test that called it.
        ASSERT_NE(control, nullptr);
        headless->inject_mouse_move(control->x + 4, control->y + 4);
        headless->inject_button(1, true);
        pump_messages();
        // The press gets a frame of its own before the release is injected, so the control sees
        // two separate events. A control at 100, 50 is clicked at 104, 54.
        manager->frame();
        headless->inject_button(1, false);
        pump_messages();
        frames();
    }
    static DIALOG_BASE *top_dialog()
    {
        // Null when no dialog is open, and also when the topmost one is not a DIALOG_BASE.
        return wm_toolkit.dialog_stack.empty() ? nullptr
                                               : dynamic_cast<DIALOG_BASE *>(wm_toolkit.dialog_stack.back());
    }
    // The human manager the user plays, running the team.
    HUMAN_MANAGER *add_human_manager(int32_t team_id)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = team_id;
        made->league_id = team(team_id).league_id;
        HUMAN_MANAGER *kept = made.get();
        database.add_human_manager(std::move(made));
        database.active_human_manager = kept;
        team(team_id).human_team = 1;
        // Team and manager point at each other by id; the manager's is read after the add, as he
        // stands in the database.
        team(team_id).human_id = kept->player_id;
        return kept;
    }

    HEADLESS_BACKEND *headless = nullptr;
    PAGE_MANAGER *manager = nullptr;
    EMPTY_PAGE *page = nullptr;
};
