// player_views_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the profiles a name click opens from a running game: a batter
// traded this season, a starting pitcher, a free agent, a draft prospect,
// "Contract & Status" with options and clauses and with a signed extension,
// the player's messages and his report page. Each picture is checked by the
// texts and rectangles its screen tree reports. Skipped where Xvfb or the X
// tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/world/mail_message.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "panels/browser_panel/browser_view_links.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/live_game_area.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
// The child opens its window under this title and the parent looks for the same title on the X
// server, so both sides share the constant.
const char *const PLAYER_VIEWS_WINDOW_TITLE = "KVRN 13 player views test";
// The parent test is a plain TEST without the fixture, so it cannot use SEASON. The two must stay
// equal, or the season texts it looks for will not match.
constexpr int32_t PROFILE_SEASON = 2026;   // the engine league's season
// The order is that of the show() calls in run(), and the parent picks its checks by index, 0 for
// batter up to 7 for report. A new stage needs its place in both, and a higher bound in the
// parent's loop over 8 stages.
const char *const STAGES[] = {"batter", "pitcher", "free_agent", "prospect", "contract", "extension", "messages", "report"};

std::string player_views_report_path;

// The stream is a temporary that closes at the end of the statement, so a line is in the file
// before the child goes on and the parent can read it while the child still runs. Append mode
// keeps the earlier lines.
void player_views_report(const std::string &line)
{
    std::ofstream(player_views_report_path, std::ios::app) << line << "\n";
}

// Gives "x y width height" with the place counted from the origin, so the parent's numbers do not
// depend on where the area lies in the window. An object at x 210 in a frame at x 200 reads as 10.
std::string rect_text(const WM_SCREEN_OBJECT *object, const WM_SCREEN_OBJECT *origin)
{
    std::ostringstream text;
    text << object->x - origin->x << " " << object->y - origin->y << " " << object->width << " " << object->height;
    return text.str();
}

// The child's side of the picture test: prepare() fills the league, run() starts the game and
// walks through the stages, and show() reports one stage and holds it on the screen until the
// parent has seen it.
class PlayerViewsWindow : public EngineLeagueFixture {
protected:
    PlayerViewsWindow() : EngineLeagueFixture(4) {}
    void run();
    void prepare();
    void show(int32_t view, int32_t player, const char *stage);
    PLAYER &new_player(const char *first, const char *last, uint8_t position);
    void add_batting(PLAYER &player, int16_t year, int32_t team_id, uint8_t split, int32_t hits);

    // Points to a local of run(), so it is valid only while run() is active.
    PAGE_MANAGER *manager = nullptr;
    // The database owns these players; the pointers are null until prepare() has set them.
    PLAYER *batter = nullptr, *pitcher = nullptr, *free_agent = nullptr, *prospect = nullptr;
};

PLAYER &PlayerViewsWindow::new_player(const char *first, const char *last, uint8_t position)
{
    auto made = std::make_unique<PLAYER>();
    made->position = position;
    made->age = 22;
    made->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(SEASON - 22), CALENDAR_DAY(2));
    made->bats = 1;
    made->throws = 1;
    // The plain pointer is taken before the move, which leaves made empty. The database owns the
    // player from then on, and the names are set through it afterwards.
    PLAYER *kept = made.get();
    database.add_player(std::move(made));
    kept->set_first_name(&database, first);
    kept->set_last_name(&database, last);
    return *kept;
}

// Adds one statistics line in which year, club, split and hits are the parts that vary. With 100
// at bats the hits read straight as an average, so 27 hits are .270. Split 1 stands for the whole
// season; 2 and 3 feed the two rows against left and right.
void PlayerViewsWindow::add_batting(PLAYER &player, int16_t year, int32_t team_id, uint8_t split, int32_t hits)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = year;
    line->team_id = team_id;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->split_id = split;
    line->g = 30;
    line->ab = 100;
    line->h = hits;
    line->d = 5;
    line->hr = 4;
    line->bb = 10;
    line->k = 20;
    line->pa = 112;
    player.batting_lines.add(std::move(line));
}

