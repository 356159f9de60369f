// player_rating_views_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 1024 and at 1024 x 768 shows the player page's profile, ratings,
// scouting and contract views of the picture league: a batter traded during
// the season and a starting pitcher in their profile and ratings, the
// scouting reports with the complete scouting system on and off, and the
// contracts of a major leaguer with options and clauses, a minor leaguer
// with a major-league option, a free agent and a player with an extension.
// Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/player/player_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window under this title and the parent hands the same title to
// STAGED_SCREENSHOTS, so both sides must go on using this one constant.
const char *const VIEW_SHOT_TITLE = "KVRN 13 player views test";
// The order is a contract: entry n names the n-th row of the stages table in ChildShowsTheViews,
// whose loop indexes this array by the table's size. A row added there without a name here would
// read past the end. The same names key the expectations in check_player_views.
const char *const VIEW_SHOT_STAGES[] = {"profile_traded",  "profile_pitcher",   "ratings_batter",
                                        "ratings_pitcher", "scouting_complete", "scouting_agency",
                                        "contract_major",  "contract_minor",    "contract_free_agent",
                                        "contract_extension"};

// Set by the child test before its first report and empty until then, so view_shot_report must not
// be called earlier.
std::string view_shot_report_path;

// The stream is a temporary that is closed at the end of the statement, so the line is in the file
// when the call returns and the parent can read it at once. Append mode keeps the lines already
// there.
void view_shot_report(const std::string &line)
{
    std::ofstream(view_shot_report_path, std::ios::app) << line << "\n";
}

// Returns the matching player with the lowest id, so the same league gives the same choice each
// time. Null and deleted entries are passed over before the test sees them, and nullptr comes back
// when nobody fits.
template <typename TEST>
PLAYER *first_view_player(DATABASE &database, TEST test)
{
    // Ids are counted from 1, hence the inclusive upper bound.
    for (int32_t id = 1; id <= database.players_by_id.count(); ++id)
        if (PLAYER *player = database.get_player(id); player && !player->deleted && test(*player))
            return player;
    return nullptr;
}

// A major-league deal of five years in its second: a vesting fourth and a
// team-option fifth year, a no-trade clause and bonuses.
void give_major_contract(PLAYER &player, int32_t year)
{
    // With year 2030 the deal starts in 2029 and current_year is 1, counted from zero, which makes
    // 2030 its second season.
    PLAYER_CONTRACT &c = player.contract;
    // Starting from a fresh contract drops every clause the player's generated deal may have had,
    // so only the fields set below can appear in the view.
    c = PLAYER_CONTRACT();
    c.is_major = 1;
    c.season_year = year - 1;
    c.years = 5;
    c.current_year = 1;
    // The salaries rise from 4,000,000 in the first year to 6,000,000 in the fifth.
    for (int i = 0; i < 5; ++i)
        c.salary[i] = 4000000 + 500000 * i;
    // Slot 0 of the option arrays stands for the fourth year and slot 1 for the fifth. The minimum
    // of 550 set here is the number in the sentence "4th year is a vesting option, requiring 550
    // PA." that the contract_major stage expects.
    c.option_type[0] = 3;
    c.vesting_stat[0] = 0;
    c.vesting_minimum[0] = 550;
    c.option_type[1] = 2;
    c.option_buyout[1] = 750000;
    c.no_trade = 1;
    c.minimum_pa = 500;
    c.minimum_pa_bonus = 250000;
    c.mvp_bonus = 100000;
}

