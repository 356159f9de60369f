// forty_man.h - the 40-man roster of a top-level team: its daily rebuild
// with the designations and texts that go with it, and the same choice on
// paper for a waiver claim.
#pragma once

#include <cstdint>
#include <vector>

class PLAYER;
class TEAM;

// Rebuilds the 40-man roster from empty: the active roster and the
// short-term disabled list first, then the best candidates by talent, the
// listed top prospects already on it before the rest. Whoever drops off is
// taken off with a text, or designated for assignment and put on
// irrevocable waivers; whoever joins is told. While a mass update runs the
// list is rebuilt and nobody is told or designated.
void trim_40_man_roster(TEAM *team);

// Whether the player, held back by a handicap, would be on the team's
// 40-man roster as the rebuild would choose it today. The GM-view values
// of the organisation and of the player must be fresh for the team's
// evaluator. No list and no roster flag changes; only the front office's
// working fields of the players are overwritten.
bool would_keep_in_organization(TEAM *team, PLAYER *player);

// The dry runs of one waiver pass for one team, kept between them while its
// organisation stands: the same players in the working list, with the same
// working fields and lists. The organisation's part of the choice is made
// once; each waiver player is then placed in its order, and a dry run
// writes only his own working fields. The organisation's, which each dry
// run would overwrite the same way, are owed until write_owed_dry_run_fields.
struct FORTY_MAN_DRY_RUNS {
    // A player's working fields as the choice reads and writes them.
    struct FIELDS {
        PLAYER *player = nullptr;
        int32_t roster_slot = 0;
        int32_t best_position_cache = 0;
        int16_t scratch = 0;
        int16_t talent = 0;
        int16_t overall = 0;
        int16_t offence = 0;
        int16_t pitching = 0;
        uint8_t position = 0;
    };
    // A candidate's place in the order: the shared talent, then the id.
    struct KEY {
        int16_t talent = 0;
        int32_t player_id = 0;
    };

    uint64_t made_on = 0;   // the standing organisation it was made from; 0: none
    const TEAM *team = nullptr;
    bool is_empty = false;
    int limit = 0;
    int sure = 0;                         // the sure places taken
    std::vector<KEY> order;               // the organisation's candidates, in the choice's order
    std::vector<int> listed_before;       // of them listed top prospects among the first i
    std::vector<FIELDS> written;          // the working list's fields as a dry run leaves them
    std::vector<FIELDS> saved;
    bool owes_fields = false;
    bool organization_stands = true;      // false when the last dry run could not keep it
};

// would_keep_in_organization for a pass that keeps its dry runs: standing
// names the organisation as it stands (the same number while nothing
// changes the working list or its players' working fields, 0 for unknown).
// Answers as would_keep_in_organization does; with standing unknown, or
// when the waiver player belongs to the working list, it is that dry run
// and the organisation no longer stands (kept->organization_stands false).
bool would_keep_in_organization(TEAM *team, PLAYER *player, uint64_t standing, FORTY_MAN_DRY_RUNS *kept);

// Writes the organisation's fields the kept dry runs owe, if it still
// stands as standing names it: they end as the last dry run left them.
void write_owed_dry_run_fields(FORTY_MAN_DRY_RUNS *kept, uint64_t standing);
