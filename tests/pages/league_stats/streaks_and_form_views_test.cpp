// streaks_and_form_views_test.cpp - the streaks view (who each box lists,
// its marks, ranks and lines) and the hot and cold view (the recent-form
// rule as the tables show it, their order and name colours).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "league_stats_views_fixture.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "pages/league_stats/league_stats_views.h"
#include "support/roster_player.h"

namespace {

TEST(StreakBoxes, ThreeRowsOfFourFromTheTop)
{
    // (1000 - 8) / 4 = 248 wide, (600 - 4) / 3 = 198 high, 2 apart.
    const int lefts[] = {0, 250, 500, 750};
    for (int b = 0; b < 12; ++b) {
        const LEADERS_RECT rect = streak_box_rect(1000, 600, b);
        // The column is b % 4 and the row b / 4, so box 5 stands at left 250 and top 200. A row
        // step is the height of 198 plus the gap of 2.
        EXPECT_EQ(rect.left, lefts[b % 4]) << b;
        EXPECT_EQ(rect.top, (b / 4) * 200) << b;
        EXPECT_EQ(rect.right - rect.left, 248) << b;
        EXPECT_EQ(rect.bottom - rect.top, 198) << b;
    }
    // A quarter rounds half away from zero: (1010 - 8) / 4 = 250.5.
    EXPECT_EQ(streak_box_rect(1010, 600, 1).left, 253);
}

// Gives players streaks and season lines, shows the page and reads each box back as a plain list
// of texts, so one comparison covers the title, the leader's lines and the ranked rows below.
class StreaksViewTest : public LeagueStatsViewsTest {
protected:
    PLAYER *add_batter(const char *last, bool with_season_line)
    {
        PLAYER *player = add_roster_player(*database, team(league, 0), "Ray", last, 6);
        // A player added without a season line can still hold streaks, which is how the retired
        // leader of the all-time box is made.
        if (with_season_line) {
            auto line = season_line<BASIC_BATTING_STATS>(player->team_id, 3, 2031);
            // 12 hits in 40 at-bats are .300; with the home runs, RBI and steals below they become
            // the two lines under the leader's name.
            line->ab = 40;
            line->h = 12;
            line->hr = 3;
            line->rbi = 9;
            line->sb = 2;
            player->batting_lines.add(std::move(line));
        }
        return player;
    }
    static void add_streak(PLAYER *player, uint8_t kind, int length, int start_year, int end_year)
    {
        auto streak = std::make_unique<PLAYER_STREAK>();
        streak->league_id = 3;
        streak->streak_id = kind;
        // The length is kept in one byte, so a test cannot ask for more than 255.
        streak->value = static_cast<uint8_t>(length);
        // An end year of 0 stands for a streak still running: the flag stays off and the end date
        // is left unset. The season box marks such a streak with an asterisk.
        streak->has_ended = end_year != 0;
        streak->started.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(start_year), CALENDAR_DAY(1));
        if (end_year != 0)
            streak->ended.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(end_year), CALENDAR_DAY(1));
        player->streaks.add(std::move(streak));
    }
    // The texts of the box of that title, in the order they were added.
    static std::vector<std::string> box_texts(const LEAGUE_STATS_PAGE &page, const std::string &title)
    {
        // Each box is a direct child of the content, and its texts are children of the box, so two
        // levels of the list are walked.
        for (LLIST_NODE *node = page.panel_frame->content()->child_list().first; node; node = node->next) {
            const auto *panel = static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            std::vector<std::string> texts;
            for (LLIST_NODE *child = panel->child_list().first; child; child = child->next) {
                const std::string text =
                    shown_text(*static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(child)));
                // Objects without text are skipped, which makes the title the first entry and lets
                // the tests count positions by shown texts alone.
                if (!text.empty())
                    texts.push_back(text);
            }
            if (!texts.empty() && texts.front() == title)
                return texts;
        }
        // An empty list means that no box has this title. A box that is there but has no players
        // returns a list with just its title.
        return {};
    }
};

