// run_program.cpp - running another program with an argument vector and
// waiting for it.
#include "utilities/game_explorer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

// Splits a command line into words, starts the program directly without a shell, and blocks until
// the child ends. The return code says whether the program ran, while its own exit code travels
// separately through exit_status.
extern char **environ;

std::vector<std::string> program_arguments(const char *program_path, const char *command_line)
{
    std::vector<std::string> words;
    const char *c = command_line ? command_line : "";
    for (;;) {
        while (*c == ' ' || *c == '\t')
            ++c;
        if (!*c)
            break;
        std::string word;
        bool quoted = false;
        // Quotes may open and close inside a word: "a b"c gives a bc. A doubled quote inside
        // quotes stands for one quote character, and an unclosed quote runs to the end of the
        // line.
        for (; *c && (quoted || (*c != ' ' && *c != '\t')); ++c) {
            if (*c != '"') {
                word += *c;
            } else if (quoted && c[1] == '"') {
                word += '"';
                ++c;
            } else {
                quoted = !quoted;
            }
        }
        words.push_back(word);
    }
    const std::string path = program_path ? program_path : "";
    const size_t slash = path.find_last_of('/');
    const std::string file_name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A command line that already names the program must not pass it twice: /bin/tool with "tool
    // x" gives /bin/tool, x.
    if (!words.empty() && (words[0] == path || words[0] == file_name))
        words.erase(words.begin());
    words.insert(words.begin(), path);
    return words;
}

int run_program_and_wait(const char *program_path, const char *command_line, int *exit_status)
{
    // The -1 stays unless the child exits normally, so a child ended by a signal gives
    // RUN_PROGRAM_DONE with -1.
    if (exit_status)
        *exit_status = -1;
    if (!program_path || !*program_path)
        return RUN_PROGRAM_EMPTY_PATH;
    std::vector<std::string> words = program_arguments(program_path, command_line);
    std::vector<char *> vector;
    // These pointers reach into words, which must stay unchanged until the spawn.
    for (std::string &word : words)
        vector.push_back(word.data());
    vector.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program_path, nullptr, nullptr, vector.data(), environ) != 0)
        return RUN_PROGRAM_NOT_STARTED;
    int status = 0;
    pid_t waited = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    do {
        waited = waitpid(child, &status, 0);
    } while (waited == -1 && errno == EINTR);
    // glibc reports a failed exec as exit status 127 from the child.
    if (waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 127
        && access(program_path, X_OK) != 0)
        return RUN_PROGRAM_NOT_STARTED;
    if (exit_status && waited == child && WIFEXITED(status))
        *exit_status = WEXITSTATUS(status);
    return RUN_PROGRAM_DONE;
}
