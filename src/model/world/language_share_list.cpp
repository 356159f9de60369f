// language_share_list.cpp - language shares, their total and the main
// language, and the draw of a language for a generated person.
#include "model/world/language_share_list.h"

#include <cstddef>

#include "utilities/game_random.h"

// Keeps language shares in a list searched by id, along with a total and a main language derived
// from it. Both share setters end in recompute, which renews the total and, while automatic_main
// is set, the main language. pick_random_language draws against that stored total, so code that
// edits the public entries directly must call recompute before a draw.
LANGUAGE_SHARE *LANGUAGE_SHARE_LIST::find(int32_t language_id)
{
    for (LANGUAGE_SHARE &entry : entries)
        if (entry.language_id == language_id)
            return &entry;
    return nullptr;
}

const LANGUAGE_SHARE *LANGUAGE_SHARE_LIST::find(int32_t language_id) const
{
    for (const LANGUAGE_SHARE &entry : entries)
        if (entry.language_id == language_id)
            return &entry;
    return nullptr;
}

const LANGUAGE_SHARE *LANGUAGE_SHARE_LIST::entry_at(int32_t index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return &entries[static_cast<size_t>(index)];
}

void LANGUAGE_SHARE_LIST::set_share(int32_t language_id, int32_t share)
{
    if (LANGUAGE_SHARE *entry = find(language_id))
        entry->share = share;
    else
        entries.push_back({language_id, share});
    recompute();
}

void LANGUAGE_SHARE_LIST::change_share(int32_t language_id, int32_t share)
{
    LANGUAGE_SHARE *entry = find(language_id);
    if (!entry)
        return;
    entry->share = share;
    recompute();
}

void LANGUAGE_SHARE_LIST::replace_language(int32_t old_language_id, int32_t new_language_id)
{
    // Renaming onto a listed id would leave two entries for one language, and find reaches only
    // the first.
    if (find(new_language_id))
        return;
    if (LANGUAGE_SHARE *entry = find(old_language_id))
        entry->language_id = new_language_id;
}

// The first entry of the largest share above 0; the current main language
// when no share is positive.
int32_t LANGUAGE_SHARE_LIST::largest_share_language() const
{
    int32_t best_share = 0;
    int32_t best_language = main_language;
    for (const LANGUAGE_SHARE &entry : entries) {
        if (entry.share > best_share) {
            best_share = entry.share;
            best_language = entry.language_id;
        }
    }
    return best_language;
}

void LANGUAGE_SHARE_LIST::recompute()
{
    // The sum is taken in 64 bits so that adding the shares cannot overflow on the way.
    int64_t sum = 0;
    for (const LANGUAGE_SHARE &entry : entries)
        sum += entry.share;
    total = static_cast<int32_t>(sum);
    if (automatic_main)
        main_language = largest_share_language();
}

bool LANGUAGE_SHARE_LIST::set_main_language(int32_t language_id)
{
    if (language_id < 0) {
        main_language = largest_share_language();
        return true;
    }
    if (!find(language_id))
        return false;
    main_language = language_id;
    // From here on recompute leaves the main language alone, even when another share grows larger.
    automatic_main = 0;
    return true;
}

int32_t LANGUAGE_SHARE_LIST::pick_random_language() const
{
    if (entries.empty())
        return 0;
    int64_t drawn = 0;
    if (total > 0) {
        // With shares 60 and 40, a unit of 0.65 gives 65 + 1 = 66; the running sums are 60 and
        // 100, so the second language is picked.
        drawn = static_cast<int64_t>(game_random_unit() * total) + 1;
        if (drawn > total)
            drawn = total;
    }
    int64_t sum = 0;
    for (const LANGUAGE_SHARE &entry : entries) {
        sum += entry.share;
        if (sum >= drawn)
            return entry.language_id;
    }
    // Reached when the running sum never gets to the drawn number.
    return entries.back().language_id;
}

void LANGUAGE_SHARE_LIST::clear()
{
    entries.clear();
    total = 0;
}
