// font_table.h - the font records and glyph caches behind font.h (internal).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_GlyphRec_;
// Lets go of a glyph's kept outline (FreeType's FT_Done_Glyph).
struct GLYPH_OUTLINE_RELEASE {
    void operator()(FT_GlyphRec_ *outline) const;
};

// One glyph: metrics in pixels and an owned 8-bit coverage bitmap. A glyph
// only measured so far holds its metrics and its loaded outline instead of
// the bitmap, which is rendered from the outline when it is first drawn.
struct GLYPH_ENTRY {
    int16_t pixel_width = 0;    // the FreeType pixel width it was rendered at
    int16_t pixel_height = 0;
    int16_t advance = 0;
    int16_t left = 0;           // bitmap left bearing
    int16_t top = 0;            // rows above the baseline
    int16_t bitmap_width = 0;
    int16_t bitmap_rows = 0;
    int16_t pitch = 0;          // bytes per bitmap row
    std::vector<uint8_t> bitmap;   // pitch * rows bytes, at least one
    int16_t face_height = 0;       // font units
    int16_t face_descender = 0;    // font units, negative below the baseline
    std::unique_ptr<FT_GlyphRec_, GLYPH_OUTLINE_RELEASE> outline;   // while measured, not drawn
};

// A glyph asked for by a walk of the text: the character to draw and, for
// the 256 characters a byte can name, the cache slot that holds it.
struct TEXT_CHARACTER {
    uint32_t code = 0;       // Unicode code point
    int cache_index = -1;    // 0..255, or -1 for a character outside the cache
};

// Returns the glyph of a character in a loaded font at sizes (A, B) (both at
// least 1), its bitmap rendered. Characters outside the cache are rendered
// into *temporary.
const GLYPH_ENTRY *font_glyph(int font, int size_a, int size_b, TEXT_CHARACTER character,
                              GLYPH_ENTRY *temporary);
// The advance of that glyph, which measuring needs alone: its bitmap is not
// rendered (0 for a font not loaded).
int16_t font_glyph_advance(int font, int size_a, int size_b, TEXT_CHARACTER character);

// How many glyphs FreeType has loaded since the start (for tests of the
// cache).
uint64_t font_glyph_load_count();
