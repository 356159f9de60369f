// game_records.cpp - single-game, season and career records noticed as they
// fall.
#include "engine/game_records.h"

#include "engine/game.h"
#include "engine/links/commentary.h"
#include "engine/links/post_game_news.h"
#include "engine/play_framework.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"

namespace {

using STAT = RECORD_STATISTIC;

// The sentence's template: the first %n is the player's name, %w becomes ties or sets, %t the
// book's name, and the last %n the value. announce_game_record relies on the name's marker coming
// before the value's.
const char *game_records_record_text(STAT statistic)
{
    switch (statistic) {
    case STAT::AT_BATS: return "%n %w the %t game record for at bats with %n. ";
    case STAT::HITS: return "%n %w the %t game record for hits with %n. ";
    case STAT::RUNS: return "%n %w the %t game record for runs with %n. ";
    case STAT::DOUBLES: return "%n %w the %t game record for doubles with %n. ";
    case STAT::TRIPLES: return "%n %w the %t game record for triples with %n. ";
    case STAT::HOME_RUNS: return "%n %w the %t game record for home runs with %n. ";
    case STAT::RUNS_BATTED_IN: return "%n %w the %t game record for RBI with %n. ";
    case STAT::WALKS_DRAWN: return "%n %w the %t game record for bases on balls with %n. ";
    case STAT::BATTER_STRIKEOUTS:
    case STAT::PITCHER_STRIKEOUTS: return "%n %w the %t game record for strikeouts with %n. ";
    case STAT::WALKS_ALLOWED: return "%n %w the %t game record for walks with %n. ";
    default: return nullptr;
    }
}

// The player's count in this game so far, read from his current line, so a play has to be credited
// there before its records are checked. A player without a batting or pitching line counts 0.
[[gnu::always_inline]] inline int game_value(const PLAYER &player, STAT statistic)
{
    const BASIC_BATTING_STATS *batting = player.cur_game_batting_line;
    const BASIC_PITCHING_STATS *pitching = player.cur_game_pitching_line;
    switch (statistic) {
    case STAT::AT_BATS: return batting ? batting->ab : 0;
    case STAT::HITS: return batting ? batting->h : 0;
    case STAT::RUNS: return batting ? batting->r : 0;
    case STAT::DOUBLES: return batting ? batting->d : 0;
    case STAT::TRIPLES: return batting ? batting->t : 0;
    case STAT::HOME_RUNS: return batting ? batting->hr : 0;
    case STAT::RUNS_BATTED_IN: return batting ? batting->rbi : 0;
    case STAT::STOLEN_BASES: return batting ? batting->sb : 0;
    case STAT::WALKS_DRAWN: return batting ? batting->bb : 0;
    case STAT::BATTER_STRIKEOUTS: return batting ? batting->k : 0;
    case STAT::WALKS_ALLOWED: return pitching ? pitching->bb : 0;
    case STAT::PITCHER_STRIKEOUTS: return pitching ? pitching->k : 0;
    }
    return 0;
}

// Reports one entry in a game record book, spoken where announcements run and in any case written
// to the game's notes. book_kind is 0 for the sub-league's book and 1 for the team's; value is the
// real count, not the capped one the book was given.
void announce_game_record(GAME *game, PLAYER *player, STAT statistic, int book_kind, const VOND_STRING &holder,
                          bool tied, int value, int side)
{
    const COMMENTARY_LINK &commentary = commentary_link();
    // At-bat records are never spoken, but still reach the notes and the highlights below.
    if (statistic != STAT::AT_BATS && announcement_runs(game)) {
        begin_announcement(game);
        if (!live_short_pbp() && commentary.comment_game_record)
            commentary.comment_game_record(game, player->player_id, static_cast<int>(statistic), book_kind, tied,
                                           value);
        end_announcement(game);
    }
    const bool pitcher_statistic = statistic == STAT::WALKS_ALLOWED || statistic == STAT::PITCHER_STRIKEOUTS;
    VOND_STRING message(game_records_record_text(statistic));
    int32_t at = 0;
    // Replaces only the first %n, the name. The value can then go in with replace_all, as the
    // remaining %n is its own; the other way round, the number would take the name's place too.
    message.replace_next("%n", pitcher_statistic ? player->get_full_name().c_str()
                                                 : player->get_initial_and_last_name(true).c_str(), &at);
    // A copy, because the game type's word is appended and holder is the league's or team's own
    // abbreviation.
    VOND_STRING book_name(holder);
    append_game_type_word(&book_name, game->scheduled_game);
    at = 0;
    message.replace_next("%t", book_name.c_str(), &at);
    // The search starts again from the front, since %w stands before the %t just replaced.
    at = 0;
    message.replace_next("%w", tied ? "ties" : "sets", &at);
    message.replace_all("%n", VOND_STRING(value).c_str());
    game->game_notes.append(message);
    if (commentary.add_game_highlight)
        commentary.add_game_highlight(game, side, message.c_str());
}

// Caps what the books are offered at 255: 255 stays 255 and 256 becomes 255. Both may_enter and
// add_performance get the capped number, so the quick test and the entering agree.
int16_t book_value(int value)
{
    return static_cast<int16_t>(value > 255 ? 255 : value);
}

// check_books' entering, for a performance one of the books may take:
// apart, so that the common answer, below both books' bars, leaves at once.
[[gnu::noinline]] void enter_books(GAME *game, PLAYER *player, TEAM *team, STAT statistic, int list_number,
                                   int value, bool league_may_enter, int side)
{
    const int16_t entered = book_value(value);
    bool is_top = false;
    bool tied = false;
    bool league_reported = false;
    // The sub-league's book goes first, because whether it reported decides if the team's entry is
    // announced.
    if (league_may_enter) {
        LEAGUE *league = game->league;
        league_reported = league->record_books[team->sub_league_id].add_performance(
            *player, statistic, entered, *game->scheduled_game, &is_top, &tied);
        if (league_reported) {
            // Without a sub-league object the announcement names the league itself.
            const SUB_LEAGUE *sub_league = league->get_sub_league(team->sub_league_id);
            announce_game_record(game, player, statistic, 0, sub_league ? sub_league->abbr : league->abbr, tied,
                                 value, side);
        }
    }
    // Cleared so that a tie in the sub-league's book isn't carried into the team's announcement.
    is_top = tied = false;
    // The team's book is asked again because the caller also comes here when only the sub-league's
    // book may take the value. The performance is entered before league_reported is looked at, so
    // a record the league has announced still gets into the team's book, silently.
    if (team->record_book.may_enter(list_number, entered)
        && team->record_book.add_performance(*player, statistic, entered, *game->scheduled_game, &is_top, &tied)
        && !league_reported)
        announce_game_record(game, player, statistic, 1, team->abbr, tied, value, side);
}

// The subject's sub-league book, then his team's; the team's report is
// spoken only when the sub-league's was not. slot: RECORD_BOOK::slot_of
// the game's.
[[gnu::always_inline]] inline void check_books(GAME *game, PLAYER *player, TEAM *team, STAT statistic, int slot,
                                               int side)
{
    if (!team)
        return;
    const int list_number = RECORD_BOOK::list_number_in_slot(statistic, slot);
    const int value = game_value(*player, statistic);
    const int16_t entered = book_value(value);
    const LEAGUE *league = game->league;
    // The conditions run in this order for a reason: the league must exist and the sub-league
    // number must be 0 or 1 before record_books is indexed with it. A team outside that range is
    // checked against its own book only.
    const bool league_may_enter = league && team->sub_league_id >= 0 && team->sub_league_id < 2
                                  && league->record_books[team->sub_league_id].may_enter(list_number, entered);
    if (league_may_enter || team->record_book.may_enter(list_number, entered))
        enter_books(game, player, team, statistic, list_number, value, league_may_enter, side);
}

// The books of a regular-season or playoff game: apart, so that the many
// checks of the other games (the test seasons' exhibitions) leave before
// its set-up.
[[gnu::noinline]] void check_records_of_counted_game(GAME *game, PLAYER *player, TEAM *team, int kind)
{
    const int16_t type = game->scheduled_game->game_type;
    // 0 for the game's first team, 1 for any other; it is handed on to the highlights.
    const int side = team != game->teams[0] ? 1 : 0;
    TEAM *fielding_team = game->teams[game->fielding_side];
    // Relies on the hit kinds being consecutive from RK_SINGLE to RK_HOME_RUN.
    const bool is_hit = kind >= RK_SINGLE && kind <= RK_HOME_RUN;
    const int slot = RECORD_BOOK::slot_of(*game->scheduled_game);
    // A negative slot skips the game books alone; the season and career check at the end still
    // runs.
    if (slot >= 0) {
        if (is_hit)
            check_books(game, player, team, STAT::HITS, slot, side);
        // One play can touch several books: a home run checks hits above, home runs here and at
        // bats below, while a single has no case here and checks only hits and at bats.
        switch (kind) {
        case RK_DOUBLE: check_books(game, player, team, STAT::DOUBLES, slot, side); break;
        case RK_TRIPLE: check_books(game, player, team, STAT::TRIPLES, slot, side); break;
        case RK_HOME_RUN: check_books(game, player, team, STAT::HOME_RUNS, slot, side); break;
        case RK_STRIKEOUT:
            check_books(game, player, team, STAT::BATTER_STRIKEOUTS, slot, side);
            // The same play is also the pitcher's, checked with the fielding side's team so that
            // it goes to his own club's book.
            if (game->pitcher)
                check_books(game, game->pitcher, fielding_team, STAT::PITCHER_STRIKEOUTS, slot, side);
            break;
        case RK_WALK:
            check_books(game, player, team, STAT::WALKS_DRAWN, slot, side);
            if (game->pitcher)
                check_books(game, game->pitcher, fielding_team, STAT::WALKS_ALLOWED, slot, side);
            break;
        default: break;
        }
        // The kinds that count as an at bat. A walk is not among them, nor are runs, runs batted
        // in and steals, which arrive as kinds of their own.
        if (is_hit || kind == RK_AT_BAT || kind == RK_STRIKEOUT || kind == RK_GROUND_OUT)
            check_books(game, player, team, STAT::AT_BATS, slot, side);
        if (kind == RK_RUN_BATTED_IN)
            check_books(game, player, team, STAT::RUNS_BATTED_IN, slot, side);
        else if (kind == RK_RUN)
            check_books(game, player, team, STAT::RUNS, slot, side);
        else if (kind == RK_STOLEN_BASE)
            check_books(game, player, team, STAT::STOLEN_BASES, slot, side);
    }
    // Narrower than the game books: a playoff game reaches those but not the season and career
    // lists, and neither does a league that has a parent.
    if (game->league && game->league->parent_league_id == 0 && type == GT_REGULAR)
        check_season_records(player, game, kind);
}

}   // namespace