// Runs before the game is created, so the game and the pages find the players, contracts and
// messages in place. The parent's expected texts are tied to the values set here.
void PlayerViewsWindow::prepare()
{
    // Without the scouting system the views show the true ratings, and the
    // overall values as stars.
    world().use_scouts = 0;
    world().personality_ratings = 0;
    auto made = std::make_unique<HUMAN_MANAGER>();
    made->team_id = AWAY_TEAM;
    // Set before the move on the next line, after which made.get() would be null. run() clears
    // this pointer again at its end.
    database.active_human_manager = made.get();
    database.add_human_manager(std::move(made));

    // Traded from the away club to the home club this season.
    batter = database.get_player(team(HOME_TEAM).roster[14]);
    batter->set_first_name(&database, "Tomas");
    batter->set_last_name(&database, "Quill");
    batter->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON - 27), CALENDAR_DAY(13));
    batter->mlb_service_years = 4;
    // Holds the whole service in days, not the rest beyond the full years: 4 * 172 + 35 = 723.
    // Four years lie between the limits of 3 and 6, which gives the arbitration text on the
    // profile.
    batter->mlb_service_days = 4 * 172 + 35;
    batter->national_pop = 3;
    batter->expectation = 2;
    // Three seasons in a row give the block for the past three years something to sum up, and the
    // two split 1 lines of this season, one for either club, give the AWY and HOM rows of a traded
    // player.
    add_batting(*batter, SEASON - 2, AWAY_TEAM, 1, 30);
    add_batting(*batter, SEASON - 1, AWAY_TEAM, 1, 29);
    add_batting(*batter, SEASON, AWAY_TEAM, 1, 21);
    add_batting(*batter, SEASON, HOME_TEAM, 1, 27);
    add_batting(*batter, SEASON, AWAY_TEAM, 2, 8);
    add_batting(*batter, SEASON, HOME_TEAM, 3, 19);
    PLAYER_CONTRACT &contract = batter->contract;
    contract.is_major = 1;
    // A four-year contract that began last season ends in SEASON - 1 + 4 - 1 = SEASON + 2, the
    // year the parent expects behind Signed through. current_year 1 makes this season the second
    // of the four.
    contract.season_year = SEASON - 1;
    contract.years = 4;
    contract.current_year = 1;
    // The pay rises from 3000000 over 3500000 and 4000000 to 4500000, so a salary shown for the
    // wrong year can be told from its neighbours. This season's is the 3500000 at index 1.
    for (int i = 0; i < 4; ++i)
        contract.salary[i] = 3000000 + 500000 * i;
    contract.option_type[0] = 1;
    contract.option_type[1] = 2;
    contract.option_buyout[1] = 750000;
    contract.no_trade = 1;
    // The number goes into the label itself, "Bonus for min. 500 PA", so a change here needs one
    // in the parent's check.
    contract.minimum_pa = 500;
    contract.minimum_pa_bonus = 250000;

    pitcher = database.get_player(team(HOME_TEAM).roster[0]);
    pitcher->set_first_name(&database, "Ansel");
    pitcher->set_last_name(&database, "Vorhees");
    pitcher->role = 11;
    pitcher->date_of_birth.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(SEASON - 29), CALENDAR_DAY(21));
    pitcher->contract.is_major = 1;
    // Three years from SEASON - 2 make this season the last one, at index 2, the one salary filled
    // in. The extension that run() adds later can therefore start in SEASON + 1.
    pitcher->contract.season_year = SEASON - 2;
    pitcher->contract.years = 3;
    pitcher->contract.current_year = 2;
    pitcher->contract.salary[2] = 4100000;
    // A reference, so the lines below change the pitcher's own ratings and not a copy.
    PITCHING_RATINGS &r = pitcher->true_pitching_ratings;
    r.overall = {120, 110, 100, 0, 0, 0};
    r.talent = {150, 130, 120, 0, 0, 0};
    r.pitches[PITCH::FASTBALL] = 130;
    r.pitches_talent[PITCH::FASTBALL] = 150;
    r.pitches[PITCH::SLIDER] = 110;
    r.pitches_talent[PITCH::SLIDER] = 120;
    r.pitches[PITCH::CHANGEUP] = 90;
    r.pitches_talent[PITCH::CHANGEUP] = 100;
    r.misc.velocity = 6;
    // Appears on the profile as "48 %" beside the groundball label.
    r.misc.ground_fly = 48;
    r.misc.stamina = 150;
    r.misc.hold = 90;
    // A single day differs from zero, so the 96 the parent finds has to come from the row for
    // yesterday. Index 4 is the place before today.
    for (int day = 0; day < FATIGUE_DAYS; ++day)
        pitcher->fatigue_pitches[day] = static_cast<uint16_t>(day == 4 ? 96 : 0);   // yesterday
    auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
    pitching->year = SEASON;
    pitching->team_id = HOME_TEAM;
    pitching->league_id = LEAGUE_ID;
    pitching->level_id = 1;
    pitching->split_id = 1;
    pitching->g = 12;
    pitching->gs = 12;
    pitching->ip = 71;
    pitching->ipf = 1;
    pitching->w = 5;
    pitching->l = 3;
    pitching->er = 27;
    pitching->ha = 64;
    pitching->bb = 20;
    pitching->k = 66;
    pitching->bf = 300;
    pitching->ab = 270;
    pitcher->pitching_lines.add(std::move(pitching));

    // new_player() gives him no club, which the profile shows as No Team, and free_agent_type 2
    // appears there as Type B.
    free_agent = &new_player("Ruben", "Marsh", 6);
    free_agent->free_agent = 1;
    free_agent->last_league_id = LEAGUE_ID;
    free_agent->free_agent_type = 2;
    free_agent->contract.years = 0;

    prospect = &new_player("Eli", "Brandt", 8);
    // The prospect carries the free agent flag too; draft_eligible and the draft fields are what
    // set him apart, with a bonus demand in place of a contract demand.
    prospect->free_agent = 1;
    prospect->draft_eligible = 1;
    prospect->draft_league_id = LEAGUE_ID;
    prospect->draft_bonus_demand = 1250000;
    prospect->college = 1;

    // Days 9 and 14 share one subject and day 11 brings the trade, so the parent has two different
    // subjects to look for. The player id ties the three messages to the batter's page.
    for (int day : {9, 11, 14}) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->news_type = day == 11 ? 1 : 0;
        message->player_ids[0] = batter->player_id;
        message->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(day));
        message->set_subject(day == 11 ? "Quill traded to the home club" : "Quill homers twice");
        message->set_body("Tomas Quill had a day to remember.");
        database.add_message(std::move(message));
    }
    const std::string players = home.path() + "/players_html";
    // The directory has to be there first, as the folder object below is set from an existing
    // path.
    fs::create_directories(players);
    database.html_players_folder = std::make_unique<FOLDER>();
    database.html_players_folder->set_from_existing_path(players.c_str());
}

