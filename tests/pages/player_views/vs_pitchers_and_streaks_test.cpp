// vs_pitchers_and_streaks_test.cpp - "Batting vs. Pitchers" (order by name,
// teams, averages, gone pitchers) and the two streak views (sections,
// length texts, league order, the upper half, the kinds of each view).
#include "pages/player_views/streaks_view.h"
#include "pages/player_views/vs_pitchers_view.h"

#include "log_views_fixture.h"
#include "model/people/at_bat_lines.h"
#include "model/people/small_player_records.h"

namespace {

class VersusPitchersTest : public LogViewsTest {
protected:
    void SetUp() override
    {
        LogViewsTest::SetUp();
        batter = &roster_player(AWAY_TEAM, 14);
    }
    // Renames a home roster player and returns the player itself, so a test can go on to change
    // the team or the retired mark and read the id.
    PLAYER &pitcher_named(int slot, const char *first, const char *last)
    {
        PLAYER &pitcher = roster_player(HOME_TEAM, slot);
        pitcher.set_first_name(&database, first);
        pitcher.set_last_name(&database, last);
        return pitcher;
    }
    // The counts are single bytes, so 255 is the most a line can hold; the free agent's line below
    // uses that limit.
    void faced(int32_t pitcher_id, uint8_t ab, uint8_t h, uint8_t hr)
    {
        auto line = std::make_unique<INDIVIDUAL_BATTING_STATS>();
        line->opponent_id = pitcher_id;
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        batter->batter_vs_pitcher_lines.add(std::move(line));
    }
    PLAYER *batter = nullptr;
};

class StreaksTest : public LogViewsTest {
protected:
    // All streaks start on the same day, so the start date can't explain the order of the rows.
    // The end date is set just for ended ones, and has_ended picks the section.
    void streak(PLAYER &player, int32_t league_id, uint8_t kind, uint8_t length, bool ended)
    {
        auto made = std::make_unique<PLAYER_STREAK>();
        made->league_id = league_id;
        made->streak_id = kind;
        made->value = length;
        made->has_ended = ended ? 1 : 0;
        made->started.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(SEASON), CALENDAR_DAY(9));
        if (ended)
            made->ended.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
        player.streaks.add(std::move(made));
    }
};

}   // namespace

TEST_F(VersusPitchersTest, PitchersSortByNameWithTheirTeamsAndAveragesAndTheOrderStays)
{
    // Two pitchers named Berg show that the first name decides after the last name. The two named
    // Dan Able tie on both, and then the higher id comes first.
    PLAYER &anna = pitcher_named(1, "Anna", "Berg");
    PLAYER &carl = pitcher_named(2, "Carl", "Berg");
    PLAYER &first_twin = pitcher_named(3, "Dan", "Able");
    PLAYER &second_twin = pitcher_named(4, "Dan", "Able");
    PLAYER &retired = pitcher_named(5, "Eli", "Zorn");
    // Retired and free agent both have team 0; the retired mark is what tells the two texts apart.
    retired.retired = 1;
    retired.team_id = 0;
    PLAYER &free_agent = pitcher_named(6, "Finn", "Young");
    free_agent.team_id = 0;
    faced(carl.player_id, 10, 3, 1);
    faced(retired.player_id, 0, 0, 0);      // walked every time
    faced(anna.player_id, 4, 4, 2);
    // No player has this id, so the line gets no row: seven lines are added, but six pitchers are
    // listed.
    faced(9999, 5, 1, 0);                    // no longer in the table
    faced(first_twin.player_id, 2, 0, 0);
    faced(free_agent.player_id, 255, 200, 30);
    faced(second_twin.player_id, 1, 1, 0);
    show_page(8, batter->player_id, false);
    const std::string home_name = database.get_team_name(HOME_TEAM, true).c_str();
    // The average is hits over at-bats, 200/255 = .784. No hits in two at-bats gives .000, but no
    // at-bats at all leaves the cell empty, since there is nothing to divide by.
    EXPECT_EQ(grid_rows(6), (std::vector<std::string>{
                                "Opponent|Current Team|AB|H|HR|AVG",
                                "Dan Able|" + home_name + "|1|1|0|1.000",   // the higher id first
                                "Dan Able|" + home_name + "|2|0|0|.000",
                                "Anna Berg|" + home_name + "|4|4|2|1.000",
                                "Carl Berg|" + home_name + "|10|3|1|.300",
                                "Finn Young|Free Agent|255|200|30|.784",
                                "Eli Zorn|Retired|0|0|0|",
                            }));
    const WM_GRID &grid = *view_grid();
    // Row 3 is Anna Berg, after the headings and the two Ables. Her team cell and her name cell
    // are both buttons, which carry the team's id and her own id in extra.
    EXPECT_EQ(grid.get_cell_button(3, 1)->user_data, -1004);
    EXPECT_EQ(grid.get_cell_button(3, 1)->extra, HOME_TEAM);
    EXPECT_EQ(grid.get_cell_button(3, 0)->user_data, -1005);
    EXPECT_EQ(grid.get_cell_button(3, 0)->extra, anna.player_id);
    EXPECT_EQ(grid.get_cell_button(5, 1), nullptr) << "a free agent's team is plain text";
    // This line was added last and is now first: the view sorts the player's own list, not a copy
    // of it.
    EXPECT_EQ(batter->batter_vs_pitcher_lines.get(0)->opponent_id, second_twin.player_id) << "sorted in his record";

    batter->batter_vs_pitcher_lines.clear();
    show_page(8, batter->player_id, false);
    EXPECT_EQ(grid_rows(6).size(), 1u) << "never batted: the headings alone";
}

