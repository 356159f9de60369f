// keep_bonus.h - three small judgements every roster-picking routine of the
// computer general manager shares: how much a player already in the
// organisation is worth keeping, how the team's focus shifts that, and
// whether the foreigner limits still let a foreign player onto a roster.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// The extra value, as a share of his own, of keeping the player in the
// league (the team's): his pay, his contract, his service time, a top
// league's likely Hall of Famer, a young draftee's inexperience, a player
// out of options and one who must stay active. His talent is read from his
// GM-view values.
double compute_roster_keep_bonus(LEAGUE &league, PLAYER &player);
// Asks memory for the fields the keep bonus reads, spread over four cache
// lines of the player (the service and options lines, the contract's terms
// and the extension's salaries) that a walk over an organisation finds cold:
// called a few players ahead of the bonus, they arrive while the walk works.
void prefetch_keep_bonus_fields(const PLAYER *player);

// His class among the league's averages: the field position, or a
// pitcher's role (a pitcher without one counts among all pitchers).
int position_class(const PLAYER &player);
// The league's average talent and average value at his class.
int league_average_talent(const LEAGUE &league, const PLAYER &player);
int league_average_value(const LEAGUE &league, const PLAYER &player);

// The share the team's focus adds: 0 for a Neutral team; a team winning now
// prefers service time, a rebuilding one youth.
double compute_focus_bonus(const TEAM &team, const PLAYER &player);

// The league's foreigner limits as one roster build reads them: no limit,
// no foreigner at all, or limits on the total and on pitchers and hitters.
struct FOREIGNER_LIMITS {
    int total = 0;     // 0 no limit; below 0 no foreigners allowed
    int pitchers = 0;  // 0: only the total counts
    int hitters = 0;

    // The league's signing rules' limits.
    static FOREIGNER_LIMITS of_league(const LEAGUE &league);

    // Whether a player (foreign or not, a pitcher or not) may still join a
    // roster that holds so many foreign hitters and pitchers already.
    bool allow(bool is_foreign, bool is_pitcher, int foreign_hitters, int foreign_pitchers) const;

    bool operator==(const FOREIGNER_LIMITS &other) const = default;
};

// Whether the league's foreigner limits let the player onto the team's
// roster being built, with that many foreign hitters and pitchers on it.
bool has_room_for_foreigner(const TEAM &team, const LEAGUE &league, const PLAYER &player, int foreign_hitters,
                            int foreign_pitchers);
