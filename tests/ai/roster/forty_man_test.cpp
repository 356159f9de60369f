// forty_man_test.cpp - the 40-man roster on paper for a waiver claim: the
// sure places, the claim's handicap, the Rule 5 Draft day's prospects, the
// listed top prospects first, nothing changed on any list, and a pass's
// kept dry runs answering and writing as fresh ones.
#include "ai/roster/forty_man.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "ai/roster/gm_view.h"
#include "model/leagues/season_events.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "rated_organization.h"

namespace {

// Asks whether an organisation would find a 40-man place for a player on waivers, and checks that
// asking leaves the lists alone. The small tests set talents by hand and call
// would_keep_in_organization() with a team and a player, which is a fresh dry run. The last test
// also passes a standing number and a FORTY_MAN_DRY_RUNS, which carry work from one question to
// the next, and compares answers and player fields with those of fresh runs. Fields that a kept
// run still owes are written by a separate call at the end.
class FortyMan : public RatedOrganization {
protected:
    // With two places, one active player leaves exactly one to fight over, which is how most tests
    // here are built.
    FortyMan() { major->rules_secondary_roster_limit = 2; }

    // A player of a rival on waivers, as the team's evaluator sees him.
    PLAYER *waiver_player(int16_t talent)
    {
        PLAYER *player = rated(rival, 50, 7, false);
        player->is_on_waivers = 1;
        // The talent goes straight into the evaluator's view, so no valuation has to run and the
        // number compared is exactly the one given.
        player->gm_values.talent_value = talent;
        return player;
    }
    // One of the organisation's farm hands on a major-league contract.
    PLAYER *farm_hand(int16_t talent)
    {
        PLAYER *player = rated(farm, 50, 8, false);
        player->gm_values.talent_value = talent;
        return player;
    }
};

TEST_F(FortyMan, AnEmptyOrganizationKeepsAnybody)
{
    EXPECT_TRUE(would_keep_in_organization(south, waiver_player(1)));
}

TEST_F(FortyMan, ActiveAndDisabledPlayersFillingTheListLeaveNoPlace)
{
    rated(top, 50, 7);
    PLAYER *hurt = rated(top, 50, 8, false);
    put(top->disabled_list, hurt->player_id);
    // One active and one disabled player use up both places. A talent of 30000, close to the top
    // of its 16-bit range, shows that no talent can win a sure place.
    EXPECT_FALSE(would_keep_in_organization(top, waiver_player(30000)));
    hurt->is_on_dl60 = 1;   // the 60-day list holds no place
    EXPECT_TRUE(would_keep_in_organization(top, waiver_player(30000)));
}

TEST_F(FortyMan, TheClaimsHandicapPutsAnEqualTalentBehind)
{
    rated(top, 50, 7);
    farm_hand(100);
    // One place is left. At 100 against 100 the claimed player loses, and at 120 the handicap no
    // longer holds him back.
    EXPECT_FALSE(would_keep_in_organization(top, waiver_player(100)));
    EXPECT_TRUE(would_keep_in_organization(top, waiver_player(120)));
}

TEST_F(FortyMan, AProspectNewToTheListCountsOnlyOnARule5DraftDayAtTheFullAverage)
{
    // The entry for position 8, where farm_hand() puts its players. The bar here is the whole 100,
    // so 99 falls short.
    major->potential_grade_table[8] = 100;
    rated(top, 50, 7);
    struct CASE {
        const char *name;
        bool rule_5_day;
        int16_t own_talent;
        bool prospect_counts;
    };
    const CASE cases[] = {
        {"an ordinary day", false, 100, false},
        {"a Rule 5 Draft day, the average", true, 100, true},
        {"a Rule 5 Draft day, below the average", true, 99, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        loaded.world->league_events.clear();
        if (c.rule_5_day)
            loaded.world->add_league_event(loaded.world->current_date, LE_RULE5_DRAFT, minor->league_id, nullptr);
        // Two talents are at work. The 500 in the evaluator's view would beat the claim's 100
        // easily, while the player's own value, set below, decides whether he is considered at
        // all.
        PLAYER *prospect = farm_hand(500);
        prospect->contract.is_major = 0;
        prospect->pro_service_years = 4;
        prospect->years_protected_from_rule_5 = 5;
        prospect->values.talent_value = c.own_talent;
        // The prospect, when he counts, takes the place the claim wanted.
        EXPECT_EQ(would_keep_in_organization(top, waiver_player(100)), !c.prospect_counts);
        // Left in place, this prospect would take part in the next case as well.
        farm->remove_player(prospect->player_id);
        prospect->team_id = 0;
    }
}

TEST_F(FortyMan, AListedTopProspectComesFirstWhateverHisTalent)
{
    rated(top, 50, 7);
    PLAYER *prospect = farm_hand(10);
    put(top->roster_40_man, prospect->player_id);
    // The last rank that counts is four for each team in the league. In a league of 2 teams rank 8
    // would put the prospect ahead of a talent of 500, while rank 9 would leave him with his own
    // 10.
    const int ranked = 4 * major->count_teams(-1);
    // Rank 0 means not ranked, so it must not be taken for the best rank.
    for (const auto &[rank, kept] : {std::pair{ranked, false}, std::pair{ranked + 1, true}, std::pair{0, true}}) {
        SCOPED_TRACE(rank);
        prospect->prospect_rank = static_cast<uint16_t>(rank);
        // Set again on each turn because a dry run may write to the evaluator's view of a player.
        prospect->gm_values.talent_value = 10;
        EXPECT_EQ(would_keep_in_organization(top, waiver_player(500)), kept);
    }
}

TEST_F(FortyMan, TheDryRunChangesNoListAndNoRosterFlag)
{
    // Forty places for eight players, so nobody is left out for lack of room.
    major->rules_secondary_roster_limit = 40;
    std::vector<PLAYER *> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(rated(top, 50, static_cast<uint8_t>(2 + i), i < 2));
        players.push_back(farm_hand(static_cast<int16_t>(100 + i)));
    }
    put(top->roster_40_man, players[0]->player_id);
    players[0]->is_on_secondary = 1;
    players[1]->just_signed = 1;
    put(top->disabled_list, players[2]->player_id);
    players[2]->is_on_dl = 1;
    struct STATE {
        std::vector<int32_t> lists;
        std::vector<int> flags;
        // Compares the lists slot by slot, empty slots included, so a player who only moved within
        // a list would show.
        bool operator==(const STATE &) const = default;
    };
    const auto state = [&] {
        STATE s;
        for (const TEAM *team : {top, farm})
            for (const auto *list : {&team->roster.read(), &team->active_roster, &team->roster_40_man, &team->disabled_list,
                                     &team->playoff_roster})
                s.lists.insert(s.lists.end(), std::begin(*list), std::end(*list));
        for (const PLAYER *player : players)
            for (int flag : {player->is_active, player->is_on_secondary, player->is_on_dl, player->is_on_dl60,
                             player->just_signed, player->designated_for_assignment, player->is_on_waivers,
                             static_cast<uint8_t>(player->team_id)})
                s.flags.push_back(flag);
        return s;
    };
    const STATE before = state();
    // The answer is of no interest here, only what the call leaves behind.
    would_keep_in_organization(top, waiver_player(100));
    EXPECT_TRUE(state() == before);
}

// What a dry run reads and writes of a player.
auto working_fields(const PLAYER *player)
{
    // The tuple holds copies, so a snapshot stays as it was when the players change later. The
    // std::tie calls below hold references instead and write a snapshot back.
    return std::tuple(player->gm_values, player->roster_slot, player->gm_scratch_value, player->best_position_cache,
                      player->position, player->just_signed, player->is_on_secondary);
}

// Random organisations (sure places, equal talents, listed top prospects,
// prospects new to the list on and off a Rule 5 Draft day, hurt players)
// and waiver players (some listed and ranked, some with the talent of an
// organisation player once handicapped, now and then one of the
// organisation's own): each kept dry run answers as a fresh one on the
// organisation as it stood (the pass gathers it again after each), and
// once the owed fields are written every player's working fields are as
// the fresh runs left them.
TEST_F(FortyMan, KeptDryRunsAnswerAndWriteAsFreshOnes)
{
    // A fixed seed, so a failing trial comes up again on the next run.
    std::mt19937 random(207);
    // Both ends are included: draw(0, 9) == 0 is true one time in ten.
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int ranked = 4 * major->count_teams(-1);
    major->potential_grade_table[8] = 100;
    // Grows by up to three players a trial and is not emptied between trials, so early trials test
    // tiny organisations, even empty ones, and later ones large ones.
    std::vector<PLAYER *> organization;
    FORTY_MAN_DRY_RUNS kept;
    uint64_t standing = 0;
    int turned_down = 0;
    int kept_answers = 0;
    for (int trial = 0; trial < 120; ++trial) {
        SCOPED_TRACE(trial);
        loaded.world->league_events.clear();
        if (draw(0, 1))
            loaded.world->add_league_event(loaded.world->current_date, LE_RULE5_DRAFT, minor->league_id, nullptr);
        for (int i = draw(0, 3); i > 0; --i)
            organization.push_back(rated(draw(0, 1) ? top : farm, 50, static_cast<uint8_t>(draw(2, 9)), draw(0, 9) == 0));
        const int players = static_cast<int>(organization.size());
        // The limit grows with the organisation so that places stay scarce: no players give 0 to
        // 4, and 90 players give 11 to 34.
        major->rules_secondary_roster_limit = draw(players / 8, players / 3 + 4);
        std::fill(std::begin(top->roster_40_man), std::end(top->roster_40_man), 0);
        std::fill(std::begin(top->disabled_list), std::end(top->disabled_list), 0);
        const auto fill = [&](PLAYER *player) {
            // Only five talents, so ties are frequent and the order among equals is tested too.
            const int16_t talents[] = {60, 80, 100, 110, 300};
            player->gm_values.talent_value = talents[draw(0, 4)];
            player->gm_values.overall_value = static_cast<int16_t>(draw(0, 400));
            player->gm_values.offensive_value = static_cast<int16_t>(draw(0, 400));
            player->gm_values.pitching_value = static_cast<int16_t>(draw(0, 400));
            player->gm_scratch_value = static_cast<int16_t>(draw(0, 400));
            // Gives 0, 50, 100 or 150, on both sides of the average of 100 set for position 8.
            player->values.talent_value = static_cast<int16_t>(draw(0, 3) * 50);
            player->contract.is_major = draw(0, 2) != 0;
            player->was_on_secondary = draw(0, 2) == 0;
            player->newly_acquired = draw(0, 6) == 0;
            player->designated_for_assignment = draw(0, 6) == 0;
            player->pro_service_years = static_cast<uint8_t>(draw(0, 5));
            player->years_protected_from_rule_5 = static_cast<int16_t>(draw(0, 6));
            player->injury_left = static_cast<int16_t>(draw(0, 5) == 0 ? 10 : 0);
            // One player in three is ranked, and about half of those lie beyond the last rank that
            // counts.
            player->prospect_rank = static_cast<uint16_t>(draw(0, 2) == 0 ? draw(1, 2 * ranked) : 0);
            if (draw(0, 3) == 0)
                put(top->roster_40_man, player->player_id);
        };
        for (PLAYER *player : organization) {
            fill(player);
            if (draw(0, 15) == 0)
                put(top->disabled_list, player->player_id);
        }
        std::vector<PLAYER *> wire;
        for (int i = 0; i < 10; ++i) {
            // About one in thirteen comes from the organisation itself, and the same player may be
            // drawn twice. The check for an empty organisation keeps the index in range.
            PLAYER *player = draw(0, 12) == 0 && !organization.empty()
                                 ? organization[static_cast<size_t>(draw(0, static_cast<int>(organization.size()) - 1))]
                                 : waiver_player(0);
            // Only rival players are filled here. The organisation's own were filled above, and
            // new values now would change the organisation itself.
            if (player->team_id == rival->team_id) {
                fill(player);
                const int16_t talents[] = {80, 100, 118, 130, 400};
                player->gm_values.talent_value = talents[draw(0, 4)];
            }
            wire.push_back(player);
        }
        top->get_organization_roster();
        std::vector<decltype(working_fields(nullptr))> start;
        // The organisation's players come first and in the same order, so an index below
        // organization.size() means the same player in both vectors. The own players on the wire
        // are in already and are not added twice.
        std::vector<PLAYER *> everyone = organization;
        for (PLAYER *player : wire)
            if (player->team_id == rival->team_id)
                everyone.push_back(player);
        for (const PLAYER *player : everyone)
            start.push_back(working_fields(player));
        // Puts back the organisation's players only. What a dry run wrote to the waiver players
        // stays, as it would when a pass gathers the organisation again.
        const auto gather_again = [&] {
            for (size_t i = 0; i < organization.size(); ++i)
                std::tie(everyone[i]->gm_values, everyone[i]->roster_slot, everyone[i]->gm_scratch_value,
                         everyone[i]->best_position_cache, everyone[i]->position, everyone[i]->just_signed,
                         everyone[i]->is_on_secondary) = start[i];
        };
        const auto put_back_all = [&] {
            for (size_t i = everyone.size(); i-- > 0;)
                std::tie(everyone[i]->gm_values, everyone[i]->roster_slot, everyone[i]->gm_scratch_value,
                         everyone[i]->best_position_cache, everyone[i]->position, everyone[i]->just_signed,
                         everyone[i]->is_on_secondary) = start[i];
        };

        std::vector<bool> fresh;
        std::vector<bool> own;
        for (PLAYER *player : wire) {
            // Done before each run and not after it, so the fields copied below are the ones the
            // last fresh run left.
            gather_again();
            own.push_back(player->team_id != rival->team_id);
            fresh.push_back(would_keep_in_organization(top, player));
        }
        std::vector<decltype(working_fields(nullptr))> fresh_after;
        for (const PLAYER *player : everyone)
            fresh_after.push_back(working_fields(player));

        // The kept runs must start from the same fields as the fresh ones, this time with the
        // waiver players put back as well.
        put_back_all();
        // A new number tells the kept runs that what they hold belongs to an earlier state;
        // otherwise work from the last trial could be used again.
        ++standing;
        for (size_t i = 0; i < wire.size(); ++i) {
            SCOPED_TRACE(i);
            // A question about one of the organisation's own players ends the kept state, so the
            // next question needs the players put back and a new number. After a rival's player
            // nothing is put back, which is what the kept runs have to cope with.
            if (i > 0 && own[i - 1]) {
                gather_again();
                ++standing;
            }
            EXPECT_EQ(would_keep_in_organization(top, wire[i], standing, &kept), fresh[i]);
            // Kept work survives a rival's player and is given up after one of the organisation's
            // own.
            EXPECT_EQ(kept.organization_stands, !own[i]);
            turned_down += fresh[i] ? 0 : 1;
            kept_answers += own[i] ? 0 : 1;
        }
        // Has to come before the comparison, since the kept runs put off writing some fields; it
        // takes the number of the last standing.
        write_owed_dry_run_fields(&kept, standing);
        for (size_t i = 0; i < everyone.size(); ++i)
            EXPECT_TRUE(working_fields(everyone[i]) == fresh_after[i]) << "player " << i;
        // The ten or so rival players of this trial leave the rival's list, while the organisation
        // is carried over to the next trial.
        for (PLAYER *player : wire)
            if (player->team_id == rival->team_id)
                rival->remove_player(player->player_id);
    }
    // Both answers, and most of them from the kept part.
    EXPECT_GT(turned_down, 200);
    // There are 1200 questions in all, 120 trials of ten, so the two bounds ask for more than 200
    // answers of each kind.
    EXPECT_LT(turned_down, 1000);
    EXPECT_GT(kept_answers, 1000);
}

}   // namespace
