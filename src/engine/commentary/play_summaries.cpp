// play_summaries.cpp - play summaries and highlights for the real-time
// scoreboard.
#include "engine/commentary/play_summaries.h"

#include <cstring>
#include <memory>

#include "engine/game.h"
#include "engine/links/commentary.h"
#include "engine/model/hit_zones.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// Turns the outcome of a play into one line for the scoreboard and passes scoring plays and
// milestones to the world as score updates. A play's event code picks a template with tokens such
// as %b and %b1, the tokens are replaced by names, and the line is stored in the game's
// play_summary. When runs scored, a shortened copy becomes an update; milestones are then worked
// out from the batter's line in this game. Both public functions stop at once unless the loaded
// world runs in real time. The templates pass through two shared texts, so their contents last
// until the next play.
constexpr int32_t PLAY_SUMMARIES_PO_THROW_TO_FIRST = 4, PO_THROW_TO_SECOND = 5;
constexpr int32_t STEAL_OF_SECOND = 1, STEAL_OF_THIRD = 2, PLAY_SUMMARIES_STEAL_OF_HOME = 3;

// The working texts, shared by all games.
VOND_STRING sentence;
// Scoring text and milestones both use this buffer one after the other, so each use sets it afresh
// and hands it on before the next.
VOND_STRING highlight;

// Null means that no lines are wanted, whether no world is loaded or its real-time simulation is
// off.
WORLD *real_time_world()
{
    WORLD *world = get_loaded_world();
    return world && world->real_time_running ? world : nullptr;
}

const char *strikeout_sentence(const GAME *game, int detail)
{
    switch (detail) {
    case 1: return "%b strikes out, reaches on WP.";
    case 2: return "%b strikes out, reaches on PB.";
    case 3: return "%b strikes out, 2-3";
    default:
        // Without a pitch, or with any result but a swinging strike, the batter is called out
        // looking.
        return game->pitch && game->pitch->result == PR_SWINGING_STRIKE ? "%b strikes out swinging."
                                                                        : "%b strikes out looking.";
    }
}

// The order of the tests settles overlaps: a sacrifice goes before a fielder's choice, and that
// before a double or triple play. With the batter on first and detail 1, the line reads fielders
// choice.
const char *ground_out_sentence(const GAME *game, int detail, int sacrifice, int alternative)
{
    if (sacrifice == 1)
        return "%b sacrifices.";
    // The batter already standing on first means that the out was made on somebody else. The null
    // test matters, because an empty first base would otherwise equal a missing batter.
    if ((game->batter && game->runner[0] == game->batter) || alternative == 1)
        return "%b grounds into fielders choice.";
    if (detail == 1)
        return "%b grounds into a double play.";
    return detail == 2 ? "%b grounds into a triple play." : "%b grounds out.";
}

const char *fly_out_sentence(const GAME *game, int detail, int alternative)
{
    if (alternative == 1)
        return "%b hits a sacrifice fly.";
    if (detail == 1)
        return "%b lines into a double play.";
    if (detail == 2)
        return "%b lines into a triple play.";
    switch (game->batted_ball_type) {
    case BB_FLYBALL: return "%b flies out.";
    case BB_LINE_DRIVE: return "%b lines out.";
    case BB_POPUP: return "%b pops out.";
    // An empty sentence tells make_play_summary that there is nothing to say, unless scoring
    // runners are added to it.
    default: return "";
    }
}

// The count includes the batter himself, so 1 is a solo shot and 3 means two runners were on. Any
// count outside 1 to 3 takes the last text.
const char *home_run_sentence(int runs)
{
    switch (runs) {
    case 1: return "%b hits a solo HR.";
    case 2: return "%b hits a 2-run HR.";
    case 3: return "%b hits a 3-run HR.";
    default: return "%b hits a GRAND SLAM.";
    }
}

// The digit in a token is the base the runner left: %b2 is runner[1], who starts from second and
// goes for third.
const char *steal_sentence(const GAME *game, int detail, int alternative)
{
    const bool caught = alternative == 1;
    switch (detail) {
    case STEAL_OF_SECOND: return caught ? "%b1 is caught stealing at second." : "%b1 steals second base.";
    case STEAL_OF_THIRD:
        if (caught)
            return "%b2 is caught stealing at third.";
        // This line has no runner tokens, so name_runners_on_base leaves it as it is. It needs the
        // man on first to be going as well and the inning to be still alive.
        if (game->runner[0] && game->runner_going[0] && game->outs < 3)
            return "Double steal.";
        return "%b2 steals third base.";
    case PLAY_SUMMARIES_STEAL_OF_HOME: return caught ? "%b3 is caught stealing at home." : "%b3 steals home.";
    default: return "";
    }
}

