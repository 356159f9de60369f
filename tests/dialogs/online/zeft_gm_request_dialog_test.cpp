// zeft_gm_request_dialog_test.cpp - a pending GM request answered by
// assigning (act 127) or rejecting (act 128), the refresh that closes the
// dialog once none is left, and the top bar's poll (act 126).
#include "dialogs/online/zeft_gm_request_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "zeft_dialog_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"

namespace {

// Builds canned server replies and checks how a GM request is shown, assigned, rejected and polled
// for. A test queues a reply, calls the dialog's callback directly, then runs frames so that the
// refresh can happen. The server's record is reset between these steps, so `acts()` lists what was
// sent since the last reset. Replies therefore have to be queued before the call or frame that
// consumes them.
std::string gm_request_reply(int request_id, int user_id, const char *message)
{
    return fake_reply("<SUCCESS sessionid=\"41\"/><GMREQUEST id=\"" + std::to_string(request_id) + "\" userid=\""
                      + std::to_string(user_id) + "\" message=\"" + message
                      + "\" userinfo=\"Ann Lee (ann), 3 leagues\" username=\"ann\" firstname=\"Ann\" "
                        "lastname=\"Lee\"/>");
}

class ZeftGmRequestDialogTest : public ZeftDialogTest {
protected:
    void SetUp() override
    {
        ZeftDialogTest::SetUp();
        // The poll tests expect their first call to ask at once, so the poll has to start from its
        // reset state.
        reset_online_gm_request_poll();
        ASSERT_TRUE(log_in());
        add_human_manager(1);   // the commissioner's own team is not open
    }
    // The request the opener fetched, then the dialog over it.
    ZEFT_GM_REQUEST_DIALOG *open_with_request(const char *message = "Please")
    {
        // The reply is consumed by `get_gm_request` on the next line. The reset after it clears
        // the record, so a test sees only what the dialog itself sends.
        server.queue_reply(gm_request_reply(55, 900, message));
        EXPECT_TRUE(online().get_gm_request());
        server.reset();
        return open(new ZEFT_GM_REQUEST_DIALOG());
    }
    // Calls the handler as the toolkit would, with the dialog pointer passed as an integer.
    // `source` is the clicked object and `id` selects the action.
    static int act(ZEFT_GM_REQUEST_DIALOG *dialog, WM_SCREEN_OBJECT *source, intptr_t id)
    {
        return ZEFT_GM_REQUEST_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), id);
    }
    static bool is_open(const DIALOG_BASE *dialog) { return is_on_dialog_stack(dialog); }
};

TEST_F(ZeftGmRequestDialogTest, ShowsTheRequestAndTheOpenTeams)
{
    ZEFT_GM_REQUEST_DIALOG *dialog = open_with_request();
    EXPECT_EQ(dialog->width, 900);
    EXPECT_EQ(dialog->height, 500);
    EXPECT_STREQ(dialog->get_title(), "GM Request Dialog");
    EXPECT_EQ(dialog->shown_request(),
              "You have a GM request for a team in this league!\n\nAnn Lee (ann), 3 leagues\nIt contains the "
              "following message:\nPlease");
    // Team 1 has a manager, which leaves teams 2 and 3, so the first candidate has id 2.
    ASSERT_EQ(dialog->candidate_teams().size(), 2u);
    EXPECT_EQ(dialog->candidate_teams()[0]->team_id, 1 + 1);
    EXPECT_EQ(dialog->assign_buttons().size(), 2u);
    EXPECT_STREQ(dialog->assign_buttons()[0]->get_caption(), "Assign");
    EXPECT_TRUE(acts().empty()) << "the first fill uses the opener's request";
}

TEST_F(ZeftGmRequestDialogTest, AssigningMakesTheManagerAndTheLastRequestClosesTheDialog)
{
    ZEFT_GM_REQUEST_DIALOG *dialog = open_with_request();
    // The pointer is taken before the click because the candidate list belongs to the dialog,
    // which closes later in this test.
    TEAM *team = dialog->candidate_teams()[1];
    // The id carries the candidate's index: base plus 1 means `candidate_teams()[1]`, which is
    // team 3.
    act(dialog, dialog->assign_buttons()[1], ZEFT_GM_REQUEST_ASSIGN + 1);
    const FAKE_REQUEST sent = last_request();
    EXPECT_EQ(sent.at("act"), "127");
    EXPECT_EQ(sent.at("v4"), std::to_string(team->team_id));
    // 55 is the id of the request, not the 900 of the user who made it.
    EXPECT_EQ(sent.at("v5"), "55");
    EXPECT_EQ(sent.at("v6"), "-1");
    EXPECT_TRUE(box_shown("Success", "GM assigned to team.")) << boxes_text();
    ASSERT_TRUE(team->human_team);
    const HUMAN_MANAGER *made = database.get_human_manager(team->human_id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->team_id, team->team_id);

    // The refresh asks for the next request; none is left, so it closes.
    server.reset();
    // A success reply without a GMREQUEST element means that no request is left. It is queued
    // before the frames because the refresh is sent there and not inside the callback.
    server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>"));
    frames(3);
    EXPECT_EQ(acts(), std::vector<std::string>{"126"});
    EXPECT_FALSE(is_open(dialog));
}

