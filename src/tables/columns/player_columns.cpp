// player_columns.cpp - the player column catalogue and its five default and
// sixteen view sets.
#include "tables/columns/player_columns.h"

#include <array>
#include <vector>

#include "tables/columns/column_catalogue.h"

namespace {

// Catalogue order. Every set sorts by "Position" (direction flag 1), then
// "Uniform Number" and "Name (Short)": equal priorities keep this order.
// "Tag Controls" is a label heading and never a sort key.
constexpr CATALOGUE_COLUMN PLAYER_CATALOGUE[] = {
    {39, "Tag Controls", " ", "", 0, -18, 1, -1, 0},
    {16, "Position", "POS", "", 0, -36, 0, 0, 1},
    {17, "Role", "RL", "", 0, -28, 0, -1, 0},
    {31, "Uniform Number", "#", "", 0, -28, 0, 0, 0},
    {4, "Name", "", "", 0, -150, 0, -1, 0},
    {5, "Name (Short)", "Name", "", 0, -110, 0, 0, 0},
    {1, "First Name", "", "", 0, 4, 0, -1, 0},
    {2, "Last Name", "", "", 0, 4, 0, -1, 0},
    {3, "Nickname", "", "", 0, 4, 0, -1, 0},
    {25, "Status Information", "Inf", "", 0, -32, 0, -1, 0},
    {26, "Morale", "Mor", "Player Morale", 0, -32, 0, -1, 0},
    {19, "Team", "TM", "", 0, 4, 0, -1, 0},
    {20, "Team (Short)", "TM", "Team Abbreviation", 0, -40, 0, -1, 0},
    {21, "League", "LG", "", 0, 5, 0, -1, 0},
    {22, "League (Short)", "LG", "League Abbreviation", 0, -40, 0, -1, 0},
    {23, "League Level", "Lev", "", 0, 4, 0, -1, 0},
    {24, "League Level (Short)", "Lev", "League Level Abbreviation", 0, -40, 0, -1, 0},
    {6, "Date of Birth", "DOB", "", 0, 4, 0, -1, 0},
    {7, "Age", "", "Player Age", 0, -40, 0, -1, 0},
    {8, "City of Birth", "COB", "", 0, 4, 0, -1, 0},
    {9, "Nationality", "NAT", "", 0, 4, 0, -1, 0},
    {10, "Height", "HT", "", 0, 3, 0, -1, 0},
    {11, "Weight", "WT", "", 0, 3, 0, -1, 0},
    {12, "Bats", "B", "", 0, 3, 0, -1, 0},
    {14, "Bats (Short)", "B", "", 0, -24, 0, -1, 0},
    {13, "Throws", "T", "", 0, 3, 0, -1, 0},
    {15, "Throws (Short)", "T", "", 0, -24, 0, -1, 0},
    {18, "Experience", "EXP", "", 0, 3, 0, -1, 0},
    {27, "National Popularity", "Nat. Pop.", "", 0, 3, 0, -1, 0},
    {28, "Local Popularity", "Loc. Pop.", "", 0, 3, 0, -1, 0},
    {29, "Overall Rating", "OVR", "", 0, 2, 0, -1, 0},
    {30, "Potential Rating", "POT", "Overall Potential Rating", 0, 2, 0, -1, 0},
    {32, "Leader Ability", "LEA", "", 0, 2, 0, -1, 0},
    {33, "Loyalty", "LOY", "", 0, 2, 0, -1, 0},
    {34, "Desire for Winner", "WIN", "Desire for winning team", 0, 2, 0, -1, 0},
    {35, "Greed", "GRE", "", 0, 2, 0, -1, 0},
    {36, "Work Ethic", "WE", "", 0, 2, 0, -1, 0},
    {37, "Intelligence", "INT", "", 0, 2, 0, -1, 0},
    {40, "Injury History", "INJ", "", 0, 2, 0, -1, 0},
    {38, "Competition", "COMP", "Competition at HS or College", 0, 5, 0, -1, 0},
    {101, "Contact", "CON", "", 1, 3, 0, -1, 0},
    {102, "Gap Power", "GAP", "", 1, 3, 0, -1, 0},
    {103, "Power", "POW", "Home Run Power", 1, 3, 0, -1, 0},
    {104, "Eye", "EYE", "Eye/Plate Discipline", 1, 3, 0, -1, 0},
    {105, "Avoid K's", "K's", "Avoid Strikeouts", 1, 3, 0, -1, 0},
    {106, "Contact vs. LHP", "CON vL", "Contact vs. left-handed Pitchers", 1, 3, 0, -1, 0},
    {107, "Gap vs. LHP", "GAP vL", "Gap Power vs. left-handed Pitchers", 1, 3, 0, -1, 0},
    {108, "Power vs. LHP", "POW vL", "Home Run Power vs. left-handed Pitchers", 1, 3, 0, -1, 0},
    {109, "Eye vs. LHP", "EYE vL", "Eye/Plate Discipline", 1, 3, 0, -1, 0},
    {110, "K's vs. LHP", "K vL", "Avoid Strikeouts vs. left-handed Pitchers", 1, 3, 0, -1, 0},
    {111, "Contact vs. RHP", "CON vR", "Contact vs. right-handed Pitchers", 1, 3, 0, -1, 0},
    {112, "Gap vs. RHP", "GAP vR", "Gap Power vs. right-handed Pitchers", 1, 3, 0, -1, 0},
    {113, "Power vs. RHP", "POW vR", "Home Run Power vs. right-handed Pitchers", 1, 3, 0, -1, 0},
    {114, "Eye vs. RHP", "EYE vR", "Eye/Plate Discipline", 1, 3, 0, -1, 0},
    {115, "K's vs. RHP", "K vR", "Avoid Strikeouts vs. right-handed Pitchers", 1, 3, 0, -1, 0},
    {116, "Contact Pot.", "CON P", "Contact Potential", 1, 3, 0, -1, 0},
    {117, "Gap Pot.", "GAP P", "Gap Power Potential", 1, 3, 0, -1, 0},
    {118, "Power Pot.", "POW P", "Home Run Power Potential", 1, 3, 0, -1, 0},
    {119, "Eye Pot.", "EYE P", "Eye/Plate Discipline", 1, 3, 0, -1, 0},
    {120, "K's Pot.", "K P", "Avoid Strikeouts Potential", 1, 3, 0, -1, 0},
    {201, "Stuff", "STU", "Pitcher's Stuff", 2, 3, 0, -1, 0},
    {202, "Movement", "MOV", "Movement of the Pitches", 2, 3, 0, -1, 0},
    {203, "Control", "CON", "Pitcher's Control", 2, 3, 0, -1, 0},
    {204, "Stuff vs. LHB", "STU vL", "Pitcher's Stuff vs. left-handed Batters", 2, 3, 0, -1, 0},
    {205, "Movement vs. LHB", "MOV vL", "Movement of the Pitches vs. left-handed Batters", 2, 3, 0, -1, 0},
    {206, "Control vs. LHB", "CON vL", "Pitcher's Control vs. left-handed Batters", 2, 3, 0, -1, 0},
    {207, "Stuff vs. RHB", "STU vR", "Pitcher's Stuff vs. right-handed Batters", 2, 3, 0, -1, 0},
    {208, "Movement vs. RHB", "MOV vR", "Movement of the Pitches vs. right-handed Batters", 2, 3, 0, -1, 0},
    {209, "Control vs. RHB", "CON vR", "Pitcher's Control vs. right-handed Batters", 2, 3, 0, -1, 0},
    {210, "Stuff Potential", "STU P", "Pitcher's Stuff Potential", 2, 3, 0, -1, 0},
    {211, "Movement Potential", "MOV P", "Movement of the Pitches Potential", 2, 3, 0, -1, 0},
    {212, "Control Potential", "CON P", "Pitcher's Control Potential", 2, 3, 0, -1, 0},
    {218, "Fastball", "FB", "Fastball Quality", 2, 3, 0, -1, 0},
    {230, "Fastball Potential", "FBP", "Fastball Quality Potential", 2, 3, 0, -1, 0},
    {223, "Changeup", "CH", "Changeup Quality", 2, 3, 0, -1, 0},
    {235, "Changeup Potential", "CHP", "Changeup Quality Potential", 2, 3, 0, -1, 0},
    {220, "Curveball", "CB", "Curveball Quality", 2, 3, 0, -1, 0},
    {232, "Curveball Potential", "CBP", "Curveball Quality Potential", 2, 3, 0, -1, 0},
    {219, "Slider", "SL", "Slider Quality", 2, 3, 0, -1, 0},
    {231, "Slider Potential", "SLP", "Slider Quality Potential", 2, 3, 0, -1, 0},
    {224, "Sinker", "SI", "Sinker Quality", 2, 3, 0, -1, 0},
    {236, "Sinker Potential", "SIP", "Sinker Quality Potential", 2, 3, 0, -1, 0},
    {225, "Splitter", "SP", "Splitter Quality", 2, 3, 0, -1, 0},
    {237, "Splitter Potential", "SPP", "Splitter Quality Potential", 2, 3, 0, -1, 0},
    {227, "Cutter", "CT", "Cutter Quality", 2, 3, 0, -1, 0},
    {239, "Cutter Potential", "CTP", "Cutter Quality Potential", 2, 3, 0, -1, 0},
    {222, "Forkball", "FO", "Forkball Quality", 2, 3, 0, -1, 0},
    {234, "Forkball Potential", "FOP", "Forkball Quality Potential", 2, 3, 0, -1, 0},
    {228, "Circle Change", "CC", "Chircle Change Quality", 2, 3, 0, -1, 0},
    {240, "Circle Change Potential", "CCP", "Chircle Change Quality Potential", 2, 3, 0, -1, 0},
    {221, "Screwball", "SC", "Screwball Quality", 2, 3, 0, -1, 0},
    {233, "Screwball Potential", "SCP", "Screwball Quality Potential", 2, 3, 0, -1, 0},
    {229, "Knuckle Curve", "KC", "Knuckle Curve Quality", 2, 3, 0, -1, 0},
    {241, "Knuckle Curve Potential", "KCP", "Knuckle Curve Quality Potential", 2, 3, 0, -1, 0},
    {226, "Knuckleball", "KN", "Knuckleball Quality", 2, 3, 0, -1, 0},
    {238, "Knuckleball Potential", "KNP", "Knuckleball Quality Potential", 2, 3, 0, -1, 0},
    {213, "Velocity", "VELO", "Pitching Velocity", 2, 6, 0, -1, 0},
    {214, "Stamina", "STM", "Pitcher's Stamina", 2, 3, 0, -1, 0},
    {216, "Ground/Fly %", "G/F", "Groundball/Flyball Percentage", 2, 3, 0, -1, 0},
    {217, "Hold", "HLD", "Hold Runners/Prevent Steals", 2, 3, 0, -1, 0},
    {301, "Infield Range", "IF RNG", "Infield Defensive Range", 3, 3, 0, -1, 0},
    {302, "Infield Arm", "IF ARM", "", 3, 3, 0, -1, 0},
    {303, "Turn DP", "TDP", "Turn the Double-Play", 3, 3, 0, -1, 0},
    {304, "Infield Error", "IF ERR", "Ability to avoid Errors in the Infield", 3, 3, 0, -1, 0},
    {305, "Outfield Range", "OF RNG", "Outfield Defensive Range", 3, 3, 0, -1, 0},
    {306, "Outfield Arm", "OF ARM", "", 3, 3, 0, -1, 0},
    {307, "Outfield Error", "OF ERR", "Ability to avoid Errors in the Outfield", 3, 3, 0, -1, 0},
    {308, "Catcher Arm", "C ARM", "Catcher Arm Strength and Throwing Accuracy", 3, 3, 0, -1, 0},
    {309, "Catcher Ability", "C ABI", "Catcher's Defensive Ability and Ability to handle Pitchers", 3, 3, 0, -1, 0},
    {311, "Fielding at Pitcher", "P", "Fielding Rating at the Pitcher Position", 3, 3, 0, -1, 0},
    {312, "Fielding at Catcher", "C", "Fielding Rating at the Catcher Position", 3, 3, 0, -1, 0},
    {313, "Fielding at First Base", "1B", "Fielding Rating at the First Base Position", 3, 3, 0, -1, 0},
    {314, "Fielding at Second Base", "2B", "Fielding Rating at the Second Base Position", 3, 3, 0, -1, 0},
    {315, "Fielding at Third Base", "3B", "Fielding Rating at the Third Base Position", 3, 3, 0, -1, 0},
    {316, "Fielding at Shortstop", "SS", "Fielding Rating at the Shortstop Position", 3, 3, 0, -1, 0},
    {317, "Fielding at Left Field", "LF", "Fielding Rating at the Left Field Position", 3, 3, 0, -1, 0},
    {318, "Fielding at Center Field", "CF", "Fielding Rating at the Center Field Position", 3, 3, 0, -1, 0},
    {319, "Fielding at Right Field", "RF", "Fielding Rating at the Right Field Position", 3, 3, 0, -1, 0},
    {401, "Speed", "SPE", "Running Speed", 1, 3, 0, -1, 0},
    {402, "Stealing", "STE", "Ability to successfully steal Bases", 1, 3, 0, -1, 0},
    {403, "Baserunning", "RUN", "Ability to run the Bases effectively", 1, 3, 0, -1, 0},
    {501, "G", "", "Games Played", 4, 3, 0, -1, 0},
    {502, "GS", "", "Games Started", 4, 3, 0, -1, 0},
    {503, "PA", "", "Plate Apperances", 4, 3, 0, -1, 0},
    {504, "AB", "", "At Bats", 4, 3, 0, -1, 0},
    {505, "H", "", "Hits", 4, 3, 0, -1, 0},
    {508, "1B", "", "Singles", 4, 3, 0, -1, 0},
    {509, "2B", "", "Doubles", 4, 3, 0, -1, 0},
    {510, "3B", "", "Triples", 4, 3, 0, -1, 0},
    {511, "HR", "", "Home Runs", 4, 3, 0, -1, 0},
    {514, "RBI", "", "Runs Batted In", 4, 3, 0, -1, 0},
    {515, "R", "", "Runs Scored", 4, 3, 0, -1, 0},
    {516, "BB", "", "Bases on Balls", 4, 3, 0, -1, 0},
    {517, "IBB", "", "Intentional Bases on Balls", 4, 3, 0, -1, 0},
    {518, "HP", "", "Hit by Pitch", 4, 3, 0, -1, 0},
    {519, "SH", "", "Sacrifice Hits", 4, 3, 0, -1, 0},
    {520, "SF", "", "Sacrifice Flies", 4, 3, 0, -1, 0},
    {521, "CI", "", "Catchers Interference", 4, 3, 0, -1, 0},
    {506, "K", "", "Strikeouts", 4, 3, 0, -1, 0},
    {522, "GDP", "", "Grounded into Double-Plays", 4, 3, 0, -1, 0},
    {524, "EBH", "", "Extra-Base Hits", 4, 3, 0, -1, 0},
    {507, "TB", "", "Total Bases", 4, 3, 0, -1, 0},
    {526, "AVG", "", "Batting Average", 4, 3, 0, -1, 0},
    {527, "OBP", "", "On-Base Percentage", 4, 3, 0, -1, 0},
    {528, "SLG", "", "Slugging Percentage", 4, 3, 0, -1, 0},
    {529, "RC", "", "Runs Created", 4, 3, 0, -1, 0},
    {530, "RC/27", "", "Runs Created per 27 Outs", 4, 3, 0, -1, 0},
    {531, "ISO", "", "Isolated Power", 4, 3, 0, -1, 0},
    {532, "wOBA", "", "Weighted On Base Percentage", 4, 3, 0, -1, 0},
    {533, "OPS", "", "On-Base plus Slugging Percentage", 4, 3, 0, -1, 0},
    {537, "OPS+", "", "Adjusted On-Base plus Slugging Percentage", 4, 3, 0, -1, 0},
    {536, "VORP", "", "Value over Replacement Player", 4, 3, 0, -1, 0},
    {538, "WAR", "", "Wins above Replacement Player", 4, 3, 0, -1, 0},
    {525, "PI", "", "Pitches Seen", 4, 3, 0, -1, 0},
    {512, "SB", "", "Stolen Bases", 4, 3, 0, -1, 0},
    {513, "CS", "", "Caught Stealing", 4, 3, 0, -1, 0},
    {534, "SB%", "", "Stolen Base Percentage", 4, 3, 0, -1, 0},
    {601, "G", "", "Games", 5, 3, 0, -1, 0},
    {602, "GS", "", "Games Started", 5, 3, 0, -1, 0},
    {603, "W", "", "Wins", 5, 3, 0, -1, 0},
    {604, "L", "", "Losses", 5, 3, 0, -1, 0},
    {605, "WIN%", "", "Winning Percentage", 5, 3, 0, -1, 0},
    {606, "SVO", "", "Save Opportunities", 5, 3, 0, -1, 0},
    {607, "SV", "", "Saves", 5, 3, 0, -1, 0},
    {608, "SV%", "", "Save Percentage", 5, 3, 0, -1, 0},
    {609, "BS", "", "Blown Saves", 5, 3, 0, -1, 0},
    {610, "BS%", "", "Blown Save Percentage", 5, 3, 0, -1, 0},
    {611, "HLD", "", "Holds", 5, 3, 0, -1, 0},
    {612, "IP", "", "Innings Pitched", 5, 5, 0, -1, 0},
    {613, "BF", "", "Batter Faced", 5, 3, 0, -1, 0},
    {614, "AB", "", "At Bats against", 5, 3, 0, -1, 0},
    {615, "HA", "", "Hits against", 5, 3, 0, -1, 0},
    {616, "1B", "", "Singles against", 5, 3, 0, -1, 0},
    {617, "2B", "", "Doubles against", 5, 3, 0, -1, 0},
    {618, "3B", "", "Triples against", 5, 3, 0, -1, 0},
    {619, "HR", "", "Home Runs against", 5, 3, 0, -1, 0},
    {620, "TB", "", "Total Bases against", 5, 3, 0, -1, 0},
    {622, "R", "", "Runs given up", 5, 3, 0, -1, 0},
    {623, "ER", "", "Earned Runs given up", 5, 3, 0, -1, 0},
    {624, "BB", "", "Bases on Balls", 5, 3, 0, -1, 0},
    {626, "IBB", "", "Intentional Bases on Balls", 5, 3, 0, -1, 0},
    {625, "K", "", "Strikeouts", 5, 3, 0, -1, 0},
    {627, "HP", "", "Hit Batsmen", 5, 3, 0, -1, 0},
    {628, "SH", "", "Sacrifice Hits against", 5, 3, 0, -1, 0},
    {629, "SF", "", "Sacrifice Flies against", 5, 3, 0, -1, 0},
    {630, "WP", "", "Wild Pitches", 5, 3, 0, -1, 0},
    {631, "BK", "", "Balks", 5, 3, 0, -1, 0},
    {632, "CI", "", "Catchers Interference", 5, 3, 0, -1, 0},
    {633, "DP", "", "Double Plays induced", 5, 3, 0, -1, 0},
    {634, "ERA", "", "Earned Run Average", 5, 3, 0, -1, 0},
    {669, "ERA+", "", "Adjusted Earned Run Average", 5, 3, 0, -1, 0},
    {637, "AVG", "", "Opponents Batting Average", 5, 3, 0, -1, 0},
    {638, "OBP", "", "Opponents On-Base Percentage", 5, 3, 0, -1, 0},
    {639, "SLG", "", "Opponents Slugging Percentage", 5, 3, 0, -1, 0},
    {640, "OPS", "", "Opponents On-Base plus Slugging Percentage", 5, 3, 0, -1, 0},
    {641, "BABIP", "", "Batting AVG on Balls in Play", 5, 3, 0, -1, 0},
    {642, "WHIP", "", "Walks + Hits per Innings Pitched", 5, 3, 0, -1, 0},
    {644, "RA/9", "", "Runners allowed per 9 Innings", 5, 3, 0, -1, 0},
    {645, "HR/9", "", "Home Runs per 9 Innings", 5, 3, 0, -1, 0},
    {646, "H/9", "", "Hits per 9 Innings", 5, 3, 0, -1, 0},
    {647, "BB/9", "", "Bases on Balls per 9 Innings", 5, 3, 0, -1, 0},
    {648, "K/9", "", "Strikeouts per 9 Innings", 5, 3, 0, -1, 0},
    {643, "K/BB", "", "Strikeouts / Bases on Balls Ratio", 5, 3, 0, -1, 0},
    {649, "FIP", "", "Fielding Independent Pitching", 5, 3, 0, -1, 0},
    {651, "VORP", "", "Value over Replacement Player", 5, 3, 0, -1, 0},
    {670, "WAR", "", "Wins Above Replacement Player", 5, 3, 0, -1, 0},
    {652, "RA", "", "Relief Appearances", 5, 3, 0, -1, 0},
    {653, "GF", "", "Games finished", 5, 3, 0, -1, 0},
    {654, "GF%", "", "Games finished Percentage", 5, 3, 0, -1, 0},
    {655, "QS", "", "Quality Starts", 5, 3, 0, -1, 0},
    {656, "QS%", "", "Quality Starts Percentage", 5, 3, 0, -1, 0},
    {657, "CG", "", "Complete Games", 5, 3, 0, -1, 0},
    {658, "CG%", "", "Complete Games Percentage", 5, 3, 0, -1, 0},
    {659, "SHO", "", "Shutouts", 5, 3, 0, -1, 0},
    {660, "PPG", "", "Pitches per Game", 5, 3, 0, -1, 0},
    {661, "RS", "", "Run Support", 5, 3, 0, -1, 0},
    {662, "RSG", "", "Run Support per Start", 5, 3, 0, -1, 0},
    {663, "PI", "", "Pitches Thrown", 5, 3, 0, -1, 0},
    {664, "GB", "", "Groundballs", 5, 3, 0, -1, 0},
    {665, "FB", "", "Flyballs", 5, 3, 0, -1, 0},
    {666, "G/F", "", "Groundballs/Flyballs Percentage", 5, 3, 0, -1, 0},
    {667, "SB", "", "Stolen Bases againts", 5, 3, 0, -1, 0},
    {668, "CS", "", "Runners caught stealing", 5, 3, 0, -1, 0},
    {701, "G", "", "Games", 6, 3, 0, -1, 0},
    {702, "GS", "", "Games Started", 6, 3, 0, -1, 0},
    {703, "TC", "", "Total Chances", 6, 3, 0, -1, 0},
    {704, "A", "", "Assists", 6, 3, 0, -1, 0},
    {705, "PO", "", "Putouts", 6, 3, 0, -1, 0},
    {706, "E", "", "Errors", 6, 3, 0, -1, 0},
    {707, "DP", "", "Double Plays", 6, 3, 0, -1, 0},
    {708, "TP", "", "Triple Plays", 6, 3, 0, -1, 0},
    {709, "PCT", "", "Fielding Percentage", 6, 3, 0, -1, 0},
    {710, "RNG", "", "Range Factor", 6, 3, 0, -1, 0},
    {720, "ZR", "", "Zone Rating", 6, 3, 0, -1, 0},
    {719, "EFF", "", "Defensive Efficiency", 6, 3, 0, -1, 0},
    {711, "SBA", "", "Stolen Bases against", 6, 3, 0, -1, 0},
    {712, "RTO", "", "Runners thrown out", 6, 3, 0, -1, 0},
    {713, "RTO%", "", "Runners thrown out Percentage", 6, 3, 0, -1, 0},
    {714, "IP", "", "Inning played", 6, 3, 0, -1, 0},
    {715, "PB", "", "Passed Balls", 6, 3, 0, -1, 0},
    {716, "ER", "", "Catcher Earned Runs", 6, 3, 0, -1, 0},
    {717, "CERA", "", "Catchers Earned Runs Average", 6, 3, 0, -1, 0},
    {801, "Salary", "SLR", "Current salary", 7, 4, 0, -1, 0},
    {802, "Years left", "YL", "Years left on contract", 7, 3, 0, -1, 0},
    {803, "Contract Value", "CV", "Total contract value", 7, 4, 0, -1, 0},
    {804, "Total Years", "TY", "Total number of years", 7, 3, 0, -1, 0},
    {805, "Extension Value", "ECV", "Extension total value", 7, 4, 0, -1, 0},
    {806, "Extension Years", "ETY", "Extension total years", 7, 3, 0, -1, 0},
    {807, "ML Yrs", "MLY", "Years on major league roster", 7, 3, 0, -1, 0},
    {808, "ML Days", "MLD", "Days on major league roster", 7, 3, 0, -1, 0},
    {810, "Sec Yrs", "SECY", "Years on Secondary Roster", 7, 3, 0, -1, 0},
    {809, "Sec Days", "SECD", "Days on Secondary Roster", 7, 3, 0, -1, 0},
    {811, "Pro Yrs", "PROY", "Pro Years", 7, 3, 0, -1, 0},
    {812, "Opt used", "OPTU", "Options used", 7, 3, 0, -1, 0},
    {813, "Demand", "DEM", "Salary Demand in Draft", 7, 4, 0, -1, 0},
    {814, "FA Type", "FAT", "FA Compensation Type", 7, 3, 0, -1, 0},
};

// Opening ids of the rating and potential views: tag controls, position, number, name, status, age
// and the two short handedness columns. A change here reaches each of the six shapes that join it:
// batting and pitching ratings and potential, fielding ratings and position ratings.
constexpr int16_t VIEW_HEAD[] = {39, 16, 31, 4, 25, 7, 14, 15};
// VIEW_HEAD without "Age" (7); the five batting, pitching and fielding statistics views start with
// it.
constexpr int16_t STATS_HEAD[] = {39, 16, 31, 4, 25, 14, 15};
// VIEW_HEAD without "Bats (Short)" (14), for the two individual pitch views, where only the
// throwing hand is listed.
constexpr int16_t PITCH_HEAD[] = {39, 16, 31, 4, 25, 7, 15};

// Describes one set for build_column_set. The first list names column ids, the second pairs an id
// with a width that replaces the catalogue's, and an optional third value is the id of a column to
// leave out. The first list is not the whole content of a set: TEAM_PLAYERS names 14 ids there,
// yet holds every column but one. That is also why a width may be given for a column the first
// list does not name.
COLUMN_SET_SHAPE set_shape(PLAYER_COLUMN_SET set)
{
    // There is no default label, so a compiler that checks enumeration switches can point at an
    // enumerator added without a shape.
    switch (set) {
    case PLAYER_COLUMN_SET::TEAM_PLAYERS:
        // 814 is "FA Type", the one column this set does without. The widths stay as the catalogue
        // has them.
        return {{39, 16, 31, 4, 25, 26, 7, 9, 10, 11, 12, 13, 29, 30}, {}, 814};
    case PLAYER_COLUMN_SET::TEAM_PLAYERS_CONTRACTS:
        // The three money columns, 801, 803 and 805, get width 3 in place of the catalogue's 4.
        // The year counts beside them already have 3. This shape also serves the "Financial Info"
        // preset view, so a change here alters both uses.
        return {{39, 16, 31, 4, 26, 7, 801, 802, 803, 804, 805, 806}, {{801, 3}, {803, 3}, {805, 3}}};
    case PLAYER_COLUMN_SET::ALL_PLAYERS:
        // Lists the full "Team" (19) but the short league and level columns (22 and 24). The three
        // short columns go from -40 to -44, and "Team (Short)" (20) gets its new width although
        // the list does not name it.
        return {{39, 16, 31, 4, 25, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30}, {{20, -44}, {22, -44}, {24, -44}}};
    case PLAYER_COLUMN_SET::DRAFT_PLAYERS:
        // Has neither team nor league columns nor morale; it ends with "Demand" (813) and "FA
        // Type" (814) instead. Three list kinds share it as their default, see
        // player_default_column_set.
        return {{39, 16, 31, 4, 25, 7, 9, 10, 11, 12, 13, 29, 30, 813, 814}, {}};
    case PLAYER_COLUMN_SET::TEAM_ML_PLAYERS:
        // Uses "Name (Short)" (5) where most sets list "Name" (4). Of the replaced widths, 17 goes
        // from -28 to -36, 22 and 7 from -40 to -36, and the two overall ratings from 2 to 3.
        // Columns 17 and 22 are not in the list but still get their widths.
        return {{39, 16, 5, 20, 24, 7, 29, 30, 101, 103, 104, 201, 202, 203},
                {{17, -36}, {22, -36}, {7, -36}, {29, 3}, {30, 3}}};
    case PLAYER_COLUMN_SET::POTENTIAL_RATINGS:
        // The potential counterpart of TEAM_ML_PLAYERS: the first eight ids are the same, then
        // each batting rating moves up by 15 (101 becomes 116) and each pitching rating by 9 (201
        // becomes 210). The widths are not carried over, so "Age" stays at -40 here.
        return {{39, 16, 5, 20, 24, 7, 29, 30, 116, 118, 119, 210, 211, 212}, {}};
    case PLAYER_COLUMN_SET::HS_COLLEGE_STATS:
        // Mixes batting ids (5xx) and pitching ids (6xx) in one view, with "Competition" (38)
        // ahead of them. It is the one list that does not start with "Tag Controls" (39), so it
        // cannot use a shared head.
        return {{16, 31, 4, 25, 7, 14, 15, 38, 504, 505, 511, 514, 526, 527, 528, 601, 602, 603, 604, 607, 612, 615,
                 624, 625, 634},
                {}};
    case PLAYER_COLUMN_SET::BATTING_RATINGS:
        // After the overall rating and the five basic ratings come contact and power against
        // left-handed pitchers (106, 108) and against right-handed ones (111, 113). The gap, eye
        // and strikeout splits are not listed.
        return {joined_ids({VIEW_HEAD, std::vector<int16_t>{29, 101, 102, 103, 104, 105, 106, 108, 111, 113, 401, 402}}),
                {}};
    case PLAYER_COLUMN_SET::BATTING_POTENTIAL:
        // Starts with the potential rating (30) where the ratings view has the overall rating
        // (29). Speed, stealing and baserunning have no potential column in the catalogue, so the
        // plain ones are listed.
        return {joined_ids({VIEW_HEAD, std::vector<int16_t>{30, 116, 117, 118, 119, 120, 401, 402, 403}}), {}};
    case PLAYER_COLUMN_SET::BATTING_STATS_1:
        // The ids follow catalogue order, not number order: strikeouts (506) come after walks
        // (516), and the stolen base pair (512, 513) closes the list because the catalogue puts it
        // after the averages. Keep to that order when adding a column.
        return {joined_ids({STATS_HEAD, std::vector<int16_t>{501, 504, 505, 509, 510, 511, 514, 515, 516, 506, 526,
                                                             527, 528, 533, 512, 513}}),
                {}};
    case PLAYER_COLUMN_SET::BATTING_STATS_2:
        // Complements the first batting view; "BB" (516) and "OPS" (533) are the two statistics
        // found in both. Total bases (507) follow extra-base hits (524), as in the catalogue.
        return {joined_ids({STATS_HEAD, std::vector<int16_t>{502, 516, 517, 518, 519, 520, 524, 507, 531, 532, 533,
                                                             536, 538}}),
                {}};
    case PLAYER_COLUMN_SET::PITCHING_RATINGS:
        // Of the splits by batter side, the list takes stuff alone: 204 against left-handed
        // batters and 207 against right-handed ones.
        return {joined_ids({VIEW_HEAD, std::vector<int16_t>{29, 201, 202, 203, 204, 207, 213, 214, 216, 217}}), {}};
    case PLAYER_COLUMN_SET::PITCHING_POTENTIAL:
        // 210 to 212 are the potential forms of 201 to 203. Velocity, stamina, ground/fly and hold
        // (213, 214, 216, 217) have no potential column, so the same four ids close both pitching
        // views.
        return {joined_ids({VIEW_HEAD, std::vector<int16_t>{30, 210, 211, 212, 213, 214, 216, 217}}), {}};
    case PLAYER_COLUMN_SET::INDIVIDUAL_PITCH_RATINGS:
        // Twelve pitch types in catalogue order, then velocity and stamina. The potential view
        // below repeats the sequence type for type, so a pitch added or moved here needs the same
        // change there.
        return {joined_ids({PITCH_HEAD, std::vector<int16_t>{218, 223, 220, 219, 224, 225, 227, 222, 228, 221, 229,
                                                             226, 213, 214}}),
                {}};
    case PLAYER_COLUMN_SET::INDIVIDUAL_PITCH_POTENTIAL:
        // Each pitch id is the one from the ratings view plus 12: fastball 218 becomes 230,
        // changeup 223 becomes 235, knuckleball 226 becomes 238. Velocity and stamina keep their
        // ids.
        return {joined_ids({PITCH_HEAD, std::vector<int16_t>{230, 235, 232, 231, 236, 237, 239, 234, 240, 233, 241,
                                                             238, 213, 214}}),
                {}};
    case PLAYER_COLUMN_SET::PITCHING_STATS_1:
        // Shares no statistic with the second pitching view, so a column moved from one to the
        // other must be taken out of the first to keep them apart.
        return {joined_ids({STATS_HEAD, std::vector<int16_t>{601, 602, 603, 604, 607, 612, 615, 619, 622, 623, 624,
                                                             625, 634, 637, 657, 659}}),
                {}};
    case PLAYER_COLUMN_SET::PITCHING_STATS_2:
        // Catalogue order again decides: "K/BB" (643) follows "K/9" (648), and "WAR" (670) stands
        // right after "VORP" (651), well before its number would place it.
        return {joined_ids({STATS_HEAD, std::vector<int16_t>{611, 640, 642, 645, 646, 647, 648, 643, 649, 651, 670,
                                                             655, 656, 666}}),
                {}};
    case PLAYER_COLUMN_SET::FIELDING_STATS:
        // Zone rating (720) and efficiency (719) come before the stolen base columns (711 to 713),
        // as in the catalogue. Triple plays (708) and catcher earned runs (716) are not listed.
        return {joined_ids({STATS_HEAD, std::vector<int16_t>{701, 702, 703, 704, 705, 706, 707, 709, 710, 720, 719,
                                                             711, 712, 713, 714, 715, 717}}),
                {}};
    case PLAYER_COLUMN_SET::FIELDING_RATINGS:
        // The bounds are the ids of "Infield Range" and "Catcher Ability". The catalogue numbers
        // the rows between them without a gap, which a range depends on; there is no column 310.
        return {joined_ids({VIEW_HEAD, id_range(301, 309)}), {}};
    case PLAYER_COLUMN_SET::POSITION_RATINGS:
        // The bounds are the ids of the first and last "Fielding at ..." rows, pitcher to right
        // field, again numbered without a gap.
        return {joined_ids({VIEW_HEAD, id_range(311, 319)}), {}};
    case PLAYER_COLUMN_SET::POPULARITY_INFO:
        // Written out in full because no shared head fits: it lists age but neither status
        // information nor the handedness columns.
        return {{39, 16, 31, 4, 7, 27, 28, 29, 30}, {}};
    }
    // Reached for a value without a case and gives an empty shape. The loop in player_sets passes
    // 0 to 20, and each of those has its own case.
    return {};
}

// Built once, on first use, and never changed: every reader copies.
const std::array<std::vector<TABLE_VIEW_COLUMN>, PLAYER_COLUMN_SET_COUNT> &player_sets()
{
    // The language runs this initializer once even if several threads arrive together. Since the
    // array is const afterwards, pointers into its vectors stay valid for the rest of the program,
    // and player_column_set relies on that.
    static const std::array<std::vector<TABLE_VIEW_COLUMN>, PLAYER_COLUMN_SET_COUNT> sets = [] {
        std::array<std::vector<TABLE_VIEW_COLUMN>, PLAYER_COLUMN_SET_COUNT> built;
        // The index is used both as the array position and as the enumerator value. This needs
        // enumerators that count up from 0 without gaps, and a PLAYER_COLUMN_SET_COUNT one above
        // the last of them: POPULARITY_INFO is 20 and the count is 21. A new set therefore needs
        // an enumerator, a higher count and a case in set_shape.
        for (int i = 0; i < PLAYER_COLUMN_SET_COUNT; ++i)
            built[i] = build_column_set(PLAYER_CATALOGUE, set_shape(static_cast<PLAYER_COLUMN_SET>(i)));
        return built;
    }();
    return sets;
}

// Turns list kinds into a bit mask, bit k for kind k: kinds({10, 12}) is 0x400 + 0x1000 = 0x1400.
// Kinds must lie in 0 to 31, since a longer shift of a 32-bit value is undefined; in the constants
// below the compiler would reject it.
constexpr uint32_t kinds(std::initializer_list<int> list)
{
    // Starts empty, so an empty list gives 0, a mask that offers a view to no list kind. A kind
    // named twice sets the same bit again and changes nothing.
    uint32_t mask = 0;
    for (int kind : list)
        mask |= 1u << kind;
    return mask;
}

// Bits 1 to 12, that is 0x1FFE. Bit 0 stays clear, so list kind 0 is offered no preset view. The
// masks below are cut out of this one, and a new list kind added here enters each of them unless
// it is also excluded there.
constexpr uint32_t ALL_KINDS = kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
// Without kinds 10 and 12: 0x1FFE less 0x1400 is 0x0BFE.
constexpr uint32_t RATING_KINDS = ALL_KINDS & ~kinds({10, 12});
// Without kinds 7, 8 and 12: 0x1FFE less 0x1180 is 0x0E7E. Kind 8 has the "HS / College Stats"
// view instead, and kind 7 gets no statistics view.
constexpr uint32_t STATS_KINDS = ALL_KINDS & ~kinds({7, 8, 12});
// Without each kind that either mask above excludes, so it equals RATING_KINDS & STATS_KINDS:
// 0x0A7E.
constexpr uint32_t INFO_KINDS = ALL_KINDS & ~kinds({7, 8, 10, 12});

}   // namespace

