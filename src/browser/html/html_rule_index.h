// html_rule_index.h - HTML_RULE_INDEX: which rules of a style list can
// match a new element at all, so a page's elements are not each tried
// against every rule of the sheet. The rules it names are still matched in
// full, in list order.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/html/html_style.h"

class HTML_RULE_INDEX {
public:
    // Indices into rules, ascending, of those naming the element's kind
    // (or "div" for an ignore element) without a class, and of those with
    // no element or the element's, whose class is one of the element's
    // class words or its whole class text (all compared in small letters).
    // Rules appended since the last call are taken in; a list that shrank
    // is indexed afresh.
    const std::vector<uint32_t> &candidates(const HTML_STYLE_RULES &rules, HTML_NODE_TYPE type,
                                            const char *element_class);
    // A new parse: the lists may have been emptied and filled again.
    void forget();

    // The rules that matched an element of the kind and class under the
    // open elements' classes of the state (a digest of their multiset), as
    // remember_matches kept them; null when not known yet. The rows of a
    // long table match alike, so each kind of row and cell is matched once.
    const std::vector<uint32_t> *remembered_matches(const HTML_STYLE_RULES &rules,
                                                    HTML_NODE_TYPE type, const char *element_class,
                                                    uint64_t class_state);
    // Keeps the matches of the element remembered_matches was last asked for.
    const std::vector<uint32_t> &remember_matches(std::vector<uint32_t> matches);

private:
    void take_in(const HTML_STYLE_RULES &rules);

    using CLASS_RULES = std::unordered_map<std::string, std::vector<uint32_t>>;   // small letters
    void add_class_rules(const CLASS_RULES &rules, const std::string &rule_class);

    size_t indexed = 0;
    // Rules of an element without a class, and of an element and a class.
    std::vector<uint32_t> by_type[static_cast<int>(HTML_NODE_TYPE::RULE)];
    CLASS_RULES by_type_class[static_cast<int>(HTML_NODE_TYPE::RULE)];
    CLASS_RULES by_class;   // of a class alone
    std::vector<uint32_t> found;
    std::string word;
    std::unordered_map<uint64_t, std::vector<uint32_t>> matches_by_element;
    uint64_t asked_key = 0;
};

// The part one open element's class adds to the digest of the open classes.
uint64_t open_class_digest(const std::string &element_class);
