// frame_commentary.cpp - the defensive change, the half inning's end, the
// game's end and the series.
#include "engine/commentary/frame_commentary.h"

#include <cstddef>

#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/phrase_fill.h"
#include "engine/game.h"
#include "engine/links/commentary.h"
#include "engine/manager/post_game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Speaks the moments between plays: a fielder's new position, the end of a half inning, the final
// score and the standing of a playoff series. The three endings start from score_of or result_of,
// which add the last play's runs to the booked score, so they have to run before those runs are
// booked. Sentences come from phrase lists whose markers are filled just before writing. Some
// texts pass through the shared string line, whose contents last only until its next use.
constexpr int ROUT_MARGIN = 8;
constexpr int PERFECT_GAME_BATTERS = 27;
constexpr int MANY_STRIKEOUTS = 10;

// "That'll do it..." stands in the list twice, so it comes up twice as often as any other opening.
constexpr const char *GAME_OVER_OPENINGS[] = {
    "This one is over...",         "This one is in the books...",   "This game is over...",
    "This game is in the books...", "Game over...",                 "That ends it...",
    "And that's the ballgame...",  "Close the books on this one...", "That'll do it...",
    "That's the ballgame...",      "The game is over...",           "That's your ballgame...",
    "That's the end of the game...", "The game is in the books...", "That'll do it...",
};
// In the three lists of wins %wt is the winner, %lt the loser and %s the score with the winner's
// runs first. %s is a marker for write_filled_phrase here, not a printf format. A sentence may
// leave a marker out.
constexpr const char *ONE_RUN_WINS[] = {
    "as %wt edges %lt, %s.",
    "as %wt nips %lt, %s.",
    "as %wt squeaks by %lt, %s.",
    "as %wt slips by %lt, %s.",
};
constexpr const char *CLEAR_WINS[] = {
    "as %wt tops %lt, %s.",  "as %wt defeats %lt, %s.", "as %wt beats %lt, %s.",
    "as %wt downs %lt, %s.", "as %wt stops %lt, %s.",   "as %wt takes this one, %s.",
};
constexpr const char *ROUTS[] = {
    "as %wt thumps %lt, %s.",      "as %wt dumps %lt, %s.",     "as %wt mauls %lt, %s.",
    "as %wt drubs %lt, %s.",       "as %wt demolishes %lt, %s.", "as %wt clubs %lt, %s.",
    "as %wt trounces %lt, %s.",    "as %wt thumps %lt, %s.",    "as %wt clobbers %lt, %s.",
    "as %wt buries %lt, %s.",      "as %wt thrashes %lt, %s.",  "as %wt pounds %lt, %s.",
    "as %wt crushes %lt, %s.",     "as %wt hammers %lt, %s.",   "as %wt embarrasses %lt, %s.",
    "as %wt routs %lt, %s.",       "as %wt bludgeons %lt, %s.",
};
// Written one after another in this order, not drawn from.
constexpr const char *PERFECT_GAME_LINES[] = {
    "UNBELIEVABLE!",
    "His teammates jump around...",
    "now they carry him off the field...",
    "but not before he waived to the crowd!",
    "WHAT A GAME!",
};
// By runners left on base, 0..3: after a scoreless half, and after one run.
constexpr const char *LEFT_ON_BASE[] = {"nobody left on.", "a runner left on.", "two runners left on.",
                                        "they leave the bases loaded."};
// These end in an ellipsis because the line about the run follows them; the list above closes the
// half inning.
constexpr const char *LEFT_ON_BASE_GOING_ON[] = {"nobody left on...", "a runner left on...",
                                                 "two runners left on...", "they leave the bases loaded..."};

// Scratch text for count_text and for the shout of a series winner. A pointer into it goes stale
// at the next use, so a text that must last longer is copied.
VOND_STRING line;

template <size_t N> const char *pick(const char *const (&list)[N])
{
    // The draw runs from 1 to N, hence the - 1. N comes from the array itself, so a list can grow
    // without a change here.
    return list[get_random_number(static_cast<int>(N)) - 1];
}

const char *name_of(const TEAM *team)
{
    // A missing team gives an empty name, which the callers can print or test by its first
    // character.
    return team ? team->name.c_str() : "";
}

const char *nickname_of(const TEAM *team)
{
    return team ? team->nickname.c_str() : "";
}