// The masks decide what a list kind is offered. Kind 3 passes the rating, statistics and info
// masks and gets 15 of the 17 views; kind 8 gets the eight rating views plus "HS / College Stats";
// kind 10 gets the five statistics views; kind 12 gets "Potential Ratings" alone. The order of the
// rows matters, because new tables add the views in this order. External linkage of this const
// array comes from the extern declaration in the header, so that include must stay.
const PLAYER_PRESET_VIEW player_preset_views[PLAYER_PRESET_VIEW_COUNT] = {
    {"Potential Ratings", PLAYER_COLUMN_SET::POTENTIAL_RATINGS, kinds({12})},
    {"HS / College Stats", PLAYER_COLUMN_SET::HS_COLLEGE_STATS, kinds({8})},
    {"Batting Ratings", PLAYER_COLUMN_SET::BATTING_RATINGS, RATING_KINDS},
    {"Batting Potential", PLAYER_COLUMN_SET::BATTING_POTENTIAL, RATING_KINDS},
    {"Batting Stats 1", PLAYER_COLUMN_SET::BATTING_STATS_1, STATS_KINDS},
    {"Batting Stats 2", PLAYER_COLUMN_SET::BATTING_STATS_2, STATS_KINDS},
    {"Pitching Ratings", PLAYER_COLUMN_SET::PITCHING_RATINGS, RATING_KINDS},
    {"Pitching Potential", PLAYER_COLUMN_SET::PITCHING_POTENTIAL, RATING_KINDS},
    {"Individual Pitch Ratings", PLAYER_COLUMN_SET::INDIVIDUAL_PITCH_RATINGS, RATING_KINDS},
    {"Individual Pitch Potential", PLAYER_COLUMN_SET::INDIVIDUAL_PITCH_POTENTIAL, RATING_KINDS},
    {"Pitching Stats 1", PLAYER_COLUMN_SET::PITCHING_STATS_1, STATS_KINDS},
    {"Pitching Stats 2", PLAYER_COLUMN_SET::PITCHING_STATS_2, STATS_KINDS},
    {"Fielding Stats", PLAYER_COLUMN_SET::FIELDING_STATS, STATS_KINDS},
    {"Fielding Ratings", PLAYER_COLUMN_SET::FIELDING_RATINGS, RATING_KINDS},
    {"Position Ratings", PLAYER_COLUMN_SET::POSITION_RATINGS, RATING_KINDS},
    {"Financial Info", PLAYER_COLUMN_SET::TEAM_PLAYERS_CONTRACTS, INFO_KINDS},
    {"Popularity Info", PLAYER_COLUMN_SET::POPULARITY_INFO, INFO_KINDS},
};

