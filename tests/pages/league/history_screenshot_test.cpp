// history_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the league history page of a league in its
// second season: the History report, the Champions with their cards and
// trophy, the Single Game Records with the question of "Clear Records",
// and the player lists. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league_trans.h"
#include "model/leagues/record_book.h"
#include "model/teams/team_history.h"
#include "panels/browser_panel/browser_panel.h"
#include "pages/league/history_page.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "reports/reports_links.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

// The child test opens its window under this title and both parent tests hand the same title to
// check_league_pages, so the three uses have to stay on one constant.
const char *const HISTORY_SHOT_TITLE = "KVRN 13 history page test";

// Stays empty until the child test copies the report path out of its environment;
// history_shot_line needs it set before the first line is written.
std::string history_shot_path;

// Opens the file in append mode for each line and closes it again at the end of the statement, so
// the line has left the stream's buffer before the child goes on to wait for its parent. A failed
// open is silent: the line is simply lost.
void history_shot_line(const std::string &line)
{
    std::ofstream(history_shot_path, std::ios::app) << line << "\n";
}

// Last season's champion with its roster and lines, and a few records.
void add_history_content(LEAGUE_SHOT_WORLD &world)
{
    world.add_home_tab_content();
    LEAGUE &league = *world.top;
    TEAM *champion = world.teams[0];
    auto history = std::make_unique<LEAGUE_HISTORY>();
    history->year = 2030;
    history->winner = champion->team_id;
    // The final, won over the other sub league's champion: the index
    // names both, the league's champion in bold.
    history->max_round = 2;
    for (int s = 0; s < 2; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        history->sub_leagues.add(std::move(sub_league));
    }
    // Stops at the first team outside the champion's sub league, so at most one fixture is added.
    // Its round is 1, the last of max_round 2 when rounds are counted from 0. If all teams shared
    // one sub league there would be no final at all.
    for (TEAM *team : world.teams)
        if (team->sub_league_id != champion->sub_league_id) {
            auto final_series = std::make_unique<PLAYOFF_FIXTURE>();
            final_series->round = 1;
            final_series->team_id0 = champion->team_id;
            final_series->team_id1 = team->team_id;
            final_series->winner = champion->team_id;
            history->fixtures.add(std::move(final_series));
            break;
        }
    league.histories.add(std::move(history));
    league.max_round = 2;
    // The name sits at index 2, the same number as max_round, not at the fixture's round 1. The
    // champions stage expects it in "2030 World Series Winners".
    league.round_names[2].set("World Series");
    auto season = std::make_unique<TEAM_HISTORY>();
    season->year = 2030;
    season->team_id = champion->team_id;
    season->w = 98;
    season->l = 64;
    // The 98.0 forces floating point division: 98.0 / 162 is about 0.605, while 98 / 162 in
    // integers would be 0.
    season->pct = 98.0 / 162;
    season->season_score = 91;
    static const char *const HITTERS[] = {"Quinn", "Reyes", "Stone", "Tate", "Usher"};
    // Every hitter gets slightly better numbers than the one before: k = 0 has 130 hits in 480 at
    // bats with 12 home runs, k = 4 has 158 in 520 with 28. The positions run from 2 to 6, so
    // Quinn is the catcher that the champions stage looks for as "C Al Quinn".
    for (int k = 0; k < 5; ++k) {
        PLAYER *player = world.add_player(champion, "Al", HITTERS[k], static_cast<uint8_t>(2 + k), 0);
        auto line = LEAGUE_SHOT_WORLD::season_batting(*player, 2030);
        line->ab = static_cast<int16_t>(480 + 10 * k);
        line->h = static_cast<int16_t>(130 + 7 * k);
        line->hr = static_cast<uint8_t>(12 + 4 * k);
        line->rbi = static_cast<int16_t>(60 + 5 * k);
        line->r = static_cast<int16_t>(70 + 3 * k);
        line->g = 150;
        player->batting_lines.add(std::move(line));
        season->roster_ids.push_back(player->player_id);
    }
    static const char *const PITCHERS[] = {"Vance", "Wells", "Young"};
    // The pitchers run the other way, from best to worst: 15-8 with 180 strikeouts for k = 0, down
    // to 11-10 with 150 for k = 2. ipf takes each of the values 0, 1 and 2 once.
    for (int k = 0; k < 3; ++k) {
        PLAYER *player = world.add_player(champion, "Bo", PITCHERS[k], 1, 11);
        auto line = LEAGUE_SHOT_WORLD::season_pitching(*player, 2030);
        line->g = 32;
        line->w = static_cast<uint8_t>(15 - 2 * k);
        line->l = static_cast<uint8_t>(8 + k);
        line->ip = static_cast<int16_t>(200 - 10 * k);
        line->ipf = static_cast<uint8_t>(k);
        line->er = static_cast<int16_t>(70 + 6 * k);
        line->bb = static_cast<int16_t>(50 + k);
        line->k = static_cast<int16_t>(180 - 15 * k);
        player->pitching_lines.add(std::move(line));
        season->roster_ids.push_back(player->player_id);
    }
    // The season is handed over only now because both loops above still push player ids into its
    // roster_ids; after the move the pointer is null.
    champion->history.add(std::move(season));
    // The player field is an index into world.players, not a player id. It reaches 12, so the
    // world must hold at least thirteen players, more than the eight added above. Two home run
    // entries share the value 4, which puts a tie in that list.
    const struct {
        RECORD_STATISTIC statistic;
        size_t player;
        int16_t value;
    } records[] = {{RECORD_STATISTIC::HOME_RUNS, 0, 4},  {RECORD_STATISTIC::HOME_RUNS, 2, 4},
                   {RECORD_STATISTIC::HOME_RUNS, 4, 3},  {RECORD_STATISTIC::HITS, 6, 6},
                   {RECORD_STATISTIC::HITS, 8, 5},       {RECORD_STATISTIC::PITCHER_STRIKEOUTS, 3, 17},
                   {RECORD_STATISTIC::RUNS_BATTED_IN, 10, 10}, {RECORD_STATISTIC::STOLEN_BASES, 12, 5}};
    for (const auto &r : records) {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        entry->player_id = world.players[r.player]->player_id;
        entry->team_id = world.players[r.player]->team_id;
        entry->value = r.value;
        entry->date = world.database.world->current_date;
        // The index also spreads the dates: player 0 has the current date, player 2 six days
        // earlier and player 12 thirty-six days earlier.
        entry->date.subtract_days(static_cast<int>(r.player) * 3);
        league.record_books[0].get_list(r.statistic, RECORD_SLOT_REGULAR)->add(std::move(entry));
    }
    // Three players cover different mixes: 1 is both retired and in the hall of fame, 0 is
    // inducted without being marked retired here, and 7 is retired in 2030 but not inducted.
    world.players[1]->retired = 1;
    world.players[1]->hall_of_fame = 1;
    world.players[1]->inducted = 2030;
    world.players[0]->hall_of_fame = 1;   // a veteran near 3000 hits, inducted early
    world.players[0]->inducted = 2029;
    world.players[7]->retired = 1;
    world.players[7]->retirement_year = 2030;
    // Each player marked retired above also gets a transaction and keeps the current team as last
    // organization. Marking another player retired means adding the index here as well.
    for (const size_t retired : {size_t{1}, size_t{7}}) {
        PLAYER &player = *world.players[retired];
        player.last_organization_id = player.team_id;
        auto move = std::make_unique<LEAGUE_TRANS>();
        move->trans_type = 6;
        move->player_id = player.player_id;
        league.transactions.add(std::move(move));
    }
    league.add_dated_note("The league grows to sixteen clubs in two sub leagues", 1, 0);
    league.add_dated_note("The designated hitter comes to both sub leagues", 2, 0);
    league.league_notes.get(0)->date.year = 2027;
}

