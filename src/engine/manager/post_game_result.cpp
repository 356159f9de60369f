// post_game_result.cpp - what the teams and players keep of a final score:
// morale events, position players' fatigue, the teams' game results, the
// standings and the staff's records, and a playoff series.
#include "engine/manager/post_game.h"

#include <memory>

#include "engine/game.h"
#include "engine/links/post_game_news.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Works from the runs stored in the game's scheduled game. post_game_result picks winner and
// loser, walks both sides' game players for events and fatigue, and only then moves the team
// records, because the player step reads the streak each team had before this game. The game type
// selects one branch for those records: regular games reach the standings and the staff,
// exhibitions a record of their own, playoff games their series. For a series, the association
// pointer that find_played_series returns decides which side closes it and which champion message
// goes out.
constexpr int EVENT_WON_REGULAR = 12;
constexpr int EVENT_LOST_REGULAR = 13;
constexpr int EVENT_WON_PLAYOFF = 14;
constexpr int EVENT_LOST_PLAYOFF = 15;

// Multiplier on the innings a player fielded. With a setting of 2, a catcher's nine innings give 2
// * 2.0 * 9 = 36 points, a first baseman's 2 * 0.66 * 9 = 11.88, rounded to a whole number.
double fatigue_share(int position)
{
    switch (position) {
    case GP_CATCHER: return 2.0;
    case GP_FIRST_BASE: return 0.66;
    case GP_DESIGNATED_HITTER: return 0.4;
    default: return 1.0;
    }
}

void post_player(const GAME *game, PLAYER *player, bool won, int16_t streak_before)
{
    const int16_t type = game->scheduled_game->game_type;
    if (type == GT_REGULAR) {
        const int event = won ? EVENT_WON_REGULAR : EVENT_LOST_REGULAR;
        player->add_player_event(event);
        // The same event is added a second time when the game prolongs a long run. The streak is
        // the one before this game, so a win doubles from the eighth in a row, a loss from the
        // sixth.
        if ((won && streak_before > 6) || (!won && streak_before < -4))
            player->add_player_event(event);
    } else if (type == GT_PLAYOFF) {
        player->add_player_event(won ? EVENT_WON_PLAYOFF : EVENT_LOST_PLAYOFF);
    }
    const int position = player->game_position;
    // Players whose game position lies outside this range got their events above but take no
    // fatigue and are not marked as having played.
    if (position < GP_CATCHER || position > GP_DESIGNATED_HITTER)
        return;
    player->fatigue_played_today = 1;
    const WORLD *world = get_loaded_world();
    const int setting = world ? world->position_player_fatigue : 0;
    if (setting <= 0)
        return;
    int gained = 0;
    // Innings in the field decide when there is a fielding line. Without one, a player with at
    // least two plate appearances gains a flat four times the setting, and anyone else gains
    // nothing.
    if (const BASIC_FIELDING_STATS *fielding = player->cur_game_fielding_line.get())
        gained = round_to_int(setting * fatigue_share(position) * (fielding->ip + 0.333 * fielding->ipf));
    else if (player->cur_game_batting_line && player->cur_game_batting_line->pa >= 2)
        gained = round_to_int(4.0 * setting);
    player->fatigue_points = static_cast<uint16_t>(player->fatigue_points + gained);
}

void add_game_result(const GAME *game, int side, int winner_runs, int loser_runs, bool won)
{
    TEAM *team = game->teams[side];
    auto result = std::make_unique<GAME_RESULT>();
    const WORLD *world = get_loaded_world();
    if (world) {
        result->day = static_cast<uint8_t>(world->current_date.day);
        result->month = static_cast<uint8_t>(world->current_date.month);
    }
    const TEAM *opponent = game->teams[1 - side];
    result->opponent = opponent ? opponent->team_id : 0;
    result->runs_scored = static_cast<uint8_t>(won ? winner_runs : loser_runs);
    result->runs_allowed = static_cast<uint8_t>(won ? loser_runs : winner_runs);
    result->home = side == 1 ? 1 : 0;
    team->game_results.add(std::move(result));
}

// The streak carries its direction in its sign: above zero for wins, below for losses. A win after
// -3 gives 1, not -2, and a loss after 5 gives -1. The games are counted before the percentage
// divides by them.
void count_game(int16_t *g, int16_t *w, int16_t *l, double *pct, int16_t *streak, bool won)
{
    ++*g;
    if (won) {
        ++*w;
        *streak = *streak > 0 ? static_cast<int16_t>(*streak + 1) : int16_t{1};
    } else {
        ++*l;
        *streak = *streak < 0 ? static_cast<int16_t>(*streak - 1) : int16_t{-1};
    }
    *pct = *g > 0 ? static_cast<double>(*w) / *g : 0.0;
}

void count_standing(TEAM *team, bool won)
{
    count_game(&team->g, &team->w, &team->l, &team->pct, &team->streak, won);
    team->record_game_for_staff(won);
}

