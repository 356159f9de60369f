// game_page_log_views.h - the game page's side of the game logs, the split
// views, "Batting vs. Pitchers" and the streaks: each builds the header and
// then its view for the page's player.
#pragma once

struct GAME_PAGE_PLAYER_VIEWS;

// Fills the views' entries of the table: the two game logs, the batting,
// pitching and opponents' batting splits, the batting versus pitchers and
// the two streak views.
void install_game_page_log_views(GAME_PAGE_PLAYER_VIEWS *views);
