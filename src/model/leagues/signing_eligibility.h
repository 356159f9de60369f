// signing_eligibility.h - what the league's signing rules share with the
// team's foreigner counts and the front office's roster building: who is
// domestic, the counts of a list and the nation-list test.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class LEAGUE;
class NATION;
class PERSON;
class TEAM;
struct LEAGUE_RULES;

// Of a roster list: the slots naming an existing player, and how many of
// them are foreign, split into pitchers and others.
struct FOREIGNER_COUNTS {
    int players = 0;
    int foreigners = 0;
    int foreign_pitchers = 0;
    int foreign_hitters = 0;
};

// True when a nation of the list carries the id.
bool nation_list_contains(const std::vector<NATION *> &list, int32_t nation_id);

// Who is domestic in a league, worked out once for a whole roster: with the
// signing rules' nationality by team, a person of the team's nation (every
// person without a team); otherwise one of the league's nation or of the
// nations and states of its region.
class DOMESTIC_RULE {
public:
    DOMESTIC_RULE(const LEAGUE &league, const TEAM *team);

    bool is_domestic(const PERSON &person) const;
    // A person without a nation is never foreign.
    bool is_foreign(const PERSON &person) const;

private:
    bool by_team_nation;
    const TEAM *team;
    int32_t league_nation_id;
    std::vector<NATION *> region_nations;
};

// LEAGUE::can_sign_player for one team, asked of many players in a row:
// the rules in force, the team and the domestic rule are looked up once.
// It holds while those stand, as they do through a signing run's walk of
// the free agents (nothing there changes a league's rules, the team table
// or the world's regions); each answer reads the player and, when foreigners
// are counted, the team's roster as they are at the time.
class SIGNING_TEST {
public:
    SIGNING_TEST(const LEAGUE &league, int32_t team_id, bool check_foreigner_count, bool skip_age);

    bool allows(int32_t player_id) const;
    // The same for a player at hand, the database's under his id. Where
    // only the age rules can turn him away, as in most leagues, his age is
    // read here: the signing walks ask it of every free agent for every team.
    template <class PLAYER_AT_HAND> bool allows_player(const PLAYER_AT_HAND &player) const
    {
        if (!reads_only_age)
            return allows(player.player_id);
        return age_allowed(player.age);
    }

private:
    // A limit of 0 or below is none; both are 0 where ages are skipped.
    bool age_allowed(int age) const
    {
        return !(age_minimum > 0 && age < age_minimum) && !(age_maximum > 0 && age > age_maximum);
    }

    const struct LEAGUE_RULES &rules;   // named as a struct: a unity build may see another LEAGUE_RULES
    const TEAM *team;
    bool counts_foreigners;
    bool none_allowed;
    bool reads_only_age = false;
    int16_t age_minimum = 0;   // 0: none, or ages are skipped
    int16_t age_maximum = 0;
    std::optional<DOMESTIC_RULE> domestic_rule;   // where an answer asks whether he is foreign
};

// Whether the person counts as a foreigner in the league (ids of the main
// database): false without the league or a nation, and, under nationality
// by team, without the team.
bool is_foreign_player_for_league(int32_t team_id, int32_t league_id, const PERSON &person);
