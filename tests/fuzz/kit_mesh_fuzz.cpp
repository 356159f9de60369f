// kit_mesh_fuzz.cpp - reads arbitrary bytes as a face model part's mesh and
// as the kit's control data; whatever reads must hold only indices inside
// its vertices.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "faces/kit/kit_controls.h"
#include "faces/kit/kit_part.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FACE_KIT_PART part;
    if (part.parse_mesh(data, size)) {
        const KIT_MESH &mesh = part.mesh();
        for (uint32_t index : mesh.quads)
            if (index >= mesh.vertex_count())
                std::abort();
        for (const KIT_DELTAS &morph : part.difference_morph_list())
            for (uint32_t vertex : morph.vertices)
                if (vertex >= mesh.vertex_count())
                    std::abort();
    }
    FACE_KIT_CONTROLS controls;
    if (controls.parse(data, size) && controls.coefficient_count(KIT_SELECTOR::SHAPE) <= 0)
        std::abort();
    return 0;
}