TEST_F(ZeftGmRequestDialogTest, RejectingShowsTheNextRequest)
{
    ZEFT_GM_REQUEST_DIALOG *dialog = open_with_request();
    act(dialog, dialog->reject_button(), ZEFT_GM_REQUEST_REJECT);
    EXPECT_EQ(last_request().at("act"), "128");
    EXPECT_EQ(last_request().at("v4"), "55");
    EXPECT_TRUE(box_shown("Success", "GM request rejected.")) << boxes_text();
    server.reset();
    // The second request has another id and an empty message, so the text below ends after the
    // user info, without the line that introduces a message.
    server.queue_reply(gm_request_reply(56, 901, ""));
    frames(3);
    EXPECT_EQ(acts(), std::vector<std::string>{"126"});
    ASSERT_TRUE(is_open(dialog));
    EXPECT_EQ(dialog->shown_request(),
              "You have a GM request for a team in this league!\n\nAnn Lee (ann), 3 leagues");
    // The next click answers whatever id is held here, so the refresh must have moved it from 55
    // to 56.
    EXPECT_EQ(online().gm_request_id, 56);
}

TEST_F(ZeftGmRequestDialogTest, AServerFailureLeavesTheRequestPending)
{
    ZEFT_GM_REQUEST_DIALOG *dialog = open_with_request();
    server.queue_reply(fake_reply("<ERROR code=\"1070\" text=\"No\"/>"));
    act(dialog, dialog->reject_button(), ZEFT_GM_REQUEST_REJECT);
    EXPECT_TRUE(box_shown("Error", "Could not reject gm request.")) << boxes_text();
    server.queue_reply(fake_reply("<ERROR code=\"1071\" text=\"No\"/>"));
    act(dialog, dialog->assign_buttons()[0], ZEFT_GM_REQUEST_ASSIGN);
    EXPECT_TRUE(box_shown("Error", "Could not assign user to team.")) << boxes_text();
    EXPECT_FALSE(dialog->candidate_teams()[0]->human_team);
    // Index 9 is past the two candidates. No button has this id, so the dialog itself serves as
    // the source.
    act(dialog, dialog, ZEFT_GM_REQUEST_ASSIGN + 9);
    EXPECT_TRUE(box_shown("Error", "Wrong team index, could not load team to assign the GM.")) << boxes_text();
    server.reset();
    // Three frames are enough for the refresh in the tests that succeed, so silence here means
    // that none was scheduled.
    frames(3);
    EXPECT_TRUE(acts().empty()) << "no refresh after a failure";
    EXPECT_TRUE(is_open(dialog));
}

TEST_F(ZeftGmRequestDialogTest, ALeagueWithoutOpenTeamsOffersOnlyTheRejection)
{
    // Team 1 is taken in `SetUp`; with 2 and 3 taken as well, no candidate remains.
    add_human_manager(2);
    add_human_manager(3);
    ZEFT_GM_REQUEST_DIALOG *dialog = open_with_request();
    EXPECT_TRUE(dialog->candidate_teams().empty());
    EXPECT_TRUE(dialog->assign_buttons().empty());
    EXPECT_TRUE(dialog->reject_button()->is_enabled());
}

TEST_F(ZeftGmRequestDialogTest, AnUnregisteredLeagueRefreshesWithoutAskingTheServer)
{
    ZEFT_GM_REQUEST_DIALOG *dialog = open_with_request();
    // The registration is removed after the dialog has opened, so the click meets a league that
    // was valid when the request arrived.
    register_league(false);
    act(dialog, dialog->reject_button(), ZEFT_GM_REQUEST_REJECT);
    // Resetting after the click limits the check below to what the frames send.
    server.reset();
    frames(3);
    EXPECT_TRUE(acts().empty());
    EXPECT_TRUE(is_open(dialog));
    EXPECT_NE(dialog->shown_request().find("Ann Lee"), std::string::npos);
}

TEST_F(ZeftGmRequestDialogTest, ThePollAsksAtMostEveryTwoMinutesWhileLoggedIn)
{
    // Runs the poll once a frame with 16 ms between calls and returns how many requests were sent.
    // The reset at its start makes each count independent of the one before.
    auto polls_in = [&](int frames_count) {
        server.reset();
        for (int i = 0; i < frames_count; ++i) {
            poll_online_gm_request(page);
            headless->advance_clock(16);
        }
        const std::vector<std::string> sent = acts();
        EXPECT_TRUE(std::all_of(sent.begin(), sent.end(), [](const std::string &a) { return a == "126"; }));
        return sent.size();
    };
    // 160 seconds of frames: at the start and after two minutes.
    EXPECT_EQ(polls_in(10000), 2u);
    EXPECT_EQ(top_dialog(), nullptr) << "no request, no dialog";

    register_league(false);
    // 8000 frames of 16 ms are 128 seconds, longer than the interval, so a poll would have come
    // due if the league were registered.
    EXPECT_EQ(polls_in(8000), 0u) << "an unregistered league";
    // Registered again, so that the logout is the one remaining reason for silence.
    register_league(true);
    online().logout();
    EXPECT_EQ(polls_in(8000), 0u) << "logged out";
}

TEST_F(ZeftGmRequestDialogTest, APolledRequestOpensTheDialogOnce)
{
    server.queue_reply(gm_request_reply(55, 900, "Hi"));
    EXPECT_TRUE(poll_online_gm_request(page));
    frames();
    auto *dialog = dynamic_cast<ZEFT_GM_REQUEST_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    // One millisecond past the interval, so the open dialog is what holds the poll back, not the
    // clock.
    headless->advance_clock(ZEFT_GM_REQUEST_POLL_MS + 1);
    server.reset();
    EXPECT_FALSE(poll_online_gm_request(page)) << "not while the request is open";
    EXPECT_TRUE(acts().empty());
    remove_dialog_from_screen(page->area_root(), dialog, true);
    frames();
    // The test does not move the clock past the interval again. The refused call above did not
    // restart the wait, so the poll is due as soon as the dialog is gone.
    EXPECT_TRUE(poll_online_gm_request(page));
}

}  // namespace
