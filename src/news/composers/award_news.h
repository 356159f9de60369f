// award_news.h - the league's honours in the news: the top prospects list,
// the players of the week and month, the season awards, the season-end
// leaders, Hall of Fame inductions and career milestones.
#pragma once

#include <cstdint>

class GAME;
class LEAGUE;
class PERSON;
class PLAYER;
class PTRARRAY;
class TEAM;

// The ranked prospects (PLAYER records, best first); nothing for an empty
// list.
void send_top_prospects_message(PTRARRAY *prospects, LEAGUE *league);

// Each is given the winner, his club, the league and the sub-league index.
void send_player_of_week_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_pitcher_of_month_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_batter_of_month_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_rookie_of_month_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
// The three player awards send nothing without a club.
void send_pitcher_award_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_batter_award_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_rookie_award_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
// The lines of the sub-league's defense winners.
void send_fielding_award_message(const char *winners, LEAGUE *league, int32_t sub_league);
void send_manager_award_message(PERSON *winner, TEAM *team, LEAGUE *league, int32_t sub_league);

// The season-end leaders.
void send_batting_title_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
// The ordinal counts the league's batting triple crowns, this one included
// (the caller records it first).
void send_batting_triple_crown_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_pitching_triple_crown_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
void send_400_season_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);

// The caller has computed the player's career totals.
void send_hall_of_fame_message(PLAYER *player, LEAGUE *league);

// Kinds 10 (hits), 11 (home runs), 14 (wins) and 16 (saves); any other kind
// sends nothing. The number is the mark reached (2000, 2500, ...).
void send_career_milestone_message(int kind, PLAYER *player, TEAM *team, TEAM *opponent, GAME *game,
                                   int32_t number);
