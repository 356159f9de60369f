// colour.cpp - colour texts, AHSL and ACMYK conversions, shading and tints.
#include "platform/colour.h"

#include <cmath>
#include <cstdio>

#include "platform/debug_stream.h"
#include "platform/platform_error.h"
#include "platform/platform_streams.h"
#include "platform/text_encoding.h"

uint8_t opaque_alpha_threshold = 250;

namespace {

// Real numbers read from text are bounded first so that converting them to
// int can never overflow.
int floor_byte(double value)
{
    if (!(value > -1e6))
        value = -1e6;
    if (value > 1e6)
        value = 1e6;
    return static_cast<int>(std::floor(value));
}

double clamp_unit(double value)
{
    if (!(value > 0))
        return 0;
    return value > 1 ? 1 : value;
}

// The number readers below stand in for sscanf, whose reading of reals
// would follow the process locale.
void skip_blanks(const char *&text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
}

bool read_integer(const char *&text, long *value)
{
    skip_blanks(text);
    const char *p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    long number = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (number < 1000000000L)
            number = number * 10 + (*p - '0');
    // "%hd" keeps the low 16 bits of what it read.
    *value = static_cast<int16_t>(static_cast<uint16_t>(negative ? -number : number));
    text = p;
    return true;
}

bool read_real(const char *&text, double *value)
{
    skip_blanks(text);
    const char *p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    double number = 0;
    bool any_digit = false;
    for (; *p >= '0' && *p <= '9'; ++p, any_digit = true)
        number = number * 10 + (*p - '0');
    if (*p == '.') {
        double scale = 0.1;
        for (++p; *p >= '0' && *p <= '9'; ++p, any_digit = true, scale /= 10)
            number += (*p - '0') * scale;
    }
    if (!any_digit)
        return false;
    if (*p == 'e' || *p == 'E') {
        const char *exponent_text = p + 1;
        long exponent = 0;
        if (read_integer(exponent_text, &exponent) && exponent > -300 && exponent < 300) {
            number *= std::pow(10.0, static_cast<double>(exponent));
            p = exponent_text;
        }
    }
    *value = negative ? -number : number;
    text = p;
    return true;
}

template <typename NUMBER, typename READ>
bool read_list(const char *text, NUMBER *values, int count, READ read)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (*text != ',')
                return false;
            ++text;
        }
        if (!read(text, &values[i]))
            return false;
    }
    return true;
}

// Reads count pairs of hexadecimal digits, each divided by 255.
bool read_hex_pairs(const char *text, double *values, int count)
{
    for (int i = 0; i < count; ++i) {
        const int high = hex_digit_value(text[2 * i]);
        const int low = high < 0 ? -1 : hex_digit_value(text[2 * i + 1]);
        if (low < 0)
            return false;
        values[i] = (high * 16 + low) / 255.0;
    }
    return true;
}

bool keyword_at(const char *text, const char *keyword)
{
    for (; *keyword; ++text, ++keyword) {
        char c = *text;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != *keyword)
            return false;
    }
    return true;
}

enum class COLOUR_MODEL { ARGB, AHSL, ACMYK };

// Converts a list of values already scaled to 0..1 in the given model.
uint32_t colour_from_unit_values(COLOUR_MODEL model, const double *v)
{
    uint32_t colour = 0;
    if (model == COLOUR_MODEL::AHSL)
        ahsl_to_colour(&colour, v[0], v[1], v[2], v[3]);
    else
        acmyk_to_colour(&colour, v[0], v[1], v[2], v[3], v[4]);
    return colour;
}

bool parse_hex_form(COLOUR_MODEL model, const char *text, uint32_t *colour)
{
    if (model != COLOUR_MODEL::ARGB) {
        double values[5];
        if (!read_hex_pairs(text, values, model == COLOUR_MODEL::AHSL ? 4 : 5))
            return false;
        *colour = colour_from_unit_values(model, values);
        return true;
    }
    uint32_t number = 0;
    int digits = 0;
    for (; hex_digit_value(text[digits]) >= 0; ++digits)
        number = number << 4 | static_cast<uint32_t>(hex_digit_value(text[digits]));
    if (digits == 0)
        return false;
    // Six digits RRGGBB are opaque; eight digits AARRGGBB keep their alpha.
    *colour = digits < 7 ? (number | 0xFF000000u) : number;
    return true;
}

