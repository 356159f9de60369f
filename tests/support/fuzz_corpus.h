// fuzz_corpus.h - the inputs of tests/fuzz/corpus fed to their fuzz
// target's entry point from the unit tests, so a fixed crash stays fixed
// without a fuzz build. A replay test includes the target's source with its
// entry point renamed:
//   #define LLVMFuzzerTestOneInput base64_fuzz_entry
//   #include "fuzz/base64_fuzz.cpp"
// and is named <target>_replay_test.cpp, which EveryCorpusIsReplayed checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FUZZ_ENTRY = int (*)(const uint8_t *data, size_t size);

// Feeds each file of tests/fuzz/corpus/<target>, in name order, in a buffer
// of exactly its size, inside a scratch home that TMPDIR also points at. A
// home without room for the files the targets write fails the test before
// any input is fed. A crash or a target's own trap ends the test program;
// under the sanitizers memory left unowned fails the test. Returns the files
// fed.
size_t replay_fuzz_corpus(const char *target, FUZZ_ENTRY entry);

// The corpus folders of tests/fuzz/corpus, sorted.
std::vector<std::string> fuzz_corpus_targets();
