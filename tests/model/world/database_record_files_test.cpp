// database_record_files_test.cpp - the record files of the fixture league:
// every kind saves, loads and saves again into the same file, and loading
// twice gives the same table.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/file_contents.h"
#include "utilities/program_log.h"
#include "support/league_fixture.h"
#include "support/record_file_bytes.h"

namespace {

// The empty-file test puts a kind's load_tag and ": " in front of this text and looks for the
// result in the log, so it has to match the loaders' wording exactly.
constexpr const char *EMPTY_LOG_LINE = "Could not load file. It exists but does not contain any data";

// One row of the table that drives both loops over the record files. The save and load steps are
// member pointers, called on the fixture's league as (league.*kind.save)(nullptr), so a new kind
// needs a row here and a branch in table_size, not a test of its own.
struct KIND {
    const char *file_name;
    bool (DATABASE::*save)(LEAGUE_SAVE_WRITER *);
    bool (DATABASE::*load)();
    int32_t fixture_count;
    bool is_byte_stable;   // the manager key is enciphered afresh at each write
    // True when load answers true for a missing file; an empty file is refused either way.
    bool is_optional;
    const char *load_tag;
};

const KIND KINDS[] = {
    {"teams.dat", &DATABASE::save_teams, &DATABASE::load_teams, league_fixture::TEAM_COUNT, true, false, "load_teams"},
    {"parks.dat", &DATABASE::save_parks, &DATABASE::load_parks, league_fixture::PARK_COUNT, true, false, "load_parks"},
    {"weather.dat", &DATABASE::save_weather, &DATABASE::load_weather, league_fixture::WEATHER_COUNT, true, true,
     "load_weather"},
    {"coaches.dat", &DATABASE::save_coaches, &DATABASE::load_coaches, league_fixture::COACH_COUNT, true, false,
     "load_coaches"},
    {"scouting.dat", &DATABASE::save_scouting_sets, &DATABASE::load_scouting_sets,
     league_fixture::SCOUTING_SET_COUNT, true, true, "load_scouting_sets"},
    {"human_managers.dat", &DATABASE::save_human_managers, &DATABASE::load_human_managers, 1, false, true,
     "load_human_managers"},
    {"offers.dat", &DATABASE::save_contract_offers, &DATABASE::load_contract_offers, league_fixture::OFFER_COUNT,
     true, true, "load_contract_offers"},
    {"trades.dat", &DATABASE::save_trades, &DATABASE::load_trades, 0, true, true, "load_trades"},
    {"messages.dat", &DATABASE::save_messages, &DATABASE::load_messages, 0, true, true, "load_messages"},
};

// Maps a file name to the row count of its table. A name without a branch falls through to the
// messages, so a kind added to KINDS alone would be checked against the wrong table.
int32_t table_size(const DATABASE &league, const char *file_name)
{
    // Made a std::string so that == compares the characters; on two const char pointers it would
    // compare addresses.
    const std::string name = file_name;
    if (name == "teams.dat")
        return league.teams.count();
    if (name == "parks.dat")
        return league.parks.count();
    if (name == "weather.dat")
        return league.weather.count();
    if (name == "coaches.dat")
        return league.coaches.count();
    if (name == "scouting.dat")
        return league.scouting_sets.count();
    if (name == "human_managers.dat")
        return league.human_managers.count();
    if (name == "offers.dat")
        return league.contract_offers.count();
    if (name == "trades.dat")
        return league.trades.count();
    return league.messages.count();
}

}   // namespace

TEST_F(LeagueFixture, TheSameSeedBuildsTheSameLeague)
{
    DATABASE again{"Again.lg"};
    // The global points at the second league while that one is filled. It goes back before the
    // first ASSERT, which may leave the test early, because again is a local and the pointer would
    // outlive it.
    app_state.database = &again;
    league_fixture::fill_league(again);
    app_state.database = &league;
    ASSERT_EQ(again.players_by_id.count(), league_fixture::PLAYER_COUNT);
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(again.get_player(id)->team_id, league.get_player(id)->team_id);
        EXPECT_EQ(again.get_player(id)->contract.salary[0], league.get_player(id)->contract.salary[0]);
        EXPECT_STREQ(again.get_player(id)->get_last_name(), league.get_player(id)->get_last_name());
    }
    EXPECT_EQ(league.teams.count(), league_fixture::TEAM_COUNT);
    EXPECT_EQ(league.get_player(1)->offers.size(), 0u);
    // Player ids run on from team to team: with 25 players a team, the second team's roster would
    // start at id 26.
    EXPECT_EQ(league.get_team(2)->roster[0], league_fixture::PLAYERS_PER_TEAM + 1);
}

TEST_F(LeagueFixture, EveryKindSavesLoadsAndSavesTheSameFile)
{
    for (const KIND &kind : KINDS) {
        SCOPED_TRACE(kind.file_name);
        // The first read gives a record made in memory its stored defaults.
        ASSERT_TRUE((league.*kind.save)(nullptr));
        ASSERT_TRUE((league.*kind.load)());
        EXPECT_EQ(table_size(league, kind.file_name), kind.fixture_count);
        ASSERT_TRUE((league.*kind.save)(nullptr));
        // Read before the next save, which writes to the same path.
        const std::string first = file_text(path(kind.file_name));
        ASSERT_TRUE((league.*kind.load)());
        // A load that added to the table instead of replacing it would show in the count below, as
        // two managers instead of one.
        ASSERT_TRUE((league.*kind.load)());   // twice: the same table
        EXPECT_EQ(table_size(league, kind.file_name), kind.fixture_count);
        ASSERT_TRUE((league.*kind.save)(nullptr));
        const std::string second = file_text(path(kind.file_name));
        if (kind.is_byte_stable)
            EXPECT_EQ(without_time_of_writing(second), without_time_of_writing(first));
        else
            EXPECT_EQ(second.size(), first.size());
    }
}

TEST_F(LeagueFixture, MissingEmptyAndForeignFilesOfEveryKind)
{
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    for (const KIND &kind : KINDS) {
        SCOPED_TRACE(kind.file_name);
        // Missing: only an optional kind loads, and its table is empty (but
        // for the manager made from the local user).
        EXPECT_EQ((league.*kind.load)(), kind.is_optional);
        if (kind.is_optional) {
            // The comparison gives a bool that is checked as a number: 1 row for
            // human_managers.dat, 0 for the other optional kinds.
            EXPECT_EQ(table_size(league, kind.file_name), std::string(kind.file_name) == "human_managers.dat");
        }

        write_file_text(path(kind.file_name), "");
        // Only text logged from here on is searched, so the line found comes from this load.
        const int32_t start = get_pending_log_text().length();
        EXPECT_FALSE((league.*kind.load)());
        const std::string line = std::string(kind.load_tag) + ": " + EMPTY_LOG_LINE;
        EXPECT_NE(get_pending_log_text().substring(start).find_text(line.c_str()), -1);

        // Another kind's file in its place names another file; messages
        // still load, with no messages.
        const bool is_messages = std::string(kind.file_name) == "messages.dat";
        // Messages borrow the trades file and the other kinds borrow the messages file, so the
        // content never belongs to the kind being loaded.
        ASSERT_TRUE(is_messages ? league.save_trades() : league.save_messages());
        write_file_text(path(kind.file_name), file_text(path(is_messages ? "trades.dat" : "messages.dat")));
        EXPECT_EQ((league.*kind.load)(), is_messages);
        std::remove(path(kind.file_name).c_str());
    }
    set_logging_switch(was_logging);
}
