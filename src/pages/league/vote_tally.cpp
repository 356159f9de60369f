// vote_tally.cpp - the voting page's computer ballot and the two finishing
// steps: the season's awards with their news, bonuses and cards, and the
// All-Star teams with their rosters, lineups and selection news.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/people/award_kinds.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league/vote_page.h"
#include "platform/vond_string.h"
#include "utilities/file_utilities.h"
#include "utilities/game_value_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// Fills the award ballot from the season's statistics and turns finished ballots into awards,
// news, cards and All-Star rosters. The computer ballot gathers the season's players, scores them
// within each sub league and writes the leaders into the page's slots, but gives nothing out. The
// two finishing methods first check that teams and slots are complete and return false before
// anything is awarded, then write to the league, the players and the news. Scores and season
// totals live in the player objects themselves, so each calculation replaces the one before and
// must be used before the next.
constexpr int16_t PITCHER_POSITION = 1;
// Given to a player who does not qualify at a position. A fielder's score is multiplied by zr and
// can fall below zero, so plain 0 would rank an unqualified player above a weak qualified one.
constexpr double NO_DEFENSE_SCORE = -1000.0;
// The automatic award announcements, and the All-Star one.
constexpr int32_t FIRST_AWARD_EVENT = 22, LAST_AWARD_EVENT = 25, ALLSTAR_TEAMS_EVENT = 14;
// Compared with the count of the player list that get_roster() has just built, not with the roster
// slots walked later.
constexpr int ALLSTAR_MINIMUM_PLAYERS = 20;

// Id 0 means no team and is answered without a lookup, so callers test one null for both a free
// agent and an unloaded database.
TEAM *vote_team(int32_t team_id)
{
    return app_state.database && team_id != 0 ? app_state.database->get_team(team_id) : nullptr;
}

// The club of his latest line in the league, null when none.
TEAM *latest_club(const PLAYER &player, int32_t league_id)
{
    return vote_team(player.get_team_in_league(league_id, -1));
}

// The candidates keep the order of active_players, and that order settles ties: the ranked awards
// favour the earlier player, the defense slots the later one.
std::vector<PLAYER *> vote_candidates(const LEAGUE &league)
{
    std::vector<PLAYER *> candidates;
    if (!app_state.database)
        return candidates;
    for (PLAYER *player : app_state.database->active_players)
        if (player && !player->deleted && !player->retired
            && player->played_in_league_this_season(league.league_id, false))
            candidates.push_back(player);
    return candidates;
}

// Chooses both the formula and the playoff bonus. Rookies who pitch and rookies who bat go through
// different formulas but end up in one ranking.
enum class BALLOT_KIND { HITTER, PITCHER, ROOKIE };

// The candidate's score for one sub league, or false when his latest club
// plays in another.
bool score_for_sub_league(PLAYER &player, const LEAGUE &league, int32_t sub_league, BALLOT_KIND kind)
{
    const TEAM *club = latest_club(player, league.league_id);
    // Reset before the club check, so that a player turned away here does not carry a score from
    // an earlier ranking.
    player.sort_value = 0;
    if (!club || club->sub_league_id != sub_league)
        return false;
    const int32_t id = league.league_id;
    // The pitcher ballot takes the pitching formula whatever the position; a rookie takes it only
    // when his position is pitcher.
    const bool pitching = kind == BALLOT_KIND::PITCHER || (kind == BALLOT_KIND::ROOKIE && player.position == PITCHER_POSITION);
    if (pitching) {
        // The totals are asked for this sub league only and replace what the player held.
        // give_ranked_award() therefore calculates them again later.
        player.calc_season_pitching_stats(id, 0, 0, SPLIT_OVERALL, sub_league);
        player.sort_value = vote_pitcher_score(player.pitching_totals, kind == BALLOT_KIND::ROOKIE);
    } else {
        player.calc_season_batting_stats(id, 0, 0, SPLIT_OVERALL, sub_league);
        player.sort_value = vote_hitter_score(player.batting_totals, kind == BALLOT_KIND::ROOKIE);
    }
    // The bonus goes by his present team, while the sub league was decided by his latest club in
    // this league. A player without a team gets none; a batting rookie gets 6, not the 5 of the
    // hitter ballot.
    if (player.team_id != 0 && league.is_team_in_playoffs(player.team_id))
        player.sort_value += kind == BALLOT_KIND::HITTER ? 5 : 6;
    return true;
}