TEST_F(StreaksTest, ActiveAndEndedSectionsByLeagueWithTheirLengthTexts)
{
    PLAYER &batter = roster_player(AWAY_TEAM, 14);
    // The longest streak is added first but has to come last in its section. League decides before
    // kind, so kind 0 of league 7 stands below kind 2 of LEAGUE_ID.
    streak(batter, 7, 0, 12, false);
    streak(batter, LEAGUE_ID, 2, 1, false);
    streak(batter, LEAGUE_ID, 0, 3, false);
    streak(batter, LEAGUE_ID, 5, 4, false);   // a pitching kind: not here
    streak(batter, LEAGUE_ID, 1, 9, true);
    streak(batter, LEAGUE_ID, 9, 9, true);    // no such kind
    show_page(9, batter.player_id, false);
    EXPECT_EQ(grid_rows(5), (std::vector<std::string>{
                                "ACTIVE STREAKS|<none>|<none>|<none>|<none>",
                                "Streak Type|Streak|League|Started|<none>",
                                "Hitting Streak|3 Games|Engine League|04/09/2026|<none>",
                                "Home Run Streak|1 Game|Engine League|04/09/2026|<none>",
                                "Hitting Streak|12 Games| |04/09/2026|<none>",
                                "ENDED STREAKS|<none>|<none>|<none>|<none>",
                                "Streak Type|Streak|League|Started|Ended",
                                "Scoring Streak|9 Games|Engine League|04/09/2026|05/01/2026",
                            }));
    // The first streak added was the one of league 7. Finding LEAGUE_ID here shows that his own
    // list was put in the new order.
    EXPECT_EQ(batter.streaks.get(0)->streak_id, 0) << "the sort stays in his record";
    EXPECT_EQ(batter.streaks.get(0)->league_id, LEAGUE_ID);
    const WM_GRID &grid = *view_grid();
    // Measured from the top of the content area, the bottom edge of the grid may reach half its
    // height at most.
    EXPECT_LE(grid.y + grid.height - content()->y, content()->height / 2) << "the upper half only";
}

TEST_F(StreaksTest, ThePitchingViewShowsItsKindsAndAPlayerWithoutStreaksTheHeadings)
{
    PLAYER &pitcher = roster_player(AWAY_TEAM, 3);
    // The player has no streaks yet, and both sections still keep their title and headings.
    show_page(14, pitcher.player_id, false);
    EXPECT_EQ(grid_rows(5), (std::vector<std::string>{
                                "ACTIVE STREAKS|<none>|<none>|<none>|<none>",
                                "Streak Type|Streak|League|Started|<none>",
                                "ENDED STREAKS|<none>|<none>|<none>|<none>",
                                "Streak Type|Streak|League|Started|Ended",
                            }));
    streak(pitcher, LEAGUE_ID, 0, 5, false);   // a batting kind: not here
    streak(pitcher, LEAGUE_ID, 4, 7, false);
    streak(pitcher, LEAGUE_ID, 5, 3, true);
    streak(pitcher, LEAGUE_ID, 7, 1, false);
    show_page(14, pitcher.player_id, false);
    // Four columns are enough here, as the end date is left out. The seven rows are two for each
    // section's head, two active streaks and one that ended.
    const std::vector<std::string> rows = grid_rows(4);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], "Saves Streak|7 Opportunities|Engine League|04/09/2026");
    EXPECT_EQ(rows[3], "Undefeated Streak|1 Game|Engine League|04/09/2026");
    EXPECT_EQ(rows[6], "Winning Streak|3 Decisions|Engine League|04/09/2026");
}

TEST(StreakTexts, LengthsReadInTheirKindsUnit)
{
    // Kind 4 counts opportunities, 5 and 6 decisions, and 0, 3 and 7 games. A length of 0 reads as
    // "1 Game", the same as 1; from 2 on the plural is used, with "Opportunity" becoming
    // "Opportunities".
    struct CASE {
        int kind, length;
        const char *text;
    } cases[] = {{0, 0, "1 Game"}, {0, 1, "1 Game"},  {3, 12, "12 Games"}, {4, 1, "1 Opportunity"},
                 {4, 7, "7 Opportunities"}, {6, 3, "3 Decisions"}, {5, 1, "1 Decision"}, {7, 255, "255 Games"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(streak_length_text(c.kind, c.length), c.text);
    }
}
