// rule5_draft.cpp - a new Rule 5 draft record, and the pool and order makers
// that the front-office code installs.
#include "model/leagues/rule5_draft.h"

#include "model/links/ai.h"

RULE5_DRAFT::RULE5_DRAFT()
    : reserved_table_1(static_cast<size_t>(DRAFT_TABLE_ROWS) * DRAFT_TABLE_1_COLUMNS, 0),
      reserved_table_2(static_cast<size_t>(DRAFT_TABLE_ROWS) * DRAFT_TABLE_2_COLUMNS, 0)
{
}

RULE5_DRAFT::~RULE5_DRAFT()
{
    pool.clear();
}

void RULE5_DRAFT::make_player_pool()
{
    ai_draft_link.make_rule5_player_pool(this);
}

void RULE5_DRAFT::make_draft_order()
{
    ai_draft_link.make_rule5_draft_order(this);
}

void RULE5_DRAFT::make_random_draft_order()
{
    ai_draft_link.make_rule5_random_draft_order(this);
}
