// sdl_backend.h - the SDL2 back end: a real window, input, clipboard,
// cursors and message boxes. SDL's own types stay inside this folder.
#pragma once

#include <memory>

#include "platform/backend.h"

// Null when SDL's video cannot start (no usable display).
std::unique_ptr<BACKEND> make_sdl_backend();
