// focus_test.cpp - a computer team's focus from the standings and the age of
// its roster, announced, latched, and swept into its trading block.
#include "ai/trades/focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/ai_finances.h"
#include "support/money_league.h"

namespace {

// Each test gives one computer team a roster age and a place in the standings, calls
// set_team_focus and reads back the focus, the changed flag and the news. The fixture's team
// starts Neutral with 54 games played in a league averaging 28 years, so 36 counts as old and 24
// as young. A change sets team_focus_changed, which blocks further unforced changes, so tests that
// judge a team again clear the flag first.
class Focus : public MoneyFixture {
protected:
    Focus()
    {
        major->avg_rating_age = 28.0;
        top->g = 54;
        top->finances.budget = 0;   // it can pay nobody's demand
        install_empty_txt_file_cache();
    }
    // Seven players of the active roster born on today's date, each that
    // old, and some aged 34 among the best of them.
    void roster_of(int16_t age, int old_stars = 0)
    {
        // Emptying the slots drops the players of an earlier call, who would otherwise still count
        // in the age when a table test builds a roster per row.
        for (int32_t &slot : top->active_roster)
            slot = 0;
        for (int i = 0; i < 7; ++i) {
            PLAYER *player = player_on(top, "Age");
            // The 27.5 against 28 case below holds only if the team's age comes to exactly 28,
            // with no part of a year added.
            player->date_of_birth = loaded.world->current_date;
            player->age = i < old_stars ? 34 : age;
            player->values.overall_value = static_cast<int16_t>(i < old_stars ? 80 : 50);
        }
    }
    void standing(double games_behind, double wild_card_games_behind)
    {
        top->gb = games_behind;
        top->sort_value = wild_card_games_behind;
    }
    std::string announcement(const char *text) const
    {
        return std::string("The ") + top->get_html_link(true).c_str() + text;
    }
};

TEST_F(Focus, InstalledForTheLeaguesSteps)
{
    EXPECT_EQ(ai_finance_link.set_team_focus, &set_team_focus);
}

TEST_F(Focus, AHumanRunTeamKeepsItsFocus)
{
    top->human_team = 1;
    roster_of(36);
    standing(20, 20);
    // 36 years old and 20 games out would make a computer team rebuild, and even the forced call
    // must leave a human's team alone.
    for (bool forced : {false, true}) {
        set_team_focus(top, forced);
        EXPECT_EQ(top->team_focus, TEAM_FOCUS_NEUTRAL);
        EXPECT_FALSE(top->team_focus_changed);
    }
}

TEST_F(Focus, ATeamIsJudgedOnlyAfterAThirdOfItsSchedule)
{
    roster_of(36);
    standing(1, 1);
    // Age and standing already call for Win Now, so the game count alone holds the team back. The
    // refused call must not set the changed flag either, or the second call at 54 games would be
    // blocked.
    top->g = 53;
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_NEUTRAL);
    top->g = 54;
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_WIN_NOW);
}

TEST_F(Focus, FarOutAndCloseByTheDivisionAndTheWildCard)
{
    struct CASE {
        uint16_t wild_cards;
        double games_behind;
        double wild_card_games_behind;
        int16_t age;
        uint8_t focus;
    };
    // The rows sit on the limits: 8.0 games behind is far out and 7.9 is not, while with a wild
    // card the step from 5.5 to 6.0 alone turns Neutral into Rebuilding.
    const CASE cases[] = {
        {0, 8.0, 0.0, 36, TEAM_FOCUS_REBUILDING},   // without wild cards GB alone is far enough out
        {0, 7.9, 9.0, 36, TEAM_FOCUS_NEUTRAL},
        {0, 4.0, 1.0, 36, TEAM_FOCUS_NEUTRAL},      // ...and only GB makes it close
        {0, 3.0, 9.0, 36, TEAM_FOCUS_WIN_NOW},
        {1, 10.0, 5.5, 36, TEAM_FOCUS_NEUTRAL},     // neither far out nor close
        {1, 10.0, 6.0, 36, TEAM_FOCUS_REBUILDING},
        {1, 12.0, 2.0, 36, TEAM_FOCUS_WIN_NOW},     // close through the wild card
        {1, 12.0, 2.0, 24, TEAM_FOCUS_NEUTRAL},     // young: no reason to push
        {0, 20.0, 20.0, 24, TEAM_FOCUS_NEUTRAL},    // far out but young: no rebuild, and not close
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.wild_cards << " " << entry.games_behind << " "
                                        << entry.wild_card_games_behind << " " << entry.age);
        major->num_wild_cards = entry.wild_cards;
        roster_of(entry.age);
        standing(entry.games_behind, entry.wild_card_games_behind);
        // Without this reset the first row that changes the focus would latch it for the rows
        // after it.
        top->team_focus = TEAM_FOCUS_NEUTRAL;
        top->team_focus_changed = 0;
        set_team_focus(top, false);
        EXPECT_EQ(top->team_focus, entry.focus);
        // The flag must be exactly 1 after a change and stay 0 when the verdict is Neutral, so an
        // unchanged team can still be judged later in the season.
        EXPECT_EQ(top->team_focus_changed, entry.focus != TEAM_FOCUS_NEUTRAL);
    }
}

