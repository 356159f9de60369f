// page_encoding.h - the website's pages leave the program in UTF-8: the
// game's text is converted as a page is written, and a page that declares
// the old 8-bit encoding (a template the user's copy still holds) is made
// to declare UTF-8, which its bytes now are.
#pragma once

#include <string>
#include <string_view>

// The page text (internal, Windows-1252 with runs) as the page file's bytes.
std::string page_file_text(std::string_view internal);
// Whether page_file_text would give the text back as it is (plain ASCII
// declaring no old encoding, as nearly every page is): such a page is
// written from its own bytes, with no copy made.
bool page_file_text_is_internal(std::string_view internal);
