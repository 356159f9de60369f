// loopback_client.cpp - the loopback test client.
#include "support/loopback_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// Lets a test play both sides of an HTTP exchange: a blocking socket sends the request, and
// between short polls of it the caller's turn function gives the server its chance to run. Replies
// are gathered as raw text, headers and body together, and cut apart afterwards. The reading loop
// uses the same header lookup to tell when the body is whole.
int32_t free_loopback_port()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int32_t port = 0;
    if (bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

LOOPBACK_CLIENT::LOOPBACK_CLIENT(int32_t port)
{
    socket_cell = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect leaves -1, which is_connected() reports and the destructor skips.
    if (connect(socket_cell, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        close(socket_cell);
        socket_cell = -1;
    }
}

LOOPBACK_CLIENT::~LOOPBACK_CLIENT()
{
    if (socket_cell != -1)
        close(socket_cell);
}

bool LOOPBACK_CLIENT::send_text(const std::string &text)
{
    size_t sent = 0;
    while (sent < text.size()) {
        // One send may take only part of the text, so the loop goes on from sent. MSG_NOSIGNAL
        // turns a closed peer into an error return instead of a SIGPIPE that would end the test
        // program.
        const ssize_t count = send(socket_cell, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += size_t(count);
    }
    return true;
}

namespace {

bool reply_is_whole(const std::string &reply)
{
    const size_t head_end = reply.find("\r\n\r\n");
    if (head_end == std::string::npos)
        return false;
    const std::string length = reply_header(reply, "Content-Length");
    // The 4 is the blank line's bytes: with head_end 40, a reply of 54 bytes holds a body of 10.
    // Without a Content-Length no reply counts as whole, and reading ends at the close or the last
    // turn.
    return !length.empty() && reply.size() - head_end - 4 >= size_t(std::atol(length.c_str()));
}

} // namespace

std::string LOOPBACK_CLIENT::read_reply(const std::function<void()> &turn, int turns)
{
    std::string reply;
    for (int i = 0; i < turns && !reply_is_whole(reply); ++i) {
        turn();
        pollfd readable{socket_cell, POLLIN, 0};
        // Drains the socket until 5 ms pass with nothing new, then the server gets its next turn.
        while (poll(&readable, 1, 5) > 0) {
            char buffer[65536];
            const ssize_t count = recv(socket_cell, buffer, sizeof buffer, 0);
            if (count <= 0)
                return reply;
            reply.append(buffer, size_t(count));
        }
    }
    return reply;
}

bool LOOPBACK_CLIENT::sees_close(const std::function<void()> &turn, int turns)
{
    for (int i = 0; i < turns; ++i) {
        turn();
        pollfd readable{socket_cell, POLLIN, 0};
        while (poll(&readable, 1, 5) > 0) {
            char buffer[65536];
            if (recv(socket_cell, buffer, sizeof buffer, 0) <= 0)
                return true;
        }
    }
    return false;
}

std::string reply_body(const std::string &reply)
{
    const size_t head_end = reply.find("\r\n\r\n");
    return head_end == std::string::npos ? std::string() : reply.substr(head_end + 4);
}

std::string reply_header(const std::string &reply, const std::string &name)
{
    const std::string head = reply.substr(0, reply.find("\r\n\r\n"));
    const size_t at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return std::string();
    // Skips the line end, the name and ": ". After "HTTP/1.0 200 OK" a Content-Length line is
    // found at 15, so its value starts at 15 + 14 + 4 = 33.
    const size_t start = at + name.size() + 4;
    // The last header has no line end left in head; find then gives npos and substr runs to the
    // end.
    return head.substr(start, head.find("\r\n", start) - start);
}

std::string loopback_get(int32_t port, const std::string &path)
{
    LOOPBACK_CLIENT client(port);
    if (!client.is_connected()
        || !client.send_text("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"))
        return "";
    // The turn only waits, so the server must run elsewhere; 6000 quiet turns last about a minute.
    return client.read_reply([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, 6000);
}
