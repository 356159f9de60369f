// manager_options_test.cpp - the manager options view as built for a major
// league GM, an affiliate's manager and an online manager without rights,
// the settings its widgets store, both password flows, the commissioner
// mode, vacation and the resignation the page's next frame asks about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "pages/manager/manager_home_page.h"
#include "pages/people/person_picture_actions.h"
#include "support/world_editor_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The control settings are plain arrays, so the enum values are turned into integers once here to
// serve as indexes into both team_controls and vacation_controls.
constexpr int LINEUPS = static_cast<int>(CONTROL_KIND::LINEUPS);
constexpr int ROSTER = static_cast<int>(CONTROL_KIND::ROSTER_MOVES);
constexpr int MINOR_SIGNINGS = static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS);
constexpr int MINOR_MOVES = static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS);
constexpr int MINOR_LINEUPS = static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_LINEUPS);
constexpr int TRADES = static_cast<int>(CONTROL_KIND::TRADES);

// Shared ground for the options view. Tests create a manager with gm(), build the view with
// show(), and send commands straight to handle_page(). Nothing acts on the codes that come back,
// so a test that needs a dialog closed or a frame run does it itself.
class ManagerOptionsTest : public WorldEditorTest {
protected:
    void TearDown() override
    {
        // Both values belong to the world, not to a page. They are put back before the base class
        // tears down, so that online mode or an accepted password does not carry over.
        world().online_league = 0;
        world().pass_accepted = false;
        WorldEditorTest::TearDown();
    }
    HUMAN_MANAGER *gm(bool commissioner = false, int32_t team_id = 1)
    {
        // Ties manager and team in both directions: the user's team_id and the team's human_id.
        // The commissioner and resignation tests depend on the second link. If the team does not
        // exist, only the user's side is set.
        HUMAN_MANAGER *user = add_manager(commissioner);
        user->team_id = team_id;
        if (TEAM *team = database->get_team(team_id))
            team->human_id = user->player_id;
        return user;
    }
    // The page the content area shows: one equal to the page shown before
    // only rebuilds that one.
    MANAGER_HOME_PAGE *show()
    {
        auto *page = new MANAGER_HOME_PAGE(manager, MANAGER_VIEW_OPTIONS);
        page->install_content_page(1);
        frames();
        return dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    static std::vector<std::string> holder_captions(const MANAGER_HOME_PAGE &page)
    {
        std::vector<std::string> captions;
        // The row keeps its children as stored pointers, which are cast back to screen objects
        // before the dynamic_cast picks out the buttons. Other children are skipped. Captions come
        // in list order, so comparisons check the order too.
        for (LLIST_NODE *node = page.frame->holder_row()->child_list().first; node; node = node->next)
            if (auto *button = dynamic_cast<WM_BUTTON *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                captions.push_back(button->get_caption());
        return captions;
    }
    static std::string text_at(WM_GRID *grid, int row, int column)
    {
        // The arguments are row then column. An empty string can mean an empty cell, a widget that
        // is not text, or text that is empty.
        auto *script = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        return script && script->get_text() ? script->get_text() : "";
    }
    static WM_LIST_BOX *list_at(WM_GRID *grid, int row)
    {
        // Column 1 is where the rows keep their lists. Null means that the row shows something
        // else, such as the plain "GM of" text an affiliate's manager gets.
        return dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(row, 1));
    }
    static WM_CHECK_BOX *box_at(WM_GRID *grid, int row, int column)
    {
        return dynamic_cast<WM_CHECK_BOX *>(grid->get_cell_object(row, column));
    }
    static std::vector<std::string> list_captions(WM_LIST_BOX *list)
    {
        std::vector<std::string> captions;
        // A missing list or one without a popup gives an empty vector, so the comparison fails
        // instead of the test crashing.
        for (int i = 0; list && list->get_popup() && i < list->item_count(); ++i)
            captions.push_back(list->get_popup()->get_item(i)->get_caption());
        return captions;
    }
    // The open prompt answered with the text, its "OK" code sent.
    int answer_prompt(MANAGER_HOME_PAGE *page, const char *text, int32_t ok)
    {
        // ASSERT_NE cannot be used in a function that returns a value, so a missing prompt is
        // reported with EXPECT_NE and then left by an explicit return.
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        EXPECT_NE(prompt, nullptr);
        if (!prompt)
            return PMC_NOTHING;
        EXPECT_TRUE(prompt->text_field()->edit_flags & EDIT_PASSWORD);
        prompt->set_text(text);
        // The prompt stays open while the handler reads it, which is what lets the next check look
        // at its text. The handler may open a further dialog on top, so the prompt is later
        // removed by its own pointer and not as the top dialog.
        const int code = page->handle_page(nullptr, ok, 0);
        EXPECT_STREQ(prompt->get_text(), "");   // wiped once read
        // What "OK" answered with 4 closes: the prompt, not what it opened.
        if (code == PMC_REMOVE_FROM_DIALOG_STACK)
            remove_dialog_from_screen(nullptr, prompt, true);
        return code;
    }
    static std::string prompt_title()
    {
        // Gives an empty string when the top dialog is missing or is no text prompt, so callers
        // can compare without a null check.
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        const char *title = prompt ? prompt->get_title() : nullptr;
        return title ? title : "";
    }
};

TEST_F(ManagerOptionsTest, MajorLeagueGmSeesEveryRowAndTheHolderButtons)
{
    HUMAN_MANAGER *user = gm();
    // A half-hour zone is used on purpose: the list holds whole hours, and 5.5 must select the
    // entry with value 5.
    user->time_zone = 5.5f;
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page->left_grid, nullptr);
    ASSERT_NE(page->right_grid, nullptr);
    // The order matters to other checks as well: the vacation test reads its button as entry 2.
    EXPECT_EQ(holder_captions(*page), (std::vector<std::string>{"SET COMMISH PASSWORD", "SET PASSWORD",
                                                                  "GO ON VACATION", "RESIGN FROM TEAM",
                                                                  "PICTURE"}));
    EXPECT_EQ(text_at(page->left_grid, 0, 0), "PROFILE");
    EXPECT_EQ(text_at(page->left_grid, 8, 0), "Default Time Zone");
    EXPECT_EQ(list_at(page->left_grid, 8)->get_selected_value(), 5);
    EXPECT_EQ(list_captions(list_at(page->left_grid, 8)).size(), 24u);
    EXPECT_EQ(text_at(page->left_grid, 19, 0), "EXIT AUTO-PLAY...");
    EXPECT_NE(box_at(page->left_grid, 25, 0), nullptr);
    // Both sections with the minor league rows: title, seven rows, a gap.
    EXPECT_EQ(text_at(page->right_grid, 0, 0), "TEAM CONTROL SETTINGS");
    // With the minor league rows the first section fills rows 1 to 7, row 8 is the gap, and the
    // vacation section starts at row 9. A setting in row r is therefore repeated in row r + 9, for
    // example 4 and 13.
    EXPECT_EQ(text_at(page->right_grid, 7, 0), "Initiate and react to trades");
    EXPECT_EQ(text_at(page->right_grid, 9, 0), "SETTINGS IF ON VACATION");
    EXPECT_EQ(list_captions(list_at(page->right_grid, 1)),
              (std::vector<std::string>{user->get_full_name().c_str(), "Manager (Computer)"}));
    EXPECT_EQ(list_captions(list_at(page->right_grid, 13)),
              (std::vector<std::string>{"Use Current Settings", "Minor League Managers"}));
}

