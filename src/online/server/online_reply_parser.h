// online_reply_parser.h - ONLINE_LEAGUE_INTERFACE_PARSER, the reader of the
// league server's XML replies: it reacts to its start tags wherever they
// stand and fills the interface's reply fields.
#pragma once

#include <cstdint>
#include <memory>

#include "online/server/online_records.h"
#include "platform/xml_parser.h"

class ONLINE_LEAGUE_INTERFACE;

// A reply may not be larger than this; a bigger one is refused whole.
constexpr int32_t ONLINE_REPLY_MOST_BYTES = 16 * 1024 * 1024;
// Records one reply may make; later ones are dropped, so a hostile reply
// cannot take the memory.
constexpr int32_t ONLINE_REPLY_MOST_RECORDS = 100000;

class ONLINE_LEAGUE_INTERFACE_PARSER : public XML_PARSER {
public:
    explicit ONLINE_LEAGUE_INTERFACE_PARSER(ONLINE_LEAGUE_INTERFACE *interface);
    ~ONLINE_LEAGUE_INTERFACE_PARSER() override;

    void start_tag(const char *name, const char **attributes) override;
    void end_tag(const char *name) override;
    void character_data(const char *, int32_t) override {}
    // The "XML parsing error" box; the request then fails.
    void parse_error(const char *message, const char *context, int32_t line) override;

    // Parses a whole reply document; false when it is damaged, cut short
    // or too large. What was stored before the damage stays.
    bool parse_reply(const char *text, int32_t length);

private:
    void read_world(const char **attributes);
    void read_team(const char **attributes);
    bool may_add_record();

    ONLINE_LEAGUE_INTERFACE *interface;
    std::unique_ptr<ONLINE_WORLD_INFO> current_world;
    int32_t records_made = 0;
};

// The reply text with the values of "sessionkey" and "keydb" attributes
// written as asterisks, for the log.
std::string mask_reply_secrets(const std::string &reply);
