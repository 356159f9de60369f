// overlay_blend_test.cpp - the hair and beard overlays blend each byte of
// the face texture as (t * (255 - a) + s * a) / 255, a clear overlay pixel
// leaving its texture pixel as it was and any other making it opaque: at
// every alpha, in runs of every length, the beard's at its offset.
#include "faces/face/face_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/kit/fg_image.h"
#include "platform/image.h"
#include "support/test_home.h"

namespace {

uint32_t next(uint32_t *state)
{
    *state = *state * 1103515245u + 12345u;
    return *state >> 16;
}

// Alphas in runs of 1 to 9 pixels, each run one of the values that matter
// (clear, faint, half, nearly and fully opaque), colours at random.
FG_IMAGE overlay_picture(int32_t width, int32_t height, uint32_t state)
{
    static constexpr uint8_t ALPHAS[] = {0, 0, 1, 128, 254, 255, 255, 77};
    FG_IMAGE picture;
    picture.resize(width, height);
    uint8_t alpha = 0;
    uint32_t run = 0;
    for (size_t at = 0; at < picture.pixels.size(); at += 4) {
        if (run-- == 0) {
            alpha = ALPHAS[next(&state) % sizeof ALPHAS];
            run = next(&state) % 9;
        }
        for (int c = 0; c < 3; ++c)
            picture.pixels[at + c] = static_cast<uint8_t>(next(&state));
        picture.pixels[at + 3] = alpha;
    }
    return picture;
}

// The blend worked byte by byte, as the overlay is defined.
FG_IMAGE blended_by_bytes(FG_IMAGE texture, const FG_IMAGE &overlay, int left, int top)
{
    for (int32_t y = 0; y < overlay.height; ++y)
        for (int32_t x = 0; x < overlay.width; ++x) {
            const uint8_t *s = overlay.pixel(x, y);
            uint8_t *t = texture.pixel(left + x, top + y);
            if (s[3] == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<uint8_t>((t[c] * (255 - s[3]) + s[c] * s[3]) / 255);
            t[3] = 255;
        }
    return texture;
}

// A home of its own: the face system object opens its folders there.
class OverlayBlendTest : public TestHomeFixture {
protected:
    void TearDown() override
    {
        clear_hair_styles();
        clear_beard_styles();
    }
};

TEST_F(OverlayBlendTest, EveryByteBlendsAsByItself)
{
    auto style = [](int32_t width, int32_t height, uint32_t seed) {
        auto made = std::make_unique<FACE_STYLE>();
        made->id = 1;
        made->picture = FACE_STYLE_PICTURE(overlay_picture(width, height, seed));
        return made;
    };
    hair_styles[2].push_back(style(512, 512, 11));
    beard_styles[2].push_back(style(460, 220, 12));
    // Wider than the overlays, so no texture row starts where a hair row does.
    FG_IMAGE face = overlay_picture(517, 520, 13);
    FACE_SYSTEM faces;
    faces.hair_colour = 2;
    faces.hair_style = 1;
    faces.beard = 1;

    FG_IMAGE texture = face;
    ASSERT_TRUE(apply_hair_overlay(&texture, &faces));
    const FG_IMAGE haired = blended_by_bytes(face, *hair_styles[2][0]->picture.decoded(), 0, 0);
    EXPECT_EQ(texture.pixels, haired.pixels);
    ASSERT_TRUE(apply_beard_overlay(&texture, &faces));
    EXPECT_EQ(texture.pixels, blended_by_bytes(haired, *beard_styles[2][0]->picture.decoded(), 26, 272).pixels);
}

// At any width, the last group of a row short of four pixels too: every
// pixel not clear is in a run, with its own bytes.
TEST_F(OverlayBlendTest, OverlayHoldsEveryPixelNotClear)
{
    constexpr int32_t HEIGHT = 7;
    for (int32_t width : {1, 2, 3, 5, 6, 7, 9, 13}) {
        SCOPED_TRACE(width);
        const FG_IMAGE picture = overlay_picture(width, HEIGHT, static_cast<uint32_t>(width));
        IMAGE image;
        ASSERT_TRUE(copy_fg_image_to_image(picture, &image));
        FACE_OVERLAY overlay;
        make_face_overlay(image, &overlay);
        EXPECT_EQ(overlay.width, width);
        std::vector<bool> covered(static_cast<size_t>(width) * HEIGHT);
        for (const FACE_OVERLAY::RUN &run : overlay.runs) {
            ASSERT_LE(run.x + run.count, width);
            for (int32_t k = 0; k < run.count; ++k) {
                const uint8_t *own = picture.pixel(run.x + k, run.y);
                EXPECT_TRUE(std::equal(own, own + 4, overlay.pixels.begin() + static_cast<std::ptrdiff_t>(run.at) + k * 4))
                    << run.x + k << "," << run.y;
                covered[static_cast<size_t>(run.y) * width + run.x + k] = true;
            }
        }
        for (int32_t y = 0; y < HEIGHT; ++y)
            for (int32_t x = 0; x < width; ++x) {
                if (picture.pixel(x, y)[3] != 0) {
                    EXPECT_TRUE(covered[static_cast<size_t>(y) * width + x]) << x << "," << y;
                }
            }
    }
}

} // namespace
