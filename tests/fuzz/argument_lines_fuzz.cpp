// argument_lines_fuzz.cpp - the lines of an arguments file, from any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<std::string> lines;
    // The input has no terminating zero, so the size alone tells the splitter where to stop.
    split_argument_lines(reinterpret_cast<const char *>(data), size, &lines);
    if (lines.size() > size_t(ARGUMENT_LINE_COUNT_LIMIT))
        __builtin_trap();
    // A line of exactly the limit passes. An empty line or one holding a zero byte traps, since a
    // C string would end at that zero.
    for (const std::string &line : lines)
        if (line.empty() || line.size() > size_t(ARGUMENT_LINE_LIMIT) || line.find('\0') != std::string::npos)
            __builtin_trap();
    return 0;
}
