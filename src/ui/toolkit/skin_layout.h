// skin_layout.h - the area, page, dialog and object descriptions a skin file
// carries. They are kept as read and written back unchanged; nothing else in
// the program consults them. References to style sets and images travel as
// positions in the skin's lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "ui/toolkit/style_set.h"

class WM_DLX_APP_INFO;
class WM_DLX_IMAGE_INFO;

class WM_DLX_OBJECT_INFO {
public:
    bool get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin);
    bool put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const;

    uint8_t o1_byte = 0;
    uint64_t o2_kind = 0;
    std::string o3_text;
    int32_t o4 = 0, o5 = 0;
    std::string o6_text;
    int32_t o7 = 0;
    int16_t o8 = 0, o9 = 0, o10 = -1, o11 = -1;
    std::unique_ptr<WM_STYLE_SET> o12_style;
    std::string o13_text;
    VOND_STRING o14_string;
    WM_STYLE_SET *o15_style = nullptr;   // in the skin's list
    int32_t o16 = 0;
    std::string o17_text;
    uint8_t o18 = 1, o19 = 2;
    int32_t o20 = -1;   // -1 = absent
    uint8_t o21 = 2, o22 = 1;
    WM_DLX_IMAGE_INFO *o23_image = nullptr;   // in the skin's list
    int16_t o24 = 20, o25 = 1;
    std::string o26_text;
    WM_STYLE_SET *o27_style = nullptr;
    int16_t o28 = -1, o29 = -1;
    std::vector<WM_DLX_OBJECT_INFO> children;

private:
    bool get_at(DATA_DEVICE *device, WM_DLX_APP_INFO *skin, int depth);
    bool get_legacy(DATA_DEVICE *device);
    bool get_current(DATA_DEVICE *device, WM_DLX_APP_INFO *skin);
    friend bool get_skin_objects(DATA_DEVICE *, WM_DLX_APP_INFO *,
                                 std::vector<WM_DLX_OBJECT_INFO> *, int);
};

class WM_DLX_PAGE_INFO {
public:
    bool get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin);
    bool put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const;

    uint32_t id = 0;
    std::string text;
    WM_DLX_IMAGE_INFO *image = nullptr;
    int32_t value = 0;
    VOND_STRING extra;
    std::vector<WM_DLX_OBJECT_INFO> objects;
};

class WM_DLX_AREA_INFO {
public:
    bool get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin);
    bool put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const;

    std::string name;
    int16_t left = 0, top = 0, right = 800, bottom = 600;
    int32_t value = -1;
    std::vector<WM_DLX_PAGE_INFO> pages;
};

class WM_DLX_DIALOG_INFO {
public:
    bool get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin);
    bool put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const;

    std::string name;
    std::string text;
    int16_t x = -1, y = -1, width = 200, height = 200;
    std::vector<WM_DLX_OBJECT_INFO> objects;
};

// Reads a list count and checks that the data can hold that many records of
// at least min_bytes each; negative counts fail.
bool get_skin_count(DATA_DEVICE *device, int32_t min_bytes, int32_t *count);
