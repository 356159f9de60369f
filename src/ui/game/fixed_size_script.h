// fixed_size_script.h - FIXED_SIZE_WM_SCRIPT, a label that keeps its size
// when its area is resized.
#pragma once

#include "ui/toolkit/script.h"

class FIXED_SIZE_WM_SCRIPT : public WM_SCRIPT {
public:
    using WM_SCRIPT::WM_SCRIPT;

    void resize(int /*new_width*/, int /*new_height*/, bool /*children_too*/) override {}
};
