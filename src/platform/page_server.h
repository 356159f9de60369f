// page_server.h - the built-in HTTP page server: sites with registered pages,
// one request read and answered per main-loop turn, the "not found" answers
// and the screen snapshot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/tcpip.h"

constexpr int32_t PAGE_BODY_BUFFER_SIZE = 716800;
constexpr int32_t PAGE_REQUEST_BUFFER_SIZE = 716900;
constexpr int32_t PAGE_SERVER_DEFAULT_PORT = 8008;

// Produces a page's body into body_buffer (PAGE_BODY_BUFFER_SIZE bytes) and
// its length; names and values hold count arguments. False: not answered.
using PAGE_HANDLER = bool (*)(char **names, char **values, int16_t count, char *body_buffer,
                              int32_t *body_length);

struct SERVER_PAGE {
    std::string name;        // the path without a leading "/"
    std::string mime_type;   // the Content-Type
    PAGE_HANDLER handler = nullptr;
    uint8_t methods = 255;   // bit 0: GET passes the arguments, bit 1: POST does
    uint8_t exact = 1;       // 1: the path equals the name; 0: it begins with it
    uint8_t no_cache = 1;    // the reply carries the no-cache headers
};

struct SERVER_SITE {
    bool has_host_name = false;   // false for the default site
    std::string host_name;
    std::vector<std::unique_ptr<SERVER_PAGE>> pages;   // in registration order
    FOLDER folder;
    bool serve_files = false;   // nothing sets it: pages are the only answers
};

// A connection's request head must arrive whole within this time of the
// connection (or of its last answer): a client that sends nothing, or
// trickles a byte now and then, loses its slot at the deadline.
constexpr int64_t PAGE_SERVER_HEAD_DEADLINE_MS = 5000;
// Clients served at once: one slow client leaves the others answered.
constexpr int16_t PAGE_SERVER_CONNECTION_SLOTS = 4;

struct PAGE_SERVER {
    int32_t port = PAGE_SERVER_DEFAULT_PORT;
    int16_t connection_count = PAGE_SERVER_CONNECTION_SLOTS;
    int64_t head_deadline_ms = PAGE_SERVER_HEAD_DEADLINE_MS;
    std::vector<uint64_t> request_started_ms;   // per slot, monotonic: accepted or last answered
    std::vector<std::unique_ptr<SERVER_SITE>> sites;
    std::unique_ptr<TCPIP> connections;
    // Fixed buffers, made once: no allocation per request.
    std::unique_ptr<char[]> body_buffer;      // PAGE_BODY_BUFFER_SIZE
    std::vector<std::unique_ptr<char[]>> request_buffers;   // per slot, PAGE_REQUEST_BUFFER_SIZE: the bytes received
    std::unique_ptr<char[]> field_buffer;     // the request's fields, decoded
    char reply_header[1024] = {};
};

// The process-wide server; null before init_page_server and after
// stop_page_server.
PAGE_SERVER *page_server();

// Makes the server: no pages, a TCPIP with one listen group and
// PAGE_SERVER_CONNECTION_SLOTS connection slots, port 8008, the default
// site. Again after a stop.
void init_page_server();
// Frees pages, sites and sockets.
void stop_page_server();

// Adds a page to the default site (name without a leading "/").
void add_server_page(const char *mime_type, const char *page_name, PAGE_HANDLER handler);
// The site of exactly this host name (null: the default site). Missing:
// made when create is set; else a named lookup gives the default site and
// a null one gives null.
SERVER_SITE *find_server_site(const char *host_name, bool create);

// One turn: accept connections while a slot is free, read what arrived on
// each, answer each complete request and close each connection past its
// head deadline. A request that fills the request buffer without ending
// is answered "413" and the connection closed; one the server does not
// answer (no User-Agent, Accept or Host line, no path) gets no reply.
void serve_page_requests();

// The screen image as a JPEG (quality 95, progressive) in buffer
// (PAGE_BODY_BUFFER_SIZE bytes); its byte count, 0 on any failure or when it
// does not fit.
int32_t save_screen_snapshot(char *buffer);
// Reads "~tmp.jpg" of the folder into buffer; 0 when it cannot be read or
// holds PAGE_BODY_BUFFER_SIZE bytes or more.
int32_t read_snapshot_file(const FOLDER &folder, char *buffer);
