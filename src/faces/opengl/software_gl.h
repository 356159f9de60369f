// software_gl.h - a frame of 360 x 540 drawn by our own code through the
// GL entry points the face pictures use (face_gl.h): the off-screen variant
// that loads no GL library.
#pragma once

#include "faces/opengl/face_gl.h"

// Makes the frame (cleared, every state at GL's defaults) and hands over
// the lookup of its entry points. Always true.
bool software_gl_open(FACE_GL_LOOKUP *lookup);
// Lets go of the frame and the textures; safe with none made.
void software_gl_close();
// Whether triangles are drawn the wide way (built for AVX2), where the
// processor has it, as they are from the start; both ways draw the same
// bytes. Returns whether they now are.
bool software_gl_draw_wide(bool wide);
// face_gl.MeshPolygons of the frame.
void software_gl_mesh_polygons(GLenum mode, const FACE_GL_POLYGONS &polygons);
bool software_gl_is_open();
// The bound texture's level (GL_RGBA, as glTexImage2D takes it) sampled
// from the caller's bytes, not copied: they must stay as they are, where
// they are, until the level is given again or the texture is deleted.
void software_gl_lend_texture(GLint level, GLsizei width, GLsizei height, const GLvoid *rgba);
