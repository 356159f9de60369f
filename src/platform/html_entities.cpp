// html_entities.cpp - escaped text appended to a string.
#include "platform/html_entities.h"

void append_html_escaped(std::string *out, std::string_view text)
{
    // Plain runs go in whole: most names hold no entity at all.
    size_t plain_start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view entity = html_entity_of(text[at]);
        if (entity.empty())
            continue;
        out->append(text, plain_start, at - plain_start);
        out->append(entity);
        plain_start = at + 1;
    }
    out->append(text, plain_start, std::string_view::npos);
}
