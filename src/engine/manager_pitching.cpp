// manager_pitching.cpp - whether the pitcher comes out (pitch ceilings,
// the hook on runs, closer rules and the state of the bullpen), the
// bullpen's warm-up counters, and the choice and entry of the reliever.
#include "engine/manager.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/model/engine_draw.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

constexpr int ROLE_ROTATION = 1;
constexpr int MANAGER_PITCHING_ROLE_CLOSER = 6;
// The fatigue window runs from oldest to newest, so its last entry is the current day and every
// walk into the past counts the index down from here.
constexpr int TODAY = FATIGUE_DAYS - 1;
constexpr int CANDIDATE_ROOM = 64;
// The tests on this are strict: a level of 16 is not yet warm, 17 is.
constexpr int WARMED_UP_LEVEL = 16;
constexpr int TOP_WARM_UP_LEVEL = 20;

// Only the first count entries are ever read: the rest are left unset.
struct RELIEVERS {
    PLAYER *players[CANDIDATE_ROOM];
    int count = 0;

    // Null, a player already listed and anyone past the 64th are dropped without a word. Keeping
    // duplicates out matters because pick_among may draw at random from the list, and a man named
    // in two slots would otherwise have two chances.
    void add(PLAYER *player)
    {
        if (player && count < CANDIDATE_ROOM && std::find(players, players + count, player) == players + count)
            players[count++] = player;
    }
};

// A stable sort of the few candidates in place: std::stable_sort would take
// a buffer from the heap at every pitching change.
template <typename LESS> void sort_candidates(RELIEVERS *found, LESS less)
{
    for (int i = 1; i < found->count; ++i) {
        PLAYER *player = found->players[i];
        int j = i;
        // Only a strict "before" moves an entry, so equal candidates keep the order they were
        // added in.
        for (; j > 0 && less(player, found->players[j - 1]); --j)
            found->players[j] = found->players[j - 1];
        found->players[j] = player;
    }
}

const BASIC_PITCHING_STATS *manager_pitching_pitching_line(const PLAYER *player)
{
    return player ? player->cur_game_pitching_line : nullptr;
}

int line_ip(const PLAYER *player)
{
    const BASIC_PITCHING_STATS *line = manager_pitching_pitching_line(player);
    return line ? line->ip : 0;
}

// Null when the side has no team, or nobody stands at the pitcher's position; callers test for it.
PLAYER *current_pitcher(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    return team ? team->position_player[GP_PITCHER] : nullptr;
}

bool pitched_in_last_days(const PLAYER *player, int days)
{
    // The range takes in both ends: with days = 4 it reads the current day and the four before it,
    // five entries in all, and stops early at the start of the window.
    for (int day = TODAY; day >= 0 && day >= TODAY - days; --day)
        if (player->fatigue_pitches[day] > 0)
            return true;
    return false;
}

// Counts the idle days back from the current one, which is itself included. A man who threw
// yesterday but not today gets 1, so a result of 2 means nothing today or yesterday. The window's
// length is the most it can return.
int days_rested(const PLAYER *player)
{
    int days = 0;
    for (int day = TODAY; day >= 0 && player->fatigue_pitches[day] == 0; --day)
        ++days;
    return days;
}

bool reached_base(int32_t outcome)
{
    // This leans on the order of the outcome codes: everything numbered from PA_SINGLE up counts
    // as reaching, so a new code for an out has to be placed below it.
    return outcome == PA_WALK || outcome >= PA_SINGLE;
}

// The opponent's last two plate appearances against this side both reached.
bool last_two_reached(const GAME *game, int side)
{
    // The outcomes are kept by batting side, hence 1 - side for the opponent of the pitching side,
    // with the newest at the end.
    const int32_t *recent = game->recent_outcomes[1 - side];
    return reached_base(recent[GAME_RECENT_OUTCOMES - 1]) && reached_base(recent[GAME_RECENT_OUTCOMES - 2]);
}

int hook_setting(const PLAYER *pitcher, const GAME *game, int side, int slider, int32_t own)
{
    // The pitcher's own setting is added to the team's slider, unless he is marked to override the
    // team. The sum is moved from a scale around 0 to one of 0 to 10: own 1 and team -2 give -1,
    // returned as 4.
    int m = own + (pitcher->strategy_override_team ? 0 : team_strategy(game, side)[slider]);
    return std::clamp(m + 5, 0, 10);
}

bool in_closer_slot(const TEAM *team, int32_t player_id)
{
    const int32_t *closers = team->pitching_staff.closers;
    return closers[0] == player_id || closers[1] == player_id;
}

bool empty_with_two_outs(const GAME *game)
{
    return game->bases_empty() && game->outs == 2;
}

// Closer #1 when he is fit and rested four days.
PLAYER *rested_closer(const TEAM *team)
{
    PLAYER *closer = roster_player_by_id(team, team->pitching_staff.closers[0]);
    return closer && player_fit(closer) && !pitched_in_last_days(closer, 4) ? closer : nullptr;
}

// A switch hitter counts as a left-hander when he hits right-handers better.
bool bats_as_left_hander(const PLAYER *player)
{
    return player->bats == 2
           || (player->bats == 3 && player->values.offensive_value_vsl < player->values.offensive_value_vsr);
}