// The best three of the sub league into ranks 1 to 3; fewer candidates
// leave the other ranks as they were.
void rank_award(PLAYER *slots[VOTE_AWARD_SLOTS], const std::vector<PLAYER *> &candidates, const LEAGUE &league,
                BALLOT_KIND kind)
{
    // The slots have room for two sub leagues of three ranks, so a third sub league would write
    // past the end.
    for (int32_t s = 0; s < std::min<int32_t>(league.sub_league_count(), 2); ++s) {
        // Each sub league is scored, sorted and stored before the next begins, because the next
        // pass overwrites every candidate's sort_value.
        std::vector<PLAYER *> ranked;
        for (PLAYER *player : candidates)
            if (score_for_sub_league(*player, league, s, kind))
                ranked.push_back(player);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const PLAYER *a, const PLAYER *b) { return a->sort_value > b->sort_value; });
        // Rank is counted from 0 here: the second man of sub league 1 goes to slot 1 * 3 + 1 = 4.
        for (size_t rank = 0; rank < ranked.size() && rank < VOTE_RANKS; ++rank)
            slots[s * VOTE_RANKS + static_cast<int>(rank)] = ranked[rank];
    }
}

// The award's name as a file name: blanks too when asked.
std::string card_file_caption(const VOND_STRING &award_name, bool replace_blanks)
{
    // make_valid_file_name() edits the characters in place, so it gets a writable copy. The extra
    // 1 takes the closing zero along, which also keeps the buffer from being empty when the name
    // is.
    std::vector<char> text(award_name.c_str(), award_name.c_str() + std::strlen(award_name.c_str()) + 1);
    make_valid_file_name(text.data(), replace_blanks);
    return text.data();
}

// A league with a parent gets no cards, though its winners still get their award row.
void make_card(const LEAGUE &league, PLAYER *winner, const VOND_STRING &award_name, bool replace_blanks,
               const char *key)
{
    if (league.parent_league_id != 0)
        return;
    baseball_card_link.create_bb_card(league.season_year, winner, award_name.c_str(),
                                      card_file_caption(award_name, replace_blanks).c_str(), key);
}

using AWARD_SENDER = void (*)(PLAYER *, TEAM *, LEAGUE *, int32_t);

// One ranked award's winner: fresh totals for the message, the bonus of a
// top league's club, the message, the award row and the card.
void give_ranked_award(LEAGUE &league, int32_t sub_league, PLAYER *winner, int32_t bonus, AWARD_SENDER send,
                       uint8_t kind, const VOND_STRING &award_name, bool replace_blanks, const char *key)
{
    // The ballot may have left totals for one sub league in the player, so both sets are
    // calculated again with -1 in place of the sub league.
    winner->calc_season_pitching_stats(league.league_id, 0, 0, SPLIT_OVERALL, -1);
    winner->calc_season_batting_stats(league.league_id, 0, 0, SPLIT_OVERALL, -1);
    // A winner who is without a team by now gets no bonus booked and no message sent, but the
    // award row and the card below still follow.
    TEAM *club = vote_team(winner->team_id);
    if (league.parent_league_id == 0 && league.rules_financials && bonus > 0 && club)
        club->finances.player_expenses += bonus;
    if (club)
        send(winner, club, &league, sub_league);
    winner->add_award(league.league_id, sub_league, kind, 0);
    make_card(league, winner, award_name, replace_blanks, key);
}

}  // namespace

