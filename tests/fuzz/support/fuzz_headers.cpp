// fuzz_headers.cpp - the compiled form of the headers every fuzz program
// reuses (see tests/fuzz/CMakeLists.txt).
