// live_coverage_test.cpp - the schedule page's "Live Coverage!" over the
// engine's league playing its day in real time: the items of games before
// and after the first pitch with their buttons, the take-over of a running
// game and its box score from the page, the rebuild by the real-time step,
// the scoring updates, the top performers and the kept scroll place.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "live_game/game_page_fixture.h"
#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "engine/engine_link.h"
#include "engine/links/reports.h"
#include "model/leagues/league_structure.h"
#include "model/links/league_pages.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "pages/league/game_box.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/page_factory.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"

namespace {

std::vector<std::string> &coverage_opened_pages()
{
    static std::vector<std::string> pages;
    return pages;
}

std::vector<WM_SCREEN_OBJECT *> coverage_children(const WM_SCREEN_OBJECT *parent)
{
    std::vector<WM_SCREEN_OBJECT *> list;
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        list.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    return list;
}

// Every text under the object, cells of grids included, in order.
void coverage_collect_texts(const WM_SCREEN_OBJECT *parent, std::vector<std::string> *texts)
{
    if (auto *grid = dynamic_cast<const WM_GRID *>(parent))
        for (int row = 0; grid->get_row(row); ++row)
            for (int column = 0; column < grid->get_column_count(); ++column)
                if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column)) {
                    if (auto *script = dynamic_cast<const WM_SCRIPT *>(cell); script && script->get_text())
                        texts->push_back(script->get_text());
                    if (auto *button = dynamic_cast<const WM_BUTTON *>(cell))
                        texts->push_back(button->get_caption());
                    coverage_collect_texts(cell, texts);
                }
    for (WM_SCREEN_OBJECT *child : coverage_children(parent)) {
        if (auto *script = dynamic_cast<const WM_SCRIPT *>(child); script && script->get_text() && script->get_text()[0])
            texts->push_back(script->get_text());
        if (auto *button = dynamic_cast<const WM_BUTTON *>(child))
            texts->push_back(button->get_caption());
        coverage_collect_texts(child, texts);
    }
}

std::vector<std::string> coverage_texts(const WM_SCREEN_OBJECT *parent)
{
    std::vector<std::string> texts;
    coverage_collect_texts(parent, &texts);
    return texts;
}

