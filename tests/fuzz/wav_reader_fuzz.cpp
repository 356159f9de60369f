// wav_reader_fuzz.cpp - any bytes through the WAV reader and a sound buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound.h"
#include "platform/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    MEMORY_WAV_SOURCE source(bytes, size);
    WAV_INFO info;
    if (read_wav_header(&source, &info)) {
        std::vector<uint8_t> data;
        if (read_wav_data(&source, info, &data) && data.size() > size)
            __builtin_trap();   // never more than the file holds
    }
    static SOUND_BUFFER buffer;
    MEMORY_WAV_SOURCE again(bytes, size);
    if (buffer.load_wav(&again)) {
        buffer.play();
        buffer.stop();
    }
    return 0;
}
