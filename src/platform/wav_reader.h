// wav_reader.h - the RIFF WAVE reader behind the sound buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// The 16-byte format block of a "fmt" chunk.
struct WAV_FORMAT {
    uint16_t format_tag = 0;   // 1 is PCM
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t average_bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;
};

struct WAV_INFO {
    WAV_FORMAT format;
    uint32_t data_length = 0;   // never more than the file holds after the offset
    uint32_t data_offset = 0;
};

// Where a WAV file is read from: a file or memory.
class WAV_SOURCE {
public:
    virtual ~WAV_SOURCE() = default;
    // Reads up to count bytes; returns how many were read.
    virtual size_t read(void *bytes, size_t count) = 0;
    virtual bool seek(uint64_t offset) = 0;
    virtual uint64_t tell() const = 0;
    virtual uint64_t size() const = 0;
};

class MEMORY_WAV_SOURCE : public WAV_SOURCE {
public:
    MEMORY_WAV_SOURCE(const uint8_t *bytes, size_t count) : bytes(bytes), count(count) {}
    size_t read(void *out, size_t wanted) override;
    bool seek(uint64_t offset) override;
    uint64_t tell() const override { return position; }
    uint64_t size() const override { return count; }

private:
    const uint8_t *bytes;
    size_t count;
    uint64_t position = 0;
};

class FILE_WAV_SOURCE : public WAV_SOURCE {
public:
    // Takes over an open file (null: nothing to read).
    explicit FILE_WAV_SOURCE(std::FILE *file);
    ~FILE_WAV_SOURCE() override;
    FILE_WAV_SOURCE(const FILE_WAV_SOURCE &) = delete;
    FILE_WAV_SOURCE &operator=(const FILE_WAV_SOURCE &) = delete;
    bool is_open() const { return file != nullptr; }
    size_t read(void *out, size_t wanted) override;
    bool seek(uint64_t offset) override;
    uint64_t tell() const override;
    uint64_t size() const override { return file_size; }

private:
    std::FILE *file = nullptr;
    uint64_t file_size = 0;
};

// Walks the chunks: true when both a "fmt" and a "data" chunk were found.
// Writes its trace to the stream "WAV file loading debug".
bool read_wav_header(WAV_SOURCE *source, WAV_INFO *info);

// Reads the data chunk; false on a short read.
bool read_wav_data(WAV_SOURCE *source, const WAV_INFO &info, std::vector<uint8_t> *data);
