// wav_reader.cpp - the RIFF WAVE chunk walk and the data read.
#include "platform/wav_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/font_sound_glue.h"

namespace {

// Walks the chunks of a RIFF WAVE source and, as a separate step, copies out its sample bytes.
// read_wav_header reads from the source's current position, so the source must stand at the RIFF
// header; it notes the format and where the data lies without reading the samples. read_wav_data
// takes that WAV_INFO and seeks by itself, so it does not depend on where the walk stopped. Both
// steps move the one position the source keeps, which the memory source holds as an index and the
// file source leaves to the C library.
constexpr uint32_t FORMAT_BLOCK_SIZE = 16;

// The low byte comes first whatever the host's byte order, and no alignment is needed: 0x44 0xAC
// gives 0xAC44, 44100.
uint16_t little_16(const uint8_t *bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t little_32(const uint8_t *bytes)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would run
    // into the sign bit.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
         | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// Skips forward; a skip past the end stops at the end.
void skip(WAV_SOURCE *source, uint64_t count)
{
    // The clamp is needed because both sources refuse a seek past the end and would stay put, so a
    // chunk's body would be read as headers. At 100 in a 120-byte file, a count of 50 gives
    // min(150, 120) = 120.
    source->seek(std::min(source->tell() + count, source->size()));
}

bool read_format(WAV_SOURCE *source, uint32_t length, WAV_FORMAT *format)
{
    if (length < FORMAT_BLOCK_SIZE) {
        font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "\tFormat subchunk does not contain enough byes!\n");
        return false;
    }
    uint8_t block[FORMAT_BLOCK_SIZE];
    if (source->read(block, sizeof block) != sizeof block)
        return false;
    // The fields are picked out by offset, so neither byte order nor the layout of WAV_FORMAT
    // matters.
    format->format_tag = little_16(block);
    format->channels = little_16(block + 2);
    format->samples_per_second = little_32(block + 4);
    format->average_bytes_per_second = little_32(block + 8);
    format->block_align = little_16(block + 12);
    format->bits_per_sample = little_16(block + 14);
    // A length of 18 leaves 2 bytes after the block; they must be passed over for the walk to land
    // on the next chunk header.
    if (length > FORMAT_BLOCK_SIZE) {
        const uint32_t extra = length - FORMAT_BLOCK_SIZE;
        font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING,
                         "\tMalformed format subchunk which contains extra byes! (is %d bytes "
                         "should be 16 bytes)\n\tWill continue assuming start of fmt chunk is "
                         "valid.\n\tSkipping %d bytes.\n",
                         static_cast<int>(length), static_cast<int>(extra));
        skip(source, extra);
    }
    font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "\tFormat subchunk read in\n");
    return true;
}

}  // namespace

size_t MEMORY_WAV_SOURCE::read(void *out, size_t wanted)
{
    const size_t available = position < count ? count - position : 0;
    const size_t taken = std::min(wanted, available);
    // With nothing to copy memcpy is not called, as it may not be given a null pointer even for
    // zero bytes.
    if (taken > 0)
        std::memcpy(out, bytes + position, taken);
    position += taken;
    return taken;
}

bool MEMORY_WAV_SOURCE::seek(uint64_t offset)
{
    // An offset equal to count is allowed, since skip relies on reaching the end; a refused seek
    // leaves the position as it was.
    if (offset > count)
        return false;
    position = offset;
    return true;
}

// The size is measured once, by going to the end, and the file is then rewound for the first read.
// If measuring fails the size stays 0 and the chunk loop is never entered.
FILE_WAV_SOURCE::FILE_WAV_SOURCE(std::FILE *file) : file(file)
{
    if (!file)
        return;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        file_size = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
    std::fseek(file, 0, SEEK_SET);
}

FILE_WAV_SOURCE::~FILE_WAV_SOURCE()
{
    if (file)
        std::fclose(file);
}

size_t FILE_WAV_SOURCE::read(void *out, size_t wanted)
{
    return file ? std::fread(out, 1, wanted, file) : 0;
}