// The page of the view and player over the running game, its rectangles and
// tree reported under the stage's name, then the parent's look awaited.
void PlayerViewsWindow::show(int32_t view, int32_t player, const char *stage)
{
    GAME_PAGE *page = current_game_page(manager);
    page->rebuild_with_view(view, player);
    manager->install_area_pages(AREA_LIVE_GAME);
    // Several frames with the messages handled in between let the new view lay itself out and draw
    // before it is measured.
    for (int i = 0; i < 10; ++i) {
        manager->frame();
        pump_messages();
    }
    // Looked up again so that the rectangles come from the page that is current after the rebuild,
    // not from the one the rebuild was called on.
    page = current_game_page(manager);
    WM_SCREEN_OBJECT *content = page->frame->content();
    const std::string name = stage;
    player_views_report(name + "_content " + rect_text(content, manager->areas[AREA_LIVE_GAME].root.get()));
    // Written in the shape of a rectangle with the width in the place of x, so the parent can read
    // it with rect_of() like the other lines.
    player_views_report(name + "_header_width " + std::to_string(page->header_width) + " 0 0 0");
    int n = 0;
    // The children are numbered in list order and the parent relies on it: 0 is the header panel,
    // 1 the status frame, 3 the statistics frame, and 5, 7 and 9 the boxes. A child put in ahead
    // of them shifts the numbers.
    for (LLIST_NODE *node = content->child_list().first; node; node = node->next, ++n)
        player_views_report(name + "_child" + std::to_string(n) + " "
                            + rect_text(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), content));
    player_views_report(screen_tree_lines(name, manager->areas[AREA_LIVE_GAME].root.get()));
    // The bare name comes last, so the rectangles and the tree of the stage are already in the
    // report when the parent can meet it.
    player_views_report(name);
    // Frames go on while waiting, so the window keeps drawing and answering the X server during
    // the picture.
    wait_for_parent_line(player_views_report_path, name + " seen", [&] {
        manager->frame();
        pump_messages();
    });
}

