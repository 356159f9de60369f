// face_gl.cpp - the GL entry points of the current off-screen context.
#include "faces/opengl/face_gl.h"

#include <string>

// Fills one shared table of GL pointers by name through the caller's lookup, and empties it
// whenever any name is missing.
FACE_GL face_gl;

bool load_face_gl(FACE_GL_LOOKUP lookup)
{
    bool complete = true;
#define FACE_GL_LOAD(result, name, arguments)                                                   \
    face_gl.name = reinterpret_cast<result(*) arguments>(lookup("gl" #name));                  \
    complete = complete && face_gl.name != nullptr;
    FACE_GL_FUNCTIONS(FACE_GL_LOAD)
#undef FACE_GL_LOAD
    if (!complete)
        clear_face_gl();
    return complete;
}

void clear_face_gl()
{
    // Also nulls TexImage2DLent and MeshPolygons, which are outside the macro list and so
    // untouched by a successful load.
    face_gl = FACE_GL();
}
