// game_log_text.h - GAME_LOG_TEXT, the lines of a game's log kept in one
// text, so that a line costs no allocation once the text has grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class GAME_LOG_TEXT {
public:
    int32_t count() const { return static_cast<int32_t>(ends.size()); }
    // The line without its break; empty past the last line.
    std::string_view line(int32_t index) const;
    // Every line that is not empty, each followed by a line feed: the log
    // file's text, ready to be written in one piece.
    std::string_view file_text() const { return std::string_view(text.get(), used); }
    // A line of prefix and text, with any line break in them kept as it is.
    void add(std::string_view prefix, std::string_view text = {});
    // A line written in place, so that it is not copied: open_line gives
    // where its characters go, with room for at least room of them;
    // widen_line, for the open line written up to at, gives where the next
    // go with room for room more (the text may move: at is stale after);
    // close_line ends the open line at end as add would. No other line is
    // added while one is open. In line: a season's logs open millions.
    char *open_line(size_t room)
    {
        if (capacity - used <= room)
            make_room(room, 0);
        return text.get() + used;
    }
    char *widen_line(char *at, size_t room);
    void close_line(char *end)
    {
        char *start = text.get() + used;
        if (end != start)
            *end++ = '\n';   // open_line and widen_line leave room for it
        used = static_cast<size_t>(end - text.get());
        ends.push_back(static_cast<uint32_t>(used));
    }
    // Every line gone; the room stays for the next lines.
    void clear() noexcept;

private:
    // A line that is not empty is stored with a line feed after it; an empty
    // one is stored as nothing, so that the text is the file's text. Bytes
    // past used are room, never read.
    std::unique_ptr<char[]> text;
    size_t used = 0;
    size_t capacity = 0;
    std::vector<uint32_t> ends;   // each line's end in text, after its line feed

    // Room for more characters past the open line's written ones (kept
    // where the text moves) and a line feed after them.
    void make_room(size_t more, size_t written);
};
