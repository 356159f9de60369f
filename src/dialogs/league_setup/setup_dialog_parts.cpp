// setup_dialog_parts.cpp - the style, row-height and typed-number helpers of
// the league-setup dialogs.
#include "dialogs/league_setup/setup_dialog_parts.h"

#include "ui/game/skin_loader.h"

const WM_STYLE_SET *dialog_style(const char *name)
{
    return get_style_set(nullptr, name);
}

int control_row_height()
{
    const int32_t height = get_style_constant("DIALOG_DEFAULT_CONTROL_HEIGHT");
    return height > 0 ? height : 24;
}

int32_t leading_integer(const char *text)
{
    if (!text)
        return 0;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value < 100000000)
            value = value * 10 + (*text - '0');
    return static_cast<int32_t>(negative ? -value : value);
}
