// kit_part.h - one part of our kit's face model: its mesh, the morphs that
// move it, and the bases that make its shape and texture follow a face.
//
// A part is four files beside its RGBA texture (see data/faces/README):
// - mesh ("KFMS"): vertex, triangle and quad counts (uint32); the vertices
//   (3 floats each); the triangles and quads (uint32 vertex indices); a flag
//   (uint8) and one texture coordinate per vertex (2 floats); a flag and the
//   per-corner form: coordinate count, coordinates, one coordinate index per
//   triangle and quad corner; then the difference morphs and the stat morphs,
//   each a count (uint32) of delta sets.
// - shape basis ("KFSH"): count (uint32) of delta sets, one per shape
//   coefficient.
// - texture basis ("KFTX"): count, grid width and height (uint32 each), then
//   per texture coefficient a scale (float) and the grid's RGB deltas (int8,
//   times the scale), stretched over the texture.
// - detail map ("KFDM"): width and height (uint32), one weight (uint8) per
//   cell: how strongly the detail texture shows there.
// A delta set: a name (uint8 length, letters), a scale (float), a form
// (uint8): 1 dense, a move (3 int16, times the scale) for every vertex in
// order; 0 sparse, a count (uint32) of moved vertices, then per vertex its
// index (uint32) and its move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "faces/kit/fg_image.h"

class FOLDER;
struct FACE_KIT_FACE;

struct KIT_MESH {
    std::vector<float> positions;   // x, y, z per vertex
    std::vector<uint32_t> triangles;   // three vertex indices each
    std::vector<uint32_t> quads;       // four each
    std::vector<float> vertex_uvs;     // u, v per vertex, or empty
    // The per-corner form: coordinates and an index per corner, or empty.
    std::vector<float> facet_uvs;
    std::vector<uint32_t> triangle_uv_indices;
    std::vector<uint32_t> quad_uv_indices;

    size_t vertex_count() const { return positions.size() / 3; }
};

// Held as the file has them, steps times a scale: a third of the floats'
// bytes. A move is worked out as the file's step times its scale, the float
// it has always been.
struct KIT_DELTAS {
    std::string name;
    std::vector<uint32_t> vertices;   // the vertices moved; empty when dense
    std::vector<int16_t> steps;       // x, y, z per moved vertex
    float scale = 0;
    bool is_dense = false;            // every vertex, in order

    size_t moved_count() const { return steps.size() / 3; }
    uint32_t vertex(size_t i) const { return is_dense ? static_cast<uint32_t>(i) : vertices[i]; }
    // Axis k % 3 of moved vertex k / 3.
    float move(size_t k) const { return steps[k] * scale; }
};

struct KIT_TEXTURE_BASIS {
    uint32_t grid_width = 0;
    uint32_t grid_height = 0;
    // Per coefficient: its scale, and RGB steps per cell (a delta is the
    // step times the scale).
    std::vector<float> scales;
    std::vector<std::vector<int8_t>> steps;
};

class FACE_KIT_PART {
public:
    // The part from its texture and its files; an empty texture-basis or
    // detail-map name means the part has none. False leaves nothing loaded.
    bool load(const FG_IMAGE &texture, const FOLDER &folder, const char *mesh_name, const char *shape_name,
              const char *texture_basis_name, const char *detail_map_name);
    // The same from the files' bytes (the loader's core, for the fuzzer).
    bool parse_mesh(const uint8_t *bytes, size_t length);

    const KIT_MESH &mesh() const { return current; }
    KIT_MESH &mesh() { return current; }
    const KIT_MESH &base_mesh() const { return base; }
    // The mean texture the part was loaded with; empty for a part without a
    // texture basis, which never makes its texture from it.
    const FG_IMAGE &base_texture() const { return mean_texture; }
    size_t vertex_count() const { return base.vertex_count(); }
    bool has_vertex_uvs() const { return !base.vertex_uvs.empty(); }
    bool has_facet_uvs() const { return !base.facet_uvs.empty(); }
    size_t difference_morph_count() const { return difference_morphs.size(); }
    size_t stat_morph_count() const { return stat_morphs.size(); }
    const std::vector<KIT_DELTAS> &difference_morph_list() const { return difference_morphs; }
    const std::vector<KIT_DELTAS> &stat_morph_list() const { return stat_morphs; }

    // The detail map's weights times value, used by every later texture
    // regeneration.
    void prepare_detail_modulation(float value);
    void set_detail_texture(const FG_IMAGE &detail) { detail_texture = detail; }
    const FG_IMAGE &detail() const { return detail_texture; }
    // The mesh moved from its base by the face's shape; false when the face
    // and the part disagree. The same shape again (a card's face right after
    // its standard picture) takes the positions it gave last time.
    bool morph_by_face(const FACE_KIT_FACE &face);
    // The part's texture made from the face's texture coefficients, with the
    // detail texture modulated by factor (0 to 4); false on a size mismatch
    // or a bad factor.
    bool regenerate_texture(const FACE_KIT_FACE &face, float factor, FG_IMAGE *texture) const;
    // working's positions = the current mesh's moved by the weighted morphs
    // (the rest of working is left as it was); false unless there is one
    // weight per morph of each kind.
    bool apply_morph_weights(const std::vector<float> &difference_weights, const std::vector<float> &stat_weights,
                             KIT_MESH *working) const;

private:
    bool parse_shape(const uint8_t *bytes, size_t length);
    bool parse_texture_basis(const uint8_t *bytes, size_t length);
    bool parse_detail_map(const uint8_t *bytes, size_t length);

    KIT_MESH base;
    KIT_MESH current;
    std::vector<KIT_DELTAS> difference_morphs;
    std::vector<KIT_DELTAS> stat_morphs;
    std::vector<KIT_DELTAS> shape_basis;
    KIT_TEXTURE_BASIS texture_basis;
    uint32_t detail_width = 0;
    uint32_t detail_height = 0;
    std::vector<uint8_t> detail_weights;
    std::vector<float> modulation;
    // The value the modulation was last made with, while modulation_known:
    // the weights are only written where this is dropped (a parse of them).
    float modulated_by = 0;
    bool modulation_known = false;
    // What morph_by_face last made and from which shape coefficients; the
    // base and the shape basis it also depends on are written only where
    // this is dropped (a load or parse of them).
    std::vector<float> shaped_from;
    std::vector<float> shaped_positions;
    FG_IMAGE mean_texture;
    FG_IMAGE detail_texture;
};
