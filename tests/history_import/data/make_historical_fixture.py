#!/usr/bin/env python3
"""Writes the small invented historical database the history import tests
read: seasons 1925 to 1927, two leagues of eight teams, 154 games.

Every team has 20 players a season: hitters in slots 0 to 11 and pitchers
in slots 12 to 19. Slots 10 and 11 are rookies who play that one season
only (debut that year); the other 18 play all three seasons. Each league
has one manager per team. The output is deterministic; run it as
    make_historical_fixture.py OUTPUT_FOLDER
"""
import os
import sys

SEASONS = (1925, 1926, 1927)
LEAGUES = {
    "AL": [("NYA", "New York Yankees"), ("BOS", "Boston Red Sox"), ("PHA", "Philadelphia Athletics"),
           ("WS1", "Washington Senators"), ("CLE", "Cleveland Indians"), ("DET", "Detroit Tigers"),
           ("CHA", "Chicago White Sox"), ("SLA", "St. Louis Browns")],
    "NL": [("NY1", "New York Giants"), ("BRO", "Brooklyn Robins"), ("BSN", "Boston Braves"),
           ("PHI", "Philadelphia Phillies"), ("PIT", "Pittsburgh Pirates"), ("CIN", "Cincinnati Reds"),
           ("CHN", "Chicago Cubs"), ("SLN", "St. Louis Cardinals")],
}
FIRST = ["Abel", "Bram", "Cyrus", "Dell", "Emory", "Floyd", "Gus", "Hollis", "Ira", "Jubal", "Kermit",
         "Lyle", "Milo", "Newt", "Orrin", "Pell", "Quill", "Rufus", "Silas", "Thad", "Ulric", "Virgil",
         "Wendel", "Zeke"]
LAST = ["Ashgrove", "Brindle", "Culver", "Dunmore", "Eckhart", "Fenwick", "Galloway", "Hartwell",
        "Ingram", "Jessup", "Kettering", "Lomax", "Merrill", "Norcross", "Oakhurst", "Pembrook",
        "Quimby", "Rutledge", "Stanhope", "Thornbury", "Upshaw", "Vance", "Whitlock", "Yardley"]
