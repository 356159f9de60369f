// new_world_builders.cpp - fictional leagues from structure counts, the
// inaugural draft events and the schedules of a new world.
#include "setup/world/new_world_builders.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/links/setup.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the leagues, teams, drafts and schedules of a new world. create_fictional_league turns a
// table of counts into a league: it takes a head from defaults, a parent or an old league, fills
// each division place with a carried-over or new team, then hands the league to the world. The
// carry-over marks are shared through one static map, which make_team_place writes and the builder
// reads to decide who gets default colours. The draft and schedule passes walk the leagues already
// in the world, so they come after building, and both skip leagues that are already served.
constexpr int32_t BUILDERS_FIRST_FICTIONAL_LEAGUE_ID = 100;
constexpr int32_t LAST_FICTIONAL_LEAGUE_ID = 10000;
constexpr uint8_t CARRIED_OVER = 100;
constexpr int32_t LEAGUE_EVENT_INAUGURAL_DRAFT = 1;

// Two signs count: the database's own flag, or being the very object the setup link hands out. A
// null database is not a new-game one. The answer decides whether old teams are reused or copied,
// and which year the season dates start from.
bool is_new_game_database(const DATABASE *database)
{
    return database && (database->is_new_game_database ||
                        database == setup_new_game_database_link.get_new_game_database());
}

// The list may have null slots, so each entry is tested before its id is read. The id search in
// create_fictional_league calls this once per candidate id.
bool world_holds_league(const WORLD &world, int32_t league_id)
{
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i); league && league->league_id == league_id)
            return true;
    return false;
}

// Returns the first league with the id, or null when none has it. The pointer still belongs to the
// world's list.
LEAGUE *find_league(const WORLD &world, int32_t league_id)
{
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *league = world.leagues.get(i); league && league->league_id == league_id)
            return league;
    return nullptr;
}

// The teams of the league in structure order, through this database.
std::vector<TEAM *> builders_league_teams(const DATABASE &database, const LEAGUE &league)
{
    std::vector<TEAM *> teams;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            // A division stores team ids, not teams. An id that the database can't resolve is left
            // out, so the result may be shorter than the sum of the team counts.
            for (int32_t t = 0; t < division->team_count(); ++t)
                if (TEAM *team = database.get_team(division->get_team_id(t)))
                    teams.push_back(team);
        }
    }
    return teams;
}

}   // namespace

// Works on a zeroed copy of the rules part, puts back the values that must survive, and assigns
// the copy over the league's base. Fields that belong to LEAGUE itself stay as they are. Rules
// that must not be 0 have to be set after this call, as set_fictional_rules does.
void clear_rules_block(LEAGUE *league)
{
    LEAGUE_RULES cleared;
    // The byte fill also wipes default values that the constructor gave. It is valid only while
    // LEAGUE_RULES holds plain values, so a string or an owning pointer must not be added to it.
    std::memset(static_cast<void *>(&cleared), 0, sizeof cleared);
    cleared.rules_average_attendance = league->rules_average_attendance;
    cleared.rules_schedule_preferred_start_day = league->rules_schedule_preferred_start_day;
    // A league never holds 0 days: a load reads a stored 0 as 30, and the
    // league saved and loaded would differ from the one made.
    cleared.draft_pool_reveal_days = league->draft_pool_reveal_days;
    static_cast<LEAGUE_RULES &>(*league) = cleared;
}

