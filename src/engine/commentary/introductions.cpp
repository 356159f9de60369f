// introductions.cpp - a pitcher taking the mound, with his season, and the
// names the introductions give teams and sub leagues.
#include "engine/commentary/introductions.h"

#include <iterator>

#include "app/app_state.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/mechanics.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Tells of the fielding side's new pitcher. comment_pitching_change looks at how many pitchers
// that side has used and sends the first to announce_starter, a later one to announce_reliever.
// Both recalculate his season before they read pitching_totals, then add a season line, a ranking
// or a save line as his counts pass the limits below. The texts are built in buffers shared by all
// games, so calls must not overlap.
constexpr uint8_t CLOSER = 13;
constexpr int SEASON_LINE_AFTER_GAMES = 1;   // a starter's, in games started
// Compared with games started for a starter, and with games pitched for a reliever, where it holds
// back the season line and the save line alike.
constexpr int LEADERS_AFTER_GAMES = 5;
constexpr int SAVE_SITUATION_MARGIN = 3;
constexpr int SAVE_SITUATION_INNING = 8;
constexpr int SAVE_RANK_AFTER_SAVES = 10;

// The pitcher's ranks in game_block.leader_rank: wins, saves, ERA,
// strikeouts and innings.
constexpr int WINS_RANK = 0, ERA_RANK = 2, STRIKEOUTS_RANK = 3, SAVES_RANK = 1;
// Indexed by the same number as leader_rank, and its length sets how many ranks write_leader_line
// reads, so an entry added or moved here must match that array.
constexpr const char *RANK_WORDS[] = {" in wins", " in saves", " in ERA", " in K's", " in IP"};

// %n is the pitcher, %tnn "the" with the nickname, %tn the team's plain name. Since %tn begins
// %tnn, announce_starter lists %tnn first; the other way round would leave a stray "n" behind the
// name.
constexpr const char *STARTERS[] = {
    "%n takes the mound for %tnn.",
    "%n gets the start for %tn.",
    "On the mound for %tnn is %n.",
    "%n is the starting pitcher for %tn.",
    "Starting today for %tn, %n.",
    "%n gets the ball for %tnn.",
    "%n will pitch for %tnn.",
    "It's %n on the hill for %tn.",
    "%tn sends %n to the mound.",
    "Taking the ball for %tnn: %n.",
    "%n makes the start for %tnn.",
    "The starter for %tn is %n.",
    "%n toes the rubber for %tnn.",
    "It's %n for %tnn today.",
    "Pitching for %tn: %n.",
    "%n goes to the hill for %tnn.",
};
// The phrases use different values: only the second has %bb and only the third has %g.
// write_season_line offers all seven to whichever is drawn.
constexpr const char *SEASON_LINES[] = {
    "He is %w-%l on the season...(nl)with a %e ERA...(nl)and %k strikeouts in %ip IP.",
    "He has a record of %w-%l...(nl)with a %e ERA...(nl)and a %k/%bb K/BB ratio in %ip IP.",
    "In %g games he is %w-%l...(nl)with a %e ERA...(nl)and %k strikeouts in %ip IP.",
};
constexpr const char *SAVE_LINES[] = {
    "In save situations, he is %s for %o this season.",
    "He has saved %s games and blown %b opportunities.",
    "He has %s saves in %o chances, with %b blown.",
};
constexpr const char *INTRODUCTIONS_TRIPLE_CROWN_WON = "%n has won the pitching triple crown in the %sl this season!";
constexpr const char *INTRODUCTIONS_TRIPLE_CROWN_LEADS = "%n leads the %sl in all pitching triple crown categories!";

VOND_STRING pitcher_text;
VOND_STRING team_text;
VOND_STRING innings_text;

template <size_t N> const char *introductions_drawn(const char *const (&phrases)[N])
{
    // The draw counts from 1, the array from 0: for the 16 starter phrases a draw of 16 gives
    // index 15.
    return phrases[get_random_number(static_cast<int>(N)) - 1];
}

