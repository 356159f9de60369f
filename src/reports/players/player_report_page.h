// player_report_page.h - the report page of one player, "player_<id>.html"
// in the players folder of the league's website, and the person page
// writers of the report run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vond_string.h"

struct REPORT_PAGE_WRITERS;

// Sets the file name to "player_<id>.html" (empty without a loaded
// database) and writes the page when the id names a player and the file
// can be made. Frees the templates afterwards unless they are kept.
void make_player_report_page(int32_t player_id, VOND_STRING *file_name);

// The report run's person pages: the player report (40), the coach (1)
// and the human manager report (12). Its adapter gives
// "" when no file was written.
void add_person_page_writers(REPORT_PAGE_WRITERS *writers);