// The counts are divided as whole numbers, the rest in floating point.
double vote_hitter_score(const BATTING_STATS &b, bool rookie)
{
    // A veteran with 95 rbi, 40 vorp, 35 hr, 88 r, 12 sb and 0.900 ops gets 9 + 40 + 11 + 8 + 1 =
    // 69, times 1.9, which is 131.1.
    const int32_t middle = rookie ? b.tb / 10 : b.hr / 3;
    return (b.rbi / 10 + b.vorp + middle + b.r / 10 + b.sb / 10) * (b.ops + (rookie ? 1.5 : 1.0));
}

// With ip 180, er 60, k 180, 15 wins, 8 losses and no s or bs, a veteran gets 100 - 60 + 15 + 2 *
// (45 - 8) = 129. The same line gives a rookie 132, since his k are divided by 10.
double vote_pitcher_score(const PITCHING_STATS &p, bool rookie)
{
    return 5.0 * p.ip / 9 - p.er + static_cast<double>(p.k) / (rookie ? 10 : 12) + 2.0 * p.s + 2.0 * (3 * p.w - p.l)
           - 3.0 * p.bs;
}

int32_t vote_defense_threshold(int32_t games_per_team, int position)
{
    // For 162 games this gives 97.2 starts, or 24.3 for a pitcher. Adding a half before cutting
    // rounds them to 97 and 24, and since the caller asks for more than the threshold, 98 and 25
    // are needed.
    const double starts = games_per_team * (position == PITCHER_POSITION ? 0.15 : 0.6);
    return static_cast<int32_t>(std::trunc(starts < 0 ? starts - 0.5 : starts + 0.5));
}

// Slots the user has already filled are overwritten wherever a candidate is found, so a computer
// ballot replaces his choices rather than completing them.
void VOTE_PAGE::ask_computer_awards()
{
    LEAGUE *league = shown_league();
    if (!league)
        return;
    const std::vector<PLAYER *> candidates = vote_candidates(*league);
    std::vector<PLAYER *> hitters, pitchers, rookies;
    // A rookie also stays in the hitter or pitcher list and can win both awards.
    for (PLAYER *player : candidates) {
        (player->position == PITCHER_POSITION ? pitchers : hitters).push_back(player);
        if (player->is_rookie(league->league_id))
            rookies.push_back(player);
    }
    rank_award(award_slots[VOTE_HITTER], hitters, *league, BALLOT_KIND::HITTER);
    rank_award(award_slots[VOTE_PITCHER], pitchers, *league, BALLOT_KIND::PITCHER);
    rank_award(award_slots[VOTE_ROOKIE], rookies, *league, BALLOT_KIND::ROOKIE);
    // Without candidates the search below would find no best player and would empty the defense
    // slots.
    if (candidates.empty())
        return;
    const int32_t id = league->league_id;
    for (int32_t s = 0; s < std::min<int32_t>(league->sub_league_count(), 2); ++s)
        for (int16_t position = 1; position <= VOTE_DEFENSE_POSITIONS; ++position) {
            const int32_t threshold = vote_defense_threshold(league->rules_schedule_games_per_team, position);
            // Everyone is compared, so a position nobody qualifies at goes
            // to the last candidate.
            PLAYER *best = nullptr;
            for (PLAYER *player : candidates) {
                player->sort_value = NO_DEFENSE_SCORE;
                // The totals cover one position in one sub league, so they are calculated again
                // for each of the 18 slots when there are two sub leagues.
                player->calc_season_fielding_stats(id, 0, 0, position, s);
                const FIELDING_STATS &f = player->fielding_totals;
                if (latest_club(*player, id) && f.gs > threshold)
                    player->sort_value = (f.eff + f.pct) * f.zr;
                // At equal scores the later candidate replaces the earlier one. The first is taken
                // without a comparison, so best is never null after the loop.
                if (!best || player->sort_value >= best->sort_value)
                    best = player;
            }
            defense_slots[s][position - 1] = best;
        }
}

