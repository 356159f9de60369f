// team_releases.cpp - a player leaves a team as a free agent: the release
// itself, what it costs the organization, the release with its texts and
// the Rule 5 return, the end of a contract, and the firing of a human
// general manager.
#include "model/teams/team.h"

#include <cmath>
#include <cstdint>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/people/history_lines.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"

namespace {

// Takes a player off his team, makes him a free agent and books what his contract still costs.
// release_from_organization is the full route: it charges get_release_cost to the parent club, or
// to the team itself when it has no parent, calls release_player, then writes the transaction and
// history texts. The cost must be read before release_player, which clears the contract it is
// computed from. make_free_agent follows a similar path with no charge and keeps the contract.
// fire_general_manager stands apart and detaches the human from the team.
constexpr int32_t RELEASES_EVENT_FREE_AGENCY_FILING = 17;
constexpr uint8_t TRANSACTION_RELEASED_INJURED = 6;
constexpr uint8_t TRANSACTION_RELEASED = 7;
constexpr uint8_t RELEASES_OPTION_TEAM = 2;
constexpr uint8_t RELEASES_OPTION_VESTING = 3;
constexpr int32_t INTERRUPT_GM_FIRED = 12;

DATABASE *releases_database() { return app_state.database; }

TEAM *releases_find_team(int32_t id)
{
    // Ids of 0 and below count as no team, so callers can pass an unset link and need only test
    // the result for null.
    return releases_database() && id > 0 ? releases_database()->get_team(id) : nullptr;
}

LEAGUE *releases_find_league(int32_t id) { return releases_database() ? releases_database()->get_league(id) : nullptr; }

// The league whose money rules hold: the parent league when there is one.
const LEAGUE *releases_rules_league(const TEAM &team)
{
    const LEAGUE *league = releases_find_league(team.league_id);
    if (league && league->parent_league_id != 0)
        if (const LEAGUE *parent = releases_find_league(league->parent_league_id))
            return parent;
    // A parent id that resolves to no league also ends up here, so the team's own league still
    // answers; the result is null only when that one is not found.
    return league;
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int64_t releases_round_half_away(double value) { return static_cast<int64_t>(std::llround(value)); }

// Each player of the list off the team, with his roster flags cleared
// unless the team is an All-Star team.
void take_off_lists(TEAM *team, PLAYER *player)
{
    // With both flags true the full roster and the 40-man list are cleared too, besides the active
    // and disabled lists, the lineups and the pitching staff.
    team->remove_player_from_lists(true, player->player_id, true);
    if (team->allstar_team)
        return;
    player->is_active = 0;
    player->is_on_secondary = 0;
    player->is_on_dl = 0;
    player->is_on_dl60 = 0;
}

// What is still owed of the current contract's years after this one.
int64_t later_years_owed(const PLAYER_CONTRACT &contract)
{
    int64_t owed = 0;
    // Starts one past current_year, as the caller handles the running year itself. Option slot 1
    // belongs to the last contract year and slot 0 to the one before it. With years 5,
    // current_year 2, salaries of 10 in years 3 and 4 and a team option with a buyout of 2 on the
    // last, the sum is 10 + 2 = 12.
    for (int year = contract.current_year + 1; year < contract.years && year < CONTRACT_MAX_YEARS; ++year) {
        if (year == contract.years - 1 && contract.option_type[1] == RELEASES_OPTION_TEAM)
            owed += contract.option_buyout[1];
        else if (year == contract.years - 2 && contract.option_type[0] == RELEASES_OPTION_TEAM)
            owed += contract.option_buyout[0];
        else
            owed += contract.salary[year];
    }
    return owed;
}

// A vesting year is not owed and a team option only by its buyout.
int64_t option_year_adjustment(const PLAYER_CONTRACT &contract, int year, int option)
{
    // Keeps a contract length beyond CONTRACT_MAX_YEARS from reading past the salary array.
    if (year < 0 || year >= CONTRACT_MAX_YEARS)
        return 0;
    if (contract.option_type[option] == RELEASES_OPTION_VESTING)
        return -contract.salary[year];
    // The result is a correction to a total that counts the full salary, not an amount of its own:
    // salary 8 with a buyout of 1 gives 1 - 8 = -7, which leaves the 1.
    if (contract.option_type[option] == RELEASES_OPTION_TEAM)
        return contract.option_buyout[option] - contract.salary[year];
    return 0;
}

int64_t extension_owed(const PLAYER_CONTRACT &extension)
{
    // release_player leaves is_major at 1 on a cleared extension, so that flag alone does not mean
    // there is one; the years must be tested as well.
    if (!extension.is_major || extension.years == 0)
        return 0;
    int64_t owed = extension.get_total_value();
    owed += option_year_adjustment(extension, extension.years - 1, 1);
    // Slot 0 is looked at from three years up. In a two-year extension the second-to-last year is
    // year 0, its first, and that one is counted without adjustment.
    if (extension.years > 2)
        owed += option_year_adjustment(extension, extension.years - 2, 0);
    return owed;
}

bool has_career_ending_injury(const PLAYER *player) { return player->injury_career_ending != 0; }

// The text in how brings its own leading space and line end, since entries are simply appended one
// after another to players_lost_text.
void append_lost_line(TEAM *team, PLAYER *player, const char *how)
{
    team->players_lost_text.append("Lost ");
    team->players_lost_text.append(roster_position_abbreviation(*player));
    team->players_lost_text.append(" ");
    team->players_lost_text.append(player->get_link_tag());
    team->players_lost_text.append(how);
}

// The Rule 5 pick goes back to the organization he was drafted from.
void return_rule5_pick(TEAM *team, PLAYER *player)
{
    // Taken before the release, so the lookup does not depend on what release_player leaves in the
    // player.
    const int32_t original_id = player->last_organization_id;
    team->finances.player_expenses += team->get_release_cost(player);
    // Frees him before the original organization signs him below. With react false the AI is not
    // called about the loss.
    team->release_player(player, true, false);
    TEAM *original = releases_find_team(original_id);
    VOND_STRING line("Released former Rule 5 draft pick ");
    line.append(roster_position_abbreviation(*player));
    line.append(" ");
    line.append(player->get_html_link());
    VOND_STRING rest(", returned to original Organization %n.");
    rest.replace_all("%n", releases_database()->get_team_name(original_id, true).c_str());
    line.append(rest);
    team->add_transaction_line(line.c_str(), true, true);
    // Without the original organization he simply stays a free agent: the release line is already
    // written, but there is no signing, no receiving line and no history entry.
    if (!original)
        return;
    original->sign_free_agent(player, nullptr, 0, false, false, true, false);
    VOND_STRING received("Received former Rule 5 draft pick ");
    received.append(roster_position_abbreviation(*player));
    received.append(" ");
    received.append(player->get_html_link());
    VOND_STRING from(" from the %n.");
    from.replace_all("%n", team->get_name_copy(true).c_str());
    received.append(from);
    original->add_transaction_line(received.c_str(), true, false);
    VOND_STRING history("Released by the ");
    history.append(team->get_html_link(true));
    history.append(" organization, returned to the ");
    history.append(original->get_name(true));
    history.append(".");
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);
}

} // namespace

