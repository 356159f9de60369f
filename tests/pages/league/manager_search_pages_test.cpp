// search_pages_test.cpp - the player and staff search pages and the owner
// confidence page: their page links, who each list offers, the shortlists,
// the comparison's commands and tab changes, the help F1 opens, the
// similarity score, and the pages under Xvfb as the user sees them.
#include "pages/manager/player_search_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/line_comparisons.h"
#include "model/people/similarity_score.h"
#include "model/ratings/scouting_report.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "model/world/database.h"
#include "support/league_shot_world.h"
#include "pages/manager/owner_confidence_page.h"
#include "pages/manager/staff_search_page.h"
#include "pages/page_factory.h"
#include "pages/player_actions/player_action_menu.h"
#include "platform/config_file.h"
#include "platform/input.h"
#include "platform/linked_list.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "support/world_editor_fixture.h"
#include "panels/widgets/profile_grid.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "panels/widgets/rating_panel.h"
#include "model/leagues/league.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// Builds the search and owner pages in the content area of a page manager and checks the lists,
// grids, menus and links they produce. Tests on the fixture add people to its database, show a
// page and read its fields; the similarity tests call the scoring functions on bare objects, and
// the screenshot tests pair a child that draws with a parent that checks its report. A page reads
// its state when it is installed, so tests set fields and world settings before showing it. The
// chosen scouting source and the current league live outside the pages and carry over from one
// page to the next until a test or TearDown resets them.
class SearchPagesTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as add_manager and the database used by the helpers belong
        // to that class. Team 1 gives the manager a club; tests that need him without one set
        // team_id to 0.
        WorldEditorTest::SetUp();
        install_search_pages();
        user = add_manager(false);
        user->team_id = 1;
    }
    void TearDown() override
    {
        // The constructors of the three page ids are taken out again, so a later test in the same
        // process does not find them registered. The scouting source is reset for the same reason:
        // it is a global that outlives the page that changed it.
        for (int32_t id : {PLAYER_SEARCH_PAGE_ID, STAFF_SEARCH_PAGE_ID, OWNER_CONFIDENCE_PAGE_ID})
            register_page_constructor(id, nullptr);
        comparison_scouting_source = 0;
        WorldEditorTest::TearDown();
    }
    PLAYER *add_player(const char *last)
    {
        auto made = std::make_unique<PLAYER>();
        // The raw pointer is taken before the move empties made. The database owns the player from
        // then on, and the names are set through it. With "Al" as the fixed first name,
        // add_player("Famous") gives "Al Famous".
        PLAYER *player = made.get();
        database->add_player(std::move(made));
        player->set_first_name(database.get(), "Al");
        player->set_last_name(database.get(), last);
        return player;
    }
    COACH *add_coach(const char *last, uint8_t position)
    {
        auto made = std::make_unique<COACH>();
        // As with players, the pointer outlives the move because the database keeps the coach. No
        // first name is set here; a test that checks a full name has to add one.
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        coach->set_last_name(database.get(), last);
        coach->position = position;
        return coach;
    }
    template <typename PAGE> PAGE *show(PAGE *page)
    {
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);   // what the frame does with the code
        frames();
        // get_area_page gives a void pointer, so the page is first converted to WM_PAGE_BASE and
        // then to void. Comparing the derived pointer directly could give another address if the
        // base does not lie at the start of the object.
        EXPECT_EQ(manager->get_area_page(AREA_CONTENT), static_cast<void *>(static_cast<WM_PAGE_BASE *>(page)));
        return page;
    }
    template <typename PAGE> PAGE *shown_page()
    {
        // The void pointer has to go back to WM_PAGE_BASE, the type it is treated as in show,
        // before dynamic_cast can look at the real type. A different page in the area gives null.
        return dynamic_cast<PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }
    static std::vector<std::string> last_names(const PTRARRAY &people)
    {
        // Names keep the order of the list, so comparing the result checks the order as well as
        // the membership. PERSON serves for both players and coaches; entries are expected to be
        // non-null.
        std::vector<std::string> names;
        for (int32_t i = 0; i < people.count(); ++i)
            names.emplace_back(people.get_as<PERSON>(i)->get_last_name());
        return names;
    }
    HUMAN_MANAGER *user = nullptr;
};

TEST_F(SearchPagesTest, PlayerLinksRoundTripAndCutLinksKeepTheirStartValues)
{
    // The fields get differing values, apart from defaults, so that a field left out or two ids
    // swapped in the link would show: 11 and 12 for the players, 4 for the user, 3 for the
    // category.
    MANAGER_PLAYER_SEARCH_PAGE written(manager, PLAYER_SEARCH_TAB_COMPARISON, 11, 12);
    written.user_id = 4;
    written.compare_category = 3;
    written.by_age = 1;
    PAGE_LINK link;
    link.page_id = PLAYER_SEARCH_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    auto *read = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE *>(made.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->user_id, 4);
    EXPECT_EQ(read->tab_item_id, PLAYER_SEARCH_TAB_COMPARISON);
    EXPECT_EQ(read->player_1_id, 11);
    EXPECT_EQ(read->player_2_id, 12);
    EXPECT_EQ(read->compare_category, 3);
    EXPECT_EQ(read->by_age, 1);

    // Cut after the user id: the tab's box, and tab 0 builds no view.
    PAGE_LINK cut;
    cut.page_id = PLAYER_SEARCH_PAGE_ID;
    // The link holds just the user id, so reading stops at the tab. The box reports that, and the
    // tab and player ids keep their start value of 0.
    cut.put_int32(4);
    made.reset(create_page_from_link(manager, cut));
    read = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE *>(made.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(last_box(),
              "MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read tab_item_id from page link");
    EXPECT_EQ(read->tab_item_id, 0);
    EXPECT_EQ(read->player_1_id, 0);
    // The unique_ptr gives the page up before it is installed; otherwise the reset further down
    // would delete a page still standing in the content area. read keeps pointing to it.
    made.release();
    show(read);
    EXPECT_NE(read->frame, nullptr);
    EXPECT_EQ(read->list_panel, nullptr);

    PAGE_LINK empty;
    empty.page_id = PLAYER_SEARCH_PAGE_ID;
    made.reset(create_page_from_link(manager, empty));
    read = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE *>(made.get());
    ASSERT_NE(read, nullptr);
    // With nothing to read, the user id stays -1. The last box still names the user id, so no
    // further box for the tab has followed it.
    EXPECT_EQ(read->user_id, -1);
    EXPECT_EQ(last_box(),
              "MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read user id from page link");
}

TEST_F(SearchPagesTest, SearchTabSkipsRetiredDeletedHiddenAndDiscoveringPlayers)
{
    // One player for each reason to be left out, plus one with none. Whoever appears beside
    // "Active" tells which check failed.
    add_player("Active");
    add_player("Hidden")->hidden = 1;
    PLAYER *amateur = add_player("Amateur");
    amateur->discovered_days = 3;
    add_player("Retired")->retired = 1;
    PLAYER *gone = add_player("Gone");
    DATABASE::delete_player(gone);
    // Run after the flags and the deletion, so the list of active players is built from their
    // final state.
    database->rebuild_active_players();

    auto *page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_SEARCH, 0, 0));
    EXPECT_EQ(last_names(page->player_list), (std::vector<std::string>{"Active"}));
    EXPECT_NE(page->list_panel, nullptr);
    EXPECT_EQ(page->link_title, "Player Search");
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, "Player Search & Shortlist");

    // Once the countdown reaches 0 the amateur is found.
    amateur->discovered_days = 0;
    // The test does not rebuild the active players between the two pages, yet the amateur must now
    // appear: his countdown has to be looked at afresh whenever the page is built.
    page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_SEARCH, 0, 0));
    EXPECT_EQ(last_names(page->player_list), (std::vector<std::string>{"Active", "Amateur"}));
}

