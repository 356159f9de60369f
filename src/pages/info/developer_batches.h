// developer_batches.h - the database page's long developer runs: the help
// manual joined into one file, the default modifiers of a clean season and
// the model-league scripts of every historical season.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class FOLDER;

constexpr const char *MANUAL_TOC_FILE = "toc.csv";
constexpr const char *MANUAL_FILE = "manual.html";

// manual.html in manual_folder from its toc.csv: each used line's heading,
// then its help template of templates_folder cleaned of its own heading,
// footer and help links. A missing manual folder or toc.csv writes nothing
// (false, the path logged); a missing template writes its heading with an
// empty text.
bool build_help_manual(const FOLDER &templates_folder, const FOLDER &manual_folder);
// The same on the game's folders: $MYCUSTDATA/help/templates, and
// manual/tools/pdf beside $MYCUSTDATA.
bool build_help_manual();

// The active manager made commissioner, a season without scouting,
// coaching, injuries, morale, development, trades and drafts simulated to
// the playoffs, then the first league's total modifiers adjusted and
// written. The progress dialog shows the date; there is no cancel.
void create_default_modifiers(DATABASE &database);

// One historical season into the database's world (the database's
// historical_season says which); first_run reads the packed database.
class HISTORICAL_SEASON_SOURCE {
public:
    virtual ~HISTORICAL_SEASON_SOURCE() = default;
    virtual bool import_season(DATABASE &database, bool first_run) = 0;
};

constexpr int32_t FIRST_HISTORICAL_BATCH_YEAR = 1871, LAST_HISTORICAL_BATCH_YEAR = 2008;

// For every year: the world emptied of teams and leagues, the season
// imported and its model-league script written (the first year starting
// the file). The database is left with the last season's league.
void run_historical_batch(DATABASE &database, HISTORICAL_SEASON_SOURCE &source);
// With the packed historical database's importer.
void run_historical_batch(DATABASE &database);
