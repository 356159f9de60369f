// team_home_view_test.cpp - the team's home tab, its options and ballpark
// tab and its farm overview: layouts, box texts, the prospect rule, the
// editor's rows and commands, the map file and the holder buttons.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/links/global_commands.h"
#include "model/links/team_pages.h"
#include "pages/page_factory.h"
#include "dialogs/league_setup/team_color_dialog.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/world/mail_message.h"
#include "model/world/park.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_home_layout.h"
#include "pages/world_editors/park_page.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/input.h"
#include "utilities/date_text.h"
#include "reports/teams/team_prospect_pages.h"
#include "support/report_templates.h"
#include "support/run_program.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

// Every object under root with the text it shows, grid cells included,
// shown or scrolled away.
void collect_objects(WM_SCREEN_OBJECT *root, std::vector<WM_SCREEN_OBJECT *> *objects)
{
    // Null ends the walk, so the recursion below can pass on an empty grid cell unchecked.
    if (!root)
        return;
    objects->push_back(root);
    // Depth first, the parent before its children, so the searches built on this list return the
    // outermost match first.
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_objects(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), objects);
    // A grid's cells are reached through its rows as well as the child list. The walk does not
    // filter duplicates: a cell hanging on both would be collected twice and would upset
    // count_of().
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    collect_objects(cells->cell(static_cast<int>(column)), objects);
}

// Fixture for the team page's tabs: `top` with one linked farm team, a rival, and the date 10 May
// 2026. Its helpers build players, games and parks, and read a shown page back by walking its
// whole object tree, so the tests check texts and ids and not positions.
class TeamHomeViewTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        league->season_year = 2026;
        // The schedule test counts from this day: a game on the 9th is yesterday's, on the 10th
        // today's, and on the 30th beyond the fourteen days.
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
        rival = database->get_team(2);
        farm = database->get_team(13);
        // The link is set on both sides: the team lists its affiliate, and add_player() reads the
        // parent from the farm.
        top->affiliate_team_ids[0] = farm->team_id;
        farm->parent_team_id = top->team_id;
    }
    // Adds a player to the database and, when a team is given, to its roster and active roster.
    // The birthday is 1 June of the given year, which the age cases build on. A null team leaves
    // him without a club.
    PLAYER *add_player(TEAM *team, const char *last_name, uint8_t position, int birth_year = 1995)
    {
        auto player = std::make_unique<PLAYER>();
        player->position = position;
        name_player(player.get(), last_name);
        player->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(birth_year), CALENDAR_DAY(1));
        // The plain pointer is taken before the move hands ownership over, and stays usable
        // because the database now holds the player.
        PLAYER *added = player.get();
        database->add_player(std::move(player));
        if (team) {
            // Zero marks a free slot and the first one is taken. With no free slot the list stays
            // as it is, without a failure.
            for (int32_t &slot : team->roster.edit())
                if (slot == 0) {
                    slot = added->player_id;
                    break;
                }
            for (int32_t &slot : team->active_roster)
                if (slot == 0) {
                    slot = added->player_id;
                    break;
                }
            // The second id is the organisation: the parent for a farm team, else the team itself.
            // A player added to `farm` thus belongs to `top`, which the prospect and free agent
            // tests need.
            added->set_team(team->team_id, team->parent_team_id > 0 ? team->parent_team_id : team->team_id,
                            team->league_id);
        }
        return added;
    }
    // Adds a game in May 2026; just the day varies. Mind the order of the scores: runs1 takes the
    // home runs and runs0 the away runs.
    void add_game(int day, TEAM *home, TEAM *away, bool played, int home_runs, int away_runs)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league->league_id;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = 5;
        game->year = 2026;
        game->played = played ? 1 : 0;
        game->runs1 = static_cast<uint8_t>(home_runs);
        game->runs0 = static_cast<uint8_t>(away_runs);
        world().add_scheduled_game(std::move(game));
    }
    PARK *add_park(const char *name, double latitude, double longitude)
    {
        auto park = std::make_unique<PARK>();
        park->name.set(name);
        park->latitude = latitude;
        park->longitude = longitude;
        // Shown with a thousands separator, as "41,250", in the editor test.
        park->capacity = 41250;
        PARK *added = park.get();
        database->add_park(std::move(park));
        return added;
    }
    // The texts come from the frame's current tree. After a rebuild the page must be fetched again
    // before its texts are read.
    static std::vector<std::string> texts(TEAM_PAGE *page)
    {
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_objects(page->frame, &objects);
        std::vector<std::string> shown;
        for (WM_SCREEN_OBJECT *object : objects)
            shown.push_back(shown_text(*object));
        return shown;
    }
    // Matches a whole text, not a part of one, so a label inside a longer text does not count.
    static bool shows(TEAM_PAGE *page, const std::string &text)
    {
        const std::vector<std::string> all = texts(page);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Used where a text must appear an exact number of times, as with the two games of a
    // doubleheader.
    static size_t count_of(TEAM_PAGE *page, const std::string &text)
    {
        const std::vector<std::string> all = texts(page);
        return static_cast<size_t>(std::count(all.begin(), all.end(), text));
    }
    // The first cell's text of the row below the grid row labelled so.
    static std::string label_after(TEAM_PAGE *page, const std::string &label)
    {
        // Looks at column 0 alone and stops one row short of the end, since the last row has
        // nothing below it. A label that is not found gives an empty string, as does one on a last
        // row.
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_objects(page->frame, &objects);
        for (WM_SCREEN_OBJECT *object : objects)
            if (auto *grid = dynamic_cast<WM_GRID *>(object))
                for (int row = 0; row + 1 < grid->get_row_count(); ++row) {
                    const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, 0);
                    const WM_SCREEN_OBJECT *next = grid->get_cell_object(row + 1, 0);
                    if (cell && next && shown_text(*cell) == label)
                        return shown_text(*next);
                }
        return "";
    }
    // Finds the first object of the given type with this id, or null. The type matters as well as
    // the id, because other objects may carry the same number.
    template <class KIND> static KIND *find(TEAM_PAGE *page, intptr_t user_data)
    {
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_objects(page->frame, &objects);
        for (WM_SCREEN_OBJECT *object : objects) {
            auto *found = dynamic_cast<KIND *>(object);
            const auto *list = dynamic_cast<WM_LIST_BOX *>(object);
            // A list box keeps its id in list_user_data, so its user_data would not match.
            if (found && (list ? list->list_user_data : object->user_data) == user_data)
                return found;
        }
        return nullptr;
    }

    // Teams 2 and 13 of the test database, looked up afresh in SetUp.
    TEAM *rival = nullptr, *farm = nullptr;
};