void PlayerViewsWindow::run()
{
    PAGE_MANAGER pages;
    manager = &pages;
    // The views and links are installed before the page is built, and taken out again at the end
    // of this method.
    install_player_views();
    install_browser_view_links();
    prepare();
    OWNED_GAME running(create_interactive_game(game));
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    // The game moves into the page before the page is shown, so the first frame already has a game
    // behind it; running is empty from here on.
    auto *page = new GAME_PAGE(manager, GAME_VIEW_BROADCAST, 0);
    page->game = std::move(running);
    show_in_live_game_area(*manager, page);
    for (int i = 0; i < 5; ++i) {
        manager->frame();
        pump_messages();
    }
    show(1, batter->player_id, "batter");
    show(1, pitcher->player_id, "pitcher");
    league->league_state = LEAGUE_STATE_OFFSEASON;   // a free agent's demands show outside the season
    show(1, free_agent->player_id, "free_agent");
    show(1, prospect->player_id, "prospect");
    // Put back so that the contract stages show a season under way again.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    show(2, batter->player_id, "contract");
    // Filled in after the pitcher's own profile and the batter's contract page were shown. The
    // batter never gets an extension, so his page shows the text for none signed while the
    // pitcher's shows the rows.
    PLAYER_CONTRACT &extension = pitcher->contract_extension;
    extension.is_major = 1;
    extension.years = 3;
    extension.season_year = SEASON + 1;
    // 6000000, 7000000 and 8000000 for the three seasons after the current one.
    for (int i = 0; i < 3; ++i)
        extension.salary[i] = 6000000 + 1000000 * i;
    // Index 1 belongs to the third year of this extension. Together with the statistic and the
    // minimum of 180 it yields the sentence about innings pitched that the parent looks for.
    extension.option_type[1] = 3;
    extension.vesting_stat[1] = 3;
    extension.vesting_minimum[1] = 180;
    show(2, pitcher->player_id, "extension");
    show(PLAYER_VIEW_MESSAGES, batter->player_id, "messages");
    show(PLAYER_VIEW_REPORT_PAGE, batter->player_id, "report");
    player_views_report("end");
    // The sets are kept outside this object, so empty ones replace them before the local page
    // manager goes.
    set_game_page_player_views(GAME_PAGE_PLAYER_VIEWS());
    set_game_page_content_panels(GAME_PAGE_CONTENT_PANELS());
    database.active_human_manager = nullptr;
}

}   // namespace

// Meant for the process the parent starts; an ordinary run without the environment variable skips
// it. The parent names this test and the variable as text, so a rename has to be made there too.
TEST_F(PlayerViewsWindow, ChildRunsTheProfiles)
{
    const char *path = std::getenv("KVRN_PLAYER_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by PlayerViewsScreenshot.AsTheUserSeesThem under Xvfb";
    player_views_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, PLAYER_VIEWS_WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT));
    message_wait_ms = 10;
    run();
    // The pages are gone once run() has returned, so nothing on a page still draws with the skin
    // when it is freed.
    free_current_skin();
}

namespace {

using PROFILE_SHOWS = std::vector<std::pair<const char *, std::string>>;

// EXPECT rather than ASSERT, so one run names all the texts missing from a stage and not just the
// first.
void expect_profile_shows(const SCREENSHOT_CHECK &check, const PROFILE_SHOWS &shows)
{
    for (const auto &[skin_name, text] : shows)
        EXPECT_TRUE(check.shows(skin_name, text)) << skin_name << " " << text;
}

}   // namespace

