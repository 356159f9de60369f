// text_layout.h - measuring with a choice of escape handling (internal).
#pragma once

#include "platform/text_walker.h"

// Sum of the advances of at most max_characters characters (-1: all); the
// byte length when the font is not loaded or a size is below 1.
int measure_text(bool hex_mode, int font, int size_a, int size_b, const char *text,
                 int max_characters, TEXT_WALKER::ESCAPES escapes);
