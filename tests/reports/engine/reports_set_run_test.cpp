// reports_set_run_test.cpp - one report run over two leagues with scripted
// writers: which pages are asked for, in which order, and which lines the
// file list gets.
#include "reports/engine/reports_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team_history.h"
#include "platform/data_file.h"
#include "platform/input.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_link_sweep.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/templates_engine.h"
#include "reports_set_fixture.h"

namespace {

using reports_set_fixture::ReportsSetFixture;
using reports_set_fixture::script;

class ReportsSetRunTest : public ReportsSetFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(set.load("web"));
        write_file_text(league.images_folder->native_path("star_gold.png"), "png");
        write_file_text(league.images_folder->native_path("notes.txt"), "not an image");
        write_file_text(league.scripts_folder->native_path("sorttable.js"), "js");
    }

    bool run() { return set.create_reports(nullptr, VOND_STRING("")); }
    std::vector<std::string> lines() const { return listed_lines("web"); }
    bool is_listed(const std::string &line) const
    {
        const std::vector<std::string> all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // The path codes of the list, each run of one code as one letter.
    std::string code_runs() const
    {
        std::string runs;
        for (const std::string &line : lines())
            if (runs.empty() || runs.back() != line[0])
                runs += line[0];
        return runs;
    }
    int32_t calls(int32_t key) const
    {
        const auto found = script().calls.find(key);
        return found == script().calls.end() ? 0 : found->second;
    }
    int32_t calls_for_team(int32_t key, int32_t team_id) const
    {
        return static_cast<int32_t>(std::count_if(
            script().requests.begin(), script().requests.end(),
            [&](const REPORT_PAGE_REQUEST &request) { return request.key == key && request.team_id == team_id; }));
    }

    REPORTS_SET set;
};

}   // namespace

TEST_F(ReportsSetRunTest, TheListNamesEachSectionInItsOrderWithItsCode)
{
    const int32_t game = add_played_game(7, 1);
    add_news(7, 1);
    set.items.get(0)->flags[REPORTS_FLAG_HISTORY] = 1;
    set.options->set_value(9, 1);   // the history index
    ASSERT_TRUE(run());
    const std::vector<std::string> all = lines();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].substr(0, 4), "a\tk4");   // the home page (key 42)
    EXPECT_EQ(all[1], "a\tstyles.css");
    EXPECT_EQ(all[2].substr(0, 5), "b\tk18");   // the league home page first
    // Home, leagues, teams, players, coaches and managers, the game's box
    // score and log, the news article, history, images with the league's
    // default person pictures, scripts.
    EXPECT_EQ(code_runs(), "abcdgefbhisk");
    EXPECT_TRUE(is_listed("e\tgame_box_" + std::to_string(game) + ".html"));
    EXPECT_TRUE(is_listed("i\tstar_gold.png"));
    EXPECT_FALSE(is_listed("i\tnotes.txt"));
    EXPECT_TRUE(is_listed("k\tsorttable.js"));
    EXPECT_EQ(set.listed_count, static_cast<int32_t>(all.size()));
    // Every page of a run, once each.
    std::vector<std::string> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(ReportsSetRunTest, EveryFlagClearStillListsTheStyleSheetAndTheLeaguePages)
{
    add_played_game(7, 1);
    set_all_flags(set, 0);
    ASSERT_TRUE(run());
    EXPECT_TRUE(is_listed("a\tstyles.css"));
    EXPECT_EQ(code_runs(), "abisk");
    EXPECT_EQ(calls(18), 2);   // both leagues' home pages
    EXPECT_EQ(calls(52) + calls(40) + calls(1) + calls(4) + calls(20), 0);
    EXPECT_EQ(calls(27), 2);   // the scores page without a date, no daily ones
}

