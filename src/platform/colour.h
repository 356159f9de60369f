// colour.h - 32-bit colour values (0xAARRGGBB), colour texts and conversions.
#pragma once

#include <cstdint>

// Alpha 0 counts as "unset" wherever a widget picks between colours.
constexpr uint32_t COLOUR_INVISIBLE = 0;

// Alpha from which a blended colour is stored as it stands (see blend_colour).
// Composing code lowers it for a while and restores it before it returns.
extern uint8_t opaque_alpha_threshold;

// alpha << 24 | red << 16 | green << 8 | blue, each its low 8 bits; stored in
// *colour when it is given, and returned.
uint32_t pack_argb(int alpha, int red, int green, int blue, uint32_t *colour = nullptr);

inline int colour_alpha(uint32_t colour) { return static_cast<int>(colour >> 24); }
// A colour with a non-zero alpha, as a widget's choice between colours sees it.
inline bool colour_is_set(uint32_t colour) { return (colour >> 24) != 0; }
inline int colour_red(uint32_t colour) { return static_cast<int>((colour >> 16) & 0xFF); }
inline int colour_green(uint32_t colour) { return static_cast<int>((colour >> 8) & 0xFF); }
inline int colour_blue(uint32_t colour) { return static_cast<int>(colour & 0xFF); }

// Reads a colour text ("#RRGGBB", "#AARRGGBB", "%a,r,g,b", "&a,r,g,b",
// "@a,r,g,b", each optionally with the keyword AHSL or ACMYK after the first
// character). An unreadable or null text leaves *colour unchanged and
// answers false.
bool parse_colour(const char *text, uint32_t *colour);

// Writes "#RRGGBB" (alpha dropped) into text, which holds at least 8 bytes.
char *colour_to_hex_text(uint32_t colour, char *text);

// Opaque colour from three bytes, stored in *colour when given, and returned.
uint32_t make_colour(uint8_t red, uint8_t green, uint8_t blue, uint32_t *colour = nullptr);

// Alpha, hue (fraction of a turn: 0 red, 1/3 green, 2/3 blue), saturation
// and lightness, all 0..1.
void colour_to_ahsl(uint32_t colour, double *hue, double *saturation, double *lightness,
                    double *alpha);
void ahsl_to_colour(uint32_t *colour, double alpha, double hue, double saturation,
                    double lightness);
void acmyk_to_colour(uint32_t *colour, double alpha, double cyan, double magenta,
                     double yellow, double black);

// Darkens (percent > 0) or lightens (percent < 0) red, green and blue in
// place; alpha stays. A percentage outside -100..100 changes nothing, sets
// the settings-file error 4096 and answers false.
bool shade_colour(int percent, uint32_t *colour);

// Red, green and blue become (30 R + 59 G + 11 B) / 100; alpha kept.
uint32_t colour_to_grey(uint32_t colour);

// The tint brought to the colour's brightness, with the colour's alpha.
uint32_t tint_colour(uint32_t colour, uint32_t tint);

// Recolours a mask pixel: its red, green and blue weigh colours[0], [1]
// and [2]. The pixel's own alpha plays no part.
uint32_t apply_channel_colours(const uint32_t colours[3], uint32_t pixel);

// When the colour is too close to the background in hue, saturation and
// lightness, moves its lightness away from the background's; true when it
// changed the colour.
bool colours_similar_blend(uint32_t *colour, uint32_t background);
