// face_model_part.h - one drawable part of the face model: the kit's part
// (mesh, morphs, bases), its texture, and the per-picture flags that are
// reset from their stored defaults before every picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "faces/kit/fg_image.h"
#include "faces/kit/kit_part.h"

// Where a part is drawn: always, with the jersey only, with the jacket only.
constexpr int CLOTHING_SLOT_ALWAYS = 0;
constexpr int CLOTHING_SLOT_JERSEY = 1;
constexpr int CLOTHING_SLOT_JACKET = 2;

struct FACE_MODEL_PART_FLAGS {
    bool generated_texture = false;   // the texture is made from the face
    bool shape_morphs = false;        // the mesh follows the face's shape
    bool mip_levels_ready = false;
    bool texture_uploaded = false;    // the renderer's own flag
};

struct FACE_MODEL_PART {
    FACE_KIT_PART kit;
    FG_IMAGE texture;
    uint32_t texture_name = 0;        // the GL texture, 0 when none
    uint32_t texture_context = 0;     // fg_opengl_context_serial of texture_name
    bool texture_holds_mip_levels = false;   // uploaded since mip_levels last changed
    std::vector<float> normals;       // x, y, z per vertex
    // The positions normals were worked out from (the part's faces are fixed
    // while it lives): the same positions give the same normals.
    std::vector<float> normals_from;
    // Level 0 first. Level 0 is texture itself, lent rather than copied:
    // its entry holds only its sides, and mip_level() gives the texture.
    std::vector<FG_IMAGE> mip_levels;
    // The levels were built from texture, and neither has been written since:
    // every writer of either (face_creation.cpp alone, and a part's load)
    // clears it.
    bool mip_levels_current = false;
    // Every texel of the levels is opaque, as build_mip_levels found them:
    // the part is drawn unblended, which gives the same pixels, since
    // blending an opaque fragment takes it as it is.
    bool mip_levels_opaque = false;
    FACE_MODEL_PART_FLAGS flags;
    FACE_MODEL_PART_FLAGS default_flags;
    int16_t part_number = 0;
    int16_t default_part_number = 0;
    int clothing_slot = CLOTHING_SLOT_ALWAYS;
    // The cap or jersey texture was last converted from a team's uniform
    // pixels (team_sourced); while team_texture_current, texture and
    // mip_levels are what that conversion and build_mip_levels give, so the
    // next picture in a uniform whose pixels convert to the same texture
    // needs neither made again. The conversion only reorders each pixel's
    // bytes, so the texture itself tells which pixels it came from: no copy
    // of them is kept.
    bool team_sourced = false;
    bool team_texture_current = false;
    // The face system's default cap or jersey texture was copied into
    // texture, whose levels, while mip_levels_current, were built from that
    // copy: the next teamless picture takes both as they are. The defaults
    // are made once; whoever makes one again forgets this on every part.
    const FG_IMAGE *default_source = nullptr;
    // The face's texture coefficients the texture was last generated from,
    // while generated_known (a failed generation clears it); the detail
    // texture it was generated with is the kit's own, which only that
    // generation sets.
    std::vector<float> generated_from;
    bool generated_known = false;
    // While overlaid_current, texture is the one generated from those with
    // the hair and beard of these values laid over it (create_face alone
    // writes the face part's texture, and clears this first): the same face
    // with the same hair (a card's picture right after the standard one)
    // takes texture as it is. No copy of the texture before its overlays is
    // kept: the same face under other hair is generated again.
    bool overlaid_current = false;
    // A part worn with the jacket alone reads its own picture (texture's
    // fallback, when the jacket cannot be painted) only when first needed:
    // the file's name until then, empty once read.
    std::string unread_texture;
    int32_t overlaid_hair_colour = 0;
    int16_t overlaid_hair_style = 0, overlaid_beard = 0;
};