void count_exhibition(TEAM *team, bool won)
{
    TEAM_SEASON_RECORD &record = team->exhibition_record;
    count_game(&record.g, &record.w, &record.l, &record.pct, &record.streak, won);
}

void announce_champion(GAME *game, const PLAYED_SERIES &played, TEAM *winner)
{
    LEAGUE *league = game->league;
    const POST_GAME_NEWS_LINK &news = post_game_news_link();
    if (played.association) {
        // The link's senders may be unset, so each is tested before the call. A league with a
        // parent league gets neither message nor storyline.
        if (news.send_association_champion_message)
            news.send_association_champion_message(game);
    } else if (league->parent_league_id == 0) {
        if (news.send_league_champion_message)
            news.send_league_champion_message(game);
        storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::TEAM_WINS_CHAMPIONSHIP,
                                                       get_loaded_database(), league,
                                                       storyline_subject(winner, STORYLINE_DATA_OBJECT_TYPE::TEAM), {},
                                                       {});
    }
}

void post_series(GAME *game, TEAM *winner, TEAM *loser)
{
    if (!game->league)
        return;
    const PLAYED_SERIES played = find_played_series(*game->league, winner->team_id, loser->team_id);
    PLAYOFF_FIXTURE *series = played.fixture;
    if (!series)
        return;
    ++series->played;
    const bool first_won = series->team_id0 == winner->team_id;
    if (first_won)
        ++series->result0;
    else
        ++series->result1;
    const uint8_t loser_wins = first_won ? series->result1 : series->result0;
    // Set while the loser of this game has no win in the series, so at 3-0 it is 1 and at 3-1 it
    // is 0. The wins are counted above first.
    game->series_loser_winless = loser_wins == 0 ? 1 : 0;
    game->scheduled_game->played = 1;
    // A won series is finished here, with its games left over deleted, so
    // the playoffs move on to their next round; this game is marked played
    // first, so that it is not among them.
    if (played.association)
        series->check_decided();
    else
        game->league->check_series_decided(series);
    if (series->get_decided_winner() != 0 && is_last_playoff_round(played, *game->league))
        announce_champion(game, played, winner);
}

}   // namespace

// The same two teams can meet in both playoffs, so the association's series
// is never looked for among the league's, nor the other way round.
PLAYED_SERIES find_played_series(const LEAGUE &league, int32_t team_a, int32_t team_b)
{
    const DATABASE *database = get_loaded_database();
    const ASSOCIATION *association =
        database && league.association_id > 0 ? database->get_association(league.association_id) : nullptr;
    if (association && association->playoffs_active)
        if (PLAYOFF_FIXTURE *fixture = association->find_playoff_series(team_a, team_b))
            return {fixture, association};
    return {league.find_own_playoff_series(team_a, team_b), nullptr};
}

const PLAYOFF_FORMAT &played_series_format(const PLAYED_SERIES &played, const LEAGUE &league)
{
    if (played.association)
        return *played.association;
    return league;
}

bool is_last_playoff_round(const PLAYED_SERIES &played, const LEAGUE &league)
{
    // Rounds count from zero: with max_round 3, round 2 is the last. Without a fixture the answer
    // is false.
    return played.fixture && played.fixture->round + 1 >= played_series_format(played, league).max_round;
}

int game_winning_side(const GAME *game)
{
    return game->scheduled_game->runs0 > game->scheduled_game->runs1 ? 0 : 1;
}

void post_game_result(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    const int winning = game_winning_side(game);
    TEAM *winner = game->teams[winning];
    TEAM *loser = game->teams[1 - winning];
    if (!winner || !loser)
        return;
    const int winner_runs = winning == 0 ? scheduled->runs0 : scheduled->runs1;
    const int loser_runs = winning == 0 ? scheduled->runs1 : scheduled->runs0;
    // This loop has to stay ahead of the standings below, which overwrite team->streak with the
    // value after the game.
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        for (int32_t i = 0; i < team->game_players.count(); ++i)
            post_player(game, team->game_players.get_as<PLAYER>(i), side == winning, team->streak);
    }
    const int16_t type = scheduled->game_type;
    // Playoff and exhibition games leave no entry in the teams' game results; the remaining types
    // do, including those that touch no record below.
    if (type != GT_PLAYOFF && type != GT_EXHIBITION)
        for (int side = 0; side < GAME_SIDES; ++side)
            add_game_result(game, side, winner_runs, loser_runs, side == winning);
    if (type == GT_REGULAR) {
        count_standing(loser, false);
        count_standing(winner, true);
    } else if (type == GT_EXHIBITION) {
        count_exhibition(loser, false);
        count_exhibition(winner, true);
    } else if (type == GT_PLAYOFF) {
        post_series(game, winner, loser);
    }
}