TEST_F(StreaksViewTest, EachBoxListsItsSeasonOrAllTimeStreaks)
{
    // From last season and still running.
    PLAYER *avila = add_batter("Avila", true);
    // The season box keeps him although the streak began in 2030, because it is still running in
    // 2031.
    add_streak(avila, 0, 12, 2030, 0);
    // His longest ended two seasons ago: all-time only.
    PLAYER *brooks = add_batter("Brooks", true);
    add_streak(brooks, 0, 30, 2028, 2029);
    // Retired with the league's longest.
    PLAYER *cortez = add_batter("Cortez", false);
    add_streak(cortez, 0, 40, 2019, 2019);
    // Without a team his caption loses the abbreviation.
    cortez->team_id = 0;
    // He leaves the active list but stays among the players the league can find: the all-time box
    // must still put him first, and the season box must not show him.
    database->active_players.erase(
        std::find(database->active_players.begin(), database->active_players.end(), cortez));
    // Equal lengths: the running one first, both of one rank.
    PLAYER *dalton = add_batter("Dalton", true);
    add_streak(dalton, 0, 9, 2031, 0);
    // Ellis ended his nine games this season, so he belongs in the season box but without an
    // asterisk, behind Dalton.
    PLAYER *ellis = add_batter("Ellis", true);
    add_streak(ellis, 0, 9, 2031, 2031);
    // A new streak as long as the kept one replaces it: the newer year shows.
    PLAYER *foster = add_batter("Foster", true);
    // The old streak of five ended in 2027 and would be listed with that year if it were kept.
    add_streak(foster, 0, 5, 2027, 2027);
    // Five successful games build a streak of 5 through the game's own update, dated in the
    // current season. The failed game after the loop ends it, so it reads 5 without an asterisk.
    for (int game = 0; game < 5; ++game)
        foster->update_streak(0, 3, true);
    foster->update_streak(0, 3, false);

    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_STREAKS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->boxes_filled, 2);   // the two hitting boxes
    const std::vector<std::string> season = box_texts(*page, "Hitting Streak");
    // The leader takes four texts after the title: length, name and two lines of figures. After
    // that come three texts for each player: rank, name and length. Dalton and Ellis share rank 2,
    // so Foster is 4, not 3.
    const std::vector<std::string> season_expected = {"Hitting Streak",  "12 Gms *",   "R. Avila, T", ".300 AVG - 3 HR",
                                                      "9 RBI - 2 SB",    "2.",         "R. Dalton, T", "9 *",
                                                      "2.",              "R. Ellis, T", "9",          "4.",
                                                      "R. Foster, T",    "5"};
    EXPECT_EQ(season, season_expected);
    const std::vector<std::string> all_time = box_texts(*page, "All-Time Hitting Streak");
    // The fifth text must exist before the list is cut there below; a shorter box would make the
    // iterator invalid.
    ASSERT_GE(all_time.size(), 5u);
    EXPECT_EQ(all_time[1], "40 Gms (2019)");
    EXPECT_EQ(all_time[2], "R. Cortez");   // no team, no abbreviation
    // Skips the title and the leader's four texts. Cortez has no season line, yet his two lines of
    // figures still take their places.
    const std::vector<std::string> rows(all_time.begin() + 5, all_time.end());
    // The year is the one in which the streak began: Brooks ran from 2028 to 2029 and reads 2028.
    // Running streaks carry the year here in place of the asterisk.
    const std::vector<std::string> rows_expected = {"2.", "R. Brooks, T", "30 (2028)", "3.", "R. Avila, T", "12 (2030)",
                                                    "4.", "R. Dalton, T", "9 (2031)",  "4.", "R. Ellis, T", "9 (2031)",
                                                    "6.", "R. Foster, T", "5 (2031)"};
    EXPECT_EQ(rows, rows_expected);
    // Boxes of other kinds stay empty but titled.
    EXPECT_EQ(box_texts(*page, "Saves Streak"), std::vector<std::string>{"Saves Streak"});
}

TEST_F(StreaksViewTest, PitchingBoxesShowThePitchingLines)
{
    PLAYER *pitcher = add_roster_player(*database, team(league, 1), "Sam", "Hale", 1);
    auto line = season_line<BASIC_PITCHING_STATS>(pitcher->team_id, 3, 2031);
    // The figures are chosen for round results: ERA 8 x 9 / 36 = 2.00, WHIP (30 + 6) / 36 = 1.00
    // and 36 x 9 / 36 = 9.00 strikeouts per nine innings.
    line->gs = 6;
    line->ip = 36;
    line->er = 8;
    line->ha = 30;
    line->bb = 6;
    line->k = 36;
    line->w = 5;
    line->l = 1;
    pitcher->pitching_lines.add(std::move(line));
    // The kind decides the box and its unit: 5 is listed as a winning streak in wins, 7 as an
    // undefeated streak in starts.
    add_streak(pitcher, 5, 4, 2031, 0);
    add_streak(pitcher, 7, 6, 2031, 0);
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_STREAKS);
    const std::vector<std::string> wins = box_texts(*page, "Winning Streak");
    ASSERT_GE(wins.size(), 5u);
    EXPECT_EQ(wins[1], "4 Wins *");
    // Index 0 is the title, 1 the length and 2 the name, so the pitcher's two lines of figures are
    // 3 and 4.
    EXPECT_EQ(wins[3], "5-1, 2.00 - 0 SV");
    EXPECT_EQ(wins[4], "1.00 WHIP - 9.00 K/9");
    const std::vector<std::string> unbeaten = box_texts(*page, "All-Time Undefeated Streak");
    ASSERT_GE(unbeaten.size(), 2u);
    EXPECT_EQ(unbeaten[1], "6 Starts (2031)");
}

