// trade_links.cpp - the trade answers of the model's daily-pass link.
#include "ai/trades/trade_links.h"

#include "ai/trades/execute.h"
#include "ai/trades/search.h"
#include "ai/trades/strategies.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"

namespace {

void execute(TRADE *trade)
{
    execute_trade(trade);
}

// A null trade counts as not blocked.
bool blocked(const TRADE *trade)
{
    return trade && trade_is_blocked_by_deadline(*trade);
}

void run_offer_step(AI_TRADE_SEARCH *search, int step)
{
    // A null search, or one whose state is unset, makes the step do nothing.
    if (search && search->state)
        run_trade_offer_step(*search, step);
}

}   // namespace

void install_trade_links()
{
    // Starts from a copy of the link as it stands, so the members not assigned below go back
    // unchanged when the whole link is installed again.
    AI_PASSES_LINK passes = ai_passes_link;
    passes.execute_trade = execute;
    passes.trade_is_blocked_by_deadline = blocked;
    passes.transfer_trade_assets = transfer_trade_assets;
    passes.init_ai_trade_search = init_ai_trade_search;
    passes.run_offer_step = run_offer_step;
    passes.free_ai_trade_search = free_ai_trade_search;
    install_ai_passes_link(&passes);
}
