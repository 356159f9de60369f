// farm_system_tabs_test.cpp - the Personnel and Player Development tabs and
// the development report: who gets a panel, the development budget's
// limits, the top prospects, the depth chart's geometry and listing rules,
// the older report a time frame picks, and the salaries the roster sums use.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/money/payroll.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/finance_display.h"
#include "pages/team/org_depth_chart.h"
#include "pages/team/personnel_view.h"
#include "panels/widgets/profile_grid.h"
#include "platform/input.h"
#include "reports/league/league_page_values.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

// Walks the tree depth first, parents before children, and adds each object it meets. A null root
// is let through, so callers may pass a missing frame or an empty grid cell.
void collect_farm_objects(WM_SCREEN_OBJECT *root, std::vector<WM_SCREEN_OBJECT *> *objects)
{
    if (!root)
        return;
    objects->push_back(root);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_farm_objects(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), objects);
    // Cells are reached through the grid's rows, not through child_list, so without this part the
    // texts inside grids would be lost to the tests.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    collect_farm_objects(cells->cell(static_cast<int>(column)), objects);
}

// Keeps the order of the tree and repeated texts, which is what lets a test count how often
// "Unknown" is shown; objects without text are left out.
std::vector<std::string> texts_of(WM_SCREEN_OBJECT *root)
{
    std::vector<WM_SCREEN_OBJECT *> objects;
    collect_farm_objects(root, &objects);
    std::vector<std::string> texts;
    for (WM_SCREEN_OBJECT *object : objects)
        if (const std::string text = shown_text(*object); !text.empty())
            texts.push_back(text);
    return texts;
}

// Whole texts are compared, so "Catcher" does not match a longer line that contains it.
bool contains(const std::vector<std::string> &texts, const std::string &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A preseason on 10 March 2026 with one organisation: top, run by the human, and team 13 as its
// affiliate farm. Tests change single values of this world, call show() to build the tab anew and
// compare the texts found on the page. People made by add_coach and add_player belong to the
// database; the pointers handed back must not be deleted.
class FarmSystemTabs : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        league->season_year = 2026;
        league->league_state = LEAGUE_STATE_PRESEASON;
        world().current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
        world().use_coaches = 1;
        world().use_scouts = 1;
        human = add_manager(false);
        human->team_id = top->team_id;
        farm = database->get_team(13);
        // The link is stored on both sides, and the two have to agree: the parent lists the
        // affiliate, and the affiliate names its parent.
        top->affiliate_team_ids[0] = farm->team_id;
        farm->parent_team_id = top->team_id;
        // Large enough to keep the projected balance from falling below 0; the budget test sets 0
        // to get there.
        top->finances.budget = 100000000;
    }
    void TearDown() override
    {
        // The scale source and the depth chart settings are global, so a value left by one test
        // would show in the next.
        set_coach_rating_scale_source(nullptr);
        org_depth_chart_settings = ORG_DEPTH_CHART_SETTINGS();
        TeamPageFixture::TearDown();
    }
    COACH *add_coach(const char *last, TEAM *team)
    {
        auto made = std::make_unique<COACH>();
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        coach->set_first_name(database.get(), "Al");
        coach->set_last_name(database.get(), last);
        coach->team_id = team->team_id;
        coach->contract_years = 2;
        return coach;
    }
    PLAYER *add_player(TEAM *team, const char *last_name, uint8_t position, int birth_year, int birth_month = 6,
                       int birth_day = 1)
    {
        auto player = std::make_unique<PLAYER>();
        player->position = position;
        // The player gets plain pointers to the name entries, so the fixture's names list owns
        // them and keeps them alive.
        for (const char *text : {last_name, "Joe"}) {
            auto name = std::make_unique<PERSON_NAME>();
            name->set_text(text);
            if (text == last_name)
                player->set_last_name_entry(name.get());
            else
                player->set_first_name_entry(name.get());
            names.push_back(std::move(name));
        }
        player->date_of_birth.set_date(CALENDAR_MONTH(birth_month), CALENDAR_YEAR(birth_year),
                                       CALENDAR_DAY(birth_day));
        PLAYER *added = player.get();
        database->add_player(std::move(player));
        // Runs after the database has taken the player, because player_id is needed. A 0 marks a
        // free slot, and the first one is taken; on a full roster the player joins the team
        // without a slot.
        for (int32_t &slot : team->roster.edit())
            if (slot == 0) {
                slot = added->player_id;
                break;
            }
        // The second value is the organisation: for a player of farm it is top's id, for a player
        // of a team without a parent that team's own.
        added->set_team(team->team_id, team->parent_team_id > 0 ? team->parent_team_id : team->team_id,
                        team->league_id);
        return added;
    }
    // The texts of the profile panel under the title.
    static std::vector<std::string> panel_texts(TEAM_PAGE *page, const std::string &title)
    {
        // The first profile panel that holds the title as a whole text wins, and its texts are
        // returned. An empty list means that no such panel exists, which the tests read as a place
        // left empty.
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_farm_objects(page->frame, &objects);
        for (WM_SCREEN_OBJECT *object : objects)
            if (auto *panel = dynamic_cast<KVRN_PROFILE_PANEL_GRID *>(object)) {
                std::vector<std::string> texts = texts_of(panel);
                if (contains(texts, title))
                    return texts;
            }
        return {};
    }

    HUMAN_MANAGER *human = nullptr;
    TEAM *farm = nullptr;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
};

