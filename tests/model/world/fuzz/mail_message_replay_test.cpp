// mail_message_replay_test.cpp - the mail message fuzz target's corpus,
// replayed.
#define MAIL_MESSAGE_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput mail_message_fuzz_entry
#include "fuzz/mail_message_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, MailMessage)
{
    // Declared ahead of the replay, so the object lives until the last corpus input has run.
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("mail_message_fuzz", mail_message_fuzz_entry), 0u);
}
