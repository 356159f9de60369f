// execute.cpp - a trade carried out: waivers first past the deadline, else
// the transfer of players, picks and cash with its texts.
#include "ai/trades/execute.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ai/links/news.h"
#include "ai/roster/manage_roster.h"
#include "ai/trades/checks.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/links/trade.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The player's morale events when the new team interests him more or less.
constexpr int EVENT_HAPPIER_AFTER_TRADE = 19;
constexpr int EVENT_UNHAPPIER_AFTER_TRADE = 18;
constexpr uint8_t TRANSACTION_TRADE = 1;

// Id 0 stands for no team and gives null without a lookup, so callers test the pointer rather than
// the id.
TEAM *team_of(const DATABASE &database, int32_t team_id)
{
    return team_id != 0 ? database.get_team(team_id) : nullptr;
}

LEAGUE *execute_league_of(const DATABASE &database, const TEAM *team)
{
    return team ? database.get_league(team->league_id) : nullptr;
}

// One nonzero slot is enough. Picks and cash do not count, so a side that gives nothing else is
// passed over by the deadline test.
bool side_gives_players(const TRADE &trade, int side)
{
    for (int slot = 0; slot < TRADE::OFFERED_PLAYER_SLOTS; ++slot)
        if (trade.players[side][slot] != 0)
            return true;
    return false;
}

// Whether a side giving players belongs to a league past its deadline
// whose waiver period is (waiver_period) or is not (!waiver_period) set.
bool side_past_deadline(const TRADE &trade, bool waiver_period)
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return false;
    const TEAM *teams[TRADE::SIDE_COUNT];
    // Both teams must be found before either side is judged, so a missing team gives false
    // whichever value waiver_period has.
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        teams[side] = team_of(*database, trade.side_team_id(side));
        if (!teams[side])
            return false;
    }
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        if (!side_gives_players(trade, side))
            continue;
        const LEAGUE *league = execute_league_of(*database, teams[side]);
        // The comparison splits leagues past the deadline between the two callers. With a waiver
        // period of 3 the league matches waiver_period true, and with 0 it matches false, so one
        // league cannot satisfy both tests. A match on either side settles the trade.
        if (league && league->trading_deadline && (league->rules_waiver_period_length > 0) == waiver_period)
            return true;
    }
    return false;
}

int position_code(const PLAYER &player)
{
    // Position 1 is replaced by the player's role, so the description can be more exact: position
    // 1 with role 12 gives 12, while position 6 stays 6 whatever the role.
    return player.position == 1 ? player.role : player.position;
}

std::string labelled_link(const PLAYER &player)
{
    return std::string(roster_position_abbreviation(player).c_str()) + " " + player.get_html_link().c_str();
}

std::string team_link(const TEAM *team)
{
    return team ? team->get_html_link(true).c_str() : "";
}

// What the texts may name and the transfer moves: picks between teams of
// one league with the amateur draft, cash in a league with finances.
struct SIDE_RULES {
    bool picks = false;
    bool cash = false;
};

// The giving team's league decides for the side, and without one both flags stay false.
// transfer_side and history_items both ask here, so the history names picks and cash under the
// same conditions as the transfer moves them.
SIDE_RULES rules_of(const DATABASE &database, const TRADE &trade, int side)
{
    const TEAM *giving = team_of(database, trade.side_team_id(side));
    const TEAM *receiving = team_of(database, trade.side_team_id(1 - side));
    const LEAGUE *league = execute_league_of(database, giving);
    SIDE_RULES rules;
    if (!league)
        return rules;
    rules.picks = receiving && giving->league_id == receiving->league_id && league->rules_amateur_draft;
    rules.cash = trade.cash[side] > 0 && league->rules_financials;
    return rules;
}

// The noun must bring its own leading space, because nothing is put between it and the ordinal.
std::string pick_text(int32_t round, const char *noun)
{
    return std::string("a ") + get_ordinal_text(round).c_str() + noun;
}