void TEAM::release_player(PLAYER *player, bool clear_contract, bool react)
{
    if (!player)
        return;
    take_off_lists(this, player);
    // The player may belong to another team than the one releasing him. That team's lists are
    // cleared as well, or they would go on holding the id of a free agent.
    if (player->team_id != team_id)
        if (TEAM *holder = releases_find_team(player->team_id))
            take_off_lists(holder, player);
    // Tested while team_id still names this team, hence ahead of make_free_agent. A team with a
    // parent does not react, nor does one losing a player to a career-ending injury.
    if (react && parent_team_id == 0 && !has_career_ending_injury(player) && player->team_id == team_id) {
        ai_roster_moves_link.react_to_player_move(this, player, false, false);
        player->loss_reaction_done() = 1;
    }
    player->make_free_agent();
    player->withdraw_contract_offers();
    player->clear_events();
    player->rehab_days = 0;
    player->is_on_waivers = 0;
    player->designated_for_assignment = 0;
    player->designated_during_rehab = 0;
    player->days_on_waivers = 0;
    player->days_on_waivers_left = 0;
    player->days_on_dfa_left = 0;
    player->irrevocable_waivers = 0;
    player->was_traded = 0;
    player->trade_status = 0;
    player->playoff_eligible() = 0;
    player->playoff_replacement_eligible() = 0;
    // The transaction flags of his time on the team.
    player->just_signed = 0;
    player->newly_acquired = 0;
    player->new_signing_days = 0;
    player->cleared_irrevocable_waivers = 0;
    player->arbitration_offer = 0;

    const int role = player->determine_role(league_id);
    // Results above 10 are pitching roles: 11 gives position 1 and role 11. Lower results are
    // positions and are written only for a player who is not at position 1, so a pitcher who gets
    // no pitching role back keeps the position and role he had.
    if (role > 10) {
        player->position = 1;
        player->role = static_cast<uint8_t>(role);
    } else if (player->position != 1) {
        player->position = static_cast<uint8_t>(role);
    }
    // TEAM::make_free_agent stops here, which leaves the contract, the extension and the morale
    // values as they were.
    if (!clear_contract)
        return;
    player->draft_protected = 0;
    player->claimed_team_id = 0;
    player->contract.clear();
    // With is_major at 0, get_release_cost finds nothing to pay in the emptied contract.
    player->contract.is_major = 0;
    player->contract_extension.clear();
    player->contract_extension.is_major = 1;
    player->morale = 0;
    player->morale_player_role = 0;
    player->morale_team_performance = 0;
    player->morale_team_transactions = 0;
    player->morale_player_performance = 0;
    player->must_be_active = 0;
}

