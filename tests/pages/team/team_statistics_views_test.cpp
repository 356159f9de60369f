// team_statistics_views_test.cpp - the team page's Stats tabs: the record
// with its splits, the ranks among the sub league's teams, the leaders
// boards' menus and the choices their commands store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/league_stats/spring_page.h"
#include "support/roster_player.h"
#include "utilities/number_text.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Visits the root before its children and the children in list order, so the grids come out in the
// order they were placed. The tests rely on this: index 0 is the record, 1 and 2 are the ranks.
void collect_grids(const WM_SCREEN_OBJECT *root, std::vector<const WM_GRID *> *grids)
{
    if (const auto *grid = dynamic_cast<const WM_GRID *>(root))
        grids->push_back(grid);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_grids(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), grids);
}

// Label and value of every row after the grid's title.
std::vector<std::pair<std::string, std::string>> grid_rows(const WM_GRID &grid)
{
    std::vector<std::pair<std::string, std::string>> rows;
    // Row 0 is the title. Rows without two filled cells are left out as well, so an index into the
    // result is not a row number of the grid.
    for (int row = 1; row < grid.get_row_count(); ++row) {
        const GRID_ROW *cells = grid.get_row(row);
        if (!cells || cells->cells.size() < 2 || !cells->cell(0) || !cells->cell(1))
            continue;
        rows.emplace_back(shown_text(*cells->cell(0)), shown_text(*cells->cell(1)));
    }
    return rows;
}

std::string value_of(const std::vector<std::pair<std::string, std::string>> &rows, const std::string &label)
{
    for (const auto &row : rows)
        if (row.first == label)
            return row.second;
    // The label goes into the answer, so a failed comparison names the row that was not there.
    return "(no row " + label + ")";
}

// Puts the league in the regular season of 2031 with 1 July as the current date, so the April and
// June games added by `game` lie in the past. The menu choices are shared by all pages and are
// reset before and after each test.
class TeamStatisticsViewsTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        league->season_year = 2031;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world().current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        app_state.current_league_id = 3;
        reset_stats_choices();
    }
    void TearDown() override
    {
        reset_stats_choices();
        TeamPageFixture::TearDown();
    }
    TEAM *opponent() const { return database->get_team(league->get_division(1, 0)->get_team_id(0)); }
    // Puts the pitcher on the opponent's roster, because the splits by hand look at the starter
    // `top` faced. A value of 2 for `throws` is left-handed.
    PLAYER *pitcher(uint8_t throws)
    {
        PLAYER *made = add_roster_player(*database, opponent(), "Sam", throws == 2 ? "Lefty" : "Righty", 1);
        made->throws = throws;
        return made;
    }
    // A played regular game of the top team against the opponent.
    void game(bool at_home, int own_runs, int other_runs, int month, int innings, int32_t opposing_starter)
    {
        auto made = std::make_unique<SCHEDULED_GAME>();
        made->league_id = 3;
        made->home_team = at_home ? top->team_id : opponent()->team_id;
        made->away_team = at_home ? opponent()->team_id : top->team_id;
        // `runs1` belongs to the home team and `runs0` to the visitors, and the starters follow
        // the same numbering. For `game(false, 2, 6, ...)` the opponent is at home, so `runs1` is
        // 6, `runs0` is 2 and its starter goes into `starter1`.
        made->runs1 = static_cast<uint8_t>(at_home ? own_runs : other_runs);
        made->runs0 = static_cast<uint8_t>(at_home ? other_runs : own_runs);
        (at_home ? made->starter0 : made->starter1) = opposing_starter;
        made->innings = static_cast<uint8_t>(innings);
        made->day = 10;
        made->month = static_cast<uint8_t>(month);
        made->year = 2031;
        made->played = 1;
        // The world takes over ownership of the game.
        world().add_scheduled_game(std::move(made));
    }
    // The pointers belong to the page's frame, so they must be collected again after the next
    // `show`.
    std::vector<const WM_GRID *> stats_grids(TEAM_PAGE *page)
    {
        std::vector<const WM_GRID *> grids;
        collect_grids(page->frame->content(), &grids);
        return grids;
    }
};

