// online_league_interface_test.cpp - the login session, the request of an
// act and what a reply must look like, against the fake league server.
#include "online/server/online_league_interface.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "online/server/password_hash.h"
#include "support/file_contents.h"
#include "support/online_session_fixture.h"
#include "utilities/program_log.h"

namespace {

// Drives one league client against a fake server and checks both ends: what the client sent, read
// back from the server's record, and what it left in its reply code, reply text and session
// fields. A test queues its replies before the call that consumes them, since the client asks and
// reads within that one call. The later tests go past the wire to the error table, the log text
// and the stored login. The hash below is written out rather than computed, so a fault in the
// client's own hashing cannot hide itself.
constexpr const char *SECRET_HASH = "e53e230f35ee1f058832fec639bce320e95a6ebf";   // SHA-1 of "secret"

// Reduces the server's record to the act numbers in the order they came, so one compare checks
// both which requests were sent and their order. A request without an act still takes its place,
// as "?".
std::vector<std::string> acts_of(const std::vector<FAKE_REQUEST> &requests)
{
    std::vector<std::string> acts;
    for (const FAKE_REQUEST &request : requests)
        acts.push_back(request.count("act") ? request.at("act") : "?");
    return acts;
}

using OnlineLeagueInterfaceTest = OnlineSessionFixture;

TEST_F(OnlineLeagueInterfaceTest, LoginSendsNameHashAndKeyThenActsCarryTheSession)
{
    ASSERT_TRUE(server.set_password("secret"));
    // Only the login gets a queued reply; the listing after it must succeed on what the fake
    // server answers by itself.
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\" sessionkey=\"sk41\"/>")));
    ASSERT_TRUE(interface->login("jim", "secret"));
    EXPECT_TRUE(interface->is_logged_in());
    EXPECT_TRUE(interface->list_team_data());

    const std::vector<FAKE_REQUEST> requests = server.requests();
    // An ASSERT, because requests[0] and requests[1] are read below and a shorter list would be
    // indexed past its end.
    ASSERT_EQ(acts_of(requests), (std::vector<std::string>{"1", "120"}));
    const FAKE_REQUEST &login = requests[0];
    EXPECT_EQ(login.at("path"), "/zeft/index.php");
    EXPECT_EQ(login.at("v"), "13");
    EXPECT_EQ(login.at("b"), "37");
    EXPECT_EQ(login.at("v1"), "jim");
    EXPECT_EQ(login.at("v2"), SECRET_HASH);
    EXPECT_EQ(login.at("hash_ok"), "1");
    // The key is taken from the request, not from a constant: the test fixes its form, ten letters
    // or digits, and then that later requests repeat the same one as lkey.
    const std::string key = login.at("v3");
    ASSERT_EQ(key.size(), 10u);
    // The cast matters because isalnum is undefined for a negative char other than EOF.
    for (const char c : key)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << key;
    // No session exists yet when the login goes out, so it must not name one.
    EXPECT_EQ(login.count("sid"), 0u);
    const FAKE_REQUEST &listing = requests[1];
    EXPECT_EQ(listing.at("sid"), "41");
    EXPECT_EQ(listing.at("skey"), "sk41");
    EXPECT_EQ(listing.at("lkey"), key);
    EXPECT_STREQ(interface->url(true), ("/zeft/index.php?v=13&b=37&sid=41&skey=sk41&lkey=" + key + "&act=").c_str());
}

// Each case: the replies queued, then one login; what it returns, the
// codes left and the acts the server saw.
TEST_F(OnlineLeagueInterfaceTest, LoginOutcomes)
{
    struct CASE {
        const char *name;
        std::vector<std::string> replies;
        bool is_in;
        int32_t code;
        std::vector<std::string> acts;
        // The one message box expected, or nullptr when the login must end without any.
        const char *box;
    };
    // A false login does not imply an error code: session 0 is refused with code 0. A body that is
    // empty or only white space gives 2016, one that is not the expected XML gives 2015 and a box.
    // Keep a 2015 case last, because the check after the loop reads the text left by the last
    // client.
    const std::vector<CASE> cases = {
        {"server error 5", {fake_reply("<ERROR code=\"5\" text=\"Wrong password\"/>")}, false, 5, {"1"}, nullptr},
        {"session 0", {fake_reply("<SUCCESS sessionid=\"0\" sessionkey=\"k\"/>")}, false, 0, {"1"}, nullptr},
        {"empty body", {""}, false, 2016, {"1"}, nullptr},
        {"blank body", {" \r\n\t "}, false, 2016, {"1"}, nullptr},
        {"upper-case declaration",
         {"<?XML VERSION=\"1.0\" ENCODING=\"iso-8859-1\"?><r><SUCCESS sessionid=\"2\" sessionkey=\"k\"/></r>"},
         true, 0, {"1"}, nullptr},
        {"blank lines first", {"\n\n  " + fake_reply("<SUCCESS sessionid=\"2\" sessionkey=\"k\"/>")}, true, 0, {"1"},
         nullptr},
        {"single quotes",
         {"<?xml version='1.0' encoding='ISO-8859-1'?><r><SUCCESS sessionid=\"2\" sessionkey=\"k\"/></r>"}, false, 2015,
         {"1"}, "The online league server sent an error message: Internal Error."},
        {"other encoding",
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><SUCCESS sessionid=\"2\" sessionkey=\"k\"/></r>"}, false, 2015,
         {"1"}, "The online league server sent an error message: Internal Error."},
        {"not XML", {"<html>Server down</html>"}, false, 2015, {"1"},
         "The online league server sent an error message: Internal Error."},
    };
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.name);
        // A client still logged in from the case before would send a logout first, and the acts
        // would read 11, 1 instead of 1.
        interface = std::make_unique<ONLINE_LEAGUE_INTERFACE>();
        ASSERT_TRUE(server.reset());
        saved_league::boxes_seen.clear();
        for (const std::string &reply : one.replies)
            ASSERT_TRUE(server.queue_reply(reply));
        EXPECT_EQ(interface->login("jim", "secret"), one.is_in);
        EXPECT_EQ(interface->is_logged_in(), one.is_in);
        EXPECT_EQ(interface->reply_code, one.code);
        EXPECT_EQ(acts_of(server.requests()), one.acts);
        if (one.box)
            EXPECT_EQ(saved_league::boxes_seen, std::vector<std::string>{one.box});
        else
            EXPECT_TRUE(saved_league::boxes_seen.empty());
    }
    // A reply refused is refused with a text the dialogs can show.
    EXPECT_STREQ(interface->reply_text.c_str(), "The online league server sent an error message: Internal Error.");
}

