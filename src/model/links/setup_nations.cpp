// setup_nations.cpp - the default of the nations link: no pool is filled.
#include "model/links/setup.h"

namespace {

// Installing and resetting both fall back to this function, so populate_nations stays callable
// without a null check.
void no_pool_players(DATABASE *, bool) {}

constexpr SETUP_NATIONS_LINK DEFAULT_SETUP_NATIONS_LINK = {no_pool_players};

}   // namespace

SETUP_NATIONS_LINK setup_nations_link = DEFAULT_SETUP_NATIONS_LINK;

void install_setup_nations_link(const SETUP_NATIONS_LINK *link)
{
    if (!link) {
        reset_setup_nations_link();
        return;
    }
    // A null member brings the default back even after an earlier install; the previously
    // installed function is not kept.
    setup_nations_link.populate_nations =
        link->populate_nations ? link->populate_nations : DEFAULT_SETUP_NATIONS_LINK.populate_nations;
}

void reset_setup_nations_link()
{
    setup_nations_link = DEFAULT_SETUP_NATIONS_LINK;
}