// "A, B, C" becomes "A, B and C"; commas inside money amounts follow a digit
// and stay.
void join_last_with_and(std::string &text)
{
    // Scans from the back and stops at index 1, so text[i - 1] stays within the string and texts
    // of zero or one character are left alone. In "A, B, $1,000 in cash" the comma inside the
    // amount follows a digit and is skipped. The one after B becomes " and", and the space already
    // behind it separates the words: "A, B and $1,000 in cash".
    for (size_t i = text.size(); i-- > 1;)
        if (text[i] == ',' && !(text[i - 1] >= '0' && text[i - 1] <= '9')) {
            text.replace(i, 1, " and");
            return;
        }
}

void add_team_line(TEAM *team, const std::string &line)
{
    team->add_transaction_line(line.c_str(), true, false);
}

// One player's move from the giving side's team to the receiving team.
// The receiving text gets his description unless he had no team.
void move_player(DATABASE &database, const TRADE &trade, int side, PLAYER *player, TEAM *giving, TEAM *receiving,
                 std::vector<std::string> &received)
{
    // A player without a team leaves here: he is not signed by the receiving team and gets no
    // item, history entry or league transaction.
    if (player->team_id == 0) {
        giving->release_player(player, true, false);
        return;
    }
    // The level comes from the team that holds the player now, which need not be the giving team
    // itself. Levels 2 to 6 add "minor league" to his description.
    const TEAM *current = team_of(database, player->team_id);
    std::string item = std::to_string(player->age) + "-year-old ";
    if (current && current->level >= 2 && current->level <= 6)
        item += "minor league ";
    item += get_position_player_text(false, position_code(*player), false).c_str();
    item += " ";
    item += player->get_html_link().c_str();
    received.push_back(item);

    // Membership of the 40-man roster, the active flag and both interest values are read before
    // the release, while the player still belongs to his old team. Reading them later would
    // describe him after the move.
    bool on_40_man = false;
    for (int32_t id : giving->roster_40_man)
        on_40_man = on_40_man || id == player->player_id;
    const uint8_t must_be_active = player->must_be_active;
    const int interest_before = player->get_interest_in_team(player->team_id, false);
    const int interest_after = player->get_interest_in_team(receiving->team_id, false);
    // The loss is noted on the team that holds the player, looked up again by his own team id, and
    // this must come before the release below.
    if (TEAM *holder = team_of(database, player->team_id)) {
        holder->players_lost_text.append("Lost ");
        holder->players_lost_text.append(roster_position_abbreviation(*player));
        holder->players_lost_text.append(" ");
        holder->players_lost_text.append(player->get_link_tag(false));
        holder->players_lost_text.append(" (Trade).\n");
    }
    // The release comes first, so that the receiving team signs a player who has left his old one.
    // Between these two calls he is in transit, which is why roster room is checked before any
    // transfer starts.
    giving->release_player(player, false, true);
    receiving->sign_free_agent(player, nullptr, 0, must_be_active != 0, false, false, true);
    // Written back after the signing, so the value he had before the trade holds whatever the
    // signing did to it.
    player->must_be_active = must_be_active;

    // Equal interest in both teams adds no event.
    if (interest_before < interest_after)
        player->add_player_event(EVENT_HAPPIER_AFTER_TRADE);
    else if (interest_before > interest_after)
        player->add_player_event(EVENT_UNHAPPIER_AFTER_TRADE);
    // Needs both a major contract and a place on the giving team's 40-man roster before the trade.
    if (player->contract.is_major && on_40_man)
        player->must_be_on_40_man_roster = 1;
    player->was_traded = 1;
    player->add_history_entry(describe_trade_for_player(player->player_id, side, trade).c_str(), HISTORY_GENERAL);
    if (LEAGUE *league = execute_league_of(database, receiving)) {
        storyline_trigger_link.trigger_storyline_event(
            STORYLINE_TRIGGER_EVENT::PLAYER_TRADED, &database, league,
            storyline_subject(player, STORYLINE_DATA_OBJECT_TYPE::PLAYER),
            storyline_subject(receiving, STORYLINE_DATA_OBJECT_TYPE::TEAM),
            storyline_subject(giving, STORYLINE_DATA_OBJECT_TYPE::OTHER_TEAM));
        // Recorded in the receiving team's league only, with the receiving team first and the
        // giving team after the transaction code.
        league->add_transaction(player->player_id, receiving->team_id, TRANSACTION_TRADE, giving->team_id, "");
    }
}

