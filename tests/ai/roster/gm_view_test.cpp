// gm_view_test.cpp - players as the team's evaluator sees them: who the
// evaluator is, his view, and the kept copy of it that stands in for a
// fresh one only while nothing it was made from has changed, over a month
// of a league's days too.
#include "ai/roster/gm_view.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/engine_link.h"
#include "model/people/batting_lines.h"
#include "model/people/player_values.h"
#include "model/world/game_engine_link.h"
#include "model/world/world.h"
#include "model/ratings/development_context.h"
#include "model/ratings/development_step.h"
#include "rated_organization.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

class GmView : public RatedOrganization {
protected:
    COACH *evaluator(int favor_pitching)
    {
        COACH *coach = add_coach();
        coach->favor_pitching_to_hitting = favor_pitching;
        coach->favor_veterans_to_prospects = 2;
        return coach;
    }
};

TEST_F(GmView, AHumanRunTeamIsJudgedByItsManagerElseByItsGeneralManager)
{
    top->manager = 7;
    top->general_manager = 8;
    EXPECT_EQ(get_team_evaluator_id(*top), 8);
    top->human_team = 1;
    EXPECT_EQ(get_team_evaluator_id(*top), 7);
}

TEST_F(GmView, TheEvaluatorsViewOfEveryPlayerOfTheList)
{
    const COACH *coach = evaluator(20);
    PLAYER *hitter = rated(top, 100, 6);
    PLAYER *pitcher = rated(farm, 100, POSITION_PITCHER);
    top->get_organization_roster();
    compute_values_seen_by(coach->player_id, nullptr, top);
    for (PLAYER *player : {hitter, pitcher}) {
        EXPECT_EQ(player->gm_values, fresh_values(player, coach));
        EXPECT_NE(player->gm_values, fresh_values(player));
    }
    // An id that names nobody sees plain values.
    compute_player_values_seen_by(999, hitter);
    EXPECT_EQ(hitter->gm_values, fresh_values(hitter));
    EXPECT_EQ(hitter->values, PLAYER_VALUES{});   // his own block is not touched
}