TEST_F(ManagerOptionsTest, ThePictureMenuIsTheSharedOneForTheManager)
{
    HUMAN_MANAGER *user = gm();
    // Set before the view is built, because the count becomes part of the menu caption.
    user->bb_card_count = 3;
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page->picture_menu, nullptr);
    std::vector<std::string> items;
    // get_item() returns null past the last entry, and that ends the loop.
    for (int i = 0; page->picture_menu->get_popup()->get_item(i); ++i)
        items.push_back(page->picture_menu->get_popup()->get_item(i)->get_caption());
    EXPECT_EQ(items.back(), "Baseball Cards (3)");
    // An item the menu did not offer does nothing when its code arrives.
    if (!person_picture_menu_offers(*user, MANAGER_PICTURE_PAGE, PICTURE_NEW)) {
        EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW, 0), PMC_NOTHING);
        EXPECT_EQ(top_dialog(), nullptr);
    }
}

TEST_F(ManagerOptionsTest, TimeZonesTruncateTowardZero)
{
    const struct {
        float zone;
        bool found;
        // Truncation and rounding down differ below zero: -3.5 gives -3, not -4. -12 has no entry
        // in the list, so nothing is selected and no value is compared.
        intptr_t value;
    } cases[] = {{5.5f, true, 5}, {-3.5f, true, -3}, {-12.0f, false, 0}, {0.0f, true, 0}};
    HUMAN_MANAGER *user = gm();
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    for (const auto &c : cases) {
        user->time_zone = c.zone;
        // The zone is written straight to the user, so the view has to be rebuilt before its list
        // can show it. The list is then fetched again from the grid.
        page->mark_area_changed();
        frames();
        WM_LIST_BOX *zones = list_at(page->left_grid, 8);
        ASSERT_NE(zones, nullptr);
        EXPECT_EQ(zones->get_selected_index() >= 0, c.found) << c.zone;
        if (c.found) {
            EXPECT_EQ(zones->get_selected_value(), c.value) << c.zone;
        }
    }
}

