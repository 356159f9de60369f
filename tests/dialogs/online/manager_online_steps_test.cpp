// manager_online_steps_test.cpp - the manager dialogs of a league
// registered with the league server: team changes and deletions need the
// login and the server's release (act 130) and assignment (act 127), a
// user name links a manager (act 131), and the chosen commissioner takes
// the logged-in user's account (act 132).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/select_manager_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "zeft_dialog_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"

namespace {

// The tests drive the manager dialog by passing codes straight to its callback, then compare the
// act numbers the server fake received, the boxes shown, and the manager and team records. SetUp()
// makes the commissioner the active manager and gives gm team 2. managers_with_gm_selected() opens
// the dialog, selects gm and resets the fake, so the acts() a test reads begin after the
// selection. A test that needs the login or an unregistered league arranges that before opening
// the dialog.
class ManagerOnlineStepsTest : public ZeftDialogTest {
protected:
    void SetUp() override
    {
        ZeftDialogTest::SetUp();
        database.settings_folder = std::make_unique<FOLDER>(home.folder());
        database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), LEAGUE_SETTINGS_FILE_NAME, true);
        commissioner = add_human_manager(1);
        // A fatal failure here ends SetUp() and keeps the test body from running, so no test goes
        // on with a null gm.
        ASSERT_TRUE(commissioner->set_rights_code(true));
        gm = add_manager("Gee", 2);
        database.active_human_manager = commissioner;
    }
    HUMAN_MANAGER *add_manager(const char *last, int32_t team_id)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = team_id;
        // The raw pointer is taken before the move, because made is empty once the database has
        // the object.
        HUMAN_MANAGER *kept = made.get();
        database.add_human_manager(std::move(made));
        kept->set_first_name(&database, "Old");
        kept->set_last_name(&database, last);
        // The link between manager and team is stored on both sides: team_id in the manager,
        // human_team and human_id in the team. Both are filled here, and the tests check both
        // after a change.
        team(team_id).human_team = 1;
        team(team_id).human_id = kept->player_id;
        return kept;
    }
    ADD_MANAGER_DIALOG *open_managers()
    {
        return open(new ADD_MANAGER_DIALOG(false, &database, "Add / Edit Human Managers", "OK", 0, 1, "Cancel", 0, 2,
                                           ignore_opener));
    }
    static int act(ADD_MANAGER_DIALOG *dialog, intptr_t value)
    {
        // The dialog goes in twice, as the object and as the integer argument, so a test can send
        // a code without finding and clicking a button.
        return ADD_MANAGER_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), value);
    }
    ADD_MANAGER_DIALOG *managers_with_gm_selected()
    {
        ADD_MANAGER_DIALOG *dialog = open_managers();
        // Record codes are a base plus the player_id. Team codes work the same way, so
        // MANAGER_ASSIGN_TEAM + 3 means team 3.
        act(dialog, MANAGER_FIRST_RECORD + gm->player_id);
        frames();
        server.reset();
        return dialog;
    }

    HUMAN_MANAGER *commissioner = nullptr;
    // Owned by the database, into which add_manager() moved the object; a test must not delete it.
    HUMAN_MANAGER *gm = nullptr;
};

TEST_F(ManagerOnlineStepsTest, WithoutLoginTeamChangesAndDeletionsChangeNothing)
{
    ADD_MANAGER_DIALOG *dialog = managers_with_gm_selected();
    EXPECT_EQ(act(dialog, MANAGER_UNEMPLOYED + 3), PMC_NOTHING);
    EXPECT_TRUE(box_shown("KVRN online league",
                          "This league is an official KVRN online league. You need to log in to assign GMs to teams."))
        << boxes_text();
    EXPECT_FALSE(box_shown("Assign to team", "Do you really want to assign the manager to THR?")) << boxes_text();
    // These codes are the confirmed answers, sent without the question before them. The login must
    // therefore be demanded at this step too, not just where the question is asked.
    act(dialog, MANAGER_ASSIGN_TEAM + 3);
    act(dialog, MANAGER_UNEMPLOYED);
    act(dialog, MANAGER_DELETE_YES);
    EXPECT_EQ(gm->team_id, 2);
    EXPECT_FALSE(gm->deleted);
    EXPECT_TRUE(team(2).human_team);
    EXPECT_TRUE(acts().empty());
}

