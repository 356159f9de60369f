// market_choice_test.cpp - a signing run's choice over a free-agent market,
// made over the candidates its passes reach, against the run over the team's
// own entries and every candidate of the market.
#include "ai/signings/market_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "support/organization_league.h"

namespace {

SELECTION_ENTRY random_market_entry(std::mt19937 &random, PLAYER &player)
{
    const auto roll = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    SELECTION_ENTRY entry;
    entry.player = &player;
    entry.player_id = player.player_id;
    entry.is_pitcher = roll(2) == 0;
    entry.slot = entry.is_pitcher ? SLOT_PITCHER : (roll(10) == 0 ? roll(2) * SLOT_DESIGNATED_HITTER : 2 + roll(8));
    entry.general_key = static_cast<int16_t>(roll(60));
    entry.pitching_key = static_cast<int16_t>(entry.is_pitcher ? roll(60) : roll(5));
    entry.vs_left_key = static_cast<int16_t>(roll(60));
    entry.hitting_key = static_cast<int16_t>(roll(60));
    for (int position = SLOT_CATCHER; position <= SLOT_RIGHT_FIELD; ++position)
        entry.defense[position] = static_cast<int16_t>(roll(36));
    entry.starter_grade = static_cast<int8_t>(roll(5));
    entry.throws_left = roll(4) == 0;
    entry.is_keeper = roll(30) == 0;
    entry.starts_as_keeper = entry.starter_grade >= 3;
    entry.keeper_counts = roll(2) == 0;
    entry.must_be_active = roll(8) == 0;
    return entry;
}

struct TAKEN {
    int32_t id;
    int16_t slot;
    uint8_t pass;
    bool operator==(const TAKEN &) const = default;
};

void PrintTo(const TAKEN &taken, std::ostream *out)
{
    *out << taken.id << "/" << taken.slot << "/" << int{taken.pass};
}

}   // namespace

// Over markets small and large, own pools down to none, candidate tests
// that keep none to all, every signing policy and others (keepers, no
// fill-up, the bench stopping at the roster size) and templates of many
// sizes, the choice is the whole cut's, player by player and turn by turn,
// and the test is asked of each market entry at most once, of far fewer in
// all.
TEST(MarketChoice, ChoosesAsARunOverTheOwnEntriesAndTheMarketsWholeCut)
{
    std::mt19937 random(19010104);
    const SELECTION_POLICY *policies[] = {&FREE_AGENT_SELECTION, &OFFSEASON_SELECTION, &MINOR_LEAGUE_SELECTION,
                                          &PROJECTED_COUNTS_SELECTION, &AFFILIATE_GHOST_SELECTION,
                                          &ACTIVE_ROSTER_SELECTION};
    const double keep_shares[] = {0.0, 0.3, 0.8, 1.0};
    const TEAM team;
    const SELECTION_CONTEXT context(team);
    constexpr int MOST_MARKET = 220;
    constexpr int MOST_OWN = 45;
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < MOST_MARKET + MOST_OWN; ++i) {
        players.push_back(std::make_unique<PLAYER>());
        players.back()->player_id = 2 + i;   // market players first, then the own
    }
    SIGNING_SCRATCH scratch;
    size_t entries = 0;
    size_t asked = 0;
    for (int round = 0; round < 400; ++round) {
        const SELECTION_POLICY &policy = *policies[round % std::size(policies)];
        ROSTER_TEMPLATE_SETTINGS settings;
        settings.roster_size = 6 + static_cast<int>(random() % 22);
        settings.designated_hitter = random() % 2 == 0;
        settings.rotation_size = 1 + static_cast<int>(random() % 5);
        settings.relievers_use = static_cast<int>(random() % 5) - 2;
        const ROSTER_TEMPLATE fresh = make_roster_template(settings);
        const int market_size = static_cast<int>(random() % (MOST_MARKET + 1));
        const int own_size = static_cast<int>(random() % (MOST_OWN + 1));
        const double keep_share = keep_shares[(round / 7) % std::size(keep_shares)];
        SELECTION_POOL market;
        std::vector<uint8_t> keep;
        for (int i = 0; i < market_size; ++i) {
            SELECTION_ENTRY entry = random_market_entry(random, *players[static_cast<size_t>(i)]);
            // A market holds free agents, whom this keeper test never marks.
            entry.is_keeper = entry.is_keeper && policy.keeper_test != KEEPER_TEST::INJURED_NOT_FREE_AGENT;
            market.add(entry);
            keep.push_back(std::uniform_real_distribution<>(0, 1)(random) < keep_share ? 1 : 0);
        }
        market.sort();
        std::vector<SELECTION_ENTRY> own;
        for (int i = 0; i < own_size; ++i)
            own.push_back(random_market_entry(random, *players[static_cast<size_t>(MOST_MARKET + i)]));

        // The old way: every kept entry of the market, then the own, in one
        // sorted pool.
        SELECTION_POOL cut;
        for (uint32_t i = 0; i < market.size(); ++i)
            if (keep[i] != 0)
                cut.add(market.entry(i));
        for (const SELECTION_ENTRY &entry : own)
            cut.add(entry);
        cut.sort();
        ROSTER_SELECTION whole;
        ROSTER_TEMPLATE whole_template = fresh;
        std::vector<TAKEN> expected;
        for (const SELECTION_CHOICE &choice : whole.run(cut, &whole_template, policy, context.limits()))
            expected.push_back({cut.entry(choice.entry).player_id, choice.slot, choice.pass});

        SELECTION_POOL &pool = scratch.pool;
        pool.clear();
        pool.sort();
        for (const SELECTION_ENTRY &entry : own)
            pool.append(entry);
        pool.place_appended();
        std::vector<int> asks(static_cast<size_t>(market_size), 0);
        std::vector<TAKEN> chosen;
        for (const SELECTION_CHOICE &choice :
             choose_over_market(scratch, market, context, fresh, policy, [&](PLAYER &player) {
                 const auto index = static_cast<size_t>(player.player_id - 2);
                 ++asks[index];
                 return keep[index] != 0;
             }))
            chosen.push_back({pool.entry(choice.entry).player_id, choice.slot, choice.pass});

        SCOPED_TRACE(testing::Message() << "round " << round << ", market " << market_size << ", own " << own_size);
        EXPECT_EQ(chosen, expected);
        for (int count : asks)
            EXPECT_LE(count, 1);
        entries += static_cast<size_t>(market_size);
        for (int count : asks)
            asked += static_cast<size_t>(count);
    }
    EXPECT_LT(asked, entries / 2);
}