const char *pickoff_sentence(const GAME *game, int detail)
{
    if (detail == 1)
        return "Runners advance on error on pick off throw.";
    if (game->pitching_order == PLAY_SUMMARIES_PO_THROW_TO_FIRST)
        return "Runner picked off at first.";
    // Any order other than the throws to first and second is told as a pickoff at third.
    return game->pitching_order == PO_THROW_TO_SECOND ? "Runner picked off at second." : "Runner picked off at third.";
}

const char *sentence_of(const GAME *game, int32_t event, int detail, int sacrifice, int alternative)
{
    switch (event) {
    case PA_STRIKEOUT: return strikeout_sentence(game, detail);
    case PA_WALK: return detail == 1 ? "%b walks intentionally." : "%b walks.";
    case PA_GROUND_OUT: return ground_out_sentence(game, detail, sacrifice, alternative);
    case PA_FLY_OUT: return fly_out_sentence(game, detail, alternative);
    case PA_SINGLE:
        if (detail == 1)
            return "%b singles, out at second.";
        return detail == 2 ? "%b singles, runner hit by batted ball." : "%b singles.";
    case PA_DOUBLE: return detail == 1 ? "%b doubles, out at third." : "%b doubles.";
    case PA_TRIPLE: return "%b triples.";
    case PA_HOME_RUN: return home_run_sentence(game->runners_scored.count());
    case PA_HIT_BY_PITCH: return "%b is hit by the pitch.";
    case PA_CATCHER_INTERFERENCE: return "%b reaches on catcher interference";
    case CC_ERROR: return detail == 0 ? "%b reaches on an error." : "%b reaches on fielders choice.";
    case CC_STEAL: return steal_sentence(game, detail, alternative);
    case CC_BALK: return "Runner(s) advance on balk.";
    case CC_WILD_PITCH: return "Runner(s) advance on wild pitch.";
    case CC_PASSED_BALL: return "Runner(s) advance on passed ball.";
    case CC_PICKOFF: return pickoff_sentence(game, detail);
    case CC_CATCHER_THROW:
        return detail == 1 ? "Runner(s) advance on error on pick off throw." : "Runner picked off by catcher.";
    case CC_RARE_PLAY:
        // Here detail 0 is the missed base; for other details, alternative 0 means the batter was
        // thrown out at second.
        if (detail == 0)
            return "%b singles but misses first base.";
        return alternative == 0 ? "%b singles but is thrown out at second." : "%b singles.";
    default: return "";
    }
}

void replace_first(VOND_STRING *text, const char *token, const char *replacement)
{
    // The search starts from the beginning on each call, so the order of the replacements doesn't
    // depend on where the tokens stand. Mind that "%b" is also the start of "%b1".
    int32_t position = 0;
    text->replace_next(token, replacement, &position);
}

void name_runners_on_base(const GAME *game)
{
    static const char *const TOKENS[] = {"%b1", "%b2", "%b3"};
    // Tokens of empty bases are left alone, and a token missing from the sentence needs no special
    // case.
    for (int base = GAME_BASES - 1; base >= 0; --base)
        if (game->runner[base])
            replace_first(&sentence, TOKENS[base], game->runner[base]->get_full_name().c_str());
}

// " %b1 scores." and so on, with the scoring runners' last names.
void add_scoring_runners(const GAME *game)
{
    static const char *const TOKENS[] = {"%b1", "%b2", "%b3"};
    // The tokens now number the scoring runners in list order, not the bases. Two runs give " %b1
    // and %b2 score."; three or more use the last text, and the loop stops at its three tokens.
    const int32_t runs = game->runners_scored.count();
    sentence.append(runs == 1 ? " %b1 scores." : runs == 2 ? " %b1 and %b2 score." : " %b1, %b2 and %b3 score.");
    for (int i = 0; i < 3 && i < runs; ++i)
        if (const PLAYER *runner = game->runners_scored.get_as<PLAYER>(i))
            replace_first(&sentence, TOKENS[i], runner->get_last_name());
}

const char *team_abbr(const GAME *game, int side)
{
    // A side other than 0 or 1, or a missing team, gives an empty abbreviation.
    const TEAM *team = side == 0 || side == 1 ? game->teams[side] : nullptr;
    return team ? team->abbr.c_str() : "";
}

// Builds one score update and hands it to the world. The game must have its scheduled_game, which
// holds the score and the inning.
void add_update(GAME *game, WORLD *world, int side, const VOND_STRING &text, bool scoring_play)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    auto update = std::make_unique<SCORE_UPDATE>();
    update->text.set(text.c_str());
    int32_t runs[GAME_SIDES] = {scheduled->runs0, scheduled->runs1};
    // The play's runs are added to a local copy of the score: at 2 to 3 with side 1 batting and
    // two runners in, the update shows 2 to 5. The scheduled game stays unchanged, so a second
    // update for the same play shows the same totals.
    runs[game->batting_side] += game->runners_scored.count();
    update->first_team_runs = static_cast<int16_t>(runs[0]);
    update->second_team_runs = static_cast<int16_t>(runs[1]);
    update->scoring_side = static_cast<int16_t>(side);
    update->first_team = game->teams[0];
    update->second_team = game->teams[1];
    update->game_type = scheduled->innings;   // the scoreboard shows the inning here
    update->flag = scoring_play ? 1 : 0;
    update->league_id = game->league ? game->league->league_id : scheduled->league_id;
    // The world's list takes ownership, and update is empty afterwards.
    world->score_updates.add(std::move(update));
}