// The entry for a play's record checks. The game must have its scheduled game, which is read
// before anything is tested; a null player or a game that is neither regular season nor playoff
// leaves without effect.
void check_game_records(GAME *game, PLAYER *player, TEAM *team, int kind)
{
    const int16_t type = game->scheduled_game->game_type;
    if (!player || (type != GT_REGULAR && type != GT_PLAYOFF))
        return;
    check_records_of_counted_game(game, player, team, kind);
}

namespace {

// The season lists; the career list of a statistic is 11 above it.
enum RECORD_LIST : int {
    // The numbers are array indexes into the sums and the player's stored bases, and their order
    // carries meaning: batting lists are 0 to 7 and pitching lists 8 to 10, which is_pitching_list
    // and the loops over the bases depend on.
    RL_HITS = 0,
    RL_DOUBLES = 1,
    RL_TRIPLES = 2,
    RL_HOME_RUNS = 3,
    RL_WALKS = 4,
    RL_RUNS = 5,
    RL_RUNS_BATTED_IN = 6,
    RL_STOLEN_BASES = 7,
    RL_WINS = 8,
    RL_STRIKEOUTS = 9,
    RL_SAVES = 10,
};
// Equals the number of season lists, so the two ranges don't overlap: home runs are list 3 for the
// season and 14 for the career. A new season list has to raise it.
constexpr int CAREER_LIST_OFFSET = 11;
// Bits, not counts: a player's batting and pitching bases are taken separately, and a player who
// does both has both bits set.
constexpr int BASES_BATTING = 1;
constexpr int BASES_PITCHING = 2;

// Takes a season list number only. Career numbers start at 11 and would all pass as pitching, so
// callers take the offset off first.
bool is_pitching_list(int list)
{
    return list >= RL_WINS;
}

[[gnu::always_inline]] inline int32_t game_line_value(const PLAYER &player, int list)
{
    if (is_pitching_list(list)) {
        const BASIC_PITCHING_STATS *line = player.cur_game_pitching_line;
        if (!line)
            return 0;
        return list == RL_WINS ? line->w : list == RL_STRIKEOUTS ? line->k : line->s;
    }
    const BASIC_BATTING_STATS *line = player.cur_game_batting_line;
    if (!line)
        return 0;
    switch (list) {
    case RL_HITS: return line->h;
    case RL_DOUBLES: return line->d;
    case RL_TRIPLES: return line->t;
    case RL_HOME_RUNS: return line->hr;
    case RL_WALKS: return line->bb;
    case RL_RUNS: return line->r;
    case RL_RUNS_BATTED_IN: return line->rbi;
    default: return line->sb;
    }
}

// The counts of the batting lists, RL_HITS..RL_STOLEN_BASES, of a line
// added into values at those lists.
void add_batting_list_counts(const BASIC_BATTING_STATS &line, int32_t *values)
{
    // Adds rather than assigns, since the same function is run over many lines to build a sum.
    values[RL_HITS] += line.h;
    values[RL_DOUBLES] += line.d;
    values[RL_TRIPLES] += line.t;
    values[RL_HOME_RUNS] += line.hr;
    values[RL_WALKS] += line.bb;
    values[RL_RUNS] += line.r;
    values[RL_RUNS_BATTED_IN] += line.rbi;
    values[RL_STOLEN_BASES] += line.sb;
}

// The same of the pitching lists, RL_WINS..RL_SAVES.
void add_pitching_list_counts(const BASIC_PITCHING_STATS &line, int32_t *values)
{
    values[RL_WINS] += line.w;
    values[RL_STRIKEOUTS] += line.k;
    values[RL_SAVES] += line.s;
}

// A player's season and career sums of the lists' counts, and how many
// lines the career sum took.
struct RECORD_SUMS {
    // Indexed by season list number. A walk fills only the batting or the pitching part, and the
    // other part stays zero.
    int32_t season[RL_SAVES + 1] = {};
    int32_t career[RL_SAVES + 1] = {};
    int32_t career_lines = 0;
};

// Gives the player's line walk one callback shape for both kinds of line: ADD is fixed at compile
// time and the sums come back through the untyped context. Each line goes into the career sum, and
// those of the season into the season sum as well.
template <typename LINE, void ADD(const LINE &, int32_t *)>
void add_to_record_sums(const LINE &line, bool in_season, void *context)
{
    RECORD_SUMS &sums = *static_cast<RECORD_SUMS *>(context);
    ADD(line, sums.career);
    if (in_season)
        ADD(line, sums.season);
    ++sums.career_lines;
}

int record_bases_bit(bool pitching)
{
    return pitching ? BASES_PITCHING : BASES_BATTING;
}

// take_record_bases' first call of a game: apart, so that the later ones
// leave at once.
[[gnu::noinline]] void take_record_bases_now(PLAYER *player, int32_t league_id, bool pitching)
{
    PLAYER_GAME_BLOCK &block = player->game_block;
    block.record_bases_taken = static_cast<uint8_t>(block.record_bases_taken | record_bases_bit(pitching));
    // The counts alone of the season's and the career's lines of split 1,
    // in one walk, the cached totals and years left as they were and the
    // game's lines too. The full career sum read each line's OPS+ or ERA+,
    // which settled the league's first batting line or its pitching line:
    // that settle is kept, as a reader that does not settle sees the rates
    // as the last settle left them.
    int32_t line[RL_SAVES + 1] = {};
    RECORD_SUMS sums;
    if (pitching) {
        if (const BASIC_PITCHING_STATS *game_line = player->cur_game_pitching_line)
            add_pitching_list_counts(*game_line, line);
        player->count_season_and_career_pitching_lines(
            league_id, 1, add_to_record_sums<BASIC_PITCHING_STATS, add_pitching_list_counts>, &sums);
    } else {
        if (const BASIC_BATTING_STATS *game_line = player->cur_game_batting_line)
            add_batting_list_counts(*game_line, line);
        player->count_season_and_career_batting_lines(
            league_id, 1, add_to_record_sums<BASIC_BATTING_STATS, add_batting_list_counts>, &sums);
    }
    const int first = pitching ? RL_WINS : RL_HITS;
    const int last = pitching ? RL_SAVES : RL_STOLEN_BASES;
    for (int list = first; list <= last; ++list) {
        // The game's own part is taken off so it can be added back live. With 50 season hits, 2 of
        // them from this game, the base is 48; after a third hit the total is 48 + 3 = 51. This
        // needs sums that already contain the game's line when the base is taken.
        block.season_record_base[list] = sums.season[list] - line[list];
        block.career_record_base[list] = sums.career[list] - line[list];
    }
    // With no line walked, no rates are settled.
    if (sums.career_lines == 0)
        return;
    if (const LEAGUE *league = stats_league(league_id)) {
        if (pitching)
            league->settle_total_pitching_rates();
        else
            league->settle_total_batting_rates(0);
    }
}

// Once per player and game: his totals less what this game has already
// added, so that base + the game's line is his total at any moment.
[[gnu::always_inline]] inline void take_record_bases(PLAYER *player, int32_t league_id, bool pitching)
{
    if (!(player->game_block.record_bases_taken & record_bases_bit(pitching)))
        take_record_bases_now(player, league_id, pitching);
}

// check_list's entering, for a total the list may take.
[[gnu::noinline]] void enter_list(GAME *game, PLAYER *player, int list, int32_t total)
{
    // The list without its career offset, so that the news test below treats a season and a career
    // list of the same count alike.
    const int statistic = list >= CAREER_LIST_OFFSET ? list - CAREER_LIST_OFFSET : list;
    CAREER_RECORD_BOOK &book = game->league->career_record_book;
    uint8_t rank = 0;
    uint8_t shared = 0;
    uint8_t record_taken = 0;
    int32_t next_player = 0;
    // The book may still turn the total down after the quick test; then nothing is reported.
    if (!book.update_player_entry(*player, list, total, &rank, &shared, &next_player, &record_taken))
        return;
    // Rank and tie in one number, the last digit telling a shared place: third place shared is 31,
    // first place alone is 10.
    const int place_code = 10 * rank + (shared ? 1 : 0);
    const COMMENTARY_LINK &commentary = commentary_link();
    if (announcement_runs(game)) {
        begin_announcement(game);
        if (!live_short_pbp() && commentary.comment_league_season_record)
            commentary.comment_league_season_record(game, player->player_id, list, place_code, total, next_player);
        end_announcement(game);
    }
    // Outside the announcement, so it is called for every entry the book took, whether or not
    // announcements run.
    if (commentary.comment_season_record)
        commentary.comment_season_record(game, list, place_code, total, player->player_id, next_player);
    const bool news_list = statistic == RL_HITS || statistic == RL_HOME_RUNS || statistic == RL_WINS
                           || statistic == RL_STRIKEOUTS;
    const POST_GAME_NEWS_LINK &news = post_game_news_link();
    // News goes out only when the record itself was taken, not for a lower place on the list.
    if (news_list && record_taken && news.send_league_record_message)
        news.send_league_record_message(player, game, list, next_player, total);
}

[[gnu::always_inline]] inline void check_list(GAME *game, PLAYER *player, int list)
{
    const bool career = list >= CAREER_LIST_OFFSET;
    const int statistic = career ? list - CAREER_LIST_OFFSET : list;
    const PLAYER_GAME_BLOCK &block = player->game_block;
    // Base plus the game's line, so take_record_bases must have run for this kind of list. Career
    // list 14 reads career_record_base[3] and the game's home runs.
    const int32_t total = (career ? block.career_record_base[statistic] : block.season_record_base[statistic])
                          + game_line_value(*player, statistic);
    // Most totals stay below a full list's last: they leave here, before the
    // call and its answers.
    if (game->league->career_record_book.may_enter(list, total))
        enter_list(game, player, list, total);
}

// Checks up to four lists, both season lists before both career ones; by_kind_list of -1 means
// there is no second. A double checks 0, 1, 11 and 12. Both lists must be of the same kind,
// batting or pitching, as the bases are taken for list alone.
[[gnu::always_inline]] inline void check_season_and_career(GAME *game, PLAYER *player, int list, int by_kind_list)
{
    take_record_bases(player, game->league->league_id, is_pitching_list(list));
    check_list(game, player, list);
    if (by_kind_list >= 0)
        check_list(game, player, by_kind_list);
    check_list(game, player, list + CAREER_LIST_OFFSET);
    if (by_kind_list >= 0)
        check_list(game, player, by_kind_list + CAREER_LIST_OFFSET);
}

}   // namespace