// The runs of each side with the last play's runs, which the engine has not
// booked yet.
struct SCORE {
    int runs[GAME_SIDES] = {};
};

SCORE score_of(const GAME *game)
{
    SCORE score;
    score.runs[0] = game->scheduled_game->runs0;
    score.runs[1] = game->scheduled_game->runs1;
    // With 3-3 booked, side 1 batting and one runner in on the last play, the score is 3-4. Once
    // the engine has booked that run, the same call would count it twice.
    score.runs[game->batting_side == 1 ? 1 : 0] += game->runners_scored.count();
    return score;
}

// "no hits", "one hit", "3 hits" and the like.
const char *count_text(int count, const char *none, const char *one, const char *many)
{
    if (count == 0)
        return none;
    if (count == 1)
        return one;
    // Only counts above one are built in the shared line, so such a result must be used or copied
    // before the next call.
    line.set(long_to_text(count));
    line.append(many);
    return line.c_str();
}

// "A-B": the first side's runs, "-", the second's.
const char *runs_pair(int first, int second)
{
    return number_text_ring.format("%d-%d", first, second);
}

// ---- the half inning

void write_inning_opening(GAME *game)
{
    // Half the time the first sentence comes, a quarter of the time the second. In the remaining
    // quarter the side at bat decides: side 1 bats last, so its third out ends the whole inning.
    if (coin_flip()) {
        write_phrase(game, "That's three down...");
    } else if (coin_flip()) {
        write_phrase(game, "That retires the side...");
    } else if (game->batting_side == 1) {
        write_phrase(game, "The inning is over...");
    } else {
        write_joined(game, {"The top of the ", long_to_ordinal_text(game->scheduled_game->innings), " is over..."});
    }
}

void write_half_inning_line(GAME *game, const SCORE &score)
{
    const int runs = game->inning_runs;
    const int left = game->inning_left_on_base;
    // Guards the two lists of four entries. With a count outside 0..3 the runners are simply not
    // mentioned.
    const bool left_known = left >= 0 && left <= 3;
    const char *batting = name_of(game->teams[game->batting_side]);
    if (runs <= 0) {
        // Two texts of the one ring buffer would overwrite each other.
        VOND_STRING hits(count_text(game->inning_hits, "no hits", "one hit", " hits"));
        // Both counts may be built in the shared line, as with 5 hits and 2 errors, so the hits
        // are held in a copy while the errors are formed.
        write_joined(game, {"No runs, ", hits.c_str(), ", ",
                            count_text(game->inning_errors, "no errors...", "one error...", " errors...")});
        if (left_known)
            write_phrase(game, LEFT_ON_BASE[left]);
        return;
    }
    if (runs == 1) {
        if (left_known)
            write_phrase(game, LEFT_ON_BASE_GOING_ON[left]);
        // A total of 1 for both sides together means that this run is the first of the game.
        if (score.runs[0] + score.runs[1] == 1) {
            write_joined(game,
                         {batting, coin_flip() ? " scores the first run of this game." : " gets on the board first."});
        } else if (coin_flip()) {
            write_joined(game, {"but ", batting, " gets a run."});
        } else {
            write_joined(game, {batting, " scores a run"});
        }
        return;
    }
    // Seven or more runs are huge, five or six big, and two to four get no exclamation.
    if (runs >= 7)
        write_phrase(game, "What a huge inning!");
    else if (runs >= 5)
        write_phrase(game, "BIG inning!");
    const int hits = game->inning_hits;
    // Three runs on two hits read "scores 3 runs on 2 hits." A single hit is written as a word
    // that already carries its full stop, so the closing part is dropped.
    write_joined(game, {batting, " scores ", long_to_text(runs), " runs on ",
                        hits == 1 ? "one hit." : long_to_text(hits), hits == 1 ? nullptr : " hits."});
}