// The child half of the screenshot tests. It shows one stage after another in a real window,
// writes each stage's widget tree and name to the report, and holds the picture until the parent
// has answered. Started without its two environment variables it skips, which also keeps the null
// pointers away from the code below.
TEST(HistoryScreenshot, ChildShowsTheHistoryPage)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by HistoryScreenshot.PagesAsTheUserSeesThem under Xvfb";
    history_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    // Only the width comes from the environment; the height follows from it: 1280 gives 1024, any
    // other width gives 768.
    ASSERT_TRUE(open_skinned_window(home, HISTORY_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        // The inner block makes the page manager, the template scope and the world go away, in
        // that order, before "end" is reported and the skin is freed below.
        LEAGUE_SHOT_WORLD world;
        // The reports' folders and templates, so the report views show their pages.
        EXPECT_TRUE(world.database.set_up_league_folders());
        REPORT_TEMPLATES_SCOPE templates;
        install_reports();
        report_templates::install_shipped_templates();
        install_browser_panel_links();
        FOLDER shipped;
        EXPECT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/templates").c_str()));
        // The copy takes the plain name styles.css in the league's html folder. The parent's pixel
        // check on the history stage depends on the ground colour this sheet gives.
        EXPECT_TRUE(shipped.copy_file("styles_Default.css", *world.database.html_folder, "styles.css"));
        add_history_content(world);
        world.top->league_state = LEAGUE_STATE_REGULAR_SEASON;
        app_state.current_league_id = 3;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The tree goes out before the name, so a reader that waits for the name finds the tree
        // already complete. While waiting for "<name> seen" the lambda keeps running single
        // frames, so the window goes on drawing and handling messages.
        auto report = [&](const std::string &name) {
            history_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            history_shot_line(name);
            wait_for_parent_line(history_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        // The order here has to match the stage lists of the parent tests, with "question" falling
        // between "records" and "retired" in the large window.
        const struct {
            const char *stage;
            int32_t tab;
        } stages[] = {{"history", HISTORY_TAB_HISTORY},
                      {"champions", HISTORY_TAB_CHAMPIONS},
                      {"records", HISTORY_TAB_SINGLE_GAME_RECORDS},
                      {"retired", HISTORY_TAB_RETIRED},
                      {"hof", HISTORY_TAB_HOF_PLAYERS},
                      {"milestones", HISTORY_TAB_MILESTONE_HITTERS},
                      {"recent", HISTORY_TAB_RECENTLY_RETIRED},
                      {"evolution", HISTORY_TAB_EVOLUTION}};
        bool first = true;
        for (const auto &stage : stages) {
            auto *page = new LEAGUE_HISTORY_PAGE(&manager, stage.tab);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            // The page is looked up in the content area again instead of using the pointer from
            // above, so the report names the file of the page really installed there. If another
            // kind of page is there, the line is left out.
            if (auto *shown = dynamic_cast<LEAGUE_HISTORY_PAGE *>(area_page(&manager, AREA_CONTENT)))
                history_shot_line("report file " + shown->report_file);
            report(stage.stage);
            // Only the 1280 run asks the question, and only that parent lists the stage; the
            // condition and the two lists have to change together.
            if (stage.tab == HISTORY_TAB_SINGLE_GAME_RECORDS && width == 1280) {
                if (auto *shown = dynamic_cast<LEAGUE_HISTORY_PAGE *>(area_page(&manager, AREA_CONTENT)))
                    shown->handle_page(nullptr, HISTORY_CLEAR_RECORDS, 0);
                frames(10);
                report("question");
                // Takes the dialogs off from the top of the stack until it is empty, so the
                // question does not cover the stages that follow.
                while (!wm_toolkit.dialog_stack.empty())
                    remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
            }
        }
    }
    history_shot_line("end");
    free_current_skin();
}

// Runs the child at 1280 x 1024 and names, per stage, a widget style with the text it must carry.
// Several come straight from add_history_content, such as the season score of 91 and the note on
// the designated hitter. An empty list, as for "question", names no text for that stage.
TEST(HistoryScreenshot, PagesAsTheUserSeesThem)
{
    check_league_pages(HISTORY_SHOT_TITLE, "HistoryScreenshot.ChildShowsTheHistoryPage", 1280, 1024,
                       {"history", "champions", "records", "question", "retired", "hof", "milestones", "recent",
                        "evolution"},
                       {{"history", {{"PANEL_FRAME_TAB_SELECTED", "History"}}},
                        {"champions", {{"GAME_TITLE_BAR_SUB", "2030 World Series Winners"},
                                       {"GAME_TITLE_BAR_SUB", "Season Score: 91 out of 100"},
                                       {"VERDANA_BLUE_BOLD_SMALL_BUTTON", "C Al Quinn"},
                                       {"VERDANA_BLACK_BOLD_SMALL", "ERA"}}},
                        {"records", {{"GRID_TITLE_LEFT", "Home Runs"}, {"GRID_TITLE", "HR"},
                                     {"GRID_TITLE_LEFT", "Pitching K's"}}},
                        {"question", {}},
                        {"retired", {{"PANEL_FRAME_TAB_SELECTED", "Retired Players"}}},
                        {"hof", {{"GRID_TITLE_SMALL_RIGHT", "MVP"}, {"GRID_TITLE_LEFT", "1 Position Players inducted"}}},
                        {"milestones", {{"GRID_TITLE_LEFT", "Milestone Hits... (Players within 200 Hits are listed)"},
                                        {"GRID_ENTRY_LEFT", "3000 Hits"}}},
                        {"recent", {{"GRID_TITLE_SMALL_RIGHT", "MVP/CY"}}},
                        {"evolution", {{"GRID_TITLE_LEFT", "Description"}, {"PANEL_BUTTON_SMALL", "Add New Entry"},
                                       {"DIALOG_TEXT_EDIT", "The designated hitter comes to both sub leagues"}}}},
                       {}, [](const STAGED_SCREENSHOTS &shots) {
                           // The index's title block: its white words on the style sheet's
                           // dark ground, right of the shorter subtitle as under it.
                           const SCREENSHOT_CHECK picture = shots.check("history");
                           // The first widget with this text wins; later ones are ignored. If none
                           // is found, the assertion leaves the lambda before the pointer is used.
                           const SHOWN_WIDGET *subtitle = nullptr;
                           for (const SHOWN_WIDGET &widget : picture.tree())
                               if (widget.text == "HISTORY INDEX" && !subtitle)
                                   subtitle = &widget;
                           ASSERT_NE(subtitle, nullptr);
                           const RECT &r = subtitle->rect;
                           // Samples one pixel, 4 to the right of the subtitle's edge at half its
                           // height: a subtitle at 100,40 of size 80 x 20 would be probed at
                           // 184,50. The compared value is fully opaque, so the alpha byte counts
                           // too.
                           EXPECT_EQ(picture.at(r.x + r.width + 4, r.y + r.height / 2), 0xFF23344Du)
                               << "the title block's ground beside the subtitle at " << r.x << "," << r.y;
                       });
}

// The same child at 1024 x 768. It has no "question" stage, names texts only for the champions and
// the records, and does no pixel check.
TEST(HistoryScreenshot, TheSmallWindowShowsTheSameViews)
{
    check_league_pages(HISTORY_SHOT_TITLE, "HistoryScreenshot.ChildShowsTheHistoryPage", 1024, 768,
                       {"history", "champions", "records", "retired", "hof", "milestones", "recent", "evolution"},
                       {{"history", {}}, {"champions", {{"GAME_TITLE_BAR_SUB", "2030 World Series Winners"}}},
                        {"records", {{"GRID_TITLE_LEFT", "Home Runs"}}}, {"retired", {}}, {"hof", {}},
                        {"milestones", {}}, {"recent", {}}, {"evolution", {}}},
                       {});
}

}  // namespace