bool coverage_holds(const std::vector<std::string> &texts, const std::string &part)
{
    for (const std::string &text : texts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

struct COVERAGE_BUTTON {
    intptr_t command, extra;
    int left;
    bool operator==(const COVERAGE_BUTTON &) const = default;
};

// An item's buttons by caption, with their place in the item.
std::map<std::string, COVERAGE_BUTTON> coverage_buttons(const WM_SCREEN_OBJECT *item)
{
    std::map<std::string, COVERAGE_BUTTON> found;
    for (WM_SCREEN_OBJECT *child : coverage_children(item))
        if (auto *button = dynamic_cast<WM_BUTTON *>(child))
            found[button->get_caption()] = {button->user_data, button->extra, button->x - item->x};
    return found;
}

}  // namespace

class LiveCoverageTest : public GamePageTest {
protected:
    LiveCoverageTest() : GamePageTest(4) {}

    void SetUp() override
    {
        GamePageTest::SetUp();
        kept_engine = game_engine_link;
        kept_reports = engine_reports_link();
        install_game_engine();
        ENGINE_REPORTS_LINK reports;
        reports.write_boxscores = [](const char *name, const FOLDER &, GAME *) {
            coverage_opened_pages().push_back(std::string("written ") + name);
            return true;
        };
        set_engine_reports_link(reports);
        coverage_opened_pages().clear();
        headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend());
        ASSERT_NE(headless, nullptr);
        ASSERT_TRUE(database.set_up_league_folders());
        game->time = 1905;
        other = &add_game(GT_REGULAR, 6, 15);
        other->away_team = 4;
        other->home_team = 3;
        other->time = 1905;
        auto human = std::make_unique<HUMAN_MANAGER>();
        human->team_id = AWAY_TEAM;
        HUMAN_MANAGER *kept = human.get();
        database.add_human_manager(std::move(human));
        database.active_human_manager = kept;
        app_state.current_league_id = LEAGUE_ID;
        install_league_pages();
        global_command_link.open_browser_page = [](const FOLDER &, const char *name) {
            coverage_opened_pages().push_back(name);
            return PMC_INSTALL_PAGES;
        };
    }
    void TearDown() override
    {
        world().watched_game = nullptr;
        world().finish_real_time_games();
        world().clear_score_updates();
        install_live_scoreboard_link(nullptr);
        reset_global_command_link();
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, nullptr);
        set_engine_reports_link(kept_reports);
        game_engine_link = kept_engine;
        database.active_human_manager = nullptr;
        GamePageTest::TearDown();
    }

    LEAGUE_SCHEDULE_PAGE *schedule_page()
    {
        return dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    void settle_content(int code)
    {
        if (code == PMC_INSTALL_PAGES)
            manager->install_area_pages(AREA_CONTENT);
        frames();
    }
    // The day started from the link table, as the frame's bar starts it.
    LEAGUE_SCHEDULE_PAGE *start_day()
    {
        settle_content(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_START_REAL_TIME_DAY, 0));
        return schedule_page();
    }
    // The items of the games grid, row by row, left first.
    std::vector<WM_SCREEN_OBJECT *> items()
    {
        std::vector<WM_SCREEN_OBJECT *> found;
        LEAGUE_SCHEDULE_PAGE *page = schedule_page();
        WM_GRID *grid = page ? page->games_grid : nullptr;
        for (int row = 0; grid && grid->get_row(row); ++row)
            for (int column : {0, 2})
                if (WM_SCREEN_OBJECT *holder = grid->get_cell_object(row, column); holder && holder->child_list().first)
                    found.push_back(coverage_children(holder).front());
        return found;
    }
    GAME *running(const SCHEDULED_GAME *scheduled)
    {
        for (int32_t i = 0; i < world().games_in_progress.count(); ++i)
            if (world().games_in_progress.get(i)->game->scheduled_game == scheduled)
                return world().games_in_progress.get(i)->game;
        return nullptr;
    }
    // A played game of today between the third and fourth club.
    SCHEDULED_GAME *add_final(uint16_t time)
    {
        SCHEDULED_GAME &final_game = add_game(GT_REGULAR, 6, 15);
        final_game.away_team = 3;
        final_game.home_team = 4;
        final_game.time = time;
        final_game.played = 1;
        final_game.innings = 9;
        return &final_game;
    }

    GAME_ENGINE_LINK kept_engine{};
    ENGINE_REPORTS_LINK kept_reports{};
    HEADLESS_BACKEND *headless = nullptr;
    SCHEDULED_GAME *other = nullptr;
};

