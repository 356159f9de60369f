// html_rule_index.cpp - the rule candidates of an element.
#include "browser/html/html_rule_index.h"

#include <algorithm>
#include <functional>
#include <cstring>
#include <strings.h>

namespace {

// RULE comes last in the enum, so its value is the number of element kinds.
constexpr int KIND_COUNT = static_cast<int>(HTML_NODE_TYPE::RULE);

std::string small_letters(const char *text, size_t length)
{
    std::string lower(text, length);
    // Changes A to Z only and leaves other bytes alone, whatever the locale.
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}   // namespace

void HTML_RULE_INDEX::forget()
{
    // With 0 here the next take_in reads the list from its first rule.
    indexed = 0;
    for (auto &list : by_type)
        list.clear();
    for (auto &classes : by_type_class)
        classes.clear();
    by_class.clear();
    matches_by_element.clear();
}

// Null means the matches are not known yet; the caller works them out and hands them to
// remember_matches. The result holds until the list grows or the index is forgotten.
const std::vector<uint32_t> *HTML_RULE_INDEX::remembered_matches(const HTML_STYLE_RULES &rules,
                                                                 HTML_NODE_TYPE type,
                                                                 const char *element_class,
                                                                 uint64_t class_state)
{
    take_in(rules);
    const uint64_t class_part = element_class && *element_class ? open_class_digest(element_class) : 0;
    // class_state stands for the open classes around the element, as context rules depend on them.
    // One is added to the kind so that DOCUMENT, which is 0, changes the key too.
    asked_key = class_state ^ (class_part * 0x9E3779B97F4A7C15ull)
                ^ ((static_cast<uint64_t>(type) + 1) * 0xC2B2AE3D27D4EB4Full);
    const auto known = matches_by_element.find(asked_key);
    return known == matches_by_element.end() ? nullptr : &known->second;
}

const std::vector<uint32_t> &HTML_RULE_INDEX::remember_matches(std::vector<uint32_t> matches)
{
    // Stored under the key of the last question, so no other remembered_matches may come between
    // the question and this call.
    std::vector<uint32_t> &kept = matches_by_element[asked_key];
    kept = std::move(matches);
    return kept;
}

uint64_t open_class_digest(const std::string &element_class)
{
    // splitmix64 over the text's hash: the digest is a sum, so the parts
    // must not add up alike.
    uint64_t x = std::hash<std::string>()(small_letters(element_class.data(), element_class.size()))
                 + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void HTML_RULE_INDEX::take_in(const HTML_STYLE_RULES &rules)
{
    // A shorter list cannot be the old one with rules added, so everything is read anew. Otherwise
    // only the new rules are taken in: with 30 indexed and 35 in the list, 30 to 34.
    if (rules.size() < indexed)
        forget();
    if (rules.size() > indexed)
        matches_by_element.clear();   // a new rule may match them too
    for (; indexed < rules.size(); ++indexed) {
        const HTML_STYLE &rule = *rules[indexed];
        const auto index = static_cast<uint32_t>(indexed);
        const std::string rule_class = small_letters(rule.selector_class.data(), rule.selector_class.size());
        if (!rule.selector->element.empty()) {
            for (int kind = 0; kind < KIND_COUNT; ++kind) {
                const auto type = static_cast<HTML_NODE_TYPE>(kind);
                // An ignore element is a div, p or heading by its tag but is matched as a div, so
                // a rule for "div" is listed under both DIV and IGNORE.
                const char *name = type == HTML_NODE_TYPE::IGNORE ? "div" : html_node_type_name(type);
                if (strcasecmp(rule.selector->element.c_str(), name) != 0)
                    continue;
                if (rule_class.empty())
                    by_type[kind].push_back(index);
                else
                    by_type_class[kind][rule_class].push_back(index);
            }
        } else if (!rule_class.empty()) {
            // A rule with a class and no element name may fit elements of whatever kind, so it is
            // listed once, outside the kinds.
            by_class[rule_class].push_back(index);
        }
        // A rule of a pseudo class alone matches nothing.
    }
}

void HTML_RULE_INDEX::add_class_rules(const CLASS_RULES &rules, const std::string &rule_class)
{
    const auto listed = rules.find(rule_class);
    if (listed != rules.end())
        found.insert(found.end(), listed->second.begin(), listed->second.end());
}

// Returns the member found, which the next call overwrites. These are candidates picked by kind
// and class; the indices are ascending, which keeps the order of the rules in the list.
const std::vector<uint32_t> &HTML_RULE_INDEX::candidates(const HTML_STYLE_RULES &rules,
                                                         HTML_NODE_TYPE type,
                                                         const char *element_class)
{
    take_in(rules);
    const auto kind = static_cast<int>(type);
    found.clear();
    if (kind >= 0 && kind < KIND_COUNT)
        found = by_type[kind];
    if (!element_class || !*element_class)
        return found;
    const CLASS_RULES *of_kind = kind >= 0 && kind < KIND_COUNT ? &by_type_class[kind] : nullptr;
    // No rule with a class can fit this kind, so the class text need not be split.
    if (by_class.empty() && (!of_kind || of_kind->empty()))
        return found;
    const size_t before = found.size();
    const auto add_class = [this, of_kind](const char *text, size_t length) {
        word = small_letters(text, length);
        if (of_kind)
            add_class_rules(*of_kind, word);
        add_class_rules(by_class, word);
    };
    const char *start = element_class;
    bool has_space = false;
    // Runs on to the closing zero so that the last word is added too; at > start skips the empty
    // words between double blanks. "big red" gives "big" and "red", and further down "big red" as
    // a whole.
    for (const char *at = element_class;; ++at) {
        if (*at == ' ' || *at == 0) {
            if (at > start)
                add_class(start, static_cast<size_t>(at - start));
            if (*at == 0)
                break;
            has_space = true;
            start = at + 1;
        }
    }
    // A rule may be listed under a class text that itself contains a blank.
    if (has_space)
        add_class(element_class, std::strlen(element_class));
    if (found.size() > before) {
        // The lists were joined one after another, and a class such as "odd odd" adds its rules
        // twice; sorting restores the list's order and puts equal indices side by side for unique.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}
