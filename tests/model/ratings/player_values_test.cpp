// player_values_test.cpp - the value block from ratings, its blend with the
// last three seasons, an evaluating coach's view and the daily upkeep.
#include "model/people/player_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/value_inputs.h"
#include "model/ratings/split_ratios.h"
#include "values_league.h"

namespace {

TEST(ValueScales, EraAndWeightedOnBase)
{
    EXPECT_DOUBLE_EQ(get_era_value(5), 1000);
    EXPECT_DOUBLE_EQ(get_era_value(0.99), 2400);
    EXPECT_DOUBLE_EQ(get_era_value(1), 2320);
    EXPECT_DOUBLE_EQ(get_era_value(4), 1330);
    EXPECT_DOUBLE_EQ(get_era_value(7), 500);
    EXPECT_DOUBLE_EQ(get_hitting_value(0.13), 0);
    EXPECT_DOUBLE_EQ(get_hitting_value(0.1), 0);
    EXPECT_NEAR(get_hitting_value(0.35), 1100, 1e-9);
    EXPECT_NEAR(get_hitting_value(0.4), 1425, 1e-9);
    EXPECT_LT(get_hitting_value(0.5653), 2500);
    EXPECT_DOUBLE_EQ(get_hitting_value(0.5654), 2500);
    EXPECT_DOUBLE_EQ(get_hitting_value(0.9), 2500);
}

void make_hitter(PLAYER *player, int rating)
{
    player->position = 6;
    player->age = 27;
    BATTING_RATING_SET set;
    set.contact = set.gap = set.eye = set.strikeouts = static_cast<uint8_t>(rating);
    set.hp = 5;
    set.babip = static_cast<uint8_t>(rating);
    set.power = static_cast<int16_t>(rating);
    player->true_batting_ratings.overall = set;
    player->true_batting_ratings.vsl = set;
    player->true_batting_ratings.vsr = set;
    player->true_batting_ratings.talent = set;
    player->true_fielding_ratings.infield_range = player->true_fielding_ratings.infield_arm = 100;
    player->true_fielding_ratings.turn_doubleplay = player->true_fielding_ratings.infield_error = 100;
    player->running_ratings = {100, 100, 100};
    player->show_true_ratings(true);
}

void player_values_make_pitcher(PLAYER *player, int rating)
{
    player->position = POSITION_PITCHER;
    player->role = 11;
    player->age = 27;
    player->throws = 1;
    player->height = 185;
    PITCHING_RATINGS &ratings = player->true_pitching_ratings;
    PITCHING_RATING_SET set;
    set.stuff = set.control = set.movement = static_cast<uint8_t>(rating);
    set.balk = 2;
    set.hp = 4;
    set.wild_pitch = 4;
    ratings.overall = ratings.vsl = ratings.vsr = ratings.talent = set;
    ratings.misc = {14, 120, 54, 100};
    ratings.pitches[PITCH::FASTBALL] = ratings.pitches[PITCH::SLIDER] = static_cast<uint8_t>(rating);
    ratings.pitches[PITCH::CHANGEUP] = static_cast<uint8_t>(rating);
    ratings.pitches_talent = ratings.pitches;
    player->show_true_ratings(true);
}

// A batting line of the year and level with its runs value given.
void add_batting_line(PLAYER *player, int16_t year, uint8_t level, int16_t plate_appearances, double vorp)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = year;
    line->split_id = 1;
    line->level_id = level;
    line->pa = plate_appearances;
    line->ab = plate_appearances;
    line->vorp = vorp;
    player->batting_lines.add(std::move(line));
}

// A world without the player's league: the world's year 2020 is the season,
// 150 games, level defaults; weights 40, 15, 5, 40.
class ValueBlend : public ValuesLeague {
protected:
    ValueBlend()
    {
        world().eval_current_year_weight = 40;
        world().eval_previous_year_weight = 15;
        world().eval_two_years_ago_weight = 5;
        world().eval_ratings_weight = 40;
        hitter.position = 6;
    }

    PLAYER hitter;
};

TEST_F(ValueBlend, EmptySeasonsPassTheirWeightToTheRatings)
{
    // 600 plate appearances worth 20 runs at level 1 (default 1400):
    // round(1050 x 1.2) = 1260 at weight 40; the two empty seasons hand
    // 15 and then 20 on, so the ratings weigh 60.
    add_batting_line(&hitter, 2020, 1, 600, 20);
    EXPECT_EQ(hitter.blend_value_with_stats(1000, true, true), 600 + 504);
    EXPECT_EQ(hitter.values.stats_mod, 40);
    EXPECT_EQ(hitter.values.stats_value, 554);   // round(1.1 x 504)
    EXPECT_EQ(hitter.stats_value_valid, 1);
    // The cache answers until recomputed: 554 + 1000 x 60 / 100.
    hitter.batting_lines.clear();
    EXPECT_EQ(hitter.blend_value_with_stats(1000, false, true), 1154);
    EXPECT_EQ(hitter.blend_value_with_stats(1000, true, true), 1000);
    EXPECT_EQ(hitter.values.stats_mod, 0);
}

TEST_F(ValueBlend, ThinSeasonMovesPartOfItsWeight)
{
    // 2020: 250 of the 500 plate appearances a season without a league asks
    // for, runs at 12 per 600: round(1050 x 1.12) = 1176, and half of its 40
    // moves on. 2019: 10 per 600, round(1050 x 1.1) = 1155 at 15 + 20.
    // 2018 is empty: its 5 go to the ratings, which weigh 45.
    add_batting_line(&hitter, 2019, 1, 600, 10);
    add_batting_line(&hitter, 2020, 1, 250, 5);
    add_batting_line(&hitter, 2020, 2, 0, 0);   // a level without playing time adds nothing
    EXPECT_EQ(hitter.blend_value_with_stats(1000, true, true), 450 + 235 + 404);
    EXPECT_EQ(hitter.values.stats_mod, 55);
}

TEST_F(ValueBlend, LevelsShareASeasonByPlayingTime)
{
    // Runs at 10 per 600 on both: round(1050 x 1.1) = 1155 at level 1 and
    // round(675 x 1.1) = 743 at level 3 (default 900); half the time each:
    // 578 + 372 = 950, at weight 40.
    add_batting_line(&hitter, 2020, 1, 300, 5);
    add_batting_line(&hitter, 2020, 3, 300, 5);
    world().eval_previous_year_weight = 0;
    world().eval_two_years_ago_weight = 0;
    world().eval_ratings_weight = 60;
    EXPECT_EQ(hitter.blend_value_with_stats(0, true, true), 380);
}

