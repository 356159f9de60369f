// batter_introduction.cpp - each batter as he comes up: his season, his
// record against the opponent or in the situation, or his line of the day,
// and his hitting streak; and the pinch runner.
#include "engine/commentary/introductions.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/mechanics.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

constexpr uint8_t PINCH_HITTER = 11;
// The tests use "at most", so the figures start at the 21st plate appearance and the leader lines
// at the 51st.
constexpr int FEW_PLATE_APPEARANCES = 20;     // no figures worth telling yet
constexpr int LEADER_PLATE_APPEARANCES = 50;
constexpr int SPLIT_PINCH_HITTING = 33;
constexpr int SPLIT_SCORING_POSITION = 42;
constexpr int STREAK_WORTH_TELLING = 10;

// The batter's ranks in game_block.leader_rank, in the order they are told.
constexpr int FIRST_BATTING_RANK = 5;
// Offsets from FIRST_BATTING_RANK: the batter's average rank is leader_rank[5] and his RBI rank
// leader_rank[7]. Offsets 3 and 4, runs scored and stolen bases, have no names here and are
// handled in write_leader_lines.
constexpr int AVERAGE_RANK = 0, HOME_RUNS_RANK = 1, RBI_RANK = 2;
constexpr int BATTING_RANKS = 5;

constexpr const char *BASE_NAMES[] = {"first base", "second base", "third base"};
constexpr const char *PINCH_RUNNER = "We have a pinch runner on %b, %n...";
constexpr const char *TRIPLE_CROWN_WON = "%n has won the triple crown in the %sl this season!";
constexpr const char *TRIPLE_CROWN_LEADS = "%n leads the %sl in all triple crown categories!";

// In this table %n is the opponent with nickname, whereas in the phrases of the day it is the
// batter's last name and in the streaks the number of games. A phrase moved between tables needs
// its placeholders changed. The closing "..." is added by write_with_home_run_tail.
constexpr const char *AGAINST_TEAM[] = {
    "he is %h for %a against %t this season",
    "he's %h for %a against %n this year",
    "against %t he's hitting %v this season",
    "he's batting %v against %n this season",
    "he's gone %h for %a against %n -- a %v average",
    "he is hitting %v, %h for %a, against %t",
    "%tn pitching has him at %h for %a this season",
    "he's %h for %a versus %n so far",
    "against %n this year he's %h for %a",
    "he owns a %v average against %t this season",
    "he's %h for %a with a %v average against %n",
};
// write_record_in_situation takes a table of exactly three phrases, so this one and the next must
// keep that size or the parameter's type must change with them.
constexpr const char *AS_PINCH_HITTER[] = {
    "he is %h for %a as a pinch hitter",
    "he's hitting %v as a pinch hitter",
    "as a pinch hitter he's %h for %a, a %v average",
};
constexpr const char *IN_SCORING_POSITION[] = {
    "he is %h for %a with runners in scoring position",
    "he's hitting %v with runners in scoring position",
    "with men in scoring position he's %h for %a",
};
constexpr const char *HITTING_STREAKS[] = {
    "%p has hit in %n straight games.",
    "%p has a hitting streak of %n games going.",
    "%p brings a %n-game hitting streak into today's game.",
};

// These phrases tell the runs batted in themselves and carry their own ending, which is why
// write_line_of_the_day adds no extras to them. The hitless tables are complete sentences too.
constexpr const char *TWO_HOME_RUNS[] = {
    "he's gone deep twice already, going %h for %ab with %rbi_s!",
    "he has already homered two times in %ab_s, driving in %rbi today!",
    "two home runs already today for %n, with %rbi_s!",
};
constexpr const char *HITLESS[] = {
    "he's 0 for %ab today...",
    "he's gone hitless in %ab_s...",
    "no hits yet for %n in %ab trips today...",
};
constexpr const char *STRUCK_OUT_EVERY_TIME[] = {
    "all of his at-bats have resulted in K's today...",
    "he has struck out in all %ab_s today...",
    "%k_s in %ab_s,(nl)can't get much worse...",
    "%n has struck out every time up today...",
    "it's been a rough day so far: %k_s...",
    "he's 0 for %ab with %k_s today...",
};
constexpr const char *HITLESS_WITH_STRIKEOUTS[] = {
    "he's 0 for %ab today, with %k_s...",
    "he's hitless in %ab_s, with %k_s...",
    "%n is 0 for %ab so far, with %k_s...",
};
// Left without an ending on purpose, here and in WITH_HITS: append_extras continues the sentence
// and puts the full stop.
constexpr const char *PERFECT_DAY[] = {
    "he's a perfect %h for %ab today",
    "he has %h_s in as many at-bats today",
    "%n is %h for %ab, a perfect day so far",
    "he hasn't made an out yet today, %h for %ab",
};
constexpr const char *WITH_HITS[] = {
    "he's %h for %ab",
    "he's %h for %ab today",
    "%n has gone %h for %ab today",
    "he has %h_s in %ab_s today",
};