int pitching_value(const PLAYER *player, bool against_left)
{
    return against_left ? player->values.pitching_value_vsl : player->values.pitching_value_vsr;
}

// The list must hold at least one player, which both callers check first. A lone candidate is
// returned without a draw, so the random sequence does not move for him.
PLAYER *pick_among(GAME *game, RELIEVERS *found)
{
    if (found->count == 1)
        return found->players[0];
    const bool left = upcoming_batters_side(game) == 2;
    sort_candidates(found, [left](const PLAYER *a, const PLAYER *b) {
        const int va = pitching_value(a, left);
        const int vb = pitching_value(b, left);
        // Equal values are settled by the higher id, so the choice does not depend on the order in
        // which the roster was walked.
        return va != vb ? va > vb : a->player_id > b->player_id;
    });
    // With a lead this large any of the candidates may get the work, not just the best. The draw
    // counts from 1, hence the step down to an index.
    if (game_lead_at_least(game, 4))
        return found->players[get_random_number(found->count) - 1];
    return found->players[0];
}

void add_slots(const TEAM *team, RELIEVERS *found, const int32_t *ids, int count)
{
    // Ids that match nobody on the roster and pitchers who are not fit are passed over, so a staff
    // group with empty slots can be handed in whole.
    for (int i = 0; i < count; ++i)
        if (PLAYER *player = roster_player_by_id(team, ids[i]); player && player_fit(player))
            found->add(player);
}

// Widens the net in stages, each tried only while the list is still empty: fit pitchers outside
// the rotation and the closer's role, then available pitchers outside the rotation, then perhaps a
// starter, then anybody not yet used. The caller must pass an empty list, and null comes back only
// when even the last stage finds no one.
PLAYER *last_resort(GAME *game, const TEAM *team, RELIEVERS *found)
{
    const PTRARRAY &roster = team->game_players;
    // The role, a search of every staff group, only of a fit pitcher.
    for (int32_t i = 0; i < roster.count(); ++i) {
        PLAYER *player = roster.get_as<PLAYER>(i);
        if (player->position != POSITION_PITCHER || !player_fit(player))
            continue;
        const int role = team->get_pitching_staff_role(player->player_id);
        if (role != ROLE_ROTATION && role != MANAGER_PITCHING_ROLE_CLOSER)
            found->add(player);
    }
    if (found->count == 0)
        for (int32_t i = 0; i < roster.count(); ++i) {
            PLAYER *player = roster.get_as<PLAYER>(i);
            if (player->position == POSITION_PITCHER && player_available(player)
                && !team->in_rotation(player->player_id))
                found->add(player);
        }
    // The count is tested before the coin, so the flip is drawn only when both searches of the
    // bullpen came up empty.
    if (found->count == 0 && coin_flip()) {
        const PITCHING_STAFF &staff = team->pitching_staff;
        // Slots are numbered from 1, and the starter after the next one is taken, which spares the
        // next. With next_starter 5 in a rotation of 5, slot 6 is past the end and wraps to 1.
        int slot = staff.next_starter + 1;
        if (slot > staff.rotation_size)
            slot = 1;
        // Guards the six-entry rotation array against a slot derived from odd staff data.
        if (slot >= 1 && slot <= 6)
            if (PLAYER *starter = roster_player_by_id(team, staff.rotation[slot - 1]); starter && player_fit(starter))
                return starter;
    }
    if (found->count == 0)
        for (int32_t i = 0; i < roster.count(); ++i) {
            // Position is not asked here, so a position player can end up on the mound. A
            // day-to-day injury does not rule a man out; any other injury does.
            PLAYER *player = roster.get_as<PLAYER>(i);
            if (!player->game_block.in_game && !(player->injury_is_injured && !player->injury_dtd_injury))
                found->add(player);
        }
    return found->count > 0 ? pick_among(game, found) : nullptr;
}

}   // namespace

// True for a lead of 1 to n, or a larger one that the runners on base bring within reach. For n =
// 3 with two men on, the second limit is 2 + 3 - 1 = 4, so a lead of 4 also counts. With one
// runner or none the second test adds nothing. A tie or a deficit never qualifies.
bool save_situation(const GAME *game, int side, int n)
{
    const int lead = side_lead(game, side);
    return (lead >= 1 && lead <= n) || (lead >= 1 && lead <= count_runners_on_base(game) + n - 1);
}

// Tells whether few enough pitches remain to prepare a successor, with each runner on base
// widening the margin by five pitches. Before the sixth inning the answer is no, even past the
// limit.
bool pitcher_near_limit(int runners, const PLAYER *pitcher, int inning)
{
    if (!pitcher || inning < 6)
        return false;
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    if (block.pitches_today > block.pitch_limit_today)
        return true;
    const int left = block.pitch_limit_today - block.pitches_today;
    if (!block.started)
        return left < 10 + 5 * runners;
    // A starter gets a narrower margin early: one runner's worth is taken off before the eighth
    // and another before the seventh. In the sixth with the bases empty that is 15 - 10, fewer
    // than 5 pitches left; in the eighth with two on it is fewer than 25.
    return left < 15 + 5 * (runners - (inning < 8 ? 1 : 0) - (inning < 7 ? 1 : 0));
}

