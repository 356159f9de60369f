// season_league.h - a whole league built in a fresh world from a fixed seed
// through the game's own operations, and its regular season played day by
// day through the day's game gates. The season bench plays thirty teams and
// 162 games; the season tests a small league and a few weeks.
//
// The built league: nations and cities from the shipped world file, one
// major league at the default totals with two sub-leagues (the first with
// the designated hitter) of equal divisions, a default park per team,
// 26-man rosters from create_player through fill_roster, the default staff,
// the computer's pitching staff and lineups, and the shipped schedule that
// suits the league's shape, else one from the schedule generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "utilities/game_random.h"

struct SEASON_LEAGUE_SHAPE {
    int sub_leagues = 2;
    int divisions_per_sub_league = 3;
    int teams_per_division = 5;
    int32_t games_per_team = 162;
    uint32_t seed = 2026;
    // The sub-leagues meet one another, as the major leagues' do. A shipped
    // schedule is picked by this flag among the league's shape, and only
    // such a schedule has two 15-team sub-leagues play 162 games: the
    // schedule generator keeps each sub-league apart and rests one team of
    // an odd number every series.
    bool inter_league = true;
};

// One team's record of the season so far.
struct SEASON_RECORD {
    int32_t team_id = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t runs_for = 0;
    int32_t runs_against = 0;
};

class SEASON_LEAGUE {
public:
    static constexpr int32_t LEAGUE_ID = 1;
    static constexpr int32_t SEASON = 2026;
    static constexpr int ROSTER_SIZE = 26;

