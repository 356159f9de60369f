// league_averages.cpp - the league batting of the import year from the era
// statistics file, as the 550-at-bat average the ratings are measured
// against and, for the league structure step, as the league's totals.
#include "history_import/historical_importer_base.h"

#include <memory>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/text_file.h"
#include "setup/historical/era_data.h"
#include "setup/historical/era_files.h"
#include "utilities/game_random.h"
#include "utilities/text_routines.h"

namespace {

// Stands in for a season the file does not hold.
constexpr const char *BUILT_IN_SEASON_LINE = "2005,166335,43991,8863,888,5160,15207,1802,30644,";
constexpr int32_t AVERAGE_AT_BATS = 550;
constexpr int32_t ERA_CORRECTION_BEFORE = 1950;

// The season's counts scaled to 550 at-bats.
void scale_season_line(const CSV_FIELD_LIST *line, BATTING_STATS *totals)
{
    const double factor = static_cast<double>(AVERAGE_AT_BATS) / era_int(line, 1);
    *totals = BATTING_STATS();
    totals->ab = AVERAGE_AT_BATS;
    totals->h = round_to_int(era_int(line, 2) * factor);
    totals->d = round_to_int(era_int(line, 3) * factor);
    totals->t = round_to_int(era_int(line, 4) * factor);
    totals->hr = round_to_int(era_int(line, 5) * factor);
    totals->bb = round_to_int(era_int(line, 6) * factor);
    totals->hp = round_to_int(era_int(line, 7) * factor);
    totals->k = round_to_int(era_int(line, 8) * factor);
    totals->pa = totals->ab + totals->bb + totals->hp;
}

// A line without at-bats, or whose at-bats are all home runs and
// strikeouts, gives no average and no balls in play.
bool is_usable_season_line(const CSV_FIELD_LIST *line)
{
    if (era_int(line, 1) <= 0 || era_int(line, 1) == era_int(line, 5) + era_int(line, 8))
        return false;
    BATTING_STATS scaled;
    scale_season_line(line, &scaled);
    return scaled.ab - scaled.hr - scaled.k != 0;
}

}   // namespace

void HISTORICAL_IMPORTER_BASE::import_league_averages(bool set_league_totals)
{
    const std::string tag = std::string(importer_name()) + "::import_league_averages";
    TEXT_FILE file;
    if (!open_era_file(ERA_STATS_FILE, TEXT_FILE_READ, tag.c_str(), &file))
        return;
    const int32_t year = import_year();
    std::unique_ptr<CSV_FIELD_LIST> season;
    while (std::unique_ptr<CSV_FIELD_LIST> line = read_era_line(&file, ERA_LINE_LIMIT)) {
        if (era_int(line.get(), 0) == year && is_usable_season_line(line.get())) {
            season = std::move(line);
            break;
        }
    }
    if (!season) {
        VOND_STRING built_in(BUILT_IN_SEASON_LINE);
        season = make_csv_field_list(&built_in);
    }
    scale_season_line(season.get(), &batting_totals);

    LEAGUE *league = set_league_totals && database->world
                         ? database->world->get_league(database->historical_import_league_id)
                         : nullptr;
    if (league) {
        set_league_totals_from_era_line(league, season.get());
        league->league_totals_babip = static_cast<double>(batting_totals.h - batting_totals.hr)
                                      / (batting_totals.ab - batting_totals.hr - batting_totals.k);
        const double fielding = era_double(season.get(), 18);
        if (year < ERA_CORRECTION_BEFORE && fielding > 0) {
            const double modern_errors = 1.0 - 0.975;
            league->league_errors_modifier = league->league_errors_modifier * (1.0 - fielding) / modern_errors;
        }
    }
    file.close();
}
