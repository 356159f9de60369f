// play_framework.cpp - the common steps of the plays.
#include "engine/play_framework.h"

#include <cstring>

#include "app/app_state.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/game_records.h"
#include "engine/links/live_game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"

namespace {

constexpr uint8_t PLAY_FRAMEWORK_PINCH_HITTER = 11;

// The plate appearance's record, made by fill. A game keeping the details
// adds it to the player's history; any other writes it straight into the
// game's store, where it is only listed among his appearances of this game.
template <typename FILL> void keep_appearance_record(GAME *game, PLAYER *batter, FILL fill)
{
    if (game->stats_detail >= 2) {
        SHORT_BATTING_STATS &record = game->scratch_appearance;
        record = SHORT_BATTING_STATS();
        fill(record);
        batter->cur_plate_appearance_line = batter->add_plate_appearance_line(record, true);
        return;
    }
    SHORT_BATTING_STATS *line = game->appearance_store.acquire();   // cleared
    if (!line) {
        batter->cur_plate_appearance_line = nullptr;
        return;
    }
    fill(*line);
    if (batter->game_position == PLAY_FRAMEWORK_PINCH_HITTER)
        line->pinch = 1;
    batter->game_at_bat_lines.push_back(line);
    batter->cur_plate_appearance_line = line;
}

}   // namespace

bool commentary_dump_on()
{
    return app_state.config.is_on("dump_in_game_commentary_to_file");
}

bool live_short_pbp()
{
    return live_game_link().short_pbp();
}

void begin_announcement(GAME *game)
{
    if (game->commentary_dump && commentary_link().append_in_game_txt)
        commentary_link().append_in_game_txt(COMMENTARY_SEPARATOR);
}

void end_announcement(GAME *game)
{
    if (game->commentary_dump)
        game_parts().flush_play_queues(game);
}

namespace {

constexpr int FIRST_INTRODUCTION_CODE = CC_INTRODUCE_PLAYER - COMMENTARY_CODE_BASE;
constexpr int LAST_INTRODUCTION_CODE = CC_WELCOME - COMMENTARY_CODE_BASE;
// In "Short PbP" the introductions, the game's and the half inning's ends
// and the plate appearance's summary keep their commentary; every other
// play shows its log line instead.
constexpr int FIRST_SPOKEN_CODE = CC_INTRODUCE_PLAYER - COMMENTARY_CODE_BASE;
constexpr int LAST_SPOKEN_CODE = CC_RUNS_SCORE - COMMENTARY_CODE_BASE;

void show_log_line(GAME *game, int code, const PLAY_EVENT &event)
{
    const COMMENTARY_LINK &commentary = commentary_link();
    if (code > GLC_LAST)
        return;   // the records have no log line to show
    if (code >= FIRST_SPOKEN_CODE && code <= LAST_SPOKEN_CODE) {
        if (commentary.comment_play_event)
            commentary.comment_play_event(game, COMMENTARY_CODE_BASE + code, event);
    } else if (commentary.write_game_log_values) {
        commentary.write_game_log_values(game, code, event);
    }
}

}   // namespace

namespace {

// Whether the event of that code has a line in the game log.
bool has_log_line(int code)
{
    return code <= GLC_LAST && (code < FIRST_INTRODUCTION_CODE || code > LAST_INTRODUCTION_CODE);
}

// The log line of an event in a game that keeps a log.
void write_event_log_line(GAME *game, int code, const PLAY_EVENT &event)
{
    const COMMENTARY_LINK &commentary = commentary_link();
    if (has_log_line(code) && commentary.write_game_log_values)
        commentary.write_game_log_values(game, code, event);
}

// The log line and the announcement of an event someone hears.
[[gnu::noinline]] void write_heard_commentary_event(GAME *game, int commentary_code, const PLAY_EVENT &event)
{
    const int code = commentary_code - COMMENTARY_CODE_BASE;
    const COMMENTARY_LINK &commentary = commentary_link();
    if (game->keep_game_log)
        write_event_log_line(game, code, event);
    if (!announcement_runs(game))
        return;
    begin_announcement(game);
    if (live_short_pbp()) {
        if (commentary.set_log_line_to_display)
            commentary.set_log_line_to_display(game, true);
        show_log_line(game, code, event);
        if (commentary.set_log_line_to_display)
            commentary.set_log_line_to_display(game, false);
    } else if (commentary.comment_play_event) {
        commentary.comment_play_event(game, commentary_code, event);
    }
    end_announcement(game);
}

}   // namespace

void write_heard_or_logged_event(GAME *game, int commentary_code, const PLAY_EVENT &event)
{
    const int code = commentary_code - COMMENTARY_CODE_BASE;
    if (code < 0 || commentary_code > CC_LAST)
        return;
    // The half inning's summary counts the runs of the play that ended it.
    if (commentary_code == CC_HALF_INNING_OVER)
        game->inning_runs = static_cast<int16_t>(game->inning_runs + game->runners_scored.count());
    // A game that keeps a log but is not heard only writes its line,
    // without the announcement's steps around it.
    if (announcement_runs(game))
        write_heard_commentary_event(game, commentary_code, event);
    else if (game->keep_game_log)
        write_event_log_line(game, code, event);
}

