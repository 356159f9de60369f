// sdl_keys.h - SDL key codes to the Windows virtual-key numbers the
// program uses.
#pragma once

#include <SDL.h>

// 0 for keys the program has no number for.
int windows_key_from_sdl(SDL_Keycode key);
// VK_SHIFT for either shift key, and so on; other keys unchanged.
int generic_windows_key(int key_code);
