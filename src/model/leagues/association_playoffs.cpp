// association_playoffs.cpp - the association playoffs: a slot's team by the
// qualifying mode, the seeded list of every slot's team, the first round,
// each series and its games, the next rounds and the champion.
#include "model/leagues/association.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/playoff_series.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Runs an association's postseason from qualifiers to champion. start_playoffs turns the slots,
// two by two, into first-round series or byes, and advance_playoffs, once the round is finished,
// pairs the winners in fixture order until one is left to crown. The fixtures of all rounds share
// one list and are told apart by their round number, so round must be set before a fixture is
// made. Wild-card marks put on the teams during pairing later decide who plays at home. An empty
// place is a null team and leads to a bye.
TEAM *association_playoffs_find_team(const LEAGUE &league, int32_t team_id)
{
    const DATABASE *database = league.world ? league.world->database : nullptr;
    return database && team_id > 0 ? database->get_team(team_id) : nullptr;
}

// The league's champion, else its best team by wins.
TEAM *league_champion(const LEAGUE &league)
{
    // A winner id of 0, or one whose team is not found, falls through to the ranking by wins.
    if (TEAM *winner = association_playoffs_find_team(league, league.winner))
        return winner;
    return league.get_team_by_wins_rank(1);
}

// The loser of the league's last series, else its second team by wins.
TEAM *league_runner_up(const LEAGUE &league)
{
    const int32_t series = league.playoff_fixtures.count();
    if (series == 0)
        return league.get_team_by_wins_rank(2);
    const PLAYOFF_FIXTURE &last = *league.playoff_fixtures.get(series - 1);
    // The last fixture in the list is taken as the final. Results of 4 and 2 give team_id1 as the
    // loser, 2 and 4 give team_id0, and equal results also give team_id0.
    return association_playoffs_find_team(league, last.result0 > last.result1 ? last.team_id1 : last.team_id0);
}

// Puts the higher sort_value first. get_seeded_team sets that value just before it sorts with this
// order.
int16_t seed_value_order(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM &a = *static_cast<const TEAM *>(element_a);
    const TEAM &b = *static_cast<const TEAM *>(element_b);
    if (a.sort_value != b.sort_value)
        return a.sort_value > b.sort_value ? -1 : 1;
    return 0;
}

// Gives null for id 0, which is how a fixture without a winner becomes an empty place in
// advance_playoffs.
TEAM *association_playoffs_team_of(const ASSOCIATION &association, int32_t team_id)
{
    const DATABASE *database = association.world ? association.world->database : nullptr;
    return database && team_id > 0 ? database->get_team(team_id) : nullptr;
}

void association_playoffs_apply_morale(TEAM *team, int event_kind)
{
    // Null is let through because a loser's id may name no team.
    if (team)
        ai_playoff_link.apply_morale_event_to_roster(team, event_kind);
}

int association_playoffs_round_index_of(const ASSOCIATION &association)
{
    // Rounds beyond the per-round tables use the last entry, so best_of, round_names and the home
    // pattern are not read past their end.
    return association.round < LEAGUE_PLAYOFF_ROUNDS ? association.round : LEAGUE_PLAYOFF_ROUNDS - 1;
}

bool seeding_mode(const ASSOCIATION &association)
{
    // The first element alone switches seeding on for the whole postseason.
    return association.playoff_first_round_seeding[0] == 1;
}

// The higher percentage, then the smaller games behind, then a coin flip.
TEAM *better_record(TEAM *p, TEAM *q)
{
    if (p->pct != q->pct)
        return p->pct > q->pct ? p : q;
    if (p->gb != q->gb)
        return q->gb > p->gb ? p : q;
    // The result is random for equal records, so a pair should be decided once and the answer
    // kept, as advance_playoffs does with home.
    return coin_flip() ? p : q;
}

// Takes two teams that are not null. With seeding, or in a final between two wild cards or two
// others, the record decides. In a final with one wild card the other team is at home. In earlier
// rounds q is at home unless q is a wild card and p is not.
TEAM *association_playoffs_choose_home_team(const ASSOCIATION &association, TEAM *p, TEAM *q, bool is_final)
{
    const bool p_wild = p->wild_card_qualifier != 0;
    const bool q_wild = q->wild_card_qualifier != 0;
    if (seeding_mode(association) || (is_final && p_wild == q_wild))
        return better_record(p, q);
    if (is_final)
        return p_wild ? q : p;
    return q_wild && !p_wild ? p : q;
}

