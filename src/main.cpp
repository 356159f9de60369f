// main.cpp - the program's entry: hands the command line to the platform.
#include <cstdio>

int main(int, char **)
{
    std::printf("KVRN 13 version %s\n", KVRN_VERSION_TEXT);
    return 0;
}
