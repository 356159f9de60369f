// historical_csv_fuzz.cpp - one table of a historical CSV database from
// arbitrary bytes: the first byte picks the file of a small whole database,
// the rest replaces it, and the selections and the league import run. A
// refused table names itself and its line, a selection keeps no more rows
// than its files have lines, and an import that fails leaves the league
// without a new league, team or player. The packed-file converter reads the
// same tables through the same checks: it refuses a table the import
// refused, and a conversion that stops leaves no packed file nor a part.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "history_import/historical_importer.h"
#include "history_import/historical_row.h"
#include "history_import/packed_conversion.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/folder.h"

// The database folder lies in the home, so the fuzzer runs in a home of its
// own; the replaying test makes one itself.
#ifndef HISTORICAL_CSV_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

namespace {

// Each file's header and rows, two players of one team of 1927.
const char *const HISTORICAL_CSV_TABLES[HISTORICAL_KIND_COUNT] = {
    "lahmanID,playerID,managerID,hofID,birthYear,birthMonth,birthDay,birthCountry,birthState,birthCity,deathYear,"
    "deathMonth,deathDay,deathCountry,deathState,deathCity,nameFirst,nameLast,nameNote,nameGiven,nameNick,weight,"
    "height,bats,throws,debut,finalGame,college\n"
    "1,ashgrab01,ashgrab01m,,1891,5,5,USA,IN,Springfield,,,,,,,Abel,Ashgrove,,Abel,,175,71,R,R,4/13/1920,,\n"
    "2,fenwibr01,,,1890,4,28,USA,IN,Springfield,,,,,,,Bram,Fenwick,,Bram,,175,71,L,L,7/5/1927,,\n",
    "playerID,yearID,stint,teamID,lgID,G,G_batting,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP,G_old\n"
    "ashgrab01,1927,1,NYA,AL,120,120,450,60,120,20,5,10,55,8,4,40,50,,3,2,,,120\n",
    "playerID,yearID,stint,teamID,lgID,G\n",
    "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,HBP,BK,BFP,GF,R,SH,"
    "SF,GIDP\n"
    "fenwibr01,1927,1,NYA,AL,12,8,30,25,10,2,1,600,190,70,10,60,90,.25,3.15,2,3,4,0,850,3,80,5,4,10\n",
    "playerID,yearID,stint,teamID,lgID,W\n",
    "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n"
    "ashgrab01,1927,1,NYA,AL,SS,110,100,2900,200,150,10,30,,,,,\n"
    "fenwibr01,1927,1,NYA,AL,P,30,25,600,10,30,1,2,,,,,\n",
    "playerID,yearID,stint,teamID,lgID,POS\n",
    "playerID,yearID,stint,Glf,Gcf,Grf\n",
    "playerID,yearID,stint,Glf,Gcf,Grf\n",
    "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos\nashgrab01,1927,0,,NYA,AL,1,6\n",
    "playerID,awardID,yearID,lgID,tie,notes\nfenwibr01,Most Valuable Player,1927,AL,,\n",
    "hofID,yearid,votedBy,ballots,needed,votes,inducted,category\nashgrab01h,1927,BBWAA,200,150,160,Y,Player\n",
    "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,DivWin,WCWin,LgWin,WSWin,R,AB,H,2B,3B,HR,BB,SO,SB,CS,HBP,SF,"
    "RA,ER,ERA,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,DP,FP,name,park,attendance,BPF,PPF\n"
    "1927,AL,NYA,NYY,,1,154,77,110,44,,,Y,Y,975,5347,1644,291,103,158,635,605,90,64,,,599,494,3.20,82,11,20,4167,"
    "1403,42,409,431,195,123,.969,New York Yankees,Yankee Stadium I,1164015,98,94\n"
    "1927,NL,PIT,PIT,,1,156,78,94,60,,,Y,N,817,5397,1648,258,78,54,437,355,65,,,,659,556,3.66,90,10,31,4104,1400,58,"
    "418,435,187,130,.969,Pittsburgh Pirates,Forbes Field,869720,103,101\n",
    "franchID,franchName,active,NAassoc\nNYY,New York Yankees,Y,\nPIT,Pittsburgh Pirates,Y,\n",
    "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n1927,WS,NYA,AL,PIT,NL,4,0,0\n",
    "playerID,year,number\nashgrab01,1927,7\n",
    "managerID,yearID,teamID,lgID,inseason,G,W,L,rank,plyrMgr\nashgrab01m,1927,NYA,AL,1,154,110,44,1,N\n"};

void historical_csv_write(const FOLDER &folder, const char *name, const void *data, size_t size)
{
    if (FILE *out = folder.open_file("wb", name)) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
}

size_t historical_csv_lines(const uint8_t *data, size_t size)
{
    size_t lines = 1;
    for (size_t i = 0; i < size; ++i)
        lines += data[i] == '\n' || data[i] == '\r';
    return lines;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int pick = data[0] % HISTORICAL_KIND_COUNT;
    FOLDER folder("$MYCUSTDATA/historical_csv_fuzz", true);
    for (int kind = 0; kind < HISTORICAL_KIND_COUNT; ++kind) {
        const std::string table = HISTORICAL_CSV_TABLES[kind];
        if (kind == pick)
            historical_csv_write(folder, historical_file_name(kind), data + 1, size - 1);
        else
            historical_csv_write(folder, historical_file_name(kind), table.data(), table.size());
    }
    // The tables the selections read, besides the fuzzed one, have at most
    // three rows each.
    const size_t most_rows = historical_csv_lines(data + 1, size - 1) + 3 * HISTORICAL_KIND_COUNT;

    DATABASE database("historical_csv_fuzz.lg");
    database.world = std::make_unique<WORLD>(&database);
    auto usa = std::make_unique<NATION>();
    usa->name.set("The United States");
    usa->this_is_the_usa = 1;
    database.world->add_nation(std::move(usa));
    database.historical_folder = folder.native_path();
    database.historical_season = 1927;
    database.historical_import_players = 1;
    database.historical_complete_history = data[0] & 0x20 ? 1 : 0;
    database.historical_neutralized_stats = data[0] & 0x40 ? 1 : 0;
    bool refused_table = false;
    {
        HISTORICAL_IMPORTER importer(&database);
        if (importer.load_all_rows()) {
            if (importer.batting_rows.size() + importer.master_rows.size() + importer.fielding_rows.size() > most_rows)
                std::abort();
        } else if (!importer.table_error().empty()
                   && importer.table_error().find(" line ") == std::string::npos) {
            std::abort();   // a refusal names its line
        }
        refused_table = !importer.table_error().empty();
        importer.load_team_rows("NYA");
    }
    const int32_t leagues = database.world->leagues.count();
    const int32_t teams = database.teams.count();
    const int32_t players = database.players_by_id.count();
    HISTORICAL_IMPORTER importer(&database);
    if (!importer.import_historical_league() && !importer.table_error().empty()
        && (database.world->leagues.count() != leagues || database.teams.count() != teams
            || database.players_by_id.count() != players))
        std::abort();   // a damaged table was met after the league changed
    const bool converted = convert_db(database);
    if ((converted && refused_table) || folder.file_exists("historical_database.odb.part")
        || (!converted && folder.file_exists("historical_database.odb")))
        std::abort();
    folder.delete_file("historical_database.odb");
    for (int kind = 0; kind < HISTORICAL_KIND_COUNT; ++kind)
        folder.delete_file(historical_file_name(kind));
    return 0;
}
