// scouting_view.h - the scouting reports on a player: the scouting agency's
// ("KSA"), the human organisation's scouting director's and its past
// reports, each with the ratings it gives and its grades, over the written
// report of the director or the agency.
#pragma once

class PLAYER;
class WM_SCREEN_OBJECT;

struct SCOUTING_VIEW_CONTEXT {
    bool capital_titles = false;   // the player page writes its titles in capitals
    const char *failure = "GAME_PAGE::create_player_scouting_view - unable to create hyper text";
};

// Into holder right of a header header_width wide. With the complete
// scouting system off the agency's report is refreshed first, which may
// file a dated copy with the player. The player is left showing the last
// report of the table.
void create_scouting_reports(WM_SCREEN_OBJECT *holder, PLAYER &player, int header_width,
                             const SCOUTING_VIEW_CONTEXT &context);