TEST_F(SearchPagesTest, ShortlistTabsListTheShortlistsInTheirOrderAndEmptyOnesGiveEmptyPanels)
{
    // An empty shortlist still has to build its list panel, with a count of 0, rather than leave
    // the tab without one.
    auto *players = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_SHORTLIST, 0, 0));
    ASSERT_NE(players->list_panel, nullptr);
    EXPECT_EQ(players->player_list.count(), 0);
    auto *staff = show(new MANAGER_STAFF_SEARCH_PAGE(manager, STAFF_SEARCH_TAB_SHORTLIST));
    ASSERT_NE(staff->list_panel, nullptr);
    EXPECT_EQ(staff->coach_list.count(), 0);

    const int32_t first = add_player("First")->player_id, second = add_player("Second")->player_id;
    // The ids are stored in the reverse of the order in which the players were added, so a page
    // that sorted by id or walked the database would give First before Second and fail.
    user->player_shortlist = {second, first};
    const int32_t coach = add_coach("Scout", COACH_SCOUT)->player_id;
    user->coach_shortlist = {coach};
    players = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_SHORTLIST, 0, 0));
    EXPECT_EQ(last_names(players->player_list), (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(players->link_title, "Player Shortlist");
    staff = show(new MANAGER_STAFF_SEARCH_PAGE(manager, STAFF_SEARCH_TAB_SHORTLIST));
    EXPECT_EQ(last_names(staff->coach_list), (std::vector<std::string>{"Scout"}));
}

TEST_F(SearchPagesTest, ComparisonCommandsChangeTheStateAndATabClickStartsAfresh)
{
    auto *page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, 0, 0));
    struct CASE {
        int32_t command, value;
    };
    // These commands change fields of the page and return PMC_NOTHING, so no page is installed.
    // The by-age value is reduced to a flag: 77 is stored as 1, and 0 as 0. Command 99 stands for
    // one the page does not know and must leave the other values alone.
    for (const CASE &c : {CASE{PLAYER_SEARCH_SELECT_PLAYER_1, 21}, CASE{PLAYER_SEARCH_SELECT_PLAYER_2, 22},
                          CASE{PLAYER_SEARCH_COMPARE_CATEGORY, 4}, CASE{PLAYER_SEARCH_SCOUTED_BY, -1},
                          CASE{PLAYER_SEARCH_BY_AGE, 77}, CASE{99, 5}})
        EXPECT_EQ(page->handle_page(nullptr, c.command, c.value), PMC_NOTHING) << c.command;
    EXPECT_EQ(page->player_1_id, 21);
    EXPECT_EQ(page->player_2_id, 22);
    EXPECT_EQ(page->compare_category, 4);
    EXPECT_EQ(page->by_age, 1);
    EXPECT_EQ(comparison_scouting_source, -1);
    page->handle_page(nullptr, PLAYER_SEARCH_BY_AGE, 0);
    EXPECT_EQ(page->by_age, 0);
    page->handle_page(nullptr, PLAYER_SEARCH_BY_AGE, 0);

    // A click on a tab arrives with the frame as its source and the tab's id as its value. The
    // page answers with PMC_INSTALL_PAGES, and the test then carries out the installation itself.
    EXPECT_EQ(page->handle_page(page->frame, 0, PLAYER_SEARCH_TAB_SEARCH), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *fresh = shown_page<MANAGER_PLAYER_SEARCH_PAGE>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->tab_item_id, PLAYER_SEARCH_TAB_SEARCH);
    EXPECT_EQ(fresh->player_1_id, 0);
    EXPECT_EQ(fresh->player_2_id, 0);
    EXPECT_EQ(fresh->compare_category, 0);
    EXPECT_EQ(fresh->by_age, 0);
    // The new page starts with empty player slots and category 0, but the scouting source of -1
    // set above remains, since it is not a field of the page.
    EXPECT_EQ(comparison_scouting_source, -1);   // the run's, not the page's
}

