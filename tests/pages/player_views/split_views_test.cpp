// split_views_test.cpp - the batting, pitching and opponents' batting split
// views: the rows each choice keeps, the title line, the menus' items, a
// click on every menu, the kind a view resets and the opponents' sums.
#include "pages/player_views/pitching_splits_view.h"
#include "pages/player_views/split_view_menus.h"

#include <sstream>
#include <string>
#include <vector>

#include "app/app_area_hooks.h"
#include "log_views_fixture.h"
#include "model/people/at_bat_lines.h"
#include "pages/program_links.h"
#include "support/test_home.h"

namespace {

// The batter is on the away side and the pitcher on the home side of one played game. That fixes
// what the tests may expect: the batter's opponent is HOME_TEAM, the pitcher's is AWAY_TEAM, and
// the batter has nothing to show under a Home split.
class SplitViewsTest : public LogViewsTest {
protected:
    void SetUp() override
    {
        LogViewsTest::SetUp();
        batter = &roster_player(AWAY_TEAM, 14);
        pitcher = &roster_player(HOME_TEAM, 1);   // throws right
        pitcher->throws = 1;
        // The helpers below take their game id from this pointer, so a test can point it at
        // another game and have the same helpers write lines for that one.
        played = &add_game(GT_REGULAR, 5, 4);
        played->played = 1;
    }

    // A plate appearance of the batter against the pitcher in the played
    // game: result 1 strikeout, 2 walk, 3 an out, 6 to 9 single to homer.
    void appearance(PLAYER &by, const PLAYER &against, uint8_t result)
    {
        // The line names the opposing pitcher but leaves player_id unset. The opponents' test
        // later checks that the gathered lines carry the id of the batter who owns them.
        auto line = std::make_unique<SHORT_BATTING_STATS>();
        line->game_id = played->game_id;
        line->opponent_player_id = against.player_id;
        line->team_id = static_cast<uint16_t>(by.team_id);
        line->result = result;
        line->inning = 1;
        by.at_bat_lines.add(std::move(line));
    }
    // His game line of the played game, summing the appearances given.
    void game_line(PLAYER &by, int ab, int h, int pa)
    {
        // The totals are taken as given and not derived from the appearances, so the caller has to
        // keep them in step. A single, an out and a walk make ab 2, h 1 and pa 3, because a walk
        // is a plate appearance but no at-bat.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = played->game_id;
        line->year = SEASON;
        line->team_id = by.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->ab = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        line->pa = static_cast<int16_t>(pa);
        line->g = 1;
        by.game_batting_lines.add(std::move(line));
    }
    void last_season(PLAYER &by)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON - 1;
        line->team_id = by.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        // Split 1 marks the whole-season line; the row builders label it "Season". Together with
        // the earlier year it feeds the "Last Year" and "Career" rows.
        line->split_id = 1;
        line->ab = 400;
        line->h = 110;
        line->pa = 450;
        line->g = 120;
        by.batting_lines.add(std::move(line));
    }
    void pitching_game(PLAYER &by)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = played->game_id;
        line->year = SEASON;
        line->team_id = by.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->g = 1;
        line->ip = 6;
        line->bf = 24;
        by.game_pitching_lines.add(std::move(line));
    }
    // The std::string is built from c_str() before the temporary name is destroyed, so the caller
    // gets a copy of its own.
    std::string team_name(int32_t id) { return database.get_team_name(id, false).c_str(); }
    // Compares whole labels, not prefixes, so "Versus Right" has to match exactly.
    static bool holds(const std::vector<std::string> &texts, const std::string &text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Plain pointers to objects that are kept elsewhere; the fixture must not delete them.
    PLAYER *batter = nullptr, *pitcher = nullptr;
    SCHEDULED_GAME *played = nullptr;
};

}   // namespace

