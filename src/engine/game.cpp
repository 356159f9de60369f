// game.cpp - a game's construction and destruction, and the small queries
// on its state.
#include "engine/game.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "app/app_state.h"
#include "engine/game_parts.h"
#include "engine/manager/game_lineups.h"
#include "engine/game_replay.h"
#include "engine/game_scope.h"
#include "engine/links/live_game.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/player_prefetch.h"
#include "model/ratings/fatigue.h"
#include "model/ratings/kept_defensive_ratings.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

// Texts reserve their room once, so a plate appearance never grows them.
constexpr int32_t SHORT_TEXT_ROOM = 256;
constexpr int32_t NOTES_ROOM = 2048;
constexpr int32_t LIST_ROOM = 32;
constexpr size_t GAME_AT_BAT_ROOM = 24;   // a batter's appearances in a long, high-scoring game
constexpr double MAX_FATIGUE_FACTOR = 4.0;

// The league's factor on every pitcher's allowance: its starting-pitcher
// stamina modifier, 1.0 neutral.
double league_fatigue_factor(const LEAGUE *league)
{
    return league ? league->engine_mod_sp_stamina : 1.0;
}

// An automatic game's replay: never for exhibitions, always for the
// All-Star Game, else by the world's "Save Replays from..." scope.
bool replays_kept(const GAME *game)
{
    const int16_t type = game->scheduled_game->game_type;
    if (type == GT_EXHIBITION)
        return false;
    if (type == GT_ALLSTAR)
        return true;
    const WORLD *world = get_loaded_world();
    return game_in_save_scope(game, world ? world->save_replays_from : uint8_t{SAVE_NONE});
}

bool league_allows_ghost_players(const LEAGUE *league)
{
    if (!league || league->parent_league_id == 0)
        return false;
    const LEAGUE *parent = get_loaded_league(league->parent_league_id);
    return parent && parent->allow_ghost_players;
}

}   // namespace

bool outcome_needs_no_ball(int32_t outcome)
{
    return outcome == PA_STRIKEOUT || outcome == PA_WALK || outcome == PA_HIT_BY_PITCH
        || outcome == PA_CATCHER_INTERFERENCE;
}

