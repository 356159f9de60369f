// news_markup.cpp - link markup to HTML and back.
#include "utilities/news_markup.h"

#include <cstring>

#include "platform/vond_string.h"

namespace {

// Turns the game's inline link markup, a label followed by a kind marker and a numeric id inside
// angle brackets, into HTML anchors and back, and escapes text for HTML pages. Both directions
// walk the same table of kinds and build an anchor from the same pieces, so what one writes the
// other can recognise. Labels are escaped on the way to HTML and unescaped on the way back. The
// converters edit a working copy and store it in the caller's string at the end.
struct LINK_KIND {
    const char *marker;
    const char *folder;   // null: no page, the label alone
};

// In the order the kinds are converted.
constexpr LINK_KIND LINK_KINDS[] = {
    {":player#", "../players/player_"},
    {":team#", "../teams/team_"},
    {":coach#", "../coaches/coach_"},
    {":manager#", nullptr},
    {":help#", "../../../../../help/help_"},
};

// Closes the address after the id. The readers find the id's end by searching for this exact text,
// so writer and readers must share it.
constexpr const char *LINK_MIDDLE = ".html\">";
constexpr const char *LINK_END = "</a>";

bool markup_all_digits(const std::string &text)
{
    // An empty id is no number. The converters rely on this to refuse a link whose id is missing.
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Needs a kind with a folder; callers test for null first.
std::string link_start(const LINK_KIND &kind)
{
    return std::string("<a href=\"") + kind.folder;
}

void replace_all(std::string *text, const char *token, const char *replacement)
{
    const size_t token_length = std::strlen(token);
    const size_t replacement_length = std::strlen(replacement);
    // The search resumes behind the inserted text, so a replacement that contains the token is not
    // replaced again. The token must not be empty.
    for (size_t at = text->find(token); at != std::string::npos;
         at = text->find(token, at + replacement_length))
        text->replace(at, token_length, replacement);
}

std::string unescape_html_label(std::string label)
{
    replace_all(&label, "&lt;", "<");
    replace_all(&label, "&gt;", ">");
    replace_all(&label, "&quot;", "\"");
    // The ampersand comes last so that one level of escaping is removed: "&amp;lt;" becomes
    // "&lt;". Done first, it would go on to become a bare bracket.
    replace_all(&label, "&amp;", "&");
    return label;
}

void append_escaped(std::string *out, char c)
{
    switch (c) {
    case '&': *out += "&amp;"; break;
    case '<': *out += "&lt;"; break;
    case '>': *out += "&gt;"; break;
    case '"': *out += "&quot;"; break;
    default: *out += c; break;
    }
}

// The anchor of a known kind starting at "at", written again with its label
// escaped; the length it takes, or 0 when none starts there.
size_t known_anchor_at(const std::string &text, size_t at, std::string *anchor)
{
    for (const LINK_KIND &kind : LINK_KINDS) {
        if (!kind.folder)
            continue;
        const std::string start_text = link_start(kind);
        if (text.compare(at, start_text.size(), start_text) != 0)
            continue;
        const size_t id_at = at + start_text.size();
        const size_t middle = text.find(LINK_MIDDLE, id_at);
        // No other kind can match once this start has, so an incomplete anchor ends the search.
        if (middle == std::string::npos)
            return 0;
        const size_t label_at = middle + std::strlen(LINK_MIDDLE);
        const size_t end = text.find(LINK_END, label_at);
        if (end == std::string::npos)
            return 0;
        const std::string id = text.substr(id_at, middle - id_at);
        // The label is still escaped here. It is unescaped before being escaped again below, or
        // "&amp;" would grow to "&amp;amp;".
        const std::string raw_label = text.substr(label_at, end - label_at);
        // A label holding a tag is no label the game writes.
        if (!markup_all_digits(id) || raw_label.empty() || raw_label.find_first_of("<>") != std::string::npos)
            return 0;
        *anchor = start_text + id + LINK_MIDDLE + escape_html_label(unescape_html_label(raw_label)) + LINK_END;
        // Measured in the source text, which may differ from the length of the rewritten anchor.
        return end + std::strlen(LINK_END) - at;
    }
    return 0;
}

// "&name;" or "&#123;" at "at".
bool entity_at(const std::string &text, size_t at)
{
    // Limits the digits of a numeric entity as well: ten characters before the semicolon pass,
    // eleven do not.
    constexpr size_t LONGEST_NAME = 10;
    size_t c = at + 1;
    const bool numeric = c < text.size() && text[c] == '#';
    if (numeric)
        ++c;
    const size_t first = c;
    while (c < text.size() && c - first < LONGEST_NAME
           && (numeric ? (text[c] >= '0' && text[c] <= '9')
                       : ((text[c] >= 'a' && text[c] <= 'z') || (text[c] >= 'A' && text[c] <= 'Z'))))
        ++c;
    return c > first && c < text.size() && text[c] == ';';
}

}  // namespace

// Null gives an empty result. Anchors of the known kinds and existing entities survive; other
// markup characters are escaped.
std::string escape_html_keeping_links(const char *text)
{
    const std::string work = text ? text : "";
    std::string out;
    out.reserve(work.size());
    std::string anchor;
    for (size_t at = 0; at < work.size();) {
        if (work[at] == '<') {
            if (const size_t length = known_anchor_at(work, at, &anchor); length != 0) {
                out += anchor;
                at += length;
                continue;
            }
        }
        // Only the ampersand needs keeping; the rest of the entity holds nothing that would be
        // escaped.
        if (work[at] == '&' && entity_at(work, at))
            out += '&';
        else
            append_escaped(&out, work[at]);
        ++at;
    }
    return out;
}

std::string escape_html_label(const std::string &label)
{
    std::string out;
    out.reserve(label.size());
    for (const char c : label)
        append_escaped(&out, c);
    return out;
}

// Rejects the characters that delimit the markup, since a label holding one could not be read back
// reliably.
bool is_markup_label(const std::string &label)
{
    return !label.empty() && label.find_first_of("<>:#") == std::string::npos;
}

// Swaps characters one for one, so the length stays. Empty or null text yields an empty label,
// which is_markup_label refuses.
std::string make_markup_label(const char *text)
{
    std::string label = text ? text : "";
    for (char &c : label) {
        switch (c) {
        case '<': c = '('; break;
        case '>': c = ')'; break;
        case ':':
        case '#': c = ' '; break;
        default: break;
        }
    }
    return label;
}

// Leaves quotes alone and keeps no entities: an "&amp;" already in the text is escaped again.
void escape_user_message_text(VOND_STRING *text)
{
    std::string out;
    for (const char c : std::string(text->c_str())) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
    text->set(out.c_str());
}

void convert_news_markup_to_html(VOND_STRING *text)
{
    std::string work = text->c_str();
    replace_all(&work, "\n", "<br>");
    replace_all(&work, "(nl)", "<br>");
    for (const LINK_KIND &kind : LINK_KINDS) {
        const size_t marker_length = std::strlen(kind.marker);
        size_t position = 0;
        for (;;) {
            const size_t marker = work.find(kind.marker, position);
            if (marker == std::string::npos)
                break;
            // A marker at the very start has no bracket before it, and the test keeps marker - 1
            // from wrapping around.
            const size_t open = marker == 0 ? std::string::npos : work.rfind('<', marker - 1);
            if (open == std::string::npos)
                break;
            const size_t close = work.find('>', marker + marker_length);
            const std::string id = close == std::string::npos
                                       ? std::string()
                                       : work.substr(marker + marker_length, close - marker - marker_length);
            // A missing closing bracket leaves the id empty and ends up here too. The text stays
            // as it is and the search moves past this marker.
            if (!markup_all_digits(id)) {
                position = marker + marker_length;
                continue;
            }
            const std::string label = work.substr(open + 1, marker - open - 1);
            std::string replacement;
            if (kind.folder)
                replacement = link_start(kind) + id + LINK_MIDDLE + escape_html_label(label) + LINK_END;
            else
                replacement = escape_html_label(label);
            // Both brackets go as well. With open at 0, a player marker at 4 and close at 14, the
            // label has 3 characters, the id 14 - 4 - 8 = 2, and 15 characters are replaced.
            work.replace(open, close - open + 1, replacement);
            position = open + replacement.size();
        }
    }
    text->set(work.c_str());
}

// Converts anchors only; line breaks written by the other direction stay as HTML.
void convert_html_links_to_markup(VOND_STRING *text)
{
    std::string work = text->c_str();
    for (const LINK_KIND &kind : LINK_KINDS) {
        if (!kind.folder)
            continue;   // manager links are never written as anchors
        const std::string start_text = link_start(kind);
        const size_t middle_length = std::strlen(LINK_MIDDLE);
        size_t position = 0;
        for (;;) {
            const size_t start = work.find(start_text, position);
            if (start == std::string::npos)
                break;
            const size_t id_at = start + start_text.size();
            const size_t middle = work.find(LINK_MIDDLE, id_at);
            // Without this text further on, no later anchor of the kind can be complete either.
            if (middle == std::string::npos)
                break;
            const size_t label_at = middle + middle_length;
            const size_t end = work.find(LINK_END, label_at);
            if (end == std::string::npos) {
                position = middle;
                continue;
            }
            const std::string id = work.substr(id_at, middle - id_at);
            const std::string label = unescape_html_label(work.substr(label_at, end - label_at));
            // An anchor whose label would not survive as markup, such as one with a colon, stays
            // HTML.
            if (!markup_all_digits(id) || !is_markup_label(label)) {
                position = label_at;
                continue;
            }
            const std::string replacement = "<" + label + kind.marker + id + ">";
            work.replace(start, end + std::strlen(LINK_END) - start, replacement);
            position = start + replacement.size();
        }
    }
    text->set(work.c_str());
}