bool parse_integer_form(char form, COLOUR_MODEL model, const char *text, uint32_t *colour)
{
    const int count = model == COLOUR_MODEL::ACMYK ? 5 : 4;
    long values[5];
    if (!read_list(text, values, count, read_integer))
        return false;
    const double scale = form == '%' ? 100.0 : 255.0;
    if (model == COLOUR_MODEL::ARGB) {
        int channels[4];
        for (int i = 0; i < 4; ++i)
            channels[i] = form == '%' ? static_cast<int>(values[i] * 255 / 100)
                                      : static_cast<int>(values[i]);
        pack_argb(channels[0], channels[1], channels[2], channels[3], colour);
        return true;
    }
    double units[5];
    for (int i = 0; i < count; ++i)
        units[i] = values[i] / scale;
    *colour = colour_from_unit_values(model, units);
    return true;
}

bool parse_real_form(COLOUR_MODEL model, const char *text, uint32_t *colour)
{
    const int count = model == COLOUR_MODEL::ACMYK ? 5 : 4;
    double values[5];
    if (!read_list(text, values, count, read_real))
        return false;
    if (model == COLOUR_MODEL::ARGB)
        pack_argb(floor_byte(values[0] * 255), floor_byte(values[1] * 255),
                  floor_byte(values[2] * 255), floor_byte(values[3] * 255), colour);
    else
        *colour = colour_from_unit_values(model, values);
    return true;
}

}  // namespace

uint32_t pack_argb(int alpha, int red, int green, int blue, uint32_t *colour)
{
    const uint32_t value = (static_cast<uint32_t>(alpha) & 0xFF) << 24
        | (static_cast<uint32_t>(red) & 0xFF) << 16 | (static_cast<uint32_t>(green) & 0xFF) << 8
        | (static_cast<uint32_t>(blue) & 0xFF);
    if (colour)
        *colour = value;
    return value;
}

bool parse_colour(const char *text, uint32_t *colour)
{
    if (!text || !colour)
        return false;
    const char form = *text++;
    if (form != '#' && form != '%' && form != '&' && form != '@')
        return false;
    skip_blanks(text);
    COLOUR_MODEL model = COLOUR_MODEL::ARGB;
    if (keyword_at(text, "AHSL")) {
        model = COLOUR_MODEL::AHSL;
        text += 4;
    } else if (keyword_at(text, "ACMYK")) {
        model = COLOUR_MODEL::ACMYK;
        text += 5;
    }
    skip_blanks(text);
    switch (form) {
    case '#': return parse_hex_form(model, text, colour);
    case '@': return parse_real_form(model, text, colour);
    default: return parse_integer_form(form, model, text, colour);
    }
}

char *colour_to_hex_text(uint32_t colour, char *text)
{
    std::snprintf(text, 8, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

uint32_t make_colour(uint8_t red, uint8_t green, uint8_t blue, uint32_t *colour)
{
    return pack_argb(255, red, green, blue, colour);
}

void colour_to_ahsl(uint32_t colour, double *hue, double *saturation, double *lightness,
                    double *alpha)
{
    const double r = colour_red(colour) / 255.0;
    const double g = colour_green(colour) / 255.0;
    const double b = colour_blue(colour) / 255.0;
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    const double l = (max + min) / 2;
    double s = 0;
    if (l > 0 && l < 1)
        s = l < 0.5 ? (max - min) / (2 * l) : (max - min) / (2 - 2 * l);
    double h = 0;
    if (max != min) {
        if (r == max)
            h = (g - b) / (max - min);
        else if (g == max)
            h = (b - r) / (max - min) + 2;
        else
            h = (r - g) / (max - min) + 4;
        h /= 6;
        while (h < 0)
            h += 1;
    }
    *hue = h;
    *saturation = s;
    *lightness = l;
    *alpha = colour_alpha(colour) / 255.0;
}

void ahsl_to_colour(uint32_t *colour, double alpha, double hue, double saturation,
                    double lightness)
{
    hue = clamp_unit(hue);
    saturation = clamp_unit(saturation);
    lightness = clamp_unit(lightness);
    const double angle = hue * 360;
    double weights[3];
    if (angle < 120) {
        weights[0] = (120 - angle) / 60;
        weights[1] = angle / 60;
        weights[2] = 0;
    } else if (angle < 240) {
        weights[0] = 0;
        weights[1] = (240 - angle) / 60;
        weights[2] = (angle - 120) / 60;
    } else {
        weights[0] = (angle - 240) / 60;
        weights[1] = 0;
        weights[2] = (360 - angle) / 60;
    }
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const double t = 1 - saturation + 2 * saturation * std::fmin(weights[i], 1.0);
        const double value
            = lightness < 0.5 ? lightness * t : 2 * lightness + t * (1 - lightness) - 1;
        channels[i] = floor_byte(255 * value);
    }
    pack_argb(floor_byte(255 * alpha), channels[0], channels[1], channels[2], colour);
}

void acmyk_to_colour(uint32_t *colour, double alpha, double cyan, double magenta,
                     double yellow, double black)
{
    const double key = 1 - black;
    pack_argb(floor_byte(255 * alpha), floor_byte(255 * (1 - cyan) * key),
              floor_byte(255 * (1 - magenta) * key), floor_byte(255 * (1 - yellow) * key),
              colour);
}

bool shade_colour(int percent, uint32_t *colour)
{
    if (percent < -100 || percent > 100) {
        set_config_file_error(nullptr, CONFIG_ERROR_COLOUR_PERCENTAGE);
        DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::VOND_PLATFORM);
        if (stream && stream->is_on())
            write_debug_stream("colour", stream, __LINE__, config_file_error_text(), true);
        return false;
    }
    set_config_file_error(nullptr, CONFIG_ERROR_NONE);
    auto shade = [percent](int channel) {
        const int value = channel * (100 - percent) / 100;
        return value < 0 ? 0 : (value > 255 ? 255 : value);
    };
    const uint32_t c = *colour;
    pack_argb(colour_alpha(c), shade(colour_red(c)), shade(colour_green(c)),
              shade(colour_blue(c)), colour);
    return true;
}