namespace {

// The set-up asks every roster player, in every game, for figures that are
// pure functions of ratings which seldom change. His stuff is kept from his
// last game in one slot per player id (modulo the table) with the inputs it
// came from, and reused while those are unchanged; a clash of ids only
// recomputes. His defensive ratings come from the model's kept table, which
// the lineups and best positions read too.
constexpr uint32_t SET_UP_MEMO_SLOTS = 4096;

struct STUFF_MEMO {
    int32_t player_id = 0;
    PITCH_SET pitches;
    int velocity = -1;
    int16_t stuff = 0;
};

// Made with the program, before any code runs: every ask reaches its slot
// without a first-use check (a function's static and a vector's size were
// asked twice for each roster player of every game).
constinit std::array<STUFF_MEMO, SET_UP_MEMO_SLOTS> stuff_memos{};

STUFF_MEMO &stuff_memo_slot(int32_t player_id)
{
    return stuff_memos[static_cast<uint32_t>(player_id) % SET_UP_MEMO_SLOTS];
}

// The block's arrays take the kept ones whole, at their fixed size: a copy
// of each element range had been a library call for each of them.
void take_defensive_ratings(const PLAYER &player, PLAYER_GAME_BLOCK *block)
{
    static_assert(GAME_BLOCK_POSITIONS == KEPT_DEFENSE_POSITIONS);
    static_assert(sizeof block->defense_scaled == sizeof KEPT_DEFENSIVE_RATINGS::scaled);
    static_assert(sizeof block->defense_unscaled == sizeof KEPT_DEFENSIVE_RATINGS::unscaled);
    const KEPT_DEFENSIVE_RATINGS &kept = kept_defensive_ratings(player);
    std::memcpy(block->defense_scaled, kept.scaled, sizeof kept.scaled);
    std::memcpy(block->defense_unscaled, kept.unscaled, sizeof kept.unscaled);
}

int16_t starting_stuff(const PLAYER &player, const PITCH_SET &pitches)
{
    STUFF_MEMO &memo = stuff_memo_slot(player.player_id);
    const int velocity = player.true_pitching_ratings.misc.velocity;
    if (memo.player_id != player.player_id || memo.velocity != velocity || !(memo.pitches == pitches)) {
        memo.player_id = player.player_id;
        memo.pitches = pitches;
        memo.velocity = velocity;
        memo.stuff = static_cast<int16_t>(compute_stuff_at_velocity(pitches, velocity, false));
    }
    return memo.stuff;
}

// The kept tables' slots of a player the set-up reaches next: each is one
// line of a table far larger than a game's roster, read by player id.
void prefetch_set_up_memos(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_bytes(&stuff_memo_slot(player->player_id), sizeof(STUFF_MEMO));
    prefetch_kept_defensive_ratings(player->player_id);
}

// The lists' and texts' storage of the last game to go, emptied, for the
// next one: a day's games and a test season's reserve it once, not once a
// game. Never destroyed, so a game that goes during the program's exit still
// finds it.
struct KEPT_GAME_STORAGE {
    bool held = false;
    PTRARRAY pitchers_used[GAME_SIDES];
    PTRARRAY lineup_slot_players[GAME_SIDES][GAME_LINEUP_SLOTS];
    PTRARRAY runners_scored;
    PTRARRAY charged_runners;
    PTRARRAY pa_pitches;
    OWNED_PTRARRAY<GAME_PBP> play_pbp_lines;
    OWNED_PTRARRAY<GAME_PBP> queued_play_items;
    OWNED_PTRARRAY<GAME_PBP_SOUND> play_sound_cues;
    VOND_STRING double_play_names[GAME_SIDES];
    VOND_STRING triple_play_names[GAME_SIDES];
    VOND_STRING game_notes;
    VOND_STRING recap_title;
    VOND_STRING recap_text;
    VOND_STRING injury_context;
    VOND_STRING play_summary;
};

KEPT_GAME_STORAGE &kept_game_storage()
{
    static KEPT_GAME_STORAGE *kept = new KEPT_GAME_STORAGE;
    return *kept;
}

void exchange_storage(GAME &game, KEPT_GAME_STORAGE &kept)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        game.pitchers_used[side].swap_elements(kept.pitchers_used[side]);
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
            game.lineup_slot_players[side][slot].swap_elements(kept.lineup_slot_players[side][slot]);
        game.double_play_names[side].swap_buffers(kept.double_play_names[side]);
        game.triple_play_names[side].swap_buffers(kept.triple_play_names[side]);
    }
    game.runners_scored.swap_elements(kept.runners_scored);
    game.charged_runners.swap_elements(kept.charged_runners);
    game.pa_pitches.swap_elements(kept.pa_pitches);
    game.play_pbp_lines.swap_elements(kept.play_pbp_lines);
    game.queued_play_items.swap_elements(kept.queued_play_items);
    game.play_sound_cues.swap_elements(kept.play_sound_cues);
    game.game_notes.swap_buffers(kept.game_notes);
    game.recap_title.swap_buffers(kept.recap_title);
    game.recap_text.swap_buffers(kept.recap_text);
    game.injury_context.swap_buffers(kept.injury_context);
    game.play_summary.swap_buffers(kept.play_summary);
}

void empty_storage(GAME &game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        game.pitchers_used[side].clear_elements();
        for (PTRARRAY &slot : game.lineup_slot_players[side])
            slot.clear_elements();
        game.double_play_names[side].clear();
        game.triple_play_names[side].clear();
    }
    game.runners_scored.clear_elements();
    game.charged_runners.clear_elements();
    game.pa_pitches.clear_elements();
    game.play_pbp_lines.clear_elements();
    game.queued_play_items.clear_elements();
    game.play_sound_cues.clear_elements();
    game.game_notes.clear();
    game.recap_title.clear();
    game.recap_text.clear();
    game.injury_context.clear();
    game.play_summary.clear();
}

// A pitch allowance's limit for the day, for one game's set-up: the
// league's factor and the temperature are the game's, and every position
// player has the same allowance, so the last allowance's limit is kept.
struct PITCH_LIMIT_MEMO {
    int32_t allowance = -1;
    int16_t limit = 0;

    int16_t of(int32_t asked, double factor, int32_t temperature)
    {
        if (asked != allowance) {
            allowance = asked;
            limit = static_cast<int16_t>(starting_pitch_limit(asked, factor, temperature));
        }
        return limit;
    }
};

// The memos of the set-up's pass over one team's players.
struct SET_UP_MEMOS {
    PITCHER_REST_RULES_MEMO rest_rules;
    PITCH_LIMIT_MEMO pitch_limits;
    STARTER_GRADING_MEMO starter_grading;
};