// The count words of the line of the day: "one double", "3 doubles".
enum COUNT_WORD { K_WORDS, D_WORDS, T_WORDS, HR_WORDS, RBI_WORDS, BB_WORDS, AB_WORDS, H_WORDS, BATTER_INTRODUCTION_COUNT_WORDS };
// Both tables are indexed by COUNT_WORD, so a new word needs its place in the enum and in each
// table at the same position.
constexpr const char *SINGULARS[BATTER_INTRODUCTION_COUNT_WORDS] = {"strikeout", "double", "triple", "home run",
                                                "RBI",       "walk",   "at-bat", "hit"};
constexpr const char *PLURALS[BATTER_INTRODUCTION_COUNT_WORDS] = {"strikeouts", "doubles", "triples", "home runs",
                                              "RBI",        "walks",   "at-bats", "hits"};

// The working texts and lists, shared by all games: the routine is not
// re-entrant, and the lists keep their room from one batter to the next.
VOND_STRING sentence_text;
// One text for each word, because a single replace_placeholders call receives the results of eight
// words_of calls at once; with one shared text they would all show the last count.
VOND_STRING count_words[BATTER_INTRODUCTION_COUNT_WORDS];
// Both lists borrow pointers to lines reached through the batter and are cleared before each use.
// Filtering them shortens the list and leaves the batter's own records alone.
std::vector<BASIC_BATTING_STATS *> game_lines;
std::vector<SHORT_BATTING_STATS *> appearances;

// The table's size is deduced, so phrases can be added without touching a count. The draw starts
// at 1, hence the 1 taken off.
template <size_t N> const char *batter_introduction_drawn(const char *const (&phrases)[N])
{
    return phrases[get_random_number(static_cast<int>(N)) - 1];
}

// A count of 1 gives "one double", 3 gives "3 doubles" and 0 gives "0 doubles". The returned text
// lasts until the next call for the same word.
const char *words_of(COUNT_WORD word, int count)
{
    VOND_STRING &text = count_words[word];
    if (count == 1) {
        text.set("one ");
    } else {
        text.set_int(count);
        text.append(" ");
    }
    text.append(count == 1 ? SINGULARS[word] : PLURALS[word]);
    return text.c_str();
}

void write_plain_introduction(GAME *game)
{
    write_category(game, TC_BATTER_UP);
}

void write_season_introduction(GAME *game, PLAYER *batter)
{
    write_category_in_league(game, TC_BATTER_UP_WITH_SEASON, batter, game->league);
}

// The lines of every category he is ranked in, or his triple crown.
void write_leader_lines(GAME *game, const PLAYER &batter, const char *sub_league)
{
    // The ranks are kept apart from the figures told with them, which come from batting_totals.
    // Those totals must still be the season's when this runs, so no record against a team or in a
    // situation may be summed before it.
    const uint8_t *ranks = batter.game_block.leader_rank + FIRST_BATTING_RANK;
    // Tested ahead of the plate appearance minimum, so a triple crown is told regardless of it,
    // and it replaces the separate lines. Without a league he is said to lead, not to have won.
    if (ranks[AVERAGE_RANK] == 1 && ranks[HOME_RUNS_RANK] == 1 && ranks[RBI_RANK] == 1) {
        const bool won = game->league && game->league->league_state == LEAGUE_STATE_PLAYOFFS;
        write_phrase_filled(game, won ? TRIPLE_CROWN_WON : TRIPLE_CROWN_LEADS,
                            {{"%n", commentary_last_name(&batter)}, {"%sl", sub_league}});
        return;
    }
    if (batter.batting_totals.pa <= LEADER_PLATE_APPEARANCES)
        return;
    const BATTING_STATS &totals = batter.batting_totals;
    bool first_line = true;
    for (int category = 0; category < BATTING_RANKS; ++category) {
        const int rank = ranks[category];
        // Rank 0 means he is not among the leaders in that category.
        if (rank == 0)
            continue;
        // The first line told carries "he is" and the name of the sub-league, and later ones
        // continue it. A batter first in average and second in home runs gets "he is first in the
        // ..." with his average, then a line that starts directly with the ordinal.
        sentence_text.set(first_line ? "he is " : "");
        if (rank == 1)
            sentence_text.append(coin_flip() ? "the leader" : "first");
        else
            sentence_text.append(long_to_ordinal_text(rank));
        if (first_line) {
            sentence_text.append(" in the ");
            sentence_text.append(sub_league);
        }
        switch (category) {
        case AVERAGE_RANK:
            sentence_text.append(" in batting average at ");
            sentence_text.append(rate_to_text_3(totals.avg));
            break;
        case HOME_RUNS_RANK:
            sentence_text.append(" in home runs with ");
            sentence_text.append_int(totals.hr);
            break;
        case RBI_RANK:
            sentence_text.append(" in RBI with ");
            sentence_text.append_int(totals.rbi);
            break;
        case 3:
            sentence_text.append(" in runs scored with ");
            sentence_text.append_int(totals.r);
            break;
        // The remaining category is 4, stolen bases; raising BATTING_RANKS would send a further
        // rank here as well.
        default:
            sentence_text.append(" in stolen bases with ");
            sentence_text.append_int(totals.sb);
            break;
        }
        sentence_text.append("...");
        write_phrase(game, sentence_text.c_str());
        first_line = false;
    }
}

