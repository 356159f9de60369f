// export.cpp - the defaults of the data export link.
#include "model/links/export.h"

namespace {

// Returns true because having nothing to copy counts as success for the caller.
bool no_styles_installed(DATABASE *)
{
    return true;
}

constexpr EXPORT_STYLES_LINK DEFAULT_EXPORT_STYLES_LINK = {no_styles_installed};

void no_dumps(int32_t, int32_t, int32_t) {}

constexpr EXPORT_DUMPS_LINK DEFAULT_EXPORT_DUMPS_LINK = {no_dumps};

void no_uniform_numbers(LEAGUE *) {}

constexpr EXPORT_ROSTERS_LINK DEFAULT_EXPORT_ROSTERS_LINK = {no_uniform_numbers};

} // namespace

// Three separate links, so installing or resetting one leaves the other two alone.
EXPORT_STYLES_LINK export_styles_link = DEFAULT_EXPORT_STYLES_LINK;
EXPORT_DUMPS_LINK export_dumps_link = DEFAULT_EXPORT_DUMPS_LINK;
EXPORT_ROSTERS_LINK export_rosters_link = DEFAULT_EXPORT_ROSTERS_LINK;

void install_export_styles_link(const EXPORT_STYLES_LINK *link)
{
    // Null is handled first because the assignment below reads link without a test.
    if (!link) {
        reset_export_styles_link();
        return;
    }
    export_styles_link.install_report_styles = link->install_report_styles
        ? link->install_report_styles
        : DEFAULT_EXPORT_STYLES_LINK.install_report_styles;
}

// Restores the styles link alone; the dumps and rosters links get their defaults back by
// installing null.
void reset_export_styles_link()
{
    export_styles_link = DEFAULT_EXPORT_STYLES_LINK;
}

// The single condition covers both a null link and a null member, so no early return is needed.
void install_export_dumps_link(const EXPORT_DUMPS_LINK *link)
{
    export_dumps_link.run_automatic_dumps = link && link->run_automatic_dumps
        ? link->run_automatic_dumps
        : DEFAULT_EXPORT_DUMPS_LINK.run_automatic_dumps;
}

// As with the dumps, a previously installed function is replaced by the default when the new link
// leaves it null.
void install_export_rosters_link(const EXPORT_ROSTERS_LINK *link)
{
    export_rosters_link.import_uniform_numbers = link && link->import_uniform_numbers
        ? link->import_uniform_numbers
        : DEFAULT_EXPORT_ROSTERS_LINK.import_uniform_numbers;
}