// The top league's row alone (the minor league's unticked): the minor
// league keeps its league pages but none of its teams' pages, and while the
// run writes, the pages learn that those team pages are not there to link;
// after the run they may be.
TEST_F(ReportsSetRunTest, ATeamLeftOutHasNoPageAndIsLinkedByNone)
{
    add_played_game(7, 1);
    for (uint8_t &flag : set.items.get(1)->flags)
        flag = 0;
    static std::vector<std::pair<bool, bool>> seen;   // minor league's pages, its teams' pages
    seen.clear();
    script().after = [](const REPORT_PAGE_REQUEST &) {
        seen.emplace_back(report_league_pages_written(2), report_team_pages_written(2));
    };
    ASSERT_TRUE(run());
    EXPECT_EQ(calls_for_team(52, 5), 0);
    EXPECT_EQ(calls(18), 2);   // both leagues' home pages
    EXPECT_GT(calls(52), 0);   // the top league's own team pages
    ASSERT_FALSE(seen.empty());
    for (const auto &[league_pages, team_pages] : seen) {
        EXPECT_TRUE(league_pages);
        EXPECT_FALSE(team_pages);
    }
    EXPECT_TRUE(report_league_pages_written(2));
    EXPECT_TRUE(report_team_pages_written(2));
}

TEST_F(ReportsSetRunTest, ADeletedLeagueGivesNoPageInAnySection)
{
    set.items.get(1)->flags[REPORTS_FLAG_HISTORY] = 1;
    league.get_league(2)->league_inactive = 1;
    ASSERT_TRUE(run());
    for (const REPORT_PAGE_REQUEST &request : script().requests)
        EXPECT_NE(request.league_id, 2) << "key " << request.key;
    EXPECT_EQ(calls_for_team(52, 5), 0);
}

// A prospect made for a league's draft pool has a page in that league's
// run before any team holds him; one made for another league has none.
TEST_F(ReportsSetRunTest, APlayerMadeForTheLeaguesDraftGetsHisPage)
{
    set.items.get(1)->flags[REPORTS_FLAG_PLAYERS] = 0;
    auto make_prospect = [&](int32_t draft_league_id) {
        auto prospect = std::make_unique<PLAYER>();
        prospect->draft_league_id = draft_league_id;
        prospect->draft_eligible = 1;
        PLAYER *added = prospect.get();
        league.add_player(std::move(prospect));
        return added->player_id;
    };
    const int32_t own = make_prospect(1);
    const int32_t other = make_prospect(2);
    ASSERT_TRUE(run());
    auto has_page = [&](int32_t player_id) {
        return std::any_of(script().requests.begin(), script().requests.end(), [&](const REPORT_PAGE_REQUEST &request) {
            return request.key == REPORT_KEY_PLAYER_REPORT && request.person_id == player_id;
        });
    };
    EXPECT_TRUE(has_page(own));
    EXPECT_FALSE(has_page(other));
}

// A draft pool of three blocks of batters and one of pitchers.
std::string draft_pool_blocks(const REPORT_PAGE_REQUEST &request)
{
    const int32_t blocks = request.mode == 1 ? 3 : 1;
    return request.variant < 1000 * blocks ? reports_set_fixture::scripted_page(request) : std::string();
}