TEST_F(SplitViewsTest, TheTitleNamesTheLevelOrTheTeamAndADoubleSplitAboveOverall)
{
    struct CASE {
        const char *verb;
        int32_t level, team, double_split;
        // A std::string and not a char pointer, since one title is joined from a team name at run
        // time.
        std::string title;
    } cases[] = {
        {"Batting", 0, 0, 1, "Selected View : Batting at All Levels"},
        {"Pitching", 1, 0, 1, "Selected View : Pitching at ML Levels"},
        {"Batting", 0, HOME_TEAM, 1, "Selected View : Batting against " + team_name(HOME_TEAM)},
        {"Batting", 0, 0, 25, "Selected View : Batting at All Levels - Double Split: Home"},
        {"Pitching", 0, 0, 0, "Selected View : Pitching at All Levels"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        SPLIT_VIEW_CHOICES choices;
        choices.level_scope = c.level;
        choices.versus_team = c.team;
        choices.double_split = c.double_split;
        // The function needs just the database, a verb and the choices, so no page is opened here.
        // Double splits 0 and 1 both add nothing to the title, while 25 adds " - Double Split:
        // Home".
        EXPECT_EQ(split_view_title(database, c.verb, choices), c.title);
    }
}

TEST_F(SplitViewsTest, BattingRowsFollowThePlateAppearancesAndATeamDropsThePastSeasons)
{
    // Single, out, walk: the two at-bats, one hit and three plate appearances that the game line
    // below repeats. The pitcher's throwing hand puts all three under "Versus Right".
    appearance(*batter, *pitcher, 6);
    appearance(*batter, *pitcher, 3);
    appearance(*batter, *pitcher, 2);
    game_line(*batter, 2, 1, 3);
    last_season(*batter);
    show_page(6, batter->player_id, false);
    EXPECT_EQ(title_line(), "Selected View : Batting at All Levels");
    std::vector<std::string> labels = row_labels();
    EXPECT_TRUE(holds(labels, "Overall"));
    EXPECT_TRUE(holds(labels, "Versus Right"));
    EXPECT_FALSE(holds(labels, "Versus Left")) << "only right-handers faced";
    EXPECT_TRUE(holds(labels, "Last Year"));
    EXPECT_TRUE(holds(labels, "Career"));
    EXPECT_EQ(grid_rows(17)[0], "Split|G|AB|R|H|2B|3B|HR|RBI|BB|K|SB|CS|AVG|OBP|SLG|OPS");
    // The figures come from the game line, not from the appearances: the walk above is not in BB,
    // as game_line sets none. So AVG and OBP are both 1/2, and OPS is .500 + .500 = 1.000.
    EXPECT_EQ(grid_rows(17)[1], "Overall|1|2|0|1|0|0|0|0|0|0|0|0|.500|.500|.500|1.000");

    // The choice is changed while the page is open, then the area is marked and frames are run so
    // that the view is built again. Setting it before show_page would not do, since constructing
    // the page clears the team.
    player_view_settings().versus_team = HOME_TEAM;
    page()->mark_area_changed();
    frames();
    // row_labels returned a copy, so the labels have to be read again after the rebuild.
    labels = row_labels();
    EXPECT_TRUE(holds(labels, "Overall"));
    for (const char *past : {"Last Year", "2 Years Ago", "Career"})
        EXPECT_FALSE(holds(labels, past)) << past;
    EXPECT_EQ(title_line(), "Selected View : Batting against " + team_name(HOME_TEAM));

    // The settings outlive the page, so the team chosen above is wiped before the next part. Kind
    // 3 exists for the pitching view but not for this one, which has to fall back to 0.
    player_view_settings() = PLAYER_VIEW_SETTINGS();
    player_view_settings().stats_view = 3;
    show_page(6, batter->player_id, false);
    player_view_settings().double_split = 25;   // the game was at home for the other side
    page()->mark_area_changed();
    frames();
    EXPECT_EQ(player_view_settings().stats_view, 0) << "the batting view has two kinds";
    EXPECT_EQ(title_line(), "Selected View : Batting at All Levels - Double Split: Home");
    EXPECT_FALSE(holds(row_labels(), "Overall")) << "no plate appearance at home";
}

TEST_F(SplitViewsTest, TheTeamMenuListsThisSeasonsOpponentsAndTheDoubleSplitsTheirCodes)
{
    show_page(6, batter->player_id, false);
    // The menus stand in a fixed order: 0 the kind of statistics, 1 the level, 2 the team, 3 the
    // double split. The assertion stops the test before the pointer is used.
    ASSERT_NE(page()->view_menus[2], nullptr);
    EXPECT_EQ(page()->view_menus[2]->get_caption(), std::string("Batting vs. Team"));
    // The played game is already in the schedule, yet no team is offered. An opponent enters this
    // menu through the player's own game line, which is added further down.
    EXPECT_EQ(menu_items(page()->view_menus[2]), std::vector<std::string>{"All Teams Combined"})
        << "not played this season";
    EXPECT_EQ(menu_items(page()->view_menus[3]).size(), 71u);
    EXPECT_EQ(menu_items(page()->view_menus[1]).size(), 11u);

    game_line(*batter, 2, 1, 3);
    pitching_game(*pitcher);
    // The page is shown again because the game lines were added after the first one was built.
    show_page(6, batter->player_id, false);
    EXPECT_EQ(menu_items(page()->view_menus[2]),
              (std::vector<std::string>{"All Teams Combined", "Versus " + team_name(HOME_TEAM)}));
    show_page(11, pitcher->player_id, false);
    EXPECT_EQ(page()->view_menus[2]->get_caption(), std::string("Pitching vs. Team"));
    // The pitching view writes "vs. " where the batting view writes "Versus ", so the two menus
    // can't share an expected text.
    EXPECT_EQ(menu_items(page()->view_menus[2]),
              (std::vector<std::string>{"All Teams Combined", "vs. " + team_name(AWAY_TEAM)}));
    const std::vector<std::string> doubles = menu_items(page()->view_menus[3]);
    // The pitching view offers 27 double splits against 71 for batting, so each view keeps a list
    // of its own.
    EXPECT_EQ(doubles.size(), 27u);
    EXPECT_EQ(doubles.front(), "Overall");
    EXPECT_EQ(doubles.back(), "As Reliever / Substitution");
    EXPECT_EQ(menu_items(page()->view_menus[0]).size(), 4u);
}

TEST_F(SplitViewsTest, EveryMenuClickedRebuildsTheViewWithItsChoice)
{
    // Without this line the team menu would hold no item starting with "Versus " for the third
    // case to click.
    game_line(*batter, 2, 1, 3);
    // The cases build on each other and their order matters. The expanded kind chosen first keeps
    // "GS" as the heading of column 1 throughout, where the basic kind has "G". The team chosen
    // third replaces the level in the title and is still there when the fourth adds its double
    // split.
    struct CASE {
        int menu;
        const char *item;
        std::string title;
        std::string first_heading;
    } cases[] = {
        {0, "Expanded Batting Stats", "Selected View : Batting at All Levels", "GS"},
        {1, "ML Level", "Selected View : Batting at ML Levels", "GS"},
        {2, "Versus ", "Selected View : Batting against " + team_name(HOME_TEAM), "GS"},
        {3, "Home", "Selected View : Batting against " + team_name(HOME_TEAM) + " - Double Split: Home", "GS"},
    };
    show_page(6, batter->player_id, false);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.item);
        // The menu is fetched anew in each pass, because the click at the end of the previous pass
        // rebuilt the view.
        WM_MENU *menu = page()->view_menus[c.menu];
        ASSERT_NE(menu, nullptr);
        click(*menu);
        ASSERT_TRUE(menu->is_popup_open());
        // The popup is asked for after the click, once the menu is known to be open.
        const WM_FLOATING_MENU *popup = menu->get_popup();
        const WM_BUTTON *chosen = nullptr;
        // Takes the first item whose caption starts with the wanted text and passes over rows
        // without an item. The prefix match lets "Versus " find the opponent without spelling out
        // the team's name.
        for (int row = 0; row < popup->get_row_count() && !chosen; ++row)
            if (const WM_BUTTON *item = popup->get_item(row);
                item && std::string(item->get_caption()).rfind(c.item, 0) == 0)
                chosen = item;
        ASSERT_NE(chosen, nullptr);
        click(*chosen);
        EXPECT_EQ(title_line(), c.title);
        EXPECT_EQ(cell_text(view_grid(), 0, 1), c.first_heading);
        // The choices change the view but not the page: the frame's selected item is still the
        // batting splits' id.
        EXPECT_EQ(page()->frame->get_selected_item_id(), 6);
    }
}

