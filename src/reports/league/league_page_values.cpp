// league_page_values.cpp - standings order, games behind, expected records
// and the name order of the league pages.
#include "reports/league/league_page_values.h"

#include <cmath>
#include <cstdio>

#include "model/leagues/league.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "platform/text_services.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

// Puts teams and persons into sorting order and turns standings, record and innings numbers into
// the short texts that pages print. The two sort callbacks take untyped pointers and answer with a
// sign; when their first key ties, teams fall through to compare_teams_by_record and persons to
// player_id. The text functions share no state and can be called in any order.
int16_t compare_teams_in_standings_order(const void *team_a, const void *team_b, intptr_t user_value)
{
    const TEAM &a = *static_cast<const TEAM *>(team_a);
    const TEAM &b = *static_cast<const TEAM *>(team_b);
    if (a.gb != b.gb)
        return a.gb < b.gb ? -1 : 1;
    return compare_teams_by_record(team_a, team_b, user_value);
}

std::string standings_games_behind_text(double games_behind)
{
    if (games_behind == 0)
        return "-";
    // 2.5 has the floor 2, so "2" gets the half sign; 0.5 has the floor 0 and passes an empty
    // prefix, so no zero stands before the sign.
    const double whole = std::floor(games_behind);
    const std::string number = std::to_string(static_cast<long>(whole));
    if (games_behind == whole)
        return number;
    return append_half_sign(whole == 0 ? "" : number.c_str()).c_str();
}

std::string magic_number_text(int magic_number)
{
    constexpr int UNDECIDED = 1000;
    if (magic_number == UNDECIDED)
        return " ";
    return magic_number <= 0 ? "Clinched" : std::to_string(magic_number);
}

std::string won_lost_text(int wins, int losses)
{
    return std::to_string(wins) + "-" + std::to_string(losses);
}

std::string decimals_text(int decimals, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string innings_text(int32_t innings, int32_t thirds)
{
    return std::to_string(innings) + "." + std::to_string(thirds);
}

EXPECTED_RECORD expected_record(int games, int runs_scored, int runs_allowed)
{
    EXPECTED_RECORD record;
    // With a percentage of 0.55 over 162 games the product is 89.1, so 89 wins; taking the losses
    // as the remainder, 73, keeps the two adding up to games.
    record.wins = static_cast<int>(std::lround(pythagorean_win_pct(runs_scored, runs_allowed) * games));
    record.losses = games - record.wins;
    return record;
}

int compare_person_names(const PERSON &a, const PERSON &b)
{
    const int last = compare_text_accent_folded(a.get_last_name(), b.get_last_name(), true);
    return last != 0 ? last : compare_text_accent_folded(a.get_first_name(), b.get_first_name(), true);
}

int16_t compare_persons_in_name_order(const void *person_a, const void *person_b, intptr_t)
{
    const PERSON &a = *static_cast<const PERSON *>(person_a);
    const PERSON &b = *static_cast<const PERSON *>(person_b);
    const int names = compare_person_names(a, b);
    // The int is cut down to its sign because a large value narrowed to int16_t could become 0 or
    // change sign and upset the sort.
    if (names != 0)
        return names < 0 ? -1 : 1;
    if (a.player_id != b.player_id)
        return a.player_id > b.player_id ? -1 : 1;
    return 0;
}
