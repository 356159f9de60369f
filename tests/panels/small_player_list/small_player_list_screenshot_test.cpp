// small_player_list_screenshot_test.cpp - under Xvfb, the real window at
// 1024 x 768 shows two compact lists of one organisation: the affiliate's
// roster in the ratings view with shortlist boxes, stars and promotion
// marks, and the organisation's disabled lists; below them rating panels
// as bars, then the same page under "Numbers Only". Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "panels/widgets/rating_panel.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size, and the parent cuts the same rectangle out of the shot
// of the whole screen, so both tests must share these numbers.
constexpr int SMALL_LIST_SCREENSHOT_WINDOW_WIDTH = 1024, SMALL_LIST_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const SMALL_LIST_SCREENSHOT_WINDOW_TITLE = "KVRN 13 compact lists test";
// Both lists end at y = LIST_HEIGHT - 1 and the parent works out its expected row count from the
// same constant, so a change here moves both sides together.
constexpr int LIST_HEIGHT = 400;   // each list: 0..399

std::string small_list_screenshot_report_path;

// Appends one line and closes the file again at the end of the statement, so the line is flushed
// before the parent looks for it. The path has to be set first, which the child does before it
// opens the window.
void small_list_screenshot_report(const std::string &line)
{
    std::ofstream(small_list_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives "x y width height", the order in which the parent's RECT takes the four numbers. The
// object must exist, since it is read without a null test.
std::string small_list_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// A top team with a Triple A affiliate, a dozen players between them and
// two on the disabled lists.
struct ORGANISATION {
    DATABASE database{"Compact.lg"};
    // Players are given plain pointers to their name entries, so the entries are owned here. Each
    // sits behind its own unique_ptr, which keeps its address fixed while the vector grows.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    TEAM *hawks = nullptr, *owls = nullptr;

    ORGANISATION()
    {
        // The world comes before any league or team, because add_league() stores into its league
        // list and gives each league a pointer back to it.
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        // With scouting on, the view of scout -1 shows "-" for some abilities. Both lists are
        // built with that scout, so scouting stays off here.
        database.world->use_scouts = 0;
        database.world->overall_rating_display = 0;
        LEAGUE *major = add_league(1, 0, LEAGUE_LEVEL_MAJOR, "ML");
        add_league(2, 1, LEAGUE_LEVEL_TRIPLE_A, "IL");
        add_league(3, 1, LEAGUE_LEVEL_DOUBLE_A, "EL");
        // Levels fit by value against the top league's yardstick of 100.
        major->season_year = 2026;
        major->allow_ghost_players = 1;
        // Every grade gets the same yardstick, so which level fits a player depends on his value
        // alone: 60 fits Triple A, 95 the top league and 0 the lowest level.
        for (int16_t &grade : major->value_grade_table)
            grade = 100;
        hawks = add_team("Hawks", "HAW", 1, 1);
        owls = add_team("Owls", "OWL", 2, 2);
        // The tie is recorded on both sides: the affiliate names its parent, and the parent holds
        // the affiliate in a slot. Slot 0 makes the Owls the team that SMALL_LIST_FIRST_AFFILIATE
        // shows.
        owls->parent_team_id = hawks->team_id;
        hawks->affiliate_team_ids[0] = owls->team_id;
        // A lower affiliate, so that the Owls may send players down.
        TEAM *larks = add_team("Larks", "LAR", 3, 3);
        larks->parent_team_id = hawks->team_id;
        hawks->affiliate_team_ids[1] = larks->team_id;
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = hawks->team_id;
        // The plain pointer is taken before the move, which leaves manager empty, and is then used
        // to read the id that makes him the current manager.
        HUMAN_MANAGER *held = manager.get();
        database.add_human_manager(std::move(manager));
        database.world->current_manager_id = held->player_id;
        const char *const last[] = {"Abbott", "Baker", "Cole", "Drew", "Eaton", "Ford",
                                    "Gray", "Hart", "Ives", "Judd", "Kent", "Lowe"};
        // Players 0 to 3 (Abbott to Drew) join the Hawks, 4 to 11 (Eaton to Lowe) the Owls. The
        // position runs from 1 to 9 and starts over, so Judd, number 9, gets 9 % 9 + 1 = 1 again.
        for (int i = 0; i < 12; ++i) {
            PLAYER *added = add_player("Sam", last[i], i < 4 ? hawks : owls, static_cast<uint8_t>(i % 9 + 1));
            // The slopes spread the ratings over a wide range and still fit the narrow types:
            // contact ends at 40 + 11 * 13 = 183 in a uint8_t, power falls to 190 - 11 * 12 = 58.
            added->batting_ratings.overall.contact = static_cast<uint8_t>(40 + i * 13);
            added->batting_ratings.overall.power = static_cast<int16_t>(190 - i * 12);
            added->batting_ratings.overall.eye = static_cast<uint8_t>(90 + i * 5);
            added->pitching_ratings.overall.stuff = static_cast<uint8_t>(60 + i * 10);
            added->pitching_ratings.overall.movement = static_cast<uint8_t>(150 - i * 7);
            added->pitching_ratings.overall.control = static_cast<uint8_t>(100 + i * 4);
            // The affiliate's marks: one promotion (a good season at a
            // level below his), one demotion, a rehab, a lock, a 40-man mark.
            added->gm_values.overall_value = added->gm_values.pitching_value = 60;
            added->gm_values_seen.is_valid = true;   // judged by a pass since the league was read
            // Eaton, number 4, needs both the high value and the season: the Owls are one level
            // below the top, and for a single step up the value alone gives no mark.
            if (i == 4) {
                added->gm_values.overall_value = 95;
                add_good_season(added);
            }
            if (i == 5)
                added->gm_values.overall_value = 0;
            if (i == 6)
                added->rehab_days = 5;
            if (i == 7)
                added->strategy_lock_to_team = 1;
            if (i == 8)
                added->is_on_secondary = 1;
            // Cole (2) goes on the Hawks' disabled list and Judd (9) on the Owls'. Judd gets 10 +
            // 9 = 19 days on the list and 20 + 9 * 3 = 47 days of injury. Both also stay on the
            // rosters add_player() put them on.
            if (i == 2 || i == 9) {
                put(i == 2 ? hawks->disabled_list : owls->disabled_list, added->player_id);
                added->injury_dl_left = static_cast<uint8_t>(10 + i);
                added->injury_left = static_cast<int16_t>(20 + i * 3);
            }
        }
        // The global pointer is set last, when the whole organisation stands, and must be in place
        // before a page is made.
        app_state.database = &database;
        app_state.local_user.show_rating_bars = 1;
    }
    // The body of a destructor runs before the members go, so the global pointer is cleared while
    // the database it names still exists.
    ~ORGANISATION() { app_state.database = nullptr; }

    // Adds a batting line of the current season at the Owls' level, 2. It is strong by any
    // measure: 90 hits in 260 at-bats is .346, and with 55 singles, 20 doubles and 15 home runs
    // the slugging is 155 / 260 = .596. owls must be set before the call.
    void add_good_season(PLAYER *player)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2026;
        line->team_id = owls->team_id;
        line->league_id = owls->league_id;
        line->level_id = 2;
        line->split_id = 1;
        line->g = 70;
        line->pa = 300;
        line->ab = 260;
        line->h = 90;
        line->d = 20;
        line->hr = 15;
        line->bb = 35;
        player->batting_lines.add(std::move(line));
    }
    // A parent of 0 marks a league of its own, while the two minor leagues name league 1. The
    // returned pointer stays good because the league itself does not move when its unique_ptr
    // does.
    LEAGUE *add_league(int32_t id, int32_t parent, uint8_t level, const char *abbr)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->parent_league_id = parent;
        league->league_level = level;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->abbr = abbr;
        league->world = database.world.get();
        LEAGUE *held = league.get();
        database.world->leagues.add(std::move(league));
        return held;
    }
    TEAM *add_team(const char *name, const char *abbr, int32_t league_id, int32_t level)
    {
        auto team = std::make_unique<TEAM>(name, abbr, "Club");
        team->league_id = league_id;
        team->level = level;
        TEAM *held = team.get();
        database.add_team(std::move(team));
        return held;
    }
    // Puts the id into the first slot that holds 0, the sign for an empty one. Taking the array by
    // reference fixes its length at TEAM_ROSTER_SLOTS. A full list stays as it is, and an id
    // already there is not noticed.
    static void put(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        for (int32_t &slot : list)
            if (slot == 0) {
                slot = id;
                return;
            }
    }
    PLAYER *add_player(const char *first, const char *last, TEAM *team, uint8_t position)
    {
        auto added = std::make_unique<PLAYER>();
        // Two entries are pushed per player, first name and then last name, so right after the
        // loop the first name is the last but one in the vector.
        for (const char *text : {first, last}) {
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(text);
        }
        added->set_first_name_entry(names[names.size() - 2].get());
        added->set_last_name_entry(names.back().get());
        added->position = position;
        added->age = 24;
        PLAYER *held = added.get();
        database.add_player(std::move(added));
        // The second id is the organisation's, so an Owls player is still filed under the Hawks.
        // The ids are read through held, since added is empty after the move.
        held->set_team(team->team_id, hawks->team_id, team->league_id);
        put(team->roster.edit(), held->player_id);
        put(team->active_roster, held->player_id);
        return held;
    }
};

