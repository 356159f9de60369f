// league_season_end.cpp - the league's season-end pass: every player brought
// to the end of the season, the developer log of league averages, the
// transaction logs archived by year, the teams' playoff rosters and computer
// roster care, and the season closed into the league history.
#include "model/leagues/league.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league_accomplishments.h"
#include "model/leagues/yearly_logs.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "utilities/number_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// Closes a league's season in one long pass whose steps feed each other. The player loop leaves
// season totals on each player for the milestone checks and gathers ages for the optional
// developer log, which adds sums over teams and contracts. Transaction logs are then archived,
// standings computed and each team prepared, before contract options, bonuses and the season
// history finish the pass. The step order is part of the behavior, since later steps read what
// earlier ones stored on players and teams.
constexpr const char *DEVELOPER_TOOLS_KEY = "enable_developer_tools";
constexpr int DEV_LOG_LINE_SIZE = 4096;
constexpr int LABELLED_POSITIONS = 13;
constexpr int FIELDING_LABELS = 9;
constexpr double CONTENTION_GAMES_BACK = 5.0;
constexpr uint8_t WINS_MILESTONE_KIND = 8;
constexpr uint8_t HOME_RUNS_MILESTONE_KIND = 6;
constexpr uint8_t RBI_MILESTONE_KIND = 7;
constexpr int32_t SEASON_WINS_MILESTONE = 20;
constexpr int32_t SEASON_HOME_RUNS_MILESTONE = 50;
constexpr int32_t SEASON_RBI_MILESTONE = 150;
constexpr uint8_t LEAGUE_SEASON_END_SEASON_SPLIT = 1;

constexpr uint8_t KEEP_NO_LOGS = 0;

// Positions count from 1, so 1 gives "P" and 13 gives "CL"; 0, 14 or anything else outside the
// table gives "-".
const char *position_label(int position)
{
    static const char *const LABELS[] = {"P",  "C",  "1B", "2B", "3B", "SS", "LF",
                                         "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= LABELLED_POSITIONS ? LABELS[position - 1] : "-";
}

// Looks one level up only: a league with a parent counts as its parent's, and one without counts
// as its own. An unknown league id belongs to no top league.
bool is_top_league_of(const DATABASE &database, int32_t player_league_id, int32_t top_league_id)
{
    const LEAGUE *own = database.get_league(player_league_id);
    if (!own)
        return false;
    return (own->parent_league_id > 0 ? own->parent_league_id : own->league_id) == top_league_id;
}

// Writes lines into the developer log, each formatted within the buffer.
class DEV_LOG {
public:
    // Takes over the open file, which the destructor closes, so the caller must not close it as
    // well.
    explicit DEV_LOG(FILE *opened) : file(opened) {}
    ~DEV_LOG()
    {
        if (file)
            std::fclose(file);
    }
    // A copy would hold the same FILE and close it a second time, so copying is ruled out.
    DEV_LOG(const DEV_LOG &) = delete;
    DEV_LOG &operator=(const DEV_LOG &) = delete;

    // The format attribute numbers the arguments from the hidden object pointer, which makes the
    // format string the second and the values the third onward.
    void line(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        char text[DEV_LOG_LINE_SIZE];
        va_list arguments;
        va_start(arguments, format);
        // Text beyond 4095 characters is cut off, as the last byte of the buffer is kept for the
        // terminator.
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        // The finished text goes out through fputs, so a percent sign in it is not read as a
        // format again.
        std::fputs(text, file);
    }

private:
    FILE *file;
};

// Totals and head counts are kept apart so that the averages can be taken when the log is written.
// Position 1 counts as a pitcher and every other position as a batter.
struct AGE_SUMS {
    double pitchers = 0;
    int32_t pitcher_count = 0;
    double batters = 0;
    int32_t batter_count = 0;
};

struct CONTRACT_CLASS {
    int64_t count = 0;
    int64_t salaries = 0;
    // Whole-number division drops the fraction: three contracts totaling 1000000 average 333333.
    // An empty class averages 0 instead of dividing by zero.
    int64_t average() const { return count == 0 ? 0 : salaries / count; }
};

// Holds plain sums; write_dev_log divides them by the number of teams or contracts. Each counted
// contract is in all and in exactly one of the other three classes, so those three counts add up
// to the first.
struct TEAM_SUMS {
    double market = 0;
    double loyalty = 0;
    double fan = 0;
    double fan_modifier = 0;
    double season_score = 0;
    double owner_mood = 0;
    int64_t payroll = 0;
    int64_t cost = 0;
    int64_t revenue = 0;
    int64_t budget = 0;
    int64_t scouting = 0;
    int64_t development = 0;
    int64_t draft = 0;
    CONTRACT_CLASS all;
    CONTRACT_CLASS controlled;
    CONTRACT_CLASS arbitration;
    CONTRACT_CLASS others;
};

TEAM_SUMS sum_teams(const LEAGUE &league, const PTRARRAY &teams)
{
    TEAM_SUMS sums;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        const TEAM_FINANCES &money = team->finances;
        sums.market += money.market;
        sums.loyalty += money.fan_loyalty;
        // Interest and modifier are added before the limit is applied, so 95 with a modifier of 10
        // counts as 100, and a negative result counts as 1.
        sums.fan += std::clamp(money.fan_interest + money.fan_modifier, 1, 100);
        sums.fan_modifier += money.fan_modifier;
        sums.season_score += team->compute_season_score();
        sums.owner_mood += team->get_season_score();
        sums.payroll += team->get_payroll();
        // The first term is widened to 64 bits so that the whole chain of additions is done in 64
        // bits and cannot overflow a 32-bit sum.
        sums.cost += int64_t{money.player_expenses} + money.staff_expenses + money.scouting_budget +
                     money.development_budget + money.draft_budget;
        sums.revenue +=
            int64_t{money.gate_revenue} + money.media_revenue + money.merchandising_revenue + money.playoff_revenue;
        sums.budget += money.budget;
        sums.scouting += money.scouting_budget;
        sums.development += money.development_budget;
        sums.draft += int64_t{money.draft_bonus_expenses} + money.draft_budget;
        // Refills team->players with the whole organization before the loop, replacing whatever
        // list the team held.
        team->get_organization_roster();
        for (int32_t p = 0; p < team->players.count(); ++p) {
            const PLAYER *player = team->players.get_as<PLAYER>(p);
            const PLAYER_CONTRACT &contract = player->contract;
            if (!contract.is_major || contract.years == 0)
                continue;
            // current_year is held to the last salary entry, so a contract that has used all its
            // years still reads inside the array.
            const int32_t salary = contract.salary[std::min<int>(contract.current_year, CONTRACT_MAX_YEARS - 1)];
            // The tests run in this order, so a player under team control is counted there even if
            // the arbitration test would also accept him.
            CONTRACT_CLASS &kind = league.is_under_team_control(player->player_id)     ? sums.controlled
                                   : league.is_arbitration_eligible(player->player_id) ? sums.arbitration
                                                                                       : sums.others;
            for (CONTRACT_CLASS *counted : {&sums.all, &kind}) {
                ++counted->count;
                counted->salaries += salary;
            }
        }
    }
    return sums;
}

