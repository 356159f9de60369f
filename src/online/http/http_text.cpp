// http_text.cpp - address and reply text helpers.
#include "online/http/http_text.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "platform/vond_string.h"

bool cut_cdata_section(std::string *body, std::string *cdata)
{
    static constexpr const char START[] = "<![CDATA[";
    static constexpr const char END[] = "]]>";
    const size_t start = body->find(START);
    const size_t end = body->find(END);
    if (start == std::string::npos || end == std::string::npos || end < start)
        return false;
    // The start marker holds no "]", so a first end after the start lies
    // after the whole start marker.
    const size_t content = start + sizeof START - 1;
    *cdata = body->substr(content, end - content);
    body->erase(start, end + sizeof END - 1 - start);
    return true;
}

void get_host_from_url(const char *url, VOND_STRING *host)
{
    host->set("");
    if (!url || !url[0])
        return;
    std::string text = url;
    const size_t scheme = text.find("http://");
    if (scheme != std::string::npos)
        text.erase(scheme, 7);
    VOND_STRING trimmed(text.c_str());
    trimmed.trim();
    text = trimmed.c_str();
    const size_t slash = text.find('/');
    if (slash != std::string::npos)
        text.erase(slash);
    host->set(text.c_str());
}

VOND_STRING join_url(const char *base, const char *name)
{
    std::string joined = base ? base : "";
    if (joined.empty() || joined.back() != '/')
        joined += '/';
    joined += name ? name : "";
    return VOND_STRING(joined.c_str());
}

namespace {

// The bytes url_encode writes as "%XX": line feed, blank, ASCII
// punctuation, and the high bytes of the Windows-1252 letters and signs
// the links escape.
bool url_encode_escapes(uint8_t byte)
{
    if (byte == '\n' || byte == ' ')
        return true;
    if (byte < 0x80)
        return byte > 0x20 && byte < 0x7F && !std::isalnum(byte);
    switch (byte) {
    case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x98: case 0x9D:
    case 0xA0: case 0xA4: case 0xD7: case 0xDE: case 0xDF: case 0xF7: case 0xFF:
        return false;
    default:
        return true;
    }
}

}   // namespace

bool url_encode(VOND_STRING *out, const char *text)
{
    out->set("");
    if (!text)
        return false;
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char *at = text; *at; ++at) {
        const auto byte = uint8_t(*at);
        if (url_encode_escapes(byte)) {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 15];
        } else {
            encoded += char(byte);
        }
    }
    out->set(encoded.c_str());
    return true;
}

std::string mask_address_keys(const char *address)
{
    std::string text = address ? address : "";
    for (const char *key : {"skey=", "lkey="}) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            // Only a whole parameter name: after "?" or "&".
            if (at > 0 && text[at - 1] != '?' && text[at - 1] != '&')
                continue;
            const size_t value = at + std::strlen(key);
            size_t end = text.find('&', value);
            if (end == std::string::npos)
                end = text.size();
            text.replace(value, end - value, end > value ? "********" : "");
        }
    }
    return text;
}
