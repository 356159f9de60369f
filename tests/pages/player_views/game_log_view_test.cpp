// game_log_view_test.cpp - the batting and pitching game logs: one row per
// game still in the schedule, running figures per level and game type, the
// game score of a start and the decision texts, and a result link that
// leaves the game screen where it is.
#include "pages/player_views/game_log_view.h"

#include "log_views_fixture.h"

namespace {

// Builds finished games and stat lines by hand, opens the player's profile over them and compares
// the grid, read back as text, with figures worked out in advance. A game goes into the schedule
// first, because bat and pitch tie their lines to it through the game id. Lines must be in place
// before show_page, which builds the page from them. The last test needs no page and calls the
// decision text and game score functions directly.
class GameLogViewTest : public LogViewsTest {
protected:
    SCHEDULED_GAME &game_of(int16_t type, int day, int32_t home, int runs_home, int runs_away)
    {
        SCHEDULED_GAME &made = add_game(type, 5, day);
        made.home_team = home;
        // The opponent is whichever of the two fixture teams is not at home, so a game for
        // AWAY_TEAM's player is a road game when home is HOME_TEAM. Index 1 of the runs is the
        // home side, index 0 the visitors.
        made.away_team = home == HOME_TEAM ? AWAY_TEAM : HOME_TEAM;
        made.runs1 = static_cast<uint8_t>(runs_home);
        made.runs0 = static_cast<uint8_t>(runs_away);
        made.played = 1;
        return made;
    }
    void bat(PLAYER &batter, int32_t game_id, int ab, int h)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = game_id;
        line->team_id = batter.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->ab = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        // Plate appearances equal at-bats, so there are no walks and OBP must come out equal to
        // AVG in the expected rows.
        line->pa = static_cast<int16_t>(ab);
        line->g = 1;
        batter.game_batting_lines.add(std::move(line));
    }
    BASIC_PITCHING_STATS &pitch(PLAYER &pitcher, int32_t game_id)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = game_id;
        line->team_id = pitcher.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->g = 1;
        // The reference is taken before the move, as line is null afterwards. Callers fill in the
        // remaining figures through it, before the page is shown.
        BASIC_PITCHING_STATS &kept = *line;
        pitcher.game_pitching_lines.add(std::move(line));
        return kept;
    }
};

}   // namespace

TEST_F(GameLogViewTest, APlayerWithoutGamesShowsTheHeadingsAlone)
{
    // Roster slot 14 serves as the batter and slot 0 as the pitcher; the two views have different
    // headings but 17 columns each.
    const int32_t batter = roster_player(AWAY_TEAM, 14).player_id;
    show_page(7, batter, false);
    EXPECT_EQ(grid_rows(17), std::vector<std::string>{"Date|Opp|Result|AB|R|H|2B|3B|HR|RBI|BB|K|SB|AVG|OBP|SLG|OPS"});
    EXPECT_EQ(view_grid()->x - content()->x, page()->view_x + 1) << "inside its frame";
    show_page(13, roster_player(AWAY_TEAM, 0).player_id, false);
    EXPECT_EQ(grid_rows(17), std::vector<std::string>{"Date|Opp|Result|IP|H|R|ER|HR|BB|K|GB|FB|BF|PI|GSC|DEC|ERA"});
}

TEST_F(GameLogViewTest, RoadAndHomeGamesRunPerGameTypeAndAGoneGameLeavesNoRow)
{
    PLAYER &batter = roster_player(AWAY_TEAM, 14);
    const SCHEDULED_GAME &road = game_of(GT_REGULAR, 1, HOME_TEAM, 3, 5);
    const SCHEDULED_GAME &spring = game_of(GT_SPRING, 2, HOME_TEAM, 1, 0);
    const SCHEDULED_GAME &home = game_of(GT_REGULAR, 3, AWAY_TEAM, 3, 3);
    bat(batter, road.game_id, 4, 2);
    bat(batter, spring.game_id, 2, 2);
    bat(batter, 999, 5, 5);   // past the schedule
    bat(batter, home.game_id, 4, 1);
    show_page(7, batter.player_id, false);
    const std::vector<std::string> rows = grid_rows(17);
    ASSERT_EQ(rows.size(), 4u);
    // The player's own runs come first, whichever side he is on. Two singles in four at-bats give
    // 2/4 = .500 for AVG, OBP and SLG, and OPS is .500 + .500.
    EXPECT_EQ(rows[1], "5/1/2026|@HOM|Win, 5-3|4|0|2|0|0|0|0|0|0|0|.500|.500|.500|1.000");
    // 2 for 2 stands alone as 1.000; added to the regular season game before it, it would read 4/6
    // = .667.
    EXPECT_EQ(rows[2], "5/2/2026|@HOM|Loss, 0-1|2|0|2|0|0|0|0|0|0|0|1.000|1.000|1.000|2.000")
        << "spring training counts apart";
    // The regular season runs on from the first row: (2 + 1) / (4 + 4) = .375. Counting the 5 for
    // 5 of game 999 would give 8/13 = .615.
    EXPECT_EQ(rows[3], "5/3/2026|HOM|Loss, 3-3|4|0|1|0|0|0|0|0|0|0|.375|.375|.375|.750")
        << "a tie is a loss; the gone game counts nowhere";

    const WM_GRID &grid = *view_grid();
    const WM_BUTTON *opponent = grid.get_cell_button(1, 1);
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->user_data, -1004);
    EXPECT_EQ(opponent->extra, HOME_TEAM);
    EXPECT_EQ(grid.get_cell_button(3, 1)->extra, HOME_TEAM) << "the home game links the visitors";
    const WM_BUTTON *result = grid.get_cell_button(1, 2);
    ASSERT_NE(result, nullptr);
    // The link carries its game as an offset on 600000, so a handler can get the game id back by
    // subtraction.
    EXPECT_EQ(result->user_data, 600000 + road.game_id);

    // The result link does nothing on the game screen: the profile stays.
    GAME_PAGE *before = page();
    click(*result);
    // The same pointer shows that the page was not even rebuilt.
    EXPECT_EQ(page(), before);
    EXPECT_EQ(page()->player_id, batter.player_id);
    EXPECT_EQ(page()->frame->get_selected_item_id(), 7);
}

