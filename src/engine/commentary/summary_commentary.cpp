// summary_commentary.cpp - the lines said once a plate appearance is settled.
#include "engine/commentary/summary_commentary.h"

#include <cstddef>

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/phrase_fill.h"
#include "engine/commentary/summary_sentences.h"
#include "engine/game.h"
#include "engine/links/commentary.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

constexpr int SPLIT_REGULAR_SEASON = SPLIT_OVERALL;
// Inclusive: a drive of exactly 450 takes the long-distance category, one of 449 the ordinary one.
constexpr int LONG_HOME_RUN_FEET = 450;
// Compared with the streak before one is added for this game, so a returned 10 is the lowest told,
// as 11 games.
constexpr int SUMMARY_STREAK_WORTH_TELLING = 10;

// One call's working values; a call starts them afresh.
struct SUMMARY {
    GAME *game = nullptr;
    PLAYER *batter = nullptr;
    PLAYER *pitcher = nullptr;
    int type = GT_REGULAR;
    int runs = 0;                  // on this play
    bool walk_off = false;
    const char *run_word = "";
    const char *period_word = "";
    // Both lines are copies. They stay default-constructed when the player or his line is missing,
    // so the handlers read them without a null check.
    BASIC_BATTING_STATS game_batting;     // the batter's line of this game
    BASIC_PITCHING_STATS game_pitching;   // the pitcher's
};

// These three outlive a call, so each use begins with set() before anything is appended; otherwise
// the last play's words would run into this one's.
VOND_STRING hit_word;            // the run word and the hit's kind
VOND_STRING home_run_phrase;
VOND_STRING team_reference;      // "the <nickname>" or the name

// N comes from the array itself, so a list can grow or shrink without touching its caller. The
// draw counts from 1: in a list of three, a 3 reads entry 2. An entry written twice has twice the
// chance.
template <size_t N> const char *summary_pick(const char *const (&list)[N])
{
    return list[get_random_number(static_cast<int>(N)) - 1];
}

const char *full_name(const PLAYER *player)
{
    return player ? player->get_full_name(false).c_str() : "";
}

// Exhibition and all-star games tell no season totals.
bool tells_totals(const SUMMARY &s)
{
    return s.type != GT_EXHIBITION && s.type != GT_ALLSTAR;
}

int batting_side_runs(const GAME *game, int side)
{
    return side == 0 ? game->scheduled_game->runs0 : game->scheduled_game->runs1;
}

// The play levels the score: the runs it brings in make up the deficit.
bool play_ties_game(const SUMMARY &s)
{
    const GAME *game = s.game;
    // Behind 3-5, two runs tie and three do not, since the test is for equality. Without runs > 0
    // a scoreless play at 3-3 would pass, its deficit of 0 equalling its 0 runs.
    return s.runs > 0
           && batting_side_runs(game, game->fielding_side) - batting_side_runs(game, game->batting_side) == s.runs;
}

const char *tied_score(const SUMMARY &s)
{
    // The board does not hold this play's runs yet: 3 on it and 2 brought in read "5". Valid as
    // the tied score only after play_ties_game said yes.
    return long_to_text(batting_side_runs(s.game, s.game->batting_side) + s.runs);
}

// A line about a total: "%n" the player, "%ts" the period, "%hnr" and "%h".
void write_total(const SUMMARY &s, const char *sentence, const char *name, int total)
{
    // Keep "%hnr" ahead of "%h": the short key begins the long one, so a filler taking the pairs
    // in order would otherwise leave a stray "nr" behind the number.
    write_filled_phrase(s.game, sentence,
                        {{"%n", name}, {"%ts", s.period_word}, {"%hnr", long_to_ordinal_text(total)},
                         {"%h", long_to_text(total)}});
}

// ---- preparation

const char *run_word_of(int runs)
{
    // Each word ends in a space because the hit's kind is appended directly. With three runs,
    // "3-RBI" has half the chance, "three-run" a quarter and the last two an eighth each. No run,
    // or more than three, gives no word.
    switch (runs) {
    case 1: return get_random_number(3) == 1 ? "run-scoring " : "RBI ";
    case 2:
        if (coin_flip())
            return "2-RBI ";
        return coin_flip() ? "two-run " : "2-run ";
    case 3:
        if (coin_flip())
            return "3-RBI ";
        if (coin_flip())
            return "three-run ";
        return coin_flip() ? "3-run " : "bases-clearing ";
    default: return "";
    }
}

