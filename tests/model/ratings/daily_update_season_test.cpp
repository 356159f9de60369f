// daily_update_season_test.cpp - 180 days of the fixture league's players
// and a crowd on its teams: how many fall ill, are hurt off the field or
// are suspended, what every healed injury leaves, the players' history
// files, and the same counts again from the same seed.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "injury_league.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "utilities/txt_file_cache.h"

namespace {

// Plays 180 days of daily updates for about 2,000 players and counts illnesses, off-field
// injuries, suspensions and recoveries. run_season prepares the database, seeds the generator and
// snapshots a player before his update; count_day compares the snapshot with the result and checks
// the after-effects of healed injuries. The fixture sends text files to a scratch folder, where
// the test reads one player's history. A second database run from the same seed must give equal
// counts.
constexpr int DAILY_UPDATE_SEASON_DAYS = 180;
constexpr int CROWD = 1940;   // with the fixture's 60, 2,000 players
constexpr int BANDS = 5;      // off-field lengths 2..15, 16..30, 31..60, 61..90, 121..360

// Totals of one season. The defaulted comparison covers every field, so a new field automatically
// joins the check that a repeated season is identical.
struct SEASON_COUNTS {
    int illnesses = 0;
    std::array<int, BANDS> off_field = {};
    int suspensions = 0;
    int healed = 0;
    int wrong_after_effects = 0;   // healed injuries whose rust or proneness differ from the rules
    int32_t announced_player_id = 0;
    int announcements = 0;         // of that player
    bool operator==(const SEASON_COUNTS &) const = default;
};

// Upper limits are inclusive: 15 days fall in band 0, 16 in band 1, 90 in band 3 and 91 in band 4.
int band_of(int days)
{
    if (days <= 15)
        return 0;
    if (days <= 30)
        return 1;
    if (days <= 60)
        return 2;
    return days <= 90 ? 3 : 4;
}

// The after-effects with the neutral doctor of a fixture team.
int expected_rust(int length)
{
    // Limits are exclusive, unlike those of band_of: 29 days give 10 and 30 days give 15.
    return length < 5 ? 5 : length < 30 ? 10 : length < 60 ? 15 : length < 90 ? 25 : 40;
}

int expected_proneness(int length)
{
    // Fewer than 7 days add nothing; 14 days add 6, 15 days add 10, and 120 or more add 30.
    return length < 7 ? 0 : length < 15 ? 6 : length < 30 ? 10 : length < 60 ? 12 : length < 90 ? 15
           : length < 120 ? 23 : 30;
}

// One folder shared by the fixture, which sets it, and the provider function, which has no
// parameter through which the fixture could pass it.
FOLDER &daily_update_season_scratch_news()
{
    static FOLDER folder;
    return folder;
}

bool daily_update_season_scratch_news_folder(TXT_FILE_FOLDER which, FOLDER *folder)
{
    // Indexed by the enum's value, so the names must keep the order of TXT_FILE_FOLDER.
    static constexpr const char *NAMES[] = {"leagues", "teams", "players"};
    *folder = daily_update_season_scratch_news();
    return folder->enter_subfolder(NAMES[static_cast<int>(which)], true);
}

void add_crowd(DATABASE &database)
{
    for (int i = 0; i < CROWD; ++i) {
        auto player = std::make_unique<PLAYER>();
        // Deals the crowd out evenly, with team ids starting at 1.
        player->team_id = i % league_fixture::TEAM_COUNT + 1;
        player->organization_id = player->team_id;
        player->league_id = 1;
        player->position = static_cast<uint8_t>(i % 9 + 1);
        player->date_of_birth.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(1990 + i % 20), CALENDAR_DAY(2));
        player->personality_work_ethic = static_cast<uint8_t>(40 + i % 60);
        player->personality_leader = static_cast<uint8_t>(40 + i % 50);
        database.add_player(std::move(player));
    }
}

// What daily_update may overwrite, copied beforehand: once an injury has healed, its length and
// the old proneness can no longer be read from the player.
struct BEFORE {
    bool injured;
    int16_t length;
    uint8_t prone_leg;
    uint8_t prone_overall;
    CALENDAR_DATE since;
};

void count_day(const PLAYER &player, const BEFORE &before, const CALENDAR_DATE &today, SEASON_COUNTS *counts)
{
    // An injury counts as new when it is dated today, unless the player already had one dated
    // today before the update.
    const bool new_injury = player.injury_is_injured && player.dl_date.same_day(today)
                            && !(before.injured && before.since.same_day(today));
    // A player can heal and be hurt again in the same update. He then still reads as injured, so a
    // new injury also ends the old one.
    if (before.injured && (!player.injury_is_injured || new_injury)) {
        ++counts->healed;
        const int added = expected_proneness(before.length);
        // The snapshot does not say which body part was hurt, so a changed leg value is the sign
        // of a leg injury, and only then is its amount checked.
        const bool leg = player.prone_leg != before.prone_leg;
        const bool right = player.rust == expected_rust(before.length)
                           && player.prone_overall == std::min(200, before.prone_overall + added)
                           && (!leg || player.prone_leg == std::min(200, before.prone_leg + added));
        counts->wrong_after_effects += right ? 0 : 1;
    }
    if (!new_injury)
        return;
    if (player.injury_id == FLU || player.injury_id == HEAD_COLD)
        ++counts->illnesses;
    else
        ++counts->off_field[band_of(player.injury_length)];
}