TEST_F(FarmSystemTabs, PersonnelShowsEachPostThatHasAPanel)
{
    top->human_id = human->player_id;
    COACH *manager_coach = add_coach("Skip", top);
    top->manager = manager_coach->player_id;
    COACH *pitching = add_coach("Arm", top);
    top->pitching_coach = pitching->player_id;
    pitching->contract_extension_years = 3;
    pitching->contract_extension_salary = 250000;
    TEAM_PAGE *page = show(top->team_id, 29);
    // The human runs the top team: his own place stays empty.
    EXPECT_TRUE(panel_texts(page, "GENERAL MANAGER").empty());
    EXPECT_FALSE(panel_texts(page, "MANAGER").empty());
    const std::vector<std::string> vacant = panel_texts(page, "Bench Coach");
    EXPECT_TRUE(contains(vacant, "Not occupied!"));
    const std::vector<std::string> arm = panel_texts(page, "PITCHING COACH");
    EXPECT_TRUE(contains(arm, "Teach Pitching"));
    EXPECT_TRUE(contains(arm, "Handle Rookies"));
    EXPECT_FALSE(contains(arm, "Teach Hitting"));
    EXPECT_FALSE(contains(arm, "Teach Fielding"));
    EXPECT_TRUE(contains(arm, "Al Arm Action"));
    EXPECT_TRUE(contains(arm, "$250,000, 3yrs"));
    // A coach without history: no games must give .000, not a division by zero.
    EXPECT_TRUE(contains(panel_texts(page, "MANAGER"), "0-0, .000"));

    // The affiliate run by the human: no manager panel, and the posts an
    // affiliate does not fill leave their places empty.
    farm->human_id = human->player_id;
    // On the affiliate the human takes the manager's place, not the general manager's as on the
    // top team, so the two checks turn round.
    COACH *farm_gm = add_coach("Farmer", farm);
    farm->general_manager = farm_gm->player_id;
    page = show(farm->team_id, 29);
    EXPECT_FALSE(panel_texts(page, "GENERAL MANAGER").empty());
    EXPECT_TRUE(panel_texts(page, "MANAGER").empty());
    EXPECT_TRUE(panel_texts(page, "Bench Coach").empty());

    world().use_coaches = 0;
    page = show(top->team_id, 29);
    EXPECT_TRUE(contains(texts_of(page->frame), "No coaches in this game!"));
}

TEST_F(FarmSystemTabs, StaffTextsFollowTheirRules)
{
    COACH *coach = add_coach("Skip", top);
    auto season = std::make_unique<TEAM_HISTORY>();
    season->g = 1000;
    season->w = 500;
    season->l = 500;
    coach->history.push_back(std::move(season));
    EXPECT_EQ(lifetime_record_text(*coach), "500-500, .500");
    struct CASE {
        uint8_t state;
        int32_t through;
    } cases[] = {{LEAGUE_STATE_REGULAR_SEASON, 2027}, {LEAGUE_STATE_OFFSEASON, 2028}};
    // A contract of two years: during the 2026 season it covers 2026 and 2027; in the offseason
    // that year is over, and it runs through 2028.
    for (const CASE &c : cases) {
        league->league_state = c.state;
        EXPECT_EQ(contract_through_year(*league, 2), c.through);
    }
    // Grades 1 to 5 rise from very low to very high. The ends 0 and 6 lie outside that range and
    // fall back to very low, 6 too, instead of staying at the top.
    const uint32_t flags[] = {PROFILE_ENTRY_VERY_LOW, PROFILE_ENTRY_VERY_LOW, PROFILE_ENTRY_LOW, PROFILE_ENTRY_MEDIUM,
                              PROFILE_ENTRY_HIGH, PROFILE_ENTRY_VERY_HIGH, PROFILE_ENTRY_VERY_LOW};
    for (int grade = 0; grade <= 6; ++grade)
        EXPECT_EQ(grade_to_profile_flag(grade), flags[grade]) << grade;
    // A scale that shows nothing: every skill is "Unknown".
    set_coach_rating_scale_source([] { return 0; });
    top->manager = coach->player_id;
    // Even a skill of 190 reads "Unknown", as the scale decides what is shown; the manager's panel
    // has six such entries.
    coach->teach_hitting = 190;
    TEAM_PAGE *page = show(top->team_id, 29);
    const std::vector<std::string> texts = panel_texts(page, "MANAGER");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Unknown"), 6);
}

