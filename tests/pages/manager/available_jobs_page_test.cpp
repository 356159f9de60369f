// available_jobs_page_test.cpp - the jobs page: the teams offering a job in
// their order, the cells of general manager and manager jobs, the online
// league's message, the application and its hand-over, and the switch to
// commissioner mode that an online league refuses.
#include "pages/manager/available_jobs_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/manager/manager_home_page.h"
#include "support/world_editor_fixture.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// The fixture puts a real jobs page into the page manager's content area, and the tests check it
// in two ways. Some prepare teams and managers, build the page and read its grid back as text and
// colours. Others pass commands straight to the page's handler and compare the returned page code
// with the state of the teams and the manager. Teams are taken out of play by their deleted flag,
// so a test can bring one back by clearing it.
class AvailableJobsPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        world().current_date.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
    }
    // Every team but the first two of each league gone: a short list.
    void keep_few_teams()
    {
        for (int32_t i = 0; i < database->teams.count(); ++i) {
            TEAM *team = database->teams.get(i);
            // Ids up to 2 and id 13 stay. The others are flagged rather than removed, so the count
            // and the indexes hold still while the loop runs.
            if (team->team_id > 2 && team->team_id != 13)
                team->deleted = 1;
        }
    }
    // The pointer returned is read back from the content area after the frames have run, not the
    // one constructed here. It is null when the area holds another kind of page, so callers assert
    // it before use.
    MANAGER_AVAILABLE_JOBS_PAGE *show()
    {
        auto *page = new MANAGER_AVAILABLE_JOBS_PAGE(manager);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    MANAGER_AVAILABLE_JOBS_PAGE *shown()
    {
        return dynamic_cast<MANAGER_AVAILABLE_JOBS_PAGE *>(
            static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }
    // Takes the column first, while the grid's own call takes the row first. A button's caption
    // comes back in brackets, which tells "[Apply as GM]" from plain text. A null grid, a missing
    // object and an empty script all give "", so an expected "" does not prove that the cell
    // exists.
    static std::string cell(WM_GRID *grid, int column, int row)
    {
        WM_SCREEN_OBJECT *object = grid ? grid->get_cell_object(row, column) : nullptr;
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return std::string("[") + button->get_caption() + "]";
        return "";
    }
    // Whether the cell's label looks as the style draws it.
    static bool drawn_in(WM_GRID *grid, int column, int row, const char *style)
    {
        auto *script = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        // The expected colours come from a throwaway script built with the same style, so the
        // check follows the loaded skin instead of fixed colour values.
        const WM_SCRIPT probe(skin_style_set(style), 0, 0, 10, 10, "");
        return script && script->text_colour == probe.text_colour
               && script->background_colour == probe.background_colour;
    }
};

TEST_F(AvailableJobsPageTest, CandidatesByLevelNameAndId)
{
    HUMAN_MANAGER *user = add_manager(true);
    keep_few_teams();
    TEAM *one = database->get_team(1), *two = database->get_team(2), *beta = database->get_team(13);
    one->name.set("Same");
    two->name.set("Same");
    // Level is compared before name: team 13 has the highest id of the three and still has to come
    // first.
    beta->level = 0;
    database->get_team(2)->allstar_team = 0;
    const std::vector<TEAM *> offers = gather_job_offers(*database, user);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0], beta);   // the lower level number first
    EXPECT_EQ(offers[1], one);    // the same name: by id
    EXPECT_EQ(offers[2], two);
    // The all-star flag alone takes a team off the list, from three offers to two.
    two->allstar_team = 1;
    EXPECT_EQ(gather_job_offers(*database, user).size(), 2u);
}

TEST_F(AvailableJobsPageTest, GeneralManagerAndAffiliateRows)
{
    add_manager(true);
    keep_few_teams();
    TEAM *top = database->get_team(1), *affiliate = database->get_team(2);
    affiliate->parent_team_id = top->team_id;
    affiliate->level = 2;
    // With team 13 gone too, the grid holds the title in row 0, the parent team in row 1 and its
    // affiliate in row 2.
    database->get_team(13)->deleted = 1;
    struct CASE {
        int16_t interest, modifier;
        const char *shown, *style;
    };
    // The shown number is interest plus modifier, kept within 1 to 100: 0 + 0 shows 1, 80 + 4
    // shows 84, and 90 + 30 = 120 shows 100. The values 84 and 85 sit on either side of the border
    // between the high and the very high style.
    const CASE cases[] = {
        {0, 0, "1", "GRID_ENTRY_VERY_LOW_VALUE"},
        {85, 0, "85", "GRID_ENTRY_VERY_HIGH_VALUE"},
        {80, 4, "84", "GRID_ENTRY_HIGH_VALUE"},
        {90, 30, "100", "GRID_ENTRY_VERY_HIGH_VALUE"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.shown);
        top->finances.fan_interest = c.interest;
        top->finances.fan_modifier = c.modifier;
        // No case expects 9, so a cell that showed the market instead of the interest would fail.
        top->finances.market = 9;
        MANAGER_AVAILABLE_JOBS_PAGE *page = show();
        ASSERT_TRUE(page && page->grid);
        EXPECT_EQ(cell(page->grid, 1, 0), "TEAMS OFFERING A JOB");
        EXPECT_EQ(cell(page->grid, 4, 1), c.shown);
        EXPECT_TRUE(drawn_in(page->grid, 4, 1, c.style));
        EXPECT_EQ(cell(page->grid, 5, 1), "[Apply as GM]");
        EXPECT_EQ(cell(page->grid, 3, 2), "");
        EXPECT_EQ(cell(page->grid, 4, 2), "");
        EXPECT_EQ(cell(page->grid, 5, 2), "[Apply as Manager]");
    }
}

