// page_server_test.cpp - the page server answering real loopback clients:
// dispatch, the reply's headers, "not found" answers, and requests it drops
// or refuses while it goes on serving.
#include "platform/page_server.h"

#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/loopback_client.h"
#include "support/test_home.h"

namespace {

std::string last_arguments;   // what the echo page saw

bool echo_page(char **names, char **values, int16_t count, char *body, int32_t *length)
{
    last_arguments.clear();
    for (int i = 0; i < count; ++i)
        last_arguments += std::string(names[i]) + "=" + (values[i] ? values[i] : "(none)") + ";";
    std::strcpy(body, "echo");
    *length = 4;
    return true;
}

bool refusing_page(char **, char **, int16_t, char *, int32_t *)
{
    return false;
}

bool picture_page(char **, char **, int16_t, char *body, int32_t *length)
{
    std::memcpy(body, "\xFF\xD8pic", 5);
    *length = 5;
    return true;
}

bool named_site_page(char **, char **, int16_t, char *body, int32_t *length)
{
    std::strcpy(body, "named");
    *length = 5;
    return true;
}

class PageServerTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        init_page_server();
        port = free_loopback_port();
        ASSERT_TRUE(open_local_listeners(page_server()->connections.get(), port));
        add_server_page("text/html", "/echo", echo_page);
        add_server_page("image/jpg", "pic.jpg", refusing_page);   // tried first, declines
        add_server_page("image/jpg", "pic.jpg", picture_page);
    }
    void TearDown() override { stop_page_server(); }

    std::string ask(LOOPBACK_CLIENT &client, const std::string &request)
    {
        EXPECT_TRUE(client.send_text(request));
        return client.read_reply(serve_page_requests);
    }

    static std::string get(const std::string &target, const std::string &accept = "*/*",
                           const std::string &host = "127.0.0.1:8008")
    {
        return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: test\r\nAccept: "
               + accept + "\r\n\r\n";
    }

    int32_t port = 0;
};

} // namespace

TEST_F(PageServerTest, AnswersAPageWithItsArgumentsAndNoCacheHeaders)
{
    LOOPBACK_CLIENT client(port);
    const std::string reply = ask(client, get("/ECHO?120,45"));
    EXPECT_EQ(reply.substr(0, 17), "HTTP/1.1 200 OK\r\n");
    EXPECT_EQ(reply_header(reply, "Content-Type"), "text/html");
    EXPECT_EQ(reply_header(reply, "Content-Length"), "4");
    EXPECT_EQ(reply_header(reply, "Cache-Control"), "no-cache, must-revalidate");
    EXPECT_EQ(reply_header(reply, "Pragma"), "no-cache");
    EXPECT_FALSE(reply_header(reply, "Expires").empty());
    EXPECT_TRUE(reply_header(reply, "Accept-Ranges").empty());
    EXPECT_EQ(reply_body(reply), "echo");
    EXPECT_EQ(last_arguments, "120,45=(none);");

    // The connection stays open for the next request; POST passes its body.
    const std::string post = "POST /echo HTTP/1.1\r\nHost: h\r\nUser-Agent: u\r\nAccept: */*\r\n\r\n"
                             "a=1&b=x%26y";
    EXPECT_EQ(reply_body(ask(client, post)), "echo");
    EXPECT_EQ(last_arguments, "a=1;b=x&y;");
}

TEST_F(PageServerTest, PicturesCarryAcceptRangesAfterADecliningPage)
{
    LOOPBACK_CLIENT client(port);
    const std::string reply = ask(client, get("/pic.jpg"));
    EXPECT_EQ(reply.substr(0, 17), "HTTP/1.1 200 OK\r\n");
    EXPECT_NE(reply.find("Content-Type: image/jpg\r\nAccept-Ranges: bytes\r\n\r\n"), std::string::npos);
    EXPECT_EQ(reply_body(reply), std::string("\xFF\xD8pic", 5));
}

TEST_F(PageServerTest, NotFoundAnswersForHtmlAndWmlClients)
{
    LOOPBACK_CLIENT client(port);
    std::string reply = ask(client, get("/nothing", "text/vnd.wap.wml, */*"));
    EXPECT_EQ(reply.substr(0, 24), "HTTP/1.1 404 Not Found\r\n");
    EXPECT_EQ(reply_header(reply, "Content-Type"), "text/vnd.wap.wml");
    EXPECT_TRUE(reply_header(reply, "Cache-Control").empty());
    EXPECT_NE(reply.find("<wml>"), std::string::npos);
    EXPECT_NE(reply.find("\"nothing\" was not found on this server."), std::string::npos);

    // The client's path is shown as text, never as markup.
    reply = ask(client, get("/%3Cscript%3Ex"));
    EXPECT_EQ(reply_header(reply, "Content-Type"), "text/html");
    EXPECT_NE(reply.find("\"&lt;script&gt;x\" was not found"), std::string::npos);
    EXPECT_EQ(reply.find("<script>"), std::string::npos);
}

