// send_email.cpp - the mail is written here in full and handed to libcurl's
// SMTP sender.
#include "online/mail/send_email.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/base64.h"

namespace {

// Checks one mail's arguments, writes its headers and body into one string and sends that string
// through a libcurl handle that lives for the one call. Validation comes first, so bad arguments
// open no connection. Names and subject go through the header encoder and the body through the
// line-end converter; the result sits in a reader that libcurl drains through the read callback
// while the transfer runs. The reader, the recipient list and the error buffer are borrowed by the
// handle and must outlive the transfer.
constexpr long MAIL_CONNECT_TIMEOUT_S = 30;

bool is_missing(const char *text) { return !text || !text[0]; }

bool has_line_break(const char *text) { return text && std::strpbrk(text, "\r\n") != nullptr; }

// Plain when the text is printable ASCII without header specials, else one
// B-encoded word of the league's Latin-1 bytes.
std::string header_text(const char *text)
{
    // A space (0x20) passes as plain, so "Trade news" comes back unchanged, while the comma in
    // "Trade, news" makes the whole text one encoded word. "=" and "?" count as specials too, so a
    // text that itself looks like an encoded word gets encoded.
    bool is_plain = true;
    for (const char *c = text; *c; ++c)
        if (uint8_t(*c) < 0x20 || uint8_t(*c) > 0x7e || std::strchr("\"(),:;<>@[\\]=?", *c))
            is_plain = false;
    if (is_plain)
        return text;
    const int32_t length = int32_t(std::strlen(text));
    // Base64 turns 3 bytes into 4 characters, rounded up; the 8 extra cover the padding and the
    // closing zero. For 10 bytes the buffer holds 40 / 3 + 8 = 21 characters, and 16 plus the zero
    // are needed.
    std::vector<char> encoded(size_t(length) * 4 / 3 + 8);
    base64_encode(text, length, encoded.data(), int32_t(encoded.size()));
    return std::string("=?ISO-8859-1?B?") + encoded.data() + "?=";
}

struct MAIL_READER {
    std::string text;
    size_t offset = 0;
};

// libcurl calls this again and again for the next piece. Once offset reaches the end of the text,
// part is 0, which libcurl takes as the end of the mail.
size_t read_mail(char *buffer, size_t size, size_t count, void *user)
{
    auto *reader = static_cast<MAIL_READER *>(user);
    const size_t part = std::min(size * count, reader->text.size() - reader->offset);
    std::memcpy(buffer, reader->text.data() + reader->offset, part);
    reader->offset += part;
    return part;
}

// Lines end in CRLF; libcurl itself doubles a leading "." so that such a
// line cannot end the mail early.
std::string smtp_body(const char *body)
{
    std::string out;
    for (const char *c = body; *c; ++c) {
        // Dropping CR first lets LF and CRLF input end alike: "a\nb" and "a\r\nb" both give
        // "a\r\nb\r\n".
        if (*c == '\r')
            continue;
        if (*c == '\n')
            out += "\r\n";
        else
            out += *c;
    }
    return out + "\r\n";
}

}   // namespace

bool my_send_email(const char *smtp_server, int32_t smtp_port, bool use_ssl, const char *smtp_user_name,
                   const char *smtp_password, const char *recipient_name, const char *recipient_address,
                   int32_t body_format, const char *subject, const char *body, const char *sender_name,
                   const char *sender_address, VOND_STRING *error_text)
{
    // User name and password are not among the checks, since a server may take mail without a
    // login.
    std::string missing;
    if (is_missing(smtp_server))
        missing += "Missing parameter smtp_server\n";
    if (smtp_port < 1)
        missing += "Missing parameter smtp_port\n";
    if (is_missing(recipient_name))
        missing += "Missing parameter recipient name\n";
    if (is_missing(recipient_address))
        missing += "Missing parameter recipient\n";
    if (is_missing(subject))
        missing += "Missing parameter subject\n";
    if (is_missing(body))
        missing += "Missing parameter message body\n";
    if (is_missing(sender_name))
        missing += "Missing parameter sender name\n";
    if (is_missing(sender_address))
        missing += "Missing parameter sender address\n";
    if (!missing.empty()) {
        if (error_text)
            *error_text = ("my_send_email - cannot send email:\n" + missing).c_str();
        return false;
    }
    // Header fields come from league data: a line break would start a
    // header (or a recipient) of its own.
    for (const char *field : {recipient_name, recipient_address, subject, sender_name, sender_address, smtp_server})
        if (has_line_break(field) || (field != subject && field != recipient_name && field != sender_name &&
                                      std::strpbrk(field, "<>") != nullptr)) {
            if (error_text)
                *error_text = "my_send_email - cannot send email:\nA name, address or subject holds a line break "
                              "or an angle bracket\n";
            return false;
        }
    // Cleared here so that success leaves it empty and the transfer error below is appended to
    // nothing.
    if (error_text)
        *error_text = "";

    char date[64];
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // The time is broken down as UTC, which is what the fixed "+0000" in the date text states.
    gmtime_r(&now, &parts);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &parts);
    MAIL_READER reader;
    // Each header ends in CRLF, and the empty line after the last one separates the headers from
    // the body.
    reader.text = std::string("Date: ") + date + "\r\nFrom: " + header_text(sender_name) + " <" + sender_address +
                  ">\r\nTo: " + header_text(recipient_name) + " <" + recipient_address +
                  ">\r\nSubject: " + header_text(subject) + "\r\nMIME-Version: 1.0\r\nContent-Type: " +
                  (body_format == MAIL_BODY_HTML ? "text/html" : "text/plain") +
                  "; charset=ISO-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + smtp_body(body);

    CURL *curl = curl_easy_init();
    if (!curl) {
        if (error_text)
            *error_text = "the mail library could not be started";
        return false;
    }
    // Zeroed, so an empty first character after a failure means libcurl left no detail and its
    // general text for the code is used.
    char error_buffer[CURL_ERROR_SIZE] = {};
    const std::string address =
        std::string(use_ssl ? "smtps://" : "smtp://") + smtp_server + ":" + std::to_string(smtp_port);
    const std::string from = std::string("<") + sender_address + ">";
    // libcurl keeps a pointer to this list instead of copying it, so it is freed only after the
    // transfer.
    curl_slist *recipients = curl_slist_append(nullptr, (std::string("<") + recipient_address + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // The server name is pasted into the URL; this holds the handle to the two mail schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    // Keeps libcurl from using signals for its timeouts, which would reach the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Bounds the connection phase only, not the sending of the mail.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, MAIL_CONNECT_TIMEOUT_S);
    // The envelope sender and recipient, which the server routes by; the From and To headers are
    // just text inside the mail.
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    if (!is_missing(smtp_user_name)) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, smtp_user_name);
        curl_easy_setopt(curl, CURLOPT_PASSWORD, smtp_password ? smtp_password : "");
    }
    // For an SMTP address, upload mode is what makes libcurl send a mail with the data from the
    // read callback.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_mail);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
    // Blocks the calling thread until the server has answered or the transfer has failed.
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) {
        if (error_text)
            *error_text = (std::string(error_text->c_str()) + (error_buffer[0] ? error_buffer : curl_easy_strerror(result)))
                              .c_str();
        return false;
    }
    return true;
}
