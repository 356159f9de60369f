// select_colour.cpp - the picker's fields, the RGB and HSL conversions they
// follow, and its swatch and preview.
#include "ui/game/select_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Keeps the picked colour as one 0xAARRGGBB value and shows it through two groups of fields, RGB
// and HSL. A typed change reaches handle_callback, which passes the channel to read_field; that
// rebuilds the colour and has show_channels write the other group and the swatch. set_colour skips
// the reading and has both groups written. The is_showing flag keeps the rewriting of the fields
// from coming back in as typing.
constexpr int PREVIEW_SIZE = 256, SWATCH_WIDTH = 140, SWATCH_HEIGHT = 60;
constexpr int ROW_HEIGHT = 24, LABEL_WIDTH = 90, FIELD_WIDTH = 60, FIELD_LENGTH = 3;
constexpr const char *LABELS[SELECT_COLOUR_CHANNELS] = {"Red", "Green", "Blue", "Hue", "Saturation", "Lightness"};
constexpr int MAXIMUM[SELECT_COLOUR_CHANNELS] = {255, 255, 255, 359, 100, 100};

DIALOG_BUTTON_SPEC button(const char *caption, intptr_t data, intptr_t value, int kind)
{
    DIALOG_BUTTON_SPEC spec;
    spec.caption = caption;
    spec.user_data = data;
    spec.extra = value;
    spec.kind = kind;
    return spec;
}

int channel_of(uint32_t colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

}  // namespace

// Example: 255, 128, 0 has a high of 1 and a low of 0, so lightness is 50 and saturation 100; red
// is the highest, so the hue is 0.502 * 60, rounded to 30.
HSL_COLOUR hsl_of_rgb(int red, int green, int blue)
{
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double chroma = high - low;
    HSL_COLOUR hsl;
    hsl.lightness = static_cast<int>(std::lround(lightness * 100));
    // Greys leave with hue and saturation at 0. This also keeps black and white, whose divisor
    // below would be 0, and the hue's division by chroma out of reach.
    if (chroma <= 0)
        return hsl;
    const double saturation = chroma / (1 - std::fabs(2 * lightness - 1));
    double hue = 0;
    if (high == r)
        hue = std::fmod((g - b) / chroma, 6.0);
    else if (high == g)
        hue = (b - r) / chroma + 2;
    else
        hue = (r - g) / chroma + 4;
    hue *= 60;
    // Only the red case goes negative, when blue exceeds green: 255, 0, 128 gives about -30, which
    // becomes 330.
    if (hue < 0)
        hue += 360;
    // Rounding can reach 360, as 255, 0, 1 does from 359.76; the remainder turns that into 0 and
    // keeps the range 0..359.
    hsl.hue = static_cast<int>(std::lround(hue)) % 360;
    hsl.saturation = static_cast<int>(std::lround(std::min(saturation, 1.0) * 100));
    return hsl;
}

// Saturation and lightness are clamped but the hue wraps, so -30 counts as 330. Example: 30, 100,
// 50 gives chroma 1, second 0.5 and base 0, hence 255, 128, 0 with 127.5 rounded up.
uint32_t rgb_of_hsl(const HSL_COLOUR &hsl)
{
    const double lightness = std::clamp(hsl.lightness, 0, 100) / 100.0;
    const double saturation = std::clamp(hsl.saturation, 0, 100) / 100.0;
    const double hue = (((hsl.hue % 360) + 360) % 360) / 60.0;
    const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double second = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = chroma, g = second; break;
    case 1: r = second, g = chroma; break;
    case 2: g = chroma, b = second; break;
    case 3: g = second, b = chroma; break;
    case 4: r = second, b = chroma; break;
    default: r = chroma, b = second; break;
    }
    // The switch sets the parts by their differences alone; adding the same base to each brings
    // the middle of the highest and lowest to the asked lightness.
    const double base = lightness - chroma / 2;
    auto byte = [base](double part) {
        return static_cast<uint32_t>(std::clamp<long>(std::lround((part + base) * 255), 0, 255));
    };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

