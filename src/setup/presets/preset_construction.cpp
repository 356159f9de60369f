// preset_construction.cpp - the steps every league preset shares.
#include <initializer_list>
#include <memory>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "ai/organization/affiliates.h"
#include "setup/world/new_world_builders.h"
#include "utilities/calendar_date.h"
#include "setup/presets/league_presets.h"
#include "setup/presets/real_team_colors.h"

// Turns a constant preset row into a league with its sub-leagues, divisions and clubs.
// create_affiliated_preset widens a short row for create_league_preset, which fills a new LEAGUE,
// has build_preset_structure make the clubs, then sets dates, schedule, play-offs and the preset's
// own rules. Clubs enter the database before the league joins the world, so during the build the
// league is reached through its pointer. The builder copies the league's id, nation and level into
// the clubs, so these must be set before it runs.
void build_preset_structure(DATABASE *database, LEAGUE *league, const PRESET_SUB_LEAGUE *sub_leagues,
                            int sub_league_count)
{
    WORLD &world = *database->world;
    for (int s = 0; s < sub_league_count; ++s) {
        const PRESET_SUB_LEAGUE &preset = sub_leagues[s];
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        sub_league->name.set(preset.name);
        sub_league->abbr.set(preset.abbr);
        sub_league->designated_hitter = preset.designated_hitter;
        for (int d = 0; d < preset.division_count; ++d) {
            const PRESET_DIVISION &division_preset = preset.divisions[d];
            auto division = std::make_unique<DIVISION>();
            // Sub-leagues count from 0 but divisions from 1, and the division count starts again
            // in each sub-league, so a division id needs its sub-league id beside it.
            division->division_id = d + 1;
            division->name.set(division_preset.name);
            for (int t = 0; t < division_preset.team_count; ++t) {
                const PRESET_TEAM &team_preset = division_preset.teams[t];
                auto team = std::make_unique<TEAM>(team_preset.name, team_preset.abbr, team_preset.nickname);
                // Looked up before the team is added, so it never finds itself.
                if (team_preset.parent_name && team_preset.parent_nickname)
                    team->parent_team_id = database->get_team_id(team_preset.parent_name, team_preset.parent_nickname);
                team->league_id = league->league_id;
                team->sub_league_id = s;
                // Kept because the move below empties the unique_ptr, while the club's id is still
                // to be read and its other fields filled.
                TEAM *team_made = team.get();
                database->add_team(std::move(team));
                division->add_team_id(team_made->team_id);
                // The parent is given the new club's id, so this waits until add_team is done. An
                // id of 0 or less counts as no parent.
                if (team_made->parent_team_id > 0)
                    if (TEAM *parent = database->get_team(team_made->parent_team_id))
                        add_affiliate(parent, team_made->team_id, false);
                team_made->nation_id =
                    team_preset.nation ? world.get_nation_id_by_name(team_preset.nation) : league->nation_id;
                // Lehigh Valley is looked up as Allentown, its city record; Buffalo, whose record
                // is null, is looked up as Buffalo.
                const char *city = team_preset.city ? team_preset.city : team_preset.name;
                NATION *nation = world.get_nation(team_made->nation_id);
                team_made->city_id = (nation && city && *city) ? nation->get_city_id_by_name(city) : 0;
                team_made->level = league->league_level;
                set_real_team_colors(team_made);
            }
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
}

LEAGUE *create_affiliated_preset(DATABASE *database, const AFFILIATED_PRESET &preset)
{
    // The null nation stands for the USA, true turns on the minor-league settings, -1 asks for a
    // derived play-off mode and the last null means no own settings. The values are positional and
    // must follow the field order of LEAGUE_PRESET.
    const LEAGUE_PRESET general = {preset.name, preset.abbr, preset.level, preset.league_id,
                                   preset.parent_league_id, nullptr, preset.sub_leagues, preset.sub_league_count,
                                   preset.start_month, preset.start_day, preset.start_weekday, preset.games,
                                   preset.inter_league, preset.balanced, true, -1, preset.split_season,
                                   preset.equivalency_add, nullptr};
    return create_league_preset(database, general);
}

LEAGUE *create_league_preset(DATABASE *database, const LEAGUE_PRESET &preset)
{
    // Nothing is made or added before this test, so a failed call leaves the world unchanged.
    if (!database || !database->world)
        return nullptr;
    WORLD &world = *database->world;
    auto made = std::make_unique<LEAGUE>();
    LEAGUE *league = made.get();
    league->world = &world;
    league->name.set(preset.name);
    league->abbr.set(preset.abbr);
    league->league_level = preset.level;
    if (preset.parent_league_id > 0) {
        league->stats_detail = 1;
        league->parent_league_id = preset.parent_league_id;
        clear_rules_block(league);
        // As a new world's minor leagues: the engine keeps a minor league of
        // a fictional parent to its level's totals.
        const LEAGUE *parent = world.get_league(preset.parent_league_id);
        // A parent absent from the world counts the same as one that is not historical.
        league->auto_control_engine_totals = (!parent || !parent->historical_league) && league->fed_league_id == 0;
    }
    league->league_id = preset.league_id;
    league->career_record_book.league_id = preset.league_id;
    // A nation the world lacks gives 0 here and so no team a city; not reported.
    league->nation_id = preset.nation ? world.get_nation_id_by_name(preset.nation) : world.get_usa_nation_id();
    build_preset_structure(database, league, preset.sub_leagues, preset.sub_league_count);

    int16_t year = get_preset_start_year(*database);
    league->set_default_modifiers();
    league->set_season_dates(year);
    // A league whose parent league is not in the world takes the factors of
    // a league without parent.
    league->set_ml_equivalencies(world);
    // Must follow set_ml_equivalencies, whose result it shifts: with 0.01, a factor of 0.50
    // becomes 0.51.
    if (preset.equivalency_add != 0.0) {
        for (double *factor : {&league->ml_equivalencies_avg, &league->ml_equivalencies_hr,
                               &league->ml_equivalencies_eb, &league->ml_equivalencies_bb,
                               &league->ml_equivalencies_k, &league->ml_equivalencies_hp})
            *factor += preset.equivalency_add;
    }
    // Ownership passes to the world here; league still points at the same object and is used to
    // the end.
    world.leagues.add(std::move(made));
    CALENDAR_DATE &preferred = league->preferred_start_date;
    preferred.month = static_cast<int8_t>(preset.start_month);
    preferred.year = year;
    // A start day the month lacks is stored as 0: day 31 in April, which has 30 days, becomes 0.
    bool day_exists = get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(preset.start_month)) >= preset.start_day;
    preferred.day = static_cast<int8_t>(day_exists ? preset.start_day : 0);
    league->rules_schedule_auto_adjust_dates = 1;
    league->rules_schedule_preferred_start_day = preset.start_weekday;
    league->rules_schedule_force_start_day = 1;
    league->create_spring_training_event();
    league->rules_schedule_games_per_team = preset.games;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_inter_league = preset.inter_league;
    league->rules_schedule_balanced = preset.balanced;
    if (preset.minor_league_settings) {
        // Level 2 gives 8 * 1500 = 12000, level 3 gives 10500.
        league->rules_average_attendance = (10 - preset.level) * 1500;
        league->rules_disabled_list_length = 7;
        league->postseason_roster_rules = 0;
    }
    // The derived mode counts divisions, so the structure must be built by now; the mode in turn
    // is set before the rounds are.
    league->play_off_mode =
        preset.play_off_mode >= 0 ? static_cast<uint16_t>(preset.play_off_mode) : get_preset_play_off_mode(*league);
    league->setup_playoff_rounds();
    // Runs this late so that a preset's own rules replace the general values set above.
    if (preset.own_settings)
        preset.own_settings(league, year);
    if (preset.split_season)
        league->split_season = 1;
    return league;
}

// The parts go in as month, year, day: 12, year, 30 means 30 December at midnight.
void set_preset_date(CALENDAR_DATE *date, int month, int year, int day)
{
    date->set_date_time(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day), 0, 0, 0);
}

// A negative start year becomes 0. The caller must already know that world is not null.
int16_t get_preset_start_year(const DATABASE &database)
{
    auto year = static_cast<int16_t>(database.world->start_year);
    return year < 0 ? int16_t{0} : year;
}

// Judges by the divisions of the first sub-league: three or five give 1, two give 0, and a single
// one gives 1 if the league has one sub-league but 0 if it has two. A league without sub-leagues
// gets 0.
uint16_t get_preset_play_off_mode(const LEAGUE &league)
{
    const SUB_LEAGUE *first = league.get_sub_league(0);
    int32_t divisions = first ? first->division_count() : 0;
    if ((divisions % 2 == 1 && divisions >= 3) || (league.sub_league_count() == 1 && divisions == 1))
        return 1;
    return 0;
}