TEST_F(FarmSystemTabs, TheDevelopmentBudgetKeepsItsLimits)
{
    // With an average of 1,000,000, the typed 9,000,000 is cut to five times the average,
    // 5,000,000. With a projected balance below 0 only half the average, 500,000, is stored, while
    // the field still shows the first limit.
    league->average_player_development_budget = 1000000;
    struct CASE {
        int32_t budget;   // the season's: 0 leaves the projected balance below 0
        int32_t stored;
        const char *text;
    } cases[] = {{100000000, 5000000, "$5,000,000"}, {0, 500000, "$5,000,000"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.budget);
        top->finances.budget = c.budget;
        TEAM_PAGE *page = show(top->team_id, 40);
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_farm_objects(page->frame, &objects);
        WM_TEXT_EDIT *edit = nullptr;
        for (WM_SCREEN_OBJECT *object : objects)
            if (auto *found = dynamic_cast<WM_TEXT_EDIT *>(object); found && object->user_data == TP_DEVELOPMENT_BUDGET)
                edit = found;
        ASSERT_NE(edit, nullptr);
        edit->set_text("$9,000,000");
        // Passing the edit field as sender stands for the user finishing his entry; the handler
        // takes the typed text, stores the limited amount and sets the field's text.
        page->handle_page(edit, TP_DEVELOPMENT_BUDGET, 0);
        EXPECT_EQ(top->finances.development_budget, c.stored);
        EXPECT_STREQ(edit->get_text(), c.text);
    }
    // Outside the preseason: text, the notice, and the warning two rows down.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The last case left the budget at 0, so the balance is still negative and both the notice and
    // the warning are due.
    const std::vector<std::string> texts = texts_of(show(top->team_id, 40)->frame);
    EXPECT_TRUE(contains(texts, "IMPORTANT: You can only edit the development budget"));
    EXPECT_TRUE(contains(texts, "With a negative projected balance, the development"));
    // An average of 0 stands for a development budget switched off by the rules.
    league->average_player_development_budget = 0;
    EXPECT_TRUE(contains(texts_of(show(top->team_id, 40)->frame), "Development Budget is disabled in the league rules."));
}

