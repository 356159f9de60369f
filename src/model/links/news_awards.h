// news_awards.h - what the league's awards, Hall of Fame and All-Star
// selection ask of the news and of the baseball cards, before those
// subsystems exist: until they install their functions nothing is sent and
// no card is made.
#pragma once

#include <cstdint>

class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;

// The player senders are given (winner, his team, league, sub-league index).
struct NEWS_AWARDS_LINK {
    void (*send_player_of_week_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_pitcher_of_month_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_batter_of_month_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_rookie_of_month_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_batter_award_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_pitcher_award_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_rookie_award_message)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    // The lines of a sub league's nine defense winners.
    void (*send_fielding_award_message)(const char *text, LEAGUE *league, int32_t sub_league);
    // The winner is a human manager or a coach.
    void (*send_manager_award_message)(PERSON *winner, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_hall_of_fame_message)(PLAYER *player, LEAGUE *league);
};

inline constexpr NEWS_AWARDS_LINK DEFAULT_NEWS_AWARDS_LINK = {
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {}, [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {}, [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {}, [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {}, [](const char *, LEAGUE *, int32_t) {},
    [](PERSON *, TEAM *, LEAGUE *, int32_t) {}, [](PLAYER *, LEAGUE *) {},
};

// Tests put recorders in its members and DEFAULT_NEWS_AWARDS_LINK back.
inline NEWS_AWARDS_LINK news_awards_link = DEFAULT_NEWS_AWARDS_LINK;

// A baseball card of the season's award winners and All-Stars: (year,
// player, caption, caption made a file name, card kind).
struct BASEBALL_CARD_LINK {
    void (*create_bb_card)(int32_t year, PLAYER *player, const char *caption, const char *file_caption,
                           const char *kind);
};

inline constexpr BASEBALL_CARD_LINK DEFAULT_BASEBALL_CARD_LINK = {
    [](int32_t, PLAYER *, const char *, const char *, const char *) {}};

inline BASEBALL_CARD_LINK baseball_card_link = DEFAULT_BASEBALL_CARD_LINK;
