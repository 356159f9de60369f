// offseason_views.cpp - the offseason views' lists and texts.
#include "pages/transactions/offseason_views.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/leagues/league.h"
#include "model/leagues/league_trans.h"
#include "model/leagues/season_events.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/transactions/free_agent_demands.h"
#include "platform/ptr_array.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// Gathers from the database what the offseason pages show and words it; nothing is drawn here. The
// list functions walk rosters, messages or the transaction log, drop what doesn't qualify and
// return pointers, so a result is good only while those objects live. find_team_offseason_moves
// sorts log entries through is_gain_of and is_loss_of and labels them with offseason_via_text. The
// remaining functions turn a figure, a record or a code into text.
constexpr int32_t TRANSACTION_AND_CONTRACT_NEWS = 2021;

// The log's kinds the summary weighs.
enum OFFSEASON_MOVE_KIND : uint8_t {
    // These are compared with trans_type, so the numbers must stay as they are. 3 has no name
    // here: an entry of that kind counts as neither gain nor loss.
    MOVE_FREE_AGENT_SIGNING = 0,
    MOVE_TRADE = 1,
    MOVE_WAIVER_CLAIM = 2,
    MOVE_RULE5_DRAFT = 4,
    MOVE_EXPANSION_DRAFT = 5,
    MOVE_RETIREMENT = 6,
    MOVE_RELEASE = 7,
    MOVE_FREE_AGENCY = 8,
};

// The kinds in which one entry speaks for two teams: team_id receives the player, other_team_id
// gives him up. A trade with team_id 5 and other_team_id 9 is a gain for 5 and a loss for 9.
bool moves_between_teams(uint8_t kind)
{
    return kind == MOVE_TRADE || kind == MOVE_WAIVER_CLAIM || kind == MOVE_RULE5_DRAFT || kind == MOVE_EXPANSION_DRAFT;
}

bool is_gain_of(const LEAGUE_TRANS &entry, int32_t team_id)
{
    return entry.team_id == team_id && (entry.trans_type == MOVE_FREE_AGENT_SIGNING || moves_between_teams(entry.trans_type));
}

// Retirement, release and free agency count as a loss without a look at the entry's team, so the
// caller must pass entries already picked for team_id.
bool is_loss_of(const LEAGUE_TRANS &entry, int32_t team_id)
{
    if (entry.trans_type == MOVE_RETIREMENT || entry.trans_type == MOVE_RELEASE || entry.trans_type == MOVE_FREE_AGENCY)
        return true;
    return moves_between_teams(entry.trans_type) && entry.other_team_id == team_id;
}

std::string record_text(int wins, int losses, double percentage)
{
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + double_to_string(percentage, 3).c_str();
}

}   // namespace

// Lists players whose contracts run out while the filing event is pending, or else the league's
// current free agents. In both cases the demand for team_id is stored on every player first,
// because the sort goes by it. The result is not cut to a number here.
OFFSEASON_MARKET find_offseason_market(LEAGUE &league, const WORLD &world, int32_t team_id)
{
    OFFSEASON_MARKET market;
    market.upcoming = world.has_pending_league_event(LE_FREE_AGENCY_FILING, 0, 0);
    PTRARRAY list;
    if (market.upcoming) {
        const LEAGUE_EVENT *filing = world.find_league_event(league.league_id, LE_FREE_AGENCY_FILING);
        // Another league's players file first: this one has no date yet.
        market.introduction =
            filing ? std::string("Eligible players will file for free agency on ")
                         + format_date(filing->start_date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr)
                         + ". Until then, here is the list of the best potential free agents."
                   : std::string("Eligible players will file for free agency soon. Until then, here is the list "
                                 "of the best potential free agents.");
        PTRARRAY teams;
        league.get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            if (!team)
                continue;
            team->get_organization_roster();
            for (int32_t i = 0; i < team->players.count(); ++i) {
                PLAYER *player = team->players.get_as<PLAYER>(i);
                // current_year counts from 0, so a contract of 3 years is in its last at
                // current_year 2, as 3 - 2 = 1. An extension already agreed rules the player out.
                if (player && player->contract_extension.years == 0
                    && player->contract.years - player->contract.current_year == 1
                    && league.is_free_agent_at_season_end(player->player_id))
                    list.add(player);
            }
        }
    } else {
        market.introduction = "Here is the list of the top 25 current free agents, sorted by rumored contract demand.";
        league.get_free_agents(&list);
    }
    for (int32_t i = 0; i < list.count(); ++i)
        store_free_agent_demand(list.get_as<PLAYER>(i), team_id);
    list.sort(compare_players_by_demand, 0);
    for (int32_t i = 0; i < list.count(); ++i)
        market.candidates.push_back(list.get_as<PLAYER>(i));
    return market;
}

