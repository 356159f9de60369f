// development_ceilings_test.cpp - breakouts and busts happen only in season
// to healthy players, far more often to rookies; a player twice his
// position's average gains nothing from a breakout; a bust keeps every
// ceiling at 1 or more and halves a pitch at most; a new pitch is one he
// does not throw and never the knuckleball; each breakout and bust is a line
// of the player's team's development log.
#include "model/ratings/development_ceilings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/ratings/development_context.h"
#include "utilities/game_random.h"
#include "utilities/txt_file_cache.h"
#include "values_league.h"

namespace {

// Drives breakouts and busts on one center fielder in a league whose averages are all 100. The
// constructor gives him known ceilings, so that a change is easy to see. The functions under test
// take no player: compute_coaching_influence first fills a shared development context from him,
// and the raise, the lowering and the choice of a new pitch then work from it. Some tests draw
// thousands of weeks, while others call the raise or the lowering directly.
class DevelopmentCeilings : public ValuesLeague {
protected:
    DevelopmentCeilings()
    {
        set_game_random_seed(4242);
        world().talent_change_randomness = 200;
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
        league->avg_rating_gap = league->avg_rating_power = league->avg_rating_eye = 100;
        league->avg_rating_strikeouts = 100;
        league->avg_rating_babip = 100;
        // Index 8 is the player's position. This 100 is the average that his overall value is
        // measured against in the star test.
        league->position_overall_values[8] = 100;
        add_team(league->league_id);
        player.team_id = 1;
        player.position = 8;
        player.age = 22;
        player.personality_work_ethic = 100;
        player.hidden_number_6 = 1000;   // mod 4 = 0: takes part every week
        set_ceilings(120);
        player.values.overall_value = 90;
        player.values.talent_value = 100;
    }

    // Sets ceilings and thrown pitches to the same value. Only three pitches are set, so the
    // others stay at 0, which means not thrown.
    void set_ceilings(uint8_t value)
    {
        BATTING_RATING_SET &batting = player.second_batting_talent;
        batting.babip = batting.gap = batting.eye = batting.strikeouts = value;
        batting.power = value;
        player.second_pitching_talent.control = player.second_pitching_talent.movement = value;
        PITCH_SET &pitches = player.true_pitching_ratings.pitches;
        pitches[PITCH::FASTBALL] = pitches[PITCH::SLIDER] = pitches[PITCH::CHANGEUP] = value;
        player.second_pitches_talent = pitches;
    }

    bool ceilings_changed_this_week()
    {
        const BATTING_RATING_SET batting = player.second_batting_talent;
        const PITCHING_RATING_SET pitching = player.second_pitching_talent;
        const PITCH_SET pitches = player.second_pitches_talent;
        // Must come before the check, so that changes to the player or league made by a test since
        // the last week reach the context.
        compute_coaching_influence(&player);
        check_breakout_and_bust();
        return !(batting == player.second_batting_talent && pitching == player.second_pitching_talent &&
                 pitches == player.second_pitches_talent);
    }

    // Weeks with a changed ceiling, the ceilings reset after each.
    int changed_weeks(int weeks)
    {
        int changed = 0;
        for (int week = 0; week < weeks; ++week) {
            if (ceilings_changed_this_week()) {
                ++changed;
                // Without the reset, ceilings would drift over thousands of weeks and later weeks
                // would start from other values than the first.
                set_ceilings(120);
            }
        }
        return changed;
    }