// Command 136 starts the day and opens the coverage; before the first pitch
// the items show the starters and no button; once play has begun the
// manager's game offers "Play Game", the other "Watch Game", both "Box
// Score"; 138 finishes every game and opens "Scores".
TEST_F(LiveCoverageTest, TheRealTimeDayOpensTheCoverageAndItsItemsFollowTheGames)
{
    LEAGUE_SCHEDULE_PAGE *page = start_day();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, SCHEDULE_TAB_LIVE);
    EXPECT_TRUE(live_scoreboard_link.is_live_scoreboard_shown());
    ASSERT_EQ(world().games_in_progress.count(), 2);
    std::vector<WM_SCREEN_OBJECT *> shown = items();
    ASSERT_EQ(shown.size(), 2u);
    for (WM_SCREEN_OBJECT *item : shown) {
        const std::vector<std::string> texts = coverage_texts(item);
        EXPECT_TRUE(coverage_buttons(item).empty()) << "no buttons before the first pitch";
        EXPECT_FALSE(coverage_holds(texts, "Batting: "));
        EXPECT_TRUE(coverage_holds(texts, "HP ")) << testing::PrintToString(texts);
    }

    world().set_real_time_clock(world().real_time_clock + 40 * 60);
    live_scoreboard_link.create_live_scoreboard();
    GAME *own = running(game), *watched = running(other);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(watched, nullptr);
    ASSERT_GT(own->elapsed_seconds, 0);
    shown = items();
    ASSERT_EQ(shown.size(), 2u);
    const auto own_extra = reinterpret_cast<intptr_t>(own), other_extra = reinterpret_cast<intptr_t>(watched);
    EXPECT_EQ(coverage_buttons(shown[0]), (std::map<std::string, COVERAGE_BUTTON>{
                                        {"Play Game", {SCHEDULE_PLAY_LIVE_GAME, own_extra, 12}},
                                        {"Box Score", {SCHEDULE_LIVE_BOX_SCORE, own_extra, 252}}}));
    EXPECT_EQ(coverage_buttons(shown[1]), (std::map<std::string, COVERAGE_BUTTON>{
                                        {"Watch Game", {SCHEDULE_PLAY_LIVE_GAME, other_extra, 12}},
                                        {"Box Score", {SCHEDULE_LIVE_BOX_SCORE, other_extra, 252}}}));

    // A broadcast league's coverage offers only the box score, moved left.
    world().online_league = world().rts_broadcast = 1;
    live_scoreboard_link.create_live_scoreboard();
    EXPECT_EQ(coverage_buttons(items()[1]), (std::map<std::string, COVERAGE_BUTTON>{
                                          {"Box Score", {SCHEDULE_LIVE_BOX_SCORE, other_extra, 12}}}));
    world().online_league = world().rts_broadcast = 0;

    settle_content(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_FINISH_REAL_TIME_DAY, 0));
    ASSERT_NE(schedule_page(), nullptr);
    EXPECT_EQ(schedule_page()->tab, SCHEDULE_TAB_SCORES);
    EXPECT_TRUE(game->played);
    EXPECT_TRUE(other->played);
    EXPECT_FALSE(live_scoreboard_link.is_live_scoreboard_shown());
}

// The step on the virtual clock rebuilds the shown scoreboard once a
// second, and not at all while the page shows another tab.
TEST_F(LiveCoverageTest, TheRealTimeStepRebuildsTheShownScoreboardOnceASecond)
{
    LEAGUE_SCHEDULE_PAGE *page = start_day();
    ASSERT_NE(page, nullptr);
    const auto mark = [&] {
        auto *sentinel = new WM_SCRIPT(nullptr, 0, 0, 1, 1, "sentinel");
        page->live_holder->add_child(sentinel, true);
    };
    const auto marked = [&] { return coverage_holds(coverage_texts(page->live_holder), "sentinel"); };
    mark();
    headless->advance_clock(1001);
    world().real_time_simulation_step();
    EXPECT_FALSE(marked()) << "rebuilt after a second";
    mark();
    headless->advance_clock(600);
    world().real_time_simulation_step();
    EXPECT_TRUE(marked()) << "not again within the second";
    headless->advance_clock(600);
    world().real_time_simulation_step();
    EXPECT_FALSE(marked());

    settle_content(page->handle_page(page->panel_frame, 0, SCHEDULE_TAB_SCORES));
    ASSERT_NE(schedule_page(), nullptr);
    EXPECT_EQ(schedule_page()->tab, SCHEDULE_TAB_SCORES);
    EXPECT_FALSE(live_scoreboard_link.is_live_scoreboard_shown());
}