// Step 8 of the construction for one game-roster player.
void set_up_game_player(GAME *game, PLAYER *player, SET_UP_MEMOS *memos)
{
    const LEAGUE *league = game->league;
    PLAYER_GAME_BLOCK &block = player->game_block;
    player->clear_game_block();
    const int32_t league_id = league ? league->league_id : 0;
    player->calc_season_batting_stats(league_id, 0, 0, 0, -1);
    // Without the game's league each pitcher is graded in his own.
    if (player->position == POSITION_PITCHER)
        block.starter_grade = static_cast<uint8_t>(
            league_id ? starting_pitcher_grade(*player, memos->starter_grading.of(league_id), false)
                      : player->get_starting_pitcher_grade(0, false));
    FATIGUE_STATE state;
    if (player->position == POSITION_PITCHER)
        get_pitcher_fatigue_state(*player, &state,
                                  memos->rest_rules.of(player->team_id, player->organization_id));
    else
        player->get_fatigue_state(&state, false);
    const double factor = std::min(league_fatigue_factor(league), MAX_FATIGUE_FACTOR);
    block.rest_at_start = state.rested_percent;
    block.tired_at_start = state.tired;
    const bool second_set = league && league->fed_league_id != 0;
    const PITCH_SET &pitches = second_set ? player->second_pitches_talent : player->true_pitching_ratings.pitches;
    block.repertoire_stuff = starting_stuff(*player, pitches);
    block.pitch_limit_today = memos->pitch_limits.of(state.pitches_available, factor, game->temperature);
    player->game_at_bat_lines.reserve(GAME_AT_BAT_ROOM);
    // Made with the set-up, so that the game's plate appearances allocate
    // nothing; a player on no game's roster keeps none.
    if (!player->kept_batting_conversions)
        player->kept_batting_conversions = std::make_unique<PLAYER::KEPT_BATTING_TABLE>();
    if (player->position == POSITION_PITCHER && !player->kept_pitching_conversions)
        player->kept_pitching_conversions = std::make_unique<PLAYER::KEPT_PITCHING_TABLE>();
    take_defensive_ratings(*player, &block);
}

}   // namespace

void set_up_added_game_players(GAME *game, int side, const std::vector<PLAYER *> &made_with)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    const PTRARRAY &players = team->game_players;
    const auto count = static_cast<size_t>(players.count());
    bool same = count == made_with.size();
    for (size_t i = 0; same && i < count; ++i)
        same = players.get_as<PLAYER>(static_cast<int32_t>(i)) == made_with[i];
    if (same)
        return;
    SET_UP_MEMOS memos;
    for (size_t i = 0; i < count; ++i) {
        PLAYER *player = players.get_as<PLAYER>(static_cast<int32_t>(i));
        if (!player || std::find(made_with.begin(), made_with.end(), player) != made_with.end())
            continue;
        set_up_game_player(game, player, &memos);
        if (player->position == POSITION_PITCHER)
            ++game->roster_pitchers[side];
    }
}