TEST_F(ManagerOptionsTest, ComputerRosterMovesTakeTheMinorListsWithThem)
{
    HUMAN_MANAGER *user = gm();
    // Only the roster moves are handed to the computer here. Building the view then sets minor
    // signings and minor moves to 1 in both arrays, so showing this page can change stored
    // settings.
    user->team_controls[ROSTER] = 1;
    user->vacation_controls[ROSTER] = 1;
    MANAGER_HOME_PAGE *page = show();
    EXPECT_EQ(user->team_controls[MINOR_SIGNINGS], 1);
    EXPECT_EQ(user->team_controls[MINOR_MOVES], 1);
    EXPECT_EQ(user->vacation_controls[MINOR_SIGNINGS], 1);
    EXPECT_EQ(user->vacation_controls[MINOR_MOVES], 1);
    // Rows 4 and 5 are the two minor league lists of the first section, and 13 and 14 their
    // vacation counterparts. They show the computer's value 1 but are greyed.
    for (const int row : {4, 5, 13, 14}) {
        ASSERT_NE(list_at(page->right_grid, row), nullptr) << row;
        EXPECT_FALSE(list_at(page->right_grid, row)->is_enabled()) << row;
        EXPECT_EQ(list_at(page->right_grid, row)->get_selected_value(), 1) << row;
    }
    EXPECT_TRUE(list_at(page->right_grid, 6)->is_enabled());   // the minor lineups stay his
}

