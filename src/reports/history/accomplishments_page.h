// accomplishments_page.h - the league's accomplishments pages: one per
// kind (big games, big seasons, milestones, hitting streaks), each with
// the menu of all eleven and every record of its kind in recorded order.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

class DATA_FILE;

constexpr int16_t ACCOMPLISHMENT_PAGE_COUNT = 11;

// False, writing nothing, without a file or for an unknown league; a page
// outside 1 to 11 is written as page 1.
bool write_history_league_accomplishments(DATA_FILE *file, int32_t league_id, int16_t page_type);
// The page's title and its value column's caption; empty for 0, and with
// an error box for any other page outside 1 to 11.
VOND_STRING get_accomplishments_title(int16_t page_type);
VOND_STRING get_accomplishments_column_title(int16_t page_type);
