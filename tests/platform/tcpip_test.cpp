// tcpip_test.cpp - the TCP layer on loopback: listeners, the one connection
// slot, sending, addresses, and the case-blind text search.
#include "platform/tcpip.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/find_text.h"
#include "support/loopback_client.h"
#include "support/wait_until.h"

namespace {

// Accepts until the client's connection arrives (it may lag a moment).
bool accept_soon(TCPIP *tcp, int16_t *slot)
{
    // Tries again every 5 ms until a connection is taken or EVENT_LIMIT runs out, and returns
    // false in that case. The slot number is written through the pointer.
    return wait_until([&] { return accept_connection(tcp, slot, nullptr); }, EVENT_LIMIT,
                      std::chrono::milliseconds(5));
}

// Asks the system what the socket is really bound to instead of trusting the request. On failure
// the text is empty and the port untouched. The port is turned to host order, while the address
// stays in network order, as address_text takes it.
std::string bound_address(int socket_cell, int32_t *port)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_cell, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return "";
    *port = ntohs(address.sin_port);
    return address_text(address.sin_addr.s_addr);
}

} // namespace

TEST(FindTextIgnoreCase, FindsTheFirstPlaceInAnyCase)
{
    struct CASE {
        const char *text;
        const char *pattern;
        int expected;   // offset, -1 for none
    };
    // An empty pattern finds nothing, unlike with strstr. In "aaab" the match for "aab" fails at
    // offset 0 on its third letter and must start again at 1, not after the letters already
    // compared.
    const CASE cases[] = {
        {"xGeT", "get", 1}, {"aAB", "ab", 1}, {"abc", "", -1}, {"abc", "abcd", -1},
        {"", "a", -1},      {"User-agent: x", "USER-AGENT:", 0}, {"aaab", "aab", 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        const char *found = find_text_ignore_case(c.text, c.pattern);
        EXPECT_EQ(found ? int(found - c.text) : -1, c.expected);
    }
    EXPECT_EQ(find_text_ignore_case(static_cast<const char *>(nullptr), "a"), nullptr);
}

TEST(TcpAddresses, DottedTextsAndTheirBytes)
{
    const uint32_t address = resolve_address("10.0.0.1");
    unsigned char bytes[4];
    // Compares the bytes as they lie in memory, so the check for network order holds whatever the
    // byte order of the machine.
    std::memcpy(bytes, &address, 4);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_STREQ(address_text(address), "10.0.0.1");
    // 0 is the answer for no address, so an empty or null name needs no separate error.
    EXPECT_EQ(resolve_address(""), 0u);
    EXPECT_EQ(resolve_address(nullptr), 0u);
    EXPECT_STREQ(host_address_text(nullptr), "");
}

TEST(TcpListeners, LoopbackOnlyUnlessAddressesAreNamed)
{
    const int32_t port = free_loopback_port();
    TCPIP tcp(2, 0);
    ASSERT_TRUE(open_local_listeners(&tcp, port));
    ASSERT_EQ(tcp.listen_groups[0].sockets.size(), 1u);
    int32_t bound_port = 0;
    EXPECT_EQ(bound_address(tcp.listen_groups[0].sockets[0], &bound_port), "127.0.0.1");
    EXPECT_EQ(bound_port, port);

    // A named loopback address is not opened twice; the second group takes it.
    const int32_t other_port = free_loopback_port();
    ASSERT_TRUE(open_local_listeners(&tcp, other_port, "127.0.0.1, 127.0.0.1"));
    EXPECT_EQ(tcp.listen_groups[1].sockets.size(), 1u);
    // The port is free, so the refusal comes from both groups being taken.
    EXPECT_FALSE(open_local_listeners(&tcp, free_loopback_port()));   // no free group

    close_listeners(&tcp);
    EXPECT_TRUE(tcp.listen_groups[0].is_free());
}

TEST(TcpListeners, AnUnresolvableNameBindsNothingAndSaysSo)
{
    const int32_t port = free_loopback_port();
    TCPIP tcp(2, 0);
    // Starts at a value that is not -1, so the check below shows that the failed call itself wrote
    // it.
    int cell = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(open_socket(TCP_LISTEN, "no-such-host.invalid", port, &tcp, &cell));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(cell, -1);
    EXPECT_NE(error.find("\"no-such-host.invalid\" cannot be resolved"), std::string::npos) << error;
    // Nothing listens on any address at that port.
    LOOPBACK_CLIENT client(port);
    EXPECT_FALSE(client.is_connected());

    // In a listener list the name is passed over; loopback alone opens.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(open_local_listeners(&tcp, port, "no-such-host.invalid"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no-such-host.invalid"), std::string::npos);
    const std::vector<int> &sockets = tcp.listen_groups[0].sockets;
    // The unresolved name keeps its place in the list as -1 and loopback follows it, so code that
    // walks the sockets has to expect closed entries.
    ASSERT_EQ(sockets.size(), 2u);
    EXPECT_EQ(sockets[0], -1);
    int32_t bound_port = 0;
    EXPECT_EQ(bound_address(sockets[1], &bound_port), "127.0.0.1");
    EXPECT_EQ(resolve_address("no-such-host.invalid"), 0u);
}

TEST(TcpListeners, APortInUseOpensNothing)
{
    const int32_t port = free_loopback_port();
    TCPIP first(1, 0);
    ASSERT_TRUE(open_local_listeners(&first, port));
    TCPIP second(1, 0);
    EXPECT_FALSE(open_local_listeners(&second, port));
    // The failed open leaves the group free, so it can be used for another port.
    EXPECT_TRUE(second.listen_groups[0].is_free());
}

TEST(TcpConnections, ASecondClientIsClosedWhileTheSlotIsBusy)
{
    const int32_t port = free_loopback_port();
    TCPIP tcp(1, 0);
    ASSERT_TRUE(open_local_listeners(&tcp, port));
    LOOPBACK_CLIENT first(port);
    ASSERT_TRUE(first.is_connected());
    int16_t slot = -1;
    ASSERT_TRUE(accept_soon(&tcp, &slot));
    EXPECT_EQ(slot, 0);

    LOOPBACK_CLIENT second(port);
    // The system completes the handshake while the connection waits in the listen queue, so the
    // second client counts as connected before anything is accepted.
    ASSERT_TRUE(second.is_connected());
    // The refusal happens inside accept_connection, so that has to run while the client waits for
    // its close.
    EXPECT_TRUE(second.sees_close([&] { accept_connection(&tcp, nullptr, nullptr); }));

    // The first client is still served.
    ASSERT_TRUE(first.send_text("ping"));
    char buffer[16];
    int32_t received = 0;
    // 0 means nothing has arrived yet, so the wait ends on a byte count or on -1 for a closed
    // connection.
    wait_until([&] { return (received = receive_available(0, &tcp, buffer, sizeof buffer)) != 0; }, EVENT_LIMIT,
               std::chrono::milliseconds(2));
    // A negative result would become a huge size_t, so it is turned into an empty text that fails
    // the comparison.
    EXPECT_EQ(std::string(buffer, size_t(received > 0 ? received : 0)), "ping");
}

TEST(TcpConnections, SendAllChecksItsArgumentsAndGivesUpOnAClosedPeer)
{
    const int32_t port = free_loopback_port();
    TCPIP tcp(1, 0);
    ASSERT_TRUE(open_local_listeners(&tcp, port));
    const char data[] = "x";
    EXPECT_EQ(send_all(0, &tcp, data, 1), SEND_ALL_BAD_ARGUMENT);   // free slot
    {
        // Lives in its own block, so the client is destroyed before the large send below.
        LOOPBACK_CLIENT client(port);
        int16_t slot = -1;
        ASSERT_TRUE(accept_soon(&tcp, &slot));
        EXPECT_EQ(send_all(slot, &tcp, data, 0), SEND_ALL_BAD_ARGUMENT);
        EXPECT_EQ(send_all(slot, &tcp, nullptr, 1), SEND_ALL_BAD_ARGUMENT);
        EXPECT_EQ(send_all(5, &tcp, data, 1), SEND_ALL_BAD_ARGUMENT);
        EXPECT_EQ(send_all(slot, &tcp, data, 1), 1);
    }
    // The client is gone: a large block fails and frees the slot.
    const std::vector<char> block(4 << 20, 'b');
    EXPECT_EQ(send_all(0, &tcp, block.data(), int32_t(block.size())), SEND_ALL_FAILED);
    // A socket of -1 marks the slot as free for the next client.
    EXPECT_EQ(tcp.connections[0].socket, -1);
}

TEST(TcpConnections, ReceiveSeesAnOrderlyClose)
{
    const int32_t port = free_loopback_port();
    TCPIP tcp(1, 0);
    ASSERT_TRUE(open_local_listeners(&tcp, port));
    {
        LOOPBACK_CLIENT client(port);
        int16_t slot = -1;
        ASSERT_TRUE(accept_soon(&tcp, &slot));
        char buffer[8];
        // The client is still connected but silent, which gives 0. This must stay distinct from
        // the close below.
        EXPECT_EQ(receive_available(slot, &tcp, buffer, sizeof buffer), 0);   // nothing yet
    }
    char buffer[8];
    int32_t result = 0;
    wait_until([&] { return (result = receive_available(0, &tcp, buffer, sizeof buffer)) != 0; }, EVENT_LIMIT,
               std::chrono::milliseconds(2));
    // Plain recv reports an orderly close as 0, but here 0 already means no data yet, so the close
    // comes back as -1 and the slot is freed with it.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(tcp.connections[0].socket, -1);
}