    LEAGUE *league = nullptr;
    PLAYER player;
};

TEST_F(DevelopmentCeilings, OnlyHealthyPlayersInSeasonBreakOutOrBust)
{
    player.experience = 0;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(changed_weeks(3000), 0);
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    player.injury_is_injured = 1;
    EXPECT_EQ(changed_weeks(3000), 0);
    player.injury_is_injured = 0;
    // The injury flag is already cleared here, so days left on the disabled list must block the
    // draw by themselves.
    player.injury_dl_left = 10;
    EXPECT_EQ(changed_weeks(3000), 0);
    player.injury_dl_left = 0;
    // The same number of weeks now gives changes, which shows that the zeros above came from the
    // conditions and not from too few draws.
    EXPECT_GT(changed_weeks(3000), 0);
}

TEST_F(DevelopmentCeilings, RookiesChangeFarMoreOftenThanVeterans)
{
    player.experience = 0;   // u 92, w 88
    const int rookie = changed_weeks(20000);
    player.experience = 6;   // u 12, w 8
    const int veteran = changed_weeks(20000);
    // Guards the ratio below, which a single rookie change against no veteran change would already
    // satisfy.
    EXPECT_GT(rookie, 100);
    EXPECT_GT(rookie, 5 * veteran);
}

TEST_F(DevelopmentCeilings, AStarAtTwiceHisPositionsAverageGainsNothing)
{
    // Exactly twice the position's average of 100; one point less, further down, must lift the
    // block.
    player.values.overall_value = 200;
    compute_coaching_influence(&player);
    for (int i = 0; i < 200; ++i)
        raise_development_ceilings(true);
    EXPECT_EQ(player.second_batting_talent.gap, 120);
    EXPECT_EQ(player.second_batting_talent.power, 120);
    EXPECT_EQ(player.second_batting_talent.eye, 120);

    // The context is not computed again, so the raises below only work if the limit is read from
    // the player at each call.
    player.values.overall_value = 199;
    for (int i = 0; i < 200; ++i)
        raise_development_ceilings(true);
    EXPECT_GT(player.second_batting_talent.gap, 120);
    // However many breakouts follow, the ceiling may end at most 100 above its start of 120.
    EXPECT_LE(player.second_batting_talent.power, 220);
    EXPECT_LE(player.second_batting_talent.eye, 220);
}

TEST_F(DevelopmentCeilings, BustsKeepCeilingsAtOneAndHalveAPitchAtMost)
{
    player.position = POSITION_PITCHER;
    player.role = 12;
    compute_coaching_influence(&player);
    // If the bust fell on batting instead, the pitching ceilings would stay at 120 and the checks
    // below would pass without testing anything.
    ASSERT_TRUE(development_context().develop_pitching);
    lower_development_ceilings(true, false);
    // Half of 120 is the lowest that one severe bust may leave.
    for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP})
        EXPECT_GE(player.second_pitches_talent[pitch], 60);
    EXPECT_GE(player.second_pitching_talent.control, 60);
    EXPECT_GE(player.second_pitching_talent.movement, 60);

    for (int i = 0; i < 300; ++i) {
        // The first argument makes the bust severe and the second marks it as caused by an injury;
        // the two patterns together cover all four combinations.
        lower_development_ceilings(i % 2 == 0, i % 3 == 0);
        // The new position takes effect through the next line and so steers the following pass,
        // which lets the busts alternate between pitching and batting.
        player.position = i % 2 ? POSITION_PITCHER : 5;
        compute_coaching_influence(&player);
    }
    // The braces widen the ratings to int, since the list needs a single element type.
    for (int ceiling : {int{player.second_batting_talent.babip}, int{player.second_batting_talent.gap},
                        int{player.second_batting_talent.power}, int{player.second_batting_talent.eye},
                        int{player.second_batting_talent.strikeouts}, int{player.second_pitching_talent.control},
                        int{player.second_pitching_talent.movement},
                        int{player.second_pitches_talent[PITCH::FASTBALL]}})
        EXPECT_GE(ceiling, 1);
    EXPECT_EQ(player.second_pitches_talent[PITCH::SINKER], 0);   // not thrown, not touched
}