SELECT_COLOUR::SELECT_COLOUR(intptr_t ok_data, intptr_t ok_value, intptr_t cancel_data,
                             intptr_t cancel_value, intptr_t help_data, intptr_t help_value,
                             WM_CALLBACK callback)
    : DIALOG_BASE(SELECT_COLOUR_WIDTH, SELECT_COLOUR_HEIGHT, "Select color...",
                  button("Help", help_data, help_value, DIALOG_BUTTON_HELP),
                  button("OK", ok_data, ok_value, DIALOG_BUTTON_POSITIVE),
                  button("Cancel", cancel_data, cancel_value, DIALOG_BUTTON_NEGATIVE), callback)
{
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    IMAGE blank;
    blank.create(PREVIEW_SIZE, PREVIEW_SIZE);
    blank.fill(0xFFFFFFFF, true);
    preview = new WM_IMAGE(self, nullptr, 8, 8, &blank, PREVIEW_SIZE, PREVIEW_SIZE);
    holder->add_child(preview, true);
    const int left = 8 + PREVIEW_SIZE + 24;
    IMAGE patch;
    patch.create(SWATCH_WIDTH, SWATCH_HEIGHT);
    patch.fill(colour, true);
    swatch = new WM_IMAGE(self, nullptr, left, 8, &patch, SWATCH_WIDTH, SWATCH_HEIGHT);
    holder->add_child(swatch, true);
    const WM_STYLE_SET *label = get_style_set(nullptr, "DIALOG_LABEL");
    const WM_STYLE_SET *edit = get_style_set(nullptr, "DIALOG_TEXT_EDIT");
    for (int channel = 0; channel < SELECT_COLOUR_CHANNELS; ++channel) {
        // The HSL fields stand in a second column beside the RGB ones.
        const int column = channel / 3, row = channel % 3;
        const int x = left + column * (LABEL_WIDTH + FIELD_WIDTH + 24);
        const int y = 8 + SWATCH_HEIGHT + 16 + row * ROW_HEIGHT;
        holder->add_child(new WM_SCRIPT(label, x, y, x + LABEL_WIDTH - 1, y + ROW_HEIGHT - 5, LABELS[channel]),
                          true);
        fields[channel] = new WM_TEXT_EDIT(self, handle_callback, edit, x + LABEL_WIDTH, y, FIELD_WIDTH,
                                           FIELD_LENGTH, "0", SELECT_COLOUR_FIELD + channel);
        fields[channel]->notify_on_change = true;
        holder->add_child(fields[channel], true);
    }
    // Must come last: it writes to the swatch and all six fields, which have to exist by now.
    show_channels(-1);
}

SELECT_COLOUR::~SELECT_COLOUR() = default;

uint32_t SELECT_COLOUR::get_colour(const SELECT_COLOUR *picker)
{
    return picker ? picker->colour : 0;
}

void SELECT_COLOUR::set_colour(SELECT_COLOUR *picker, uint32_t new_colour)
{
    if (!picker)
        return;
    picker->colour = new_colour;
    picker->show_channels(-1);
}

void SELECT_COLOUR::set_preview_image(SELECT_COLOUR *picker, const IMAGE &image)
{
    if (picker && picker->preview)
        picker->preview->set_image(&image);
}

// Writes the fields of the groups other than the one typed in, and the
// swatch.
void SELECT_COLOUR::show_channels(int except_group)
{
    // Raised before the first set_text, because a field set to notify on change could otherwise
    // start read_field while the fields hold a mix of old and new values.
    is_showing = true;
    const int red = channel_of(colour, 16), green = channel_of(colour, 8), blue = channel_of(colour, 0);
    // The group being typed in is left as typed: 300 in the red field stays there while the colour
    // holds 255.
    if (except_group != 0) {
        fields[PICK_RED]->set_text(std::to_string(red).c_str());
        fields[PICK_GREEN]->set_text(std::to_string(green).c_str());
        fields[PICK_BLUE]->set_text(std::to_string(blue).c_str());
    }
    if (except_group != 1) {
        const HSL_COLOUR hsl = hsl_of_rgb(red, green, blue);
        fields[PICK_HUE]->set_text(std::to_string(hsl.hue).c_str());
        fields[PICK_SATURATION]->set_text(std::to_string(hsl.saturation).c_str());
        fields[PICK_LIGHTNESS]->set_text(std::to_string(hsl.lightness).c_str());
    }
    is_showing = false;
    IMAGE patch;
    patch.create(SWATCH_WIDTH, SWATCH_HEIGHT);
    // Only the swatch is made opaque; the alpha in colour stays as it was.
    patch.fill(colour | 0xFF000000u, true);
    swatch->set_image(&patch);
}

// Text that does not begin with a number reads as 0; a number past the
// channel's range is held to it.
void SELECT_COLOUR::read_field(int channel)
{
    auto value = [this](int index) {
        return std::clamp(std::atoi(fields[index]->get_text()), 0, MAXIMUM[index]);
    };
    if (channel <= PICK_BLUE) {
        // Red shifts by 16, green by 8, blue by 0. Typing 128 into green turns 0xFF102030 into
        // 0xFF108030.
        const int shift = 16 - 8 * channel;
        colour = (colour & ~(0xFFu << shift)) | static_cast<uint32_t>(value(channel)) << shift;
        show_channels(0);
    } else {
        // All three HSL fields are read, since each of red, green and blue depends on all of them.
        // Their whole numbers are the input, so the colour may shift a little beyond the edited
        // channel.
        const uint32_t rgb = rgb_of_hsl({value(PICK_HUE), value(PICK_SATURATION), value(PICK_LIGHTNESS)});
        colour = (colour & 0xFF000000u) | (rgb & 0x00FFFFFFu);
        show_channels(1);
    }
}

int SELECT_COLOUR::handle_callback(WM_SCREEN_OBJECT *source, intptr_t picker, intptr_t action)
{
    if (!check_callback_arguments("SELECT_COLOUR", source, reinterpret_cast<const void *>(picker)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<SELECT_COLOUR *>(picker);
    const intptr_t channel = action - SELECT_COLOUR_FIELD;
    // Accepts actions 100 to 105 only, and none while show_channels is writing.
    if (!self->is_showing && channel >= 0 && channel < SELECT_COLOUR_CHANNELS)
        self->read_field(static_cast<int>(channel));
    return PMC_NOTHING;
}
