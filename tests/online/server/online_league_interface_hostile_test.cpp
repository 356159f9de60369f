// online_league_interface_hostile_test.cpp - the league server's client
// against a server that fails or turns hostile: every way a login can go
// wrong ends, with its reason for the user, and nothing leaves the host.
#include "online/server/online_league_interface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "support/hostile_http_server.h"
#include "support/saved_league.h"

namespace {

void no_retry_pause(int32_t) {}

class HostileServerTest : public SavedLeagueFixture {
protected:
    HostileServerTest()
    {
        EXPECT_TRUE(server.is_running());
        EXPECT_TRUE(other_host.is_running());
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pause_ms = no_retry_pause;
        set_http_transfer_hooks(hooks);
        // The least time-out the setting allows: each wait ends within seconds.
        app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_LEAST_TIMEOUT_MS);
    }
    ~HostileServerTest() override
    {
        interface.reset();
        set_online_endpoint({});
        reset_http_transfer_hooks();
        app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_DEFAULT_TIMEOUT_MS);
    }

    // A fresh client whose league script is the server's case.
    void use_case(const std::string &script_path)
    {
        set_online_endpoint({server.host(), "/zeft/" + script_path, false});
        interface = std::make_unique<ONLINE_LEAGUE_INTERFACE>();
    }

    HOSTILE_HTTP_SERVER server;
    HOSTILE_HTTP_SERVER other_host;
    std::unique_ptr<ONLINE_LEAGUE_INTERFACE> interface;
};

// Each case: what the server does, the code and a piece of the text the
// login leaves, and how many requests the server saw (a time-out, a reply
// too large or a wrong one is not asked again).
TEST_F(HostileServerTest, EveryFailedLoginEndsWithItsReason)
{
    struct CASE {
        const char *script;
        int32_t code;
        const char *text;
        size_t requests;
    };
    const CASE cases[] = {
        {"silent/index.php", 2003, "the server did not answer within 1 second", 1},
        {"trickle/index.php", 2003, "1 second", 1},
        {"huge/1073741824/index.php", 2003, "the reply is larger than", 1},
        {"hugelength/1073741824/index.php", 2003, "the reply is larger than", 1},
        {"cut/index.php", 2003, "Could not load data page from server: ", 3},
        {"reset/index.php", 2003, "Could not load data page from server: ", 3},
        {"wrongtype/index.php", 2015, "Internal Error.", 1},
        {"error500/index.php", 2015, "Internal Error. (HTTP status 500)", 1},
    };
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.script);
        use_case(one.script);
        const size_t seen_before = server.requests().size();
        EXPECT_FALSE(interface->login("jim", "secret"));
        EXPECT_FALSE(interface->is_logged_in());
        EXPECT_EQ(interface->reply_code, one.code);
        EXPECT_NE(std::string(interface->reply_text.c_str()).find(one.text), std::string::npos)
            << interface->reply_text.c_str();
        EXPECT_EQ(server.requests().size() - seen_before, one.requests);
    }
}

// A post's values (the name, the password's hash, the login key) go to the
// configured host or nowhere: a redirect to another host is not followed.
TEST_F(HostileServerTest, ARedirectToAnotherHostSendsItNothing)
{
    for (const char *status : {"302", "307", "308"}) {
        SCOPED_TRACE(status);
        use_case(std::string("redirect") + status + "/" + other_host.host().substr(other_host.host().find(':') + 1)
                 + "/index.php");
        EXPECT_FALSE(interface->login("jim", "secret"));
        EXPECT_FALSE(interface->is_logged_in());
        EXPECT_EQ(interface->reply_code, 2003);
        EXPECT_NE(std::string(interface->reply_text.c_str()).find("another address"), std::string::npos)
            << interface->reply_text.c_str();
    }
    EXPECT_EQ(other_host.requests(), std::vector<std::string>{});
}

// A server that answers nothing to a client naming no User-Agent.
TEST_F(HostileServerTest, EveryRequestNamesItsUserAgent)
{
    use_case("agent/index.php");
    EXPECT_TRUE(interface->login("jim", "secret")) << interface->reply_text.c_str();
    const std::vector<std::string> requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().find(std::string("agent=") + HTTP_USER_AGENT), std::string::npos) << requests.back();
}

}   // namespace