TEST_F(ManagerOptionsTest, ComputerEntryNamesTheStaffManagerAsTheOptionsSay)
{
    gm();
    auto coach = std::make_unique<COACH>();
    // The pointer is taken before the move and stays usable, because the database then owns the
    // coach.
    COACH *kept = coach.get();
    database->add_coach(std::move(coach));
    TEAM *team = database->get_team(1);
    // The team refers to its staff manager by player_id, and 0 means it has none.
    team->manager = kept->player_id;
    const std::string staff = std::string(kept->get_initial_and_last_name().c_str()) + " (Computer)";
    // Either the world's use_coaches option or the last argument is enough to name the staff
    // manager. With both off the entry is generic, even though the team has one.
    world().use_coaches = 0;
    EXPECT_EQ(manager_computer_entry(&world(), team, false), "Manager (Computer)");
    EXPECT_EQ(manager_computer_entry(&world(), team, true), staff);
    world().use_coaches = 1;
    EXPECT_EQ(manager_computer_entry(&world(), team, false), staff);
    // Without a staff manager there is no name to show, so the entry is generic although both
    // switches ask for one.
    team->manager = 0;
    EXPECT_EQ(manager_computer_entry(&world(), team, true), "Manager (Computer)");
}

TEST_F(ManagerOptionsTest, AffiliateManagerSeesTheGmOfRowsAndNoMinorRows)
{
    TEAM *affiliate = database->get_team(13);
    // The parent team id is what makes team 13 an affiliate, so it is set before the view is
    // built.
    affiliate->parent_team_id = 1;
    gm(false, 13);
    MANAGER_HOME_PAGE *page = show();
    const std::string gm_of = std::string("GM of ") + database->get_team(1)->get_name(false).c_str();
    // Without the three minor league rows a section has four: rows 1 to 4, a gap at 5, the
    // vacation title at 6 and rows 7 to 10, 11 in all. Rows 2 to 4 and their partners 8 to 10
    // belong to the parent club's GM and carry his title as text, not a list.
    for (const int row : {2, 3, 4, 8, 9, 10}) {
        EXPECT_EQ(text_at(page->right_grid, row, 1), gm_of) << row;
        EXPECT_EQ(list_at(page->right_grid, row), nullptr) << row;
    }
    // Trades move up from row 7 to row 4, because the three minor league rows above are left out.
    EXPECT_EQ(text_at(page->right_grid, 4, 0), "Initiate and react to trades");
    EXPECT_EQ(text_at(page->right_grid, 6, 0), "SETTINGS IF ON VACATION");
    EXPECT_EQ(page->right_grid->get_row_count(), 11);
}

TEST_F(ManagerOptionsTest, OnlineManagerWithoutRightsKeepsToHisOwnSettings)
{
    HUMAN_MANAGER *user = gm(false);
    // Online mode is switched on before the view is built, since it decides which buttons and rows
    // appear: the resign button is gone as well as the auto-play section.
    world().online_league = 1;
    user->news_scope = 0;
    MANAGER_HOME_PAGE *page = show();
    EXPECT_EQ(holder_captions(*page),
              (std::vector<std::string>{"SET COMMISH PASSWORD", "SET PASSWORD", "GO ON VACATION", "PICTURE"}));
    // Rows 0 to 18 remain. The auto-play title would have been row 19.
    EXPECT_EQ(page->left_grid->get_row_count(), 19);   // no auto-play section
    // Row 9, column 1 is the commissioner mode box. The enabled state is asked of the inner
    // button, not of the check box around it.
    for (const auto &[row, column] : {std::pair{9, 1}, {10, 0}, {10, 1}})
        EXPECT_FALSE(box_at(page->left_grid, row, column)->box_button()->is_enabled()) << row << column;
    // The categories keep their marks while no news comes; the shortlist's box stays open.
    EXPECT_FALSE(box_at(page->left_grid, 14, 0)->box_button()->is_enabled());
    EXPECT_TRUE(box_at(page->left_grid, 14, 0)->is_checked());
    EXPECT_TRUE(box_at(page->left_grid, 18, 1)->box_button()->is_enabled());

    // A mode the view greyed changes nothing when its code still arrives.
    bool rebuild = false;
    // The return value says that the command was recognised, not that anything was stored. Here it
    // is true while act_as_gm_only keeps its 0.
    EXPECT_TRUE(store_manager_setting(user, MO_ACT_AS_GM_ONLY, 1, &rebuild));
    EXPECT_EQ(user->act_as_gm_only, 0);
    // The page refuses the mode switch in the handler too, so greying the box is not the only
    // barrier.
    EXPECT_EQ(page->handle_page(nullptr, MO_COMMISSIONER_MODE, 0), PMC_NOTHING);
    EXPECT_FALSE(user->is_commissioner());
}

