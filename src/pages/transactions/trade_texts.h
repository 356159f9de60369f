// trade_texts.h - the sentences of the trade screen's summary: the partner
// general manager's answer, the budget sentences, what each side sends, the
// teams' weaknesses, and the comma that a list's last item turns into " and".
#pragma once

#include <cstdint>
#include <string>

class PLAYER;
class TRADE;

// "P", "C", "1B" ... "DH", "SP", "MR", "CL" for the position or pitcher role
// 1..13; "-" for anything else.
const char *trade_position_abbreviation(int position_or_role);

// Replaces the last comma that does not follow a digit (thousands
// separators stay) by " and"; a comma at the very start counts. Nothing
// changes without one.
void replace_last_comma(std::string *text);

// The general manager's words for the answer code. immediate: he answers
// 0 and -1 at once. untouchable_tag stands for "%n" of the -7 answer (empty:
// "%n" stays).
std::string trade_answer_words(int answer, bool immediate, const std::string &untouchable_tag);

// What an answer enables: "Complete Trade" (and cash fields fixed), "Submit
// Offer", and whether "Make this work now!" is taken away.
struct TRADE_ANSWER_BUTTONS {
    bool complete = false;
    bool submit = false;
    bool cash_read_only = false;
    bool find_disabled = false;
};
TRADE_ANSWER_BUTTONS trade_answer_buttons(int answer, bool immediate);

// The budget room before and after the trade as sentences: ours always,
// theirs only when it changes. format: the league's money text.
using MONEY_FORMAT = std::string (*)(int32_t amount);
std::string own_budget_sentence(int32_t before, int32_t after, MONEY_FORMAT format);
// " Their projected budget room would drop / improve ..."; drop when after
// is below before, else improve.
std::string their_budget_sentence(int32_t before, int32_t after, MONEY_FORMAT format);

// One side's items: its players ("27-year old shortstop <link>"), its picks
// ("a 2nd round draft pick") and its cash ("$1,000,000 in cash"), joined by
// ", " with the last comma an " and"; "nothing" for a side without items.
std::string describe_trade_side(const TRADE &trade, int side);

// The team's part of the scouting report from its need levels (grades[2..13]
// as grade_roster_slots fills them): each weakness on a line of its own,
// "no real weaknesses." without one.
std::string describe_trade_weaknesses(const int16_t grades[16]);

// The value a trade weighs a player by: his overall value from 27 on or when
// it reaches his talent, else his talent value.
int trade_value_of(const PLAYER &player);

