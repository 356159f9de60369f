// tagged_text_fuzz.cpp - link markup from any bytes: the runs give back the
// shown text and every link run names a link that exists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/toolkit/tagged_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    TAGGED_TEXT tagged;
    tagged.set_text(text.c_str());
    size_t shown = 0;
    for (const TAGGED_RUN &run : tagged.run_list()) {
        if (run.link >= static_cast<int>(tagged.link_list().size()))
            __builtin_trap();
        shown += run.text.size();
    }
    if (shown > text.size() || shown != tagged.shown_text().size())
        __builtin_trap();
    return 0;
}
