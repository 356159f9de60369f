// html_text.cpp - an element's text with its entities decoded and its
// white space folded, as the page shows it.
#include "browser/html/html_element_node.h"

#include <cstring>

namespace {

struct CLEAN_TEXT {
    std::string *text;
    size_t size = 0;

    void operator+=(char c) { (*text)[size++] = c; }
    bool empty() const { return size == 0; }
    char &back() { return (*text)[size - 1]; }
};

bool has_entity(const std::string &text, size_t at, const char *entity)
{
    return text.compare(at, std::strlen(entity), entity) == 0;
}

}   // namespace

// The clean text is never longer than the text read so far, so it is
// written over the text in place.
void HTML_ELEMENT_NODE::trim_text()
{
    CLEAN_TEXT clean{&text};
    const size_t length = text.size();
    for (size_t at = 0; at < length; ++at) {
        const char c = text[at];
        if (c == '&') {
            if (at + 4 < length && text[at + 1] == '#' && text[at + 4] == ';') {
                clean += '\'';
                at += 4;
            } else if (has_entity(text, at, "&amp;")) {
                clean += '&';
                at += 4;
            } else if (at + 5 < length && text[at + 1] == '#' && text[at + 5] == ';') {
                const int value = 100 * (text[at + 2] - '0') + 10 * (text[at + 3] - '0')
                                  + (text[at + 4] - '0');
                const auto byte = static_cast<unsigned char>(value & 0xFF);
                has_nbsp |= byte == HTML_NBSP;
                clean += static_cast<char>(byte);
                at += 5;
            } else if (has_entity(text, at, "&nbsp;")) {
                clean += static_cast<char>(HTML_NBSP);
                has_nbsp = true;
                at += 5;
            } else if (has_entity(text, at, "&quot;")) {
                clean += '"';
                at += 5;
            } else if (has_entity(text, at, "&lt;") || has_entity(text, at, "&gt;")) {
                clean += text[at + 1] == 'l' ? '<' : '>';
                at += 3;
            }
            // Any other '&' is dropped; what follows it stays.
        } else if (c == ' ') {
            if (clean.empty() || (clean.back() != ' ' && clean.back() != '\n'))
                clean += ' ';
        } else if (c == '\n') {
            if (!clean.empty() && clean.back() == ' ')
                clean.back() = '\n';
            else
                clean += '\n';
        } else {
            clean += c;
        }
    }
    text.resize(clean.size);
}
