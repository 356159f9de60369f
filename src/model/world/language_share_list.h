// language_share_list.h - LANGUAGE_SHARE_LIST, the languages a geographic
// unit speaks with their shares in percent and its main language.
#pragma once

#include <cstdint>
#include <vector>

struct LANGUAGE_SHARE {
    int32_t language_id = 0;
    int32_t share = 0;   // percent
};

class LANGUAGE_SHARE_LIST {
public:
    // Sets the share of the language's entry, appending one when there is
    // none, then recomputes.
    void set_share(int32_t language_id, int32_t share);
    // Only an existing entry changes.
    void change_share(int32_t language_id, int32_t share);
    // The old language's entry takes the new id unless the new one is listed.
    void replace_language(int32_t old_language_id, int32_t new_language_id);
    // The total, and with automatic main the first entry of the largest
    // positive share as the main language.
    void recompute();
    // A negative id picks the largest share (the automatic flag unchanged);
    // a listed id becomes the fixed main language; any other id fails.
    bool set_main_language(int32_t language_id);
    // A language drawn in proportion to the shares; 0 for an empty list.
    int32_t pick_random_language() const;
    void clear();

    bool has_language(int32_t language_id) const { return find(language_id) != nullptr; }
    int32_t count() const { return static_cast<int32_t>(entries.size()); }
    const LANGUAGE_SHARE *entry_at(int32_t index) const;

    std::vector<LANGUAGE_SHARE> entries;   // at most one per language id
    int32_t main_language = 0;             // 0 unset
    uint8_t automatic_main = 1;            // the main language follows the largest share
    int32_t total = 0;

private:
    LANGUAGE_SHARE *find(int32_t language_id);
    const LANGUAGE_SHARE *find(int32_t language_id) const;
    int32_t largest_share_language() const;
};
