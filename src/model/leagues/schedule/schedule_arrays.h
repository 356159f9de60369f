// schedule_arrays.h - the schedule generator's bounded arrays: two- and
// three-dimensional tables whose every access checks its indexes, so a bad
// index shows one message and reads 0 instead of touching other memory.
#pragma once

#include <cstdint>
#include <vector>

// Elements start at 0 (or the fill value); x varies fastest. An index out
// of range shows "<NAME>::is_index_ok - invalid element_x" (or _y, _z) for
// the first index found out of range; a read then gives 0 and a write is
// skipped.
template <typename T> class BOUNDED_ARRAY {
public:
    BOUNDED_ARRAY(const char *array_name, int32_t x, int32_t y, int32_t z, T fill);

    int32_t x_size() const { return size_x; }
    int32_t y_size() const { return size_y; }
    int32_t z_size() const { return size_z; }

protected:
    T read(int32_t x, int32_t y, int32_t z) const;
    void write(int32_t x, int32_t y, int32_t z, T value);

private:
    bool is_index_ok(int32_t x, int32_t y, int32_t z) const;

    const char *name;
    int32_t size_x;
    int32_t size_y;
    int32_t size_z;
    std::vector<T> elements;
};

class ARRAY_2D_CBOOL : public BOUNDED_ARRAY<uint8_t> {
public:
    ARRAY_2D_CBOOL(int32_t x, int32_t y, bool fill = false)
        : BOUNDED_ARRAY("ARRAY_2D_CBOOL", x, y, 1, fill ? 1 : 0) {}
    bool get(int32_t x, int32_t y) const { return read(x, y, 0) != 0; }
    void set(int32_t x, int32_t y, bool value) { write(x, y, 0, value ? 1 : 0); }
};

class ARRAY_2D_SHORT : public BOUNDED_ARRAY<int16_t> {
public:
    ARRAY_2D_SHORT(int32_t x, int32_t y, int16_t fill = 0) : BOUNDED_ARRAY("ARRAY_2D_SHORT", x, y, 1, fill) {}
    int16_t get(int32_t x, int32_t y) const { return read(x, y, 0); }
    void set(int32_t x, int32_t y, int16_t value) { write(x, y, 0, value); }
};

class ARRAY_2D_LONG : public BOUNDED_ARRAY<int32_t> {
public:
    ARRAY_2D_LONG(int32_t x, int32_t y, int32_t fill = 0) : BOUNDED_ARRAY("ARRAY_2D_LONG", x, y, 1, fill) {}
    int32_t get(int32_t x, int32_t y) const { return read(x, y, 0); }
    void set(int32_t x, int32_t y, int32_t value) { write(x, y, 0, value); }
    void add(int32_t x, int32_t y, int32_t amount) { write(x, y, 0, read(x, y, 0) + amount); }
    void subtract(int32_t x, int32_t y, int32_t amount) { write(x, y, 0, read(x, y, 0) - amount); }
};

class ARRAY_3D_SHORT : public BOUNDED_ARRAY<int16_t> {
public:
    ARRAY_3D_SHORT(int32_t x, int32_t y, int32_t z, int16_t fill = 0)
        : BOUNDED_ARRAY("ARRAY_3D_SHORT", x, y, z, fill) {}
    int16_t get(int32_t x, int32_t y, int32_t z) const { return read(x, y, z); }
    void set(int32_t x, int32_t y, int32_t z, int16_t value) { write(x, y, z, value); }
};
