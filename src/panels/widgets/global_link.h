// global_link.h - the callback of the list panels' links (team, coach,
// nation and message links): the commands -1004 to -1036 with the record
// id as the extra word.
#pragma once

#include <cstdint>

#include "ui/toolkit/page_base.h"

class WM_SCREEN_OBJECT;

// Stand-in until the application's global command dispatcher lands: the
// command goes to the current page's handle, which owns it.
inline int list_link_callback(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return page_owner_callback(source, command, extra);
}
