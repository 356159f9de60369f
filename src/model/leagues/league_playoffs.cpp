// league_playoffs.cpp - the league's postseason after its start: the rounds
// the structure gives, each series and its games, the end of a series, the
// pairing of the next round and the champion.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/playoff_series.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// An id of 0, an unset database and an unknown team need no separate handling by callers: a null
// team is an empty place in the bracket, and the morale helper below ignores it.
TEAM *league_playoffs_find_team(int32_t team_id)
{
    return team_id > 0 && app_state.database ? app_state.database->get_team(team_id) : nullptr;
}

void league_playoffs_apply_morale(TEAM *team, int event_kind)
{
    if (team)
        ai_playoff_link.apply_morale_event_to_roster(team, event_kind);
}

bool is_wild_card(const TEAM *team)
{
    return team->wild_card_qualifier != 0;
}

// Higher percentage first; on a lower one P still wins when Q is further
// behind; equal percentages and games behind are a coin flip.
TEAM *home_by_record(TEAM *p, TEAM *q)
{
    if (p->pct == q->pct && p->gb == q->gb)
        return coin_flip() ? p : q;
    // For example, P at .550 and 2 games behind is chosen over Q at .560 and 3 games behind.
    if (p->pct > q->pct || q->gb > p->gb)
        return p;
    return q;
}

// Last, first, second to last, second, ...
void alternate_from_the_ends(std::vector<TEAM *>::iterator first, std::vector<TEAM *>::iterator last)
{
    // The new order is built in a separate list because writing into the range directly would
    // overwrite teams not yet read. Seeds 1, 2, 3, 4 become 4, 1, 3, 2, so that neighbours are
    // best against last and second against third.
    std::vector<TEAM *> ordered;
    auto low = first;
    auto high = last;
    bool take_high = true;
    while (low != high) {
        if (take_high)
            ordered.push_back(*--high);
        else
            ordered.push_back(*low++);
        take_high = !take_high;
    }
    std::copy(ordered.begin(), ordered.end(), first);
}

bool same_pair(const SCHEDULED_GAME &game, int32_t team_a, int32_t team_b)
{
    // Home and away may be either way round, because the home side can change within a series.
    return (game.home_team == team_a && game.away_team == team_b)
        || (game.home_team == team_b && game.away_team == team_a);
}

void reseed_winners(const LEAGUE &league, std::vector<TEAM *> *winners)
{
    for (TEAM *team : *winners) {
        if (!team)
            continue;
        double value = team->pct;
        // With this option a division winner at .550 counts 550 while a wild card at .600 counts
        // 0.6, so any winner with a percentage of at least .001 ranks above the wild cards of its
        // sub league.
        if (league.playoff_wildcards_seeded_lowest && !is_wild_card(team))
            value = 1000 * team->pct;
        // The 10000 per sub league id keeps the teams of one sub league together, as the
        // percentage part stays at 1000 or less: a .550 winner in sub league 1 gets 10550 under
        // that option.
        team->sort_value = 10000.0 * team->sub_league_id + value;
    }
    // Stable, empty places last.
    std::stable_sort(winners->begin(), winners->end(), [](const TEAM *a, const TEAM *b) {
        if (!a || !b)
            return a && !b;
        return a->sort_value > b->sort_value;
    });
    // With two places left, or a single sub league, the list is treated as one group.
    if (winners->size() < 3 || league.sub_league_count() < 2) {
        alternate_from_the_ends(winners->begin(), winners->end());
        return;
    }
    // The sort has put the sub leagues one after the other, so with two of them and equally many
    // winners each, the cut falls between them and teams meet within their own sub league. A1, A2,
    // B1, B2 become A2, A1, B2, B1.
    const auto middle = winners->begin() + static_cast<std::ptrdiff_t>(winners->size() / 2);
    alternate_from_the_ends(winners->begin(), middle);
    alternate_from_the_ends(middle, winners->end());
}