void check_season_records(PLAYER *player, GAME *game, int kind)
{
    // Guards of its own, since it can be called without going through check_game_records, as for
    // the wins and saves, which the game books have no case for.
    if (!player || !game->league || game->scheduled_game->game_type != GT_REGULAR)
        return;
    switch (kind) {
    case RK_SINGLE: check_season_and_career(game, player, RL_HITS, -1); break;
    case RK_DOUBLE: check_season_and_career(game, player, RL_HITS, RL_DOUBLES); break;
    case RK_TRIPLE: check_season_and_career(game, player, RL_HITS, RL_TRIPLES); break;
    case RK_HOME_RUN: check_season_and_career(game, player, RL_HITS, RL_HOME_RUNS); break;
    case RK_WALK: check_season_and_career(game, player, RL_HITS, RL_WALKS); break;
    case RK_RUN_BATTED_IN: check_season_and_career(game, player, RL_HITS, RL_RUNS_BATTED_IN); break;
    case RK_RUN: check_season_and_career(game, player, RL_HITS, RL_RUNS); break;
    case RK_STRIKEOUT:
        // The strikeout counts for the pitcher now in the game, not for the player passed in;
        // without a pitcher nothing is checked.
        if (game->pitcher)
            check_season_and_career(game, game->pitcher, RL_STRIKEOUTS, -1);
        break;
    case RK_WIN: check_season_and_career(game, player, RL_WINS, -1); break;
    case RK_SAVE: check_season_and_career(game, player, RL_SAVES, -1); break;
    default: break;
    }
}

int32_t running_career_total(PLAYER *player, GAME *game, int statistic)
{
    // Accepts season list numbers 0 to 10, not the career ones, and answers 0 for others, a
    // missing player or a game without a league.
    if (!player || !game->league || statistic < RL_HITS || statistic > RL_SAVES)
        return 0;
    // Takes the bases if no record check has done so yet in this game, so the total is right even
    // for a player whose first event is this question.
    take_record_bases(player, game->league->league_id, is_pitching_list(statistic));
    return player->game_block.career_record_base[statistic] + game_line_value(*player, statistic);
}