// Starts the child, takes a picture at each stage, ends the child, and then compares the pictures
// and the reported rectangles with what prepare() and run() put into the league.
TEST(PlayerViewsScreenshot, AsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_player_views_test_XXXXXX");
    ASSERT_TRUE(report.made());
    report.watch(start_window_child(server.name(), "PlayerViewsWindow.ChildRunsTheProfiles",
                                    {{"KVRN_PLAYER_VIEWS_TEST_REPORT", report.path()}}));
    const SCREENSHOT_REPORT::STAGE_SHOTS taken = report.shoot_stages(server, PLAYER_VIEWS_WINDOW_TITLE, STAGES);
    // The child is ended before the report is read, so the lines are complete, and before the
    // first ASSERT, so a failure there does not leave it running.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(taken.ready) << lines;
    auto check = [&](int stage) {
        return SCREENSHOT_CHECK(taken.shots[static_cast<size_t>(stage)], server.width(), taken.left, taken.top,
                                WINDOW_WIDTH, WINDOW_HEIGHT, lines, STAGES[stage]);
    };
    // The pictures are saved ahead of the detailed checks, so they are there to look at even when
    // an ASSERT below stops the test.
    for (int stage = 0; stage < 8; ++stage)
        EXPECT_FALSE(check(stage).save(STAGES[stage]).empty()) << STAGES[stage];

    // The batter's profile: the header column, the status grid under its
    // 15 rows, the statistics grid right of it and three boxes above it.
    const RECT content = rect_of(lines, "batter_content");
    const int header_width = rect_of(lines, "batter_header_width").x;
    ASSERT_GT(header_width, 0);
    const RECT panel = rect_of(lines, "batter_child0");
    EXPECT_EQ(panel.x, 0);
    EXPECT_EQ(panel.y, 0);
    EXPECT_EQ(panel.width, header_width);
    // 15 rows of 20 pixels make 300; the status frame then starts at 302, after a gap of 2.
    EXPECT_EQ(panel.height, 15 * 20);
    const RECT status_frame = rect_of(lines, "batter_child1");
    EXPECT_EQ(status_frame.y, 302);
    EXPECT_EQ(status_frame.y + status_frame.height, content.height);
    const RECT statistics_frame = rect_of(lines, "batter_child3");
    EXPECT_EQ(statistics_frame.x, header_width + 2);
    EXPECT_EQ(statistics_frame.y, 302);
    // Each box has a gap of 2 on its left, taken off its third of the width. With a content of
    // 1000 and a header of 250 a box is 750 / 3 - 2 = 248 wide, and the three start at 252, 502
    // and 752.
    const int box_width = (content.width - header_width) / 3 - 2;
    for (int box = 0; box < 3; ++box) {
        SCOPED_TRACE(box);
        const RECT frame = rect_of(lines, "batter_child" + std::to_string(5 + 2 * box));
        EXPECT_EQ(frame.x, header_width + 2 + box * (box_width + 2));
        EXPECT_EQ(frame.width, box_width);
        EXPECT_EQ(frame.y, 0);
    }
    const std::string season = std::to_string(PROFILE_SEASON);
    expect_profile_shows(check(0), {{"PANEL_FRAME_TAB_SELECTED", "Profile"},
                            {"PANEL_FRAME_TAB", "Contract & Status"},
                            {"PANEL_FRAME_TAB", season + " Batting Splits"},
                            {"PANEL_PROFILE_TITLE", "PERSONAL DETAILS"},
                            {"PANEL_PROFILE_LABEL", "Salary"},
                            {"PANEL_PROFILE_LABEL", "Signed through"},
                            {"PANEL_PROFILE_ENTRY", std::to_string(PROFILE_SEASON + 2) + " (arbitration)"},
                            {"GRID_TITLE_LEFT", "STATUS"},
                            {"PANEL_PROFILE_LABEL", "Health Status"},
                            {"GRID_ENTRY_SMALL", season + " Season"},
                            {"GRID_ENTRY_SMALL", "AWY"},
                            {"GRID_ENTRY_SMALL", "HOM"},
                            {"GRID_ENTRY_SMALL", season + " vs. Left"},
                            {"GRID_ENTRY_SMALL", season + " vs. Right"},
                            {"GRID_TITLE_BEIGE", "Past 3 yrs."},
                            {"GRID_TITLE_LEFT", "Defensive Ratings"},
                            {"GRID_TITLE_LEFT", "Basic Batting Ratings"},
                            {"GRID_TITLE_LEFT", "Other Ratings"},
                            {"PANEL_PROFILE_LABEL", "Contact"},
                            {"PANEL_PROFILE_LABEL", "Speed"},
                            {"PANEL_BUTTON", "SHORTLIST"}});
    expect_profile_shows(check(1), {{"PANEL_PROFILE_LABEL", "Pitches Today"},
                            {"PANEL_PROFILE_LABEL", "Pitches Yesterday"},
                            {"GRID_ENTRY_LEFT", "96"},
                            {"GRID_TITLE_LEFT", "Basic Pitching Ratings"},
                            {"GRID_TITLE_LEFT", "Pitches"},
                            {"PANEL_PROFILE_LABEL", "Fastball"},
                            {"PANEL_PROFILE_LABEL", "Slider"},
                            {"PANEL_PROFILE_LABEL", "Velocity"},
                            {"PANEL_PROFILE_LABEL", "Groundball %"},
                            {"GRID_ENTRY_RIGHT", "48 %"},
                            {"GRID_ENTRY_SMALL", season + " Season"}});
    // Contract Demand appears because run() had switched the league to the offseason for this
    // stage.
    expect_profile_shows(check(2), {{"PANEL_PROFILE_ENTRY", "No Team"},
                            {"PANEL_PROFILE_LABEL", "Contract Demand"},
                            {"PANEL_PROFILE_LABEL", "Free Agent Type"},
                            {"GRID_ENTRY_LEFT", "Type B"},
                            {"PANEL_BUTTON_SMALL", "Offer Contract"}});
    expect_profile_shows(check(3), {{"PANEL_PROFILE_LABEL", "Draft Bonus Demand"},
                            {"PANEL_PROFILE_LABEL", "Eligible from"},
                            {"GRID_ENTRY_LEFT", "College"}});
    expect_profile_shows(check(4), {{"PANEL_FRAME_TAB_SELECTED", "Contract & Status"},
                            {"GRID_TITLE_LEFT", "CONTRACT INFORMATION"},
                            {"GRID_TITLE_LEFT", "CONTRACT EXTENSION INFORMATION"},
                            {"GRID_TITLE_LEFT", "ROSTER STATUS INFORMATION"},
                            {"PANEL_PROFILE_LABEL", season + " Season"},
                            {"GRID_TITLE_LEFT", "Remaining salaries"},
                            {"PANEL_PROFILE_LABEL", "NO TRADE CLAUSE"},
                            {"PANEL_PROFILE_LABEL", "Bonus for min. 500 PA"},
                            {"GRID_ENTRY", "NO EXTENSION SIGNED"},
                            {"PANEL_PROFILE_LABEL", "Salary Arbitration Status"},
                            {"PANEL_PROFILE_LABEL", "Minor League Options"}});
    expect_profile_shows(check(5), {{"PANEL_PROFILE_LABEL", "1st Season"},
                            {"PANEL_PROFILE_LABEL", "3rd Season"},
                            {"GRID_TITLE_LEFT", "Salaries"},
                            {"PANEL_PROFILE_LABEL", "3rd year is a vesting option, required are 180 innings pitched."}});
    expect_profile_shows(check(6), {{"", "Quill homers twice"}, {"", "Quill traded to the home club"}});
    // The report page fills the holder: the frame's content over the whole
    // area below the tabs.
    const RECT report_content = rect_of(lines, "report_content");
    EXPECT_GT(report_content.height, 500);
    // The height is left out of the text searched for: the child must start in the corner and have
    // the width of the content.
    EXPECT_NE(lines.find("report_child0 0 0 " + std::to_string(report_content.width)), std::string::npos) << lines;
    // A failed check inside the child gives a nonzero exit status, so it fails this test as well,
    // with the report printed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines;
}