TEST_F(GmView, AKeptViewStandsInOnlyWhileNothingItWasMadeFromChanged)
{
    const COACH *first = evaluator(20);
    const COACH *second = evaluator(-20);
    struct CASE {
        const char *name;
        void (*change)(PLAYER *player);
        bool second_evaluator;
    };
    const CASE cases[] = {
        {"nothing: the bonuses added since are gone", [](PLAYER *) {}, false},
        {"ratings, marked changed",
         [](PLAYER *p) {
             rate(p, 130);
             p->mark_values_changed();
         },
         false},
        {"his own values computed", [](PLAYER *p) {
             rate(p, 60);
             p->compute_values();
         },
         false},
        {"a birthday", [](PLAYER *p) { p->age = 31; }, false},
        {"a new league", [](PLAYER *p) { p->league_id = 2; }, false},
        {"another evaluator", [](PLAYER *) {}, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = rated(top, 100, POSITION_PITCHER);
        compute_player_values_seen_by(first->player_id, player);
        player->gm_values.overall_value = static_cast<int16_t>(player->gm_values.overall_value + 500);
        c.change(player);
        const COACH *coach = c.second_evaluator ? second : first;
        compute_player_values_seen_by(coach->player_id, player);
        EXPECT_EQ(player->gm_values, fresh_values(player, coach));
    }
}

TEST_F(GmView, TheSameEvaluatorWithOtherLeaningsSeesAfresh)
{
    COACH *coach = evaluator(20);
    PLAYER *player = rated(top, 100, POSITION_PITCHER);
    compute_player_values_seen_by(coach->player_id, player);
    coach->favor_pitching_to_hitting = -20;
    compute_player_values_seen_by(coach->player_id, player);
    EXPECT_EQ(player->gm_values, fresh_values(player, coach));
}

// The fields a computation writes do not depend on what the block held,
// and the copy of a computed block writes exactly those: copied over one
// prefilled block, a block computed over another prefilling equals the
// computation over the first.
TEST_F(GmView, TheCopyOfAComputedBlockWritesWhatAComputationWrites)
{
    const COACH *coach = evaluator(20);
    for (const uint8_t position : {POSITION_PITCHER, uint8_t{6}}) {
        SCOPED_TRACE(position);
        PLAYER *player = rated(top, 100, position);
        for (const COACH *by : {coach, static_cast<const COACH *>(nullptr)}) {
            fresh_values(player, by);   // the statistics parts filled, so both take one path
            PLAYER_VALUES first;
            PLAYER_VALUES second;
            std::memset(static_cast<void *>(&first), 0x11, sizeof first);
            std::memset(static_cast<void *>(&second), 0x5a, sizeof second);
            PLAYER_VALUES copied = second;
            player->compute_values(by, &first);
            player->compute_values(by, &second);
            copy_computed_values(first, position == POSITION_PITCHER, &copied);
            EXPECT_EQ(copied, second);
        }
    }
}

// Evaluators taking turns: each sees what a computation into his block
// would give him then, and a change since his view was made, or his
// statistics parts emptied, makes him compute again.
TEST_F(GmView, EvaluatorsTakingTurnsEachSeeWhatAComputationWouldGive)
{
    const COACH *first = evaluator(20);
    const COACH *second = evaluator(-20);
    struct CASE {
        const char *name;
        void (*change)(PLAYER *player);
        bool computes_again;
    };
    const CASE cases[] = {
        {"nothing", [](PLAYER *) {}, false},
        {"ratings, marked changed",
         [](PLAYER *p) {
             rate(p, 130);
             p->mark_values_changed();
         },
         true},
        {"a birthday", [](PLAYER *p) { p->age = 31; }, true},
        {"his statistics parts emptied", [](PLAYER *p) { p->stats_value_valid = 0; }, true},
    };
    for (const uint8_t position : {POSITION_PITCHER, uint8_t{6}}) {
        for (const CASE &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", position " << int{position});
            PLAYER *player = rated(top, 100, position);
            fresh_values(player);
            compute_player_values_seen_by(first->player_id, player);
            compute_player_values_seen_by(second->player_id, player);
            player->gm_values.overall_value = static_cast<int16_t>(player->gm_values.overall_value + 500);
            player->gm_values.stealing_value = 77;   // a field no pitcher's computation writes
            c.change(player);
            PLAYER_VALUES expected = player->gm_values;
            const uint32_t revision = player->value_revision;
            if (!c.computes_again)
                player->compute_values(first, &expected);
            compute_player_values_seen_by(first->player_id, player);
            if (c.computes_again) {
                // What the call computed, from the same block, again.
                player->compute_values(first, &expected);
                if (c.change == cases[3].change) {
                    EXPECT_NE(player->value_revision, revision);   // the blend ran
                }
            }
            EXPECT_EQ(player->gm_values, expected);
            // The turn after: the last view stands as it did before.
            compute_player_values_seen_by(first->player_id, player);
            EXPECT_EQ(player->gm_values, expected);
        }
    }
}