// Returns how thin the bullpen is, from 0 (enough arms, or no need to save them) to 3.
// hook_due_on_runs uses it to leave a pitcher in longer.
int bullpen_shortage(GAME *game, int side)
{
    const int inning = game_inning(game);
    const TEAM *team = game->teams[side];
    if (inning >= 9 || !team)
        return 0;
    // A pitcher who has not been in the game still has the fatigue window
    // he started it with, so not tired at the start means not tired now:
    // the fit test's fatigue reading (asked on every pitch) adds nothing.
    int fresh = 0;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        const PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (player->position == POSITION_PITCHER && !player->game_block.tired_at_start && !player->game_block.in_game
            && !team->in_rotation(player->player_id) && player_available(player))
            ++fresh;
    }
    // Early in the game the scale is graded: 0 or 1 fresh arms give 3, two give 2, three give 1.
    // From the seventh on a shortage is worth 1 at most, as fewer innings are left to cover.
    if (inning < 7)
        return fresh <= 1 ? 3 : fresh == 2 ? 2 : fresh == 3 ? 1 : 0;
    return fresh <= 3 ? 1 : 0;
}

bool closer_time(GAME *game, int side, bool ahead)
{
    // Asked ahead, the home side looks one inning early, so it may start on its closer in the
    // eighth; otherwise the ninth is the earliest.
    const int b = ahead && side == 1 ? 1 : 0;
    const int c = 9 - b;
    const int inning = game_inning(game);
    // Every use of closers below wants at least the inning c (so none asks
    // it again), and each finds so before it draws: most asks end here.
    if (inning < c)
        return false;
    const int runners = count_runners_on_base(game);
    const TEAM *team = game->teams[side];
    // Lets the home side use its closer while behind: by one run, or by no more than the number of
    // runners on base. Down 2 with two men on qualifies, down 3 does not. The closer must not have
    // thrown today or yesterday.
    auto home_trailing = [&]() {
        if (!team || inning < 9 || side != 1)
            return false;
        const PLAYER *closer = roster_player_by_id(team, team->pitching_staff.closers[0]);
        const int lead = side_lead(game, side);
        return closer && (lead == -1 || (lead <= -2 && -lead <= runners)) && days_rested(closer) >= 2;
    };
    // The higher the setting, the more readily the closer is used: 2 accepts a lead of 3, and a
    // tie for the visitors, while -2 waits for extra innings and runners on base. A value outside
    // this range never calls for him.
    switch (tendencies(game).strategy_closers) {
    case 2:
        if (save_situation(game, side, 3) || (side == 0 && side_lead(game, 0) == 0))
            return true;
        return home_trailing();
    case 1:
        if (save_situation(game, side, 2)
            || (save_situation(game, side, 3) && game->outs == 0 && coin_flip() && game->bases_empty()))
            return true;
        return home_trailing();
    case 0:
        return save_situation(game, side, 1)
               || (save_situation(game, side, 3) && game->outs == 0 && random_number_at_most<3, 1>() && game->bases_empty());
    case -1: {
        // The tenth inning in general, or the ninth for the home side asked ahead. Earlier than
        // that, the closer comes only for a pitcher with fewer than 10 pitches left, a narrow lead
        // and runners on.
        if (inning >= 10 - b && save_situation(game, side, 2))
            return true;
        const PLAYER *pitcher = current_pitcher(game, side);
        return pitcher && pitcher->game_block.pitch_limit_today - pitcher->game_block.pitches_today < 10
               && save_situation(game, side, 1) && runners > 0;
    }
    case -2: return inning >= 10 && save_situation(game, side, 1) && runners > 0;
    default: return false;
    }
}