// From the coverage the player opens a running game's box score (written
// first) and takes a game on screen: his own with his side's decisions,
// another with none.
TEST_F(LiveCoverageTest, ARunningGameOpensItsBoxScoreAndIsTakenOnScreen)
{
    LEAGUE_SCHEDULE_PAGE *schedule = start_day();
    ASSERT_NE(schedule, nullptr);
    world().set_real_time_clock(world().real_time_clock + 30 * 60);
    GAME *own = running(game), *watched = running(other);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(watched, nullptr);
    const std::string box = "game_box_" + std::to_string(other->game_id) + ".html";
    EXPECT_EQ(schedule->handle_page(nullptr, SCHEDULE_LIVE_BOX_SCORE, reinterpret_cast<intptr_t>(watched)),
              PMC_INSTALL_PAGES);
    EXPECT_EQ(coverage_opened_pages(), (std::vector<std::string>{"written " + box, box}));
    EXPECT_TRUE(database.game_logs_folder->file_exists(("log_" + std::to_string(other->game_id) + ".txt").c_str()));
    // An item's game that has ended since is no longer read.
    int gone = 0;
    EXPECT_EQ(schedule->handle_page(nullptr, SCHEDULE_LIVE_BOX_SCORE, reinterpret_cast<intptr_t>(&gone)), PMC_NOTHING);

    struct CASE {
        const char *what;
        GAME *game;
        int own_side;   // -1: none
    };
    const CASE cases[] = {{"another club's game", watched, -1}, {"the manager's game", own, 0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t before = world().games_in_progress.count();
        ASSERT_EQ(schedule_page()->handle_page(nullptr, SCHEDULE_PLAY_LIVE_GAME, reinterpret_cast<intptr_t>(c.game)),
                  PMC_INSTALL_PAGES);
        manager->install_area_pages(AREA_LIVE_GAME);
        frames();
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->game.get(), c.game);
        EXPECT_EQ(world().games_in_progress.count(), before - 1);
        EXPECT_EQ(world().watched_game, c.game->scheduled_game);
        EXPECT_EQ(c.game->automatic, 0);
        EXPECT_EQ(page()->view_id, GAME_VIEW_BROADCAST);
        EXPECT_FALSE(live_scoreboard_link.is_live_scoreboard_shown()) << "the game screen covers the page";
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(c.game->played_by_human[side], side == c.own_side ? 1 : 0) << side;
            EXPECT_EQ(c.game->human_pitching[side], side == c.own_side ? 1 : 0) << side;
        }
        // Back to the real-time day: the game plays on there.
        EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_LEAVE_REAL_TIME, 0), PMC_REBUILD_ALL_PAGES);
        frames();
        EXPECT_EQ(world().games_in_progress.count(), before);
        EXPECT_EQ(world().watched_game, nullptr);
    }
}

// Without a running day or updates only the note shows; once the last game
// is over the coverage stays while updates are left. Updates of another
// league's game against this league's club are listed, newest first, in
// boxes as wide as the grid allows; a "Game over" line has no inning.
TEST_F(LiveCoverageTest, TheScoringUpdatesOutliveTheDayAndListTheLeaguesPlays)
{
    settle_content(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_FINISH_REAL_TIME_DAY, 0));
    auto *page = new LEAGUE_SCHEDULE_PAGE(manager, SCHEDULE_TAB_LIVE);
    page->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_NE(schedule_page(), nullptr);
    ASSERT_NE(schedule_page()->live_holder, nullptr);
    EXPECT_EQ(coverage_texts(schedule_page()->live_holder), std::vector<std::string>{"Live Simulation is not active!"});

    struct UPDATE {
        const char *text;
        int32_t league_id;
        TEAM *first, *second;
        int16_t side, inning;
        uint8_t scoring;
    };
    TEAM stranger("STR", "STR", "Club");
    stranger.league_id = 99;
    const UPDATE updates[] = {{"AWY: a run scores", LEAGUE_ID, &team(1), &team(2), 0, 3, 1},
                              {"STR: elsewhere", 99, &stranger, &stranger, 0, 4, 1},
                              {"HOM: two score", 99, &stranger, &team(2), 1, 7, 1},
                              {"Game over", LEAGUE_ID, &team(1), &team(2), 1, 9, 0}};
    for (const UPDATE &u : updates) {
        auto update = std::make_unique<SCORE_UPDATE>();
        update->text.set(u.text);
        update->league_id = u.league_id;
        update->first_team = u.first;
        update->second_team = u.second;
        update->scoring_side = u.side;
        update->game_type = u.inning;
        update->flag = u.scoring;
        world().score_updates.add(std::move(update));
    }
    // The tab stays while updates are left.
    auto *rebuilt = new LEAGUE_SCHEDULE_PAGE(manager, SCHEDULE_TAB_LIVE);
    rebuilt->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_EQ(schedule_page(), rebuilt);
    EXPECT_TRUE(coverage_holds(coverage_texts(rebuilt->panel_frame), "Live Coverage!"));
    // Each line's texts, and the width its play text was given.
    const auto listed = [&](std::vector<int> *widths) {
        std::vector<std::string> lines;
        LEAGUE_SCHEDULE_PAGE *shown = schedule_page();
        for (int row = 1; shown->updates_grid->get_row(row); row += 2) {
            WM_SCREEN_OBJECT *box = shown->updates_grid->get_cell_object(row, 1);
            if (!box)
                break;
            std::string line;
            for (const std::string &text : coverage_texts(box))
                line += (line.empty() ? "" : "|") + text;
            lines.push_back(line);
            for (WM_SCREEN_OBJECT *child : coverage_children(box))
                if (dynamic_cast<HYPER_TEXT_BASE *>(child))
                    widths->push_back(child->width);
        }
        return lines;
    };
    std::vector<int> widths;
    ASSERT_NE(schedule_page()->updates_grid, nullptr);
    EXPECT_EQ(listed(&widths), (std::vector<std::string>{"AWY|HOM|0|0", "STR|HOM|0|0|7th", "AWY|HOM|0|0|3rd"}))
        << "Game over without an inning; the stranger's own play left out";
    const int grid_width = schedule_page()->updates_grid->width;
    EXPECT_EQ(widths, std::vector<int>(3, grid_width - 37 - 102));
    // More updates than the grid shows: the scroll bar takes its room.
    for (int k = 0; k < 12; ++k) {
        auto update = std::make_unique<SCORE_UPDATE>();
        update->text.set("AWY: another run");
        update->league_id = LEAGUE_ID;
        update->first_team = &team(1);
        update->second_team = &team(2);
        update->flag = 1;
        world().score_updates.add(std::move(update));
    }
    live_scoreboard_link.create_live_scoreboard();
    widths.clear();
    EXPECT_EQ(listed(&widths).size(), 15u);
    EXPECT_EQ(widths, std::vector<int>(15, grid_width - 53 - 102));

    world().clear_score_updates();
    live_scoreboard_link.create_live_scoreboard();
    EXPECT_EQ(coverage_texts(schedule_page()->live_holder), std::vector<std::string>{"Live Simulation is not active!"});
}