// The blend reads only the seasons and levels its lines landed in: one
// line in any of the 21 cells, of either kind, weighs as it does with a
// line of no playing time in each of the other cells, which the blend
// reads and finds worth nothing. The seasons before his pass their weight
// on to his, so the weight it keeps tells which season was read.
TEST_F(ValueBlend, ALineInAnyCellWeighsAsInAFullTable)
{
    const auto add_pitching_line = [](PLAYER *player, int16_t year, uint8_t level, int16_t innings) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->split_id = 1;
        line->level_id = level;
        line->ip = innings;
        line->er = innings / 3;
        player->pitching_lines.add(std::move(line));
    };
    const auto add_line = [&](PLAYER *player, int season, int level, int16_t playing_time) {
        const auto year = static_cast<int16_t>(2020 - season);
        if (player->position == POSITION_PITCHER)
            add_pitching_line(player, year, static_cast<uint8_t>(level), playing_time);
        else
            add_batting_line(player, year, static_cast<uint8_t>(level), playing_time, playing_time / 40.0);
    };
    const int16_t kept_weight[] = {40, 55, 60};
    for (const bool pitcher : {false, true}) {
        for (int season = 0; season < 3; ++season) {
            for (int level = 1; level <= 7; ++level) {
                SCOPED_TRACE(testing::Message() << (pitcher ? "pitcher" : "hitter") << " season " << season
                                                << " level " << level);
                PLAYER alone;
                PLAYER in_full_table;
                for (PLAYER *player : {&alone, &in_full_table}) {
                    if (pitcher)
                        player_values_make_pitcher(player, 100);
                    else
                        player->position = 6;
                }
                for (int other_season = 2; other_season >= 0; --other_season)
                    for (int other_level = 1; other_level <= 7; ++other_level)
                        add_line(&in_full_table, other_season, other_level, 0);
                add_line(&alone, season, level, 600);
                add_line(&in_full_table, season, level, 600);
                const int16_t blended = alone.blend_value_with_stats(0, true, true);
                EXPECT_GT(blended, 0);
                EXPECT_EQ(in_full_table.blend_value_with_stats(0, true, true), blended);
                EXPECT_EQ(alone.values.stats_mod, kept_weight[season]);
                EXPECT_EQ(in_full_table.values.stats_mod, kept_weight[season]);
            }
        }
    }
}

// The seasons' sums come from one walk of the lines, which may stop at the
// first older line only while the lines go by year: listed out of order,
// the same lines (other splits, a later year and old seasons among them)
// give the same blend.
TEST_F(ValueBlend, LinesOutOfYearOrderCountTheSame)
{
    struct LINE {
        int16_t year;
        uint8_t level;
        int16_t plate_appearances;
        double vorp;
        uint8_t split;
    };
    const std::vector<LINE> by_year = {{2014, 1, 600, 30, 1}, {2017, 1, 600, 30, 1}, {2018, 2, 400, 8, 1},
                                       {2019, 1, 500, 12, 1}, {2019, 1, 500, 40, 2}, {2020, 1, 200, 2, 0},
                                       {2020, 3, 300, 9, 1},  {2021, 1, 600, 50, 1}};
    PLAYER in_order;
    PLAYER out_of_order;
    in_order.position = out_of_order.position = 6;
    for (const LINE &line : by_year) {
        add_batting_line(&in_order, line.year, line.level, line.plate_appearances, line.vorp);
        in_order.batting_lines.get(in_order.batting_lines.count() - 1)->split_id = line.split;
    }
    for (size_t order : {3u, 0u, 6u, 1u, 7u, 2u, 5u, 4u}) {
        const LINE &line = by_year[order];
        add_batting_line(&out_of_order, line.year, line.level, line.plate_appearances, line.vorp);
        out_of_order.batting_lines.get(out_of_order.batting_lines.count() - 1)->split_id = line.split;
    }
    const int16_t blended = in_order.blend_value_with_stats(1000, true, true);
    EXPECT_NE(blended, 1000) << "the seasons count";
    EXPECT_EQ(out_of_order.blend_value_with_stats(1000, true, true), blended);
    EXPECT_EQ(out_of_order.values.stats_value, in_order.values.stats_value);
    EXPECT_EQ(out_of_order.values.stats_mod, in_order.values.stats_mod);
}

// A blend leaves in the totals what the last sum it asked for gave: the
// oldest season's lines at the last level, summed, or an empty line when
// that season has none there (whatever the totals held before).
TEST_F(ValueBlend, TheTotalsLeftAreTheOldestSeasonAtTheLastLevel)
{
    add_batting_line(&hitter, 2018, 7, 100, 4);
    add_batting_line(&hitter, 2020, 1, 600, 20);
    add_batting_line(&hitter, 2018, 7, 50, 1);
    add_batting_line(&hitter, 2018, 6, 70, 1);
    hitter.batting_totals.hr = 9;
    hitter.blend_value_with_stats(1000, true, true);
    EXPECT_EQ(hitter.batting_totals.pa, 150);
    EXPECT_EQ(hitter.batting_totals.level_id, 7);
    EXPECT_EQ(hitter.batting_totals.year, 2018);
    EXPECT_EQ(hitter.batting_totals.hr, 0);

    hitter.batting_lines.clear();
    add_batting_line(&hitter, 2018, 6, 70, 1);
    add_batting_line(&hitter, 2019, 7, 80, 1);
    hitter.blend_value_with_stats(1000, true, true);
    EXPECT_EQ(hitter.batting_totals.pa, 0);
    EXPECT_EQ(hitter.batting_totals.level_id, 0);
    EXPECT_EQ(hitter.batting_totals.year, 0);
    EXPECT_EQ(hitter.batting_totals.avg, 0);
}

TEST_F(ValueBlend, WorldWeightsAreNormalised)
{
    add_batting_line(&hitter, 2020, 1, 600, 20);
    world().eval_current_year_weight = 0;
    world().eval_previous_year_weight = 0;
    world().eval_two_years_ago_weight = 0;
    world().eval_ratings_weight = 0;
    EXPECT_EQ(hitter.blend_value_with_stats(1000, true, true), 1104);   // read as 40, 15, 5, 40
    EXPECT_EQ(world().eval_ratings_weight, 0);

    world().eval_current_year_weight = 20;
    world().eval_previous_year_weight = 10;
    world().eval_ratings_weight = 20;
    hitter.blend_value_with_stats(1000, true, true);
    EXPECT_EQ(world().eval_current_year_weight, 40);   // written back
    EXPECT_EQ(world().eval_previous_year_weight, 20);
    EXPECT_EQ(world().eval_two_years_ago_weight, 0);
    EXPECT_EQ(world().eval_ratings_weight, 40);
}