namespace {

// hook_due for a line at the floor of its limits, 5 runs or 4 earned for a
// starter and 1 for a reliever: apart, so that a shorter line, where most
// asks end, saves no registers.
[[gnu::noinline]] bool hook_due_on_runs(GAME *game, int side, PLAYER *pitcher, bool ahead,
                                        const BASIC_PITCHING_STATS *line)
{
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    const LEAGUE::STRATEGY_TENDENCIES &tend = tendencies(game);
    // An allowance added to the run limits below, so a larger g means a longer stay. It runs from
    // 0 to 3.
    int g = tend.strategy_relievers == 2 ? 0 : 1;
    if (tend.strategy_pinch_hit_pitchers == -2) g += 2;
    if (tend.strategy_pinch_hit_pitchers == -1) g += 1;
    const int inning = game_inning(game);
    const int lead = side_lead(game, side);
    const int two_reached = last_two_reached(game, side) ? 1 : 0;
    // The limits as the bullpen's shortage k (0 to 3) raises them: no value
    // of k lowers one.
    int earned_base = 0;
    int runs_base = 0;
    int adjust = 0;   // the k-free steps between the shortage and the floors
    if (block.started) {
        // A starter far behind after the fifth loses about half of that allowance: in whole
        // numbers 3 becomes 1, and 1 becomes 0.
        if (g > 0 && lead <= -5 && inning > 5)
            g /= 2;
        const int m = hook_setting(pitcher, game, side, SS_HOOK_STARTERS, pitcher->strategy_hook_start);
        // An odd hook setting gives one more total run than earned runs. With m = 5 and g = 1 the
        // bases are 6 earned and 7 runs; with m = 4 both are 6.
        earned_base = m / 2 + g + 3;
        runs_base = earned_base + (m % 2);
        adjust = (lead > 0 && game_lead_at_least(game, 6) ? 1 : 0) - (ahead && lead < 0 && inning >= 7 ? 1 : 0)
                 - (ahead && lead <= -3 && inning >= 8 ? 1 : 0);
    } else {
        const int m = hook_setting(pitcher, game, side, SS_HOOK_RELIEVERS, pitcher->strategy_hook_relief);
        // A reliever gets half a starter's earned base: m = 5 and g = 1 give 6 / 2 = 3 earned and
        // 4 runs.
        earned_base = (m / 2 + g + 3) / 2;
        runs_base = earned_base + (m % 2);
        // The three reasons for more patience in the last term are worth one run together, however
        // many of them hold.
        adjust = (tend.strategy_relievers <= -1 ? 1 : 0) - two_reached
                 + ((game_lead_at_least(game, 7) && inning > 7) || lead > 5 || inning < 6 ? 1 : 0);
    }
    auto due_at = [&](int k) {
        int runs_limit = 0;
        int earned_limit = 0;
        if (block.started) {
            // Asked ahead, the limits are lower, so the need shows up before the change is due.
            // For k of 0, 1, 2 and 3 the step is then -1, -1, 0 and 2, against 0, 1, 2 and 3 when
            // asked for now.
            const int more = !ahead ? k : (k == 3 ? 3 : k / 2) - 1;
            // Two straight batters reaching takes a run off, but not below the floor. A base of 7
            // runs and 6 earned, with k and adjust at 0, becomes 6 and 5. The floors of 5 and 4
            // must match the early test in hook_due, which turns shorter lines away before they
            // get here.
            runs_limit = std::max(5, std::max(1, runs_base + more + adjust) - two_reached);
            earned_limit = std::max(4, std::max(1, earned_base + more + adjust) - two_reached);
        } else {
            const int more = (!ahead ? k / 2 : (k == 3 ? 2 : k / 2) - 1) + adjust;
            runs_limit = std::max(1, runs_base + more);
            earned_limit = std::max(1, earned_base + more);
        }
        return line->r >= runs_limit || line->er >= earned_limit;
    };
    // The shortage's count walks the roster: it is made only when the
    // answers at no shortage and at the most differ.
    if (due_at(3))
        return true;
    if (!due_at(0))
        return false;
    return due_at(bullpen_shortage(game, side));
}

}   // namespace

// The tests run from the cheapest to the dearest and the first that applies decides: a chance to
// finish the inning, the pitch ceilings, the closer's two innings, then the runs allowed. It may
// draw from the generator, so asking twice can give two answers.
bool hook_due(GAME *game, int side, PLAYER *pitcher, bool ahead)
{
    if (!pitcher)
        return false;
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    const LEAGUE *league = game->league;
    const int32_t *recent = game->recent_outcomes[1 - side];
    // With two outs, nobody on and no home run just hit, the fielding side's pitcher stays in half
    // the time. This comes before every limit, and the coin is flipped only once the other tests
    // have passed.
    if (side == game->fielding_side && empty_with_two_outs(game) && recent[GAME_RECENT_OUTCOMES - 1] != PA_HOME_RUN
        && coin_flip())
        return false;
    // A minor league's ceiling on pitches is at least 90 (a stamina slider
    // only raises it): below that the league is not read.
    constexpr int LOWEST_CEILING = 90;
    if (block.pitches_today >= LOWEST_CEILING && league && league->parent_league_id > 0) {
        const int level = league->league_level;
        int ceiling = level == 2 ? 110 : level == 3 ? 100 : level == 4 ? 95 : LOWEST_CEILING;
        const int t = league->strategy.strategy_pitcher_stamina;
        // Each step of the slider above -2 adds 5 pitches: level 3 with a slider of 0 gives 100 +
        // 10 = 110.
        if (t > -2)
            ceiling += 5 * (t + 2);
        if (block.pitches_today >= ceiling && !empty_with_two_outs(game))
            return true;
    }
    // A pitch count of 0 or less means the pitcher has no ceiling of his own.
    if (pitcher->strategy_pitch_count > 0 && block.pitches_today >= pitcher->strategy_pitch_count
        && !empty_with_two_outs(game))
        return true;
    const TEAM *team = game->teams[side];
    // Only a pitcher in a closer's slot can have the closer's role: the two
    // slots are read before the role's search of every group.
    if (line_ip(pitcher) >= 2 && team && in_closer_slot(team, pitcher->player_id)
        && team->get_pitching_staff_role(pitcher->player_id) == MANAGER_PITCHING_ROLE_CLOSER)
        return true;
    // The limits below are at least 5 runs or 4 earned for a starter and 1
    // for a reliever: a line short of those keeps the pitcher in whatever
    // the bullpen holds, so the bullpen is not counted for it.
    const BASIC_PITCHING_STATS *line = manager_pitching_pitching_line(pitcher);
    if (!line || (block.started ? line->r < 5 && line->er < 4 : line->r < 1 && line->er < 1))
        return false;
    return hook_due_on_runs(game, side, pitcher, ahead, line);
}

