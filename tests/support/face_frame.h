// face_frame.h - a plain draw of one face model part into the current
// off-screen frame, and the frame read back, for the GL tests and the face
// bench: textured, depth-tested, no lighting, the part seen from the front
// a little turned. The pictures' own renderer is built elsewhere.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "faces/kit/fg_image.h"
#include "faces/kit/kit_part.h"
#include "faces/opengl/face_gl.h"
#include "faces/opengl/offscreen_gl.h"

// The clear colour every test scene starts from, as the frame reads it back.
constexpr uint8_t FACE_FRAME_CLEAR[3] = {51, 77, 102};

// The whole frame cleared to that colour and the far depth, seen through
// the tests' frustum, the model view the identity.
inline void start_face_frame_scene()
{
    face_gl.Viewport(0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT);
    face_gl.ClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    face_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    face_gl.MatrixMode(GL_PROJECTION);
    face_gl.LoadIdentity();
    face_gl.Frustum(-0.3, 0.3, -0.45, 0.45, 1.0, 10.0);
    face_gl.MatrixMode(GL_MODELVIEW);
    face_gl.LoadIdentity();
}

inline void draw_face_part_plainly(const KIT_MESH &mesh, const FG_IMAGE &texture, bool lend = false)
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    start_face_frame_scene();
    face_gl.Enable(GL_DEPTH_TEST);
    face_gl.Translatef(0.0f, -0.4f, -5.2f);
    face_gl.Rotatef(20.0f, 0.0f, 1.0f, 0.0f);
    GLuint name = 0;
    face_gl.GenTextures(1, &name);
    face_gl.BindTexture(GL_TEXTURE_2D, name);
    face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    face_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (lend && face_gl.TexImage2DLent)
        face_gl.TexImage2DLent(0, texture.width, texture.height, texture.pixels.data());
    else
        face_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                           texture.pixels.data());
    face_gl.Enable(GL_TEXTURE_2D);
    face_gl.Begin(GL_QUADS);
    for (uint32_t index : mesh.quads) {
        face_gl.TexCoord2f(mesh.vertex_uvs[index * 2], mesh.vertex_uvs[index * 2 + 1]);
        face_gl.Vertex3f(mesh.positions[index * 3], mesh.positions[index * 3 + 1], mesh.positions[index * 3 + 2]);
    }
    face_gl.End();
    face_gl.Finish();
    face_gl.DeleteTextures(1, &name);
    face_gl.Disable(GL_TEXTURE_2D);
    face_gl.Disable(GL_DEPTH_TEST);
}

// The frame as RGBA rows, top row first.
inline std::vector<uint8_t> read_face_frame()
{
    std::vector<uint8_t> rows(static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT * 4);
    face_gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    face_gl.ReadPixels(0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t> flipped(rows.size());
    const size_t row = static_cast<size_t>(FACE_FRAME_WIDTH) * 4;
    for (int y = 0; y < FACE_FRAME_HEIGHT; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(row * (FACE_FRAME_HEIGHT - 1 - y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * y));
    return flipped;
}
