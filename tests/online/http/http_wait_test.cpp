// http_wait_test.cpp - a request's wait on the game's screen: a quick
// answer shows nothing, a long one the progress dialog with its "Cancel",
// which ends the request.
#include "online/http/http_wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_cache.h"
#include "utilities/links/game_ui.h"

#include "support/hostile_http_server.h"

namespace {

// What the pump steps of one wait saw of the dialog.
struct SEEN {
    HEADLESS_BACKEND *backend = nullptr;
    bool was_open = false;
    bool had_cancel = false;
    std::string title;
    bool press_escape = false;
    bool pressed = false;
} seen;

bool has_visible_cancel(KVRN_PROGRESS_BAR_DIALOG *dialog)
{
    for (LLIST_NODE *node = dialog->content()->child_list().first; node; node = node->next) {
        auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (button && button->visible && std::string(button->get_caption()) == "Cancel")
            return true;
    }
    return false;
}

// Each step of the wait: the back end's clock past the dialog's refresh,
// the window pumped, and, once the dialog shows, Escape typed when asked.
void watch_and_pump()
{
    seen.backend->advance_clock(PROGRESS_REFRESH_MS);
    pump_messages();
    if (KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog()) {
        seen.was_open = true;
        seen.had_cancel = has_visible_cancel(dialog);
        seen.title = dialog->get_title();
        if (seen.press_escape && !seen.pressed) {
            seen.backend->inject_key(VK_ESCAPE);
            seen.pressed = true;
        }
    }
}

void no_pause_between_attempts(int32_t) {}

class HttpWaitTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        install_game_progress_dialog();
        seen = SEEN();
        seen.backend = headless;
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pump_step = watch_and_pump;
        hooks.pause_ms = no_pause_between_attempts;
        set_http_transfer_hooks(hooks);
        ASSERT_TRUE(server.is_running());
    }
    void TearDown() override
    {
        interface.reset();
        set_online_endpoint({});
        reset_http_transfer_hooks();
        close_progress_bar_dialog();
        reset_game_ui_link();
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    bool log_in_at(const std::string &script)
    {
        set_online_endpoint({server.host(), "/zeft/" + script, false});
        interface = std::make_unique<ONLINE_LEAGUE_INTERFACE>();
        return interface->login("jim", "secret");
    }

    HOSTILE_HTTP_SERVER server;
    std::unique_ptr<ONLINE_LEAGUE_INTERFACE> interface;
};

TEST_F(HttpWaitTest, AQuickAnswerShowsNoDialog)
{
    EXPECT_TRUE(log_in_at("ok/index.php"));
    EXPECT_FALSE(seen.was_open);
    EXPECT_FALSE(is_progress_bar_dialog_open());
}

// The server would let the login in after 20 seconds; Escape on the
// dialog ends it first, as a press of its "Cancel" does.
TEST_F(HttpWaitTest, ALongWaitShowsTheDialogWhoseCancelEndsTheRequest)
{
    seen.press_escape = true;
    EXPECT_FALSE(log_in_at("slow/20000/index.php"));
    EXPECT_TRUE(seen.was_open);
    EXPECT_TRUE(seen.had_cancel);
    EXPECT_EQ(seen.title, "Online League");
    EXPECT_EQ(interface->reply_code, 2003);
    EXPECT_STREQ(interface->reply_text.c_str(), "Could not load data page from server: the transfer was cancelled.");
    EXPECT_FALSE(is_progress_bar_dialog_open());
    EXPECT_EQ(server.requests().size(), 1u);
}

}   // namespace
