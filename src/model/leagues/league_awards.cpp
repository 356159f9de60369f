// league_awards.cpp - the weekly, monthly and season awards of a league,
// chosen in each sub league: the player of the week, the pitcher, batter and
// rookie of the month, the hitter, pitcher and rookie awards, the defense
// awards and the manager of the year.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/people/award_kinds.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/file_utilities.h"
#include "utilities/game_value_text.h"

namespace {

// Picks award winners one sub league at a time: score every candidate, keep the best, then send
// the news, record the award and fire a storyline event. The weekly and monthly awards run through
// choose_period_award and the hitter, pitcher and rookie awards of the season through
// choose_season_award, each fed a candidate list, an award record and a lambda that fills a
// player's totals and scores them. The defense and manager awards have loops of their own. Scores
// and totals live on the PLAYER and are overwritten by each judging, so a score must be taken
// straight after its totals are filled.
constexpr uint8_t LEAGUE_AWARDS_PITCHER = 1;
constexpr uint8_t STARTING_PITCHER_ROLE = 11;

// A defense candidate below the starts threshold keeps this score.
constexpr double NOT_ELIGIBLE_SCORE = -1000.0;
constexpr int32_t LATE_MANAGER_GAMES = 10;

using SENDER = void (*)(PLAYER *, TEAM *, LEAGUE *, int32_t);

// An id of 0 means no team and is never looked up, so callers have to handle a null result.
TEAM *league_awards_team_of(const DATABASE &database, int32_t team_id) { return team_id != 0 ? database.get_team(team_id) : nullptr; }

// Asks for his team in the given league instead of reading team_id, so a player who has since
// moved on can still be judged for the season he played here.
TEAM *last_team_in_league(const DATABASE &database, const PLAYER &player, int32_t league_id)
{
    return league_awards_team_of(database, player.get_team_in_league(league_id, ANY_SUB_LEAGUE));
}

// False for a player without a current team, so he cannot win a weekly or monthly award.
bool current_team_in_sub_league(const DATABASE &database, const PLAYER &player, int32_t sub_league)
{
    const TEAM *team = league_awards_team_of(database, player.team_id);
    return team && team->sub_league_id == sub_league;
}

// The season counterpart of current_team_in_sub_league: it places him by his team in this league,
// wherever he is now.
bool last_team_in_sub_league(const DATABASE &database, const PLAYER &player, int32_t league_id, int32_t sub_league)
{
    const TEAM *team = last_team_in_league(database, player, league_id);
    return team && team->sub_league_id == sub_league;
}

bool playing(const PLAYER &player) { return !player.deleted && !player.retired; }

// The monthly awards judge the calendar month before today: view 6..17 for
// January..December, so January judges December.
int previous_month_view(const DATABASE &database)
{
    // In June (6) this gives view 10, which is May, since January is 6. February gives 6. Without
    // a world the month counts as 1, so December is judged.
    const int month = database.world ? database.world->current_date.month : 1;
    return month <= 1 ? SPLIT_DECEMBER : month + 4;
}

// Ties go to the later candidate; some awards also need a score above 0.
void consider(PLAYER **best, PLAYER *candidate, bool positive_only)
{
    // With this test a field of scores at 0 or below leaves best null, and the sub league then
    // gets no award.
    if (positive_only && candidate->award_score <= 0)
        return;
    // The order of the candidate list settles ties: scores of 12, 15 and 15 leave the third player
    // as best.
    if (!*best || candidate->award_score >= (*best)->award_score)
        *best = candidate;
}

// The winner is a player, or the manager of the manager award.
void trigger(STORYLINE_TRIGGER_EVENT event, DATABASE *database, const LEAGUE &league, PERSON *winner,
             STORYLINE_DATA_OBJECT_TYPE type = STORYLINE_DATA_OBJECT_TYPE::PLAYER)
{
    // The type has to match the winner, since it goes into the subject together with him; the
    // manager award must override the default.
    storyline_trigger_link.trigger_storyline_event(event, database, &league, storyline_subject(winner, type), {}, {});
}

// Looks at the team he is on now, which need not be the team that made him a candidate for the
// season award.
bool in_playoffs(const DATABASE &database, const LEAGUE &league, const PLAYER &player)
{
    return player.team_id != 0 && league.is_team_in_playoffs(player.team_id) && league_awards_team_of(database, player.team_id);
}

// The card of a top league's season award, with the award's name made a
// file name.
void make_award_card(const LEAGUE &league, PLAYER *winner, const VOND_STRING &award_name, const char *kind)
{
    // A league with a parent league gets no cards.
    if (league.parent_league_id != 0)
        return;
    // The copy includes the terminating zero, because make_valid_file_name works on the buffer in
    // place. The award name itself stays as it is for the card's caption.
    std::vector<char> file_caption(award_name.c_str(), award_name.c_str() + std::strlen(award_name.c_str()) + 1);
    make_valid_file_name(file_caption.data(), false);
    baseball_card_link.create_bb_card(league.season_year, winner, award_name.c_str(), file_caption.data(), kind);
}

// Scores: the weights of each award are its own.
double week_score(const PLAYER &player)
{
    if (player.position != LEAGUE_AWARDS_PITCHER) {
        const BATTING_STATS &b = player.batting_totals;
        // Five at bats or fewer score 0. With 8 hits, 2 home runs, 6 runs batted in and an ops of
        // 1.100 the score is (3 + 16 + 2) * 1.4 = 29.4.
        return b.ab > 5 ? (b.rbi / 2 + 2 * b.h + b.hr) * (b.ops + 0.3) : 0;
    }
    // Any other pitcher scores 0, and as the weekly award needs a score above 0 he can't win it.
    if (player.role != STARTING_PITCHER_ROLE)
        return 0;
    const PITCHING_STATS &p = player.pitching_totals;
    // Two wins, one shutout and 3 earned runs give 30 + 5 - 6 = 29, on the same scale as the
    // hitters' scores above.
    return 15.0 * p.w + 5.0 * p.sho - 2.0 * p.er;
}

double pitcher_of_month_score(const PITCHING_STATS &p)
{
    // Starters and relievers share this formula. 36 innings, 10 earned runs, 36 strikeouts and a
    // 4-1 record without saves give 20 - 10 + 3 + 24 - 2 = 35.
    return 5.0 * p.ip / 9 - p.er + p.k / 12.0 + 2.5 * p.s + 6.0 * p.w - 2.0 * p.l - 2.0 * p.bs;
}

// The ops multiplies the whole sum: 10 walks, 20 runs, 20 runs batted in, 5 home runs and 30 hits
// at .900 give 80 * 0.9 = 72.
double batter_of_month_score(const BATTING_STATS &b) { return (b.bb / 2 + b.r + b.rbi + b.hr + b.h) * b.ops; }

double rookie_of_month_score(const PLAYER &player)
{
    if (player.position != LEAGUE_AWARDS_PITCHER) {
        const BATTING_STATS &b = player.batting_totals;
        return (b.rbi / 2 + 2 * b.h + b.hr) * b.ops;
    }
    // The 0 is not a disqualification here, as the rookie of the month needs no positive score. A
    // starter at 1-2 with 10 earned runs and no shutout has 15 - 20 - 10 = -15 and ranks below it.
    if (player.role != STARTING_PITCHER_ROLE)
        return 0;
    const PITCHING_STATS &p = player.pitching_totals;
    return 15.0 * p.w - 10.0 * p.l + 5.0 * p.sho - p.er;
}

double hitter_award_score(const BATTING_STATS &b)
{
    // 100 runs batted in, a vorp of 50, 30 home runs, 100 runs, 10 steals and an ops of .900 give
    // (10 + 50 + 10 + 10 + 1) * 1.9 = 153.9.
    return (b.rbi / 10 + b.vorp + b.hr / 3 + b.r / 10 + b.sb / 10) * (b.ops + 1.0);
}

double pitcher_award_score(const PITCHING_STATS &p)
{
    // Compared with the monthly formula a save is worth less (2 instead of 2.5) and a blown save
    // costs more (3 instead of 2).
    return 5.0 * p.ip / 9 - p.er + p.k / 12.0 + 2.0 * p.s + 6.0 * p.w - 2.0 * p.l - 3.0 * p.bs;
}

// Pitchers and hitters compete in one list, so changing one formula shifts the balance between
// them. The role is not looked at, unlike in rookie_of_month_score, so relievers are scored on
// their figures too.
double rookie_award_score(const PLAYER &player)
{
    if (player.position == LEAGUE_AWARDS_PITCHER) {
        const PITCHING_STATS &p = player.pitching_totals;
        return 5.0 * p.ip / 9 - p.er + p.k / 10.0 + 2.5 * p.s + 6.0 * p.w - 2.0 * p.l - 2.0 * p.bs;
    }
    const BATTING_STATS &b = player.batting_totals;
    return (b.rbi / 10 + b.vorp + b.tb / 10 + b.r / 10 + b.sb / 10) * (b.ops + 1.5);
}

// One in-season award: the candidates judged in every sub league, each
// filling his totals for the period first.
struct PERIOD_AWARD {
    uint8_t award_id;
    STORYLINE_TRIGGER_EVENT storyline_event;
    // Selects which function pointer held in news_awards_link sends the message. The pointer is
    // read when a winner is found, so it must be set by then.
    SENDER NEWS_AWARDS_LINK::*sender;
    // When true, a sub league where nobody scores above 0 goes without a winner.
    bool positive_only;
};

// Sub leagues are judged one after another over the same list. A player belongs to the sub league
// of his current team, and fill_and_score must load the totals before it reads them, as they still
// hold whatever was computed last.
template <typename FILL_AND_SCORE>
void choose_period_award(LEAGUE &league, const std::vector<PLAYER *> &candidates, const PERIOD_AWARD &award,
                         FILL_AND_SCORE fill_and_score)
{
    DATABASE *database = app_state.database;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        PLAYER *best = nullptr;
        for (PLAYER *player : candidates) {
            // Cleared before the team check, so that a player of another sub league doesn't keep a
            // score from an earlier judging.
            player->award_score = 0;
            if (!current_team_in_sub_league(*database, *player, s))
                continue;
            player->award_score = fill_and_score(*player);
            consider(&best, player, award.positive_only);
        }
        // Null when the sub league has no candidate, or when positive_only turned all of them
        // down.
        if (!best)
            continue;
        (news_awards_link.*award.sender)(best, league_awards_team_of(*database, best->team_id), &league, s);
        best->add_award(league.league_id, s, award.award_id, 0);
        trigger(award.storyline_event, database, league, best);
    }
}

