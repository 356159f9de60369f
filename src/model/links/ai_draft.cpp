// ai_draft.cpp - the defaults of the draft hooks.
#include "model/links/ai.h"

namespace {

void no_draft_work(DRAFT *) {}
void no_rule5_work(RULE5_DRAFT *) {}
void no_trades_applied(DRAFT *, bool) {}
int32_t no_pick_held(DRAFT *, int32_t, int16_t) { return 0; }
bool nobody_drafted(DRAFT *, int32_t) { return false; }
void no_pick_made(DRAFT *, PLAYER *) {}

constexpr AI_DRAFT_LINK DEFAULT_LINK = {no_draft_work,     no_draft_work,    no_draft_work,  no_rule5_work,
                                        no_rule5_work,     no_rule5_work,    no_draft_work,  no_trades_applied,
                                        no_pick_held,      nobody_drafted,   no_pick_made,   no_draft_work,
                                        no_draft_work,     no_rule5_work};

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
    ai_draft_link.order_supplemental_round =
        chosen(link->order_supplemental_round, DEFAULT_LINK.order_supplemental_round);
    ai_draft_link.apply_traded_picks = chosen(link->apply_traded_picks, DEFAULT_LINK.apply_traded_picks);
    ai_draft_link.picks_held_in_round = chosen(link->picks_held_in_round, DEFAULT_LINK.picks_held_in_round);
    ai_draft_link.draft_player = chosen(link->draft_player, DEFAULT_LINK.draft_player);
    ai_draft_link.make_pick = chosen(link->make_pick, DEFAULT_LINK.make_pick);
    ai_draft_link.advance_pick = chosen(link->advance_pick, DEFAULT_LINK.advance_pick);
    ai_draft_link.auto_complete_draft = chosen(link->auto_complete_draft, DEFAULT_LINK.auto_complete_draft);
    ai_draft_link.auto_complete_rule5_draft =
        chosen(link->auto_complete_rule5_draft, DEFAULT_LINK.auto_complete_rule5_draft);
}

void reset_ai_draft_link()
{
    ai_draft_link = DEFAULT_LINK;
}
