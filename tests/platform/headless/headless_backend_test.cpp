// headless_backend_test.cpp - a program run headless in real time holds its
// frames back to the frame time unless they are unpaced; its last frame,
// dropped, leaves no picture, and a window opened again shows frames.
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

// Presents count frames of a small window back to back; the real time they took.
std::chrono::milliseconds present_frames(HEADLESS_BACKEND *backend, int count)
{
    WINDOW_REQUEST request;
    request.width = 4;
    request.height = 4;
    EXPECT_TRUE(backend->open_window(request));
    const std::vector<uint32_t> pixels(16, 0xFF336699u);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        backend->present(pixels.data(), 4, 4, 4, BACKEND_RECT{0, 0, 3, 3});
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

TEST(HeadlessBackend, RealTimeFramesWaitForTheFrameTimeOnlyWhilePaced)
{
    // Paced: each frame comes at least a frame time after the one before,
    // however busy the machine.
    HEADLESS_BACKEND paced;
    paced.set_real_time(true);
    paced.set_present_advance_ms(5);
    EXPECT_GE(present_frames(&paced, 5).count(), 20);
    EXPECT_GE(paced.paced_wait_count(), 1u);
    EXPECT_EQ(5u, paced.present_count());

    // Unpaced (the headless year): no frame waits, each is still shown.
    HEADLESS_BACKEND unpaced;
    unpaced.set_real_time(true);
    unpaced.set_frames_paced(false);
    present_frames(&unpaced, 50);
    EXPECT_EQ(0u, unpaced.paced_wait_count());
    EXPECT_EQ(50u, unpaced.present_count());
    EXPECT_EQ(0xFF336699u, unpaced.presented_pixels().at(5));

    // A test's virtual clock never waits.
    HEADLESS_BACKEND virtual_clock;
    present_frames(&virtual_clock, 5);
    EXPECT_EQ(0u, virtual_clock.paced_wait_count());
    EXPECT_EQ(80u, virtual_clock.virtual_time_ms());
}

// A closed window's last frame stays for a look after the run; the headless
// year lets it go, and a window opened again at the same size takes frames
// as the first did.
TEST(HeadlessBackend, TheLastFrameDroppedLeavesNoPictureAndTheNextWindowShowsFrames)
{
    HEADLESS_BACKEND backend;
    present_frames(&backend, 1);
    backend.close_window();
    ASSERT_EQ(16u, backend.presented_pixels().size());
    backend.drop_presented_pixels();
    EXPECT_TRUE(backend.presented_pixels().empty());
    EXPECT_EQ(0u, backend.presented_pixels().capacity());
    present_frames(&backend, 1);
    ASSERT_EQ(16u, backend.presented_pixels().size());
    EXPECT_EQ(4, backend.presented_width());
    EXPECT_EQ(0xFF336699u, backend.presented_pixels().at(15));
}

} // namespace
