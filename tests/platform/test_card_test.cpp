// test_card_test.cpp - draws every shape and blit into one picture, written
// to the build folder as test_card.png for a person to judge, and checks a
// few of its pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/drawing.h"
#include "support/memory_device.h"

namespace {

int16_t as_int16(int value) { return static_cast<int16_t>(value); }

constexpr uint32_t TEST_CARD_BACKGROUND = 0xFF202428;
constexpr uint32_t TEST_CARD_WHITE = 0xFFFFFFFF;
constexpr uint32_t YELLOW = 0xFFFFD000;
constexpr uint32_t CYAN = 0xFF00C0E0;

// A sprite with an opaque body, a half-transparent band and a clear corner.
void make_sprite(IMAGE *sprite)
{
    sprite->create(40, 30);
    sprite->fill(0xFFD03030, false);
    sprite->fill_rect(0, 20, 39, 29, 0x8030D030, false);
    sprite->fill_rect(30, 0, 39, 9, 0x00000000, false);
    sprite->draw_line(0, 0, 39, 29, TEST_CARD_WHITE, 1, false);
}

void draw_card(IMAGE *card)
{
    card->create(640, 480);
    card->fill(TEST_CARD_BACKGROUND, false);
    set_drawing_target(card);

    // Row 1: lines of widths 1 to 4 and every octant.
    for (int i = 0; i < 4; ++i)
        card->draw_line(as_int16(10 + 40 * i), 10, as_int16(40 + 40 * i), 70, TEST_CARD_WHITE, as_int16(i + 1), false);
    for (int angle = 0; angle < 16; ++angle) {
        static const int dx[16] = {30, 28, 21, 11, 0, -11, -21, -28, -30, -28, -21, -11, 0, 11, 21, 28};
        const int dy = dx[(angle + 4) % 16];
        card->draw_line(220, 40, as_int16(220 + dx[angle]), as_int16(40 + dy), YELLOW, 1, true);
    }
    // Outlines: all edges, two edges, width 3, XOR.
    card->draw_rect(270, 10, 330, 70, CYAN, 1, EDGE_ALL);
    card->draw_rect(345, 10, 405, 70, CYAN, 1, EDGE_LEFT | EDGE_TOP);
    card->draw_rect(425, 15, 480, 65, CYAN, 3, EDGE_ALL);
    card->fill_rect(500, 10, 630, 70, 0xFF806040, false);
    card->draw_xor_rect(510, 20, 620, 60, 0xFFFFFFFF);

    // Row 2: fills, blended fill, gradients and shading.
    card->fill_rect(10, 90, 90, 170, 0xFF3060C0, false);
    card->fill_rect(50, 130, 130, 210, 0x80E0E020, true);
    fill_rect_horizontal_gradient(150, 90, 405, 130, 0xFF000000, 0xFFFFFFFF);
    fill_rect_vertical_gradient(150, 140, 405, 210, 0xFFFF0000, 0xFF0000FF);
    card->fill_rect(420, 90, 630, 210, 0xFFC8C8C8, false);
    fill_rect_shaded(440, 110, 610, 190, 50);

    // Row 3: rounded rectangles in the four modes and a rounded outline.
    card->draw_rounded_rect(10, 230, 130, 300, -1, CORNER_ALL, 0xFF40A040, 0, 0, ROUNDED_BLEND);
    card->draw_rounded_rect(145, 230, 265, 300, 15, CORNER_TOP_LEFT | CORNER_BOTTOM_RIGHT,
                            0xFFFF0000, 0xFF0000FF, 0, ROUNDED_HORIZONTAL_GRADIENT);
    card->draw_rounded_rect(280, 230, 400, 300, 20, CORNER_ALL, 0xFFFFFF00, 0xFF00FF00, 0,
                            ROUNDED_VERTICAL_GRADIENT);
    card->fill_rect(415, 230, 535, 300, 0xFFC8C8C8, false);
    card->draw_rounded_rect(425, 240, 525, 290, -1, CORNER_ALL, 0, 0, 60, ROUNDED_SHADE);
    draw_rounded_outline(550, 230, 630, 300, TEST_CARD_WHITE);

    // Row 4: rings and discs, plain and anti-aliased, and a shaded disc.
    card->draw_circle(40, 350, 25, TEST_CARD_WHITE, 0, CIRCLE_RING, 1, false);
    card->draw_circle(110, 350, 25, TEST_CARD_WHITE, 0, CIRCLE_RING, 4, true);
    card->draw_circle(180, 350, 25, YELLOW, 0, CIRCLE_DISC, 0, false);
    card->draw_circle(250, 350, 25, YELLOW, 0, CIRCLE_DISC, 0, true);
    card->draw_circle(320, 350, 25, 0x80FF00FF, 0, CIRCLE_DISC, 0, true);
    card->fill_rect(360, 320, 430, 380, 0xFFC8C8C8, false);
    card->draw_circle(395, 350, 25, 0, 50, CIRCLE_SHADED_DISC, 0, true);

    // Row 5: each blit mode, then the sprite clipped at each edge of a box.
    IMAGE sprite;
    make_sprite(&sprite);
    for (int mode = 0; mode < 4; ++mode) {
        const int16_t left = as_int16(10 + 55 * mode);
        card->fill_rect(left, 400, as_int16(left + 49), 469, 0xFF5080B0, false);
        card->blit(as_int16(left + 5), 420, &sprite, 0, 0, 40, 30, mode);
    }
    card->fill_rect(250, 395, 630, 475, 0xFF404850, false);
    card->set_clip_rect(270, 405, 610, 465);
    card->draw_rect(269, 404, 611, 466, TEST_CARD_WHITE, 1, EDGE_ALL);   // outside the clip: no edges
    card->blit(250, 420, &sprite, 0, 0, 40, 30, BLIT_BLEND);   // cut on the left
    card->blit(400, 390, &sprite, 0, 0, 40, 30, BLIT_BLEND);   // cut at the top
    card->blit(590, 420, &sprite, 0, 0, 40, 30, BLIT_BLEND);   // cut on the right
    card->blit(480, 450, &sprite, 0, 0, 40, 30, BLIT_BLEND);   // cut at the bottom
    card->reset_clip_rect();
    set_drawing_target(nullptr);
}

}  // namespace

