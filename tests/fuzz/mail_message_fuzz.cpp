// mail_message_fuzz.cpp - a mail message under every record version, a
// recipient entry, and, with bit 4 of the first byte, the rest taken as a
// message's text file: whatever reads writes a current form that reads
// again, and a text read, written and read again is the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/record_versions.h"
#include "platform/folder.h"
#include "support/record_fuzz.h"

namespace {

void read_every_version(const RECORD_FUZZ_INPUT &input)
{
    // An unset date comes back with day 1, so the first rewrite may still
    // change a byte.
    check_every_record_version<MAIL_MESSAGE>(input, RECORD_KIND::MAIL_MESSAGE, FORM_CHECK::SETTLES_ONCE,
                                             MAIL_MESSAGE::STORED_SIZE);
}

void read_recipient(const RECORD_FUZZ_INPUT &input)
{
    MESSAGE_RECIPIENT entry;
    if (read_fuzz_record(input, &entry))
        check_current_form(entry, input.swap, FORM_CHECK::SAME_BYTES, MESSAGE_RECIPIENT::STORED_SIZE);
}

// The texts of message 1 in the folder; false when the file did not read.
bool read_texts(const FOLDER &folder, std::string *subject, std::string *body)
{
    DATABASE database("mail_fuzz.lg");
    database.messages_folder = std::make_unique<FOLDER>(folder);
    MAIL_MESSAGE message;
    message.id = 1;
    message.database = &database;
    message.load_text();
    *subject = message.subject->c_str();
    *body = message.body->c_str();
    return !message.text_changed;
}

// The text of the file in the folder written back into "written" and read
// from there; false when it did not write or read.
bool rewrite(const FOLDER &folder, std::string *subject, std::string *body)
{
    DATABASE database("mail_fuzz.lg");
    database.messages_folder = std::make_unique<FOLDER>(folder);
    MAIL_MESSAGE message;
    message.id = 1;
    message.database = &database;
    message.load_text();
    FOLDER written("$TEMP/mail_fuzz/written", true);
    return message.save_text(written) && read_texts(written, subject, body);
}

void read_text_file(const RECORD_FUZZ_INPUT &input)
{
    FOLDER folder("$TEMP/mail_fuzz/read", true);
    FILE *out = folder.open_file("wb", "message1.txt");
    if (!out)
        return;
    std::fwrite(input.data, 1, input.size, out);
    std::fclose(out);
    std::string subject;
    std::string body;
    if (!read_texts(folder, &subject, &body))
        return;
    if (!body.empty() && body.back() != '\n')
        std::abort();
    std::string subject_again;
    std::string body_again;
    if (!rewrite(folder, &subject_again, &body_again))
        return;
    // We write UTF-8, which cannot hold the lone surrogates a damaged UTF-16
    // file may carry: such a text settles after one rewrite. Any other comes
    // back as it was read.
    const bool is_utf16 = input.size >= 2
        && ((input.data[0] == 0xFF && input.data[1] == 0xFE) || (input.data[0] == 0xFE && input.data[1] == 0xFF));
    if (is_utf16) {
        subject = subject_again;
        body = body_again;
        FOLDER written("$TEMP/mail_fuzz/written", false);
        if (!rewrite(written, &subject_again, &body_again))
            return;
    }
    if (subject_again != subject || body_again != body)
        std::abort();
}

}   // namespace

#ifndef MAIL_MESSAGE_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    if (data[0] & 4) {
        read_text_file(input);
        return 0;
    }
    read_every_version(input);
    read_recipient(input);
    return 0;
}