TEST_F(SplitViewsTest, PitchingSplitsNeverShowTheHandsAndATeamDropsThePastSeasons)
{
    pitching_game(*pitcher);
    // A season line of the year before, which gives the "Last Year" row something to show until a
    // team is chosen.
    auto season = std::make_unique<BASIC_PITCHING_STATS>();
    season->year = SEASON - 1;
    season->team_id = pitcher->team_id;
    season->league_id = LEAGUE_ID;
    season->level_id = 1;
    season->split_id = 1;
    season->g = 30;
    season->ip = 150;
    pitcher->pitching_lines.add(std::move(season));
    show_page(11, pitcher->player_id, false);
    EXPECT_EQ(title_line(), "Selected View : Pitching at All Levels");
    std::vector<std::string> labels = row_labels();
    EXPECT_TRUE(holds(labels, "Overall"));
    EXPECT_TRUE(holds(labels, "Last Year"));
    EXPECT_FALSE(holds(labels, "Versus Left"));
    EXPECT_FALSE(holds(labels, "Versus Right"));
    EXPECT_EQ(grid_rows(17)[0], "Split|W|L|SV|ERA|G|GS|IP|HA|ER|HR|BB|K|WHIP|OAVG|BABIP|ERA+");

    player_view_settings().versus_team = AWAY_TEAM;
    show_page(11, pitcher->player_id, false);
    player_view_settings().versus_team = AWAY_TEAM;   // the page's construction cleared it
    page()->mark_area_changed();
    frames();
    EXPECT_FALSE(holds(row_labels(), "Last Year"));
    // The pitcher's one game was against AWAY_TEAM, so the overall row survives this choice while
    // the past season goes.
    EXPECT_TRUE(holds(row_labels(), "Overall"));
}

