// game_log_text.cpp - the game log's lines in one text.
#include "engine/game_log_text.h"

namespace {

// About one game's log: the first line makes room for the rest.
constexpr size_t FIRST_TEXT_ROOM = 64 * 1024;
constexpr size_t FIRST_LINE_ROOM = 1024;

}   // namespace

std::string_view GAME_LOG_TEXT::line(int32_t index) const
{
    if (index < 0 || index >= count())
        return {};
    const uint32_t start = index == 0 ? 0 : ends[static_cast<size_t>(index) - 1];
    const uint32_t end = ends[static_cast<size_t>(index)];
    return end == start ? std::string_view() : std::string_view(text).substr(start, end - start - 1);
}

void GAME_LOG_TEXT::make_first_room()
{
    text.reserve(FIRST_TEXT_ROOM);
    ends.reserve(FIRST_LINE_ROOM);
}

void GAME_LOG_TEXT::add(std::string_view prefix, std::string_view line_text)
{
    open_line(prefix).append(line_text);
    close_line();
}

void GAME_LOG_TEXT::clear() noexcept
{
    text.clear();
    ends.clear();
}