TEST_F(Focus, AgeOrAnOldCoreMakesACloseTeamWinNow)
{
    struct CASE {
        const char *what;
        double league_age;
        int16_t age;
        int old_stars;
        uint8_t focus;
    };
    // Three stars of 34 among four players of 24 average 198 / 7, about 28.3, still under the
    // league's 30. That row can reach Win Now only through its old core, and two stars are not
    // enough.
    const CASE cases[] = {
        {"half a year above the league's average is not yet aging", 27.5, 28, 0, TEAM_FOCUS_NEUTRAL},
        {"a little more is", 27.4, 28, 0, TEAM_FOCUS_WIN_NOW},
        {"a young team with three old stars", 30.0, 24, 3, TEAM_FOCUS_WIN_NOW},
        {"a young team with two", 30.0, 24, 2, TEAM_FOCUS_NEUTRAL},
    };
    standing(2, 9);
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        major->avg_rating_age = entry.league_age;
        roster_of(entry.age, entry.old_stars);
        top->team_focus = TEAM_FOCUS_NEUTRAL;
        top->team_focus_changed = 0;
        set_team_focus(top, false);
        EXPECT_EQ(top->team_focus, entry.focus);
    }
}

TEST_F(Focus, OneChangeASeasonUnlessForcedAtItsEnd)
{
    roster_of(36);
    standing(1, 1);
    set_team_focus(top, false);
    ASSERT_EQ(top->team_focus, TEAM_FOCUS_WIN_NOW);
    // Fifteen games out no longer fits Win Now, so only the changed flag can keep the focus where
    // it is.
    standing(15, 15);
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_WIN_NOW);   // latched
    major->league_state = LEAGUE_STATE_OFFSEASON;
    // Forcing gets past the flag but still moves one step: an old team this far out would rebuild
    // from Neutral, yet from Win Now it stops at Neutral.
    set_team_focus(top, true);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_NEUTRAL);   // never straight to rebuilding
    EXPECT_TRUE(top->team_focus_changed);

    // Past the deadline or outside the regular season nothing is judged.
    top->team_focus_changed = 0;
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The team is Neutral, old and 15 games out, so either call would make it rebuild if it were
    // judged. One check at the end serves both, as a change made by the first call would still
    // show.
    major->trading_deadline = 1;
    set_team_focus(top, false);
    major->trading_deadline = 0;
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_NEUTRAL);
}

TEST_F(Focus, RebuildingIsAnnouncedAndPutsTheUnpaidOnTheBlock)
{
    roster_of(36);
    PLAYER *expiring = player_on(top, "Expiring");
    expiring->contract.years = 1;
    expiring->contract.salary[0] = 3000000;
    expiring->mlb_service_years = 8;
    expiring->age = 36;
    expiring->date_of_birth = loaded.world->current_date;
    // The lines taken here are dropped, so that news from the set-up cannot disturb the exact
    // count of two below.
    take_buffered_txt_lines();
    standing(12, 12);
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, 2);
    EXPECT_EQ(expiring->trade_status, 2);
    const std::vector<std::string> news = news_lines(TXT_FILE_TEAM_NEWS, top->team_id);
    ASSERT_EQ(news.size(), 2u);
    // Leaving Neutral names only the new focus, while the return below names both the old and the
    // new one. The announcement comes before the line about the block.
    EXPECT_EQ(news[0], announcement(" have announced that they set their team focus to 'Rebulding'"));
    EXPECT_EQ(news[1], std::string("Put ") + expiring->get_html_link().c_str() + " on the trading block.");

    top->team_focus_changed = 0;
    // Two games out with an old roster means Win Now when starting from Neutral, but a rebuilding
    // team goes back to Neutral first, and its player comes off the block.
    standing(2, 12);
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_NEUTRAL);
    EXPECT_EQ(expiring->trade_status, 0);
    const std::vector<std::string> back = news_lines(TXT_FILE_TEAM_NEWS, top->team_id);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], announcement(" have announced that they set their team focus from 'Rebuilding' to 'Neutral'"));
    EXPECT_EQ(back[1], std::string("Removed ") + expiring->get_html_link().c_str() + " from the trading block.");
}

TEST_F(Focus, AWinNowTeamFarOutReturnsToNeutral)
{
    roster_of(24);
    // Setting the focus directly leaves the changed flag clear, so the call below is free to judge
    // the team. No player's block status changes, hence a single news line.
    top->team_focus = TEAM_FOCUS_WIN_NOW;
    standing(8, 0);
    set_team_focus(top, false);
    EXPECT_EQ(top->team_focus, TEAM_FOCUS_NEUTRAL);
    const std::vector<std::string> news = news_lines(TXT_FILE_TEAM_NEWS, top->team_id);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0], announcement(" have announced that they set their team focus from 'Win Now' to 'Neutral'"));
}

} // namespace