// The day's performers by their lines of today's games (or of the game
// they play now), pitchers by position 1: six hitless innings count twice,
// a batter who only walked keeps an empty line, and a name is a button to
// his page with his action menu on the second button.
TEST_F(LiveCoverageTest, TheTopPerformersRankTheDaysLinesAndOpenThePlayer)
{
    LEAGUE_SCHEDULE_PAGE *page = start_day();
    ASSERT_NE(page, nullptr);
    PLAYER *starter = team(3).position_player[1], *reliever = team(4).position_player[1];
    PLAYER *walker = team(3).position_player[4], *hitter = team(4).position_player[5];
    ASSERT_TRUE(starter && reliever && walker && hitter);
    for (PLAYER *player : {starter, reliever, walker, hitter})
        player->league_id = LEAGUE_ID;
    starter->position = reliever->position = 1;
    // The pitchers by finished lines of today's game only.
    starter->cur_game_pitching_line = reliever->cur_game_pitching_line = nullptr;
    starter->game_pitching_lines.clear();
    reliever->game_pitching_lines.clear();
    const auto pitched = [&](PLAYER *pitcher, int ip, int hits) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = other->game_id;
        line->league_id = LEAGUE_ID;
        line->g = 1;
        line->ip = static_cast<int16_t>(ip);
        line->ha = static_cast<int16_t>(hits);
        line->bf = static_cast<int16_t>(3 * ip + hits);
        pitcher->game_pitching_lines.add(std::move(line));
    };
    pitched(starter, 6, 0);    // 6 + 6
    pitched(reliever, 7, 1);   // 7 - 0.3
    // The batters by the lines of the game they play now.
    BASIC_BATTING_STATS *walks = walker->cur_game_batting_line, *hits = hitter->cur_game_batting_line;
    ASSERT_TRUE(walks && hits) << "the engine keeps a line of the running game";
    walks->pa = 2;
    walks->bb = 2;
    hits->pa = 4;
    hits->ab = 4;
    hits->h = 2;
    hits->d = 1;
    hits->rbi = 2;
    live_scoreboard_link.create_live_scoreboard();

    WM_GRID *grid = nullptr;
    for (WM_SCREEN_OBJECT *child : coverage_children(page->live_holder))
        if (auto *found = dynamic_cast<WM_GRID *>(child); found && found != page->games_grid && found != page->updates_grid)
            grid = found;
    ASSERT_NE(grid, nullptr);
    std::map<intptr_t, std::pair<int, std::string>> rows;   // player id: row, line
    for (int row = 1; grid->get_row(row); ++row) {
        auto *name = dynamic_cast<WM_BUTTON *>(grid->get_cell_object(row, 0));
        auto *line = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, 2));
        ASSERT_NE(name, nullptr) << row;
        rows[name->extra] = {row, line && line->get_text() ? line->get_text() : ""};
        EXPECT_EQ(name->user_data, COMMAND_OPEN_PLAYER_PAGE);
        EXPECT_EQ(name->link_word_1, COMMAND_OPEN_PLAYER_ACTION_MENU);
        EXPECT_EQ(name->link_word_2, name->extra);
    }
    const auto row_of = [&](PLAYER *player) { return rows[player->player_id]; };
    EXPECT_LT(row_of(starter).first, row_of(reliever).first) << "the hitless innings counted twice";
    EXPECT_EQ(row_of(starter).second, "6.0 IP, 0 H, 0 R, 0 BB, 0 K");
    EXPECT_EQ(row_of(hitter).second, "2-4, 2B, 2 RBI");
    ASSERT_GT(row_of(walker).first, 0) << "ranked by the game he plays";
    EXPECT_EQ(row_of(walker).second, "");
}

