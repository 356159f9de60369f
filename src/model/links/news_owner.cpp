// news_owner.cpp - the defaults of the owners' mail hooks: nothing is sent.
#include "model/links/news_owner.h"

namespace {

// These stubs carry the signatures of the link's members and do nothing, so a call through the
// link needs no null test while no mail is installed.
void no_expectation_mail(TEAM *) {}
void no_owner_change_mail(TEAM *, COACH *, COACH *, bool) {}
void no_budget_mail(TEAM *) {}
void no_market_mail(TEAM *, bool) {}
void no_arbitration_mail(TEAM *, PLAYER *, bool, bool, bool) {}
void no_structure_news(int, LEAGUE *, bool, int) {}

// The order must follow the struct's. no_market_mail stands twice because the market size and fan
// loyalty members share the signature (TEAM *, bool).
constexpr NEWS_OWNER_LINK DEFAULT_OWNER_LINK = {no_expectation_mail, no_owner_change_mail, no_budget_mail,
                                                no_market_mail,      no_market_mail,       no_arbitration_mail,
                                                no_structure_news};

// The member pointer picks the same slot in the live link, the given link and the defaults. link
// is tested before it is read through, so a null link and a null member both end at the default.
template <typename MEMBER> void take(MEMBER NEWS_OWNER_LINK::*member, const NEWS_OWNER_LINK *link)
{
    news_owner_link.*member = link && link->*member ? link->*member : DEFAULT_OWNER_LINK.*member;
}

} // namespace

NEWS_OWNER_LINK news_owner_link = DEFAULT_OWNER_LINK;

void install_news_owner_link(const NEWS_OWNER_LINK *link)
{
    // A member added to the struct needs its own take call here, or an installed function for it
    // would be ignored.
    take(&NEWS_OWNER_LINK::send_owner_expectation_message, link);
    take(&NEWS_OWNER_LINK::send_owner_change_message, link);
    take(&NEWS_OWNER_LINK::send_owner_budget_message, link);
    take(&NEWS_OWNER_LINK::send_market_size_message, link);
    take(&NEWS_OWNER_LINK::send_fan_loyalty_message, link);
    take(&NEWS_OWNER_LINK::send_arbitration_result_message, link);
    take(&NEWS_OWNER_LINK::send_league_structure_news, link);
}
