// career_profile_views_test.cpp - "Ratings", "Scouting Reports" and
// "History" of a game's player profile: the rating grids over the scales,
// the report rows by the scouting system, team and director, and the
// award, leaderboard and history texts.
#include <gtest/gtest.h>

#include "career_views_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/small_player_records.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "app/app_area_hooks.h"
#include "pages/player_views/history_view.h"
#include "pages/program_links.h"
#include "panels/widgets/rating_panel.h"
#include "panels/widgets/star_panel.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/hyper_text.h"

namespace {

// Drives the rating, scouting and history views of a player profile and compares the grids and
// texts they produce with exact expectations. Each test first fills the player, league, coaches or
// scales through the fixture's helpers, then shows or rebuilds a view and finds its grids by their
// heading. Data changed after a view is shown needs a rebuild and a fresh grid lookup before it is
// checked. The award and leaderboard tests skip the page and call the row builders directly.
// Global rating scales and the active manager are shared state, which the fixture puts back after
// each test.
constexpr int32_t SCOUTING_VIEW = 3, RATINGS_VIEW = 4, HISTORY_VIEW = 23;
// add_minor_league creates the first of these leagues; the second is used by an award without a
// league behind it.
constexpr int32_t MINOR_LEAGUE_ID = 7, GONE_LEAGUE_ID = 99;

class CareerProfileTest : public CareerViewsTest {
protected:
    // The base set-up runs first because world() is used right after it. Tests that want the
    // complete scouting system turn use_scouts back on themselves.
    void SetUp() override
    {
        CareerViewsTest::SetUp();
        saved_scales = rating_scales;
        world().use_scouts = 0;   // the views show the true ratings
    }
    // The active manager is a plain pointer to an object handed to the database, so it is cleared
    // before the base tears down and cannot be left dangling.
    void TearDown() override
    {
        rating_scales = saved_scales;
        database.active_human_manager = nullptr;
        CareerViewsTest::TearDown();
    }
    // A dynamic_cast of a null pointer gives null, so an empty cell counts as no panel, just like
    // a cell holding text.
    static bool panel_at(const WM_GRID *grid, int row, int column)
    {
        return dynamic_cast<const RATING_PANEL *>(grid->get_cell_object(row, column)) != nullptr;
    }
    // Must run before a test looks up MINOR_LEAGUE_ID and uses the result. The level of 3 is what
    // puts its awards in the minor league blocks.
    void add_minor_league()
    {
        auto minor = std::make_unique<LEAGUE>();
        minor->league_id = MINOR_LEAGUE_ID;
        minor->world = &world();
        minor->name.set("Prairie League");
        minor->abbr.set("PL");
        minor->league_level = 3;
        minor->season_year = SEASON;
        world().leagues.add(std::move(minor));
    }
    // Date and position are fixed, which is where "7/4/2011" and "at Shortstop" in the expected
    // listing come from. The season is written to both year fields.
    void award(int32_t league_id, uint8_t code, int16_t season = 2011)
    {
        auto made = std::make_unique<PLAYER_AWARD>();
        made->league_id = league_id;
        made->award_id = code;
        made->year = season;
        made->season = season;
        made->month = 7;
        made->day = 4;
        made->position = 6;
        player->awards.add(std::move(made));
    }
    // Adds entries in call order and keeps the value unrounded, so a test can check both the
    // sorting and the number format.
    void leader(uint8_t category, int16_t year, uint8_t rank, double value)
    {
        auto made = std::make_unique<PLAYER_LEAGUE_LEADER>();
        made->league_id = LEAGUE_ID;
        made->category = category;
        made->year = year;
        made->rank = rank;
        made->value = value;
        player->league_leaders.add(std::move(made));
    }
    // Takes the raw pointer before the move, since made is empty afterwards. The database owns the
    // manager; the returned reference is borrowed.
    HUMAN_MANAGER &manage(int32_t team_id)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = team_id;
        HUMAN_MANAGER *kept = made.get();
        database.active_human_manager = kept;
        database.add_human_manager(std::move(made));
        return *kept;
    }
    // The coach is handed to the database first and then filled in through the kept pointer.
    // Setting the team's head_scout to his player_id makes him the director whose name the
    // scouting view shows once that team is managed.
    COACH &scout_of(int32_t team_id, const char *first, const char *last)
    {
        auto made = std::make_unique<COACH>();
        COACH *kept = made.get();
        database.add_coach(std::move(made));
        kept->set_first_name(&database, first);
        kept->set_last_name(&database, last);
        kept->team_id = team_id;
        kept->league_id = LEAGUE_ID;
        team(team_id).head_scout = kept->player_id;
        return *kept;
    }
    // The scout files his report on the player as the profile's order does.
    void scout_now(const COACH &coach)
    {
        // Shows a view first so that page() has a page to take the command. It leaves that view
        // open, so callers rebuild the scouting view afterwards.
        show(1);
        // The scout's id travels inside the command number as an offset from
        // GAME_COMMAND_SCOUT_NOW.
        page()->handle(nullptr, GAME_COMMAND_SCOUT_NOW + coach.player_id, 0);
    }
    std::string box_title() { return find_label("Scouting Report by", page()->frame->content()); }
    // Searches depth first and returns the whole text of the first label that begins with start.
    // An empty string means nothing was found, which is also how the recursion knows to go on to
    // the next sibling.
    static std::string find_label(const std::string &start, WM_SCREEN_OBJECT *object)
    {
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            // rfind with position 0 can match at the very beginning alone, so this is a prefix
            // test and not a search through the text.
            if (auto *label = dynamic_cast<WM_SCRIPT *>(child);
                label && std::string(label->get_text()).rfind(start, 0) == 0)
                return label->get_text();
            if (std::string found = find_label(start, child); !found.empty())
                return found;
        }
        return "";
    }
    // Walks the tree like find_label but returns the tagged source of the first rich text. Because
    // an empty result means "not found", a nested text with an empty source is passed over.
    static std::string rich_text_of(WM_SCREEN_OBJECT *object)
    {
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *rich = dynamic_cast<HYPER_TEXT *>(child))
                return rich->tagged().source();
            // Long text is held in cell 0,0 of a scrolling grid, so that cell is checked as well
            // as the plain children.
            if (auto *grid = dynamic_cast<WM_GRID *>(child))
                if (auto *held = dynamic_cast<HYPER_TEXT *>(grid->get_cell_object(0, 0)))
                    return held->tagged().source();
            if (std::string found = rich_text_of(child); !found.empty())
                return found;
        }
        return "";
    }

    // A copy by value, so changes a test makes to the global scales do not reach it.
    RATING_SCALES saved_scales;
};

}   // namespace

