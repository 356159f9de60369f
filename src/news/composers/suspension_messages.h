// suspension_messages.h - suspensions for a failed drug test, for arguing a
// strike call and after a brawl, and a team's change of owner.
#pragma once

class COACH;
class GAME;
class PLAYER;
class TEAM;

// The player's suspension_games is set by the caller. The drug suspension
// ends with the player's own suspension mail.
void send_drug_suspension_message(PLAYER *player, TEAM *team);
// The game's batter, ejected; his team bats.
void send_arguing_suspension_message(GAME *game);
// The game's batter and pitcher, both suspended for the same games.
void send_brawl_suspension_message(GAME *game);

void send_owner_change_message(TEAM *team, COACH *old_owner, COACH *new_owner, bool passed_away);
