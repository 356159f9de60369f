// draft.cpp - a new draft record, its destruction, and the pool and order
// makers that the front-office code installs.
#include "model/leagues/draft.h"

#include "model/links/ai.h"

DRAFT::DRAFT()
    : reserved_table_1(static_cast<size_t>(DRAFT_TABLE_ROWS) * DRAFT_TABLE_1_COLUMNS, 0),
      reserved_table_2(static_cast<size_t>(DRAFT_TABLE_ROWS) * DRAFT_TABLE_2_COLUMNS, 0)
{
}

// The pool only lends its players; the four pick lists delete their entries.
DRAFT::~DRAFT()
{
    pool.clear();
}

void DRAFT::make_player_pool()
{
    ai_draft_link.make_player_pool(this);
}

void DRAFT::make_draft_order()
{
    ai_draft_link.make_draft_order(this);
}

void DRAFT::make_random_draft_order()
{
    ai_draft_link.make_random_draft_order(this);
}
