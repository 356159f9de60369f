// hidden_gl_window.cpp - the hidden OpenGL window on SDL.
#include "platform/hidden_gl_window.h"

#include <SDL.h>

// Opens an invisible SDL window with a GL context made current on the calling thread, and takes
// both down again. Each successful open holds one count on SDL's video subsystem, which close
// gives back, so every opened window needs one close.
struct HIDDEN_GL_WINDOW {
    SDL_Window *window = nullptr;
    SDL_GLContext context = nullptr;
};

HIDDEN_GL_WINDOW *open_hidden_gl_window(int width, int height, std::string *error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no display for a hidden window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    auto *result = new HIDDEN_GL_WINDOW;
    result->window = SDL_CreateWindow("facehidden", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (result->window)
        result->context = SDL_GL_CreateContext(result->window);
    // A failed window leaves the context null, so this one test covers all three steps. The error
    // text is copied before the cleanup, whose own SDL calls could replace it.
    if (!result->context || SDL_GL_MakeCurrent(result->window, result->context) != 0) {
        *error = std::string("the hidden window's GL context failed: ") + SDL_GetError();
        close_hidden_gl_window(result);
        return nullptr;
    }
    return result;
}

void hidden_gl_window_drawable_size(const HIDDEN_GL_WINDOW *window, int *width, int *height)
{
    SDL_GL_GetDrawableSize(window->window, width, height);
}

void *hidden_gl_window_proc_address(const char *name)
{
    return SDL_GL_GetProcAddress(name);
}

void close_hidden_gl_window(HIDDEN_GL_WINDOW *window)
{
    if (!window)
        return;
    // Handles a half-opened window too; the context goes before its window.
    if (window->context) {
        SDL_GL_MakeCurrent(window->window, nullptr);
        SDL_GL_DeleteContext(window->context);
    }
    if (window->window)
        SDL_DestroyWindow(window->window);
    delete window;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
