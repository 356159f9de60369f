// person_face.cpp - the face's stored form in every version, and its copy.
#include "model/people/person_face.h"

#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

// Stores and loads a person's face, and copies one face onto another without changing whose it is.
// A single field list handles both directions and all versions; where memory and stored form
// differ, it calls a pair of overloaded helpers, one taking the reader and one the writer. Each
// constant here is the first version with the change it names, so a field is present from that
// version on, and a spare is gone from it on.
constexpr int FACE_VERSION_DOUBLE_WEIGHT_FACTOR = 3;   // and the builder flag
constexpr int FACE_VERSION_NO_LEADING_SPARE = 4;       // and face_aux_5
constexpr int FACE_VERSION_PROFILE_PICTURE = 6;
constexpr int FACE_VERSION_PERSON_PICTURE = 7;
constexpr int FACE_VERSION_DETAIL_VALUES = 8;
constexpr int FACE_VERSION_OUTDATED_FLAGS = 9;

// Bytes that faces before the builder flag keep where it now stands.
constexpr int32_t OLD_FACE_RESERVED_BYTES = 50;

// The weight factor: a double from version 3, a float before.
bool move_weight_factor(STORED_FIELD_READER &read, DATA_DEVICE *device, double &factor, int version)
{
    if (version >= FACE_VERSION_DOUBLE_WEIGHT_FACTOR)
        return read(factor);
    // The old float is taken from the device directly, at the place where the reader stands.
    // factor changes only once the read has succeeded.
    float stored = 0;
    if (!device->get_float(&stored))
        return false;
    factor = stored;
    return true;
}

// The unused parameters match the reading overload, so the shared field list can make the same
// call in both directions.
bool move_weight_factor(STORED_FIELD_WRITER &write, DATA_DEVICE *, double &factor, int)
{
    return write(factor);
}

bool move_hair_colour(STORED_FIELD_READER &read, int32_t &colour)
{
    // The colour is kept in 32 bits and stored in 16. It goes through a local of the stored size,
    // and a failed read leaves the old colour in place.
    int16_t stored = 0;
    if (!read(stored))
        return false;
    colour = stored;
    return true;
}

bool move_hair_colour(STORED_FIELD_WRITER &write, int32_t &colour)
{
    int16_t stored = static_cast<int16_t>(colour);
    return write(stored);
}

// Before version 3 the builder flag did not exist: such faces get the flag
// the builder recognises, and the bytes in its place are passed over.
bool move_builder_flag(STORED_FIELD_READER &read, uint8_t &flag, int version)
{
    // The flag arrived in the same version as the double weight factor, hence the shared constant.
    if (version >= FACE_VERSION_DOUBLE_WEIGHT_FACTOR)
        return read(flag);
    flag = PERSON_FACE::OLD_FACE_BUILDER_FLAG;
    return read.reserved(OLD_FACE_RESERVED_BYTES);
}

bool move_builder_flag(STORED_FIELD_WRITER &write, uint8_t &flag, int)
{
    return write(flag);
}

// The face data: an int32 count, then the bytes. The count is checked
// against what the device still holds before anything is allocated.
bool move_face_data(STORED_FIELD_READER &, DATA_DEVICE *device, std::vector<uint8_t> &data)
{
    // If the count itself cannot be read, the old face data stays; it is dropped only after that.
    int32_t length = 0;
    if (!device->get_length(&length))
        return false;
    data.clear();
    const bool ok = device->read_growing(length, [&data](int32_t size) -> char * {
        // resize keeps the bytes already in the vector but may move them, so the address is taken
        // anew on every call.
        data.resize(static_cast<size_t>(size));
        return reinterpret_cast<char *>(data.data());
    });
    // A partly filled buffer must not pass for a face, so it is emptied. The device is marked as
    // failed as well, which keeps the error visible beyond this return value.
    if (!ok) {
        data.clear();
        device->failed = true;
    }
    return ok;
}

bool move_face_data(STORED_FIELD_WRITER &, DATA_DEVICE *device, std::vector<uint8_t> &data)
{
    const int32_t length = static_cast<int32_t>(data.size());
    return device->put_bytes_with_length(data.data(), length);
}

} // namespace

// In the initialiser list the outer name is the member and the one in brackets the parameter, so
// the equal names do not clash.
PERSON_FACE::PERSON_FACE(int32_t owner_id, uint8_t owner_type) : owner_type(owner_type), owner_id(owner_id) {}

PERSON_FACE::~PERSON_FACE() = default;

template <typename MOVE> bool PERSON_FACE::move_fields(MOVE &move, DATA_DEVICE *device, int version)
{
    // The order is the file layout, and the chain stops at the first failure with the earlier
    // fields already changed. A version 2 face skips 4 bytes, reads a float factor, has no picture
    // or detail values, skips 50 bytes for the builder flag and ends with the face data. A version
    // 5 face has the double, the real flag and face_aux_5, but still no picture or detail values
    // and no outdated flags. Fields a version lacks keep what the object held.
    return (version >= FACE_VERSION_NO_LEADING_SPARE || move.reserved(4))
        && move(owner_type)
        && move(owner_id)
        && move(face_aux_1)
        && move(face_aux_2)
        && move_weight_factor(move, device, weight_factor, version)
        && move(face_aux_3)
        && move(face_aux_4)
        && move_hair_colour(move, hair_colour)
        && move(hair_style)
        && move(beard_style)
        && (version < FACE_VERSION_PROFILE_PICTURE
            || (move(profile_picture_age)
                && move(profile_picture_team_id)
                && move(profile_picture_weight)
                && move(profile_picture_beard)))
        && (version < FACE_VERSION_PERSON_PICTURE
            || (move(person_picture_age)
                && move(person_picture_team_id)
                && move(person_picture_weight)
                && move(person_picture_beard)))
        && (version < FACE_VERSION_DETAIL_VALUES || (move(face_aux_6) && move(face_aux_7)))
        && move_builder_flag(move, builder_flag, version)
        && move_face_data(move, device, face_data)
        && (version < FACE_VERSION_NO_LEADING_SPARE || move(face_aux_5))
        && (version < FACE_VERSION_OUTDATED_FLAGS
            || (move(person_picture_outdated) && move(profile_picture_outdated)));
}

bool PERSON_FACE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::PERSON_FACE, device, &version))
        return false;
    // The device goes along with the reader because the weight factor and face data helpers also
    // read from it directly.
    STORED_FIELD_READER read(device);
    return move_fields(read, device, version);
}

bool PERSON_FACE::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    // The version is not written among the fields; it only selects which of them the list
    // includes.
    return move_fields(write, device, current_record_version(RECORD_KIND::PERSON_FACE));
}

void PERSON_FACE::copy_from(const PERSON_FACE &other)
{
    if (&other == this)
        return;
    // The assignment below replaces the whole object, owner included, so the owner is saved first
    // and put back afterwards. A face of person 7 that copies the face of person 12 takes over its
    // looks but still has owner_id 7.
    const uint8_t kept_owner_type = owner_type;
    const int32_t kept_owner_id = owner_id;
    *this = other;
    owner_type = kept_owner_type;
    owner_id = kept_owner_id;
}