TEST_F(ManagerOptionsTest, EverySettingStoresItsMemberAndSaysWhetherToRebuild)
{
    HUMAN_MANAGER *user = gm();
    struct CASE {
        int32_t command;
        intptr_t value;
        bool rebuild;
        // The members differ in type, so their addresses are kept untyped and the width tells the
        // loop how to read them back: 1 for a byte, 4 for an int32_t. A wrong width would read
        // neighbouring bytes or miss some.
        const void *member;
        int width;   // bytes read back
    };
    const CASE cases[] = {
        {MO_CONTROL_ROSTER_MOVES, 0x101, true, &user->team_controls[ROSTER], 1},   // the low byte
        {MO_CONTROL_LINEUPS, 1, true, &user->team_controls[LINEUPS], 1},
        {MO_CONTROL_MINOR_SIGNINGS, 1, true, &user->team_controls[MINOR_SIGNINGS], 1},
        {MO_CONTROL_MINOR_MOVES, 1, true, &user->team_controls[MINOR_MOVES], 1},
        {MO_CONTROL_MINOR_LINEUPS, 1, true, &user->team_controls[MINOR_LINEUPS], 1},
        {MO_CONTROL_TRANSACTIONS, 1, true, &user->team_controls[static_cast<int>(CONTROL_KIND::TRANSACTIONS)], 1},
        {MO_CONTROL_TRADES, 1, true, &user->team_controls[TRADES], 1},
        {MO_VACATION_ROSTER_MOVES, 1, false, &user->vacation_controls[ROSTER], 1},
        {MO_VACATION_LINEUPS, 1, false, &user->vacation_controls[LINEUPS], 1},
        {MO_VACATION_MINOR_LINEUPS, 1, false, &user->vacation_controls[MINOR_LINEUPS], 1},
        {MO_VACATION_MINOR_SIGNINGS, 1, false, &user->vacation_controls[MINOR_SIGNINGS], 1},
        {MO_VACATION_MINOR_MOVES, 1, false, &user->vacation_controls[MINOR_MOVES], 1},
        {MO_VACATION_TRANSACTIONS, 1, false,
         &user->vacation_controls[static_cast<int>(CONTROL_KIND::TRANSACTIONS)], 1},
        {MO_VACATION_TRADES, 1, false, &user->vacation_controls[TRADES], 1},
        {MO_STOP_ON_INJURY, 0, true, &user->stop_on_injury, 1},
        {MO_INJURY_DAYS, 6, false, &user->injury_threshold, 4},
        {MO_STOP_ON_DTD_INJURY, 1, true, &user->stop_on_dtd_injury, 1},
        {MO_DTD_DROP, 25, false, &user->dtd_threshold, 4},
        {MO_STOP_ON_DL_ELIGIBLE, 0, false, &user->stop_on_dl_eligible, 1},
        {MO_STOP_ON_MINOR_INJURIES, 1, false, &user->stop_on_minor_injuries, 1},
        {MO_STOP_ON_PERSONAL_MESSAGE, 0, false, &user->stop_on_personal_message, 1},
        {MO_STOP_ON_TRADE_PROPOSAL, 0, false, &user->stop_on_trade_proposal, 1},
        {MO_NEWS_SCOPE, 5, true, &user->news_scope, 4},
        {MO_NEWS_FIRST_CATEGORY + 8, 0, false, &user->news_subscriptions[8], 1},
        {MO_NEWS_SHORTLISTED, 0, false, &user->news_shortlisted, 1},
        {MO_CANNOT_BE_FIRED, 1, false, &user->cannot_be_fired, 1},
    };
    for (const CASE &c : cases) {
        // Starts as the opposite of the expected answer, so a command that forgets to write the
        // flag fails the check, whether it should be true or false.
        bool rebuild = !c.rebuild;
        ASSERT_TRUE(store_manager_setting(user, c.command, c.value, &rebuild)) << c.command;
        EXPECT_EQ(rebuild, c.rebuild) << c.command;
        const int64_t stored = c.width == 1 ? *static_cast<const uint8_t *>(c.member)
                                            : *static_cast<const int32_t *>(c.member);
        // For byte members the expected value is cut to its low byte, so 0x101 is compared as 1.
        // For int32_t members the mask -1 keeps every bit.
        EXPECT_EQ(stored, c.value & (c.width == 1 ? 0xff : -1)) << c.command;
    }
    bool rebuild = false;
    // Tested apart from the table because the member is a float: the whole-hour value -7 is stored
    // as -7.0.
    ASSERT_TRUE(store_manager_setting(user, MO_TIME_ZONE, -7, &rebuild));
    EXPECT_FLOAT_EQ(user->time_zone, -7.0f);
    EXPECT_TRUE(rebuild);
    // An unknown command returns false, which lets the caller tell it from a setting that was
    // handled.
    EXPECT_FALSE(store_manager_setting(user, 999, 1, &rebuild));

    // "Act as GM only" hands every lineup over, and back.
    for (const uint8_t on : {1, 0}) {
        ASSERT_TRUE(store_manager_setting(user, MO_ACT_AS_GM_ONLY, on, &rebuild));
        EXPECT_EQ(user->act_as_gm_only, on);
        for (const uint8_t value : {user->team_controls[LINEUPS], user->team_controls[MINOR_LINEUPS],
                                    user->vacation_controls[LINEUPS], user->vacation_controls[MINOR_LINEUPS]})
            EXPECT_EQ(value, on);
    }
}

