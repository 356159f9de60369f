// player_page_rating_views_test.cpp - the player page's profile, ratings,
// scouting and contract views: the suggested role's league list and label
// refreshed in place, the ratings grids' headings over the scales, the
// scouting titles in capitals and the contract buttons' commands.
#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "pages/page_factory.h"
#include "panels/player_list/player_list_settings.h"
#include "support/roster_player.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

namespace {

// Pairs of command and extra value, in the order the pages handled them. It sits outside the
// fixture so that the page class can reach it, and so it outlives a single test; SetUp empties it,
// and a test empties it again before a click so that back() can only come from that click.
std::vector<std::pair<intptr_t, intptr_t>> rating_views_commands;

// A player page that logs each command and then behaves like its base. The inherited constructors
// let show() build it with a manager, a player id and a view.
class COMMAND_RECORDING_PAGE : public PLAYER_PAGE {
public:
    using PLAYER_PAGE::PLAYER_PAGE;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override
    {
        // The entry is written before the base handles the command, so it is on record whatever
        // the handling does to the page. If handling one command sends another, the outer one is
        // stored first and back() gives the inner one.
        rating_views_commands.emplace_back(command, extra);
        return PLAYER_PAGE::handle(source, command, extra);
    }
};

// Sets up a user in charge of team 1 with one batter and one pitcher on its roster. Tests change
// these players, the world or the league first and call show() afterwards, then read the grids of
// the page it returns.
class PlayerPageRatingViewsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        // The scales are global and one test overwrites them. They are copied after the base
        // SetUp, so TearDown puts back the values this fixture started from.
        saved_scales = rating_scales;
        team = database->get_team(1);
        // Page settings and the listed players are global as well; resetting them keeps an earlier
        // test from deciding what the next page shows.
        player_page_settings = PLAYER_PAGE_SETTINGS();
        player_list_settings.listed_players.clear_elements();
        install_player_pages();
        user = add_manager(false);
        user->team_id = team->team_id;
        user->league_id = team->league_id;
        batter = add_roster_player(*database, team, "Abel", "Batter", 6);
        pitcher = add_roster_player(*database, team, "Carl", "Pitcher", 1);
        pitcher->pitching_ratings.misc.stamina = 15;
        world().use_scouts = 0;
        rating_views_commands.clear();
    }
    void TearDown() override
    {
        rating_scales = saved_scales;
        register_page_constructor(PLAYER_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Builds the recording page directly, makes it the content page, has the manager install it
    // and runs the frames before anything is read. The result is null if the content area holds no
    // player page, which is why callers assert on it.
    PLAYER_PAGE *show(PLAYER *player, int32_t tab)
    {
        auto *page = new COMMAND_RECORDING_PAGE(manager, player->player_id, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        // The page is read back from the manager instead of returning the one just created, so a
        // test looks at what is really installed in the content area.
        return dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // The view's grids in the order it added them, after the header's.
    static std::vector<WM_GRID *> grids(const PLAYER_PAGE &page)
    {
        std::vector<WM_GRID *> found;
        // The first grid among the content's direct children is taken as the header and skipped:
        // with five grids there, the result has four and index 0 is the second. Grids nested
        // deeper are not collected.
        bool header = true;
        for (LLIST_NODE *node = page.frame->content()->child_list().first; node; node = node->next)
            if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))) {
                if (!header)
                    found.push_back(grid);
                header = false;
            }
        return found;
    }
    static std::string text_at(const WM_GRID *grid, int row, int column)
    {
        const auto *label = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column));
        return label && label->get_text() ? label->get_text() : "<none>";
    }
    template <typename OBJECT>
    static OBJECT *object_at(const WM_GRID *grid, int row, int column)
    {
        // Null when the cell is empty or holds another type. The const is cast away because tests
        // click the lists they get from a grid they only read.
        return dynamic_cast<OBJECT *>(const_cast<WM_SCREEN_OBJECT *>(grid->get_cell_object(row, column)));
    }
    static std::vector<std::string> items(WM_LIST_BOX &list)
    {
        std::vector<std::string> captions;
        // Rows without an item are skipped, so a caption's index in the result can be lower than
        // its row in the popup.
        for (int row = 0; row < list.get_popup()->get_row_count(); ++row)
            if (WM_BUTTON *item = list.get_popup()->get_item(row))
                captions.push_back(item->get_caption());
        return captions;
    }
    // Opens the list by a click and clicks its item of that caption.
    void pick(WM_LIST_BOX *list, const std::string &caption)
    {
        // A failed ASSERT here leaves only this helper, not the calling test, which carries on
        // with its own checks.
        ASSERT_NE(list, nullptr);
        click(list);
        WM_BUTTON *item = nullptr;
        // The search stops at the first item with this caption, so of two equal captions the upper
        // one is clicked.
        for (int row = 0; row < list->get_popup()->get_row_count() && !item; ++row)
            if (WM_BUTTON *candidate = list->get_popup()->get_item(row); candidate && caption == candidate->get_caption())
                item = candidate;
        ASSERT_NE(item, nullptr) << caption;
        click(item);
    }
    // Depth-first search for the first button whose caption matches exactly. The root itself is
    // not tested, only what lies below it, and null means that no button was found; the contract
    // test reads that as a hidden button.
    static WM_BUTTON *find_button(const WM_SCREEN_OBJECT *root, const std::string &caption)
    {
        for (LLIST_NODE *node = root->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *button = dynamic_cast<WM_BUTTON *>(child); button && caption == button->get_caption())
                return button;
            if (WM_BUTTON *found = find_button(child, caption))
                return found;
            // Cells are also reached through the grid's rows, so a button held in a cell is found
            // even if the child list does not lead to it. The width is taken row by row, and null
            // rows and cells are passed over.
            if (const auto *grid = dynamic_cast<const WM_GRID *>(child))
                for (int row = 0; row < grid->get_row_count(); ++row)
                    if (const GRID_ROW *cells = grid->get_row(row))
                        for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                            if (auto *cell = const_cast<WM_SCREEN_OBJECT *>(cells->cell(column))) {
                                // The cell is tested before the recursive call, since that call
                                // looks only below the object it is given.
                                if (auto *button = dynamic_cast<WM_BUTTON *>(cell); button && caption == button->get_caption())
                                    return button;
                                if (WM_BUTTON *found = find_button(cell, caption))
                                    return found;
                            }
        }
        return nullptr;
    }

    RATING_SCALES saved_scales;
    TEAM *team = nullptr;
    HUMAN_MANAGER *user = nullptr;
    PLAYER *batter = nullptr, *pitcher = nullptr;
};

