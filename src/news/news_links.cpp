// news_links.cpp - the news area's link members, installed in one place.
#include "news/news_links.h"

#include <memory>

#include "model/links/news.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_files.h"

namespace {

std::unique_ptr<STORYLINE_ENGINE_BASE> create_storyline_engine(DATABASE *database)
{
    return std::make_unique<STORYLINE_ENGINE>(database);
}

}  // namespace

void install_news_links()
{
    const STORYLINE_ENGINE_LINK engine_link = {create_storyline_engine};
    install_storyline_engine_link(&engine_link);
    const STORYLINE_FILES_LINK files_link = {load_storylines, save_storylines};
    install_storyline_files_link(&files_link);
}
