// html_entities.h - the entities escaped text uses for the characters that
// markup, an attribute or a format string would read as their own.
#pragma once

#include <string>
#include <string_view>

// The entity that stands for the character, or an empty view when the
// character stands for itself.
inline std::string_view html_entity_of(char c)
{
    switch (c) {
    case '"': return "&quot;";
    case '\'': return "&#39;";
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '%': return "&#37;";
    default: return {};
    }
}

// The text appended with each such character as its entity.
void append_html_escaped(std::string *out, std::string_view text);