// The profile gets the bare words, while the ratings and editor cases expect three leading blanks.
// Grade 7 gives the same word as grade 4.
TEST(PlayerSuggestedRole, WordsByGradeAndView)
{
    const struct {
        int grade;
        int32_t view;
        const char *words;
    } cases[] = {{0, PLAYER_VIEW_PROFILE, "Strictly Bullpen"},
                 {1, PLAYER_VIEW_PROFILE, "Bullpen"},
                 {2, PLAYER_VIEW_RATINGS, "   Bullpen / Emergency Starter"},
                 {3, PLAYER_VIEW_RATINGS, "   Borderline Starter"},
                 {4, PLAYER_VIEW_PROFILE, "Starter"},
                 {7, PLAYER_VIEW_EDITOR, "   Starter"}};
    for (const auto &c : cases)
        EXPECT_EQ(suggested_role_words(c.grade, c.view), c.words) << c.grade;
}

// Picking a league must change the label's text and the stored league while the page keeps its
// frame. The frame pointer is noted before the pick and compared after it.
TEST_F(PlayerPageRatingViewsTest, TheProfilePicksTheRoleLeagueWithoutARebuild)
{
    world().overall_rating_display = 2;   // the rows start at row 1
    PLAYER_PAGE *page = show(pitcher, PLAYER_VIEW_PROFILE);
    ASSERT_NE(page, nullptr);
    const std::vector<WM_GRID *> shown = grids(*page);
    ASSERT_EQ(shown.size(), 4u);   // statistics and the three boxes
    const WM_GRID *other = shown[3];
    EXPECT_EQ(text_at(other, 1, 0), "Groundball %");
    EXPECT_EQ(text_at(other, 4, 0), "Stamina");
    EXPECT_EQ(text_at(other, 5, 0), "Sugg. Role in:");
    EXPECT_EQ(text_at(other, 8, 0), "Hold Runners");
    EXPECT_EQ(text_at(other, 10, 0), "Bunt for Hit");
    auto *list = object_at<WM_LIST_BOX>(other, 5, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(items(*list), (std::vector<std::string>{"None", "AL (ML)", "BL (ML)"}));
    ASSERT_NE(page->role_label, nullptr);
    EXPECT_EQ(object_at<WM_SCRIPT>(other, 6, 1), page->role_label);
    const std::string before = page->role_label->get_text();
    // The expected words are computed from the pitcher's grade in the page's current league, so
    // the check holds if his ratings change.
    EXPECT_EQ(before, suggested_role_words(pitcher->get_starting_pitcher_grade(page->role_league, false), 1));

    PANEL_FRAME *built = page->frame;
    rating_views_commands.clear();
    pick(list, "BL (ML)");
    ASSERT_FALSE(rating_views_commands.empty());
    EXPECT_EQ(rating_views_commands.back().first, PP_PICK_ROLE_LEAGUE);
    // The list carries league ids, not positions: "BL (ML)" is the third entry, at index 2, but
    // its value is 5.
    EXPECT_EQ(page->role_league, 5);
    EXPECT_EQ(page->frame, built);   // only the label changed
    EXPECT_EQ(page->role_label->get_text(), suggested_role_words(pitcher->get_starting_pitcher_grade(5, false), 1));
    EXPECT_EQ(list->get_selected_value(), 5);

    // A batter's box has no list.
    page = show(batter, PLAYER_VIEW_PROFILE);
    // The label pointer must be null for a batter, and row 5, which held the role list for the
    // pitcher, now holds an ordinary rating.
    EXPECT_EQ(page->role_label, nullptr);
    EXPECT_EQ(text_at(grids(*page)[3], 5, 0), "Sacrifice Bunt");
}

TEST_F(PlayerPageRatingViewsTest, TheProfileBoxesFollowThePositionAndThePersonalitySetting)
{
    const struct {
        uint8_t position;
        bool personality;
        const char *first_title, *first_rating;
    } cases[] = {
        {10, true, "PERSONALITY", "Outfield Range"},   // a designated hitter is rated in the outfield
        {2, false, "DEFENSIVE RATINGS", "Catcher Ability"},
        {0, false, "DEFENSIVE RATINGS", "<none>"},      // no position, no defensive rows
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.position));
        // Position and personality setting must be in place before show(), because the boxes are
        // built from them.
        batter->position = c.position;
        world().personality_ratings = c.personality ? 1 : 0;
        PLAYER_PAGE *page = show(batter, PLAYER_VIEW_PROFILE);
        ASSERT_NE(page, nullptr);
        const std::vector<WM_GRID *> shown = grids(*page);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(text_at(shown[1], 0, 0), c.first_title);
        // With personality on, its title takes row 0 and the defensive title moves to row 2, so
        // the first rating is read at row 3. With it off, the title is at row 0 and the first
        // rating at row 1.
        const int defence_row = c.personality ? 2 : 0;
        EXPECT_EQ(text_at(shown[1], defence_row, 0), "DEFENSIVE RATINGS");
        EXPECT_EQ(text_at(shown[1], defence_row + 1, 0), c.first_rating);
        EXPECT_EQ(text_at(shown[2], 0, 0), "BASIC BATTING RATINGS");
    }
    // A pitcher without a pitch: the title alone.
    pitcher->pitching_ratings.pitches = PITCH_SET();
    // Both the shown and the true ratings lose their pitches, so neither set can supply a row.
    pitcher->true_pitching_ratings.pitches = PITCH_SET();
    PLAYER_PAGE *page = show(pitcher, PLAYER_VIEW_PROFILE);
    const WM_GRID *basic = grids(*page)[2];
    int title_row = -1;
    for (int row = 0; row < basic->get_row_count(); ++row)
        if (text_at(basic, row, 0) == "PITCHES")
            title_row = row;
    // The start value -1 fails here if the title is missing. The next check wants it in the last
    // row, for example row 8 of 9, so nothing may follow it.
    ASSERT_GT(title_row, 0);
    EXPECT_EQ(title_row, basic->get_row_count() - 1);
}