// Best, worst, second best, second worst, ...
void reseed(const ASSOCIATION &association, std::vector<TEAM *> *entries)
{
    // The factor of 1000 lifts the others above the wild cards: a .450 team gets 450, a .600 wild
    // card only 0.6. Without playoff_wildcards_seeded_lowest the percentage alone counts.
    for (TEAM *team : *entries)
        if (team)
            team->sort_value = association.playoff_wildcards_seeded_lowest && !team->wild_card_qualifier
                                   ? 1000 * team->pct
                                   : team->pct;
    // Stable, empty places last.
    std::stable_sort(entries->begin(), entries->end(), [](const TEAM *a, const TEAM *b) {
        // True only for a team against an empty place; two empty places compare as equal, which
        // the sort needs for a consistent order.
        if (!a || !b)
            return a && !b;
        return a->sort_value > b->sort_value;
    });
    // Takes alternately from the front and the back. A B C D becomes A D B C, so the caller's
    // pairs are A against D and B against C. With an empty place sorted last, the best team meets
    // it and gets the bye.
    std::vector<TEAM *> ordered;
    size_t low = 0;
    size_t high = entries->size();
    while (low < high) {
        ordered.push_back((*entries)[low++]);
        if (low < high)
            ordered.push_back((*entries)[--high]);
    }
    *entries = ordered;
}

// Uses the association's current round for both the number and the series length. A null team
// gives a bye with team id 0, which still holds a place in the round.
void add_bye(ASSOCIATION *association, TEAM *team)
{
    association->playoff_fixtures.add(make_bye_fixture(team ? team->team_id : 0, association->round,
                                                       association->best_of[association_playoffs_round_index_of(*association)]));
}

// Must run after the first round has been made, because is_team_in_playoffs looks for the team
// among the fixtures.
void association_playoffs_set_up_playoff_rosters(const ASSOCIATION &association)
{
    std::vector<LEAGUE *> leagues;
    association.get_leagues(&leagues);
    for (LEAGUE *league : leagues) {
        if (!league->postseason_roster_rules)
            continue;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        for (int32_t i = 0; i < teams.count(); ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            // Only teams run by a human get the roster filled and the message.
            if (!team->human_team || !association.is_team_in_playoffs(team->team_id))
                continue;
            ai_playoff_link.fill_playoff_roster(team);
            news_playoff_link.send_set_playoff_roster_message(team, &association);
        }
    }
}

void association_playoffs_crown_champion(ASSOCIATION *association, TEAM *champion)
{
    // Once this is set, a further call of advance_playoffs no longer counts as crowning, so
    // morale, history and offseason events are not repeated.
    association->winner = champion->team_id;
    association_playoffs_apply_morale(champion, MORALE_WON_CHAMPIONSHIP);
    const int32_t year = association->world ? association->world->current_date.year : 0;
    // round still points at the final here, because it goes up only when another round is paired,
    // so the name is that of the final.
    const std::string text = "Won the " + std::to_string(year) + " " + association->name.c_str() + " "
                             + association->round_names[association_playoffs_round_index_of(*association)].c_str() + " with the "
                             + champion->get_name(true).c_str() + "!";
    add_champion_history_lines(champion, text.c_str(), true);
    const int32_t fixtures = association->playoff_fixtures.count();
    if (fixtures > 0) {
        // Stored as a copy because playoff_fixtures owns the original and deletes it at the next
        // reset. In the copy, winner is overwritten with the year.
        auto final_series = std::make_unique<PLAYOFF_FIXTURE>(*association->playoff_fixtures.get(fixtures - 1));
        final_series->winner = year;
        association->history_fixtures.add(std::move(final_series));
    }
    std::vector<LEAGUE *> leagues;
    association->get_leagues(&leagues);
    for (LEAGUE *league : leagues)
        create_offseason_events(league);
    // Cleared as the last step, after the offseason events of the member leagues exist.
    association->playoffs_active = 0;
}

} // namespace