TEST_F(GameLogViewTest, PitchingRowsShowInningsGameScoresAndDecisions)
{
    PLAYER &pitcher = roster_player(AWAY_TEAM, 0);
    SCHEDULED_GAME &start = game_of(GT_REGULAR, 1, HOME_TEAM, 1, 4);
    // The pitcher is on the visiting team, hence starter0.
    start.starter0 = pitcher.player_id;
    start.winning_pitcher = pitcher.player_id;
    BASIC_PITCHING_STATS &started = pitch(pitcher, start.game_id);
    started.gs = 1;
    started.w = 1;
    started.ip = 7;
    started.ha = 2;
    started.r = 1;
    started.er = 1;
    started.bb = 2;
    started.k = 8;
    SCHEDULED_GAME &relief = game_of(GT_REGULAR, 2, HOME_TEAM, 5, 6);
    relief.winning_pitcher = pitcher.player_id;
    BASIC_PITCHING_STATS &blown = pitch(pitcher, relief.game_id);
    blown.ipf = 2;
    blown.bs = 1;
    blown.w = 1;
    blown.r = 2;
    blown.er = 2;
    show_page(13, pitcher.player_id, false);
    const std::vector<std::string> rows = grid_rows(17);
    ASSERT_EQ(rows.size(), 3u);
    // The score of 75 adds up as 50 + 21 outs + 2 x 3 innings past the fourth + 8 strikeouts - 2 x
    // 2 hits - 4 x 1 earned run - 2 walks. ERA is 9 x 1 / 7 = 1.29.
    EXPECT_EQ(rows[1], "5/1/2026|@HOM|Win, 4-1|7.0|2|1|1|0|2|8|0|0|0|0|75|W (1-0)|1.29");
    // A relief line (gs 0) shows "-" for the game score. Record and ERA run on: 3 earned runs in 7
    // 2/3 innings is 27 / 7.667 = 3.52.
    EXPECT_EQ(rows[2], "5/2/2026|@HOM|Win, 6-5|0.2|0|2|2|0|0|0|0|0|0|0|-|W (2-0), BS (1)|3.52");
}

TEST(GameLogTexts, TheDecisionCellNamesTheLastPitcherOfRecordAndTheBlownSaves)
{
    SCHEDULED_GAME game;
    PITCHING_STATS running;
    running.w = 5;
    running.l = 3;
    running.s = 12;
    running.bs = 2;
    // line stays blank; the decision comes from the game's three pitcher ids, and the line is
    // needed just for its blown save.
    BASIC_PITCHING_STATS line, blown;
    blown.bs = 1;
    struct CASE {
        int32_t winner, loser, saver;
        const BASIC_PITCHING_STATS *line;
        const char *text;
    } cases[] = {
        {7, 0, 0, &line, "W (5-3)"},   {0, 7, 0, &line, "L (5-3)"},        {0, 0, 7, &line, "SV (12)"},
        {7, 0, 7, &line, "SV (12)"},   {0, 0, 0, &line, "-"},              {0, 0, 0, &blown, "BS (2)"},
        {0, 7, 0, &blown, "L (5-3), BS (2)"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        game.winning_pitcher = c.winner;
        game.losing_pitcher = c.loser;
        game.save_pitcher = c.saver;
        // Player 7 is asked about each time. The numbers in the text come from the running totals,
        // and a save wins over a win when he is named for both.
        EXPECT_EQ(pitching_decision_text(game, 7, *c.line, running), c.text);
    }
    running.s = 12;
    BASIC_PITCHING_STATS reliever;
    reliever.ipf = 2;
    // Two outs of relief score 44: 50 + 2 - 8, as the two points per inning counted from the
    // fourth turn negative when none was completed.
    EXPECT_EQ(pitching_game_score(reliever), 44);
}
