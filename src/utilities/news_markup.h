// news_markup.h - the game's link markup in news and mail texts and its
// HTML form. A link is "<" label ":" kind "#" id ">", with the kinds
// player, team, coach, manager and help.
#pragma once

#include <string>

class VOND_STRING;

// Line breaks ("\n" and "(nl)") become "<br>", and each link of a known kind
// becomes an anchor to its page, labelled with the label escaped; manager
// links become the plain label. A link whose id is not all digits, or a
// marker without a ">" after it, stays as it is.
void convert_news_markup_to_html(VOND_STRING *text);

// The anchors to player, team, coach and help pages become link markup
// again (the label's entities undone). An anchor whose id is not all
// digits, or whose label would break the markup, stays as it is.
void convert_html_links_to_markup(VOND_STRING *text);

// A text the game wrote as a piece of HTML (a history or news line: words
// with anchors to player, team, coach and help pages), made safe to stand in
// a page: each such anchor stays a link, its label escaped again; every other
// "<", ">", "&" and double quote becomes an entity, so markup a person typed
// or a stray tag shows as the words it is. An entity already written stays.
std::string escape_html_keeping_links(const char *text);

// "&", "<", ">" and the double quote as entities: for labels written into
// an anchor.
std::string escape_html_label(const std::string &label);

// True when the text can stand as a label of the markup: no "<", ">", ":"
// or "#", and not empty.
bool is_markup_label(const std::string &label);

// The text made fit to stand as a label: "<" and ">" become "(" and ")",
// ":" and "#" blanks, so a name holding them cannot end or split its link.
std::string make_markup_label(const char *text);

// Text a user typed (a recap, a manager's news item) before it joins a
// message: "&", "<" and ">" as entities, so nothing typed reads as markup.
void escape_user_message_text(VOND_STRING *text);