TEST_F(SearchPagesTest, ComparisonColumnsNameTheirPlayersAndPlayerOneBecomesRecent)
{
    PLAYER *first = add_player("First");
    first->position = 6;
    // Walking the list moves a cursor kept inside it, hence the const_cast and the restart at the
    // first entry. Copying the children into a vector first lets the caller walk further lists
    // without disturbing this one.
    const auto children = [](WM_SCREEN_OBJECT *object) {
        std::vector<WM_SCREEN_OBJECT *> found;
        auto &list = const_cast<PTRLLIST &>(object->child_list());
        list.start_at_first();
        while (void *child = list.next())
            found.push_back(static_cast<WM_SCREEN_OBJECT *>(child));
        return found;
    };
    // A null object, an object that is not a script and a script without text all come back as an
    // empty string, so a failed lookup shows up as a text mismatch instead of a crash.
    const auto text_of = [](WM_SCREEN_OBJECT *object) {
        auto *script = dynamic_cast<WM_SCRIPT *>(object);
        return script && script->get_text() ? std::string(script->get_text()) : std::string();
    };
    // A row's value, and its label (the value's child).
    const auto value_text = [&](KVRN_PROFILE_PANEL_GRID *profile, int row) {
        return text_of(profile->grid->get_cell_object(row, 0));
    };
    // The label hangs below the value as its child, so it is reached through the value's cell. A
    // row without a value or without children gives an empty label.
    const auto label_text = [&](KVRN_PROFILE_PANEL_GRID *profile, int row) {
        WM_SCREEN_OBJECT *value = profile->grid->get_cell_object(row, 0);
        const std::vector<WM_SCREEN_OBJECT *> labels = value ? children(value) : std::vector<WM_SCREEN_OBJECT *>();
        return labels.empty() ? std::string() : text_of(labels.front());
    };
    // The columns come in the order of the frame's children: index 0 is the first player's and
    // index 1 the second's.
    const auto profiles = [&](MANAGER_PLAYER_SEARCH_PAGE *page) {
        std::vector<KVRN_PROFILE_PANEL_GRID *> found;
        for (WM_SCREEN_OBJECT *child : children(page->frame->content()))
            if (auto *profile = dynamic_cast<KVRN_PROFILE_PANEL_GRID *>(child))
                found.push_back(profile);
        return found;
    };
    // The scout menu needs scouting on and a player 1: it takes holder room.
    const int empty_row = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, 0, 0))
                              ->frame->get_holder_width();
    // The width measured just before, on a page with no players, is the yardstick: with scouting
    // off the row must stay that wide even with a player chosen, and with scouting on it must be
    // narrower.
    world().use_scouts = 0;
    // Id 999 belongs to no player, so the second column has to fall back to the same text as an
    // unused slot.
    auto *page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, first->player_id, 999));
    const std::vector<KVRN_PROFILE_PANEL_GRID *> columns = profiles(page);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(label_text(columns[0], 1), "First Name");
    EXPECT_EQ(value_text(columns[0], 1), "Al");
    EXPECT_EQ(label_text(columns[0], 13), "Position");
    EXPECT_EQ(value_text(columns[0], 13), "Shortstop");
    EXPECT_EQ(label_text(columns[0], 14), "Team");
    EXPECT_EQ(value_text(columns[0], 14), "No Team");
    EXPECT_EQ(label_text(columns[1], 1), "No Player Selected!");   // an id without a player
    EXPECT_EQ(user->recent_players, (std::vector<int32_t>{first->player_id}));
    EXPECT_EQ(page->frame->get_holder_width(), empty_row);   // scouting off
    EXPECT_EQ(comparison_scouting_source, -1);   // no director's report: the agency's

    world().use_scouts = 1;
    // The page built before left the source at -1. It goes back to 0 so that this one again starts
    // with no scout chosen.
    comparison_scouting_source = 0;
    page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, first->player_id, 0));
    EXPECT_LT(page->frame->get_holder_width(), empty_row);

    // "Select Player": recent, shortlisted and, with a team, its players.
    const auto sub_menus = [&](MANAGER_PLAYER_SEARCH_PAGE *shown) {
        for (WM_SCREEN_OBJECT *child : children(profiles(shown)[0]))
            if (auto *menu = dynamic_cast<WM_MENU *>(child); menu && menu->get_popup())
                return menu->get_popup()->get_row_count();
        return -1;
    };
    ASSERT_NE(database->get_team(1), nullptr);
    EXPECT_EQ(sub_menus(page), 3);
    user->team_id = 0;
    EXPECT_EQ(sub_menus(show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, 0, 0))), 2);
}

// A season line of each kind the comparison reads, in league 3.
void add_season(PLAYER &player, int16_t year, int32_t hits, int32_t innings = 0, int32_t outs = 0)
{
    // Games and at-bats are fixed at 100 and 400, so seasons differ in their hits alone: 110 hits
    // give an average of .275 and 60 give .150.
    auto batting = std::make_unique<BASIC_BATTING_STATS>();
    batting->year = year;
    batting->league_id = 3;
    batting->split_id = 1;
    batting->g = 100;
    batting->ab = 400;
    batting->h = hits;
    player.batting_lines.add(std::move(batting));
    // A player gets a pitching line just when innings or outs are given. Whole innings and extra
    // outs are kept apart: 45 and 2 are shown as "45.2", meaning 45 innings and two outs.
    if (innings == 0 && outs == 0)
        return;
    auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
    pitching->year = year;
    pitching->league_id = 3;
    pitching->split_id = 1;
    pitching->g = 10;
    pitching->ip = innings;
    pitching->ipf = outs;
    player.pitching_lines.add(std::move(pitching));
}

// The arguments run column first, then row, while get_cell_object takes the row first; mind the
// swap when adding checks. A missing grid, an empty cell or a cell that is not a script gives an
// empty string.
std::string cell_text(WM_GRID *grid, int column, int row)
{
    auto *script = dynamic_cast<WM_SCRIPT *>(grid ? grid->get_cell_object(row, column) : nullptr);
    return script && script->get_text() ? script->get_text() : "";
}

