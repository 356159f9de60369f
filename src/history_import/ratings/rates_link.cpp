// rates_link.cpp - the import's rate sets, era translations and fielding
// ratings as the league's yearly recalculation asks for them. The seasons'
// environment comes from the league's historical database folder.
#include "history_import/ratings/rates_link.h"

#include "app/app_state.h"
#include "history_import/historical_folder_scope.h"
#include "history_import/historical_importer_base.h"
#include "history_import/importer_choice.h"
#include "history_import/ratings/fielding_ratings.h"
#include "history_import/ratings/rate_sets.h"
#include "model/leagues/league.h"
#include "model/links/history_import.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/rates.h"
#include "model/world/database.h"

namespace {

// The environment of the database the line's league was imported from.
const SEASON_ENVIRONMENT &environment_of_league(int32_t league_id)
{
    // Handed out by reference, so it has to outlive the call. It holds just the fixed rows, so a
    // line of 1920, for example, finds no row and stays unscaled.
    static const SEASON_ENVIRONMENT fixed_seasons;
    DATABASE *database = app_state.database;
    // A line with league id 0 is looked up under the current league.
    const LEAGUE *league = database ? database->get_league(league_id ? league_id : app_state.current_league_id) : nullptr;
    if (!league || league->historical_import_path.is_empty())
        return fixed_seasons;
    const HISTORICAL_FOLDER_SCOPE scope(database, league->historical_import_path.c_str());
    std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(database);
    // Has to come before season_environment(), which sums the team rows; with none read it falls
    // back to the fixed seasons and keeps nothing for the next call.
    importer->read_database_for_environment();
    // The reference outlives the importer destroyed here: it points into a map with static
    // lifetime or at a static object.
    return importer->season_environment();
}

// The sample class's target: the database's hitter and pitcher thresholds.
int batting_target(int sample_class)
{
    const DATABASE *database = app_state.database;
    if (!database || sample_class == SAMPLE_FULL)
        return 550;
    // The same targets as SEASON_RATER::batting_rates: a weaken threshold of 100 at-bats gives
    // 300, an adjust threshold is its own target.
    return sample_class == SAMPLE_WEAKEN ? 3 * database->historical_weaken_hitters_ab
                                         : database->historical_adjust_hitters_ab;
}

int pitching_target(int sample_class)
{
    const DATABASE *database = app_state.database;
    if (!database || sample_class == SAMPLE_FULL)
        return 550;
    // Innings thresholds become at-bat targets: 30 innings give 240 when weakened, 60 give 300
    // when adjusted. The fourfold starter scale of SEASON_RATER::pitching_rates isn't applied
    // here.
    return sample_class == SAMPLE_WEAKEN ? 8 * database->historical_weaken_pitchers_ip
                                         : 5 * database->historical_adjust_pitchers_ip;
}

bool batting_rates(const BATTING_STATS &line, const BATTING_STATS &totals, int sample_class, BATTING_RATES *rates)
{
    build_batting_rate_set(sample_class, batting_target(sample_class), false, line, totals, rates);
    compute_rate_babip(rates);
    return true;
}

bool pitching_rates(const PITCHING_STATS &line, const BATTING_STATS &totals, int sample_class, PITCHING_RATES *rates)
{
    *rates = PITCHING_RATES();
    // The set is cleared first, so nothing of the caller's earlier values remains in it.
    build_pitching_rate_set(sample_class, pitching_target(sample_class), line, totals, rates, false);
    return true;
}

void normalise_batting(BATTING_STATS *line)
{
    translate_batting_line_to_modern_era(environment_of_league(line->league_id), line, line->year);
}

void normalise_pitching(PITCHING_STATS *line)
{
    translate_pitching_line_to_modern_era(environment_of_league(line->league_id), line, line->year);
}

} // namespace

void install_history_import_rates()
{
    // Static because its address is handed over. The entries are positional, so their order has to
    // follow the fields of the link.
    static const HISTORY_IMPORT_RATES_LINK link = {batting_rates, pitching_rates, normalise_batting,
                                                   normalise_pitching, compute_fielding_ratings_from_stats};
    install_history_import_rates_link(&link);
}
