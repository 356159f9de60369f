// news_pages.h - a league's or team's news text file as a dated web page:
// days newest first, a menu of months (or of draft rounds) on the pages
// shown in the game, the league's or team's colours in the header.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/vond_string.h"

// Kinds 0..3 read the yearly archives (league transactions and injuries,
// team transactions and injuries); 4..13 the current file of the same
// text-file type number.
constexpr int32_t NEWS_PAGE_KIND_COUNT = 14;

// Pages shown in the game get the menu and one month (or ten draft rounds)
// a page; the report set writes the whole file on one page, but for the
// current transactions (a season's run to dozens of screens), which it
// writes a month a page like the game: "_0_0" the latest month, the others
// by month and year.
constexpr int NEWS_PAGE_MODE_GAME = 1;
constexpr int NEWS_PAGE_MODE_REPORT = 2;

// Rows beyond which the in-game browser is told the page is too long.
constexpr int32_t NEWS_PAGE_ROWS_SHOWN_WELL = 2000;

// Writes the page of the kind for the owner (a league or team id) into the
// league's page folder; month_or_group picks a month (or a group of ten
// draft rounds) when above 0 (0 or more), else the last one is shown.
// Returns the page's file name, or an empty text when none was written.
VOND_STRING convert_txt_news_file_to_html(int32_t kind, int32_t owner_id, int32_t month_or_group,
                                          int16_t year, int mode);

// The (month, year) pairs of a current file written a month a page, in file
// order; empty for the other kinds or without a file.
std::vector<std::pair<int32_t, int32_t>> news_file_months(int32_t kind, int32_t owner_id);