TEST_F(SearchPagesTest, ComparablesAreLikeWithLikeByCareerAndByAge)
{
    // A birthday on 1 January makes the age in a season simply the season less the birth year,
    // whatever the day: 2012 less 1990 is 22.
    const auto born = [](PLAYER *player, int year) {
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(year), CALENDAR_DAY(1));
        return player;
    };
    PLAYER *reference = born(add_player("Ref"), 1990);   // 22 in 2012, 25 in 2015
    // Born in 1978, he is 22 in 2000 and 25 in 2003, so his four seasons cover the same ages as
    // the reference's 2012 to 2015 although they were played twelve years earlier.
    PLAYER *famous = born(add_player("Famous"), 1978);
    PLAYER *single = born(add_player("Single"), 1993);
    PLAYER *pitcher = born(add_player("Pitcher"), 1990);
    PLAYER *deleted = born(add_player("Deleted"), 1990);
    for (PLAYER *player : {reference, famous, single, deleted})
        player->position = 6;
    pitcher->position = 1;
    famous->hall_of_fame = 1;
    // This player has the reference's position and the very same season lines, so he would lead
    // the list if the deleted flag were not respected.
    deleted->deleted = 1;
    for (int k = 0; k < 4; ++k) {
        add_season(*reference, static_cast<int16_t>(2012 + k), 110);
        add_season(*famous, static_cast<int16_t>(2000 + k), 112);
        add_season(*pitcher, static_cast<int16_t>(2012 + k), 110);
        add_season(*deleted, static_cast<int16_t>(2012 + k), 110);
    }
    // A single season at age 22, with 60 hits against the 440 of the reference's career, keeps
    // this player behind the Hall of Fame member, whose 448 hits are close.
    add_season(*single, 2015, 60);

    const std::vector<COMPARABLE_PLAYER> career = find_comparable_players(*database, *reference, 3, false);
    ASSERT_EQ(career.size(), 2u);   // neither the pitcher nor the deleted player
    EXPECT_EQ(career[0].place, "#1");
    EXPECT_EQ(career[0].player, famous);
    EXPECT_EQ(career[0].years, "(2000-2003)");
    EXPECT_EQ(career[1].player, single);
    EXPECT_EQ(career[1].years, "(2015)");
    EXPECT_GT(career[0].score, career[1].score);

    // One row an age 22 to 25; the single season only counts at his first.
    const std::vector<COMPARABLE_PLAYER> by_age = find_comparable_players(*database, *reference, 3, true);
    // The rows run from the reference's first age to his last. The third row, age 24, counts the
    // candidate's seasons up to that age, hence 2000 to 2002 and not 2003.
    ASSERT_EQ(by_age.size(), 4u);
    EXPECT_EQ(by_age[0].place, "22:");
    EXPECT_EQ(by_age[2].place, "24:");
    EXPECT_EQ(by_age[2].player, famous);
    EXPECT_EQ(by_age[2].years, "(2000-2002)");
    EXPECT_EQ(by_age[3].place, "25:");

    // Pitchers only against pitchers; no line at all: no rows by age.
    EXPECT_TRUE(find_comparable_players(*database, *pitcher, 3, false).empty());
    EXPECT_TRUE(find_comparable_players(*database, *add_player("Nobody"), 3, true).empty());

    // On the page: the Hall of Fame member's star.
    world().use_scouts = 0;
    // The league matters while the page is being built, so it is set for that time and cleared
    // straight after; the grids read below are already filled.
    app_state.current_league_id = 3;
    auto *page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, reference->player_id, 0));
    app_state.current_league_id = 0;
    bool starred = false;
    // Cell row 1, column 1 holds the button of the best match. Several grids may stand in the
    // frame, so the search accepts the caption in whichever one has it.
    auto &list = const_cast<PTRLLIST &>(page->frame->content()->child_list());
    list.start_at_first();
    while (void *child = list.next())
        if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(child)))
            if (auto *button = dynamic_cast<WM_BUTTON *>(grid->get_cell_object(1, 1)))
                starred = starred || std::string(button->get_caption()) == "Al Famous*";
    EXPECT_TRUE(starred);
    EXPECT_EQ(page->comparison_grid, nullptr);   // one player: no table
}

TEST_F(SearchPagesTest, ComparisonTableRowsFollowTheCategoryAndTheOverallSetting)
{
    LEAGUE *league = database->get_league(3);
    ASSERT_NE(league, nullptr);
    // With 2020 as the season, the first player's 2015 line counts towards his career alone, while
    // the second player's line counts in both parts of the table.
    league->season_year = 2020;
    app_state.current_league_id = 3;
    user->league_id = 3;
    PLAYER *first = add_player("First");
    PLAYER *second = add_player("Second");
    first->position = second->position = 1;
    add_season(*first, 2015, 30, 45, 2);   // no line this season
    add_season(*second, 2020, 30, 10, 0);
    const auto table = [&](int32_t category) {
        auto *page = new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, first->player_id,
                                                    second->player_id);
        // The category has to be set between construction and showing, because the table is built
        // from it during installation.
        page->compare_category = category;
        return show(page)->comparison_grid;
    };
    world().use_scouts = 0;
    // The overall setting moves the rows: with 2 "Contact" stands in row 1, while with 0 "Overall
    // Rating" takes row 1 and "Contact" drops to row 3. The rating tables for pitchers shift in
    // the same way, as "Stuff" shows with settings 1 and 2.
    struct CASE {
        uint8_t display;
        int32_t category;
        int row;
        const char *label;
    } cases[] = {
        {2, 0, 1, "Contact"},        {0, 0, 1, "Overall Rating"}, {0, 0, 3, "Contact"},
        {1, 0, 2, "Potential Rating"}, {1, 1, 3, "Stuff"},        {2, 1, 1, "Stuff"},
        {0, 2, 1, "Catcher Ability"}, {0, 2, 21, "Rating at Right Field"},
        {0, 3, 1, "AL Season Stats"}, {0, 3, 21, "AL Career Stats"}, {0, 4, 24, "AL Career Stats"},
    };
    for (const CASE &c : cases) {
        world().overall_rating_display = c.display;
        EXPECT_EQ(cell_text(table(c.category), 1, c.row), c.label) << int(c.display) << "/" << c.category;
    }
    world().overall_rating_display = 1;
    WM_GRID *grid = table(1);
    EXPECT_EQ(cell_text(grid, 0, 1).empty(), false);   // a number
    // Row 3 is the first row below the two overall figures, "Stuff" here, and holds a bar rather
    // than plain text.
    EXPECT_NE(dynamic_cast<RATING_PANEL *>(grid->get_cell_object(3, 0)), nullptr);

    // The agency's ratings: no overall figures, bars all the same.
    world().use_scouts = 1;
    comparison_scouting_source = -1;
    grid = table(0);
    // Columns 0 and 2 belong to the two players and column 1 to the labels. A dash takes the place
    // of both the overall and the potential figure.
    EXPECT_EQ(cell_text(grid, 0, 1), "-");
    EXPECT_EQ(cell_text(grid, 2, 2), "-");
    EXPECT_NE(dynamic_cast<RATING_PANEL *>(grid->get_cell_object(3, 2)), nullptr);

    // Pitching statistics: zero this season above a career of 45.2 innings.
    world().use_scouts = 0;
    grid = table(4);
    EXPECT_EQ(cell_text(grid, 1, 2), "Games");
    EXPECT_EQ(cell_text(grid, 0, 2), "0");
    EXPECT_EQ(cell_text(grid, 2, 2), "10");
    EXPECT_EQ(cell_text(grid, 1, 7), "Innings Pitched");
    EXPECT_EQ(cell_text(grid, 0, 7), "0.0");
    // The career part repeats the layout of the season part. Its caption stands in row 24 instead
    // of row 1, so innings move from row 7 to row 30.
    EXPECT_EQ(cell_text(grid, 1, 30), "Innings Pitched");
    EXPECT_EQ(cell_text(grid, 0, 30), "45.2");

    // An old link's category: the caption alone, no rows.
    grid = table(7);
    EXPECT_EQ(grid->get_row_count(), 0);
    app_state.current_league_id = 0;
}