// The games grid keeps the player's place through each rebuild and through
// the page's link.
TEST_F(LiveCoverageTest, TheGamesGridKeepsItsScrollPlace)
{
    for (uint16_t time = 1200; time < 1210; ++time)
        add_final(time);
    LEAGUE_SCHEDULE_PAGE *page = start_day();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->games_grid, nullptr);
    ASSERT_GT(page->games_grid->scroll_range(), 0);
    const int32_t place = page->games_grid->scroll_range() / 2;
    page->games_grid->set_parameter(place);
    frames();   // the page's monitor takes the value
    EXPECT_EQ(page->games_grid_scroll, place);
    live_scoreboard_link.create_live_scoreboard();
    EXPECT_EQ(page->games_grid->scroll_value(), place);
    EXPECT_EQ(page->updates_grid->scroll_value(), page->updates_grid->scroll_range());

    PAGE_LINK link;
    link.page_id = LEAGUE_SCHEDULE_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    auto *restored = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(restored, nullptr);
    restored->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_EQ(schedule_page(), restored);
    ASSERT_NE(restored->games_grid, nullptr);
    EXPECT_EQ(restored->games_grid->scroll_value(), place);
}

// A third sub-league goes below the first two, its heading in the left
// column from the row both columns above have left free.
TEST_F(LiveCoverageTest, AThirdSubLeagueFollowsBelowTheFirstTwo)
{
    const char *const names[] = {"First", "Second", "Third"};
    league->get_sub_league(0)->name.set(names[0]);
    for (int s = 1; s < 3; ++s) {
        auto added = std::make_unique<SUB_LEAGUE>();
        added->name.set(names[s]);
        auto division = std::make_unique<DIVISION>();
        division->add_team_id(2 + s);
        added->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(added));
        team(2 + s).sub_league_id = s;
    }
    LEAGUE_SCHEDULE_PAGE *page = start_day();
    ASSERT_NE(page, nullptr);
    WM_GRID *grid = page->games_grid;
    ASSERT_NE(grid, nullptr);
    const auto text_at = [&](int row, int column) {
        auto *script = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        return std::string(script && script->get_text() ? script->get_text() : "");
    };
    EXPECT_EQ(text_at(0, 0), "FIRST GAMES");
    EXPECT_EQ(text_at(0, 2), "SECOND GAMES");
    EXPECT_NE(grid->get_cell_object(1, 0), nullptr) << "the game at the second club's park";
    EXPECT_NE(grid->get_cell_object(1, 2), nullptr) << "the game at the third club's park";
    EXPECT_EQ(text_at(3, 0), "THIRD GAMES");
    EXPECT_EQ(text_at(4, 0), "No games scheduled today.");
}