bool VOTE_PAGE::finish_award_voting()
{
    LEAGUE *league = shown_league();
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!league || !world)
        return false;
    const int32_t sub_leagues = std::min<int32_t>(league->sub_league_count(), 2);
    // The whole ballot is checked before the first change, so a refusal leaves no half-given
    // awards. Only rank 1 is required; ranks 2 and 3 earn nothing below, and the custom award may
    // stay empty.
    for (int32_t s = 0; s < sub_leagues; ++s) {
        for (int award : {VOTE_HITTER, VOTE_PITCHER, VOTE_ROOKIE})
            if (!award_slots[award][s * VOTE_RANKS])
                return false;
        for (const PLAYER *player : defense_slots[s])
            if (!player)
                return false;
    }
    // The pending announcements go first, as the ballot's winners take their place.
    for (int32_t type = FIRST_AWARD_EVENT; type <= LAST_AWARD_EVENT; ++type)
        world->delete_league_events(league->league_id, type);
    league->season_awards_chosen = 1;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        PLAYER *hitter = award_slots[VOTE_HITTER][s * VOTE_RANKS];
        give_ranked_award(*league, s, hitter, hitter->contract.mvp_bonus, news_awards_link.send_batter_award_message,
                          AWARD_HITTER_OF_THE_YEAR, league->hitter_award_name, true, "hitter_award");
        PLAYER *pitcher = award_slots[VOTE_PITCHER][s * VOTE_RANKS];
        give_ranked_award(*league, s, pitcher, pitcher->contract.tallisk_bonus,
                          news_awards_link.send_pitcher_award_message, AWARD_PITCHER_OF_THE_YEAR,
                          league->pitcher_award_name, false, "pitcher_award");
        give_ranked_award(*league, s, award_slots[VOTE_ROOKIE][s * VOTE_RANKS], 0,
                          news_awards_link.send_rookie_award_message, AWARD_ROOKIE_OF_THE_YEAR,
                          league->rookie_award_name, false, "rookie_award");
        // The custom winner gets the award row alone: no bonus, message or card.
        if (PLAYER *custom = award_slots[VOTE_CUSTOM][s * VOTE_RANKS])
            custom->add_award(league->league_id, s, AWARD_CUSTOM, 0);
        // The nine fielders share one message, so their lines are gathered here and sent after the
        // loop.
        VOND_STRING text("\n");
        for (int position = 1; position <= VOTE_DEFENSE_POSITIONS; ++position) {
            PLAYER *winner = defense_slots[s][position - 1];
            text.append(get_position_player_text(true, position, false).c_str());
            text.append(": ");
            text.append(winner->get_link_tag(true).c_str());
            text.append(" (");
            if (const TEAM *club = vote_team(winner->team_id))
                text.append(club->get_news_link(true, false).c_str());
            text.append(")\n");
            // The last argument carries the position, to tell the nine defense awards apart; the
            // other awards pass 0.
            winner->add_award(league->league_id, s, AWARD_DEFENSE, static_cast<uint8_t>(position));
            make_card(*league, winner, league->defense_award_name, false, "defense_award");
        }
        news_awards_link.send_fielding_award_message(text.c_str(), league, s);
    }
    return true;
}

