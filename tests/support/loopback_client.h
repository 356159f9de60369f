// loopback_client.h - a plain blocking TCP client on 127.0.0.1 and a free
// port chosen by the system, for tests of the servers built into the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A port nothing listens on right now (bound to port 0, read, released).
int32_t free_loopback_port();

class LOOPBACK_CLIENT {
public:
    explicit LOOPBACK_CLIENT(int32_t port);   // connects; check is_connected()
    ~LOOPBACK_CLIENT();
    LOOPBACK_CLIENT(const LOOPBACK_CLIENT &) = delete;
    LOOPBACK_CLIENT &operator=(const LOOPBACK_CLIENT &) = delete;

    bool is_connected() const { return socket_cell != -1; }
    bool send_text(const std::string &text);
    // Runs turn (a server's poll) until a whole reply (headers and
    // Content-Length bytes) arrived, the server closed, or turns ran out;
    // returns what arrived.
    std::string read_reply(const std::function<void()> &turn, int turns = 400);
    // True when the server closed the connection (turn is run meanwhile).
    bool sees_close(const std::function<void()> &turn, int turns = 400);
    int descriptor() const { return socket_cell; }

private:
    int socket_cell = -1;
};

// The whole reply of a web server on the port to a plain GET of the path;
// "" when it does not answer.
std::string loopback_get(int32_t port, const std::string &path);

// The body of a reply (after the blank line), and one header's value.
std::string reply_body(const std::string &reply);
std::string reply_header(const std::string &reply, const std::string &name);