// The batter's and the pitcher's cached totals of the game's period, and
// the period's word.
const char *refresh_period_totals(const SUMMARY &s)
{
    const int32_t league_id = s.game->scheduled_game->league_id;
    int split = 0;
    const char *word = "spring training";
    // The regular season has its own rebuild and returns from its case; the other known types only
    // choose a split and share the calls at the end. "spring training" also stays for exhibition
    // and all-star games, where tells_totals keeps period lines from being said.
    switch (s.type) {
    case GT_REGULAR:
        if (s.batter)
            s.batter->calc_season_batting_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        if (s.pitcher)
            s.pitcher->calc_season_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        return "season";
    case GT_SPRING: split = SPLIT_SPRING_TRAINING; break;
    case GT_PLAYOFF:
        split = SPLIT_PLAYOFFS;
        word = "postseason";
        break;
    case GT_EXHIBITION: split = SPLIT_EXHIBITION; break;
    case GT_ALLSTAR: split = SPLIT_THIS_WEEK; break;
    // An unknown type refreshes nothing and has no word.
    default: return "";
    }
    if (s.batter)
        s.batter->get_batting_stats_by_type(split, league_id, 0, 0, 0);
    if (s.pitcher)
        s.pitcher->get_pitching_stats_by_type(split, league_id, 0, 0, 0);
    return word;
}

// The runs of the play the engine will credit the batter with: all of
// them, less the first when the play earns that one none.
int runs_batted_in_on_play(const GAME *game, int runs)
{
    // With the flag set, 2 runs give 1 run batted in; the runs > 0 test keeps a scoreless play at
    // 0 instead of -1.
    return game->no_rbi_first_run && runs > 0 ? runs - 1 : runs;
}

// The order matters: the runs are counted before the walk-off test and the run word that use them,
// and the period totals are refreshed before this play's runs batted in are added. Needs a game
// with its scheduled game set.
SUMMARY prepare(GAME *game)
{
    SUMMARY s;
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    s.game = game;
    s.batter = game->batter;
    s.pitcher = game->pitcher;
    s.type = scheduled->game_type;
    s.runs = game->runners_scored.count();
    // Only side 1 can win this way, from the ninth on. At 4-4 one run makes 5 > 4, a walk-off; at
    // 4-5 one run makes 5 > 5, which fails and is left to the tying lines.
    s.walk_off = scheduled->innings >= 9 && game->batting_side == 1 && scheduled->runs1 + s.runs > scheduled->runs0;
    // After an error the word stays empty, so a hit is plainly a "single" with no RBI claimed.
    if (!game->error_on_play)
        s.run_word = run_word_of(s.runs);
    s.period_word = refresh_period_totals(s);
    if (s.batter) {
        // Added after the refresh, which would otherwise overwrite it. With 19 in the rebuilt
        // total and 2 credited here, the lines say 21.
        s.batter->batting_totals.rbi += runs_batted_in_on_play(game, s.runs);
        if (s.batter->cur_game_batting_line)
            s.game_batting = *s.batter->cur_game_batting_line;
    }
    if (s.pitcher && s.pitcher->cur_game_pitching_line)
        s.game_pitching = *s.pitcher->cur_game_pitching_line;
    return s;
}

// ---- singles, doubles and triples

void comment_base_hit(const SUMMARY &s, int outcome)
{
    // Indexed by distance from PA_SINGLE, so the three outcomes must stay consecutive and a home
    // run must not come here. "2-RBI " and "double" join as "2-RBI double".
    static constexpr const char *KINDS[] = {"single", "double", "triple"};
    hit_word.set(s.run_word);
    hit_word.append(KINDS[outcome - PA_SINGLE]);
    const char *batter = full_name(s.batter);
    // The winning hit is told alone: no totals follow it. A triple shares the singles' list, its
    // own word arriving through "%rsingle".
    if (s.walk_off) {
        if (outcome == PA_DOUBLE)
            write_filled_phrase(s.game, summary_pick(DOUBLE_WALK_OFF), {{"%n", batter}, {"%rdouble", hit_word.c_str()}});
        else
            write_filled_phrase(s.game, summary_pick(HIT_WALK_OFF), {{"%n", batter}, {"%rsingle", hit_word.c_str()}});
        return;
    }
    if (play_ties_game(s)) {
        write_filled_phrase(s.game, summary_pick(HIT_TIES_GAME),
                            {{"%n", batter}, {"%rsingle", hit_word.c_str()}, {"%t", tied_score(s)}});
        return;
    }
    // Static, so the reference below has something lasting to bind to when there is no batter.
    static const BATTING_STATS NO_TOTALS;
    const BATTING_STATS &totals = s.batter ? s.batter->batting_totals : NO_TOTALS;
    if (s.runs > 0) {
        write_filled_phrase(s.game, summary_pick(HIT_SCORES_RUNS), {{"%n", batter}, {"%rsingle", hit_word.c_str()}});
        const int rbi = totals.rbi;
        // The total already counts this play. Past 15 it is told one time in three, at exactly 100
        // each time; a two-run hit that goes from 99 to 101 gets only the one-in-three chance.
        if (tells_totals(s) && ((rbi > 15 && one_in(3)) || rbi == 100))
            write_total(s, summary_pick(RUNS_BATTED_IN), outcome == PA_TRIPLE ? commentary_last_name(s.batter) : batter, rbi);
        return;
    }
    if (!tells_totals(s))
        return;
    // Hits are told at 50, 100 and so on, but only on a single: a double that is also hit number
    // 50 can bring up doubles alone. The lower bounds keep out a total of 0, which divides by
    // anything.
    if (outcome == PA_SINGLE && totals.h > 10 && totals.h % 50 == 0)
        write_total(s, summary_pick(HIT_MILESTONE), batter, totals.h);
    else if (outcome == PA_DOUBLE && totals.d > 0 && totals.d % 10 == 0)
        write_total(s, summary_pick(DOUBLE_MILESTONE), batter, totals.d);
    else if (outcome == PA_TRIPLE && totals.t > 0 && (one_in(3) || totals.t % 5 == 0))
        write_total(s, summary_pick(TRIPLE_MILESTONE), batter, totals.t);
}

