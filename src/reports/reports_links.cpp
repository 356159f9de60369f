// reports_links.cpp - installing the report engine's link members.
#include "reports/reports_links.h"

#include "model/links/reports.h"
#include "reports/engine/template_cache.h"

void install_reports_links()
{
    REPORT_TEMPLATES_LINK templates{};
    templates.clear_templates = clear_templates;
    templates.load_templates = load_templates;
    install_report_templates_link(&templates);
}
