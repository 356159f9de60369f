// kit_model.h - a face bound to the control data: the face being made, with
// the operations that give it a random face of a race group and move its
// controls.
#pragma once

#include "faces/kit/kit_controls.h"
#include "faces/kit/kit_face.h"

struct RANDOM_GENERATOR;

// A random face's coefficients lie within this many spreads of its group's
// mean.
constexpr float KIT_RANDOM_SPREADS = 2.5f;

class FACE_KIT_MODEL {
public:
    explicit FACE_KIT_MODEL(const FACE_KIT_CONTROLS *controls) : controls(controls) { reset_to_average(); }

    const FACE_KIT_FACE &face() const { return current; }
    FACE_KIT_FACE &face() { return current; }
    // False when the face's coefficient counts differ from the controls'.
    bool set_face(const FACE_KIT_FACE &face);
    // The mean face of all groups, without a photo.
    void reset_to_average();
    // Coefficients drawn around the group's means (0 to 4); false for
    // another group.
    bool random_face(int race_group, RANDOM_GENERATOR *generator);
    int race_group() const { return group; }

    // The control's value, and moving the face so that it takes the value;
    // each leaves the face's other controls as they were. False (and 0)
    // without such a control.
    float control_value(KIT_CONTROL_KIND kind, KIT_SELECTOR selector, int race_group) const;
    bool set_control(KIT_CONTROL_KIND kind, KIT_SELECTOR selector, int race_group, float value);
    bool set_age(KIT_SELECTOR selector, int race_group, float age)
    {
        return set_control(KIT_CONTROL_KIND::AGE, selector, race_group, age);
    }
    bool set_gender(KIT_SELECTOR selector, int race_group, float gender)
    {
        return set_control(KIT_CONTROL_KIND::GENDER, selector, race_group, gender);
    }
    // Scales how far the face's deviation band 1 or 2 lies from its group's
    // mean, outside the directions of the controls (so they keep their
    // values).
    bool set_deviation(int band, KIT_SELECTOR selector, float scale);
    // The race mix of both shape and texture.
    bool set_race_mix(float value);
    float body_mass() const { return control_value(KIT_CONTROL_KIND::BODY_MASS, KIT_SELECTOR::SHAPE, group); }
    bool set_body_mass(float value)
    {
        return set_control(KIT_CONTROL_KIND::BODY_MASS, KIT_SELECTOR::SHAPE, group, value);
    }
    // The face with its JPEG bytes.
    void copy_face(FACE_KIT_FACE *out) const { *out = current; }

private:
    std::vector<float> &coefficients(KIT_SELECTOR selector)
    {
        return selector == KIT_SELECTOR::SHAPE ? current.shape : current.texture;
    }

    const FACE_KIT_CONTROLS *controls;
    FACE_KIT_FACE current;
    int group = 0;
};
