// quick_deflate.h - a raw deflate stream of zlib's quickest level (level 1,
// a 32 KB window, memory level 8), byte for byte the stream zlib makes of
// the same bytes handed over in the same pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// zlib slides every hash entry down at each 32 KB of input, which costs more
// than the matching on a picture's long runs; here the entries keep their
// places in the whole input and the slide moves only the window's bytes.
// The matches, blocks and codes are zlib's, in its order and with its ties.
class QUICK_DEFLATE {
public:
    QUICK_DEFLATE();
    ~QUICK_DEFLATE();
    QUICK_DEFLATE(const QUICK_DEFLATE &) = delete;
    QUICK_DEFLATE &operator=(const QUICK_DEFLATE &) = delete;

    // The most input one stream takes: positions are held in 32 bits.
    static constexpr size_t MOST_INPUT = size_t{1} << 31;

    // As deflate(Z_NO_FLUSH) with these bytes; the whole input may not pass
    // MOST_INPUT.
    void add(const uint8_t *bytes, size_t size);
    // As deflate(Z_FINISH): the last block. The stream is then out().
    void finish();
    const std::vector<uint8_t> &out() const { return output; }

private:
    struct STATE;
    std::unique_ptr<STATE> state;
    std::vector<uint8_t> output;
};