// Keeps the order of active_players, which matters because consider gives ties to the later one.
// Null entries are skipped before accept sees them.
template <typename ACCEPT> std::vector<PLAYER *> active_candidates(const DATABASE &database, ACCEPT accept)
{
    std::vector<PLAYER *> candidates;
    for (PLAYER *player : database.active_players)
        if (player && playing(*player) && accept(*player))
            candidates.push_back(player);
    return candidates;
}

// One season award: hitter, pitcher or rookie.
struct SEASON_AWARD {
    uint8_t award_id;
    STORYLINE_TRIGGER_EVENT storyline_event;
    SENDER NEWS_AWARDS_LINK::*sender;
    const char *card_kind;
    // Points added to the score of a player whose current team is in the playoffs: with a bonus of
    // 5, a 150 becomes 155 and beats a 153 from a team that missed them.
    double playoff_bonus;
};

// Differs from choose_period_award in placing players by their team in this league, adding the
// playoff bonus, charging a contract bonus and making a card.
template <typename FILL_AND_SCORE, typename BONUS>
void choose_season_award(LEAGUE &league, const std::vector<PLAYER *> &candidates, const SEASON_AWARD &award,
                         const VOND_STRING &award_name, FILL_AND_SCORE fill_and_score, BONUS contract_bonus)
{
    DATABASE *database = app_state.database;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        PLAYER *best = nullptr;
        for (PLAYER *player : candidates) {
            player->award_score = 0;
            if (!last_team_in_sub_league(*database, *player, league.league_id, s))
                continue;
            // The sub league is handed on so that the season totals are asked for that sub league.
            double score = fill_and_score(*player, s);
            if (in_playoffs(*database, league, *player))
                score += award.playoff_bonus;
            player->award_score = score;
            // No positive score is needed, so a sub league with at least one candidate always gets
            // a winner.
            consider(&best, player, false);
        }
        if (!best)
            continue;
        // The bonus is an expense of the team he is on now, while the news names his team in this
        // league. Without a current team nobody is charged, and leagues with a parent or without
        // finances charge nothing.
        const int32_t bonus = contract_bonus(*best);
        TEAM *current = league_awards_team_of(*database, best->team_id);
        if (league.parent_league_id == 0 && league.rules_financials && bonus > 0 && current)
            current->finances.player_expenses += bonus;
        (news_awards_link.*award.sender)(best, last_team_in_league(*database, *best, league.league_id), &league, s);
        best->add_award(league.league_id, s, award.award_id, 0);
        trigger(award.storyline_event, database, league, best);
        make_award_card(league, best, award_name, award.card_kind);
    }
    // Set even when no sub league had a candidate.
    league.season_awards_chosen = 1;
}

