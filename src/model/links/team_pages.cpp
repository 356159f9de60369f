// team_pages.cpp - the defaults of the team pages' and the waivers' links.
#include "model/links/team_pages.h"

namespace {

bool override_off() { return false; }
void no_designation(TEAM *, PLAYER *) {}

constexpr TEAM_PAGES_LINK DEFAULT_TEAM_PAGES_LINK = {override_off};
constexpr WAIVERS_LINK DEFAULT_WAIVERS_LINK = {no_designation};

} // namespace

TEAM_PAGES_LINK team_pages_link = DEFAULT_TEAM_PAGES_LINK;
WAIVERS_LINK waivers_link = DEFAULT_WAIVERS_LINK;

void install_team_pages_link(const TEAM_PAGES_LINK *link)
{
    team_pages_link.is_computer_move_override_on = link && link->is_computer_move_override_on
        ? link->is_computer_move_override_on : DEFAULT_TEAM_PAGES_LINK.is_computer_move_override_on;
}

void install_waivers_link(const WAIVERS_LINK *link)
{
    waivers_link.designate_for_assignment = link && link->designate_for_assignment
        ? link->designate_for_assignment : DEFAULT_WAIVERS_LINK.designate_for_assignment;
}