// Gives the league fixed averages to measure form against and writes one game line for each game.
// Players and games are added first and the page is shown last, since the tables are read from the
// page as it was built.
class HotColdViewTest : public LeagueStatsViewsTest {
protected:
    void SetUp() override
    {
        // The base class sets the league pointer that the lines below write through.
        LeagueStatsViewsTest::SetUp();
        // An ERA of 4.00 makes the quarter that relievers are measured against exactly 1.00.
        league->league_pitching_stats.era = 4.0;
        for (int position = 2; position <= 9; ++position) {
            league->league_batting_stats[position].ab = 5000;
            league->league_batting_stats[position].ops = 0.700;
        }
        // Has to come after the loop, which gives position 5 the same 5000 at-bats as the others.
        league->league_batting_stats[5].ab = 100;   // third basemen are never tested
    }
    // A player with a season line (so the league lists him) and one game
    // line a game, oldest first.
    PLAYER *add_listed(TEAM *club, const char *first, const char *last, uint8_t position)
    {
        PLAYER *player = add_roster_player(*database, club, first, last, position);
        // The season line must match the role: position 1 gets a pitching line, the other
        // positions a batting line.
        if (position == 1)
            player->pitching_lines.add(season_line<BASIC_PITCHING_STATS>(club->team_id, 3, 2031));
        else
            player->batting_lines.add(season_line<BASIC_BATTING_STATS>(club->team_id, 3, 2031));
        return player;
    }
    int32_t add_game(int16_t type, int32_t in_league)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        CALENDAR_DATE date = world().current_date;
        // The counter goes up before it is subtracted, so the first game falls 59 days before the
        // current date and the second 58. The order of the calls is thus the order of the games.
        date.subtract_days(60 - ++game_count);
        game->league_id = in_league;
        game->game_type = type;
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        // The id is read from the stored game, since none is set here. The player's game line
        // needs it to lead back to the game's date, type and league.
        return world().add_scheduled_game(std::move(game))->game_id;
    }
    // Four at-bats a game with that many singles.
    std::vector<int32_t> bat(PLAYER *player, const std::vector<int> &hits, int16_t type = GT_REGULAR,
                             int32_t in_league = 3)
    {
        // The ids come back oldest first, so a test can name the game a run is counted from by its
        // index.
        std::vector<int32_t> ids;
        for (int h : hits) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->game_id = add_game(type, in_league);
            line->league_id = in_league;
            line->g = 1;
            // Plate appearances equal at-bats and the hits are singles, so average, on-base and
            // slugging are the same number. Three hits in four give .750 and an OPS of 1.500, no
            // hits give 0.
            line->pa = line->ab = 4;
            line->h = static_cast<int16_t>(h);
            ids.push_back(line->game_id);
            player->game_batting_lines.add(std::move(line));
        }
        return ids;
    }
    // One appearance in whole innings; start decides whether it is counted as a game started.
    struct OUTING {
        int16_t ip, er;
        bool start;
    };
    // The pitchers' counterpart of bat, always with regular games of league 3.
    std::vector<int32_t> pitch(PLAYER *player, const std::vector<OUTING> &outings)
    {
        std::vector<int32_t> ids;
        for (const OUTING &outing : outings) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->game_id = add_game(GT_REGULAR, 3);
            line->league_id = 3;
            line->g = 1;
            line->gs = outing.start ? 1 : 0;
            line->ip = outing.ip;
            // All runs are earned, so the ERA follows directly from the two numbers of the outing.
            line->er = line->r = outing.er;
            ids.push_back(line->game_id);
            player->game_pitching_lines.add(std::move(line));
        }
        return ids;
    }
    // Starts at 0 for each test, because the framework builds a new fixture object every time.
    int game_count = 0;
};

