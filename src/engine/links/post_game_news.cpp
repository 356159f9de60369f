// post_game_news.cpp - the installed post-game news link of the engine.
#include "engine/links/post_game_news.h"

namespace {

POST_GAME_NEWS_LINK post_game_news_installed_link;

}   // namespace

const POST_GAME_NEWS_LINK &post_game_news_link()
{
    return post_game_news_installed_link;
}

void set_post_game_news_link(const POST_GAME_NEWS_LINK &link)
{
    post_game_news_installed_link = link;
}
