// screen_fixture.cpp - the headless screen fixture and its test objects.
#include "support/screen_fixture.h"

#include <memory>

#include "platform/app_hooks.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"

TEST_BOX::TEST_BOX(int left, int top, int box_width, int box_height, uint32_t fill,
                   bool is_focusable)
    : WM_SCREEN_OBJECT(true), fill_colour(fill)
{
    // Position and size are kept in 16 bits, so the values passed in have to stay within -32768 to
    // 32767.
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    width = static_cast<int16_t>(box_width);
    height = static_cast<int16_t>(box_height);
    focusable = is_focusable ? 1 : 0;
}

// A code from the base class wins. Otherwise a click is the change from up to down inside the box:
// a button held over three calls gives one click, on the first.
int TEST_BOX::monitor()
{
    ++monitor_calls;
    const int code = WM_SCREEN_OBJECT::monitor();
    if (code != PMC_NOTHING)
        return code;
    const bool is_pressed = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool is_click = is_pressed && !was_pressed && point_in_rect(mouse_x, mouse_y);
    // Stored before the returns below, so a press that began outside and is dragged into the box
    // does not count as a click.
    was_pressed = is_pressed;
    if (!is_click)
        return PMC_NOTHING;
    return owner_callback ? fire_callback(this, true) : press_code;
}

// update_code is returned only when the base class has nothing to report.
int TEST_BOX::update(bool dialog_mode)
{
    ++update_calls;
    const int code = WM_SCREEN_OBJECT::update(dialog_mode);
    return code != PMC_NOTHING ? code : update_code;
}

void TEST_BOX::draw()
{
    ++draw_calls;
    // The far corner is inclusive, hence the -1: x 10 and width 20 fill columns 10 to 29.
    wm_toolkit.target_image->fill_rect(x, y, static_cast<int16_t>(x + width - 1),
                                       static_cast<int16_t>(y + height - 1), fill_colour, false);
}

// The platform owns the backend; the raw pointer is for injecting input and must not be deleted.
HEADLESS_BACKEND *SCREEN_TEST::make_backend()
{
    auto backend = std::make_unique<HEADLESS_BACKEND>();
    HEADLESS_BACKEND *raw = backend.get();
    set_platform_backend(std::move(backend));
    return raw;
}

void SCREEN_TEST::SetUp()
{
    reset_platform_state();
    reset_app_hooks();
    // In place before create_main_window, so the window is opened on the headless backend.
    headless = make_backend();
    reset_input_state();
    reset_toolkit_state();
    frame_colours = FRAME_COLOURS();
    message_wait_ms = 0;
    SCREEN_MODE mode;
    mode.width = SCREEN_WIDTH;
    mode.height = SCREEN_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    manager = new PAGE_MANAGER();
    manager->background_images[0].create(SCREEN_WIDTH, SCREEN_HEIGHT);
    manager->background_images[0].fill(0xFF203040, true);
}

void SCREEN_TEST::TearDown()
{
    // The manager goes first, while the toolkit and platform state it was built on still stand.
    delete manager;
    reset_toolkit_state();
    reset_platform_state();
    reset_input_state();
}

void SCREEN_TEST::pump()
{
    pump_messages();
}

// The move is injected before the button, so the press lands at the new position. The button stays
// down until release_left.
void SCREEN_TEST::press_at(int px, int py)
{
    headless->inject_mouse_move(px, py);
    headless->inject_button(1, true);
    pump();
}

void SCREEN_TEST::release_left()
{
    headless->inject_button(1, false);
    pump();
}

std::vector<uint32_t> presented_copy(const HEADLESS_BACKEND *backend)
{
    return backend->presented_pixels();
}

// Copies row by row, so pixel (px, py) is at py * width + px: on a screen 4 wide, (1, 2) is at 9.
std::vector<uint32_t> screen_copy()
{
    const IMAGE *screen = get_screen_image();
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(screen->width) * screen->height);
    for (int py = 0; py < screen->height; ++py)
        for (int px = 0; px < screen->width; ++px)
            pixels.push_back(*screen->pixel_address(px, py));
    return pixels;
}
