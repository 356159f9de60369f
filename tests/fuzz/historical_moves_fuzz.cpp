// historical_moves_fuzz.cpp - the packed move and lineup files of a
// historical league, and its "Teams.csv", from arbitrary bytes: the first
// byte picks the file, the rest is the file itself (byte-order byte, line
// count, lines). The lists stay sorted by day and hold only known move
// types of the league's year, the moves of the day are carried out without
// harm, and only "AL" and "NL" team lines of the year are kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "setup/historical/historical_moves.h"
#include "setup/historical/team_changes.h"

// The folder lies in "$MYCUSTDATA", so the fuzzer runs in a home of its
// own; the replaying test makes one itself.
#ifndef HISTORICAL_MOVES_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

namespace {

constexpr const char *FOLDER_PATH = "$MYCUSTDATA/stats";

void historical_moves_write_file(const char *name, const uint8_t *data, size_t size)
{
    FOLDER folder(FOLDER_PATH, true);
    if (FILE *out = folder.open_file("wb", name)) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
}

bool not_after(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day <= b.day;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool teams = data[0] & 4;
    const bool lineups = data[0] & 1;
    const char *name = teams     ? HISTORICAL_TEAMS_FILE
                     : lineups ? HISTORICAL_LINEUPS_FILE
                               : HISTORICAL_TRANSACTIONS_FILE;
    historical_moves_write_file(name, data + 1, size - 1);
    if (teams) {
        std::vector<std::unique_ptr<CSV_FIELD_LIST>> lines;
        const bool read = read_historical_team_lines(FOLDER_PATH, 1973, &lines);
        if (!read && !lines.empty())
            std::abort();
        for (const auto &line : lines) {
            const VOND_STRING &code = get_csv_field(line.get(), TEAM_FIELD_LEAGUE);
            if (!code.equals_text("AL") && !code.equals_text("NL"))
                std::abort();
            std::string city, nickname;
            split_historical_team_name(get_csv_field(line.get(), TEAM_FIELD_NAME).c_str(), &city, &nickname);
            if (city.size() + nickname.size() > HISTORICAL_TEAMS_LINE_LIMIT + 8)
                std::abort();
        }
        FOLDER(FOLDER_PATH).delete_file(name);
        return 0;
    }

    DATABASE database("historical_moves_fuzz.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1950), CALENDAR_DAY(1));
    DATABASE *before = app_state.database;
    app_state.database = &database;
    auto owned_league = std::make_unique<LEAGUE>();
    LEAGUE *league = owned_league.get();
    league->league_id = 1;
    league->world = database.world.get();
    league->historical_league = 1;
    league->historical_year = 1950;
    league->historical_import_path.set(FOLDER_PATH);
    database.world->leagues.add(std::move(owned_league));
    for (const char *id : {"A", "B"}) {
        auto team = std::make_unique<TEAM>("Team", id, "Nine");
        team->league_id = 1;
        team->historical_id.set(id);
        database.add_team(std::move(team));
    }
    auto player = std::make_unique<PLAYER>();
    player->historical_id.set("p");
    database.add_player(std::move(player));

    if (lineups) {
        load_historical_lineups(league);
        const auto &list = league->historical_lineups;
        for (int32_t i = 0; i < list.count(); ++i)
            if (list.get(i)->date.year != 1950 || (i > 0 && !not_after(list.get(i - 1)->date, list.get(i)->date)))
                std::abort();
    } else {
        load_historical_transactions(league, (data[0] & 2) != 0);
        const auto &list = league->historical_transactions;
        for (int32_t i = 0; i < list.count(); ++i)
            if (list.get(i)->date.year != 1950 || list.get(i)->kind > HISTORICAL_MOVE_UNKNOWN_RETURN
                || (i > 0 && !not_after(list.get(i - 1)->date, list.get(i)->date)))
                std::abort();
    }
    app_state.database = before;
    FOLDER(FOLDER_PATH).delete_file(name);
    return 0;
}
