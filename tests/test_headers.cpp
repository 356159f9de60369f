// test_headers.cpp - the compiled form of the headers every test program
// reuses (see tests/CMakeLists.txt).