// Four games make 3-1. The 3-1 win in 11 innings counts as an extra-inning game but not as a
// one-run game, and the last game, with starter 0, counts for neither pitching hand, which leaves
// 2-1 against right-handers.
TEST_F(TeamStatisticsViewsTest, TheRecordBoxSplitsTheSeason)
{
    const int32_t right = pitcher(1)->player_id;
    game(true, 5, 4, 4, 9, right);    // one run
    game(false, 2, 6, 4, 9, right);
    game(true, 3, 1, 6, 11, right);   // extra innings
    game(false, 7, 3, 6, 9, 0);       // the starter is not known
    // Without wild cards the record has no wildcard row, so the splits begin at index 2.
    league->num_wild_cards = 0;
    TEAM_PAGE *page = show(top->team_id, 34);
    const std::vector<const WM_GRID *> grids = stats_grids(page);
    ASSERT_EQ(grids.size(), 3u);
    const auto rows = grid_rows(*grids[0]);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, "Overall record");
    // The overall line is compared with the team's stored record, while the splits below are
    // counted from the games added here.
    EXPECT_EQ(rows[0].second, std::to_string(top->w) + "-" + std::to_string(top->l) + ", "
                                  + double_to_string(top->pct, 3).c_str() + " PCT, "
                                  + decimal_games_behind_text(top->gb) + " GB");
    EXPECT_EQ(rows[1].first, "Position in Division");
    // No wild cards: the splits follow at once.
    EXPECT_EQ(rows[2].first, "At home");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"At home", "2-0, 1.000 PCT"},
        {"On the road", "1-1, .500 PCT"},
        {"Extra-inning games", "1-0, 1.000 PCT"},
        {"One-run games", "1-0, 1.000 PCT"},
        {"Versus left-handed SP", "0-0, .000 PCT"},
        {"Versus right-handed SP", "2-1, .667 PCT"},
        {"Last 10 games", "3-1, .750 PCT"},   // fewer than ten: all of them
        {"In April", "1-1, .500 PCT"},
        {"In June", "2-0, 1.000 PCT"},
    };
    // Leaves out the two rows above the splits. Comparing the whole list also proves that months
    // without games, such as May, get no row.
    const std::vector<std::pair<std::string, std::string>> splits(rows.begin() + 2, rows.end());
    EXPECT_EQ(splits, expected);
    EXPECT_NE(screen_tree_lines("t", page->frame).find(std::string(top->get_name(true).c_str()) + " Record"),
              std::string::npos);
}

TEST_F(TeamStatisticsViewsTest, WildCardsAndRanksAmongTheSubLeague)
{
    // The top team leads its division by far.
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *club = teams.get_as<TEAM>(i);
        club->g = 20;
        // `top` gets 16 wins in 20 games and the others 8, 9 or 10, so no club comes within five
        // games of it.
        club->w = static_cast<int16_t>(club == top ? 16 : 8 + i % 3);
        club->l = static_cast<int16_t>(club->g - club->w);
    }
    league->num_wild_cards = 1;
    // Averages of the East: two better, the top team tied with another.
    const double averages[] = {.270, .270, .300, .290, .250, .240};
    PTRARRAY east;
    league->get_sub_league_teams(&east, 0);
    // The count must match the six averages, or the loop would read past the array. `top` has to
    // be first for its average to be .270.
    ASSERT_EQ(east.count(), 6);
    ASSERT_EQ(east.get_as<TEAM>(0), top);
    for (int32_t i = 0; i < east.count(); ++i)
        east.get_as<TEAM>(i)->season_stats.batting.avg = averages[i];
    TEAM_PAGE *page = show(top->team_id, 34);
    std::vector<const WM_GRID *> grids = stats_grids(page);
    ASSERT_EQ(grids.size(), 3u);
    EXPECT_EQ(value_of(grid_rows(*grids[0]), "Position in Wildcard"), "None, leads Division");
    EXPECT_EQ(top->pos, 1);   // the division standings are back
    // .300 and .290 are better and one other club also has .270, so `top` shares third place. The
    // double spaces are part of the text.
    EXPECT_EQ(value_of(grid_rows(*grids[1]), "Batting Average"), ".270 -  tied for 3rd  in East");
    EXPECT_EQ(grid_rows(*grids[1]).size(), 11u);
    EXPECT_EQ(grid_rows(*grids[2]).size(), 11u);
    // A sub league without a name ends on the ordinal.
    league->get_sub_league(0)->name.set("");
    page = show(top->team_id, 34);
    grids = stats_grids(page);
    // With no name to follow, the text stops after the ordinal, and its trailing space remains.
    EXPECT_EQ(value_of(grid_rows(*grids[1]), "Batting Average"), ".270 -  tied for 3rd ");
}