TEAM *league_playoffs_choose_home_team(const LEAGUE &league, TEAM *p, TEAM *q, bool is_final)
{
    // This rule comes before all others, but only for the final: an allstar_winner of 0 gives the
    // home side to P, the earlier place in the winners list, and any other value to Q.
    if (is_final && league.allstar_winner_homefield)
        return league.allstar_winner != 0 ? q : p;
    const bool position_mode = league.custom_playoffs && league.playoff_first_round_seeding[0] == 0;
    // In this mode the later place is at home before the final, unless it alone is a wild card.
    // The records are not compared.
    if (position_mode && !is_final)
        return is_wild_card(q) && !is_wild_card(p) ? p : q;
    // Reached by standard playoffs in every round and by the mode above in its final. A lone wild
    // card gives up the home side; with two or none the record decides, as it does directly for
    // the other custom playoffs.
    if (!league.custom_playoffs || position_mode) {
        if (is_wild_card(p) != is_wild_card(q))
            return is_wild_card(p) ? q : p;
    }
    return home_by_record(p, q);
}

int league_playoffs_round_index_of(const LEAGUE &league)
{
    // Rounds past the end of the per-round arrays use the last entry, so best_of,
    // playoff_home_pattern and round_names are not read out of bounds.
    return league.round < LEAGUE_PLAYOFF_ROUNDS ? league.round : LEAGUE_PLAYOFF_ROUNDS - 1;
}

void pair_next_round(LEAGUE *league, const std::vector<TEAM *> &winners)
{
    const bool is_final = winners.size() == 2;
    // Neighbours in the list meet: 0 with 1, 2 with 3. Of three winners the last gets a bye. Empty
    // places count toward the size, so two places make a final even if one is empty.
    for (size_t i = 0; i < winners.size(); i += 2) {
        TEAM *p = winners[i];
        // An odd last winner meets an empty place.
        TEAM *q = i + 1 < winners.size() ? winners[i + 1] : nullptr;
        if (!p || !q) {
            TEAM *present = p ? p : q;
            // The round was already raised by advance_playoffs, so the bye belongs to the new
            // round.
            league->playoff_fixtures.add(make_bye_fixture(present ? present->team_id : 0, league->round,
                                                          league->best_of[league_playoffs_round_index_of(*league)]));
            if (present) {
                league_playoffs_apply_morale(present, MORALE_QUALIFIED_FOR_PLAYOFFS);
                present->seed_key = 1;
            }
            continue;
        }
        if (!league->custom_playoffs) {
            league_playoffs_apply_morale(p, MORALE_REACHED_NEW_ROUND);
            league_playoffs_apply_morale(q, MORALE_REACHED_NEW_ROUND);
        }
        TEAM *home = league_playoffs_choose_home_team(*league, p, q, is_final);
        league->create_playoff_series(home == p ? q->team_id : p->team_id, home->team_id);
    }
}

void league_playoffs_crown_champion(LEAGUE *league, TEAM *champion)
{
    // Setting the winner is what makes this happen once: advance_playoffs crowns a champion only
    // while winner is 0.
    league->winner = champion->team_id;
    league_playoffs_apply_morale(champion, MORALE_WON_CHAMPIONSHIP);
    // The round is not raised after the final, so the index still names the round just won.
    const std::string text = "Won the " + std::to_string(league->season_year) + " " + league->name.c_str() + " "
                             + league->round_names[league_playoffs_round_index_of(*league)].c_str() + " with the "
                             + champion->get_html_link(true).c_str() + "!";
    add_champion_history_lines(champion, text.c_str(), false);
    storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::PLAYOFF_ENDS, app_state.database, league,
                                                   storyline_subject(champion, STORYLINE_DATA_OBJECT_TYPE::TEAM), {},
                                                   {});

    const ASSOCIATION *association = league->association_id > 0 && app_state.database
                                         ? app_state.database->get_association(league->association_id)
                                         : nullptr;
    // A league whose association holds playoffs of its own gets no offseason events here; without
    // an association, or with one that has them disabled, they are created now.
    if (!association || association->disable_playoffs)
        create_offseason_events(league);
}

} // namespace