// ---- home runs

const char *home_run_word(const SUMMARY &s)
{
    // One to three runs get words of their own here, so "RBI" never lands before "home run" and an
    // error does not blank them.
    switch (s.runs) {
    case 1: return get_random_number(3) == 1 ? "" : "solo ";
    case 2: return coin_flip() ? "two-run " : "2-run ";
    case 3: return coin_flip() ? "three-run " : "3-run ";
    default: return s.run_word;
    }
}

void make_home_run_phrase(const SUMMARY &s)
{
    const char *word = home_run_word(s);
    // Four runs replace the whole phrase, noun included.
    if (s.runs == 4) {
        home_run_phrase.set("GRAND SLAM");
        return;
    }
    // The 7 is the length of HOME_RUN_NOUNS and must follow it. Draws 1 and 4 are "home run"
    // already; with the coin flip, 9 chances in 14 end on the plain noun. A 5 that loses the flip
    // after "solo " gives "solo longball".
    const int noun = get_random_number(7);
    const bool plain = coin_flip() || noun == 1 || noun == 4;
    home_run_phrase.set(word);
    home_run_phrase.append(plain ? "home run" : HOME_RUN_NOUNS[noun - 1]);
}

// Consecutive home runs of the batting side before this one. A hit's play
// has already shifted its own outcome in once the appearance is over.
const char *back_to_back_word(const GAME *game)
{
    const int32_t *recent = game->recent_outcomes[game->batting_side];
    // The newest outcome sits last. When this home run is already in that slot, the look back
    // starts one earlier, or the batter would be back-to-back with himself.
    const int NEWEST = GAME_RECENT_OUTCOMES - 1 - (game->pa_over ? 1 : 0);
    if (recent[NEWEST] != PA_HOME_RUN)
        return nullptr;
    if (recent[NEWEST - 1] != PA_HOME_RUN)
        return "back-to-back";
    if (recent[NEWEST - 2] != PA_HOME_RUN)
        return "BACK-TO-BACK-TO-BACK";
    if (recent[NEWEST - 3] != PA_HOME_RUN)
        return "BACK-TO-BACK-TO-BACK-TO-BACK";
    // One earlier home run makes two in a row, four make five; longer runs keep this word. The
    // look back reads four slots.
    return "BACK-TO-BACK-TO-BACK-TO-BACK-TO-BACK";
}

void comment_back_to_back(const SUMMARY &s)
{
    const char *word = back_to_back_word(s.game);
    const TEAM *team = s.game->teams[s.game->batting_side];
    if (!word || !team)
        return;
    const int last = static_cast<int>(std::size(BACK_TO_BACK));
    // The last sentence is the one that does without the nickname, so a team lacking one is sent
    // there. n counts from 1.
    const int n = team->nickname.is_empty() ? last : get_random_number(last);
    write_filled_phrase(s.game, BACK_TO_BACK[n - 1],
                        {{"%t", team->name.c_str()}, {"%n", team->nickname.c_str()}, {"%b", word}});
}

