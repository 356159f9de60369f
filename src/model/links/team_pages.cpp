// team_pages.cpp - the defaults of the team pages' link.
#include "model/links/team_pages.h"

namespace {

bool override_off() { return false; }

constexpr TEAM_PAGES_LINK DEFAULT_TEAM_PAGES_LINK = {override_off};

} // namespace

TEAM_PAGES_LINK team_pages_link = DEFAULT_TEAM_PAGES_LINK;

void install_team_pages_link(const TEAM_PAGES_LINK *link)
{
    // The && tests link before reading its member, so a null link and a null member both end at
    // override_off and the pointer stays callable.
    team_pages_link.is_computer_move_override_on = link && link->is_computer_move_override_on
        ? link->is_computer_move_override_on : DEFAULT_TEAM_PAGES_LINK.is_computer_move_override_on;
}
