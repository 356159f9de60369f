// league_news_pages.h - the news side of the league website: one article
// page per news message of a league, the index of the news network that
// lists every league, and the addresses that post an article to the social
// networks.
#pragma once

#include <cstdint>
#include <string>

class MAIL_MESSAGE;
class TEMPLATES_ENGINE;
class VOND_STRING;
class WORLD;

// league_<league id>_news_<message id>.html; written only for a league and
// a message of that id that exists and is not deleted.
std::string make_league_news_article_page(int32_t league_id, int32_t message_id);

// index.html in the report tree's root.
std::string make_news_network_home_page();

// IMAGE, URL and TAGTITLE (the message's picture), DATE (long, with the
// weekday), TITLE and ARTICLE (the display forms of subject and body).
void set_message_article_tokens(TEMPLATES_ENGINE &piece, MAIL_MESSAGE &message);

// The address that posts the message through the network's relay (app.cfg),
// with its parameters percent-encoded; false, with the text empty, when the
// social features are off or no relay is set.
bool make_facebook_post_link(const WORLD *world, MAIL_MESSAGE *message, VOND_STRING *address);
bool make_twitter_post_link(MAIL_MESSAGE *message, VOND_STRING *address);
