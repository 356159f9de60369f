// news_leaders.h - the season-leader news the leagues send, before the news
// subsystem exists: until it installs its senders nothing is sent.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// Each is given (player, his team, league, sub-league index).
struct NEWS_LEADERS_LINK {
    void (*send_four_hundred_season_news)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_pitching_triple_crown_news)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_batting_triple_crown_news)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
    void (*send_batting_title_news)(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league);
};

inline constexpr NEWS_LEADERS_LINK DEFAULT_NEWS_LEADERS_LINK = {
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
    [](PLAYER *, TEAM *, LEAGUE *, int32_t) {},
};

// Tests put recorders in its members and DEFAULT_NEWS_LEADERS_LINK back.
inline NEWS_LEADERS_LINK news_leaders_link = DEFAULT_NEWS_LEADERS_LINK;