TEST_F(FarmSystemTabs, DevelopmentListsTheProspectsAndTheAffiliates)
{
    world().top_prospect_list = 0;   // "Annually"
    farm->w = 6;
    farm->l = 4;
    farm->pct = 0.6;
    farm->gb = 3.5;
    // 26 on 1 January, and 25 until 2 January.
    add_player(farm, "NewYear", 2, 2000, 1, 1)->prospect_rank = 1;
    add_player(farm, "Second", 2, 2000, 1, 2)->prospect_rank = 2;
    add_player(farm, "Unranked", 2, 2006)->prospect_rank = 0;
    add_player(farm, "Far", 2, 2006)->prospect_rank = 250;
    // Kid0 has rank 3 and Kid18 rank 21. With Second ahead of them that makes twenty names, so
    // Kid19 with rank 22 is the first to fall off.
    for (int i = 0; i < 20; ++i)
        add_player(farm, ("Kid" + std::to_string(i)).c_str(), 2, 2005)->prospect_rank = static_cast<uint16_t>(3 + i);
    TEAM_PAGE *page = show(top->team_id, 40);
    const std::vector<std::string> texts = texts_of(page->frame);
    EXPECT_TRUE(contains(texts, "MINOR LEAGUE AFFILIATES"));
    EXPECT_TRUE(contains(texts, ".600"));
    EXPECT_TRUE(contains(texts, standings_games_behind_text(3.5)));
    EXPECT_TRUE(contains(texts, "C Joe Second"));
    // Second heads the list but keeps his league rank, so his place there is not renumbered to
    // "1st".
    EXPECT_TRUE(contains(texts, "2nd"));
    EXPECT_FALSE(contains(texts, "C Joe NewYear"));
    EXPECT_FALSE(contains(texts, "C Joe Unranked"));
    EXPECT_TRUE(contains(texts, "C Joe Kid18"));    // the twentieth
    EXPECT_FALSE(contains(texts, "C Joe Kid19"));
    EXPECT_TRUE(contains(texts, "Organizational Depth Chart"));
    EXPECT_TRUE(contains(texts, "Show: Prospects Only"));
    EXPECT_TRUE(contains(texts, "Ranked by: Prospect Ranking"));
    EXPECT_TRUE(contains(texts, "Catcher"));
    EXPECT_TRUE(contains(texts, "Bullpen"));

    // The whole organisation cannot be ranked by the league's prospect list.
    page->handle_page(nullptr, TP_ORG_DEPTH_CHART_LISTING, 1);
    frames(3);
    EXPECT_EQ(org_depth_chart_settings.ranking, 1);
    // The new listing is shown by the page that is in the content area after those frames, so it
    // is fetched again and the old pointer is not used any more.
    const std::vector<std::string> whole = texts_of(dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT))->frame);
    EXPECT_TRUE(contains(whole, "Show: Entire Organization"));
    EXPECT_TRUE(contains(whole, "Ranked by: Potential Ratings"));
}

TEST_F(FarmSystemTabs, DevelopmentGuards)
{
    LEAGUE *minor = database->get_league(farm->league_id);
    // A parent league is what makes farm's league a minor one for the guard.
    minor->parent_league_id = league->league_id;
    EXPECT_TRUE(contains(texts_of(show(farm->team_id, 40)->frame), "This screen is not available for minor league teams."));
    world().online_league = 1;
    EXPECT_TRUE(contains(texts_of(show(database->get_team(2)->team_id, 40)->frame),
                         "This screen has confidential info. You do not control this team."));
    // The same online league lets the human's own team through: control decides, not the flag
    // alone.
    EXPECT_TRUE(contains(texts_of(show(top->team_id, 40)->frame), "TOP PROSPECTS"));
}

TEST_F(FarmSystemTabs, DepthChartGeometry)
{
    // The picture keeps 4:3 inside the box. A box width of 300 gives 292, and the height is 292 x
    // 3 / 4 = 219. In the wide, low box the height of 250 rules, and 250 x 4 / 3 gives 333, cut to
    // a whole number.
    struct SIZE_CASE {
        int box_width, box_height, width, height;
    } sizes[] = {{300, 800, 292, 219}, {1000, 300, 333, 250}};
    for (const SIZE_CASE &c : sizes) {
        int w = 0, h = 0;
        org_depth_chart_picture_size(c.box_width, c.box_height, &w, &h);
        EXPECT_EQ(w, c.width) << c.box_width;
        EXPECT_EQ(h, c.height) << c.box_width;
    }
    // On an 800 x 600 field: catcher, rotation and bullpen.
    struct CORNER_CASE {
        int index, left, top;
    } corners[] = {{0, 325, 438}, {8, 100 - (200 - 100) / 2, 475 - 46}, {9, 590 - (200 - 100) / 2, 475 - 54}};
    // Box 0 is the catcher, 8 the rotation, 9 the bullpen. The written-out sums come to left 50
    // and top 429 for the rotation, left 540 and top 421 for the bullpen.
    for (const CORNER_CASE &c : corners) {
        int left = 0, top_edge = 0;
        org_depth_box_corner(org_depth_box(c.index), 800, 600, &left, &top_edge);
        EXPECT_EQ(left, c.left) << c.index;
        EXPECT_EQ(top_edge, c.top) << c.index;
    }
}

