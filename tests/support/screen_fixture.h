// screen_fixture.h - a headless window with a fresh toolkit and page
// manager, and small screen objects and pages to drive it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"

// A filled rectangle that counts its passes and answers a left press inside
// it with press_code (through its owner callback when it has one).
class TEST_BOX : public WM_SCREEN_OBJECT {
public:
    TEST_BOX(int left, int top, int box_width, int box_height, uint32_t fill,
             bool is_focusable = false);

    int monitor() override;
    int update(bool dialog_mode) override;
    void draw() override;

    int press_code = PMC_NOTHING;
    int update_code = PMC_NOTHING;
    int monitor_calls = 0;
    int update_calls = 0;
    int draw_calls = 0;
    uint32_t fill_colour;

private:
    bool was_pressed = false;
};

class SCREEN_TEST : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a backend of the test's own before the window opens.
    virtual HEADLESS_BACKEND *make_backend();

    // Moves the mouse there and presses (or releases) the left button;
    // the state changes at once.
    void press_at(int px, int py);
    void release_left();
    void pump();

    HEADLESS_BACKEND *headless = nullptr;
    PAGE_MANAGER *manager = nullptr;
    static constexpr int SCREEN_WIDTH = 320;
    static constexpr int SCREEN_HEIGHT = 240;
};

// A copy of what the window shows, for comparisons.
std::vector<uint32_t> presented_copy(const HEADLESS_BACKEND *backend);
// The screen image's pixels, top row first.
std::vector<uint32_t> screen_copy();
