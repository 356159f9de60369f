// window_text.cpp - internal text and UTF-8 at the window system's edge.
#include "platform/window_text.h"

#include "platform/text_encoding.h"

// Converts whole strings between UTF-8 and internal text through the shared encoding functions,
// while typed text is built character by character, one byte for each.
std::string utf8_from_window_text(std::string_view text)
{
    return utf8_from_internal(text);
}

std::string window_text_from_utf8(std::string_view utf8)
{
    return internal_from_utf8(utf8);
}

std::string typed_text_from_utf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t position = 0;
    while (position < utf8.size()) {
        const int32_t code_point = decode_utf8(utf8, &position);
        const int byte = code_point < 0 ? -1 : cp1252_from_unicode(static_cast<uint32_t>(code_point));
        // Zero is replaced as well, so neither invalid UTF-8 nor a NUL character puts a zero byte
        // into the result.
        out += byte <= 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}