namespace {

// closer_time not asked ahead wants the ninth inning, and finds so before it
// draws: the test is made in line before the call.
bool closer_time_from_the_ninth(GAME *game, int side, int inning)
{
    return inning >= 9 && closer_time(game, side, false);
}

// pitching_change_wanted_at_first_pitch past its first tests, as though a
// reliever were ready: every way to a change needs one.
bool change_wanted_with_bullpen_ready(GAME *game, int side, PLAYER *pitcher, const BASIC_PITCHING_STATS *line)
{
    // The line must not be null; the caller has checked it. Two sets of rules follow: one for the
    // side's first pitcher, who is given the longer leash, and one for everybody after him.
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    const int pitches = block.pitches_today;
    const int limit = block.pitch_limit_today;
    const int16_t type = game_type(game);
    // The inning, the score and the bases are read where a test first needs
    // them: most asks end before some of them are.
    if (game->pitchers_used[side].count() <= 1) {
        if ((type == GT_ALLSTAR && line->ip >= 2) || (type == GT_SPRING && line->ip >= 4 && game->roster_pitchers[side] > 6))
            return true;
        // A pitcher with no hits and no runs against him is judged here alone, ahead of the hook
        // and the closer. He goes only at 20 pitches over his limit with a runner on, and not
        // while leading in the ninth or later.
        if (line->ha == 0 && line->r == 0)
            return pitches >= limit + 20 && !game->bases_empty() && !(side_lead(game, side) > 0 && game_inning(game) >= 9);
        const int inning = game_inning(game);
        // An inning without a hit so far, and with the bases empty, is left to run up to 10
        // pitches past the limit. From the eighth on, a manager who leans on relievers does not
        // grant this.
        if (game->bases_empty() && game->inning_hits == 0 && pitches < limit + 10
            && (inning < 8 || tendencies(game).strategy_relievers < 1))
            return false;
        if (hook_due(game, side, pitcher, false))
            return true;
        // A scoreless starter with more than 15 pitches left stays: 80 of 100 passes, as 95 is
        // under 100, but 85 does not.
        if (line->r == 0 && pitches + 15 < limit)
            return false;
        if (pitches > limit && (game->outs < 2 || !game->bases_empty()))
            return true;
        return closer_time_from_the_ninth(game, side, inning);
    }
    if ((type == GT_ALLSTAR && line->ip >= 1) || hook_due(game, side, pitcher, false))
        return true;
    const int inning = game_inning(game);
    const int runners = count_runners_on_base(game);
    const int lead = side_lead(game, side);
    const int use_of_relievers = tendencies(game).strategy_relievers;
    // The heaviest use of relievers gives each man about an inning in the seventh and eighth. A
    // left-hander facing a left-handed batter is kept.
    if (use_of_relievers == 2 && (inning == 7 || inning == 8) && line->ip >= 1 && game->outs < 2
        && !(pitcher->throws == 2 && game->batter_bats_left)) {
        const int batted = block.last_pa_inning;
        // The visitors bat before they pitch in an inning and the home side after, so these are
        // the two ways the pitcher can have just batted. In that case he is not lifted until there
        // is an out or a runner.
        if (batted == inning || (batted == inning - 1 && side == 1)) {
            if (game->outs > 0 || runners > 0)
                return true;
        } else {
            return true;
        }
    }
    // A man who came in as the closer is kept through a tie or a lead until 10 pitches over his
    // limit, so the tests below do not replace him with another closer.
    if (block.entered_as_closer && lead >= 0 && pitches < limit + 10)
        return false;
    if (pitches > limit && (game->outs < 2 || !game_lead_at_least(game, 6)))
        return true;
    if (pitches > limit + 15)
        return true;
    if (use_of_relievers == -2)
        return false;
    if (closer_time_from_the_ninth(game, side, inning))
        return true;
    if (use_of_relievers == -1 && coin_flip())
        return false;
    // The last way to a change is a better matchup in the eighth with a lead worth saving. With
    // the bases empty it takes a one-run game.
    if (type == GT_SPRING || inning != 8 || !save_situation(game, side, 3)
        || (game->bases_empty() && !game_margin_within(game, 1)))
        return false;
    PLAYER *setup = matchup_reliever(game, side);
    if (!setup)
        return false;
    // The choice is left on the game for whoever makes the change. The caller restores the old
    // value if no reliever turns out to be ready.
    game->planned_substitute = setup;
    return true;
}

// pitching_change_wanted for a sound pitcher at a fresh count, no walk
// ordered.
[[gnu::noinline]] bool pitching_change_wanted_at_first_pitch(GAME *game, int side, PLAYER *pitcher)
{
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    // Far past his limit the pitcher goes without the bullpen being asked: with a limit of 35, the
    // 71st pitch is enough.
    if (block.pitches_today > 60 && block.pitches_today > 2 * block.pitch_limit_today)
        return true;
    const BASIC_PITCHING_STATS *line = manager_pitching_pitching_line(pitcher);
    // A pitcher who has not yet faced a batter is not replaced.
    if (!line || line->bf == 0)
        return false;
    // The bullpen's search costs the most and draws nothing, and without a
    // ready reliever there is no change and nothing is drawn: so the change
    // is decided first, and the bullpen asked only of a change or of a
    // decision that drew. Should none be ready, the generator and the
    // planned reliever are put back as they were.
    const uint32_t state = get_game_random_state();
    PLAYER *const planned = game->planned_substitute;
    const bool wanted = change_wanted_with_bullpen_ready(game, side, pitcher, line);
    if (!wanted && get_game_random_state() == state)
        return false;
    if (substitute_available(game, side, GP_PITCHER))
        return wanted;
    set_game_random_seed(state);
    game->planned_substitute = planned;
    return false;
}

}   // namespace

