// free_base_plays.cpp - walks, hit batters, interference and strikeouts.
#include "engine/free_base_plays.h"

#include "app/app_state.h"
#include "engine/base_running.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_pitch.h"
#include "engine/game_records.h"
#include "engine/links/commentary.h"
#include "engine/links/news.h"
#include "engine/model/engine_draw.h"
#include "engine/model/pitch_sequence.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// Plays out the plate appearances that end without a ball in play: walk, hit batter, catcher's
// interference and strikeout. The first three share a path: close the appearance, announce it,
// push the forced runners and put the batter on first, then write the summary and counts and
// finish the appearance. A strikeout closes late, because a dropped third strike or an argument is
// settled first. The four play functions share their state through the GAME, so the order of calls
// matters: runners move before the batter takes a base, and a man is taken out only after the
// texts that name him.
constexpr int LOG_STRIKEOUT = 4;
constexpr int LOG_WALK = 5;
constexpr int LOG_INTERFERENCE = 6;
constexpr int LOG_HIT_BY_PITCH = 7;
constexpr int INJURY_HIT_BY_PITCH = 8;
constexpr int32_t CATCHER_ZONE = 86;

// Without a loaded database the event goes uncounted and the play carries on.
void count_event(ENGINE_EVENT kind)
{
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.events[kind];
}

bool free_base_regular_season(const GAME *game)
{
    return game->scheduled_game->game_type == GT_REGULAR;
}

// The suspension threshold of the world's frequency, 20 (very low) .. 180.
int32_t suspension_threshold()
{
    const WORLD *world = get_loaded_world();
    // A frequency of 1 gives 140, and -2 gives 20. With no world loaded it counts as 0, so the
    // threshold is 100. Brawls measure this number against 400 and arguments against 1000, so a
    // change here moves both.
    return 40 * (world ? world->suspension_frequency : 0) + 100;
}

// With no world loaded, suspensions count as enabled.
bool suspensions_enabled()
{
    const WORLD *world = get_loaded_world();
    return !world || world->suspensions_enabled;
}

// Replaces any suspension length the player already has; it does not add to it.
void suspend(PLAYER *player, int16_t games)
{
    player->is_suspended = 1;
    player->game_block.suspended_this_game = 1;
    player->suspension_games = games;
}

// The second player, of the other team, is the first one's NON_TEAM_MATE.
void fire_storyline(GAME *game, STORYLINE_TRIGGER_EVENT event, PLAYER *first, PLAYER *second)
{
    using TYPE = STORYLINE_DATA_OBJECT_TYPE;
    // Either player may be null: a brawl without a pitcher passes no first player, and an arguing
    // batter has no opponent.
    storyline_trigger_link.trigger_storyline_event(event, get_loaded_database(), game->league,
                                                   storyline_subject(first, TYPE::PLAYER),
                                                   storyline_subject(second, TYPE::NON_TEAM_MATE), {});
}

// The text is joined straight to the player's name, so it must begin with a space. Nothing happens
// when no highlight function is linked.
void free_base_highlight(GAME *game, int side, PLAYER *player, const char *text)
{
    if (!commentary_link().add_game_highlight)
        return;
    VOND_STRING line(player->get_full_name());
    line.append(text);
    commentary_link().add_game_highlight(game, side, line.c_str());
}

// The note of an ejection: %n the batter, %m the pitcher, %i the inning.
void add_ejection_note(GAME *game, const char *note)
{
    VOND_STRING text(note);
    // The search position is set back to 0 before each token, so the tokens may stand in the note
    // in any order.
    int32_t at = 0;
    text.replace_next("%n", game->batter->get_full_name().c_str(), &at);
    if (game->pitcher) {
        at = 0;
        text.replace_next("%m", game->pitcher->get_full_name().c_str(), &at);
    }
    at = 0;
    text.replace_next("%i", get_ordinal_text(game->scheduled_game->innings).c_str(), &at);
    game->game_notes.append(text);
}

