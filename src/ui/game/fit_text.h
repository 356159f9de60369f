// fit_text.h - shortening a text to one line of a given width, for the
// lists that show the first words of a news text.
#pragma once

#include <string>

#include "platform/vond_string.h"

class WM_STYLE_SET;

// Rewrites text as one plain line no wider than max_width in the style's
// measure: line feeds become blanks, an in-text link ("<" visible text ":"
// target ">") keeps only its visible text (a ":" before a blank stays), any
// other "<" goes; a text still too wide ends in "..." after as many of its
// characters as fit (two at a time are dropped). A null style leaves the
// text plain and uncut.
void fit_text_to_width(VOND_STRING *text, const WM_STYLE_SET *style, int max_width);

// The line as it is when it fits max_width in the style's measure, else as
// many of its characters as fit followed by "..."; for names and titles,
// whose text has no markup to strip. A null style keeps the line.
std::string shorten_to_width(const std::string &line, const WM_STYLE_SET *style, int max_width);
