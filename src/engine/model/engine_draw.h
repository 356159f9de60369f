// engine_draw.h - the engine's inline uniform draw.
#pragma once

#include <cstdint>

// A draw of n: 1 + trunc(n x r / 32767) for a raw draw r of the game's
// generator, so n + 1 when r is at its maximum.
int32_t engine_draw(int32_t n);
// A draw 1..n+1 whose two end values are half as likely as the others:
// 1 + round(n x r / 32767).
int32_t half_end_draw(int32_t n);
