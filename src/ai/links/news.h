// news.h - the mail and news messages the front office sends. The news
// subsystem installs its composers by setting the members of ai_news_link;
// each member's default sends nothing. Storyline events go through the
// model's storyline_trigger_link, not this link.
#pragma once

#include <cstdint>

class HUMAN_MANAGER;
class LEAGUE;
class PERSON;
class PLAYER;
class SUB_LEAGUE;
class TEAM;
class TRADE;

// A composer that takes a manager is called with the team's human manager,
// and only for a human-run team. A new member comes with its default.
struct AI_NEWS_LINK {
    // ---- Personal letters of a player to his manager.
    void (*send_extension_request_message)(PLAYER *player, HUMAN_MANAGER *manager) = [](PLAYER *, HUMAN_MANAGER *) {};
    // second_text: the complaint of a player whose morale is 19 or less.
    void (*send_player_role_message)(PLAYER *player, HUMAN_MANAGER *manager,
                                     bool second_text) = [](PLAYER *, HUMAN_MANAGER *, bool) {};
    void (*send_retirement_announcement_message)(PLAYER *player,
                                                 HUMAN_MANAGER *manager) = [](PLAYER *, HUMAN_MANAGER *) {};

    // ---- League news.
    void (*send_retirement_announcement_news)(PLAYER *player, TEAM *team,
                                              LEAGUE *league) = [](PLAYER *, TEAM *, LEAGUE *) {};
    void (*send_trade_demand_news_message)(PLAYER *player, TEAM *team) = [](PLAYER *, TEAM *) {};
    void (*send_trade_news_message)(TRADE *trade) = [](TRADE *) {};

    // ---- Mail to the manager of a human-run team.
    // Fan reaction levels 3..6 to a player gained, lost or extended.
    void (*send_fan_reaction_message)(TEAM *team, PLAYER *player, int level, bool loss,
                                      bool extension) = [](TEAM *, PLAYER *, int, bool, bool) {};
    // The day's players_received_text and players_lost_text of a human-run
    // affiliate, from its organisation.
    void (*send_transaction_news_message)(TEAM *team) = [](TEAM *) {};
    void (*send_trade_proposal_message)(TEAM *computer_team, TEAM *human_team,
                                        TRADE *trade) = [](TEAM *, TEAM *, TRADE *) {};
    void (*send_lost_in_rule5_draft_message)(TEAM *team, PLAYER *player) = [](TEAM *, PLAYER *) {};
    void (*send_draft_concluded_message)(TEAM *team) = [](TEAM *) {};

    // ---- Staff.
    void (*send_inaugural_draft_skipper_message)(TEAM *team, HUMAN_MANAGER *manager, LEAGUE *league,
                                                 SUB_LEAGUE *sub_league) =
        [](TEAM *, HUMAN_MANAGER *, LEAGUE *, SUB_LEAGUE *) {};
    void (*send_staff_fired_message)(TEAM *team, PERSON *person,
                                     bool is_general_manager) = [](TEAM *, PERSON *, bool) {};
    void (*send_promotion_message)(HUMAN_MANAGER *manager) = [](HUMAN_MANAGER *) {};
    // The staff members whose contracts ran out, as one text.
    void (*send_personnel_leaving_message)(const char *list_text, TEAM *team) = [](const char *, TEAM *) {};
};

// Tests put recorders in its members and AI_NEWS_LINK{} back.
inline AI_NEWS_LINK ai_news_link;
