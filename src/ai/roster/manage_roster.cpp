// manage_roster.cpp - the daily roster work of a team and its organisation.
#include "ai/roster/manage_roster.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "ai/links/news.h"
#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/organization/major_league_contracts.h"
#include "ai/organization/roster_flags.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/levels.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/filled_slots.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/roster_moves.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/inline_vector.h"
#include "utilities/program_log.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KVRN_ROSTER_WIDE_ID_CHECK 1
#endif

namespace {

constexpr int MONDAY = 2;
constexpr int PICK_PRESSURE_HERE = -1;

// Asked for every team every day, and again for each affiliate: no heap
// block each.
using AFFILIATES = INLINE_VECTOR<TEAM *, TEAM_AFFILIATE_SLOTS>;

// An affiliate's own slots are all free: passed a block at a time.
AFFILIATES existing_affiliates(const TEAM &team)
{
    AFFILIATES affiliates;
    for_each_listed_id(team.affiliate_team_ids, TEAM_AFFILIATE_SLOTS, [&affiliates](int32_t id) {
        if (TEAM *affiliate = get_loaded_team(id))
            affiliates.push_back(affiliate);
    });
    return affiliates;
}

// Whether every slot of the player table holds a record (a load fills each
// gap with a deleted blank), kept by the table's stamp and revision: then an
// id names a player exactly when it lies in the table's range.
bool every_player_slot_filled(const DATABASE &database)
{
    static const DATABASE *kept_database = nullptr;
    static uint64_t kept_stamp = 0;
    static uint32_t kept_revision = 0;
    static bool kept_filled = false;
    const OWNED_PTRARRAY<PLAYER> &table = database.players_by_id;
    if (kept_database != &database || kept_stamp != database.player_slots_stamp
        || kept_revision != table.revision()) {
        bool filled = true;
        for (int32_t i = 0; i < table.count() && filled; ++i)
            filled = table.get(i) != nullptr;
        kept_database = &database;
        kept_stamp = database.player_slots_stamp;
        kept_revision = table.revision();
        kept_filled = filled;
    }
    return kept_filled;
}

// Clears each id of the team's lists that names_nobody finds, with a line in
// the log.
template <typename NAMES_NOBODY> void drop_ids_naming_nobody(TEAM &team, NAMES_NOBODY names_nobody)
{
    const auto report = [&team] {
        silent_error_msg("A roster list named a player who does not exist; he was taken off it:",
                         team.get_name(false).c_str());
    };
    // The roster is written only where an id goes: a write gives it a new
    // stamp, and the organisation's kept list would be made again each day.
    for_each_filled_slot(team.roster.read(), team.roster.size(), [&](size_t slot, int32_t id) {
        if (names_nobody(id)) {
            report();
            team.roster.set(slot, 0);
        }
    });
    for (int32_t(*list)[TEAM_ROSTER_SLOTS] :
         {&team.active_roster, &team.roster_40_man, &team.disabled_list, &team.playoff_roster})
        for_each_filled_slot(*list, TEAM_ROSTER_SLOTS, [&](size_t slot, int32_t id) {
            if (names_nobody(id)) {
                report();
                (*list)[slot] = 0;
            }
        });
}

#if defined(KVRN_ROSTER_WIDE_ID_CHECK)
// The largest id of the team's five lists read as unsigned, eight slots a
// step: a free slot (0) reads below every id, a negative id above every
// table's count.
__attribute__((target("avx2"))) uint32_t largest_listed_id_wide(const TEAM &team)
{
    const int32_t *const lists[] = {team.roster.read(), team.active_roster, team.roster_40_man, team.disabled_list,
                                    team.playoff_roster};
    constexpr size_t STEP = 8;
    static_assert(TEAM_ROSTER_SLOTS % STEP == 0);
    __m256i largest = _mm256_setzero_si256();
    for (const int32_t *ids : lists) {
#pragma GCC unroll 25
        for (size_t slot = 0; slot < TEAM_ROSTER_SLOTS; slot += STEP)
            largest = _mm256_max_epu32(largest, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(ids + slot)));
    }
    // The eight lanes' largest: the halves, then pairs, then neighbours.
    __m128i lanes = _mm_max_epu32(_mm256_castsi256_si128(largest), _mm256_extracti128_si256(largest, 1));
    lanes = _mm_max_epu32(lanes, _mm_shuffle_epi32(lanes, _MM_SHUFFLE(1, 0, 3, 2)));
    lanes = _mm_max_epu32(lanes, _mm_shuffle_epi32(lanes, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(lanes));
}

bool processor_checks_ids_wide()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

const bool roster_ids_checked_wide = processor_checks_ids_wide();
#endif

// Whether every id of the team's lists lies in 1..players or is 0, found
// without a walk over each list's slots; false also when it cannot be told
// so.
bool every_listed_id_within(const TEAM &team, uint32_t players)
{
#if defined(KVRN_ROSTER_WIDE_ID_CHECK)
    return roster_ids_checked_wide && largest_listed_id_wide(team) <= players;
#else
    (void)team;
    (void)players;
    return false;
#endif
}

// An id that names no player is cleared from the list it is on, with a
// line in the log; the roster work goes on without him. Asked of every
// team every day: while the table has no empty slot an id names a player
// exactly when it lies in the table's range, and the table is not read
// (the lists' largest id tells at once that none lies beyond it; else
// each walk asks one test a slot).
void drop_missing_players(TEAM &team)
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return;
    if (every_player_slot_filled(*database)) {
        const auto players = static_cast<uint32_t>(database->players_by_id.count());
        if (every_listed_id_within(team, players))
            return;
        drop_ids_naming_nobody(team, [players](int32_t id) { return static_cast<uint32_t>(id) - 1 >= players; });
    } else {
        drop_ids_naming_nobody(team, [database](int32_t id) { return !database->get_player(id); });
    }
}

