// tool_output.h - what an outside reader (xmllint, GDAL, Python) prints
// about a written file, for the export tests' cross-checks.
#pragma once

#include <cstdio>
#include <string>

// The standard output of a command line built only from the test's own
// paths and fixed words.
inline std::string command_output(const std::string &command)
{
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    std::string text;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, read);
    pclose(pipe);
    return text;
}
