// fit_text.cpp - fit_text_to_width and shorten_to_width.
#include "ui/game/fit_text.h"

#include <string>

#include "ui/toolkit/widget_drawing.h"

// Reduces marked-up text to one plain line and cuts it to a pixel width. The markup goes in a
// single pass over a copy, and the result then passes through shorten_to_width, which also serves
// callers with plain text.
void fit_text_to_width(VOND_STRING *text, const WM_STYLE_SET *style, int max_width)
{
    if (!text)
        return;
    const std::string given = text->c_str();
    std::string plain;
    plain.reserve(given.size());
    bool in_link_target = false;
    for (size_t i = 0; i < given.size(); ++i) {
        const char c = given[i];
        if (c == '\n') {
            plain += ' ';
            continue;
        }
        // In "<News:page4>" the colon starts a skip that ends at ">", leaving "News"; in "Note:
        // ok" the blank after it keeps the colon.
        if (c == ':' && (i + 1 >= given.size() || given[i + 1] != ' '))
            in_link_target = true;
        if (in_link_target) {
            if (c == '>')
                in_link_target = false;
            continue;
        }
        if (c != '<')
            plain += c;
    }
    plain = shorten_to_width(plain, style, max_width);
    text->set(plain.c_str());
}

std::string shorten_to_width(const std::string &line, const WM_STYLE_SET *style, int max_width)
{
    if (!style)
        return line;
    auto width_of = [&](const std::string &text) {
        int width = 0, height = 0;
        measure_text(style, text.c_str(), &width, &height);
        return width;
    };
    if (width_of(line) <= max_width)
        return line;
    std::string kept = line;
    std::string shortened = kept + "...";
    while (!kept.empty() && width_of(shortened) > max_width) {
        // "abcde" becomes "abc...", then "a...", then "...", where the loop ends whatever the
        // width.
        kept.erase(kept.size() >= 2 ? kept.size() - 2 : 0);
        shortened = kept + "...";
    }
    return shortened;
}
