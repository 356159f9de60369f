// start_screen.h - START_SCREEN, the backdrop the start screen lies on: the
// skin's background colour and its tiled background picture.
#pragma once

#include "ui/toolkit/screen_object.h"

class START_SCREEN : public WM_SCREEN_OBJECT {
public:
    void draw() override;
};
