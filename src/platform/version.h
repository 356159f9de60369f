// version.h - the program's version.
#pragma once

const char *program_version_text();
