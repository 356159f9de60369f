// image_bench.cpp - pixels per second of the blits in each mode, a full
// screen fill, a picture copied into a new image, the circle, the
// resamplers and PNG writes of both packings.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/drawing.h"
#include "platform/image_scale.h"
#include "platform/message.h"
#include "platform/png_packing.h"

namespace {

void fill_pattern(IMAGE *image)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_address(x, y) = pack_argb((x * 7 + y) & 0xFF, x, y, x ^ y);
}

void BM_FullScreenFill(benchmark::State &state)
{
    IMAGE screen(1920, 1080);
    const bool blend = state.range(0) != 0;
    for (auto _ : state) {
        screen.fill_rect(0, 0, 1919, 1079, blend ? 0x80406080 : 0xFF406080, blend);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_FullScreenFill)->Arg(0)->Arg(1)->ArgNames({"blend"});

void BM_Blit(benchmark::State &state)
{
    IMAGE screen(1920, 1080);
    IMAGE sprite(512, 512);
    fill_pattern(&sprite);
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        screen.blit(100, 100, &sprite, 0, 0, 512, 512, mode);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_Blit)->DenseRange(0, 3)->ArgNames({"mode"});

// A card's frame blended over it: an opaque border, a clear middle and
// the border's soft inner edge, as the card templates' frames are drawn.
void BM_FrameBlit(benchmark::State &state)
{
    constexpr int WIDTH = 250, HEIGHT = 350, BORDER = 20;
    IMAGE card(WIDTH, HEIGHT), frame(WIDTH, HEIGHT);
    fill_pattern(&card);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const int inside = std::min(std::min(x, WIDTH - 1 - x), std::min(y, HEIGHT - 1 - y));
            const uint8_t alpha = inside < BORDER ? 255 : inside < BORDER + 3 ? 255 - 80 * (inside - BORDER + 1) : 0;
            *frame.pixel_address(x, y) = pack_argb(alpha, 200, 40, x & 0xFF);
        }
    for (auto _ : state) {
        card.blit(0, 0, &frame, 0, 0, WIDTH, HEIGHT, BLIT_BLEND);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * WIDTH * HEIGHT);
}
BENCHMARK(BM_FrameBlit);

void BM_FullScreenCopy(benchmark::State &state)
{
    IMAGE screen(1920, 1080), frame(1920, 1080);
    fill_pattern(&frame);
    for (auto _ : state) {
        screen.blit(0, 0, &frame, 0, 0, 1920, 1080, BLIT_COPY);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_FullScreenCopy);

// A kept picture copied into a new image, as each read of a kept PNG (a
// card's template, a uniform's pattern) and each face's background do.
void BM_PictureCopyIntoNewImage(benchmark::State &state)
{
    IMAGE kept(512, 512);
    fill_pattern(&kept);
    for (auto _ : state) {
        IMAGE copy;
        copy.copy(&kept);
        benchmark::DoNotOptimize(copy.pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_PictureCopyIntoNewImage);

void BM_HorizontalGradient(benchmark::State &state)
{
    IMAGE screen(1920, 1080);
    set_drawing_target(&screen);
    for (auto _ : state) {
        fill_rect_horizontal_gradient(0, 0, 1919, 1079, 0xFF000000, 0xFFFFFFFF);
        benchmark::ClobberMemory();
    }
    set_drawing_target(nullptr);
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_HorizontalGradient);

void BM_Circle(benchmark::State &state)
{
    IMAGE screen(800, 800);
    const int16_t radius = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        screen.draw_circle(400, 400, radius, 0xFFFFFFFF, 0, CIRCLE_DISC, 0, true);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (2 * radius + 1) * (2 * radius + 1));
}
BENCHMARK(BM_Circle)->Arg(8)->Arg(64)->Arg(290);

void BM_Resize(benchmark::State &state)
{
    const bool filter = state.range(0) != 0;
    IMAGE source(640, 480);
    fill_pattern(&source);
    IMAGE image;
    for (auto _ : state) {
        image.copy(&source);
        image.resize(1024, 768, filter);
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}
BENCHMARK(BM_Resize)->Arg(0)->Arg(1)->ArgNames({"filter"});

// A face picture's crop of the frame filtered down to the picture's size:
// the standard 194 x 291 to 90 x 135, as every person picture is finished,
// and to a card's face of 150 x 225.
void BM_PictureCropResize(benchmark::State &state)
{
    IMAGE source(194, 291);
    fill_pattern(&source);
    IMAGE image;
    for (auto _ : state) {
        image.copy(&source);
        image.resize(static_cast<int16_t>(state.range(0)), static_cast<int16_t>(state.range(1)), true);
    }
    state.SetItemsProcessed(state.iterations() * 194 * 291);
}
BENCHMARK(BM_PictureCropResize)->Args({90, 135})->Args({150, 225})->ArgNames({"width", "height"});

// The same crop with a face over its background, resized from the
// background's own resize: a head in the upper middle and shoulders across
// the lower part, about two thirds of the crop, as a person picture has them.
void BM_PictureFaceResize(benchmark::State &state)
{
    IMAGE background(194, 291);
    fill_pattern(&background);
    IMAGE composed;
    composed.copy(&background);
    for (int y = 0; y < 291; ++y)
        for (int x = 0; x < 194; ++x) {
            const int dx = x - 97, dy = y - 110;
            if (y >= 180 || dx * dx * 80 * 80 + dy * dy * 60 * 60 <= 60 * 60 * 80 * 80)
                *composed.pixel_address(x, y) ^= 0x00808080u;
        }
    const int16_t width = static_cast<int16_t>(state.range(0)), height = static_cast<int16_t>(state.range(1));
    IMAGE background_resized;
    background_resized.copy(&background);
    background_resized.resize(width, height, true);
    IMAGE image;
    for (auto _ : state)
        resize_changed_image(composed, background, background_resized, &image);
    state.SetItemsProcessed(state.iterations() * 194 * 291);
}
BENCHMARK(BM_PictureFaceResize)->Args({90, 135})->Args({150, 225})->ArgNames({"width", "height"});

}  // namespace

// A PNG written of a logo's size and of a card's, in the small packing
// (libpng's five filters tried on each row, deflate's default level) and
// in the quick one.
void BM_WritePng(benchmark::State &state)
{
    IMAGE picture(static_cast<int16_t>(state.range(1)), static_cast<int16_t>(state.range(2)));
    fill_pattern(&picture);
    // Flat areas and edges as a logo or card has, over the pattern.
    picture.fill_rect(static_cast<int16_t>(picture.width / 4), static_cast<int16_t>(picture.height / 4),
                      static_cast<int16_t>(picture.width / 2), static_cast<int16_t>(picture.height / 2), 0xFF204080,
                      false);
    const PNG_PACKING packing = state.range(0) == 0 ? PNG_PACKING_SMALL : PNG_PACKING_FAST;
    MESSAGE device;
    for (auto _ : state) {
        device.clear();
        benchmark::DoNotOptimize(write_png_packed(&picture, &device, packing));
    }
    state.SetItemsProcessed(state.iterations() * picture.width * picture.height);
}
BENCHMARK(BM_WritePng)
    ->Args({0, 150, 150})
    ->Args({0, 250, 350})
    ->Args({1, 250, 350})
    ->ArgNames({"fast", "width", "height"})
    ->Unit(benchmark::kMicrosecond);
