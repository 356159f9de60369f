// export.h - what the league model calls of the data export subsystem. It
// installs its functions at start-up; until then the defaults do nothing
// and report success.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;

// --- Report style sheets ---
struct EXPORT_STYLES_LINK {
    // Copies the report style chosen in the settings (read by the export
    // side) into the league's html folder as "styles.css" with its
    // background picture. Default: nothing copied, true.
    bool (*install_report_styles)(DATABASE *database);
};

extern EXPORT_STYLES_LINK export_styles_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_export_styles_link(const EXPORT_STYLES_LINK *link);
void reset_export_styles_link();

// --- The automatic dumps of the day step ---
// kind 1: the yearly dumps, 0: the monthly ones, of the month and year
// given (the month and year that just ended). Default: nothing dumped.
struct EXPORT_DUMPS_LINK {
    void (*run_automatic_dumps)(int32_t kind, int32_t month, int32_t year);
};

extern EXPORT_DUMPS_LINK export_dumps_link;

// A null member keeps its default; null puts every default back.
void install_export_dumps_link(const EXPORT_DUMPS_LINK *link);

// --- Uniform numbers of historical leagues ---
struct EXPORT_ROSTERS_LINK {
    // Sets the uniform numbers of the league's players from UniNumbers.csv
    // of its historical import folder, for its season. Default: none set.
    void (*import_uniform_numbers)(LEAGUE *league);
};

extern EXPORT_ROSTERS_LINK export_rosters_link;

// A null member keeps its default; null puts every default back.
void install_export_rosters_link(const EXPORT_ROSTERS_LINK *link);