// The heading names whichever scales are switched on and is empty when both are off. The column
// for left-handers depends on the actual scale alone: with that at NONE its heading is a single
// blank, even when potential is shown.
TEST_F(PlayerPageRatingViewsTest, TheRatingsViewHeadingsFollowTheScalesAndItListsTheProjectedRole)
{
    const struct {
        RATING_SCALE actual, potential;
        const char *heading, *left;
    } cases[] = {{RATING_SCALE::TWENTY_TO_EIGHTY, RATING_SCALE::TWENTY_TO_EIGHTY, "CURRENT / POTENTIAL", "vs. LHP"},
                 {RATING_SCALE::NONE, RATING_SCALE::ONE_TO_FIVE, "POTENTIAL", " "},
                 {RATING_SCALE::ONE_TO_HUNDRED, RATING_SCALE::NONE, "CURRENT", "vs. LHP"},
                 {RATING_SCALE::NONE, RATING_SCALE::NONE, "", " "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading);
        rating_scales.actual = c.actual;
        rating_scales.potential = c.potential;
        PLAYER_PAGE *page = show(batter, PLAYER_VIEW_RATINGS);
        ASSERT_NE(page, nullptr);
        const std::vector<WM_GRID *> shown = grids(*page);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(text_at(shown[0], 0, 0), "DEFENSIVE RATINGS");
        EXPECT_EQ(text_at(shown[2], 0, 2), c.heading);
        EXPECT_EQ(text_at(shown[2], 0, 4), c.left);
        // Every player gets the pitching grid with its role list.
        const WM_GRID *pitching = shown[3];
        EXPECT_EQ(text_at(pitching, 5, 0), "Stamina");
        EXPECT_EQ(text_at(pitching, 5, 2), "Projected Role in");
        auto *list = object_at<WM_LIST_BOX>(pitching, 5, 3);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(items(*list).front(), "No League Selected");
        ASSERT_NE(page->role_label, nullptr);
        EXPECT_EQ(object_at<WM_SCRIPT>(pitching, 6, 2), page->role_label);
        // rfind with start 0 can match only at the very beginning, so this tests that the label
        // starts with the three blanks.
        EXPECT_EQ(std::string(page->role_label->get_text()).rfind("   ", 0), 0u);
        EXPECT_EQ(text_at(pitching, 8, 0), "Velocity");
    }
}

