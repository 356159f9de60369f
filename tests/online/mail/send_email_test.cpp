// send_email_test.cpp - mails into the loopback SMTP sink, read back with
// Python's email package; the argument checks and the refused line breaks.
#include "online/mail/send_email.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/smtp_sink.h"

namespace {

// Subject, content type and body of the sink's mail to that address, as
// Python's email package reads them (one per line); empty when none came.
std::string mail_to(const std::string &maildir, const std::string &address)
{
    // The first file holding the address is the one read, and directory order is unspecified, so a
    // caller needs an address that only one mail in the sink carries.
    for (const auto &entry : std::filesystem::directory_iterator(maildir + "/new")) {
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The raw text is searched, headers and body alike. The opening angle bracket keeps a
        // longer address that merely ends in this one from matching.
        if (text.find("<" + address + ">") == std::string::npos)
            continue;
        // Python undoes the transfer encoding and the charset, so a test compares plain text
        // however the mail travelled. strip() drops the line ends around the body and print adds
        // one back, which is why expected texts end in a single line break. The single quotes hand
        // the path to the shell as one argument.
        const std::string command =
            "/usr/bin/python3 -c \"import email,sys; from email.header import decode_header, make_header; "
            "m=email.message_from_binary_file(open(sys.argv[1],'rb')); "
            "print(str(make_header(decode_header(m['Subject'])))); print(m.get_content_type()); "
            "print(m.get_payload(decode=True).decode(m.get_content_charset()).strip())\" '" +
            entry.path().string() + "'";
        FILE *pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        size_t got = 0;
        // fread gives 0 once Python has closed its end, so output longer than the buffer is put
        // together from several reads.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
        return output;
    }
    return "";
}

TEST(SendEmail, EveryMissingArgumentIsReportedOnItsOwnLine)
{
    VOND_STRING error;
    // Null and empty both count as missing: the server and subject are null, the two names are
    // empty and the port is 0. The null login and password add no line to the report.
    EXPECT_FALSE(my_send_email(nullptr, 0, false, nullptr, nullptr, "", "gm@example.com", 1, nullptr, "body", "",
                               "commish@example.com", &error));
    EXPECT_STREQ(error.c_str(), "my_send_email - cannot send email:\nMissing parameter smtp_server\n"
                                "Missing parameter smtp_port\nMissing parameter recipient name\n"
                                "Missing parameter subject\nMissing parameter sender name\n");
}

TEST(SendEmail, MailsArriveInTheSinkPlainOrHtmlWithALatin1Subject)
{
    std::string host, maildir;
    int32_t port = 0;
    if (!read_smtp_sink(&host, &port, &maildir))
        GTEST_SKIP() << "no test SMTP sink (scripts/services start)";
    // The process id keeps mails that earlier runs left in the same sink from being found instead.
    const std::string plain_to = "plain" + std::to_string(getpid()) + "@example.com";
    const std::string html_to = "html" + std::to_string(getpid()) + "@example.com";
    VOND_STRING error;
    // No login: the sink needs none.
    ASSERT_TRUE(my_send_email(host.c_str(), port, false, nullptr, nullptr, "G\xfcnter M\xfcller", plain_to.c_str(), 1,
                              "Spielbericht f\xfcr K\xf6ln", "Line one\n.\nLast line", "Commissioner",
                              "commish@example.com", &error))
        << error.c_str();
    ASSERT_TRUE(my_send_email(host.c_str(), port, false, "", "", "GM", html_to.c_str(), MAIL_BODY_HTML,
                              "Box score", "<p>Final</p>", "Commissioner", "commish@example.com", &error))
        << error.c_str();
    // The Latin-1 byte fc has to come back as the UTF-8 pair c3 bc. The lone dot in the body
    // matters because SMTP ends a message at such a line, so an unescaped one would cut off "Last
    // line".
    EXPECT_EQ(mail_to(maildir, plain_to), "Spielbericht f\xc3\xbcr K\xc3\xb6ln\ntext/plain\nLine one\n.\nLast line\n");
    EXPECT_EQ(mail_to(maildir, html_to), "Box score\ntext/html\n<p>Final</p>\n");
}

TEST(SendEmail, HeaderFieldsWithALineBreakAreRefusedBeforeSending)
{
    struct CASE {
        const char *recipient_name, *recipient, *subject;
    };
    // The break sits in the subject, the recipient name and the address in turn, once as a bare
    // \n, since either form can start a new header or command.
    for (const CASE &one : {CASE{"GM", "gm@example.com", "Hi\r\nBcc: all@example.com"},
                            CASE{"GM\nX: y", "gm@example.com", "Hi"},
                            CASE{"GM", "gm@example.com>\r\nRCPT TO:<other@example.com", "Hi"}}) {
        VOND_STRING error;
        // Port 1 would fail to connect: the refusal must come first.
        EXPECT_FALSE(my_send_email("127.0.0.1", 1, false, nullptr, nullptr, one.recipient_name, one.recipient, 1,
                                   one.subject, "body", "Commissioner", "commish@example.com", &error));
        EXPECT_NE(std::string(error.c_str()).find("line break"), std::string::npos) << error.c_str();
    }
}

}   // namespace
