// browser.cpp - the in-game browser.
#include "browser/browser.h"

BROWSER::BROWSER() : address("") {}

BROWSER::~BROWSER() = default;

HTML_STYLE *BROWSER::add_style_rule(bool global)
{
    HTML_STYLE_RULES &rules = global ? html_style_list : page_style_rules;
    rules.push_back(std::make_unique<HTML_STYLE>(HTML_NODE_TYPE::RULE));
    return rules.back().get();
}
