// yearly_recalculation_test.cpp - with the import's rate functions
// installed, the league's yearly recalculation rates its players from their
// statistics instead of keeping their ratings.
#include <gtest/gtest.h>

#include "history_import/importer_choice.h"
#include "model/links/history_import.h"
#include "support/loaded_league.h"

namespace {

// Runs one yearly recalculation twice over the same two players, first without the import's rate
// functions and then with them. The fixture sets the world to January 2001 and the league to the
// 2000 season, and hitter() gives a player a batting and a fielding line for that season. Both
// runs share the players, so the run without the import must come first: its checks rely on
// untouched ratings.
constexpr int32_t STATS_YEAR = 2000;

class YearlyRecalculation : public LoadedLeagueFixture {
protected:
    YearlyRecalculation()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2001), CALENDAR_DAY(5));
        league = add_league();
        league->season_year = STATS_YEAR;
        league->rules_schedule_games_per_team = 162;
    }
    // The link outlives a fixture object, so it is reset here, or a later test would start with
    // the import installed.
    ~YearlyRecalculation() override { reset_history_import_rates_link(); }

    PLAYER *hitter(int16_t ab, int16_t h, uint8_t hr, int16_t bb, int16_t k)
    {
        PLAYER *player = add_player("Smith", 6);
        player->league_id = league->league_id;
        player->ratings_stats_year = STATS_YEAR;
        // Seven equal marker values make an untouched set easy to recognise: the test compares the
        // whole set with the same 77s.
        player->true_batting_ratings.overall = BATTING_RATING_SET{77, 77, 77, 77, 77, 77, 77};
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = STATS_YEAR;
        line->league_id = league->league_id;
        line->g = 150;
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        line->bb = bb;
        line->k = k;
        line->pa = static_cast<int16_t>(ab + bb);
        player->batting_lines_2.add(std::move(line));
        auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
        fielding->year = STATS_YEAR;
        fielding->position = 6;
        fielding->g = 150;
        fielding->ip = 1200;
        fielding->po = 250;
        fielding->a = 400;
        fielding->e = 15;
        // Total chances agree with the three figures above: 250 + 400 + 15 = 665.
        fielding->tc = 665;
        player->fielding_lines_2.add(std::move(fielding));
        return player;
    }

    LEAGUE *league = nullptr;
};

TEST_F(YearlyRecalculation, RatesFromStatisticsOnceTheImportIsInstalled)
{
    PLAYER *slugger = hitter(550, 180, 40, 80, 90);
    PLAYER *weak = hitter(550, 120, 2, 20, 150);
    const BATTING_RATING_SET unchanged{77, 77, 77, 77, 77, 77, 77};

    league->compute_league_totals(nullptr);
    EXPECT_EQ(unchanged, slugger->true_batting_ratings.overall) << "without the import nothing is rated";
    EXPECT_EQ(0, slugger->true_fielding_ratings.infield_range);

    install_history_import_links();
    league->compute_league_totals(nullptr);
    for (const PLAYER *player : {slugger, weak}) {
        EXPECT_NE(unchanged, player->true_batting_ratings.overall);
        EXPECT_NE(BATTING_RATING_SET{}, player->true_batting_ratings.talent);
        EXPECT_GE(player->true_fielding_ratings.infield_range, 71);   // above the shortstop's minimum
        EXPECT_EQ(6, player->position);
    }
    // The two lines differ in home runs (40 against 2), walks (80 against 20) and strikeouts (90
    // against 150). A higher strikeouts rating therefore means fewer strikeouts.
    EXPECT_GT(slugger->true_batting_ratings.overall.power, weak->true_batting_ratings.overall.power);
    EXPECT_GT(slugger->true_batting_ratings.overall.eye, weak->true_batting_ratings.overall.eye);
    EXPECT_GT(slugger->true_batting_ratings.overall.strikeouts, weak->true_batting_ratings.overall.strikeouts);
}

} // namespace