// any_news may be null. It is cleared first, so an early return leaves it false, and set before
// the date test, so it stays true when the league has articles but all are too old. An article
// exactly OFFSEASON_NEWS_DAYS old is out.
std::vector<MAIL_MESSAGE *> recent_transaction_news(const DATABASE &database, int32_t league_id, bool *any_news)
{
    std::vector<MAIL_MESSAGE *> news;
    if (any_news)
        *any_news = false;
    if (!database.world)
        return news;
    PTRARRAY list;
    get_league_messages(database, TRANSACTION_AND_CONTRACT_NEWS, &list, league_id);
    if (any_news)
        *any_news = list.count() > 0;
    const CALENDAR_DATE &today = database.world->current_date;
    for (int32_t i = 0; i < list.count(); ++i) {
        MAIL_MESSAGE *message = list.get_as<MAIL_MESSAGE>(i);
        if (!message || today.days_between(message->date) >= OFFSEASON_NEWS_DAYS)
            continue;
        if (!message->subject || !message->body)
            message->load_text();
        news.push_back(message);
    }
    return news;
}

// Runs from the end of the log, so later entries come first. Old entries are skipped rather than
// ending the loop, so the log need not be in date order. Each entry returned has a player and a
// team that can be found and a contract of at least one year.
std::vector<const LEAGUE_TRANS *> recent_signings(const DATABASE &database, const LEAGUE &league)
{
    std::vector<const LEAGUE_TRANS *> signings;
    if (!database.world)
        return signings;
    const CALENDAR_DATE &today = database.world->current_date;
    for (int32_t i = league.transactions.count() - 1; i >= 0; --i) {
        const LEAGUE_TRANS *entry = league.transactions.get(i);
        if (!entry || today.days_between(entry->date) >= OFFSEASON_SIGNING_DAYS)
            continue;
        const PLAYER *player = database.get_player(entry->player_id);
        if (player && database.get_team(entry->team_id) && player->contract.years > 0)
            signings.push_back(entry);
    }
    return signings;
}

// Whole-number division: 10,000,000 over 3 years gives 3,333,333. A contract without years gives 0
// instead of a division by zero.
int32_t contract_annual_value(const PLAYER_CONTRACT &contract)
{
    return contract.years > 0 ? contract.get_total_value() / contract.years : 0;
}

std::string offseason_via_text(const DATABASE &database, const LEAGUE_TRANS &entry, bool gain)
{
    const auto with_team = [&](const char *what, int32_t team_id) {
        return std::string(what) + " (" + database.get_team_abbr(team_id).c_str() + ")";
    };
    // The team named is the opposite side: for a gain the one that gave the player up, for a loss
    // the one that got him.
    const int32_t other = gain ? entry.other_team_id : entry.team_id;
    switch (entry.trans_type) {
    case MOVE_FREE_AGENT_SIGNING: return gain ? "FA signing" : "";
    case MOVE_TRADE: return with_team("Trade", other);
    case MOVE_WAIVER_CLAIM: return with_team("Waiver pick", other);
    case MOVE_RULE5_DRAFT: return with_team("Rule 5 Draft", other);
    case MOVE_EXPANSION_DRAFT: return with_team("Expansion draft", other);
    case MOVE_RETIREMENT: return gain ? "" : "Retired";
    case MOVE_RELEASE: return gain ? "" : "Released";
    case MOVE_FREE_AGENCY: return gain ? "" : "Free agency";
    default: return "";
    }
}

