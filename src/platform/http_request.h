// http_request.h - cutting a received HTTP request into its fields and
// arguments, each decoded on its own.
#pragma once

#include <cstdint>

constexpr int HTTP_MAX_ARGUMENTS = 50;

// The fields point into the caller's field buffer (see parse_http_request),
// each its own zero-terminated text; null where the request has none.
struct HTTP_REQUEST {
    const char *method = nullptr;       // as sent
    const char *path = nullptr;         // decoded, without one leading and one trailing "/"
    const char *query = nullptr;        // as sent, not decoded
    const char *accept = nullptr;       // header values as sent
    const char *user_agent = nullptr;
    const char *host = nullptr;         // without a port
    const char *body = nullptr;         // after the blank line, as sent
    bool is_wml_client = false;         // Accept names "text/vnd.wap.wml"
    bool is_post = false;               // the method is "post" in any case
    // Arguments of the query (or, for POST, of the body's first line),
    // decoded after they were cut apart, so an encoded "&" or "=" stays
    // inside its value. A name without "=" has a null value.
    char *names[HTTP_MAX_ARGUMENTS] = {};
    char *values[HTTP_MAX_ARGUMENTS] = {};
    int16_t argument_count = 0;
};

enum class HTTP_PARSE_RESULT {
    COMPLETE,     // the fields are set
    INCOMPLETE,   // no blank line yet: more bytes must come
    DROP,         // not a request this server answers
};

// The field buffer must hold at least http_field_buffer_size(length) bytes.
constexpr int64_t http_field_buffer_size(int64_t request_length)
{
    return 2 * (request_length + 1) + 2 * HTTP_MAX_ARGUMENTS + 16;
}

// Reads length bytes of request (which need not end in a zero). A request
// needs a first line "METHOD path HTTP/..." and the header lines "Accept:",
// "User-Agent:" and "Host:" (names as written here); anything else is
// dropped. Header lines are never decoded. In the path, names and values a
// "%" followed by two hexadecimal digits becomes that byte; any other "%"
// stays as it is.
HTTP_PARSE_RESULT parse_http_request(const char *request, int32_t length, char *field_buffer,
                                     int64_t field_buffer_size, HTTP_REQUEST *out);

// Decodes "%hh" sequences of length bytes of source into target (which
// needs length + 1 bytes) and ends it with a zero; returns the new length.
int32_t percent_decode(const char *source, int32_t length, char *target);