TEST_F(CareerProfileTest, RatingsFollowTheScales)
{
    // Position 1 makes the player a pitcher.
    player->position = 1;
    PITCHING_RATINGS &r = player->true_pitching_ratings;
    r.overall = {120, 110, 100, 0, 0, 0};
    // Two pitches get a rating, so two pitch rows are expected below the PITCHES heading.
    r.pitches[PITCH::FASTBALL] = 130;
    r.pitches[PITCH::CURVEBALL] = 100;
    r.misc.ground_fly = 48;
    r.misc.velocity = 0;
    struct SCALES {
        RATING_SCALE actual, potential;
        const char *caption, *left;
    };
    // Covers each mix of actual and potential being shown or hidden. The caption names what is
    // shown, and the heading for the split against left-handers goes blank whenever the actual
    // scale is NONE.
    for (const SCALES &c : {SCALES{RATING_SCALE::TWENTY_TO_EIGHTY, RATING_SCALE::TWENTY_TO_EIGHTY,
                                   "CURRENT / POTENTIAL", "vs. LHP"},
                            SCALES{RATING_SCALE::NONE, RATING_SCALE::TWENTY_TO_EIGHTY, "POTENTIAL", " "},
                            SCALES{RATING_SCALE::ONE_TO_TEN, RATING_SCALE::NONE, "CURRENT", "vs. LHP"},
                            SCALES{RATING_SCALE::NONE, RATING_SCALE::NONE, "", " "}}) {
        SCOPED_TRACE(c.caption);
        rating_scales.actual = c.actual;
        rating_scales.potential = c.potential;
        rating_scales.other = RATING_SCALE::NONE;   // the texts still show
        show(RATINGS_VIEW);
        WM_GRID *batting = grid_headed("BATTING"), *pitching = grid_headed("PITCHING");
        WM_GRID *positions = grid_headed("POSITION RATINGS"), *defence = grid_headed("DEFENSIVE RATINGS");
        ASSERT_TRUE(batting && pitching && positions && defence);
        EXPECT_EQ(text_at(batting, 0, 2), c.caption);
        EXPECT_EQ(text_at(batting, 0, 4), c.left);
        EXPECT_EQ(text_at(batting, 1, 0), "Contact");
        EXPECT_TRUE(panel_at(batting, 1, 2));
        // Column 2 holds a panel in all four cases, even with both scales off, while the panel in
        // column 4 comes and goes with the actual scale.
        EXPECT_EQ(panel_at(batting, 1, 4), c.actual != RATING_SCALE::NONE) << "the hands need an actual scale";
        EXPECT_EQ(text_at(batting, 9, 3), "Hitter Type");
        EXPECT_EQ(text_at(batting, 9, 4), "Normal");
        // The pitching grid follows the same blank rule but names batters: "vs. LHB" where the
        // batting grid has "vs. LHP".
        EXPECT_EQ(text_at(pitching, 0, 4), std::string(c.left) == " " ? " " : "vs. LHB");
        EXPECT_EQ(text_at(pitching, 7, 1), "48");
        EXPECT_EQ(text_at(pitching, 8, 1), "-") << "no velocity band";
        EXPECT_EQ(text_at(pitching, 9, 0), "PITCHES");
        EXPECT_EQ(text_at(pitching, 10, 0), "Fastball");
        EXPECT_EQ(text_at(pitching, 11, 0), "Curveball") << "no gap for the pitches he lacks";
        // The PITCHES heading is row 9 and the two pitches are rows 10 and 11, which makes 12
        // rows.
        EXPECT_EQ(pitching->get_row_count(), 12);
        EXPECT_EQ(text_at(positions, 3, 0), "First Base");
        EXPECT_EQ(text_at(positions, 3, 1), "-") << "no rating at first base";
        EXPECT_TRUE(panel_at(defence, 1, 1));
    }
}

