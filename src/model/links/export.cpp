// export.cpp - the defaults of the data export link.
#include "model/links/export.h"

namespace {

bool no_styles_installed(DATABASE *)
{
    return true;
}

constexpr EXPORT_STYLES_LINK DEFAULT_EXPORT_STYLES_LINK = {no_styles_installed};

} // namespace

EXPORT_STYLES_LINK export_styles_link = DEFAULT_EXPORT_STYLES_LINK;

void install_export_styles_link(const EXPORT_STYLES_LINK *link)
{
    if (!link) {
        reset_export_styles_link();
        return;
    }
    export_styles_link.install_report_styles = link->install_report_styles
        ? link->install_report_styles
        : DEFAULT_EXPORT_STYLES_LINK.install_report_styles;
}

void reset_export_styles_link()
{
    export_styles_link = DEFAULT_EXPORT_STYLES_LINK;
}
