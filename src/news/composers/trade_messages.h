// trade_messages.h - a computer general manager's trade proposal to a human
// team, and his answer to a human team's proposal. Both carry the trade's
// id as their reply, so the manager can complete or reject it from the mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PLAYER;
class TEAM;
class TRADE;

// To the human team's manager.
void send_trade_proposal_message(TEAM *computer_team, TEAM *human_team, TRADE *trade);
// The computer side's valuation of the human team's proposal: 0..5 accepts,
// below 0 refuses (-6 for vastly overpaid players).
void send_trade_proposal_reaction_message(TEAM *human_team, TEAM *computer_team, TRADE *trade, int32_t reaction);

// The trade in one sentence: what side 0 would send (or would have sent,
// refused) and what side 1 gives in return.
std::string describe_trade(const TRADE &trade, bool refused);
// Up to ten players of the human team's organisation (side 0) each of whom,
// added alone, would make the computer side (1) accept; least valuable
// first.
std::vector<PLAYER *> find_deal_makers(const TRADE &trade, TEAM &human_team);
