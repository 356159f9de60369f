// hidden_gl_window.h - a window that is never shown, with an OpenGL context
// of its own, for drawing off the screen where a display exists. The SDL
// back end makes it; callers see only this handle.
#pragma once

#include <string>

struct HIDDEN_GL_WINDOW;

// Null with the reason in error when there is no display or no GL context
// can be had; the context is current on success.
HIDDEN_GL_WINDOW *open_hidden_gl_window(int width, int height, std::string *error);
// The size of the drawable the context renders into.
void hidden_gl_window_drawable_size(const HIDDEN_GL_WINDOW *window, int *width, int *height);
// A GL entry point of the window's context; null when absent.
void *hidden_gl_window_proc_address(const char *name);
// Releases the context and the window; null does nothing.
void close_hidden_gl_window(HIDDEN_GL_WINDOW *window);