TEST_F(ManagerOptionsTest, TheEmailFieldAndTheListsGiveTheirValuesThroughThePage)
{
    HUMAN_MANAGER *user = gm();
    MANAGER_HOME_PAGE *page = show();
    auto *email = dynamic_cast<WM_TEXT_EDIT *>(page->left_grid->get_cell_object(6, 1));
    ASSERT_NE(email, nullptr);
    email->set_text("gm@example.org");
    // The extra argument is 0, so the text has to come from the widget passed as source. The list
    // and the check box below work the same way.
    EXPECT_EQ(page->handle_page(email, MO_EMAIL, 0), PMC_NOTHING);
    EXPECT_STREQ(user->email_address.c_str(), "gm@example.org");
    WM_LIST_BOX *scope = list_at(page->left_grid, 12);
    // Fails at once if the list has no entry with value 1, since the following command would then
    // store some other selection.
    ASSERT_TRUE(scope->select_item_by_value(1, true));
    page->handle_page(scope, MO_NEWS_SCOPE, 0);
    EXPECT_EQ(user->news_scope, 1);
    // Row 20 is the first row below the auto-play title in row 19.
    WM_CHECK_BOX *injured = box_at(page->left_grid, 20, 0);
    injured->set_checked(false);
    page->handle_page(injured, MO_STOP_ON_INJURY, 0);
    EXPECT_EQ(user->stop_on_injury, 0);
}

