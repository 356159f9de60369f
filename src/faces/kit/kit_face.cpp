// kit_face.cpp - the face bytes of our kit, read and written.
#include "faces/kit/kit_face.h"

#include <cstring>

#include "faces/kit/kit_file.h"

namespace {

// Converts one face between its coefficient lists with an optional JPEG and a single block of
// bytes. parse reads in one byte order, chosen by the caller, and reports a mismatch apart from
// damage, which lets load try once more with the other order. It builds a separate face and moves
// it in only when every byte is accounted for. serialize writes the same layout back.
constexpr const char *FACE_MAGIC = "KFFC";

} // namespace

bool FACE_KIT_FACE::load(const FOLDER &folder, const char *name)
{
    std::vector<uint8_t> bytes;
    if (!read_kit_file(folder, name, &bytes))
        return false;
    int result = parse(bytes.data(), bytes.size(), false);
    if (result == KIT_PARSE_OTHER_ORDER)
        result = parse(bytes.data(), bytes.size(), true);
    return result == KIT_PARSE_OK;
}

int FACE_KIT_FACE::parse(const uint8_t *bytes, size_t length, bool swapped)
{
    if (!bytes || length < 6 || length > static_cast<size_t>(KIT_FILE_MAX_BYTES))
        return KIT_PARSE_FAILED;
    if (std::memcmp(bytes, FACE_MAGIC, 4) != 0 || bytes[4] == 0 || bytes[4] > KIT_FORMAT_VERSION
        || bytes[5] > KIT_BIG_ENDIAN)
        return KIT_PARSE_FAILED;
    // Checked after the magic and version, so the retry answer is given only for a header that is
    // otherwise valid.
    if ((bytes[5] == KIT_BIG_ENDIAN) != swapped)
        return KIT_PARSE_OTHER_ORDER;
    MESSAGE device(bytes + 6, static_cast<int32_t>(length - 6));
    device.swap_bytes = swapped;
    FACE_KIT_FACE face;
    uint16_t shape_count = 0;
    uint16_t texture_count = 0;
    // Both lists must fit before either is made: 80 shape and 20 texture floats need 400 bytes
    // left.
    if (!device.get_uint16(&shape_count) || !device.get_uint16(&texture_count) || shape_count == 0
        || texture_count == 0 || shape_count > KIT_MAX_COEFFICIENTS || texture_count > KIT_MAX_COEFFICIENTS
        || device.remaining() < 4 * (static_cast<int64_t>(shape_count) + texture_count))
        return KIT_PARSE_FAILED;
    uint32_t jpeg_length = 0;
    if (!get_kit_floats(&device, shape_count, &face.shape) || !get_kit_floats(&device, texture_count, &face.texture)
        || !get_kit_count(&device, &jpeg_length, KIT_FILE_MAX_BYTES, 1))
        return KIT_PARSE_FAILED;
    face.jpeg.resize(jpeg_length);
    // A length of 0 skips the read and is a face without a photo; bytes left over fail the parse.
    if ((jpeg_length > 0 && !device.read_exact(face.jpeg.data(), static_cast<int32_t>(jpeg_length)))
        || device.remaining() != 0)
        return KIT_PARSE_FAILED;
    *this = std::move(face);
    return KIT_PARSE_OK;
}

std::vector<uint8_t> FACE_KIT_FACE::serialize(bool big_endian) const
{
    MESSAGE device;
    // Must be set before the header is written, because write_kit_header takes the order byte from
    // this flag.
    device.swap_bytes = big_endian;
    write_kit_header(&device, FACE_MAGIC);
    device.put_uint16(static_cast<uint16_t>(shape.size()));
    device.put_uint16(static_cast<uint16_t>(texture.size()));
    put_kit_floats(&device, shape);
    put_kit_floats(&device, texture);
    device.put_uint32(static_cast<uint32_t>(jpeg.size()));
    if (!jpeg.empty())
        device.write_exact(jpeg.data(), static_cast<int32_t>(jpeg.size()));
    return std::vector<uint8_t>(device.bytes(), device.bytes() + device.size());
}
