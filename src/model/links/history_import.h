// history_import.h - what the league's ratings-from-statistics run asks of
// the historical database import: rate sets from summed lines, lines
// normalised to their year, and fielding ratings from fielding lines. The
// import installs its functions at start-up; until then no rate set is
// given, so a player keeps his ratings as one without lines does.
#pragma once

#include <cstdint>

class BATTING_STATS;
class FIELDING_STATS;
class LEAGUE;
class PITCHING_STATS;
class PLAYER;
struct BATTING_RATES;
struct PITCHING_RATES;

struct HISTORY_IMPORT_RATES_LINK {
    // The summed line blended with the league totals by sample class (0
    // full, 1 partial, 2 small); false when no rate set is given.
    bool (*compute_batting_rates_from_stats)(const BATTING_STATS &line, const BATTING_STATS &totals,
                                             int sample_class, BATTING_RATES *rates);
    bool (*compute_pitching_rates_from_stats)(const PITCHING_STATS &line, const BATTING_STATS &totals,
                                              int sample_class, PITCHING_RATES *rates);
    // The line normalised to the league totals of its year, in place.
    void (*normalise_batting_line)(BATTING_STATS *line);
    void (*normalise_pitching_line)(PITCHING_STATS *line);
    void (*compute_fielding_ratings_from_stats)(PLAYER *player, int32_t year, int basis, bool neutralized,
                                                FIELDING_STATS *position_totals);   // gets default percentages
};

extern HISTORY_IMPORT_RATES_LINK history_import_rates_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_history_import_rates_link(const HISTORY_IMPORT_RATES_LINK *link);
void reset_history_import_rates_link();
