// mail_sender.cpp - the mail sender's default, which sends nothing.
#include "reports/links/mail_sender.h"

namespace {

bool no_mail_sent(const WORLD &, const char *, const char *, const char *, const char *, const char *,
                  const char *)
{
    return false;
}

} // namespace

MAIL_SENDER_LINK mail_sender_link = {no_mail_sent};

void install_mail_sender_link(const MAIL_SENDER_LINK *link)
{
    mail_sender_link.send_email = link && link->send_email ? link->send_email : no_mail_sent;
}
