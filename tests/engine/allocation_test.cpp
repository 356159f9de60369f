// allocation_test.cpp - a background game's plate appearances allocate
// nothing once the first inning has set the game's storage up, in a league
// whose players have played before and that keeps no plate-appearance
// records. This
// program's global operator new (every plain and nothrow form, with the
// matching deletes) counts its calls while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/commentary/crowd.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_parts.h"
#include "engine/game_step.h"
#include "engine/links/commentary.h"
#include "model/leagues/record_book.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int64_t> counted{0};

}   // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(size_t size)
{
    if (counting.load(std::memory_order_relaxed))
        counted.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void *operator new[](size_t size)
{
    return operator new(size);
}

void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    if (counting.load(std::memory_order_relaxed))
        counted.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void *operator new[](size_t size, const std::nothrow_t &tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, size_t) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

#pragma GCC diagnostic pop

namespace {

// The players who have entered the game so far and the positions they
// have taken, both sides.
int32_t entries(const GAME &game)
{
    int32_t count = game.substitutions_made[0] + game.substitutions_made[1] + game.pitchers_used[0].count()
                    + game.pitchers_used[1].count();
    for (const TEAM *team : game.teams)
        for (int32_t i = 0; i < team->game_players.count(); ++i)
            for (uint8_t position : team->game_players.get_as<PLAYER>(i)->game_positions_played)
                count += position != 0 ? 1 : 0;
    return count;
}

// Posting the finished game keeps what the season needs (results,
// streaks, news) and may allocate; the plate appearances before it may not.
void post_uncounted(void (*post)(GAME *), GAME *game)
{
    const bool was_counting = counting.exchange(false);
    post(game);
    counting = was_counting;
}

class UncountedPosting {
public:
    UncountedPosting()
    {
        GAME_PARTS parts = default_game_parts();
        parts.post_game_result = [](GAME *game) { post_uncounted(default_game_parts().post_game_result, game); };
        parts.post_game_statistics = [](GAME *game) {
            post_uncounted(default_game_parts().post_game_statistics, game);
        };
        set_game_parts(parts);
    }
    ~UncountedPosting() { set_game_parts(default_game_parts()); }
    UncountedPosting(const UncountedPosting &) = delete;
    UncountedPosting &operator=(const UncountedPosting &) = delete;
};

// A league past its first games: every player has his season lines and
// every single-game list holds its 25 entries, so a performance takes the
// place of the last one.
class EngineAllocations : public EngineLeagueFixture {
protected:
    void fill_record_books()
    {
        std::vector<RECORD_BOOK *> books = {&league->record_books[0], &league->record_books[1]};
        for (int32_t id : {AWAY_TEAM, HOME_TEAM})
            books.push_back(&database.get_team(id)->record_book);
        for (RECORD_BOOK *book : books)
            for (int list = 0; list < RECORD_BOOK_LISTS; ++list)
                for (int entry = 0; entry < RECORD_BOOK_LIST_LIMIT; ++entry)
                    book->get_list(list)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    }

    // Every player gets his season lines against either hand, as a season
    // under way gives them: a bench player or a reliever may face a hand
    // for the first time in the game measured.
    void give_split_lines()
    {
        for (int32_t id : {AWAY_TEAM, HOME_TEAM}) {
            TEAM &own = team(id);
            TEAM &other = team(id == AWAY_TEAM ? HOME_TEAM : AWAY_TEAM);
            PLAYER *hands[2] = {};
            for (int32_t slot = 0; slot < 5; ++slot)
                if (PLAYER *pitcher = database.get_player(other.roster[slot]))
                    hands[pitcher->throws == 2 ? 0 : 1] = pitcher;
            for (int32_t player_id : own.roster) {
                PLAYER *player = database.get_player(player_id);
                if (!player)
                    continue;
                player->record_game_pitching(BASIC_PITCHING_STATS{}, *game, true);
                player->record_game_pitching(BASIC_PITCHING_STATS{}, *game, false);
                for (PLAYER *hand : hands) {
                    player->game_opposing_pitcher = hand;
                    player->record_game_batting(BASIC_BATTING_STATS{}, *game);
                }
                player->game_opposing_pitcher = nullptr;
            }
        }
    }

    static void play_whole_game(SCHEDULED_GAME *scheduled, GAME_OPTIONS *options)
    {
        GAME first(scheduled, options);
        ASSERT_TRUE(prepare_game(&first));
        start_game(&first);
        for (int steps = 0; !first.game_over && steps < 100000; ++steps)
            step_game(&first, 0);
        finish_game(&first);
    }
};

TEST_F(EngineAllocations, PlateAppearancesAfterTheFirstInningAllocateNothing)
{
    counting = true;
    ::operator delete(::operator new(16));   // the counter itself works
    counting = false;
    ASSERT_EQ(counted.exchange(0), 1);
    set_game_random_seed(1913);
    fill_record_books();
    league->stats_detail = 1;   // plate-appearance records are not kept
    GAME_OPTIONS options;
    UncountedPosting posting;
    // The crowd is kept after every step of every game, background ones too.
    COMMENTARY_LINK crowd;
    crowd.update_crowd_excitement = update_crowd_excitement;
    set_commentary_link(crowd);
    play_whole_game(game, &options);   // every player has his season lines
    give_split_lines();
    SCHEDULED_GAME *second = &add_game(GT_REGULAR, 6, 16);
    GAME game_played(second, &options);
    ASSERT_TRUE(prepare_game(&game_played));
    start_game(&game_played);
    while (!game_played.game_over && second->innings < 2)
        step_game(&game_played, 0);
    // A player entering the game opens his lines of this game, which are
    // kept; every other step, the manager's decisions included, allocates
    // nothing.
    int steps = 0;
    int64_t allocated = 0;
    const int32_t entries_before = entries(game_played);
    while (!game_played.game_over && steps < 100000) {
        const int32_t before = entries(game_played);
        counted = 0;
        counting = true;
        step_game(&game_played, 0);
        counting = false;
        if (entries(game_played) == before) {
            allocated += counted.exchange(0);
        }
        ++steps;
    }
    EXPECT_TRUE(game_played.game_over);
    EXPECT_GT(steps, 40);
    EXPECT_GT(entries(game_played), entries_before);   // the game had changes
    EXPECT_EQ(allocated, 0);
    set_commentary_link(COMMENTARY_LINK());
}

}   // namespace
