// news.cpp - the installed mail link of the engine.
#include "engine/links/news.h"

namespace {

ENGINE_NEWS_LINK news_installed_link;

}   // namespace

const ENGINE_NEWS_LINK &engine_news_link()
{
    return news_installed_link;
}

void set_engine_news_link(const ENGINE_NEWS_LINK &link)
{
    news_installed_link = link;
}
