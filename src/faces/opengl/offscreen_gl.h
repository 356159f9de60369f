// offscreen_gl.h - the OpenGL context the face pictures are drawn into: a
// frame of 360 x 540 that is never shown, made current once at start-up on
// the UI thread and released at shutdown.
//
// Four variants, because machines differ in what they have:
//   1 OSMesa, drawing into a client buffer of our own;
//   2 an EGL pbuffer on Mesa's surfaceless platform, or on an EGL device;
//   3 a hidden SDL window, where a display exists;
//   4 our own drawing in memory (software_gl.h), which loads no GL library.
// The libraries are opened at run time, so a machine that lacks one loses
// only that variant.
#pragma once

#include <cstdint>

constexpr int FACE_FRAME_WIDTH = 360;
constexpr int FACE_FRAME_HEIGHT = 540;

constexpr int FACE_GL_OSMESA = 1;
constexpr int FACE_GL_EGL_PBUFFER = 2;
constexpr int FACE_GL_HIDDEN_WINDOW = 3;
constexpr int FACE_GL_SOFTWARE = 4;

// The variant fg_opengl_init makes: 1 to 4 that one only; any other value
// tries 1, 2, then 3. After a success it holds the variant in use.
extern int fg_opengl_mode;
// Set by the start-up in headless and server runs: variant 4 is taken
// whatever the mode says, since there is no display for variant 3 and such
// a run draws too few pictures to pay for a GL driver's memory.
extern bool fg_opengl_without_display;

// Makes the context by the mode; on true it is current and stays so. A
// failure leaves what it made for fg_opengl_shutdown.
bool fg_opengl_init();
// The variants; each checks that its frame really is 360 x 540.
bool fg_opengl_init_osmesa();
bool fg_opengl_init_egl_pbuffer();
bool fg_opengl_init_hidden_window();
bool fg_opengl_init_software();
// Releases whatever exists; safe to call again, or with nothing made.
// Always true.
bool fg_opengl_shutdown();
// A context of one of the variants is current.
bool fg_opengl_has_context();
// Names the contexts apart: another number after every shutdown, so that
// a texture kept in a context that is gone is not taken for one.
uint32_t fg_opengl_context_serial();

// While one lives, what the GL driver allocates is left out of the leak
// check of the sanitizer builds: Mesa keeps state it sets up for a context
// or a draw for the rest of the process. Each variant's set-up holds one;
// so should a run of drawing calls.
class FACE_GL_DRIVER_SCOPE {
public:
    FACE_GL_DRIVER_SCOPE();
    ~FACE_GL_DRIVER_SCOPE();
    FACE_GL_DRIVER_SCOPE(const FACE_GL_DRIVER_SCOPE &) = delete;
    FACE_GL_DRIVER_SCOPE &operator=(const FACE_GL_DRIVER_SCOPE &) = delete;
};