TEST_F(SearchPagesTest, ComparePlayerComparesHimWithTheFirstOtherTaggedPlayer)
{
    PLAYER *him = add_player("Him");
    PLAYER *other = add_player("Other");
    // The action does not install the page itself but asks for it with its return value, so the
    // helper does what the frame would do and then fetches the page from the area.
    const auto compare = [&]() {
        EXPECT_EQ(player_action_chosen(nullptr, PLAYER_ACTION_COMPARE, him->player_id), PMC_INSTALL_PAGES);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown_page<MANAGER_PLAYER_SEARCH_PAGE>();
    };
    MANAGER_PLAYER_SEARCH_PAGE *page = compare();   // nobody tagged
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, PLAYER_SEARCH_TAB_COMPARISON);
    EXPECT_EQ(page->player_1_id, him->player_id);
    EXPECT_EQ(page->player_2_id, 0);
    // He is tagged ahead of the other player on purpose: a page that simply took the first tagged
    // player would compare him with himself.
    database->add_to_shortlist(him);   // himself is passed over
    database->add_to_shortlist(other);
    page = compare();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_2_id, other->player_id);
    database->clear_shortlist();
}

TEST_F(SearchPagesTest, RatingsComeFromTheChosenScoutTheDirectorOrTheAgency)
{
    TEAM *team = database->get_team(1);
    ASSERT_NE(team, nullptr);
    COACH *director = add_coach("Director", COACH_SCOUT);
    director->set_first_name(database.get(), "Sam");
    team->head_scout = director->player_id;
    // Being the head scout is not enough on its own; the coach is also placed with the club, so
    // that his report counts for it.
    director->set_team(1, 1, team->league_id);   // his reports are the organisation's
    PLAYER *scouted = add_player("Scouted");
    PLAYER *unscouted = add_player("Unscouted");
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = scouted->player_id;
    report->scout_id = director->player_id;
    ASSERT_EQ(database->add_scouting_report(std::move(report)), nullptr);
    world().use_scouts = 1;
    const int32_t id = director->player_id;
    // A source is 0 for none chosen, -1 for the agency or a scout's id. What is expected is the
    // source left after the page was built, because the page replaces one that has no report on
    // the player, as in the fifth case, where the director's id gives way to -1.
    struct CASE {
        int32_t team_id, source, player, expected;
    } cases[] = {
        {1, 0, scouted->player_id, id},      // none chosen: the director's report
        {1, -1, scouted->player_id, id},     // no agency report
        {1, id, scouted->player_id, id},     // his own choice stays
        {1, 0, unscouted->player_id, -1},    // no report anywhere: the agency
        {1, id, unscouted->player_id, -1},
        {0, 0, scouted->player_id, -1},      // no team, no director
    };
    for (const CASE &c : cases) {
        // Team and source are set anew for each case, since the page overwrites the global and the
        // outcome of one case would otherwise feed the next.
        user->team_id = c.team_id;
        comparison_scouting_source = c.source;
        show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, c.player, 0));
        EXPECT_EQ(comparison_scouting_source, c.expected) << c.team_id << " " << c.source << " " << c.player;
    }
    // The next build names the director in the menu.
    user->team_id = 1;
    comparison_scouting_source = 0;
    // This first build turns the source from 0 into the director's id. The second build then finds
    // his id in place and can caption the menu with his name.
    show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, scouted->player_id, 0));
    auto *page = show(new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, scouted->player_id, 0));
    bool named = false;
    ASSERT_NE(page->frame->holder_row(), nullptr);
    auto &held = const_cast<PTRLLIST &>(page->frame->holder_row()->child_list());
    held.start_at_first();
    while (void *child = held.next())
        if (auto *menu = dynamic_cast<WM_MENU *>(static_cast<WM_SCREEN_OBJECT *>(child)))
            named = named || std::string(menu->get_caption()) == "Scouted by: Sam Director";
    EXPECT_TRUE(named);
}

TEST_F(SearchPagesTest, StaffSearchSkipsRetiredDeletedCoachesAndEveryOwner)
{
    // One free coach and one hired by a club are kept, so being under contract is no reason to be
    // left out. The hired one has the position just below COACH_OWNER, which checks the edge of
    // the owner test.
    add_coach("Free", COACH_SCOUT)->make_free_agent();
    add_coach("Owner", COACH_OWNER);
    add_coach("Retired", COACH_SCOUT)->retired = 1;
    add_coach("Deleted", COACH_SCOUT)->deleted = 1;
    add_coach("Hired", COACH_OWNER - 1)->set_team(1, 1, 3);
    auto *page = show(new MANAGER_STAFF_SEARCH_PAGE(manager, STAFF_SEARCH_TAB_SEARCH));
    EXPECT_EQ(last_names(page->coach_list), (std::vector<std::string>{"Free", "Hired"}));
    EXPECT_NE(page->list_panel, nullptr);
    EXPECT_EQ(page->link_title, "Staff Search");
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, "Staff Search & Shortlist");

    EXPECT_EQ(page->handle(page->frame, 0, STAFF_SEARCH_TAB_SHORTLIST), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *shortlist = shown_page<MANAGER_STAFF_SEARCH_PAGE>();
    ASSERT_NE(shortlist, nullptr);
    EXPECT_EQ(shortlist->tab_item_id, STAFF_SEARCH_TAB_SHORTLIST);
    // The same call with no frame as its source is ignored; it must not be taken for a tab change.
    EXPECT_EQ(shortlist->handle(nullptr, 1, 1), PMC_NOTHING);   // only tab clicks count
}

TEST_F(SearchPagesTest, StaffAndOwnerLinksRoundTripAndCutOnesShowTheirBoxes)
{
    MANAGER_STAFF_SEARCH_PAGE staff(manager, STAFF_SEARCH_TAB_SHORTLIST);
    staff.user_id = 7;
    PAGE_LINK staff_link;
    staff_link.page_id = STAFF_SEARCH_PAGE_ID;
    ASSERT_TRUE(staff.write_to_page_link(&staff_link));
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, staff_link));
    auto *staff_read = dynamic_cast<MANAGER_STAFF_SEARCH_PAGE *>(made.get());
    ASSERT_NE(staff_read, nullptr);
    EXPECT_EQ(staff_read->user_id, 7);
    EXPECT_EQ(staff_read->tab_item_id, STAFF_SEARCH_TAB_SHORTLIST);

    PAGE_LINK staff_cut;
    staff_cut.page_id = STAFF_SEARCH_PAGE_ID;
    // The user id alone is stored, so the tab stays 0 and the box names the tab.
    staff_cut.put_int32(7);
    made.reset(create_page_from_link(manager, staff_cut));
    staff_read = dynamic_cast<MANAGER_STAFF_SEARCH_PAGE *>(made.get());
    ASSERT_NE(staff_read, nullptr);
    EXPECT_EQ(staff_read->tab_item_id, 0);
    EXPECT_EQ(last_box(),
              "MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read tab item id from page link");

    MANAGER_OWNER_CONFIDENCE_PAGE owner(manager);
    // A page made directly has no user yet. The same -1 remains below when a page is made from an
    // empty link, which makes the two cases alike.
    EXPECT_EQ(owner.user_id, -1);
    owner.user_id = 7;
    PAGE_LINK owner_link;
    owner_link.page_id = OWNER_CONFIDENCE_PAGE_ID;
    ASSERT_TRUE(owner.write_to_page_link(&owner_link));
    made.reset(create_page_from_link(manager, owner_link));
    auto *owner_read = dynamic_cast<MANAGER_OWNER_CONFIDENCE_PAGE *>(made.get());
    ASSERT_NE(owner_read, nullptr);
    EXPECT_EQ(owner_read->user_id, 7);

    PAGE_LINK owner_cut;
    owner_cut.page_id = OWNER_CONFIDENCE_PAGE_ID;
    made.reset(create_page_from_link(manager, owner_cut));
    owner_read = dynamic_cast<MANAGER_OWNER_CONFIDENCE_PAGE *>(made.get());
    ASSERT_NE(owner_read, nullptr);
    EXPECT_EQ(owner_read->user_id, -1);
    EXPECT_EQ(last_box(),
              "MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE - unable to read user id from page link");
}

