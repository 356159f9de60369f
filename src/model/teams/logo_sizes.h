// logo_sizes.h - the sizes of the copies written beside each team and
// league logo file (the logo itself is 150 x 150).
#pragma once

#include <cstdint>

inline constexpr int16_t LOGO_SIZED_COPY_SIZES[] = {110, 90, 60, 50, 40, 25, 16};
