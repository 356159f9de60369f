// team_roster_rules.cpp - whether a team breaks one of its league's roster
// rules, and which one first, in a fixed order.
#include "model/teams/team.h"

#include <string>

#include "model/leagues/league.h"
#include "model/teams/roster_placement.h"

namespace {

// Decides whether a team breaks one of its league's roster rules and gives the message for the
// first break. TEAM::check_roster_rules counts the lists and tests in a fixed order: too few
// players, too many, reserve roster, foreigners, 40-man roster. The first broken rule fills the
// text through set_message and ends the check with true, so the order decides which message a team
// with several breaks gets. On false the text is left as it was.
void set_message(VOND_STRING *text, const char *message, int count, int limit)
{
    VOND_STRING result(message);
    std::string with_count = result.c_str();
    if (const size_t at = with_count.find("%n"); at != std::string::npos)
        with_count.replace(at, 2, std::to_string(count));
    if (const size_t at = with_count.find("%l"); at != std::string::npos)
        with_count.replace(at, 2, std::to_string(limit));
    text->set(with_count.c_str());
}

// Filled from either the active or the playoff roster, so one foreigner test serves both.
struct ROSTER_COUNTS {
    int foreign_pitchers;
    int foreign_hitters;
};

// The calls fill this by position, so the order of total, pitchers, hitters must hold.
struct FOREIGNER_MESSAGES {
    const char *foreigners;
    const char *pitchers;
    const char *hitters;
};

bool breaks_foreigner_rules(const LEAGUE &league, const ROSTER_COUNTS &counts, const FOREIGNER_MESSAGES &messages,
                            VOND_STRING *text)
{
    const int foreigners = counts.foreign_pitchers + counts.foreign_hitters;
    // A limit of 0 switches the rule off and -1 bans foreigners outright: at 4 the fifth one
    // breaks it, at -1 the first. The message therefore shows the count alone.
    if ((league.rules_foreigner_limit > 0 && foreigners > league.rules_foreigner_limit)
        || (league.rules_foreigner_limit == -1 && foreigners > 0)) {
        set_message(text, messages.foreigners, foreigners, 0);
        return true;
    }
    // The pitcher and hitter limits know no ban value; 0 or less means no limit.
    if (league.rules_foreigner_pitcher_limit > 0 && counts.foreign_pitchers > league.rules_foreigner_pitcher_limit) {
        set_message(text, messages.pitchers, counts.foreign_pitchers, league.rules_foreigner_pitcher_limit);
        return true;
    }
    if (league.rules_foreigner_hitter_limit > 0 && counts.foreign_hitters > league.rules_foreigner_hitter_limit) {
        set_message(text, messages.hitters, counts.foreign_hitters, league.rules_foreigner_hitter_limit);
        return true;
    }
    return false;
}

bool breaks_reserve_rule(const TEAM &team, const LEAGUE &league, VOND_STRING *text)
{
    // A league with child leagues is exempt, whatever its limit.
    if (league.rules_reserve_roster_limit <= 0 || league.has_child_leagues())
        return false;
    const int reserve = team.count_reserve_roster();
    if (reserve <= league.rules_reserve_roster_limit)
        return false;
    set_message(text, "Too many players on reserve roster (%n/%l).", reserve, league.rules_reserve_roster_limit);
    return true;
}

bool ghost_players_fill(const LEAGUE &league)
{
    // The parent's setting counts, not the league's own. With no parent found the answer is false
    // and the minimum sizes apply.
    const LEAGUE *parent = league.parent_league_id != 0 ? find_roster_league(league.parent_league_id) : nullptr;
    return parent && parent->allow_ghost_players;
}

} // namespace

bool TEAM::check_roster_rules(VOND_STRING *text) const
{
    const LEAGUE *league = find_roster_league(league_id);
    // A null text also gives false, so a caller must pass one to get a real answer.
    if (!league || !text)
        return false;
    const bool season = league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    const bool playoffs = league->league_state == LEAGUE_STATE_PLAYOFFS;
    if (!season && !playoffs)
        return false;
    const int active = count_active_roster();
    // Without postseason rules the active roster stands in, so the playoff minimum below judges
    // that one.
    const int playoff = league->postseason_roster_rules ? count_playoff_roster() : active;
    if (!ghost_players_fill(*league)) {
        if (playoffs && playoff < 10) {
            text->set("Too few players on playoff roster.");
            return true;
        }
        if (season && active < 10) {
            text->set("Too few players on active roster.");
            return true;
        }
    }
    const bool in_playoffs = playoffs && league->is_team_in_playoffs(team_id);
    if (season || (in_playoffs && !league->postseason_roster_rules)) {
        // The expanded limit needs the regular season as well; in the playoffs the normal limit
        // holds. At a limit of 26, 26 players pass and 27 do not.
        const int limit = league->rosters_expanded && season ? league->rules_expanded_roster_limit
                                                              : league->rules_active_roster_limit;
        if (limit > 0 && active > limit) {
            set_message(text, "Too many players on active roster (%n/%l).", active, limit);
            return true;
        }
        if (breaks_reserve_rule(*this, *league, text))
            return true;
        const ROSTER_COUNTS counts = {count_foreign_pitchers_active(), count_foreign_hitters_active()};
        if (breaks_foreigner_rules(*league, counts,
                                   {"Too many foreigners on active roster (%n).",
                                    "Too many foreign pitchers on active roster (%n/%l).",
                                    "Too many foreign hitters on active roster (%n/%l)."},
                                   text))
            return true;
    }
    // Does not run after the block above: in_playoffs excludes the regular season, and
    // postseason_roster_rules separates the two playoff cases.
    if (in_playoffs && league->postseason_roster_rules) {
        if (league->rules_active_roster_limit > 0 && playoff > league->rules_active_roster_limit) {
            set_message(text, "Too many players on playoff roster (%n/%l).", playoff, league->rules_active_roster_limit);
            return true;
        }
        if (breaks_reserve_rule(*this, *league, text))
            return true;
        const ROSTER_COUNTS counts = {count_foreign_pitchers_playoff(), count_foreign_hitters_playoff()};
        if (breaks_foreigner_rules(*league, counts,
                                   {"Too many foreigners on playoff roster (%n).",
                                    "Too many foreign pitchers on playoff roster (%n/%l).",
                                    "Too many foreign hitters on playoff roster (%n/%l)."},
                                   text))
            return true;
    }
    // Only a league without a parent has this limit. It comes last, so its message appears only
    // when the other rules hold.
    if (league->parent_league_id == 0 && league->rules_secondary_roster_limit > 0 && (season || in_playoffs)) {
        const int roster_40 = count_40_man_roster();
        if (roster_40 > league->rules_secondary_roster_limit) {
            set_message(text, "Too many players on 40-man roster (%n/%l).", roster_40,
                        league->rules_secondary_roster_limit);
            return true;
        }
    }
    return false;
}
