// online_session_fixture.h - the saved fixture league, the fake league
// server as the endpoint, and an interface of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "support/fake_league_server.h"
#include "support/saved_league.h"

// One server for the whole test program; each test starts it afresh.
inline FAKE_LEAGUE_SERVER &shared_fake_server()
{
    static FAKE_LEAGUE_SERVER server;
    return server;
}

inline void skip_retry_pause(int32_t) {}

// The process-wide interface made anew, talking to the fake server, and
// transfers retried without a pause; then all of it undone.
inline void use_fake_league_server(FAKE_LEAGUE_SERVER &server)
{
    HTTP_TRANSFER_HOOKS hooks;
    hooks.pause_ms = skip_retry_pause;
    set_http_transfer_hooks(hooks);
    create_online_services(0, nullptr);
    set_online_endpoint({server.host(), "/zeft/index.php", false});
}

inline void stop_using_fake_league_server()
{
    delete_online_services();
    set_online_endpoint({});
    reset_http_transfer_hooks();
}

class OnlineSessionFixture : public SavedLeagueFixture {
protected:
    OnlineSessionFixture()
    {
        EXPECT_TRUE(server.is_running());
        EXPECT_TRUE(server.reset());
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pause_ms = skip_retry_pause;
        set_http_transfer_hooks(hooks);
        set_online_endpoint({server.host(), "/zeft/index.php", false});
        interface = std::make_unique<ONLINE_LEAGUE_INTERFACE>();
    }
    ~OnlineSessionFixture() override
    {
        interface.reset();
        set_online_endpoint({});
        reset_http_transfer_hooks();
    }

    // A login the server accepts, its requests then forgotten.
    bool log_in()
    {
        server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        const bool is_in = interface->login("jim", "secret");
        server.reset();
        return is_in;
    }

    FAKE_LEAGUE_SERVER &server = shared_fake_server();
    std::unique_ptr<ONLINE_LEAGUE_INTERFACE> interface;
};