// The batter takes first; the forced runners move up.
void free_base_batter_to_first(GAME *game)
{
    // The man on first must move before the batter is written into his slot, or he would be
    // overwritten and lost.
    advance_runner(game, 0, 1);
    game->runner[0] = game->batter;
}

// Closes the appearance with the outcome serving as the record kind too. Every outcome but a
// strikeout is marked as no at-bat. Only the walk passes a ball count, 3; the others leave it at
// -1.
void open_appearance(GAME *game, int32_t outcome, int balls = -1)
{
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = outcome;
    close.record_kind = outcome;
    close.no_at_bat = outcome != PA_STRIKEOUT;
    close.balls = balls;
    close_plate_appearance(game, close);
}

bool brawl_triggered(const GAME *game)
{
    // Two histories of the batting side can start a brawl: a home run in the last slot, or hit
    // batters in the last two. The draw is made only when the history fits. A failed draw after a
    // home run cannot lead to a second one, since the same slot would have to hold a hit batter.
    const int32_t *recent = game->recent_outcomes[game->batting_side];
    const int32_t threshold = suspension_threshold();
    if (recent[GAME_RECENT_OUTCOMES - 1] == PA_HOME_RUN && drawn_below<400>(threshold))
        return true;
    return recent[GAME_RECENT_OUTCOMES - 1] == PA_HIT_BY_PITCH && recent[GAME_RECENT_OUTCOMES - 2] == PA_HIT_BY_PITCH
           && drawn_below<400>(threshold);
}

// Ejects both the batter and the pitcher. Suspensions, their news and the storyline come only in
// the regular season with suspensions enabled; the highlights, the note and the departures happen
// in any case. The caller has already checked that both sides have a substitute.
void brawl(GAME *game)
{
    PLAYER *batter = game->batter;
    PLAYER *pitcher = game->pitcher;
    if (suspensions_enabled() && free_base_regular_season(game)) {
        // One length is drawn and given to both men. The coin flip picks the short range; only
        // when it fails does the second draw choose between the long range and the middle one.
        int games;
        if (coin_flip())
            games = 1 + get_random_number(4);
        else if (random_number_at_most<10, 1>())
            games = 7 + get_random_number(8);
        else
            games = 4 + get_random_number(6);
        suspend(batter, static_cast<int16_t>(games));
        if (pitcher)
            suspend(pitcher, static_cast<int16_t>(games));
        const ENGINE_NEWS_LINK &news = engine_news_link();
        if (news.send_brawl_suspension_message)
            news.send_brawl_suspension_message(game);
        if (news.send_suspension_message) {
            news.send_suspension_message(batter, 0);
            if (pitcher)
                news.send_suspension_message(pitcher, 0);
        }
        fire_storyline(game, STORYLINE_TRIGGER_EVENT::TWO_PLAYERS_BRAWL, pitcher, batter);
    }
    if (pitcher)
        free_base_highlight(game, game->fielding_side, pitcher, " gets ejected following a brawl.");
    free_base_highlight(game, game->batting_side, batter, " gets ejected following a brawl.");
    // The note takes its names from the game's current batter and pitcher, so it is written before
    // either is made to leave.
    add_ejection_note(game, " %n and %m were ejected in the %i inning for igniting a bench-clearing brawl.");
    batter->game_block.injured_in_game = 1;
    const PLAY_PARTS &parts = play_parts();
    parts.player_must_leave(game, game->batting_side, batter);
    if (pitcher)
        parts.player_must_leave(game, game->fielding_side, pitcher);
}

int32_t engine_factor(ENGINE_FACTOR factor)
{
    return app_state.engine_factors.get(factor);
}

