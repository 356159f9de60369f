// news.cpp - the installed mail link of the engine.
#include "engine/links/news.h"

namespace {

ENGINE_NEWS_LINK installed_link;

}   // namespace

const ENGINE_NEWS_LINK &engine_news_link()
{
    return installed_link;
}

void set_engine_news_link(const ENGINE_NEWS_LINK &link)
{
    installed_link = link;
}
