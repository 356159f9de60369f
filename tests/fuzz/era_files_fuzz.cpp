// era_files_fuzz.cpp - the era files of a historical league from arbitrary
// bytes: the first byte picks the file and its reader, the rest is the
// file's text; a field list of the text is checked as well. Every field
// list has one field more than its line has commas and no quote left, a
// written total modifier line reads back, and the readers stay bounded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "setup/historical/era_data.h"
#include "setup/historical/era_files.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/historical/total_modifiers.h"
#include "utilities/text_routines.h"

// The era folder lies in "$MYCUSTDATA", so the fuzzer runs in a home of its
// own; the replaying test makes one itself.
#ifndef ERA_FILES_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

namespace {

void check_field_list(const uint8_t *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    text = text.substr(0, std::strlen(text.c_str()));   // up to the first zero byte
    VOND_STRING line(text.c_str());
    const std::unique_ptr<CSV_FIELD_LIST> fields = make_csv_field_list(&line);
    int32_t commas = 0;
    for (const char *p = line.c_str(); *p; ++p)
        commas += *p == ',';
    if (fields->count() != commas + 1)
        std::abort();
    for (int32_t i = 0; i < fields->count(); ++i)
        if (std::strchr(get_csv_field(fields.get(), i).c_str(), '"') || get_csv_field(fields.get(), i).length() > 2047)
            std::abort();
}

bool is_small(double value)
{
    return value > -1e9 && value < 1e9;   // false for NaN too
}

// Every value short in "%.3f", so the written line is never cut.
bool written_line_fits(const LEAGUE &league)
{
    for (double LEAGUE::*modifier : TOTAL_MODIFIERS)
        if (!is_small(league.*modifier))
            return false;
    for (int p = 0; p < LEAGUE_FIELDING_POSITIONS; ++p)
        if (!is_small(league.position_range_modifiers[p]) || !is_small(league.position_error_modifiers[p]))
            return false;
    return true;
}

void write_file(const char *name, const uint8_t *data, size_t size)
{
    FOLDER folder("$MYCUSTDATA/database", true);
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
    check_field_list(data + 1, size - 1);
    static const char *const NAMES[] = {ERA_STATS_FILE,      ERA_FIELDING_FILE,  ERA_BALLPARKS_FILE,
                                        ERA_FINANCIALS_FILE, ERA_MODIFIERS_FILE, TOTAL_MODIFIERS_FILE};
    const int pick = data[0] % 6;
    write_file(NAMES[pick], data + 1, size - 1);

    DATABASE database("era_files_fuzz.lg");
    database.world = std::make_unique<WORLD>(&database);
    DATABASE *before = app_state.database;
    app_state.database = &database;
    auto owned_league = std::make_unique<LEAGUE>();
    LEAGUE *league = owned_league.get();
    league->league_id = 1;
    league->world = database.world.get();
    league->historical_year = 1950;
    league->rules_schedule_games_per_team = static_cast<uint16_t>(data[0]);
    database.world->leagues.add(std::move(owned_league));
    auto team = std::make_unique<TEAM>("Team", "TM", "Nine");
    team->league_id = 1;
    team->historical_id.set("BOS");
    database.add_park(std::make_unique<PARK>());
    team->park_id = 1;
    database.add_team(std::move(team));

    switch (pick) {
    case 0:
        import_historical_totals(league);
        adjust_total_modifiers(league, true);
        break;
    case 1:
        league->league_batting_stats[0].ab = 1000;
        adjust_total_modifiers(league);
        break;
    case 2: import_ballparks(league, 1950); break;
    case 3: import_historical_financials(league, true); break;
    case 4: import_historical_creation_modifiers(league, data[0] & 1); break;
    default: {
        import_total_modifiers(league);
        const double hits = league->league_totals_mod_h;
        if (written_line_fits(*league)) {
            FOLDER("$MYCUSTDATA/database").delete_file(TOTAL_MODIFIERS_FILE);
            write_total_modifiers(league);
            league->league_totals_mod_h = 12345;
            import_total_modifiers(league);
            char written[64];
            std::snprintf(written, sizeof written, "%.3f", hits);
            if (league->league_totals_mod_h != std::atof(written))
                std::abort();
        }
        break;
    }
    }
    app_state.database = before;
    FOLDER("$MYCUSTDATA/database").delete_file(NAMES[pick]);
    return 0;
}