POSITIONS = ["C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "C", "1B", "2B", "SS"]

HEADERS = {
    "Master": "lahmanID,playerID,managerID,hofID,birthYear,birthMonth,birthDay,birthCountry,birthState,"
              "birthCity,deathYear,deathMonth,deathDay,deathCountry,deathState,deathCity,nameFirst,nameLast,"
              "nameNote,nameGiven,nameNick,weight,height,bats,throws,debut,finalGame,college,lahman40ID,"
              "lahman45ID,retroID,holtzID,bbrefID",
    "Batting": "playerID,yearID,stint,teamID,lgID,G,G_batting,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,"
               "SF,GIDP,G_old",
    "Pitching": "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,"
                "WP,HBP,BK,BFP,GF,R,SH,SF,GIDP",
    "Fielding": "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR",
    "FieldingOF": "playerID,yearID,stint,Glf,Gcf,Grf",
    "AllstarFull": "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos",
    "AwardsPlayers": "playerID,awardID,yearID,lgID,tie,notes",
    "HallOfFame": "hofID,yearid,votedBy,ballots,needed,votes,inducted,category",
    "Managers": "managerID,yearID,teamID,lgID,inseason,G,W,L,rank,plyrMgr",
    "UniNumbers": "playerID,year,number",
    "Teams": "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,DivWin,WCWin,LgWin,WSWin,R,AB,H,2B,3B,HR,"
             "BB,SO,SB,CS,HBP,SF,RA,ER,ERA,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,DP,FP,name,park,attendance,BPF,"
             "PPF,teamIDBR,teamIDlahman45,teamIDretro",
    "TeamsFranchises": "franchID,franchName,active,NAassoc",
    "SeriesPost": "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties",
}


class Person:
    def __init__(self, number, first, last, player_id, manager_id, debut, birth_year, pitcher):
        self.number = number
        self.first = first
        self.last = last
        self.player_id = player_id
        self.manager_id = manager_id
        self.debut = debut
        self.birth_year = birth_year
        self.pitcher = pitcher


def numbered(seed, modulo, low=0):
    """A deterministic small number from a seed."""
    return low + (seed * 7919 + 104729) % modulo


def build_people():
    people = []
    used = set()
    roster = {}   # (team, season) -> list of players, slot order
    count = 0

    def new_person(first, last, debut, birth_year, pitcher, manager=False):
        nonlocal count
        count += 1
        stem = (last[:5] + first[:2]).lower()
        suffix = 1
        while "%s%02d" % (stem, suffix) in used:
            suffix += 1
        ident = "%s%02d" % (stem, suffix)
        used.add(ident)
        person = Person(count, first, last, "" if manager else ident, ident[:-2] + "99m" if manager else "",
                        debut, birth_year, pitcher)
        people.append(person)
        return person

    team_number = 0
    for league, teams in LEAGUES.items():
        for team, _ in teams:
            steady = []
            for slot in range(20):
                if slot in (10, 11):
                    steady.append(None)
                    continue
                seed = team_number * 20 + slot
                debut = "%d/%d/%d" % (numbered(seed, 5, 4), numbered(seed, 28, 1), 1915 + numbered(seed, 9))
                steady.append(new_person(FIRST[seed % 24], LAST[(seed * 5 + team_number) % 24], debut,
                                         1890 + numbered(seed, 8), slot >= 12))
            for season in SEASONS:
                players = list(steady)
                for slot in (10, 11):
                    seed = team_number * 100 + slot + season
                    # Both spellings of a date occur in the public files.
                    if team_number % 2 == 0:
                        debut = "4/13/%d" % season
                    else:
                        debut = "%d-04-13" % season
                    players[slot] = new_person(FIRST[(seed * 3) % 24], LAST[(seed * 11) % 24], debut,
                                               season - 22, False)
                roster[(team, season)] = players
            team_number += 1
    managers = {}
    for index, (league, team) in enumerate((lg, t) for lg, teams in LEAGUES.items() for t, _ in teams):
        managers[team] = new_person(FIRST[(index * 7) % 24], LAST[(index * 13 + 3) % 24], "", 1875 + index % 10,
                                    False, manager=True)
    return people, roster, managers


def master_row(person, quoted_city):
    city = '"Fort Wayne, IN"' if quoted_city else "Springfield"
    grades = ["0"] * 12
    positions = ["0"] * 9
    if person.pitcher:
        grades = [str(numbered(person.number + g, 60, 1)) for g in range(4)] + ["0"] * 8
        positions[0] = "180"
    else:
        positions[numbered(person.number, 8, 1)] = "160"
    cols = [str(person.number), person.player_id, person.manager_id, "", str(person.birth_year),
            str(numbered(person.number, 12, 1)), str(numbered(person.number, 28, 1)), "USA", "IN", city,
            "", "", "", "", "", "", person.first, person.last, "", person.first, "", "175", "71", "R",
            "R", person.debut, "", "", "", "", "", "", "", ""]
    return ",".join(cols + grades + positions)


def batting_row(player, season, team, league, seed):
    ab = 300 + numbered(seed, 250)
    hits = ab // 4 + numbered(seed, 30)
    return ",".join(str(v) for v in [player.player_id, season, 1, team, league, 120, 120, ab,
                                     hits // 2, hits, hits // 5, hits // 25, hits // 12, hits // 2,
                                     numbered(seed, 15), numbered(seed, 8), ab // 10, ab // 12, "", 3, 5, "",
                                     "", 120])


def pitching_row(player, season, team, league, seed):
    outs = 300 + numbered(seed, 400)
    return ",".join(str(v) for v in [player.player_id, season, 1, team, league, numbered(seed, 20),
                                     numbered(seed, 15), 35, numbered(seed, 30), numbered(seed, 15), 1, 2,
                                     outs, outs // 3, outs // 9, 6, 40, 60, "0.27", "3.60", "", 4, 3, 0,
                                     outs + 150, 5, outs // 8, "", "", "", 0, 0])


def fielding_row(player, slot, season, team, league, seed):
    position = "P" if player.pitcher else POSITIONS[slot]
    return ",".join(str(v) for v in [player.player_id, season, 1, team, league, position, 110, 100,
                                     2900, 200 + numbered(seed, 100), 150, numbered(seed, 20), 30, "", "",
                                     "", "", ""])


def write(folder, name, header, rows):
    with open(os.path.join(folder, name + ".csv"), "w", newline="") as out:
        out.write(header + "\r\n")
        for row in rows:
            out.write(row + "\r\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    people, roster, managers = build_people()
    league_of = {team: league for league, teams in LEAGUES.items() for team, _ in teams}
    rows = {name: [] for name in HEADERS}
    for season in SEASONS:
        for league, teams in LEAGUES.items():
            for team_index, (team, name) in enumerate(teams):
                players = roster[(team, season)]
                for slot, player in enumerate(players):
                    seed = player.number * 3 + season
                    kind = "Pitching" if player.pitcher else "Batting"
                    maker = pitching_row if player.pitcher else batting_row
                    rows[kind].append(maker(player, season, team, league, seed))
                    rows["Fielding"].append(fielding_row(player, slot, season, team, league, seed))
                    if slot in (5, 6, 7):
                        games = [0, 0, 0]
                        games[slot - 5] = 110
                        rows["FieldingOF"].append(",".join(str(v) for v in [player.player_id, season, 1] + games))
                    rows["UniNumbers"].append("%s,%d,%d" % (player.player_id, season, slot + 1))
                    if season >= 1926 and slot in (0, 12):
                        rows["AllstarFull"].append("%s,%d,0,ALS%d07060,%s,%s,1,%d" % (
                            player.player_id, season, season, team, league, 1 if slot == 0 else 0))
                    # An all-star rookie of 1925, not on any 1927 roster.
                    if season == 1925 and slot == 10:
                        rows["AllstarFull"].append("%s,%d,0,ALS%d07060,%s,%s,1,0" % (
                            player.player_id, season, season, team, league))
                manager = managers[team]
                wins = 60 + numbered(team_index + season, 40)
                rows["Managers"].append("%s,%d,%s,%s,1,154,%d,%d,%d,N" % (
                    manager.manager_id, season, team, league, wins, 154 - wins, team_index + 1))
                rows["Teams"].append(",".join(str(v) for v in [
                    season, league, team, team, "", team_index + 1, 154, 77, wins, 154 - wins, "", "",
                    "Y" if team_index == 0 else "N", "N", 700, 5200, 1450, 250, 70, 50, 480, 450, 80, 60,
                    "", "", 690, 600, "3.90", 70, 10, 12, 4150, 1400, 55, 470, 460, 190, 150, "0.968",
                    '"' + name + '"', "Invented Park", 600000, 100, 100, team, team, team]))
            mvp = roster[(LEAGUES[league][0][0], season)][0]
            rows["AwardsPlayers"].append("%s,Most Valuable Player,%d,%s,," % (mvp.player_id, season, league))
        rows["SeriesPost"].append("%d,WS,NYA,AL,SLN,NL,4,3,0" % season)
    rows["AwardsPlayers"].append("%s,Most Valuable Player,1928,AL,," % roster[("NYA", 1927)][0].player_id)
    for league, teams in LEAGUES.items():
        for team, name in teams:
            rows["TeamsFranchises"].append('%s,"%s",Y,' % (team, name))
    hall = [roster[("NYA", 1927)][0], roster[("BOS", 1927)][0], roster[("PHA", 1927)][0],
            roster[("WS1", 1927)][0], roster[("CLE", 1927)][0]]
    # The quoted comma stands before the tested columns, so only a reader
    # that respects quotes sees them where they are.
    rows["HallOfFame"] = ["%s,1927,\"BBWAA, special\",200,150,180,Y,Player" % hall[0].player_id,
                          "%s,1927,BBWAA,200,150,180,Y,Manager" % hall[1].player_id,
                          "%s,1927,BBWAA,200,150,100,N,Player" % hall[2].player_id,
                          "%s,1928,BBWAA,200,150,180,Y,Player" % hall[3].player_id,
                          "%s,1926,BBWAA,200,150,180,Y,Player" % hall[4].player_id]
    rows["Master"] = [master_row(p, p.number % 50 == 7) for p in people]

    for name, header in HEADERS.items():
        write(folder, name, header, rows[name])
    # The program's own files: the neutralized lines and the fielding lines
    # in the public files' columns.
    write(folder, "Batting2", HEADERS["Batting"], rows["Batting"])
    write(folder, "Pitching2", HEADERS["Pitching"], rows["Pitching"])
    write(folder, "Fielding2", HEADERS["Fielding"], rows["Fielding"])
    write(folder, "FieldingOF2", HEADERS["FieldingOF"], rows["FieldingOF"])


if __name__ == "__main__":
    main()