void write_tied_score(GAME *game, int each, bool scored_now, int form)
{
    const TEAM *batting = game->teams[game->batting_side];
    const char *sentence = nullptr;
    if (!scored_now) {
        // A tie that the half inning left untouched is mentioned only about one time in three; a
        // fresh tie is told every time.
        if (get_random_number(3) != 1)
            return;
        static constexpr const char *STILL_TIED[] = {"The game is still tied at %r.", "The score is still tied at %r.",
                                                     "And it's still tied at %r runs apiece."};
        // Form 3 is the one sentence that spells out "runs", so it alone needs a singular for 1-1.
        sentence = form == 3 && each == 1 ? "And it's still tied at %r run apiece." : STILL_TIED[form - 1];
    } else if (nickname_of(batting)[0] == 0) {
        // The other sentences put "The" before a nickname or speak of runs apiece. Without a
        // nickname this one takes the team's name instead, whatever form was drawn.
        sentence = "%n tie the game at %r";
    } else {
        static constexpr const char *NOW_TIED[] = {"The %n tie the game at %r.",
                                                   "The %n manage to tie the score at %r.",
                                                   "And the game is now tied at %r runs apiece."};
        sentence = form == 3 && each == 1 ? "And the game is now tied at %r run apiece." : NOW_TIED[form - 1];
    }
    const char *team = nickname_of(batting)[0] ? nickname_of(batting) : name_of(batting);
    write_filled_phrase(game, sentence, {{"%n", team}, {"%r", long_to_text(each)}});
}

void write_leading_score(GAME *game, const SCORE &score, bool scored_now, int form)
{
    const int leader = score.runs[1] > score.runs[0] ? 1 : 0;
    const TEAM *leading = game->teams[leader];
    const TEAM *trailing = game->teams[1 - leader];
    // Forms 1 and 2 are built around the leader's nickname. Form 3 uses team names in both lists,
    // so it also works for a team without one.
    if (nickname_of(leading)[0] == 0)
        form = 3;
    static constexpr const char *SCORELESS_HALF[] = {"The %n lead this game, %r.",
                                                     "The score is still %r in favor of the %n.",
                                                     "And %l still trails, %x."};
    static constexpr const char *SCORING_HALF[] = {"The %n lead this game, %r.", "The score is %r in favor of the %n.",
                                                   "%c is in front, %r."};
    const char *runs = runs_pair(score.runs[leader], score.runs[1 - leader]);
    // %r and %x get the same text with the leader's runs first: at 5 to 3 it is "5-3", also in the
    // sentence about the trailing side.
    write_filled_phrase(game, (scored_now ? SCORING_HALF : SCORELESS_HALF)[form - 1],
                        {{"%n", nickname_of(leading)},
                         {"%c", name_of(leading)},
                         {"%l", name_of(trailing)},
                         {"%r", runs},
                         {"%x", runs}});
}

void write_game_state(GAME *game, const SCORE &score)
{
    const bool scored_now = game->inning_runs > 0;
    // At 0-0 after a scoreless half there is nothing to add. Any other score goes on, though an
    // old tie may still be passed over in write_tied_score.
    if (!scored_now && score.runs[0] == 0 && score.runs[1] == 0)
        return;
    const int form = get_random_number(3);
    if (score.runs[0] == score.runs[1])
        write_tied_score(game, score.runs[0], scored_now, form);
    else
        write_leading_score(game, score, scored_now, form);
}

// ---- the game's end

struct RESULT {
    int winner = 1;   // side
    int winner_runs = 0;
    int loser_runs = 0;
    const char *winner_name = "";
    const char *loser_name = "";
};

RESULT result_of(const GAME *game)
{
    const SCORE score = score_of(game);
    RESULT result;
    // Side 0 must be strictly ahead to win, so a level score would name side 1. The routines that
    // use the result expect a decided game.
    result.winner = score.runs[0] > score.runs[1] ? 0 : 1;
    result.winner_runs = score.runs[result.winner];
    result.loser_runs = score.runs[1 - result.winner];
    result.winner_name = name_of(game->teams[result.winner]);
    result.loser_name = name_of(game->teams[1 - result.winner]);
    return result;
}

void write_beats_line(GAME *game, const RESULT &result, const char *verb)
{
    // The verb brings its own spaces on both sides, as in " blanks ".
    write_joined(game, {result.winner_name, verb, result.loser_name, ", ", long_to_text(result.winner_runs), " to ",
                        long_to_text(result.loser_runs), "."});
}

