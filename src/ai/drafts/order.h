// order.h - who picks when: the random order, the order by last season's
// record, the supplemental first round, and the traded, forfeited and
// compensation picks worked into it.
#pragma once

class DRAFT;

void make_random_draft_order(DRAFT *draft);
// Worst record first; the random order when nothing tells the teams apart
// and no order exists yet.
void make_draft_order(DRAFT *draft);
void order_supplemental_round(DRAFT *draft);
// clear: the traded and compensation lists are emptied afterwards.
void apply_traded_picks(DRAFT *draft, bool clear);
