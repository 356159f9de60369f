// tcpip.cpp - the non-blocking TCP layer over POSIX sockets.
#include "platform/tcpip.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/debug_stream.h"
#include "platform/global_texts.h"
#include "platform/input_wait.h"
#include "platform/main_window.h"
#include "platform/platform_streams.h"

namespace {

// Opens, accepts, reads, writes and closes IPv4 TCP sockets for a TCPIP object, which keeps
// listening sockets in groups and connections in slots. open_local_listeners() fills a free group
// through open_socket(), accept_connection() moves a pending connection into a free slot, and
// receive_available() and send_all() then work on that slot and close it when the connection
// fails. Sockets are registered with watch_descriptor() once they are ready and go through
// close_socket() at the end. This one buffer holds the result of both address_text() and
// host_address_text(), so each call overwrites the text of the one before.
char address_text_buffer[32];

bool would_block(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

// Sets the cell to -1, so closing twice does nothing. The descriptor is unwatched before it is
// closed because the system may give the same number to the next one opened. Failure paths also
// come here with sockets that were never watched.
void close_socket(int *socket_cell)
{
    if (*socket_cell != -1) {
        unwatch_descriptor(*socket_cell);
        ::close(*socket_cell);
        *socket_cell = -1;
    }
}

void close_group(TCP_SOCKET_GROUP *group)
{
    for (int &socket_cell : group->sockets)
        close_socket(&socket_cell);
    // An empty list is what marks the group as free for open_local_listeners().
    group->sockets.clear();
    group->port = 0;
}

// An address the user named that leads nowhere: on standard error, where
// the user sees it, and in the platform's stream when that is on.
void report_unresolvable(const char *host)
{
    const std::string line = std::string("TCPIP - the address \"") + host
                           + "\" cannot be resolved; no socket is opened on it";
    std::fprintf(stderr, "%s\n", line.c_str());
    DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::VOND_PLATFORM);
    if (stream && stream->is_on())
        write_debug_stream(nullptr, stream, 0, line.c_str(), true);
}

// The address of a dotted text or a host name; false when a name was given
// that cannot be resolved. Null or empty is any address.
bool lookup_address(const char *text, uint32_t *address)
{
    *address = 0;
    if (!text || !*text)
        return true;
    in_addr parsed{};
    if (inet_pton(AF_INET, text, &parsed) == 1) {
        *address = parsed.s_addr;
        return true;
    }
    // Only text that is not a dotted address reaches the resolver, which can block. The answer
    // comes back through the shared text buffer, so looking up a name overwrites any address text
    // still held by a caller.
    const char *dotted = host_address_text(text);
    if (!*dotted || inet_pton(AF_INET, dotted, &parsed) != 1)
        return false;
    *address = parsed.s_addr;
    return true;
}

void set_option(int socket_cell, int level, int name, int value)
{
    // Tuning only: a system that refuses one (SO_DEBUG needs privileges)
    // still gets a working socket.
    setsockopt(socket_cell, level, name, &value, sizeof value);
}

// Every IPv4 address of this machine other than loopback, dotted.
std::vector<std::string> machine_addresses()
{
    std::vector<std::string> result;
    ifaddrs *list = nullptr;
    // On failure the list is empty, and the word "all" then adds nothing beyond loopback.
    if (getifaddrs(&list) != 0)
        return result;
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const auto *address = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
        const uint32_t value = address->sin_addr.s_addr;
        if ((ntohl(value) >> 24) == 127)
            continue;
        // The string copies the shared buffer before the next pass overwrites it.
        result.emplace_back(address_text(value));
    }
    freeifaddrs(list);
    return result;
}

// The addresses of a listener list: named ones in order, each once, with
// loopback last.
std::vector<std::string> listener_addresses(const char *addresses)
{
    std::vector<std::string> result;
    // Entries are compared as text, so a host name and its own dotted address count as two.
    auto add = [&result](const std::string &address) {
        if (address == "127.0.0.1")
            return;   // added last in any case
        for (const std::string &known : result)
            if (known == address)
                return;
        result.push_back(address);
    };
    const std::string list = addresses ? addresses : "";
    size_t position = 0;
    while (position < list.size()) {
        const size_t end = list.find_first_of(" \t,", position);
        const std::string word = list.substr(position, end == std::string::npos ? std::string::npos
                                                                                 : end - position);
        position = end == std::string::npos ? list.size() : end + 1;
        // Neighbouring separators produce empty words: "a, b" splits into "a", an empty word and
        // "b".
        if (word.empty())
            continue;
        if (word == "all") {
            for (const std::string &address : machine_addresses())
                add(address);
        } else {
            add(word);
        }
    }
    result.emplace_back("127.0.0.1");
    return result;
}

} // namespace

