// send_email.h - one mail to one general manager over SMTP (libcurl): the
// headers RFC 2047 encoded from the league's Latin-1 texts, the body 8-bit
// MIME, plain or HTML; "use SSL" is TLS from the first byte (smtps).
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

constexpr int32_t MAIL_BODY_HTML = 2;

// False with the reason in error_text: every missing argument one per line
// after a heading, a header field holding a line break, or the server's
// refusal. Nothing is sent unless all arguments are sound.
bool my_send_email(const char *smtp_server, int32_t smtp_port, bool use_ssl, const char *smtp_user_name,
                   const char *smtp_password, const char *recipient_name, const char *recipient_address,
                   int32_t body_format, const char *subject, const char *body, const char *sender_name,
                   const char *sender_address, VOND_STRING *error_text);
