// history_import_rates.cpp - the defaults of the import's rate routines: no
// rate set, lines and fielding ratings left as they are.
#include "model/links/history_import.h"
#include "model/links/link_choice.h"

namespace {

// Returns false without writing to the rates, so a caller has to test the result before it reads
// them.
bool no_batting_rates(const BATTING_STATS &, const BATTING_STATS &, int, BATTING_RATES *) { return false; }
bool no_pitching_rates(const PITCHING_STATS &, const BATTING_STATS &, int, PITCHING_RATES *) { return false; }
void keep_batting_line(BATTING_STATS *) {}
void keep_pitching_line(PITCHING_STATS *) {}
void keep_fielding_ratings(PLAYER *, int32_t, int, bool, FIELDING_STATS *) {}

// Filled by position in the member order of the struct. The batting and pitching routines take
// different types, so swapping a pair does not compile.
constexpr HISTORY_IMPORT_RATES_LINK DEFAULT_HISTORY_IMPORT_RATES_LINK = {
    no_batting_rates, no_pitching_rates, keep_batting_line, keep_pitching_line, keep_fielding_ratings};

} // namespace

// Copied from a constexpr object, so the link is already filled before any start-up code with
// run-time initialisation could call through it.
HISTORY_IMPORT_RATES_LINK history_import_rates_link = DEFAULT_HISTORY_IMPORT_RATES_LINK;

void install_history_import_rates_link(const HISTORY_IMPORT_RATES_LINK *link)
{
    if (!link) {
        reset_history_import_rates_link();
        return;
    }
    // A reference, not a copy: each assignment below changes the live link at once.
    HISTORY_IMPORT_RATES_LINK &l = history_import_rates_link;
    // Chosen member by member. A link that sets only this routine leaves the other four at their
    // defaults, whatever an earlier install had put there.
    l.compute_batting_rates_from_stats =
        installed_or(link->compute_batting_rates_from_stats,
                     DEFAULT_HISTORY_IMPORT_RATES_LINK.compute_batting_rates_from_stats);
    l.compute_pitching_rates_from_stats =
        installed_or(link->compute_pitching_rates_from_stats,
                     DEFAULT_HISTORY_IMPORT_RATES_LINK.compute_pitching_rates_from_stats);
    l.normalise_batting_line =
        installed_or(link->normalise_batting_line, DEFAULT_HISTORY_IMPORT_RATES_LINK.normalise_batting_line);
    l.normalise_pitching_line =
        installed_or(link->normalise_pitching_line, DEFAULT_HISTORY_IMPORT_RATES_LINK.normalise_pitching_line);
    l.compute_fielding_ratings_from_stats =
        installed_or(link->compute_fielding_ratings_from_stats,
                     DEFAULT_HISTORY_IMPORT_RATES_LINK.compute_fielding_ratings_from_stats);
}

void reset_history_import_rates_link()
{
    // Copies the whole struct, so a member added later is reset without a change here, while the
    // install function needs a line of its own for it.
    history_import_rates_link = DEFAULT_HISTORY_IMPORT_RATES_LINK;
}