// Passed where an award has no contract clause; the 0 keeps choose_season_award from charging a
// team.
int32_t no_bonus(const PLAYER &) { return 0; }

// Halves away from zero.
int32_t league_awards_round_half_away(double x) { return static_cast<int32_t>(std::trunc(x < 0 ? x - 0.5 : x + 0.5)); }

// The season row that makes a manager eligible: he led the team for all but
// at most ten of its games.
bool led_the_season(const TEAM_HISTORY *row, const TEAM &team)
{
    // With 162 team games a row of 152 passes and one of 151 does not. A missing row never passes.
    return row && row->g >= team.g - LATE_MANAGER_GAMES;
}

} // namespace

// Hitters and starting pitchers are compared directly by week_score. In a week where nobody in a
// sub league scores above 0, no award is given there.
void LEAGUE::choose_player_of_the_week()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates = active_candidates(*database, [id](const PLAYER &p) { return p.league_id == id; });
    choose_period_award(*this, candidates,
                        {AWARD_PLAYER_OF_THE_WEEK, STORYLINE_TRIGGER_EVENT::PLAYER_OF_WEEK, &NEWS_AWARDS_LINK::send_player_of_week_message,
                         true},
                        [id](PLAYER &player) {
                            // Only the totals for his position are filled; week_score branches on
                            // the same test, so it never reads the other, outdated ones.
                            if (player.position == LEAGUE_AWARDS_PITCHER)
                                player.get_pitching_stats_by_type(SPLIT_LAST_WEEK, id, 0, 0, 0);
                            else
                                player.get_batting_stats_by_type(SPLIT_LAST_WEEK, id, 0, 0, 0);
                            return week_score(player);
                        });
}