TEST_F(SearchPagesTest, OwnerPageShowsItsEmptyFrameAndIgnoresClicks)
{
    auto *page = show(new MANAGER_OWNER_CONFIDENCE_PAGE(manager));
    ASSERT_NE(page->frame, nullptr);
    // The frame exists but has no children in its content.
    EXPECT_EQ(page->frame->content()->child_list().count, 0);
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, "Owner Confidence");
    EXPECT_EQ(page->handle(page->frame, 1, 1), PMC_NOTHING);
    // The page in the area is still the very same object, so the click has not led to a new one.
    EXPECT_EQ(shown_page<MANAGER_OWNER_CONFIDENCE_PAGE>(), page);
}

TEST_F(SearchPagesTest, F1OpensEachPagesHelpWithItsTab)
{
    struct CASE {
        WM_PAGE_BASE *page;
        int32_t topic, sub_topic;
    };
    // The help topic is the page's id and the sub-topic the number of its tab: 3 for the
    // comparison, 2 for the staff shortlist and 0 for the owner page, which has no tabs.
    const CASE cases[] = {
        {new MANAGER_PLAYER_SEARCH_PAGE(manager, PLAYER_SEARCH_TAB_COMPARISON, 0, 0), PLAYER_SEARCH_PAGE_ID, 3},
        {new MANAGER_STAFF_SEARCH_PAGE(manager, STAFF_SEARCH_TAB_SHORTLIST), STAFF_SEARCH_PAGE_ID, 2},
        {new MANAGER_OWNER_CONFIDENCE_PAGE(manager), OWNER_CONFIDENCE_PAGE_ID, 0},
    };
    for (const CASE &c : cases) {
        show(static_cast<PAGE_BASE *>(c.page));
        // The record gathers topics over time, so it is emptied before the key is sent; otherwise
        // the second page would be compared with two entries.
        world_editor_record().help_topics.clear();
        world_editor_record().help_sub_topics.clear();
        // The key is put in place as if it had been pressed. monitor has to use it up, leaving
        // last_key at -1, or the next round would open the help again.
        last_key = VK_F1;
        EXPECT_EQ(c.page->monitor(), PMC_NOTHING);
        EXPECT_EQ(last_key, -1);
        EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{c.topic}));
        EXPECT_EQ(world_editor_record().help_sub_topics, (std::vector<int32_t>{c.sub_topic}));
    }
}

}  // namespace

namespace {

TEST(SearchSimilarityScore, KnownTotalsGiveTheirScoreAndItNeverFallsBelowZero)
{
    BATTING_STATS a, b;
    // The counters are chosen to lie exactly one step from those of b: 100 and 120 games, 400 and
    // 475 at-bats, 10 and 12 home runs. Eleven points for these, 15 for the rates and 240 less 168
    // for the positions leave 1000 - 11 - 15 - 72 = 902.
    a.g = 100, a.ab = 400, a.r = 50, a.h = 120, a.d = 20, a.t = 2, a.hr = 10, a.rbi = 60, a.bb = 40, a.k = 80;
    a.sb = 10, a.avg = 0.300, a.slg = 0.450;
    b.g = 120, b.ab = 475, b.r = 60, b.h = 135, b.d = 25, b.t = 6, b.hr = 12, b.rbi = 70, b.bb = 65, b.k = 230;
    b.sb = 30, b.avg = 0.310, b.slg = 0.460;
    // Eleven counters one step apart, 10 + 5 for the rates, 72 from C to SS.
    EXPECT_NEAR(batting_similarity_score(a, 2, b, 6), 902.0, 1e-9);
    EXPECT_NEAR(batting_similarity_score(b, 6, a, 2), 902.0, 1e-9);
    EXPECT_NEAR(batting_similarity_score(a, 2, a, 2), 1000.0, 1e-9);
    // Home runs cost a point for two, so 2000 against 10 takes 995 points. Together with the 97
    // lost elsewhere the sum would be -92, and the score stops at 0.
    b.hr = 2000;
    EXPECT_EQ(batting_similarity_score(a, 2, b, 6), 0.0);

    PITCHING_STATS p, q;
    p.w = 10, p.l = 8, p.g = 30, p.gs = 20, p.ip = 150, p.ha = 100, p.k = 100, p.bb = 30, p.s = 0, p.era = 3.0;
    // An average of 12.0 is treated as 9.00, so the gap to 3.0 is 6.00 and costs 300 points, one
    // for every 0.02. The nine counters bring the other 13, and 1000 - 313 = 687.
    q.w = 15, q.l = 10, q.g = 40, q.gs = 40, q.ip = 200, q.ha = 150, q.k = 130, q.bb = 40, q.s = 3, q.era = 12.0;
    // The earned run average counts only up to 9.00: 300 of the 313.
    EXPECT_NEAR(pitching_similarity_score(p, q), 687.0, 1e-9);
    // Outs are thirds of an innings: 45 and 2 outs against 45 differ by 2/150.
    PITCHING_STATS r = p;
    // The copy keeps p's 150 innings and adds two outs, which is 2/3 of an innings. At one point
    // for 50 innings that costs 2/150, about 0.013.
    r.ipf = 2;
    EXPECT_NEAR(pitching_similarity_score(p, r), 1000.0 - 2.0 / 150, 1e-9);
}

TEST(SearchSimilarityScore, CareersCompareLikeWithLikeByTheMainPosition)
{
    // Lines differ in league, position and games; the shared year is of no consequence to the main
    // position.
    const auto fielding = [](PLAYER &player, int32_t league_id, int16_t position, int16_t games) {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = 2030;
        line->league_id = league_id;
        line->position = position;
        line->g = games;
        player.fielding_lines.add(std::move(line));
    };
    const auto batting = [](PLAYER &player, int16_t hits) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2030;
        line->league_id = 3;
        line->split_id = 1;
        line->g = 100;
        line->ab = 400;
        line->h = hits;
        player.batting_lines.add(std::move(line));
    };
    PLAYER reference, candidate, pitcher;
    reference.position = 2;
    candidate.position = 7;
    pitcher.position = 1;
    // Most games in the league decide; another league's lines do not count;
    // equal games keep the lower position; no line keeps the listed one.
    fielding(candidate, 3, 6, 40);
    fielding(candidate, 3, 4, 40);
    // In league 3, shortstop and second base are level at 40 games, and the lower number, 4, is
    // taken. With league 0 the lines of all leagues count, so the 90 games at position 2 in league
    // 5 decide.
    fielding(candidate, 3, 3, 20);
    fielding(candidate, 5, 2, 90);
    EXPECT_EQ(career_main_position(candidate, 3, 0), 4);
    EXPECT_EQ(career_main_position(candidate, 0, 0), 2);
    EXPECT_EQ(career_main_position(reference, 3, 0), 2);