TEST_F(CareerProfileTest, AwardsSummaryAndListingByLeagueLevel)
{
    add_minor_league();
    award(MINOR_LEAGUE_ID, 5);
    award(MINOR_LEAGUE_ID, 5, 2012);
    award(MINOR_LEAGUE_ID, 7);
    award(GONE_LEAGUE_ID, 9);   // a league that is gone: neither counted nor listed
    // The major league gets names too, so the test would notice if the minor league listing used
    // those instead of its own league's.
    league->hitter_award_name.set("Slugger Award");
    league->defense_award_name.set("Glove");
    database.get_league(MINOR_LEAGUE_ID)->hitter_award_name.set("Bat of the Prairie");
    database.get_league(MINOR_LEAGUE_ID)->defense_award_name.set("Gold Mitt");
    // Builds the rows anew on each call, so an award added later appears in the next call. A row
    // without a second text is kept free of the " | " separator.
    auto texts = [&] {
        TEXTS found;
        for (const HISTORY_ROW &row : history_award_rows(database, *player))
            found.push_back(row.second.empty() ? row.first : row.first + " | " + row.second);
        return found;
    };
    // The summary counts by award code under general names: code 5 twice gives "2 times", code 7
    // once gives "1 time". The listing uses the league's own award names. With no major league
    // award, that summary says "None." and its listing stays empty.
    EXPECT_EQ(texts(), (TEXTS{"MAJOR LEAGUE AWARDS SUMMARY", "None.", "MAJOR LEAGUE AWARDS LISTING",
                              "MINOR LEAGUE AWARDS SUMMARY", "2 times | Batter of the Year", "1 time | Best Fielder",
                              "MINOR LEAGUE AWARDS LISTING", "7/4/2011 | Prairie League 2011 Bat of the Prairie",
                              "7/4/2012 | Prairie League 2012 Bat of the Prairie",
                              "7/4/2011 | Prairie League 2011 Gold Mitt at Shortstop"}));
    // Code 8 counts, so the summary is not "None."; it is listed by league
    // alone. A named sub-league joins the abbreviation.
    league->get_sub_league(0)->name.set("North");
    award(LEAGUE_ID, 8);
    const TEXTS found = texts();
    // The first three rows are enough, because the minor league block after them was checked
    // above.
    EXPECT_EQ(TEXTS(found.begin(), found.begin() + 3),
              (TEXTS{"MAJOR LEAGUE AWARDS SUMMARY", "MAJOR LEAGUE AWARDS LISTING", "7/4/2011 | EL North "}));
}