namespace {

// Enters the team in the first free slot of its parent. A missing parent or a full list changes
// nothing.
void add_to_parent_affiliates(DATABASE *database, const TEAM &team)
{
    TEAM *parent = database->get_team(team.parent_team_id);
    if (!parent)
        return;
    int32_t *free_slot = nullptr;
    // The whole list is scanned before anything is written, because the team may stand behind a
    // free slot. With slots 12, 0, 40, team 40 is found and nothing changes, while team 50 goes
    // into the second slot.
    for (int32_t &slot : parent->affiliate_team_ids) {
        if (slot == team.team_id)
            return;
        if (slot == 0 && !free_slot)
            free_slot = &slot;
    }
    if (free_slot)
        *free_slot = team.team_id;
}

// The head of a league rebuilt from old: its identity, settings and id.
void copy_league_head(LEAGUE *league, const LEAGUE &old)
{
    league->name = old.name;
    league->abbr = old.abbr;
    league->league_level = old.league_level;
    league->nation_id = old.nation_id;
    league->region_id = old.region_id;
    league->parent_league_id = old.parent_league_id;
    league->fed_league_id = old.fed_league_id;
    // This assignment takes the complete rules block, so a new rule setting is carried along by
    // itself. A new field of LEAGUE outside that block needs its own line in this function, or a
    // rebuild loses it.
    static_cast<LEAGUE_RULES &>(*league) = static_cast<const LEAGUE_RULES &>(old);
    league->strategy = old.strategy;
    league->player_creation_modifier_contact = old.player_creation_modifier_contact;
    league->player_creation_modifier_gap = old.player_creation_modifier_gap;
    league->player_creation_modifier_power = old.player_creation_modifier_power;
    league->player_creation_modifier_eye = old.player_creation_modifier_eye;
    league->player_creation_modifier_strikeouts = old.player_creation_modifier_strikeouts;
    league->player_creation_modifier_stuff = old.player_creation_modifier_stuff;
    league->player_creation_modifier_movement = old.player_creation_modifier_movement;
    league->player_creation_modifier_control = old.player_creation_modifier_control;
    league->player_creation_modifier_speed = old.player_creation_modifier_speed;
    league->player_creation_modifier_fielding = old.player_creation_modifier_fielding;
    league->player_creation_modifier_stamina = old.player_creation_modifier_stamina;
    copy_playoff_setup(league, old);
    league->ml_equivalencies_avg = old.ml_equivalencies_avg;
    league->ml_equivalencies_hr = old.ml_equivalencies_hr;
    league->ml_equivalencies_eb = old.ml_equivalencies_eb;
    league->ml_equivalencies_bb = old.ml_equivalencies_bb;
    league->ml_equivalencies_k = old.ml_equivalencies_k;
    league->ml_equivalencies_hp = old.ml_equivalencies_hp;
    league->league_totals_ab = old.league_totals_ab;
    league->league_totals_h = old.league_totals_h;
    league->league_totals_d = old.league_totals_d;
    league->league_totals_t = old.league_totals_t;
    league->league_totals_hr = old.league_totals_hr;
    league->league_totals_bb = old.league_totals_bb;
    league->league_totals_hp = old.league_totals_hp;
    league->league_totals_k = old.league_totals_k;
    league->league_totals_pa = old.league_totals_pa;
    league->league_totals_babip = old.league_totals_babip;
    league->league_totals_mod_h = old.league_totals_mod_h;
    league->league_totals_mod_d = old.league_totals_mod_d;
    league->league_totals_mod_t = old.league_totals_mod_t;
    league->league_totals_mod_hr = old.league_totals_mod_hr;
    league->league_totals_mod_bb = old.league_totals_mod_bb;
    league->league_totals_mod_hp = old.league_totals_mod_hp;
    league->league_totals_mod_k = old.league_totals_mod_k;
    league->league_totals_mod_babip = old.league_totals_mod_babip;
    league->stats_detail = old.stats_detail;
    league->start_fantasy_draft = old.start_fantasy_draft;
    league->draft_date = old.draft_date;
    league->rule_5_draft_date = old.rule_5_draft_date;
    league->roster_expand_date = old.roster_expand_date;
    league->trade_deadline_date = old.trade_deadline_date;
    league->allstar_date = old.allstar_date;
    league->start_date = old.start_date;
    league->preferred_start_date = old.preferred_start_date;
    league->next_draft_type = old.next_draft_type;
    // The id is read from old here, so the caller must run this copy before it overwrites the old
    // league's id with -1. The record book keeps its own copy of the id and has to match.
    league->league_id = old.league_id;
    league->career_record_book.league_id = old.league_id;
    league->first_year_player_draft.rounds = static_cast<int16_t>(old.rules_amateur_draft_rounds);
}

// Team place t of division d in sub-league s; number is the running count
// of places made in this build.
TEAM *make_team_place(DATABASE *database, const LEAGUE *old, int32_t s, int32_t d, int32_t t,
                      int32_t parent_league_id, uint8_t level, std::vector<TEAM *> *parent_pool,
                      int32_t number)
{
    // The old league is looked up by position, so a team survives only if its sub-league, division
    // and place indexes still exist in the new shape. If a division shrinks from 6 teams to 4,
    // places 0 to 3 are asked for and the last two are never reached.
    const DIVISION *old_division = old ? old->get_division(s, d) : nullptr;
    TEAM *old_team = old_division ? database->get_team(old_division->get_team_id(t)) : nullptr;
    if (old_team) {
        // In a new-game database the same team object moves into the new league and is not added
        // again. In other databases a fresh team is made from the old one's names, colours,
        // parent, city and nation, and the old record stays with the league being replaced.
        if (is_new_game_database(database)) {
            set_carried_over_mark(old_team, CARRIED_OVER);
            return old_team;
        }
        auto team = std::make_unique<TEAM>(old_team->name.c_str(), old_team->abbr.c_str(),
                                           old_team->nickname.c_str());
                team->background_color_id = old_team->background_color_id;
        team->third_color_id = old_team->third_color_id;
        team->text_color_id = old_team->text_color_id;
        team->parent_team_id = old_team->parent_team_id;
        team->city_id = old_team->city_id;
        team->nation_id = old_team->nation_id;
        // The plain pointer is taken before the move, since the unique_ptr is empty once the
        // database owns the team.
        TEAM *made = team.get();
        database->add_team(std::move(team));
        set_carried_over_mark(made, CARRIED_OVER);
        return made;
    }
    std::unique_ptr<TEAM> team;
    // Affiliates are made only below level 9 and while parent teams remain. Levels 9 and 10, and
    // places beyond the parent's team count, get independent numbered teams.
    if (parent_league_id > 0 && !parent_pool->empty() && level < 9) {
        // The random number is used as counting from 1 and is shifted to an index. Should it be 0,
        // the unsigned subtraction wraps to a huge value and the min brings it back to the last
        // entry.
        auto pick = static_cast<size_t>(get_random_number(static_cast<int>(parent_pool->size())) - 1);
        pick = std::min(pick, parent_pool->size() - 1);
        const TEAM *parent = (*parent_pool)[pick];
        // Removing the pick gives each parent team at most one affiliate in this league.
        parent_pool->erase(parent_pool->begin() + static_cast<std::ptrdiff_t>(pick));
        VOND_STRING name(parent->name.c_str());
        name.append(" ");
        name.append(get_league_level_name(level, false).c_str());
        team = std::make_unique<TEAM>(name.c_str(), parent->abbr.c_str(), "");
        team->parent_team_id = parent->team_id;
        team->nation_id = parent->nation_id;
    } else {
        VOND_STRING name("Team ");
        // The number counts every place of the build, carried-over ones included. With two
        // divisions of five, the third place of the second division becomes "Team 8" with the
        // abbreviation "T8".
        name.append_int(number);
        VOND_STRING abbr("T");
        abbr.append_int(number);
        team = std::make_unique<TEAM>(name.c_str(), abbr.c_str(), "");
    }
    TEAM *made = team.get();
    database->add_team(std::move(team));
    return made;
}

// Gives a newly made league its rules, season length and dates. reference is the parent, or the
// league itself when it has none, and it is written to as well: its amateur draft length and, for
// levels 9 and 10, its feeding mode change. Rebuilt leagues don't come here, since they keep their
// copied rules.
void set_fictional_rules(DATABASE *database, LEAGUE *league, LEAGUE *reference, int32_t parent_league_id)
{
    WORLD &world = *database->world;
    // Counts the leagues directly below reference that feed no draft. The league being built is
    // not in the world's list yet, so it is not part of the count. The result is at least 1, which
    // keeps the draft rounds derived from it above 0.
    int32_t minors = 0;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *other = world.leagues.get(i);
            other && other->parent_league_id == reference->league_id && other->fed_league_id == 0)
            ++minors;
    minors = std::max(minors, 1);
    league->set_default_modifiers();
    if (parent_league_id != 0) {
        // This must precede the rule assignments below, because it sets nearly the whole rules
        // block to 0.
        clear_rules_block(league);
        league->auto_control_engine_totals =
            (!reference->historical_league && league->fed_league_id == 0) ? 1 : 0;
        league->strategy = reference->strategy;
        league->rules_disabled_list_length = 7;
        // Levels 9 and 10 feed the reference league's draft. Setting fed_league_id here has
        // effects further on: the league gets no fantasy draft from this function and, in
        // create_fictional_league, no evolution settings.
        if (league->league_level == 9 || league->league_level == 10) {
            bool college = league->league_level == 9;
            reference->draft_feeding_mode = 1;
            league->created_age_min = college ? 18 : 15;
            league->created_age_max = college ? 21 : 18;
            league->age_maximum = college ? 21 : 18;
            league->age_minimum = college ? 18 : 15;
            league->fed_league_id = static_cast<int16_t>(reference->league_id);
            league->league_totals_mod_h = college ? 1.05 : 1.1;
            league->league_totals_mod_d = college ? 1.0 : 1.1;
            league->league_totals_mod_hr = 1.2;
            league->league_totals_mod_bb = college ? 1.1 : 1.2;
        }
    }
    // Season length by level, with 162 for levels not listed.
    uint16_t games = 162;
    switch (league->league_level) {
    case 2: games = 144; break;
    case 3:
    case 4: games = 140; break;
    case 5: games = 76; break;
    case 6: games = 68; break;
    case 9: games = 50; break;
    case 10: games = 40; break;
    default: break;
    }
    // A league under a parent never plays more games than that parent. At level 2 under a parent
    // with 100 games, 144 becomes 100; under one with 162 it stays 144.
    if (reference->rules_schedule_games_per_team < games && reference != league)
        games = reference->rules_schedule_games_per_team;
    league->rules_schedule_games_per_team = games;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_inter_league = 0;
    league->rules_schedule_balanced = 1;
    // Attendance falls with the level number: level 2 gives (10 - 2) * 1500 = 12000 and level 9
    // gives 1500. Level 10 gives 0, which the next test turns into 400.
    if (league->parent_league_id > 0)
        league->rules_average_attendance = (10 - league->league_level) * 1500;
    if (league->rules_average_attendance == 0)
        league->rules_average_attendance = 400;
    // Leagues under a parent get the flag too, but create_inaugural_draft_event passes over them
    // because of their parent id.
    if (league->fed_league_id == 0)
        league->start_fantasy_draft = 1;
    // Five rounds for each minor league found: three of them give 15 rounds, and players are
    // generated for 16. The draft object holds its own round count, so it is set along with the
    // rule.
    reference->rules_amateur_draft_rounds = static_cast<uint16_t>(5 * minors);
    reference->draft_generate_rounds = static_cast<uint8_t>(5 * minors + 1);
    reference->first_year_player_draft.rounds = static_cast<int16_t>(5 * minors);
    league->rules_schedule_auto_adjust_dates = 1;
    if (is_new_game_database(database)) {
        league->set_season_dates(static_cast<int16_t>(world.start_year));
    } else {
        league->set_season_dates(world.current_date.year);
        // In a running world this year's opening day may already have passed. The dates are then
        // set again for the next year, so the season starts no earlier than the current date.
        if (league->start_date.is_before(world.current_date))
            league->set_season_dates(static_cast<int16_t>(world.current_date.year + 1));
    }
    league->set_ml_equivalencies(world);
}

