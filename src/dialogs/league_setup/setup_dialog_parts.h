// setup_dialog_parts.h - small pieces the league-setup dialogs and the
// wizard's pages share: style sets by name, the height of a control row and
// the number a typed text begins with.
#pragma once

#include <cstdint>

class WM_STYLE_SET;

// The skin's style set of that name, without a prefix.
const WM_STYLE_SET *dialog_style(const char *name);
// The skin's "DIALOG_DEFAULT_CONTROL_HEIGHT", else 24.
int control_row_height();
// The leading integer of a text, sign included, digits past the ninth
// ignored; 0 for a null text or one that starts with no number.
int32_t leading_integer(const char *text);
