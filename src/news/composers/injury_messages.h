// injury_messages.h - the injury news every subscribed manager reads and
// the trainer's mail to the manager of the injured player's team.
#pragma once

class GAME;
class PLAYER;
class TEAM;

// The injury as it happened: in a game (with its opponent), or off the
// field, where a standard injury is told from the injury table and any
// other from its description.
void send_injury_report_message(PLAYER *player, TEAM *team, TEAM *opponent, bool standard, const char *description,
                                GAME *game);
void send_injury_diagnosis_news(PLAYER *player, TEAM *team);
void send_injury_diagnosis_message(PLAYER *player, TEAM *team);
void send_injury_setback_news(PLAYER *player, TEAM *team);
void send_injury_setback_message(PLAYER *player, TEAM *team);

// Every word's first character upper case, on the 8-bit internal text.
void make_title_case(char *text);