void take_snapshot(TEAM &team)
{
    std::copy(std::begin(team.active_roster), std::end(team.active_roster), std::begin(team.active_snapshot));
}

// The list's ids, sorted, each once; the rest of ids is left as it was.
// The free slots, most of the list, are passed a block at a time.
int sorted_distinct_ids(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t (&ids)[TEAM_ROSTER_SLOTS])
{
    int count = 0;
    for_each_filled_slot(list, TEAM_ROSTER_SLOTS, [&ids, &count](size_t, int32_t id) { ids[count++] = id; });
    std::sort(ids, ids + count);
    return static_cast<int>(std::unique(ids, ids + count) - ids);
}

// Each id of the list marked by its low byte: lists holding the same ids
// leave the same marks, whatever their order and repeats.
using ID_MARKS = std::array<uint64_t, 4>;

ID_MARKS id_marks(const int32_t (&list)[TEAM_ROSTER_SLOTS])
{
    ID_MARKS marks{};
    for_each_filled_slot(list, TEAM_ROSTER_SLOTS, [&marks](size_t, int32_t id) {
        const uint32_t low = static_cast<uint32_t>(id) % 256;
        marks[low / 64] |= uint64_t{1} << (low % 64);
    });
    return marks;
}

// A player on one of the lists is missing from the other; the order does
// not count. Asked for every team every day, so it works on the stack.
bool active_roster_changed(const TEAM &team)
{
    // Most days nothing moved: the same slots hold the same ids.
    if (std::equal(std::begin(team.active_roster), std::end(team.active_roster), std::begin(team.active_snapshot)))
        return false;
    // Most lists that differ by slot differ by player too, and their marks
    // show it without the sorts.
    if (id_marks(team.active_roster) != id_marks(team.active_snapshot))
        return true;
    int32_t now[TEAM_ROSTER_SLOTS];
    int32_t before[TEAM_ROSTER_SLOTS];
    const int now_count = sorted_distinct_ids(team.active_roster, now);
    const int before_count = sorted_distinct_ids(team.active_snapshot, before);
    return !std::equal(now, now + now_count, before, before + before_count);
}

bool in_a_season_part(const LEAGUE *league)
{
    return league && league->league_state >= LEAGUE_STATE_SPRING_TRAINING
           && league->league_state <= LEAGUE_STATE_PLAYOFFS;
}

bool is_monday()
{
    const WORLD *world = get_loaded_world();
    return world && world->current_date.is_set() && world->current_date.get_day_of_week() == MONDAY;
}

// The lineups stand as build_lineups leaves them: checking them here
// would only read them. The depth charts and lineups only read the
// working list and change no roster list, so the staff is set from the
// same active roster.
void refresh_lineups(TEAM &team)
{
    team.get_active_roster(false);
    team.compute_best_lineups();
    team.build_lineups();
    team.set_auto_pitching_staff();
}

bool lineups_due(const TEAM &team, const LEAGUE *league, bool only_when_needed)
{
    return (team.parent_team_id == 0 && !only_when_needed) || (is_monday() && in_a_season_part(league))
           || (league && league->use_historical_transactions) || active_roster_changed(team);
}

// The injury upkeep and the active roster's choice, where the computer may
// make them; with only_when_needed the choice waits for a signing or
// opening day.
void work_on_roster(TEAM &team, LEAGUE *league, bool automatic, bool only_when_needed)
{
    const bool is_affiliate = team.parent_team_id != 0;
    const bool works = !automatic || team.computer_handles(CONTROL_KIND::ROSTER_MOVES)
                       || (is_affiliate && team.computer_handles(CONTROL_KIND::LINEUPS) && league
                           && league->rules_active_roster_limit == 0);
    if (!works)
        return;
    if (!league || league->feeder_for_league_id == 0)
        team.update_disabled_list();
    if (only_when_needed && !has_new_signings(&team) && !is_organization_opening_day(team))
        return;
    if (!is_affiliate)
        team.get_organization_roster();   // the upkeep may have used the working list
    build_active_roster(&team, !automatic);
}

