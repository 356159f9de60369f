// league_daily_passes.cpp - the league passes of every day: waiver claims and
// the trades that wait for waivers, the computer managers' signing and staff
// passes in random team order, the trade search and the answering and expiry
// of trade proposals.
#include "model/leagues/league.h"
#include "model/leagues/daily_league_passes.h"
#include "model/leagues/draft.h"

#include <optional>

#include "app/app_state.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/trade.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t LEAGUE_TRANSACTION_WAIVER_CLAIM = 2;
constexpr int TRADE_OFFER_STEPS = 7;
constexpr int WINTER_MEETING_ROUNDS = 7;
constexpr int ANSWER_AT_ONCE_DAYS = 14;   // before the deadline
constexpr int PROPOSAL_LIFETIME_DAYS = 14;


TEAM *daily_passes_find_team(int32_t team_id)
{
    DATABASE *loaded = app_state.database;
    TEAM *team = loaded ? loaded->get_team(team_id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

bool daily_passes_is_human_run(const TEAM *team) { return team && team->human_team && team->human_id > 0; }

// Every team of the list once, each time the one at a random place of what
// is left: the same order for one seed.
template <typename VISIT> void visit_in_random_order(const PTRARRAY &teams, VISIT visit)
{
    PTRARRAY left;
    for (int32_t i = 0; i < teams.count(); ++i)
        left.add(teams.get(i));
    while (left.count() > 0) {
        const int32_t k = get_random_number(left.count());
        TEAM *team = left.get_as<TEAM>(k - 1);
        left.remove(k - 1);
        visit(team);
    }
}

void execute_claim(LEAGUE &league, PLAYER *player)
{
    const int32_t from_team_id = player->team_id;
    TEAM *from = daily_passes_find_team(from_team_id);
    if (from && from->parent_team_id != 0)
        if (TEAM *parent = daily_passes_find_team(from->parent_team_id))
            from = parent;
    TEAM *claiming = daily_passes_find_team(player->claimed_team_id);
    if (!from || !claiming)
        return;
    from->release_player(player, false, true);
    claiming->sign_free_agent(player, nullptr, 0, false, false, true, false);
    // No contract at all keeps the record's default is_major 1: only a
    // major-league contract he still holds binds him to the 40-man roster.
    if (player->contract.is_major && player->contract.years > 0)
        player->must_be_on_40_man_roster = 1;

    const VOND_STRING who = [&] {
        VOND_STRING text(roster_position_abbreviation(*player));
        text.append(" ");
        text.append(player->get_html_link());
        return text;
    }();
    VOND_STRING line(who);
    line.append(" was claimed off waivers by ");
    line.append(claiming->get_html_link(false));
    line.append(".");
    from->add_transaction_line(line.c_str(), true, false);
    line.set(who.c_str());
    line.append(" was claimed off waivers from ");
    line.append(from->get_html_link(false));
    line.append(".");
    claiming->add_transaction_line(line.c_str(), true, false);

    // Straight to the league's files, also while importing, and into no day
    // buffer.
    line.set(claiming->get_html_link(true).c_str());
    line.append(": Claimed ");
    line.append(who);
    line.append(" off waivers from ");
    line.append(from->get_html_link(false));
    line.append(".");
    if (from_team_id == from->team_id)
        league.add_transactions_txt_line(line.c_str());
    league.add_all_transactions_txt_line(line.c_str());

    VOND_STRING history("Got claimed off waivers by ");
    history.append(claiming->get_html_link(false));
    history.append(" while with ");
    history.append(from->get_html_link(false));
    history.append(".");
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);

    if (daily_passes_is_human_run(from))
        news_passes_link.send_claim_executed_message(from, claiming, player);
    if (daily_passes_is_human_run(claiming))
        news_passes_link.send_claim_finished_message(from, claiming, player);
    using TYPE = STORYLINE_DATA_OBJECT_TYPE;
    storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::PLAYER_CLAIMED_OFF_WAIVERS, app_state.database,
                                                   &league, storyline_subject(player, TYPE::PLAYER),
                                                   storyline_subject(claiming, TYPE::TEAM),
                                                   storyline_subject(from, TYPE::OTHER_TEAM));
    league.add_transaction(player->player_id, player->organization_id, LEAGUE_TRANSACTION_WAIVER_CLAIM,
                           player->last_organization_id, "");
}

enum class WAIVER_STATE { CLEARED, WAITING, FAILED };