// Each panel keeps a pointer to its state record, so the records live at namespace scope and
// outlast the page. Two records let the two lists show different kinds at once.
SMALL_PLAYER_LIST_STATE affiliate_state, disabled_state;

class LISTS_PAGE : public WM_PAGE_BASE {
public:
    LISTS_PAGE(PAGE_MANAGER *m, ORGANISATION *made) : WM_PAGE_BASE(m, AREA_CONTENT, 1), organisation(made) {}
    void create(PAGE_MANAGER *) override
    {
        // The ground reaches from corner to corner of the content area, hence the - 1 on each far
        // edge, and is added before the panels that lie on it.
        add_child(new WM_SCRIPT(get_style_set(nullptr, "WHITE_BACKGROUND"), 0, 0, area_width() - 1,
                                area_height() - 1, ""),
                  true);
        // The kind is set before the panel is built, so the first grid already shows the wanted
        // list. The team handed over is the Hawks in both cases; the kind picks the affiliate.
        affiliate_state.kind = SMALL_LIST_FIRST_AFFILIATE;
        affiliate_state.show_statistics = 0;
        // The final true asks for shortlist boxes. They take column 0 and push the player names to
        // column 2, which report_page() relies on.
        roster = new SMALL_PLAYER_LIST_PANEL(4, 4, 603, LIST_HEIGHT - 1, organisation->hawks, -1, &affiliate_state, true);
        add_child(roster, true);
        disabled_state.kind = SMALL_LIST_DISABLED_LIST;
        disabled = new SMALL_PLAYER_LIST_PANEL(610, 4, 1019, LIST_HEIGHT - 1, organisation->hawks, -1, &disabled_state,
                                               false);
        add_child(disabled, true);
        for (int i = 0; i < 4; ++i) {
            // The four panels show 40, 85, 130 and 175. The last two also get 190 as final
            // argument, where the first two get 0.
            auto *panel = new RATING_PANEL(40 + i * 45, 5, true, i % 2 != 0, i < 2 ? 0 : 190);
            // Steps of 250 with a width of 230 leave gaps of 20, and the last panel ends at 760 +
            // 230 = 990, inside the window of 1024. At y = 430 they lie clear of the lists, which
            // end at 399.
            panel->move_to(10 + i * 250, 430);
            panel->resize(230, 20, false);
            add_child(panel, true);
            ratings[i] = panel;
        }
    }
    ORGANISATION *organisation;
    SMALL_PLAYER_LIST_PANEL *roster = nullptr, *disabled = nullptr;
    RATING_PANEL *ratings[4] = {};
};