TEST_F(ManagerOnlineStepsTest, LoggedInAReassignmentReleasesThenAssignsTheLinkedUser)
{
    // The link is set by hand so that the assignment request has a user to carry; it comes back
    // below as v6.
    gm->online_user_id = 900;
    gm->online_user_name.set("ann");
    ASSERT_TRUE(log_in());
    ADD_MANAGER_DIALOG *dialog = managers_with_gm_selected();
    act(dialog, MANAGER_UNEMPLOYED + 3);
    EXPECT_TRUE(box_shown("Assign to team", "Do you really want to assign the manager to THR?")) << boxes_text();
    // Showing the question changes nothing yet; the move from team 2 to team 3 happens on this
    // second code.
    EXPECT_EQ(act(dialog, MANAGER_ASSIGN_TEAM + 3), PMC_REMOVE_FROM_DIALOG_STACK);
    const std::vector<FAKE_REQUEST> sent = server.requests();
    // The order matters: team 2 is released first, then team 3 assigned, and v4 holds the team in
    // both requests.
    ASSERT_EQ(acts(), (std::vector<std::string>{"130", "127"}));
    EXPECT_EQ(sent[0].at("v4"), "2") << "the old team released";
    EXPECT_EQ(sent[1].at("v4"), "3");
    EXPECT_EQ(sent[1].at("v5"), "-1") << "only reported, no request";
    EXPECT_EQ(sent[1].at("v6"), "900");
    EXPECT_EQ(gm->team_id, 3);
    EXPECT_TRUE(team(3).human_team);
    EXPECT_FALSE(team(2).human_team);
    EXPECT_TRUE(dialog->records_changed);
}

