// player_texts.h - the text engine's sentences about one player, as the
// scouting report and the makeup paragraph ask for them.
#pragma once

#include <cstdint>

class COACH;
class PLAYER;
class VOND_STRING;

// The category's text with the player as the player argument and the coach
// (may be null) as the coach argument, chosen from start. Without a text
// engine the engine's own answer for a missing category.
const VOND_STRING &get_player_category_text(int32_t category_id, const PLAYER &player, const COACH *coach,
                                            int32_t start);