// The map is built on first use and lives as long as the program. It is keyed by the team's
// address, so a copied team has no mark until it is given one.
std::unordered_map<const TEAM *, uint8_t> &carried_over_marks()
{
    static std::unordered_map<const TEAM *, uint8_t> marks;
    return marks;
}

}   // namespace

uint8_t get_carried_over_mark(const TEAM *team)
{
    // A lookup with find adds no entry for an unmarked team, which the index operator would do.
    auto found = carried_over_marks().find(team);
    return found == carried_over_marks().end() ? 0 : found->second;
}

void set_carried_over_mark(const TEAM *team, uint8_t mark)
{
    // A mark of 0 and no entry mean the same, so setting 0 removes the entry.
    if (mark == 0)
        carried_over_marks().erase(team);
    else
        carried_over_marks()[team] = mark;
}

int32_t create_fictional_league(DATABASE *database, const LEAGUE_STRUCTURE_COUNTS &counts,
                                int32_t parent_league_id, uint8_t level, int32_t nation_id,
                                LEAGUE *old_league)
{
    if (!database || !database->world)
        return 0;
    WORLD &world = *database->world;
    // The parent is resolved before anything is created, so a bad id leaves the world untouched.
    LEAGUE *parent = parent_league_id > 0 ? find_league(world, parent_league_id) : nullptr;
    if (parent_league_id > 0 && !parent)
        return 0;
    std::vector<TEAM *> parent_pool;
    if (parent)
        parent_pool = builders_league_teams(*database, *parent);

    auto made = std::make_unique<LEAGUE>();
    LEAGUE *league = made.get();
    league->world = &world;
    uint8_t designated_hitter = 0;
    if (old_league) {
        copy_league_head(league, *old_league);
        // The old league is renamed to -1 so that its replacement can hold the same id. Its teams
        // are moved to -1 as well, found through the id saved here. Each carried-over team gets
        // the real id again when it is placed, and the rest stay at -1.
        int32_t former_id = old_league->league_id;
        old_league->league_id = -1;
        old_league->career_record_book.league_id = -1;
        for (int32_t i = 0; i < database->teams.count(); ++i)
            if (TEAM *team = database->teams.get(i); team && team->league_id == former_id)
                team->league_id = -1;
    } else if (parent_league_id < 1) {
        league->name.set("Fictional Baseball League");
        league->abbr.set("FBL");
        league->league_level = level;
        league->nation_id = nation_id != 0 ? nation_id : world.get_usa_nation_id();
        league->rules_active_roster_limit = 25;
        league->rules_amateur_draft = 1;
        league->rules_trading = 1;
        league->start_fantasy_draft = 1;
        league->cba_2012_rules = 1;
        league->rules_spring_training = 1;
        league->foreigner_percentage = 30;
    } else {
        league->stats_detail = 1;
        league->name.set(parent->abbr.c_str());
        league->name.append(" ");
        league->name.append(get_league_level_name(level, true).c_str());
        league->abbr.set(parent->abbr.c_str());
        league->abbr.append(get_league_level_name(level, false).c_str());
        league->league_level = level;
        league->nation_id = parent->nation_id;
        league->region_id = parent->region_id;
        league->parent_league_id = parent_league_id;
        league->start_fantasy_draft = 0;
        league->foreigner_percentage = parent->foreigner_percentage;
        league->rules_active_roster_limit = 0;
        league->rules_secondary_roster_limit = 0;
        league->rules_rule_5 = 0;
        league->rules_minor_league_options = 0;
        league->rules_waiver_period_length = 0;
        league->rules_dfa_period_length = 0;
        league->rules_minor_league_fa_minimum_years = 0;
        league->postseason_roster_rules = 0;
        if (!parent->historical_league)
            league->auto_control_engine_totals = 1;
        league->set_default_modifiers();
        // Applies to the new sub-leagues of a league under a parent: a parent with historical year
        // 1980 gives 1, one with 1950 gives 0. Top leagues made from scratch keep the 0 set above.
        designated_hitter = parent->historical_year >= 1973 ? 1 : 0;
    }
    league->historical_year = static_cast<int16_t>(world.start_year);
    LEAGUE *reference = parent ? parent : league;

    if (!old_league) {
        // Takes the lowest free id from 100 upwards: with 100 and 101 in use, the league becomes
        // 102. A rebuilt league already has its id from copy_league_head.
        int32_t id = BUILDERS_FIRST_FICTIONAL_LEAGUE_ID;
        while (id < LAST_FICTIONAL_LEAGUE_ID && world_holds_league(world, id))
            ++id;
        league->league_id = id;
        league->career_record_book.league_id = id;
    }

    int32_t number = 0;
    // At least one sub-league is made even when the count is 0. Its division count may still be 0,
    // which leaves it empty.
    int32_t sub_leagues = std::clamp(counts.sub_league_count, 1, LEAGUE_MAX_SUB_LEAGUES);
    for (int32_t s = 0; s < sub_leagues; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        // Sub-league ids start at 0 while division ids start at 1, although both loops count from
        // 0. Old divisions are looked up by index, not by id.
        sub_league->sub_league_id = s;
        const SUB_LEAGUE *old_sub = old_league ? old_league->get_sub_league(s) : nullptr;
        if (old_sub) {
            sub_league->name = old_sub->name;
            sub_league->abbr = old_sub->abbr;
            sub_league->designated_hitter = old_sub->designated_hitter;
        } else {
            // A lone sub-league gets no name. With two they become "Sub League 1" and "Sub League
            // 2".
            if (sub_leagues >= 2) {
                sub_league->name.set("Sub League ");
                sub_league->name.append_int(s + 1);
                sub_league->abbr.set("SL");
                sub_league->abbr.append_int(s + 1);
            }
            sub_league->designated_hitter = designated_hitter;
        }
        int32_t divisions = std::clamp(counts.division_count[s], 0, LEAGUE_STRUCTURE_MAX_DIVISIONS);
        for (int32_t d = 0; d < divisions; ++d) {
            auto division = std::make_unique<DIVISION>();
            division->division_id = d + 1;
            const DIVISION *old_division = old_league ? old_league->get_division(s, d) : nullptr;
            if (old_division) {
                division->name = old_division->name;
            } else {
                division->name.set("Division ");
                division->name.append_int(d + 1);
            }
            for (int32_t t = 0; t < std::max(counts.team_count[s][d], 0); ++t) {
                ++number;
                TEAM *team = make_team_place(database, old_league, s, d, t, parent_league_id, level,
                                             &parent_pool, number);
                // Carried-over teams keep their colours, and only teams made from scratch get the
                // default numbers.
                if (get_carried_over_mark(team) != CARRIED_OVER) {
                    team->background_color_id = 1;
                    team->third_color_id = 2;
                    team->text_color_id = 0;
                }
                if (team->nation_id == 0)
                    team->nation_id = league->nation_id;
                // For a carried-over team in a new-game database this replaces the -1 set above,
                // so the deletion by that id below no longer concerns it.
                team->league_id = league->league_id;
                team->sub_league_id = s;
                division->add_team_id(team->team_id);
                team->level = league->league_level;
                // The team needs its id from the database before it can be listed with its parent,
                // so this follows make_team_place.
                if (team->parent_team_id > 0)
                    add_to_parent_affiliates(database, *team);
            }
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }

    if (!old_league)
        set_fictional_rules(database, league, reference, parent_league_id);
    league->setup_playoff_rounds();
    if (league->parent_league_id == 0 && league->fed_league_id == 0)
        league->enable_all_evolution();
    league->inaugural_draft.league_id = league->league_id;
    league->first_year_player_draft.league_id = league->league_id;
    // The old league had to last until now because its names, divisions and teams were read during
    // the build. It is deleted by its temporary id -1, before the new league enters the list, and
    // old_league must not be used afterwards.
    if (old_league)
        database->delete_league(-1, true);
    int32_t league_id = league->league_id;
    world.leagues.add(std::move(made));
    // Cities and nicknames come last, when the league is in the world and its teams are in the
    // database with their nations set.
    setup_team_identity_link.create_random_team_cities(database, league);
    setup_team_identity_link.get_random_team_nickname(database, league);
    return league_id;
}

// The target must already exist, and its own buffers are filled rather than shared, so later
// changes to one league don't reach the other.
void copy_playoff_setup(LEAGUE *target, const LEAGUE &source)
{
    target->play_off_mode = source.play_off_mode;
    target->max_round = source.max_round;
    target->num_wild_cards = source.num_wild_cards;
    for (int r = 0; r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        target->best_of[r] = source.best_of[r];
        target->playoff_home_pattern[r] = source.playoff_home_pattern[r];
        target->playoff_first_round_seeding[r] = source.playoff_first_round_seeding[r];
        target->round_names[r] = source.round_names[r];
    }
    target->split_season = source.split_season;
    target->allstar_winner_homefield = source.allstar_winner_homefield;
    target->custom_playoffs = source.custom_playoffs;
    std::memcpy(target->playoff_qualifiers, source.playoff_qualifiers, sizeof target->playoff_qualifiers);
    // The pairings lie in a separately allocated block of pairs times rounds times 2 values. They
    // are copied only if both leagues have one; otherwise the target's pairings stay unchanged.
    if (source.playoff_pairings && target->playoff_pairings)
        std::copy(source.playoff_pairings.get(),
                  source.playoff_pairings.get() + LEAGUE_PAIRING_PAIRS * LEAGUE_PAIRING_ROUNDS * 2,
                  target->playoff_pairings.get());
    target->playoff_reseed = source.playoff_reseed;
    target->playoff_wildcards_seeded_lowest = source.playoff_wildcards_seeded_lowest;
}

void create_inaugural_draft_event(DATABASE *database)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        // Done before the filter below, so leagues without an inaugural draft also get a season
        // year.
        if (league->season_year == 0)
            league->season_year = world.current_date.year;
        // The pending check makes a second call harmless: a league whose draft event is still
        // waiting gets no second one.
        if (league->parent_league_id != 0 || !league->start_fantasy_draft ||
            world.has_pending_league_event(LEAGUE_EVENT_INAUGURAL_DRAFT, league->league_id, 0))
            continue;
        league->inaugural_draft.draft_type = 1;
        // The team with the most filled affiliate slots sets the length for the whole league, so
        // that there are rounds for every level it has to stock.
        int32_t deepest = 0;
        for (const TEAM *team : builders_league_teams(*database, *league)) {
            int32_t held = 0;
            for (int32_t slot : team->affiliate_team_ids)
                held += slot > 0 ? 1 : 0;
            deepest = std::max(deepest, held);
        }
        int32_t limit = league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : 25;
        // One roster for the team itself and one per affiliate: with a limit of 25 and four
        // affiliates, 5 * 25 = 125 rounds. Without affiliates the result equals the limit, and 20
        // more make it 45.
        int32_t rounds = (deepest + 1) * limit;
        if (rounds == league->rules_active_roster_limit)
            rounds += 20;
        league->inaugural_draft.rounds = static_cast<int16_t>(rounds);
        league->inaugural_draft.league_id = league->league_id;
        league->next_draft_type = 1;
        // The draft's type, rounds and league id are filled in before the order is drawn.
        league->inaugural_draft.make_random_draft_order();
        VOND_STRING name(league->abbr.c_str());
        name.append(" Inaugural Draft");
        world.add_league_event(world.current_date, LEAGUE_EVENT_INAUGURAL_DRAFT, league->league_id, name.c_str());
    }
}