bool FILE_WAV_SOURCE::seek(uint64_t offset)
{
    // fseek alone would accept an offset beyond the end; the check against file_size makes a file
    // refuse it just as memory does.
    return file && offset <= file_size && std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}

uint64_t FILE_WAV_SOURCE::tell() const
{
    if (!file)
        return 0;
    const long at = std::ftell(file);
    return at > 0 ? static_cast<uint64_t>(at) : 0;
}

bool read_wav_header(WAV_SOURCE *source, WAV_INFO *info)
{
    *info = WAV_INFO();
    font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "Starting WAV load\n");
    uint8_t header[8];
    // The RIFF size in bytes 4 to 7 is read but not used; the source's own size bounds the walk.
    if (source->read(header, 8) != 8 || std::memcmp(header, "RIFF", 4) != 0) {
        font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "RIFF header missing\n");
        return false;
    }
    font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "Found RIFF header\n");
    if (source->read(header, 4) != 4 || std::memcmp(header, "WAVE", 4) != 0) {
        font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "RIFF format is not WAVE\n");
        return false;
    }
    font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "Got WAVE format RIFF\n");
    bool has_format = false;
    bool has_data = false;
    while (source->tell() < source->size()) {
        font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "Reading subchunk from file offset %ld\n",
                         static_cast<long>(source->tell()));
        uint8_t chunk[8];
        const size_t got = source->read(chunk, 8);
        // Nothing came although the position is below the size: leaving here keeps a failing read
        // from looping forever.
        if (got == 0)
            break;
        if (got < 8) {
            // The trailing bytes go to the trace, not to standard output.
            char bytes[8 * 6] = {};
            for (size_t i = 0; i < got; ++i)
                std::snprintf(bytes + std::strlen(bytes), sizeof bytes - std::strlen(bytes),
                              "0x%X ", chunk[i]);
            font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING,
                             "Incompete subchunk header (most likely trailing bytes at end of "
                             "file)\n\t%s\n", bytes);
            continue;
        }
        font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "Got '%c%c%c%c' subchunk\n", chunk[0], chunk[1], chunk[2],
                         chunk[3]);
        const uint32_t length = little_32(chunk + 4);
        // Three bytes decide, so the fourth, normally a blank, may be anything. A later format
        // chunk overwrites an earlier one, while only the first data chunk counts.
        if (std::memcmp(chunk, "fmt", 3) == 0) {
            if (!read_format(source, length, &info->format))
                return false;
            has_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !has_data) {
            // The length is bounded by what the file holds: a damaged header
            // must not make the buffer larger than the file.
            const uint64_t offset = source->tell();
            info->data_offset = static_cast<uint32_t>(offset);
            info->data_length = static_cast<uint32_t>(
                std::min<uint64_t>(length, source->size() - offset));
            // The declared length is passed on, as skip does its own clamping: with 1000 declared
            // and 600 left, data_length is 600 and the walk ends.
            skip(source, length);
            font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "\tData offset stored (length %ld)\n",
                             static_cast<long>(info->data_length));
            has_data = true;
        } else {
            skip(source, length);
            font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "\tSubchunk skipped (length %ld)\n",
                             static_cast<long>(length));
        }
    }
    font_sound_trace(PLATFORM_STREAM::WAV_FILE_LOADING, "Complete\n\n");
    return has_format && has_data;
}

bool read_wav_data(WAV_SOURCE *source, const WAV_INFO &info, std::vector<uint8_t> *data)
{
    data->clear();
    // The sum is taken in 64 bits, where two 32-bit values cannot wrap, and checked before the
    // buffer is sized.
    if (static_cast<uint64_t>(info.data_offset) + info.data_length > source->size()
        || !source->seek(info.data_offset))
        return false;
    data->resize(info.data_length);
    if (source->read(data->data(), data->size()) != data->size()) {
        // A short read leaves an empty vector, not a partly filled one.
        data->clear();
        return false;
    }
    return true;
}