// Checks the pure layout and text functions with plain numbers; no page is shown and no fixture is
// needed.
TEST(TeamHomeLayout, ColumnsAndTheStaffColumnFollowTheArea)
{
    struct CASE {
        int width;
        bool affiliates;
        bool wide;
        // The wide layout needs both an area of more than 1200 and affiliates. At 1201 with
        // affiliates a column is 1201 / 5 - 2 = 238; at 1600 without them it stays at the 300
        // passed in.
        int column_width;
    } cases[] = {{1200, true, false, 300}, {1201, true, true, 238}, {1201, false, false, 300}, {1600, false, false, 300}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.affiliates ? " with" : " without") << " affiliates");
        const TEAM_HOME_LAYOUT layout = team_home_layout(c.width, 700, 300, c.affiliates);
        EXPECT_EQ(layout.wide, c.wide);
        EXPECT_EQ(layout.column_width, c.column_width);
        const int g = layout.column_width;
        // Each column is followed by a gap of two, so the third starts at 2 * (300 + 2) = 604, or
        // at 480 with columns of 238.
        EXPECT_EQ(layout.left[2], 2 * (g + 2));
        // In the wide layout the fourth column ends at 4 * 238 + 6 = 958 and leaves room for a
        // fifth. Otherwise it runs to the area's last pixel, 1199 for a width of 1200.
        EXPECT_EQ(layout.right[3], c.wide ? 4 * g + 6 : c.width - 1);
        EXPECT_EQ(layout.upper_bottom, 347);
        EXPECT_EQ(layout.lower_top, 350);
    }
    EXPECT_EQ(team_home_leader_categories(100), 3);   // the minimum
    // A height of 20 + 5 * 72 = 380 holds exactly five categories, while 100 would hold one and is
    // raised to three.
    EXPECT_EQ(team_home_leader_categories(20 + 5 * 72), 5);
    EXPECT_EQ(minor_league_overview_column(1201, 300, true), 1201 / 5 - 2);
    EXPECT_EQ(minor_league_overview_column(1201, 300, false), 340);

    // A rotation of 4 is 108 high and the bullpen starts below it; a short
    // column gives the bullpen the rest and no form box.
    TEAM_STAFF_LAYOUT staff = team_staff_layout(4, 700);
    // Bottom edges are inclusive, hence the + 1 for a height.
    EXPECT_EQ(staff.rotation_bottom - staff.rotation_top + 1, 108);
    EXPECT_EQ(staff.bullpen_top, 320);
    EXPECT_TRUE(staff.with_form);
    // From 320 to 467 the bullpen is 148 high, and the form box follows after a gap of two.
    EXPECT_EQ(staff.bullpen_bottom, 467);
    EXPECT_EQ(staff.form_top, 470);
    // A column of 547 leaves 79 below a bullpen of 148, too little for the form box. The bullpen
    // then reaches 546, the column's last pixel.
    staff = team_staff_layout(4, 320 + 148 + 79);
    EXPECT_FALSE(staff.with_form);
    EXPECT_EQ(staff.bullpen_bottom, 320 + 148 + 78);

    // A tie is settled by where the team played: equal runs read as a loss at home and as a win
    // away. The home tab test sees the same rule as "Loss 2-2".
    EXPECT_EQ(team_home_result_text(true, 4, 4), "Loss 4-4");
    EXPECT_EQ(team_home_result_text(false, 4, 4), "Win 4-4");
    EXPECT_EQ(team_home_result_text(false, 2, 5), "Win 5-2");
    EXPECT_EQ(team_home_rank_text(3, true), "t-3rd");
    EXPECT_EQ(team_home_rank_text(1, false), "1st");
}

