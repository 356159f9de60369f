// draft_links.cpp - the draft members of the model's links.
#include "ai/drafts/draft_links.h"

#include "ai/drafts/advance.h"
#include "ai/drafts/computer_pick.h"
#include "ai/drafts/order.h"
#include "ai/drafts/picks.h"
#include "ai/drafts/pool.h"
#include "model/links/ai.h"

// Hooks the draft code into the model: two link tables are copied, the draft functions are put in
// the copies, and the copies are installed. Starting from the current table keeps its other
// members.
void install_draft_links()
{
    AI_DRAFT_LINK draft = ai_draft_link;
    draft.make_player_pool = make_player_pool;
    draft.make_draft_order = make_draft_order;
    draft.make_random_draft_order = make_random_draft_order;
    draft.order_supplemental_round = order_supplemental_round;
    draft.apply_traded_picks = apply_traded_picks;
    draft.picks_held_in_round = picks_held_in_round;
    draft.draft_player = draft_player;
    draft.make_pick = make_pick;
    draft.advance_pick = advance_pick;
    draft.auto_complete_draft = auto_complete;
    install_ai_draft_link(&draft);

    // A team whose first-round picks are all protected gets a no from team_has_pick_in_round, even
    // though it holds a pick.
    AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
    moves.team_has_pick_in_round = has_unprotected_pick;
    moves.add_traded_pick = add_traded_pick;
    install_ai_roster_moves_link(&moves);
}
