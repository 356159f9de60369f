// mail_sender.h - how the report area's mails leave the program: the online
// league installs its sender at start-up. Until then nothing is sent and
// every mail counts as failed, never as sent.
#pragma once

class WORLD;

struct MAIL_SENDER_LINK {
    // One mail through the world's SMTP settings (server, port, SSL switch,
    // login name and password); true only when the server took it. The
    // password is the sender's to read and never to log.
    bool (*send_email)(const WORLD &world, const char *recipient_name, const char *recipient_address,
                       const char *sender_name, const char *sender_address, const char *subject,
                       const char *body);
};

extern MAIL_SENDER_LINK mail_sender_link;

// A null member keeps its default; null puts every default back.
void install_mail_sender_link(const MAIL_SENDER_LINK *link);
