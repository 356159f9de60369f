// smtp_sink.h - the loopback SMTP sink of the mail tests
// (scripts/services start): its host, port and the maildir it delivers to.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/test_services.h"

// False without a running sink (under CI a failure too).
inline bool read_smtp_sink(std::string *host, int32_t *port, std::string *maildir)
{
    std::map<std::string, std::string> values = read_service_env("smtp-default.env");
    if (values["KVRN_SMTP_PORT"].empty())
        return false;
    *host = values["KVRN_SMTP_HOST"];
    *port = std::stoi(values["KVRN_SMTP_PORT"]);
    *maildir = values["KVRN_SMTP_MAILDIR"];
    return true;
}