uint32_t colour_to_grey(uint32_t colour)
{
    const int grey
        = (30 * colour_red(colour) + 59 * colour_green(colour) + 11 * colour_blue(colour)) / 100;
    return pack_argb(colour_alpha(colour), grey, grey, grey);
}

uint32_t tint_colour(uint32_t colour, uint32_t tint)
{
    const int e = (colour_red(tint) + colour_green(tint) + colour_blue(tint)) / 3;
    const int f = (colour_red(colour) + colour_green(colour) + colour_blue(colour)) / 3;
    auto bring = [e, f](int x) {
        if (e < f)
            return x + (255 - x) * (f - e) / (255 - e);
        return e == 0 ? 0 : x * f / e;   // a black tint on black stays black
    };
    return pack_argb(colour_alpha(colour), bring(colour_red(tint)), bring(colour_green(tint)),
                     bring(colour_blue(tint)));
}

uint32_t apply_channel_colours(const uint32_t colours[3], uint32_t pixel)
{
    const int weights[3] = {colour_red(pixel), colour_green(pixel), colour_blue(pixel)};
    const int threshold = opaque_alpha_threshold;
    auto blend = [](uint32_t c, int w, uint32_t result) {
        auto mix = [w](int source, int destination) {
            return (w * source + (255 - w) * destination) / 256;
        };
        return pack_argb(colour_alpha(result), mix(colour_red(c), colour_red(result)),
                         mix(colour_green(c), colour_green(result)),
                         mix(colour_blue(c), colour_blue(result)));
    };
    int first = -1;
    for (int i = 0; i < 3 && first < 0; ++i)
        if (weights[i] > 0 && colour_alpha(colours[i]) > 0)
            first = i;
    if (first < 0)
        return 0;   // invisible black
    uint32_t result = colours[first];
    int coverage = colour_alpha(colours[first]) * weights[first] / 255;
    if (first == 2)
        return (result & 0xFFFFFF) | static_cast<uint32_t>(coverage) << 24;
    for (int i = first + 1; i < 3; ++i) {
        const int a = colour_alpha(colours[i]);
        if (a == 0)
            continue;
        const int w = a * weights[i] / 255;
        if (w > 0)
            result = w >= threshold ? colours[i] : blend(colours[i], w, result);
        coverage += weights[i];
    }
    if (coverage > 255)
        coverage = 255;
    return (result & 0xFFFFFF) | static_cast<uint32_t>(coverage) << 24;
}

bool colours_similar_blend(uint32_t *colour, uint32_t background)
{
    double h1, s1, l1, a1, h2, s2, l2, a2;
    colour_to_ahsl(*colour, &h1, &s1, &l1, &a1);
    colour_to_ahsl(background, &h2, &s2, &l2, &a2);
    if (std::fabs(h1 - h2) >= 0.2 || std::fabs(s1 - s2) >= 0.2 || std::fabs(l1 - l2) >= 0.2)
        return false;
    ahsl_to_colour(colour, a1, h1, s1, l2 > 0.5 ? l2 - 0.2 : l2 + 0.2);
    return true;
}