// A logo cell shows the team's logo scaled into the cell: the picture's
// parts keep their colours, not one pixel's blur.
TEST_F(TeamHomeViewTest, ALogoCellScalesTheWholeLogoIntoTheCell)
{
    auto logo = std::make_unique<IMAGE>(150, 150);
    // The top left quarter is red, the top right green and the lower half blue, so a copy that
    // took a single spot or cropped the logo would lose at least one colour.
    for (int16_t py = 0; py < 150; ++py)
        for (int16_t px = 0; px < 150; ++px)
            logo->set_pixel(px, py, py < 75 ? (px < 75 ? 0xFFFF0000u : 0xFF00FF00u) : 0xFF0000FFu);
    top->logo_images.add(std::move(logo));
    static const int16_t COLUMNS[] = {-24, 1};
    WM_GRID grid(0, 0, 299, 99, 24, 2, COLUMNS, skin_style_set("GRID_BLANK"), nullptr);
    set_logo_cell(&grid, 0, 0, *top);
    auto *image = dynamic_cast<WM_IMAGE *>(grid.get_cell_object(0, 0));
    ASSERT_NE(image, nullptr);
    const IMAGE &shown = image->image;
    // The picture has to fit the cell but may not shrink to a few pixels; the range leaves room
    // for the cell's borders.
    ASSERT_GE(shown.width, 12);
    ASSERT_LE(shown.width, 24);
    // The mask drops the alpha byte. The samples lie near the corners and the lower edge, away
    // from the lines where scaling mixes two colours.
    EXPECT_EQ(shown.get_pixel(1, 1) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(shown.get_pixel(static_cast<int16_t>(shown.width - 2), 1) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(shown.get_pixel(static_cast<int16_t>(shown.width / 2), static_cast<int16_t>(shown.height - 2)) & 0xFFFFFFu,
              0x0000FFu);
}

// Runs the text for each kind of injury on one player. Every case writes all seven fields, so
// nothing carries over from the case before.
TEST_F(TeamHomeViewTest, InjuryTexts)
{
    PLAYER *player = add_player(top, "Hurt", 2);
    struct CASE {
        // The expected texts leave the duration out: the first case really has the text for 20
        // days between "Out, " and the semicolon. At 1000 days the text is "Diagnosis pending" and
        // has no duration.
        uint8_t injured, dtd, career, on_dl, dl60, dl_left;
        int16_t days;
        const char *text;
    } cases[] = {
        {1, 0, 0, 1, 1, 40, 20, "Out, ; 60-Day DL, 40 Days left."},
        {1, 1, 0, 0, 0, 0, 3, "DtD, "},
        {1, 0, 0, 0, 0, 0, 1000, "Diagnosis pending"},
        {1, 0, 1, 0, 0, 0, 200, "Career Over!"},
        {0, 0, 0, 1, 0, 5, 0, "DL, 5 Days left."},
    };
    for (const CASE &c : cases) {
        player->injury_is_injured = c.injured;
        player->injury_dtd_injury = c.dtd;
        player->injury_career_ending = c.career;
        player->is_on_dl = c.on_dl;
        player->is_on_dl60 = c.dl60;
        player->injury_dl_left = c.dl_left;
        player->injury_left = c.days;
        std::string text = team_home_injury_text(*player);
        // The duration text between "Out, " and "; " is the date texts'.
        if (const std::string duration = get_duration_text(c.days, true).c_str();
            c.days < 1000 && !c.career && c.injured && !duration.empty())
            text.erase(text.find(duration), duration.size());
        EXPECT_EQ(text, c.text) << c.text;
    }
}

// Sets up one of everything the home tab lists, shows the tab once and looks for each box by its
// texts. The players, games and injuries have to be in place before show(), since the boxes are
// read from the page as it was built then.
TEST_F(TeamHomeViewTest, TheHomeTabShowsTheTeamsBoxes)
{
    top->w = 6;
    top->l = 4;
    rival->w = 5;
    rival->l = 5;
    add_game(9, top, rival, true, 2, 2);       // yesterday, a tie at home
    add_game(10, rival, top, false, 0, 0);     // today, a doubleheader away
    add_game(10, rival, top, false, 0, 0);
    add_game(30, top, rival, false, 0, 0);     // past the fourteen days
    std::vector<PLAYER *> starters;
    for (const char *name : {"Ace", "Deuce", "Trey", "Quad"})
        starters.push_back(add_player(top, name, POSITION_PITCHER));
    // The size and the four slots belong together; the slots hold player ids.
    top->pitching_staff.rotation_size = 4;
    for (int i = 0; i < 4; ++i)
        top->pitching_staff.rotation[i] = starters[static_cast<size_t>(i)]->player_id;
    // Counted from 1: the slot labelled "2" is the one the end of this test expects in blue.
    top->pitching_staff.next_starter = 2;
    PLAYER *hurt = add_player(top, "Hurt", 2);
    hurt->injury_is_injured = 1;
    // A thousand days gives "Diagnosis pending", so the test needs no duration text; the other
    // player's career-ending flag gives "Career Over!".
    hurt->injury_left = 1000;
    PLAYER *done = add_player(top, "Done", 3);
    done->injury_is_injured = 1;
    done->injury_career_ending = 1;
    // This puts the injured catcher in the primary lineup too, where he appears with his initial
    // while the injury box shows his full name.
    top->lineups[0][0] = {hurt->player_id, 2};

    TEAM_PAGE *page = show(top->team_id, 1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_FALSE(page->home_layout.wide);   // 1024 wide
    EXPECT_TRUE(shows(page, "DIV. 1"));
    EXPECT_TRUE(shows(page, "W"));
    EXPECT_TRUE(shows(page, std::string(top->get_name(false).c_str())));
    EXPECT_TRUE(shows(page, "SCHEDULE"));
    EXPECT_TRUE(shows(page, "Yesterday"));
    EXPECT_TRUE(shows(page, "Loss 2-2"));
    // One entry for each game of the doubleheader. Both are away games, which gives the two " @ T"
    // texts below as well.
    EXPECT_EQ(count_of(page, "Today"), 2u);
    EXPECT_EQ(count_of(page, " @ T"), 2u);
    // Yesterday's home game is the one match; a second would mean that the game on the 30th had
    // slipped in.
    EXPECT_EQ(count_of(page, " vs T"), 1u);   // the game in twenty days is not listed
    EXPECT_TRUE(shows(page, "BATTING LEADERS"));
    EXPECT_TRUE(shows(page, "PITCHING LEADERS"));
    EXPECT_TRUE(shows(page, "EAST RANKINGS"));
    EXPECT_TRUE(shows(page, "Defensive Eff."));
    EXPECT_TRUE(shows(page, "CURRENT INJURIES"));
    EXPECT_TRUE(shows(page, "C " + std::string(hurt->get_full_name().c_str())));
    EXPECT_TRUE(shows(page, "Diagnosis pending"));
    EXPECT_TRUE(shows(page, "Career Over!"));
    EXPECT_TRUE(shows(page, "PRIMARY LINEUP"));
    EXPECT_TRUE(shows(page, hurt->get_initial_and_last_name().c_str()));
    EXPECT_TRUE(shows(page, "STARTING ROTATION"));
    EXPECT_TRUE(shows(page, "BULLPEN"));
    EXPECT_TRUE(shows(page, "CL"));
    // Nobody is in form: both parts say so.
    EXPECT_TRUE(shows(page, "WHO'S HOT?"));
    // One for the hot part and one for the cold part of the form box.
    EXPECT_EQ(count_of(page, "Nobody."), 2u);
    // `top` does have an affiliate, but at this width the layout is not wide and the farm box is
    // left out.
    EXPECT_FALSE(shows(page, "MINOR LEAGUE SYSTEM"));
    // The next starter's slot stands out.
    WM_SCREEN_OBJECT *second = nullptr;
    std::vector<WM_SCREEN_OBJECT *> objects;
    collect_objects(page->frame, &objects);
    // The text alone is not enough, as a "2" may stand in other boxes; the blue skin is what tells
    // the next starter's slot apart.
    for (WM_SCREEN_OBJECT *object : objects)
        if (shown_text(*object) == "2" && object->skin_name == "GRID_ENTRY_BLUE")
            second = object;
    EXPECT_NE(second, nullptr);
}

// Tests the rule on the function first, with players on either side of each limit, and then the
// page that shows the list.
TEST_F(TeamHomeViewTest, TheProspectRuleAndTheFarmOverview)
{
    world().top_prospect_list = 0;   // "Annually"
    // Ages are counted on 1 January 2026; born in June.
    struct CASE {
        // On 1 January 2026 a June birthday has not come yet, so 2006 gives 19, 2001 gives 24 and
        // 1999 gives 26. 24 passes and 26 does not; 44 service days pass and 45 do not; rank 0
        // means unranked and drops out.
        const char *name;
        int birth_year;
        uint16_t rank;
        int32_t service_days;
    } cases[] = {
        {"Young", 2006, 0, 0},     // unranked
        {"Ranked", 2006, 3, 0},
        {"Limit", 2001, 4, 0},     // 24
        {"Old", 1999, 5, 0},       // 26
        {"Served", 2005, 6, 45},
        {"First", 2004, 1, 44},
    };
    for (const CASE &c : cases) {
        PLAYER *player = add_player(farm, c.name, 2, c.birth_year);
        player->prospect_rank = c.rank;
        player->mlb_service_days = c.service_days;
    }
    PLAYER *unknown = add_player(farm, "Unknown", 2, 1980);
    // Day 0 makes the birth date unknown. The year 1980 would be far too old, so he can pass only
    // where unknown dates are let through.
    unknown->date_of_birth.day = 0;
    unknown->prospect_rank = 9;
    PTRARRAY ranked;
    rank_team_prospects(*database, *top, 2026, false, &ranked);
    std::vector<std::string> order;
    for (int32_t i = 0; i < ranked.count(); ++i)
        order.push_back(ranked.get_as<PLAYER>(i)->get_last_name());
    // The order follows the prospect ranks 1, 3 and 4, not the order in which the players were
    // added.
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Ranked", "Limit"}));
    rank_team_prospects(*database, *top, 2026, true, &ranked);
    // The three from before and the unknown one. The same array is passed again, so the count of 4
    // also shows that the function starts its list afresh and does not append.
    EXPECT_EQ(ranked.count(), 4);   // the unknown birth date passes here

    // Twenty more, born in 2005 and ranked 20 to 39, to fill the list past the number the box can
    // show.
    for (int i = 0; i < 20; ++i)
        add_player(farm, ("Kid" + std::to_string(i)).c_str(), 2, 2005)->prospect_rank = static_cast<uint16_t>(20 + i);
    TEAM_PAGE *page = show(top->team_id, 42);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows(page, "MINOR LEAGUE SYSTEM"));
    EXPECT_TRUE(shows(page, "TOP PROSPECTS"));
    EXPECT_TRUE(shows(page, "ALL PLAYERS IN THE MINOR LEAGUE SYSTEM"));
    EXPECT_TRUE(shows(page, std::string(farm->get_name_copy(true).c_str())));
    // 20 new ones, the three that pass and the unknown one make 24: the page lets unknown birth
    // dates through.
    EXPECT_EQ(page->possible_free_agents.count(), 24);
    // The box shows fifteen. First, Ranked, Limit and Unknown take four places, then Kid0 to Kid10
    // take eleven.
    EXPECT_TRUE(shows(page, "C Joe Kid10"));
    EXPECT_FALSE(shows(page, "C Joe Kid11"));   // the sixteenth
    ASSERT_NE(page->player_list, nullptr);
    EXPECT_EQ(page->player_list->list_kind, PLAYER_LIST_MINOR_LEAGUES);
    // The table takes all farm players, prospects or not: six from the cases, the unknown one and
    // twenty more.
    EXPECT_EQ(top->players.count(), 27);

    // Without affiliates: the boxes and the table stay empty.
    TEAM *plain = database->get_team(3);
    // show() returns a new page to work with; the old pointer is not used again.
    page = show(plain->team_id, 42);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->player_list, nullptr);
    EXPECT_EQ(plain->players.count(), 0);
    EXPECT_EQ(page->possible_free_agents.count(), 0);
    EXPECT_TRUE(shows(page, "MINOR LEAGUE SYSTEM"));
}

// Shows the same tab again and again while the data or the manager's rights change, and checks
// which rows remain. Each change needs a new show(), because the rows are chosen when the page is
// built.
TEST_F(TeamHomeViewTest, TheEditorShowsItsRowsByRights)
{
    PARK *park = add_park("Harbor Field", 41.5, -70.25);
    top->park_id = park->park_id;
    add_park("Aardvark Yard", 0, 0);
    auto owner = std::make_unique<COACH>();
    COACH *kept = owner.get();
    database->add_coach(std::move(owner));
    top->owner = kept->player_id;

    add_manager(true);
    TEAM_PAGE *page = show(top->team_id, 3);
    ASSERT_NE(page, nullptr);
    for (const char *text : {"TEAM EDITOR (IMPORTANT: Hit ENTER after editing!)", "City / Name", "Nation",
                             "Select Exact City", "Edit team colors, logos and uniforms", "Internal Team ID",
                             "Roster AI", "Owner First Name", "Owner Date of Birth", "Open owner profile",
                             "Fan Interest (1 - 100)", "Staff Expenses", "BALLPARK INFO", "Ballpark Name",
                             "41,250", "BALLPARK FACTORS", "Home Runs RHB", "DISTANCES & WALL HEIGHTS",
                             "Right Line", "SHOW BALLPARK IN GOOGLE EARTH", "EDIT BALLPARK",
                             "MANAGE TEAM COLORS, LOGOS AND TEXTURES"})
        EXPECT_TRUE(shows(page, text)) << text;
    // The ids double as command numbers: 531 is the ballpark's name, 500 the team's name, 514 the
    // ballpark list and 515 the fan interest.
    EXPECT_EQ(find<WM_TEXT_EDIT>(page, 531)->maximum_length, 100);
    EXPECT_EQ(find<WM_TEXT_EDIT>(page, 500)->maximum_length, 50);
    // Fan interest reports each change, while the team's name waits for ENTER.
    EXPECT_TRUE(find<WM_TEXT_EDIT>(page, 515)->notify_on_change);
    EXPECT_FALSE(find<WM_TEXT_EDIT>(page, 500)->notify_on_change);
    EXPECT_TRUE(find<WM_LIST_BOX>(page, 514)->is_enabled());

    // Without an owner the fan rows follow the roster AI row; a park
    // without coordinates has no map button.
    top->owner = 0;
    // One coordinate at zero is enough to hide the button; the longitude is still -70.25.
    park->latitude = 0;
    page = show(top->team_id, 3);
    EXPECT_FALSE(shows(page, "Owner First Name"));
    // Checks that the rows close up: with the owner's rows gone, no empty row may stay between
    // these two.
    EXPECT_EQ(label_after(page, "Roster AI"), "Fan Interest (1 - 100)");
    EXPECT_FALSE(shows(page, "SHOW BALLPARK IN GOOGLE EARTH"));

    // Park id 0: the list alone.
    top->park_id = 0;
    page = show(top->team_id, 3);
    EXPECT_FALSE(shows(page, "Ballpark Name"));
    // The list has to stay, since it is the way to give a team without a ballpark a new one.
    EXPECT_NE(find<WM_LIST_BOX>(page, 514), nullptr);

    // A plain manager in online mode: no editor, a list and name he cannot
    // change, and the colours button only.
    top->park_id = park->park_id;
    world().online_league = 1;
    // The page now goes by this manager's rights, although the commissioner was added before him.
    add_manager(false)->team_id = top->team_id;
    page = show(top->team_id, 3);
    EXPECT_FALSE(shows(page, "TEAM EDITOR (IMPORTANT: Hit ENTER after editing!)"));
    EXPECT_FALSE(shows(page, "EDIT BALLPARK"));
    EXPECT_TRUE(shows(page, "MANAGE TEAM COLORS, LOGOS AND TEXTURES"));
    EXPECT_FALSE(find<WM_LIST_BOX>(page, 514)->is_enabled());
    EXPECT_FALSE(find<WM_TEXT_EDIT>(page, 531)->is_enabled());
    // The name cannot be changed by a command either.
    find<WM_TEXT_EDIT>(page, 531)->set_text("Sneaky Park");
    // The command is sent directly, past the disabled field. The right must therefore be checked
    // where the command is handled and not just where the field is built.
    page->handle_page(find<WM_TEXT_EDIT>(page, 531), 531, 0);
    EXPECT_STREQ(park->name.c_str(), "Harbor Field");
}

// Sends field commands with texts and checks what is stored: values out of range are pulled to the
// nearest limit, and text after a number is ignored.
TEST_F(TeamHomeViewTest, EditorCommandsStoreCheckedValues)
{
    auto owner = std::make_unique<COACH>();
    COACH *kept = owner.get();
    database->add_coach(std::move(owner));
    top->owner = kept->player_id;
    HUMAN_MANAGER *commissioner = add_manager(true);
    TEAM_PAGE *page = show(top->team_id, 3);
    ASSERT_NE(page, nullptr);
    // A loose field that is not on the page. handle_page() takes the text from the object it is
    // given and the meaning from the command, so one field serves for all of them.
    WM_TEXT_EDIT edit(0, nullptr, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100, 50, "");
    auto send = [&](int32_t command, const char *text) {
        edit.set_text(text);
        return page->handle_page(&edit, command, 0);
    };
    // Made by the game's own money format, so the amount is read back from the form in which it
    // would be shown.
    const std::string money = database->format_money(2500000).c_str();
    struct CASE {
        int32_t command;
        std::string text;
        int32_t *field;
        int32_t expected;
    };
    // Local copies of the stored values. The cases point at these, so fields() has to run after
    // each command and before the comparison.
    int32_t fan_interest = 0, loyalty = 0, patience = 0, spending = 0, years = 0;
    auto fields = [&] {
        fan_interest = top->finances.fan_interest;
        loyalty = top->finances.fan_loyalty;
        // The owner's patience is kept in skill_spare_2 and his spending in skill_spare_1, fields
        // of the general COACH type.
        patience = kept->skill_spare_2;
        spending = kept->skill_spare_1;
        years = top->finances.national_media_contract_expires;
    };
    // A known start value, which the empty text for command 527 must leave alone.
    top->finances.national_media_contract_expires = 2028;
    // An empty text means 0 for fan interest but no change for the contract year. Fan interest
    // runs from 0 to 100, loyalty stops at 10, and patience runs from 1 to 10, so "0" becomes 1.
    // The order counts: the last 515 leaves 42, which the end of the test expects.
    const CASE cases[] = {
        {515, "150", &fan_interest, 100}, {515, "-5", &fan_interest, 0},  {515, "", &fan_interest, 0},
        {515, "42 fans", &fan_interest, 42}, {518, "11", &loyalty, 10},   {540, "0", &patience, 1},
        {540, "11", &patience, 10},          {541, "7", &spending, 7},     {527, "", &years, 2028},
        {527, "2030", &years, 2030},
    };
    for (const CASE &c : cases) {
        send(c.command, c.text.c_str());
        fields();
        EXPECT_EQ(*c.field, c.expected) << c.command << " \"" << c.text << "\"";
    }
    send(521, money.c_str());
    EXPECT_EQ(top->finances.cash, 2500000) << money;
    // Command 521 writes this season's finances, 523 those of last season.
    send(523, money.c_str());
    EXPECT_EQ(top->last_finances.merchandising_revenue, 2500000);
    send(537, "Montgomery");
    EXPECT_STREQ(kept->get_first_name(), "Montgomery");

    // The city search keeps its text for the rebuild.
    send(503, "Spring");
    EXPECT_EQ(page->editor_text, "Spring");

    // Without commissioner rights the finance rows change nothing.
    commissioner->set_rights_code(false);
    // The page was built with commissioner rights and is not shown again, so the refusal comes
    // from the command itself.
    send(515, "77");
    EXPECT_EQ(top->finances.fan_interest, 42);
}

// The one editor test that goes through real key input, from the keys to the stored name and the
// rebuilt page.
TEST_F(TeamHomeViewTest, TypingTheNameAndPressingEnterStoresIt)
{
    add_manager(true);
    TEAM_PAGE *page = show(top->team_id, 3);
    ASSERT_NE(page, nullptr);
    WM_TEXT_EDIT *name = find<WM_TEXT_EDIT>(page, 500);
    ASSERT_NE(name, nullptr);
    type_over(name, "Rivertown");
    EXPECT_STRNE(top->name.c_str(), "Rivertown");   // not before ENTER
    type_key(VK_RETURN);
    // ENTER acts through the page's rebuild, which needs frames to run. The page and its field are
    // then looked up again, as the old ones may be gone.
    frames(3);
    EXPECT_STREQ(top->name.c_str(), "Rivertown");
    page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(find<WM_TEXT_EDIT>(page, 500)->get_text(), "Rivertown");
    // The title starts with the new name and a space, so it was rebuilt too and not just the
    // field.
    EXPECT_EQ(page->main_title.rfind("Rivertown ", 0), 0u) << page->main_title;
}

// Walks through the holder's buttons in turn: the map file, the colours dialog with its help icon
// and OK, and the park page. It calls the page's handlers directly and so has to do itself what
// the toolkit would do with their results.
TEST_F(TeamHomeViewTest, TheHolderButtonsWriteTheMapOpenThePark)
{
    PARK *park = add_park("Harbor Field", 41.5, -70.25);
    top->park_id = park->park_id;
    add_manager(true);
    const std::string html = home.path() + "/html";
    fs::create_directories(html);
    FOLDER root;
    ASSERT_TRUE(root.set_from_existing_path(html.c_str()));
    // Points the HTML folder into the test's home before the command runs, so the map file is
    // written where the search below looks.
    set_custom_folder_root("$HTML", root);
    report_templates::install_shipped_templates();
    TEAM_PAGE *page = show(top->team_id, 3);
    ASSERT_NE(page, nullptr);

    // Compared as a difference, so that addresses opened earlier do not matter.
    const size_t opened = headless->opened_addresses().size();
    EXPECT_EQ(page->handle_page(nullptr, TP_SHOW_PARK_ON_MAP, park->park_id), PMC_NOTHING);
    ASSERT_EQ(headless->opened_addresses().size(), opened + 1);
    std::string written;
    // Searches all levels, so the test does not depend on the subfolder the file goes to.
    for (const auto &entry : fs::recursive_directory_iterator(html))
        if (entry.path().extension() == ".kml")
            written = entry.path().string();
    ASSERT_FALSE(written.empty());
    EXPECT_NE(headless->opened_addresses().back().find(fs::path(written).filename().string()), std::string::npos)
        << headless->opened_addresses().back();
    const std::string check = home.path() + "/kml_check.txt";
    // Reads the file with a real XML parser: a malformed file ends the script with an error, and
    // run_program() no longer returns 0. Tags are compared by their ending because ElementTree
    // puts the namespace in front of each name.
    const std::string script =
        "import sys, xml.etree.ElementTree as E\n"
        "t = E.parse(sys.argv[1])\n"
        "p = [e for e in t.iter() if e.tag.endswith('Placemark')]\n"
        "c = [e.text.strip() for e in t.iter() if e.tag.endswith('coordinates')]\n"
        "open(sys.argv[2], 'w').write('%d %s' % (len(p), c[0] if c else ''))\n";
    ASSERT_EQ(run_program({"/usr/bin/python3", "-c", script, written, check}), 0);
    std::string line;
    std::getline(std::ifstream(check), line);
    // The count of placemarks and the first coordinate share one line. Matching the start alone
    // leaves the number of decimals open.
    EXPECT_EQ(line.rfind("1 -70.25", 0), 0u) << line;   // longitude first
    EXPECT_NE(line.find(",41.5"), std::string::npos) << line;

    // The colours button opens the dialog; its OK rebuilds every page.
    EXPECT_EQ(TEAM_PAGE::handle_callback(page->frame, reinterpret_cast<intptr_t>(page), TP_EDIT_TEAM_COLORS), PMC_NOTHING);
    // The newest dialog is at the back of the stack; back() on an empty stack is undefined, hence
    // the check.
    auto *dialog = wm_toolkit.dialog_stack.empty() ? nullptr
                                                   : dynamic_cast<TEAM_COLOR_DIALOG *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(dialog, nullptr);
    // Its help icon opens the dialog's topic, the dialog its owner, and
    // leaves it up.
    struct OPENED_HELP {
        WM_SCREEN_OBJECT *owner = nullptr;
        int32_t mode = 0, topic = 0;
    };
    // Static so that the lambda below can write to it without a capture. It outlives the test, so
    // it is reset before use.
    static OPENED_HELP help_opened;
    help_opened = OPENED_HELP();
    UI_GAME_HOOKS hooks = ui_game_hooks();
    // The former hooks are kept and put back right after the click, before the checks on its
    // result.
    const UI_GAME_HOOKS kept = hooks;
    hooks.open_help_page = [](WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t, int32_t, const char *,
                              uint8_t) { help_opened = {owner, mode, topic}; };
    install_ui_game_hooks(hooks);
    ASSERT_NE(dialog->help_icon(), nullptr);
    EXPECT_EQ(fire_callback(dialog->help_icon(), false), PMC_NOTHING);
    install_ui_game_hooks(kept);
    EXPECT_EQ(help_opened.owner, dialog);
    EXPECT_EQ(help_opened.mode, 1);
    EXPECT_EQ(help_opened.topic, TEAM_COLOR_DIALOG_ID);
    EXPECT_EQ(wm_toolkit.dialog_stack.back(), dialog);
    // The handler just asks for the dialog to be deleted, so the test closes it itself.
    EXPECT_EQ(TEAM_PAGE::handle_callback(dialog, reinterpret_cast<intptr_t>(page), 431), PMC_DELETE_DIALOGS);
    close_top_dialog();
    // A zero page is refused with a message box and is not followed.
    EXPECT_EQ(TEAM_PAGE::handle_callback(nullptr, 0, 431), PMC_NOTHING);
    EXPECT_EQ(last_box(), "TEAM_PAGE::handle_callback - invalid object");

    // "Edit Ballpark" opens the park's page.
    EXPECT_EQ(page->handle_page(nullptr, TP_EDIT_BALLPARK, 0), PMC_INSTALL_PAGES);
    // PMC_INSTALL_PAGES asks the caller to do the switch. handle_page() was called directly here,
    // so the test installs the area's pages itself.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *shown = dynamic_cast<PARK_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(shown, nullptr);
}

}  // namespace

