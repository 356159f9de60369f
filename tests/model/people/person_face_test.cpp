// person_face_test.cpp - a face survives its stored form in every version,
// and damaged face data fails before memory is taken for it.
#include "model/people/person_face.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// Nearly every field has a value of its own, so two fields swapped in reading or writing show up.
// The two outdated marks differ for the same reason.
PERSON_FACE sample_face()
{
    PERSON_FACE face(4321, 1);
    face.face_data = {9, 8, 7, 6, 5};
    face.builder_flag = 3;
    face.face_aux_1 = 31;
    face.person_picture_age = 32;
    face.profile_picture_age = 33;
    face.face_aux_2 = 34;
    face.person_picture_team_id = 35;
    face.profile_picture_team_id = 36;
    face.weight_factor = 0.9;
    face.face_aux_4 = 37;
    face.face_aux_3 = 38;
    face.person_picture_weight = 210;
    face.profile_picture_weight = 211;
    face.face_aux_5 = 39;
    face.hair_colour = HAIR_RED;
    face.hair_style = 4;
    face.beard_style = 2;
    face.person_picture_beard = 5;
    face.profile_picture_beard = 6;
    face.face_aux_6 = 40;
    face.face_aux_7 = 41;
    face.person_picture_outdated = 0;
    face.profile_picture_outdated = 1;
    return face;
}

// The sample's stored form under version F, written out by hand.
std::vector<uint8_t> sample_bytes(int version, int32_t data_length = 5)
{
    STORED_BYTES bytes;
    if (version < 4)
        bytes.i32(-1);   // the old leading value
    bytes.u8(1).i32(4321).i16(31).i32(34);
    // From version 3 the weight factor is an eight-byte double, before that a four-byte float. The
    // old sample uses 0.75 because a float holds it exactly, so it can be compared without a
    // tolerance after widening; 0.9 could not.
    if (version >= 3) {
        bytes.f64(0.9);
    } else {
        const float factor = 0.75f;
        uint32_t raw = 0;
        std::memcpy(&raw, &factor, sizeof raw);
        bytes.i32(static_cast<int32_t>(raw));
    }
    // The stored order is not the numbering order: face_aux_3 (38) comes before face_aux_4 (37).
    bytes.i16(38).u8(37).i16(HAIR_RED).i16(4).i16(2);
    // The profile picture's block came in with version 6 and stays ahead of the person picture's
    // block from version 7.
    if (version >= 6)
        bytes.i16(33).i32(36).i16(211).i16(6);
    if (version >= 7)
        bytes.i16(32).i32(35).i16(210).i16(5);
    if (version >= 8)
        bytes.i16(40).i16(41);
    // Before version 3, 50 bytes stand where the builder flag is now. They must be stepped over or
    // the data count after them is read from the wrong place.
    if (version >= 3)
        bytes.u8(3);
    else
        bytes.zeros(50);
    // The count is a parameter while the five bytes stay fixed, so a caller can store a count that
    // does not match the data.
    bytes.i32(data_length).u8(9).u8(8).u8(7).u8(6).u8(5);
    if (version >= 4)
        bytes.u8(39);
    if (version >= 9)
        bytes.u8(0).u8(1);
    return bytes.bytes();
}

} // namespace

TEST(PersonFaceIo, CurrentVersionRoundTripsInBothByteOrders)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    PERSON_FACE face = sample_face();
    expect_golden_bytes(face, sample_bytes(9), false);

    PERSON_FACE read;
    ASSERT_TRUE(load_from_bytes(read, sample_bytes(9)));
    EXPECT_EQ(read.face_data, face.face_data);
    EXPECT_EQ(read.person_picture_outdated, 0);

    // Saving the copy again and comparing the bytes covers each stored field without listing them.
    PERSON_FACE swapped_copy;
    ASSERT_TRUE(load_from_bytes(swapped_copy, saved_bytes(face, true), true));
    EXPECT_EQ(saved_bytes(swapped_copy, true), saved_bytes(face, true));
}

TEST(PersonFaceIo, OlderVersionsReadTheirOwnLayout)
{
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PERSON_FACE, version);
        PERSON_FACE face;
        ASSERT_TRUE(load_from_bytes(face, sample_bytes(version)));
        EXPECT_EQ(face.owner_id, 4321);
        EXPECT_EQ(face.beard_style, 2);
        EXPECT_EQ(face.face_data, (std::vector<uint8_t>{9, 8, 7, 6, 5}));
        // What a version does not store keeps its default: -1 for the team id and face_aux_7, 0
        // for the picture weight and face_aux_5. The builder flag is the exception, with its own
        // value for old faces.
        EXPECT_EQ(face.weight_factor, version >= 3 ? 0.9 : 0.75);
        EXPECT_EQ(face.builder_flag, version >= 3 ? 3 : PERSON_FACE::OLD_FACE_BUILDER_FLAG);
        EXPECT_EQ(face.face_aux_5, version >= 4 ? 39 : 0);
        EXPECT_EQ(face.profile_picture_team_id, version >= 6 ? 36 : -1);
        EXPECT_EQ(face.person_picture_weight, version >= 7 ? 210 : 0);
        EXPECT_EQ(face.face_aux_7, version >= 8 ? 41 : -1);
        // Before 9 both pictures stay marked for drawing again.
        EXPECT_EQ(face.person_picture_outdated, version >= 9 ? 0 : 1);
        EXPECT_EQ(face.profile_picture_outdated, 1);
    }
}

TEST(PersonFaceIo, DamagedFacesFail)
{
    // Version 2 has the leading value, the float and the 50 bytes, version 9 the later blocks, so
    // the two cover both branches of the layout. A result of -1 means no shortened form was
    // accepted.
    for (int version : {2, 9}) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PERSON_FACE, version);
        EXPECT_EQ(first_truncation_that_reads(sample_bytes(version),
                                              [] { return std::make_unique<PERSON_FACE>(); }),
                  -1);
    }

    // A face data count beyond the data fails before it is allocated, with
    // the size known or hidden; so does a negative one.
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    // After the count there are eight bytes left: five of data, face_aux_5 and the two marks. So 9
    // is the smallest count that overruns, and 0x7fffffff is the largest an int32_t can hold.
    for (int32_t length : {0x7fffffff, 9, -1}) {
        for (bool knows_size : {true, false}) {
            SCOPED_TRACE(testing::Message() << length << (knows_size ? " sized" : " streamed"));
            const std::vector<uint8_t> bytes = sample_bytes(9, length);
            MEMORY_DEVICE device(bytes, knows_size);
            PERSON_FACE face;
            EXPECT_FALSE(face.get_from_data_device(&device));
            EXPECT_TRUE(device.failed);
            EXPECT_TRUE(face.face_data.empty());
            // An empty vector may still hold memory, so the capacity is checked too: reserving the
            // claimed two billion bytes before failing would show here.
            EXPECT_LT(face.face_data.capacity(), 1000u);
        }
    }
}

TEST(PersonFace, CopyKeepsTheOwner)
{
    PERSON_FACE face(7, 2);
    // The content comes from the sample, but owner 7 of type 2 must not turn into the sample's
    // 4321 of type 1.
    face.copy_from(sample_face());
    EXPECT_EQ(face.owner_id, 7);
    EXPECT_EQ(face.owner_type, 2);
    EXPECT_EQ(face.face_data, sample_face().face_data);
    EXPECT_EQ(face.face_aux_7, 41);
    EXPECT_EQ(face.profile_picture_weight, 211);
}
