// image_scale.h - resizing a picture made over another that is already
// resized: only what the differences reach is worked out again; and a
// picture's resized copies at several sizes at once.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class IMAGE;

// resized becomes changed resized (filtered) to unchanged_resized's size:
// the same pixels as copying changed and resizing the copy. unchanged is
// changed's size and unchanged_resized must be unchanged resized so; the
// outputs whose taps take in no pixel where changed and unchanged differ
// are taken from it.
void resize_changed_image(const IMAGE &changed, const IMAGE &unchanged, const IMAGE &unchanged_resized,
                          IMAGE *resized);

// Copies of picture resized (filtered) to each side x side, in order: the
// same pixels as copying picture and resizing each copy, with no copy made
// and each source row's pixels paired once for all of them.
std::vector<std::unique_ptr<IMAGE>> resized_copies(const IMAGE &picture, std::span<const int16_t> sides);