TEST_F(CareerProfileTest, LeaderboardBlocksInCategoryThenListOrder)
{
    // Added first but with the highest category, so it must come out last. The two entries of
    // category 0 keep their list order, 2011 before 2010.
    leader(28, 2012, 3, 31);
    leader(0, 2011, 1, 12.5);
    leader(0, 2010, 2, -0.5);
    leader(18, 2011, 1, 0.3127);
    std::vector<std::string> rows;
    std::vector<std::string> styles;
    for (const HISTORY_ROW &row : history_leaderboard_rows(*player)) {
        rows.push_back(row.first);
        styles.push_back(row.style);
    }
    // Halves round away from zero: 12.5 becomes 13 and -0.5 becomes -1. The average 0.3127 is cut
    // to three decimals, as .313, without its leading zero. Categories 0 and 28 both print "GS"
    // but remain separate blocks.
    EXPECT_EQ(rows, (TEXTS{"LEADERBOARD APPEARANCES", "GS", "2011 - 13, 1st", "2010 - -1, 2nd", "AVG",
                           "2011 - .313, 1st", "GS", "2012 - 31, 3rd"}));
    // Rows 0 and 1 are the title and the category heading, so index 2 is the first-place entry,
    // set in bold red, and index 3 the second-place one in the plain style.
    EXPECT_EQ(styles[2], "GRID_ENTRY_BUTTON_BOLD_RED");
    EXPECT_EQ(styles[3], "GRID_ENTRY_LEFT");
    EXPECT_EQ(leaderboard_value_text(34, 12.26), "12.3") << "innings keep a decimal";
}

