// news_waivers.h - the mails of waiver claims and of contract option years.
// The mail installs its senders; until then none is sent.
#pragma once

#include <cstdint>

class PLAYER;
class TEAM;

struct NEWS_WAIVERS_LINK {
    // " waiver claim invalid" to the claiming team's manager.
    void (*send_waiver_claim_invalid_message)(TEAM *team, PLAYER *player);
    // " waiver claim no longer valid": the waiving team took him off waivers.
    void (*send_waiver_claim_withdrawn_message)(TEAM *team, TEAM *claiming_team, PLAYER *player);
    void (*send_player_claimed_message)(TEAM *organization, TEAM *claiming_team, PLAYER *player);
    void (*send_vesting_option_message)(TEAM *team, PLAYER *player, bool met);
    void (*send_option_executed_message)(TEAM *team, PLAYER *player);
    void (*send_option_declined_message)(TEAM *team, PLAYER *player);
    void (*send_option_decision_needed_message)(PLAYER *player, TEAM *team);
};

inline constexpr NEWS_WAIVERS_LINK DEFAULT_NEWS_WAIVERS_LINK = {
    [](TEAM *, PLAYER *) {},       [](TEAM *, TEAM *, PLAYER *) {}, [](TEAM *, TEAM *, PLAYER *) {},
    [](TEAM *, PLAYER *, bool) {}, [](TEAM *, PLAYER *) {},         [](TEAM *, PLAYER *) {},
    [](PLAYER *, TEAM *) {},
};

// Tests put recorders in its members and DEFAULT_NEWS_WAIVERS_LINK back.
inline NEWS_WAIVERS_LINK news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK;