GAME::GAME(SCHEDULED_GAME *scheduled, GAME_OPTIONS *game_options) : scheduled_game(scheduled), options(game_options)
{
    if (KEPT_GAME_STORAGE &kept = kept_game_storage(); kept.held) {
        exchange_storage(*this, kept);
        kept.held = false;
    }
    // No-ops for storage taken from the last game.
    runners_scored.reserve(LIST_ROOM);
    charged_runners.reserve(LIST_ROOM);
    pa_pitches.reserve(LIST_ROOM);
    play_pbp_lines.reserve(LIST_ROOM);
    queued_play_items.reserve(LIST_ROOM);
    play_sound_cues.reserve(LIST_ROOM);
    for (int side = 0; side < GAME_SIDES; ++side) {
        pitchers_used[side].reserve(LIST_ROOM);
        for (PTRARRAY &slot : lineup_slot_players[side])
            slot.reserve(LIST_ROOM / 4);
        double_play_names[side].reserve(SHORT_TEXT_ROOM);
        triple_play_names[side].reserve(SHORT_TEXT_ROOM);
    }
    game_notes.reserve(NOTES_ROOM);
    recap_title.reserve(SHORT_TEXT_ROOM);
    recap_text.reserve(NOTES_ROOM);
    injury_context.reserve(SHORT_TEXT_ROOM);
    play_summary.reserve(SHORT_TEXT_ROOM);

    if (!scheduled->in_progress)
        scheduled->innings = 1;
    league = get_loaded_league(scheduled->league_id);
    stats_detail = league ? league->stats_detail : 0;
    dh_in_use[0] = dh_in_use[1] = options->uses_dh;
    automatic = options->automatic;
    hold_orders = live_game_link().hold_orders();

    teams[1] = get_loaded_team(scheduled->home_team);
    teams[0] = get_loaded_team(scheduled->away_team);
    park = get_loaded_park(options->park_id);
    DATABASE *database = get_loaded_database();
    if (!park && database && database->parks.count() > 0)
        park = database->parks.get(0);
    if (park && !automatic)
        park->load_picture(scheduled->time >= 1900);
    night_game = scheduled->time > 1899;

    temperature = get_random_number(3) + 73;
    attendance = 30000 + get_random_number(10000);
    for (int side = 0; side < GAME_SIDES; ++side) {
        human_offense[side] = options->human_offense[side];
        human_defense[side] = options->human_defense[side];
        human_pitching[side] = options->human_pitching[side];
        human_substitutions[side] = options->human_substitutions[side];
        human_baserunning[side] = options->human_baserunning[side];
    }
    game_parts().draw_weather(this);

    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = teams[side];
        if (!team)
            continue;
        team->get_game_roster();
        if (league_allows_ghost_players(league))
            game_parts().set_up_game_roster(team);
        // Each player is far from the last, and the set-up waits on each in
        // turn. Asked for in steps, each a player's set-up ahead of its
        // reader: the player two ahead, the next one's slots of his newest
        // lines and of the kept tables, and this one's lines, for the start
        // of the game to find.
        prefetch_game_player(team->game_players.get_as<PLAYER>(0));
        prefetch_game_player(team->game_players.get_as<PLAYER>(1));
        SET_UP_MEMOS memos;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            prefetch_game_player(team->game_players.get_as<PLAYER>(i + 2));
            prefetch_game_season_slots(team->game_players.get_as<PLAYER>(i + 1));
            prefetch_set_up_memos(team->game_players.get_as<PLAYER>(i + 1));
            set_up_game_player(this, player, &memos);
            prefetch_game_season_lines(player);
            if (player->position == POSITION_PITCHER)
                ++roster_pitchers[side];
        }
        team->clear_game_positions();
    }

    commentary_dump = app_state.config.is_on("dump_in_game_commentary_to_file") ? 1 : 0;
    if (!automatic || commentary_dump) {
        if (text_engine)
            text_engine->reset_game_counters();
    }
    detailed = !automatic || replays_kept(this);
    if (detailed)
        game_parts().mark_league_leaders(this);
    const int start = scheduled->get_start_time_in_zone(0);
    start_seconds = (start % 100) * 60 + (start / 100) * 3600;
}

GAME::~GAME()
{
    pitch = nullptr;
    if (replay)
        game_parts().write_replay_file(this);
    delete_queued_sound_cues(this);
    if (KEPT_GAME_STORAGE &kept = kept_game_storage(); !kept.held) {
        empty_storage(*this);
        exchange_storage(*this, kept);
        kept.held = true;
    }
}

PLAYER *GAME::get_fielder_at(int position) const
{
    const TEAM *team = teams[fielding_side];
    if (!team || position < 0 || position > 9)
        return nullptr;
    return team->position_player[position];
}

PLAYER *GAME::get_ball_fielder() const
{
    return fielder > 9 ? nullptr : get_fielder_at(fielder);
}

namespace {

int home_lead(const GAME *game)
{
    return game->scheduled_game->runs1 - game->scheduled_game->runs0;
}

}   // namespace

bool side_trails_within(const GAME *game, int side, int n)
{
    const int lead = side == 1 ? home_lead(game) : -home_lead(game);
    return lead <= -1 && lead >= -n;
}

bool tied_in_late_bottom(const GAME *game)
{
    return home_lead(game) == 0 && game->batting_side == 1 && game->scheduled_game->innings > 8;
}

bool game_is_decided(const GAME *game, int *home_margin, int *batting)
{
    int margin = home_lead(game);
    margin += game->batting_side == 1 ? game->runners_scored.count() : -game->runners_scored.count();
    if (home_margin)
        *home_margin = margin;
    if (batting)
        *batting = game->batting_side;
    if (game->scheduled_game->innings <= 8)
        return false;
    if (game->batting_side == 1 && game->outs == 3 && margin < 0)
        return true;
    return margin > 0 && ((game->batting_side == 0 && game->outs == 3) || game->batting_side == 1);
}

int get_running_score(const PLAYER *player)
{
    return round_to_int((player->running_ratings.baserunning + 2.0 * player->running_ratings.speed) / 3.0);
}

int percent_to_scale(double percent)
{
    const int scale = round_to_int(1000 + 10 * (100 - percent));
    return scale < 1 ? 1 : scale;
}
