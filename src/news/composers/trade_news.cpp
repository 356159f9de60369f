// trade_news.cpp - the trade article and the trade-demand news.
#include "news/composers/trade_news.h"

#include <vector>

#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "news/mail/player_orders.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Composes league news about a completed trade and about a player who demands one. The trade
// article takes its lists from get_trade_asset_list, picks each side's best player to decide
// between plain and star wording, and adds those players' season summaries. Both senders fill
// category texts with typed arguments, attach player, team and league ids to the message and then
// give it away to post_composed_message. They read the loaded database and post nothing when it or
// a needed object is missing.
constexpr int32_t CATEGORY_TRADE_SUBJECT = 138;
constexpr int32_t CATEGORY_TRADE_BODY = 139;
constexpr int32_t CATEGORY_STAR_TRADE_BODY = 411;
constexpr int32_t CATEGORY_STAR_TRADE_SUBJECT = 412;
constexpr int32_t CATEGORY_TRADE_DEMAND_SUBJECT = 434;
constexpr int32_t CATEGORY_TRADE_DEMAND_BODY = 435;

// Compared with "greater than", so tier 5 itself is not yet a star.
constexpr int STAR_TIER_ABOVE = 5;
constexpr int TRADE_DEMAND_NEWS_TIER = 4;
// Limits the ids attached to the article, not the players named in its text.
constexpr int MESSAGE_PLAYER_SLOTS = 5;
constexpr uint8_t TRADE_NEWS_PRIORITY = 3;
constexpr uint8_t TRADE_DEMAND_PRIORITY = 1;

// Builds "a, b and c": the place of the last separator is kept so that it
// becomes " and" whatever the items hold (a name or an amount with a comma).
class ITEM_LIST {
public:
    // Has to be called before an item's text is written, since it places the separator and notes
    // where it stands. With "a, b" already written the separator goes to position 4, and finish
    // turns the result into "a, b and c".
    void begin_item()
    {
        if (count > 0) {
            last_separator = text.size();
            text += ", ";
        }
        ++count;
    }
    std::string &out() { return text; }
    // Edits the text in place, so it is called once, after the last item; a second call would
    // insert another "and" at the same position.
    std::string finish()
    {
        if (count == 0)
            return "nothing";
        if (count > 1)
            text.replace(last_separator, 1, " and");
        return text;
    }

private:
    std::string text;
    size_t last_separator = 0;
    int count = 0;
};

bool is_minor_league_team(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = team_id > 0 ? database.get_team(team_id) : nullptr;
    return team && team->level >= 2 && team->level <= 6;
}

// Gives the choice of the best player its candidates; empty slots and ids without a player are
// left out, so the result may be empty.
std::vector<PLAYER *> side_players(const DATABASE &database, const TRADE &trade, int side)
{
    std::vector<PLAYER *> players;
    for (int32_t id : trade.players[side])
        if (id != 0)
            if (PLAYER *player = database.get_player(id))
                players.push_back(player);
    return players;
}

}  // namespace

std::string get_trade_asset_list(const DATABASE &database, const TRADE &trade, int side)
{
    ITEM_LIST list;
    for (int32_t id : trade.players[side]) {
        if (id == 0)
            continue;
        list.begin_item();
        const PLAYER *player = database.get_player(id);
        if (!player)
            continue;
        std::string &text = list.out();
        text += std::to_string(player->age) + "-year-old ";
        // The level comes from last_team_id because the article is written after the assets have
        // moved, when team_id no longer names the side that gave him up.
        if (is_minor_league_team(database, player->last_team_id))
            text += " minor league ";
        text += get_position_player_text(false, player->get_position_or_role(), false).c_str();
        text += std::string(" ") + player->get_link_tag(true).c_str();
    }
    // Each used slot becomes an item of its own, so two picks of the same round are listed twice.
    for (int32_t round : trade.draft_picks[side]) {
        if (round == 0)
            continue;
        list.begin_item();
        list.out() += std::string("a ") + get_ordinal_text(round).c_str() + " round draft pick";
    }
    if (trade.cash[side] > 0) {
        list.begin_item();
        list.out() += std::string(database.format_money(trade.cash[side]).c_str()) + " in cash";
    }
    return list.finish();
}

