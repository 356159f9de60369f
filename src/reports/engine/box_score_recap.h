// box_score_recap.h - a game's recap kept in its box score page: read back
// for the recap editor and put in place of the old one.
//
// The page holds the recap between "<!--RECAP_START-->" and
// "<!--RECAP_END-->"; inside it the subject stands between
// "<!--RECAP_SUBJECT_START-->" and "<!--RECAP_SUBJECT_END-->", before the
// text between "<!--RECAP_TEXT_START-->" and "<!--RECAP_TEXT_END-->". The
// first occurrence of each marker counts.
#pragma once

#include <cstdint>
#include <string>

class VOND_STRING;

// Pages are written here at a few tens of kilobytes; a larger file is no
// box score page.
constexpr int64_t BOX_SCORE_PAGE_LIMIT = 16 * 1024 * 1024;

// The recap of a page's text: the subject with its entities decoded, and
// the text with "<br>" as line breaks, its tags dropped and its entities
// decoded. Both empty without markers.
void parse_box_score_recap(const std::string &page, std::string *subject, std::string *text);

// Reads the recap of the game's page in the loaded league's box score
// folder. Subject and text are emptied first; false when the page cannot
// be read.
bool read_recap_from_box_score(int32_t game_id, VOND_STRING *subject, VOND_STRING *text);

// Puts the subject (plain, escaped here) and the text (HTML, as the recap
// editor makes it: its typed text escaped, then its links added; line
// breaks become "<br>") in place of the page's recap section. The new page
// is written beside the old one and moved over it, so a failed write
// leaves the old page. True when the page was rewritten or has no recap
// section; false when the recap template is missing or the page cannot be
// read or written.
bool write_recap_into_box_scores(int32_t game_id, const char *subject, const char *text);
