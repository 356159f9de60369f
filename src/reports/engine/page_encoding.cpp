// page_encoding.cpp - the pages' text in UTF-8 and their declared encoding.
#include "reports/engine/page_encoding.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "platform/text_encoding.h"

namespace {

constexpr std::string_view CHARSET = "charset=";
// What older templates declare; every one of them means the 8-bit text.
constexpr const char *OLD_ENCODINGS[] = {"iso-8859-1", "windows-1252", "latin1", "cp1252"};

bool starts_without_case(std::string_view text, size_t at, std::string_view word)
{
    return text.size() - at >= word.size() && strncasecmp(text.data() + at, word.data(), word.size()) == 0;
}

// Where the next "charset=" (any case) begins at or after from; npos when
// none does. Looked for by its "=", far rarer in a page than its first letter.
size_t find_charset(const std::string &page, size_t from)
{
    const size_t sign = CHARSET.size() - 1;
    for (size_t at = from + sign; at < page.size();) {
        const void *found = std::memchr(page.data() + at, '=', page.size() - at);
        if (!found)
            return std::string::npos;
        at = static_cast<size_t>(static_cast<const char *>(found) - page.data());
        // Most signs (every attribute's) follow another letter than the
        // word's last: those need no comparison of the whole word.
        const char before = page[at - 1];
        if ((before == 't' || before == 'T') && starts_without_case(page, at - sign, CHARSET))
            return at - sign;
        ++at;
    }
    return std::string::npos;
}

void declare_utf8(std::string &page)
{
    for (size_t at = find_charset(page, 0); at != std::string::npos; at = find_charset(page, at + 1)) {
        size_t value = at + CHARSET.size();
        if (value < page.size() && (page[value] == '"' || page[value] == '\''))
            ++value;
        for (const char *old : OLD_ENCODINGS) {
            const size_t length = std::strlen(old);
            if (!starts_without_case(page, value, old))
                continue;
            const size_t after = value + length;
            if (after == page.size() || !std::isalnum(static_cast<unsigned char>(page[after]))) {
                page.replace(value, length, "utf-8");
                break;
            }
        }
        at = value;
    }
}

} // namespace

std::string page_file_text(std::string_view internal)
{
    std::string page = utf8_from_internal(internal);
    declare_utf8(page);
    return page;
}
