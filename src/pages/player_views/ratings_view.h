// ratings_view.h - every rating of a player as rating panels on the world's
// display scales: defensive ratings, a rating per fielding position,
// batting (current / potential and against each hand), other offensive
// ratings, pitching likewise, other pitching ratings and his pitches.
#pragma once

class PLAYER;
struct ROLE_LEAGUE_CHOICE;
class WM_SCREEN_OBJECT;

// Four grids into holder right of a header header_width wide. With a role
// choice the pitching grid lists the leagues the suggested role can be
// judged in, beside the label it leaves in the choice.
void create_ratings_grids(WM_SCREEN_OBJECT *holder, const PLAYER &player, int header_width,
                          ROLE_LEAGUE_CHOICE *role = nullptr);
