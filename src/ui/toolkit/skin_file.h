// skin_file.h - the compiled skin file "skin.bin" and the compilation of a
// skin from its five source folders.
//
// skin.bin: a byte-order byte (0 written; non-zero means every number is
// byte-swapped), the version as u16 (27 written), from version 15 a byte
// saying an image cache follows, the image cache, then the description.
// Older versions down to 0 are read; above 27 is refused.
//
// Source folders of a skin folder: "fonts" (.ttf, then .otf), "style_sets"
// (.ss), "constants", "images" and "colours" (.cfg settings files, one
// record per key). Subfolders are walked depth first in listing order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class WM_DLX_APP_INFO;
class IMAGE_CACHE;

constexpr const char *SKIN_FILE_NAME = "skin.bin";

// Reads folder/skin.bin into skin and the global image cache. False for a
// missing file, a version above 27 or any damaged record; the description
// is then left as far as it was read.
bool read_skin_file(WM_DLX_APP_INFO *skin, const char *folder);
// The same from the bytes of a skin.bin held in memory.
bool read_skin_data(WM_DLX_APP_INFO *skin, const uint8_t *bytes, size_t length);
// Writes skin.bin (through a temporary file, so a failed write leaves the
// old file). True only when every step succeeded.
bool write_skin_file(const char *folder, WM_DLX_APP_INFO *skin);

// Resets the description and the image cache, then collects each source
// folder that exists. fonts_fallback is used when the skin has no "fonts"
// folder. Does not write skin.bin. False when a source settings file that
// is listed cannot be read (a damaged one is passed over).
bool compile_skin(WM_DLX_APP_INFO *skin, const char *folder, const char *fonts_fallback);

void collect_skin_font_files(const char *folder, WM_DLX_APP_INFO *skin);
void collect_skin_style_set_files(const char *folder, WM_DLX_APP_INFO *skin);
void collect_skin_constant_files(const char *folder, WM_DLX_APP_INFO *skin);
void collect_skin_image_files(const char *folder, WM_DLX_APP_INFO *skin);
void collect_skin_colour_files(const char *folder, WM_DLX_APP_INFO *skin);

// The skin's own settings file, "skin.cfg" in the skin folder: "skin_version",
// "font_name", "font_x_sz", "font_y_sz".
constexpr const char *SKIN_SETTINGS_NAME = "skin.cfg";