void send_trade_news_message(TRADE *trade)
{
    DATABASE *database = get_loaded_database();
    if (!database || !trade)
        return;
    TEAM *team_1 = trade->team_a_id > 0 ? database->get_team(trade->team_a_id) : nullptr;
    TEAM *team_2 = trade->team_b_id > 0 ? database->get_team(trade->team_b_id) : nullptr;
    LEAGUE *league = team_1 ? database->get_league(team_1->league_id) : nullptr;
    // The league is looked up through the first team, so a missing first team is caught here as a
    // missing league.
    if (!team_2 || !league)
        return;
    // The body's arguments take these strings by address, so they are kept as locals that outlive
    // the call.
    const VOND_STRING assets_1(get_trade_asset_list(*database, *trade, 0).c_str());
    const VOND_STRING assets_2(get_trade_asset_list(*database, *trade, 1).c_str());
    PLAYER *best_1 = find_best_by_overall_rating(side_players(*database, *trade, 0));
    PLAYER *best_2 = find_best_by_overall_rating(side_players(*database, *trade, 1));
    // Both sides must give a star: tiers 6 and 7 qualify, 7 and 5 do not. A side without a best
    // player, such as one that gives only cash, keeps the plain wording.
    const bool star_trade = best_1 && best_2 && best_1->get_ability_tier() > STAR_TIER_ABOVE
                            && best_2->get_ability_tier() > STAR_TIER_ABOVE;

    auto message = make_news_message(*database, NEWS_TYPE_TRANSACTIONS, TRADE_NEWS_PRIORITY, SENDER_NONE,
                                     team_1->team_id);
    message->set_subject(get_category_message_text(star_trade ? CATEGORY_STAR_TRADE_SUBJECT : CATEGORY_TRADE_SUBJECT,
                                                   {{team_1, TEXT_ARGUMENT_TEAM},
                                                    {team_2, TEXT_ARGUMENT_TEAM},
                                                    {league, TEXT_ARGUMENT_LEAGUE},
                                                    {best_1, TEXT_ARGUMENT_PERSON},
                                                    {best_2, TEXT_ARGUMENT_PERSON}})
                             .c_str());
    VOND_STRING body = get_category_message_text(star_trade ? CATEGORY_STAR_TRADE_BODY : CATEGORY_TRADE_BODY,
                                                 {{team_1, TEXT_ARGUMENT_TEAM},
                                                  {team_2, TEXT_ARGUMENT_TEAM},
                                                  {league, TEXT_ARGUMENT_LEAGUE},
                                                  {&assets_1, TEXT_ARGUMENT_STRING},
                                                  {&assets_2, TEXT_ARGUMENT_STRING}});
    // Up to two summaries, the first side's before the second's. The blank line is added only
    // together with a summary, so an empty one leaves no gap.
    for (PLAYER *best : {best_1, best_2}) {
        if (!best)
            continue;
        const VOND_STRING summary = get_player_season_summary_text(league, best, true);
        if (summary.is_empty())
            continue;
        body.append("(nl)(nl)");
        body.append(summary);
    }
    message->set_body(body.c_str());

    int stored = 0;
    // Side 0 fills the slots first: with four players against three, its four and the other side's
    // first are attached.
    for (const auto &side : trade->players)
        for (int32_t id : side)
            if (id != 0 && stored < MESSAGE_PLAYER_SLOTS) {
                message->add_player_id(id);
                ++stored;
            }
    message->add_team_id(team_1->team_id);
    message->add_team_id(team_2->team_id);
    message->add_league_id(team_1->league_id);
    // Teams of one league would otherwise attach the same league twice.
    if (team_2->league_id != team_1->league_id)
        message->add_league_id(team_2->league_id);
    post_composed_message(*database, std::move(message));
}

void send_trade_demand_news_message(PLAYER *player, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team || player->get_ability_tier() < TRADE_DEMAND_NEWS_TIER)
        return;
    LEAGUE *league = database->get_league(team->league_id);
    auto message = make_news_message(*database, NEWS_TYPE_RUV, TRADE_DEMAND_PRIORITY, SENDER_NONE, team->team_id);
    // Subject and body share this list. Its elements live as long as the named variable, so it can
    // serve both calls.
    const std::initializer_list<CATEGORY_ARGUMENT> arguments = {
        {player, TEXT_ARGUMENT_PERSON}, {team, TEXT_ARGUMENT_TEAM}, {league, TEXT_ARGUMENT_LEAGUE}};
    message->set_subject(get_category_message_text(CATEGORY_TRADE_DEMAND_SUBJECT, arguments).c_str());
    message->set_body(get_category_message_text(CATEGORY_TRADE_DEMAND_BODY, arguments).c_str());
    message->add_player_id(player->player_id);
    message->add_team_id(team->team_id);
    message->add_league_id(team->league_id);
    post_composed_message(*database, std::move(message));
}