// The first call for a valid set builds all 21 of them, later calls just index the finished array.
// The memory belongs to this file: callers read it and must not free it.
const TABLE_VIEW_COLUMN *player_column_set(PLAYER_COLUMN_SET set)
{
    // The enumeration is a byte, so a cast can carry values up to 255; widening to int lets the
    // check below compare it with the count.
    const int index = static_cast<int>(set);
    // Must come before player_sets() is indexed, since std::array does not check its subscript. A
    // value of 21 is the first to give null.
    if (index < 0 || index >= PLAYER_COLUMN_SET_COUNT)
        return nullptr;
    // The end mark inside the vector is what tells the reader where to stop, as the length is not
    // passed on.
    return player_sets()[index].data();
}

// Maps a list kind to the set a table starts with. It cannot fail: an unknown, zero or negative
// kind falls through to ALL_PLAYERS, so the result can go straight to player_column_set without a
// null check.
PLAYER_COLUMN_SET player_default_column_set(int list_kind)
{
    // Kind 9 starts with the same set that the "Financial Info" view uses, and INFO_KINDS contains
    // 9, so that list kind meets the set both as its default and as a preset view. Kind 12
    // likewise has TEAM_ML_PLAYERS as its default and "Potential Ratings" as its one preset.
    switch (list_kind) {
    case 3:
        return PLAYER_COLUMN_SET::TEAM_PLAYERS;
    case 9:
        return PLAYER_COLUMN_SET::TEAM_PLAYERS_CONTRACTS;
    case 7:
    case 8:
    case 11:
        return PLAYER_COLUMN_SET::DRAFT_PLAYERS;
    case 12:
        return PLAYER_COLUMN_SET::TEAM_ML_PLAYERS;
    default:
        return PLAYER_COLUMN_SET::ALL_PLAYERS;
    }
}

