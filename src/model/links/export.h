// export.h - what the league model calls of the data export subsystem. It
// installs its functions at start-up; until then the defaults do nothing
// and report success.
#pragma once

class DATABASE;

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
