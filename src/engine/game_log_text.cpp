// game_log_text.cpp - the game log's lines in one text.
#include "engine/game_log_text.h"

#include <algorithm>
#include <cstring>

namespace {

// About one game's log: the first line makes room for the rest.
constexpr size_t FIRST_TEXT_ROOM = 64 * 1024;
constexpr size_t FIRST_LINE_ROOM = 1024;

}   // namespace

// Each entry of ends is the offset just past a line's line feed; equal neighbours mean an empty
// line. Ends of 4, 4, 7 give lengths 3, 0 and 2. The view points into the buffer, so growth
// invalidates it.
std::string_view GAME_LOG_TEXT::line(int32_t index) const
{
    if (index < 0 || index >= count())
        return {};
    const uint32_t start = index == 0 ? 0 : ends[static_cast<size_t>(index) - 1];
    const uint32_t end = ends[static_cast<size_t>(index)];
    return end == start ? std::string_view() : std::string_view(text.get() + start, end - start - 1);
}

void GAME_LOG_TEXT::make_room(size_t more, size_t written)
{
    if (ends.capacity() < FIRST_LINE_ROOM)
        ends.reserve(FIRST_LINE_ROOM);
    // Counts the closed lines, the open line so far, the new characters and one for the line feed.
    const size_t wanted = used + written + more + 1;
    if (wanted <= capacity)
        return;
    // Doubling keeps copies rare: a full 65536 grows to 131072 unless more is wanted.
    const size_t grown = std::max({wanted, 2 * capacity, FIRST_TEXT_ROOM});
    std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(grown);
    if (used + written > 0)
        std::memcpy(larger.get(), text.get(), used + written);
    text = std::move(larger);
    capacity = grown;
}

char *GAME_LOG_TEXT::widen_line(char *at, size_t room)
{
    // The offset is taken first because make_room may move the buffer; callers must continue from
    // the returned pointer.
    const size_t written = static_cast<size_t>(at - (text.get() + used));
    make_room(room, written);
    return text.get() + used + written;
}

void GAME_LOG_TEXT::add(std::string_view prefix, std::string_view line_text)
{
    char *at = open_line(prefix.size() + line_text.size());
    if (!prefix.empty())
        at = std::copy(prefix.begin(), prefix.end(), at);
    if (!line_text.empty())
        at = std::copy(line_text.begin(), line_text.end(), at);
    close_line(at);
}

void GAME_LOG_TEXT::clear() noexcept
{
    // The buffer and its capacity stay for reuse.
    used = 0;
    ends.clear();
}