// Negative group counts become zero, and there is at least one slot. Each slot's receive buffer is
// allocated once here and kept when the slot closes, so the next connection uses it again.
TCPIP::TCPIP(int16_t listen_group_count, int16_t outgoing_group_count, int16_t connection_slot_count)
{
    listen_groups.resize(listen_group_count > 0 ? size_t(listen_group_count) : 0);
    outgoing_groups.resize(outgoing_group_count > 0 ? size_t(outgoing_group_count) : 0);
    connections.resize(connection_slot_count > 1 ? size_t(connection_slot_count) : 1);
    for (TCP_CONNECTION &connection : connections)
        connection.receive_buffer = std::make_unique<char[]>(TCP_BUFFER_SIZE);
}

TCPIP::~TCPIP()
{
    close_connections(this, -1);
    close_listeners(this);
    close_outgoing(this);
}

bool start_winsock()
{
    // A send to a peer that has gone would otherwise raise SIGPIPE; every
    // send here also passes MSG_NOSIGNAL, this covers other writers too.
    static const bool is_started = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    return is_started;
}

bool open_socket(int mode, const char *host, int32_t port, TCPIP *tcp, int *cell)
{
    if (!cell || !tcp || !start_winsock())
        return false;
    *cell = -1;
    if (port < 0 || port > 65535)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    // A name that leads nowhere must not become every address.
    if (!lookup_address(host, &address.sin_addr.s_addr)) {
        report_unresolvable(host);
        return false;
    }

    int socket_cell = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_cell == -1)
        return false;
    const int one = 1;
    // Has to come before bind to take effect. It lets a restarted program bind a port whose old
    // connections are still in TIME_WAIT.
    if (setsockopt(socket_cell, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
        close_socket(&socket_cell);
        return false;
    }
    // Connecting happens while the socket is still blocking, so the call waits for the outcome and
    // success means connected. With O_NONBLOCK set first, connect would normally fail with
    // EINPROGRESS.
    if (mode == TCP_CONNECT
        && ::connect(socket_cell, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        close_socket(&socket_cell);
        return false;
    }
    const int flags = fcntl(socket_cell, F_GETFL, 0);
    if (flags == -1 || fcntl(socket_cell, F_SETFL, flags | O_NONBLOCK) == -1) {
        close_socket(&socket_cell);
        return false;
    }
    if (mode == TCP_BIND) {
        // Linger on with a time of zero makes close drop unsent data and reset the connection
        // instead of finishing it in the background.
        const linger no_linger{1, 0};
        setsockopt(socket_cell, SOL_SOCKET, SO_LINGER, &no_linger, sizeof no_linger);
    }
    set_option(socket_cell, SOL_SOCKET, SO_KEEPALIVE, 1);
    set_option(socket_cell, SOL_SOCKET, SO_SNDBUF, tcp->buffer_size);
    set_option(socket_cell, SOL_SOCKET, SO_RCVBUF, tcp->buffer_size);
    if (mode == TCP_BIND || mode == TCP_LISTEN) {
        if (::bind(socket_cell, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || (mode == TCP_LISTEN && ::listen(socket_cell, tcp->connection_slot_count()) != 0)) {
            close_socket(&socket_cell);
            return false;
        }
    }
    *cell = socket_cell;
    watch_descriptor(socket_cell);
    return true;
}

uint32_t resolve_address(const char *text)
{
    uint32_t address = 0;
    return lookup_address(text, &address) ? address : 0;
}

const char *host_address_text(const char *host_name)
{
    // Cleared first, so every early return gives an empty text and not the address of an earlier
    // call.
    address_text_buffer[0] = '\0';
    if (!host_name || !*host_name)
        return address_text_buffer;
    addrinfo hints{};
    // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host_name, nullptr, &hints, &found) != 0 || !found)
        return address_text_buffer;
    const auto *address = reinterpret_cast<const sockaddr_in *>(found->ai_addr);
    // Copied out before freeaddrinfo() releases the list that address points into.
    const uint32_t value = address->sin_addr.s_addr;
    freeaddrinfo(found);
    return address_text(value);
}

const char *address_text(uint32_t address)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &address, 4);
    std::snprintf(address_text_buffer, sizeof address_text_buffer, "%d.%d.%d.%d", bytes[0],
                  bytes[1], bytes[2], bytes[3]);
    return address_text_buffer;
}

bool open_local_listeners(TCPIP *tcp, int32_t port, const char *addresses)
{
    if (!tcp || !start_winsock())
        return false;
    TCP_SOCKET_GROUP *group = nullptr;
    for (TCP_SOCKET_GROUP &candidate : tcp->listen_groups) {
        if (candidate.is_free()) {
            group = &candidate;
            break;
        }
    }
    if (!group)
        return false;
    const std::vector<std::string> hosts = listener_addresses(addresses);
    // Sized in full before the loop, as open_socket() writes through a pointer to each element. An
    // address that fails keeps -1, which accept_connection() skips.
    group->sockets.assign(hosts.size(), -1);
    group->port = port;
    bool any_opened = false;
    for (size_t i = 0; i < hosts.size(); ++i)
        any_opened |= open_socket(TCP_LISTEN, hosts[i].c_str(), port, tcp, &group->sockets[i]);
    skip_next_wait = true;
    // Empties the group again, or a failed call would use it up for good.
    if (!any_opened)
        close_group(group);
    return any_opened;
}

