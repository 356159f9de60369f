// ongoing_story_fuzz.cpp - reads a running story from arbitrary bytes under
// every record version: whatever reads writes a current form that settles
// after one rewrite, and a version above the current one is refused before
// a byte is taken.
#include <cstddef>
#include <cstdint>

#include "model/world/ongoing_story.h"
#include "model/world/record_versions.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    check_every_record_version<ONGOING_STORY>(input, RECORD_KIND::ONGOING_STORY, FORM_CHECK::SETTLES_ONCE);
    return 0;
}