WAIVER_STATE waiver_state_of(const TRADE &trade)
{
    bool waiting = false;
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
        for (int32_t id : trade.players[side]) {
            const PLAYER *player = id != 0 ? app_state.database->get_player(id) : nullptr;
            if (!player)
                continue;
            if (!player->is_on_waivers || player->claimed_team_id != 0
                || player->organization_id != trade.side_team_id(side))
                return WAIVER_STATE::FAILED;
            waiting = waiting || player->days_on_waivers_left > 0;
        }
    return waiting ? WAIVER_STATE::WAITING : WAIVER_STATE::CLEARED;
}

void cancel_waiver_trade(TRADE &trade)
{
    trade.deleted = 1;
    for (const auto &side : trade.players)
        for (int32_t id : side)
            if (PLAYER *player = id != 0 ? app_state.database->get_player(id) : nullptr) {
                player->is_on_waivers = 0;
                player->claimed_team_id = 0;
                player->days_on_waivers_left = 0;
                player->irrevocable_waivers = 0;
            }
}

bool plays_in(const TEAM *team, const LEAGUE &league) { return team && team->league_id == league.league_id; }

// Whole calendar days from one date to a later one, the times of day left out.
int days_from(const CALENDAR_DATE &from, const CALENDAR_DATE &to)
{
    CALENDAR_DATE start = from;
    CALENDAR_DATE end = to;
    start.hour = start.minute = start.second = 0;
    end.hour = end.minute = end.second = 0;
    return end.days_between(start);
}

} // namespace

void LEAGUE::process_waivers()
{
    waiver_wire.clear_elements();
    if (rules_waiver_period_length == 0)
        return;
    settle_waiver_trades();
    PTRARRAY teams;
    get_teams(&teams, true);
    // Until the wire is listed again below, its readers (the withdrawals,
    // their projections' look for the team's own claims, the claims
    // collected) all pass over a player nobody claimed, and nothing before
    // then claims one (only TEAM::claim_off_waivers does, in the claims
    // pass): so the wire holds the claimed alone, in the same order, and
    // each team's walk is a few players instead of every waived one.
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->get_organization_roster();
        for (int32_t p = 0; p < team->players.count(); ++p)
            if (PLAYER *player = team->players.get_as<PLAYER>(p); player->is_on_waivers && player->claimed_team_id != 0)
                waiver_wire.add(player);
    }
    visit_in_random_order(teams, [](TEAM *team) { ai_passes_link.withdraw_claimed_waiver_players(team); });
    // The claims change the rosters, so the wire is walked as collected.
    PTRARRAY claims;
    for (int32_t i = 0; i < waiver_wire.count(); ++i)
        if (PLAYER *player = waiver_wire.get_as<PLAYER>(i);
            player->days_on_waivers_left == 0 && player->claimed_team_id > 0)
            claims.add(player);
    for (int32_t i = 0; i < claims.count(); ++i)
        if (PLAYER *player = claims.get_as<PLAYER>(i); player->claimed_team_id > 0 && player->is_on_waivers)
            execute_claim(*this, player);
    get_waiver_wire(&waiver_wire);
}

void LEAGUE::settle_waiver_trades()
{
    DATABASE *loaded = app_state.database;
    if (!loaded || !rules_trading || rules_waiver_period_length == 0)
        return;
    for (int32_t i = 0; i < loaded->trades.count(); ++i) {
        TRADE *trade = loaded->trades.get(i);
        if (!trade || !trade->pending_waivers || trade->deleted)
            continue;
        TEAM *first = daily_passes_find_team(trade->team_a_id);
        TEAM *second = daily_passes_find_team(trade->team_b_id);
        if (!plays_in(first, *this) && !plays_in(second, *this))
            continue;
        switch (waiver_state_of(*trade)) {
        case WAIVER_STATE::FAILED:
            cancel_waiver_trade(*trade);
            if (daily_passes_is_human_run(first))
                news_passes_link.send_waiver_trade_cancelled_message(first, second);
            if (daily_passes_is_human_run(second))
                news_passes_link.send_waiver_trade_cancelled_message(second, first);
            break;
        case WAIVER_STATE::CLEARED:
            if (daily_passes_is_human_run(first))
                news_passes_link.send_waiver_trade_completed_message(first, second);
            if (daily_passes_is_human_run(second))
                news_passes_link.send_waiver_trade_completed_message(second, first);
            ai_passes_link.transfer_trade_assets(trade);
            break;
        case WAIVER_STATE::WAITING:
            break;
        }
    }
}