int32_t TEAM::get_release_cost(const PLAYER *player) const
{
    const LEAGUE *league = releases_rules_league(*this);
    if (!player || !league)
        return 0;
    int64_t cost = 0;
    const PLAYER_CONTRACT &contract = player->contract;
    const int year = contract.current_year;
    // A current_year past the salary array counts as salary 0, which skips the whole contract part
    // below and leaves the extension.
    const int32_t salary = year < CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
    if (contract.is_major && salary > 0) {
        const bool offseason = league->league_state == LEAGUE_STATE_OFFSEASON;
        const WORLD *world = releases_database() ? releases_database()->world.get() : nullptr;
        const bool filing_pending =
            offseason && world && world->has_pending_league_event(RELEASES_EVENT_FREE_AGENCY_FILING, league_id, 0);
        // Before the filing event a contract in its last year is about to run out by itself, so it
        // costs nothing: years 3 with current_year 2 leaves 1. A season_year later than the
        // league's does not count as expiring.
        const bool expiring = filing_pending && contract.season_year <= league->season_year
                              && contract.years - contract.current_year == 1;
        if (!expiring) {
            const int games = league->rules_schedule_games_per_team;
            // Without a schedule length the whole season is still ahead.
            const double left = games > 0 ? static_cast<double>(games - g) / games : 1.0;
            // With 162 games, g at 81 and a salary of 1,000,000, left is 0.5 and 500,000 is due.
            cost = releases_round_half_away(left * salary);
            // When g equals games the share above is 0, so this step brings in the year's full
            // salary once no filing is pending.
            if (offseason && !filing_pending)
                cost += salary;
            cost += later_years_owed(contract);
        }
    }
    cost += extension_owed(player->contract_extension);
    // cut_salary_owed is a percentage and applies to the extension too: 25 turns a cost of 400,000
    // into 100,000.
    if (league->reserve_clause_era)
        cost = releases_round_half_away(static_cast<double>(league->cut_salary_owed) * static_cast<double>(cost)
                                        / 100.0);
    // The sum is built in 64 bits and held to the 32-bit range here, so a huge contract gives the
    // largest value instead of wrapping around.
    if (cost > INT32_MAX)
        return INT32_MAX;
    return cost < INT32_MIN ? INT32_MIN : static_cast<int32_t>(cost);
}

void TEAM::release_from_organization(PLAYER *player, bool write_texts)
{
    if (!player)
        return;
    // Read now because the release takes him off the active roster, while the transaction line
    // that needs the answer is written afterwards.
    bool major = is_on_active_roster(player->player_id);
    // This route needs a team without a parent, a player who must stay active and a different last
    // organization. It writes its own texts, whatever write_texts says.
    if (parent_team_id == 0 && player->must_be_active && player->last_organization_id != team_id) {
        return_rule5_pick(this, player);
        return;
    }
    const bool career_ending = has_career_ending_injury(player);
    VOND_STRING text("Released ");
    text.append(roster_position_abbreviation(*player));
    text.append(" ");
    text.append(player->get_html_link());
    text.append(".");
    if (career_ending)
        text.append("(Career-ending injury)");

    // Null both for a team without a parent and for a parent id that is not found. In the second
    // case the release still goes through, with no charge and no line for the parent.
    TEAM *parent = parent_team_id != 0 ? releases_find_team(parent_team_id) : nullptr;
    if (parent_team_id != 0) {
        if (parent) {
            // The parent can hold him on its own lists, and release_player clears just this team's
            // and those of his team_id.
            take_off_lists(parent, player);
            const bool suspended = player->suspension_games > 0 && player->drug_suspensions > 0;
            // Nothing is charged for a career-ending injury, or when suspension games and drug
            // suspensions are both above zero.
            if (!career_ending && !suspended)
                parent->finances.player_expenses += parent->get_release_cost(player);
        }
        release_player(player, true, true);
        if (write_texts && parent)
            parent->add_transaction_line(text.c_str(), false, true);
        major = true;
    } else if (player->team_id != team_id) {
        // The holding team does the whole release with its own charge and texts, so this call adds
        // none. It does not pass him on again, as his team_id matches there. If that team is not
        // found, he is only taken off the lists here.
        if (TEAM *holder = releases_find_team(player->team_id))
            holder->release_from_organization(player, true);
        else
            take_off_lists(this, player);
        return;
    } else {
        if (!career_ending)
            finances.player_expenses += get_release_cost(player);
        release_player(player, true, true);
    }

    player->free_agent_type = 0;
    player->offered_arbitration = 0;
    if (write_texts)
        add_transaction_line(text.c_str(), major, true);
    clear_strategy_block(player);
    VOND_STRING history("Released by the ");
    if (parent_team_id != 0) {
        if (parent)
            history.append(parent->get_html_link(false));
        history.append(" organization");
    } else {
        history.append(get_html_link(true));
    }
    history.append(".");
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);
    // Written even when write_texts is false, unlike the transaction lines. The league's log below
    // also needs a team without a parent.
    append_lost_line(this, player, " (released).\n");
    if (write_texts && parent_team_id == 0)
        if (LEAGUE *league = releases_find_league(league_id))
            league->add_transaction(player->player_id, 0,
                                    career_ending ? TRANSACTION_RELEASED_INJURED : TRANSACTION_RELEASED, team_id,
                                    "");
}

