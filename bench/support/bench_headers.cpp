// bench_headers.cpp - the compiled form of the headers every bench program
// reuses (see bench/CMakeLists.txt).