namespace {

// A regular-season game's lines into the league's totals: all batters and
// the batter's position. The close of a plate appearance and its outcome
// each hold a few counts only, which their adds take alone.
template <bool CLOSE>
void add_league_totals(GAME *game, const BASIC_BATTING_STATS &batting, const BASIC_PITCHING_STATS &pitching)
{
    if (game->scheduled_game->game_type != GT_REGULAR || !game->league || !game->batter)
        return;
    LEAGUE *league = game->league;
    const int32_t position = game->batter->game_position;
    auto add_batting = [&](int line) {
        if constexpr (CLOSE)
            league->add_close_to_batting_totals(line, batting);
        else
            league->add_outcome_to_batting_totals(line, batting);
    };
    if (position < LEAGUE_BATTING_LINES)
        add_batting(position);
    if (position != 0)
        add_batting(0);
    if constexpr (CLOSE)
        league->add_close_to_pitching_totals(pitching);
    else
        league->add_outcome_to_pitching_totals(pitching);
}

}   // namespace

namespace {

// An outcome's own counts added to the batter's and the pitcher's lines:
// false for an outcome that has none.
bool add_outcome_counts(int32_t outcome, bool intentional, BASIC_BATTING_STATS *batting,
                        BASIC_PITCHING_STATS *pitching)
{
    switch (outcome) {
    case PA_STRIKEOUT: ++batting->k; ++pitching->k; break;
    case PA_WALK:
        ++batting->bb;
        ++pitching->bb;
        ++pitching->bf;
        if (intentional) {
            ++batting->ibb;
            ++pitching->iw;
        }
        break;
    case PA_HIT_BY_PITCH: ++batting->hp; ++pitching->hp; ++pitching->bf; break;
    case PA_CATCHER_INTERFERENCE: ++batting->ci; ++pitching->ci; ++pitching->bf; break;
    case PA_SINGLE: ++batting->h; ++pitching->ha; ++pitching->sa; break;
    case PA_DOUBLE: ++batting->h; ++batting->d; ++pitching->ha; ++pitching->da; break;
    case PA_TRIPLE: ++batting->h; ++batting->t; ++pitching->ha; ++pitching->ta; break;
    case PA_HOME_RUN: ++batting->h; ++batting->hr; ++pitching->ha; ++pitching->hra; break;
    case PA_FLY_OUT: ++pitching->fb; break;
    default: return false;
    }
    return true;
}

// The outcomes whose counts go in with a close: a hit, a fly out or a
// strikeout. Their counts share no field with the close's (the others
// count a batter faced, as the close of an at bat does).
bool counted_with_close(int32_t outcome)
{
    return outcome == PA_STRIKEOUT || outcome == PA_FLY_OUT || (outcome >= PA_SINGLE && outcome <= PA_HOME_RUN);
}

// close_plate_appearance, with the outcome's counts when counted (one of
// counted_with_close's) in the same lines: each player's lines then take
// one add of both, which makes what two adds made (counters that wrap, a
// vorp of +0.0). The league's totals take the close's and the outcome's
// adds apart, in their order, as a total can settle its rates before an
// add: each add reads only its own counts of the line, so both read these
// lines, the pitcher's batters faced (the close's count) hidden from the
// outcome's add.
void close_with(GAME *game, const PLATE_APPEARANCE_CLOSE &close, int32_t counted, COUNTS_FIRST first)
{
    PLAYER *batter = game->batter;
    if (!batter)
        return;
    const SCHEDULED_GAME &scheduled = *game->scheduled_game;
    keep_appearance_record(game, batter, [&](SHORT_BATTING_STATS &record) {
        record.game_id = scheduled.game_id;
        record.inning = scheduled.innings;
        record.base1 = game->runner_before[0] ? 1 : 0;
        record.base2 = game->runner_before[1] ? 1 : 0;
        record.base3 = game->runner_before[2] ? 1 : 0;
        record.close = game_margin_within(game, 3) ? 1 : 0;
        record.opponent_player_id = game->pitcher ? game->pitcher->player_id : 0;
        record.team_id = static_cast<uint16_t>(batter->team_id);
        record.balls = static_cast<uint8_t>(close.balls >= 0 ? close.balls : game->balls);
        record.strikes = static_cast<uint8_t>(game->strikes);
        record.outs = static_cast<uint8_t>(game->outs_before);
        record.result = static_cast<uint8_t>(close.outcome);
        record.sac = close.sacrifice || close.sacrifice_fly ? 1 : 0;
        record.spot = static_cast<uint8_t>(game->batting_order_pos[game->batting_side] + 1);
    });

    BASIC_BATTING_STATS &batting = game->scratch_batting;
    BASIC_PITCHING_STATS &pitching = game->scratch_pitching;
    batting = BASIC_BATTING_STATS();
    pitching = BASIC_PITCHING_STATS();
    const bool counting = counted != PA_NONE && add_outcome_counts(counted, false, &batting, &pitching);
    batting.pa = 1;
    if (close.sacrifice)
        batting.sh = 1;
    else if (close.sacrifice_fly)
        batting.sf = 1;
    else if (!close.no_at_bat)
        batting.ab = 1;
    batting.gdp = close.grounded_into_double_play ? 1 : 0;
    batter->record_game_batting(batting, scheduled);
    const bool regular = scheduled.game_type == GT_REGULAR;
    if (game->stats_detail >= 3 && !close.sacrifice && !close.no_at_bat && regular && game->pitcher)
        batter->record_batter_vs_pitcher(game->pitcher->player_id, close.outcome, close.sacrifice_fly);

    if (!close.no_at_bat) {
        if (close.sacrifice)
            pitching.sh = 1;
        else if (close.sacrifice_fly)
            pitching.sf = 1;
        else
            pitching.ab = 1;
        pitching.bf = 1;
    }
    pitching.dp = close.grounded_into_double_play ? 1 : 0;
    pitching.gb = close.ground_ball_out ? 1 : 0;
    if (game->pitcher)
        game->pitcher->record_game_pitching(pitching, scheduled, game->batter_bats_left != 0);

    if (!counting) {
        add_league_totals<true>(game, batting, pitching);
    } else {
        const int16_t faced = pitching.bf;
        const auto add_outcome = [&] {
            pitching.bf = 0;
            add_league_totals<false>(game, batting, pitching);
            pitching.bf = faced;
        };
        if (first == COUNTS_FIRST::OUTCOME)
            add_outcome();
        add_league_totals<true>(game, batting, pitching);
        if (first == COUNTS_FIRST::CLOSE)
            add_outcome();
    }
    if (batting.ab)
        check_game_records(game, batter, game->teams[game->batting_side], close.record_kind);
}

}   // namespace