void create_schedules(DATABASE *database)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    open_progress_bar_dialog("Please wait...", "Creating Schedules", world.leagues.count());
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        // Leagues that already have games are left alone, so calling this again doesn't schedule
        // them twice.
        if (league && !league->league_inactive && !world.league_has_games(league->league_id))
            world.generate_schedule(league->league_id, league->rules_schedule_games_per_team, league->start_date,
                                    league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                    league->rules_schedule_inter_league != 0, 0, false);
        // Stepped for skipped and null entries too, since the bar's total is the full list count.
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}

void load_league_structure_counts(const LEAGUE *league, LEAGUE_STRUCTURE_COUNTS *counts)
{
    constexpr int32_t UNUSED_DIVISION_TEAMS = 2;
    *counts = LEAGUE_STRUCTURE_COUNTS{};
    // The struct's own defaults stand for one sub-league with one division, so these counts are
    // set to 0 explicitly. A null league then reads as empty.
    counts->sub_league_count = 0;
    counts->division_count[0] = counts->division_count[1] = 0;
    if (!league)
        return;
    counts->sub_league_count = std::min<int32_t>(league->sub_league_count(), 2);
    for (int s = 0; s < counts->sub_league_count; ++s) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(s);
        counts->division_count[s] = std::min<int32_t>(sub_league->division_count(), LEAGUE_STRUCTURE_MAX_DIVISIONS);
        // Three divisions of five teams give 5, 5, 5 here, and the next loop fills the other 47
        // slots with 2. The row of a sub-league that doesn't exist stays at 0.
        for (int d = 0; d < counts->division_count[s]; ++d)
            counts->team_count[s][d] = sub_league->get_division(d)->team_count();
        for (int d = counts->division_count[s]; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            counts->team_count[s][d] = UNUSED_DIVISION_TEAMS;
    }
}
