// manager_status_page_test.cpp - the managers' rows, who may make them
// resign, and what a resignation changes.
#include "pages/info/manager_status_page.h"

#include <gtest/gtest.h>

#include "support/info_pages_fixture.h"
#include "model/teams/team_history.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// Checks the page listing the human managers and the resignation it offers. Tests hire managers
// with or without a team, build the page, and read its cells or send it commands as a click would.
// The link between a manager and a team is stored on both sides, and the resignation test follows
// it through the question, the confirmation and the changed records.
class ManagerStatusTest : public InfoPagesTest {
protected:
    HUMAN_MANAGER *hire(bool commissioner, TEAM *team)
    {
        HUMAN_MANAGER *hired = add_manager(commissioner);
        if (team) {
            // Both directions are set: the manager names the team, and the team names him through
            // human_id. A resignation has to undo the two together.
            hired->set_team(team->team_id, team->team_id, team->league_id);
            team->human_team = 1;
            team->human_id = hired->player_id;
        }
        return hired;
    }
    std::string cell(WM_GRID *grid, int row, int column)
    {
        if (auto *script = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column)))
            return script->get_text() ? script->get_text() : "";
        auto *button = grid->get_cell_button(row, column);
        return button ? button->get_caption() : "";
    }
};

TEST_F(ManagerStatusTest, RecordTextHasThreeDecimalsWithoutLeadingZero)
{
    HUMAN_MANAGER *manager_record = hire(false, nullptr);
    auto season = std::make_unique<TEAM_HISTORY>(1);
    // 10 wins in 20 games are 0.5, written ".500".
    season->g = 20;
    season->w = 10;
    season->l = 10;
    manager_record->history.push_back(std::move(season));
    EXPECT_EQ(manager_record_text(*manager_record), "10-10, .500 PCT");
}

TEST_F(ManagerStatusTest, ResignButtonsOnlyForTheCommissionerAndEmployedManagers)
{
    TEAM *team = database->teams.get(0);
    hire(false, team);
    hire(false, nullptr);
    auto *page = show(new GAME_GENERAL_MANAGER_STATUS_PAGE(manager));
    ASSERT_NE(page->grid, nullptr);
    EXPECT_EQ(cell(page->grid, 2, 3), "Unemployed");
    EXPECT_EQ(cell(page->grid, 1, 6), "");   // no rights: no button
    HUMAN_MANAGER *commissioner = hire(true, nullptr);
    // The rights come from the active manager, so he is set before a second page is built. Rows
    // follow the order of hiring: row 1 has a team, row 2 has none.
    database->active_human_manager = commissioner;
    page = show(new GAME_GENERAL_MANAGER_STATUS_PAGE(manager));
    EXPECT_EQ(cell(page->grid, 1, 6), "Resign");
    EXPECT_EQ(cell(page->grid, 2, 6), "");   // unemployed
    EXPECT_EQ(page->page_title, "Human Managers");
}

TEST_F(ManagerStatusTest, ResigningHandsEveryTeamNamingHimToTheComputer)
{
    TEAM *team = database->teams.get(0), *second = database->teams.get(1);
    HUMAN_MANAGER *leaving = hire(false, team);
    // Only the team's side names him here, as his own team_id stays with the first team. Releasing
    // just the team he names would leave this one behind.
    second->human_team = 1;
    second->human_id = leaving->player_id;
    database->active_human_manager = hire(true, nullptr);
    auto *page = show(new GAME_GENERAL_MANAGER_STATUS_PAGE(manager));

    // "No" changes nothing.
    page->handle_page(nullptr, MANAGER_STATUS_RESIGN, leaving->player_id);
    EXPECT_EQ(top_box_text(), "Are you sure you want this manager to resign?");
    EXPECT_EQ(page->handle(nullptr, -5, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(leaving->team_id, team->team_id);
    // An id outside the table only rebuilds the pages.
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_STATUS_RESIGN_CONFIRMED, 999), PMC_CLOSE_AUTO_CLOSE_DIALOGS);
    EXPECT_EQ(leaving->team_id, team->team_id);
    EXPECT_EQ(team->human_id, leaving->player_id);

    EXPECT_EQ(page->handle_page(nullptr, MANAGER_STATUS_RESIGN_CONFIRMED, leaving->player_id),
              PMC_CLOSE_AUTO_CLOSE_DIALOGS);
    EXPECT_EQ(leaving->team_id, 0);
    // The old team is kept here although team_id is already 0.
    EXPECT_EQ(leaving->last_team_id, team->team_id);
    for (const TEAM *handed : {team, second}) {
        EXPECT_EQ(handed->human_team, 0);
        EXPECT_EQ(handed->human_id, 0);
    }
    // An id outside the table changes nothing.
    EXPECT_FALSE(resign_human_manager(*database, 0));
    // Ids run from 1 to count, so 0 and count + 1 are the nearest values outside.
    EXPECT_FALSE(resign_human_manager(*database, database->human_managers.count() + 1));
}

}  // namespace