TEAM *ASSOCIATION::resolve_playoff_slot(const ASSOCIATION_SLOT &slot, bool *wild_card) const
{
    *wild_card = false;
    // A missing world and an unknown league end alike, in null, with wild_card already false.
    const LEAGUE *league = world ? world->get_league(slot.league_id) : nullptr;
    if (!league)
        return nullptr;
    switch (qualifying_mode) {
    case ASSOCIATION_QUALIFY_CHAMPIONS:
        return league_champion(*league);
    case ASSOCIATION_QUALIFY_FINALISTS:
        return slot.position == 1 ? league_champion(*league) : league_runner_up(*league);
    // Also takes any mode value other than the two above.
    default:
        // A wild-card number overrides the slot's division and position, which are then not used.
        if (slot.wild_card) {
            *wild_card = true;
            return league->get_wild_card_team(slot.sub_league, slot.wild_card);
        }
        return league->get_team_at_division_position(slot.sub_league, slot.division, slot.position);
    }
}

// Builds and sorts the whole list anew on each call, and in mode 2 also writes sort_value and the
// wild-card mark into the teams.
TEAM *ASSOCIATION::get_seeded_team(int32_t seed) const
{
    PTRARRAY qualifiers;
    for (int32_t i = 0; i < playoff_slots.count(); ++i) {
        const ASSOCIATION_SLOT &slot = *playoff_slots.get(i);
        if (slot.empty)
            continue;
        // Gives null for whichever seed was asked, even when earlier slots already supplied teams.
        if (!world || !world->get_league(slot.league_id))
            return nullptr;
        bool wild_card = false;
        TEAM *team = resolve_playoff_slot(slot, &wild_card);
        // A missing team is only left out, so the teams ranked behind it move up one seed.
        if (!team)
            continue;
        if (qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION) {
            if (wild_card)
                team->wild_card_qualifier = 1;
            // Keeps wild cards below the others in seed_value_order: a .600 wild card counts 0.6,
            // a .400 team placed by position counts 400.
            team->sort_value = wild_card ? team->pct : team->pct * 1000;
        }
        qualifiers.add(team);
    }
    const bool by_seed_value = qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION && playoff_wildcards_seeded_lowest;
    qualifiers.sort(by_seed_value ? seed_value_order : compare_teams_by_record, 0);
    // Seeds count from 1: with four qualifiers, 0 and 5 give null.
    if (seed < 1 || seed > qualifiers.count())
        return nullptr;
    return qualifiers.get_as<TEAM>(seed - 1);
}

bool ASSOCIATION::start_playoffs()
{
    if (disable_playoffs)
        return false;
    // A member without playoffs of its own ends its regular season here.
    std::vector<LEAGUE *> members;
    get_leagues(&members);
    for (LEAGUE *member : members)
        if (member && member->parent_league_id == 0 && member->disable_playoffs)
            member->record_season_leaders();
    // Set before the series are made, since they take their round number and length from it.
    round = 0;
    reset_playoffs();
    PTRARRAY teams;
    get_teams(&teams);
    // Removes last season's marks before pairing sets new ones; an old wild-card mark would change
    // the choice of home team.
    for (int32_t i = 0; i < teams.count(); ++i) {
        teams.get_as<TEAM>(i)->seed_key = 0;
        teams.get_as<TEAM>(i)->wild_card_qualifier = 0;
    }
    // Slots 2k and 2k + 1 form a pair. With seven slots there are three pairs and the last slot is
    // not used.
    const int32_t pairs = playoff_slots.count() / 2;
    bool pairing = true;
    for (int32_t k = 0; k < pairs && pairing; ++k) {
        TEAM *sides[2] = {};
        for (int side = 0; side < 2 && pairing; ++side) {
            const ASSOCIATION_SLOT &slot = *playoff_slots.get(2 * k + side);
            if (slot.empty)
                continue;
            // Here a seed without a team leaves the side empty and leads to a bye, unlike the
            // direct lookup below, where a missing team stops the pairing.
            if (seeding_mode(*this)) {
                sides[side] = get_seeded_team(slot.seed);
                continue;
            }
            bool wild_card = false;
            sides[side] = resolve_playoff_slot(slot, &wild_card);
            if (!sides[side])
                pairing = false;   // a missing league or team ends the pairing
            else if (wild_card)
                sides[side]->wild_card_qualifier = 1;
        }
        // Drops the unfinished pair; series made from earlier pairs stay.
        if (!pairing)
            break;
        if (sides[0] && sides[1]) {
            // The team of the first slot is the home team.
            create_playoff_series(sides[0]->team_id, sides[1]->team_id);
            for (TEAM *team : sides) {
                association_playoffs_apply_morale(team, MORALE_QUALIFIED_FOR_PLAYOFFS);
                team->seed_key = 1;
            }
        } else {
            // When both slots are empty this passes null, and the bye keeps the pair's place in
            // the next round.
            add_bye(this, sides[0] ? sides[0] : sides[1]);
        }
    }
    association_playoffs_set_up_playoff_rosters(*this);
    playoffs_active = 1;
    return true;
}