// Counts the categories with a rank other than 0, the same ones write_leader_lines goes through.
int ranks_held(const PLAYER &batter)
{
    int held = 0;
    for (int category = 0; category < BATTING_RANKS; ++category)
        if (batter.game_block.leader_rank[FIRST_BATTING_RANK + category] != 0)
            ++held;
    return held;
}

// The summed line's sentence, "..." at its end, and its home runs.
void write_with_home_run_tail(GAME *game, const char *phrase, std::initializer_list<PHRASE_PLACEHOLDER> placeholders,
                              const BATTING_STATS &summed)
{
    // Builds in the shared sentence_text and writes it before the tail. Without a home run there
    // is no tail, so the runs batted in go untold in that case.
    sentence_text.set(phrase);
    replace_placeholders(&sentence_text, placeholders);
    sentence_text.append("...");
    write_phrase(game, sentence_text.c_str());
    if (summed.hr == 0)
        return;
    write_phrase_filled(game, summed.hr == 1 ? "with %h home run and %r RBI..." : "with %h home runs and %r RBI...",
                        {{"%h", long_to_text(summed.hr)}, {"%r", long_to_text(summed.rbi)}});
}

void write_record_against(GAME *game, PLAYER *batter)
{
    const TEAM *opponent = game->teams[game->fielding_side];
    if (!opponent)
        return;
    // Gathers all his game lines, narrows the list to those against this opponent, and adds up
    // what is left.
    game_lines.clear();
    for (int32_t i = 0; i < batter->game_batting_lines.count(); ++i)
        game_lines.push_back(batter->game_batting_lines.get(i));
    filter_game_batting_lines_by_period(SPLIT_OVERALL, &game_lines);
    filter_game_batting_lines_by_team(&game_lines, opponent->team_id);
    // The sum is made in the batter's own batting_totals, which wipes the season figures put there
    // by comment_batter_up. Anything that needs the season must run earlier; the totals stay
    // overwritten even when the function returns without a line.
    BATTING_STATS &summed = batter->batting_totals;
    summed = BATTING_STATS();
    for (const BASIC_BATTING_STATS *line : game_lines)
        summed.add_basic_stats(*line);
    // He has not batted against them, so there is no line in place of a "0 for 0".
    if (summed.pa < 1)
        return;
    // Where one placeholder begins another, the longer stands first, %tn before %t, so that a
    // replacement working down the list cannot take the start of %tn for %t. The list of the day
    // keeps the same order.
    write_with_home_run_tail(game, batter_introduction_drawn(AGAINST_TEAM),
                             {{"%h", long_to_text(summed.h)},
                              {"%a", long_to_text(summed.ab)},
                              {"%v", rate_to_text_3(summed.avg)},
                              {"%n", team_with_nickname(opponent)},
                              {"%tn", opponent->name.c_str()},
                              {"%t", opponent->name.c_str()}},
                             summed);
}