TEST_F(AvailableJobsPageTest, NoOffersOfflineOnlineAndTheOnlineMessage)
{
    add_manager(true);
    for (int32_t i = 0; i < database->teams.count(); ++i)
        database->teams.get(i)->deleted = 1;
    MANAGER_AVAILABLE_JOBS_PAGE *page = show();
    ASSERT_TRUE(page && page->grid);
    EXPECT_EQ(cell(page->grid, 0, 1), "No teams are offering you a job");
    EXPECT_EQ(cell(page->grid, 0, 2), "[Switch to commish mode now]");
    world().online_league = 1;
    page = show();
    EXPECT_EQ(cell(page->grid, 0, 1), "No teams are offering you a job");
    EXPECT_EQ(cell(page->grid, 0, 2), "");
    HUMAN_MANAGER *plain = add_manager(false);
    // The page answers for the active manager, so adding one without commissioner rights is
    // followed by making him active.
    database->active_human_manager = plain;
    page = show();
    EXPECT_EQ(cell(page->grid, 0, 0), "Cannot apply for a new job in an online league when not in commish mode!");
    // The row count is checked first so that a grid holding just the message is not read past its
    // end.
    EXPECT_EQ(page->grid->get_row_count() > 1 ? cell(page->grid, 0, 1) : "", "");
}

TEST_F(AvailableJobsPageTest, CancelKeepsEverythingAcceptingHandsTheTeamOver)
{
    HUMAN_MANAGER *user = add_manager(true);
    TEAM *old_team = database->get_team(3), *new_team = database->get_team(5);
    // Team and manager point at each other, so both sides are set here; the hand-over has to undo
    // the team's side as well as move the manager.
    old_team->human_team = 1;
    old_team->human_id = user->player_id;
    user->set_team(old_team->team_id, old_team->team_id, old_team->league_id);
    MANAGER_AVAILABLE_JOBS_PAGE *page = show();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->handle(nullptr, JOBS_APPLY, new_team->team_id), PMC_NOTHING);
    EXPECT_EQ(page->chosen_team_id, new_team->team_id);
    EXPECT_NE(top_box_text().find("Are you sure you want to work for the "), std::string::npos);
    close_top_dialog();
    // The box was closed by hand, so its cancel command is passed to the page directly.
    EXPECT_EQ(page->handle(nullptr, PAGE_BOX_CANCEL, 0), PMC_NOTHING);
    EXPECT_EQ(user->team_id, old_team->team_id);
    EXPECT_EQ(page->chosen_team_id, new_team->team_id);
    // Accepting carries no team id. The page takes the one that applying stored, which cancelling
    // left in place, so team 5 is still the choice here.
    EXPECT_EQ(page->handle(nullptr, JOBS_ACCEPT, 0), PMC_CROSS_FADE);
    EXPECT_EQ(user->team_id, new_team->team_id);
    EXPECT_EQ(new_team->human_id, user->player_id);
    EXPECT_EQ(old_team->human_team, 0);
    EXPECT_EQ(old_team->human_id, 0);
    EXPECT_EQ(old_team->general_manager_fired, 1);
    EXPECT_EQ(app_state.current_scouting_director_id, -1);   // the new team has none
    // Accepting has lined up the next page; installing the area pages brings it in, and it has to
    // be the manager's home page.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_TRUE(dynamic_cast<MANAGER_HOME_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT))));
}

TEST_F(AvailableJobsPageTest, AStaleAcceptChangesNothing)
{
    HUMAN_MANAGER *user = add_manager(true);
    MANAGER_AVAILABLE_JOBS_PAGE *page = show();
    page->handle(nullptr, JOBS_APPLY, 5);
    close_top_dialog();
    // The team drops out between applying and accepting, so the offer has to be checked again at
    // the moment of accepting.
    database->get_team(5)->deleted = 1;   // no longer offering
    EXPECT_EQ(page->handle(nullptr, JOBS_ACCEPT, 0), PMC_NOTHING);
    EXPECT_EQ(user->team_id, 0);
    // Team 5 is offering again, which leaves the online league and the missing commissioner rights
    // as the reason for the second refusal.
    database->get_team(5)->deleted = 0;
    world().online_league = 1;
    HUMAN_MANAGER *plain = add_manager(false);
    database->active_human_manager = plain;
    // Set directly, without applying first, so that the refusal has to come from the accept step
    // itself.
    page->chosen_team_id = 5;
    EXPECT_EQ(page->handle(nullptr, JOBS_ACCEPT, 0), PMC_NOTHING);   // online, not in commissioner mode
    EXPECT_EQ(plain->team_id, 0);
}

TEST_F(AvailableJobsPageTest, CommissionerModeOnlyOutsideAnOnlineLeague)
{
    HUMAN_MANAGER *user = add_manager(false);
    MANAGER_AVAILABLE_JOBS_PAGE *page = show();
    world().online_league = 1;
    EXPECT_EQ(page->handle(nullptr, JOBS_COMMISSIONER_MODE, 0), PMC_NOTHING);
    EXPECT_FALSE(user->is_commissioner());
    // The same page now allows the switch, so the online flag has to be read when the command
    // arrives, not when the page is built.
    world().online_league = 0;
    EXPECT_EQ(page->handle(nullptr, JOBS_COMMISSIONER_MODE, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_TRUE(user->is_commissioner());
}

}  // namespace