// Spring games set no VORP: the expanded views' Spring Training rows read a
// dash, not a replacement player's 0.0.
TEST_F(SplitViewsTest, TheExpandedSpringTrainingRowsShowNoVorp)
{
    // This has to come before the two lines below are written, since they copy the id of whatever
    // game played points at.
    played = &add_game(GT_SPRING, 3, 10);
    played->played = 1;
    game_line(*batter, 3, 1, 4);
    pitching_game(*pitcher);
    // The VORP column differs by view: counted from 0 it is 15 in the expanded batting rows and 16
    // in the second expanded pitching rows.
    const struct {
        int32_t page, stats_view, columns, vorp_column;
        PLAYER *player;
    } views[] = {{6, 1, 17, 15, batter}, {11, 3, 17, 16, pitcher}};
    for (const auto &view : views) {
        SCOPED_TRACE(view.page);
        // Clears what the previous pass left behind. The kind can be set before show_page because,
        // unlike the team, it survives when the view has such a kind.
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        player_view_settings().stats_view = view.stats_view;
        show_page(view.page, view.player->player_id, false);
        std::string spring;
        // The bar is part of the prefix, so just a row labelled exactly "Spring Training" is
        // taken.
        for (const std::string &row : grid_rows(view.columns))
            if (row.rfind("Spring Training|", 0) == 0)
                spring = row;
        ASSERT_FALSE(spring.empty()) << "no Spring Training row";
        std::vector<std::string> cells;
        std::istringstream in(spring);
        for (std::string cell; std::getline(in, cell, '|');)
            cells.push_back(cell);
        // Guards the index below: if the row has fewer cells, the test stops here and doesn't read
        // past the end.
        ASSERT_GT(cells.size(), static_cast<size_t>(view.vorp_column));
        EXPECT_EQ(cells[static_cast<size_t>(view.vorp_column)], "-") << spring;
    }
    // The settings are shared by the whole program, so the defaults are put back for the tests
    // that follow.
    player_view_settings() = PLAYER_VIEW_SETTINGS();
}

