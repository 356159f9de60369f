// created_league_spread_test.cpp - a new league's players, before any game,
// bring rates whose top lies where real leaders' do and whose middle lies
// near the league's own totals, so that the calibration need not carry
// every batter (and the best with him) past any real season. Three seeds,
// as the best line of one draw is luck and the rule's top is what counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/people/player.h"
#include "model/ratings/rate_conversions.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/setup_area.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

class CreatedLeagueSpread : public TestHomeFixture, public ::testing::WithParamInterface<uint32_t> {
protected:
    CreatedLeagueSpread()
    {
        set_game_random_seed(GetParam());
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
    }
    ~CreatedLeagueSpread() override
    {
        set_new_game_database(nullptr);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
};

// One rate of every rostered player of the main league, per 550 at-bats.
struct SPREAD {
    std::vector<double> values;
    double top(bool lower_is_better) const
    {
        return lower_is_better ? *std::min_element(values.begin(), values.end())
                               : *std::max_element(values.begin(), values.end());
    }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double mean() const
    {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return sum / static_cast<double>(values.size());
    }
};

// The limits per 550 at-bats: how far the best may reach and where the
// middle lies, over the draws of the three seeds. The home-run top is the
// best line the bands give (44, finished by 0.96) and a rating's rounding;
// the lift of the lines, most for the fewest home runs, brings the batters'
// mean to the league's own home-run rate, so that the calibration takes
// the league's home runs down (modifier about 0.8) instead of carrying
// every batter, the best with him, past the rate of his line: without the
// lift the mean was 15.5 against 18.3 and the leaders reached 68. The best
// average is the top band's line (.348) keeping 0.6 of its lead over .300
// (.329) and a rating's rounding; without that the best brought .352. The
// middle average is where the league's totals want a hits modifier near 1
// (the lift below .300 took it from .229 to .242; at .229 the modifier,
// 1.01 to 1.06, lifted every batter alike and leaders passed .400). The
// best pitcher's home runs are the bands' floor (4) lifted by 3.75 and
// finished by 1.1 and the level's scales, near 7 (2.9 without the lift),
// and with them the best earned run average stays near 1.9 or above (1.6
// without).
// The pitchers' in-play scale is gentle below quality 100 and nearly flat
// above it: the plate appearance weighs a pitcher's line against the
// league's average pitcher's, so the best line, near .295, must not lie far
// below the middle (.335 with the steeper slope, when the best pitchers
// played 0.4 to 0.7 runs under their rated earned run averages); a steeper
// top would give the best pitchers seasons below any real leader's, so the
// best line may not reach below .285.
// The other limits are the created spread as it stands, a little widened,
// so that neither a wider top nor a lower middle comes back unseen.
struct LIMIT {
    const char *name;
    bool is_pitching;
    bool lower_is_better;
    double most_at_top;   // the furthest the best may reach
    double least_median;
    double most_median;
    std::function<double(const BATTING_RATES &, const PITCHING_RATES &)> rate;
};

TEST_P(CreatedLeagueSpread, TopAndMiddleOfEachRateLieWhereRealLeaguesHaveThem)
{
    NEW_GAME_REQUEST request;
    request.setup_id = NEW_GAME_STANDARD_SETUP;
    request.without_minor_leagues = true;
    const NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    const DATABASE &database = *app_state.database;
    const LEAGUE *league = nullptr;
    for (int32_t i = 0; i < database.world->leagues.count() && !league; ++i)
        if (const LEAGUE *candidate = database.world->leagues.get(i); candidate->parent_league_id == 0)
            league = candidate;
    ASSERT_NE(league, nullptr);

    const LIMIT limits[] = {
        {"batting average", false, false, 0.34, 0.236, 0.26, [](auto &b, auto &) { return b.average; }},
        {"home runs", false, false, 48, 15, 20, [](auto &b, auto &) { return b.home_runs; }},
        {"extra-base hits", false, false, 64, 20, 34, [](auto &b, auto &) { return b.doubles + b.triples; }},
        {"walks", false, false, 145, 28, 48, [](auto &b, auto &) { return b.walks; }},
        {"strikeouts", false, true, 15, 110, 150, [](auto &b, auto &) { return b.strikeouts; }},
        {"strikeouts by a pitcher", true, false, 205, 70, 100, [](auto &, auto &p) { return p.strikeouts; }},
        {"walks by a pitcher", true, true, 9, 50, 75, [](auto &, auto &p) { return p.walks; }},
        {"home runs by a pitcher", true, true, 6, 17, 27, [](auto &, auto &p) { return p.home_runs; }},
        {"earned run average", true, true, 1.8, 4.3, 6.3, [](auto &, auto &p) { return p.era; }},
        {"hits on balls in play by a pitcher", true, true, 0.285, 0.305, 0.33, [](auto &, auto &p) { return p.babip; }},
    };
    std::vector<SPREAD> spreads(std::size(limits));
    for (int32_t t = 0; t < database.teams.count(); ++t) {
        const TEAM *team = database.teams.get(t);
        if (!team || team->league_id != league->league_id || team->allstar_team)
            continue;
        for (const int32_t id : team->roster) {
            const PLAYER *player = id != 0 ? database.get_player(id) : nullptr;
            if (!player)
                continue;
            const bool is_pitcher = player->position == POSITION_PITCHER;
            BATTING_RATES batting;
            BATTING_RATING_SET ratings = player->true_batting_ratings.overall;
            convert_batting_ratings_to_rates(*player, &batting, &ratings, static_cast<int>(REFERENCE_AT_BATS), false);
            PITCHING_RATES pitching;
            convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false,
                                              league->league_totals_babip, player->true_pitching_ratings.overall,
                                              &pitching, *player);
            for (size_t i = 0; i < std::size(limits); ++i)
                if (limits[i].is_pitching == is_pitcher)
                    spreads[i].values.push_back(limits[i].rate(batting, pitching));
        }
    }
    for (size_t i = 0; i < std::size(limits); ++i) {
        const LIMIT &limit = limits[i];
        SCOPED_TRACE(limit.name);
        ASSERT_GT(spreads[i].values.size(), 300u);
        const double top = spreads[i].top(limit.lower_is_better);
        const double median = spreads[i].median();
        if (limit.lower_is_better)
            EXPECT_GE(top, limit.most_at_top);
        else
            EXPECT_LE(top, limit.most_at_top);
        EXPECT_GE(median, limit.least_median);
        EXPECT_LE(median, limit.most_median);
    }
    // The batters' home runs bring the league's own rate on the whole (the
    // calibration then moves them little), within a tenth.
    const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(league->league_level);
    const double league_home_runs = static_cast<double>(totals.home_runs) / totals.at_bats * REFERENCE_AT_BATS;
    const size_t home_runs = 1;
    ASSERT_STREQ(limits[home_runs].name, "home runs");
    EXPECT_NEAR(spreads[home_runs].mean(), league_home_runs, 0.1 * league_home_runs);
}

INSTANTIATE_TEST_SUITE_P(ThreeSeeds, CreatedLeagueSpread, ::testing::Values(1901u, 1902u, 1903u));

}   // namespace