// The day step's blend of both kinds gives a hitter's two statistics parts
// as two blends of their own do: with weights that stand, and with weights
// whose normalised form normalises again (5 and 3 for the oldest season and
// the ratings read as 63, 38, then 62, 38), where the second kind reads
// other weights than the first.
TEST_F(ValueBlend, BothKindsOfTheDayStepAreTheirOwnBlends)
{
    struct WEIGHTS {
        uint8_t current, previous, two_ago, ratings;
    };
    for (const WEIGHTS weights : {WEIGHTS{40, 15, 5, 40}, WEIGHTS{0, 0, 5, 3}}) {
        SCOPED_TRACE(weights.two_ago);
        const auto set_weights = [&] {
            world().eval_current_year_weight = weights.current;
            world().eval_previous_year_weight = weights.previous;
            world().eval_two_years_ago_weight = weights.two_ago;
            world().eval_ratings_weight = weights.ratings;
        };
        PLAYER upkept;
        PLAYER alone;
        for (PLAYER *player : {&upkept, &alone}) {
            make_hitter(player, 100);
            add_batting_line(player, 2018, 1, 600, 30);
            add_batting_line(player, 2020, 1, 600, 20);
        }
        set_weights();
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
        upkept.update_values();
        set_weights();
        alone.blend_value_with_stats(0, true, true);
        alone.blend_value_with_stats(0, true, false);
        EXPECT_EQ(upkept.values.stats_value, alone.values.stats_value);
        EXPECT_EQ(upkept.values.pitching_stats_value, alone.values.pitching_stats_value);
        EXPECT_EQ(upkept.values.stats_mod, alone.values.stats_mod);
        EXPECT_EQ(upkept.pitching_stats_value_valid, 1);
    }
    EXPECT_EQ(world().eval_two_years_ago_weight, 62);
}

TEST_F(ValueBlend, PitcherSeasonsUseInningsAndTheStarterThreshold)
{
    PLAYER pitcher;
    player_values_make_pitcher(&pitcher, 120);
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->year = 2020;
    line->split_id = 1;
    line->level_id = 1;
    line->ip = 150;   // the starter threshold without a league: nothing moves
    line->vorp = 0;
    line->er = 50;    // era 3: (150 / 9) x 2.2 runs over 150 innings, x 230 = 56.2
    pitcher.pitching_lines.add(std::move(line));
    pitcher.pitching_lines.get(0)->g = 30;
    const int grade = pitcher.get_starting_pitcher_grade(0, false);
    SCOPED_TRACE(grade);
    // No main league: grade 1, so he is no starter: 113 innings suffice and
    // the overall kind takes 0.7 of the level default, round(0.75 x 980).
    ASSERT_LT(grade, 3);
    const int level_value = static_cast<int>(735 * (1 + 56.2222222222 / 100) + 0.5);
    EXPECT_EQ(pitcher.blend_value_with_stats(0, true, true), static_cast<int>(level_value * 0.4 + 0.5));
    EXPECT_EQ(pitcher.values.stats_mod, 40);
    // 100 innings fall short of round(0.75 x 150): round(11.5 x 0.4) = 5 moves on.
    pitcher.pitching_lines.get(0)->ip = 100;
    pitcher.blend_value_with_stats(0, true, true);
    EXPECT_EQ(pitcher.values.stats_mod, 35);
}

TEST_F(ValueBlend, NoStatisticsLeaveTheRatingsValue)
{
    make_hitter(&hitter, 100);
    hitter.compute_values();
    EXPECT_EQ(hitter.values.stats_mod, 0);
    EXPECT_EQ(hitter.values.overall_value, hitter.values.ratings_value);
    EXPECT_GT(hitter.values.offensive_value, 0);
    EXPECT_EQ(hitter.values.pitching_value, 0);
    EXPECT_EQ(hitter.values.relief_value, 0);
    EXPECT_EQ(hitter.values.overall_value, hitter.values.offensive_value + 170);   // defence round(1.7 x 100)
    EXPECT_EQ(hitter.values.running_value, 100);
    EXPECT_EQ(hitter.values.stealing_value, 9);   // 12 attempts, 4 caught; 10 and 3 below 120 stealing
}

class Values : public ValuesLeague {
protected:
    Values()
    {
        world().eval_current_year_weight = 40;
        world().eval_previous_year_weight = 15;
        world().eval_two_years_ago_weight = 5;
        world().eval_ratings_weight = 40;
        LEAGUE &main_league = add_league(LEAGUE_LEVEL_MAJOR);   // pitchers of stuff 100 grade 4
        main_league.avg_rating_stuff = 100;
        make_hitter(&hitter, 100);
        player_values_make_pitcher(&pitcher, 100);
    }

    // A hitter or a pitcher of the league with a season's batting line,
    // valued on two days: his statistics parts filled, his block standing.
    void make_valued_player(PLAYER &player, bool as_pitcher, const LEAGUE &league)
    {
        if (as_pitcher)
            player_values_make_pitcher(&player, 100);
        else
            make_hitter(&player, 100);
        player.league_id = league.league_id;
        add_batting_line(&player, 2020, 1, 600, 40);
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
        player.update_values();   // fills the statistics parts
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(16));
        player.update_values();
    }

    PLAYER hitter;
    PLAYER pitcher;
};

TEST_F(Values, PitchersHaveNoHittingValues)
{
    pitcher.values.offensive_value = 77;
    pitcher.compute_values();
    const PLAYER_VALUES &block = pitcher.values;
    EXPECT_EQ(block.offensive_value, 0);
    EXPECT_GT(block.pitching_value, 0);
    EXPECT_EQ(block.pitching_value, block.pitching_ratings_value);   // no statistics
    EXPECT_GT(block.relief_value, 0);
    EXPECT_GT(block.relief_value_talent, 0);
    EXPECT_GT(block.overall_value, 0);
    EXPECT_EQ(block.overall_value, block.ratings_value);
    EXPECT_EQ(block.talent_value, block.overall_value);   // same sets
    EXPECT_EQ(block.career_value, block.overall_value);

    // Seen as the reliever his role says he is, his overall value drops.
    pitcher.role = 12;
    PLAYER_VALUES as_set;
    pitcher.compute_values(nullptr, &as_set, false, true);
    EXPECT_LT(as_set.overall_value, block.overall_value);
    EXPECT_EQ(as_set.pitching_value, block.pitching_value);
}