namespace {

// Builds players who differ in one point each, to show who is listed as a possible free agent and
// who receives an extension offer; the two groups are not the same.
TEST_F(TeamHomeViewTest, PossibleFreeAgentsAndTheirMinorLeagueExtensionOffers)
{
    // Both limits are 6 years. The players below get 7 and pass, and "Young" with 2 does not.
    league->rules_fa_minimum_years = 6;
    league->rules_minor_league_fa_minimum_years = 6;
    auto veteran_like = [&](const char *name) {
        PLAYER *player = add_player(top, name, 2);
        player->contract.years = 3;
        player->contract.current_year = 2;
        player->mlb_service_years = 7;
        return player;
    };
    auto farmhand_like = [&](const char *name) {
        PLAYER *player = add_player(farm, name, 2);
        // Being on a minor league contract makes the service as a professional count, where the
        // veterans go by their major league years.
        player->contract.is_major = 0;
        player->pro_service_years = 7;
        return player;
    };
    PLAYER *veteran = veteran_like("Veteran");
    top->roster_40_man[0] = veteran->player_id;   // listed all the same
    // An extension already agreed keeps him off the list.
    veteran_like("Extended")->contract_extension.years = 2;
    farmhand_like("Farmhand");
    PLAYER *protected_one = farmhand_like("Protected");
    // A place on the 40-man roster takes a minor leaguer off the list, whereas the veteran above
    // stays on it.
    top->roster_40_man[1] = protected_one->player_id;
    farmhand_like("Young")->pro_service_years = 2;

    TEAM_PAGE *page = show(top->team_id, 26);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> listed;
    for (int32_t i = 0; i < page->possible_free_agents.count(); ++i)
        listed.push_back(page->possible_free_agents.get_as<PLAYER>(i)->get_last_name());
    EXPECT_EQ(listed, (std::vector<std::string>{"Veteran", "Farmhand"}));
    ASSERT_NE(page->player_list, nullptr);
    EXPECT_EQ(page->player_list->list_kind, PLAYER_LIST_FREE_AGENTS);
    EXPECT_EQ(page->action_menu, nullptr);   // no control

    add_manager(false)->team_id = top->team_id;
    page = show(top->team_id, 26);
    // The menu comes with control of the team: it is null above, before a manager was added.
    ASSERT_NE(page->action_menu, nullptr);
    EXPECT_EQ(page->action_menu->get_popup()->get_item(0)->get_caption(),
              std::string("Offer all minor league free agents minor league contract extensions"));
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TP_OFFER_MINOR_LEAGUE_EXTENSIONS, 0), PMC_REBUILD_PAGE);
    // The offers do not follow the list shown: Protected is not on it but gets one all the same.
    EXPECT_EQ(last_box(), "2 players have received a minor league contract extension offer.");
    for (PLAYER *player : {protected_one}) {
        ASSERT_EQ(player->offers.size(), 1u);
        const CONTRACT_OFFER &offer = *player->offers[0];
        EXPECT_EQ(offer.kind, CONTRACT_OFFER::KIND_EXTENSION);
        EXPECT_EQ(offer.is_major, 0);
        EXPECT_EQ(offer.years, 1);
        EXPECT_EQ(offer.submitted, 1);
        // The offer comes from the parent club although the player is on the farm team.
        EXPECT_EQ(offer.contract_team_id, top->team_id);
    }
    // Every one has his offer now: a second run offers nothing more.
    clear_boxes();
    page->handle_page(nullptr, TP_OFFER_MINOR_LEAGUE_EXTENSIONS, 0);
    EXPECT_EQ(last_box(), "0 players have received a minor league contract extension offer.");
}

}  // namespace