void LEAGUE::setup_playoff_rounds()
{
    const int32_t sub_league_total = sub_league_count();
    if (sub_league_total == 0)
        return;
    // The first sub league's division count stands for all of them.
    const int32_t divisions = get_sub_league(0)->division_count();
    // Split seasons are dropped when half the division count, rounded down, is odd: 3, 6 and 7
    // divisions turn the option off, 4 and 8 keep it.
    if (divisions > 2 && (divisions / 2) % 2 == 1)
        split_season = 0;
    if (split_season) {
        // Two half winners per division double the field. Two sub leagues of two divisions have
        // four qualifiers each: two rounds inside the sub league and one between them, 2 + 2 - 1 =
        // 3.
        max_round = static_cast<uint16_t>(sub_league_total + int_log2(2 * divisions) - 1);
        play_off_mode = 0;
        num_wild_cards = 0;
        return;
    }
    if (play_off_mode == 0) {
        // A single division in a single sub league would have only one qualifier and no opponent,
        // so it moves to the wild card mode.
        if (sub_league_total == 1 && divisions == 1)
            play_off_mode = 1;
        else if (divisions < 3 || is_power_of_two(divisions))
            max_round = static_cast<uint16_t>(int_log2(divisions) + sub_league_total - 1);
        else
            play_off_mode = 1;
    }
    // A separate test instead of an else, because the block above may just have switched the mode
    // to 1.
    if (play_off_mode == 1) {
        int32_t bracket = 1;
        // The bracket is the first power of two strictly above the division count, so there is at
        // least one wild card: 3 divisions give a bracket of 4 and one wild card, 4 give 8 and
        // four. Two sub leagues of 3 divisions play 2 + 2 - 1 = 3 rounds.
        while (bracket <= divisions)
            bracket *= 2;
        num_wild_cards = static_cast<uint16_t>(bracket - divisions);
        max_round = static_cast<uint16_t>(sub_league_total + int_log2(bracket) - 1);
    } else {
        num_wild_cards = 0;
    }
}

void LEAGUE::create_playoff_series(int32_t team_id0, int32_t team_id1)
{
    const int round_index = league_playoffs_round_index_of(*this);
    const int length = best_of[round_index];
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->team_id0 = team_id0;
    fixture->team_id1 = team_id1;
    // The true round is stored, not the capped index, because advance_playoffs finds the fixtures
    // of a round by comparing this number with the league's.
    fixture->round = static_cast<uint8_t>(round);
    fixture->best_of = static_cast<uint8_t>(length);
    playoff_fixtures.add(std::move(fixture));

    // The helper calls back for each game, and add_playoff_game books it as GT_PLAYOFF, the type
    // delete_remaining_series_games looks for.
    add_playoff_series_games(world, length, custom_playoffs, playoff_home_pattern[round_index], team_id0, team_id1,
                             [this](const CALENDAR_DATE &date, int32_t away, int32_t home) {
                                 add_playoff_game(date, away, home);
                             });
}

void LEAGUE::add_playoff_game(const CALENDAR_DATE &date, int32_t away_team_id, int32_t home_team_id)
{
    add_extra_league_game(world, league_id, date, away_team_id, home_team_id, GT_PLAYOFF);
}

void LEAGUE::add_tiebreaker_game(const CALENDAR_DATE &date, int32_t away_team_id, int32_t home_team_id)
{
    // Booked as a regular game, so the clean-up after a decided series leaves it alone even if the
    // same two teams meet.
    add_extra_league_game(world, league_id, date, away_team_id, home_team_id, GT_REGULAR);
}