// His plate appearances in the batting team's league in one situation.
void write_record_in_situation(GAME *game, PLAYER *batter, int situation, const char *const (&phrases)[3])
{
    const TEAM *team = game->teams[game->batting_side];
    appearances.clear();
    for (int32_t i = 0; i < batter->at_bat_lines.count(); ++i)
        appearances.push_back(batter->at_bat_lines.get(i));
    filter_plate_appearances_by_league(&appearances, team ? team->league_id : 0, 0, 0);
    filter_plate_appearances_by_situation(&appearances, situation, 0);
    // Overwrites the season totals just as write_record_against does, this time from single plate
    // appearances and not whole games.
    BATTING_STATS &summed = batter->batting_totals;
    summed = BATTING_STATS();
    for (const SHORT_BATTING_STATS *appearance : appearances)
        summed.add_at_bat(*appearance);
    if (summed.pa < 1)
        return;
    write_with_home_run_tail(game, batter_introduction_drawn(phrases),
                             {{"%h", long_to_text(summed.h)},
                              {"%a", long_to_text(summed.ab)},
                              {"%v", rate_to_text_3(summed.avg)}},
                             summed);
}

// The order of the tests settles overlaps. Two home runs come first, even on a perfect day.
// Hitless, 0 for 1 gives null and no line, 0 for 3 without a strikeout is plain, with one it is
// told along, and with three he struck out every time. With hits, 1 for 1 is not yet called
// perfect, as that takes two.
const char *line_of_the_day_phrase(const BASIC_BATTING_STATS &today)
{
    if (today.hr == 2)
        return batter_introduction_drawn(TWO_HOME_RUNS);
    if (today.h == 0) {
        if (today.ab < 2)
            return nullptr;
        if (today.k == 0)
            return batter_introduction_drawn(HITLESS);
        return today.k == today.ab ? batter_introduction_drawn(STRUCK_OUT_EVERY_TIME) : batter_introduction_drawn(HITLESS_WITH_STRIKEOUTS);
    }
    return today.h == today.ab && today.h >= 2 ? batter_introduction_drawn(PERFECT_DAY) : batter_introduction_drawn(WITH_HITS);
}

// The extras of a day with hits: "...(nl)with " before the first, ", "
// before the next, the runs batted in last.
void append_extras(const BASIC_BATTING_STATS &today)
{
    // Appends placeholders, not numbers, so it has to run before replace_placeholders. A day of 3
    // for 4 with a double, a home run and 3 RBI becomes "he's 3 for 4...(nl)with one double, one
    // home run and 3 RBI."
    bool any = false;
    for (const auto &[count, placeholder] : {std::pair<int, const char *>{today.d, "%d_s"},
                                             {today.t, "%t_s"},
                                             {today.hr, "%hr_s"}}) {
        if (count <= 0)
            continue;
        sentence_text.append(any ? ", " : "...(nl)with ");
        sentence_text.append(placeholder);
        any = true;
    }
    // Walks are a last resort, told when there is neither an extra-base hit nor a run batted in.
    // With none of these the sentence just gets its full stop.
    if (today.rbi > 0)
        sentence_text.append(any ? " and %rbi_s" : "...(nl)with %rbi_s");
    else if (!any && today.bb > 0)
        sentence_text.append("...(nl)with %bb_s");
    sentence_text.append(".");
}

void write_line_of_the_day(GAME *game, const PLAYER &batter, const BASIC_BATTING_STATS &today)
{
    const char *phrase = line_of_the_day_phrase(today);
    if (!phrase)
        return;
    sentence_text.set(phrase);
    // Exactly two home runs were told by their own phrases. With one, or with three, the count
    // goes into the extras.
    if (today.h > 0 && today.hr != 2)
        append_extras(today);
    replace_placeholders(&sentence_text, {{"%n", commentary_last_name(&batter)},
                                          {"%k_s", words_of(K_WORDS, today.k)},
                                          {"%d_s", words_of(D_WORDS, today.d)},
                                          {"%d", long_to_text(today.d)},
                                          {"%t_s", words_of(T_WORDS, today.t)},
                                          {"%t", long_to_text(today.t)},
                                          {"%hr_s", words_of(HR_WORDS, today.hr)},
                                          {"%hr", long_to_text(today.hr)},
                                          {"%rbi_s", words_of(RBI_WORDS, today.rbi)},
                                          {"%rbi", long_to_text(today.rbi)},
                                          {"%bb_s", words_of(BB_WORDS, today.bb)},
                                          {"%bb", long_to_text(today.bb)},
                                          {"%ab_s", words_of(AB_WORDS, today.ab)},
                                          {"%ab", long_to_text(today.ab)},
                                          {"%h_s", words_of(H_WORDS, today.h)},
                                          {"%h", long_to_text(today.h)}});
    if (!sentence_text.is_empty())
        write_phrase(game, sentence_text.c_str());
}

