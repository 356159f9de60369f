// lower_minor_leagues.cpp - the Single A, Short Season A and Rookie leagues
// of the North American group, every team an affiliate of a Major American
// League club. Team rows: place, nickname, abbreviation, city record, nation,
// parent's place and nickname.
#include "setup/presets/league_presets.h"

namespace {

// California League
constexpr PRESET_TEAM CAL_D1[] = {
    {"Bakersfield", "Blaze", "BAK", nullptr, nullptr, "Cincinnati", "Reds"},
    {"Modesto", "Nuts", "MOD", nullptr, nullptr, "Colorado", "Rockies"},
    {"San Jose", "Giants", "SJO", nullptr, nullptr, "San Francisco", "Giants"},
    {"Stockton", "Ports", "STO", nullptr, nullptr, "Oakland", "Athletics"},
    {"Visalia", "Rawhide", "VIS", nullptr, nullptr, "Arizona", "Diamondbacks"},
};
// Two parents here share the place Los Angeles, so the nickname decides: Inland Empire belongs to
// the Angels and Rancho Cucamonga to the Dodgers. High Desert and Inland Empire are regions rather
// than towns, so their rows name a city record.
constexpr PRESET_TEAM CAL_D2[] = {
    {"High Desert", "Mavericks", "HIG", "Adelanto", nullptr, "Seattle", "Mariners"},
    {"Inland Empire", "66ers", "INL", "San Bernardino", nullptr, "Los Angeles", "Angels"},
    {"Lake Elsinore", "Storm", "LAK", nullptr, nullptr, "San Diego", "Padres"},
    {"Lancaster", "JetHawks", "LAN", nullptr, nullptr, "Houston", "Astros"},
    {"Rancho Cucamonga", "Quakes", "RAN", nullptr, nullptr, "Los Angeles", "Dodgers"},
};
// Nothing ties a count to its array: adding a row to CAL_D1 without raising its 5 leaves the new
// team out, and raising the 5 alone sends the builder past the last row. The same goes for the
// division tables of the other leagues below.
constexpr PRESET_DIVISION CAL_DIVISIONS[] = {{"North Division", CAL_D1, 5}, {"South Division", CAL_D2, 5}};
// One sub-league holds both divisions, so there is no other sub-league to meet and the preset sets
// inter-league play to 0. The 1 turns the designated hitter on. The other nine leagues below also
// use a single sub-league with the designated hitter.
constexpr PRESET_SUB_LEAGUE CAL_SUB_LEAGUES[] = {{"", "", 1, CAL_DIVISIONS, 2}};

// Carolina League
constexpr PRESET_TEAM CAR_D1[] = {
    {"Frederick", "Keys", "FRE", nullptr, nullptr, "Baltimore", "Orioles"},
    {"Lynchburg", "Hillcats", "LYN", nullptr, nullptr, "Atlanta", "Braves"},
    {"Potomac", "Nationals", "POT", nullptr, nullptr, "Washington", "Nationals"},
    {"Wilmington", "Blue Rocks", "WIL", nullptr, nullptr, "Kansas City", "Royals"},
};
// Carolina is not a town, so its row gives Zebulon as the city record; the other three leave the
// column null and use their place.
constexpr PRESET_TEAM CAR_D2[] = {
    {"Carolina", "Mudcats", "CAR", "Zebulon", nullptr, "Cleveland", "Indians"},
    {"Myrtle Beach", "Pelicans", "MYR", nullptr, nullptr, "Texas", "Rangers"},
    {"Salem", "Red Sox", "SAL", nullptr, nullptr, "Boston", "Red Sox"},
    {"Winston-Salem", "Dash", "WIN", nullptr, nullptr, "Chicago", "White Sox"},
};
constexpr PRESET_DIVISION CAR_DIVISIONS[] = {{"Northern Division", CAR_D1, 4}, {"Southern Division", CAR_D2, 4}};
constexpr PRESET_SUB_LEAGUE CAR_SUB_LEAGUES[] = {{"", "", 1, CAR_DIVISIONS, 2}};

// Florida State League
constexpr PRESET_TEAM FLO_D1[] = {
    {"Brevard County", "Manatees", "BRE", "Melbourne", nullptr, "Milwaukee", "Brewers"},
    {"Clearwater", "Threshers", "CLE", nullptr, nullptr, "Philadelphia", "Phillies"},
    {"Daytona", "Cubs", "DAY", "Daytona Beach", nullptr, "Chicago", "Cubs"},
    {"Dunedin", "Blue Jays", "DUN", nullptr, nullptr, "Toronto", "Blue Jays"},
    {"Lakeland", "Flying Tigers", "LAK", nullptr, nullptr, "Detroit", "Tigers"},
    {"Tampa", "Yankees", "TAM", nullptr, nullptr, "New York", "Yankees"},
};
// St. Lucie names its city record because the spelling differs, Port Saint Lucie. The parent
// column of Palm Beach keeps the short form St. Louis, since it has to match the top-league team
// row and not a city record.
constexpr PRESET_TEAM FLO_D2[] = {
    {"Charlotte", "Stone Crabs", "CHA", nullptr, nullptr, "Tampa Bay", "Rays"},
    {"Fort Myers", "Miracle", "FMY", nullptr, nullptr, "Minnesota", "Twins"},
    {"Jupiter", "Hammerheads", "JUP", nullptr, nullptr, "Miami", "Marlins"},
    {"Palm Beach", "Cardinals", "PAL", nullptr, nullptr, "St. Louis", "Cardinals"},
    {"Bradenton", "Marauders", "BRA", nullptr, nullptr, "Pittsburgh", "Pirates"},
    {"St. Lucie", "Mets", "SLC", "Port Saint Lucie", nullptr, "New York", "Mets"},
};
// The 12 teams here, the 10 of the California League and the 8 of the Carolina League make 30, one
// for each Major American League club. Changing a parent in one of the three leagues can leave one
// club with two teams among them and another with none.
constexpr PRESET_DIVISION FLO_DIVISIONS[] = {{"North Division", FLO_D1, 6}, {"South Division", FLO_D2, 6}};
constexpr PRESET_SUB_LEAGUE FLO_SUB_LEAGUES[] = {{"", "", 1, FLO_DIVISIONS, 2}};

// Midwest League
constexpr PRESET_TEAM MID_D1[] = {
    {"Bowling Green", "Hot Rods", "BG", nullptr, nullptr, "Tampa Bay", "Rays"},
    {"Dayton", "Dragons", "DAY", nullptr, nullptr, "Cincinnati", "Reds"},
    {"Fort Wayne", "TinCaps", "FWA", nullptr, nullptr, "San Diego", "Padres"},
    {"Great Lakes", "Loons", "SWM", "Battle Creek", nullptr, "Los Angeles", "Dodgers"},
    {"Lake County", "Captains", "LCO", "Cleveland", nullptr, "Cleveland", "Indians"},
    {"Lansing", "Lugnuts", "LAN", nullptr, nullptr, "Toronto", "Blue Jays"},
    {"South Bend", "Silver Hawks", "SBE", nullptr, nullptr, "Arizona", "Diamondbacks"},
    {"West Michigan", "White Caps", "WMI", "Grand Rapids", nullptr, "Detroit", "Tigers"},
};
// Abbreviations are unique within each of these leagues but not across them: KAN is Kane County
// here and Kannapolis in the South Atlantic League, and BUR is a Burlington team both here and in
// the Appalachian League. The abbreviation alone does not identify a team.
constexpr PRESET_TEAM MID_D2[] = {
    {"Beloit", "Snappers", "BEL", nullptr, nullptr, "Minnesota", "Twins"},
    {"Burlington", "Bees", "BUR", nullptr, nullptr, "Kansas City", "Royals"},
    {"Cedar Rapids", "Kernels", "CER", nullptr, nullptr, "Los Angeles", "Angels"},
    {"Clinton", "LumberKings", "CLI", nullptr, nullptr, "Seattle", "Mariners"},
    {"Kane County", "Cougars", "KAN", "Geneva", nullptr, "Oakland", "Athletics"},
    {"Peoria", "Chiefs", "PEO", nullptr, nullptr, "Chicago", "Cubs"},
    {"Quad Cities", "River Bandits", "QUC", "Davenport", nullptr, "St. Louis", "Cardinals"},
    {"Wisconsin", "Timber Rattlers", "WIS", "Appleton", nullptr, "Milwaukee", "Brewers"},
};
constexpr PRESET_DIVISION MID_DIVISIONS[] = {{"Eastern Division", MID_D1, 8}, {"Western Division", MID_D2, 8}};
constexpr PRESET_SUB_LEAGUE MID_SUB_LEAGUES[] = {{"", "", 1, MID_DIVISIONS, 2}};

// South Atlantic League
constexpr PRESET_TEAM SOU_D1[] = {
    {"Delmarva", "Shorebirds", "DEL", "Salisbury", nullptr, "Baltimore", "Orioles"},
    {"Hagerstown", "Suns", "HAG", nullptr, nullptr, "Washington", "Nationals"},
    {"Hickory", "Crawdads", "HIC", nullptr, nullptr, "Texas", "Rangers"},
    {"Kannapolis", "Intimidators", "KAN", nullptr, nullptr, "Chicago", "White Sox"},
    {"Lakewood", "Blue Claws", "LAK", nullptr, nullptr, "Philadelphia", "Phillies"},
    {"West Virginia", "Power", "WV", "Charleston", nullptr, "Pittsburgh", "Pirates"},
    {"Greensboro", "Grasshoppers", "GRE", nullptr, nullptr, "Miami", "Marlins"},
};
constexpr PRESET_TEAM SOU_D2[] = {
    {"Asheville", "Tourists", "ASH", nullptr, nullptr, "Colorado", "Rockies"},
    {"Augusta", "GreenJackets", "AUG", nullptr, nullptr, "San Francisco", "Giants"},
    {"Greenville", "Drive", "GRB", "Greeneville", nullptr, "Boston", "Red Sox"},
    {"Charleston", "RiverDogs", "CHA", nullptr, nullptr, "New York", "Yankees"},
    {"Lexington", "Legends", "LEX", nullptr, nullptr, "Houston", "Astros"},
    {"Rome", "Braves", "ROM", nullptr, nullptr, "Atlanta", "Braves"},
    {"Savannah", "Sand Gnats", "SAV", nullptr, nullptr, "New York", "Mets"},
};
// These 14 teams and the 16 of the Midwest League again give each of the 30 clubs one team:
// Houston has Lexington here, Cleveland has Lake County there.
constexpr PRESET_DIVISION SOU_DIVISIONS[] = {{"Northern Division", SOU_D1, 7}, {"Southern Division", SOU_D2, 7}};
constexpr PRESET_SUB_LEAGUE SOU_SUB_LEAGUES[] = {{"", "", 1, SOU_DIVISIONS, 2}};

// New York-Penn League
constexpr PRESET_TEAM NYP_D1[] = {
    {"Aberdeen", "IronBirds", "ABE", nullptr, nullptr, "Baltimore", "Orioles"},
    {"Brooklyn", "Cyclones", "BRO", nullptr, nullptr, "New York", "Mets"},
    {"Hudson Valley", "Renegades", "HUD", "Fishkill", nullptr, "Tampa Bay", "Rays"},
    {"Staten Island", "Yankees", "STI", "New York", nullptr, "New York", "Yankees"},
};
// State College writes out a city equal to its place, which names the same record as null would.
// Mahoning Valley has no town of that name to use, so it gives Niles.
constexpr PRESET_TEAM NYP_D2[] = {
    {"Auburn", "Ledwicks", "AUB", nullptr, nullptr, "Toronto", "Blue Jays"},
    {"Batavia", "Muckdogs", "BAT", nullptr, nullptr, "St. Louis", "Cardinals"},
    {"Jamestown", "Jammers", "JAM", nullptr, nullptr, "Miami", "Marlins"},
    {"Mahoning Valley", "Scrappers", "MAH", "Niles", nullptr, "Cleveland", "Indians"},
    {"State College", "Spikes", "STC", "State College", nullptr, "Pittsburgh", "Pirates"},
    {"Williamsport", "Crosscutters", "WIL", nullptr, nullptr, "Philadelphia", "Phillies"},
};
// Tri-City occurs again in the Northwest League, as the Dust Devils. The nickname and the
// abbreviations TRI and TRC keep the two teams apart.
constexpr PRESET_TEAM NYP_D3[] = {
    {"Lowell", "Spinners", "LOW", nullptr, nullptr, "Boston", "Red Sox"},
    {"Connecticut", "Tigers", "CON", nullptr, nullptr, "Detroit", "Tigers"},
    {"Tri-City", "Valley Cats", "TRI", nullptr, nullptr, "Houston", "Astros"},
    {"Vermont", "Lake Monsters", "VER", "Burlington", nullptr, "Washington", "Nationals"},
};
// An odd number of at least three divisions in the first sub-league is the shape for which
// get_preset_play_off_mode gives 1. Merging two of these divisions would change that answer.
constexpr PRESET_DIVISION NYP_DIVISIONS[] = {
    {"Ambrey Division", NYP_D1, 4}, {"Corwen Division", NYP_D2, 6}, {"Mardell Division", NYP_D3, 4}};
// The final 3 must follow NYP_DIVISIONS: with a 2 here, the Mardell Division and its four teams
// would be left out.
constexpr PRESET_SUB_LEAGUE NYP_SUB_LEAGUES[] = {{"", "", 1, NYP_DIVISIONS, 3}};

// Northwest League
constexpr PRESET_TEAM NWL_D1[] = {
    {"Boise", "Hawks", "BOI", "Boise City", nullptr, "Chicago", "Cubs"},
    {"Spokane", "Indians", "SPO", nullptr, nullptr, "Texas", "Rangers"},
    {"Tri-City", "Dust Devils", "TRC", nullptr, nullptr, "Colorado", "Rockies"},
    {"Yakima", "Bears", "YAK", nullptr, nullptr, "Arizona", "Diamondbacks"},
};
// Vancouver is the one row in these tables with a nation of its own, which replaces the one taken
// from the league. The column follows the team and not its parent: Dunedin, an affiliate of
// Toronto, leaves it null.
constexpr PRESET_TEAM NWL_D2[] = {
    {"Eugene", "Emeralds", "EUG", nullptr, nullptr, "San Diego", "Padres"},
    {"Everett", "AquaSox", "EVE", nullptr, nullptr, "Seattle", "Mariners"},
    {"Salem-Keizer", "Volcanoes", "SKE", "Salem", nullptr, "San Francisco", "Giants"},
    {"Vancouver", "Canadians", "VAN", nullptr, "Canada", "Oakland", "Athletics"},
};
// With the 14 teams of the New York-Penn League this makes 22, so eight clubs, Cincinnati and
// Milwaukee among them, have no team in either league. Code that walks the clubs cannot count on
// an affiliate at this level.
constexpr PRESET_DIVISION NWL_DIVISIONS[] = {{"East Division", NWL_D1, 4}, {"West Division", NWL_D2, 4}};
constexpr PRESET_SUB_LEAGUE NWL_SUB_LEAGUES[] = {{"", "", 1, NWL_DIVISIONS, 2}};

// Appalachian League
constexpr PRESET_TEAM APP_D1[] = {
    {"Bluefield", "Orioles", "BLU", nullptr, nullptr, "Baltimore", "Orioles"},
    {"Burlington", "Royals", "BUR", nullptr, nullptr, "Kansas City", "Royals"},
    {"Danville", "Braves", "DAN", nullptr, nullptr, "Atlanta", "Braves"},
    {"Pulaski", "Mariners", "PUL", nullptr, nullptr, "Seattle", "Mariners"},
    {"Princeton", "Rays", "PRI", nullptr, nullptr, "Tampa Bay", "Rays"},
};
// These teams carry their parent's nickname with another place. The lookup uses both columns, so a
// search for the Houston Astros does not match the Greeneville Astros.
constexpr PRESET_TEAM APP_D2[] = {
    {"Greeneville", "Astros", "MAR", nullptr, nullptr, "Houston", "Astros"},
    {"Bristol", "White Sox", "BRI", nullptr, nullptr, "Chicago", "White Sox"},
    {"Elizabethton", "Twins", "ELI", nullptr, nullptr, "Minnesota", "Twins"},
    {"Johnson City", "Cardinals", "JOH", nullptr, nullptr, "St. Louis", "Cardinals"},
    {"Kingsport", "Mets", "KIN", nullptr, nullptr, "New York", "Mets"},
};
constexpr PRESET_DIVISION APP_DIVISIONS[] = {{"East Division", APP_D1, 5}, {"West Division", APP_D2, 5}};
constexpr PRESET_SUB_LEAGUE APP_SUB_LEAGUES[] = {{"", "", 1, APP_DIVISIONS, 2}};

// Arizona League
constexpr PRESET_TEAM AZL_D1[] = {
    {"Arizona (ARI)", "Diamondbacks", "AAR", "Tempe", nullptr, "Arizona", "Diamondbacks"},
    {"Mesa", "Cubs", "MEC", "Mesa", nullptr, "Chicago", "Cubs"},
    {"Phoenix (OAK)", "Athletics", "PXA", "Phoenix", nullptr, "Oakland", "Athletics"},
    {"Scottsdale", "Giants", "SCO", nullptr, nullptr, "San Francisco", "Giants"},
    {"Tempe", "Angels", "TEM", "Tempe", nullptr, "Los Angeles", "Angels"},
};
constexpr PRESET_TEAM AZL_D2[] = {
    {"Goodyear", "Reds", "GY", "Sarasota", nullptr, "Cincinnati", "Reds"},
    {"Arizona (CLE)", "Indians", "AIN", "Sarasota", nullptr, "Cleveland", "Indians"},
    {"Arizona (LA)", "Dodgers", "ADO", "Glendale", nullptr, "Los Angeles", "Dodgers"},
    {"Arizona (MIL)", "Brewers", "ABR", "Phoenix", nullptr, "Milwaukee", "Brewers"},
};
// The tag in brackets separates teams that share a town: Peoria (SEA) and Peoria (SD) both use the
// city record Peoria. A tagged row needs its city column filled, since null would take the tagged
// name as the city.
constexpr PRESET_TEAM AZL_D3[] = {
    {"Arizona (TEX)", "Rangers", "ARA", "Surprise", nullptr, "Texas", "Rangers"},
    {"Peoria (SEA)", "Mariners", "PSE", "Peoria", nullptr, "Seattle", "Mariners"},
    {"Peoria (SD)", "Padres", "PSD", "Peoria", nullptr, "San Diego", "Padres"},
    {"Surprise", "Royals", "SUR", "Surprise", nullptr, "Kansas City", "Royals"},
};
// Five, four and four teams make 13. With an odd total, at least one team is idle whenever the
// others are paired off.
constexpr PRESET_DIVISION AZL_DIVISIONS[] = {
    {"East Division", AZL_D1, 5}, {"Central Division", AZL_D2, 4}, {"West Division", AZL_D3, 4}};
constexpr PRESET_SUB_LEAGUE AZL_SUB_LEAGUES[] = {{"", "", 1, AZL_DIVISIONS, 3}};

// Gulf Coast League
constexpr PRESET_TEAM GCL_D1[] = {
    {"Viera", "Nationals", "VIE", nullptr, nullptr, "Washington", "Nationals"},
    {"Jupiter (MIA)", "Marlins", "JUP", "Jupiter", nullptr, "Miami", "Marlins"},
    {"Jupiter (STL)", "Cardinals", "JSL", "Jupiter", nullptr, "St. Louis", "Cardinals"},
    {"Kissimmee", "Astros", "KA", nullptr, nullptr, "Houston", "Astros"},
};
// The Dunedin row matches the one in the Florida State League in place, nickname, abbreviation and
// parent, so only the league tells those two teams apart.
constexpr PRESET_TEAM GCL_D2[] = {
    {"Bradenton", "Pirates", "BRA", nullptr, nullptr, "Pittsburgh", "Pirates"},
    {"Clearwater", "Phillies", "CLE", nullptr, nullptr, "Philadelphia", "Phillies"},
    {"Dunedin", "Blue Jays", "DUN", nullptr, nullptr, "Toronto", "Blue Jays"},
    {"Lake Buena Vista", "Braves", "LBV", "Lake Buena Vista", nullptr, "Atlanta", "Braves"},
    {"Lakeland", "Tigers", "LAK", nullptr, nullptr, "Detroit", "Tigers"},
    {"Tampa (NYA)", "Yankees", "TAM", "Tampa", nullptr, "New York", "Yankees"},
};
constexpr PRESET_TEAM GCL_D3[] = {
    {"Fort Myers (BOS)", "Red Sox", "FMS", "Fort Myers", nullptr, "Boston", "Red Sox"},
    {"Fort Myers (MIN)", "Twins", "FMT", "Fort Myers", nullptr, "Minnesota", "Twins"},
    {"Port Charlotte", "Rays", "PC", nullptr, nullptr, "Tampa Bay", "Rays"},
    {"Sarasota", "Orioles", "SAR", "Sarasota", nullptr, "Baltimore", "Orioles"},
};
// The 14 teams here and the 13 of the Arizona League belong to 27 different clubs. The Appalachian
// League overlaps both, so some clubs have two Rookie teams: Seattle has Pulaski and Peoria (SEA),
// Houston has Greeneville and Kissimmee.
constexpr PRESET_DIVISION GCL_DIVISIONS[] = {
    {"East Division", GCL_D1, 4}, {"North Division", GCL_D2, 6}, {"South Division", GCL_D3, 4}};
constexpr PRESET_SUB_LEAGUE GCL_SUB_LEAGUES[] = {{"", "", 1, GCL_DIVISIONS, 3}};

// name, abbr, level, id, parent league, structure, start month, day and
// weekday, games, inter-league, balanced, split season, equivalency add.
constexpr AFFILIATED_PRESET CALIFORNIA = {
    "California League", "CAL", 4, CALIFORNIA_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    CAL_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 0, true, 0.02};
// Read from the sub-leagues on: 1 sub-league, start on 5 April with weekday 5, a Thursday, 140
// games, no inter-league play. The balanced flag is 1 here and 0 in the California row.
constexpr AFFILIATED_PRESET CAROLINA = {
    "Carolina League", "CAR", 4, CAROLINA_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    CAR_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 1, true, 0.02};
// The 0.02 goes onto each of the six equivalency factors, so a factor of 0.40 would become 0.42.
// The first three leagues get it and the next two do not, although all five have level 4.
constexpr AFFILIATED_PRESET FLORIDA_STATE = {
    "Florida State League", "FLO", 4, FLORIDA_STATE_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    FLO_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 0, true, 0.02};
constexpr AFFILIATED_PRESET MIDWEST = {
    "Midwest League", "MID", 4, MIDWEST_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    MID_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 0, true, 0.0};
// The last row with a split season. The play-off rounds ignore that flag, so changing it does not
// alter them.
constexpr AFFILIATED_PRESET SOUTH_ATLANTIC = {
    "South Atlantic League", "SOU", 4, SOUTH_ATLANTIC_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    SOU_SUB_LEAGUES, 1, 4, 5, 5, 140, 0, 0, true, 0.0};
// Level 5 starts later and plays less: 19 June with weekday 3, a Tuesday, and 76 games instead of
// 140.
constexpr AFFILIATED_PRESET NEW_YORK_PENN = {
    "New York-Penn League", "NYP", 5, NEW_YORK_PENN_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    NYP_SUB_LEAGUES, 1, 6, 19, 3, 76, 0, 0, false, 0.0};
constexpr AFFILIATED_PRESET NORTHWEST = {
    "Northwest League", "NWL", 5, NORTHWEST_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    NWL_SUB_LEAGUES, 1, 6, 19, 3, 76, 0, 0, false, 0.0};
// The only 0.01 in these rows; the other two leagues of level 6 add nothing to their factors.
constexpr AFFILIATED_PRESET APPALACHIAN = {
    "Appalachian League", "APP", 6, APPALACHIAN_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    APP_SUB_LEAGUES, 1, 6, 19, 3, 68, 0, 0, false, 0.01};
// Day and weekday go together: 22 June is paired with 6, a Friday, and 19 June in the rows around
// it with 3, a Tuesday, three days earlier in the same week. Moving a start date by a day means
// moving its weekday as well to keep them in step.
constexpr AFFILIATED_PRESET ARIZONA = {
    "Arizona League", "AZL", 6, ARIZONA_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    AZL_SUB_LEAGUES, 1, 6, 22, 6, 56, 0, 1, false, 0.0};
constexpr AFFILIATED_PRESET GULF_COAST = {
    "Gulf Coast League", "GCL", 6, GULF_COAST_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    GCL_SUB_LEAGUES, 1, 6, 19, 3, 54, 0, 0, false, 0.0};

}   // namespace

