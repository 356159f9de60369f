// page_numbers.h - the page numbers of in-text "page" links: each page that
// a paragraph's link can name registers an opener for its number; the
// global command that opens a page by number looks it up.
#pragma once

#include <cstdint>

class WM_SCREEN_OBJECT;

constexpr int32_t FIRST_PAGE_NUMBER = 1, LAST_PAGE_NUMBER = 48;

// Opens the page of a number; returns the page manager's code.
using PAGE_NUMBER_OPENER = int (*)(int32_t number);

// A second registration replaces the first; null removes it. Numbers
// outside the range are ignored: they always open the fallback.
void register_page_number_opener(int32_t number, PAGE_NUMBER_OPENER opener);
// The opener of numbers outside the range (the manager's home page).
void register_page_number_fallback(PAGE_NUMBER_OPENER opener);
// A number in range without an opener answers 0 and opens nothing.
int open_page_by_number(int32_t number);
// Installs open_page_by_number as the global command.
void install_page_number_command();
