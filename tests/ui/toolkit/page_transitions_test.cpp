// page_transitions_test.cpp - fades and slides on the virtual clock: the
// first picture presented at or after a moment shows the blend level or the
// offset of that moment.
#include "ui/toolkit/page_transitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/main_window.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/dirty_rects.h"

namespace {

constexpr uint32_t OLD_COLOUR = 0xFFC00000;
constexpr uint32_t NEW_COLOUR = 0xFF0000C0;

// Keeps, for each present, the virtual time and one row of the picture.
class RECORDING_BACKEND : public HEADLESS_BACKEND {
public:
    struct SHOT {
        uint64_t time_ms;
        std::vector<uint32_t> row;
    };
    void present(const uint32_t *pixels, int w, int h, int row_length,
                 const BACKEND_RECT &rect) override
    {
        SHOT shot{ticks_ms(), {}};
        shot.row.assign(pixels + static_cast<size_t>(h / 2) * row_length,
                        pixels + static_cast<size_t>(h / 2) * row_length + w);
        shots.push_back(std::move(shot));
        HEADLESS_BACKEND::present(pixels, w, h, row_length, rect);
    }
    std::vector<SHOT> shots;
};

// A page that is one box over the whole screen.
class FULL_PAGE : public WM_PAGE_BASE {
public:
    FULL_PAGE(PAGE_MANAGER *m, int32_t id, uint32_t colour)
        : WM_PAGE_BASE(m, AREA_CONTENT, id), fill(colour)
    {
    }
    void create(PAGE_MANAGER *) override
    {
        add_child(new TEST_BOX(0, 0, area_width(), area_height(), fill), false);
    }
    int monitor() override
    {
        const int code = next_code;
        next_code = PMC_NOTHING;
        return code;
    }
    uint32_t fill;
    int next_code = PMC_NOTHING;
};

class PageTransitionTest : public SCREEN_TEST {
protected:
    HEADLESS_BACKEND *make_backend() override
    {
        auto backend = std::make_unique<RECORDING_BACKEND>();
        recorder = backend.get();
        set_platform_backend(std::move(backend));
        return recorder;
    }

    // Shows the old page, then switches to the new one with the code;
    // returns the index of the first present of the effect.
    size_t run(int code, int32_t time_ms)
    {
        manager->transition_time_ms = time_ms;
        auto *old_page = new FULL_PAGE(manager, 1, OLD_COLOUR);
        old_page->install(1);
        manager->frame();
        const size_t first = recorder->shots.size();
        (new FULL_PAGE(manager, 2, NEW_COLOUR))->install(1);
        old_page->next_code = code;
        EXPECT_EQ(manager->frame(), code);
        return first;
    }

    // The first shot at or after start + offset_ms.
    const RECORDING_BACKEND::SHOT *shot_at(size_t first, uint64_t offset_ms) const
    {
        const uint64_t start = recorder->shots[first].time_ms;
        for (size_t i = first; i < recorder->shots.size(); ++i)
            if (recorder->shots[i].time_ms >= start + offset_ms)
                return &recorder->shots[i];
        return nullptr;
    }

    RECORDING_BACKEND *recorder = nullptr;
};

uint32_t blended(uint32_t over, uint32_t under, int level)
{
    uint32_t pixel = under;
    blend_colour_with_alpha(over, &pixel, static_cast<uint32_t>(level));
    return pixel;
}

TEST_F(PageTransitionTest, CrossFadeShowsTheLevelOfEachMomentAndEndsOnTheNewPage)
{
    const size_t first = run(PMC_CROSS_FADE, 700);
    const uint64_t start = recorder->shots[first].time_ms;
    for (uint64_t at : {0u, 100u, 350u, 600u}) {
        SCOPED_TRACE(at);
        const auto *shot = shot_at(first, at);
        ASSERT_NE(shot, nullptr);
        const int level = transition_level(static_cast<int64_t>(shot->time_ms - start), 700);
        EXPECT_EQ(shot->row[5], blended(NEW_COLOUR, OLD_COLOUR, level));
    }
    // Level 255 is the last picture, shown once the time has passed.
    const auto &last = recorder->shots.back();
    EXPECT_GE(last.time_ms - start, 700u);
    EXPECT_LT(last.time_ms - start, 700u + 16u);
    EXPECT_EQ(last.row[5], NEW_COLOUR);
    EXPECT_EQ(*get_screen_image()->pixel_address(5, 5), NEW_COLOUR);
}

uint32_t towards(uint32_t from, uint32_t to, int64_t t, int64_t time_ms)
{
    uint32_t pixel = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        pixel |= static_cast<uint32_t>(a + (b - a) * t / time_ms) << shift;
    }
    return pixel;
}

