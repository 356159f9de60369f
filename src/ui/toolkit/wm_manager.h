// wm_manager.h - WM_MANAGER, the plain container: the root of each screen
// area and the content holder of dialogs and panels.
#pragma once

#include "ui/toolkit/screen_object.h"

class WM_MANAGER : public WM_SCREEN_OBJECT {
public:
    explicit WM_MANAGER(bool is_visible = true, WM_CALLBACK callback = nullptr,
                        intptr_t data = 0, intptr_t extra_word = 0)
        : WM_SCREEN_OBJECT(is_visible, callback, data, extra_word)
    {
    }

    // Only the own size changes; a visible container is redrawn.
    void resize(int new_width, int new_height, bool children_too) override;
    bool can_focus() override { return false; }
    // A size of 0 becomes the screen image's the first time it is asked.
    int get_width() override;
    int get_height() override;
    // Children are clipped to the container.
    void render() override;
};