bool pitching_change_wanted(GAME *game, int side)
{
    // A change already ordered, or an injury worse than day-to-day, holds at any count. The
    // remaining reasons wait for a new batter.
    if (game->pitching_change_due[side])
        return true;
    PLAYER *pitcher = current_pitcher(game, side);
    if (!pitcher)
        return false;
    if (pitcher->injury_is_injured && !pitcher->injury_dtd_injury)
        return true;
    // Most pitches end here, in line; the rest is apart.
    if (game->balls != 0 || game->strikes != 0 || intentional_walk_wanted_keeping(game))
        return false;
    return pitching_change_wanted_at_first_pitch(game, side, pitcher);
}

// Moves each player's warm-up level by one per step, up to 20 while he throws and down to 0 once
// he stops. From cold, a reliever is warm after 17 short calls or 3 long ones (6, 12, 18). A man
// who stops at 20 stays warm for three steps and loses it on the fourth, at 16.
void warm_up_tick(GAME *game, bool long_warm_up)
{
    if (!game->options || !game->options->pitcher_warmup)
        return;
    const int steps = long_warm_up ? 6 : 1;
    for (int side = 0; side < GAME_SIDES; ++side) {
        const TEAM *team = game->teams[side];
        if (!team)
            continue;
        const PLAYER *current = team->position_player[GP_PITCHER];
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            PLAYER_GAME_BLOCK &block = player->game_block;
            for (int step = 0; step < steps; ++step) {
                if (block.warming_up) {
                    if (block.warmup_level < TOP_WARM_UP_LEVEL)
                        ++block.warmup_level;
                    if (block.warmup_level > WARMED_UP_LEVEL)
                        block.warmed_up = 1;
                } else if (block.warmup_level > 0 && player != current) {
                    --block.warmup_level;
                    block.warmed_up = block.warmup_level > WARMED_UP_LEVEL ? 1 : 0;
                }
            }
        }
        // The man on the mound warms up by pitching, one level a call even when the call is a long
        // one, and stops gaining here once he is warm.
        if (current && !current->game_block.warmed_up) {
            PLAYER_GAME_BLOCK &block = const_cast<PLAYER *>(current)->game_block;
            if (block.warmup_level < TOP_WARM_UP_LEVEL)
                ++block.warmup_level;
            if (block.warmup_level > WARMED_UP_LEVEL)
                block.warmed_up = 1;
        }
    }
}

// Grades the moment from 1 to 4, and choose_reliever reads the grade as a staff group: 4 closers,
// 3 setup men, 2 middle relievers, 1 mop-up men. The tests go from the top down, so the first
// match is the highest that applies.
int relief_level(GAME *game, int side)
{
    const int inning = game_inning(game);
    const int runners = count_runners_on_base(game);
    const int lead = side_lead(game, side);
    if (inning >= 9 && (save_situation(game, side, 3) || (side == 0 && lead == 0)))
        return 4;
    if (inning >= 8 && runners >= 2 && game_margin_within(game, 3) && lead > 0 && game->outs == 2)
        return 4;
    // Extra innings are settled before closer_time is called, so no number is drawn for them.
    if (inning > 9 || closer_time(game, side, false))
        return 4;
    if (inning == 8 && (game_margin_within(game, 2) || lead > 0))
        return 3;
    if (inning == 7 && (lead == 0 || save_situation(game, side, 1) || (runners >= 2 && save_situation(game, side, 2))))
        return 3;
    if (inning < 5 || game_lead_at_least(game, 7))
        return 1;
    return 2;
}

