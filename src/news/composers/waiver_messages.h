// waiver_messages.h - the Office of the Commissioner's notices about waiver
// trades, waiver claims, Rule 5 losses and suspensions.
#pragma once

class PLAYER;
class TEAM;

// To the team's manager: the waiver trade with the other team failed or
// went through.
void send_waiver_trade_cancelled_message(TEAM *team, TEAM *other_team);
void send_waiver_trade_completed_message(TEAM *team, TEAM *other_team);
// To the team's manager: the player was taken in the Rule 5 draft.
void send_lost_in_rule5_draft_message(TEAM *team, PLAYER *player);
// To the claiming team's manager: its claim no longer holds.
void send_waiver_claim_invalid_message(TEAM *claiming_team, PLAYER *player);
// To the team's manager: the claiming team claimed his player.
void send_player_claimed_message(TEAM *team, TEAM *claiming_team, PLAYER *player);
// To the former team's manager: the claim went through.
void send_claim_executed_message(TEAM *team, TEAM *claiming_team, PLAYER *player);
// To the claiming team's manager: the claim went through.
void send_claim_finished_message(TEAM *former_team, TEAM *claiming_team, PLAYER *player);
// To the claiming team's manager: the former team took the player off
// waivers.
void send_waiver_claim_withdrawn_message(TEAM *former_team, TEAM *claiming_team, PLAYER *player);
// To the manager of the player's team; nothing for a team without one.
void send_suspension_message(PLAYER *player, bool drug_test);

// The subject's abbreviation of the player's position, a pitcher's by role.
const char *get_suspension_position_text(const PLAYER &player);