void write_season_line(GAME *game, const PITCHING_STATS &totals, int games_before)
{
    // The two counts are joined as text, with no arithmetic: ip 45 and ipf 2 read "45.2".
    innings_text.set_int(totals.ip);
    innings_text.append(".");
    innings_text.append_int(totals.ipf);
    write_phrase_filled(game, introductions_drawn(SEASON_LINES),
                        {{"%w", long_to_text(totals.w)},
                         {"%l", long_to_text(totals.l)},
                         {"%g", long_to_text(games_before)},
                         {"%k", long_to_text(totals.k)},
                         {"%bb", long_to_text(totals.bb)},
                         {"%e", double_to_text_2(totals.era)},
                         {"%ip", innings_text.c_str()}});
}

// The triple crown, else one line of every category he is ranked in.
void write_leader_line(GAME *game, const PLAYER &pitcher, const char *sub_league)
{
    const uint8_t *ranks = pitcher.game_block.leader_rank;
    // First place in all three is needed; a pitcher who is first in two and second in the third
    // falls through to the ordinary ranking line below.
    if (ranks[WINS_RANK] == 1 && ranks[ERA_RANK] == 1 && ranks[STRIKEOUTS_RANK] == 1) {
        // The crown counts as won only while the league is in its playoffs; in any other state he
        // merely leads.
        const bool won = game->league && game->league->league_state == LEAGUE_STATE_PLAYOFFS;
        write_phrase_filled(game, won ? INTRODUCTIONS_TRIPLE_CROWN_WON : INTRODUCTIONS_TRIPLE_CROWN_LEADS,
                            {{"%n", commentary_last_name(&pitcher)}, {"%sl", sub_league}});
        return;
    }
    // The buffer still holds the last text made in it. Emptied here, it also serves as the loop's
    // sign that no category has been told yet.
    pitcher_text.set("");
    for (int category = 0; category < static_cast<int>(std::size(RANK_WORDS)); ++category) {
        // Rank 0 means unranked. With 2 in wins, 5 in strikeouts and 0 elsewhere, the first pass
        // writes the name, the ordinal of 2, the sub league and " in wins"; the strikeouts add
        // only a comma, the ordinal of 5 and " in K's".
        if (ranks[category] == 0)
            continue;
        if (pitcher_text.is_empty()) {
            pitcher_text.set(commentary_last_name(&pitcher));
            pitcher_text.append(" is ");
            pitcher_text.append(long_to_ordinal_text(ranks[category]));
            pitcher_text.append(" in the ");
            pitcher_text.append(sub_league);
        } else {
            pitcher_text.append(", ");
            pitcher_text.append(long_to_ordinal_text(ranks[category]));
        }
        pitcher_text.append(RANK_WORDS[category]);
    }
    if (pitcher_text.is_empty())
        return;
    pitcher_text.append("...");
    write_phrase(game, pitcher_text.c_str());
}

void announce_starter(GAME *game, PLAYER *pitcher, TEAM *team, const char *sub_league)
{
    // Outside a league, or before its regular season, a starter gets no line at all, not even his
    // name; a reliever is announced in either case.
    if (!game->league || game->league->league_state < LEAGUE_STATE_REGULAR_SEASON)
        return;
    pitcher->calc_season_pitching_stats(game->league->league_id, 0, 0, 1, -1);
    write_phrase_filled(game, introductions_drawn(STARTERS), {{"%n", pitcher->get_full_name(false).c_str()},
                                                {"%tnn", team_with_nickname(team)},
                                                {"%tn", team->name.c_str()}});
    const PITCHING_STATS &totals = pitcher->pitching_totals;
    // One is taken off the starts for the phrase's game count: at gs 2, the first time this line
    // is told, %g would read 1.
    if (totals.gs > SEASON_LINE_AFTER_GAMES)
        write_season_line(game, totals, totals.gs - 1);
    if (totals.gs > LEADERS_AFTER_GAMES)
        write_leader_line(game, *pitcher, sub_league);
}

bool in_save_situation(const GAME *game, const PLAYER &pitcher)
{
    // The flag settles it alone; without it the margin, the inning and the closer's role must all
    // hold.
    if (pitcher.game_block.save_line_due)
        return true;
    return game_margin_within(game, SAVE_SITUATION_MARGIN) && game_inning(game) >= SAVE_SITUATION_INNING
           && pitcher.role == CLOSER;
}