    explicit SEASON_LEAGUE(const SEASON_LEAGUE_SHAPE &league_shape, const char *folder_name = "Season.lg")
        : shape(league_shape), database(folder_name)
    {
        app_state.database = &database;
        database.world = std::make_unique<WORLD>(&database);
        set_game_random_seed(shape.seed);
        imported_world = import_from_xml(database.world.get());
        database.load_names_from_text_files();
        opening_day.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(SEASON), CALENDAR_DAY(2));
        database.world->current_date = opening_day;
        add_league();
        for (int32_t team_id : team_ids)
            fill_team(*database.get_team(team_id));
        // As on opening day: the league's average ratings of its players.
        league().compute_average_ratings();
        // A shipped schedule that suits the league's shape is taken as it
        // stands; otherwise the schedule generator makes one.
        scheduled = database.world->generate_schedule(LEAGUE_ID, shape.games_per_team, opening_day, 3,
                                                      league().rules_schedule_balanced != 0,
                                                      league().rules_schedule_inter_league != 0, GT_REGULAR, false);
        // As a new league has, and as a load would make without one: the
        // local user's manager, managing no team.
        database.add_manager_from_local_user();
        database.select_current_league_and_team();
        // The names' standing entries ("Unknown" among them), as a load
        // links them.
        database.link_person_names();
    }
    ~SEASON_LEAGUE() { app_state.database = nullptr; }
    SEASON_LEAGUE(const SEASON_LEAGUE &) = delete;
    SEASON_LEAGUE &operator=(const SEASON_LEAGUE &) = delete;

    WORLD &world() { return *database.world; }
    LEAGUE &league() { return *database.world->get_league(LEAGUE_ID); }

    // One day: the day's games through the game gate, then the part of the
    // day step the games depend on (the pitchers' fatigue window moves on).
    // The day step's other passes are not run. The number of games played.
    int32_t play_day()
    {
        const int32_t before = games_played();
        world().sim_remaining_games_of_day(false);
        for (PLAYER *player : database.active_players) {
            // Today's pitches are the last day of the window until it moves.
            pitches_thrown += player->fatigue_pitches[FATIGUE_DAYS - 1];
            player->shift_fatigue_window();
        }
        world().current_date.add_days(1);
        return games_played() - before;
    }

    // Days until the regular season's last scheduled game is played, or
    // the given number of days; the days played.
    int play_season(int max_days = -1)
    {
        const CALENDAR_DATE last = last_game_date();
        int days = 0;
        while ((max_days < 0 || days < max_days) && open_games() > 0 && !last.is_before(world().current_date)) {
            play_day();
            ++days;
        }
        return days;
    }

    CALENDAR_DATE last_game_date() const
    {
        CALENDAR_DATE last = opening_day;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = database.world->schedule.get(i);
            CALENDAR_DATE date;
            date.set_date(CALENDAR_MONTH(game->month), CALENDAR_YEAR(game->year), CALENDAR_DAY(game->day));
            if (last.is_before(date))
                last = date;
        }
        return last;
    }

    int32_t games_played() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i)
            count += database.world->schedule.get(i)->played ? 1 : 0;
        return count;
    }

    int32_t open_games() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = database.world->schedule.get(i);
            count += !game->played && !game->deleted ? 1 : 0;
        }
        return count;
    }

    // The standings as posted to the teams (wins and losses), with the
    // runs from the played games' scores; the best first.
    std::vector<SEASON_RECORD> records() const
    {
        std::vector<SEASON_RECORD> table = score_records();
        for (SEASON_RECORD &record : table)
            if (const TEAM *team = database.get_team(record.team_id)) {
                record.wins = team->w;
                record.losses = team->l;
            }
        std::stable_sort(table.begin(), table.end(), [](const SEASON_RECORD &a, const SEASON_RECORD &b) {
            return a.wins - a.losses > b.wins - b.losses;
        });
        return table;
    }

    // The records as the played games' scores give them, in team order.
    std::vector<SEASON_RECORD> score_records() const
    {
        std::vector<SEASON_RECORD> table;
        for (int32_t team_id : team_ids)
            table.push_back(SEASON_RECORD{team_id});
        auto entry = [&](int32_t team_id) -> SEASON_RECORD * {
            for (SEASON_RECORD &record : table)
                if (record.team_id == team_id)
                    return &record;
            return nullptr;
        };
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = database.world->schedule.get(i);
            if (!game->played)
                continue;
            SEASON_RECORD *away = entry(game->away_team);
            SEASON_RECORD *home = entry(game->home_team);
            if (!away || !home)
                continue;
            away->runs_for += game->runs0;
            away->runs_against += game->runs1;
            home->runs_for += game->runs1;
            home->runs_against += game->runs0;
            if (game->runs0 == game->runs1)
                continue;
            SEASON_RECORD *winner = game->runs0 > game->runs1 ? away : home;
            SEASON_RECORD *loser = winner == away ? home : away;
            ++winner->wins;
            ++loser->losses;
        }
        return table;
    }

    // The season's league figures.
    struct TOTALS {
        int64_t games = 0;
        int64_t extra_inning_games = 0;
        int64_t runs = 0;
        double avg = 0, obp = 0, slg = 0, babip = 0, k_pa = 0, bb_pa = 0, hr_ab = 0;
        double runs_per_team_game = 0;
        double extra_inning_share = 0;
        int64_t plate_appearances = 0;
    };

    // The major level's default totals as the same figures: what a season
    // should come near (no target for runs or extra innings).
    static TOTALS targets()
    {
        const LEAGUE_DEFAULT_TOTALS &t = default_league_totals(LEAGUE_LEVEL_MAJOR);
        const double ab = t.at_bats, h = t.hits, hr = t.home_runs, k = t.strikeouts, bb = t.walks, hp = t.hit_by_pitch;
        const double pa = t.plate_appearances();
        TOTALS result;
        result.avg = h / ab;
        result.obp = (h + bb + hp) / pa;
        result.slg = (h + t.doubles + 2.0 * t.triples + 3.0 * hr) / ab;
        result.babip = t.babip();
        result.k_pa = k / pa;
        result.bb_pa = bb / pa;
        result.hr_ab = hr / ab;
        return result;
    }

    TOTALS totals() const
    {
        TOTALS result;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = database.world->schedule.get(i);
            if (!game->played)
                continue;
            ++result.games;
            result.runs += game->runs0 + game->runs1;
            result.extra_inning_games += game->innings > 9 ? 1 : 0;
        }
        const BATTING_STATS &line = database.world->get_league(LEAGUE_ID)->league_batting_stats[0];
        const double ab = line.ab, h = line.h, bb = line.bb, hp = line.hp, sf = line.sf, k = line.k, hr = line.hr;
        const double pa = std::max(1.0, static_cast<double>(line.pa));
        result.plate_appearances = line.pa;
        result.avg = ab > 0 ? h / ab : 0;
        result.obp = (h + bb + hp) / std::max(1.0, ab + bb + hp + sf);
        result.slg = ab > 0 ? (h + line.d + 2.0 * line.t + 3.0 * hr) / ab : 0;
        result.babip = (h - hr) / std::max(1.0, ab - hr - k + sf);
        result.k_pa = k / pa;
        result.bb_pa = bb / pa;
        result.hr_ab = ab > 0 ? hr / ab : 0;
        if (result.games > 0) {
            result.runs_per_team_game = static_cast<double>(result.runs) / (2.0 * result.games);
            result.extra_inning_share = static_cast<double>(result.extra_inning_games) / result.games;
        }
        return result;
    }

    // Standings, totals and the first and last played games' line scores,
    // as text.
    std::string summary() const
    {
        std::string text;
        char line[200];
        std::snprintf(line, sizeof line, "games played %d\n", games_played());
        text += line;
        for (const SEASON_RECORD &record : records()) {
            const TEAM *team = database.get_team(record.team_id);
            std::snprintf(line, sizeof line, "%-4s %3d-%-3d runs %4d-%-4d\n", team ? team->abbr.c_str() : "?",
                          record.wins, record.losses, record.runs_for, record.runs_against);
            text += line;
        }
        const TOTALS figures = totals();
        std::snprintf(line, sizeof line,
                      "AVG %.3f OBP %.3f SLG %.3f BABIP %.3f K/PA %.3f BB/PA %.3f HR/AB %.3f runs/team-game %.2f "
                      "extra innings %.3f\n",
                      figures.avg, figures.obp, figures.slg, figures.babip, figures.k_pa, figures.bb_pa, figures.hr_ab,
                      figures.runs_per_team_game, figures.extra_inning_share);
        text += line;
        const SCHEDULED_GAME *first = nullptr;
        const SCHEDULED_GAME *last = nullptr;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = database.world->schedule.get(i);
            if (!game->played)
                continue;
            if (!first || before(*game, *first))
                first = game;
            if (!last || !before(*game, *last))
                last = game;
        }
        for (const SCHEDULED_GAME *game : {first, last})
            if (game)
                text += line_score(*game);
        return text;
    }

    // The league's folder made (as a new league's is, with the installed
    // injury tables) and the league saved through the save transaction.
    bool save()
    {
        if (!make_folder())
            return false;
        database.initialized = 1;
        return database.save_database(false);
    }

    // The league's folder, where its games also write their logs and
    // replays; false when it could not be made.
    bool make_folder()
    {
        if (!database.league_folder) {
            if (!database.set_up_league_folders())
                return false;
            FOLDER installed;
            installed.set("$APPDATA");
            installed.enter_subfolder("database");
            for (const char *name : {"injuries.txt", "off_field_injuries.txt"}) {
                std::error_code error;
                std::filesystem::copy_file(installed.native_path(name), database.league_folder->native_path(name),
                                           std::filesystem::copy_options::overwrite_existing, error);
            }
        }
        return true;
    }

    SEASON_LEAGUE_SHAPE shape;
    DATABASE database;
    CALENDAR_DATE opening_day;
    std::vector<int32_t> team_ids;
    int64_t pitches_thrown = 0;   // over the days played
    bool imported_world = false;
    bool scheduled = false;

