// tcpip.h - TCPIP, a small non-blocking TCP layer polled from the main loop:
// listening sockets in groups, accepted connections in slots, sending a whole
// block, closing, and address texts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

constexpr int32_t TCP_BUFFER_SIZE = 2048;
// Longest wait for a client to take more bytes before send_all gives up on
// it; a client that stops reading cannot hold the main loop longer.
constexpr int TCP_SEND_WAIT_MS = 2000;
constexpr int TCP_SEND_LIMIT_MS = 20000;   // and for the whole block

constexpr int32_t SEND_ALL_BAD_ARGUMENT = -1;
constexpr int32_t SEND_ALL_FAILED = -2;   // the connection was closed

// open_socket modes.
constexpr int TCP_CONNECT = 0;
constexpr int TCP_BIND = 1;
constexpr int TCP_LISTEN = 2;

struct TCP_SOCKET_GROUP {
    std::vector<int> sockets;   // empty while the group is free; -1 for a socket that failed
    int32_t port = 0;
    bool is_free() const { return sockets.empty(); }
};

struct TCP_CONNECTION {
    int socket = -1;   // -1 while the slot is free
    std::unique_ptr<char[]> receive_buffer;   // TCP_BUFFER_SIZE bytes
    int32_t bytes_received = 0;
    std::unique_ptr<char[]> auxiliary_buffer;   // freed when the slot is closed
    uint32_t state = 0;                         // cleared when the slot is closed
};

class TCPIP {
public:
    // connection_slot_count connections at once (at least one); also the
    // listen backlog.
    TCPIP(int16_t listen_group_count, int16_t outgoing_group_count, int16_t connection_slot_count = 1);
    // Closes every connection, listener and outgoing socket.
    ~TCPIP();
    TCPIP(const TCPIP &) = delete;
    TCPIP &operator=(const TCPIP &) = delete;

    int16_t connection_slot_count() const { return int16_t(connections.size()); }

    int32_t buffer_size = TCP_BUFFER_SIZE;
    std::vector<TCP_SOCKET_GROUP> listen_groups;
    std::vector<TCP_SOCKET_GROUP> outgoing_groups;
    std::vector<TCP_CONNECTION> connections;   // the slots; their count is also the listen backlog
};

// Makes the process ready for sockets (a peer that went away must not end
// it with a signal); false when that fails.
bool start_winsock();

// Mode TCP_CONNECT connects, TCP_BIND binds, TCP_LISTEN binds and listens,
// on host (dotted or a name; null or empty means any address) and port. The
// socket goes to *cell; on failure *cell is -1 and false comes back. A name
// that cannot be resolved opens nothing: the error goes to standard error
// and to the "VOND Platform" stream.
bool open_socket(int mode, const char *host, int32_t port, TCPIP *tcp, int *cell);

// The IPv4 address of a dotted text or, failing that, of a host name, in
// network byte order; 0 when neither works.
uint32_t resolve_address(const char *text);
// The dotted form of the name's first IPv4 address; "" for null or a failed
// lookup. Static text, valid until the next call of it or address_text.
const char *host_address_text(const char *host_name);
// "a.b.c.d" of an address in network byte order (the first byte in memory
// first), in the same static text.
const char *address_text(uint32_t address);

// Opens listening sockets on port in the first free listen group: always on
// 127.0.0.1, and on each address of the list as well. The list holds dotted
// addresses or host names separated by blanks or commas; the word "all"
// stands for every IPv4 address of this machine. A null or empty list means
// loopback only. A name that cannot be resolved gets no listener (see
// open_socket). True when any listener opened.
bool open_local_listeners(TCPIP *tcp, int32_t port, const char *addresses = nullptr);

// Accepts at most one pending connection from any listener into the first
// free slot; a connection without a free slot is closed at once. True with
// the slot index and the listener's port when one was taken.
bool accept_connection(TCPIP *tcp, int16_t *slot_out, int32_t *port_out);

// Receives without waiting into buffer: the byte count, 0 when nothing is
// waiting, -1 when the peer closed or the connection failed (the slot is
// closed then).
int32_t receive_available(int16_t slot, TCPIP *tcp, char *buffer, int32_t size);

// Sends every byte: the length, SEND_ALL_BAD_ARGUMENT for a bad slot, null
// data or a length of 0 or less, SEND_ALL_FAILED (connection closed) on an
// error, when the client takes nothing for TCP_SEND_WAIT_MS, or when the
// block is not gone after TCP_SEND_LIMIT_MS.
int32_t send_all(int16_t slot, TCPIP *tcp, const void *data, int32_t length);

void close_connection(TCP_CONNECTION *connection);
// One slot, or every slot for -1; an index beyond the table does nothing.
void close_connections(TCPIP *tcp, int16_t slot);
void close_listeners(TCPIP *tcp);
void close_outgoing(TCPIP *tcp);
