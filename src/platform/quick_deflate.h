// quick_deflate.h - a raw deflate stream of one of zlib's quick levels (1 to
// 3, memory level 8), byte for byte the stream zlib makes of the same bytes
// handed over in the same pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// zlib slides every hash entry down at each window of input, which costs more
// than the matching on a picture's long runs; here the entries keep their
// places in the whole input and the slide moves only the window's bytes.
// The matches, blocks and codes are zlib's, in its order and with its ties.
class QUICK_DEFLATE {
public:
    static constexpr int FIRST_LEVEL = 1, LAST_LEVEL = 3;
    static constexpr int FIRST_WINDOW_BITS = 9, LAST_WINDOW_BITS = 15;

    // A level and a window of those above, as deflateInit2 is given them
    // (the window as the bits of its size).
    QUICK_DEFLATE(int level, int window_bits);
    ~QUICK_DEFLATE();
    QUICK_DEFLATE(const QUICK_DEFLATE &) = delete;
    QUICK_DEFLATE &operator=(const QUICK_DEFLATE &) = delete;

    // The most input one stream takes: positions are held in 32 bits.
    static constexpr size_t MOST_INPUT = size_t{1} << 31;

    // As deflate(Z_NO_FLUSH) with these bytes; the whole input may not pass
    // MOST_INPUT.
    void add(const uint8_t *bytes, size_t size);
    // As deflate(Z_FINISH): the last block. The stream is then the size()
    // bytes at data(), while this lasts.
    void finish();
    const uint8_t *data() const;
    size_t size() const;

    struct STATE;

private:
    std::unique_ptr<STATE> state;   // the thread's kept one when free
};
