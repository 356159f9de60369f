// trim_test.cpp - the organisation trim: the paper roster and the keep
// tests at the bottom level, a reserve roster's age and season, long
// suspensions, the new signings' weight, and where no trim happens.
#include "ai/roster/trim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/roster/gm_view.h"
#include "model/people/pitching_lines.h"
#include "rated_organization.h"

namespace {

class Trim : public RatedOrganization {
protected:
    Trim()
    {
        // Averages nobody reaches: only the paper roster and the plain keep
        // tests hold a player.
        std::fill(std::begin(major->value_grade_table), std::end(major->value_grade_table), 30000);
        std::fill(std::begin(major->potential_grade_table), std::end(major->potential_grade_table), 30000);
        minor->rules_active_roster_limit = 25;   // the bottom level keeps 30
    }
    // The bottom affiliate's active roster of that many pitchers, the last
    // one the weakest.
    std::vector<PLAYER *> bottom_roster(int count)
    {
        std::vector<PLAYER *> players;
        for (int i = 0; i < count; ++i)
            players.push_back(rated(farm, static_cast<uint8_t>(i + 1 < count ? 60 : 5), POSITION_PITCHER));
        return players;
    }
    static int released(const std::vector<PLAYER *> &players)
    {
        return static_cast<int>(
            std::count_if(players.begin(), players.end(), [](const PLAYER *player) { return player->team_id == 0; }));
    }
};

TEST_F(Trim, TheBottomLevelReleasesOnlyWhoFailsEveryTestOutsideThePaperRoster)
{
    struct CASE {
        const char *name;
        uint16_t prospect_rank;
        int16_t suspension;
        bool released;
    };
    const CASE cases[] = {
        {"the weakest", 0, 0, true},
        {"the weakest, a top prospect", 50, 0, false},
        {"the weakest, a top prospect suspended for 41 games", 50, 41, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        farm->roster.clear();
        std::fill(std::begin(farm->active_roster), std::end(farm->active_roster), 0);
        const std::vector<PLAYER *> players = bottom_roster(31);
        PLAYER *weakest = players.back();
        weakest->prospect_rank = c.prospect_rank;
        weakest->suspension_games = c.suspension;
        EXPECT_EQ(trim_organization(top), c.released);
        EXPECT_EQ(weakest->team_id == 0, c.released);
        EXPECT_EQ(released(players), c.released ? 1 : 0);
    }
}

TEST_F(Trim, NoTrimInTheBottomLevelsPlayoffsNorInAFeedingLeague)
{
    const std::vector<PLAYER *> players = bottom_roster(31);
    minor->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_FALSE(trim_organization(top));
    minor->league_state = LEAGUE_STATE_REGULAR_SEASON;
    major->feeder_for_league_id = minor->league_id;
    EXPECT_FALSE(trim_organization(top));
    EXPECT_EQ(released(players), 0);
    EXPECT_FALSE(trim_organization(farm));   // an affiliate is trimmed through its organisation only
}

TEST_F(Trim, AReserveOfTwentyFiveIsReleasedAGoodSeasonAtTwentyFourKeepsHim)
{
    // A hundred reserves fill the team's reserve roster; the weak one is
    // the hundred and first.
    for (int i = 0; i < 100; ++i)
        rated(rival, 60, POSITION_PITCHER, false);
    major->league_pitching_stats.era = 4.0;
    struct CASE {
        const char *name;
        int16_t age;
        bool good_season;
        bool released;
    };
    for (const CASE &c : {CASE{"25, no season to speak of", 25, false, true}, CASE{"24, a good season", 24, true, false}}) {
        SCOPED_TRACE(c.name);
        PLAYER *reserve = rated(rival, 5, POSITION_PITCHER, false);
        reserve->age = c.age;
        reserve->contract.years = 1;
        reserve->contract.salary[0] = 100000;   // below the second salary tier
        if (c.good_season) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = 2025;
            line->league_id = major->league_id;
            line->split_id = 1;
            line->level_id = 1;
            line->ip = 100;
            line->bb = 10;
            line->hra = 5;
            line->k = 100;
            reserve->pitching_lines.add(std::move(line));
            ASSERT_GT(reserve->get_current_stats_value(), 5.0);
        }
        EXPECT_EQ(trim_organization(rival), c.released);
        EXPECT_EQ(reserve->team_id == 0, c.released);
        if (!c.released) {
            rival->remove_player(reserve->player_id);
            reserve->team_id = 0;
        }
    }
}

TEST_F(Trim, ANewSigningWeighsThreeTimesUnlessSuspendedForTheSeason)
{
    struct CASE {
        const char *name;
        int16_t suspension;
        double share;
    };
    for (const CASE &c : {CASE{"signed", 0, 2.0}, CASE{"signed, suspended to the season's end", 160, 0.0}}) {
        SCOPED_TRACE(c.name);
        PLAYER *signed_up = rated(rival, 60, 7, false);
        signed_up->new_signing_days = 90;
        signed_up->suspension_games = c.suspension;
        compute_player_values_seen_by(get_team_evaluator_id(*rival), signed_up);
        const PLAYER_VALUES seen = signed_up->gm_values;
        EXPECT_FALSE(trim_organization(rival));   // a pool within its limit
        EXPECT_DOUBLE_EQ(signed_up->trim_share, c.share);
        EXPECT_EQ(signed_up->gm_values.talent_value, apply_share(seen.talent_value, c.share));
        EXPECT_EQ(signed_up->gm_values.overall_value, apply_share(seen.overall_value, c.share));
        rival->remove_player(signed_up->player_id);
        signed_up->team_id = 0;
    }
}

}   // namespace
