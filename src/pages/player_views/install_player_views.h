// install_player_views.h - puts this folder's views into the game page's
// view table and its message list into the page's content panels.
#pragma once

void install_player_views();
