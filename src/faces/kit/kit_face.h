// kit_face.h - one face of our kit: its shape and texture coefficients and,
// for a face made from a photo, the JPEG of its detail texture. The same
// bytes are a face file on disk and a person's stored face data.
//
// Form ("KFFC" header, see kit_file.h), then: shape count and texture count
// (uint16 each, 1 to KIT_MAX_COEFFICIENTS), the shape floats, the texture
// floats, the JPEG length (uint32) and its bytes; nothing after them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FOLDER;

constexpr uint32_t KIT_MAX_COEFFICIENTS = 1024;

// What parsing face bytes answers.
constexpr int KIT_PARSE_OK = 0;
constexpr int KIT_PARSE_FAILED = 1;
constexpr int KIT_PARSE_OTHER_ORDER = 2;   // retry with the other swap flag

struct FACE_KIT_FACE {
    std::vector<float> shape;
    std::vector<float> texture;
    std::vector<uint8_t> jpeg;   // empty without a photo

    // A face file; either byte order is read.
    bool load(const FOLDER &folder, const char *name);
    // Face bytes read as little-endian, or as big-endian with swapped. A
    // failure leaves the face as it was.
    int parse(const uint8_t *bytes, size_t length, bool swapped);
    // The face bytes, little-endian unless big_endian.
    std::vector<uint8_t> serialize(bool big_endian = false) const;

    bool operator==(const FACE_KIT_FACE &) const = default;
};