// The number formatter is given 32 bits, so larger sums are limited first: 3000000000 is written
// as 2,147,483,647 rather than wrapping around to a negative number.
std::string commas(int64_t value)
{
    const int64_t capped = std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
    return get_number_with_commas(static_cast<int32_t>(capped)).c_str();
}

void write_dev_log(LEAGUE &league, DATABASE &database, const AGE_SUMS &ages)
{
    if (!database.league_folder)
        return;
    const std::string name = "league_dev_" + std::to_string(league.league_id) + ".txt";
    // Appending keeps the earlier years in the same file. Opening for writing is tried only if
    // that fails, and if both fail the log is skipped without an error.
    FILE *opened = database.league_folder->open_file("a", name.c_str());
    if (!opened)
        opened = database.league_folder->open_file("w", name.c_str());
    if (!opened)
        return;
    DEV_LOG log(opened);
    log.line("\n\nYear %d:\n\n", league.season_year);
    // The value tables are read from index 1, matching position_label; entry 0 is not written.
    for (int position = 1; position <= LABELLED_POSITIONS; ++position)
        log.line("Overall Value %s: %hd\n", position_label(position), league.value_grade_table[position]);
    for (int position = 1; position <= LABELLED_POSITIONS; ++position)
        log.line("Overall Stats Value %s: %hd\n", position_label(position), league.stats_value_table[position]);
    log.line("\nAverage contact: %d\n", league.avg_rating_contact);
    log.line("Average gap: %d\n", league.avg_rating_gap);
    log.line("Average power: %d\n", league.avg_rating_power);
    log.line("Average eye: %d\n", league.avg_rating_eye);
    log.line("Average strikeouts: %d\n\n", league.avg_rating_strikeouts);
    log.line("Average babip: %d\n\n", league.avg_rating_babip);
    log.line("Average stuff: %d\n", league.avg_rating_stuff);
    log.line("Average movement: %d\n", league.avg_rating_movement);
    log.line("Average control: %d\n\n", league.avg_rating_control);
    for (int position = 1; position <= FIELDING_LABELS; ++position)
        log.line("Overall Fielding %s: %d\n", position_label(position), league.avg_rating_fielding[position]);
    log.line("\nAverage age: %.2f\n", league.avg_rating_age);
    log.line("Average Pi: %.2f\n", ages.pitcher_count ? ages.pitchers / ages.pitcher_count : 0.0);
    log.line("Average Ba: %.2f\n", ages.batter_count ? ages.batters / ages.batter_count : 0.0);

    PTRARRAY teams;
    league.get_teams(&teams, true);
    const TEAM_SUMS sums = sum_teams(league, teams);
    const int64_t n = teams.count();
    // Both helpers return 0 for a league without teams. The second divides whole numbers, so 250
    // major contracts over 30 teams is logged as 8.
    auto per_team = [n](double sum) { return n == 0 ? 0.0 : sum / static_cast<double>(n); };
    auto whole_per_team = [n](int64_t sum) { return n == 0 ? int64_t{0} : sum / n; };
    log.line("Average Market: %.2f\n", per_team(sums.market));
    log.line("Average Loyalty: %.2f\n", per_team(sums.loyalty));
    log.line("Average Fan: %.2f\n", per_team(sums.fan));
    log.line("Average Fan Mod: %.2f\n", per_team(sums.fan_modifier));
    log.line("Average Cost: %s\n", commas(whole_per_team(sums.cost)).c_str());
    log.line("Average Revenue: %s\n", commas(whole_per_team(sums.revenue)).c_str());
    log.line("Average Budget: %s\n", commas(whole_per_team(sums.budget)).c_str());
    log.line("Average Payroll: %s\n", commas(whole_per_team(sums.payroll)).c_str());
    log.line("Average Salary: %s\n", commas(sums.all.average()).c_str());
    log.line("Major Contracts per Team: %s\n", commas(whole_per_team(sums.all.count)).c_str());
    log.line("Average Scouting B.: %s\n", commas(whole_per_team(sums.scouting)).c_str());
    log.line("Average Dev Budget: %s\n", commas(whole_per_team(sums.development)).c_str());
    log.line("Average Draft Budget: %s\n", commas(whole_per_team(sums.draft)).c_str());
    log.line("Num Min Contracts: %s\n", commas(sums.controlled.count).c_str());
    log.line("AVG Min Contract: %s\n", commas(sums.controlled.average()).c_str());
    log.line("Num Arb Contracts: %s\n", commas(sums.arbitration.count).c_str());
    log.line("AVG Arb Contract: %s\n", commas(sums.arbitration.average()).c_str());
    log.line("Num FA Contracts: %s\n", commas(sums.others.count).c_str());
    log.line("AVG FA Contract: %s\n", commas(sums.others.average()).c_str());
    log.line("Demand Factor: %s\n", double_to_string(league.salary_market_factor, 3).c_str());
    const DATABASE::SEASON_LOG_COUNTERS &counters = database.season_log_counters;
    log.line("trade_2ndbest: %d\n", counters.trade_2ndbest);
    log.line("trade_2ndbest_pitcher: %d\n", counters.trade_2ndbest_pitcher);
    log.line("trade_2ndbest_prospect: %d\n", counters.trade_2ndbest_prospect);
    log.line("trade_block_2ndbest: %d\n", counters.trade_block_2ndbest);
    log.line("trade_block_prospect: %d\n", counters.trade_block_prospect);
    log.line("trade_star_prospect: %d\n", counters.trade_star_prospect);
    log.line("\nAverage Season Score: %.2f\n", per_team(sums.season_score));
    log.line("Average Owner Mood: %.2f\n", per_team(sums.owner_mood));
    log.line("Fired Major: %d\n", counters.fired_major);
    log.line("Fired Minor: %d\n", counters.fired_minor);
    // The counters belong to the database and are shared by all leagues. A league with a parent
    // leaves them alone, and they start again from 0 only once a top league has logged them.
    if (league.parent_league_id == 0) {
        database.season_log_counters.fired_major = 0;
        database.season_log_counters.fired_minor = 0;
    }
}

} // namespace