TEST_F(PageServerTest, ANamedSiteIsFoundByTheHostWithoutItsPort)
{
    SERVER_SITE *site = find_server_site("games.example", true);
    auto page = std::make_unique<SERVER_PAGE>();
    page->name = "echo";
    page->mime_type = "text/plain";
    page->handler = named_site_page;
    site->pages.push_back(std::move(page));
    EXPECT_EQ(find_server_site("other.example", false), find_server_site(nullptr, false));

    LOOPBACK_CLIENT client(port);
    EXPECT_EQ(reply_body(ask(client, get("/echo", "*/*", "games.example:8008"))), "named");
    EXPECT_EQ(reply_body(ask(client, get("/echo", "*/*", "other.example"))), "echo");
}

TEST_F(PageServerTest, DroppedRequestsGetNoAnswerAndTheServerGoesOn)
{
    LOOPBACK_CLIENT client(port);
    ASSERT_TRUE(client.send_text("GET /echo HTTP/1.1\r\nHost: h\r\nAccept: */*\r\n\r\n"));
    EXPECT_EQ(client.read_reply(serve_page_requests, 20), "");
    ASSERT_TRUE(client.send_text("\x01\x02garbage\r\n\r\n"));
    EXPECT_EQ(client.read_reply(serve_page_requests, 20), "");
    EXPECT_EQ(reply_body(ask(client, get("/echo"))), "echo");
}

TEST_F(PageServerTest, ARequestInPiecesIsAnsweredOnceWhole)
{
    LOOPBACK_CLIENT client(port);
    const std::string request = get("/echo?k=v");
    ASSERT_TRUE(client.send_text(request.substr(0, 20)));
    EXPECT_EQ(client.read_reply(serve_page_requests, 10), "");
    EXPECT_EQ(reply_body(ask(client, request.substr(20))), "echo");
    EXPECT_EQ(last_arguments, "k=v;");
}

TEST_F(PageServerTest, AnOverlongRequestIsRefusedAndClosed)
{
    LOOPBACK_CLIENT client(port);
    // A request that never ends its headers, longer than the request buffer.
    const std::string request = "GET /echo?" + std::string(PAGE_REQUEST_BUFFER_SIZE + 10, 'x');
    // Both sides run without waiting: the client pushes what the socket
    // takes, the server takes one piece per turn.
    std::string reply;
    size_t sent = 0;
    for (int turn = 0; turn < 200000 && reply.find("\r\n\r\n") == std::string::npos; ++turn) {
        if (sent < request.size()) {
            const ssize_t count = send(client.descriptor(), request.data() + sent,
                                       request.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count > 0)
                sent += size_t(count);
        }
        serve_page_requests();
        char buffer[4096];
        const ssize_t count = recv(client.descriptor(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0)
            reply.append(buffer, size_t(count));
    }
    EXPECT_EQ(reply.substr(0, 37), "HTTP/1.1 413 Request Entity Too Large");
    EXPECT_TRUE(client.sees_close(serve_page_requests));
    EXPECT_EQ(page_server()->connections->connections[0].socket, -1);

    LOOPBACK_CLIENT next(port);   // the slot is free for the next client
    EXPECT_EQ(reply_body(ask(next, get("/echo"))), "echo");
}

TEST_F(PageServerTest, ASilentClientLosesItsSlotAtTheHeadDeadline)
{
    LOOPBACK_CLIENT silent(port);
    EXPECT_FALSE(silent.sees_close(serve_page_requests, 5));   // within the deadline
    page_server()->head_deadline_ms = 0;
    EXPECT_TRUE(silent.sees_close(serve_page_requests));
    page_server()->head_deadline_ms = PAGE_SERVER_HEAD_DEADLINE_MS;
    LOOPBACK_CLIENT next(port);
    EXPECT_EQ(reply_body(ask(next, get("/echo"))), "echo");
}

// A client that trickles its request a byte at a time holds one slot, not
// the server: the others are answered meanwhile, and at the head's one
// deadline (bytes arriving do not move it) every trickler is closed, so a
// client waiting behind full slots is answered too. The deadline is the
// server's; the test only waits, generously, for what must follow it.
TEST_F(PageServerTest, TricklingClientsLoseTheirSlotsAtTheDeadlineAndTheOthersAreAnswered)
{
    page_server()->head_deadline_ms = 300;
    const size_t slots = size_t(page_server()->connections->connection_slot_count());
    ASSERT_GT(slots, 1u);
    std::vector<std::unique_ptr<LOOPBACK_CLIENT>> tricklers;
    const auto trickle = [&] {
        for (const auto &trickler : tricklers)
            trickler->send_text("G");
        serve_page_requests();
    };
    tricklers.push_back(std::make_unique<LOOPBACK_CLIENT>(port));
    trickle();
    LOOPBACK_CLIENT beside(port);
    EXPECT_TRUE(beside.send_text(get("/echo")));
    EXPECT_EQ(reply_body(beside.read_reply(trickle)), "echo");

    while (tricklers.size() < slots)
        tricklers.push_back(std::make_unique<LOOPBACK_CLIENT>(port));
    trickle();
    LOOPBACK_CLIENT waiting(port);   // every slot is held: it waits in the backlog
    EXPECT_TRUE(waiting.send_text(get("/echo")));
    EXPECT_EQ(reply_body(waiting.read_reply(trickle, 4000)), "echo");
    for (const auto &trickler : tricklers)
        EXPECT_TRUE(trickler->sees_close(serve_page_requests, 4000));
}
