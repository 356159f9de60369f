// image_scale.cpp - resizing an image in place: two-pass triangle filter or
// nearest neighbour.
#include "platform/image.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The source samples that make up one output sample, with weights summing
// to 1.
struct CONTRIBUTION {
    int first;
    std::vector<float> weights;
};

// Triangle filter of support 1, widened by the reduction factor when
// shrinking so every source sample counts.
std::vector<CONTRIBUTION> filter_weights(int source_size, int target_size)
{
    std::vector<CONTRIBUTION> table(static_cast<size_t>(target_size));
    const double scale = static_cast<double>(source_size) / target_size;
    const double support = scale > 1 ? scale : 1;
    for (int i = 0; i < target_size; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        int first = static_cast<int>(std::floor(centre - support)) + 1;
        int last = static_cast<int>(std::ceil(centre + support)) - 1;
        if (first < 0)
            first = 0;
        if (last > source_size - 1)
            last = source_size - 1;
        CONTRIBUTION &c = table[static_cast<size_t>(i)];
        double total = 0;
        for (int k = first; k <= last; ++k) {
            const double w = 1 - std::fabs(k - centre) / support;
            c.weights.push_back(static_cast<float>(w > 0 ? w : 0));
            total += w > 0 ? w : 0;
        }
        if (total <= 0) {   // centre beyond the last sample: take the nearest
            const int nearest = centre < 0 ? 0 : source_size - 1;
            c.first = nearest;
            c.weights.assign(1, 1.0f);
            continue;
        }
        for (float &w : c.weights)
            w = static_cast<float>(w / total);
        c.first = first;
    }
    return table;
}

uint32_t weighted_pixel(const uint32_t *samples, intptr_t stride, const CONTRIBUTION &c)
{
    float sums[4] = {0, 0, 0, 0};
    const uint32_t *p = samples + c.first * stride;
    for (size_t k = 0; k < c.weights.size(); ++k, p += stride) {
        const float w = c.weights[k];
        for (int channel = 0; channel < 4; ++channel)
            sums[channel] += w * static_cast<float>((*p >> (8 * channel)) & 0xFF);
    }
    uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel) {
        int value = static_cast<int>(std::lround(sums[channel]));
        value = value < 0 ? 0 : (value > 255 ? 255 : value);
        result |= static_cast<uint32_t>(value) << (8 * channel);
    }
    return result;
}

void filtered_resample(const uint32_t *old_pixels, int old_row_length, int old_width,
                       int old_height, IMAGE *image)
{
    const int new_width = image->width, new_height = image->height;
    const std::vector<CONTRIBUTION> across = filter_weights(old_width, new_width);
    const std::vector<CONTRIBUTION> down = filter_weights(old_height, new_height);
    std::vector<uint32_t> rows(static_cast<size_t>(new_width) * static_cast<size_t>(old_height));
    for (int y = 0; y < old_height; ++y) {
        const uint32_t *source = old_pixels + static_cast<intptr_t>(y) * old_row_length;
        for (int x = 0; x < new_width; ++x)
            rows[static_cast<size_t>(y) * new_width + x] = weighted_pixel(source, 1, across[x]);
    }
    for (int y = 0; y < new_height; ++y) {
        uint32_t *target = image->pixel_address(image->x, image->y + y);
        for (int x = 0; x < new_width; ++x)
            target[x] = weighted_pixel(rows.data() + x, new_width, down[y]);
    }
}

void nearest_resample(const uint32_t *old_pixels, int old_row_length, int old_width,
                      int old_height, IMAGE *image)
{
    const int64_t step_x = static_cast<int64_t>(old_width) * 65536 / image->width;
    const int64_t step_y = static_cast<int64_t>(old_height) * 65536 / image->height;
    for (int i = 0; i < image->height; ++i) {
        const uint32_t *source = old_pixels + (i * step_y / 65536) * old_row_length;
        uint32_t *target = image->pixel_address(image->x, image->y + i);
        for (int j = 0; j < image->width; ++j)
            target[j] = source[j * step_x / 65536];
    }
}

}  // namespace

void IMAGE::resize(int16_t new_width, int16_t new_height, bool filter)
{
    if (size_locked)
        return;
    const int old_width = width, old_height = height;
    bool width_decides = new_width != -1;
    if (keep_aspect && new_width != -1 && new_height != -1)
        width_decides = static_cast<double>(old_width) / new_width
            > static_cast<double>(old_height) / new_height;
    int w = new_width == -1 ? old_width : new_width;
    int h = new_height == -1 ? old_height : new_height;
    if (w < 0 || h < 0)
        return;
    if (keep_aspect && old_width > 0 && old_height > 0) {
        if (width_decides)
            h = static_cast<int>(static_cast<int64_t>(old_height) * w / old_width);
        else
            w = static_cast<int>(static_cast<int64_t>(old_width) * h / old_height);
        if (w > INT16_MAX || h > INT16_MAX)
            return;
    }
    if (w == old_width && h == old_height) {
        if (width > 0 && height > 0)
            add_dirty_rect(x, y, static_cast<int16_t>(x + width - 1),
                           static_cast<int16_t>(y + height - 1));
        return;
    }
    uint32_t *old_pixels = pixels;
    const int old_row_length = row_length;
    pixels = nullptr;   // taken aside: create makes a new, cleared block
    create(static_cast<int16_t>(w), static_cast<int16_t>(h));
    if (old_pixels && pixels && width > 0 && height > 0 && old_width > 0 && old_height > 0) {
        if (filter)
            filtered_resample(old_pixels, old_row_length, old_width, old_height, this);
        else
            nearest_resample(old_pixels, old_row_length, old_width, old_height, this);
    }
    std::free(old_pixels);
}

void IMAGE::scale(int16_t new_width, int16_t new_height)
{
    resize(new_width, new_height, !fast_image_scaling);
}
