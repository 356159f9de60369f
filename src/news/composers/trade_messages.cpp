// trade_messages.cpp - the trade proposal and reaction composers, the trade
// sentence and the deal-maker search.
#include "news/composers/trade_messages.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>

#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Writes the mail a human manager gets when a computer team proposes a trade or answers one of
// his. Both senders build their body around describe_trade's sentence and hand it to
// post_trade_letter, which ties the letter to the trade by its id. A refusal also runs
// find_deal_makers, which tries the human team's players one at a time on a copy of the trade and
// leaves the caller's trade as it was. The work needs the loaded database; without it the senders
// post nothing and the two public helpers return empty results.
constexpr size_t MAX_DEAL_MAKERS = 10;
// Levels whose players are named "minor league": above the majors, up to
// the lowest minor level.
constexpr int32_t LOWEST_MINOR_LEVEL = 6;
// TRADE::evaluate's answers that accept, compared as unsigned so that every
// refusal fails.
constexpr unsigned LAST_ACCEPTING_ANSWER = 3;

// Ends a proposal and an accepted answer. A refused trade has nothing left to complete, so its
// letter goes without it.
const char *const COMPLETE_OR_REJECT =
    "\n\nYou have 14 days to complete or reject the trade. Use the controls below.";

// By reaction 5 down to -6.
const char *const QUOTES[] = {
    "That is a great offer. I'm accepting immediately!",
    "That is a good offer. Let's do this trade right now, ok?",
    "That is a fair offer, so let's get this trade done now.",
    "OK, that doesn't sound too bad. I agree to execute this trade now.",
    "That is a rather fair offer, but just barely. We can complete this deal now.",
    "This is barely fair, so let's trade now before I reconsider.",
    "I cannot agree to this trade, but it's close to being alright.",
    "That's not a fair deal, you have to offer us some more.",
    "That's not a fair offer, don't bother me with talks like that.",
    "That's a bad deal for us, I don't bother discussing this.!",
    "You are kidding, right? I'd never accept this deal!",
    "I am sorry, but I will not accept trades that include vastly overpaid players!",
};
// The reaction that QUOTES[0] stands for. A quote added at the front of the table needs this
// raised by one, or every reaction shifts to its neighbour's words.
constexpr int32_t BEST_REACTION = 5;

const char *quote(int32_t reaction)
{
    // Reaction 5 gives index 0, 0 gives 5 (the last accepting quote), -1 gives 6 (the first
    // refusal) and -6 gives 11, the end of the table. Anything outside 5 to -6 yields an empty
    // quote.
    const int32_t index = BEST_REACTION - reaction;
    return index >= 0 && index < static_cast<int32_t>(std::size(QUOTES)) ? QUOTES[index] : "";
}

// "27-year-old minor league catcher <link>".
std::string player_item(const DATABASE &database, const PLAYER &player)
{
    std::string item = std::to_string(player.age) + "-year-old ";
    // A team id of 0 or less is not looked up; such a player is listed without the level words.
    const TEAM *team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr;
    if (team && team->level > 1 && team->level <= LOWEST_MINOR_LEVEL)
        item += "minor league ";
    item += get_position_player_text(false, player.get_position_or_role(), false).c_str();
    item += " ";
    item += player.get_link_tag(true).c_str();
    return item;
}

// The side's items joined by ", "; "nothing" for none.
std::string side_items(const DATABASE &database, const TRADE &trade, int side, int *count)
{
    std::string text;
    *count = 0;
    // Puts the separator before every item but the first and keeps the count, which tells
    // describe_trade whether there is a separator to turn into " and".
    const auto add = [&](const std::string &item) {
        if ((*count)++ > 0)
            text += ", ";
        text += item;
    };
    // Slots holding 0 are empty. An id the database does not know is passed over as well and does
    // not raise the count.
    for (int32_t id : trade.players[side])
        if (const PLAYER *player = id != 0 ? database.get_player(id) : nullptr)
            add(player_item(database, *player));
    for (int32_t round : trade.draft_picks[side])
        if (round != 0) {
            add(std::string("a ") + get_ordinal_text(round).c_str() + " round draft pick");
            break;
        }
    if (trade.cash[side] > 0)
        add(std::string(database.format_money(trade.cash[side]).c_str()) + " in cash");
    // This raises the count to 1, so describe_trade does not look for a separator to join.
    if (*count == 0)
        add("nothing");
    return text;
}