namespace {

// Follows the chosen message through an empty list, a first choice, a pick, a filter and a
// deletion. Filter commands rebuild the page, so it is fetched again after frames(); a pick
// updates the same page in place.
TEST_F(TeamHomeViewTest, TheNewsTabListsTheTeamsMessagesAndShowsTheChosenOne)
{
    // No messages: nothing to choose, no message shown.
    TEAM_PAGE *page = show(top->team_id, 35);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected_message, -1);
    EXPECT_NE(page->message_list, nullptr);
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_EQ(page->import_export_menu, nullptr);

    // Adds a message about `top` in May 2026. The subject is set on the stored message that
    // add_message() returns, as the local pointer has been moved from.
    auto post = [&](int day, int32_t news_type, const char *subject) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->news_type = news_type;
        message->date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2026), CALENDAR_DAY(day));
        message->add_team_id(top->team_id);
        MAIL_MESSAGE *added = database->add_message(std::move(message));
        added->set_subject(subject);
        return added;
    };
    MAIL_MESSAGE *older = post(3, 1, "Trade made");
    MAIL_MESSAGE *newer = post(8, 5, "Local hero");
    // Zero asks the rebuild to choose, unlike the -1 that stands for an empty list.
    page->selected_message = 0;
    page->handle_page(nullptr, 2010, 0);   // all messages, chosen afresh
    frames();
    page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->messages.count(), 2);
    // The message of the 8th wins over that of the 3rd.
    EXPECT_EQ(page->selected_message, newer->id);   // newest first
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(team_news_filter_title(2010), "Filter: All Messages");
    EXPECT_EQ(team_news_filter_title(2015), "Filter: RUV News");
    // A number without a filter of its own gives the bare prefix.
    EXPECT_EQ(team_news_filter_title(2021), "Filter: ");

    // A row picked shows its message at once.
    EXPECT_EQ(page->handle_page(nullptr, COMMAND_SELECT_MESSAGE, older->id), PMC_NOTHING);
    EXPECT_EQ(page->selected_message, older->id);
    EXPECT_EQ(page->message_list->current_message_id, older->id);
    ASSERT_NE(page->message_panel, nullptr);

    // A filter clears the choice; the rebuild takes the first of its list.
    page->handle_page(nullptr, 2012, 0);   // transactions
    EXPECT_EQ(page->selected_message, 0);
    frames();
    page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
    // Just the trade, posted with news type 1, passes this filter; the message of type 5 drops
    // out.
    EXPECT_EQ(page->messages.count(), 1);
    EXPECT_EQ(page->selected_message, older->id);

    // A chosen message deleted meanwhile shows nothing.
    older->deleted = 1;
    page->handle_page(nullptr, COMMAND_SELECT_MESSAGE, older->id);
    EXPECT_EQ(page->message_panel, nullptr);
}

}  // namespace