TEST_F(HotColdViewTest, TheRecentFormRuleDecidesWhoIsListed)
{
    TEAM *club = team(league, 0);
    // Six hitless games, then six with three hits in four at-bats: the second half has to lift the
    // player out of a poor start.
    const std::vector<int> hot_run = {0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3};
    const struct {
        const char *name;
        int table;   // 0 to 3 as shown, -1 none
        uint8_t position;
    } expected[] = {
        {"hot", 0, 6},       {"cold", 1, 6},      {"untested third baseman", -1, 5}, {"exhibitions", -1, 6},
        {"other league", 0, 6}, {"one test", -1, 6}, {"two starts", -1, 1},          {"reliever", 2, 1},
        {"reliever quarter", -1, 1}, {"hot into cold", -1, 1}, {"cold starter", 3, 1},
    };
    std::vector<PLAYER *> players;
    // Entries stay 0 for players expected in no table; they are read only for those that are
    // found.
    std::vector<int32_t> since(std::size(expected), 0);
    // The letter makes each name unique, CaseA to CaseK, which the search by name below depends
    // on. players, since and expected share the index k.
    for (size_t k = 0; k < std::size(expected); ++k)
        players.push_back(add_listed(club, "Al", (std::string("Case") + char('A' + k)).c_str(), expected[k].position));
    // Index 5 is the sixth game, the last hitless one. The run is dated from it and its figures
    // count the six games that follow.
    since[0] = bat(players[0], hot_run)[5];
    since[1] = bat(players[1], {3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0})[5];
    // The same games as the hot hitter's; the position alone keeps him out.
    bat(players[2], hot_run);
    // The cold games are exhibition, spring and All-Star games.
    bat(players[3], {0, 0}, 1);
    bat(players[3], {0, 0}, 2);
    bat(players[3], {0, 0}, 4);
    // If the six hitless games above counted, this would be the hot hitter's sequence and he would
    // be listed.
    bat(players[3], {3, 3, 3, 3, 3, 3});
    // A game of another league inside the run adds nothing to it.
    {
        const std::vector<int32_t> older = bat(players[4], {0, 0, 0, 0, 0, 0, 3, 3, 3});
        // Still the sixth game of his own league, although a game of league 5 falls between the
        // strong ones.
        since[4] = older[5];
        bat(players[4], {0}, GT_REGULAR, 5);
        bat(players[4], {3, 3, 3});
    }
    // One test in the zone takes the snapshot only.
    bat(players[5], {3, 3, 3, 3, 3});
    // Two brilliant starts are not tested; the third start brings the ERA
    // to the middle.
    pitch(players[6], {{6, 6, true}, {6, 0, true}, {6, 0, true}});
    // Tested from 15 innings against a quarter of the league ERA (1.00).
    since[7] = pitch(players[7], {{3, 1, false}, {5, 0, false}, {5, 0, false}, {5, 0, false}})[0];
    // 1.29 is hot by the starters' margin, not a reliever's.
    pitch(players[8], {{6, 3, false}, {5, 0, false}, {5, 0, false}, {5, 0, false}});
    // From the hot zone straight into the cold one: a new snapshot there.
    pitch(players[9], {{6, 20, true}, {6, 1, true}, {6, 0, true}, {6, 1, true}});
    // Cold over four starts, less so with the fifth.
    since[10] = pitch(players[10], {{3, 0, true}, {5, 5, true}, {5, 5, true}, {5, 5, true}, {5, 5, true}})[0];

    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_HOT_COLD);
    ASSERT_NE(page, nullptr);
    const std::vector<WM_GRID *> grids = view_grids(*page);
    ASSERT_EQ(grids.size(), 4u);
    const char *const titles[] = {"HOT Hitters", "COLD Hitters", "HOT Pitchers", "COLD Pitchers"};
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(cell_text(*grids[t], 0, 0), titles[t]);
    // Each player is looked for in all four tables, so one who turns up in the wrong table fails
    // as well as one who is missing.
    for (size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(expected[k].name);
        const std::string name = players[k]->get_full_name(false).c_str();
        // found stays -1 when no table lists the name, the same value the expected list uses for
        // that.
        int found = -1, found_row = 0;
        for (int t = 0; t < 4; ++t)
            for (int row = 1; row < grids[t]->get_row_count(); ++row) {
                if (cell_text(*grids[t], row, 0) == name) {
                    found = t;
                    found_row = row;
                }
            }
        EXPECT_EQ(found, expected[k].table);
        if (found >= 0) {
            // Column 2 holds the date the run is counted from, so this checks the snapshot as well
            // as the listing.
            EXPECT_EQ(cell_text(*grids[found], found_row, 2), form_since_text(since[k]));
        }
    }
    // The hot hitter's row: his six games of the run.
    const std::vector<std::string> hot_row = row_texts(*grids[0], 1);
    // Six games of four at-bats are 24, with three hits in each 18, and 18 / 24 = .750.
    const std::vector<std::string> hot_expected = {"Al CaseA", "T", form_since_text(since[0]), "6", "24", "0", "18",
                                                   "0", "0", "0", "0", "0", "0", "0", "0", ".750", ".750", ".750",
                                                   "1.500"};
    EXPECT_EQ(hot_row, hot_expected);
    EXPECT_EQ(cell_text(*grids[2], 0, 8), "IP");
    // He threw 3 + 5 + 5 + 5 = 18 innings, but the run is counted from after the first outing,
    // which leaves 15. His one run fell in that first outing, hence the ERA of 0.00 below.
    EXPECT_EQ(cell_text(*grids[2], 1, 8), "15.0");
    EXPECT_EQ(cell_text(*grids[2], 1, 18), "0.00");
}