// The returned league is dropped here and in the functions below. Without a world the result is
// null and the caller is not told, so it has to look for the league by its id.
void create_california_league(DATABASE *database) { create_affiliated_preset(database, CALIFORNIA); }
void create_carolina_league(DATABASE *database) { create_affiliated_preset(database, CAROLINA); }
void create_florida_state_league(DATABASE *database) { create_affiliated_preset(database, FLORIDA_STATE); }
void create_midwest_league(DATABASE *database) { create_affiliated_preset(database, MIDWEST); }
void create_south_atlantic_league(DATABASE *database) { create_affiliated_preset(database, SOUTH_ATLANTIC); }
void create_new_york_penn_league(DATABASE *database) { create_affiliated_preset(database, NEW_YORK_PENN); }
void create_northwest_league(DATABASE *database) { create_affiliated_preset(database, NORTHWEST); }
void create_appalachian_league(DATABASE *database) { create_affiliated_preset(database, APPALACHIAN); }
void create_arizona_league(DATABASE *database) { create_affiliated_preset(database, ARIZONA); }
// The parents named in these tables are all top-league clubs, never teams of another league built
// here. As far as parents go, these ten functions can therefore run in any order among themselves
// once the top league exists.
void create_gulf_coast_league(DATABASE *database) { create_affiliated_preset(database, GULF_COAST); }