TEST_F(FarmSystemTabs, DepthChartBoxesListByGamesPlayed)
{
    PLAYER *shortstop = add_player(farm, "Short", 6, 2004);
    auto batting = std::make_unique<BASIC_BATTING_STATS>();
    batting->year = 2026;
    batting->league_id = farm->league_id;
    batting->team_id = farm->team_id;
    batting->level_id = 1;
    batting->split_id = 1;
    // These 100 games are the measure: a box other than the player's own position needs more than
    // a fifth of them, here more than 20.
    batting->g = 100;
    shortstop->batting_lines.add(std::move(batting));
    auto at_second = std::make_unique<BASIC_FIELDING_STATS>();
    at_second->year = 2026;
    at_second->league_id = farm->league_id;
    at_second->team_id = farm->team_id;
    at_second->level_id = 1;
    at_second->position = 4;
    at_second->g = 30;
    BASIC_FIELDING_STATS *line = at_second.get();
    shortstop->fielding_lines.add(std::move(at_second));
    // Has to match the year of the two lines, so that they count as this season's.
    database->get_league(farm->league_id)->season_year = 2026;
    const ORG_DEPTH_BOX &second_base = org_depth_box(2), &short_box = org_depth_box(4);
    // Listed by his own position 6, though no fielding line for shortstop exists. Second base
    // follows from 30 games there, which is more than 20.
    EXPECT_TRUE(org_depth_box_lists(short_box, *shortstop, farm->league_id));
    EXPECT_TRUE(org_depth_box_lists(second_base, *shortstop, farm->league_id));
    line->g = 20;   // not more than 100 / 5
    EXPECT_FALSE(org_depth_box_lists(second_base, *shortstop, farm->league_id));
    EXPECT_FALSE(org_depth_box_lists(org_depth_box(8), *shortstop, farm->league_id));
    EXPECT_FALSE(org_depth_box_lists(org_depth_box(9), *shortstop, farm->league_id));
    // A pitcher without the stamina to start: the bullpen, never the rotation.
    PLAYER *reliever = add_player(farm, "Arm", POSITION_PITCHER, 2004);
    reliever->true_pitching_ratings.misc.stamina = 10;
    EXPECT_TRUE(org_depth_box_lists(org_depth_box(9), *reliever, farm->league_id));
    EXPECT_FALSE(org_depth_box_lists(org_depth_box(8), *reliever, farm->league_id));
}

TEST_F(FarmSystemTabs, TheTimeFrameChoosesTheOlderReport)
{
    COACH *director = add_coach("Eyes", top);
    top->head_scout = director->player_id;
    PLAYER *player = add_player(top, "Kid", 2, 2004);
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = player->player_id;
    report->scout_id = director->player_id;
    report->team_id = top->team_id;
    report->scouting_date = world().current_date;
    SCOUTING_REPORT *current = report.get();
    // The current report lies with the team, the older copies with the player; the search draws on
    // both places.
    top->scouting_reports.add(std::move(report));
    // No older copy: the current report itself.
    for (int frame = 0; frame <= 4; ++frame)
        EXPECT_EQ(find_scouting_report_by_time_frame(player->player_id, director->player_id, frame), current);
    auto copy = std::make_unique<SCOUTING_REPORT>(*current);
    copy->scouting_date = world().current_date;
    // 400 days back is more than one year and less than two, which sets the answers below: frames
    // 0 and 1 find the old copy, while 2 and 3 ask for at least two and three years and fall back
    // to the current report. Frame 7 gets the current one as well.
    copy->scouting_date.add_days(-400);
    SCOUTING_REPORT *old_copy = copy.get();
    player->scouting_reports.add(std::move(copy));
    struct CASE {
        int frame;
        const SCOUTING_REPORT *found;
    } cases[] = {{0, old_copy}, {1, old_copy}, {2, current}, {3, current}, {4, old_copy}, {7, current}};
    for (const CASE &c : cases)
        EXPECT_EQ(find_scouting_report_by_time_frame(player->player_id, director->player_id, c.frame), c.found)
            << c.frame;
}