// A breakout or a bust the week's draw or a storyline gives is a line of
// the player's team's development log; one an injury causes, a capped
// star's breakout and a player of no team leave none.
TEST_F(DevelopmentCeilings, BreakoutsAndBustsAreLinesOfTheTeamsDevelopmentLog)
{
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
    player.player_id = 7;
    // Takes the lines waiting in the cache and empties it, so a second call returns only what was
    // written since the first.
    const auto lines = [] {
        std::vector<std::pair<int32_t, std::string>> taken;
        const TXT_FILE_CACHE &cache = *app_state.txt_file_cache;
        for (int32_t i = 0; i < cache.next_index(); ++i)
            if (const TXT_FILE_CACHE_ITEM *item = cache.item(i); item->file_type != TXT_FILE_EMPTY_TEXT) {
                const std::string text = item->line_buffer.get();
                // Packs owner and file type into one number, so team 1 gives 100 plus the type.
                // The text up to the first tab is dropped.
                taken.emplace_back(item->owner_id * 100 + item->file_type, text.substr(text.find('\t') + 1));
            }
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
        return taken;
    };
    compute_coaching_influence(&player);
    raise_development_ceilings(true);
    lower_development_ceilings(false, false);
    auto told = lines();
    // One line for the breakout and one for the bust, in the order of the calls.
    ASSERT_EQ(told.size(), 2u);
    // The owner is team 1 and not player 7, so the line belongs to the team's log.
    EXPECT_EQ(told[0].first, 100 + TXT_FILE_TEAM_DEVELOPMENT);
    EXPECT_EQ(told[0].second.find("CF <a href=\"../players/player_7.html\">"), 0u) << told[0].second;
    EXPECT_NE(told[0].second.find("</a> has broken out at the plate.\n"), std::string::npos) << told[0].second;
    EXPECT_NE(told[1].second.find("</a> has taken a step back at the plate.\n"), std::string::npos)
        << told[1].second;

    lower_development_ceilings(true, true);   // an injury's: told with the injury
    player.values.overall_value = 200;        // twice the average: gains nothing
    raise_development_ceilings(false);
    // Back below the limit, so that the missing team is the only reason left for the last breakout
    // to leave no line.
    player.values.overall_value = 90;
    player.team_id = 0;                       // nobody's development log
    raise_development_ceilings(false);
    EXPECT_TRUE(lines().empty());
    app_state.txt_file_cache.reset();
}

TEST_F(DevelopmentCeilings, ASevereBustSetsPendingStaminaAndVelocity)
{
    player.position = POSITION_PITCHER;
    player.true_pitching_ratings.misc.stamina = 100;
    player.true_pitching_ratings.misc.velocity = 16;
    compute_coaching_influence(&player);
    // Severe and not from an injury. Stamina 100 must leave 70 pending and velocity 16 must leave
    // 14.
    lower_development_ceilings(true, false);
    EXPECT_EQ(player.aux_3, 70);   // stamina to restore
    EXPECT_EQ(player.aux_4, 14);   // velocity to restore
}

TEST_F(DevelopmentCeilings, ANewPitchIsOneHeDoesNotThrowAndNeverTheKnuckleball)
{
    // A reference to the player's own set, so pitches added below are seen by the next choice
    // without computing the context again.
    PITCH_SET &pitches = player.true_pitching_ratings.pitches;
    compute_coaching_influence(&player);
    for (int i = 0; i < 500; ++i) {
        const std::optional<PITCH> pitch = choose_new_pitch();
        // An empty result means that no pitch is left to learn, which must not happen while
        // several are still at 0.
        ASSERT_TRUE(pitch);
        EXPECT_EQ(pitches[*pitch], 0);
        EXPECT_NE(*pitch, PITCH::KNUCKLEBALL);
    }
    // With the three he already throws, this leaves just the knuckle curve and the knuckleball at
    // 0.
    for (PITCH pitch : {PITCH::CURVEBALL, PITCH::SINKER, PITCH::SPLITTER, PITCH::CUTTER, PITCH::FORKBALL,
                        PITCH::SCREWBALL, PITCH::CIRCLECHANGE})
        pitches[pitch] = 50;
    // Repeated because the choice is random: a knuckleball with an even chance would hardly stay
    // away for 50 draws.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(choose_new_pitch(), PITCH::KNUCKLECURVE);
    pitches[PITCH::KNUCKLECURVE] = 50;
    // The knuckleball is still not thrown, yet the result must be empty and not fall back on it.
    EXPECT_FALSE(choose_new_pitch());
}

}   // namespace
