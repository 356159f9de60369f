// html_tokenizer.cpp - one pass over a page's bytes: comments, the ignore
// markers, visible comment sections, scripts, tags with their attributes
// and text runs. Markers are plain bytes at fixed offsets.
#include "browser/html/html_parser.h"

#include <cstring>
#include <strings.h>

namespace {

constexpr const char *IGNORE_START = "<!-- KVRN IGNORE START";
constexpr const char *IGNORE_END = "<!-- KVRN IGNORE END";

bool has_at(const char *text, size_t length, size_t at, const char *marker)
{
    const size_t size = std::strlen(marker);
    return at + size <= length && std::memcmp(text + at, marker, size) == 0;
}

bool has_at_any_case(const char *text, size_t length, size_t at, const char *marker)
{
    const size_t size = std::strlen(marker);
    return at + size <= length && strncasecmp(text + at, marker, size) == 0;
}

// Attribute names are compared without case: they are kept in small letters.
char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What a tag is collecting at the moment.
enum class TAG_PART { NAME, BETWEEN, ATTRIBUTE_NAME, AWAITING_VALUE, VALUE };

struct TAG_READER {
    TAG_PART part = TAG_PART::NAME;
    std::string name;
    std::string attribute_name;
    HTML_ATTRIBUTES attributes;
    char quote = 0;
    bool storing = true;   // false once the list is full

    // Ready for the next tag; the buffers keep their room.
    void restart()
    {
        part = TAG_PART::NAME;
        name.clear();
        attribute_name.clear();
        attributes.clear();
        quote = 0;
        storing = true;
    }

    void store_attribute_name()
    {
        storing = attributes.size() < HTML_MAX_ATTRIBUTES;
        if (storing)
            attributes.emplace_back(attribute_name, std::string());
        attribute_name.clear();
    }

    // One byte of a tag other than its closing '>'.
    void take(char c)
    {
        switch (part) {
        case TAG_PART::NAME:
            if (c == ' ')
                part = TAG_PART::BETWEEN;
            else
                name += c;
            break;
        case TAG_PART::BETWEEN:
            if (c != ' ' && c != '=' && c != '"' && c != '\'') {
                attribute_name = lower_ascii(c);
                part = TAG_PART::ATTRIBUTE_NAME;
            }
            break;
        case TAG_PART::ATTRIBUTE_NAME:
            // Spaces before the '=' belong to the name.
            if (c == '=') {
                store_attribute_name();
                part = TAG_PART::AWAITING_VALUE;
            } else {
                attribute_name += lower_ascii(c);
            }
            break;
        case TAG_PART::AWAITING_VALUE:
            if (c == '"' || c == '\'') {
                quote = c;
                part = TAG_PART::VALUE;
            } else if (c != ' ' && c != '=') {
                // An unquoted value: the attribute keeps an empty value and
                // this byte begins the next name.
                attribute_name = lower_ascii(c);
                part = TAG_PART::ATTRIBUTE_NAME;
            }
            break;
        case TAG_PART::VALUE:
            if (c == quote)
                part = TAG_PART::BETWEEN;
            else if (storing)
                attributes.back().second += c;
            break;
        }
    }
};

}   // namespace

void HTML_PARSER::tokenize(const char *text, size_t length)
{
    std::string run;
    bool in_run = false, run_has_text = false;
    bool in_tag = false;
    TAG_READER tag;
    const auto flush_run = [&]() {
        if (in_run)
            add_text(!run_has_text, run.c_str());
        run.clear();
        in_run = run_has_text = false;
    };
    size_t at = 0;
    while (at < length) {
        const char c = text[at];
        if (in_comment) {
            if (c == '>' && at >= 2 && text[at - 1] == '-' && text[at - 2] == '-')
                in_comment = false;
            ++at;
            continue;
        }
        if (in_script) {
            if (c == '>' && at >= 8 && strncasecmp(text + at - 8, "</script", 8) == 0)
                in_script = false;
            ++at;
            continue;
        }
        if (in_visible_comment && has_at(text, length, at, "x-->")) {
            flush_run();
            in_visible_comment = false;
            at += 4;
            continue;
        }
        if (in_tag) {
            if (c == '>') {
                in_tag = false;
                // A bare attribute ("selected") counts, with an empty value.
                if (tag.part == TAG_PART::ATTRIBUTE_NAME)
                    tag.store_attribute_name();
                if (!tag.name.empty() && tag.name[0] == '/')
                    end_tag(tag.name.substr(1));
                else
                    start_tag(tag.name, tag.attributes);
            } else {
                tag.take(c);
            }
            ++at;
            continue;
        }
        if (c == '<') {
            flush_run();
            if (has_at(text, length, at, "<!--")) {
                if (at + 4 < length && text[at + 4] == 'x') {
                    in_visible_comment = true;
                    at += 5;
                    continue;
                }
                if (has_at(text, length, at, IGNORE_START))
                    ignore_mode = true;
                else if (has_at(text, length, at, IGNORE_END))
                    ignore_mode = false;
                in_comment = true;
                at += 4;
                continue;
            }
            if (has_at_any_case(text, length, at, "<script ")) {
                in_script = true;
                at += 8;
                continue;
            }
            in_tag = true;
            tag.restart();
            ++at;
            continue;
        }
        if (!in_run && (c == '>' || c == '=')) {
            ++at;
            continue;
        }
        in_run = true;
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
        run += blank ? ' ' : c;
        run_has_text |= !blank;
        ++at;
    }
    flush_run();
}
