// link_members.h - a link table's members as a tuple of references, so that
// a bench can put a wrapper in each installed member without naming it.
// Every link table is a plain struct of function pointers.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

// Turns a reference to a struct into a std::tuple of references to its members, in the order they
// are declared. The number of members comes from the size of the type alone, while compiling; it
// picks the one branch whose structured binding has that many names, and std::tie gathers them. No
// pointer is copied or called on the way, so writing through the tuple changes the caller's own
// table, and a null member is simply passed on as null. The tuple must not outlive the table.
template <typename LINK> constexpr size_t link_member_count()
{
    // The division below counts members only if each of them takes exactly one pointer's room. An
    // empty struct, of size 1, fails the remainder test, and a struct with a member such as
    // std::string fails the copy test.
    static_assert(std::is_trivially_copyable_v<LINK> && sizeof(LINK) % sizeof(void (*)()) == 0,
                  "a link table holds function pointers only");
    // With 8-byte pointers a table of 96 bytes has 12 members. If the size gives another number
    // than the struct really has, say because two 4-byte members share one slot, the structured
    // binding chosen by it has the wrong number of names and does not compile.
    return sizeof(LINK) / sizeof(void (*)());
}

// A table of more members than this fails here, loudly: add a case.
template <typename LINK> auto link_members(LINK &table)
{
    // Has to be a constant, since the branches are chosen by it while compiling; only the type of
    // the table matters for it, not what the table holds.
    constexpr size_t N = link_member_count<LINK>();
    // Without the upper limit a table of 33 would match no branch, and the function would return
    // void, leaving the caller with an obscure error about the tuple.
    static_assert(N >= 1 && N <= 32, "link_members knows tables of 1 to 32 members");
    // The branches not taken are dropped for the given table. With a plain if they would all be
    // compiled, and both the bindings with the wrong number of names and the differing return
    // types would be errors.
    if constexpr (N == 1) {
        // The & makes m0 a name for the member in the caller's table. Without it the names would
        // belong to a local copy, and the tuple would refer to storage that is gone on return.
        auto &[m0] = table;
        // std::make_tuple would copy the pointer here, and a wrapper assigned to the result would
        // never reach the table.
        return std::tie(m0);
    } else if constexpr (N == 2) {
        // A structured binding needs exactly one name for each member, hence a branch for each
        // count.
        auto &[m0, m1] = table;
        // Members may have different signatures, so the result is a tuple and not an array.
        // Assigning to std::get<1> of it replaces the table's second pointer.
        return std::tie(m0, m1);
    } else if constexpr (N == 3) {
        auto &[m0, m1, m2] = table;
        return std::tie(m0, m1, m2);
    } else if constexpr (N == 4) {
        auto &[m0, m1, m2, m3] = table;
        return std::tie(m0, m1, m2, m3);
    } else if constexpr (N == 5) {
        auto &[m0, m1, m2, m3, m4] = table;
        return std::tie(m0, m1, m2, m3, m4);
    } else if constexpr (N == 6) {
        auto &[m0, m1, m2, m3, m4, m5] = table;
        return std::tie(m0, m1, m2, m3, m4, m5);
    } else if constexpr (N == 7) {
        auto &[m0, m1, m2, m3, m4, m5, m6] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6);
    } else if constexpr (N == 8) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7);
    } else if constexpr (N == 9) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8);
    } else if constexpr (N == 10) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9);
    } else if constexpr (N == 11) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10);
    } else if constexpr (N == 12) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11);
    } else if constexpr (N == 13) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12);
    } else if constexpr (N == 14) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13);
    } else if constexpr (N == 15) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14);
    } else if constexpr (N == 16) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15);
    } else if constexpr (N == 17) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16);
    } else if constexpr (N == 18) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17);
    } else if constexpr (N == 19) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18);
    } else if constexpr (N == 20) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19);
    } else if constexpr (N == 21) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20);
    } else if constexpr (N == 22) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21] = table;
        // The language checks the number of names in the binding but not this list: a name left
        // out or swapped here could still compile, and a member would go unwrapped or appear under
        // another's index.
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21);
    } else if constexpr (N == 23) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22);
    } else if constexpr (N == 24) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23);
    } else if constexpr (N == 25) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24);
    } else if constexpr (N == 26) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25);
    } else if constexpr (N == 27) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25, m26] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25, m26);
    } else if constexpr (N == 28) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25, m26, m27] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25, m26, m27);
    } else if constexpr (N == 29) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25, m26, m27, m28] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25, m26, m27, m28);
    } else if constexpr (N == 30) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25, m26, m27, m28, m29] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25, m26, m27, m28, m29);
    } else if constexpr (N == 31) {
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25, m26, m27, m28, m29, m30] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25, m26, m27, m28, m29, m30);
    } else if constexpr (N == 32) {
        // The largest table taken, 256 bytes with 8-byte pointers. A 33rd member needs a branch
        // after this one, with m32 in both of its lists, and the limit in the assertion raised
        // with it.
        auto &[m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22, m23, m24, m25, m26, m27, m28, m29, m30, m31] = table;
        return std::tie(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                        m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31);
    }
}
