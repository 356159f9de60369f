// global_texts.cpp - the built-in texts of the application.
#include "platform/global_texts.h"

VOND_STRING online_db_kvrn_url("http://roster.kvrn13.invalid/index.php?act=310&player_id=[%PLAYERID]");
VOND_STRING online_db_retro_url("http://history.kvrn13.invalid/boxesetc/[%LASTNAME1U]/[%PERSONTYPE1U][%RETROID].htm");
VOND_STRING online_db_bbref_url("http://stats.kvrn13.invalid/players/[%LASTNAME1L]/[%BBREFID].shtml");
VOND_STRING online_db_bbref_minors_url("http://stats.kvrn13.invalid/minors/player.cgi?id=[%BBREFMINORSID]");
// The bracketed tokens of the other addresses are found by name, while the two %f here are filled
// by position: a replacement text needs both, in the same order, for floating-point values.
VOND_STRING online_map_url("http://maps.kvrn13.invalid/maps?q=%f,%f&z=6");

VOND_STRING start_up_texts[START_UP_TEXT_COUNT];
