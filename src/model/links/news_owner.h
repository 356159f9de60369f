// news_owner.h - the owners', arbitration and market mail and the team
// storylines of the finances, until the mail subsystem installs them.
#pragma once

// ---- The owners' mail. Default: no mail is sent.
class COACH;
class LEAGUE;
class PLAYER;
class TEAM;

struct NEWS_OWNER_LINK {
    // "Personal Message from the Owner: Season Expectation" with the text of
    // the team's owner_expectation.
    void (*send_owner_expectation_message)(TEAM *team);
    // A new owner; passed_on when the old one died and an heir took over.
    void (*send_owner_change_message)(TEAM *team, COACH *old_owner, COACH *new_owner, bool passed_on);
    // Next season's budget, to the human manager.
    void (*send_owner_budget_message)(TEAM *team);
    void (*send_market_size_message)(TEAM *team, bool increase);
    void (*send_fan_loyalty_message)(TEAM *team, bool increase);
    // The hearing's or the free agent's arbitration answer.
    void (*send_arbitration_result_message)(TEAM *team, PLAYER *player, bool player_won, bool free_agent_case,
                                            bool declined);
    // A relocated team's news (kind 1, flag 1).
    void (*send_league_structure_news)(int kind, LEAGUE *league, bool flag, int team_id);
};

extern NEWS_OWNER_LINK news_owner_link;

// Null, or a null member, puts the default back.
void install_news_owner_link(const NEWS_OWNER_LINK *link);
// ---- end of the owners' mail block