TEST_F(ManagerOptionsTest, ManagerPasswordFlows)
{
    HUMAN_MANAGER *user = gm();
    MANAGER_HOME_PAGE *page = show();
    WM_CHECK_BOX *use = box_at(page->left_grid, 5, 1);
    ASSERT_NE(use, nullptr);

    // Setting the box without a stored password asks for a new one.
    use->set_checked(true);
    page->handle_page(use, MO_USE_PASSWORD, 0);
    EXPECT_EQ(prompt_title(), "Enter new Password");
    EXPECT_EQ(answer_prompt(page, "secret", MO_NEW_PASSWORD_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(user->use_password, 1);
    EXPECT_FALSE(user->password.is_empty());
    EXPECT_EQ(std::string(user->password.c_str()).find("secret"), std::string::npos);   // a hash only
    EXPECT_TRUE(user->verify_login("secret", &world()));

    // Changing it asks the old one; a wrong one refuses.
    page->handle_page(nullptr, MO_SET_PASSWORD, 0);
    EXPECT_EQ(prompt_title(), "Enter old Password or Commish Password");
    // Old boxes are cleared, so the message checked next can only come from the wrong guess.
    clear_boxes();
    answer_prompt(page, "guess", MO_OLD_PASSWORD_OK);
    EXPECT_EQ(last_box(), "Wrong Password entered.");
    clear_boxes();
    // The commissioner's password opens it too; an empty new one keeps the old.
    world().set_password("commish");
    // Withdraws any earlier unlock, so it is the typed commissioner password that opens the way.
    world().pass_accepted = false;
    page->handle_page(nullptr, MO_SET_PASSWORD, 0);
    answer_prompt(page, "commish", MO_OLD_PASSWORD_OK);
    EXPECT_EQ(prompt_title(), "Enter new Password");
    // Leaving the new password empty cancels the change: "secret" still logs in afterwards.
    answer_prompt(page, "", MO_NEW_PASSWORD_OK);
    EXPECT_TRUE(user->verify_login("secret", &world()));

    // Clearing the box empties the password at once.
    use->set_checked(false);
    page->handle_page(use, MO_USE_PASSWORD, 0);
    EXPECT_EQ(user->use_password, 0);
    EXPECT_TRUE(user->password.is_empty());
    EXPECT_EQ(last_box(), "Password has been reset.");
}

TEST_F(ManagerOptionsTest, CommissionerPasswordFlowClearsTheUnlockFirst)
{
    gm(true);
    MANAGER_HOME_PAGE *page = show();
    // No commissioner password is stored yet, so the prompt for the old one is skipped. Storing
    // the first one also leaves the world unlocked, as pass_accepted shows.
    page->handle_page(nullptr, MO_SET_COMMISH_PASSWORD, 0);
    EXPECT_EQ(prompt_title(), "Enter new Commish Password");
    answer_prompt(page, "first", MO_NEW_COMMISH_PASSWORD_OK);
    ASSERT_TRUE(world().has_password());
    EXPECT_TRUE(world().pass_accepted);

    // The world is unlocked at this point, yet the old password is asked for again. The flow drops
    // the unlock before checking, so a wrong entry leaves pass_accepted false.
    page->handle_page(nullptr, MO_SET_COMMISH_PASSWORD, 0);
    EXPECT_EQ(prompt_title(), "Enter old Commish Password");
    clear_boxes();
    answer_prompt(page, "wrong", MO_OLD_COMMISH_PASSWORD_OK);
    EXPECT_EQ(last_box(), "Wrong Commish Password entered.");
    EXPECT_FALSE(world().pass_accepted);   // the earlier unlock does not carry it
    clear_boxes();
    page->handle_page(nullptr, MO_SET_COMMISH_PASSWORD, 0);
    answer_prompt(page, "first", MO_OLD_COMMISH_PASSWORD_OK);
    answer_prompt(page, "second", MO_NEW_COMMISH_PASSWORD_OK);
    // Locks the world again, so the check rests on the text "second" and not on the unlock left by
    // the change.
    world().pass_accepted = false;
    EXPECT_TRUE(world().check_password("second"));
}

TEST_F(ManagerOptionsTest, CommissionerModeSwitches)
{
    HUMAN_MANAGER *user = gm(true);
    world().online_league = 1;
    MANAGER_HOME_PAGE *page = show();
    WM_CHECK_BOX *mode = box_at(page->left_grid, 9, 1);
    ASSERT_NE(mode, nullptr);
    // The only commissioner online keeps his rights.
    mode->set_checked(false);
    clear_boxes();
    page->handle_page(mode, MO_COMMISSIONER_MODE, 0);
    EXPECT_EQ(last_box(), "You are the only commish in online league mode.");
    EXPECT_TRUE(user->is_commissioner());
    clear_boxes();

    // Offline he may drop them; he goes back to the team he runs.
    world().online_league = 0;
    // A commissioner may stand at team 0 while team 1 still names him in human_id. Dropping the
    // rights uses that link to set team_id back to 1, and the league follows the team.
    user->team_id = 0;
    page->handle_page(mode, MO_COMMISSIONER_MODE, 0);
    EXPECT_FALSE(user->is_commissioner());
    EXPECT_EQ(user->team_id, 1);
    EXPECT_EQ(user->league_id, database->get_team(1)->league_id);

    // With a stored password the switch asks it once; a wrong one refuses.
    world().set_password("key");
    world().pass_accepted = false;
    mode->set_checked(true);
    page->handle_page(mode, MO_COMMISSIONER_MODE, 0);
    EXPECT_EQ(prompt_title(), "Enter Commish Password");
    answer_prompt(page, "nope", MO_MODE_PASSWORD_OK);
    EXPECT_EQ(last_box(), "Wrong Commish Password entered.");
    EXPECT_FALSE(user->is_commissioner());
    clear_boxes();
    page->handle_page(mode, MO_COMMISSIONER_MODE, 0);
    EXPECT_EQ(answer_prompt(page, "key", MO_MODE_PASSWORD_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(user->is_commissioner());
    // Unlocked now: no second question; without a team of his he is a free agent.
    database->get_team(1)->human_id = 0;
    // Closes whatever is still open, so that an empty dialog stack after the next command really
    // proves no password was asked.
    while (top_dialog())
        close_top_dialog();
    mode->set_checked(false);
    page->handle_page(mode, MO_COMMISSIONER_MODE, 0);
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_FALSE(user->is_commissioner());
    EXPECT_EQ(user->team_id, 0);
}

TEST_F(ManagerOptionsTest, VacationTogglesAndResignationIsAskedOnTheNextFrame)
{
    HUMAN_MANAGER *user = gm();
    MANAGER_HOME_PAGE *page = show();
    page->handle_page(nullptr, MO_VACATION, 0);
    EXPECT_EQ(user->on_vacation, 1);
    // The caption is chosen when the view is built, so the button changes only once frames have
    // run. The stored on_vacation value changes at once.
    frames();
    EXPECT_EQ(holder_captions(*page)[2], "RETURN FROM VACATION");
    page->handle_page(nullptr, MO_VACATION, 0);
    EXPECT_EQ(user->on_vacation, 0);

    // "No" keeps him; "Yes" lets him go as a free agent.
    page->handle_page(nullptr, MO_RESIGN, 0);
    // The command only notes the wish to resign. One frame is needed before the question appears,
    // so looking for the box straight after handle_page() would be too early.
    frames(1);
    EXPECT_NE(top_box_text().find("Are you sure you want to quit as the manager of "), std::string::npos);
    // Answering "No" returns the code for closing the box but does not close it, so the test does
    // that itself.
    EXPECT_EQ(page->handle_page(nullptr, PAGE_BOX_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top_dialog();
    EXPECT_EQ(user->team_id, 1);
    // Takes the "Yes" path by calling its function directly. Both sides of the tie have to be
    // cleared, the user's team_id and the team's human_id, or the team would still name a manager
    // who has left.
    resign_manager_from_team();
    EXPECT_EQ(user->team_id, 0);
    EXPECT_EQ(database->get_team(1)->human_id, 0);
    // The general manager's job he leaves is open again.
    EXPECT_EQ(database->get_team(1)->general_manager_fired, 1);
}

}  // namespace