// Everything side s gives, into the receiver's text; true when a player
// moved.
bool transfer_side(DATABASE &database, TRADE &trade, int side, std::string &received_text)
{
    TEAM *giving = team_of(database, trade.side_team_id(side));
    TEAM *receiving = team_of(database, trade.side_team_id(1 - side));
    if (!giving || !receiving)
        return false;
    const SIDE_RULES rules = rules_of(database, trade, side);
    std::vector<std::string> items;
    // Counts the entries of the trade, not the texts: a player who is not found or has no team
    // still raises it though he adds no item.
    int counted = 0;
    bool moved = false;
    for (int32_t player_id : trade.players[side]) {
        if (player_id == 0)
            continue;
        ++counted;
        PLAYER *player = database.get_player(player_id);
        if (!player)
            continue;
        // Must be read before move_player, which changes the player's team. A player who had no
        // team does not count as moved, so he alone does not start the roster work.
        moved = moved || player->team_id != 0;
        move_player(database, trade, side, player, giving, receiving, items);
    }
    LEAGUE *league = execute_league_of(database, giving);
    if (rules.picks)
        for (int32_t round : trade.draft_picks[side]) {
            if (round == 0)
                continue;
            ++counted;
            items.push_back(pick_text(round, " round draft pick"));
            // rules.picks is set only when the giving team has a league, so league is not null
            // here.
            ai_roster_moves_link.add_traded_pick(&league->first_year_player_draft, giving->team_id,
                                                 receiving->team_id, round, true);
        }
    if (rules.cash) {
        const int32_t amount = trade.cash[side];
        ++counted;
        items.push_back(std::string(database.format_money(amount).c_str()) + " in cash");
        // The same amount is booked four times: for 500,000 the giver's cash and its trade total
        // both fall by 500,000, and the receiver's two figures both rise by it.
        giving->finances.cash -= amount;
        giving->finances.cash_from_trades -= amount;
        receiving->finances.cash += amount;
        receiving->finances.cash_from_trades += amount;
    }
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : ", ") + item;
    // Keeps the sentences whole when a side gives nothing that can be named, as in "traded A to
    // the B, getting nothing in return".
    if (text.empty())
        text = "nothing";
    // With a single entry there is no list to join, so its text is not searched for a comma.
    if (counted > 1)
        join_last_with_and(text);
    received_text = text;
    return moved;
}

// The side's items in the history's forms, leaving out one player.
std::vector<std::string> history_items(const DATABASE &database, const TRADE &trade, int side, int32_t left_out)
{
    std::vector<std::string> items;
    for (int32_t player_id : trade.players[side]) {
        // Zero and negative ids are skipped, so passing 0 as left_out leaves nobody out.
        if (player_id <= 0 || player_id == left_out)
            continue;
        if (const PLAYER *player = database.get_player(player_id))
            items.push_back(labelled_link(*player));
    }
    const SIDE_RULES rules = rules_of(database, trade, side);
    if (rules.picks)
        for (int32_t round : trade.draft_picks[side])
            if (round != 0)
                items.push_back(pick_text(round, " draft pick"));
    if (rules.cash)
        items.push_back(database.format_money(trade.cash[side]).c_str());
    return items;
}

}   // namespace

bool trade_needs_waivers(const TRADE &trade)
{
    return side_past_deadline(trade, true);
}

bool trade_is_blocked_by_deadline(const TRADE &trade)
{
    // A trade already waiting for waivers was accepted earlier, so the deadline no longer blocks
    // it.
    return !trade.pending_waivers && side_past_deadline(trade, false);
}

bool execute_trade(TRADE *trade)
{
    DATABASE *database = get_loaded_database();
    if (!trade || !database)
        return false;
    // A team that could not take a player would leave him released by one
    // team and held by none: such a trade is refused before anything moves.
    if (!sides_have_roster_room(*trade)) {
        trade->deleted = 1;
        return false;
    }
    // Runs before the waiver branch, so competing trades are dropped even when this one still has
    // to wait.
    database->cancel_trades_sharing_players(*trade);
    if (trade_needs_waivers(*trade)) {
        for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
            TEAM *team = team_of(*database, trade->side_team_id(side));
            if (!team)
                continue;
            for (int32_t player_id : trade->players[side]) {
                PLAYER *player = player_id != 0 ? database->get_player(player_id) : nullptr;
                // Players already on waivers are not placed there a second time.
                if (player && !player->is_on_waivers)
                    team->place_on_waivers(player, false);
            }
        }
        // False here means not yet carried out: the trade stays open with this flag set, and
        // transfer_trade_assets can complete it later.
        trade->pending_waivers = 1;
        return false;
    }
    transfer_trade_assets(trade);
    return true;
}