void LEAGUE::choose_pitcher_of_the_month()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    // This award alone walks the player table, in id order.
    std::vector<PLAYER *> candidates;
    // Ties therefore go to the pitcher found later in this table, not to the later one in
    // active_players.
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        if (player && playing(*player) && player->league_id == league_id && player->position == LEAGUE_AWARDS_PITCHER)
            candidates.push_back(player);
    }
    const int view = previous_month_view(*database);
    const int32_t id = league_id;
    choose_period_award(*this, candidates,
                        {AWARD_PITCHER_OF_THE_MONTH, STORYLINE_TRIGGER_EVENT::PITCHER_OF_MONTH,
                         &NEWS_AWARDS_LINK::send_pitcher_of_month_message, true},
                        [id, view](PLAYER &player) {
                            player.get_pitching_stats_by_type(view, id, 0, 0, 0);
                            return pitcher_of_month_score(player.pitching_totals);
                        });
}

// Does not ask for a positive score, so a sub league with any candidate names a batter of the
// month.
void LEAGUE::choose_batter_of_the_month()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates = active_candidates(
        *database, [id](const PLAYER &p) { return p.league_id == id && p.position != LEAGUE_AWARDS_PITCHER; });
    const int view = previous_month_view(*database);
    choose_period_award(*this, candidates,
                        {AWARD_BATTER_OF_THE_MONTH, STORYLINE_TRIGGER_EVENT::BATTER_OF_MONTH,
                         &NEWS_AWARDS_LINK::send_batter_of_month_message, false},
                        [id, view](PLAYER &player) {
                            player.get_batting_stats_by_type(view, id, 0, 0, 0);
                            return batter_of_month_score(player.batting_totals);
                        });
}

