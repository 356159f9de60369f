// sdl_backend.h - the SDL2 back end: a real window, input, clipboard,
// cursors and message boxes. SDL's own types stay inside this folder.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

// Null, with the reason, when SDL cannot show a window: its video does not
// start, or only a driver that shows nothing (offscreen, dummy) does.
std::unique_ptr<BACKEND> make_sdl_backend(std::string *reason);
