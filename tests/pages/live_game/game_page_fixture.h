// game_page_fixture.h - the engine's fixture league on a headless screen of
// 1024 x 768 with a page manager, and the live game page's helpers: open a
// game, run frames, find the page of area 3 and its frame's widgets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/open_game_page.h"
#include "platform/app_hooks.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/program_log.h"

// Builds a fresh headless platform, toolkit and page manager for each test, then lets the test put
// a live game page over a fixture game and read back what it shows. show_page() hands the game to
// the page and the page to the manager, and the lookup helpers start again from
// current_game_page() on each call, so they follow page changes. Message boxes are answered at
// once and recorded in one shared list. SetUp() must finish before a helper is used, since they
// work through the manager it makes.
struct SHOWN_BOX {
    std::string title, text, identifier;
};

// The static sits inside an inline function, so every source file that includes this header shares
// one list. It outlives a single test, which is why SetUp() clears it.
inline std::vector<SHOWN_BOX> &shown_boxes()
{
    static std::vector<SHOWN_BOX> boxes;
    return boxes;
}

class GamePageTest : public EngineLeagueFixture {
protected:
    static constexpr int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 768;

    explicit GamePageTest(int team_count = 2) : EngineLeagueFixture(team_count) {}

    // State left by an earlier test is reset before the window is made, and fonts and the manager
    // come after the window. A failed window ends SetUp() at the assertion, leaving manager null.
    void SetUp() override
    {
        reset_platform_state();
        reset_app_hooks();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        reset_input_state();
        reset_toolkit_state();
        frame_colours = FRAME_COLOURS();
        message_wait_ms = 0;
        SCREEN_MODE mode;
        mode.width = SCREEN_WIDTH;
        mode.height = SCREEN_HEIGHT;
        ASSERT_TRUE(create_main_window(mode));
        start_font_system();
        manager = new PAGE_MANAGER();
        for (int k = 0; k < manager->area_count; ++k)
            manager->areas[k].root->show(false);
        shown_boxes().clear();
        // The presenter answers OK immediately, so code that asks a question carries on without a
        // user. It captures nothing and reaches the list through shown_boxes().
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            shown_boxes().push_back({request.title, request.text,
                                     request.identifier ? request.identifier : ""});
            return MSGBOX_ANSWER_OK;
        });
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *title, const char *text, const char *) {
            // A std::string must not be built from a null pointer, so a missing title or text is
            // stored as an empty string. This kind of box brings no identifier.
            shown_boxes().push_back({title ? title : "", text ? text : "", ""});
        });
        app_state.local_user = LOCAL_USER();
        app_state.last_game_view = 0;
    }

    // The presenters go first, so later teardown no longer records boxes. The manager is deleted
    // while the toolkit and platform it was built on are still up; after a failed SetUp() it is
    // null and the delete does nothing.
    void TearDown() override
    {
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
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

    GAME_PAGE *page() { return current_game_page(manager); }

    // Installs a page of the view over a game made for the fixture's
    // scheduled game (started unless asked otherwise); returns the game.
    GAME *show_page(int32_t view, int32_t player, bool started, void (*adjust)(GAME *) = nullptr)
    {
        // The expectation does not leave the function, and an ASSERT cannot be used in one that
        // returns a value, so the null case returns by hand.
        OWNED_GAME made(create_interactive_game(game));
        EXPECT_NE(made, nullptr);
        if (!made)
            return nullptr;
        if (started)
            start_game(made.get());
        // Runs after the optional start, so with started true the callback changes a game already
        // under way, before the page sees it.
        if (adjust)
            adjust(made.get());
        // Taken before the move, which empties made. The page owns the game from then on, so the
        // returned pointer is good only as long as the page keeps it.
        GAME *raw = made.get();
        auto *shown = new GAME_PAGE(manager, view, player);
        shown->game = std::move(made);
        shown->install(0);
        manager->areas[AREA_LIVE_GAME].root->show(false);
        manager->install_area_page(AREA_LIVE_GAME);   // over any page shown before
        frames();
        return raw;
    }

    // Acts on a code as the manager does after a handler: installs what
    // was asked for.
    void settle(int code)
    {
        // Other codes install nothing and only get the two frames.
        if (code == PMC_INSTALL_PAGES)
            manager->install_area_pages(AREA_LIVE_GAME);
        frames();
    }

    // The buttons among the frame's direct children, in list order; empty when there is no page or
    // frame. Buttons nested deeper, such as those in the holder row, are not searched for.
    std::vector<WM_BUTTON *> frame_tabs()
    {
        std::vector<WM_BUTTON *> found;
        PANEL_FRAME *frame = page() ? page()->frame : nullptr;
        if (!frame)
            return found;
        for (LLIST_NODE *node = frame->child_list().first; node; node = node->next)
            if (auto *button = dynamic_cast<WM_BUTTON *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found.push_back(button);
        return found;
    }

    // The captions of the holder objects that are buttons, in the order added.
    std::vector<std::string> holder_captions()
    {
        std::vector<std::string> found;
        PANEL_FRAME *frame = page() ? page()->frame : nullptr;
        if (!frame || !frame->holder_row())
            return found;
        for (LLIST_NODE *node = frame->holder_row()->child_list().first; node; node = node->next) {
            auto *object = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *button = dynamic_cast<WM_BUTTON *>(object))
                found.push_back(button->get_caption());
        }
        return found;
    }

    // Matches the whole caption, case included. With no page or holder row the list is empty and
    // the answer is false.
    bool holds_caption(const std::string &caption)
    {
        for (const std::string &found : holder_captions())
            if (found == caption)
                return true;
        return false;
    }

    PAGE_MANAGER *manager = nullptr;
};