private:
    static bool before(const SCHEDULED_GAME &a, const SCHEDULED_GAME &b)
    {
        const int32_t ka = (a.year * 13 + a.month) * 32 + a.day;
        const int32_t kb = (b.year * 13 + b.month) * 32 + b.day;
        return ka != kb ? ka < kb : a.time < b.time;
    }

    std::string line_score(const SCHEDULED_GAME &game) const
    {
        std::string text;
        char line[64];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d game %d\n", game.year, game.month, game.day, game.game_id);
        text += line;
        const int innings = std::min<int>(game.innings, SCHEDULED_GAME_INNINGS);
        for (int side = 0; side < SCHEDULED_GAME_SIDES; ++side) {
            const TEAM *team = database.get_team(side == 0 ? game.away_team : game.home_team);
            text += team ? team->abbr.c_str() : "?";
            for (int inning = 0; inning < innings; ++inning) {
                std::snprintf(line, sizeof line, " %d", game.inning_runs[side][inning]);
                text += line;
            }
            std::snprintf(line, sizeof line, " - %d\n", side == 0 ? game.runs0 : game.runs1);
            text += line;
        }
        return text;
    }

    void add_league()
    {
        auto added = std::make_unique<LEAGUE>();
        added->league_id = LEAGUE_ID;
        added->world = database.world.get();
        added->name.set("Season League");
        added->abbr.set("SL");
        added->nation_id = database.world->get_usa_nation_id();
        added->season_year = SEASON;
        added->league_level = LEAGUE_LEVEL_MAJOR;
        added->league_state = LEAGUE_STATE_REGULAR_SEASON;
        added->rules_schedule_games_per_team = static_cast<int16_t>(shape.games_per_team);
        added->rules_schedule_inter_league = shape.inter_league ? 1 : 0;
        added->rules_active_roster_limit = ROSTER_SIZE;
        added->start_date = opening_day;
        added->stats_detail = 1;   // plate appearances are not kept
        const LEAGUE_DEFAULT_TOTALS &defaults = default_league_totals(LEAGUE_LEVEL_MAJOR);
        added->league_totals_ab = defaults.at_bats;
        added->league_totals_h = defaults.hits;
        added->league_totals_d = defaults.doubles;
        added->league_totals_t = defaults.triples;
        added->league_totals_hr = defaults.home_runs;
        added->league_totals_bb = defaults.walks;
        added->league_totals_hp = defaults.hit_by_pitch;
        added->league_totals_k = defaults.strikeouts;
        added->league_totals_pa = defaults.plate_appearances();
        added->league_totals_babip = defaults.babip();
        LEAGUE *league_record = added.get();
        database.world->leagues.add(std::move(added));

        int number = 0;
        for (int s = 0; s < shape.sub_leagues; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            sub_league->designated_hitter = s == 0 ? 1 : 0;
            for (int d = 0; d < shape.divisions_per_sub_league; ++d) {
                auto division = std::make_unique<DIVISION>();
                for (int t = 0; t < shape.teams_per_division; ++t) {
                    ++number;
                    char abbr[16];
                    char name[32];
                    std::snprintf(abbr, sizeof abbr, "T%02d", number);
                    std::snprintf(name, sizeof name, "Team %d", number);
                    auto team = std::make_unique<TEAM>(name, abbr, "Club");
                    team->league_id = LEAGUE_ID;
                    team->nation_id = database.world->get_usa_nation_id();
                    team->sub_league_id = s;
                    team->level = LEAGUE_LEVEL_MAJOR;
                    TEAM *kept = team.get();
                    database.add_team(std::move(team));
                    division->add_team_id(kept->team_id);
                    team_ids.push_back(kept->team_id);
                }
                sub_league->divisions.add(std::move(division));
            }
            league_record->sub_leagues.add(std::move(sub_league));
        }
    }

    void fill_team(TEAM &team)
    {
        auto park = std::make_unique<PARK>();
        PARK *kept = park.get();
        database.add_park(std::move(park));
        kept->create_default_park(team.team_id, &database);
        // The weather table is not loaded yet, so a park takes its climate
        // from nothing; a temperate one keeps the load from drawing it anew
        // (a park without an August temperature gets its weather at load).
        constexpr int16_t TEMPERATURES[PARK_MONTHS] = {38, 42, 50, 60, 70, 79, 84, 82, 75, 63, 52, 42};
        constexpr int16_t RAIN[PARK_MONTHS] = {8, 8, 9, 9, 10, 9, 8, 8, 8, 7, 8, 8};
        for (int month = 0; month < PARK_MONTHS; ++month) {
            kept->temperature[month] = TEMPERATURES[month];
            kept->rain[month] = RAIN[month];
        }
        team.park_id = database.parks.count();
        team.fill_roster();
        team.create_default_staff(true);
        team.get_roster();
        // The computer's roster moves (who of the signed players is
        // active) are not built yet: the 26 signed players are the active
        // roster.
        int active = 0;
        for (int32_t i = 0; i < team.players.count() && active < ROSTER_SIZE; ++i) {
            PLAYER *player = team.players.get_as<PLAYER>(i);
            player->compute_values();
            team.active_roster[active++] = player->player_id;
        }
        team.get_active_roster(false);
        team.set_auto_pitching_staff();
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            team.compute_best_lineup(kind, false, nullptr, nullptr);
        team.build_lineups();
        // The team's lineups without the designated hitter leave the
        // pitcher's spot empty; the game's lineup builder (a stand-in until
        // the game rosters land) looks for it by position 1.
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            for (LINEUP_SPOT &spot : team.lineups[kind])
                if (spot.player_id == 0 && spot.position == 0)
                    spot.position = 1;
    }
};