void write_hitting_streak(GAME *game, const PLAYER &batter)
{
    // The streak is asked for in the batter's own league_id, not in the league of the game.
    const int length = batter.get_running_streak(batter.league_id);
    if (length < STREAK_WORTH_TELLING)
        return;
    // Streaks of 10, 15, 20 and so on are told every time, and those between, such as 12, half the
    // time.
    const bool told = coin_flip() || length % 5 == 0;
    // A game without a schedule entry counts as regular season.
    const bool regular_season = !game->scheduled_game || game->scheduled_game->game_type == GT_REGULAR;
    if (!told || !regular_season)
        return;
    write_phrase_filled(game, batter_introduction_drawn(HITTING_STREAKS),
                        {{"%n", long_to_text(length)}, {"%p", batter.get_full_name(false).c_str()}});
}

// First time up, not pinch hitting: his season's leads, or his record
// against today's opponent.
void introduce_regular(GAME *game, PLAYER *batter, const char *sub_league)
{
    const int season_plate_appearances = batter->batting_totals.pa;
    // Half the time his rankings follow, otherwise his record against the opponent. Both ways need
    // more than 20 plate appearances and fall back on the plain line.
    if (coin_flip()) {
        if (season_plate_appearances <= FEW_PLATE_APPEARANCES) {
            write_plain_introduction(game);
            return;
        }
        // With two or more ranks the leader lines will bring enough figures, so the season line is
        // left out. With one or none it stays, and write_leader_lines may then add nothing.
        if (ranks_held(*batter) >= 2)
            write_plain_introduction(game);
        else
            write_season_introduction(game, batter);
        write_leader_lines(game, *batter, sub_league);
        return;
    }
    if (season_plate_appearances <= FEW_PLATE_APPEARANCES) {
        write_plain_introduction(game);
        return;
    }
    // The season line comes first, because write_record_against replaces batting_totals with the
    // figures against this opponent.
    write_season_introduction(game, batter);
    write_record_against(game, batter);
}

void introduce_pinch_runner(GAME *game, int base)
{
    const PLAYER *runner = game->runner[base - 1];
    // An empty base ends it before the substitution is announced.
    if (!runner)
        return;
    write_phrase(game, "SUBSTITUTION...");
    write_phrase_filled(game, PINCH_RUNNER,
                        {{"%n", runner->get_full_name(false).c_str()}, {"%b", BASE_NAMES[base - 1]}});
}

}   // namespace

void comment_batter_up(GAME *game, const PLAY_EVENT &event)
{
    // The event's first value chooses the introduction: 0 is the batter, 1 to 3 the base of a
    // pinch runner, and anything else is ignored.
    const int base = event.values[0];
    if (base >= 1 && base <= 3) {
        introduce_pinch_runner(game, base);
        return;
    }
    PLAYER *batter = game->batter;
    if (base != 0 || !batter)
        return;
    // Stands in when he has no line for this game yet, so the tests below need no null check and
    // see 0 plate appearances, which makes it his first time up.
    static const BASIC_BATTING_STATS NO_LINE;
    const BASIC_BATTING_STATS &today = batter->cur_game_batting_line ? *batter->cur_game_batting_line : NO_LINE;
    const bool pinch_hitting = batter->game_position == PINCH_HITTER;
    const bool first_time_up = today.pa == 0;
    const char *sub_league = introduction_sub_league_name(game, game->teams[game->batting_side]);
    if (pinch_hitting && first_time_up)
        write_phrase(game, "SUBSTITUTION...");
    queue_player_sound(batter, game);
    // Fills batting_totals before any introduction reads it. Without a league the totals are
    // cleared, so introduce_regular finds 0 plate appearances and keeps to the plain line instead
    // of telling figures left from an earlier sum.
    if (game->league)
        batter->calc_season_batting_stats(game->league->league_id, 0, 0, 1, -1);
    else
        batter->batting_totals = BATTING_STATS();

    if (first_time_up && !pinch_hitting) {
        introduce_regular(game, batter, sub_league);
    } else if (first_time_up) {
        write_plain_introduction(game);
        write_record_in_situation(game, batter, SPLIT_PINCH_HITTING, AS_PINCH_HITTER);
    } else if (get_random_number(3) == 1 && (game->runner[1] || game->runner[2])) {
        write_plain_introduction(game);
        write_record_in_situation(game, batter, SPLIT_SCORING_POSITION, IN_SCORING_POSITION);
    } else {
        write_plain_introduction(game);
        write_line_of_the_day(game, *batter, today);
    }
    // Once a game, after his introduction, and for pinch hitters as well. It reads the running
    // streak and not batting_totals, so the sums made above do not disturb it.
    if (first_time_up)
        write_hitting_streak(game, *batter);
}