// The server's own code and wording reach the caller unchanged, with no text of the client's put
// in their place.
TEST_F(OnlineLeagueInterfaceTest, ServerErrorTextStaysForTheCaller)
{
    ASSERT_TRUE(server.queue_reply(fake_reply("<ERROR code=\"5\" text=\"Wrong password\"/>")));
    EXPECT_FALSE(interface->login("jim", "bad"));
    EXPECT_EQ(interface->reply_code, 5);
    EXPECT_STREQ(interface->reply_text.c_str(), "Wrong password");
}

TEST_F(OnlineLeagueInterfaceTest, SecondLoginEndsTheFirstSessionFirst)
{
    ASSERT_TRUE(log_in());
    // Replies are queued in the order of the requests: this one answers the logout, the next one
    // the new login.
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS/>")));
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"42\" sessionkey=\"sk42\"/>")));
    ASSERT_TRUE(interface->login("jim", "secret"));
    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(acts_of(requests), (std::vector<std::string>{"11", "1"}));
    // The logout still carries the old session's number, so it must be built before the new login
    // replaces it.
    EXPECT_EQ(requests[0].at("sid"), "41");
    EXPECT_EQ(interface->session_id, 42);
}

// The refusal is made in the client: code 2004 and its text are set while the server sees no
// request.
TEST_F(OnlineLeagueInterfaceTest, ActsAboveTenNeedTheLoginAndSendNothingWithout)
{
    EXPECT_FALSE(interface->list_team_data());
    EXPECT_EQ(interface->reply_code, 2004);
    EXPECT_STREQ(interface->reply_text.c_str(), "You need to log in to the online league server first");
    EXPECT_TRUE(server.requests().empty());

    ASSERT_TRUE(log_in());
    // A session number of 0 in the reply to an ordinary act ends the session. The first listing
    // below reaches the server and loses the login, the second is refused locally, hence two calls
    // but one request.
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"0\"/>")));
    EXPECT_FALSE(interface->list_team_data());
    EXPECT_FALSE(interface->list_team_data());
    EXPECT_EQ(interface->reply_code, 2004);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(OnlineLeagueInterfaceTest, LogoutEndsTheSessionForGood)
{
    ASSERT_TRUE(log_in());
    EXPECT_TRUE(interface->logout());
    EXPECT_FALSE(interface->is_logged_in());
    EXPECT_EQ(acts_of(server.requests()), std::vector<std::string>{"11"});
    // Filling in the number and key by hand must not revive the session: being logged in rests on
    // more than these two fields.
    interface->session_id = 41;   // a stray reply
    interface->session_key.set("sk41");
    EXPECT_FALSE(interface->is_logged_in());
    EXPECT_FALSE(interface->logout());
}

TEST_F(OnlineLeagueInterfaceTest, WithoutAServerNothingIsSent)
{
    // The client already exists here, so this also shows that a change of endpoint reaches a
    // client made earlier.
    set_online_endpoint({"", "/zeft/index.php", false});
    EXPECT_FALSE(interface->login("jim", "secret"));
    EXPECT_EQ(interface->reply_code, 2001);
    EXPECT_TRUE(server.requests().empty());
}