// The last separator of the text becomes " and"; a comma after a digit
// belongs to a money amount.
void join_last_with_and(std::string *text)
{
    // Searches from the end and stops at index 1, so the character before is always there to test;
    // an empty text falls straight through. In "<link>, $1,500,000 in cash" the two commas inside
    // the amount follow digits and are skipped, and the one after the link is replaced.
    for (size_t i = text->size(); i-- > 1;)
        if ((*text)[i] == ',' && !std::isdigit(static_cast<unsigned char>((*text)[i - 1]))) {
            // Only the comma goes; the blank behind it stays and separates " and" from the next
            // item.
            text->replace(i, 1, " and");
            return;
        }
}

std::string trade_team_link(const TEAM *team, bool with_nickname)
{
    return team ? team->get_news_link(with_nickname, false).c_str() : "";
}

// His general manager's full name, or the text naming the team's.
std::string general_manager_name(const DATABASE &database, const TEAM &team, const char *without_one)
{
    // A team without a general manager, or with an id that finds no coach, is named by the
    // fallback words and its link. The caller supplies the words because they open a sentence in
    // the proposal and stand inside one in the reaction.
    if (const COACH *general_manager = team.general_manager > 0 ? database.get_coach(team.general_manager) : nullptr)
        return general_manager->get_full_name(false).c_str();
    return without_one + trade_team_link(&team, false);
}

void post_trade_letter(DATABASE &database, TEAM &human_team, const TEAM &computer_team, const TRADE &trade,
                       const std::string &subject, const std::string &body)
{
    LETTER letter;
    letter.manager = get_team_human_manager(database, human_team, false);
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = computer_team.team_id;
    // The reply carries the trade's id, which links the mail back to this trade.
    letter.response_kind = trade.trade_id;
    letter.response_needed = true;
    post_letter(database, letter, subject, body);
}

// Orders by value and then by player id, so that players of equal value come out in the same order
// whatever the roster's order was.
bool by_career_value(const PLAYER *a, const PLAYER *b)
{
    if (a->values.career_value != b->values.career_value)
        return a->values.career_value < b->values.career_value;
    return a->player_id < b->player_id;
}

}  // namespace

std::string describe_trade(const TRADE &trade, bool refused)
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return "";
    // Builds for example "The A would send X and Y to the B, getting nothing in return."
    std::string text = "The " + trade_team_link(database->get_team(trade.side_team_id(0)), true)
                       + (refused ? " would have sent " : " would send ");
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        if (side == 1)
            text += " to the " + trade_team_link(database->get_team(trade.side_team_id(1)), true) + ", getting ";
        int count = 0;
        text += side_items(*database, trade, side, &count);
        // The search runs over the whole sentence so far, but from its end, so with two or more
        // items it meets this side's own separator first. With a single item on side 1 it would
        // hit the comma of ", getting" instead, hence the test on the count.
        if (count > 1)
            join_last_with_and(&text);
    }
    return text + " in return.";
}