// A pitcher's two kinds of the day step's blend are his own blends of each
// kind: a starter by his ratings and by his potential has one set of parts;
// graded a reliever by either, his kinds differ (140 innings are a thin
// season for a starter alone, a reliever's overall kind is weighed by
// relievers) and each is its own blend.
TEST_F(Values, APitchersKindsOfTheDayStepAreTheirOwnBlends)
{
    struct CASE {
        const char *name;
        std::function<void(PITCHING_RATINGS &)> make;
        bool starter_now;
        bool starter_potential;
    };
    const auto one_pitch = [](PITCH_SET &pitches) {
        pitches[PITCH::SLIDER] = 0;
        pitches[PITCH::CHANGEUP] = 0;
    };
    const CASE cases[] = {
        {"a starter", [](PITCHING_RATINGS &) {}, true, true},
        {"a starter of one pitch to come", [&](PITCHING_RATINGS &r) { one_pitch(r.pitches_talent); }, true, false},
        {"a starter to come", [&](PITCHING_RATINGS &r) { one_pitch(r.pitches); }, false, true},
        {"a reliever", [&](PITCHING_RATINGS &r) { one_pitch(r.pitches); one_pitch(r.pitches_talent); }, false,
         false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER upkept;
        PLAYER alone;
        for (PLAYER *player : {&upkept, &alone}) {
            player_values_make_pitcher(player, 100);
            player->league_id = 1;
            c.make(player->true_pitching_ratings);
            for (const int16_t year : {2019, 2020}) {
                auto line = std::make_unique<BASIC_PITCHING_STATS>();
                line->year = year;
                line->split_id = 1;
                line->level_id = 1;
                line->ip = 140;
                line->vorp = year == 2020 ? 12 : -4;
                player->pitching_lines.add(std::move(line));
            }
        }
        ASSERT_EQ(upkept.get_starting_pitcher_grade(0, false) >= 3, c.starter_now);
        ASSERT_EQ(upkept.get_starting_pitcher_grade(0, true) >= 3, c.starter_potential);
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
        upkept.update_values();
        alone.blend_value_with_stats(0, true, true);
        const int16_t overall_part = alone.values.stats_value;
        alone.blend_value_with_stats(0, true, false);
        EXPECT_EQ(upkept.values.stats_value, overall_part);
        EXPECT_EQ(upkept.values.pitching_stats_value, alone.values.pitching_stats_value);
        EXPECT_EQ(upkept.values.stats_mod, alone.values.stats_mod);
        EXPECT_EQ(upkept.values.stats_value != upkept.values.pitching_stats_value,
                  !(c.starter_now && c.starter_potential));
    }
}

TEST_F(Values, OutputBlockKeepsStatsFieldsAndTheOwnBlock)
{
    PLAYER_VALUES output;
    output.stats_value = 11;
    output.pitching_stats_value = 12;
    output.stats_mod = 13;
    output.season_performance = 14;
    const PLAYER_VALUES own = hitter.values;
    hitter.compute_values(nullptr, &output, false, false);
    EXPECT_EQ(output.stats_value, 11);
    EXPECT_EQ(output.pitching_stats_value, 12);
    EXPECT_EQ(output.stats_mod, 13);
    EXPECT_DOUBLE_EQ(output.season_performance, 14);
    EXPECT_GT(output.overall_value, 0);
    EXPECT_EQ(hitter.values.overall_value, own.overall_value);

    // The displayed ratings are used only when asked.
    hitter.batting_ratings.overall.power = 200;
    PLAYER_VALUES displayed;
    hitter.compute_values(nullptr, &displayed, true, false);
    EXPECT_GT(displayed.offensive_value, output.offensive_value);
    PLAYER_VALUES true_again;
    hitter.compute_values(nullptr, &true_again, false, false);
    EXPECT_EQ(true_again.offensive_value, output.offensive_value);
}

// A plain block computed elsewhere writes what a full computation writes,
// over a block of other fields, whether his own block stands (and stands in
// for the computation) or has gone stale behind the upkeep's back.
TEST_F(Values, APlainBlockElsewhereIsWhatAComputationWrites)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    struct CASE {
        const char *name;
        bool pitcher;
        std::function<void(PLAYER &)> change;
        bool role_as_set = false;
    };
    const std::vector<CASE> cases = {
        {"his block stands", false, [](PLAYER &) {}},
        {"his block stands, a pitcher", true, [](PLAYER &) {}},
        {"a rating moved since", false, [](PLAYER &p) { p.true_batting_ratings.overall.power = 150; }},
        {"a pitch moved since", true, [](PLAYER &p) { p.true_pitching_ratings.pitches[PITCH::SLIDER] = 20; }},
        {"a position taken since", false, [](PLAYER &p) { p.position = POSITION_PITCHER; }},
        {"a hitter asked by his role", false, [](PLAYER &p) { p.role = 12; }, true},
        {"a starter set as a reliever", true, [](PLAYER &p) { p.role = 12; }, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        make_valued_player(player, c.pitcher, main_league);
        c.change(player);
        if (c.role_as_set)
            player.update_values();   // his block stands with the role

        PLAYER_VALUES other;
        std::fill(std::begin(other.value_list), std::end(other.value_list), int16_t{9});
        other.stats_value = other.pitching_stats_value = other.stats_mod = 7;
        other.season_performance = 3;
        other.leadoff_value_vsl = other.running_value = other.stealing_value = 5;
        other.overall_value = other.pitching_value = 1;
        PLAYER_VALUES asked = other;
        player.compute_values(nullptr, &asked, false, c.role_as_set);
        // The same block computed in full, his own block's inputs not held.
        player.own_value_inputs_held = false;
        PLAYER_VALUES computed = other;
        player.compute_values(nullptr, &computed, false, c.role_as_set);
        EXPECT_EQ(asked, computed);
    }
}

// A shown block, or a pitcher's by his role as set, asked again is the one a
// computation writes, whatever moved between the asks: a shown or a true
// rating, his role, his statistics parts, the league's figures; each change
// moves the block, so a kept block that misses one is seen.
TEST_F(Values, ABlockAskedAgainFollowsEveryInput)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    struct CASE {
        const char *name;
        bool pitcher;
        std::function<void(PLAYER &, LEAGUE &)> change;
        bool by_role = false;   // not shown: by his role as set
    };
    const std::vector<CASE> cases = {
        {"nothing", false, [](PLAYER &, LEAGUE &) {}},
        {"nothing, a pitcher", true, [](PLAYER &, LEAGUE &) {}},
        {"a shown batting rating", false, [](PLAYER &p, LEAGUE &) { p.batting_ratings.overall.power = 250; }},
        {"a shown fielding rating", false, [](PLAYER &p, LEAGUE &) { p.fielding_ratings.catcher_ability = 250; }},
        {"a shown pitch", true, [](PLAYER &p, LEAGUE &) { p.pitching_ratings.pitches_talent[PITCH::SLIDER] = 250; }},
        {"a shown control", true, [](PLAYER &p, LEAGUE &) { p.pitching_ratings.vsr.control = 20; }},
        {"a true speed", false, [](PLAYER &p, LEAGUE &) { p.running_ratings.speed = 200; }},
        {"a true stamina", true, [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.misc.stamina = 160; }},
        {"the statistics part", false, [](PLAYER &p, LEAGUE &) { p.values.stats_value = 300; }},
        {"the league's average stuff", true, [](PLAYER &, LEAGUE &l) { l.avg_rating_stuff = 200; }},
        {"nothing, by his role", true, [](PLAYER &, LEAGUE &) {}, true},
        {"his role, by his role", true, [](PLAYER &p, LEAGUE &) { p.role = 12; }, true},
        {"a true stamina, by his role", true, [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.misc.stamina = 160; }, true},
        {"the statistics part, by his role", true, [](PLAYER &p, LEAGUE &) { p.values.stats_value = 300; }, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        main_league.avg_rating_stuff = 100;
        PLAYER player;
        make_valued_player(player, c.pitcher, main_league);
        player.batting_ratings = player.true_batting_ratings;
        player.pitching_ratings = player.true_pitching_ratings;
        player.fielding_ratings = player.true_fielding_ratings;
        const bool shown = !c.by_role;
        PLAYER::KEPT_VALUE_BLOCK &kept = shown ? player.kept_shown_values : player.kept_role_values;
        PLAYER_VALUES first = player.values;
        player.compute_values(nullptr, &first, shown, c.by_role);
        ASSERT_TRUE(kept.held);

        c.change(player, main_league);
        PLAYER_VALUES asked = player.values;
        player.compute_values(nullptr, &asked, shown, c.by_role);
        kept.held = false;
        PLAYER_VALUES computed = player.values;
        player.compute_values(nullptr, &computed, shown, c.by_role);
        EXPECT_EQ(asked, computed);
        if (std::string(c.name).rfind("nothing", 0) != 0) {
            EXPECT_NE(asked, first);
        }
    }
}

// An evaluator's view of a pitcher, and his block by his role as set, take
// what his own block's passes converted and the values they gave before
// any leaning or role entered, while that block holds: changed behind the
// upkeep's back or with his own block valued anew since, each input the
// conversions read gives the view a computation of every pass gives, and
// moves it.
TEST_F(Values, AnEvaluatorsViewOfAPitcherFollowsEveryInput)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    struct CASE {
        const char *name;
        std::function<void(PLAYER &, LEAGUE &)> change;
        bool grade_only = false;   // a block by his role does not read it
    };
    using P = PLAYER &;
    using L = LEAGUE &;
    const std::vector<CASE> cases = {
        {"nothing", [](P, L) {}},
        {"a pitch", [](P p, L) { p.true_pitching_ratings.pitches[PITCH::SLIDER] = 30; }},
        {"a pitch of his talent", [](P p, L) { p.true_pitching_ratings.pitches_talent[PITCH::SLIDER] = 30; }},
        {"the overall movement", [](P p, L) { p.true_pitching_ratings.overall.movement = 160; }},
        {"the control against lefties", [](P p, L) { p.true_pitching_ratings.vsl.control = 40; }},
        {"the stuff against righties", [](P p, L) { p.true_pitching_ratings.vsr.stuff = 160; }},
        {"the talent's hit batsmen", [](P p, L) { p.true_pitching_ratings.talent.hp = 40; }},
        {"the ground and fly balls", [](P p, L) { p.true_pitching_ratings.misc.ground_fly = 30; }},
        {"stamina", [](P p, L) { p.true_pitching_ratings.misc.stamina = 60; }},
        {"the hand", [](P p, L) { p.throws = 2; }},
        {"the knuckleball", [](P p, L) {
             p.true_pitching_ratings.pitches[PITCH::FASTBALL] = 0;
             p.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 120;
         }},
        {"the league's average stuff", [](P, L l) { l.avg_rating_stuff = 160; }, true},
        {"the statistics part", [](P p, L) { p.values.pitching_stats_value = 300; }},
    };
    COACH coach;
    coach.favor_pitching_to_hitting = 10;
    coach.favor_veterans_to_prospects = 5;
    for (const COACH *evaluator : {static_cast<const COACH *>(&coach), static_cast<const COACH *>(nullptr)}) {
        // Without an evaluator, his block by his role, not kept as one.
        const bool by_role = !evaluator;
        const auto ask = [&](PLAYER &player, PLAYER_VALUES *block) {
            player.kept_role_values.held = false;
            player.compute_values(evaluator, block, false, by_role);
        };
        for (const bool valued_anew : {false, true}) {
            for (const CASE &c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << (valued_anew ? ", valued anew" : ", behind his back")
                                                << (by_role ? ", by his role" : ", by an evaluator"));
                main_league.avg_rating_stuff = 100;
                PLAYER player;
                make_valued_player(player, true, main_league);
                player.role = 12;   // a reliever by his role, a starter by his grade
                player.update_values();
                ASSERT_TRUE(player.kept_pass_readings.held);
                PLAYER_VALUES first;
                ask(player, &first);

                c.change(player, main_league);
                if (valued_anew)
                    player.compute_values();
                PLAYER_VALUES asked;
                ask(player, &asked);
                player.kept_pass_readings.held = false;
                PLAYER_VALUES computed;
                ask(player, &computed);
                EXPECT_EQ(asked, computed);
                if (std::string(c.name) != "nothing" && !(by_role && c.grade_only)) {
                    EXPECT_NE(asked, first);
                }
            }
        }
    }
}