TEST_F(CareerProfileTest, HistoryTabsAndATextThatScrolls)
{
    leader(8, 2011, 1, 44);
    show(HISTORY_VIEW);
    ASSERT_NE(grid_headed("LEADERBOARD APPEARANCES"), nullptr);
    ASSERT_NE(grid_headed("MAJOR LEAGUE AWARDS SUMMARY"), nullptr);
    WM_GRID *tabs = nullptr;
    // The tab bar is recognised by its first button's caption. The null check comes first because
    // other grids may have no button in that cell.
    for (WM_GRID *grid : view_grids())
        if (grid->get_cell_button(0, 0) && std::string(grid->get_cell_button(0, 0)->get_caption()) == "COMPLETE HISTORY")
            tabs = grid;
    ASSERT_NE(tabs, nullptr);
    EXPECT_STREQ(tabs->get_cell_button(0, 3)->get_caption(), "AWARDS");
    EXPECT_EQ(rich_text_of(page()->frame->content()), "No history data found");
    // A tab reports command 262 with its index; the page shows that tab.
    WM_BUTTON *awards = tabs->get_cell_button(0, 3);
    // The page handles the tab itself and returns PMC_NOTHING; the index 3 passed along ends up in
    // view_section.
    EXPECT_EQ(page()->handle(awards, GAME_COMMAND_PLAYER_SUB_VIEW, 3), PMC_NOTHING);
    EXPECT_EQ(page()->view_section, 3);

    // Short text sits in the box; long text scrolls in a grid of its own.
    auto *box = new WM_SCRIPT(empty_style_set(), 0, 0, 400, 200, "");
    // Reads the child list afresh each time, so the counts below reflect what each
    // add_box_rich_text call added.
    auto children = [&] {
        std::vector<WM_SCREEN_OBJECT *> found;
        for (LLIST_NODE *node = box->child_list().first; node; node = node->next)
            found.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        return found;
    };
    WM_SCREEN_OBJECT *fits = add_box_rich_text(box, "One line.", "unused");
    ASSERT_EQ(children().size(), 1u);
    EXPECT_EQ(children()[0], fits) << "the text sits in the box";
    // Text starts 4 pixels in from the left and 24 down from the top of the box.
    EXPECT_EQ(fits->x - box->x, 4);
    EXPECT_EQ(fits->y - box->y, 24);
    std::string long_text;
    // Sixty copies of a 60-character sentence give 3600 characters, far more than a box 400 wide
    // and 200 high can show at once.
    for (int i = 0; i < 60; ++i)
        long_text += "A line of the player's history that is long enough to wrap. ";
    WM_SCREEN_OBJECT *scrolls = add_box_rich_text(box, long_text, "unused");
    // The short text from the first call is still there, so the new grid is the second child.
    ASSERT_EQ(children().size(), 2u);
    auto *grid = dynamic_cast<WM_GRID *>(children()[1]);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->get_cell_object(0, 0), scrolls) << "the long text is a cell of the scrolling grid";
    EXPECT_TRUE(grid->is_scrollable());
    // One page is the box height less 28: 200 - 28 = 172 pixels.
    EXPECT_EQ(grid->page_step, box->height - 28);
    EXPECT_EQ(grid->line_step, 14);
    delete box;
}

TEST_F(CareerProfileTest, ScoutingWithoutTheCompleteSystemShowsTheAgency)
{
    // SetUp left use_scouts at 0, so the agency is the source here. Display setting 1 shows grades
    // as numbers.
    world().overall_rating_display = 1;
    show(SCOUTING_VIEW);
    WM_GRID *grid = grid_headed("Batting Reports");
    ASSERT_NE(grid, nullptr);
    // Without a report the grid has its heading and the "Past Reports:" line and nothing between
    // them.
    EXPECT_EQ(column_texts(grid, 0), (TEXTS{"Batting Reports", "Past Reports:"})) << "no report yet";
    EXPECT_EQ(rich_text_of(page()->frame->content()), "There is no report for this player available.");
    EXPECT_EQ(box_title(), "Scouting Report by KSA");

    database.scout_by_agency(player->player_id);
    // Changing the position switches the grid's heading from batting to pitching reports, so it is
    // looked up by the new heading after the rebuild.
    player->position = 1;
    rebuild(SCOUTING_VIEW);
    grid = grid_headed("Pitching Reports");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(text_at(grid, 0, 5), "Velocity");
    // The name is followed by an opening bracket and more text, so the start alone is compared.
    EXPECT_EQ(text_at(grid, 1, 0).rfind("KSA (", 0), 0u) << text_at(grid, 1, 0);
    EXPECT_EQ(text_at(grid, 1, 1), "EL");
    EXPECT_NE(text_at(grid, 1, 9).find(" / 80"), std::string::npos) << "grades as values";
    EXPECT_EQ(text_at(grid, 2, 0), "Past Reports:");
    EXPECT_NE(rich_text_of(page()->frame->content()), "There is no report for this player available.");

    world().overall_rating_display = 2;   // "None displayed"
    rebuild(SCOUTING_VIEW);
    grid = grid_headed("Pitching Reports");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(text_at(grid, 1, 9), "<none>");
    EXPECT_EQ(text_at(grid, 1, 10), "<none>");
}

