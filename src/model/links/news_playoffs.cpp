// news_playoffs.cpp - the default of the playoff mail.
#include "model/links/news.h"

namespace {

void no_playoff_roster_mail(TEAM *, const ASSOCIATION *) {}

// A constant, so that the install function can still reach the default after the live link has
// been overwritten.
constexpr NEWS_PLAYOFF_LINK DEFAULT_NEWS_PLAYOFF_LINK = {no_playoff_roster_mail};

} // namespace

NEWS_PLAYOFF_LINK news_playoff_link = DEFAULT_NEWS_PLAYOFF_LINK;

void install_news_playoff_link(const NEWS_PLAYOFF_LINK *link)
{
    // The null test on link comes first and guards the member read. Either null puts the stub
    // back, so the member stays callable.
    news_playoff_link.send_set_playoff_roster_message = link && link->send_set_playoff_roster_message
                                                            ? link->send_set_playoff_roster_message
                                                            : DEFAULT_NEWS_PLAYOFF_LINK.send_set_playoff_roster_message;
}