bool accept_connection(TCPIP *tcp, int16_t *slot_out, int32_t *port_out)
{
    if (!tcp)
        return false;
    for (TCP_SOCKET_GROUP &group : tcp->listen_groups) {
        for (int listener : group.sockets) {
            if (listener == -1)
                continue;
            // On Linux an accepted socket does not inherit O_NONBLOCK from its listener, so both
            // flags are asked for here.
            int accepted = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            // Nothing pending and a real error are treated alike: the search moves on to the next
            // listener.
            if (accepted == -1)
                continue;
            for (size_t slot = 0; slot < tcp->connections.size(); ++slot) {
                TCP_CONNECTION &connection = tcp->connections[slot];
                if (connection.socket != -1)
                    continue;
                connection.socket = accepted;
                // Only the byte count is reset here; the auxiliary buffer and state are expected
                // to have been cleared by close_connections().
                connection.bytes_received = 0;
                watch_descriptor(accepted);
                if (slot_out)
                    *slot_out = int16_t(slot);
                if (port_out)
                    *port_out = group.port;
                skip_next_wait = true;
                return true;
            }
            // The search then continues, so with a full table one call may turn away a connection
            // on each listener.
            close_socket(&accepted);   // every slot is busy
        }
    }
    return false;
}

int32_t receive_available(int16_t slot, TCPIP *tcp, char *buffer, int32_t size)
{
    // A size of 0 is refused because recv would then return 0, which below means that the peer has
    // closed.
    if (!tcp || slot < 0 || slot >= tcp->connection_slot_count() || !buffer || size <= 0)
        return -1;
    TCP_CONNECTION &connection = tcp->connections[size_t(slot)];
    if (connection.socket == -1)
        return -1;
    const ssize_t received = ::recv(connection.socket, buffer, size_t(size), MSG_DONTWAIT);
    if (received > 0) {
        skip_next_wait = true;
        return int32_t(received);
    }
    // Nothing waiting or an interrupted call leaves the slot open. What remains, a count of 0 or
    // another error, ends the connection.
    if (received < 0 && (would_block(errno) || errno == EINTR))
        return 0;
    close_connections(tcp, slot);
    return -1;
}

int32_t send_all(int16_t slot, TCPIP *tcp, const void *data, int32_t length)
{
    if (!tcp || slot < 0 || slot >= tcp->connection_slot_count() || !data || length <= 0)
        return SEND_ALL_BAD_ARGUMENT;
    TCP_CONNECTION &connection = tcp->connections[size_t(slot)];
    if (connection.socket == -1)
        return SEND_ALL_BAD_ARGUMENT;
    const char *bytes = static_cast<const char *>(data);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(TCP_SEND_LIMIT_MS);
    int32_t sent = 0;
    while (sent < length) {
        const ssize_t count =
            ::send(connection.socket, bytes + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += int32_t(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // The overall deadline is tested only when the socket takes nothing. A wait that starts
        // just before the 20 second limit can add its own 2 seconds, so a stalled client can hold
        // the caller for about 22.
        if (count < 0 && would_block(errno) && std::chrono::steady_clock::now() < deadline) {
            pollfd writable{connection.socket, POLLOUT, 0};
            if (::poll(&writable, 1, TCP_SEND_WAIT_MS) > 0
                && !(writable.revents & (POLLERR | POLLHUP)))
                continue;
        }
        // Part of the block may already have gone out, and the caller is not told how much, so the
        // stream cannot be picked up again.
        close_connections(tcp, slot);
        return SEND_ALL_FAILED;
    }
    skip_next_wait = true;
    return length;
}

// Closes the socket alone. The slot's byte count, auxiliary buffer and state stay as they are; use
// close_connections() to clear those too.
void close_connection(TCP_CONNECTION *connection)
{
    if (connection)
        close_socket(&connection->socket);
}

void close_connections(TCPIP *tcp, int16_t slot)
{
    if (!tcp)
        return;
    for (size_t i = 0; i < tcp->connections.size(); ++i) {
        // A negative slot other than -1 turns into a huge size_t and matches nothing.
        if (slot != -1 && size_t(slot) != i)
            continue;
        TCP_CONNECTION &connection = tcp->connections[i];
        close_connection(&connection);
        connection.bytes_received = 0;
        connection.auxiliary_buffer.reset();
        connection.state = 0;
    }
}

// The groups stay in the table, empty and free, so open_local_listeners() can fill them again.
void close_listeners(TCPIP *tcp)
{
    if (tcp)
        for (TCP_SOCKET_GROUP &group : tcp->listen_groups)
            close_group(&group);
}

void close_outgoing(TCPIP *tcp)
{
    if (tcp)
        for (TCP_SOCKET_GROUP &group : tcp->outgoing_groups)
            close_group(&group);
}