SEASON_COUNTS run_season(DATABASE &database)
{
    SEASON_COUNTS counts;
    WORLD &world = *database.world;
    world.injury_frequency = 2;
    world.disable_player_development = 1;
    world.leagues.get(0)->league_state = LEAGUE_STATE_REGULAR_SEASON;
    world.leagues.get(0)->rules_schedule_games_per_team = 162;
    add_injury_tables(database);
    add_crowd(database);
    // Seeded after the tables and the crowd are in place, so both seasons start their first day at
    // the same point of the random sequence.
    set_game_random_seed(2031);
    for (int day = 0; day < DAILY_UPDATE_SEASON_DAYS; ++day) {
        // The date moves before the players are updated, because count_day recognises new injuries
        // by today's date.
        world.current_date.add_days(1);
        for (int32_t id = 1; id <= database.players_by_id.count(); ++id) {
            PLAYER *player = database.get_player(id);
            if (!player || player->retired || player->deleted)
                continue;
            const BEFORE before = {player->injury_is_injured != 0, player->injury_length, player->prone_leg,
                                   player->prone_overall, player->dl_date};
            // The player's field is a running total, so the day's share is the difference across
            // the update.
            const int16_t suspensions = player->drug_suspensions;
            player->daily_update();
            count_day(*player, before, world.current_date, &counts);
            counts.suspensions += player->drug_suspensions - suspensions;
            // Picks the first player hurt and keeps him for the season. This comes before the next
            // test so that his first injury is counted as well.
            if (player->injury_is_injured && player->dl_date.same_day(world.current_date)
                && counts.announced_player_id == 0)
                counts.announced_player_id = id;
            if (counts.announced_player_id == id && player->dl_date.same_day(world.current_date)
                && !(before.injured && before.since.same_day(world.current_date)))
                ++counts.announcements;
        }
    }
    return counts;
}

class DailyUpdateSeason : public LeagueFixture {
protected:
    DailyUpdateSeason()
    {
        // The folder must be set before the provider is installed, as the provider copies it at
        // each call.
        daily_update_season_scratch_news() = home.folder();
        EXPECT_TRUE(daily_update_season_scratch_news().enter_subfolder("news", true));
        install_txt_file_folder_provider({daily_update_season_scratch_news_folder});
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(500);
    }
    ~DailyUpdateSeason() override
    {
        // The cache is dropped while the provider is still installed; both are global and must not
        // outlast the fixture's home folder.
        app_state.txt_file_cache.reset();
        install_txt_file_folder_provider({});
        request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);   // the user's injuries
    }
};

} // namespace

TEST_F(DailyUpdateSeason, HalfASeasonOfIllnessesInjuriesAndSuspensions)
{
    const SEASON_COUNTS counts = run_season(league);
    // Lines wait in the cache, so without the flush the history file read below could be
    // incomplete.
    app_state.txt_file_cache->flush_txt_file_cache();

    // About 2,000 x 180 / 2,340 illnesses and 2,000 x 180 / 32,768 injuries
    // off the field, most of them short.
    EXPECT_GT(counts.illnesses, 100);
    // The expected number is about 154, so the limits of 100 and 220 leave room for chance.
    EXPECT_LT(counts.illnesses, 220);
    const int off_field = counts.off_field[0] + counts.off_field[1] + counts.off_field[2] + counts.off_field[3]
                          + counts.off_field[4];
    EXPECT_GE(off_field, 3);
    // About 11 are expected, too few for a narrow range.
    EXPECT_LE(off_field, 25);
    EXPECT_GE(counts.off_field[0], counts.off_field[4]);
    EXPECT_LE(counts.suspensions, 5);
    // Illnesses near the end of the season may not have healed yet, so only half is demanded.
    EXPECT_GT(counts.healed, counts.illnesses / 2);
    EXPECT_EQ(counts.wrong_after_effects, 0);

    // Every injury of the first player hurt is a line of his history file.
    ASSERT_NE(counts.announced_player_id, 0);
    char name[TXT_FILE_NAME_SIZE];
    TXT_FILE_FOLDER which;
    ASSERT_TRUE(get_txt_file_name(TXT_FILE_PLAYER_HISTORY, counts.announced_player_id, 0, name, &which));
    FOLDER players;
    ASSERT_TRUE(daily_update_season_scratch_news_folder(which, &players));
    const std::string history = file_text(players.native_path(name));
    size_t lines = 0;
    // Searching on from one past the last match counts every occurrence once and ends at npos.
    for (size_t at = history.find("\t[I]Injured ("); at != std::string::npos;
         at = history.find("\t[I]Injured (", at + 1))
        ++lines;
    EXPECT_EQ(lines, static_cast<size_t>(counts.announcements)) << history;

    // The same seed, the same season.
    app_state.txt_file_cache.reset();
    DATABASE again{"Again.lg"};
    // The global database must point at the one being simulated, and back at the fixture's own
    // before this local one is destroyed.
    app_state.database = &again;
    league_fixture::fill_league(again);
    const SEASON_COUNTS repeated = run_season(again);
    app_state.database = &league;
    EXPECT_EQ(repeated, counts);
}
