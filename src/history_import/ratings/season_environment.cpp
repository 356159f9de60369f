// season_environment.cpp - each season's league batting totals from the
// team rows of a historical database, built once per folder.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "history_import/historical_importer_base.h"
#include "history_import/ratings/rate_sets.h"
#include "model/world/database.h"

namespace {

// Teams.csv columns of the counts summed.
constexpr int TEAM_AB = 15, TEAM_H = 16, TEAM_2B = 17, TEAM_3B = 18, TEAM_HR = 19, TEAM_BB = 20, TEAM_SO = 21,
              TEAM_HBP = 24;

std::mutex environments_mutex;
std::map<std::string, std::unique_ptr<SEASON_ENVIRONMENT>> environments;

} // namespace

const SEASON_ENVIRONMENT &HISTORICAL_IMPORTER_BASE::season_environment()
{
    const std::string folder = database ? database->historical_folder : std::string();
    {
        std::lock_guard<std::mutex> lock(environments_mutex);
        if (auto found = environments.find(folder); found != environments.end())
            return *found->second;
    }
    auto environment = std::make_unique<SEASON_ENVIRONMENT>();
    bool any_row = false;
    scan_rows(KIND_TEAMS, [&](const ROW_FIELDS &row, ROW_KEEPER &) {
        SEASON_TOTALS team;
        team.ab = row.number(TEAM_AB);
        team.h = row.number(TEAM_H);
        team.d = row.number(TEAM_2B);
        team.t = row.number(TEAM_3B);
        team.hr = row.number(TEAM_HR);
        team.bb = row.number(TEAM_BB);
        team.k = row.number(TEAM_SO);
        team.hbp = row.number(TEAM_HBP);
        environment->add_team_season(row.number(0), team);
        any_row = true;
    });
    // Without team rows (none readable, or the packed file not read yet)
    // only the fixed seasons have totals, and nothing is kept.
    static const SEASON_ENVIRONMENT fixed_seasons;
    if (!any_row)
        return fixed_seasons;
    std::lock_guard<std::mutex> lock(environments_mutex);
    auto &kept = environments[folder];
    if (!kept)
        kept = std::move(environment);
    return *kept;
}
