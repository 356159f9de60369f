// skin_file_fuzz.cpp - skin.bin from arbitrary bytes: every version's
// layout, forged counts and lengths, nested objects.
#include <cstddef>
#include <cstdint>

#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WM_DLX_APP_INFO skin;
    read_skin_data(&skin, data, size);
    skin.reset();
    get_image_cache()->clear();
    return 0;
}