bool LEAGUE::check_series_decided(PLAYOFF_FIXTURE *fixture)
{
    // A winner of 0 means the series is still open; a null fixture is treated the same way.
    const int32_t decided = fixture ? fixture->get_decided_winner() : 0;
    if (decided == 0)
        return false;
    fixture->finished = 1;
    fixture->winner = decided;
    delete_remaining_series_games(fixture->team_id0, fixture->team_id1);
    return true;
}

void LEAGUE::delete_remaining_series_games(int32_t team_a, int32_t team_b)
{
    // A null world ends the loop at once. Games are only flagged as deleted, not removed, so the
    // schedule's indexes stay valid, and games already played are kept.
    for (int32_t i = 0; world && i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (game && !game->deleted && !game->played && game->game_type == GT_PLAYOFF && owns_game(*game)
            && same_pair(*game, team_a, team_b))
            game->deleted = 1;
    }
}

PLAYOFF_FIXTURE *LEAGUE::find_own_playoff_series(int32_t team_a, int32_t team_b) const
{
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        PLAYOFF_FIXTURE *fixture = playoff_fixtures.get(i);
        // The teams match in either order, and fixtures of every round are searched; the first
        // match in the list is returned.
        if ((fixture->team_id0 == team_a && fixture->team_id1 == team_b)
            || (fixture->team_id0 == team_b && fixture->team_id1 == team_a))
            return fixture;
    }
    return nullptr;
}

PLAYOFF_FIXTURE *LEAGUE::find_playoff_series(int32_t team_a, int32_t team_b) const
{
    // The league's own series come first; the association is asked only when none of them fits.
    if (PLAYOFF_FIXTURE *fixture = find_own_playoff_series(team_a, team_b))
        return fixture;
    const ASSOCIATION *association =
        association_id > 0 && app_state.database ? app_state.database->get_association(association_id) : nullptr;
    return association ? association->find_playoff_series(team_a, team_b) : nullptr;
}

int LEAGUE::advance_playoffs()
{
    // Nothing moves until every fixture of the current round is finished. Fixtures of other rounds
    // are skipped, since the list keeps the whole postseason.
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE &fixture = *playoff_fixtures.get(i);
        if (fixture.round == round && !fixture.finished)
            return 0;
    }
    // An empty place (null) stands for a fixture without a winner.
    std::vector<TEAM *> winners;
    std::vector<TEAM *> losers;
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE &fixture = *playoff_fixtures.get(i);
        if (fixture.round != round)
            continue;
        // The place is kept even when no team is found, because the position in this list decides
        // who meets whom.
        winners.push_back(league_playoffs_find_team(fixture.winner));
        // In a bye the other side can be id 0, which yields null and is ignored when morale is
        // applied.
        if (fixture.winner != 0)
            losers.push_back(league_playoffs_find_team(fixture.winner == fixture.team_id0 ? fixture.team_id1 : fixture.team_id0));
    }
    // Once the champion is crowned the finished final is seen every day
    // until the offseason: its loser is told once.
    const bool crowning = winners.size() == 1 && winners.front() && winner == 0;
    if (winners.size() >= 2 || crowning)
        for (TEAM *loser : losers)
            league_playoffs_apply_morale(loser, MORALE_LOST_SERIES);
    if (winners.size() >= 2) {
        // Raised before pairing because new series and byes take their number from it. It also
        // means the losers above are not collected again on the next call.
        ++round;
        // Reseeding needs all three custom settings; otherwise the winners keep fixture order and
        // the bracket stays fixed.
        if (custom_playoffs && playoff_reseed == 1 && playoff_first_round_seeding[0] != 0)
            reseed_winners(*this, &winners);
        pair_next_round(this, winners);
    } else if (crowning) {
        league_playoffs_crown_champion(this, winners.front());
    }
    // 1 says only that the current round has no open series; it is also returned when the champion
    // was crowned earlier and nothing was done.
    return 1;
}