namespace {

// The pass's free-agent list, none where no signing reads it (read: whether
// one does); the listing's writes into the free agents are made either way.
void list_for_signings(LEAGUE &league, bool read)
{
    if (read) {
        league.get_free_agents(&league.free_agent_pool);
        return;
    }
    league.free_agent_pool.clear_elements();
    league.note_free_agents_unlisted();
}

} // namespace

void LEAGUE::list_free_agents_for_signings()
{
    list_for_signings(*this, free_agent_list_is_read());
}

void LEAGUE::run_signing_pass()
{
    if (feeder_for_league_id != 0)
        return;
    // Asked once for both listings: the pass moves no team or league, and
    // the answer reads only where they lie.
    const bool list_is_read = free_agent_list_is_read();
    list_for_signings(*this, list_is_read);
    PTRARRAY teams;
    get_teams(&teams, true);
    bool visits_top_level = false;
    for (int32_t i = 0; i < teams.count() && !visits_top_level; ++i)
        visits_top_level = teams.get_as<TEAM>(i)->parent_team_id == 0;
    const bool outside_season = league_state == LEAGUE_STATE_PRESEASON || league_state == LEAGUE_STATE_SPRING_TRAINING
                                || league_state == LEAGUE_STATE_OFFSEASON;
    visit_in_random_order(teams, [outside_season](TEAM *team) {
        const bool top_level = team->parent_team_id == 0;
        bool signed_any = false;
        if (top_level)
            signed_any = ai_passes_link.sign_free_agents(team, 0);
        if (outside_season && ai_passes_link.sign_offseason_free_agents(team))
            signed_any = true;
        if (!top_level && signed_any)
            ai_roster_moves_link.manage_roster(team, true, 0, 0);
        if (top_level) {
            if (ai_passes_link.sign_minor_league_free_agents(team))
                signed_any = true;
            if (team->sign_minor_league_discoveries() || signed_any)
                ai_roster_moves_link.manage_roster(team, true, 0, 0);
        }
        if (get_random_in_range(1, 5) == 1)
            ai_passes_link.offer_contracts_to_own_players(team, 0, 0);
    });
    // The pass signs and makes offers for top-level teams only (an
    // affiliate signs through its organisation's top team): one that visits
    // none moves nothing the listing reads, and listing again would leave
    // the list and the free agents as the first listing left them. Most
    // minor leagues' passes are such.
    if (visits_top_level)
        list_for_signings(*this, list_is_read);
}

void LEAGUE::run_staff_pass()
{
    const DATABASE *loaded = app_state.database;
    if (!loaded || !loaded->world || (!loaded->world->use_scouts && !loaded->world->use_coaches))
        return;
    // The free coaches are listed by the pass's market, when a team first
    // needs it: most days no team has a vacancy, and nobody is listed.
    ai_passes_link.set_staff_pass_league(this);
    PTRARRAY teams;
    get_teams(&teams, true);
    visit_in_random_order(teams, [](TEAM *team) {
        ai_passes_link.review_staff_dismissals(team);
        ai_passes_link.fill_staff_vacancies(team);
    });
    ai_passes_link.set_staff_pass_league(nullptr);
}

int LEAGUE::count_trade_search_rounds() const
{
    const int32_t d = days_until_deadline;
    int rounds = 0;
    if (d == 0)
        rounds = 30;
    else if (d == 1)
        rounds = 25;
    else if (d == 2)
        rounds = 15;
    else if (d >= 3 && d <= 5)
        rounds = 10;
    else if (d == 6)
        rounds = 5;
    else if (d == 7)
        rounds = 3;
    else if (d >= 8 && d <= 29)
        rounds = 2;
    else if (d >= 30 && d <= 59)
        rounds = get_random_in_range(1, 3) == 1 ? 1 : 0;
    else
        rounds = get_random_in_range(1, 2) - 1;
    if (winter_meetings)
        rounds += WINTER_MEETING_ROUNDS;
    if (trading_deadline && league_state != LEAGUE_STATE_OFFSEASON && get_random_in_range(1, 3) != 1)
        rounds = 0;
    return rounds;
}

