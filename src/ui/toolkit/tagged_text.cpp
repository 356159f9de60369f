// tagged_text.cpp - TAGGED_TEXT: parsing the in-text link markup.
#include "ui/toolkit/tagged_text.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <strings.h>

#include "utilities/page_link_id.h"

namespace {

// Parses "label:kind#number" between a "<" and its closing ">"; the
// length eaten (">" included), or 0.
size_t parse_link(const char *start, const char *close, std::string *label, TAGGED_LINK *link)
{
    // The label ends at the last colon and the number starts after the last "#", so a label may
    // hold both signs itself: "Bob: SS:player#42" gives label "Bob: SS", kind "player", number 42.
    // A "#" before that colon, an empty label or an empty kind is refused.
    const std::string inside(start, static_cast<size_t>(close - start));
    const size_t colon = inside.rfind(':');
    const size_t hash = inside.rfind('#');
    if (colon == std::string::npos || hash == std::string::npos || hash < colon || colon == 0)
        return 0;
    const std::string digits = inside.substr(hash + 1);
    const std::string kind = inside.substr(colon + 1, hash - colon - 1);
    if (kind.empty())
        return 0;
    // One leading minus is allowed but does not count as a digit, so "-" alone is refused.
    size_t first = 0;
    if (!digits.empty() && digits[0] == '-')
        first = 1;
    // Nine digits at most keep the value within int32_t, so strtol below cannot overflow.
    if (digits.size() <= first || digits.size() - first > 9)
        return 0;
    for (size_t i = first; i < digits.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(digits[i])))
            return 0;
    *label = inside.substr(0, colon);
    link->kind = kind;
    // The outputs are written only after the last check, so a refused link leaves label and link
    // untouched.
    link->number = static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
    return inside.size() + 1;
}

// "&amp;" and its kin back into their letters: anchors carry escaped names.
std::string unescape_html(const std::string &text)
{
    static const struct {
        const char *entity;
        char letter;
    } entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''}};
    std::string plain;
    // One pass that never rereads its own output: "&amp;lt;" becomes "&lt;", not "<". An "&" that
    // starts no listed entity is copied as it is.
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto &e : entities) {
                const size_t length = std::strlen(e.entity);
                if (text.compare(i, length, e.entity) == 0) {
                    plain.push_back(e.letter);
                    i += length;
                    replaced = true;
                    break;
                }
            }
        if (!replaced)
            plain.push_back(text[i++]);
    }
    return plain;
}

// Texts written for the league's report pages carry anchors such as
// "<a href="../teams/team_6.html">Chicago White Sox</a>": the page's name
// gives the link's kind and number ("team_", "player_", "coach_"); any other
// anchor shows its words without a link (link->kind left empty). The length
// eaten from start (the "<" included), or 0 for no anchor there.
size_t parse_anchor(const char *start, std::string *label, TAGGED_LINK *link)
{
    if (strncasecmp(start, "<a href=\"", 9) != 0)
        return 0;
    const char *address = start + 9;
    const char *address_end = std::strchr(address, '"');
    // The ">" must follow the quote directly, so an anchor with further attributes is not taken
    // here.
    if (!address_end || address_end[1] != '>')
        return 0;
    const char *words = address_end + 2;
    const char *close = strcasestr(words, "</a>");
    if (!close)
        return 0;
    *label = unescape_html(std::string(words, static_cast<size_t>(close - words)));
    const std::string_view file
        = page_file_name(std::string_view(address, static_cast<size_t>(address_end - address)));
    static const struct {
        const char *prefix;
        const char *kind;
    } kinds[] = {{"team_", "team"}, {"player_", "player"}, {"coach_", "coach"}};
    for (const auto &k : kinds) {
        // Only a number above zero makes a link; otherwise kind stays empty and set_text shows the
        // words as plain text.
        if (const int32_t number = page_link_id(file, k.prefix, ".html"); number > 0) {
            link->kind = k.kind;
            link->number = number;
            break;
        }
    }
    // The 4 is the length of "</a>", so the caller resumes right behind the anchor.
    return static_cast<size_t>(close + 4 - start);
}

}  // namespace

void TAGGED_TEXT::set_text(const char *new_text)
{
    text = new_text ? new_text : "";
    // Runs point into links by index, so both lists are rebuilt together.
    runs.clear();
    links.clear();
    std::string plain;
    // Both searches only move forward, so long texts of stray brackets stay linear.
    const char *close = nullptr;
    for (const char *c = text.c_str(); *c;) {
        std::string label;
        TAGGED_LINK link;
        size_t eaten = 0;
        if (*c == '<' && (eaten = parse_anchor(c, &label, &link)) != 0) {
            if (!plain.empty())
                runs.push_back({plain, -1});
            plain.clear();
            if (link.kind.empty()) {
                // The words open the next plain run and later characters join them: "See ", an
                // unlinked anchor "rules" and " now" end as the runs "See " and "rules now".
                plain = label;
            } else {
                links.push_back(link);
                // The link is pushed first, so size() - 1 is its own index.
                runs.push_back({label, static_cast<int>(links.size()) - 1});
            }
            c += eaten;
            continue;
        }
        if (*c == '<') {
            // The ">" found last is kept while it still lies ahead. With none left, close rests on
            // the terminating zero, which stops further searches.
            if (!close || close < c) {
                close = std::strchr(c, '>');
                if (!close)
                    close = c + std::strlen(c);
            }
            const char *next_open = std::strchr(c + 1, '<');
            // A second "<" before the ">" means this one is stray: in "a < b <Bob:player#7>" the
            // first stays plain text and the second opens the link.
            if (*close == '>' && (!next_open || next_open > close))
                eaten = parse_link(c + 1, close, &label, &link);
        }
        if (!eaten) {
            plain.push_back(*c++);
            continue;
        }
        if (!plain.empty())
            runs.push_back({plain, -1});
        plain.clear();
        links.push_back(link);
        runs.push_back({label, static_cast<int>(links.size()) - 1});
        // parse_link counts from behind the "<", so that character is added here.
        c += 1 + eaten;
    }
    // Text behind the last link has not been stored yet; an empty text leaves no runs.
    if (!plain.empty())
        runs.push_back({plain, -1});
}

std::string TAGGED_TEXT::shown_text() const
{
    std::string shown;
    for (const TAGGED_RUN &run : runs)
        shown += run.text;
    return shown;
}