TEST_F(HotColdViewTest, TablesRunByTeamNameThenNameAndColourTheManagersPlayers)
{
    // Byte order: "AL A1 Zebras" before "AL A1 apes".
    TEAM *zebras = team(league, 0);
    TEAM *apes = team(league, 1);
    // The order tested below rests on these two names, so a change to the fixture's names stops
    // the test here and not with a puzzling order. In byte order a capital Z comes before a small
    // a.
    ASSERT_EQ(std::string(zebras->name.c_str()), "AL A1 Zebras");
    ASSERT_EQ(std::string(apes->name.c_str()), "AL A1 apes");
    HUMAN_MANAGER *manager_of = add_manager(false);
    // Makes the second team the managed one, so its players are the ones to be coloured.
    manager_of->team_id = apes->team_id;
    const std::vector<int> hot_run = {0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3};
    const std::vector<int> cold_run = {3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};
    // The players are added in an order other than the expected one, so a table that merely kept
    // the order of entry would fail.
    bat(add_listed(apes, "Bo", "Avery", 6), hot_run);
    bat(add_listed(zebras, "Cy", "Young", 6), hot_run);
    bat(add_listed(zebras, "Al", "Young", 6), hot_run);
    bat(add_listed(zebras, "Ed", "Baker", 6), hot_run);
    bat(add_listed(apes, "Di", "Cole", 6), cold_run);
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_HOT_COLD);
    const std::vector<WM_GRID *> grids = view_grids(*page);
    ASSERT_EQ(grids.size(), 4u);
    const std::vector<std::string> order = {cell_text(*grids[0], 1, 0), cell_text(*grids[0], 2, 0),
                                            cell_text(*grids[0], 3, 0), cell_text(*grids[0], 4, 0)};
    // The team's name comes first, so Avery is last although his name leads the alphabet. Within a
    // team the last name decides and then the first, which puts Al Young before Cy Young.
    EXPECT_EQ(order, (std::vector<std::string>{"Ed Baker", "Al Young", "Cy Young", "Bo Avery"}));
    EXPECT_EQ(cell_style(*grids[0], 1, 0), "GRID_ENTRY_BUTTON");
    // The managed team's player is red in the hot table and blue in the cold one; players of other
    // teams keep the plain style.
    EXPECT_EQ(cell_style(*grids[0], 4, 0), "GRID_ENTRY_BUTTON_RED");
    EXPECT_EQ(cell_style(*grids[1], 1, 0), "GRID_ENTRY_BUTTON_BLUE");
    // The title row differs by table too: beige for the hot one, the standard style for the cold
    // one.
    EXPECT_EQ(cell_style(*grids[0], 0, 0), "GRID_TITLE_BEIGE_LEFT");
    EXPECT_EQ(cell_style(*grids[0], 0, 5), "GRID_TITLE_BEIGE_SMALL_RIGHT");
    EXPECT_EQ(cell_style(*grids[1], 0, 5), "GRID_TITLE_SMALL_RIGHT");
    // Only players on a run stay in the page's list.
    EXPECT_EQ(page->stats_list.count(), 5);
    // No managed team: every name plain.
    manager_of->team_id = 0;
    // The page is shown again because the styles are chosen while the tables are built; the old
    // grids would keep the red name.
    page = show(LEAGUE_STATS_TAB_HOT_COLD);
    EXPECT_EQ(cell_style(*view_grids(*page)[0], 4, 0), "GRID_ENTRY_BUTTON");
}

}  // namespace
