// text_variants.cpp - finding the first variant group with a choice and
// drawing one of its alternatives.
#include "news/storylines/text_variants.h"

#include <cstring>

#include "news/storylines/storyline_article.h"
#include "utilities/game_random.h"

int32_t count_text_variants(const char *text)
{
    if (!text)
        return 0;
    for (const char *bracket = std::strchr(text, '['); bracket; bracket = std::strchr(bracket + 1, '[')) {
        if (bracket[1] == '%')
            continue;
        int32_t bars = 0;
        const char *scan = bracket + 1;
        while (*scan && *scan != ']') {
            if (*scan == '|')
                ++bars;
            ++scan;
        }
        if (*scan == ']' && bars > 0)
            return bars + 1;
    }
    return 0;
}

namespace {

int32_t first_group_alternatives(const STORYLINE_ARTICLE &article)
{
    const int32_t in_subject = count_text_variants(article.subject.c_str());
    return in_subject > 0 ? in_subject : count_text_variants(article.text.c_str());
}

}  // namespace

int32_t choose_text_variant(const STORYLINE_ARTICLE &article)
{
    const int32_t alternatives = first_group_alternatives(article);
    if (alternatives == 0)
        return -1;
    const int32_t index = static_cast<int32_t>(static_cast<double>(game_rand()) / GAME_RAND_MAX * alternatives);
    return index < alternatives ? index : alternatives - 1;
}

bool has_text_variants(const STORYLINE_ARTICLE &article)
{
    return first_group_alternatives(article) > 0;
}