TEST_F(CareerProfileTest, ScoutingWithTheCompleteSystemShowsTheDirectorAndTheOrganisationsReports)
{
    world().use_scouts = 1;
    world().overall_rating_display = 0;
    // The agency's report exists before the first show, so its row is there even though no team is
    // managed.
    database.scout_by_agency(player->player_id);
    show(SCOUTING_VIEW);   // no manager: no team
    WM_GRID *grid = grid_headed("Batting Reports");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(column_texts(grid, 0).size(), 2u) << "the agency row, no past reports";
    EXPECT_EQ(text_at(grid, 1, 8), "-");
    EXPECT_EQ(text_at(grid, 1, 9), "-");
    // Without a managed team there is no director to name, so the title falls back to the agency.
    EXPECT_EQ(box_title(), "Scouting Report by KSA");

    // The manager and the scout must belong to the same team, since the view finds the director
    // through the managed team.
    manage(AWAY_TEAM);
    COACH &director = scout_of(AWAY_TEAM, "Vera", "Lind");
    rebuild(SCOUTING_VIEW);
    grid = grid_headed("Batting Reports");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(box_title(), "Scouting Report by Vera Lind") << "his name without a report of his";
    EXPECT_EQ(text_at(grid, 2, 0), "Past Reports:");

    scout_now(director);
    rebuild(SCOUTING_VIEW);
    grid = grid_headed("Batting Reports");
    ASSERT_NE(grid, nullptr);
    // The director's report takes row 2, where "Past Reports:" stood, and pushes that line down to
    // row 3. His name is a button here, with the first name shortened to an initial.
    ASSERT_NE(grid->get_cell_button(2, 0), nullptr);
    EXPECT_EQ(std::string(grid->get_cell_button(2, 0)->get_caption()).rfind("V. Lind (", 0), 0u);
    EXPECT_NE(dynamic_cast<STAR_PANEL *>(grid->get_cell_object(2, 8)), nullptr) << "grades as stars";
    EXPECT_EQ(text_at(grid, 3, 0), "Past Reports:");

    // A dated copy of a scout who has left lists its date alone.
    auto copy = std::make_unique<SCOUTING_REPORT>(*database.find_scouting_report(director.player_id, player->player_id));
    copy->scout_id = 4242;
    copy->team_id = AWAY_TEAM;
    player->scouting_reports.add(std::move(copy));
    rebuild(SCOUTING_VIEW);
    grid = grid_headed("Batting Reports");
    ASSERT_NE(grid, nullptr);
    // The copy is the last row. A named row has an opening bracket after the name, so its absence
    // and a length of ten characters show that the date stands alone.
    const std::string last = text_at(grid, grid->get_row_count() - 1, 0);
    EXPECT_EQ(last.find('('), std::string::npos) << last;
    EXPECT_EQ(last.size(), 10u) << last;
}

TEST_F(CareerProfileTest, TheProgramsLinksFillTheSixViews)
{
    // Starts from empty views, so any pointer found set below must have come from
    // install_all_links.
    set_game_page_player_views(GAME_PAGE_PLAYER_VIEWS());
    install_all_links();
    const GAME_PAGE_PLAYER_VIEWS &views = game_page_player_views();
    EXPECT_NE(views.ratings, nullptr);
    EXPECT_NE(views.scouting, nullptr);
    EXPECT_NE(views.history, nullptr);
    EXPECT_NE(views.batting_stats, nullptr);
    EXPECT_NE(views.pitching_stats, nullptr);
    EXPECT_NE(views.fielding_stats, nullptr);
    // The installed links are program-wide, so the hooks are reset for the tests that follow. The
    // checks above use EXPECT rather than ASSERT, so a missing view does not skip this step.
    reset_app_area_hooks();
}
