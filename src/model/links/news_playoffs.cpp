// news_playoffs.cpp - the defaults of the playoff mail and storyline hooks.
#include "model/links/news.h"

namespace {

void no_playoff_roster_mail(TEAM *, const ASSOCIATION *) {}

void no_storyline(int32_t, DATABASE *, LEAGUE *, const STORYLINE_SUBJECT *, int) {}

constexpr NEWS_PLAYOFF_LINK DEFAULT_PLAYOFF_LINK = {no_playoff_roster_mail, no_storyline};

} // namespace

NEWS_PLAYOFF_LINK news_playoff_link = DEFAULT_PLAYOFF_LINK;

void install_news_playoff_link(const NEWS_PLAYOFF_LINK *link)
{
    news_playoff_link.send_set_playoff_roster_message = link && link->send_set_playoff_roster_message
                                                            ? link->send_set_playoff_roster_message
                                                            : DEFAULT_PLAYOFF_LINK.send_set_playoff_roster_message;
    news_playoff_link.trigger_storyline_event = link && link->trigger_storyline_event
                                                    ? link->trigger_storyline_event
                                                    : DEFAULT_PLAYOFF_LINK.trigger_storyline_event;
}
