// news_prospects.cpp - the default of the top-prospects message: none is sent.
#include "model/links/news.h"

namespace {

void no_prospects_message(PTRARRAY *, LEAGUE *) {}

} // namespace

NEWS_PROSPECTS_LINK news_prospects_link = {no_prospects_message};

void install_news_prospects_link(const NEWS_PROSPECTS_LINK *link)
{
    news_prospects_link.send_top_prospects_message =
        link && link->send_top_prospects_message ? link->send_top_prospects_message : no_prospects_message;
}