void write_pitcher_shutout(GAME *game, const RESULT &result, const PLAYER *pitcher)
{
    static const BASIC_PITCHING_STATS NO_LINE;
    const BASIC_PITCHING_STATS &pitched = pitcher->cur_game_pitching_line ? *pitcher->cur_game_pitching_line : NO_LINE;
    const char *name = pitcher->get_full_name(false).c_str();
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    // With six hits or more the line gives the losing side's hits from the scheduled game; with
    // one to five it gives the pitcher's own, as in "3-hit shutout". Both end in a comma, because
    // the strikeouts below finish the sentence.
    if (pitched.ha >= 6) {
        const int loser_hits = result.winner == 0 ? scheduled->hits1 : scheduled->hits0;
        write_joined(game, {name, " shuts out ", result.loser_name, " on ", long_to_text(loser_hits), " hits,"});
    } else if (pitched.ha >= 1) {
        write_joined(game, {name, " has a ", long_to_text(pitched.ha), "-hit shutout,"});
    } else {
        queue_crowd_sound_held(game, GSC_CHEER_HEAVY, 15);
        // These are the winning side's own errors, unlike the hits above, which are the losers'.
        // An error behind the pitcher costs him the perfect game but not the no-hitter.
        const int errors = result.winner == 0 ? scheduled->errors0 : scheduled->errors1;
        // The batter count alone is not enough: a walk wiped out by a double play still leaves 27
        // batters faced, and that is only a no-hitter.
        if (pitched.bb == 0 && pitched.bf == PERFECT_GAME_BATTERS && errors == 0 && pitched.hp == 0) {
            write_joined(game, {name, " HAS PITCHED A PERFECT GAME!"});
            for (const char *cheer : PERFECT_GAME_LINES)
                write_phrase(game, cheer);
        } else {
            write_joined(game, {name, " HAS PITCHED A NO-HITTER!"});
            write_phrase(game, "I DON'T BELIEVE IT!");
            write_phrase(game, "He was really untouchable today...");
        }
    }
    write_joined(game, {"striking out ", long_to_text(pitched.k), "!"});
    if (pitched.k >= MANY_STRIKEOUTS)
        write_phrase(game, coin_flip() ? "What a game he's had!" : "What a game for him!");
}

void write_margin_line(GAME *game, const RESULT &result)
{
    const int margin = result.winner_runs - result.loser_runs;
    // A margin of 1 draws from the narrow wins, 2 to 7 from the clear ones, and 8 or more from the
    // routs.
    const char *sentence = margin == 1 ? pick(ONE_RUN_WINS) : margin < ROUT_MARGIN ? pick(CLEAR_WINS) : pick(ROUTS);
    write_filled_phrase(game, sentence,
                        {{"%wt", result.winner_name},
                         {"%lt", result.loser_name},
                         {"%s", runs_pair(result.winner_runs, result.loser_runs)}});
}

// ---- the series

const char *round_name(const PLAYOFF_FORMAT &format, int round)
{
    // A round outside the format's list gives an empty name, so asking for round + 1 does not read
    // past the end.
    return round >= 0 && round < LEAGUE_PLAYOFF_ROUNDS ? format.round_names[round].c_str() : "";
}

void write_series_won(GAME *game, const PLAYED_SERIES &played, const PLAYOFF_FORMAT &format, const char *winner)
{
    const int round = played.fixture->round;
    const char *this_round = round_name(format, round);
    // Needs a fixture and a league, both of which comment_series_result has checked. The last
    // round has no next one to advance to, so it gets its own ending.
    if (is_last_playoff_round(played, *game->league)) {
        fill_phrase(&line, "%n wins the %c!", {{"%n", winner}, {"%c", this_round}});
        line.to_upper();
        // Upper case is applied after filling, so the names are shouted too. The copy frees the
        // sentence from the shared line while it is written three times.
        const VOND_STRING shout(line.c_str());
        for (int i = 0; i < 3; ++i)
            write_phrase(game, shout.c_str());
        write_filled_phrase(game,
                            played.association
                                ? "Another association championship in the books!(nl) And this year %n is the "
                                  "winner! Congratulations!"
                                : "Another KVRN season in the books. And this year %n is the winner! Congratulations!",
                            {{"%n", winner}});
        return;
    }
    write_filled_phrase(game, "So %n wins the %c and advances to the %d!",
                        {{"%n", winner}, {"%c", this_round}, {"%d", round_name(format, round + 1)}});
    write_phrase(game, "Congratulations!");
}

}   // namespace

