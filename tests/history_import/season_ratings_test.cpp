// season_ratings_test.cpp - potential and current ratings from a player's
// lines: the potential basis's periods (career under three lines, peak
// seasons from 250 average at-bats), the modern-era translation of every
// era, and ratings in range and repeatable under one seed.
#include <gtest/gtest.h>

#include "history_fixture.h"
#include "history_import/historical_importer.h"
#include "model/people/pitching_lines.h"
#include "utilities/game_random.h"

namespace {

// Checks the potential and current ratings worked out from batting and pitching lines. The fixture
// hands the importer a league and its batting totals, builds players with made-up seasons, and
// compares whole rating sets for equality. Random numbers take part, so the generator is seeded
// again before each calculation; otherwise two equal players could differ by chance. The tests
// vary one thing at a time: the basis that picks the seasons, the era option, or the player's
// position.
class SeasonRatings : public HistoricalDatabaseFixture {
protected:
    SeasonRatings()
    {
        league = add_league();
        loaded.historical_import_league_id = league->league_id;
        importer.league_id = league->league_id;
        // League totals on a base of 550 at-bats, with 150 hits for an average of .273. They are
        // set by hand because the tests call the rating steps directly.
        importer.batting_totals.ab = 550;
        importer.batting_totals.h = 150;
        importer.batting_totals.d = 28;
        importer.batting_totals.t = 6;
        importer.batting_totals.hr = 12;
        importer.batting_totals.bb = 50;
        importer.batting_totals.k = 70;
        importer.batting_totals.hp = 4;
    }

    static void add_batting(PLAYER *player, int16_t year, int16_t ab, int16_t h, uint8_t hr, int16_t bb)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->g = 120;
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        line->d = static_cast<uint8_t>(h / 6);
        line->bb = bb;
        line->k = static_cast<int16_t>(ab / 8);
        line->pa = static_cast<int16_t>(ab + bb);
        // Both lists get the same line. The copy has to be made first, because std::move below
        // leaves the pointer empty.
        player->batting_lines_2.add(std::make_unique<BASIC_BATTING_STATS>(*line));
        player->batting_lines.add(std::move(line));
    }

    // The potential batting set of a player with these lines (ab, h, hr) under a basis.
    BATTING_RATING_SET potential(const std::vector<std::array<int, 3>> &lines, int basis, int32_t season = 1926)
    {
        // Basis 0 takes the whole career, 1 the seasons from the rated one on, and 2 the peak
        // seasons. Lines are dated from 1920 upward, so basis 1 with season 1921 leaves out the
        // first line.
        loaded.historical_potential_basis = basis;
        PLAYER player;
        player.position = 7;
        player.ratings_stats_year = season;
        int16_t year = 1920;
        for (const auto &[ab, h, hr] : lines)
            add_batting(&player, year++, static_cast<int16_t>(ab), static_cast<int16_t>(h), static_cast<uint8_t>(hr),
                        static_cast<int16_t>(ab / 10));
        // Seeding right before the calculation makes equal input give equal sets, which the exact
        // comparisons depend on.
        set_game_random_seed(7);
        importer.compute_potential_ratings(&player);
        return player.true_batting_ratings.talent;
    }

    LEAGUE *league = nullptr;
    HISTORICAL_IMPORTER importer{&loaded};
};

