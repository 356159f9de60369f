// face_creation.h - a person's face built on the face model: his stored
// face or a new random one from his looks, posed with expression and gaze,
// textured by age band, with hair, beard, cap, jersey or jacket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FACE_SYSTEM;
class IMAGE;
class PERSON_FACE;
class TEAM;
struct FACE_KIT_FACE;
struct FACE_MODEL_PART;
struct FG_IMAGE;

// Builds the face of face_system->person (age, team, ethnicity, expression
// and clothing set before). False only without a person or face data.
bool create_face(FACE_SYSTEM *faces, int16_t stored_face_age);

void draw_random_face_factors(FACE_SYSTEM *faces);
// The race group: 1, 2, 3 for ethnicities 1, 2, 3, else 4.
void set_ethnicity(FACE_SYSTEM *faces, int32_t ethnicity);
// The face state and the kit face into the person's face data.
void store_face_state(PERSON_FACE *face, const FACE_SYSTEM *faces, const FACE_KIT_FACE &kit_face);

// The expression weights of the face part (morphs 0 to 5, then 13) and the
// eyes' gaze weight, before they are cut to a part's morph counts.
struct FACE_MORPH_WEIGHTS {
    float expression[6] = {};
    float ears_out = 0;
};
FACE_MORPH_WEIGHTS draw_expression_weights(int32_t expression, uint8_t ears_out, bool photofit);
// The eye stat morph (1 left, 2 right, -1 none at yaw 0) and its weight.
int gaze_morph(float yaw, float *weight);

bool apply_hair_overlay(FG_IMAGE *face_texture, const FACE_SYSTEM *faces);
bool apply_beard_overlay(FG_IMAGE *face_texture, const FACE_SYSTEM *faces);

// The cap texture of the team, or the default cap without one; a team's cap
// is kept in its uniform pictures too. A null cap_texture paints only the
// team's kept cap.
bool make_cap_overlay(FACE_SYSTEM *faces, TEAM *team, FG_IMAGE *cap_texture);
bool draw_cap_logo(TEAM *team, IMAGE *cap);
bool draw_jersey_logo(TEAM *team, IMAGE *jersey);
// The team's jersey texture from its file in the league's jerseys folder.
bool load_team_jersey_texture(TEAM *team);
// The team's cap and jersey files copied into the league's folders from
// the shared ones where the league lacks them, nothing painted or kept.
void find_team_uniform_files(const TEAM *team);
bool make_body_texture(FACE_SYSTEM *faces);
bool make_jacket_texture(TEAM *team, FACE_SYSTEM *faces);

// The team's cached uniform textures (cap, jersey); false when none.
bool get_team_cap_texture(const TEAM *team, FG_IMAGE *texture);
bool get_team_jersey_texture(const TEAM *team, FG_IMAGE *texture);

bool copy_fg_image_to_image(const FG_IMAGE &fg_image, IMAGE *image);

void build_mip_levels(FACE_MODEL_PART *part);
// The face part's texture made from the face's coefficients and the detail
// texture, which the part then knows it was made from; false when the part
// cannot make it.
bool regenerate_face_texture(FACE_MODEL_PART *part, const FACE_KIT_FACE &kit_face, const FG_IMAGE &detail);
// The part's mip level: level 0 is the texture itself.
const FG_IMAGE &mip_level(const FACE_MODEL_PART &part, size_t level);
void compute_vertex_normals(FACE_MODEL_PART *part);
