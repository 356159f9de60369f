// storyline_effects_test.cpp - what a published article does to its team
// and its player: the clamps, the injury, the retirement, the suspension
// with its texts and mail, the ratings and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/leagues/league.h"
#include "model/people/person_links.h"
#include "model/world/world.h"
#include "story_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Applies hand-made story consequences to a fixture's player and team and checks the fields, texts
// and mail that result. A test fills a STORYLINE_CONSEQUENCES and passes it to apply, which sets
// the engine's consequences, person and team before running the step. Changes stay in the database
// for the rest of the test, so a second apply works on what the first one left. Several tests use
// this: they flip one switch between two calls, so a different result can come only from that
// switch.
class StorylineEffects : public StoryLeagueFixture {
protected:
    // The article state as a start leaves it for the player and his team.
    void apply(const STORYLINE_CONSEQUENCES &what, TEAM *team = nullptr)
    {
        // The engine is given a pointer, so the consequences must live until the step returns. A
        // temporary passed to apply does, since it lasts until the calling statement ends.
        engine->current_consequences = const_cast<STORYLINE_CONSEQUENCES *>(&what);
        engine->first_person_subject = player;
        // Without a team the player's team_id is looked up here, at call time, so a test that
        // changes team_id first also changes the team.
        engine->first_team_subject = team ? team : database.get_team(player->team_id);
        engine->apply_storyline_consequences(&database);
    }
    STORYLINE_CONSEQUENCES what;
};

TEST_F(StorylineEffects, TeamValuesStayWithinTheirRanges)
{
    // The starting values lie close to their limits: -85 - 30 would be -115 and stops at -100, 18
    // + 5 would be 23 and stops at 20, 4 - 9 would be -5 and stops at 1.
    top->finances.fan_modifier = -85;
    top->finances.market = 18;
    top->finances.fan_loyalty = 4;
    what.fan_interest_modifier = -30;
    what.market_size_modifier = 5;
    what.fan_loyalty_modifier = -9;
    what.team_focus_changes = true;
    apply(what);
    EXPECT_EQ(top->finances.fan_modifier, -100);
    EXPECT_EQ(top->finances.market, 20);
    EXPECT_EQ(top->finances.fan_loyalty, 1);
    EXPECT_EQ(top->team_focus, 1);
    EXPECT_EQ(top->team_focus_changed, 1);

    top->team_focus = 2;   // an article without a focus leaves it
    top->team_focus_changed = 0;
    apply(STORYLINE_CONSEQUENCES());
    EXPECT_EQ(top->team_focus, 2);
    EXPECT_EQ(top->team_focus_changed, 0);
}

TEST_F(StorylineEffects, AMoraleChangeAloneWritesNothingElse)
{
    player->morale = 40;
    // A whole copy is compared afterwards, so a change to any rating that the comparison covers
    // fails the test.
    const BATTING_RATINGS batting = player->true_batting_ratings;
    what.morale_modifier = 10;
    apply(what);
    EXPECT_EQ(player->morale, 50);
    EXPECT_EQ(player->true_batting_ratings, batting);
    EXPECT_EQ(player->is_suspended, 0);
    EXPECT_EQ(player->injury_is_injured, 0);
    EXPECT_TRUE(take_buffered_txt_lines().empty());
    expect_none_posted();
}

TEST_F(StorylineEffects, ASuspensionIsToldAndMailedOnlyToAHumanClub)
{
    what.suspension_games = 5;
    apply(what);
    EXPECT_EQ(player->is_suspended, 1);
    EXPECT_EQ(player->suspension_games, 5);
    const auto lines = take_buffered_txt_lines();
    const auto has = [&lines](const std::string &text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const BUFFERED_TXT_LINE &line) { return line.text.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("]Was suspended for 5 games."));
    EXPECT_TRUE(has(std::string(get_person_html_link(*player).c_str()) + " got suspended for 5 games."));
    expect_none_posted();   // the club is not run by a human

    // Only the club's flag changes before the second call. The player is still suspended from the
    // first one, and that does not hold the mail back.
    top->human_team = 1;
    apply(what);
    EXPECT_NE(subject(posted()).find("Suspended"), std::string::npos);
}

TEST_F(StorylineEffects, InjuriesFollowTheSwitchAndHistoricalCareersGoOn)
{
    what.injury = 1;
    what.injury_length = 30;
    what.career_ending_injury = 1;
    what.injury_description.set("torn knee");
    database.world->injuries_enabled = 0;
    apply(what);
    EXPECT_EQ(player->injury_is_injured, 0);

    database.world->injuries_enabled = 1;
    // Both league flags are needed for the historical case: the career goes on and the 30 days
    // asked for become 400. Clearing use_historical_transactions alone, further down, brings back
    // the career-ending injury and its 30 days, replacing the 400.
    league->historical_league = 1;
    league->use_historical_transactions = 1;
    apply(what);
    EXPECT_EQ(player->injury_is_injured, 1);
    EXPECT_EQ(player->injury_career_ending, 0);
    EXPECT_EQ(player->injury_left, 400);
    EXPECT_EQ(player->injury_length, 400);
    EXPECT_STREQ(player->injury_text.c_str(), "torn knee");

    league->use_historical_transactions = 0;
    apply(what);
    EXPECT_EQ(player->injury_career_ending, 1);
    EXPECT_EQ(player->injury_left, 30);
}

TEST_F(StorylineEffects, RatingsScaleOrStepWithinTheirLimits)
{
    // Fielding is scaled: 180 becomes 198, a tenth more, while 205 would pass its limit and is
    // left alone instead of being cut. Control is stepped and clamped: 240 + 20 stops at 250 and
    // 100 + 20 gives 120. Greed, 5 - 30, stops at 1.
    player->true_fielding_ratings.infield_range = 180;
    player->true_fielding_ratings.outfield_arm = 205;
    player->true_pitching_ratings.overall.control = 240;
    player->true_pitching_ratings.talent.control = 100;
    player->personality_greed = 5;
    what.defense_modifier = 50;
    what.control_modifier = 20;
    what.greed_modifier = -30;
    apply(what);
    EXPECT_EQ(player->true_fielding_ratings.infield_range, 198);
    EXPECT_EQ(player->true_fielding_ratings.outfield_arm, 205);   // 226 would be too high
    EXPECT_EQ(player->true_pitching_ratings.overall.control, 250);
    EXPECT_EQ(player->true_pitching_ratings.talent.control, 120);
    EXPECT_EQ(player->personality_greed, 1);
}

TEST_F(StorylineEffects, APlayerWithoutATeamRetiresWithoutATransaction)
{
    player->team_id = 0;
    player->organization_id = 0;
    // The player is listed twice, so the list ends up empty only if retiring removes every entry
    // and not just the first.
    database.active_players = {player, player};
    what.retirement = 1;
    apply(what, nullptr);
    EXPECT_EQ(player->retired, 1);
    EXPECT_EQ(player->retirement_year, 2031);
    EXPECT_TRUE(database.active_players.empty());
    EXPECT_EQ(league->transactions.count(), 0);
}

TEST_F(StorylineEffects, TheTradingBlockAndReleaseWaitForTheComputersDecisions)
{
    player->organization_id = TOP_TEAM;
    what.placed_on_trading_block = true;
    top->human_team = 1;   // the manager decides himself
    apply(what);
    EXPECT_EQ(player->trade_status, 0);
    top->human_team = 0;
    apply(what);
    EXPECT_EQ(player->trade_status, 2);
}

}  // namespace