// Writes one named rectangle per line, so that the parent can find things on its shot. The suffix
// keeps the two rounds apart in the one file, as in "rating0" and "rating_numbers0".
void report_page(const LISTS_PAGE &page, const std::string &suffix)
{
    small_list_screenshot_report("roster" + suffix + " " + small_list_screenshot_rect(page.roster));
    small_list_screenshot_report("grid" + suffix + " " + small_list_screenshot_rect(page.roster->grid));
    small_list_screenshot_report("title" + suffix + " " + small_list_screenshot_rect(page.roster->grid->get_cell_object(0, 2)));
    int row_top = 0, row_bottom = 0;
    page.roster->grid->get_row_span(1, &row_top, &row_bottom);
    // The span includes both end rows of pixels, hence the + 1. The height is written as the first
    // of four numbers so that the line reads as a rectangle, and the parent finds it in x.
    small_list_screenshot_report("row" + suffix + " " + std::to_string(row_bottom - row_top + 1) + " 0 0 0");
    for (int i = 0; i < 4; ++i)
        small_list_screenshot_report("rating" + suffix + std::to_string(i) + " " + small_list_screenshot_rect(page.ratings[i]));
    // The affiliate's names by last name (column 2, after the box and "Pos").
    for (int row = 1; row < page.roster->grid->get_row_count(); ++row)
        if (const auto *name = dynamic_cast<const WM_BUTTON *>(page.roster->grid->get_cell_object(row, 2))) {
            const std::string caption = name->get_caption();
            // The last name stands between the first and second blank, as marks may follow it. For
            // "Sam Kent #" the blanks are at 3 and 8, so 8 - 3 - 1 = 4 letters are taken; without
            // a second blank the rest of the caption is.
            const size_t blank = caption.find(' ');
            const size_t end = caption.find(' ', blank + 1);
            small_list_screenshot_report("name" + suffix + "_" + caption.substr(blank + 1, end == std::string::npos ? end : end - blank - 1)
                   + " " + small_list_screenshot_rect(name));
        }
    // This line goes last: the parent takes it as the sign that the page is drawn and that every
    // rectangle above it is in the file.
    small_list_screenshot_report("ready" + suffix);
}

