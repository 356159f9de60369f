// face_gl.h - the OpenGL 1.1 entry points the face pictures use, looked up
// from the context that is current, never linked: the three off-screen
// variants come from different libraries, and each answers for its own
// context only.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

#define FACE_GL_FUNCTIONS(X)                                                               \
    X(void, ClearColor, (GLclampf, GLclampf, GLclampf, GLclampf))                          \
    X(void, Clear, (GLbitfield))                                                           \
    X(void, ClearDepth, (GLclampd))                                                        \
    X(void, Viewport, (GLint, GLint, GLsizei, GLsizei))                                    \
    X(void, Scissor, (GLint, GLint, GLsizei, GLsizei))                                     \
    X(void, ReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid *))        \
    X(void, ReadBuffer, (GLenum))                                                          \
    X(void, DrawBuffer, (GLenum))                                                          \
    X(void, Finish, (void))                                                                \
    X(void, Flush, (void))                                                                 \
    X(GLenum, GetError, (void))                                                            \
    X(const GLubyte *, GetString, (GLenum))                                                \
    X(void, GetIntegerv, (GLenum, GLint *))                                                \
    X(void, Enable, (GLenum))                                                              \
    X(void, Disable, (GLenum))                                                             \
    X(void, Hint, (GLenum, GLenum))                                                        \
    X(void, MatrixMode, (GLenum))                                                          \
    X(void, LoadIdentity, (void))                                                          \
    X(void, PushMatrix, (void))                                                            \
    X(void, PopMatrix, (void))                                                             \
    X(void, Frustum, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble))         \
    X(void, Ortho, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble))           \
    X(void, Translatef, (GLfloat, GLfloat, GLfloat))                                       \
    X(void, Rotatef, (GLfloat, GLfloat, GLfloat, GLfloat))                                 \
    X(void, Scalef, (GLfloat, GLfloat, GLfloat))                                           \
    X(void, Begin, (GLenum))                                                               \
    X(void, End, (void))                                                                   \
    X(void, Vertex3f, (GLfloat, GLfloat, GLfloat))                                         \
    X(void, Normal3f, (GLfloat, GLfloat, GLfloat))                                         \
    X(void, TexCoord2f, (GLfloat, GLfloat))                                                \
    X(void, Color4f, (GLfloat, GLfloat, GLfloat, GLfloat))                                 \
    X(void, GenTextures, (GLsizei, GLuint *))                                              \
    X(void, DeleteTextures, (GLsizei, const GLuint *))                                     \
    X(void, BindTexture, (GLenum, GLuint))                                                 \
    X(void, TexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid *)) \
    X(void, TexParameteri, (GLenum, GLenum, GLint))                                        \
    X(void, TexEnvi, (GLenum, GLenum, GLint))                                              \
    X(void, PixelStorei, (GLenum, GLint))                                                  \
    X(void, DepthFunc, (GLenum))                                                           \
    X(void, DepthMask, (GLboolean))                                                        \
    X(void, BlendFunc, (GLenum, GLenum))                                                   \
    X(void, ShadeModel, (GLenum))                                                          \
    X(void, CullFace, (GLenum))                                                            \
    X(void, FrontFace, (GLenum))                                                           \
    X(void, Lightfv, (GLenum, GLenum, const GLfloat *))                                    \
    X(void, LightModelfv, (GLenum, const GLfloat *))                                       \
    X(void, LightModeli, (GLenum, GLint))                                                  \
    X(void, MultMatrixf, (const GLfloat *))                                                \
    X(void, PolygonMode, (GLenum, GLenum))                                                 \
    X(void, Materialfv, (GLenum, GLenum, const GLfloat *))

// A mesh's polygons, each corner_count corners (indices into positions,
// 3 floats a vertex) long: each corner's normal is its vertex's in normals
// (3 floats a vertex, where there is one) and its texture coordinates are
// uvs' (2 floats an entry) at its uv_indices entry, or at its vertex where
// uv_indices is null. A polygon with a corner past the vertices is left out.
struct FACE_GL_POLYGONS {
    const float *positions;
    size_t vertex_count;
    const float *normals;
    size_t normal_count;   // floats
    const float *uvs;
    size_t uv_count;   // floats
    const uint32_t *corners;
    size_t corner_total;
    const uint32_t *uv_indices;
    size_t corner_count;
};

struct FACE_GL {
#define FACE_GL_MEMBER(result, name, arguments) result(*name) arguments = nullptr;
    FACE_GL_FUNCTIONS(FACE_GL_MEMBER)
#undef FACE_GL_MEMBER
    // The software frame's alone, null for a GL library: a texture level
    // given as TexImage2D gives it (GL_RGBA bytes) but lent, not copied;
    // the bytes must stay unchanged, where they are, until the level is
    // given again or the texture is deleted.
    void (*TexImage2DLent)(GLint level, GLsizei width, GLsizei height, const GLvoid *rgba) = nullptr;
    // The software frame's alone too: the polygons drawn as Begin(mode),
    // each corner's Normal3f (where its vertex has a normal), TexCoord2f
    // (where its uv entry is there) and Vertex3f, and End draw them, with
    // each vertex placed and lit once for all the polygons sharing it.
    void (*MeshPolygons)(GLenum mode, const FACE_GL_POLYGONS &polygons) = nullptr;
};

// The entry points of the current context; every member is null while no
// context is current.
extern FACE_GL face_gl;

using FACE_GL_LOOKUP = void *(*)(const char *name);
// Fills face_gl through lookup ("gl" + the member's name); false, with
// face_gl cleared, when any entry point is missing.
bool load_face_gl(FACE_GL_LOOKUP lookup);
void clear_face_gl();