void transfer_trade_assets(TRADE *trade)
{
    DATABASE *database = get_loaded_database();
    // These cases return without setting deleted, unlike the roster-room refusal below, which
    // closes the trade.
    if (!trade || !database || (trade->team_a_id == 0 && trade->team_b_id == 0) || !trade->has_items())
        return;
    // Checked again although execute_trade has just done so, because a trade that waited for
    // waivers can arrive here after the rosters have changed.
    if (!sides_have_roster_room(*trade)) {
        // Called the waivers cleared: the players come off them and stay.
        if (trade->pending_waivers)
            for (const auto &side : trade->players)
                for (int32_t player_id : side)
                    if (PLAYER *player = player_id != 0 ? database->get_player(player_id) : nullptr)
                        player->clear_waiver_status();
        trade->deleted = 1;
        return;
    }
    TEAM *first = team_of(*database, trade->team_a_id);
    TEAM *second = team_of(*database, trade->team_b_id);
    std::string received[TRADE::SIDE_COUNT];   // what each side's team receives
    bool moved = false;
    // What side 0 gives is written to received[1], and the reverse. The call must stay left of the
    // ||: with moved first, a player moved by side 0 would short-circuit it and side 1 would never
    // be transferred.
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
        moved = transfer_side(*database, *trade, side, received[1 - side]) || moved;

    ai_news_link.send_trade_news_message(trade);
    // Roster work waits until both sides have been transferred, so it sees the final rosters.
    // Trades of only picks and cash skip it.
    if (moved)
        for (TEAM *team : {first, second})
            if (team)
                manage_roster(team, team->human_team != 0, false, false);

    if (first && second) {
        const std::string line = "The " + team_link(first) + " traded " + received[1] + " to the " + team_link(second)
                                 + ", getting " + received[0] + " in return.";
        LEAGUE *league = execute_league_of(*database, first);
        LEAGUE *other = execute_league_of(*database, second);
        // Two teams of one league would otherwise get the line twice, so the second entry becomes
        // null when the leagues are the same.
        for (LEAGUE *target : {league, other != league ? other : nullptr})
            if (target) {
                target->add_transactions_txt_line(line.c_str());
                target->add_all_transactions_txt_line(line.c_str());
            }
        // During a mass update the teams' own lines are left out, while the league lines above are
        // still written.
        if (!database->mass_update_in_progress) {
            add_team_line(first, "Traded " + received[1] + " to the " + team_link(second) + ", getting " + received[0]
                                     + " in return.");
            add_team_line(second, "Traded " + received[0] + " to the " + team_link(first) + ", getting "
                                      + received[1] + " in return.");
        }
    }
    trade->deleted = 1;
}

std::string describe_trade_for_player(int32_t player_id, int side, const TRADE &trade)
{
    const DATABASE *database = get_loaded_database();
    if (!database || side < 0 || side >= TRADE::SIDE_COUNT)
        return {};
    const int other = 1 - side;
    std::string text = "Was traded by the " + team_link(team_of(*database, trade.side_team_id(side))) + " to the "
                       + team_link(team_of(*database, trade.side_team_id(other)));
    const std::vector<std::string> along = history_items(*database, trade, side, player_id);
    // The first companion is introduced by ", along with " and later ones by ", ". The comma added
    // after the loop closes the phrase: "to the B, along with C, D, in exchange for E." A player
    // traded alone gets neither.
    for (size_t i = 0; i < along.size(); ++i)
        text += (i == 0 ? ", along with " : ", ") + along[i];
    if (!along.empty())
        text += ",";
    text += " in exchange for ";
    const std::vector<std::string> exchange = history_items(*database, trade, other, 0);
    for (size_t i = 0; i < exchange.size(); ++i)
        text += (i == 0 ? "" : ", ") + exchange[i];
    return text + ".";
}
