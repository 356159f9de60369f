// real_time_highlights_test.cpp - with the program's installs, a game played
// while the world simulates in real time puts its scoring plays on the
// broadcast's real-time page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_engine_link.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/program_links.h"
#include "platform/html_entities.h"
#include "reports/engine/real_time_page.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/report_templates.h"

namespace {

std::string html_escaped(const std::string &text)
{
    std::string escaped;
    append_html_escaped(&escaped, text);
    return escaped;
}

class RealTimeHighlights : public EngineLeagueFixture {
protected:
    RealTimeHighlights()
    {
        install_all_links();
        EXPECT_TRUE(database.set_up_league_folders());
        app_state.compress_report_html = false;
        report_templates::install_shipped_templates();
        league->broadcast_real_time_sim = 1;
    }
    ~RealTimeHighlights() override { world().real_time_running = 0; }
};

TEST_F(RealTimeHighlights, TheDaysScoringPlaysAreOnTheRealTimePage)
{
    world().real_time_running = 1;
    game_engine_link.sim_a_game(game);
    ASSERT_TRUE(game->played);
    // The engine's scoring updates of the day, newest last.
    std::vector<std::string> scoring;
    for (int32_t i = 0; i < world().score_updates.count(); ++i)
        if (const SCORE_UPDATE *update = world().score_updates.get(i); update && update->flag)
            scoring.push_back(update->text.c_str());
    ASSERT_FALSE(scoring.empty()) << "no run scored in " << int{game->runs0} << "-" << int{game->runs1};

    ASSERT_TRUE(make_real_time_sim_page(false));
    const std::string page = file_text(database.real_time_sim_folder->native_path("index.html"));
    // The page shows the newest five.
    for (size_t i = scoring.size() > 5 ? scoring.size() - 5 : 0; i < scoring.size(); ++i)
        EXPECT_NE(page.find(html_escaped(scoring[i])), std::string::npos) << scoring[i];
}

}  // namespace