void LEAGUE::run_computer_trades()
{
    DATABASE *loaded = app_state.database;
    if (!loaded || !loaded->world || !rules_trading)
        return;
    const CALENDAR_DATE &today = loaded->world->current_date;
    days_until_deadline = -1;
    if (!trading_deadline && trade_deadline_date.is_set() && today.is_before_or_same_day(trade_deadline_date))
        days_until_deadline = days_from(today, trade_deadline_date);
    const int32_t d = days_until_deadline;

    if (league_state != LEAGUE_STATE_PLAYOFFS && (!trading_deadline || rules_waiver_period_length > 0)) {
        const int rounds = count_trade_search_rounds();
        AI_TRADE_SEARCH search;
        search.values_only = rounds == 0;
        // The deadline day is the busiest trading day of the season, so the
        // search runs then too.
        if (ai_passes_link.init_ai_trade_search(&search, league_id))
            for (int round = 0; round < rounds; ++round)
                for (int step = 1; step <= TRADE_OFFER_STEPS; ++step)
                    ai_passes_link.run_offer_step(&search, step);
        ai_passes_link.free_ai_trade_search(&search);
    }

    for (int32_t i = 0; i < loaded->trades.count(); ++i) {
        TRADE *trade = loaded->trades.get(i);
        if (!trade || trade->deleted)
            continue;
        if (trade->offered && !trade->answered) {
            TEAM *proposing = daily_passes_find_team(trade->team_a_id);
            TEAM *receiving = daily_passes_find_team(trade->team_b_id);
            if (!ai_passes_link.trade_is_valid(trade)) {
                trade->deleted = 1;
            } else if (receiving && !daily_passes_is_human_run(receiving)) {
                bool test = false;
                if (plays_in(proposing, *this)) {
                    ++trade->days_pending;
                    test = true;
                } else {
                    test = plays_in(receiving, *this);
                }
                if (test && ((d >= 0 && d <= ANSWER_AT_ONCE_DAYS) || trade->days_pending >= trade->count_items() / 2)) {
                    trade->answered = 1;
                    const int answer = ai_passes_link.evaluate_trade(trade, 1);
                    trade->accepted = answer >= 0 ? 1 : 0;
                    if (daily_passes_is_human_run(proposing))
                        news_passes_link.send_trade_proposal_reaction_message(proposing, receiving, trade, answer);
                    else if (answer >= 0)
                        ai_passes_link.execute_trade(trade);
                    else
                        trade->deleted = 1;
                }
            }
        }
        if (!trade->deleted && !trade->answered) {
            if ((trade->date.is_set() && days_from(trade->date, today) > PROPOSAL_LIFETIME_DAYS)
                || ai_passes_link.trade_is_blocked_by_deadline(trade))
                trade->deleted = 1;
        }
    }
}

bool LEAGUE::is_trade_deadline_near() const
{
    const DATABASE *loaded = app_state.database;
    if (trading_deadline || !rules_trading || !loaded || !loaded->world || !trade_deadline_date.is_set())
        return false;
    const CALENDAR_DATE &today = loaded->world->current_date;
    if (!today.is_before_or_same_day(trade_deadline_date))
        return false;
    return days_from(today, trade_deadline_date) <= 7;
}

void LEAGUE::run_team_roster_ai(bool respect_human_control)
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        ai_roster_moves_link.manage_roster(teams.get_as<TEAM>(i), respect_human_control, 0, 0);
}

namespace {

bool takes_part_today(const LEAGUE *league)
{
    return league && !league->league_inactive && league->next_draft_type != DRAFT_TYPE_INAUGURAL;
}

} // namespace

void run_daily_league_passes(WORLD *world)
{
    if (!world)
        return;
    // The claims, signings and staff moves value players through the main
    // league; no pass of the day adds, deletes or re-levels a league.
    const std::optional<DATABASE::MAIN_LEAGUE_HELD> main_league =
        world->database ? std::optional<DATABASE::MAIN_LEAGUE_HELD>(std::in_place, *world->database)
                        : std::nullopt;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        LEAGUE *league = world->leagues.get(i);
        if (!takes_part_today(league))
            continue;
        league->update_standings(true, true);
        league->process_waivers();
        league->run_signing_pass();
        league->run_staff_pass();
        league->sign_team_draft_picks();
        league->check_owner_successions();
    }
}

void run_daily_league_trades(WORLD *world)
{
    if (!world)
        return;
    // As in the passes above: the trade search values players and changes
    // no league.
    const std::optional<DATABASE::MAIN_LEAGUE_HELD> main_league =
        world->database ? std::optional<DATABASE::MAIN_LEAGUE_HELD>(std::in_place, *world->database)
                        : std::nullopt;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i); takes_part_today(league))
            league->run_computer_trades();
}