namespace {
class MarketChoiceEntries : public OrganizationFixture {};
}   // namespace

// The free agents a team takes into its pool are marked foreign by its own
// context, whatever the market's entries were marked by: without the
// league's limit nobody, with it those from abroad, without it again nobody.
TEST_F(MarketChoiceEntries, TheHeldFreeAgentsAreMarkedForeignByTheTeamsOwnContext)
{
    major->nation_id = 1;
    top->nation_id = 1;   // domestic by the league or by the team alike
    PLAYER *home = player_on(top, "Home", 6);
    home->nation_id = 1;
    PLAYER *abroad = player_on(top, "Abroad", 7);
    abroad->nation_id = 2;
    PLAYER *far = player_on(top, "Far", POSITION_PITCHER);
    far->nation_id = 3;
    major->rules_foreigner_limit = 2;
    const SELECTION_CONTEXT with_rule(*top);
    major->rules_foreigner_limit = 0;
    const SELECTION_CONTEXT without_rule(*top);
    ASSERT_TRUE(with_rule.has_domestic_rule());
    ASSERT_FALSE(without_rule.has_domestic_rule());
    SELECTION_POOL market;
    for (PLAYER *player : {home, abroad, far})
        market.add(with_rule.make_entry(*player, FREE_AGENT_SELECTION));
    market.sort();
    const ROSTER_TEMPLATE roster_template = make_roster_template(ROSTER_TEMPLATE_SETTINGS{});
    struct STEP {
        const char *name;
        const SELECTION_CONTEXT *context;
        std::vector<int32_t> foreign;
    };
    const STEP steps[] = {
        {"without the rule", &without_rule, {}},
        {"with it", &with_rule, {abroad->player_id, far->player_id}},
        {"without it again", &without_rule, {}},
    };
    SIGNING_SCRATCH scratch;
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.name);
        scratch.pool.clear();
        scratch.pool.sort();
        choose_over_market(scratch, market, *step.context, roster_template, FREE_AGENT_SELECTION,
                           [](PLAYER &) { return true; });
        ASSERT_EQ(scratch.pool.size(), 3u);
        std::vector<int32_t> foreign;
        for (uint32_t i = 0; i < scratch.pool.size(); ++i)
            if (scratch.pool.entry(i).is_foreign)
                foreign.push_back(scratch.pool.entry(i).player_id);
        std::vector<int32_t> expected = step.foreign;
        std::sort(foreign.begin(), foreign.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(foreign, expected);
    }
}
