// reports.cpp - the installed report engine link of the engine.
#include "engine/links/reports.h"

namespace {

ENGINE_REPORTS_LINK reports_installed_link;

}   // namespace

const ENGINE_REPORTS_LINK &engine_reports_link()
{
    return reports_installed_link;
}

void set_engine_reports_link(const ENGINE_REPORTS_LINK &link)
{
    reports_installed_link = link;
}