void write_save_line(GAME *game, const PLAYER &pitcher)
{
    const PITCHING_STATS &totals = pitcher.pitching_totals;
    write_phrase_filled(game, introductions_drawn(SAVE_LINES), {{"%s", long_to_text(totals.s)},
                                                  {"%b", long_to_text(totals.bs)},
                                                  {"%o", long_to_text(totals.svo)}});
    const uint8_t rank = pitcher.game_block.leader_rank[SAVES_RANK];
    // The ranking needs more than ten saves, so a pitcher with exactly 10 gets only the line
    // above.
    if (rank == 0 || totals.s <= SAVE_RANK_AFTER_SAVES)
        return;
    const DATABASE *database = app_state.database;
    // This is the league of the pitcher's own record, not the game's. With no database or no such
    // league the name is left empty.
    const LEAGUE *league = database ? database->get_league(pitcher.league_id) : nullptr;
    pitcher_text.set("Currently he's ");
    pitcher_text.append(long_to_ordinal_text(rank));
    pitcher_text.append(" in the %l in saves.");
    write_phrase_with(game, pitcher_text.c_str(), "%l", league ? league->abbr.c_str() : "");
}

void announce_reliever(GAME *game, PLAYER *pitcher, const TEAM *team)
{
    write_phrase(game, "SUBSTITUTION...(nl)");
    queue_player_sound(pitcher, game);
    // The texts made inside this call live until the call has ended, so their c_str pointers hold
    // while the pieces are joined; stored in variables beforehand, such pointers could dangle.
    write_joined(game, {"Now pitching for ", team->name.c_str(), ": ", get_bats_text(pitcher->throws, false).c_str(),
                        "HP ", pitcher->get_full_name(false).c_str(), "."});
    if (!game->league)
        return;
    pitcher->calc_season_pitching_stats(game->league->league_id, 0, 0, 1, -1);
    const PITCHING_STATS &totals = pitcher->pitching_totals;
    // At g 6 the season line appears for the first time and speaks of 5 games.
    if (totals.g <= LEADERS_AFTER_GAMES)
        return;
    write_season_line(game, totals, totals.g - 1);
    if (totals.s >= 1 && in_save_situation(game, *pitcher))
        write_save_line(game, *pitcher);
}

}   // namespace

const char *introduction_sub_league_name(GAME *game, TEAM *team)
{
    const LEAGUE *league = game->league;
    if (!league || !team)
        return "";
    const SUB_LEAGUE *sub_league = league->get_sub_league(team->sub_league_id);
    if (!sub_league) {
        // Only a nonzero index is corrected and logged, since 0 may simply mean a league without
        // sub leagues. This call still answers with the league's abbreviation; the corrected index
        // counts from the next call on.
        if (team->sub_league_id != 0) {
            team->sub_league_id = 0;
            silent_error_msg("A team named a sub league its league does not have; it was moved to the first.",
                             team->name.c_str());
        }
        return league->abbr.c_str();
    }
    return sub_league->name.is_empty() ? league->abbr.c_str() : sub_league->name.c_str();
}

const char *team_with_nickname(const TEAM *team)
{
    // The result points into a shared buffer and is overwritten by the next call, so use or copy
    // it before asking for a second team.
    team_text.set("the ");
    team_text.append(team->nickname.is_empty() ? team->name : team->nickname);
    return team_text.c_str();
}

void comment_pitching_change(GAME *game, const PLAY_EVENT &)
{
    PLAYER *pitcher = game->pitcher;
    TEAM *team = game->teams[game->fielding_side];
    if (!pitcher || !team)
        return;
    const char *sub_league = introduction_sub_league_name(game, team);
    // A count of 1 is the starter himself; the second pitcher used makes it 2 and is told as a
    // substitution.
    if (game->pitchers_used[game->fielding_side].count() <= 1)
        announce_starter(game, pitcher, team, sub_league);
    else
        announce_reliever(game, pitcher, team);
}