// The match ignores letter case, and the reply text becomes the table's wording, not the caller's:
// the second text gains a full stop. An unknown text gives 9998. An empty one returns -1 and
// leaves the earlier code standing, so 9998 is still there at the end.
TEST_F(OnlineLeagueInterfaceTest, ErrorTextsMapToTheirCodes)
{
    EXPECT_EQ(interface->report_error("could not load page from server"), 2003);
    EXPECT_STREQ(interface->reply_text.c_str(), "Could not load data page from server");
    EXPECT_EQ(interface->report_error("No GM request found for this user name"), 3003);
    EXPECT_STREQ(interface->reply_text.c_str(), "No GM request found for this user name.");
    EXPECT_EQ(interface->report_error("something new"), 9998);
    EXPECT_STREQ(interface->reply_text.c_str(), "!!!UNKNOWNERROR!!!");
    EXPECT_EQ(interface->report_error(""), -1);
    EXPECT_EQ(interface->reply_code, 9998);
}

TEST_F(OnlineLeagueInterfaceTest, TheLogOfAWholeSessionHoldsNoSecret)
{
    // Gives the league a key and a name of its own, so that these too would be found if a request
    // or the log wrote them out.
    league.world->online_world_id = 7;
    league.world->online_world_key.set("WorldKey20Characters");
    league.world->online_world_name.set("ServerKeyDb");
    set_logging_switch(true);
    // The log may already hold text from earlier, so only what is added after this point is
    // searched.
    const int32_t start = get_pending_log_text().length();
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\" sessionkey=\"sk41secret\"/>")));
    ASSERT_TRUE(interface->login("jim", "pa55word"));
    // The login makes this key itself, so the test has to copy it to know what to search for.
    const std::string login_key = interface->login_key.c_str();
    // Brings a secret in from the server's side, so replies are covered as well as requests.
    ASSERT_TRUE(server.queue_reply(fake_reply("<NEWWORLD id=\"8\" keydb=\"NewKeyDb\"/><ERROR code=\"1\"/>")));
    // The results of these three calls do not matter; they are made for the lines they log.
    interface->list_team_data();
    interface->create_account("jim", "Jim", "Smith", "jim@example.org", "n3wpass");
    interface->change_account("jim", "Jim", "Smith", "pa55word", "n3wpass");
    EXPECT_TRUE(interface->logout());
    const std::string log = get_pending_log_text().substring(start).c_str();
    set_logging_switch(false);

    // The hashes count as secrets too, since the hash is what a login sends in place of the
    // password.
    VOND_STRING old_hash;
    VOND_STRING new_hash;
    sha1_hex_string("pa55word", &old_hash);
    sha1_hex_string("n3wpass", &new_hash);
    for (const std::string &secret : {std::string("pa55word"), std::string("n3wpass"), std::string(old_hash.c_str()),
                                      std::string(new_hash.c_str()), std::string("sk41secret"), login_key,
                                      std::string("NewKeyDb"), std::string("WorldKey20Characters"),
                                      std::string("ServerKeyDb")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos);
    }
    // Without these two checks an empty log would pass every search above. They show that the
    // session was logged, with plain values readable and the key masked.
    EXPECT_NE(log.find("param #1: v1 = 'jim'"), std::string::npos);
    EXPECT_NE(log.find("skey=********"), std::string::npos);
}

TEST_F(OnlineLeagueInterfaceTest, RememberedLoginRoundTripsWithoutClearText)
{
    ASSERT_TRUE(interface->save_online_settings("Pa55-word", "jim.smith", true, true));
    // A second client does the reading, so the values can only come from the stored setting and
    // not from the writer's fields.
    ONLINE_LEAGUE_INTERFACE reader;
    ASSERT_TRUE(reader.load_online_settings());
    EXPECT_STREQ(reader.remembered_user.c_str(), "jim.smith");
    EXPECT_STREQ(reader.remembered_password.c_str(), "Pa55-word");
    EXPECT_TRUE(reader.save_password);
    EXPECT_TRUE(reader.auto_login);
    const std::string stored = file_text(app_settings_folder().native_path("app.cfg"));
    // Finding the setting's name first gives the two searches below their meaning: the file was
    // written and does hold the login.
    EXPECT_NE(stored.find("online_settings"), std::string::npos);
    EXPECT_EQ(stored.find("jim.smith"), std::string::npos);
    EXPECT_EQ(stored.find("Pa55-word"), std::string::npos);

    // The password is passed but not to be remembered, so it must come back empty, replacing the
    // one the reader holds, while the name is kept.
    ASSERT_TRUE(interface->save_online_settings("Pa55-word", "amy", false, false));
    ASSERT_TRUE(reader.load_online_settings());
    EXPECT_STREQ(reader.remembered_user.c_str(), "amy");
    EXPECT_STREQ(reader.remembered_password.c_str(), "");
    EXPECT_FALSE(reader.auto_login);

    EXPECT_FALSE(interface->save_online_settings(nullptr, "amy", false, false));
    // A name of 70 characters is refused, not cut short.
    EXPECT_FALSE(interface->save_online_settings("x", std::string(70, 'a').c_str(), false, false));
    app_state.config.set_text_for_run(ONLINE_SETTINGS_KEY, "00ff");
    // A stored value that cannot be read must also clear what the reader held: the name was "amy"
    // until here.
    EXPECT_FALSE(reader.load_online_settings());
    EXPECT_TRUE(reader.remembered_user.is_empty());
}

}   // namespace