TEST_F(Values, EvaluatorPreferencesMoveTheBlock)
{
    PLAYER_VALUES plain;
    hitter.compute_values(nullptr, &plain, false, false);
    struct CASE {
        const char *what;
        void (*set_up)(COACH *);
        int16_t PLAYER_VALUES::*field;
        int direction;   // +1 up, -1 down
    };
    const std::vector<CASE> cases = {
        {"power over speed", [](COACH *c) { c->favor_speed_to_power = 10; }, &PLAYER_VALUES::offensive_value, 1},
        {"on-base over average", [](COACH *c) { c->favor_avg_to_obp = 10; }, &PLAYER_VALUES::offensive_value, 1},
        {"power over speed, leadoff", [](COACH *c) { c->favor_speed_to_power = 10; }, &PLAYER_VALUES::leadoff_value_vsl,
         -1},
        {"hitting over pitching", [](COACH *c) { c->favor_pitching_to_hitting = 10; }, &PLAYER_VALUES::overall_value, 1},
        {"offence over defence", [](COACH *c) { c->favor_defense_to_offense = 5; }, &PLAYER_VALUES::overall_value, -1},
        {"prospects, a 27-year-old", [](COACH *c) { c->favor_veterans_to_prospects = 10; }, &PLAYER_VALUES::overall_value, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        COACH coach;
        c.set_up(&coach);
        PLAYER_VALUES seen;
        hitter.compute_values(&coach, &seen, false, false);
        const int difference = seen.*c.field - plain.*c.field;
        EXPECT_EQ((difference > 0) - (difference < 0), c.direction) << difference;
    }

    COACH prospects;
    prospects.favor_veterans_to_prospects = 10;   // -(age - 27) x 2 percent
    PLAYER_VALUES young;
    PLAYER_VALUES old;
    hitter.age = 22;
    hitter.compute_values(&prospects, &young, false, false);
    hitter.age = 32;
    hitter.compute_values(&prospects, &old, false, false);
    EXPECT_GT(young.overall_value, plain.overall_value);
    EXPECT_LT(old.overall_value, plain.overall_value);

    PLAYER_VALUES pitcher_plain;
    pitcher.compute_values(nullptr, &pitcher_plain, false, false);
    COACH hitting_first;
    hitting_first.favor_pitching_to_hitting = 10;
    PLAYER_VALUES pitcher_seen;
    pitcher.compute_values(&hitting_first, &pitcher_seen, false, false);
    EXPECT_LT(pitcher_seen.overall_value, pitcher_plain.overall_value);
    EXPECT_EQ(pitcher_seen.pitching_value, pitcher_plain.pitching_value);   // stored before the evaluator
}

TEST_F(Values, CareerValueDiscountsTalentAfter29)
{
    hitter.compute_values();
    const int16_t at_27 = hitter.values.career_value;
    hitter.age = 29;
    hitter.compute_values();
    EXPECT_EQ(hitter.values.career_value, at_27);
    hitter.age = 36;   // talent less round(t x 7 / 7): only the overall half is left
    hitter.compute_values();
    EXPECT_EQ(hitter.values.career_value, (hitter.values.overall_value + 1) / 2);
}

TEST_F(Values, DailyUpkeepRefreshesCachesOnThe1stAnd15th)
{
    hitter.changed = 0;
    hitter.update_values();
    EXPECT_EQ(hitter.changed, 1);   // from an empty block
    const int16_t overall = hitter.values.overall_value;

    hitter.changed = 0;
    add_batting_line(&hitter, 2020, 1, 600, 60);   // a great season, cache still empty
    hitter.update_values();
    EXPECT_EQ(hitter.values.overall_value, overall);
    EXPECT_EQ(hitter.changed, 0);

    world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
    hitter.update_values();
    EXPECT_GT(hitter.values.overall_value, overall);
    EXPECT_EQ(hitter.changed, 1);

    hitter.retired = 1;
    hitter.values.overall_value = 0;
    hitter.update_values();
    EXPECT_EQ(hitter.values.overall_value, 0);   // retired players are left alone
}

// The revision counts changes of the block, not computations of it: the kept
// views of every evaluator are keyed by it.
TEST_F(Values, AValuationThatFindsNothingNewKeepsTheRevision)
{
    add_batting_line(&hitter, 2020, 1, 600, 40);
    for (PLAYER *player : {&hitter, &pitcher}) {
        SCOPED_TRACE(player == &hitter ? "hitter" : "pitcher");
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
        player->update_values();
        const PLAYER_VALUES block = player->values;
        const uint32_t revision = player->value_revision;

        player->compute_values();   // as the trade and league passes ask
        EXPECT_EQ(player->value_revision, revision);
        EXPECT_EQ(player->values, block);

        // The 1st's refresh of the statistics parts finds them as they were.
        world().current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2020), CALENDAR_DAY(1));
        player->update_values();
        EXPECT_EQ(player->value_revision, revision);
        PLAYER_VALUES fresh = player->values;
        player->compute_values(nullptr, &fresh);
        EXPECT_EQ(player->values, fresh);
    }

    // A season line more: the 15th's refresh moves the parts and the block.
    const uint32_t revision = hitter.value_revision;
    const int16_t stats_value = hitter.values.stats_value;
    add_batting_line(&hitter, 2020, 1, 200, 30);
    world().current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
    hitter.update_values();
    EXPECT_NE(hitter.values.stats_value, stats_value);
    EXPECT_NE(hitter.value_revision, revision);
}