// A reset of his statistics parts (his lines erased, the value weights
// changed) leaves no view of the same evaluator standing: asked again, the
// view is what a computation gives then, the parts worked out anew.
TEST_F(GmView, AResetOfHisStatisticsPartsEndsTheLastView)
{
    const COACH *coach = evaluator(20);
    struct CASE {
        const char *name;
        std::function<void(PLAYER *)> reset;
    };
    const CASE cases[] = {
        {"every league's lines erased", [](PLAYER *p) { p->erase_career_stats(0); }},
        {"his league's lines erased", [this](PLAYER *p) { p->erase_career_stats(major->league_id); }},
        {"the value weights changed",
         [this](PLAYER *p) {
             WORLD &world = *loaded.world;
             world.eval_ratings_weight = 10;
             world.eval_current_year_weight = 90;
             world.eval_previous_year_weight = world.eval_two_years_ago_weight = 0;
             p->forget_stats_value_parts();
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        WORLD &world = *loaded.world;
        world.eval_ratings_weight = world.eval_current_year_weight = 40;
        world.eval_previous_year_weight = 15;
        world.eval_two_years_ago_weight = 5;
        PLAYER *player = rated(top, 100, 6);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2025;
        line->split_id = 1;
        line->level_id = 1;
        line->league_id = major->league_id;
        line->pa = line->ab = 600;
        line->vorp = 60;
        player->batting_lines.add(std::move(line));
        compute_player_values_seen_by(coach->player_id, player);
        const PLAYER_VALUES before = player->gm_values;
        c.reset(player);
        compute_player_values_seen_by(coach->player_id, player);
        // A first blend answers otherwise than its cache: the fresh
        // computation finds the parts as the reset left them too.
        player->stats_value_valid = 0;
        const PLAYER_VALUES fresh = fresh_values(player, coach);
        EXPECT_EQ(player->gm_values, fresh);
        EXPECT_NE(fresh, before);   // the reset moved his value
    }
}

// A starter grade reads the main league's averages whichever league the
// pitcher is in: a farm pitcher, whom the major league's averages pass does
// not value, has his evaluator's view made anew when it moves them, and a
// hitter's view stands.
TEST_F(GmView, ViewsFollowTheMainLeaguesStarterAveragesInEveryLeague)
{
    const COACH *coach = evaluator(20);
    const auto give_starters_arm = [](PLAYER *player) {
        PITCHING_RATINGS &ratings = player->true_pitching_ratings;
        ratings.misc.stamina = 80;
        ratings.misc.velocity = 10;
        ratings.pitches[PITCH::FASTBALL] = ratings.pitches_talent[PITCH::FASTBALL] = 50;
        ratings.pitches[PITCH::SLIDER] = ratings.pitches_talent[PITCH::SLIDER] = 50;
        ratings.pitches[PITCH::SINKER] = ratings.pitches_talent[PITCH::SINKER] = 70;
    };
    PLAYER *farm_pitcher = rated(farm, 50, POSITION_PITCHER);
    give_starters_arm(farm_pitcher);
    PLAYER *farm_hitter = rated(farm, 50, 6);
    give_starters_arm(farm_hitter);
    give_starters_arm(rated(top, 50, POSITION_PITCHER));
    major->compute_average_ratings();
    major->compute_average_ratings();
    ASSERT_EQ(loaded.get_main_league(), major);
    for (PLAYER *player : {farm_pitcher, farm_hitter})
        compute_player_values_seen_by(coach->player_id, player);
    const PLAYER_VALUES hitter_seen = farm_hitter->gm_values;
    const int grade_before = farm_pitcher->get_starting_pitcher_grade(0, false);

    for (int i = 0; i < 2; ++i)   // the stuff average climbs past the pitches
        rated(top, 250, POSITION_PITCHER)->true_pitching_ratings.misc.stamina = 10;
    major->compute_average_ratings();
    ASSERT_NE(farm_pitcher->get_starting_pitcher_grade(0, false), grade_before);
    for (PLAYER *player : {farm_pitcher, farm_hitter}) {
        compute_player_values_seen_by(coach->player_id, player);
        EXPECT_EQ(player->gm_values, fresh_values(player, coach));
    }
    EXPECT_EQ(farm_hitter->gm_values, hitter_seen);
}

TEST(GmShare, HalfAwayFromZeroHeldTo16Bits)
{
    struct CASE {
        int16_t value;
        double share;
        int16_t expected;
    };
    const CASE cases[] = {{1000, 0.05, 1050}, {1000, -0.15, 850}, {15, 0.1, 17}, {-15, 0.1, -17},
                          {25, 0.1, 28},      {30000, 0.2, 32767}, {-30000, 0.2, -32768}, {0, 3.0, 0},
                          {-1, 0.5, -2},      {3, -0.5, 2},        {10, -1.05, -1},       {32767, 1e-5, 32767},
                          {-32768, 1e-5, -32768}, {30000, -2.0, -30000}, {1, std::nan(""), 0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " + " << c.share);
        EXPECT_EQ(apply_share(c.value, c.share), c.expected);
    }
}

// A month of a small league's days, with the development and value upkeep
// the day step gives them: after each day the evaluator's kept views equal
// fresh ones, and with the daily value upkeep each own block equals a fresh
// one too.
class GmViewSeason : public TestHomeFixture {
protected:
    GmViewSeason() { install_game_engine(); }
    ~GmViewSeason() override { install_game_engine_link(nullptr); }

    struct MONTH {
        int mismatches = 0;
        int own_mismatches = 0;
        int games = 0;
        bool changed_players = false;
    };

    static MONTH play_month(bool daily_value_upkeep)
    {
        SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1,
                                                 .teams_per_division = 4, .games_per_team = 162, .seed = 5151});
        EXPECT_TRUE(league.imported_world && league.scheduled);
        MONTH month;
        if (!league.imported_world || !league.scheduled)
            return month;
        DATABASE &database = league.database;
        uint32_t revisions_before = 0;
        for (const PLAYER *player : database.active_players)
            revisions_before += player->value_revision;
        for (int day = 0; day < 30; ++day) {
            league.play_day();
            const CALENDAR_DATE &today = league.world().current_date;
            for (PLAYER *player : database.active_players) {
                player->update_age(today);
                if (day % 7 == 6) {
                    compute_coaching_influence(player);
                    player_development_step();
                }
                if (daily_value_upkeep) {
                    player->update_values();
                    PLAYER_VALUES fresh = player->values;
                    player->compute_values(nullptr, &fresh);
                    if (!(fresh == player->values))
                        ++month.own_mismatches;
                } else if (today.day == 1 || today.day == 15) {
                    player->blend_value_with_stats(0, true, true);
                    player->blend_value_with_stats(0, true, false);
                }
            }
            for (int32_t team_id : league.team_ids) {
                TEAM *team = database.get_team(team_id);
                team->get_roster();
                const int32_t evaluator_id = get_team_evaluator_id(*team);
                compute_values_seen_by(evaluator_id, nullptr, team);
                const COACH *coach = database.get_coach(evaluator_id);
                for (int32_t i = 0; i < team->players.count(); ++i) {
                    PLAYER *player = team->players.get_as<PLAYER>(i);
                    PLAYER_VALUES fresh;
                    player->compute_values(coach, &fresh);
                    if (!(fresh == player->gm_values))
                        ++month.mismatches;
                    // What the roster routines do to the view between days.
                    player->gm_values.overall_value = static_cast<int16_t>(player->gm_values.overall_value + 25);
                }
            }
        }
        month.games = league.games_played();
        uint32_t revisions_after = 0;
        for (const PLAYER *player : database.active_players)
            revisions_after += player->value_revision;
        month.changed_players = revisions_after > revisions_before;
        return month;
    }
};

TEST_F(GmViewSeason, KeptViewsEqualFreshOnesOverAMonth)
{
    const MONTH month = play_month(false);
    EXPECT_EQ(month.mismatches, 0);
    EXPECT_GT(month.games, 40);
    EXPECT_TRUE(month.changed_players);   // the month changed players
}

TEST_F(GmViewSeason, KeptBlocksAndViewsEqualFreshOnesOverAMonthOfDailyUpkeep)
{
    const MONTH month = play_month(true);
    EXPECT_EQ(month.mismatches, 0);
    EXPECT_EQ(month.own_mismatches, 0);
    EXPECT_GT(month.games, 40);
    EXPECT_TRUE(month.changed_players);
}

}   // namespace
