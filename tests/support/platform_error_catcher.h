// platform_error_catcher.h - turns fatal platform errors into exceptions for
// the life of the object, so a test can see which error a call raised.
#pragma once

#include <utility>

#include "platform/platform_error.h"

struct PLATFORM_ERROR_RAISED {
    int code;
};

class PLATFORM_ERROR_CATCHER {
public:
    PLATFORM_ERROR_CATCHER()
        : previous(set_platform_error_handler(
              [](int code, const char *) { throw PLATFORM_ERROR_RAISED{code}; }))
    {
    }
    ~PLATFORM_ERROR_CATCHER() { set_platform_error_handler(std::move(previous)); }
    PLATFORM_ERROR_CATCHER(const PLATFORM_ERROR_CATCHER &) = delete;
    PLATFORM_ERROR_CATCHER &operator=(const PLATFORM_ERROR_CATCHER &) = delete;

    // The code raised by call(), or -1 when it raised none.
    template <typename CALL> static int code_raised_by(CALL call)
    {
        try {
            call();
        } catch (const PLATFORM_ERROR_RAISED &raised) {
            return raised.code;
        }
        return -1;
    }

private:
    PLATFORM_ERROR_HANDLER previous;
};
