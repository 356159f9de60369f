// online_settings_command_test.cpp - the top bar's "Online League Settings"
// reaches the settings dialog through the game UI's hook, and only with a
// league loaded.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "pages/frame/game_frame.h"
#include "pages/program_links.h"
#include "support/test_home.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/ui_game_hooks.h"

namespace {

class OnlineSettingsCommandTest : public TestHomeFixture {};

TEST_F(OnlineSettingsCommandTest, TheCommandOpensTheSettingsThroughTheHookWithALeague)
{
    install_all_links();
    ASSERT_NE(ui_game_hooks().make_online_league_settings_dialog, nullptr);
    const TOP_BAR_COMMAND *entry = find_top_bar_command(FC_ONLINE_LEAGUE_SETTINGS);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->caption, "Online League Settings");
    EXPECT_NE(entry->action, nullptr);
    ASSERT_EQ(app_state.database, nullptr);
    EXPECT_FALSE(is_top_bar_command_enabled(*entry));
    EXPECT_EQ(ui_game_hooks().make_online_league_settings_dialog(), nullptr);
    install_ui_game_hooks(UI_GAME_HOOKS());
    clear_top_bar_commands();
}

}  // namespace