void comment_home_run(const SUMMARY &s)
{
    make_home_run_phrase(s);
    const char *batter = full_name(s.batter);
    const char *phrase = home_run_phrase.c_str();
    if (s.walk_off) {
        write_filled_phrase(s.game, summary_pick(HOME_RUN_WALK_OFF), {{"%n", batter}, {"%hr", phrase}});
    } else {
        if (play_ties_game(s)) {
            write_filled_phrase(s.game, summary_pick(HOME_RUN_TIES_GAME),
                                {{"%n", batter}, {"%hr", phrase}, {"%t", tied_score(s)}});
        } else if (s.runs > 0) {
            const int total = s.batter ? s.batter->batting_totals.hr : 0;
            // The total includes this home run. Number 20 skips the plain line and, where totals
            // are told, gets the milestone; number 7 gets the plain line half the time, and
            // otherwise a one-in-three chance of the milestone.
            if (coin_flip() && total % 10 != 0)
                write_filled_phrase(s.game, summary_pick(HOME_RUN_PLAIN), {{"%n", batter}, {"%hr", phrase}});
            else if (tells_totals(s) && total > 1 && (one_in(3) || total % 5 == 0))
                write_total(s, summary_pick(HOME_RUN_MILESTONE), batter, total);
        }
        // Position 1 is the pitcher. This comes on top of the line above, but not after a
        // walk-off.
        if (s.batter && s.batter->position == 1 && coin_flip())
            write_phrase(s.game, summary_pick(PITCHER_HOME_RUN));
    }
    // This and the distance follow a walk-off too. A distance of 0 or less says nothing.
    comment_back_to_back(s);
    if (s.game->home_run_distance >= LONG_HOME_RUN_FEET)
        write_category(s.game, TC_HOME_RUN_LONG_DISTANCE);
    else if (s.game->home_run_distance > 0)
        write_category(s.game, TC_HOME_RUN_DISTANCE);
}

// ---- after every hit

void comment_first_hit(const SUMMARY &s)
{
    const GAME *game = s.game;
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    const int hits = game->batting_side == 0 ? scheduled->hits0 : scheduled->hits1;
    // The hit is already counted, so 1 means this one. Before the fourth inning it is not worth a
    // word.
    if (hits != 1 || scheduled->innings < 4)
        return;
    if (scheduled->innings >= 7) {
        write_filled_phrase(s.game, NO_HITTER_BROKEN_UP, {{"%b", commentary_last_name(s.batter)}});
        return;
    }
    const TEAM *team = game->teams[game->batting_side];
    // Stays empty when there is no team. A team without a nickname goes by its bare name, with no
    // article.
    team_reference.set("");
    if (team && team->nickname.is_empty()) {
        team_reference.set(team->name.c_str());
    } else if (team) {
        team_reference.set("the ");
        team_reference.append(team->nickname);
    }
    write_filled_phrase(s.game, FIRST_HIT_OF_GAME, {{"%n", team_reference.c_str()}});
}

void comment_cycle(const SUMMARY &s, int outcome)
{
    const BASIC_BATTING_STATS &line = s.game_batting;
    // Singles are what is left of the hits: 4 hits with one double, one triple and one home run
    // leave 1. The order must match the outcomes from PA_SINGLE up.
    const int counts[] = {line.h - line.d - line.t - line.hr, line.d, line.t, line.hr};
    const int kind = outcome - PA_SINGLE;
    // The kind just hit must stand at exactly 1, the others at 1 or more, so only the completing
    // hit passes. A second double afterwards has a count of 2 and stays silent.
    for (int i = 0; i < 4; ++i)
        if (i == kind ? counts[i] != 1 : counts[i] < 1)
            return;
    write_phrase(s.game, HIT_FOR_THE_CYCLE);
}

void comment_hitting_streak(const SUMMARY &s)
{
    // Only the first hit of the game lengthens the streak, so later hits do not repeat the line.
    if (!s.batter || s.type != GT_REGULAR || s.game_batting.h != 1)
        return;
    const int streak = s.batter->get_running_streak(s.game->scheduled_game->league_id);
    if (streak < SUMMARY_STREAK_WORTH_TELLING)
        return;
    write_filled_phrase(s.game, summary_pick(HITTING_STREAK),
                        {{"%n", long_to_text(streak + 1)}, {"%p", commentary_last_name(s.batter)}});
}

// ---- hit by pitch, walks and strikeouts

void comment_hit_by_pitch_total(const SUMMARY &s)
{
    if (!s.batter || !tells_totals(s))
        return;
    const int total = s.batter->batting_totals.hp;
    // Multiples of five are told each time, the rest one time in twenty.
    if (total > 0 && (total % 5 == 0 || one_in(20)))
        write_total(s, summary_pick(HIT_BY_PITCH_MILESTONE), full_name(s.batter), total);
}