TEST_F(ManagerOnlineStepsTest, ARefusedReleaseStopsTheDeletionAndTheReassignment)
{
    ASSERT_TRUE(log_in());
    ADD_MANAGER_DIALOG *dialog = managers_with_gm_selected();
    // The refusal answers the release, the first request of both operations. A deletion then
    // leaves the record alone, and a reassignment stops before act 127.
    server.queue_reply(fake_reply("<ERROR code=\"1090\" text=\"Refused\"/>"));
    // The return value is the same as after a successful step, so the records have to show whether
    // anything was deleted.
    EXPECT_EQ(act(dialog, MANAGER_DELETE_YES), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(acts(), std::vector<std::string>{"130"});
    EXPECT_FALSE(gm->deleted);
    EXPECT_TRUE(team(2).human_team);
    server.reset();
    server.queue_reply(fake_reply("<ERROR code=\"1090\" text=\"Refused\"/>"));
    act(dialog, MANAGER_ASSIGN_TEAM + 3);
    EXPECT_EQ(acts(), std::vector<std::string>{"130"});
    EXPECT_EQ(gm->team_id, 2);
    EXPECT_FALSE(dialog->records_changed);

    // Released by the server, the deletion goes ahead.
    server.reset();
    // No reply is queued this time and the deletion succeeds, so the fake's unscripted answer
    // counts as a release.
    act(dialog, MANAGER_DELETE_YES);
    EXPECT_EQ(acts(), std::vector<std::string>{"130"});
    EXPECT_TRUE(gm->deleted);
    EXPECT_FALSE(team(2).human_team);
}

TEST_F(ManagerOnlineStepsTest, AUserNameLinksTheManagerOrShowsTheServersError)
{
    ASSERT_TRUE(log_in());
    ADD_MANAGER_DIALOG *dialog = managers_with_gm_selected();
    ASSERT_NE(dialog->online_user_button(), nullptr);
    EXPECT_STREQ(dialog->online_user_button()->get_caption(), "Click to assign an ZEFT user account");

    // The failure has to come first: the success links gm, and after that the form has no button
    // for linking. The first text also shows how code 1080 and its message are joined into the
    // box.
    struct CASE {
        const char *reply;
        const char *title;
        const char *text;
    } cases[] = {
        {"<ERROR code=\"1080\" text=\"No request\"/>", "Failure",
         "Could not assign ZEFT user to the HOM Club.\nError 1080: No request"},
        {"<SUCCESS sessionid=\"41\"/><USERDATA userid=\"900\" username=\"ann\"/>", "Success",
         "ann is now the general manager of HOM Club"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        server.reset();
        act(dialog, MANAGER_LINK_ONLINE_USER + gm->player_id);
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(dialog->online_user_prompt());
        ASSERT_NE(prompt, nullptr);
        EXPECT_STREQ(prompt->get_title(), "Enter ZEFT User Name");
        // The blanks around the name are deliberate: the request must carry "ann" without them.
        prompt->set_text("  ann ");
        server.queue_reply(fake_reply(c.reply));
        EXPECT_EQ(act(dialog, MANAGER_LINK_ONLINE_USER_OK + gm->player_id), PMC_REMOVE_FROM_DIALOG_STACK);
        EXPECT_EQ(acts(), std::vector<std::string>{"131"});
        EXPECT_EQ(last_request().at("v4"), "ann");
        EXPECT_TRUE(box_shown(c.title, c.text)) << boxes_text();
        // The OK code went straight to the callback, so the prompt is taken off the screen here
        // before the next case opens its own.
        remove_dialog_from_screen(page->area_root(), prompt, true);
        frames();
    }
    EXPECT_EQ(gm->online_user_id, 900);
    EXPECT_STREQ(gm->online_user_name.c_str(), "ann");
    EXPECT_TRUE(dialog->records_changed);
    EXPECT_EQ(dialog->online_user_button(), nullptr) << "the form shows the linked name";
}

TEST_F(ManagerOnlineStepsTest, AManagerWithoutTeamCannotBeLinked)
{
    HUMAN_MANAGER *free_agent = add_manager("Free", 3);
    // His own team_id is cleared while team 3 still names him as its manager; the refusal must
    // come all the same.
    free_agent->team_id = 0;
    ASSERT_TRUE(log_in());
    ADD_MANAGER_DIALOG *dialog = open_managers();
    act(dialog, MANAGER_LINK_ONLINE_USER_OK + free_agent->player_id);
    EXPECT_TRUE(box_shown("Failure", "You need to select a team for this manager!")) << boxes_text();
    // No manager was added under id 999, which leads to the other message, and neither attempt
    // reaches the server.
    act(dialog, MANAGER_LINK_ONLINE_USER_OK + 999);
    EXPECT_TRUE(box_shown("Failure", "Manager record not found!")) << boxes_text();
    EXPECT_TRUE(acts().empty());
}

TEST_F(ManagerOnlineStepsTest, AnUnregisteredLeagueShowsNoAccountRowAndAsksNoServer)
{
    register_league(false);
    ADD_MANAGER_DIALOG *dialog = managers_with_gm_selected();
    EXPECT_EQ(dialog->online_user_button(), nullptr);
    // There is no login in this test, yet the move from team 2 to team 3 goes through, because an
    // unregistered league needs no release.
    act(dialog, MANAGER_ASSIGN_TEAM + 3);
    EXPECT_EQ(gm->team_id, 3);
    EXPECT_TRUE(acts().empty());
}

TEST_F(ManagerOnlineStepsTest, TheChosenCommissionerTakesTheLoggedInUsersAccount)
{
    ASSERT_TRUE(log_in());
    server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><USERDATA userid=\"77\" username=\"jim\"/>"));
    SELECT_MANAGER_DIALOG dialog(false);
    dialog.link_online_account();
    EXPECT_EQ(acts(), std::vector<std::string>{"132"});
    EXPECT_EQ(commissioner->online_user_id, 77);
    EXPECT_STREQ(commissioner->online_user_name.c_str(), "jim");

    // Once linked, or for a manager who is no commissioner, nothing is asked.
    server.reset();
    // The commissioner now has user id 77, so a second call has nothing to link. gm is still
    // unlinked, so the call made for him tests the commissioner condition by itself.
    dialog.link_online_account();
    database.active_human_manager = gm;
    dialog.link_online_account();
    EXPECT_TRUE(acts().empty());
}

}  // namespace