PLAYER *choose_reliever(GAME *game, int side, int level)
{
    const TEAM *team = game->teams[side];
    if (!team)
        return nullptr;
    const PITCHING_STAFF &staff = team->pitching_staff;
    const int inning = game_inning(game);
    RELIEVERS found;
    // Starts at the level asked for and goes down until a group has somebody fit; it never climbs
    // to a higher group. A level above 4 is treated as 4, and 0 goes straight to last_resort.
    for (int at = std::clamp(level, 0, 4); at >= 1; --at) {
        switch (at) {
        case 4: add_slots(team, &found, staff.closers, 2); break;
        case 3: add_slots(team, &found, staff.setup_relievers, 4); break;
        case 2:
            // With a lead of five or more in the ninth, a closer idle for days gets the work ahead
            // of the middle relievers.
            if (side_lead(game, side) > 4 && inning >= 9)
                if (PLAYER *closer = rested_closer(team))
                    return closer;
            add_slots(team, &found, staff.middle_relievers, 4);
            if (game_type(game) == GT_ALLSTAR)
                add_slots(team, &found, staff.rotation, 6);
            break;
        default:
            if (inning >= 8) {
                if (side_lead(game, side) > 4 && inning >= 9)
                    if (PLAYER *closer = rested_closer(team))
                        return closer;
                // From the eighth on, mop-up work goes first to any fit man outside the rotation
                // who has been idle today and the five days before, drawn at random. The list is
                // kept apart so that found still holds only the staff group's own men.
                RELIEVERS fresh;
                for (int32_t i = 0; i < team->game_players.count(); ++i) {
                    PLAYER *player = team->game_players.get_as<PLAYER>(i);
                    if (player->position == POSITION_PITCHER && player_fit(player)
                        && !team->in_rotation(player->player_id)
                        && !pitched_in_last_days(player, 5))
                        fresh.add(player);
                }
                if (fresh.count > 0)
                    return fresh.players[get_random_number(fresh.count) - 1];
            }
            add_slots(team, &found, staff.mopup_relievers, 2);
            break;
        }
        if (found.count > 0)
            return pick_among(game, &found);
    }
    // The list is still empty at this point, which last_resort counts on.
    return last_resort(game, team, &found);
}

PLAYER *matchup_reliever(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    const PLAYER *current = current_pitcher(game, side);
    if (!team || !current)
        return nullptr;
    const bool late = game_inning(game) >= 9;
    const int s = team_strategy(game, side)[SS_FAVOR_MATCHUP];
    const int h = batter_side(game);
    const bool left = h == 2;
    auto with_bonus = [&](const PLAYER *player) {
        // A pitcher who throws from the batter's own side gets a bonus that grows with the team's
        // matchup slider, more against left-handers: with s = 1 it is 210 against 150.
        const int bonus = h == 2 ? 180 + 30 * s : 130 + 20 * s;
        return pitching_value(player, left) + (player->throws == h ? bonus : 0);
    };
    RELIEVERS found;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (player->position != POSITION_PITCHER || !player_fit(player))
            continue;   // the role's search only of a fit pitcher
        const int role = team->get_pitching_staff_role(player->player_id);
        // The closer's role is let in only from the ninth, so he is not spent on an earlier
        // matchup.
        if (role != ROLE_ROTATION && (role != MANAGER_PITCHING_ROLE_CLOSER || late))
            found.add(player);
    }
    sort_candidates(&found, [left](const PLAYER *a, const PLAYER *b) {
        return pitching_value(a, left) > pitching_value(b, left);
    });
    const int v = with_bonus(current);
    // The list is ordered by value without the bonus, and the first man whose total beats the
    // current pitcher's is taken. A tie leaves the current pitcher in.
    for (int i = 0; i < found.count; ++i)
        if (with_bonus(found.players[i]) > v)
            return found.players[i];
    return nullptr;
}

int batter_side(const GAME *game)
{
    return game->batter && bats_as_left_hander(game->batter) ? 2 : 1;
}

// The majority among the next three batters, wrapping past the end of the order. Empty slots are
// not counted and a tie goes to 1, the right-handed side.
int upcoming_batters_side(const GAME *game)
{
    const int side = game->batting_side;
    int lefts = 0;
    int rights = 0;
    for (int step = 0; step < 3; ++step) {
        const PLAYER *player = lineup_player(game, side, (game->batting_order_pos[side] + step) % GAME_LINEUP_SLOTS);
        if (!player)
            continue;
        ++(bats_as_left_hander(player) ? lefts : rights);
    }
    return lefts > rights ? 2 : 1;
}