bool ASSOCIATION::advance_playoffs()
{
    // Only the current round is checked, as finished rounds remain in the list.
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE &fixture = *playoff_fixtures.get(i);
        if (fixture.round == round && !fixture.finished)
            return false;
    }
    // An empty place (null) stands for a fixture without a winner.
    std::vector<TEAM *> entries;
    std::vector<TEAM *> losers;
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE &fixture = *playoff_fixtures.get(i);
        if (fixture.round != round)
            continue;
        // Winners are collected in fixture order, which sets the next pairing: the first two
        // fixtures' winners meet unless the entries are reseeded.
        entries.push_back(association_playoffs_team_of(*this, fixture.winner));
        if (fixture.winner != 0)
            losers.push_back(association_playoffs_team_of(*this, fixture.winner == fixture.team_id0 ? fixture.team_id1 : fixture.team_id0));
    }
    // The morale event of a lost series goes to the loser, once.
    const bool crowning = entries.size() == 1 && entries.front() && winner == 0;
    // After the champion is crowned the final is still the current round with one entry, but
    // winner is no longer 0, so a repeated call changes nothing.
    if (entries.size() > 1 || crowning)
        for (TEAM *loser : losers)
            association_playoffs_apply_morale(loser, MORALE_LOST_SERIES);
    if (entries.size() > 1) {
        // Raised after the old round's fixtures were read and before new ones are made, which
        // carry this number.
        ++round;
        if (playoff_reseed == 1 && seeding_mode(*this))
            reseed(*this, &entries);
        // Empty places count too: two entries make a final even when one of them is null.
        const bool is_final = entries.size() == 2;
        // Three entries, for instance, give one series and one bye.
        for (size_t i = 0; i < entries.size(); i += 2) {
            TEAM *p = entries[i];
            // An odd last entry meets an empty place.
            TEAM *q = i + 1 < entries.size() ? entries[i + 1] : nullptr;
            if (!p || !q) {
                TEAM *present = p ? p : q;
                add_bye(this, present);
                if (present) {
                    association_playoffs_apply_morale(present, MORALE_QUALIFIED_FOR_PLAYOFFS);
                    present->seed_key = 1;
                }
                continue;
            }
            TEAM *home = association_playoffs_choose_home_team(*this, p, q, is_final);
            create_playoff_series(home->team_id, home == p ? q->team_id : p->team_id);
        }
    } else if (crowning) {
        association_playoffs_crown_champion(this, entries.front());
    }
    return true;
}

// Records the fixture under the current round and then schedules its games, so round must be up to
// date when this is called.
void ASSOCIATION::create_playoff_series(int32_t home_team_id, int32_t away_team_id)
{
    const int round_index = association_playoffs_round_index_of(*this);
    const int length = best_of[round_index];
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->team_id0 = away_team_id;
    fixture->team_id1 = home_team_id;
    fixture->round = static_cast<uint8_t>(round);
    fixture->best_of = static_cast<uint8_t>(length);
    playoff_fixtures.add(std::move(fixture));

    add_playoff_series_games(world, length, custom_playoffs, playoff_home_pattern[round_index], away_team_id,
                             home_team_id, [this](const CALENDAR_DATE &date, int32_t away, int32_t home) {
                                 // The callback delivers away before home, while add_playoff_game
                                 // takes home first, so the two are swapped here.
                                 add_playoff_game(date, home, away);
                             });
}

void ASSOCIATION::add_playoff_game(const CALENDAR_DATE &date, int32_t home_team_id, int32_t away_team_id)
{
    const TEAM *home = association_playoffs_team_of(*this, home_team_id);
    // The game is entered in the home team's league because the two sides may come from different
    // ones; the league id is 0 when the home team is not found.
    add_extra_league_game(world, home ? home->league_id : 0, date, away_team_id, home_team_id, GT_PLAYOFF);
}