    batting(reference, 120);
    batting(candidate, 135);
    // The test works out career totals for the reference alone. The candidate's are not prepared
    // here, so the scoring function has to find them from the season lines itself.
    reference.calc_career_batting_stats(3, 1, 0, 0, 0);
    // 15 hits one step, .0375 of average 37.5, 2B against C 108 apart.
    const double expected = 1000 - 1 - 37.5 - 0.0375 * 500 - 108;
    EXPECT_NEAR(career_similarity_score(candidate, reference, 2, 3, 0), expected, 1e-6);
    // A player compared with himself scores 0, not 1000, which keeps him off his own list. The
    // next two checks give 0 to a pitcher set against a fielder, whichever of them is the
    // reference.
    EXPECT_EQ(career_similarity_score(reference, reference, 2, 3, 0), 0.0);
    EXPECT_EQ(career_similarity_score(pitcher, reference, 2, 3, 0), 0.0);
    EXPECT_EQ(career_similarity_score(candidate, pitcher, 0, 3, 0), 0.0);
}

TEST(SearchSimilarityScore, DefensiveSpectrum)
{
    // The index is the position number. The loop also runs over 0, 1, 10 and 11, so values outside
    // the fielding positions 2 to 9 are checked to give 0.
    const int expected[] = {0, 0, 240, 12, 132, 84, 168, 12, 84, 48, 0, 0};
    for (int position = 0; position < 12; ++position)
        EXPECT_EQ(defensive_spectrum_value(position), expected[position]) << position;
}

}  // namespace

namespace {

// Under Xvfb, the real window at 1280 x 1024 shows both search pages on each
// of their tabs and the owner confidence page. Skipped where Xvfb or the X
// tools are missing.
const char *const SEARCH_SHOT_TITLE = "KVRN 13 search pages test";
// The names must stand in the order in which the child shows its pages, and match the names it
// passes to show.
const std::vector<const char *> SEARCH_SHOT_STAGES = {"players", "shortlist",  "comparison", "compared", "pitchers",
                                                      "staff",   "staffshort", "owner"};
std::string search_shot_path;

void search_shot_line(const std::string &line)
{
    // Append mode keeps what both processes have written, and closing the stream with the
    // statement makes the line readable for the waiting side at once.
    std::ofstream(search_shot_path, std::ios::app) << line << "\n";
}

TEST(SearchPagesScreenshot, ChildShowsTheSearchPages)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by SearchPagesScreenshot.PagesAsTheUserSeesThem under Xvfb";
    search_shot_path = path;
    TEST_HOME home;
    // Unlike a fixed window, this child serves two sizes: 1280 gives a height of 1024, and other
    // widths give 768. atoi reads just the leading digits, so the text has to begin with the
    // width.
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, SEARCH_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        // Declared ahead of the page manager and so destroyed after it; both are gone before
        // free_current_skin runs below.
        LEAGUE_SHOT_WORLD world;
        world.database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        app_state.current_league_id = 3;
        HUMAN_MANAGER *user = world.database.active_human_manager;
        user->league_id = 3;
        world.add_home_tab_content();
        user->player_shortlist = {world.database.active_players.at(0)->player_id,
                                  world.database.active_players.at(3)->player_id};
        // A local counterpart of the fixture's helper, as this test has no fixture. It also sets
        // the first name, because full names are looked for in the pictures, and makes the coach a
        // free agent.
        const auto add_coach = [&](const char *first, const char *last, uint8_t position) {
            auto made = std::make_unique<COACH>();
            COACH *coach = made.get();
            world.database.add_coach(std::move(made));
            coach->set_first_name(&world.database, first);
            coach->set_last_name(&world.database, last);
            coach->position = position;
            coach->make_free_agent();
            return coach;
        };
        user->coach_shortlist = {add_coach("Sam", "Scout", COACH_SCOUT)->player_id};
        add_coach("Harry", "Hitting", COACH_SCOUT - 1);
        // Added to be left out: with the two coaches before him the staff page must report "2
        // Persons found".
        add_coach("Oscar", "Owner", COACH_OWNER);
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        bool first = true;
        auto show = [&](WM_PAGE_BASE *page, const std::string &name) {
            static_cast<PAGE_BASE *>(page)->install_content_page(1);
            // The first page is left to the frames to install, later ones are installed by hand;
            // the flag is cleared after the first call.
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            // The tree goes into the file ahead of the name, since the name tells the other side
            // that the stage can be looked at. Frames keep running until its answer arrives.
            search_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            search_shot_line(name);
            wait_for_parent_line(search_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        show(new MANAGER_PLAYER_SEARCH_PAGE(&manager, PLAYER_SEARCH_TAB_SEARCH, 0, 0), "players");
        show(new MANAGER_PLAYER_SEARCH_PAGE(&manager, PLAYER_SEARCH_TAB_SHORTLIST, 0, 0), "shortlist");
        show(new MANAGER_PLAYER_SEARCH_PAGE(&manager, PLAYER_SEARCH_TAB_COMPARISON, 0, 0), "comparison");
        // Lines in the game's order, oldest first.
        world.top->abbr.set("AL");
        for (PLAYER *player : world.players) {
            // Born on New Year's Day: this season's age in every season.
            player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2031 - player->age), CALENDAR_DAY(1));
            player->batting_lines.sort([](const BASIC_BATTING_STATS *a, const BASIC_BATTING_STATS *b) {
                return compare_batting_lines(a, b, 1);
            });
            player->pitching_lines.sort([](const BASIC_PITCHING_STATS *a, const BASIC_PITCHING_STATS *b) {
                return compare_pitching_lines(a, b, 1);
            });
        }
        // Two batters on their true ratings with stars.
        world.database.world->use_scouts = 0;
        world.database.world->overall_rating_display = 0;
        // His mark is the star in the caption "Ed Cortez*" that the parent expects among the
        // comparable players.
        world.players[4]->hall_of_fame = 1;
        for (int k : {0, 2}) {
            BATTING_RATINGS &ratings = world.players[static_cast<size_t>(k)]->batting_ratings;
            // The two batters differ in their first rating: 110 for k = 0 and 150 for k = 2, while
            // their talent is the same.
            ratings.overall = {static_cast<uint8_t>(110 + 20 * k), 90, 120, 80, 5, 0, 100};
            ratings.talent = {150, 120, 140, 100, 5, 0, 130};
            ratings.vsl = ratings.vsr = ratings.overall;
            // Copied last, after the overall, talent and split ratings are filled in, so the true
            // ratings shown with scouting off are the same as these.
            world.players[static_cast<size_t>(k)]->true_batting_ratings = ratings;
        }
        show(new MANAGER_PLAYER_SEARCH_PAGE(&manager, PLAYER_SEARCH_TAB_COMPARISON, world.players[0]->player_id,
                                            world.players[2]->player_id),
             "compared");
        // Two pitchers on their statistics, the comparables by age.
        auto *pitchers = new MANAGER_PLAYER_SEARCH_PAGE(&manager, PLAYER_SEARCH_TAB_COMPARISON,
                                                        world.players[3]->player_id, world.players[1]->player_id);
        // Category and age setting are given before show, since the page is built from them when
        // it is installed.
        pitchers->compare_category = 4;
        pitchers->by_age = 1;
        // Scouting comes back on after the batters were shown without it; the "Scouted by" menu
        // expected on this stage depends on it.
        world.database.world->use_scouts = 1;   // the agency's reports
        show(pitchers, "pitchers");
        show(new MANAGER_STAFF_SEARCH_PAGE(&manager, STAFF_SEARCH_TAB_SEARCH), "staff");
        show(new MANAGER_STAFF_SEARCH_PAGE(&manager, STAFF_SEARCH_TAB_SHORTLIST), "staffshort");
        show(new MANAGER_OWNER_CONFIDENCE_PAGE(&manager), "owner");
    }
    // Written after the world and its pages are gone, as the last line of the child's report.
    search_shot_line("end");
    free_current_skin();
}