void TEAM::make_free_agent(PLAYER *player, bool not_offered_arbitration)
{
    if (!player)
        return;
    const bool major = is_on_active_roster(player->player_id);
    // The contract is tested first, so a minor league contract gets its own text even when
    // not_offered_arbitration is set.
    const char *history = !player->contract.is_major ? "Became a minor league free agent."
                          : not_offered_arbitration   ? "Was not offered arbitration and became a free agent."
                                                      : "Became a free agent.";
    // Only the team he is on writes the entry, so handing him to the holding team further down
    // does not record it twice.
    if (player->team_id == team_id)
        player->add_history_entry(history, HISTORY_GENERAL);
    VOND_STRING text(roster_position_abbreviation(*player).c_str());
    text.append(" ");
    text.append(player->get_html_link());
    text.append(not_offered_arbitration ? " was not offered arbitration, becomes a free agent."
                                        : " becomes a free-agent.");
    if (parent_team_id != 0) {
        if (TEAM *parent = releases_find_team(parent_team_id)) {
            take_off_lists(parent, player);
            parent->add_transaction_line(text.c_str(), false, true);
        }
        // The react flag has no effect on this path, because release_player reacts only for a team
        // without a parent.
        release_player(player, false, true);
        add_transaction_line(text.c_str(), true, true);
        return;
    }
    if (player->team_id != team_id) {
        if (TEAM *holder = releases_find_team(player->team_id)) {
            holder->make_free_agent(player, false);
            return;
        }
    }
    // A player whose team is gone is released here as the team's own, so he
    // is not left on its lists.
    release_player(player, false, true);
    add_transaction_line(text.c_str(), major, true);
}

void TEAM::clear_manager_player_settings()
{
    ai_roster_moves_link.clear_strategies(this);
}

void TEAM::fire_general_manager()
{
    clear_manager_player_settings();
    DATABASE *main = releases_database();
    const WORLD *world = main ? main->world.get() : nullptr;
    // In an online league the player strategies are cleared all the same, but the human keeps the
    // job and human_id stays set.
    if (world && world->online_league)
        return;
    if (HUMAN_MANAGER *human = main && human_id > 0 ? main->get_human_manager(human_id) : nullptr) {
        const VOND_STRING full_name(human->get_full_name().c_str());
        VOND_STRING line("Fired General Manager ");
        line.append(full_name);
        line.append(".");
        add_transaction_line(line.c_str(), true, true);
        news_roster_mail_link.send_gm_fired_message(this, human);
        human->make_free_agent();
        human->has_job = 0;
        // On a team with a parent the manager's slot is emptied, on one without a parent the
        // general manager's, and the matching fired flag is set.
        if (parent_team_id != 0) {
            manager_fired = 1;
            manager = 0;
        } else {
            general_manager_fired = 1;
            general_manager = 0;
        }
        const LEAGUE *league = releases_find_league(league_id);
        if (TEAM_HISTORY *row = league ? human->get_history_entry(team_id, league->season_year, false) : nullptr)
            row->fired = 1;
        VOND_STRING message(get_name(false).c_str());
        message.append(" has just announced the firing of ");
        message.append(full_name);
        message.append(".");
        request_sim_interrupt(true, message, INTERRUPT_GM_FIRED, 0);
        clear_scouting_reports();
    }
    // Also reached when no human record was found, so a human_id that leads nowhere is cleared
    // too.
    human_team = 0;
    human_id = 0;
}
