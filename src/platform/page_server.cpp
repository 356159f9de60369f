// page_server.cpp - the page server: registration, one request per turn,
// page dispatch, the reply and the "not found" answers.
#include "platform/page_server.h"

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/debug_stream.h"
#include "platform/http_request.h"
#include "platform/platform_clock.h"
#include "platform/platform_streams.h"
#include "platform/text_services.h"

namespace {

std::unique_ptr<PAGE_SERVER> the_server;

constexpr int64_t FIELD_BUFFER_SIZE = http_field_buffer_size(PAGE_REQUEST_BUFFER_SIZE);

const char NOT_FOUND_HTML[] =
    "<html>\n\n<head>\n\t<title>HTTP Error - Not Found</title>\n</head>\n\n<body>\n\n"
    "\t<strong>\n\t\tPage cannot be found<br>\n\t</strong>\n\n\t<br>\n"
    "\t\"%s\" was not found on this server.<br>\n\tPlease check your request and try again.\n\n"
    "</body>\n\n</html>\n";

const char NOT_FOUND_WML[] =
    "<?xml version = \"1.0\"?>\n\t"
    "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" "
    "\"http://www.wapforum.org/DTD/wml_1.1.xml\">"
    "\n<wml>\n\n\t<card id=\"card1\" title=\"System Error\">\n\t\t<p>\n\t\t\t<strong>\n"
    "\t\t\t\tPage cannot be found<br/>\n\t\t\t</strong>\n\n\t\t\t<br/>\n"
    "\t\t\t\"%s\" was not found on this server.<br/>\n"
    "\t\t\tPlease check your request and try again.\n\t\t</p>\n\t</card>\n\n</wml>\n";

const char TOO_LONG_HTML[] =
    "<html>\n<head><title>HTTP Error - Request Too Long</title></head>\n"
    "<body>The request is longer than this server accepts.</body>\n</html>\n";

// Real time even under the headless back end's virtual clock: the client
// is outside the program.
uint64_t monotonic_ms()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

DEBUG_STREAM *protocol_stream()
{
    DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::HTTP_PROTOCOL);
    return stream && stream->is_on() ? stream : nullptr;
}

void trace(const char *label, const char *text)
{
    if (DEBUG_STREAM *stream = protocol_stream()) {
        write_debug_stream(nullptr, stream, 0, label, true);
        write_debug_stream(nullptr, stream, 0, text, true);
    }
}

// The path as it may stand inside the page: the decoded path is the
// client's text, so markup in it is shown, never run. Cut to fit.
std::string escaped_for_markup(const char *text)
{
    std::string result;
    for (const char *c = text; *c && result.size() < 2000; ++c) {
        switch (*c) {
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '&': result += "&amp;"; break;
        case '"': result += "&quot;"; break;
        default: result += *c; break;
        }
    }
    return result;
}

bool has_ranges(const char *mime_type)
{
    return std::strcmp(mime_type, "image/jpg") == 0 || std::strcmp(mime_type, "image/png") == 0
           || std::strcmp(mime_type, "image/vnd.wap.wbmp") == 0;
}

bool path_matches(const SERVER_PAGE &page, const char *path)
{
    if (page.exact)
        return strcasecmp(page.name.c_str(), path) == 0;
    return strncasecmp(path, page.name.c_str(), page.name.size()) == 0;
}

struct REPLY {
    const char *status = "404 Not Found";
    const char *mime_type = "text/html";
    bool no_cache = false;
    int32_t body_length = 0;
};

REPLY dispatch(PAGE_SERVER *server, SERVER_SITE *site, HTTP_REQUEST *request)
{
    REPLY reply;
    const char method = request->method[0];
    for (const auto &page : site->pages) {
        if (!page->handler || !path_matches(*page, request->path))
            continue;
        const bool passes = (method == 'G' && (page->methods & 1)) || (method == 'P' && (page->methods & 2));
        int32_t length = 0;
        if (!page->handler(request->names, request->values, passes ? request->argument_count : 0,
                           server->body_buffer.get(), &length))
            continue;
        if (length < 0 || length > PAGE_BODY_BUFFER_SIZE)
            continue;   // a handler that overran is no answer
        reply.status = "200 OK";
        reply.mime_type = page->mime_type.c_str();
        reply.no_cache = page->no_cache != 0;
        reply.body_length = length;
        return reply;
    }
    const std::string path = escaped_for_markup(request->path);
    const int written =
        std::snprintf(server->body_buffer.get(), PAGE_BODY_BUFFER_SIZE,
                      request->is_wml_client ? NOT_FOUND_WML : NOT_FOUND_HTML, path.c_str());
    reply.mime_type = request->is_wml_client ? "text/vnd.wap.wml" : "text/html";
    reply.body_length = written > 0 ? written : 0;
    return reply;
}

void send_reply(PAGE_SERVER *server, int16_t slot, const REPLY &reply, const char *body)
{
    char *header = server->reply_header;
    const size_t size = sizeof server->reply_header;
    const int64_t now = get_time_seconds();
    int length = std::snprintf(header, size, "HTTP/1.1 %s\r\nLast-Modified: %s\r\n", reply.status,
                               http_date(now));
    if (reply.no_cache)
        length += std::snprintf(header + length, size - size_t(length),
                                "Expires: %s\r\nCache-Control: no-cache, must-revalidate\r\n"
                                "Pragma: no-cache\r\n",
                                http_date(now - 60));
    length += std::snprintf(header + length, size - size_t(length),
                            "Content-Length: %d\r\nContent-Type: %s%s\r\n\r\n", reply.body_length,
                            reply.mime_type, has_ranges(reply.mime_type) ? "\r\nAccept-Ranges: bytes" : "");
    TCPIP *tcp = server->connections.get();
    if (send_all(slot, tcp, header, length) != length)
        return;
    if (reply.body_length > 0)
        send_all(slot, tcp, body, reply.body_length);
    if (protocol_stream()) {
        const bool is_text = std::strncmp(reply.mime_type, "text/", 5) == 0;
        std::string text(header, size_t(length));
        if (is_text)
            text.append(body, size_t(reply.body_length));
        trace("HTTP Sending:", text.c_str());
    }
}