// Runs in the process the parent test starts. The variable with the report's path tells it so; in
// an ordinary run of all tests it is absent and the test skips itself.
TEST(CompactListsScreenshot, ChildShowsThePage)
{
    const char *path = std::getenv("KVRN_COMPACT_LISTS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by CompactListsScreenshot.PageAsTheUserSeesIt under Xvfb";
    small_list_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, SMALL_LIST_SCREENSHOT_WINDOW_TITLE, SMALL_LIST_SCREENSHOT_WINDOW_WIDTH,
                                    SMALL_LIST_SCREENSHOT_WINDOW_HEIGHT));
    rating_scales.actual = rating_scales.potential = RATING_SCALE::TWENTY_TO_EIGHTY;
    message_wait_ms = 10;
    {
        // The inner braces end the manager's life first and the organisation's second, both before
        // the skin is freed below.
        ORGANISATION organisation;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto wait_for = [&](const std::string &line) {
            // The waiting runs a frame as its idle step, so the window goes on being drawn and
            // served while the parent takes its shot.
            wait_for_parent_line(small_list_screenshot_report_path, line, [&] { frames(1); });
        };
        auto *page = new LISTS_PAGE(&manager, &organisation);
        page->install(1);
        frames(10);
        report_page(*page, "");
        // The newline sets this answer apart from "seen_numbers", which begins with the same word.
        wait_for("seen\n");
        // The flag is global and the page on screen was built under the old value, so the area is
        // marked as changed and given ten frames before its rectangles are reported again.
        app_state.local_user.show_rating_bars = 0;
        page->mark_area_changed();
        frames(10);
        report_page(*page, "_numbers");
        wait_for("seen_numbers");
        app_state.local_user.show_rating_bars = 1;
    }
    small_list_screenshot_report("end");
    free_current_skin();
}

