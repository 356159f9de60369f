// select_colour.h - SELECT_COLOUR ("Select color..."), the colour picker of
// the colour dialogs: red, green and blue fields beside hue, saturation and
// lightness fields that follow each other, a swatch of the colour and a
// preview picture the caller supplies. Its "Help", "OK" and "Cancel" call
// the caller's callback with their user data and values; the caller adds
// it to the screen and reads get_colour on OK.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"

class IMAGE;
class WM_IMAGE;
class WM_TEXT_EDIT;

struct HSL_COLOUR {
    int hue = 0;          // 0..359 degrees
    int saturation = 0;   // 0..100 percent
    int lightness = 0;    // 0..100 percent
};

// The conversions the fields follow, each channel rounded to the nearest.
HSL_COLOUR hsl_of_rgb(int red, int green, int blue);
uint32_t rgb_of_hsl(const HSL_COLOUR &hsl);   // 0xFFRRGGBB

constexpr int SELECT_COLOUR_WIDTH = 642, SELECT_COLOUR_HEIGHT = 370;
// The fields by index, and their action codes (SELECT_COLOUR_FIELD + index).
enum SELECT_COLOUR_CHANNEL : int { PICK_RED, PICK_GREEN, PICK_BLUE, PICK_HUE, PICK_SATURATION, PICK_LIGHTNESS };
constexpr int SELECT_COLOUR_CHANNELS = 6;
constexpr intptr_t SELECT_COLOUR_FIELD = 100;

class SELECT_COLOUR : public DIALOG_BASE {
public:
    SELECT_COLOUR(intptr_t ok_data, intptr_t ok_value, intptr_t cancel_data, intptr_t cancel_value,
                  intptr_t help_data, intptr_t help_value, WM_CALLBACK callback);
    ~SELECT_COLOUR() override;

    static uint32_t get_colour(const SELECT_COLOUR *picker);
    // The colour (its alpha is kept) into every field and the swatch.
    static void set_colour(SELECT_COLOUR *picker, uint32_t colour);
    static void set_preview_image(SELECT_COLOUR *picker, const IMAGE &image);

    int monitor() override { return DIALOG_BASE::monitor(); }
    // The fields' callback: a changed channel moves the other group along.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t picker, intptr_t action);

    WM_TEXT_EDIT *field(int channel) const { return fields[channel]; }
    WM_IMAGE *swatch_control() const { return swatch; }
    WM_IMAGE *preview_control() const { return preview; }

private:
    void show_channels(int except_group);   // 0 the RGB fields, 1 the HSL ones, -1 none
    void read_field(int channel);

    uint32_t colour = 0xFF000000;
    WM_TEXT_EDIT *fields[SELECT_COLOUR_CHANNELS] = {};   // children of the content area
    WM_IMAGE *swatch = nullptr;
    WM_IMAGE *preview = nullptr;
    bool is_showing = false;   // the fields are being written, not typed
};