std::vector<PLAYER *> find_deal_makers(const TRADE &trade, TEAM &human_team)
{
    DATABASE *database = get_loaded_database();
    std::vector<PLAYER *> deal_makers;
    if (!database)
        return deal_makers;
    // Players are added and removed on this copy, so the caller's trade, which is described in the
    // letter afterwards, keeps its contents.
    auto scratch = std::make_unique<TRADE>();
    scratch->team_a_id = trade.team_a_id;
    scratch->team_b_id = trade.team_b_id;
    // Copies both sides in one run: the two rows lie next to each other, and the size of the whole
    // array divided by that of one id is the number of slots on both sides together.
    std::copy(&trade.players[0][0], &trade.players[0][0] + sizeof trade.players / sizeof(int32_t),
              &scratch->players[0][0]);
    std::copy(&trade.draft_picks[0][0], &trade.draft_picks[0][0] + sizeof trade.draft_picks / sizeof(int32_t),
              &scratch->draft_picks[0][0]);
    std::copy(std::begin(trade.cash), std::end(trade.cash), std::begin(scratch->cash));

    // The loop below reads human_team.players, so this call has to come before it.
    human_team.get_organization_roster();
    std::vector<PLAYER *> roster;
    for (int32_t i = 0; i < human_team.players.count(); ++i)
        if (PLAYER *player = human_team.players.get_as<PLAYER>(i))
            roster.push_back(player);
    // The search stops at ten hits, so the order decides who is named: going from the least
    // valuable up offers the cheapest additions.
    std::stable_sort(roster.begin(), roster.end(), by_career_value);

    for (PLAYER *player : roster) {
        if (deal_makers.size() >= MAX_DEAL_MAKERS)
            break;
        if (trade.contains_player(player->player_id) || !database->is_player_tradable(player->player_id))
            continue;
        if (!scratch->add_player(0, player->player_id))
            break;   // side 0 is full: no single player can be added
        // Validity is tested first, so an invalid trade is never evaluated. A refusal of -1
        // becomes 4294967295 as unsigned and fails the comparison, while 0 to 3 pass.
        if (ai_passes_link.trade_is_valid(scratch.get())
            && static_cast<unsigned>(ai_passes_link.evaluate_trade(scratch.get(), 1)) <= LAST_ACCEPTING_ANSWER)
            deal_makers.push_back(player);
        // Taken off again whether or not he made the deal, so that the next player is tried alone
        // and not on top of this one.
        scratch->remove_player(player->player_id);
    }
    std::stable_sort(deal_makers.begin(), deal_makers.end(), by_career_value);
    return deal_makers;
}

void send_trade_proposal_message(TEAM *computer_team, TEAM *human_team, TRADE *trade)
{
    DATABASE *database = get_loaded_database();
    if (!database || !computer_team || !human_team || !trade)
        return;
    post_trade_letter(*database, *human_team, *computer_team, *trade,
                      std::string("Trade Proposal from ") + computer_team->get_name(false).c_str(),
                      general_manager_name(*database, *computer_team, "The general manager of ")
                          + " proposes the following trade:\n\n" + describe_trade(*trade, false)
                          + COMPLETE_OR_REJECT);
}

void send_trade_proposal_reaction_message(TEAM *human_team, TEAM *computer_team, TRADE *trade, int32_t reaction)
{
    DATABASE *database = get_loaded_database();
    if (!database || !computer_team || !human_team || !trade)
        return;
    // The sign alone separates the two outcomes: 0, the barely fair offer, still accepts.
    const bool refused = reaction < 0;
    // The quotation opened at the end of this text is closed only after the deal-maker sentences,
    // which makes them part of what the general manager says.
    std::string body = "You have just been informed by "
                       + general_manager_name(*database, *computer_team, "the general manager of the ")
                       + (refused ? " that he cannot accept your trade proposal."
                                  : " that he accepts your trade prosposal.")
                       + " He said: \"" + quote(reaction);
    if (refused) {
        // Evaluates the trade once for each candidate tried, so it is run for a refusal only.
        const std::vector<PLAYER *> deal_makers = find_deal_makers(*trade, *human_team);
        if (deal_makers.empty()) {
            body += " However, you do not have a player on your roster who alone would make this deal work!";
        } else {
            body += " However, if you'd add any of the following players, we'd have a deal: ";
            for (size_t i = 0; i < deal_makers.size(); ++i)
                body += (i ? ", " : "") + player_item(*database, *deal_makers[i]);
            body += ".";
        }
    }
    body += "\"\n\n" + describe_trade(*trade, refused);
    if (!refused)
        body += COMPLETE_OR_REJECT;
    post_trade_letter(*database, *human_team, *computer_team, *trade,
                      std::string("Reaction to Trade Proposal from ") + computer_team->get_name(false).c_str() + ": "
                          + (refused ? "NO WAY!" : "ACCEPTED!"),
                      body);
}
