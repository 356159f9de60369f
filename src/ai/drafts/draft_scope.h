// draft_scope.h - the leagues and teams a draft covers: its own league, or
// every member of an association that shares its draft.
#pragma once

#include <cstdint>
#include <vector>

class ASSOCIATION;
class DATABASE;
class DRAFT;
class LEAGUE;
class RULE5_DRAFT;
class TEAM;
class WORLD;

struct DRAFT_SCOPE {
    DATABASE *database = nullptr;
    WORLD *world = nullptr;
    LEAGUE *league = nullptr;                  // the draft's own league; null: nothing to do
    const ASSOCIATION *association = nullptr;  // set only while the association shares its draft
    LEAGUE *first_league = nullptr;            // the association's first league, else the league
    std::vector<LEAGUE *> leagues;             // the draft leagues

    bool is_shared() const { return association != nullptr; }
    // Whether the id names the draft's league (any member of a shared draft).
    bool covers_league(int32_t league_id) const;
    // Every team of the draft leagues, in their structure order.
    std::vector<TEAM *> teams() const;
    // The teams that take part in the order: in an expansion draft only
    // those with the expansion-team flag.
    std::vector<TEAM *> order_teams(const DRAFT &draft) const;
    int32_t count_teams() const;
};

// From the loaded database; league stays null when the draft's league is
// unknown.
DRAFT_SCOPE get_draft_scope(const DRAFT &draft);
// The Rule 5 draft's: shared while its association's Rule 5 switch is on.
DRAFT_SCOPE get_draft_scope(const RULE5_DRAFT &draft);
