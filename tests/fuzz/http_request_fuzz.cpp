// http_request_fuzz.cpp - cuts arbitrary bytes as an HTTP request into a
// field buffer of exactly the size asked for; every field must lie inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/http_request.h"

namespace {

void check_inside(const char *field, const std::vector<char> &fields)
{
    if (!field)
        return;
    const char *start = fields.data();
    const char *end = start + fields.size();
    if (field < start || field >= end || !std::memchr(field, '\0', size_t(end - field)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    // The request is copied so that reading past it is caught.
    const std::vector<char> request(data, data + size);
    std::vector<char> fields(static_cast<size_t>(http_field_buffer_size(int64_t(size))));
    HTTP_REQUEST parsed;
    const HTTP_PARSE_RESULT result = parse_http_request(
        request.data(), int32_t(size), fields.data(), int64_t(fields.size()), &parsed);
    if (result != HTTP_PARSE_RESULT::COMPLETE)
        return 0;
    if (!parsed.method || !parsed.path || !parsed.host || !parsed.accept || !parsed.user_agent)
        std::abort();
    if (parsed.argument_count < 0 || parsed.argument_count > HTTP_MAX_ARGUMENTS)
        std::abort();
    for (const char *field : {parsed.method, parsed.path, parsed.query, parsed.accept,
                              parsed.user_agent, parsed.host, parsed.body})
        check_inside(field, fields);
    for (int i = 0; i < parsed.argument_count; ++i) {
        if (!parsed.names[i])
            std::abort();
        check_inside(parsed.names[i], fields);
        check_inside(parsed.values[i], fields);
    }
    return 0;
}
