// css_text.h - the small text steps the style-sheet reader is made of.
#pragma once

#include <string>
#include <vector>

// Without leading and trailing spaces, tabs and line ends.
std::string trim_css(const std::string &text);
// The pieces between separators, untrimmed; a last empty piece is dropped.
std::vector<std::string> split_css_text(const std::string &text, char separator);
// The words between spaces, empty ones left out.
std::vector<std::string> split_css_words(const std::string &text);
