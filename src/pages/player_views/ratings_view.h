// ratings_view.h - every rating of a player as rating panels on the world's
// display scales: defensive ratings, a rating per fielding position,
// batting (current / potential and against each hand), other offensive
// ratings, pitching likewise, other pitching ratings and his pitches.
#pragma once

class PLAYER;
class WM_SCREEN_OBJECT;

// Four grids into holder right of a header header_width wide.
void create_ratings_grids(WM_SCREEN_OBJECT *holder, const PLAYER &player, int header_width);