// An entry counts once, as a gain if it fits both ways. A player who came and left by separate
// entries is in both lists, and his WAR in both totals. Without a world or league the result is
// empty.
TEAM_OFFSEASON_MOVES find_team_offseason_moves(const DATABASE &database, const TEAM &team)
{
    TEAM_OFFSEASON_MOVES moves;
    const LEAGUE *league = database.get_league(team.league_id);
    if (!database.world || !league)
        return moves;
    // With season_year 2030 the WAR is that of 2030 in the offseason and of 2029 in any other
    // state.
    const int32_t year = league->league_state == LEAGUE_STATE_OFFSEASON ? league->season_year : league->season_year - 1;
    const uint8_t level = league->league_level;
    PTRARRAY entries;
    database.world->get_team_offseason_transactions(&entries, team.team_id);
    for (int32_t i = entries.count() - 1; i >= 0; --i) {
        const LEAGUE_TRANS *entry = entries.get_as<LEAGUE_TRANS>(i);
        PLAYER *player = entry ? database.get_player(entry->player_id) : nullptr;
        if (!player)
            continue;
        const bool gain = is_gain_of(*entry, team.team_id), loss = is_loss_of(*entry, team.team_id);
        if (!gain && !loss)
            continue;
        OFFSEASON_MOVE move;
        move.player = player;
        move.war = player->position == POSITION_PITCHER ? player->calc_pitching_war(year, 0, level, 0, ANY_SUB_LEAGUE)
                                                        : player->calc_batting_war(year, 0, level, 0, ANY_SUB_LEAGUE);
        move.via = offseason_via_text(database, *entry, gain);
        if (gain) {
            moves.added_war += move.war;
            moves.added.push_back(move);
        } else {
            moves.lost_war += move.war;
            moves.lost.push_back(move);
        }
    }
    return moves;
}

std::string war_text(double war)
{
    // 1.26 becomes 13 tenths and reads 1.3. For -0.04 the rounding gives a negative zero, which
    // the test below replaces with plain 0.0 so that no minus sign shows.
    const double tenths = std::round(war * 10);
    return double_to_string(tenths == 0 ? 0.0 : tenths / 10, 1).c_str();
}

// A team with no wins on its current line shows last season's record from its history; if none is
// found, the current line is used.
std::string offseason_record_text(const DATABASE &database, const TEAM &team)
{
    if (team.w == 0) {
        const LEAGUE *league = database.get_league(team.league_id);
        if (const TEAM_HISTORY *last = league ? team.find_team_history(league->season_year - 1) : nullptr)
            return record_text(last->w, last->l, last->pct);
    }
    return record_text(team.w, team.l, team.pct);
}

// The position in the table is the code, so entries can't be reordered. These codes are not those
// of OFFSEASON_MOVE_KIND: Trade is 4 here and 1 there. Codes outside the table, negative ones
// included, give Unknown.
const char *historical_transaction_kind_text(int kind)
{
    static const char *const KINDS[] = {"Free Agent Signing",   "Granted Free Agency", "Obtained",
                                        "Returned",             "Trade",               "Trade Returned",
                                        "Expansion Draft Pick", "Released",            "Retired",
                                        "Waiver Pick",          "Returned Waiver Pick", "Rule 5 Draft Pick",
                                        "Returned Rule 5 Pick"};
    return kind >= 0 && kind < static_cast<int>(std::size(KINDS)) ? KINDS[kind] : "Unknown";
}

// Code 0 and codes outside 0 to 6 all give an empty text, so a caller can't tell them apart.
const char *historical_transaction_status_text(int status)
{
    static const char *const STATUSES[] = {"",
                                           "Executed OK",
                                           "Player not found",
                                           "Error destination team",
                                           "Error original team",
                                           "Error with execution",
                                           "Player already retired"};
    return status >= 0 && status < static_cast<int>(std::size(STATUSES)) ? STATUSES[status] : "";
}
