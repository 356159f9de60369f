// online_settings_fields.cpp - the typed fields of the online settings made
// into the forms the transfers expect.
#include "online/settings/online_settings_fields.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "model/world/ftp_settings.h"
#include "platform/vond_string.h"
#include "utilities/text_routines.h"

namespace {

std::string trimmed_text(const char *text)
{
    std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const size_t last = value.find_last_not_of(" \t\r\n");
    return value.substr(first, last - first + 1);
}

void forward_slashes(std::string *text)
{
    for (char &c : *text)
        if (c == '\\')
            c = '/';
}

bool starts_with_no_case(const std::string &text, const char *prefix)
{
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

bool ends_with_no_case(const std::string &text, const char *suffix)
{
    const size_t length = std::strlen(suffix);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, suffix) == 0;
}

// The example account's host, without "www.".
std::string example_host()
{
    FTP_SETTINGS example;
    example.set_defaults();
    std::string host = example.host.c_str();
    if (starts_with_no_case(host, "www."))
        host.erase(0, 4);
    return host;
}

std::string host_of_address(const std::string &url)
{
    std::string rest = url;
    const size_t scheme = rest.find("://");
    if (scheme != std::string::npos)
        rest.erase(0, scheme + 3);
    const size_t end = rest.find_first_of("/:?#");
    return end == std::string::npos ? rest : rest.substr(0, end);
}

}  // namespace

std::string normalise_host_text(const char *text)
{
    std::string host = trimmed_text(text);
    for (char &c : host)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    forward_slashes(&host);
    if (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

std::string normalise_url_text(const char *text)
{
    std::string url = trimmed_text(text);
    forward_slashes(&url);
    return url;
}

std::string normalise_remote_folder_text(const char *text)
{
    std::string folder = normalise_url_text(text);
    if (folder.empty() || folder.front() != '/')
        folder.insert(folder.begin(), '/');
    return folder;
}

int32_t parse_decimal_text(const char *text)
{
    if (!text)
        return 0;
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value > INT32_MAX || value < INT32_MIN)
        return 0;
    return int32_t(value);
}

bool store_ftp_field(FTP_SETTINGS *account, FTP_FIELD field, const char *text)
{
    if (!account)
        return false;
    switch (field) {
    case FTP_FIELD::HOST:
        account->host.set(normalise_host_text(text).c_str());
        return true;
    case FTP_FIELD::USER:
        account->user_name.set(text ? text : "");
        return true;
    case FTP_FIELD::PASSWORD:
        account->password.set(text ? text : "");
        return true;
    case FTP_FIELD::PORT:
        account->port = parse_decimal_text(text);
        return true;
    case FTP_FIELD::URL:
        account->url.set(normalise_url_text(text).c_str());
        return true;
    case FTP_FIELD::REMOTE_FOLDER:
        account->remote_path.set(normalise_remote_folder_text(text).c_str());
        return true;
    case FTP_FIELD::LEAGUE_FILE_NAME:
        account->league_file_name.set(trimmed_text(text).c_str());
        return true;
    case FTP_FIELD::USE_FTP:
        account->use_ftp = parse_decimal_text(text) != 0 ? 1 : 0;
        return true;
    case FTP_FIELD::MODE:
        account->set_connection_index(parse_decimal_text(text));
        return true;
    case FTP_FIELD::TEST:
        break;
    }
    return false;
}

bool is_placeholder_host(const char *host)
{
    std::string name = normalise_host_text(host);
    if (starts_with_no_case(name, "www."))
        name.erase(0, 4);
    return starts_with_no_case(name, example_host().c_str()) || ends_with_no_case(host_of_address(name), ".invalid");
}

bool is_placeholder_url(const char *url)
{
    // Compared without the scheme and a leading "www.".
    auto bare = [](std::string address) {
        const size_t scheme = address.find("://");
        if (scheme != std::string::npos)
            address.erase(0, scheme + 3);
        if (starts_with_no_case(address, "www."))
            address.erase(0, 4);
        return address;
    };
    FTP_SETTINGS example;
    example.set_defaults();
    const std::string address = normalise_url_text(url);
    return starts_with_no_case(bare(address), bare(example.url.c_str()).c_str())
           || ends_with_no_case(host_of_address(address), ".invalid");
}

std::string normalise_reports_url(const char *text)
{
    std::string url = trimmed_text(text);
    if (url.empty() || url.find("http://") == std::string::npos)
        url.insert(0, "http://");
    if (url.back() != '/')
        url += '/';
    return url;
}

std::string normalise_reports_path(const char *text)
{
    std::string path = trimmed_text(text);
    if (path.empty() || path.back() != '/')
        path += '/';
    if (path.front() != '/')
        path.insert(path.begin(), '/');
    return path;
}

int32_t broadcast_interval_from_text(const char *text)
{
    const int32_t seconds = parse_decimal_text(text);
    if (seconds < BROADCAST_INTERVAL_LEAST)
        return BROADCAST_INTERVAL_LEAST;
    return seconds > BROADCAST_INTERVAL_MOST ? BROADCAST_INTERVAL_MOST : seconds;
}

std::string append_address_path(const std::string &address, const char *component, bool trailing_slash)
{
    // append_url_path folds "//", which would break the scheme's.
    const size_t scheme = address.find("://");
    const size_t split = scheme == std::string::npos ? 0 : scheme + 3;
    VOND_STRING path(address.substr(split).c_str());
    append_url_path(&path, component, trailing_slash);
    return address.substr(0, split) + path.c_str();
}

std::string broadcast_address(const char *reports_url, const char *target_path)
{
    std::string address = trimmed_text(reports_url);
    const std::string target = trimmed_text(target_path);
    if (!target.empty())
        address = append_address_path(address, target.c_str(), true);
    address = append_address_path(address, "real_time_sim", true);
    return append_address_path(address, "index.html", false);
}