void answer_too_long(PAGE_SERVER *server, int16_t slot)
{
    REPLY reply;
    reply.status = "413 Request Entity Too Large";
    reply.body_length = int32_t(sizeof TOO_LONG_HTML - 1);
    send_reply(server, slot, reply, TOO_LONG_HTML);
    close_connections(server->connections.get(), slot);
}

bool has_free_slot(const TCPIP &tcp)
{
    for (const TCP_CONNECTION &connection : tcp.connections)
        if (connection.socket == -1)
            return true;
    return false;
}

void serve_connection(PAGE_SERVER *server, int16_t slot)
{
    TCPIP *tcp = server->connections.get();
    TCP_CONNECTION &connection = tcp->connections[size_t(slot)];
    char *buffer = server->request_buffers[size_t(slot)].get();
    const int32_t room = PAGE_REQUEST_BUFFER_SIZE - 1 - connection.bytes_received;
    const int32_t received = receive_available(slot, tcp, buffer + connection.bytes_received, room);
    if (received < 0)
        return;   // the connection is gone
    // One deadline for the whole head: bytes arriving do not move it.
    const uint64_t now = monotonic_ms();
    const bool is_late = int64_t(now - server->request_started_ms[size_t(slot)]) >= server->head_deadline_ms;
    if (received == 0) {
        if (is_late)
            close_connections(tcp, slot);
        return;
    }
    connection.bytes_received += received;
    buffer[connection.bytes_received] = '\0';

    HTTP_REQUEST request;
    const HTTP_PARSE_RESULT result = parse_http_request(
        buffer, connection.bytes_received, server->field_buffer.get(), FIELD_BUFFER_SIZE, &request);
    if (result == HTTP_PARSE_RESULT::INCOMPLETE) {
        if (connection.bytes_received >= PAGE_REQUEST_BUFFER_SIZE - 1)
            answer_too_long(server, slot);
        else if (is_late)
            close_connections(tcp, slot);
        return;
    }
    trace("HTTP Got:", buffer);
    connection.bytes_received = 0;   // what came with it is not kept
    server->request_started_ms[size_t(slot)] = now;   // the next request's deadline
    if (result == HTTP_PARSE_RESULT::DROP)
        return;
    SERVER_SITE *site = find_server_site(request.host, false);
    if (!site)
        return;
    const REPLY reply = dispatch(server, site, &request);
    send_reply(server, slot, reply, server->body_buffer.get());
}

} // namespace

PAGE_SERVER *page_server()
{
    return the_server.get();
}

void init_page_server()
{
    the_server = std::make_unique<PAGE_SERVER>();
    the_server->connections = std::make_unique<TCPIP>(1, 0, the_server->connection_count);
    the_server->body_buffer = std::make_unique<char[]>(PAGE_BODY_BUFFER_SIZE);
    const size_t slots = size_t(the_server->connections->connection_slot_count());
    the_server->request_started_ms.assign(slots, 0);
    for (size_t slot = 0; slot < slots; ++slot)
        the_server->request_buffers.push_back(std::make_unique<char[]>(PAGE_REQUEST_BUFFER_SIZE));
    the_server->field_buffer = std::make_unique<char[]>(size_t(FIELD_BUFFER_SIZE));
    find_server_site(nullptr, true);
}

void stop_page_server()
{
    the_server.reset();
}

SERVER_SITE *find_server_site(const char *host_name, bool create)
{
    if (!the_server)
        return nullptr;
    for (const auto &site : the_server->sites) {
        if (host_name ? (site->has_host_name && site->host_name == host_name) : !site->has_host_name)
            return site.get();
    }
    if (create) {
        auto site = std::make_unique<SERVER_SITE>();
        site->has_host_name = host_name != nullptr;
        site->host_name = host_name ? host_name : "";
        the_server->sites.push_back(std::move(site));
        return the_server->sites.back().get();
    }
    return host_name ? find_server_site(nullptr, false) : nullptr;
}

void add_server_page(const char *mime_type, const char *page_name, PAGE_HANDLER handler)
{
    SERVER_SITE *site = find_server_site(nullptr, true);
    if (!site || !page_name)
        return;
    auto page = std::make_unique<SERVER_PAGE>();
    page->name = page_name[0] == '/' ? page_name + 1 : page_name;
    page->mime_type = mime_type ? mime_type : "text/html";
    page->handler = handler;
    site->pages.push_back(std::move(page));
}

void serve_page_requests()
{
    if (!the_server || !the_server->connections)
        return;
    TCPIP *tcp = the_server->connections.get();
    // Accepted only into a free slot: a client beyond them waits in the
    // listen backlog until a slot frees, rather than being turned away.
    int16_t slot = -1;
    while (has_free_slot(*tcp) && accept_connection(tcp, &slot, nullptr))
        the_server->request_started_ms[size_t(slot)] = monotonic_ms();
    for (int16_t each = 0; each < tcp->connection_slot_count(); ++each)
        if (tcp->connections[size_t(each)].socket != -1)
            serve_connection(the_server.get(), each);
}
