// schedule_key.cpp - the structure key that names a league's schedule
// files and that a schedule file must match.
#include "model/leagues/league.h"

#include <string>

namespace {

// Builds the text key that stands for a league's schedule rules and structure.
// LEAGUE::get_schedule_key writes the rules first, then either one team total, for which this
// helper counts, or a section per sub league from append_sub_league. Missing divisions add nothing
// to the total but appear as T0 in a section.
int32_t sub_league_team_count(const SUB_LEAGUE &sub_league)
{
    int32_t count = 0;
    for (int32_t d = 0; d < sub_league.division_count(); ++d)
        if (const DIVISION *division = sub_league.get_division(d))
            count += division->team_count();
    return count;
}

// One sub league in the count form (SL1D3T5T5T5) or the per-division form
// (SL1D1T5D2T5D3T5); every number is followed by the separator.
void append_sub_league(std::string *key, const SUB_LEAGUE &sub_league, int32_t number, const char *separator,
                       bool per_division)
{
    *key += "SL" + std::to_string(number) + separator;
    if (!per_division)
        *key += "D" + std::to_string(sub_league.division_count()) + separator;
    for (int32_t d = 0; d < sub_league.division_count(); ++d) {
        const DIVISION *division = sub_league.get_division(d);
        if (per_division)
            *key += "D" + std::to_string(d + 1) + separator;
        *key += "T" + std::to_string(division ? division->team_count() : 0) + separator;
    }
}

} // namespace

VOND_STRING LEAGUE::get_schedule_key(int32_t sub_league_index, bool with_separators, bool per_division) const
{
    const char *separator = with_separators ? "_" : "";
    std::string key = rules_schedule_inter_league ? "ILY_" : "ILN_";
    key += rules_schedule_balanced ? "BGY_" : "BGN_";
    key += "G" + std::to_string(rules_schedule_games_per_team) + "_";
    const bool one_sub_league = sub_league_index >= 0 || sub_league_count() < 2;
    // A balanced schedule for one sub league depends on the team total alone, so divisions are
    // left out: 162 games, no inter-league play and 15 teams give ILN_BGY_G162_T15.
    if (rules_schedule_balanced && one_sub_league) {
        const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
        if (!sub_league)
            sub_league = get_sub_league(0);
        key += "T" + std::to_string(sub_league ? sub_league_team_count(*sub_league) : 0) + separator;
    } else {
        // Sub leagues keep their own number even when asked for singly: index 1 alone starts its
        // section with SL2.
        for (int32_t s = 0; s < sub_league_count(); ++s) {
            const SUB_LEAGUE *sub_league = get_sub_league(s);
            if (sub_league && (sub_league_index < 0 || s == sub_league_index))
                append_sub_league(&key, *sub_league, s + 1, separator, per_division);
        }
    }
    // With separators the last number leaves a "_" behind; so does the games part when no section
    // follows.
    if (!key.empty() && key.back() == '_')
        key.pop_back();
    VOND_STRING text;
    text.set(key.c_str());
    return text;
}
