// ai_season_end.cpp - the defaults of a computer team's season-end roster care.
#include "model/links/ai.h"

namespace {

// Fills both season-end hooks, which share this signature.
void no_roster_change(TEAM *) {}

constexpr AI_SEASON_END_LINK DEFAULT_SEASON_END_LINK = {no_roster_change, no_roster_change};

} // namespace

AI_SEASON_END_LINK ai_season_end_link = DEFAULT_SEASON_END_LINK;

// Each hook falls back separately, and the link is tested before its member is read. Passing null
// therefore undoes an earlier install, and a half-filled link resets the hook it leaves out.
void install_ai_season_end_link(const AI_SEASON_END_LINK *link)
{
    ai_season_end_link.convert_positions = link && link->convert_positions
                                               ? link->convert_positions
                                               : DEFAULT_SEASON_END_LINK.convert_positions;
    ai_season_end_link.release_ineligible_players = link && link->release_ineligible_players
                                                        ? link->release_ineligible_players
                                                        : DEFAULT_SEASON_END_LINK.release_ineligible_players;
}