// This is the half that runs inside the display, and it does nothing unless the report variable is
// set. It prepares the players, then for each stage shows a page, writes its screen tree and name
// to the report, and holds the page until the parent has answered.
TEST(PlayerRatingViewsScreenshot, ChildShowsTheViews)
{
    const char *path = std::getenv("KVRN_PLAYER_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by PlayerRatingViewsScreenshot.ViewsAsTheUserSeesThem under Xvfb";
    view_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_PLAYER_VIEWS_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, VIEW_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The inner block ends the lives of the page manager and then the league before the skin
        // is freed at the bottom of the test.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        TEAM &team = *league.team;
        const int32_t year = database.world->current_date.year;
        const int32_t team_id = team.team_id;
        // Asks for a line of this season under split 1 with more than 10 at-bats. The bound
        // matters because the line is later cut into halves and thirds: 11 at-bats still leave 5
        // for the half and 3 for the smaller third.
        const auto season_line = [&](const PLAYER &p) {
            for (int32_t i = 0; i < p.batting_lines.count(); ++i)
                if (const BASIC_BATTING_STATS *line = p.batting_lines.get(i);
                    line && line->year == year && line->split_id == 1 && line->ab > 10)
                    return true;
            return false;
        };
        // Position 1 is the pitcher, as the search for the starter shows, so 2 and above leaves
        // the fielders.
        PLAYER *traded = first_view_player(database, [&](const PLAYER &p) {
            return p.team_id == team_id && p.position >= 2 && season_line(p);
        });
        // A starter who throws a fastball, the pitch the ratings must show
        // (which starter throws which pitches is the season's).
        PLAYER *starter = first_view_player(database, [&](const PLAYER &p) {
            return p.team_id == team_id && p.position == 1 && p.role == 11
                   && p.pitching_ratings.pitches[PITCH::FASTBALL] > 0;
        });
        // Must differ from the traded batter so that the contract written below lands on a player
        // of its own.
        PLAYER *major = first_view_player(database, [&](const PLAYER &p) {
            return p.team_id == team_id && p.position >= 2 && &p != traded;
        });
        // In the club's organization but on another team with a real id.
        PLAYER *minor = first_view_player(database, [&](const PLAYER &p) {
            return p.organization_id == team_id && p.team_id != team_id && p.team_id > 0;
        });
        PLAYER *free_agent = first_view_player(database, [](const PLAYER &p) {
            return p.free_agent && !p.retired && !p.draft_eligible && p.team_id == 0;
        });
        // Anyone left on the club will do, pitcher or batter. Excluding the three chosen above
        // keeps the extension off a player whose other views are photographed.
        PLAYER *extended = first_view_player(database, [&](const PLAYER &p) {
            return p.team_id == team_id && &p != traded && &p != major && &p != starter;
        });
        // One character for each role, with a dash for a missing one: "found ts-nfe" says that
        // only the major leaguer was not found.
        view_shot_report(std::string("found ") + (traded ? "t" : "-") + (starter ? "s" : "-") + (major ? "m" : "-")
                         + (minor ? "n" : "-") + (free_agent ? "f" : "-") + (extended ? "e" : "-"));
        // FAIL returns from the test, so this path has to write the closing "end" line and free
        // the skin itself.
        if (!traded || !starter || !major || !minor || !free_agent || !extended) {
            view_shot_report("end");
            free_current_skin();
            FAIL() << "the league lacks a player of a stage";
        }
        // Traded in: his season's first lines were for another club.
        const TEAM *other = nullptr;
        // Stops at the first other club in the same league. If there is none, the traded batter
        // simply keeps his own lines.
        for (int32_t slot = 0; slot < database.teams.count() && !other; ++slot)
            if (const TEAM *candidate = database.teams.get(slot);
                candidate && candidate->league_id == team.league_id && candidate->team_id != team_id)
                other = candidate;
        if (other)
            for (int32_t i = traded->batting_lines.count() - 1; i >= 0; --i)
                if (const BASIC_BATTING_STATS *line = traded->batting_lines.get(i); line && line->year == year) {
                    // The copy keeps year and split but carries the other club's id and half the
                    // counts, rounded down: 301 at-bats become 150. The list takes ownership of
                    // it, and walking the index downwards keeps lines appended here from being
                    // copied again.
                    auto earlier = std::make_unique<BASIC_BATTING_STATS>(*line);
                    earlier->team_id = other->team_id;
                    earlier->ab = line->ab / 2;
                    earlier->h = line->h / 2;
                    earlier->g = line->g / 2;
                    traded->batting_lines.add(std::move(earlier));
                }
        // The league keeps no hand splits: his lines against each hand.
        for (uint8_t split : {uint8_t{2}, uint8_t{3}})
            for (int32_t i = traded->batting_lines.count() - 1; i >= 0; --i)
                if (const BASIC_BATTING_STATS *line = traded->batting_lines.get(i);
                    line && line->year == year && line->split_id == 1) {
                    // This runs after the trade lines were added, so the lines of both clubs get
                    // their hand splits. The filter on split 1 keeps the copies of the first pass
                    // out of the second.
                    auto hand = std::make_unique<BASIC_BATTING_STATS>(*line);
                    hand->split_id = split;
                    // Split 3 takes what is left after the third given to split 2, so the two add
                    // up to the full line: 100 at-bats become 33 and 67.
                    hand->ab = split == 2 ? line->ab / 3 : line->ab - line->ab / 3;
                    hand->h = split == 2 ? line->h / 3 : line->h - line->h / 3;
                    traded->batting_lines.add(std::move(hand));
                }
        give_major_contract(*major, year);
        minor->contract = PLAYER_CONTRACT();
        minor->contract.is_major = 0;
        minor->contract.ml_option = 1;
        minor->contract.years = 1;
        minor->contract.salary[0] = 900000;
        minor->contract.season_year = year;
        // The extension sits beside the current contract, which stays as it was, and begins the
        // season after this one. Its salaries are 2,000,000, 2,250,000 and 2,500,000.
        extended->contract_extension = PLAYER_CONTRACT();
        PLAYER_CONTRACT &extension = extended->contract_extension;
        extension.is_major = 1;
        extension.season_year = year + 1;
        extension.years = 3;
        for (int i = 0; i < 3; ++i)
            extension.salary[i] = 2000000 + 250000 * i;
        extension.option_type[1] = 1;
        extension.not_guaranteed = 1;
        // The director's own report and an older copy of it with the player.
        const int32_t director_id = get_scouting_director_id(team);
        // Without a director the reports are left out and the stages still run.
        if (director_id > 0) {
            for (PLAYER *scouted : {traded, starter}) {
                if (!database.find_scouting_report(director_id, scouted->player_id)) {
                    auto report = std::make_unique<SCOUTING_REPORT>();
                    report->player_id = scouted->player_id;
                    report->scout_id = director_id;
                    report->team_id = team_id;
                    // The raw pointer is taken before ownership moves to the team's list, because
                    // the ratings are computed only after the report has been added there.
                    SCOUTING_REPORT *made = report.get();
                    team.scouting_reports.add(std::move(report));
                    made->compute_scouted_ratings(scouted->player_id, director_id, false);
                }
                // Looked up again so that a report that already existed and one made just above
                // are treated alike. The copy is dated a year back and goes into the player's own
                // list.
                if (SCOUTING_REPORT *own = database.find_scouting_report(director_id, scouted->player_id)) {
                    auto copy = std::make_unique<SCOUTING_REPORT>(*own);
                    copy->scouting_date.year = static_cast<int16_t>(year - 1);
                    scouted->scouting_reports.add(std::move(copy));
                }
            }
        }
        view_shot_report(std::string("director ") + std::to_string(director_id));
        // The parent cuts the year out of the first "season " it finds, so this line has to come
        // before any screen tree, whose text might hold the same word.
        view_shot_report("season " + std::to_string(year));

        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Rows follow VIEW_SHOT_STAGES. Tab 1 is the profile, 2 the contract, 3 scouting and 4 the
        // ratings; the flag turns the complete scouting system on, which only the
        // scouting_complete row does.
        const struct {
            PLAYER *player;
            int32_t tab;
            bool complete_scouting;
        } stages[] = {{traded, 1, false},   {starter, 1, false},    {traded, 4, false},  {starter, 4, false},
                      {traded, 3, true},    {starter, 3, false},    {major, 2, false},   {minor, 2, false},
                      {free_agent, 2, false}, {extended, 2, false}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            // Set anew for every stage and before the page is built, so that no stage inherits the
            // setting of the one before.
            database.world->use_scouts = stage.complete_scouting ? 1 : 0;
            app_state.local_user.ratings_scout = 0;
            auto *page = new PLAYER_PAGE(&manager, stage.player->player_id, stage.tab);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            // Gives the new page several rounds of frames and window messages before its tree is
            // written down.
            frames(10);
            const std::string name = VIEW_SHOT_STAGES[n];
            // The tree goes out before the stage name, so a reader that has seen the name also has
            // the full tree.
            view_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            view_shot_report(name);
            // Holds the stage until the line "<name> seen" turns up in the report. Frames keep
            // running meanwhile, so the window still handles its messages, and without the wait
            // the next page could replace this one before its picture is taken.
            wait_for_parent_line(view_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
        }
    }
    view_shot_report("end");
    free_current_skin();
}

void check_player_views(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    // The variable names and the test name must match those the child reads and is declared under;
    // with another report variable the child would skip itself.
    const STAGED_SCREENSHOTS shots(server, VIEW_SHOT_TITLE, size_index, "KVRN_PLAYER_VIEWS_TEST_SIZE",
                                   "PlayerRatingViewsScreenshot.ChildShowsTheViews", "KVRN_PLAYER_VIEWS_TEST_REPORT",
                                   {std::begin(VIEW_SHOT_STAGES), std::end(VIEW_SHOT_STAGES)});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();

    // The split rows name the season.
    const size_t season_at = lines.find("season ");
    ASSERT_NE(season_at, std::string::npos) << lines;
    // The 7 is the length of "season " and the year is taken as four digits: "season 2030" gives
    // "2030", and from it "2030 vs. Left".
    const std::string season = lines.substr(season_at + 7, 4);
    // Kept as named strings because the expectations below hold only their c_str() pointers, which
    // must stay valid through the call.
    const std::string versus_left = season + " vs. Left", versus_right = season + " vs. Right",
                      season_row = season + " Season";
    // Several texts depend on data the child plants, such as the hand splits, the vesting option
    // and the extension that is not guaranteed. A change to those values there has to be repeated
    // here.
    shots.expect_shows({
        {"profile_traded",
         {{"PANEL_PROFILE_LABEL", "Age"},
          {"GRID_TITLE_BEIGE", "Split"},
          {"GRID_TITLE_BEIGE", "Past 3 yrs."},
          {"", season_row.c_str()},
          {"", versus_left.c_str()},
          {"", versus_right.c_str()},
          {"", "Projected"},
          {"GRID_TITLE_LEFT", "BASIC BATTING RATINGS"},
          {"GRID_TITLE_LEFT", "OTHER RATINGS"},
          {"PANEL_PROFILE_LABEL", "Hitter Type"}}},
        {"profile_pitcher",
         {{"GRID_TITLE_LEFT", "BASIC PITCHING RATINGS"},
          {"GRID_TITLE_LEFT", "PITCHES"},
          {"PANEL_PROFILE_LABEL", "Groundball %"},
          {"PANEL_PROFILE_LABEL", "Velocity"},
          {"PANEL_PROFILE_LABEL", "Sugg. Role in:"},
          {"DIALOG_LIST_BOX_READOUT", ""}}},
        {"ratings_batter",
         {{"GRID_TITLE_LEFT", "DEFENSIVE RATINGS"},
          {"GRID_TITLE_LEFT", "POSITION RATINGS"},
          {"GRID_TITLE_RIGHT", "vs. LHP"},
          {"GRID_TITLE_LEFT", "OTHER OFFENSIVE RATINGS"},
          {"PANEL_PROFILE_LABEL", "Projected Role in"}}},
        {"ratings_pitcher",
         {{"GRID_TITLE_RIGHT", "vs. RHB"},
          {"GRID_TITLE_LEFT", "OTHER PITCHING RATINGS"},
          {"PANEL_PROFILE_LABEL", "Fastball"},
          {"GRID_ENTRY_LEFT", ""}}},
        {"scouting_complete", {{"GRID_TITLE_LEFT", "BATTING REPORTS"}, {"", "Past Reports:"}}},
        {"scouting_agency", {{"GRID_TITLE_LEFT", "PITCHING REPORTS"}, {"", "SCOUTING REPORT BY KSA"}}},
        {"contract_major",
         {{"GRID_TITLE_LEFT", "CONTRACT INFORMATION"},
          {"GRID_TITLE_LEFT", "REMAINING SALARIES"},
          {"GRID_TITLE_LEFT", "ADDITIONAL CLAUSES & INCENTIVES"},
          {"", "4th year is a vesting option, requiring 550 PA."},
          {"PANEL_PROFILE_LABEL", "NO TRADE CLAUSE"},
          {"GRID_TITLE_LEFT", "ROSTER STATUS INFORMATION"}}},
        {"contract_minor", {{"PANEL_PROFILE_LABEL", "Minor League contract with Major League option"}}},
        {"contract_free_agent", {{"GRID_ENTRY", "Free Agent!"}, {"PANEL_BUTTON_SMALL", "Offer Contract"}}},
        {"contract_extension",
         {{"GRID_TITLE_LEFT", "CONTRACT EXTENSION INFORMATION"},
          {"GRID_TITLE_LEFT", "SALARIES"},
          {"", "Contract is not guaranteed. No fee will be paid upon release."}}},
    }, "", size.suffix);
    EXPECT_TRUE(shots.child_ended_well());
}

// The parent half: it needs the shared display and otherwise skips, then runs the whole check once
// for each window size on that same server.
TEST(PlayerRatingViewsScreenshot, ViewsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_player_views(*shared_server, size_index); });
}

}  // namespace