TEST_F(PageTransitionTest, FadesShowTheirPictureOfEachMoment)
{
    // The picture at t ms of 700 from the old and the new page's colour.
    struct CASE {
        int code;
        uint32_t (*picture)(int64_t t);
    };
    const CASE cases[] = {
        {PMC_FADE_IN_FROM_BLACK,
         [](int64_t t) {
             uint32_t pixel = 0xFF000000;
             blend_colour((NEW_COLOUR & 0xFFFFFF) | uint32_t(transition_level(t, 700)) << 24,
                          &pixel);
             return pixel;
         }},
        {PMC_FADE_TO_BLACK,
         [](int64_t t) {
             uint32_t pixel = 0xFF000000;
             blend_colour((OLD_COLOUR & 0xFFFFFF) | uint32_t(255 - transition_level(t, 700)) << 24,
                          &pixel);
             return pixel;
         }},
        {PMC_GREY_TO_COLOUR,
         [](int64_t t) { return towards(colour_to_grey(NEW_COLOUR), NEW_COLOUR, t, 700); }},
        {PMC_COLOUR_TO_GREY,
         [](int64_t t) { return towards(OLD_COLOUR, colour_to_grey(OLD_COLOUR), t, 700); }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.code);
        recorder->shots.clear();
        delete manager;
        reset_toolkit_state();
        manager = new PAGE_MANAGER();
        const size_t first = run(c.code, 700);
        const uint64_t start = recorder->shots[first].time_ms;
        for (uint64_t at : {0u, 200u, 450u, 690u}) {
            SCOPED_TRACE(at);
            const auto *shot = shot_at(first, at);
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->row[5] & 0xFFFFFF,
                      c.picture(static_cast<int64_t>(shot->time_ms - start)) & 0xFFFFFF);
        }
        EXPECT_EQ(recorder->shots.back().row[5], NEW_COLOUR);
    }
}

TEST_F(PageTransitionTest, SlidesMoveByTheOffsetOfEachMoment)
{
    struct CASE {
        int code;
        bool new_from_right;   // else the old page moves away to the right
    };
    // 19: slides in from the right over the old page; 25: the old page
    // slides away to the right, uncovering the new one.
    for (const CASE c : {CASE{19, true}, CASE{25, false}}) {
        SCOPED_TRACE(c.code);
        recorder->shots.clear();
        delete manager;
        reset_toolkit_state();
        manager = new PAGE_MANAGER();
        const size_t first = run(c.code, 700);
        const uint64_t start = recorder->shots[first].time_ms;
        for (uint64_t at : {50u, 350u, 650u}) {
            SCOPED_TRACE(at);
            const auto *shot = shot_at(first, at);
            ASSERT_NE(shot, nullptr);
            const int offset =
                slide_offset(static_cast<int64_t>(shot->time_ms - start), 700, SCREEN_WIDTH);
            ASSERT_GT(offset, 0);
            ASSERT_LT(offset, SCREEN_WIDTH);
            if (c.new_from_right) {
                const int edge = SCREEN_WIDTH - offset;   // the new page's left column
                EXPECT_EQ(shot->row[edge - 1], OLD_COLOUR);
                EXPECT_EQ(shot->row[edge], NEW_COLOUR);
            } else {
                const int edge = offset;   // the old page's left column
                EXPECT_EQ(shot->row[edge - 1], NEW_COLOUR);
                EXPECT_EQ(shot->row[edge], OLD_COLOUR);
            }
        }
        EXPECT_EQ(recorder->shots.back().row[0], NEW_COLOUR);
        EXPECT_EQ(recorder->shots.back().row[SCREEN_WIDTH - 1], NEW_COLOUR);
    }
}

TEST_F(PageTransitionTest, DipToBlackTakesTheTimeInTwoHalves)
{
    const size_t first = run(PMC_DIP_TO_BLACK, 700);
    const uint64_t start = recorder->shots[first].time_ms;
    const uint64_t total = recorder->shots.back().time_ms - start;
    EXPECT_GE(total, 700u);
    EXPECT_LE(total, 700u + 2 * 16u);
    // Black at the middle, between the two halves.
    bool saw_black = false;
    for (const auto &shot : recorder->shots)
        if (shot.time_ms - start >= 340 && shot.time_ms - start <= 370)
            saw_black = saw_black || (shot.row[5] & 0xFFFFFF) == 0;
    EXPECT_TRUE(saw_black);
    EXPECT_EQ(recorder->shots.back().row[5], NEW_COLOUR);
}

TEST_F(PageTransitionTest, NoTimeSwitchesAtOnce)
{
    for (int code : {PMC_CROSS_FADE, PMC_DIP_TO_GREY, 28}) {
        SCOPED_TRACE(code);
        recorder->shots.clear();
        delete manager;
        reset_toolkit_state();
        manager = new PAGE_MANAGER();
        const size_t first = run(code, 0);
        EXPECT_EQ(recorder->shots.size(), first + 1);   // the frame's own present
        EXPECT_EQ(recorder->shots.back().row[5], NEW_COLOUR);
    }
    // Halving a time of 1 for the dip gives 0 for each half.
    recorder->shots.clear();
    delete manager;
    reset_toolkit_state();
    manager = new PAGE_MANAGER();
    const size_t first = run(PMC_DIP_TO_BLACK, 1);
    EXPECT_EQ(recorder->shots.size(), first + 1);
    EXPECT_EQ(recorder->shots.back().row[5], NEW_COLOUR);
}

TEST(PageTransitionMath, LevelsAndOffsets)
{
    EXPECT_EQ(transition_level(0, 700), 0);
    EXPECT_EQ(transition_level(350, 700), 127);
    EXPECT_EQ(transition_level(700, 700), 255);
    EXPECT_EQ(transition_level(5000, 700), 255);
    EXPECT_EQ(transition_level(-5, 700), 0);
    EXPECT_EQ(transition_level(10, 0), 255);
    EXPECT_EQ(slide_offset(350, 700, 1024), 512);
    EXPECT_EQ(slide_offset(9999, 700, 1024), 1024);
    EXPECT_EQ(slide_offset(1, 0, 1024), 1024);
}

}  // namespace
