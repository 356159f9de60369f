// css_text.cpp - trimming and splitting style-sheet text.
#include "browser/html/css_text.h"

namespace {

// Cuts style-sheet text into pieces and trims them, returning new strings and leaving the input
// alone. split_css_words is built on split_css_text, which keeps empty pieces between separators.
bool is_css_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}   // namespace

std::string trim_css(const std::string &text)
{
    size_t first = 0, last = text.size();
    // Testing first against last keeps all-blank text within bounds; it ends as "".
    while (first < last && is_css_blank(text[first]))
        ++first;
    while (last > first && is_css_blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::vector<std::string> split_css_text(const std::string &text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // "a;b;" gives "a" and "b", while ";a" gives "" and "a".
    if (start < text.size())
        pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> split_css_words(const std::string &text)
{
    std::vector<std::string> words;
    for (const std::string &piece : split_css_text(text, ' '))
        if (!piece.empty())
            words.push_back(piece);
    return words;
}