void comment_defensive_change(GAME *game, const PLAY_EVENT &event)
{
    const int position = event.values[0];
    // Only the nine fielding positions are announced; any other value passes without a line.
    if (position < 1 || position > 9)
        return;
    const PLAYER *player = fielder_at(game, position);
    if (!player)
        return;
    // The outfield, 7 to 9, takes "in"; the battery and the infield take "at".
    write_joined(game, {"Now ", position >= 7 ? "in " : "at ", get_position_abbreviation(position).c_str(), ": ",
                        player->get_full_name(false).c_str()});
}

void comment_inning_over(GAME *game)
{
    // Taken once and handed to both routines, so the first-run test and the state of the game rest
    // on the same numbers.
    const SCORE score = score_of(game);
    write_inning_opening(game);
    write_half_inning_line(game, score);
    write_game_state(game, score);
}

void comment_game_over(GAME *game)
{
    const RESULT result = result_of(game);
    // Side 1 is the home side. Its win is cheered at the excitement plus 20 and its loss booed at
    // plus 10, both held to 30..80: an excitement of 50 gives 70 or 60.
    if (result.winner == 1)
        queue_crowd_sound_held(game, GSC_CHEER_HEAVY, 20);
    else
        queue_crowd_sound_held(game, GSC_BOO_LIGHT, 10);
    write_phrase(game, pick(GAME_OVER_OPENINGS));
    const PTRARRAY &pitchers = game->pitchers_used[result.winner];
    // With several pitchers no one man owns the shutout, so the team gets the credit and the call
    // ends here.
    if (result.loser_runs == 0 && pitchers.count() > 1) {
        const bool rout = result.winner_runs - result.loser_runs >= ROUT_MARGIN;
        write_beats_line(game, result, rout ? " destroys " : " shuts out ");
        return;
    }
    // Stays null unless exactly one pitcher was used, so the pitcher's own lines are kept for a
    // shutout thrown alone.
    const PLAYER *pitcher = pitchers.count() == 1 ? pitchers.get_as<PLAYER>(0) : nullptr;
    if (result.loser_runs == 0 && pitcher) {
        if (result.winner_runs >= ROUT_MARGIN) {
            write_beats_line(game, result, " destroys ");
        } else if (coin_flip()) {
            write_joined(game, {result.winner_name, " wins it, ", long_to_text(result.winner_runs), " to ",
                                long_to_text(result.loser_runs), "."});
        } else {
            write_beats_line(game, result, " blanks ");
        }
        write_pitcher_shutout(game, result, pitcher);
        return;
    }
    // Reached when the losers scored, and also for a shutout without a pitcher on record.
    write_margin_line(game, result);
}

void comment_series_result(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    // The league is dereferenced below, so a playoff game without one stops here as well.
    if (scheduled->game_type != GT_PLAYOFF || !game->league)
        return;
    const RESULT result = result_of(game);
    const TEAM *winner = game->teams[result.winner];
    const TEAM *loser = game->teams[1 - result.winner];
    if (!winner || !loser)
        return;
    const PLAYED_SERIES played = find_played_series(*game->league, winner->team_id, loser->team_id);
    if (!played.fixture)
        return;
    const PLAYOFF_FIXTURE &series = *played.fixture;
    // The fixture lists its teams in its own order, which need not match the sides of this game,
    // so the winner is found by team id before the results are read.
    const bool first_won = series.team_id0 == winner->team_id;
    // This game is not booked in the series yet.
    const int wins = (first_won ? series.result0 : series.result1) + 1;
    // The loser gains nothing from this game, so the booked count stands as it is.
    const int losses = first_won ? series.result1 : series.result0;
    const PLAYOFF_FORMAT &format = played_series_format(played, *game->league);
    // A majority of the games wins: 4 in a best of seven, 3 in a best of five. With 3 wins booked
    // in a best of seven, this game makes the fourth and ends the series.
    if (wins >= series.best_of / 2 + 1) {
        write_series_won(game, played, format, result.winner_name);
        return;
    }
    // The comparison includes this game. For the winner, 1-2 booked becomes 2-2 and a tie, 0-2
    // becomes 1-2 and still behind, and 2-1 becomes 3-1 and a lead.
    const char *sentence = wins == losses  ? "%n ties up the %c, it's %r now!"
                           : wins < losses ? "%n is still trailing in the %c, %r!"
                                           : "%n is now leading the %c, %r!";
    write_filled_phrase(game, sentence,
                        {{"%n", result.winner_name},
                         {"%c", round_name(format, series.round)},
                         {"%r", runs_pair(wins, losses)}});
}
