// data_text_file.h - the game's data text files (names, nicknames) read
// whole and checked: a copy that was cut short, emptied or overwritten by
// noise is named with its line instead of quietly giving a league part of
// its names, and the shipped copy is read in its place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TEXT_FILE_DAMAGE {
    int32_t line = 0;   // 1-based; the line that ends the file for a cut
    std::string why;    // empty: the text is sound

    bool found() const { return !why.empty(); }
};

// The first damage of a text file's bytes: no line that is not blank, a
// control character, a last line without its line end (the file was cut),
// or a byte sequence that is not UTF-8 after the file has shown itself to
// be UTF-8 (a Windows-1252 file from its first byte is sound).
TEXT_FILE_DAMAGE find_text_damage(std::string_view bytes);

// The lines of the data file, in the program's text, from the user's data
// folder ("$MYCUSTDATA/<folder>") or else the shipped one
// ("$MYAPPDATA/<folder>"). A damaged copy is named with its line in an
// error box; the shipped copy is then read in its place, and when that is
// damaged or missing as well nothing is read. False when no sound copy
// was read.
bool read_data_text_lines(const char *folder, const char *name, std::vector<std::string> *lines);
