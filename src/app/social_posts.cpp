// social_posts.cpp - relay addresses for posting messages.
#include "app/social_posts.h"

#include "app/app_state.h"
#include "utilities/text_routines.h"

// Builds the address through which a message is posted: the relay comes from the settings, and the
// post's text is added to its query percent-encoded. An empty relay address means posting is off,
// so callers test for that before building a post.
const char *social_relay_address(int network)
{
    const APP_CONFIG &config = app_state.config;
    if (!config.is_on("social_media_features_enabled"))
        return "";
    const std::string &address =
        config.get_text(network == SOCIAL_NETWORK_FACEBOOK ? "social_relay_address_1" : "social_relay_address_2");
    return address.rfind("https://", 0) == 0 ? address.c_str() : "";
}

std::string social_relay_query(const char *relay, const std::vector<std::pair<std::string, std::string>> &parameters)
{
    std::string address = relay ? relay : "";
    // A relay that already has a query is continued: "/p?k=1" gets "&text=...", while "/p" gets
    // "?text=...".
    char separator = address.find('?') == std::string::npos ? '?' : '&';
    for (const auto &[name, value] : parameters) {
        address += separator;
        address += percent_encode(name) + "=" + percent_encode(value);
        separator = '&';
    }
    return address;
}

std::string social_post_address(const char *relay, const char *subject, const char *body)
{
    std::string text = subject ? subject : "";
    // An empty body adds no trailing line break after the subject.
    if (body && *body)
        text += std::string("\n") + body;
    return social_relay_query(relay, {{"text", text}});
}