bool VOTE_PAGE::finish_allstar_voting()
{
    LEAGUE *league = shown_league();
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!league || !world)
        return false;
    TEAM *teams[2] = {vote_team(league->allstar_team_id0), vote_team(league->allstar_team_id1)};
    // Both teams are checked before either gets lineups or news, so one short team stops the whole
    // step.
    for (TEAM *team : teams) {
        if (!team)
            return false;
        team->get_roster();
        if (team->players.count() < ALLSTAR_MINIMUM_PLAYERS)
            return false;
    }
    const CALENDAR_DATE *today = &world->current_date;
    TXT_FILE_CACHE *files = app_state.txt_file_cache.get();
    // Without the text file cache the news lines are dropped, while awards and rosters go ahead.
    const auto add_line = [&](const VOND_STRING &line, int32_t kind, int32_t owner) {
        if (files)
            files->add_line_to_txt_file(line.c_str(), kind, owner, today);
    };
    for (int side = 0; side < 2; ++side) {
        TEAM *team = teams[side];
        // The active roster is fetched before the lineups and the pitching staff are set from the
        // team.
        team->get_active_roster(false);
        team->compute_best_lineups();
        team->check_lineups();
        team->set_auto_pitching_staff();
        VOND_STRING heading(team->get_name(false));
        heading.append(" All-Star Game Selections announced:");
        add_line(heading, TXT_FILE_LEAGUE_NEWS, league->league_id);
        VOND_STRING &selection = league->allstar_selection_texts[side];
        selection.clear();
        // With a single sub league both teams draw on it, so the second team's awards are booked
        // under 0 and not under its side number.
        const int32_t sub_league = league->sub_league_count() == 1 ? 0 : side;
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
            const int32_t player_id = team->roster[slot];
            if (player_id == 0)
                continue;
            // Done before the club check, so a player without a club is still active for the game
            // although he gets no award or news.
            team->active_roster[slot] = player_id;
            PLAYER *player = database->get_player(player_id);
            // The id is compared again, so a lookup that returns another player counts as not
            // found.
            TEAM *club = player && player->player_id == player_id ? vote_team(player->team_id) : nullptr;
            if (!club)
                continue;
            player->add_award(league->league_id, sub_league, AWARD_ALL_STAR, 0);
            // A pitcher in roles 11 to 13 is announced by his role code; other players, pitchers
            // included, by their position.
            const int code = player->position == PITCHER_POSITION && player->role >= 11 && player->role <= 13
                                 ? player->role
                                 : player->position;
            const VOND_STRING abbreviation(get_position_name(code, false, false).c_str());
            VOND_STRING line(abbreviation);
            line.append(" ");
            line.append(player->get_link_tag(false));
            line.append(" (");
            line.append(club->abbr);
            line.append(")\n");
            // The league keeps its own text with link tags and line ends, while the news files
            // below get HTML links, one line per call.
            selection.append(line);
            const VOND_STRING &html_link = get_person_html_link(*player);
            VOND_STRING news_line(abbreviation);
            news_line.append(" ");
            news_line.append(html_link);
            news_line.append(" (");
            news_line.append(club->abbr);
            news_line.append(")");
            add_line(news_line, TXT_FILE_LEAGUE_NEWS, league->league_id);
            VOND_STRING team_line(abbreviation);
            team_line.append(" ");
            team_line.append(html_link);
            team_line.append(" was selected to the ");
            team_line.append(league->name);
            team_line.append(" All-Star Game.");
            // Filed under the player's own club, not under the All-Star team.
            add_line(team_line, TXT_FILE_TEAM_NEWS, club->team_id);
            if (league->parent_league_id == 0)
                baseball_card_link.create_bb_card(league->season_year, player, "All-Star", "all_star", "");
        }
    }
    // Removed only after both teams are announced, so the pending event does not announce them
    // again.
    world->delete_league_events(league->league_id, ALLSTAR_TEAMS_EVENT);
    news_day_link.send_league_event_message(ALLSTAR_TEAMS_EVENT, league);
    CALENDAR_DATE &date = league->allstar_date;
    // The next game is set for the same day and month a year on: 29 February 2024 becomes 2025,
    // where February has 28 days, so the day turns 0.
    date.year = static_cast<int16_t>(std::max(0, date.year + 1));
    // A day its month lacks in the new year (29 February) leaves the date unset.
    if (date.day < 1 || date.month < 1
        || date.day > get_days_in_month(CALENDAR_YEAR(date.year), CALENDAR_MONTH(date.month)))
        date.day = 0;
    return true;
}
