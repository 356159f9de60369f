// news_owner.cpp - the defaults of the owners' mail hooks.
#include "model/links/news_owner.h"

namespace {

void no_expectation_mail(TEAM *) {}

constexpr NEWS_OWNER_LINK DEFAULT_OWNER_LINK = {no_expectation_mail};

} // namespace

NEWS_OWNER_LINK news_owner_link = DEFAULT_OWNER_LINK;

void install_news_owner_link(const NEWS_OWNER_LINK *link)
{
    news_owner_link.send_owner_expectation_message = link && link->send_owner_expectation_message
                                                         ? link->send_owner_expectation_message
                                                         : DEFAULT_OWNER_LINK.send_owner_expectation_message;
}
