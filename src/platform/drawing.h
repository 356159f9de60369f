// drawing.h - the drawing primitives that draw into the process-wide
// drawing_target, and the helpers the rounded shapes share. Primitives that
// take their image explicitly are IMAGE members (image.h).
#pragma once

#include <cstdint>

#include "platform/image.h"

// The image the gradient, shading and rounded-outline primitives draw into:
// the screen image once the first screen object exists. Null until set.
extern IMAGE *drawing_target;
void set_drawing_target(IMAGE *image);
