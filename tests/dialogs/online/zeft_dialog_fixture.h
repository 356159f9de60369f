// zeft_dialog_fixture.h - the dialogs' three-team league on its headless
// screen, registered as an online league, with the process-wide league
// server interface talking to the fake server; the message boxes shown
// (title and text) and the acts the server got.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "model/world/world.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "support/dialog_league_fixture.h"
#include "support/online_session_fixture.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

// Message boxes from both presenters land in one process-wide list, and tests compare that list,
// the open dialogs and the requests recorded by the fake server with what they expect. SetUp
// clears both records before it installs the services, endpoint and presenters and registers the
// league; TearDown deletes the services before the base fixture goes. A login made through the
// helper is wiped from the request record, so a test sees just the traffic it causes afterwards.
struct ZEFT_SHOWN_BOX {
    std::string title;
    std::string text;
};

// The static inside an inline function is one list for all source files that include this header.
// The presenters capture nothing, so they reach the list through this function.
inline std::vector<ZEFT_SHOWN_BOX> &shown_online_boxes()
{
    static std::vector<ZEFT_SHOWN_BOX> boxes;
    return boxes;
}

class ZeftDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        // A fatal failure here ends SetUp at once, and the test body is then not run.
        ASSERT_TRUE(server.is_running());
        ASSERT_TRUE(server.reset());
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pause_ms = skip_retry_pause;
        set_http_transfer_hooks(hooks);
        create_online_services(0, nullptr);
        set_online_endpoint({server.host(), "/zeft/index.php", false});
        // The list outlives each test, so boxes from the previous one must go.
        shown_online_boxes().clear();
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            // A std::string cannot be built from a null pointer, so a missing title or text is
            // kept as an empty string.
            shown_online_boxes().push_back({request.title ? request.title : "", request.text ? request.text : ""});
            // The default answer lets the calling code go on with no user present.
            return msgbox_default_answer(request.kind);
        });
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *title, const char *text, const char *) {
            shown_online_boxes().push_back({title ? title : "", text ? text : ""});
        });
        database.initialized = 1;
        register_league(true);
    }
    void TearDown() override
    {
        database.initialized = 0;
        delete_online_services();
        set_online_endpoint({});
        reset_http_transfer_hooks();
        set_msgbox_presenter(nullptr);
        DialogLeagueTest::TearDown();
    }

    // The four fields change together; false gives zero ids and empty strings, so a test can turn
    // the league into an unregistered one midway.
    void register_league(bool registered)
    {
        world().online_league = registered ? 1 : 0;
        world().online_world_id = registered ? 7 : 0;
        world().online_world_key.set(registered ? "WorldKey20Characters" : "");
        world().online_world_name.set(registered ? "ServerKeyDb" : "");
    }

    static int ignore_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return PMC_NOTHING; }
    static ONLINE_LEAGUE_INTERFACE &online() { return *online_league_interface(); }

    // A login the server accepts; its requests then forgotten.
    bool log_in()
    {
        // The reply has to be waiting before login sends its request.
        server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        const bool is_in = online().login("jim", "secret");
        // Done after the result is saved, so acts() starts out empty for the caller.
        server.reset();
        return is_in;
    }

    // The act numbers the server got since the last reset, in order.
    std::vector<std::string> acts()
    {
        // A request without an act adds an empty string, so the length still equals the number of
        // requests: act 126 followed by one without gives "126", "".
        std::vector<std::string> numbers;
        for (const FAKE_REQUEST &request : server.requests())
            numbers.push_back(request.count("act") ? request.at("act") : "");
        return numbers;
    }
    FAKE_REQUEST last_request()
    {
        // With no request yet the result is an empty one, on which count() is 0 but at() would
        // throw.
        const std::vector<FAKE_REQUEST> all = server.requests();
        return all.empty() ? FAKE_REQUEST() : all.back();
    }

    // Shown through msgbox or error_msgbox, or open on the dialog stack.
    static bool box_shown(const std::string &title, const std::string &text)
    {
        for (const ZEFT_SHOWN_BOX &box : shown_online_boxes())
            if (box.title == title && box.text == text)
                return true;
        // Boxes on the dialog stack need not have passed a presenter. The label is tested for null
        // before its text is read.
        for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
            if (auto *box = dynamic_cast<MESSAGE_BOX *>(dialog);
                box && box->get_title() == title && box->message_label() && box->message_label()->get_text() == text)
                return true;
        return false;
    }
    // The titles and texts, for a failure's message.
    static std::string boxes_text()
    {
        std::string all;
        for (const ZEFT_SHOWN_BOX &box : shown_online_boxes())
            all += "[" + box.title + "] " + box.text + "\n";
        for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
            if (auto *box = dynamic_cast<MESSAGE_BOX *>(dialog); box && box->message_label())
                all += std::string("open [") + box->get_title() + "] " + box->message_label()->get_text() + "\n";
        return all;
    }

    // The server is shared between tests, which is why SetUp resets it.
    FAKE_LEAGUE_SERVER &server = shared_fake_server();
};