// The dropped third strike's three cases; true when one happened.
bool dropped_third_strike(GAME *game)
{
    // The cases are tried in order and the first that happens ends the search: a wild pitch, a
    // passed ball, then a throw to first. True does not mean the batter is safe, for the third
    // case records his out. Each case writes its own commentary and summary, so the caller must
    // skip its own when this returns true.
    PLAYER *pitcher = game->pitcher;
    // With no pitcher the rating is 0, which rules this case out before any draw.
    const int32_t wild = pitcher ? pitcher->true_pitching_ratings.overall.wild_pitch : 0;
    if (wild > 0 && chance_percent_of<4000>(wild, engine_factor(ENGINE_FACTOR::GAME_WILD_PITCH_FREQUENCY))) {
        announce_play_event(game, LOG_STRIKEOUT, play_event(1));
        // The lead runner goes first, from third, then second, then first, so each base is cleared
        // before the man behind reaches it.
        advance_runner(game, 2, 1);   // not once the home side leads in the ninth or later
        advance_runner(game, 1, 1);
        free_base_batter_to_first(game);
        game->no_rbi_first_run = 1;
        if (pitcher) {
            // The scratch line is shared by the whole game, so it is reset before use; otherwise
            // figures left from an earlier use would be added to the pitcher and the league.
            BASIC_PITCHING_STATS &line = game->scratch_pitching;
            line = BASIC_PITCHING_STATS();
            line.wp = 1;
            pitcher->record_game_pitching(line, *game->scheduled_game, game->batter_bats_left != 0);
            if (free_base_regular_season(game) && game->league)
                game->league->add_to_pitching_totals(line);
        }
        count_event(EE_WILD_PITCHES);
        add_play_summary(game, PA_STRIKEOUT, 1);
        return true;
    }
    PLAYER *catcher = game->get_fielder_at(2);
    // The better the catcher, the smaller the chance: an ability of 100 leaves 200 and one of 300
    // or more leaves none. A missing catcher counts as ability 0, the full 300.
    const int32_t miss = 300 - (catcher ? catcher->true_fielding_ratings.catcher_ability : 0);
    if (miss > 0 && chance_percent_of<80000>(miss, engine_factor(ENGINE_FACTOR::GAME_PASSED_BALL_FREQUENCY))) {
        write_commentary_event(game, CC_STRIKEOUT, play_event(2));
        add_bases_to_earn(game, 1);
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
        // Unlike after the wild pitch, the batter is marked as having reached on an error, so his
        // move to first is written out here.
        game->batter->game_block.reached_on_error = 1;
        game->runner[0] = game->batter;
        game->no_rbi_first_run = 1;
        credit_passed_ball(game);
        count_event(EE_PASSED_BALLS);
        add_play_summary(game, PA_STRIKEOUT, 2);
        return true;
    }
    // Without pitch data the cell is 4, which is not in the dirt, so only an automatic game's draw
    // can still lead to the throw.
    const int32_t cell = game->pitch ? game->pitch->location_y_cell : 4;
    const bool in_the_dirt = cell <= 1 || (game->automatic && random_number_at_most<25, 1>());
    // The bases are checked after the draws. Testing them first would use fewer random numbers and
    // change what later draws in the game give.
    if (in_the_dirt && random_number_at_most<4, 1>() && game->bases_empty()) {
        // The fielder and the target of the throw are set before the commentary is written, so its
        // text can draw on them.
        game->fielder = 2;
        game->throw_target = 3;
        write_commentary_event(game, CC_STRIKEOUT, play_event(3));
        credit_assist(game, 2);
        credit_putout(game, 3);
        record_out(game);
        count_event(EE_STRIKEOUT_THROWS_TO_FIRST);
        add_play_summary(game, PA_STRIKEOUT, 3);
        return true;
    }
    return false;
}

bool runner_going(const GAME *game)
{
    for (int base = 0; base < GAME_BASES; ++base)
        if (game->runner_going[base])
            return true;
    return false;
}

