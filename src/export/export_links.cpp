// export_links.cpp - the export subsystem's link members.
#include "export/export_links.h"

#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "export/dump/automatic_dumps.h"
#include "export/maintenance/league_files.h"
#include "export/maintenance/roster_files.h"
#include "model/links/export.h"

namespace {

// The report style is the one of the skin chosen in the preferences.
bool install_chosen_report_styles(DATABASE *database)
{
    const std::string style = app_state.config.get_text(CURRENT_SKIN_SETTING);
    return install_report_styles(database, style.c_str());
}

} // namespace

void install_export_links()
{
    const EXPORT_STYLES_LINK styles = {install_chosen_report_styles};
    install_export_styles_link(&styles);
    const EXPORT_ROSTERS_LINK rosters = {import_uniform_numbers};
    install_export_rosters_link(&rosters);
    const EXPORT_DUMPS_LINK dumps = {run_automatic_dumps};
    install_export_dumps_link(&dumps);
}