void LEAGUE::write_league_dev_log()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    // Flushed before the transaction logs are archived below, so text still held in the cache is
    // written out first.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    const bool top_league = parent_league_id == 0;
    AGE_SUMS ages;
    for (PLAYER *player : database->active_players) {
        if (!player)
            continue;
        // A player is taken if he played in this league this season or belongs to it. A top league
        // also takes those whose own league is directly under it, even if they did not play in the
        // top league.
        if (!player->played_in_league_this_season(league_id, false) && player->league_id != league_id
            && !(top_league && is_top_league_of(*database, player->league_id, league_id)))
            continue;
        // These season-end resets are made only in a top league's pass; a league with a parent
        // goes straight to the season totals.
        if (top_league) {
            player->update_role_from_stats();
            player->update_local_popularity();
            player->must_be_active = 0;
            player->was_traded = 0;
            player->withdraw_contract_offers();
            player->compute_role_expectation();
        }
        // The two calls leave this league's season totals on the player. They must come before the
        // milestone checks, which would otherwise read totals left from an earlier calculation.
        player->calc_season_batting_stats(league_id, 0, 0, LEAGUE_SEASON_END_SEASON_SPLIT, -1);
        player->calc_season_pitching_stats(league_id, 0, 0, LEAGUE_SEASON_END_SEASON_SPLIT, -1);
        const int32_t team_id = player->get_team_in_league(league_id, -1);
        const auto year = static_cast<int16_t>(season_year);
        // The limits are inclusive, so exactly 20 wins, 50 home runs or 150 runs batted in is
        // enough. A player may pass more than one of the three checks.
        if (player->pitching_totals.w >= SEASON_WINS_MILESTONE)
            check_player_milestones(player->player_id, this, WINS_MILESTONE_KIND, team_id, year, 0, 0, 0, 0, 0);
        if (player->batting_totals.hr >= SEASON_HOME_RUNS_MILESTONE)
            check_player_milestones(player->player_id, this, HOME_RUNS_MILESTONE_KIND, team_id, year, 0, 0, 0, 0, 0);
        if (player->batting_totals.rbi >= SEASON_RBI_MILESTONE)
            check_player_milestones(player->player_id, this, RBI_MILESTONE_KIND, team_id, year, 0, 0, 0, 0, 0);
        // Ages count only players who belong to this very league, although the loop also handles
        // players from leagues below it and those who have since left.
        if (player->league_id == league_id) {
            if (player->position == 1) {
                ages.pitchers += player->age;
                ++ages.pitcher_count;
            } else {
                ages.batters += player->age;
                ++ages.batter_count;
            }
        }
    }
    // The age sums are used only here. With the setting off, the fired counters are not reset
    // either, since that happens inside the log writer.
    if (app_state.config.is_on(DEVELOPER_TOOLS_KEY))
        write_dev_log(*this, *database, ages);

    // Without a world there is no setting to read, and the keep value falls back to 0. The same
    // value serves the league's logs and the team logs further down.
    const uint8_t keep = database->world ? database->world->keep_transaction_logs : KEEP_NO_LOGS;
    archive_yearly_log(TXT_FILE_LEAGUE_TRANSACTIONS, league_id, season_year, keep);
    archive_yearly_log(TXT_FILE_LEAGUE_ALL_TRANSACTIONS, league_id, season_year, keep);

    PTRARRAY teams;
    get_teams(&teams, true);
    compute_playoff_standings();
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // Marks teams still in contention: first place, or at most 5 games back. A team 5.0 back
        // gets 1 and one 5.5 back gets 0, unless its pos is 0.
        team->seed_key = team->gb <= CONTENTION_GAMES_BACK || team->pos == 0 ? 1 : 0;
        // Both keys are taken from the playoff standings, so they must be stored before
        // compute_standings runs.
        team->sort_value = team->gb;
    }
    compute_standings();
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->clear_playoff_roster();
        ai_season_end_link.convert_positions(team);
        ai_season_end_link.release_ineligible_players(team);
        ai_finance_link.set_team_focus(team, true);
        team->announced_playoff_mark = 0;
        archive_yearly_log(TXT_FILE_TEAM_TRANSACTIONS, team->team_id, season_year, keep);
        archive_yearly_log(TXT_FILE_TEAM_ALL_TRANSACTIONS, team->team_id, season_year, keep);
    }
    // The closing steps come after the loop has finished with every team. Options are decided
    // before bonuses are paid, the transactions are cleared only after the logs were archived, and
    // the season history is added last.
    decide_contract_options();
    pay_incentive_bonuses();
    clear_transactions();
    add_season_history();
}
