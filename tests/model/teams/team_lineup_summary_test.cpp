// team_lineup_summary_test.cpp - a generated team of a fixed seed gets the
// same staff, depth charts and batting orders every time: they are written
// as a summary text and compared with the stored one.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "support/file_contents.h"
#include "support/recording_league.h"
#include "utilities/game_random.h"

namespace {

// The stored summary belongs to this seed and to the requests below in their order; a change to
// either calls for a new summary.
constexpr uint32_t SEED = 1313;
// Five starters, five relievers and a closer; fourteen position players.
constexpr uint8_t ROSTER_REQUESTS[] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 13, 2, 2,
                                       3,  4,  5,  6,  6,  7,  8,  9,  9,  4,  10, 7};

std::string expected_path() { return std::string(KVRN_TEST_DATA_DIR) + "/model/teams/data/generated_team_lineups.txt"; }

// A run generates the roster, lets the team choose staff, charts and batting orders, and turns the
// choices into text, so a single string comparison covers them all.
class TeamLineupSummary : public RecordingLeagueFixture {
protected:
    TEAM &club() { return team(EAST_TEAM); }

    // Player ids are written relative to the run's first player, so that a
    // second run in the same league reads the same.
    int32_t first_id = 0;
    // The run's first player becomes 1 and an empty slot stays 0: with a first id of 500, player
    // 504 is written as 5.
    int relative(int32_t id) const { return id > 0 ? id - first_id + 1 : 0; }

    void generate_team()
    {
        // Must come before the first player is created, since every random draw after it depends
        // on the seed.
        set_game_random_seed(SEED);
        // Cleared so that a second run numbers its own players from 1 again.
        first_id = 0;
        int slot = 0;
        for (uint8_t request : ROSTER_REQUESTS) {
            std::unique_ptr<PLAYER> made =
                create_player(request, &database, CREATED_PRO, league, nullptr, false, false, false, false);
            made->set_team(EAST_TEAM, EAST_TEAM, LEAGUE_ID);
            // Taken before the move in the next statement, which leaves made null.
            PLAYER *player = made.get();
            database.add_player(std::move(made));
            player->compute_values();
            if (first_id == 0)
                first_id = player->player_id;
            // The 25 requests fill slots 0 to 24, so a second run replaces the first run's players
            // on the roster.
            club().active_roster[slot++] = player->player_id;
        }
    }

    // Everything the builders chose, one line per slot.
    std::string build_and_describe()
    {
        generate_team();
        // The order of these calls matters: the roster comes first, then the staff, then the
        // charts, because the batting orders take their batters from the charts' starters.
        club().get_active_roster(false);
        club().set_auto_pitching_staff();
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            club().compute_best_lineup(kind, false, nullptr, nullptr);
        // A failure does not stop the test but becomes the last line of the text, so the
        // comparison reports it together with the choices made.
        const bool built = club().build_lineups();

        std::string text;
        char line[160];
        const PITCHING_STAFF &staff = club().pitching_staff;
        std::snprintf(line, sizeof line, "rotation size %d mode %d next %d\n", staff.rotation_size, staff.rotation_mode,
                      staff.next_starter);
        text += line;
        // Shares the line buffer with the code around it, so each formatted line has to be added
        // to the text before the next one is written. An id without a player gets role 0.
        const auto group = [&](const char *name, const int32_t *ids, int count) {
            for (int i = 0; i < count; ++i) {
                const PLAYER *player = database.get_player(ids[i]);
                std::snprintf(line, sizeof line, "%s #%d: %d role %d\n", name, i + 1, relative(ids[i]), player ? player->role : 0);
                text += line;
            }
        };
        group("Rotation Spot", staff.rotation, 6);
        group("Closer", staff.closers, 2);
        group("Setup Reliever", staff.setup_relievers, 4);
        group("Middle Reliever", staff.middle_relievers, 4);
        group("Mopup Reliever", staff.mopup_relievers, 2);
        // Spot starters carry a percentage besides the id, so they cannot go through group, which
        // expects plain ids.
        for (int i = 0; i < 2; ++i) {
            std::snprintf(line, sizeof line, "Spot Starter #%d: %d PCT %d\n", i + 1, relative(staff.spot_starters[i].player_id),
                          staff.spot_starters[i].start_percentage);
            text += line;
        }
        for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
            std::snprintf(line, sizeof line, "depth chart %d\n", kind);
            text += line;
            // Kinds 2 and 3 play with a designated hitter and also list position 10; the others
            // end at 9. The pitcher's position 1 is left out.
            for (int position = 2; position <= (kind >= 2 ? 10 : 9); ++position) {
                const DEPTH_CHART_ENTRY &entry = club().depth_chart[kind][position];
                std::snprintf(line, sizeof line, "  %2d: %d | %d/%d %d/%d | sub %d\n", position, relative(entry.starter),
                              relative(entry.backups[0].player_id), entry.backups[0].starts,
                              relative(entry.backups[1].player_id), entry.backups[1].starts,
                              relative(entry.backups[2].player_id));
                text += line;
            }
        }
        for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
            std::snprintf(line, sizeof line, "batting order %d\n", kind);
            text += line;
            for (int spot = 0; spot < LINEUP_SPOTS; ++spot) {
                std::snprintf(line, sizeof line, "  %d. %d at %d\n", spot + 1, relative(club().lineups[kind][spot].player_id),
                              club().lineups[kind][spot].position);
                text += line;
            }
        }
        text += built ? "all lineups built\n" : "a lineup is short\n";
        return text;
    }
};

TEST_F(TeamLineupSummary, AGeneratedTeamMatchesTheStoredSummary)
{
    const std::string text = build_and_describe();
    // KVRN_WRITE_EXPECTED=1 stores a new summary after a deliberate change.
    if (const char *write = std::getenv("KVRN_WRITE_EXPECTED"); write && *write == '1')
        write_file_text(expected_path(), text);
    // When the summary has just been rewritten this compares the text with itself, so such a run
    // proves nothing about the builders.
    EXPECT_EQ(text, file_text(expected_path()));
}

TEST_F(TeamLineupSummary, ASecondRunGivesTheSameText)
{
    const std::string first = build_and_describe();
    // The first run's players are still in the league and its charts still on the team; equal
    // texts show that neither influences the second run.
    const std::string second = build_and_describe();
    EXPECT_EQ(first, second);
}

} // namespace
