// skin_loader.h - finding, loading or rebuilding the skin at start-up, and
// the game's lookups of style sets, images, colours, constants and fonts.
//
// A skin named N lives in "skins/N" of the user's custom data, else of the
// installed data. Its own settings file "skin.cfg" gives "skin_version",
// "font_name", "font_x_sz" and "font_y_sz". The compiled "skin.bin" is
// written in the skin's folder, or in "skins/N" of the custom data when that
// folder cannot be written; it is looked for in the custom data first.
// Beside it, "skin_bin.cfg" records under "skin_version" the skin version it
// was compiled from; a mismatch, a newer or damaged file rebuilds it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/skin.h"

class IMAGE;

constexpr const char *COMPILED_SKIN_SETTINGS_NAME = "skin_bin.cfg";

// Loads the skin into current_skin (made when missing). Returns true when a
// skin was read or compiled and its skin.bin written.
bool load_or_build_skin(const char *skin_name, bool force_rebuild,
                        SKIN_PROGRESS_CALLBACK progress, int argument);

// Where the last load found its parts, for tests and tools.
struct SKIN_LOCATION {
    std::string source_folder;   // the skin's source folders
    std::string binary_folder;   // where skin.bin was read or written
    bool was_compiled = false;
};
const SKIN_LOCATION &last_skin_location();

// "prefix_name" when a prefix is given. A cached index that still names the
// record is used first; it is updated when a search ran. Missing names give
// a static empty style set, an empty image, colour 0, constant 0, font 255.
WM_STYLE_SET *get_style_set(const char *prefix, const char *name,
                            WM_DLX_APP_INFO *skin = nullptr, int32_t *cached_index = nullptr);
// The style set of the name alone, as most widgets ask for it.
WM_STYLE_SET *skin_style_set(const char *name);
IMAGE *get_skin_image(const char *name, int32_t *cached_index = nullptr);
uint32_t get_skin_colour(const char *name, int32_t *cached_index = nullptr);
int32_t get_style_constant(const char *name, int32_t *cached_index = nullptr);
// The skin's constant when it is positive, else the fallback.
int style_constant_or(const char *name, int fallback);
uint8_t get_skin_font_id(const char *name);