// Goes back and forth between the boards to show that the choices live in `stats_choices` and
// outlast the page that set them.
TEST_F(TeamStatisticsViewsTest, TheBoardsMenusStoreTheSharedChoices)
{
    using TEXTS = std::vector<std::string>;
    // Looks for each text anywhere in the printed screen tree, so it proves presence but not
    // position.
    auto shows = [](TEAM_PAGE *page, const TEXTS &texts) {
        const std::string tree = screen_tree_lines("t", page->frame);
        for (const std::string &text : texts)
            EXPECT_NE(tree.find(text), std::string::npos) << text;
    };
    TEAM_PAGE *page = show(top->team_id, 31);
    // No menu: the boxes start at the top of the content.
    const std::string batting = screen_tree_lines("t", page->frame->content());
    EXPECT_EQ(batting.find("PANEL_BUTTON_MENU"), std::string::npos);
    const WM_SCREEN_OBJECT *first_box =
        static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(page->frame->content()->child_list().first));
    // With a menu above it, the first box would start lower than the content area.
    EXPECT_EQ(first_box->y, page->frame->content()->y);
    shows(page, {"Weighted OBA", "VORP", "Total Bases"});

    // The command just stores the choice and answers `PMC_NOTHING`, so the test has to show a page
    // again to see the effect.
    EXPECT_EQ(page->handle_page(nullptr, TP_STATS_PLAYERS, 3), PMC_NOTHING);
    EXPECT_EQ(stats_choices.stats_players_choice, 3);
    page = show(top->team_id, 32);
    shows(page, {"Players: All Pitchers", "Games Started", "Fielding Indep. Pitching"});
    stats_choices.stats_players_choice = 1;
    page = show(top->team_id, 32);
    shows(page, {"Players: Qualified Relievers", "Games Pitched"});

    EXPECT_EQ(page->handle_page(nullptr, TP_STATS_POSITION, 2), PMC_NOTHING);
    EXPECT_EQ(stats_choices.stats_position_choice, 2);
    page = show(top->team_id, 33);
    shows(page, {"Position: C", "Zone Rating", "Passed Balls"});
    // The fielding board puts the pitchers' choice back at its first.
    EXPECT_EQ(stats_choices.stats_players_choice, 0);
    // The choice was 1 before the fielding board was opened, so the starters' caption here comes
    // from the reset to 0.
    page = show(top->team_id, 32);
    shows(page, {"Players: Qualified Starting Pitchers"});
}

// Hits in 40 at bats give 16 = .400, 15 = .375 twice and 14 = .350.
TEST_F(TeamStatisticsViewsTest, TheLeaderShowsHisTeamsLogoAndTheRestTheirRanks)
{
    // The team's games match the 10 in each hitter's line.
    top->g = 10;
    const struct {
        const char *last;
        int hits;
    } hitters[] = {{"Avila", 16}, {"Brooks", 15}, {"Cortez", 15}, {"Dalton", 14}};
    for (const auto &h : hitters) {
        PLAYER *player = add_roster_player(*database, top, "Ray", h.last, 6);
        auto line = season_line<BASIC_BATTING_STATS>(top->team_id, 3, 2031);
        line->g = 10;
        line->pa = 44;
        line->ab = 40;
        line->h = static_cast<int16_t>(h.hits);
        // The player takes over the season line, so `line` is empty afterwards.
        player->batting_lines.add(std::move(line));
    }
    TEAM_PAGE *page = show(top->team_id, 31);
    EXPECT_EQ(page->leaders_boxes_filled, 18);
    const std::string tree = screen_tree_lines("t", page->frame);
    EXPECT_NE(tree.find(".400 AVG"), std::string::npos) << tree;
    // .375, .375, .350: the two equal share the second place.
    for (const char *text : {"2.", ".375", "4.", ".350"})
        EXPECT_NE(tree.find(text), std::string::npos) << text;
    // The ranks run 1, 2, 2, 4: after a tie for second the third place is left out. The space
    // before the digit keeps other numbers that end in "3." from matching.
    EXPECT_EQ(tree.find(" 3."), std::string::npos);
}

}  // namespace
