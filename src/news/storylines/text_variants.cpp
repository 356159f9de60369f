// text_variants.cpp - finding the first variant group with a choice and
// drawing one of its alternatives.
#include "news/storylines/text_variants.h"

#include <cstring>
#include <string>

#include "news/storylines/storyline_article.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

// Counts and resolves bracketed choices in article texts. One index is drawn from the first group
// with at least two alternatives, and apply_text_variant puts it into whichever string it is
// given, so callers keep the index between calls. The count is bars plus one: "[Big|Huge]" gives
// 2, while "[note]" has no bar and the search moves on.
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

// The text is searched only when the subject gives 0, even if the text offers more alternatives.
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
    // With 3 alternatives, a draw at half the maximum gives 1. A draw equal to GAME_RAND_MAX gives
    // 3, which the next line lowers to 2.
    const int32_t index = static_cast<int32_t>(static_cast<double>(game_rand()) / GAME_RAND_MAX * alternatives);
    return index < alternatives ? index : alternatives - 1;
}

bool has_text_variants(const STORYLINE_ARTICLE &article)
{
    return first_group_alternatives(article) > 0;
}

void apply_text_variant(VOND_STRING *text, int32_t variant)
{
    if (!text || variant < 0)
        return;
    const std::string source = text->c_str();
    std::string result;
    result.reserve(source.size());
    size_t at = 0;
    while (at < source.size()) {
        const size_t open = source.find('[', at);
        if (open == std::string::npos) {
            result.append(source, at, std::string::npos);
            break;
        }
        result.append(source, at, open - at);
        const size_t close = source.find(']', open + 1);
        // Only the bracket is copied here; the token's remainder then passes through as plain
        // text.
        if (open + 1 < source.size() && source[open + 1] == '%') {
            result += '[';   // a text-engine token
            at = open + 1;
            continue;
        }
        if (close == std::string::npos) {
            result += '[';   // never closed: kept as written
            at = open + 1;
            continue;
        }
        int32_t alternative = 0;
        // A group without bars is wholly alternative 0: "[note]" becomes "note" for index 0 and
        // vanishes for higher ones.
        for (size_t i = open + 1; i < close; ++i) {
            if (source[i] == '|')
                ++alternative;
            else if (alternative == variant)
                result += source[i];
        }
        at = close + 1;
    }
    text->set(result.c_str());
}