void manage_minor_league_system(TEAM &team, bool automatic)
{
    if (automatic && !team.computer_handles(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS)
        && !team.computer_handles(CONTROL_KIND::MINOR_LEAGUE_LINEUPS))
        return;
    if (team.human_team && (!automatic || team.computer_handles(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS))) {
        set_up_minor_league_system(&team, automatic);
        return;
    }
    for (TEAM *affiliate : existing_affiliates(team))
        manage_roster(affiliate, true, false, false);
}

}   // namespace

void manage_roster(TEAM *team, bool automatic, bool only_when_needed, bool even_if_eliminated)
{
    if (!team || team->deleted || (team->prevent_any_moves && !is_ai_override_on()))
        return;
    // The work asks today's events for the organisation's opening and review
    // days and for each move, and changes one only through the world's event
    // methods: one look at them serves the whole turn, also where no pass
    // around it (a trade's, a game's) holds them.
    const WORLD *world = get_loaded_world();
    const std::optional<WORLD::TODAYS_EVENTS_HELD> todays_events =
        world ? std::optional<WORLD::TODAYS_EVENTS_HELD>(std::in_place, *world) : std::nullopt;
    const AFFILIATES affiliates = existing_affiliates(*team);
    drop_missing_players(*team);
    for (TEAM *affiliate : affiliates) {
        drop_missing_players(*affiliate);
        take_snapshot(*affiliate);
    }
    const bool is_top = team->parent_team_id == 0;
    if (is_top) {
        take_snapshot(*team);
        team->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
    }
    LEAGUE *league = get_loaded_league(team->league_id);

    if (team->is_still_playing() || even_if_eliminated)
        work_on_roster(*team, league, automatic, only_when_needed);
    update_roster_flags(team);
    enforce_major_league_contracts(team);

    const bool handles_lineups = team->computer_handles(CONTROL_KIND::LINEUPS);
    bool refresh = false;
    if (lineups_due(*team, league, only_when_needed)) {
        refresh = !automatic || handles_lineups;
    } else {
        const TEAM *parent = is_top ? nullptr : team->get_parent_team();
        // A human-run team the computer sets up, or a computer-run affiliate
        // of a human-run organisation, keeps its lineups in line every day.
        refresh = (team->human_team && (handles_lineups || !automatic))
                  || (!team->human_team && parent && parent->human_team && handles_lineups);
    }
    if (refresh)
        refresh_lineups(*team);

    if (!automatic || team->computer_handles(CONTROL_KIND::ROSTER_MOVES))
        set_running_strategies(team);
    team->pick_starting_pitcher(PICK_PRESSURE_HERE);

    manage_minor_league_system(*team, automatic);

    for (TEAM *affiliate : affiliates) {
        if (!affiliate->human_team
            || (affiliate->players_received_text.is_empty() && affiliate->players_lost_text.is_empty()))
            continue;
        ai_news_link.send_transaction_news_message(affiliate);
        affiliate->players_received_text.set("");
        affiliate->players_lost_text.set("");
    }
}

bool has_new_signings(TEAM *team)
{
    if (!team)
        return false;
    TEAM *top = organization_of(team);
    if (!top->may_have_new_signings)
        return false;
    team->get_organization_roster();
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (team->players.get_as<PLAYER>(i)->just_signed)
            return true;
    // Only the whole organisation's answer may put the mark down.
    if (team == top)
        top->may_have_new_signings = 0;
    return false;
}

void set_running_strategies(TEAM *team)
{
    if (!team)
        return;
    team->get_roster();
    const LEAGUE *league = get_loaded_league(team->league_id);
    if (league && league->parent_league_id > 0)
        if (const LEAGUE *parent = get_loaded_league(league->parent_league_id))
            league = parent;
    const bool historical = league && league->historical_league;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER &player = *team->players.get_as<PLAYER>(i);
        const int stealing = player.values.stealing_value;
        const int running = player.values.running_value;
        if (historical) {
            struct STEP {
                int above;
                int32_t strategy;
            };
            static constexpr STEP STEPS[] = {{80, 5}, {65, 4}, {55, 3}, {50, 2}, {45, 1}};
            bool set = false;
            for (const STEP &step : STEPS)
                if (stealing > step.above) {
                    player.strategy_stealing = step.strategy;
                    set = true;
                    break;
                }
            if (!set && stealing <= 0)
                player.strategy_stealing = -2;
            if (stealing > 45)
                player.strategy_override_team = 1;
        } else if (stealing > 80) {
            player.strategy_stealing = 2;
        } else if (stealing > 65) {
            player.strategy_stealing = 1;
        }
        if (running > 220)
            player.strategy_running = 4;
        else if (running > 200)
            player.strategy_running = 3;
        else if (running > 190)
            player.strategy_running = 2;
        else if (running > 170)
            player.strategy_running = 1;
    }
}

void clear_player_strategies(TEAM *team)
{
    if (!team)
        return;
    team->get_organization_roster();
    for (int32_t i = 0; i < team->players.count(); ++i)
        clear_strategy_block(team->players.get_as<PLAYER>(i));
}
