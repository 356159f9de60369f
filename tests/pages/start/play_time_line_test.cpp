// play_time_line_test.cpp - the database page's play-time line reads the
// loaded game's usage counters once the start pages are installed.
#include "pages/info/database_info_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/start/framed_pages.h"
#include "pages/start/game_usage.h"
#include "platform/config_file.h"
#include "support/test_home.h"

namespace {

// Enters a game twice through count_game_entry() and checks the figures and text that the info
// page's play_time_figures_source hook then delivers. The hook is set by install_start_pages() and
// reads the game in app_state.database, so both must be in place before it is called.
TEST_F(TestHomeFixture, ThePlayTimeLineReadsTheLoadedGamesUsageCounters)
{
    DATABASE league("Usage.lg");
    league.world = std::make_unique<WORLD>(&league);
    league.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
    app_state.database = &league;
    install_start_pages();
    ASSERT_NE(play_time_figures_source, nullptr);
    PLAY_TIME_FIGURES figures;
    EXPECT_FALSE(play_time_figures_source(&figures)) << "never entered: no line";
    count_game_entry(&league);
    count_game_entry(&league);
    ASSERT_TRUE(play_time_figures_source(&figures));
    EXPECT_EQ(figures.starts, 2);
    const std::string line = play_time_text(figures);
    // Searching backwards from position 0 can match only at the start, so the played time that
    // follows is left open.
    EXPECT_EQ(line.rfind("Since " + figures.first_start_text + ", you started this game 2 times and played ", 0), 0u)
        << line;
    write_game_seconds();
    app_state.database = nullptr;
}

}  // namespace
