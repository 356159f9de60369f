// vcdiff.h - standard VCDIFF deltas (RFC 3284): an in-memory codec and the
// file wrappers that online leagues use to send data files as deltas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The wrappers take each path in its own type, so that a dictionary, a
// target and a delta can never be passed in each other's place: a swap
// would overwrite a league data file with a delta or an old version.
struct VCDIFF_DICTIONARY_PATH {
    explicit VCDIFF_DICTIONARY_PATH(std::string file_path) : path(std::move(file_path)) {}
    std::string path;
};

struct VCDIFF_TARGET_PATH {
    explicit VCDIFF_TARGET_PATH(std::string file_path) : path(std::move(file_path)) {}
    std::string path;
};

struct VCDIFF_DELTA_PATH {
    explicit VCDIFF_DELTA_PATH(std::string file_path) : path(std::move(file_path)) {}
    std::string path;
};

// Results of the file wrappers: 0 is success, anything else a failure.
constexpr int VCDIFF_OK = 0;
constexpr int VCDIFF_READ_FAILED = 1;     // an input file could not be read
constexpr int VCDIFF_BAD_DELTA = 2;       // the delta is damaged or does not fit the dictionary
constexpr int VCDIFF_WRITE_FAILED = 3;    // the output file could not be written

// Writes the delta file that rebuilds the target file from the dictionary
// file. The delta replaces any old file only once it is complete.
int vcdiff_encode_file(const VCDIFF_DICTIONARY_PATH &dictionary,
                       const VCDIFF_DELTA_PATH &delta,
                       const VCDIFF_TARGET_PATH &target);

// Rebuilds the target file from the dictionary file and the delta file.
// A damaged delta leaves any existing target file as it was.
int vcdiff_decode_file(const VCDIFF_DICTIONARY_PATH &dictionary,
                       const VCDIFF_TARGET_PATH &target,
                       const VCDIFF_DELTA_PATH &delta);

struct VCDIFF_ENCODE_OPTIONS {
    // An Adler-32 checksum of each window, so that a damaged delta is caught
    // even when its structure still holds. It needs the extended version
    // byte 'S' with the checksum as a base-128 integer after the section
    // lengths, which plain standard decoders refuse; off by default.
    bool add_checksums = false;
};

struct VCDIFF_DECODE_LIMITS {
    size_t max_window_size = size_t(64) << 20;   // bytes of one target window
    size_t max_target_size = size_t(1) << 30;    // bytes of the whole target
};

// Appends to `delta` a complete delta (header and at least one window, empty
// for an empty target) that rebuilds `target` from `dictionary`.
void vcdiff_encode(const uint8_t *dictionary, size_t dictionary_size,
                   const uint8_t *target, size_t target_size,
                   std::vector<uint8_t> *delta,
                   const VCDIFF_ENCODE_OPTIONS &options = VCDIFF_ENCODE_OPTIONS());

// Decodes a complete delta against `dictionary` into `target` (replacing its
// contents). False for any damaged, truncated or unsupported delta, one
// without a window, or one beyond the limits; `target` is then empty.
bool vcdiff_decode(const uint8_t *dictionary, size_t dictionary_size,
                   const uint8_t *delta, size_t delta_size,
                   std::vector<uint8_t> *target,
                   const VCDIFF_DECODE_LIMITS &limits = VCDIFF_DECODE_LIMITS());
