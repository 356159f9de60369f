// ai.cpp - the installed front-office link of the engine.
#include "engine/links/ai.h"

namespace {

ENGINE_AI_LINK installed_link;

}   // namespace

const ENGINE_AI_LINK &engine_ai_link()
{
    return installed_link;
}

void set_engine_ai_link(const ENGINE_AI_LINK &link)
{
    installed_link = link;
}