TEST_F(SplitViewsTest, TheOpponentsViewSumsEveryBattersAppearancesAndResetsTheKind)
{
    PLAYER &second = roster_player(AWAY_TEAM, 15);
    PLAYER &other_pitcher = roster_player(HOME_TEAM, 2);
    appearance(*batter, *pitcher, 6);    // single
    appearance(*batter, *pitcher, 9);    // home run
    appearance(*batter, *pitcher, 1);    // strikeout
    appearance(second, *pitcher, 2);     // walk
    appearance(second, *pitcher, 4);     // out
    appearance(second, other_pitcher, 9);   // not against him
    // A decoy: if the view added up the batters' season lines, these 400 at-bats would show in a
    // row that has to read 4.
    last_season(*batter);
    // By hand: 5 appearances, 4 at-bats, 2 hits, 1 home run, 1 walk, 1 K.
    const std::vector<SHORT_BATTING_STATS *> faced = gather_plate_appearances_against(database, pitcher->player_id);
    // Six appearances were added, but the home run off the other pitcher must be left out: three
    // by the first batter and two by the second remain. That makes index 3 the second batter's
    // first.
    ASSERT_EQ(faced.size(), 5u);
    EXPECT_EQ(faced[3]->player_id, second.player_id) << "each marked with its batter";

    // A valid kind for the pitching view, but this view offers two, so opening it has to reset the
    // choice to 0.
    player_view_settings().stats_view = 3;   // expanded 2 of the pitching views
    show_page(12, pitcher->player_id, false);
    EXPECT_EQ(player_view_settings().stats_view, 0);
    EXPECT_EQ(title_line(), "Selected View : Batting at All Levels");
    const std::vector<std::string> rows = grid_rows(18);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Split|G|AB|R|H|2B|3B|HR|RBI|BB|K|SB|CS|AVG|OBP|SLG|OPS|OPS+");
    // The text is cut at the first cell that starts with a point, the AVG, which leaves the
    // counts. G is a blank because single appearances carry no count of games, and RBI is 0
    // because the helper sets none.
    EXPECT_EQ(rows[1].substr(0, rows[1].find("|.")), "Overall| |4|0|2|0|0|1|0|1|1|0|0");
    EXPECT_EQ(menu_items(page()->view_menus[0]),
              (std::vector<std::string>{"Basic Opponents Batting Stats", "Expanded Opponents Batting Stats"}));
    EXPECT_EQ(menu_items(page()->view_menus[3]).size(), 71u);
}

TEST(LogViewsInstall, TheProgramsLinksFillTheLogSplitVersusAndStreakViews)
{
    TEST_HOME home;
    // A copy, not a reference, as the shared table is overwritten on the next line.
    const GAME_PAGE_PLAYER_VIEWS saved = game_page_player_views();
    // Emptied first, so that an entry found set afterwards must have come from install_all_links.
    set_game_page_player_views(GAME_PAGE_PLAYER_VIEWS());
    install_all_links();
    const GAME_PAGE_PLAYER_VIEWS &views = game_page_player_views();
    for (auto *entry : {views.career_batting_stats, views.batting_game_log, views.career_vs_teams,
                        views.batting_streaks, views.career_pitching_stats, views.opponents_batting,
                        views.pitching_game_log, views.pitching_streaks})
        EXPECT_NE(entry, nullptr);
    // Puts the shared table back for later tests. The checks above use EXPECT, so a failure there
    // still reaches this line.
    set_game_page_player_views(saved);
    reset_app_area_hooks();
}
