// kit_controls.h - the control data of our kit: how faces of each race
// group spread, and the linear controls (age, gender, body mass, race mix)
// that move a face's coefficients along one direction each.
//
// Form ("KFCT" header, see kit_file.h), then: shape count S and texture
// count T (uint16), the first coefficient of the second deviation band for
// shape and for texture (uint16 each); for each of the five race groups the
// S shape means, S shape spreads, T texture means and T texture spreads
// (floats); the control count (uint32) and each control: kind, selector,
// race group (uint8 each), offset, scale, lowest and highest value (floats),
// and its direction (S or T floats, unit length). A control's value is the
// face's coefficients dotted with its direction, times the scale, plus the
// offset. Directions of one
// selector and group are orthogonal, so setting one control keeps the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FOLDER;

constexpr int KIT_RACE_GROUPS = 5;   // 0 all, then 1 to 4

enum class KIT_SELECTOR : uint8_t { SHAPE = 0, TEXTURE = 1 };
enum class KIT_CONTROL_KIND : uint8_t { AGE = 0, GENDER = 1, BODY_MASS = 2, RACE_MIX = 3 };

struct KIT_CONTROL {
    KIT_CONTROL_KIND kind = KIT_CONTROL_KIND::AGE;
    KIT_SELECTOR selector = KIT_SELECTOR::SHAPE;
    uint8_t race_group = 0;
    float offset = 0;
    float scale = 1;   // the value's change for a unit move along direction
    float lowest = 0;
    float highest = 0;
    std::vector<float> direction;
};

struct KIT_RACE_GROUP {
    std::vector<float> shape_mean, shape_spread, texture_mean, texture_spread;
};

class FACE_KIT_CONTROLS {
public:
    bool load(const FOLDER &folder, const char *name);
    // The bytes of a control file; false leaves nothing loaded.
    bool parse(const uint8_t *bytes, size_t length);
    bool is_loaded() const { return loaded; }

    int coefficient_count(KIT_SELECTOR selector) const
    {
        return selector == KIT_SELECTOR::SHAPE ? shape_count : texture_count;
    }
    // The first coefficient of deviation band 2 (band 1 is the ones before).
    int deviation_split(KIT_SELECTOR selector) const
    {
        return selector == KIT_SELECTOR::SHAPE ? shape_split : texture_split;
    }
    const KIT_RACE_GROUP &race_group(int group) const { return groups[group]; }
    // The control of that kind, selector and group; the one of group 0 when
    // the group has none; null when neither exists.
    const KIT_CONTROL *find(KIT_CONTROL_KIND kind, KIT_SELECTOR selector, int group) const;
    const std::vector<KIT_CONTROL> &all_controls() const { return controls; }

private:
    bool loaded = false;
    int shape_count = 0;
    int texture_count = 0;
    int shape_split = 0;
    int texture_split = 0;
    KIT_RACE_GROUP groups[KIT_RACE_GROUPS];
    std::vector<KIT_CONTROL> controls;
};
