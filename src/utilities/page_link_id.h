// page_link_id.h - the id a page's name carries ("players/player_12.html"):
// one reading for the browser's links and pictures, the report run's link
// check and the anchors of the game's texts.
#pragma once

#include <cstdint>
#include <string_view>

// The id of a name made of the prefix, 1 to 9 digits and the suffix with
// nothing before or after ("player_12.html" by "player_" and ".html" gives
// 12); 0 for any other name and for the id 0. Letters are matched as they
// are: "TEAM_7.HTML" is no team page.
int32_t page_link_id(std::string_view name, std::string_view prefix, std::string_view suffix);

// The file name of an address: what follows its last "/" or "\".
std::string_view page_file_name(std::string_view address);
