// scouting_messages.h - a club's scouts write to its human manager: the
// report on one player, an international amateur found, and the scouting
// director's report on the opponent of a series that starts today.
#pragma once

class COACH;
class DATABASE;
class HUMAN_MANAGER;
class NATION;
class PLAYER;
class SCOUTING_REPORT;
struct SCHEDULE_SERIES;

// Who reads the scout's mail: the active manager when the scout works for
// his club, else the club's human manager; null for a scout without a club
// or a club no human runs.
HUMAN_MANAGER *find_scouting_recipient(const DATABASE &database, const COACH &scout);

// The scout's report on the player; the player joins the reader's
// shortlist.
void send_scouting_report_message(PLAYER *player, COACH *scout, SCOUTING_REPORT *report);
// The amateur the scout found in the nation; he joins the reader's
// shortlist. A null report gives no ability sentences and no report text.
void send_player_discovered_message(PLAYER *player, COACH *scout, NATION *nation, SCOUTING_REPORT *report);
// The director's report on the opponent of his club in the series; a quiet
// message (no arrival notice).
void send_opponent_scouting_report(COACH *director, const SCHEDULE_SERIES *series);
