// crash_report.cpp - linked into every test program: a test that crashes
// says which test it was and where, then dies of its signal as before. CTest
// alone reports only "SEGFAULT", and a crash seen once on a loaded CI
// machine may never come back when the test is run again. The sanitizer
// builds leave a crash to the sanitizer, which reports it better.
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define KVRN_CRASH_REPORT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVRN_CRASH_REPORT 0
#endif
#endif
#ifndef KVRN_CRASH_REPORT
#define KVRN_CRASH_REPORT 1
#endif

#if KVRN_CRASH_REPORT
namespace {

constexpr int MAX_FRAMES = 64;
// Not SIGABRT: an abort says why itself, and death tests abort on purpose.
const int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// Found before any crash: the program's file for addr2line, and where it
// is loaded, as offsets in the file are what addr2line reads.
char program_path[4096];
const void *program_base = nullptr;

void write_text(const char *text)
{
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

// The frames in this program by function, file and line, through
// addr2line; false when there was none to print or addr2line failed.
bool print_program_lines(void *const *frames, int count)
{
    char offsets[MAX_FRAMES][24];
    char *arguments[MAX_FRAMES + 8] = {const_cast<char *>("addr2line"), const_cast<char *>("-C"),
                                       const_cast<char *>("-f"), const_cast<char *>("-i"),
                                       const_cast<char *>("-p"), const_cast<char *>("-e"),
                                       program_path};
    int argument_count = 7;
    for (int i = 0; i < count; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || info.dli_fbase != program_base)
            continue;
        // A return address; the call is the byte before it.
        const auto offset = static_cast<const char *>(frames[i]) - static_cast<const char *>(program_base) - 1;
        std::snprintf(offsets[i], sizeof offsets[i], "%#tx", offset);
        arguments[argument_count++] = offsets[i];
    }
    arguments[argument_count] = nullptr;
    if (argument_count == 7 || !program_path[0])
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp("addr2line", arguments);
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

void report_crash(int signal_number)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    char line[1024];
    std::snprintf(line, sizeof line, "\n*** %s in %s%s%s; its stack in the test program, innermost first:\n",
                  strsignal(signal_number), test ? test->test_suite_name() : "no test",
                  test ? "." : "", test ? test->name() : "");
    write_text(line);
    void *frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    // Frames in shared libraries are left out; the raw addresses of all of
    // them are the fallback.
    if (!print_program_lines(frames, count))
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // The handler was reset as it was entered: the signal now ends the
    // program as it would have, and CTest sees it.
    raise(signal_number);
}

const bool installed = [] {
    const ssize_t length = readlink("/proc/self/exe", program_path, sizeof program_path - 1);
    program_path[length > 0 ? length : 0] = '\0';
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&report_crash), &info))
        program_base = info.dli_fbase;
    // backtrace loads its unwinder at its first call, which must not be in
    // a handler.
    void *frame = nullptr;
    backtrace(&frame, 1);
    // Its own stack, so that a stack overflow is reported too.
    static std::vector<char> handler_stack(256 * 1024);
    stack_t stack{};
    stack.ss_sp = handler_stack.data();
    stack.ss_size = handler_stack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = report_crash;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : CRASH_SIGNALS)
        sigaction(signal_number, &action, nullptr);
    return true;
}();

}   // namespace
#endif
