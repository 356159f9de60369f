// top_bar_online_hooks_test.cpp - the top bar's two online league calls as
// the program installs them: the GM request poll from every frame of the
// bar, and the world data (act 124) once the managers were changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/online/zeft_gm_request_dialog.h"
#include "zeft_dialog_fixture.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"

namespace {

class TopBarOnlineHooksTest : public ZeftDialogTest {
protected:
    void SetUp() override
    {
        ZeftDialogTest::SetUp();
        reset_online_gm_request_poll();
        UI_GAME_HOOKS hooks = ui_game_hooks();
        hooks.poll_online_gm_request = [](WM_PAGE_BASE *shown) { poll_online_gm_request(shown); };
        hooks.send_online_world_data = send_online_world_data;
        install_ui_game_hooks(hooks);
        manager->make_current(AREA_TOP_BAR);
        bar = new UPPER_AREA_PAGE(manager, 77);
        bar->install(0);
        manager->make_current(AREA_CONTENT);
    }
    void TearDown() override
    {
        UPPER_AREA_PAGE::world_data_upload_requested = false;
        ZeftDialogTest::TearDown();
    }
    // The bar's frames over that many seconds of the game's clock.
    void bar_frames_for(int seconds)
    {
        for (int elapsed_ms = 0; elapsed_ms < seconds * 1000; elapsed_ms += 16) {
            bar->monitor();
            headless->advance_clock(16);
        }
    }

    UPPER_AREA_PAGE *bar = nullptr;
};

TEST_F(TopBarOnlineHooksTest, TheBarAsksForGmRequestsEveryTwoMinutesWhileLoggedIn)
{
    bar_frames_for(150);
    EXPECT_TRUE(acts().empty()) << "logged out";
    ASSERT_TRUE(log_in());
    bar_frames_for(250);
    EXPECT_EQ(acts(), (std::vector<std::string>{"126", "126", "126"}));
}

TEST_F(TopBarOnlineHooksTest, ChangedManagersSendTheWorldDataOnce)
{
    ASSERT_TRUE(log_in());
    reset_online_gm_request_poll();
    bar->monitor();   // the first poll
    server.reset();
    UPPER_AREA_PAGE::world_data_upload_requested = true;
    bar->monitor();
    bar->monitor();
    EXPECT_EQ(acts(), std::vector<std::string>{"124"});
    EXPECT_EQ(last_request().count("xml_ok") ? last_request().at("xml_ok") : "", "1");

    // Not logged in, nothing is sent and the request is not kept.
    online().logout();
    server.reset();
    UPPER_AREA_PAGE::world_data_upload_requested = true;
    bar->monitor();
    EXPECT_TRUE(acts().empty());
    EXPECT_FALSE(UPPER_AREA_PAGE::world_data_upload_requested);
}

}  // namespace