TEST_F(PlayerPageRatingViewsTest, TheScoutingViewWritesItsTitlesInCapitals)
{
    PLAYER_PAGE *page = show(pitcher, 3);
    ASSERT_NE(page, nullptr);
    const std::vector<WM_GRID *> shown = grids(*page);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(text_at(shown[0], 0, 0), "PITCHING REPORTS");
    std::string texts;
    // Walks the whole object tree with a stack and gathers each text it meets. The last child is
    // taken first, so the texts do not follow screen order and only phrases within a single text
    // can be looked up.
    std::vector<const WM_SCREEN_OBJECT *> open = {page->frame->content()};
    while (!open.empty()) {
        const WM_SCREEN_OBJECT *object = open.back();
        open.pop_back();
        if (const auto *label = dynamic_cast<const WM_SCRIPT *>(object); label && label->get_text())
            texts += std::string(label->get_text()) + "\n";
        // Text blocks are no script labels here; their visible words come from the tagged text.
        if (const auto *block = dynamic_cast<const HYPER_TEXT_BASE *>(object))
            texts += block->tagged().shown_text() + "\n";
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            open.push_back(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    }
    // Each text is stored with a line break after it, so the break in the search string requires
    // the title to end right there.
    EXPECT_NE(texts.find("SCOUTING REPORT BY KSA\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("There is no report for this player available."), std::string::npos) << texts;
}

TEST_F(PlayerPageRatingViewsTest, TheContractButtonsSendTheirCommandsWhereTheUserMayUseThem)
{
    LEAGUE *league = database->get_league(team->league_id);
    ASSERT_NE(league, nullptr);
    PLAYER *free_agent = add_roster_player(*database, nullptr, "Dave", "Loose", 8);
    free_agent->free_agent = 1;
    // The batter is tied to the user's team for the extension cases, while the free agent above is
    // created without a team.
    batter->organization_id = team->team_id;
    const struct {
        PLAYER *player;
        bool financials, reserve_clause;
        int32_t minimum_age;
        const char *caption;
        bool shown;
        intptr_t command;
    } cases[] = {
        {free_agent, true, false, 0, "Offer Contract", true, PP_OFFER_CONTRACT},
        {free_agent, false, false, 0, "Offer Contract", false, 0},
        {free_agent, true, false, 99, "Offer Contract", false, 0},   // he may not be signed
        {batter, true, false, 0, "Negotiate Extension", true, 260},
        {batter, true, true, 0, "Negotiate Extension", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.caption) + (c.shown ? " shown" : " hidden"));
        // All three league rules are written for every case, so nothing carries over: the minimum
        // age of 99 that hides the offer is back at 0 before the batter's cases.
        league->rules_financials = c.financials ? 1 : 0;
        league->reserve_clause_era = c.reserve_clause ? 1 : 0;
        league->age_minimum = static_cast<uint8_t>(c.minimum_age);
        PLAYER_PAGE *page = show(c.player, PLAYER_VIEW_CONTRACT);
        ASSERT_NE(page, nullptr);
        WM_BUTTON *button = find_button(page->frame->content(), c.caption);
        EXPECT_EQ(button != nullptr, c.shown);
        // Hidden cases end here, so the 0 in their command column is never compared. A button that
        // should be shown but is missing has already failed the check above, and the loop goes on
        // to the next case.
        if (!button)
            continue;
        rating_views_commands.clear();
        click(button);
        ASSERT_FALSE(rating_views_commands.empty());
        EXPECT_EQ(rating_views_commands.back().first, c.command);
    }
}

}  // namespace
