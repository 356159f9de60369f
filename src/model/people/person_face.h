// person_face.h - PERSON_FACE, what the face system needs to draw a person
// and what tells when the person's two pictures must be drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data_device.h"

// Stored form (faces.dat; F is the version in the file's header, the
// PERSON_FACE slot):
//   F < 4 only: an int32, skipped on reading, never written
//   owner_type u8, owner_id i32, face_aux_1 i16, face_aux_2 i32
//   weight_factor: a double from F 3, a 4-byte float before
//   face_aux_3 i16, face_aux_4 u8, hair_colour i16, hair_style i16, beard_style i16
//   F >= 6: profile_picture_age i16, profile_picture_team_id i32,
//           profile_picture_weight i16, profile_picture_beard i16
//   F >= 7: the same four for the person picture
//   F >= 8: face_aux_6 i16, face_aux_7 i16
//   builder_flag u8 from F 3; before it the reader sets 255 and skips 50 bytes
//   i32 n, then n bytes of face_data
//   F >= 4: face_aux_5 u8
//   F >= 9: person_picture_outdated u8, profile_picture_outdated u8
// The writer always writes F = 9.
//
// The face system names the same bytes its own way; there is one layout:
//   face_aux_1 face_age        face_aux_2 team_id      weight_factor bmi_factor
//   face_aux_3 weight          face_aux_4 ears_out     face_aux_5 photofit
//   face_aux_6 detail_band     face_aux_7 detail_index builder_flag byte_order
//   owner_type person_type     owner_id person_id      face_data fg_data
//   person_picture_* standard_* (age, team_id, weight, beard)
//   person_picture_outdated standard_needs_update
//   profile_picture_outdated profile_needs_update
// Hair colours: 0 is none chosen yet.
constexpr int32_t HAIR_BLACK = 1;
constexpr int32_t HAIR_BROWN = 2;
constexpr int32_t HAIR_RED = 3;
constexpr int32_t HAIR_BLOND = 4;
constexpr int32_t HAIR_GREY = 5;

class PERSON_FACE : public DATA_DEVICE_CLIENT {
public:
    // Faces of versions below 3 carry this builder flag.
    static constexpr uint8_t OLD_FACE_BUILDER_FLAG = 255;

    PERSON_FACE(int32_t owner_id, uint8_t owner_type);
    PERSON_FACE() : PERSON_FACE(0, 0) {}
    ~PERSON_FACE() override;
    PERSON_FACE(const PERSON_FACE &) = default;
    PERSON_FACE &operator=(const PERSON_FACE &) = default;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Everything but the owner.
    void copy_from(const PERSON_FACE &other);

    // A hair style of the face system: 1 when it offers one, else 1..N.
    static int random_hair_style();

    void mark_pictures_outdated()
    {
        person_picture_outdated = 1;
        profile_picture_outdated = 1;
    }

    uint8_t owner_type = 0;   // 0 player, 1 coach, 2 manager
    int32_t owner_id = 0;
    std::vector<uint8_t> face_data;   // the face system's model data
    uint8_t builder_flag = 0;
    int16_t face_aux_1 = -1;
    int16_t person_picture_age = -1;
    int16_t profile_picture_age = -1;
    int32_t face_aux_2 = -1;
    int32_t person_picture_team_id = -1;
    int32_t profile_picture_team_id = -1;
    double weight_factor = 1.0;
    uint8_t face_aux_4 = 0;
    int16_t face_aux_3 = 0;
    int16_t person_picture_weight = 0;    // pounds
    int16_t profile_picture_weight = 0;
    uint8_t face_aux_5 = 0;
    int32_t hair_colour = 0;   // 1 black .. 5 grey; 0 not chosen
    int16_t hair_style = 1;
    int16_t beard_style = 0;   // 0 no beard
    int16_t person_picture_beard = 0;
    int16_t profile_picture_beard = 0;
    int16_t face_aux_6 = -1;
    int16_t face_aux_7 = -1;
    uint8_t person_picture_outdated = 1;
    uint8_t profile_picture_outdated = 1;

private:
    template <typename MOVE> bool move_fields(MOVE &move, DATA_DEVICE *device, int version);
};
