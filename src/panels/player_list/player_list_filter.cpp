// player_list_filter.cpp - which source players a player list shows: the
// position and show quick filters, then the table's filter.
#include <cmath>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "panels/player_list/player_list_panel.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_filter_condition.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/program_log.h"

namespace {

// Shown for a condition whose column gives neither text nor a number. For column 6 it is the
// single message; for another unhandled id it follows the "unknown condition.get_id()" message.
const char *const NO_FLAGS = "PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set";

// The quick position filter shares one number range: 0 lets everyone through, 1 to 10 are
// positions, 11 to 13 pitcher roles, 14 batters, 17 infielders, 18 outfielders and 19 relievers.
// The tests are alternatives, so the first one that holds passes the player, and a player who
// meets none is left out.
bool passes_position(const PLAYER &player, int32_t filter)
{
    const int position = player.position;
    if (filter == 0)
        return true;
    // Every position but 1 counts as a batter, including a position of 0.
    if (filter == 14 && position != 1)
        return true;
    if (filter == 18 && position >= 7 && position <= 9)
        return true;
    if (filter == 17 && position >= 3 && position <= 6)
        return true;
    if (position == filter)
        return true;
    // A player also passes for a position he is rated at, not just the one he is listed at: a
    // shortstop (6) with a nonzero rating at 4 shows under filter 4. Filter 10 is outside this
    // range and needs an exact match.
    if (filter >= 1 && filter <= 9 && player.get_position_rating(filter, true) != 0)
        return true;
    // Filters 11 to 13 are compared with the role, and the position test keeps a batter with a
    // leftover role value out. A pitcher with role 12 passes filter 12 here and filter 19 below.
    if (position == 1 && filter == player.role)
        return true;
    return filter == 19 && position == 1 && player.role > 11;
}

int velocity_mph(int code)
{
    // The steps are uneven (75 to 80, 80 to 83, 90 to 92), so the speeds are listed rather than
    // calculated from the code.
    static const int MPH[20] = {75, 80, 83, 84, 85, 86, 87, 88, 89, 90,
                                92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
    // Code 0 gives 75 and code 10 gives 92; a code outside the table gives 102.
    return code >= 0 && code < 20 ? MPH[code] : 102;
}

// Turns a raw rating into the number for the given scale, so that a condition is compared in the
// units of that scale.
int32_t shown(RATING_SCALE scale, int32_t rating) { return UTILITY_FUNCTIONS::get_rating_value(scale, rating); }

// The rating of a rating column before its scale; false for another id.
bool raw_rating(const PLAYER &player, int id, int32_t *rating)
{
    const auto &bat = player.batting_ratings;
    const auto &pitch = player.pitching_ratings;
    const auto &field = player.fielding_ratings;
    // The array order is the order of the column ids within each block of five, so it must change
    // together with the ids. Id 108 is 108 - 106 = 2 in the vsl block, which is power.
    auto batting = [&](const auto &set, int index) {
        const int32_t values[5] = {set.contact, set.gap, set.power, set.eye, set.strikeouts};
        return values[index];
    };
    // Same scheme in blocks of three: id 208 is 208 - 207 = 1 in the vsr block, which is movement.
    auto pitching = [&](const auto &set, int index) {
        const int32_t values[3] = {set.stuff, set.movement, set.control};
        return values[index];
    };
    // Each range subtracts its own first id, so an index stays within its array as long as the
    // range is no longer than the array. Pitch ids 218 to 229 and 230 to 241 run in parallel: 220
    // and 232 are both pitch index 2, the current and the talent rating. Ids 311 to 319 become
    // positions 1 to 9. For an unknown id the output is left as it was.
    if (id >= 101 && id <= 105) *rating = batting(bat.overall, id - 101);
    else if (id >= 106 && id <= 110) *rating = batting(bat.vsl, id - 106);
    else if (id >= 111 && id <= 115) *rating = batting(bat.vsr, id - 111);
    else if (id >= 116 && id <= 120) *rating = batting(bat.talent, id - 116);
    else if (id >= 201 && id <= 203) *rating = pitching(pitch.overall, id - 201);
    else if (id >= 204 && id <= 206) *rating = pitching(pitch.vsl, id - 204);
    else if (id >= 207 && id <= 209) *rating = pitching(pitch.vsr, id - 207);
    else if (id >= 210 && id <= 212) *rating = pitching(pitch.talent, id - 210);
    else if (id == 214) *rating = pitch.misc.stamina;
    else if (id == 217) *rating = pitch.misc.hold;
    else if (id >= 218 && id <= 229) *rating = pitch.pitches.rating[id - 218];
    else if (id >= 230 && id <= 241) *rating = pitch.pitches_talent.rating[id - 230];
    else if (id == 301) *rating = field.infield_range;
    else if (id == 302) *rating = field.infield_arm;
    else if (id == 303) *rating = field.turn_doubleplay;
    else if (id == 304) *rating = field.infield_error;
    else if (id == 305) *rating = field.outfield_range;
    else if (id == 306) *rating = field.outfield_arm;
    else if (id == 307) *rating = field.outfield_error;
    else if (id == 308) *rating = field.catcher_arm;
    else if (id == 309) *rating = field.catcher_ability;
    else if (id >= 311 && id <= 319) *rating = player.get_position_rating(id - 310, true);
    else if (id == 401) *rating = player.scouted_running_ratings.speed;
    else if (id == 402) *rating = player.scouted_running_ratings.stealing;
    else if (id == 403) *rating = player.scouted_running_ratings.baserunning;
    else return false;
    return true;
}

}   // namespace

// The scale a rating column shows on; NONE for a column without one.
RATING_SCALE player_rating_column_scale(int id)
{
    // These ranges have to be kept in step with raw_rating: an id added there but not here would
    // be converted with NONE. Current ratings and their vsl and vsr sets use the actual scale.
    if ((id >= 101 && id <= 115) || (id >= 201 && id <= 209) || (id >= 218 && id <= 229))
        return rating_scales.actual;
    if ((id >= 116 && id <= 120) || (id >= 210 && id <= 212) || (id >= 230 && id <= 241))
        return rating_scales.potential;
    // The range takes in 310, which raw_rating does not know; numeric_value asks raw_rating first,
    // so that id never reaches the conversion there.
    if (id == 214 || id == 217 || (id >= 301 && id <= 319) || (id >= 401 && id <= 403))
        return rating_scales.other;
    return RATING_SCALE::NONE;
}

// Gives code outside this file the unscaled rating. A caller that wants the displayed number has
// to convert it with player_rating_column_scale; on false the output is not written.
bool get_player_rating_column(const PLAYER &player, int id, int32_t *rating)
{
    return raw_rating(player, id, rating);
}

namespace {

// A condition's number for the player; false when the column has none.
bool numeric_value(const PLAYER &player, int id, double *value)
{
    const DATABASE *base = app_state.database;
    int32_t rating = 0;
    // Plain columns come first, then ratings, then statistics. Statistics are read from the totals
    // stored on the player, so they reflect whatever scope and split were gathered last.
    switch (id) {
    case 7: *value = player.age; return true;
    case 9: *value = player.nation_id; return true;
    case 10: *value = player.height; return true;
    case 11: *value = player.weight; return true;
    case 12: *value = player.bats; return true;
    case 13: *value = player.throws; return true;
    case 16: *value = player.position; return true;
    case 17: *value = player.role; return true;
    case 23: {
        // Three outcomes: -1 for a player without a team, 0 for a team whose league is not found,
        // otherwise the league's level. With no database the player counts as having no team.
        const TEAM *team = base ? base->get_team(player.team_id) : nullptr;
        const LEAGUE *league = team && base ? base->get_league(team->league_id) : nullptr;
        *value = team ? (league ? league->league_level : 0) : -1;
        return true;
    }
    case 29:
    case 30: {
        // When the world's display setting is 2, both columns compare as 0 instead of the stored
        // ratings, so a filter does not reveal them.
        const bool none = base && base->world && base->world->overall_rating_display == 2;
        *value = none ? 0 : (id == 29 ? player.display_overall_rating : player.display_potential_rating);
        return true;
    }
    case 213: *value = velocity_mph(player.pitching_ratings.misc.velocity); return true;
    case 216: *value = player.pitching_ratings.misc.ground_fly; return true;
    default: break;
    }
    // The scale is looked up by the same id, so a condition works on the converted value and not
    // the raw one.
    if (raw_rating(player, id, &rating)) {
        *value = shown(player_rating_column_scale(id), rating);
        return true;
    }
    // Just these statistic codes can be filtered on; another code ends in false, which
    // condition_met reports as an unknown id.
    switch (id) {
    case 503: case 504: case 511: case 512: case 514:
    case 526: case 527: case 528: case 533: case 536:
        return get_batting_statistic(player.batting_totals, id, value);
    case 601: case 602: case 603: case 604: case 607: case 624: case 625:
    case 634: case 648: case 651:
        return get_pitching_statistic(player.pitching_totals, id, value);
    case 612: *value = player.pitching_totals.ip; return true;
    default: return false;
    }
}

// A condition's text for the player; false when the column has none.
bool text_value(const PLAYER &player, int id, std::string *text)
{
    switch (id) {
    case 1: *text = player.get_first_name(); return true;
    case 2: *text = player.get_last_name(); return true;
    case 3: *text = player.get_nick_name(); return true;
    case 4: *text = player.get_full_name().c_str(); return true;
    case 8: *text = player.get_birth_city_name(true).c_str(); return true;
    case 9: {
        const DATABASE *base = app_state.database;
        // A missing world or nation gives an empty name, and condition_met treats an empty text as
        // not meeting the condition.
        const NATION *nation = base && base->world ? base->world->get_nation(player.nation_id) : nullptr;
        *text = nation ? nation->name.c_str() : "";
        return true;
    }
    default: return false;
    }
}

}   // namespace

// The set of index and message pairs limits each fault to one box per run: emplace succeeds the
// first time and fails after that. Without it, a bad condition would open a box for every player
// tested. filter_players empties the set before each run.
void PLAYER_LIST_PANEL::report_once(int32_t condition_index, const char *message)
{
    if (reported.emplace(condition_index, message).second)
        error_msgbox(message);
}

bool PLAYER_LIST_PANEL::condition_met(const PLAYER &player, const TABLE_FILTER_CONDITION &condition,
                                      int32_t index)
{
    const int id = condition.id;
    // The nation column has two readings. IS and IS_NOT compare the nation's id as a number, and
    // other types compare its name as text.
    const bool nation_as_text = id == 9 && condition.type != CONDITION_IS && condition.type != CONDITION_IS_NOT;
    std::string text;
    double value = 0;
    // Id 9 is kept out here because text_value would answer for it too, and an IS test would then
    // compare names instead of falling through to the number below.
    if (!nation_as_text && id != 9 && text_value(player, id, &text)) {
        // An empty text on either side fails the condition whatever its type, so a player without
        // a nickname is dropped by any nickname condition.
        if (text.empty() || condition.text[0] == '\0')
            return false;
        if (!is_table_text_condition(condition.type)) {
            report_once(index, "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_string");
            return false;
        }
        return table_text_condition_met(condition.type, text.c_str(), condition.text);
    }
    if (nation_as_text) {
        text_value(player, id, &text);
        if (text.empty() || condition.text[0] == '\0')
            return false;
        if (!is_table_text_condition(condition.type)) {
            report_once(index, "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_string");
            return false;
        }
        return table_text_condition_met(condition.type, text.c_str(), condition.text);
    }
    if (numeric_value(player, id, &value)) {
        if (!is_table_number_condition(condition.type)) {
            report_once(index, "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_numeric");
            return false;
        }
        return table_number_condition_met(condition, value);
    }
    // Column 6 skips the unknown id message and gets the general one alone. Either way the
    // condition fails.
    if (id != 6)
        report_once(index, (std::string("PLAYER_LIST_PANEL::filter_players - unknown condition.get_id() ") +
                            std::to_string(id)).c_str());
    report_once(index, NO_FLAGS);
    return false;
}

// Rebuilds the listed players from the source players, keeping their order and sharing the same
// player pointers. The quick filters run first because they are cheap, then the table's
// conditions. Statistics conditions read the stored totals, so those must be gathered before this
// runs.
void PLAYER_LIST_PANEL::filter_players(const TABLE_FILTER &given)
{
    TABLE_FILTER filter;
    filter.copy_from(given);
    const uint16_t active = count_active_filter_conditions(filter);
    PLAYER_LIST_SETTINGS &s = player_list_settings;
    s.listed_players.clear_elements();
    reported.clear();
    // The show filter counts for the draft pool alone; a value left in the shared settings has no
    // effect on other lists.
    const bool show_test = list_kind == PLAYER_LIST_DRAFT_POOL && s.show_filter != 0;
    const PTRARRAY &players = s.source_players;
    s.listed_players.reserve(players.count());
    for (int32_t i = 0; i < players.count(); ++i) {
        auto *player = players.get_as<PLAYER>(i);
        // With nothing to test, players are added straight away.
        if (active == 0 && s.position_filter == 0 && !show_test) {
            s.listed_players.add(player);
            continue;
        }
        bool passed = passes_position(*player, s.position_filter);
        if (passed && show_test) {
            const bool college = player->college != 0;
            // 16 keeps players with a college; any other nonzero value keeps those without one.
            passed = s.show_filter == 16 ? college : !college;
        }
        if (!passed)
            continue;
        if (active > 0) {
            int32_t index = 0;
            // The callback receives a condition but report_once needs its index, so the index is
            // found by comparing addresses. This relies on apply_table_filter handing over the
            // filter's own conditions and not copies; for a copy the loop would end at the count.
            auto test = [&](const TABLE_FILTER_CONDITION &condition) {
                for (index = 0; index < filter.conditions.count(); ++index)
                    if (filter.get_condition(index) == &condition)
                        break;
                return condition_met(*player, condition, index);
            };
            if (!apply_table_filter(filter, test))
                continue;
        }
        s.listed_players.add(player);
    }
}
