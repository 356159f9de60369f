// face_bytes_fuzz.cpp - reads arbitrary bytes as a person's stored face, in
// both byte orders; a face that reads must write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "faces/kit/kit_face.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (bool swapped : {false, true}) {
        FACE_KIT_FACE face;
        const int result = face.parse(data, size, swapped);
        if (result != KIT_PARSE_OK && result != KIT_PARSE_FAILED && result != KIT_PARSE_OTHER_ORDER)
            std::abort();
        if (result != KIT_PARSE_OK)
            continue;
        const std::vector<uint8_t> again = face.serialize(swapped);
        if (again.size() != size || !std::equal(again.begin(), again.end(), data))
            std::abort();
    }
    return 0;
}