// Starts the child, shoots its window once per round and then checks the pixels. The two take
// turns through the report file: ready, shot, seen, ready_numbers, shot, seen_numbers. Checks wait
// until the child has ended.
TEST(CompactListsScreenshot, PageAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // This local object hides the function of the same name, so in this test the name stands for
    // the report and not for the call that appends a line.
    SCREENSHOT_REPORT small_list_screenshot_report("/tmp/kvrn_compact_lists_test_XXXXXX");
    ASSERT_TRUE(small_list_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "CompactListsScreenshot.ChildShowsThePage",
                                           {{"KVRN_COMPACT_LISTS_TEST_REPORT", small_list_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    small_list_screenshot_report.watch(child);
    int left = -1, top = -1;
    // The window is looked up only after "ready" has come. If either step fails, is_ready stays
    // false through the second round and the assertions below report it.
    bool is_ready = small_list_screenshot_report.wait_for("ready") && server.window_origin(SMALL_LIST_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> bars = SCREENSHOT_REPORT::shot_when(is_ready, server);
    // Told even when the first round failed, since the child waits for this word and for
    // "seen_numbers" before it goes on.
    small_list_screenshot_report.tell("seen");
    is_ready = is_ready && small_list_screenshot_report.wait_for("ready_numbers");
    const std::vector<uint32_t> numbers = SCREENSHOT_REPORT::shot_when(is_ready, server);
    small_list_screenshot_report.tell("seen_numbers");
    // The child is ended before the first assertion that could leave this test, so a failure below
    // does not leave it running.
    const int status = small_list_screenshot_report.end_child();
    const std::string lines = small_list_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(bars.empty() || numbers.empty()) << lines;
    // Both pictures are stored ahead of the pixel checks, so they are there to look at when one of
    // those fails.
    EXPECT_TRUE(save_window_png(bars, server.width(), left, top, SMALL_LIST_SCREENSHOT_WINDOW_WIDTH, SMALL_LIST_SCREENSHOT_WINDOW_HEIGHT, "compact_lists.png"));
    EXPECT_TRUE(save_window_png(numbers, server.width(), left, top, SMALL_LIST_SCREENSHOT_WINDOW_WIDTH, SMALL_LIST_SCREENSHOT_WINDOW_HEIGHT,
                                "compact_lists_numbers.png"));
    // Turns a point of the window into an index into the shot of the whole screen, row by row.
    // Setting the top byte makes two pixels compare by their colour bits alone. The point must lie
    // on the screen, as no bounds are tested.
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // Counts the different colours in a rectangle of the window: a blank patch gives one, and
    // drawing on it adds more. Each pixel is searched for in a plain list, which is good enough
    // for areas this small.
    auto distinct = [&](const std::vector<uint32_t> &shot, const RECT &r) {
        std::vector<uint32_t> seen;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                if (std::find(seen.begin(), seen.end(), at(shot, px, py)) == seen.end())
                    seen.push_back(at(shot, px, py));
        return seen.size();
    };

    // The grid below the list box shows (H - 46) / 20 rows of H = 400.
    const RECT grid = rect_of(lines, "grid");
    EXPECT_EQ(grid.y - rect_of(lines, "roster").y, 22) << lines;
    // Whole-number division drops the part row: (400 - 46) / 20 = 354 / 20 = 17 rows.
    const int rows_shown = (LIST_HEIGHT - 46) / 20;
    EXPECT_NEAR(rect_of(lines, "row").x, grid.height / rows_shown, 1) << lines;
    // The switch to numbers must leave the row height alone, so the second round is held to the
    // same figure, give or take one pixel for rounding.
    EXPECT_NEAR(rect_of(lines, "row_numbers").x, grid.height / rows_shown, 1) << lines;
    // The titles show above the first player, at the top of the list.
    const RECT title = rect_of(lines, "title");
    EXPECT_GT(distinct(bars, title), 2u) << "the \"Player\" title is drawn: " << lines;
    // Bars fill their panels with segments; numbers leave most of it blank.
    const RECT bar = rect_of(lines, "rating0");
    EXPECT_GT(distinct(bars, bar), 3u) << lines;
    // Walks the middle line of the left half and counts pixels equal to one near the top left
    // corner, taken as the ground. At a width of 230 that is 115 pixels, and more than 111 must
    // match, so at most three may differ.
    const RECT numbers_panel = rect_of(lines, "rating_numbers0");
    int blank = 0;
    for (int px = numbers_panel.x; px < numbers_panel.x + numbers_panel.width / 2; ++px)
        blank += at(numbers, px, numbers_panel.y + numbers_panel.height / 2) == at(numbers, numbers_panel.x + 1, numbers_panel.y + 1);
    EXPECT_GT(blank, numbers_panel.width / 2 - 4) << "the number sits at the right";
    // A mark shows at the right end of the marked names only: the promotion
    // and demotion arrows, the rehab cross and the lock.
    auto right_end = [&](const char *last) {
        // Looks at a strip 22 wide that stops 2 short of the name's right edge, and leaves out 2
        // pixels above and below, so the cell's border is not counted.
        const RECT name = rect_of(lines, std::string("name_") + last);
        return distinct(bars, RECT{name.x + name.width - 24, name.y + 2, 22, name.height - 4});
    };
    // Kent, number 10, got none of the special marks above and serves as the measure. Comparing
    // with him, the check needs at least three colours more for a marked name and does not depend
    // on the skin's exact colours.
    const size_t unmarked = right_end("Kent");
    EXPECT_LE(unmarked, 2u) << lines;
    for (const char *marked : {"Eaton", "Ford", "Gray", "Hart"})
        EXPECT_GT(right_end(marked), unmarked + 2) << marked << ": " << lines;
    // A failed assertion in the child shows only in its exit code, so a child that ended normally
    // must also have returned 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