TEST_F(ReportsSetRunTest, EveryFreeAgentPageAndEveryDraftPoolBlockIsListed)
{
    for (int i = 0; i < 4000; ++i) {   // room in the player table for the blocks
        auto player = std::make_unique<PLAYER>();
        player->deleted = 1;
        league.add_player(std::move(player));
    }
    report_page_writers.by_key[REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL] = draft_pool_blocks;
    ASSERT_TRUE(run());
    std::vector<std::pair<int32_t, int32_t>> free_agents, pool;
    for (const REPORT_PAGE_REQUEST &request : script().requests)
        if (request.league_id == 1 && request.key == REPORT_KEY_LEAGUE_FREE_AGENTS)
            free_agents.emplace_back(request.mode, request.variant);
        else if (request.league_id == 1 && request.key == REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL)
            pool.emplace_back(request.mode, request.variant);
    EXPECT_EQ(free_agents, (std::vector<std::pair<int32_t, int32_t>>{
                               {1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    // Batters until a block has no page, then the pitchers likewise.
    EXPECT_EQ(pool, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 1000}, {1, 2000}, {0, 0}}));
    int listed_blocks = 0;
    for (const std::string &line : lines())
        listed_blocks += line.rfind("b\tk26_t-1_1_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(listed_blocks, 4);
}

TEST_F(ReportsSetRunTest, SevenDaysListOnlyTheLastWeeksGamesAndNews)
{
    // The world's date is 1 July, so the report date is 24 June.
    const int32_t old_game = add_played_game(6, 23);
    const int32_t first_day = add_played_game(6, 24);
    const int32_t today = add_played_game(7, 1);
    add_news(6, 23);
    const int32_t recent_news = add_news(6, 30);
    set.set_date(7);
    ASSERT_TRUE(run());
    EXPECT_FALSE(is_listed("e\tgame_box_" + std::to_string(old_game) + ".html"));
    EXPECT_TRUE(is_listed("e\tgame_box_" + std::to_string(first_day) + ".html"));
    EXPECT_TRUE(is_listed("e\tgame_box_" + std::to_string(today) + ".html"));
    EXPECT_EQ(calls(4), 2);
    ASSERT_EQ(calls(20), 1);
    const auto article = std::find_if(script().requests.begin(), script().requests.end(),
                                      [](const REPORT_PAGE_REQUEST &request) { return request.key == 20; });
    EXPECT_EQ(article->message_id, recent_news);

    script() = {};
    set.set_date(0);
    ASSERT_TRUE(run());
    EXPECT_TRUE(is_listed("e\tgame_box_" + std::to_string(old_game) + ".html"));
    EXPECT_EQ(calls(4), 3);
    EXPECT_EQ(calls(20), 2);
}

TEST_F(ReportsSetRunTest, OnlyFilesThatExistAreListed)
{
    const int32_t without_box = add_played_game(7, 1, false, true);
    script().nameless_keys = {18, 4};
    ASSERT_TRUE(run());
    EXPECT_FALSE(is_listed("e\tgame_box_" + std::to_string(without_box) + ".html"));
    EXPECT_EQ(calls(18), 2);   // asked for, but its page was never written
    EXPECT_EQ(calls(4), 1);
    for (const std::string &line : lines()) {
        EXPECT_EQ(line.find("k18_"), std::string::npos) << line;
        EXPECT_NE(line[0], 'f') << line;
    }
}

TEST_F(ReportsSetRunTest, TheReportLevelSetsTheTeamStatisticsPages)
{
    set.report_level = 1;
    ASSERT_TRUE(run());
    EXPECT_EQ(calls_for_team(43, 1), 1);
    EXPECT_EQ(calls_for_team(48, 1), 1);

    script() = {};
    set.report_level = 0;
    ASSERT_TRUE(run());
    EXPECT_EQ(calls_for_team(43, 1), 148);
    EXPECT_EQ(calls_for_team(48, 1), 128);
    EXPECT_EQ(calls_for_team(54, 1), 12);
}

TEST_F(ReportsSetRunTest, AFarmTeamGetsNoneOfTheTopTeamsPages)
{
    league.get_league(1)->rules_financials = 1;
    ASSERT_TRUE(run());
    const int32_t farm = 5, top = 1;
    for (int32_t key : {56, 49, 57, 45}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(calls_for_team(key, farm), 0);
        EXPECT_EQ(calls_for_team(key, top), 1);
    }
    EXPECT_EQ(calls_for_team(46, top), 1);    // it has a farm team
    EXPECT_EQ(calls_for_team(46, 3), 0);
    EXPECT_EQ(calls_for_team(52, farm), 1);
    // The minor league: no prospects or finances of its own, but the
    // majors list the minor systems.
    auto league_calls = [&](int32_t key, int32_t league_id) {
        return std::count_if(script().requests.begin(), script().requests.end(), [&](const REPORT_PAGE_REQUEST &r) {
            return r.key == key && r.league_id == league_id && r.team_id < 0;
        });
    };
    EXPECT_EQ(league_calls(37, 2) + league_calls(15, 2) + league_calls(35, 2), 0);
    EXPECT_EQ(league_calls(35, 1), 1);
}

TEST_F(ReportsSetRunTest, EscapeInTheLeagueSectionEndsTheRunWithTheListClosed)
{
    script().after = [](const REPORT_PAGE_REQUEST &request) {
        if (request.key == 28) {   // the first league's standings
            add_key_to_buffer(27);
            static_cast<HEADLESS_BACKEND *>(platform_backend())->advance_clock(400);
        }
    };
    EXPECT_FALSE(run());
    EXPECT_EQ(set.running, 0);
    EXPECT_EQ(calls(28), 1);
    EXPECT_EQ(calls(29), 0);
    EXPECT_EQ(calls(52) + calls(40), 0);
    ASSERT_EQ(code_runs(), "ab");   // no images or scripts either
    EXPECT_EQ(lines().back().substr(0, 5), "b\tk28");
}

TEST_F(ReportsSetRunTest, DailyScoresRunFromNewYearToTheLastScheduledYear)
{
    set_all_flags(set, 0);
    set.items.get(0)->flags[REPORTS_FLAG_SCORES] = 1;
    add_played_game(7, 1);
    ASSERT_TRUE(run());
    EXPECT_EQ(calls(27), 1 + 365 + 1);   // league 1 without and with dates, league 2 without
}

TEST_F(ReportsSetRunTest, ARunLeavesNoTooLongFlagForTheGamesBrowser)
{
    // The site's long news pages raise it; the next in-game page must not
    // be sent outside for them.
    app_state.page_too_long = true;
    ASSERT_TRUE(run());
    EXPECT_FALSE(app_state.page_too_long);
}

TEST_F(ReportsSetRunTest, NoOptionListOrNoFileListMeansNoRun)
{
    REPORTS_SET unloaded;
    EXPECT_FALSE(unloaded.create_reports(nullptr, VOND_STRING("")));
    EXPECT_TRUE(script().requests.empty());
}

namespace {

// Real page names through the pages' own file opening: the league home page
// links one page of each kind, the team and player pages are written later
// in the run.
std::string linking_page(const REPORT_PAGE_REQUEST &request)
{
    std::string name, html;
    const FOLDER *folder = nullptr;
    if (request.key == 18) {
        const std::string season = std::to_string(league_fixture::SEASON_YEAR);
        name = "league_" + std::to_string(request.league_id) + "_home.html";
        folder = report_code_folder('b');
        html = "<p>"
               "<a href=\"../teams/team_1.html\">top team</a>|"
               "<a href=\"../teams/team_5_schedule_7.html\">farm schedule</a>|"
               "<a href=\"../players/player_1.html\">player</a>|"
               "<a href=\"../coaches/coach_9.html\">coach</a>|"
               "<a href=\"../box_scores/game_box_1.html\">saved box</a>|"
               "<a href=\"../box_scores/game_box_2.html\">unsaved box</a>|"
               "<a href=\"league_2_scores_" + season + "_07_01.html\">farm day</a>|"
               "<a href=\"../history/earlier_run.html\">earlier run</a>|"
               "<a href=\"http://example.com/\">outside</a>"
               "</p>";
    } else if (request.key == 52) {
        name = "team_" + std::to_string(request.team_id) + ".html";
        folder = report_code_folder('c');
        html = "<p>team</p>";
    } else if (request.key == REPORT_KEY_PLAYER_REPORT) {
        name = "player_" + std::to_string(request.person_id) + ".html";
        folder = report_code_folder('d');
        html = "<p>player</p>";
    } else {
        return reports_set_fixture::scripted_page(request);
    }
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(name.c_str(), *folder);
    if (!file || file->write(html.data(), static_cast<int32_t>(html.size())) != static_cast<int32_t>(html.size())
        || !close_data_file(file))
        return std::string();
    return name;
}

} // namespace

// The top league's row alone, as the report dialog's major-league row: each
// kind of page a league page may name is linked only when the site holds it
// at the run's end (written by the run, saved with its game, left by an
// earlier run); outside a run a page keeps every link.
TEST_F(ReportsSetRunTest, APageOfTheRunLinksOnlyWhatTheSiteHolds)
{
    ASSERT_EQ(add_played_game(7, 1), 1);
    ASSERT_EQ(add_played_game(7, 1, false), 2);
    ASSERT_EQ(league.get_team(5)->league_id, 2);
    write_file_text(league.history_folder->native_path("earlier_run.html"), "<p>old</p>");
    for (uint8_t &flag : set.items.get(1)->flags)
        flag = 0;
    for (int32_t key : {18, 52, static_cast<int32_t>(REPORT_KEY_PLAYER_REPORT)})
        report_page_writers.by_key[key] = linking_page;
    ASSERT_TRUE(run());
    const std::string season = std::to_string(league_fixture::SEASON_YEAR);
    EXPECT_EQ(file_text(league.html_leagues_folder->native_path("league_1_home.html")),
              "<p>"
              "<a href=\"../teams/team_1.html\">top team</a>|"
              "farm schedule|"
              "<a href=\"../players/player_1.html\">player</a>|"
              "coach|"
              "<a href=\"../box_scores/game_box_1.html\">saved box</a>|"
              "unsaved box|"
              "farm day|"
              "<a href=\"../history/earlier_run.html\">earlier run</a>|"
              "<a href=\"http://example.com/\">outside</a>"
              "</p>");
    // The minor league's own home page, written for its row all the same.
    EXPECT_NE(file_text(league.html_leagues_folder->native_path("league_2_home.html")).find("farm schedule"),
              std::string::npos);
    EXPECT_TRUE(take_report_pages().empty());

    // The game's browser writes a page on demand: it keeps every link.
    REPORT_PAGE_REQUEST request;
    request.key = 18;
    request.league_id = 1;
    ASSERT_EQ(linking_page(request), "league_1_home.html");
    EXPECT_NE(file_text(league.html_leagues_folder->native_path("league_1_home.html")).find("coach_9.html"),
              std::string::npos);
}

// The game's own pages of the site, written outside the run (a box score as
// its game ended, a draft log round its browser opened), are swept as well;
// a player a box score names whom the run left out gets his page while the
// league holds him.
TEST_F(ReportsSetRunTest, TheGamesOwnPagesLinkOnlyWhatTheSiteHolds)
{
    PLAYER *retired = league.get_player(2);
    ASSERT_NE(retired, nullptr);
    retired->retired = 1;
    retired->league_id = 0;
    retired->team_id = 0;
    for (int32_t i = retired->batting_lines.count() - 1; i >= 0; --i)
        if (retired->batting_lines.get(i)->year == league_fixture::SEASON_YEAR)
            retired->batting_lines.remove(i);
    for (int32_t i = retired->pitching_lines.count() - 1; i >= 0; --i)
        if (retired->pitching_lines.get(i)->year == league_fixture::SEASON_YEAR)
            retired->pitching_lines.remove(i);
    set.options->set_value(REPORT_KEY_RETIRED_PLAYERS, 0);
    for (int32_t key : {52, static_cast<int32_t>(REPORT_KEY_PLAYER_REPORT)})
        report_page_writers.by_key[key] = linking_page;
    const int32_t game = add_played_game(7, 1);
    const std::string box = league.box_scores_folder->native_path(("game_box_" + std::to_string(game) + ".html").c_str());
    write_file_text(box, "<a href=\"../players/player_2.html\">retired</a>|"
                         "<a href=\"../players/player_99999.html\">gone</a>|"
                         "<a href=\"../teams/team_1.html\">team</a>");
    const std::string log = league.html_leagues_folder->native_path("league_1_draft_log_3.html");
    write_file_text(log, "<a href=\"league_1_draft_log_1.html\">R10-R19</a>");
    ASSERT_TRUE(run());
    EXPECT_EQ(file_text(box), "<a href=\"../players/player_2.html\">retired</a>|gone|"
                              "<a href=\"../teams/team_1.html\">team</a>");
    EXPECT_EQ(file_text(league.html_players_folder->native_path("player_2.html")), "<p>player</p>");
    EXPECT_EQ(file_text(log), "R10-R19");
}

// Retired players get pages only when the set includes them; one whom a
// saved box score names (he played this season) gets his from the link
// check, one no page names gets none.
TEST_F(ReportsSetRunTest, ARetiredPlayerHasAPageWhenIncludedOrWhenABoxScoreNamesHim)
{
    PLAYER *this_season = league.get_player(1);
    PLAYER *last_season = league.get_player(2);
    ASSERT_NE(this_season, nullptr);
    ASSERT_NE(last_season, nullptr);
    for (PLAYER *player : {this_season, last_season}) {
        player->retired = 1;
        player->league_id = 0;
        player->team_id = 0;
    }
    for (int32_t i = last_season->batting_lines.count() - 1; i >= 0; --i)
        if (last_season->batting_lines.get(i)->year == league_fixture::SEASON_YEAR)
            last_season->batting_lines.remove(i);
    for (int32_t i = last_season->pitching_lines.count() - 1; i >= 0; --i)
        if (last_season->pitching_lines.get(i)->year == league_fixture::SEASON_YEAR)
            last_season->pitching_lines.remove(i);
    auto has_page = [&](int32_t player_id) {
        return std::any_of(script().requests.begin(), script().requests.end(), [&](const REPORT_PAGE_REQUEST &request) {
            return request.key == REPORT_KEY_PLAYER_REPORT && request.person_id == player_id;
        });
    };
    report_page_writers.by_key[REPORT_KEY_PLAYER_REPORT] = [](const REPORT_PAGE_REQUEST &request) {
        script().requests.push_back(request);
        return linking_page(request);
    };
    set.options->set_value(REPORT_KEY_RETIRED_PLAYERS, 0);
    ASSERT_TRUE(run());
    EXPECT_FALSE(has_page(1)) << "no page names him";
    EXPECT_FALSE(has_page(2));

    script().requests.clear();
    const int32_t game = add_played_game(7, 1);
    const std::string box = league.box_scores_folder->native_path(("game_box_" + std::to_string(game) + ".html").c_str());
    write_file_text(box, "<a href=\"../players/player_1.html\">this season</a>");
    ASSERT_TRUE(run());
    EXPECT_TRUE(has_page(1));
    EXPECT_FALSE(has_page(2));
    EXPECT_EQ(file_text(box), "<a href=\"../players/player_1.html\">this season</a>");

    script().requests.clear();
    set.options->set_value(REPORT_KEY_RETIRED_PLAYERS, 1);
    ASSERT_TRUE(run());
    EXPECT_TRUE(has_page(1));
    EXPECT_TRUE(has_page(2));
}

// A coach in no league now whose last league is reported: an available one
// (the league's available coaches name him) and a retired manager (its
// history names him) get their pages; a retired owner who never managed
// there (one who passed away) is named by no page and gets none.
TEST_F(ReportsSetRunTest, ACoachInNoLeagueHasAPageWhileTheLeaguesPagesNameHim)
{
    std::vector<COACH *> without_league;
    for (int32_t i = 0; i < league.coaches.count(); ++i)
        if (COACH *coach = league.coaches.get(i); coach && coach->league_id == 0)
            without_league.push_back(coach);
    ASSERT_EQ(without_league.size(), 2u);
    COACH *available = without_league[0];
    COACH *retired_manager = without_league[1];
    COACH *passed_owner = league.coaches.get(0);
    passed_owner->make_free_agent();
    passed_owner->retired = 1;
    passed_owner->deceased = 1;
    passed_owner->clear_history();
    for (COACH *coach : {available, retired_manager})
        coach->last_league_id = 1;
    retired_manager->retired = 1;
    TEAM_HISTORY *managed = retired_manager->get_history_entry(league_fixture::SEASON_YEAR - 1, 1, true);
    managed->league_id = 1;
    managed->occupation = 0;
    ASSERT_TRUE(run());
    auto has_page = [&](const COACH *coach) {
        return std::any_of(script().requests.begin(), script().requests.end(), [&](const REPORT_PAGE_REQUEST &request) {
            return request.key == REPORT_KEY_COACH_REPORT && request.person_id == coach->player_id;
        });
    };
    EXPECT_TRUE(has_page(available));
    EXPECT_TRUE(has_page(retired_manager));
    EXPECT_FALSE(has_page(passed_owner));
}