// The argument over a called third strike: 0 none, 4 to be suspended, 5
// ejected only.
int argument_variant(const GAME *game)
{
    // The result doubles as the variant of the strikeout's commentary, and play_strikeout tests it
    // for 4, so the numbers must stay in step in all three places.
    if (!game->pitch || game->pitch->result != PR_CALLED_STRIKE || !random_number_at_most<400, 2>())
        return 0;
    // No argument comes from a batter playing position 1, on the third out in the ninth or later,
    // or while a runner is going. It reads the outs as they stood before this strikeout, so it
    // must be called before the out is recorded.
    if (game->batter->game_position == 1 || (game->scheduled_game->innings >= 9 && game->outs == 2)
        || runner_going(game))
        return 0;
    // Drawn even when suspensions are disabled; in that case 4 still picks its commentary, but the
    // batter is only ejected.
    return drawn_below<1000>(suspension_threshold()) ? 4 : 5;
}

void eject_arguing_batter(GAME *game, bool to_be_suspended)
{
    PLAYER *batter = game->batter;
    // Only exhibitions are excluded here, whereas a brawl suspends in the regular season alone.
    if (to_be_suspended && suspensions_enabled() && game->scheduled_game->game_type != GT_EXHIBITION) {
        const int games = random_number_at_most<4, 1>() ? 4 + get_random_number(3) : 1 + get_random_number(3);
        suspend(batter, static_cast<int16_t>(games));
        const ENGINE_NEWS_LINK &news = engine_news_link();
        if (news.send_arguing_suspension_message)
            news.send_arguing_suspension_message(game);
        if (news.send_suspension_message)
            news.send_suspension_message(batter, 0);
        fire_storyline(game, STORYLINE_TRIGGER_EVENT::PLAYER_SUSPENDED, batter, nullptr);
    }
    free_base_highlight(game, game->batting_side, batter, " gets ejected for arguing a strike call.");
    // Written while the game's batter is still the man ejected, since the note takes his name from
    // there.
    add_ejection_note(game, " %n was ejected in the %i inning for arguing a strike call.");
    play_parts().player_must_leave(game, game->batting_side, batter);
}

}   // namespace

void play_walk(GAME *game, bool intentional, bool from_bunt)
{
    PLAYER *batter = game->batter;
    if (!batter)
        return;
    open_appearance(game, PA_WALK, 3);
    if (!from_bunt)
        announce_play_event(game, LOG_WALK, play_event(intentional ? 1 : 0));
    if (intentional)
        count_event(EE_INTENTIONAL_WALKS);
    if (game->runner[0]) {
        // Counts the unbroken run of occupied bases from first: first and second give 2, but first
        // and third give 1, as the man on third is not forced. The forced runners' going and
        // stealing marks are cleared, which leaves only the others to the steal attempt below.
        const int forced = game->runner[1] ? (game->runner[2] ? 3 : 2) : 1;
        for (int base = 0; base < forced; ++base)
            game->runner_going[base] = game->runner_stealing[base] = 0;
    }
    if (!intentional && !from_bunt)
        play_parts().attempt_steals(game, false);
    free_base_batter_to_first(game);
    add_play_summary(game, PA_WALK, intentional ? 1 : 0);
    credit_outcome_counts(game, PA_WALK, intentional);
    if (intentional && game->pitcher) {
        // The pitcher is charged for balls not thrown: with one ball on the batter, 2 are added,
        // and with three, none. Both the day's count and the last day of his fatigue record take
        // them, so the two stay in step.
        const int32_t unthrown = 3 - game->balls;
        game->pitcher->game_block.pitches_today = static_cast<int16_t>(game->pitcher->game_block.pitches_today + unthrown);
        uint16_t &today = game->pitcher->fatigue_pitches[FATIGUE_DAYS - 1];
        today = static_cast<uint16_t>(today + unthrown);
    }
    if (!intentional && !from_bunt)
        write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_WALK));
    check_game_records(game, batter, game->teams[game->batting_side], RK_WALK);
    finish_plate_appearance(game, PA_WALK);
}

