// star_panel.h - STAR_PANEL, a rating as a row of up to five stars in half
// steps: gold for a current rating, silver for a potential one. Lists place
// it in a grid cell, which sizes it through resize.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;

class STAR_PANEL : public WM_SCREEN_OBJECT {
public:
    // Starts with an empty rectangle, so with no stars until it is sized.
    STAR_PANEL(bool gold, const WM_STYLE_SET *background_style, bool right_to_left, double stars);
    ~STAR_PANEL() override;

    // Rebuilds the stars when the size changes.
    void resize(int new_width, int new_height, bool children_too) override;
    // false when the background could not be made.
    bool create_objects();

    double stars = 0;
    uint8_t gold = 1;
    uint8_t right_to_left = 0;
    int16_t left = 0, top = 0, right = -1, bottom = -1;
    WM_SCRIPT *background = nullptr;
    const WM_STYLE_SET *background_style = nullptr;
};

// How many star images a count draws: 3.5 gives 4, 3.0 gives 3.
int star_image_count(double stars);
