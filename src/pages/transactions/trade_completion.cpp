// trade_completion.cpp - the completion sequence of an accepted trade and
// the test that the partner still accepts it.
#include "pages/transactions/trade_completion.h"

#include <string>

#include "ai/trades/evaluate.h"
#include "ai/trades/execute.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/transactions/trade_partner.h"
#include "platform/vond_string.h"
#include "ui/game/page_message_boxes.h"

namespace {

// Carries out an accepted trade, tells the user the outcome in a message box, and decides whether
// he may complete a proposal. complete_trade does not call trade_completion_allowed, so a caller
// that wants the test must run it first. Both depend on the active human manager in
// app_state.database; here his team leads to the league whose rules pick the roster sentence. A
// missing database, manager, team or league gives null, and the sentence then falls back to the
// reserve roster.
const LEAGUE *trade_user_league()
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    const TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    return team ? database->get_league(team->league_id) : nullptr;
}

void show_trade_box(int32_t help_id, const std::string &text)
{
    VOND_STRING title("Information");
    VOND_STRING body(text.c_str());
    show_help_ok_box(help_id, nullptr, title, body);
}

}  // namespace

const char *trade_roster_sentence()
{
    constexpr const char *RESERVE =
        "Any players you received in the trade have been placed on your reserve roster. Please go to the "
        "Transactions screen and make any necessary roster moves.";
    const LEAGUE *league = trade_user_league();
    if (!league)
        return RESERVE;
    // Tested before the child leagues, so a league with a period of 10 and minor leagues too gets
    // the designated for assignment text, not the active roster one.
    if (league->rules_dfa_period_length > 0)
        return "Any players you received in the trade have been designated for assignment (players with major "
               "league contracts) or placed in your highest ranked minor league team. Please go to the team "
               "transaction screen and make any necessary roster moves.";
    if (league->has_child_leagues())
        return "Any players you received in the trade have been placed on your active roster. Please go to the "
               "transaction screen and make any necessary roster moves.";
    return RESERVE;
}

bool complete_trade(TRADE *trade, int32_t waiver_help_id)
{
    if (!trade)
        return false;
    // False covers two outcomes, told apart by reading pending_waivers after the call.
    if (!execute_trade(trade)) {
        // Refused before anything moved: not every team had roster room.
        if (!trade->pending_waivers) {
            show_trade_box(0, TRADE_WITHOUT_ROSTER_ROOM);
            return false;
        }
        show_trade_box(waiver_help_id,
                       "This is a waiver trade, all players who have to clear waivers before completion have been "
                       "waived. The trade goes through automatically if all involved players clear waivers, "
                       "otherwise it will be cancelled.");
        return false;
    }
    show_trade_box(TRADE_COMPLETED_HELP_ID, std::string("The trade has been completed!\n") + trade_roster_sentence());
    return true;
}

bool trade_completion_allowed(const TRADE &trade)
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    // The user must be the proposer: a trade in which his team is side 1 fails here, before the
    // valuation runs.
    if (!user || trade.deleted || trade.side_team_id(0) != user->team_id)
        return false;
    const int answer = evaluate(trade, 1);
    if (answer >= 1)
        return true;
    // An answer of 2 has already passed and -1 fails here, so 0 alone depends on the partner's
    // timing.
    if (answer != 0)
        return false;
    return trade_partner_answers_at_once(trade);
}
