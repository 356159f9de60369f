// upper_minor_leagues.cpp - the Triple A and Double A leagues of the North
// American group, every team an affiliate of a Major American League club.
#include "setup/presets/league_presets.h"

namespace {

// A team of these leagues: place, nickname, abbreviation, city record, parent.
constexpr PRESET_TEAM team(const char *name, const char *nickname, const char *abbr, const char *city,
                           const char *parent_name, const char *parent_nickname)
{
    // The fixed null is the nation, so these clubs take their league's, which for an affiliated
    // preset is the USA. A null city likewise means that the club's place is looked up as the
    // city.
    return {name, nickname, abbr, city, nullptr, parent_name, parent_nickname};
}

// Both New York clubs have an affiliate here, Buffalo for the Mets and Scranton WB for the
// Yankees, so the parent lookup needs the nickname as well as the place.
constexpr PRESET_TEAM IL_NORTH[] = {
    team("Buffalo", "Bisons", "BUF", nullptr, "New York", "Mets"),
    team("Lehigh Valley", "Iron Pigs", "LV", "Allentown", "Philadelphia", "Phillies"),
    team("Pawtucket", "Red Sox", "PAW", nullptr, "Boston", "Red Sox"),
    team("Rochester", "Red Wings", "ROC", nullptr, "Minnesota", "Twins"),
    team("Scranton WB", "Yankees", "SCR", nullptr, "New York", "Yankees"),
    team("Syracuse", "Chiefs", "SYR", nullptr, "Washington", "Nationals"),
};
// Charlotte shares CHA with Chattanooga in SL_NORTH. Abbreviations take no part in the parent
// lookup, which goes by place and nickname.
constexpr PRESET_TEAM IL_SOUTH[] = {
    team("Charlotte", "Knights", "CHA", nullptr, "Chicago", "White Sox"),
    team("Durham", "Bulls", "DUR", nullptr, "Tampa Bay", "Rays"),
    team("Norfolk", "Tides", "NOR", nullptr, "Baltimore", "Orioles"),
    team("Gwinnett", "Braves", "RIC", nullptr, "Atlanta", "Braves"),
};
// The Indianapolis Indians bear the nickname of Cleveland, the parent of Columbus, so a nickname
// alone would not identify the parent either.
constexpr PRESET_TEAM IL_WEST[] = {
    team("Columbus", "Clippers", "COL", nullptr, "Cleveland", "Indians"),
    team("Indianapolis", "Indians", "IND", nullptr, "Pittsburgh", "Pirates"),
    team("Louisville", "Bats", "LOU", nullptr, "Cincinnati", "Reds"),
    team("Toledo", "Mud Hens", "TOL", nullptr, "Detroit", "Tigers"),
};
// The builder reads as many rows as each number says: 6, 4 and 4 make 14 clubs. A number too large
// would read past its table, and one too small would drop clubs.
constexpr PRESET_DIVISION IL_DIVISIONS[] = {
    {"North Division", IL_NORTH, 6}, {"South Division", IL_SOUTH, 4}, {"West Division", IL_WEST, 4}};
// Three divisions are an odd count of at least 3, so get_preset_play_off_mode gives 1. The 1 ahead
// of the divisions is the designated hitter setting.
constexpr PRESET_SUB_LEAGUE IL_SUB_LEAGUES[] = {{"", "", 1, IL_DIVISIONS, 3}};

constexpr PRESET_TEAM PCL_AC_NORTH[] = {
    team("Iowa", "Cubs", "IOW", nullptr, "Chicago", "Cubs"),
    team("Memphis", "Redbirds", "MEM", nullptr, "St. Louis", "Cardinals"),
    team("Nashville", "Sounds", "NAS", nullptr, "Milwaukee", "Brewers"),
    team("Omaha", "Royals", "OMA", nullptr, "Kansas City", "Royals"),
};
constexpr PRESET_TEAM PCL_AC_SOUTH[] = {
    team("Albuquerque", "Isotopes", "ALB", nullptr, "Los Angeles", "Dodgers"),
    team("New Orleans", "Zephyrs", "NO", nullptr, "Miami", "Marlins"),
    team("Oklahoma City", "RedHawks", "OKL", nullptr, "Texas", "Rangers"),
    team("Round Rock", "Express", "RR", nullptr, "Houston", "Astros"),
};
// Portland with POR occurs again in EL_NORTHERN. The nicknames Beavers and Sea Dogs keep the full
// names apart, and team colours are found by full name.
constexpr PRESET_TEAM PCL_PC_NORTH[] = {
    team("Colorado Springs", "Sky Sox", "COL", nullptr, "Colorado", "Rockies"),
    team("Portland", "Beavers", "POR", nullptr, "San Diego", "Padres"),
    team("Salt Lake", "Bees", "SL", nullptr, "Los Angeles", "Angels"),
    team("Tacoma", "Rainiers", "TAC", nullptr, "Seattle", "Mariners"),
};
constexpr PRESET_TEAM PCL_PC_SOUTH[] = {
    team("Fresno", "Grizzlies", "FRE", nullptr, "San Francisco", "Giants"),
    team("Las Vegas", "51s", "LV", nullptr, "Toronto", "Blue Jays"),
    team("Sacramento", "River Cats", "SAC", nullptr, "Oakland", "Athletics"),
    team("Reno", "Aces", "REN", nullptr, "Arizona", "Diamondbacks"),
};
// Both conferences name their divisions North and South and get division ids 1 and 2, so a name or
// id identifies a division only together with its sub-league.
constexpr PRESET_DIVISION PCL_AC_DIVISIONS[] = {{"North Division", PCL_AC_NORTH, 4},
                                                {"South Division", PCL_AC_SOUTH, 4}};
constexpr PRESET_DIVISION PCL_PC_DIVISIONS[] = {{"North Division", PCL_PC_NORTH, 4},
                                                {"South Division", PCL_PC_SOUTH, 4}};
// Row order sets the ids: the American Conference becomes sub-league 0 and the Pacific Conference
// 1. Two divisions in the first give play-off mode 0.
constexpr PRESET_SUB_LEAGUE PCL_SUB_LEAGUES[] = {{"American Conference", "AC", 1, PCL_AC_DIVISIONS, 2},
                                                 {"Pacific Conference", "PC", 1, PCL_PC_DIVISIONS, 2}};

// New Hampshire names Manchester as its city record; with null there, the builder would look for a
// city called New Hampshire.
constexpr PRESET_TEAM EL_NORTHERN[] = {
    team("Binghamton", "Mets", "BIN", nullptr, "New York", "Mets"),
    team("New Britain", "Rock Cats", "NBR", nullptr, "Minnesota", "Twins"),
    team("New Hampshire", "Fisher Cats", "NHA", "Manchester", "Toronto", "Blue Jays"),
    team("Richmond", "Flying Squirrels", "RCH", nullptr, "San Francisco", "Giants"),
    team("Portland", "Sea Dogs", "POR", nullptr, "Boston", "Red Sox"),
    team("Trenton", "Thunder", "TRE", nullptr, "New York", "Yankees"),
};
// Reading bears its parent's nickname, Phillies, so it is the place Philadelphia that points the
// lookup to the major club.
constexpr PRESET_TEAM EL_SOUTHERN[] = {
    team("Akron", "Aeros", "AKR", nullptr, "Cleveland", "Indians"),
    team("Altoona", "Curve", "ALT", nullptr, "Pittsburgh", "Pirates"),
    team("Bowie", "Bay Sox", "BOW", nullptr, "Baltimore", "Orioles"),
    team("Erie", "SeaWolves", "ERI", nullptr, "Detroit", "Tigers"),
    team("Harrisburg", "Senators", "HAR", nullptr, "Washington", "Nationals"),
    team("Reading", "Phillies", "REA", nullptr, "Philadelphia", "Phillies"),
};
// Two divisions of 6 make 12 clubs and, as an even count, give play-off mode 0.
constexpr PRESET_DIVISION EL_DIVISIONS[] = {{"Northern Division", EL_NORTHERN, 6},
                                            {"Southern Division", EL_SOUTHERN, 6}};
constexpr PRESET_SUB_LEAGUE EL_SUB_LEAGUES[] = {{"", "", 1, EL_DIVISIONS, 2}};

// Tennessee belongs to the Chicago Cubs, while Birmingham in SL_SOUTH belongs to the Chicago White
// Sox; the place alone would not decide between them.
constexpr PRESET_TEAM SL_NORTH[] = {
    team("Pensacola", "Blue Wahoos", "PEN", nullptr, "Cincinnati", "Reds"),
    team("Chattanooga", "Lookouts", "CHA", nullptr, "Los Angeles", "Dodgers"),
    team("Huntsville", "Stars", "HUN", nullptr, "Milwaukee", "Brewers"),
    team("Tennessee", "Smokies", "TEN", "Knoxville", "Chicago", "Cubs"),
    team("Jackson", "Generals", "JG", nullptr, "Seattle", "Mariners"),
};
constexpr PRESET_TEAM SL_SOUTH[] = {
    team("Birmingham", "Barons", "BIR", nullptr, "Chicago", "White Sox"),
    team("Mississippi", "Braves", "MIS", "Greeneville", "Atlanta", "Braves"),
    team("Mobile", "Bay Bears", "MOB", nullptr, "Arizona", "Diamondbacks"),
    team("Montgomery", "Biscuits", "MON", nullptr, "Tampa Bay", "Rays"),
    team("Jacksonville", "Suns", "JAC", nullptr, "Miami", "Marlins"),
};
constexpr PRESET_DIVISION SL_DIVISIONS[] = {{"North Division", SL_NORTH, 5}, {"South Division", SL_SOUTH, 5}};
constexpr PRESET_SUB_LEAGUE SL_SUB_LEAGUES[] = {{"", "", 1, SL_DIVISIONS, 2}};

constexpr PRESET_TEAM TL_NORTH[] = {
    team("Northwest Arkansas", "Naturals", "ARK", "Little Rock", "Los Angeles", "Angels"),
    team("Springfield", "Cardinals", "SPF", nullptr, "St. Louis", "Cardinals"),
    team("Tulsa", "Drillers", "TUL", nullptr, "Colorado", "Rockies"),
    team("Arkansas", "Travelers", "ARK", "Springdale", "Kansas City", "Royals"),
};
constexpr PRESET_TEAM TL_SOUTH[] = {
    team("Frisco", "Rough Riders", "FRI", nullptr, "Texas", "Rangers"),
    team("Midland", "Rock Hounds", "MID", nullptr, "Oakland", "Athletics"),
    team("San Antonio", "Missions", "SAN", nullptr, "San Diego", "Padres"),
    team("Corpus Christi", "Hooks", "CC", nullptr, "Houston", "Astros"),
};
constexpr PRESET_DIVISION TL_DIVISIONS[] = {{"North Division", TL_NORTH, 4}, {"South Division", TL_SOUTH, 4}};
constexpr PRESET_SUB_LEAGUE TL_SUB_LEAGUES[] = {{"", "", 1, TL_DIVISIONS, 2}};

// name, abbr, level, id, parent league, structure, start month, day and
// weekday, games, inter-league, balanced, split season, equivalency add.
constexpr AFFILIATED_PRESET INTERNATIONAL = {"International League", "IL", 2, INTERNATIONAL_LEAGUE_ID,
                                             MAJOR_AMERICAN_LEAGUE_ID, IL_SUB_LEAGUES, 1, 4, 5, 5, 144, 1, 0,
                                             false, 0.0};
// The number after the structure is 2 because this league has two sub-leagues; the other leagues
// of this table group pass 1. It opens on 5 April with 144 games.
constexpr AFFILIATED_PRESET PACIFIC_COAST = {"Pacific Coast League", "PCL", 2, PACIFIC_COAST_LEAGUE_ID,
                                             MAJOR_AMERICAN_LEAGUE_ID, PCL_SUB_LEAGUES, 2, 4, 5, 5, 144, 0, 0,
                                             false, 0.0};
// Level 3 gives an average attendance of (10 - 3) * 1500 = 10500, against 12000 for the two level
// 2 leagues above.
constexpr AFFILIATED_PRESET EASTERN = {"Eastern League", "EL", 3, EASTERN_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
                                       EL_SUB_LEAGUES, 1, 4, 5, 5, 142, 0, 0, false, 0.0};
// The true makes create_league_preset set split_season as its last step; the 0.0 leaves the
// equivalency factors as they were computed.
constexpr AFFILIATED_PRESET SOUTHERN = {"Southern League", "SL", 3, SOUTHERN_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
                                        SL_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 0, true, 0.0};
constexpr AFFILIATED_PRESET TEXAS = {"Texas League", "TEX", 3, TEXAS_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
                                     TL_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 0, true, 0.0};

}   // namespace

// The major league must be in the database first, as the clubs' parents are looked up there. The
// returned league is dropped, so a null database goes unreported here. A second call would build
// the league and its clubs again, since create_league_preset does not look for an existing one.
void create_international_league(DATABASE *database) { create_affiliated_preset(database, INTERNATIONAL); }
void create_pacific_coast_league(DATABASE *database) { create_affiliated_preset(database, PACIFIC_COAST); }
void create_eastern_league(DATABASE *database) { create_affiliated_preset(database, EASTERN); }
void create_southern_league(DATABASE *database) { create_affiliated_preset(database, SOUTHERN); }
void create_texas_league(DATABASE *database) { create_affiliated_preset(database, TEXAS); }