TEST_F(FarmSystemTabs, TheReportComparesTheTwoReports)
{
    COACH *director = add_coach("Eyes", top);
    top->head_scout = director->player_id;
    PLAYER *grown = add_player(top, "Grown", 2, 2004);
    PLAYER *unseen = add_player(top, "Unseen", 2, 2004);
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = grown->player_id;
    report->scout_id = director->player_id;
    report->team_id = top->team_id;
    report->scouting_date = world().current_date;
    report->batting_overall.contact = 150;
    report->batting_overall.power = 101;
    report->current_grade = 55;
    // Copied before the original is moved away; after the move report would be null.
    auto copy = std::make_unique<SCOUTING_REPORT>(*report);
    copy->scouting_date.add_days(-400);
    copy->batting_overall.contact = 90;
    copy->batting_overall.power = 100;
    top->scouting_reports.add(std::move(report));
    grown->scouting_reports.add(std::move(copy));
    // The other player has only an old copy: he is left out.
    auto lonely = std::make_unique<SCOUTING_REPORT>();
    lonely->player_id = unseen->player_id;
    lonely->scout_id = director->player_id;
    lonely->team_id = top->team_id;
    unseen->scouting_reports.add(std::move(lonely));
    world().overall_rating_display = 1;
    team_page_settings.team_report_id = TP_DEVELOPMENT_REPORT;
    TEAM_PAGE *page = show(top->team_id, 36);
    std::vector<std::string> texts = texts_of(page->frame);
    EXPECT_TRUE(contains(texts, "Displayed Ratings: Current"));
    EXPECT_TRUE(contains(texts, "Time Frame: Previous Report"));
    EXPECT_TRUE(contains(texts, "Joe Grown"));
    EXPECT_FALSE(contains(texts, "Joe Unseen"));
    EXPECT_TRUE(contains(texts, "55 / 80"));
    const RATING_SCALE scale = rating_scales.actual;
    // Each value is put on the scale first and the difference taken afterwards, so the gain shown
    // is in steps of the scale, not the 60 internal points between 90 and 150.
    const int gained = UTILITY_FUNCTIONS::get_rating_value(scale, 150) - UTILITY_FUNCTIONS::get_rating_value(scale, 90);
    EXPECT_TRUE(contains(texts, "+ " + std::to_string(gained)));
    // One internal point of power is no step of the scale.
    ASSERT_EQ(UTILITY_FUNCTIONS::get_rating_value(scale, 101), UTILITY_FUNCTIONS::get_rating_value(scale, 100));
    // The line before makes sure that 100 and 101 share a step; such a rating must show no gain at
    // all, not a gain of 0.
    EXPECT_FALSE(contains(texts, "+ 0"));

    // The menus change the page's choices, which its link keeps.
    TEAM_PAGE::handle_callback(page->frame, reinterpret_cast<intptr_t>(page), TP_REPORT_POTENTIAL_RATINGS);
    // The page travels as the integer argument, and the menu id carries the choice as an offset:
    // the first id + 2 gives time frame 2, "At least 2 years".
    TEAM_PAGE::handle_callback(page->frame, reinterpret_cast<intptr_t>(page), TP_REPORT_TIME_FRAME_FIRST + 2);
    EXPECT_EQ(page->development_rating_kind, 1);
    EXPECT_EQ(page->development_time_frame, 2);
    frames(3);
    page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
    texts = texts_of(page->frame);
    EXPECT_TRUE(contains(texts, "Displayed Ratings: Potential"));
    EXPECT_TRUE(contains(texts, "Time Frame: At least 2 years"));

    // Without a scouting director the report is refused; with the agency's
    // reports (complete scouting off) it is not.
    top->head_scout = 0;
    texts = texts_of(show(top->team_id, 36)->frame);
    EXPECT_TRUE(contains(texts, "You do not have a scouting director or you don't control this team!"));
    // There is still no director; with scouts off none is asked for. The new page starts from its
    // default time frame again, not from the 2 chosen above.
    world().use_scouts = 0;
    texts = texts_of(show(top->team_id, 36)->frame);
    EXPECT_FALSE(contains(texts, "You do not have a scouting director or you don't control this team!"));
    EXPECT_TRUE(contains(texts, "Time Frame: Previous Report"));
}

TEST_F(FarmSystemTabs, RosterSalariesCountWhatThePayrollCounts)
{
    league->league_state = LEAGUE_STATE_PRESEASON;
    PLAYER *major = add_player(top, "Major", 2, 1995);
    // The kind of contract decides: the 3,000,000 of the major league contract counts in full, and
    // the 40,000 of the minor league one counts as 0.
    major->contract.is_major = 1;
    major->contract.years = 2;
    major->contract.salary[0] = 3000000;
    PLAYER *minor = add_player(top, "Minor", 2, 1995);
    minor->contract.is_major = 0;
    minor->contract.years = 1;
    minor->contract.salary[0] = 40000;
    EXPECT_EQ(player_salary_now(*major), 3000000);
    EXPECT_EQ(player_salary_now(*minor), 0);
    // Ties the figure per player to the payroll of the whole team: both come to 3,000,000.
    EXPECT_EQ(get_payroll(top, false, false), player_salary_now(*major) + player_salary_now(*minor));
}

}  // namespace