TEST(TestCard, DrawsWritesAndReadsBack)
{
    IMAGE card;
    draw_card(&card);

    // A few pixels the rules fix exactly.
    EXPECT_EQ(*card.pixel_address(150, 100), 0xFF000000u);        // gradient start
    EXPECT_EQ(*card.pixel_address(405, 100), 0xFFFFFFFFu);        // gradient end
    EXPECT_EQ(*card.pixel_address(440, 110), 0xFF646464u);        // shaded by half
    EXPECT_EQ(*card.pixel_address(180, 350), YELLOW);             // disc centre
    EXPECT_EQ(*card.pixel_address(180, 350 - 26), TEST_CARD_BACKGROUND);    // just outside it
    EXPECT_EQ(*card.pixel_address(270, 10), CYAN);                // outline corner
    EXPECT_EQ(*card.pixel_address(10, 230), TEST_CARD_BACKGROUND);          // rounded corner cut away
    EXPECT_EQ(*card.pixel_address(269, 404), 0xFF404850u);        // outline outside the clip
    EXPECT_EQ(*card.pixel_address(250, 420), 0xFF404850u);        // left of the clip: untouched
    EXPECT_EQ(*card.pixel_address(611, 430), 0xFF404850u);        // right of the clip: untouched
    EXPECT_EQ(*card.pixel_address(160, 425), 0x005080B0u);   // stencil of the sprite's clear corner
    EXPECT_EQ(*card.pixel_address(190, 445), 0x805080B0u);   // alpha multiplied by its band

    MEMORY_DEVICE device;
    ASSERT_TRUE(card.write_png(&device));
    const std::string path = std::string(KVRN_TEST_BINARY_DIR) + "/test_card.png";
    FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::vector<uint8_t> png = device.contents();
    EXPECT_EQ(std::fwrite(png.data(), 1, png.size(), file), png.size());
    std::fclose(file);

    MEMORY_DEVICE again(png);
    IMAGE back;
    ASSERT_TRUE(back.read_png(&again));
    ASSERT_EQ(back.width, card.width);
    for (int y = 0; y < card.height; ++y)
        for (int x = 0; x < card.width; ++x)
            ASSERT_EQ(*back.pixel_address(x, y), *card.pixel_address(x, y)) << x << "," << y;
}