void play_hit_by_pitch(GAME *game)
{
    PLAYER *batter = game->batter;
    if (!batter)
        return;
    open_appearance(game, PA_HIT_BY_PITCH);
    const PLAY_PARTS &parts = play_parts();
    // Decided before the announcement, which has a separate variant for a brawl. A substitute is
    // needed for the batter's position and for the pitcher, because both will be ejected.
    const bool is_brawl = brawl_triggered(game) && parts.has_substitute(game, game->batting_side, batter->game_position)
                          && parts.has_substitute(game, game->fielding_side, 1);
    announce_play_event(game, LOG_HIT_BY_PITCH, play_event(is_brawl ? 1 : 0));
    free_base_batter_to_first(game);
    add_play_summary(game, PA_HIT_BY_PITCH, 0);
    credit_outcome_counts(game, PA_HIT_BY_PITCH);
    if (is_brawl) {
        brawl(game);
    } else {
        write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_HIT_BY_PITCH));
        // An injury is checked only without a brawl, in which the batter leaves the game anyway.
        if (parts.check_play_injury(game, INJURY_HIT_BY_PITCH, batter))
            parts.player_must_leave(game, game->batting_side, batter);
    }
    finish_plate_appearance(game, PA_HIT_BY_PITCH);
}

void play_catcher_interference(GAME *game)
{
    if (!game->batter)
        return;
    open_appearance(game, PA_CATCHER_INTERFERENCE);
    // There is no batted ball, so the coordinates are set to the zone behind the plate before the
    // play is announced.
    compute_ball_coordinates(game, true, CATCHER_ZONE);
    announce_play_event(game, LOG_INTERFERENCE);
    free_base_batter_to_first(game);
    add_play_summary(game, PA_CATCHER_INTERFERENCE, 0);
    credit_error(game, 2, true);
    ++game->inning_errors;
    credit_outcome_counts(game, PA_CATCHER_INTERFERENCE);
    finish_plate_appearance(game, PA_CATCHER_INTERFERENCE);
}

void play_strikeout(GAME *game, bool from_bunt)
{
    PLAYER *batter = game->batter;
    if (!batter)
        return;
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = PA_STRIKEOUT;
    // Only a swinging strike can be dropped here, and only with first base empty or two out: a
    // runner on first with one out rules it out. The call stands last in the condition because it
    // makes draws and changes the game.
    const bool swinging = game->pitch && game->pitch->result == PR_SWINGING_STRIKE;
    const bool dropped = !from_bunt && swinging && (!game->runner[0] || game->outs == 2) && dropped_third_strike(game);
    int argument = 0;
    if (!dropped) {
        if (from_bunt) {
            add_play_summary(game, PA_STRIKEOUT, 0);
        } else {
            argument = argument_variant(game);
            // The argument and the commentary come before the out is recorded, so both see the
            // outs as they were when the pitch was thrown.
            write_commentary_event(game, CC_STRIKEOUT, play_event(argument));
            record_out(game);
            credit_putout(game, 2);
            play_parts().attempt_steals(game, true);
            add_play_summary(game, PA_STRIKEOUT, 0);
        }
    }
    close.record_kind = 0;   // the record check comes after an ejection
    // Reached after a dropped third strike too: the appearance counts as a strikeout even when the
    // batter is on first.
    close_plate_appearance_counting(game, close, PA_STRIKEOUT, COUNTS_FIRST::CLOSE);
    if (argument)
        eject_arguing_batter(game, argument == 4);
    else if (!dropped && !from_bunt)
        write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_STRIKEOUT));
    // Uses the batter kept at the start, so the record check concerns the man who struck out even
    // if an ejection has changed the game's batter.
    check_game_records(game, batter, game->teams[game->batting_side], RK_STRIKEOUT);
    finish_plate_appearance(game, PA_STRIKEOUT);
}
