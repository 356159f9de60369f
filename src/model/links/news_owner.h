// news_owner.h - the owners' mail, until the mail subsystem installs it.
#pragma once


// ---- The owners' mail. Default: no mail is sent.
class TEAM;

struct NEWS_OWNER_LINK {
    // "Personal Message from the Owner: Season Expectation" with the text of
    // the team's owner_expectation.
    void (*send_owner_expectation_message)(TEAM *team);
};

extern NEWS_OWNER_LINK news_owner_link;

// Null, or a null member, puts the default back.
void install_news_owner_link(const NEWS_OWNER_LINK *link);
// ---- end of the owners' mail block