// Rookies of all positions share one list. The lambda and rookie_of_month_score must keep the same
// position test, or the score would come from totals that weren't filled for this month.
void LEAGUE::choose_rookie_of_the_month()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates
        = active_candidates(*database, [id](PLAYER &p) { return p.league_id == id && p.is_rookie(id); });
    const int view = previous_month_view(*database);
    choose_period_award(*this, candidates,
                        {AWARD_ROOKIE_OF_THE_MONTH, STORYLINE_TRIGGER_EVENT::ROOKIE_OF_MONTH,
                         &NEWS_AWARDS_LINK::send_rookie_of_month_message, false},
                        [id, view](PLAYER &player) {
                            if (player.position == LEAGUE_AWARDS_PITCHER)
                                player.get_pitching_stats_by_type(view, id, 0, 0, 0);
                            else
                                player.get_batting_stats_by_type(view, id, 0, 0, 0);
                            return rookie_of_month_score(player);
                        });
}

// Candidates are those who played in the league this season, not those whose league_id matches
// now. The winner's mvp_bonus is charged to his current team.
void LEAGUE::choose_hitter_award()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates = active_candidates(*database, [id](const PLAYER &p) {
        return p.position != LEAGUE_AWARDS_PITCHER && p.played_in_league_this_season(id, false);
    });
    choose_season_award(
        *this, candidates,
        {AWARD_HITTER_OF_THE_YEAR, STORYLINE_TRIGGER_EVENT::BATTER_OF_YEAR, &NEWS_AWARDS_LINK::send_batter_award_message, "hitter_award", 5.0},
        hitter_award_name,
        [id](PLAYER &player, int32_t s) {
            player.calc_season_batting_stats(id, 0, 0, SPLIT_OVERALL, s);
            return hitter_award_score(player.batting_totals);
        },
        [](const PLAYER &p) { return p.contract.mvp_bonus; });
}

// Works like the hitter award, with a playoff bonus of 6 instead of 5 and the contract's
// tallisk_bonus as the amount charged.
void LEAGUE::choose_pitcher_award()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates = active_candidates(*database, [id](const PLAYER &p) {
        return p.position == LEAGUE_AWARDS_PITCHER && p.played_in_league_this_season(id, false);
    });
    choose_season_award(
        *this, candidates,
        {AWARD_PITCHER_OF_THE_YEAR, STORYLINE_TRIGGER_EVENT::PITCHER_OF_YEAR, &NEWS_AWARDS_LINK::send_pitcher_award_message, "pitcher_award",
         6.0},
        pitcher_award_name,
        [id](PLAYER &player, int32_t s) {
            player.calc_season_pitching_stats(id, 0, 0, SPLIT_OVERALL, s);
            return pitcher_award_score(player.pitching_totals);
        },
        [](const PLAYER &p) { return p.contract.tallisk_bonus; });
}

// Pitchers and hitters are ranked together, and the award costs no team a bonus.
void LEAGUE::choose_rookie_award()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates = active_candidates(
        *database, [id](PLAYER &p) { return p.played_in_league_this_season(id, false) && p.is_rookie(id); });
    choose_season_award(
        *this, candidates,
        {AWARD_ROOKIE_OF_THE_YEAR, STORYLINE_TRIGGER_EVENT::ROOKIE_OF_YEAR, &NEWS_AWARDS_LINK::send_rookie_award_message, "rookie_award", 6.0},
        rookie_award_name,
        [id](PLAYER &player, int32_t s) {
            if (player.position == LEAGUE_AWARDS_PITCHER)
                player.calc_season_pitching_stats(id, 0, 0, SPLIT_OVERALL, s);
            else
                player.calc_season_batting_stats(id, 0, 0, SPLIT_OVERALL, s);
            return rookie_award_score(player);
        },
        no_bonus);
}