TEST(SearchPagesScreenshot, PagesAsTheUserSeesThem)
{
    // The captions depend on the world built by the child, down to the number of players found, so
    // a change to its players or coaches has to be followed up here.
    const std::vector<SHOWS> shows = {
        {"players", {{"PANEL_FRAME_TAB_SELECTED", "Player Search"}, {"", "Player Shortlist"}, {"", "Player Comparison"},
                     {"", "Tom Brooks"}, {"", "Default View - No Filter - Position: All Players - Scouting by: KSA - 32 Players found"}}},
        {"shortlist",
         {{"PANEL_FRAME_TAB_SELECTED", "Player Shortlist"}, {"", "Player Search"}, {"", "Joe Ortiz"}, {"", "Ray Avila"}}},
        {"comparison",
         {{"PANEL_FRAME_TAB_SELECTED", "Player Comparison"}, {"PANEL_PROFILE_TITLE", "Player #1"}, {"PANEL_PROFILE_TITLE", "Player #2"},
          {"", "No Player Selected!"}, {"PANEL_BUTTON_MENU", "Select Player"}}},
        {"compared",
         {{"", "Ray"}, {"", "Avila"}, {"", "Brooks"}, {"PANEL_PROFILE_LABEL", "City of Birth"},
          {"PANEL_BUTTON_MENU", "Compare: Batting Ratings"},
          {"", "Overall Rating"}, {"", "Contact vs. LHP"}, {"", "Comparable Players (Career)"},
          {"GRID_ENTRY_BUTTON", "Ed Cortez*"}, {"PANEL_ACTION_BUTTON", "Action"}}},
        {"pitchers",
         {{"", "Ortiz"}, {"", "Pryor"}, {"PANEL_BUTTON_MENU", "Compare: Pitching Stats"}, {"", "AL Season Stats"},
          {"", "AL Career Stats"}, {"", "Innings Pitched"}, {"", "By Age"}, {"PANEL_BUTTON_MENU", "Scouted by: KSA"}}},
        {"staff", {{"PANEL_FRAME_TAB_SELECTED", "Staff Search"}, {"", "Staff Shortlist"}, {"", "Harry Hitting"}, {"", "SAM SCOUT"},
                   {"", "2 Persons found"}}},   // never the owner,
        {"staffshort", {{"PANEL_FRAME_TAB_SELECTED", "Staff Shortlist"}, {"", "SAM SCOUT"}}},
        {"owner", {{"", "OWNER CONFIDENCE"}}},
    };
    check_league_pages(SEARCH_SHOT_TITLE, "SearchPagesScreenshot.ChildShowsTheSearchPages", 1280, 1024,
                       SEARCH_SHOT_STAGES, shows, {});
}

// The comparison's three columns at the smallest window.
TEST(SearchPagesScreenshot, ComparisonAtTheSmallestWindow)
{
    // The same child runs again, this time in a window of 1024 x 768. Fewer captions are listed,
    // chosen to show that the second player's column and the menus are still there when room is
    // short.
    const std::vector<SHOWS> shows = {
        {"players", {{"PANEL_FRAME_TAB_SELECTED", "Player Search"}}},
        {"shortlist", {{"PANEL_FRAME_TAB_SELECTED", "Player Shortlist"}}},
        {"comparison", {{"PANEL_PROFILE_TITLE", "Player #2"}}},
        {"compared", {{"PANEL_BUTTON_MENU", "Compare: Batting Ratings"}, {"", "Contact vs. LHP"}}},
        {"pitchers", {{"PANEL_BUTTON_MENU", "Compare: Pitching Stats"}, {"", "By Age"}}},
    };
    check_league_pages(SEARCH_SHOT_TITLE, "SearchPagesScreenshot.ChildShowsTheSearchPages", 1024, 768,
                       SEARCH_SHOT_STAGES, shows, {});
}

}  // namespace