TEST_F(SeasonRatings, PotentialBasisPeriods)
{
    // Two lines: the career whatever the basis.
    const std::vector<std::array<int, 3>> two = {{500, 180, 30}, {500, 110, 2}};
    EXPECT_EQ(potential(two, 0), potential(two, 2));
    // Averaging 249 at-bats a line: the career; 250: the one long, strong season.
    const std::vector<std::array<int, 3>> short_lines = {{249, 120, 25}, {249, 50, 0}, {249, 52, 1}};
    EXPECT_EQ(potential(short_lines, 0), potential(short_lines, 2));
    const std::vector<std::array<int, 3>> long_lines = {{250, 120, 25}, {250, 50, 0}, {250, 52, 1}};
    // 120 hits in 250 at-bats stand far above 50 and 52, so the peak is the first season alone. A
    // career made of that single line must give the same set.
    const BATTING_RATING_SET peak = potential(long_lines, 2);
    EXPECT_NE(potential(long_lines, 0), peak);
    EXPECT_EQ(potential({{250, 120, 25}}, 0), peak);
    // Remaining seasons: those from his season on.
    EXPECT_EQ(potential({{250, 50, 0}, {250, 52, 1}}, 0), potential(long_lines, 1, 1921));
}

TEST_F(SeasonRatings, EveryEraTranslatesTheLinesToTheModernEnvironment)
{
    // Line, basis and seed are the same in both calls, so a difference can come from the era
    // option alone.
    const std::vector<std::array<int, 3>> lines = {{550, 170, 10}};
    loaded.historical_era_option = 0;
    const BATTING_RATING_SET own_era = potential(lines, 0);
    loaded.historical_era_option = 1;
    const BATTING_RATING_SET modern = potential(lines, 0);
    EXPECT_NE(own_era, modern);
    // Power is compared by itself because the sets would already differ if any other rating had
    // moved.
    EXPECT_NE(own_era.power, modern.power);
}

TEST_F(SeasonRatings, RatingsInRangeAndRepeatableUnderOneSeed)
{
    // Builds the same player from nothing on each call, so no rating of an earlier run can carry
    // over into the next.
    auto rated = [&](uint8_t position) {
        PLAYER player;
        player.position = position;
        player.ratings_stats_year = 1926;
        add_batting(&player, 1925, 450, 130, 8, 40);
        add_batting(&player, 1926, 500, 150, 12, 50);
        if (position == 1) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = 1926;
            line->g = 30;
            line->gs = 30;
            line->ip = 220;
            line->ab = 800;
            line->bf = 900;
            line->ha = 210;
            line->hra = 14;
            line->bb = 70;
            line->k = 90;
            line->hp = 5;
            line->wp = 4;
            player.pitching_lines_2.add(std::make_unique<BASIC_PITCHING_STATS>(*line));
            player.pitching_lines.add(std::move(line));
            // Role, stamina and pitch potentials normally come from other import steps. These are
            // not run here, so the pitcher is given them by hand.
            player.role = ROLE_STARTER;
            player.true_pitching_ratings.misc.stamina = 150;
            player.true_pitching_ratings.pitches_talent[PITCH::FASTBALL] = 170;
            player.true_pitching_ratings.pitches_talent[PITCH::CURVEBALL] = 130;
        }
        // One seed covers both steps, so the current ratings go on with the random sequence where
        // the potentials left it. Swapping the two calls could change the results.
        set_game_random_seed(11);
        importer.compute_potential_ratings(&player);
        importer.compute_current_ratings(&player);
        return std::make_pair(player.true_batting_ratings, player.true_pitching_ratings);
    };
    for (uint8_t position : {1, 2}) {
        // Converted to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int(position));
        const auto first = rated(position);
        EXPECT_EQ(first, rated(position));
        const auto &[batting, pitching] = first;
        for (const BATTING_RATING_SET &set : {batting.talent, batting.overall}) {
            for (int value : {int(set.contact), int(set.gap), int(set.eye), int(set.strikeouts), int(set.babip)}) {
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 255);
            }
            EXPECT_GE(set.power, 1);
        }
        // The catcher has no pitching line, yet his pitching ratings must also be at least 1.
        for (const PITCHING_RATING_SET &set : {pitching.talent, pitching.overall}) {
            EXPECT_GE(set.stuff, 1);
            EXPECT_GE(set.control, 1);
            EXPECT_GE(set.movement, 1);
        }
        EXPECT_GE(pitching.misc.velocity, 1);
    }
}

} // namespace