void close_plate_appearance(GAME *game, const PLATE_APPEARANCE_CLOSE &close)
{
    close_with(game, close, PA_NONE, COUNTS_FIRST::CLOSE);
}

void close_plate_appearance_counting(GAME *game, const PLATE_APPEARANCE_CLOSE &close, int32_t outcome,
                                     COUNTS_FIRST first)
{
    if (counted_with_close(outcome)) {
        close_with(game, close, outcome, first);
        return;
    }
    if (first == COUNTS_FIRST::OUTCOME)
        credit_outcome_counts(game, outcome);
    close_plate_appearance(game, close);
    if (first == COUNTS_FIRST::CLOSE)
        credit_outcome_counts(game, outcome);
}

bool finish_plate_appearance(GAME *game, int32_t outcome)
{
    game->pa_outcome = outcome;
    if ((outcome == PA_GROUND_OUT || outcome == PA_FLY_OUT) && game->count_fielding_chance) {
        game->count_fielding_chance = 0;
        credit_fielder_plays_by_outcome(game, game->fielding_changed_outcome != 0);
    }
    if (PLAYER *batter = game->batter) {
        int8_t &left = batter->game_block.runners_left_on_base;
        for (int32_t i = 0; i < game->runners_scored.count() && left > 0; ++i)
            if (game->runners_scored.get_as<PLAYER>(i) != batter)
                --left;
        if (outcome == PA_STRIKEOUT || outcome == PA_GROUND_OUT || outcome == PA_FLY_OUT)
            batter->game_block.outs_left_on_base = static_cast<int8_t>(batter->game_block.outs_left_on_base + left);
        if (game->outs >= 3) {
            game->left_on_base[game->batting_side] = static_cast<int16_t>(game->left_on_base[game->batting_side] + left);
            game->inning_left_on_base = static_cast<int16_t>(game->inning_left_on_base + left);
        }
    }
    // Shifted through a copy of fixed size, which is a few moves: the
    // overlapping shift in place was a call to the library's memmove.
    int32_t *recent = game->recent_outcomes[game->batting_side];
    int32_t shifted[GAME_RECENT_OUTCOMES];
    std::memcpy(shifted, recent + 1, sizeof(int32_t) * (GAME_RECENT_OUTCOMES - 1));
    shifted[GAME_RECENT_OUTCOMES - 1] = outcome;
    std::memcpy(recent, shifted, sizeof shifted);
    game->pa_over = 1;
    game->outcome_pending = 1;
    return true;
}

void credit_outcome_counts(GAME *game, int32_t outcome, bool intentional)
{
    if (!game->batter)
        return;
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    if (!add_outcome_counts(outcome, intentional, &batting, &pitching))
        return;
    game->batter->record_game_batting(batting, *game->scheduled_game);
    if (game->pitcher)
        game->pitcher->record_game_pitching(pitching, *game->scheduled_game, game->batter_bats_left != 0);
    add_league_totals<false>(game, batting, pitching);
}

void count_hit(GAME *game)
{
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    uint8_t &hits = game->batting_side == 0 ? scheduled->hits0 : scheduled->hits1;
    if (hits < UINT8_MAX)
        ++hits;
    ++game->inning_hits;
}


void add_play_summary(GAME *game, int32_t event, int detail, int sacrifice, int alternative)
{
    if (commentary_link().add_play_summary)
        commentary_link().add_play_summary(game, event, detail, sacrifice, alternative);
}
