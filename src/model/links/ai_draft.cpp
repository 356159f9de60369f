// ai_draft.cpp - the defaults of the draft hooks.
#include "model/links/ai.h"

namespace {

void no_draft_work(DRAFT *) {}
void no_rule5_work(RULE5_DRAFT *) {}

constexpr AI_DRAFT_LINK DEFAULT_LINK = {no_draft_work, no_draft_work, no_draft_work,
                                        no_rule5_work, no_rule5_work, no_rule5_work};

template <typename FUNCTION>
FUNCTION chosen(FUNCTION installed, FUNCTION fallback)
{
    return installed ? installed : fallback;
}

} // namespace

AI_DRAFT_LINK ai_draft_link = DEFAULT_LINK;

void install_ai_draft_link(const AI_DRAFT_LINK *link)
{
    if (!link) {
        reset_ai_draft_link();
        return;
    }
    ai_draft_link.make_player_pool = chosen(link->make_player_pool, DEFAULT_LINK.make_player_pool);
    ai_draft_link.make_draft_order = chosen(link->make_draft_order, DEFAULT_LINK.make_draft_order);
    ai_draft_link.make_random_draft_order =
        chosen(link->make_random_draft_order, DEFAULT_LINK.make_random_draft_order);
    ai_draft_link.make_rule5_player_pool =
        chosen(link->make_rule5_player_pool, DEFAULT_LINK.make_rule5_player_pool);
    ai_draft_link.make_rule5_draft_order =
        chosen(link->make_rule5_draft_order, DEFAULT_LINK.make_rule5_draft_order);
    ai_draft_link.make_rule5_random_draft_order =
        chosen(link->make_rule5_random_draft_order, DEFAULT_LINK.make_rule5_random_draft_order);
}

void reset_ai_draft_link()
{
    ai_draft_link = DEFAULT_LINK;
}