// The batter's hits in this game before this one: the multi-homer game,
// the cycle, and the fourth hit and later.
void note_milestones(GAME *game, int32_t event)
{
    const PLAYER *batter = game->batter;
    const BASIC_BATTING_STATS *line = batter ? batter->cur_game_batting_line : nullptr;
    if (!line)
        return;
    const char *name = batter->get_full_name().c_str();
    // The line doesn't yet hold this home run, so one earlier homer makes this the second, and hr
    // + 1 is shown.
    if (event == PA_HOME_RUN && line->hr >= 1) {
        highlight.set("%n has hit %w home runs in the game.");
        replace_first(&highlight, "%n", name);
        replace_first(&highlight, "%w", int_text_ring(line->hr + 1).c_str());
        add_game_highlight(game, game->batting_side, highlight.c_str());
    }
    // Both remaining milestones need at least four hits, counting this one, so fewer than three
    // earlier hits end it here. A home run can reach this point too and earn a second highlight.
    if (event < PA_SINGLE || event > PA_HOME_RUN || line->h < 3)
        return;
    // Singles are what is left of the hits after the extra-base hits. The order must match the
    // outcomes from PA_SINGLE to PA_HOME_RUN, because the event's offset is the index below.
    const int32_t kinds[4] = {line->h - line->d - line->t - line->hr, line->d, line->t, line->hr};
    const int hit = event - PA_SINGLE;
    // The cycle is complete when this kind of hit is the batter's first and the other three are
    // there already. Earlier kinds of 0, 1, 1, 1 and a single now give the cycle; with 1, 1, 1, 1
    // it was reached before, and the line reads 5 hits.
    bool cycle = kinds[hit] == 0;
    for (int kind = 0; kind < 4; ++kind)
        cycle = cycle && (kind == hit || kinds[kind] > 0);
    highlight.set(cycle ? "%n has hit for the cycle." : "%n has %w hits in the game.");
    replace_first(&highlight, "%n", name);
    replace_first(&highlight, "%w", int_text_ring(line->h + 1).c_str());
    add_game_highlight(game, game->batting_side, highlight.c_str());
}

}   // namespace

void make_play_summary(GAME *game, int32_t event, int detail, int sacrifice, int alternative)
{
    WORLD *world = real_time_world();
    if (!world)
        return;
    sentence.set(sentence_of(game, event, detail, sacrifice, alternative));
    // Runners must be named before the batter: replacing "%b" first would eat the start of "%b1"
    // and leave a stray digit after the batter's name. For the same reason the scoring runners'
    // tokens are added after the batter is named.
    if (event == CC_STEAL)
        name_runners_on_base(game);
    if (game->batter)
        replace_first(&sentence, "%b", game->batter->get_full_name().c_str());
    const bool scored = game->runners_scored.count() > 0;
    // A home run's sentence already tells the number of runs, so its scorers are not listed.
    if (event != PA_HOME_RUN && scored)
        add_scoring_runners(game);
    // Leaving here keeps the previous play's summary and its scored flag.
    if (sentence.is_empty())
        return;
    game->play_summary.set(team_abbr(game, game->batting_side));
    game->play_summary.append(": ");
    game->play_summary.append(sentence);
    game->last_play_scored = scored ? 1 : 0;
    if (scored) {
        // The shortening is done on a copy; play_summary keeps the full words.
        highlight.set(game->play_summary.c_str());
        replace_first(&highlight, "double play", "DP");
        replace_first(&highlight, "fielders choice", "FC");
        replace_first(&highlight, "triple play", "TP");
        add_update(game, world, game->batting_side, highlight, true);
    }
    // Runs after the scoring update, so that a milestone follows its play, and also for hits that
    // score nobody.
    note_milestones(game, event);
}

void add_game_highlight(GAME *game, int side, const char *text)
{
    WORLD *world = real_time_world();
    if (!world || !text)
        return;
    // A local text is needed, because the caller may pass the shared highlight's own characters.
    VOND_STRING update_text;
    if (std::strncmp(text, "Game over", 9) != 0) {
        update_text.set(team_abbr(game, side));
        update_text.append(": ");
    }
    update_text.append(text);
    add_update(game, world, side, update_text, false);
}
