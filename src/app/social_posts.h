// social_posts.h - the addresses a message is posted to the social networks
// through: the relays the user set in app.cfg, never a built-in server.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Networks by their relay key: 1 "social_relay_address_1" (Facebook),
// 2 "social_relay_address_2" (Twitter).
constexpr int SOCIAL_NETWORK_FACEBOOK = 1;
constexpr int SOCIAL_NETWORK_TWITTER = 2;

// The relay address of a network when posting may happen: the social
// features on and the address set and beginning "https://"; else empty.
const char *social_relay_address(int network);

// The relay's address with the parameters appended to its query, each name
// and value percent-encoded.
std::string social_relay_query(const char *relay, const std::vector<std::pair<std::string, std::string>> &parameters);

// The address a post goes to: the relay's address with the subject and
// body appended as one percent-encoded query value.
std::string social_post_address(const char *relay, const char *subject, const char *body);
