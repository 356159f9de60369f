// csv_exchange_fuzz.cpp - the CSV exchange files from arbitrary bytes: the
// first byte picks the file (players.csv, coaches.csv, one of the three
// statistics files, or a projection table), the rest replaces it in the
// files a fresh export of the fixture league wrote, and the import that
// reads it runs. An import that reports failure leaves the league exactly as
// it was, one that succeeds holds no more records than the files could name,
// and neither allocates beyond what the input can hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_state.h"
#include "export/data_exchange/csv_database.h"
#include "export/data_exchange/projections.h"
#include "export/data_exchange/stats_files.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "support/league_fixture.h"

// The league folder lies in "$SAVEDGAMES", so the fuzzer runs in a home of
// its own; the replaying test makes one itself.
#ifndef CSV_EXCHANGE_FUZZ_REPLAY
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

namespace {

std::string csv_exchange_league_state(const DATABASE &database)
{
    std::ostringstream state;
    state << database.players_by_id.count() << ' ' << database.coaches.count() << '\n';
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (const PLAYER *player = database.players_by_id.get(i))
            state << player->player_id << ' ' << player->team_id << ' ' << int(player->deleted) << int(player->retired)
                  << ' ' << player->get_last_name() << ' ' << player->batting_lines.count() << ' '
                  << player->pitching_lines.count() << ' ' << player->fielding_lines.count() << ' '
                  << int(player->true_batting_ratings.overall.contact) << '\n';
    for (int32_t i = 0; i < database.coaches.count(); ++i)
        if (const COACH *coach = database.coaches.get(i))
            state << coach->player_id << ' ' << coach->team_id << ' ' << coach->get_last_name() << '\n';
    return state.str();
}

void csv_exchange_write(const FOLDER &folder, const char *name, const uint8_t *data, size_t size)
{
    if (FILE *out = folder.open_file("wb", name)) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const NAMES[] = {PLAYERS_CSV,         COACHES_CSV,         BATTING_STATS_FILE,
                                        PITCHING_STATS_FILE, FIELDING_STATS_FILE, PROJECTED_BATTING_FILE,
                                        PROJECTED_PITCHING_FILE};
    const int pick = data[0] % 7;

    DATABASE league("CsvExchangeFuzz.lg");
    league.league_folder = std::make_unique<FOLDER>();
    if (!league.league_folder->set_path("$SAVEDGAMES/CsvExchangeFuzz.lg", true))
        std::abort();
    DATABASE *before = app_state.database;
    app_state.database = &league;
    league_fixture::fill_league(league);
    FOLDER exchange;
    const bool projections = pick >= 5;
    if (projections) {
        if (!exchange.set_path("$MYCUSTDATA/projections", true))
            std::abort();
        // The other table a header and nothing else.
        FILE *other = exchange.open_file("wb", NAMES[pick == 5 ? 6 : 5]);
        if (other) {
            std::fputs("Name,Team\n", other);
            std::fclose(other);
        }
    } else if (!export_db(&league) || !open_exchange_folder(league, &exchange)) {
        std::abort();
    }
    csv_exchange_write(exchange, NAMES[pick], data + 1, size - 1);

    const std::string state = csv_exchange_league_state(league);
    const int32_t players = league.players_by_id.count();
    std::string error;
    const bool imported = projections ? import_projections(&league, &error) : import_csv_database(&league, &error);
    if (!imported && csv_exchange_league_state(league) != state)
        std::abort();   // a refused import changed the league
    // Each row adds one record at most, and a row takes at least two bytes.
    if (imported && league.players_by_id.count() > players + static_cast<int32_t>(size / 2) + 1)
        std::abort();
    app_state.database = before;
    for (const char *name : NAMES)
        exchange.delete_file(name);
    return 0;
}