// Runs its own loop because each sub league has nine winners, one a position, who share a single
// news message.
void LEAGUE::choose_defense_awards()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const int32_t id = league_id;
    const auto candidates
        = active_candidates(*database, [id](const PLAYER &p) { return p.played_in_league_this_season(id, false); });
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        VOND_STRING text("\n");
        for (int16_t position = 1; position <= 9; ++position) {
            const double share = position == LEAGUE_AWARDS_PITCHER ? 0.15 : 0.6;
            // In a 162-game schedule a pitcher's limit is 24.3, rounded to 24, and the others'
            // 97.2, rounded to 97. The test is strictly greater, so they need 25 and 98 starts.
            const int32_t threshold = league_awards_round_half_away(rules_schedule_games_per_team * share);
            // Every candidate is compared, eligible or not, so a position
            // nobody qualifies at goes to the last candidate.
            PLAYER *best = nullptr;
            for (PLAYER *player : candidates) {
                player->award_score = NOT_ELIGIBLE_SCORE;
                // Overwrites the fielding totals with those of this position, so f holds good only
                // until the next position is computed.
                player->calc_season_fielding_stats(id, 0, 0, position, s);
                const FIELDING_STATS &f = player->fielding_totals;
                // His team is looked for only when his starts count: most
                // candidates started few games at the position.
                if (f.gs > threshold && last_team_in_league(*database, *player, id))
                    player->award_score = (f.eff + f.pct) * f.zr;
                // A qualified fielder with a negative zr has a negative score, but one of -6 still
                // beats the -1000 of those who did not qualify.
                consider(&best, player, false);
            }
            // Null only when the candidate list is empty, as every candidate goes through
            // consider.
            if (!best)
                continue;
            text.append(get_position_player_text(true, position, false).c_str());
            text.append(": ");
            text.append(best->get_link_tag(true).c_str());
            text.append(" (");
            if (const TEAM *team = last_team_in_league(*database, *best, id))
                text.append(team->get_news_link(true, false).c_str());
            text.append(")\n");
            trigger(STORYLINE_TRIGGER_EVENT::FIELDER_OF_YEAR, database, *this, best);
            // The position goes in as the last argument, which tells the nine defense awards of a
            // sub league apart.
            best->add_award(id, s, AWARD_DEFENSE, static_cast<uint8_t>(position));
            make_award_card(*this, best, defense_award_name, "defense_award");
        }
        // Sent once after all nine positions, even if no line was added to the text.
        news_awards_link.send_fielding_award_message(text.c_str(), this, s);
    }
    season_awards_chosen = 1;
}

// Ranks the teams of a sub league by season score and takes the manager of the first team whose
// manager led it long enough. If no team qualifies, the sub league has no winner. Unlike the other
// season awards it leaves season_awards_chosen alone.
void LEAGUE::choose_manager_of_the_year()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    PTRARRAY teams;
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        get_sub_league_teams(&teams, s);
        std::vector<std::pair<int32_t, TEAM *>> ranked;
        for (int32_t t = 0; t < teams.count(); ++t)
            if (TEAM *team = teams.get_as<TEAM>(t))
                ranked.emplace_back(team->compute_season_score(), team);
        // Stable, so teams with equal scores keep their order in the list and the earlier one is
        // tried first, the reverse of how consider treats ties.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (const auto &[score, team] : ranked) {
            PERSON *winner = nullptr;
            // Stays null for a team without a human. A human who acts only as general manager also
            // leads to the coach branch below.
            HUMAN_MANAGER *human = team->human_id > 0 ? database->get_human_manager(team->human_id) : nullptr;
            if (human && !human->act_as_gm_only) {
                // A human who took over late makes the whole team ineligible.
                TEAM_HISTORY *row = human->get_history_entry(team->team_id, season_year, false);
                if (!led_the_season(row, *team))
                    continue;
                // A manager's award is marked on his history row for the season, not through
                // add_award as for players.
                row->award_flag = 1;
                winner = human;
            } else {
                COACH *coach = team->manager != 0 ? database->get_coach(team->manager) : nullptr;
                // The year comes before the team here, the other way round from the human
                // manager's call. Without a coach the row is null and the team is passed over, so
                // winner is never null after this block.
                TEAM_HISTORY *row = coach ? coach->get_history_entry(season_year, team->team_id, false) : nullptr;
                if (!led_the_season(row, *team))
                    continue;
                row->award_flag = 1;
                winner = coach;
            }
            news_awards_link.send_manager_award_message(winner, team, this, s);
            // Only a coach raises the storyline event; a human manager gets the news message and
            // the flag on his row.
            if (winner->person_type == PERSON_TYPE_COACH)
                trigger(STORYLINE_TRIGGER_EVENT::MANAGER_OF_YEAR, database, *this, winner,
                        STORYLINE_DATA_OBJECT_TYPE::MANAGER);
            // The first qualified team settles the sub league; without this the lower-ranked
            // managers would win as well.
            break;
        }
    }
}
