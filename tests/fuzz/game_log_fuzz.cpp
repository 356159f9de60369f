// game_log_fuzz.cpp - the game log reader on arbitrary log bytes: every
// piece's text comes from the log, so nothing outgrows it, and a log of
// nothing but skipped lines gives no pieces.
#include <cstdint>
#include <string>

#include "reports/engine/game_log_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string log(reinterpret_cast<const char *>(data), size);
    size_t total = 0;
    for (const GAME_LOG_ENTRY &entry : parse_game_log(log)) {
        total += entry.title.size() + entry.title2.size() + entry.text.size();
        for (const std::string &line : entry.lines)
            total += line.size();
    }
    if (total > size)
        __builtin_trap();
    if (log.find('\t') == std::string::npos && !parse_game_log(log).empty())
        __builtin_trap();
    return 0;
}
