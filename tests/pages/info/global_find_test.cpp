// global_find_test.cpp - what the search finds in the league and how its
// rows and no-match lines read.
#include "pages/info/global_find.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/info_pages_fixture.h"
#include "pages/info/global_find_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"

namespace {

// Checks the search over the whole league and the page that shows its result. SetUp adds to the
// world of InfoPagesTest people and teams that differ in the flags deciding whether they may be
// found, many of them sharing the fragment "ruth" or "zebras". The tests call find_in_league
// directly, then check the texts used in rows, and last build GLOBAL_FIND_PAGE on the same records
// to read its three grids. The pointers kept in the fixture let a test change a record between two
// steps.
class GlobalFindTest : public InfoPagesTest {
protected:
    void SetUp() override
    {
        InfoPagesTest::SetUp();
        first_team = database->teams.get(0);
        ruth = add_player("Babe", "Ruth", first_team->team_id, 9);
        hidden = add_player("Hidden", "Ruthless", first_team->team_id);
        // Ruthless, Ruthson and Ruthmann all contain "ruth", so a search for it can leave them out
        // only through their flags, not through their names.
        hidden->hidden = 1;
        gone = add_player("Deleted", "Ruthson", 0);
        gone->deleted = 1;
        retired = add_player("Old", "Timer", 0);
        retired->retired = 1;
        free_agent = add_player("Free", "Agent", 0);
        ace = add_player("Ace", "Arm", first_team->team_id, POSITION_PITCHER);
        ace->role = ROLE_CLOSER;
        scout = add_coach("Scout", "Ruthven", first_team->team_id, 7);
        fired = add_coach("Fired", "Ruthmann", 0, 1);
        fired->deleted = 1;
        allstars = add_team(world().leagues.get(0), 0, 0, "All Zebras");
        allstars->allstar_team = 1;
        deleted_team = add_team(world().leagues.get(0), 0, 0, "Old Zebras");
        deleted_team->deleted = 1;
    }
    static std::vector<int32_t> player_ids(const GLOBAL_FIND_MATCHES &found)
    {
        std::vector<int32_t> ids;
        for (const PLAYER *player : found.players)
            ids.push_back(player->player_id);
        return ids;
    }
    TEAM *first_team = nullptr, *allstars = nullptr, *deleted_team = nullptr;
    PLAYER *ruth = nullptr, *hidden = nullptr, *gone = nullptr, *retired = nullptr, *free_agent = nullptr,
           *ace = nullptr;
    COACH *scout = nullptr, *fired = nullptr;
};

TEST_F(GlobalFindTest, MatchesNamesIgnoringCaseAndIdsExactly)
{
    struct CASE {
        const char *text;
        std::vector<int32_t> players;
        size_t coaches;
    };
    // The table below keeps only a pointer to this text, so the string must be a named variable
    // that outlives the loop over the cases.
    const std::string ace_id = std::to_string(ace->player_id);
    const CASE cases[] = {
        {"ruth", {ruth->player_id}, 1},       // hidden, deleted player and deleted coach absent
        {"BABE R", {ruth->player_id}, 0},      // capitals find small letters and the other way round
        {ace_id.c_str(), {ace->player_id}, 0},   // the id as text, no name containing it
        {"nobody", {}, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        const GLOBAL_FIND_MATCHES found = find_in_league(*database, c.text);
        // Comparing whole id lists also catches an extra or repeated player. Coaches are compared
        // by number: "ruth" gives 1, Ruthven, because Ruthmann is deleted.
        EXPECT_EQ(player_ids(found), c.players);
        EXPECT_EQ(found.coaches.size(), c.coaches);
    }
}

TEST_F(GlobalFindTest, TeamsByNameAndNicknameNeverByIdNorAllStarsOrDeleted)
{
    const GLOBAL_FIND_MATCHES zebras = find_in_league(*database, "zebras");
    // Without this check an empty result would pass, since the loop below would have nothing to
    // test.
    EXPECT_FALSE(zebras.teams.empty());
    for (const TEAM *team : zebras.teams)
        EXPECT_TRUE(team != allstars && team != deleted_team) << team->name.c_str();
    EXPECT_FALSE(find_in_league(*database, "Zebras Nick").teams.empty());   // name, a blank, nickname
    // Team 4 exists, but no team name holds a 4: a team is never found by id.
    ASSERT_NE(database->get_team(4), nullptr);
    EXPECT_TRUE(find_in_league(*database, "4").teams.empty());
}

TEST_F(GlobalFindTest, RowTexts)
{
    EXPECT_STREQ(global_find_position_text(*ruth), "RF");
    EXPECT_STREQ(global_find_position_text(*ace), "CL");
    // The text of a pitcher comes from his role, not his position alone: he is still a pitcher
    // here, yet role 0 turns "CL" into "-".
    ace->role = 0;
    EXPECT_STREQ(global_find_position_text(*ace), "-");
    EXPECT_STREQ(global_find_no_team_text(true), "Retired");
    EXPECT_STREQ(global_find_no_team_text(false), "No Team");
    first_team->level = 1;
    EXPECT_EQ(global_find_league_level_text(*database, *first_team), "Alpha League(ML)");
}

TEST_F(GlobalFindTest, PageShowsThreeListsAndNoMatchLines)
{
    auto *page = show(new GLOBAL_FIND_PAGE(manager, "Ruth"));
    ASSERT_TRUE(page->player_grid && page->coach_grid && page->team_grid);
    // A cell may hold a script or a button, so both are tried. A null text becomes "", because a
    // std::string must not be built from a null pointer.
    auto cell = [](WM_GRID *grid, int row, int column) -> std::string {
        auto *script = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        if (script)
            return script->get_text() ? script->get_text() : "";
        auto *button = grid->get_cell_button(row, column);
        return button && button->get_caption() ? button->get_caption() : "";
    };
    EXPECT_EQ(cell(page->player_grid, 0, 0), "Matching Players");
    EXPECT_EQ(cell(page->player_grid, 1, 1), "Babe Ruth");
    EXPECT_EQ(cell(page->coach_grid, 1, 1), "Scout Ruthven");
    EXPECT_EQ(cell(page->team_grid, 1, 0), "No Teams found matching Ruth");
    EXPECT_EQ(page->page_title, "Search");
    EXPECT_EQ(page->page_sub_title, "Matches for Ruth");

    // A restored link searches again, with the league as it is now.
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    link.rewind();
    // The rename comes after the link was written. The restored page finds nobody for "Ruth",
    // which shows that the link carries the search text and not the players found.
    ruth->set_last_name(database.get(), "Gehrig");
    auto *restored = show(new GLOBAL_FIND_PAGE(manager, link));
    EXPECT_EQ(restored->search_text, "Ruth");
    EXPECT_EQ(cell(restored->player_grid, 1, 0), "No Players found matching Ruth");
    // The list has no cap on its rows.
    for (int i = 0; i < 1100; ++i)
        add_player("Many", "Zed", 0);
    auto *many = show(new GLOBAL_FIND_PAGE(manager, "zed"));
    // 1100 players plus the heading in row 0 make 1101 rows.
    EXPECT_EQ(many->player_grid->get_row_count(), 1101);
}

}  // namespace