void bring_in_pitcher(GAME *game, int side, PLAYER *pitcher, bool insert)
{
    TEAM *team = game->teams[side];
    if (!pitcher || !team)
        return;
    for (PLAYER *&warming : game->bullpen_warming[side])
        if (warming == pitcher)
            warming = nullptr;
    PLAYER_GAME_BLOCK &block = pitcher->game_block;
    // Asked before the newcomer takes the mound, because closer_time may read the pitch count of
    // the man being replaced.
    if (relief_level(game, side) == 4)
        block.entered_as_closer = 1;
    pitcher->set_game_position(GP_PITCHER);
    PTRARRAY &used = game->pitchers_used[side];
    // When the last pitcher was hurt in the game his successor counts as warm at once. This has to
    // be read before the newcomer is added, as he then becomes the last entry.
    if (used.count() > 0 && used.get_as<PLAYER>(used.count() - 1)->game_block.injured_in_game)
        block.warmed_up = 1;
    used.add(pitcher);
    team->position_player[GP_PITCHER] = pitcher;
    block.in_game = 1;
    block.started = 0;
    block.warming_up = 0;
    const bool fielding = side == game->fielding_side;
    if (fielding) {
        game->pitcher = pitcher;
        if (game->batter)
            game->batter->game_block.responsible_pitcher = pitcher;
    }
    const SCHEDULED_GAME &scheduled = *game->scheduled_game;
    pitcher->record_game_fielding(scheduled, false);
    pitcher->record_pitching_appearance(scheduled, false);
    block.pitcher_introduced = block.entered_as_pitcher_introduced = 1;
    block.pitcher_logged = block.entered_as_pitcher_logged = 1;
    const int runners = count_runners_on_base(game);
    if (fielding) {
        block.inherited_runners = static_cast<int8_t>(runners);
        // With the real and the extra outs together at three, such as 2 and 1, the runners already
        // on are marked as having reached on an error, and the extra outs are cleared for the new
        // pitcher.
        if (runners > 0 && game->outs + game->extra_outs > 2) {
            for (PLAYER *runner : game->runner)
                if (runner)
                    runner->game_block.reached_on_error = 1;
            game->extra_outs = 0;
        }
    }
    if (save_situation(game, side, 3) && (game_inning(game) >= 5 || game_type(game) == GT_SPRING)) {
        block.in_save_situation = block.in_hold_situation = 1;
        // The scratch line is wiped first so that the save opportunity is the only thing added to
        // the pitcher's record.
        game->scratch_pitching = BASIC_PITCHING_STATS{};
        game->scratch_pitching.svo = 1;
        pitcher->record_game_pitching(game->scratch_pitching, scheduled, game->batter_bats_left != 0);
    }
    const int slot = game->pitcher_batting_slot[side];
    // double_switch acts as well as answers: when it returns true it has already put the pitcher
    // in the order. The plain insertion is therefore made only on its refusal, and only for a slot
    // inside the lineup.
    if (insert && !game->dh_in_use[side] && !double_switch(game, side, pitcher) && slot >= 0 && slot < GAME_LINEUP_SLOTS)
        insert_player_lineup(pitcher, game, side, slot, GP_PITCHER);
    // The opposing batters now face a new man, so their count of times through starts again.
    if (const TEAM *other = game->teams[1 - side])
        for (int32_t i = 0; i < other->game_players.count(); ++i)
            other->game_players.get_as<PLAYER>(i)->game_block.times_faced_pitcher = 0;
    game->pitching_change_due[side] = 0;
    // A switch hitter at the plate turns around to bat from the side opposite the new pitcher's
    // arm.
    if (fielding && game->batter && game->batter->bats == 3)
        game->batter_bats_left = pitcher->throws != 2 ? 1 : 0;
    game->live_side_flag[side] = 0;
    // No time is charged for a change before the first out with the bases empty. Otherwise it
    // takes 141 to 160 seconds: a draw of 0 gives 141, while 19 and 20 both give 160.
    if (!(game->outs == 0 && game->bases_empty()))
        game->elapsed_seconds += 140 + std::min(20, 1 + get_random_in_range(0, 20));
    if (!game->automatic && (game->human_substitutions[side] || game->played_by_human[side]))
        game->outcome_pending = 1;
}

// Puts a substitute fielder in the pitcher's batting slot and the new pitcher in the slot of the
// fielder who leaves, so that the pitcher's turn comes up later. Returns false with the lineup
// untouched when no such pair is found.
bool double_switch(GAME *game, int side, PLAYER *pitcher)
{
    const TEAM *team = game->teams[side];
    const int pitcher_slot = game->pitcher_batting_slot[side];
    if (!team || game->human_substitutions[side] || !game_margin_within(game, 3) || game_inning(game) < 6
        || pitcher_slot < 0 || pitcher_slot >= GAME_LINEUP_SLOTS)
        return false;
    const int current = game->batting_order_pos[side];
    // Worth doing only when the pitcher's slot is among the next three to bat. The added lineup
    // length keeps the difference from going negative: in an order of nine, slot 0 with slot 7 at
    // bat is (0 - 7 + 9) % 9 = 2.
    if ((pitcher_slot - current + GAME_LINEUP_SLOTS) % GAME_LINEUP_SLOTS >= 3)
        return false;
    // Starting four places on keeps clear of the pitcher's own slot, at most two ahead, so the two
    // insertions touch different slots.
    for (int ahead = 4; ahead <= 8; ++ahead) {
        const int slot = (current + ahead) % GAME_LINEUP_SLOTS;
        const int position = team->batting_order[slot].position;
        // The third to fifth places in the order are never given up, and the man leaving must play
        // in the field, catcher through right field.
        if ((slot >= 2 && slot <= 4) || position < GP_CATCHER || position > GP_RIGHT_FIELD)
            continue;
        PLAYER *sub = find_substitute(game, side, position, false);
        if (!sub)
            continue;
        insert_player_lineup(sub, game, side, pitcher_slot, position);
        game->pitching_change_due[side] = 0;
        insert_player_lineup(pitcher, game, side, slot, GP_PITCHER);
        return true;
    }
    return false;
}
