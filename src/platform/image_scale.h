// image_scale.h - resizing a picture made over another that is already
// resized: only what the differences reach is worked out again.
#pragma once

class IMAGE;

// resized becomes changed resized (filtered) to unchanged_resized's size:
// the same pixels as copying changed and resizing the copy. unchanged is
// changed's size and unchanged_resized must be unchanged resized so; the
// outputs whose taps take in no pixel where changed and unchanged differ
// are taken from it.
void resize_changed_image(const IMAGE &changed, const IMAGE &unchanged, const IMAGE &unchanged_resized,
                          IMAGE *resized);