// The 15th's refresh blends both kinds from one walk of the lines: each
// player, one after another, ends as two blends of his own leave him.
TEST_F(Values, TheTwiceMonthlyRefreshBlendsBothKindsAsTwoBlendsDo)
{
    world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(15));
    const auto add_pitching_line = [](PLAYER *player, int16_t year, uint8_t level, int16_t innings, int16_t runs) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->split_id = 1;
        line->level_id = level;
        line->ip = innings;
        line->er = runs;
        line->g = 20;
        player->pitching_lines.add(std::move(line));
    };
    // Three players of other careers: a hitter of three seasons at two
    // levels, a starter and a reliever with older and later seasons.
    const std::function<void(PLAYER *)> careers[] = {
        [](PLAYER *player) {
            make_hitter(player, 100);
            add_batting_line(player, 2018, 2, 500, 5);
            add_batting_line(player, 2019, 1, 300, 12);
            add_batting_line(player, 2019, 3, 250, 20);
            add_batting_line(player, 2020, 1, 200, 9);
        },
        [&](PLAYER *player) {
            player_values_make_pitcher(player, 100);
            add_pitching_line(player, 2017, 1, 190, 60);
            add_pitching_line(player, 2019, 1, 170, 70);
            add_pitching_line(player, 2020, 1, 80, 20);
        },
        [&](PLAYER *player) {
            player_values_make_pitcher(player, 70);
            add_pitching_line(player, 2019, 2, 60, 20);
            add_pitching_line(player, 2020, 1, 30, 18);
            add_pitching_line(player, 2020, 4, 25, 5);
        },
    };
    std::vector<std::unique_ptr<PLAYER>> refreshed;
    for (const auto &career : careers) {
        refreshed.push_back(std::make_unique<PLAYER>());
        career(refreshed.back().get());
        refreshed.back()->update_values();
    }
    for (size_t i = 0; i < refreshed.size(); ++i) {
        SCOPED_TRACE(i);
        PLAYER blended;
        careers[i](&blended);
        blended.blend_value_with_stats(0, true, true);
        blended.blend_value_with_stats(0, true, false);
        const PLAYER &player = *refreshed[i];
        EXPECT_NE(player.values.stats_value, 0);
        EXPECT_EQ(player.values.stats_value, blended.values.stats_value);
        EXPECT_EQ(player.values.pitching_stats_value, blended.values.pitching_stats_value);
        EXPECT_EQ(player.values.stats_mod, blended.values.stats_mod);
        EXPECT_EQ(player.batting_totals.pa, blended.batting_totals.pa);
        EXPECT_EQ(player.pitching_totals.ip, blended.pitching_totals.ip);
    }
}

}   // namespace

namespace {

// Each input of the block changed behind the upkeep's back, with no mark:
// the next day's upkeep gives the block a fresh computation gives, and an
// unchanged player keeps his block and its revision.
TEST_F(Values, DailyUpkeepKeepsABlockOnlyWhileItsInputsHold)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    struct CASE {
        const char *name;
        bool pitcher;
        std::function<void(PLAYER &, LEAGUE &)> change;
    };
    const std::vector<CASE> cases = {
        {"nothing", false, [](PLAYER &, LEAGUE &) {}},
        {"nothing, a pitcher", true, [](PLAYER &, LEAGUE &) {}},
        {"a batting rating", false, [](PLAYER &p, LEAGUE &) { p.true_batting_ratings.overall.power = 150; }},
        {"a fielding rating", false, [](PLAYER &p, LEAGUE &) { p.true_fielding_ratings.infield_range = 40; }},
        {"speed", false, [](PLAYER &p, LEAGUE &) { p.running_ratings.speed = 180; }},
        {"the triples share", false, [](PLAYER &p, LEAGUE &) { p.rating_factors[TRIPLES_RATIO] = 0.4; }},
        {"a birthday", false, [](PLAYER &p, LEAGUE &) { p.age = 33; }},
        {"the statistics part reset", false, [](PLAYER &p, LEAGUE &) { p.values.stats_mod = 0; }},
        {"a pitch", true, [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.pitches[PITCH::SLIDER] = 20; }},
        {"stamina", true, [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.misc.stamina = 60; }},
        {"the hand", true, [](PLAYER &p, LEAGUE &) { p.throws = 2; }},
        {"the league's average stuff", true, [](PLAYER &, LEAGUE &l) { l.avg_rating_stuff = 160; }},
        {"the league's level", true, [](PLAYER &, LEAGUE &l) { l.league_level = LEAGUE_LEVEL_SINGLE_A; }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        main_league.avg_rating_stuff = 100;
        main_league.league_level = LEAGUE_LEVEL_MAJOR;
        PLAYER player;
        make_valued_player(player, c.pitcher, main_league);
        const PLAYER_VALUES before = player.values;
        const uint32_t revision = player.value_revision;

        c.change(player, main_league);
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(17));
        player.update_values();
        PLAYER_VALUES fresh = player.values;
        player.compute_values(nullptr, &fresh);
        EXPECT_EQ(player.values, fresh);
        if (std::string(c.name).rfind("nothing", 0) == 0) {
            EXPECT_EQ(player.values, before);
            EXPECT_EQ(player.value_revision, revision);
        } else {
            EXPECT_NE(player.value_revision, revision);
        }
    }
}

}   // namespace

