// game_log_text.h - GAME_LOG_TEXT, the lines of a game's log kept in one
// text, so that a line costs no allocation once the text has grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GAME_LOG_TEXT {
public:
    int32_t count() const { return static_cast<int32_t>(ends.size()); }
    // The line without its break; empty past the last line.
    std::string_view line(int32_t index) const;
    // Every line that is not empty, each followed by a line feed: the log
    // file's text, ready to be written in one piece.
    std::string_view file_text() const { return text; }
    // A line of prefix and text, with any line break in them kept as it is.
    void add(std::string_view prefix, std::string_view text = {});
    // A line built in place, so that it is not copied: open_line appends
    // the line's first characters (its prefix, or the prefix and what
    // follows it) and hands over the text to append the rest to; close_line
    // ends the line as add would. No other line is added while one is open.
    // In line: a season's logs open and close millions of lines.
    std::string &open_line(std::string_view start)
    {
        if (ends.empty())
            make_first_room();
        open_start = text.size();
        text.append(start);
        return text;
    }
    void close_line()
    {
        if (text.size() > open_start)
            text.push_back('\n');
        ends.push_back(static_cast<uint32_t>(text.size()));
    }
    // Every line gone; the room stays for the next lines.
    void clear() noexcept;

private:
    // A line that is not empty is stored with a line feed after it; an empty
    // one is stored as nothing, so that text is the file's text.
    std::string text;
    std::vector<uint32_t> ends;   // each line's end in text, after its line feed
    size_t open_start = 0;        // the open line's start in text

    void make_first_room();
};