// Tests one bit of the mask that kinds() made. For kind 8, STATS_KINDS (0x0E7E) has 0x100 clear
// and the view is refused, while RATING_KINDS (0x0BFE) has it set and the view is offered.
bool player_preset_view_offered(const PLAYER_PRESET_VIEW &view, int list_kind)
{
    // The range tests must stay in front of the shift: shifting by a negative count or by 32 and
    // more is undefined, and && stops before it gets there. Such kinds simply count as not
    // offered.
    return list_kind >= 0 && list_kind < 32 && (view.list_kinds & (1u << list_kind)) != 0;
}

// Built on the first call and kept, so the pointer stays valid and is not the caller's to free.
const TABLE_VIEW_CATEGORY *player_view_categories()
{
    // The order matches the category numbers in PLAYER_CATALOGUE, the fifth value of each row: 0
    // is "General", 1 "Batting Ratings", 7 "Financial Info". "Speed" (401) carries 1 and so counts
    // as a batting rating whatever its id suggests. A name inserted in the middle would shift the
    // later ones away from their columns; add new ones at the end or renumber the catalogue too.
    static const std::vector<TABLE_VIEW_CATEGORY> categories =
        build_category_set({"General", "Batting Ratings", "Pitching Ratings", "Fielding Ratings", "Batting Stats",
                            "Pitching Stats", "Fielding Stats", "Financial Info"});
    return categories.data();
}