namespace {

// The inputs read in place say what gathering them anew and comparing says,
// each one changed on its own: a field the reading skips keeps a stale
// block standing.
TEST_F(Values, InputsReadInPlaceAgreeWithTheGatheredOnes)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    LEAGUE &minor = add_league(LEAGUE_LEVEL_TRIPLE_A, main_league.league_id);
    struct CASE {
        const char *name;
        bool pitcher;
        bool in_minor;
        std::function<void(PLAYER &, LEAGUE &, LEAGUE &)> change;
    };
    using P = PLAYER &;
    using L = LEAGUE &;
    const std::vector<CASE> cases = {
        {"nothing", false, false, [](P, L, L) {}},
        {"nothing, a pitcher in the minors", true, true, [](P, L, L) {}},
        {"batting talent power", false, false, [](P p, L, L) { p.true_batting_ratings.talent.power = 7; }},
        {"a bunting rating", false, false, [](P p, L, L) { p.true_batting_ratings.misc.bunt = 9; }},
        {"control vs left", true, false, [](P p, L, L) { p.true_pitching_ratings.vsl.control = 9; }},
        {"a pitch's talent", true, false,
         [](P p, L, L) { p.true_pitching_ratings.pitches_talent[PITCH::KNUCKLECURVE] = 9; }},
        {"holding runners", true, false, [](P p, L, L) { p.true_pitching_ratings.misc.hold = 9; }},
        {"catcher's arm", false, false, [](P p, L, L) { p.true_fielding_ratings.catcher_arm = 9; }},
        {"baserunning", false, false, [](P p, L, L) { p.running_ratings.baserunning = 9; }},
        {"the triples share", false, false, [](P p, L, L) { p.rating_factors[TRIPLES_RATIO] = 0.3; }},
        {"to the minors", false, false, [](P p, L, L m) { p.league_id = m.league_id; }},
        {"to a league not loaded", false, false, [](P p, L, L) { p.league_id = 99; }},
        {"age", false, false, [](P p, L, L) { p.age = 30; }},
        {"height", true, false, [](P p, L, L) { p.height = 200; }},
        {"position", false, false, [](P p, L, L) { p.position = 4; }},
        {"role", true, false, [](P p, L, L) { p.role = 12; }},
        {"the hand", true, false, [](P p, L, L) { p.throws = 2; }},
        {"the statistics value", false, false, [](P p, L, L) { p.values.stats_value = 321; }},
        {"the pitching statistics value", true, false, [](P p, L, L) { p.values.pitching_stats_value = 321; }},
        {"the statistics weight", false, false, [](P p, L, L) { p.values.stats_mod = 11; }},
        {"the statistics part's mark", false, false, [](P p, L, L) { p.stats_value_valid = 0; }},
        {"the pitching part's mark", true, false, [](P p, L, L) { p.pitching_stats_value_valid = 0; }},
        {"main average stuff", true, false, [](P, L l, L) { l.avg_rating_stuff = 120; }},
        {"main average movement", true, false, [](P, L l, L) { l.avg_rating_movement = 120; }},
        {"main average control", true, false, [](P, L l, L) { l.avg_rating_control = 120; }},
        {"main stuff modifier", true, true, [](P, L l, L) { l.player_creation_modifier_stuff = 1.2; }},
        {"his league's strikeouts", true, true, [](P, L, L m) { m.ml_equivalencies_k = 0.8; }},
        {"his league's level", true, true, [](P, L, L m) { m.league_level = LEAGUE_LEVEL_DOUBLE_A; }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        main_league.avg_rating_stuff = 100;
        main_league.avg_rating_movement = main_league.avg_rating_control = 0;
        main_league.player_creation_modifier_stuff = 1.0;
        minor.ml_equivalencies_k = 1.0;
        minor.league_level = LEAGUE_LEVEL_TRIPLE_A;
        PLAYER player;
        if (c.pitcher)
            player_values_make_pitcher(&player, 100);
        else
            make_hitter(&player, 100);
        player.league_id = c.in_minor ? minor.league_id : main_league.league_id;
        player.stats_value_valid = player.pitching_stats_value_valid = 1;
        const VALUE_INPUTS kept = value_inputs_of(player);
        EXPECT_TRUE(value_inputs_stand(player, kept));

        c.change(player, main_league, minor);
        const bool unchanged = std::string(c.name).rfind("nothing", 0) == 0;
        EXPECT_EQ(value_inputs_of(player) == kept, unchanged);
        EXPECT_EQ(value_inputs_stand(player, kept), unchanged);
    }
}

// Every byte of every rating group his blocks read, moved on its own, moves
// the inputs read in place, and put back leaves them standing: the groups
// are read as runs of bytes, in pieces that overlap at their ends. A byte of
// a group nothing kept by his revision reads (the pitching ratings of a
// hitter who never pitched, a pitcher's batting and running ratings) leaves
// them standing, and his own block and an evaluator's view, computed
// afresh, are as they were. A hitter who has pitched keeps his pitching
// ratings read: his role may count his pitches.
TEST_F(Values, EveryRatingByteHisBlocksReadMovesTheInputs)
{
    COACH coach;
    coach.favor_speed_to_power = 3;
    coach.favor_avg_to_obp = -2;
    coach.favor_veterans_to_prospects = 4;
    enum KIND { HITTER, HITTER_WHO_PITCHED, PITCHER };
    for (const KIND kind : {HITTER, HITTER_WHO_PITCHED, PITCHER}) {
        const bool pitcher = kind == PITCHER;
        PLAYER player;
        if (pitcher)
            player_values_make_pitcher(&player, 100);
        else
            make_hitter(&player, 100);
        if (kind == HITTER_WHO_PITCHED)
            player.fielding_experience[POSITION_PITCHER] = 1;
        player.stats_value_valid = player.pitching_stats_value_valid = 1;
        const VALUE_INPUTS kept = value_inputs_of(player);
        player.compute_own_values();
        const PLAYER_VALUES own_before = player.values;
        PLAYER_VALUES view_before;
        player.compute_values(&coach, &view_before);
        const auto each_byte = [&](auto *group, const char *name, bool read) {
            auto *bytes = reinterpret_cast<unsigned char *>(group);
            for (size_t i = 0; i < sizeof *group; ++i) {
                SCOPED_TRACE(testing::Message() << name << " byte " << i << ", kind " << kind);
                bytes[i] ^= 0x40;
                EXPECT_EQ(value_inputs_stand(player, kept), !read);
                if (!read) {
                    player.compute_own_values();
                    EXPECT_EQ(player.values, own_before);
                    PLAYER_VALUES view;
                    player.compute_values(&coach, &view);
                    EXPECT_EQ(view, view_before);
                }
                bytes[i] ^= 0x40;
                EXPECT_TRUE(value_inputs_stand(player, kept));
            }
        };
        each_byte(&player.true_batting_ratings, "batting", !pitcher);
        each_byte(&player.true_pitching_ratings, "pitching", kind != HITTER);
        each_byte(&player.true_fielding_ratings, "fielding", true);
        each_byte(&player.running_ratings, "running", !pitcher);
    }
}

// A pitcher's own block valued anew takes the era of each pass its last
// valuation found while the ratings the pass reads are as they were: each
// input moved on its own gives the block a valuation with nothing kept
// gives, and moves it.
TEST_F(Values, APitchersOwnBlockValuedAnewFollowsEveryInput)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    struct CASE {
        const char *name;
        std::function<void(PLAYER &, LEAGUE &)> change;
    };
    using P = PLAYER &;
    using L = LEAGUE &;
    const std::vector<CASE> cases = {
        {"the league's average stuff", [](P, L l) { l.avg_rating_stuff = 160; }},
        {"the statistics part", [](P p, L) { p.values.pitching_stats_value = 300; }},
        {"a pitch", [](P p, L) { p.true_pitching_ratings.pitches[PITCH::SLIDER] = 30; }},
        {"a pitch of his talent", [](P p, L) { p.true_pitching_ratings.pitches_talent[PITCH::SLIDER] = 30; }},
        {"the overall movement", [](P p, L) { p.true_pitching_ratings.overall.movement = 160; }},
        {"the control against lefties", [](P p, L) { p.true_pitching_ratings.vsl.control = 40; }},
        {"the stuff against righties", [](P p, L) { p.true_pitching_ratings.vsr.stuff = 160; }},
        {"the talent's movement", [](P p, L) { p.true_pitching_ratings.talent.movement = 40; }},
        {"the ground and fly balls", [](P p, L) { p.true_pitching_ratings.misc.ground_fly = 30; }},
        {"velocity", [](P p, L) { p.true_pitching_ratings.misc.velocity = 18; }},
        {"the hand", [](P p, L) { p.throws = 2; }},
        {"the knuckleball", [](P p, L) {
             p.true_pitching_ratings.pitches[PITCH::FASTBALL] = 0;
             p.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 120;
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        main_league.avg_rating_stuff = 100;
        PLAYER player;
        make_valued_player(player, true, main_league);
        ASSERT_TRUE(player.kept_pass_readings.held);
        const PLAYER_VALUES before = player.values;

        c.change(player, main_league);
        player.compute_values();
        const PLAYER_VALUES anew = player.values;
        player.kept_pass_readings.held = false;
        player.own_value_inputs_held = false;
        player.compute_values();
        EXPECT_EQ(anew, player.values);
        EXPECT_NE(anew, before);
    }
}

// A hitter's own block valued anew takes the hitting worth of each pass its
// last valuation found while the pass's set, his running and his triples
// ratio are as they were: each input moved on its own gives the block a
// valuation with nothing kept gives, and moves it; a hitter who was last
// valued as a pitcher takes nothing of that valuation.
TEST_F(Values, AHittersOwnBlockValuedAnewFollowsEveryInput)
{
    LEAGUE &main_league = *loaded.world->leagues.get(0);
    struct CASE {
        const char *name;
        std::function<void(PLAYER &)> change;
        bool moves = true;
    };
    using P = PLAYER &;
    const std::vector<CASE> cases = {
        {"the statistics part", [](P p) { p.values.stats_value = 300; }},
        {"the overall babip", [](P p) { p.true_batting_ratings.overall.babip = 160; }},
        {"the gap against lefties", [](P p) { p.true_batting_ratings.vsl.gap = 40; }},
        {"the eye against righties", [](P p) { p.true_batting_ratings.vsr.eye = 160; }},
        {"the talent's power", [](P p) { p.true_batting_ratings.talent.power = 200; }},
        {"speed", [](P p) { p.running_ratings.speed = 180; }},
        {"stealing", [](P p) { p.running_ratings.stealing = 160; }},
        {"the triples share", [](P p) { p.rating_factors[TRIPLES_RATIO] = 0.4; }},
        {"a fielding rating", [](P p) { p.true_fielding_ratings.infield_range = 40; }},
        {"from a pitcher", [](P p) {
             // Valued as a pitcher with the same batting ratings, his
             // readings are eras.
             p.position = POSITION_PITCHER;
             p.compute_values();
             p.position = 6;
         },
         false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        make_valued_player(player, false, main_league);
        ASSERT_TRUE(player.kept_pass_readings.hitting_held);
        const PLAYER_VALUES before = player.values;

        c.change(player);
        player.compute_values();
        const PLAYER_VALUES anew = player.values;
        player.kept_pass_readings.hitting_held = false;
        player.own_value_inputs_held = false;
        player.compute_values();
        EXPECT_EQ(anew, player.values);
        if (c.moves) {
            EXPECT_NE(anew, before);
        }
    }
}

// Without a main league the league figures keep their defaults: a main
// league coming or going moves the inputs.
TEST_F(ValuesLeague, InputsReadInPlaceWithoutAMainLeague)
{
    PLAYER pitcher;
    player_values_make_pitcher(&pitcher, 100);
    const VALUE_INPUTS without = value_inputs_of(pitcher);
    ASSERT_FALSE(without.has_main_league);
    EXPECT_TRUE(value_inputs_stand(pitcher, without));

    LEAGUE &main_league = add_league(LEAGUE_LEVEL_MAJOR);
    EXPECT_FALSE(value_inputs_of(pitcher) == without);
    EXPECT_FALSE(value_inputs_stand(pitcher, without));

    const VALUE_INPUTS with = value_inputs_of(pitcher);
    main_league.league_inactive = 1;
    ASSERT_FALSE(value_inputs_of(pitcher) == with);
    EXPECT_FALSE(value_inputs_stand(pitcher, with));
}

}   // namespace