void comment_walk_total(const SUMMARY &s)
{
    if (!tells_totals(s))
        return;
    const int game_walks = s.game_pitching.bb;
    // One walk today is not told; two to four have a one-in-three chance, five or more are certain
    // to reach this list. Taking this branch ends the method, even if the pick is the empty
    // sentence.
    if (s.pitcher && game_walks > 1 && (one_in(3) || game_walks >= 5)) {
        write_total(s, summary_pick(PITCHER_GAME_WALKS), full_name(s.pitcher), game_walks);
        return;
    }
    const int pitcher_walks = s.pitcher ? s.pitcher->pitching_totals.bb : 0;
    if (pitcher_walks > 10 && pitcher_walks % 20 == 0) {
        write_total(s, summary_pick(PITCHER_PERIOD_WALKS), full_name(s.pitcher), pitcher_walks);
        return;
    }
    const int batter_walks = s.batter ? s.batter->batting_totals.bb : 0;
    // The coin comes first, so 20 walks are told half the time and 23 only one time in eight.
    if (batter_walks > 10 && coin_flip() && (one_in(4) || batter_walks % 10 == 0))
        write_total(s, summary_pick(BATTER_PERIOD_WALKS), full_name(s.batter), batter_walks);
}

void comment_batter_strikeout(const SUMMARY &s)
{
    const int total = s.batter ? s.batter->batting_totals.k : 0;
    // A total of none (no line to count) is no milestone.
    if (tells_totals(s) && total > 0 && total % 20 == 0) {
        write_total(s, summary_pick(BATTER_PERIOD_STRIKEOUTS), full_name(s.batter), total);
        return;
    }
    // Told in exhibition and all-star games too, as it counts this game only. Three to five map to
    // entries 0 to 2; a sixth strikeout says nothing.
    const int today = s.game_batting.k;
    if (today >= 3 && today <= 5)
        write_filled_phrase(s.game, BAD_DAY[today - 3], {{"%n", full_name(s.batter)}});
}

// The caller must have checked the pitcher, who is read here without a test. The game's count goes
// first: by coin flip from the second strikeout, each time from the tenth.
void comment_pitcher_strikeout(const SUMMARY &s)
{
    const int today = s.game_pitching.k;
    if (today > 1 && (coin_flip() || today >= 10)) {
        write_total(s, summary_pick(PITCHER_GAME_STRIKEOUTS), full_name(s.pitcher), today);
        return;
    }
    const PITCHING_STATS &totals = s.pitcher->pitching_totals;
    if (!tells_totals(s) || totals.k <= 0 || totals.k % 20 != 0)
        return;
    // Filled here and not through write_total, because this list also needs "%ip".
    write_filled_phrase(s.game, summary_pick(PITCHER_PERIOD_STRIKEOUTS),
                        {{"%n", full_name(s.pitcher)},
                         {"%ts", s.period_word},
                         {"%hnr", long_to_ordinal_text(totals.k)},
                         {"%h", long_to_text(totals.k)},
                         {"%ip", long_to_text(totals.ip)}});
}

void comment_strikeout_total(const SUMMARY &s)
{
    // Ten strikeouts or more take the pitcher's side whatever the coin says. If that side is
    // chosen and there is no pitcher, nothing is said.
    const bool pitchers_side = coin_flip() || s.game_pitching.k >= 10;
    if (pitchers_side && s.pitcher)
        comment_pitcher_strikeout(s);
    else if (!pitchers_side)
        comment_batter_strikeout(s);
}

}   // namespace

void comment_plate_appearance_summary(GAME *game, const PLAY_EVENT &event)
{
    // Runs before the outcome is looked at, so outcomes without a line still refresh the totals.
    const SUMMARY s = prepare(game);
    const int outcome = event.values[0];
    switch (outcome) {
    case PA_SINGLE:
    case PA_DOUBLE:
    case PA_TRIPLE:
    case PA_HOME_RUN:
        // The hit's own line comes first; the three calls after the branch can each add one more.
        if (outcome == PA_HOME_RUN)
            comment_home_run(s);
        else
            comment_base_hit(s, outcome);
        comment_first_hit(s);
        comment_cycle(s, outcome);
        comment_hitting_streak(s);
        break;
    case PA_HIT_BY_PITCH: comment_hit_by_pitch_total(s); break;
    case PA_WALK: comment_walk_total(s); break;
    case PA_STRIKEOUT: comment_strikeout_total(s); break;
    default: break;
    }
}
