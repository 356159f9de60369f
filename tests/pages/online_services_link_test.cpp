// online_services_link_test.cpp - the program's start-up makes the online
// league interface through its hooks, on the endpoint app.cfg and the
// command line choose, with the remembered login read.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_area_hooks.h"
#include "app/app_state.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "pages/program_links.h"
#include "support/test_home.h"
#include "ui/game/ui_game_hooks.h"

namespace {

// Stands in for program start-up: the fixture names made-up hosts and script paths in the
// settings, installs the links, and the tests then go through the hook table. The first test makes
// and deletes the interface in turn, changing the arguments or the settings between rounds to see
// which endpoint results. Hooks, endpoint and interface are shared by the whole process, so the
// destructor puts them back for the next test.
class OnlineServicesLinkTest : public TestHomeFixture {
protected:
    OnlineServicesLinkTest()
    {
        app_state.config.load(app_settings_folder());
        app_state.config.set_text_for_run(ONLINE_SERVER_HOST_SETTING, "league.example.org");
        app_state.config.set_text_for_run(ONLINE_SERVER_PATH_SETTING, "/zeft/index.php");
        app_state.config.set_text_for_run(ONLINE_SANDBOX_HOST_SETTING, "sandbox.example.org");
        app_state.config.set_text_for_run(ONLINE_SANDBOX_PATH_SETTING, "/test/index.php");
        install_all_links();
    }
    ~OnlineServicesLinkTest() override
    {
        // The interface goes first, because resetting the hooks drops the pointer that deletes it.
        // The first test leaves its last interface for this call.
        if (app_area_hooks().delete_online_services)
            app_area_hooks().delete_online_services();
        set_online_endpoint({});
        reset_app_area_hooks();
    }
};

TEST_F(OnlineServicesLinkTest, StartUpMakesTheInterfaceOnTheChosenEndpoint)
{
    ASSERT_NE(app_area_hooks().create_online_services, nullptr);
    ASSERT_NE(app_area_hooks().delete_online_services, nullptr);
    {
        // A separate instance stores the login and is gone before the hook makes its own, so the
        // values checked below can only come from the saved settings.
        ONLINE_LEAGUE_INTERFACE remembered;
        ASSERT_TRUE(remembered.save_online_settings("pw", "jim", true, true));
    }
    char program[] = "kvrn13";
    char plain[] = "nosound";
    std::vector<char *> arguments = {program, plain};
    app_area_hooks().create_online_services(int(arguments.size()), arguments.data());
    ASSERT_NE(online_league_interface(), nullptr);
    EXPECT_TRUE(online_league_interface()->auto_login);
    EXPECT_STREQ(online_league_interface()->remembered_user.c_str(), "jim");
    EXPECT_EQ(online_endpoint().host, "league.example.org");
    EXPECT_FALSE(online_endpoint().is_sandbox);
    app_area_hooks().delete_online_services();
    EXPECT_EQ(online_league_interface(), nullptr);

    char sandbox[] = "--useZEFTSANDBOX";
    arguments.push_back(sandbox);
    app_area_hooks().create_online_services(int(arguments.size()), arguments.data());
    EXPECT_TRUE(online_endpoint().is_sandbox);
    EXPECT_EQ(online_endpoint().host, "sandbox.example.org");
    EXPECT_EQ(online_endpoint().script_path, "/test/index.php");
    app_area_hooks().delete_online_services();

    // The settings word alone must choose the sandbox: the count of 1 passes just the program
    // name, although the vector still holds the sandbox switch as its third entry.
    app_state.config.set_for_run(ONLINE_SANDBOX_WORD, 1);
    app_area_hooks().create_online_services(1, arguments.data());
    EXPECT_TRUE(online_endpoint().is_sandbox);
}

TEST_F(OnlineServicesLinkTest, TheTopBarsOnlineCallsAreInstalled)
{
    // Only the presence of these hooks is checked; neither is called, so no connection is needed.
    EXPECT_NE(ui_game_hooks().poll_online_gm_request, nullptr);
    EXPECT_NE(ui_game_hooks().send_online_world_data, nullptr);
}

}   // namespace
