// smtp_sink.h - the loopback SMTP sink of the mail tests
// (scripts/services start): its host, port and the maildir it delivers to.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

// False without a running sink.
inline bool read_smtp_sink(std::string *host, int32_t *port, std::string *maildir)
{
    std::map<std::string, std::string> values;
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/../build/services/smtp-default.env");
    for (std::string line; std::getline(file, line);)
        if (line.find('=') != std::string::npos)
            values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    if (values["KVRN_SMTP_PORT"].empty())
        return false;
    *host = values["KVRN_SMTP_HOST"];
    *port = std::stoi(values["KVRN_SMTP_PORT"]);
    *maildir = values["KVRN_SMTP_MAILDIR"];
    return true;
}
