// setup_historical_financials.cpp - the default of the historical financial
// settings' import: nothing is imported.
#include "model/links/setup.h"

namespace {

void no_financial_import(LEAGUE *, int) {}

} // namespace

SETUP_HISTORICAL_FINANCIALS_LINK setup_historical_financials_link = {no_financial_import};

void install_setup_historical_financials_link(const SETUP_HISTORICAL_FINANCIALS_LINK *link)
{
    setup_historical_financials_link.import_historical_financials =
        link && link->import_historical_financials ? link->import_historical_financials : no_financial_import;
}
