// quick_deflate.cpp - zlib's quick levels' deflate stream made without its
// hash slides: the same window, matches, blocks and Huffman codes.
#include "platform/quick_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace quick_deflate_stream {
namespace {

constexpr int HASH_BITS = 15;   // memory level 8 + 7
constexpr uint32_t HASH_SIZE = 1u << HASH_BITS;
constexpr uint32_t HASH_MASK = HASH_SIZE - 1;
constexpr int HASH_SHIFT = (HASH_BITS + 2) / 3;
constexpr uint32_t MIN_MATCH = 3;
constexpr uint32_t MAX_MATCH = 258;
constexpr uint32_t MIN_LOOKAHEAD = MAX_MATCH + MIN_MATCH + 1;
constexpr uint32_t WIN_INIT = MAX_MATCH;
constexpr size_t LIT_BUFSIZE = size_t{1} << (8 + 6);
constexpr size_t SYM_END = (LIT_BUFSIZE - 1) * 3;
static_assert(SYM_END + 1 <= LIT_BUFSIZE * 3, "a symbol's four-byte store fits after the last symbol's place");
// zlib's quick levels, 1 to 3: the longest match whose strings are all
// hashed, the length that ends a search and the most tries down a chain.
struct LEVEL_SETTINGS {
    uint32_t max_insert, nice;
    unsigned chain;
};
constexpr LEVEL_SETTINGS LEVELS[QUICK_DEFLATE::LAST_LEVEL + 1] = {{0, 0, 0}, {4, 8, 4}, {5, 16, 8}, {6, 32, 32}};
// Room past the window for reading eight bytes at a time at its end.
constexpr size_t WINDOW_SLACK = 16;

constexpr int LENGTH_CODES = 29;
constexpr int LITERALS = 256;
constexpr int END_BLOCK = 256;
constexpr int L_CODES = LITERALS + 1 + LENGTH_CODES;
constexpr int D_CODES = 30;
constexpr int BL_CODES = 19;
constexpr int HEAP_SIZE = 2 * L_CODES + 1;
constexpr int MAX_BITS = 15;
constexpr int MAX_BL_BITS = 7;
constexpr int REP_3_6 = 16, REPZ_3_10 = 17, REPZ_11_138 = 18;
constexpr unsigned STORED_BLOCK = 0, STATIC_TREES = 1, DYN_TREES = 2;

constexpr int EXTRA_LBITS[LENGTH_CODES] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int EXTRA_DBITS[D_CODES] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int EXTRA_BLBITS[BL_CODES] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
constexpr uint8_t BL_ORDER[BL_CODES] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Each byte with its bits in the other order.
constexpr std::array<uint8_t, 256> REVERSED_BYTES = [] {
    std::array<uint8_t, 256> reversed{};
    for (unsigned byte = 0; byte < 256; ++byte)
        for (int bit = 0; bit < 8; ++bit)
            if (byte & (1u << bit))
                reversed[byte] = static_cast<uint8_t>(reversed[byte] | 1u << (7 - bit));
    return reversed;
}();

// The length low bits of code in the other order (length at most 16).
unsigned bit_reversed(unsigned code, int length)
{
    const unsigned sixteen = static_cast<unsigned>(REVERSED_BYTES[code & 0xFF]) << 8 | REVERSED_BYTES[(code >> 8) & 0xFF];
    return sixteen >> (16 - length);
}

// A tree's fields as zlib's trees hold them, each in its own array.
struct TREE_NODES {
    std::array<uint16_t, HEAP_SIZE + 1> freq{}, code{}, len{}, dad{};
};

struct CODE_TABLES {
    uint8_t length_code[MAX_MATCH - MIN_MATCH + 1];
    uint8_t dist_code[512];
    int base_length[LENGTH_CODES];
    int base_dist[D_CODES];
    uint16_t static_ltree_code[L_CODES + 2], static_ltree_len[L_CODES + 2];
    uint16_t static_dtree_code[D_CODES], static_dtree_len[D_CODES];

    CODE_TABLES()
    {
        int length = 0, code = 0;
        for (code = 0; code < LENGTH_CODES - 1; ++code) {
            base_length[code] = length;
            for (int n = 0; n < (1 << EXTRA_LBITS[code]); ++n)
                length_code[length++] = static_cast<uint8_t>(code);
        }
        // Length 258 has a code of its own: the one 255 was given above.
        length_code[length - 1] = static_cast<uint8_t>(code);
        base_length[LENGTH_CODES - 1] = 0;
        int dist = 0;
        for (code = 0; code < 16; ++code) {
            base_dist[code] = dist;
            for (int n = 0; n < (1 << EXTRA_DBITS[code]); ++n)
                dist_code[dist++] = static_cast<uint8_t>(code);
        }
        dist >>= 7;
        for (; code < D_CODES; ++code) {
            base_dist[code] = dist << 7;
            for (int n = 0; n < (1 << (EXTRA_DBITS[code] - 7)); ++n)
                dist_code[256 + dist++] = static_cast<uint8_t>(code);
        }
        uint16_t bl_count[MAX_BITS + 1] = {};
        for (int n = 0; n <= L_CODES + 1; ++n) {
            static_ltree_len[n] = n <= 143 ? 8 : n <= 255 ? 9 : n <= 279 ? 7 : 8;
            ++bl_count[static_ltree_len[n]];
        }
        uint16_t next_code[MAX_BITS + 1] = {};
        unsigned next = 0;
        for (int bits = 1; bits <= MAX_BITS; ++bits) {
            next = (next + bl_count[bits - 1]) << 1;
            next_code[bits] = static_cast<uint16_t>(next);
        }
        for (int n = 0; n <= L_CODES + 1; ++n)
            static_ltree_code[n] =
                static_cast<uint16_t>(bit_reversed(next_code[static_ltree_len[n]]++, static_ltree_len[n]));
        for (int n = 0; n < D_CODES; ++n) {
            static_dtree_len[n] = 5;
            static_dtree_code[n] = static_cast<uint16_t>(bit_reversed(static_cast<unsigned>(n), 5));
        }
    }

    int d_code(unsigned dist) const { return dist < 256 ? dist_code[dist] : dist_code[256 + (dist >> 7)]; }
};

const CODE_TABLES &code_tables()
{
    static const CODE_TABLES tables;
    return tables;
}

// What zlib's tree descriptor names of the static tree it goes with.
struct TREE_KIND {
    const uint16_t *static_len;   // null for the bit-length tree
    const int *extra_bits;
    int extra_base, elems, max_length;
};

constexpr uint32_t WIDEST_WINDOW = 1u << QUICK_DEFLATE::LAST_WINDOW_BITS;
// Places of one stream begin past the last one's, so that its entries read
// as none, until they would pass this; then the heads are cleared.
constexpr uint32_t LAST_FIRST_PLACE = 1u << 31;

// One stream's work, kept for the thread's next stream: its tables are
// not cleared again (zlib clears its heads for every stream).
struct STREAM {
    const CODE_TABLES &tables = code_tables();
    uint32_t wsize = 0, wmask = 0, window_size = 0, max_dist = 0;
    LEVEL_SETTINGS settings{};
    // Bytes read past zlib's reads are read here too, never used: zeroed
    // once, then left from stream to stream.
    std::unique_ptr<uint8_t[]> window = std::make_unique<uint8_t[]>(2 * WIDEST_WINDOW + WINDOW_SLACK);
    // Hash heads and chains by place (0: none); an entry at or before base
    // is one zlib's slides have cleared, or of an earlier stream. The
    // chains are read only where this stream wrote them, as zlib's are.
    std::unique_ptr<uint32_t[]> head = std::make_unique<uint32_t[]>(HASH_SIZE);
    std::unique_ptr<uint32_t[]> prev = std::make_unique_for_overwrite<uint32_t[]>(WIDEST_WINDOW);
    uint32_t base = 0;   // the place of window[0]
    uint32_t next_base = 0;   // the next stream's first place
    const uint8_t *next_in = nullptr;
    size_t avail_in = 0;
    uint32_t strstart = 0, lookahead = 0, insert = 0, match_start = 0, match_length = MIN_MATCH - 1;
    long block_start = 0;
    uint32_t ins_h = 0;
    uint32_t high_water = 0;
    std::unique_ptr<uint8_t[]> sym_buf = std::make_unique_for_overwrite<uint8_t[]>(LIT_BUFSIZE * 3);
    size_t sym_next = 0;
    TREE_NODES ltree, dtree, bltree;
    int l_max_code = 0, d_max_code = 0, bl_max_code = 0;
    // The heap's nodes as heap keys, from 1 to heap_len; the nodes taken
    // off it, as zlib keeps them past the heap, from heap_max on.
    std::array<uint64_t, 2 * L_CODES + 1> keys{};
    std::array<int, 2 * L_CODES + 1> heap{};
    int heap_len = 0, heap_max = 0;
    std::array<uint16_t, MAX_BITS + 1> bl_count{};
    unsigned long opt_len = 0, static_len = 0;
    uint64_t bit_buffer = 0;
    int bit_count = 0;
    std::vector<uint8_t> out;   // the stream's bytes, written of them; kept at its size
    size_t written = 0;

    void start(int level, int window_bits)
    {
        wsize = 1u << window_bits;
        wmask = wsize - 1;
        window_size = 2 * wsize;
        max_dist = wsize - MIN_LOOKAHEAD;
        settings = LEVELS[level];
        if (next_base > LAST_FIRST_PLACE) {
            std::fill(head.get(), head.get() + HASH_SIZE, 0u);
            next_base = 0;
        }
        base = next_base;
        next_in = nullptr;
        avail_in = 0;
        strstart = lookahead = insert = match_start = 0;
        match_length = MIN_MATCH - 1;
        block_start = 0;
        ins_h = high_water = 0;
        bit_buffer = 0;
        bit_count = 0;
        written = 0;
        init_block();
    }

    // After the stream: the next one's places begin past every place of
    // this one, on a window's boundary.
    void end()
    {
        const uint64_t next = (uint64_t{base} + window_size + WIDEST_WINDOW) & ~uint64_t{WIDEST_WINDOW - 1};
        next_base = next > LAST_FIRST_PLACE ? LAST_FIRST_PLACE + 1 : static_cast<uint32_t>(next);
    }

    // ---- the bits

    // Bits go out least significant first, four bytes at a time.
    void send_bits(unsigned value, int length)
    {
        bit_buffer |= static_cast<uint64_t>(value) << bit_count;
        bit_count += length;
        if (bit_count >= 32) {
            put_bytes(static_cast<uint32_t>(bit_buffer), 4);
            bit_buffer >>= 32;
            bit_count -= 32;
        }
    }
    void put_bytes(uint32_t value, int count)
    {
        if (written + 8 > out.size())
            out.resize(std::max<size_t>(2 * out.size(), 1 << 16));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out.data() + written, &value, 4);
            written += static_cast<size_t>(count);
            return;
        }
        for (int i = 0; i < count; ++i)
            out[written++] = static_cast<uint8_t>(value >> (8 * i));
    }
    // The four bytes of value at at, least significant first.
    static void store_word(uint8_t *at, uint32_t value)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, 4);
        } else {
            for (int i = 0; i < 4; ++i)
                at[i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }
    void bit_windup()
    {
        while (bit_count > 0) {
            put_bytes(static_cast<uint32_t>(bit_buffer), 1);
            bit_buffer >>= 8;
            bit_count -= 8;
        }
        bit_buffer = 0;
        bit_count = 0;
    }
    void send_code(int c, const TREE_NODES &tree) { send_bits(tree.code[static_cast<size_t>(c)], tree.len[static_cast<size_t>(c)]); }

    // ---- the trees

    void init_block()
    {
        for (int n = 0; n < L_CODES; ++n)
            ltree.freq[static_cast<size_t>(n)] = 0;
        for (int n = 0; n < D_CODES; ++n)
            dtree.freq[static_cast<size_t>(n)] = 0;
        for (int n = 0; n < BL_CODES; ++n)
            bltree.freq[static_cast<size_t>(n)] = 0;
        ltree.freq[END_BLOCK] = 1;
        opt_len = static_len = 0;
        sym_next = 0;
    }

    // A node in the heap: its frequency, then its depth, then the node. zlib
    // takes n before m when n's frequency is less, or equal with a depth no
    // greater: the key without its node, compared with <=.
    static uint64_t heap_key(unsigned freq, unsigned depth, int node)
    {
        return static_cast<uint64_t>(freq) << 24 | depth << 16 | static_cast<unsigned>(node);
    }
    static constexpr uint64_t PAST_HEAP = ~uint64_t{0};
    static int node_of(uint64_t key) { return static_cast<int>(key & 0xFFFF); }
    static unsigned freq_of(uint64_t key) { return static_cast<unsigned>(key >> 24); }
    static unsigned depth_of(uint64_t key) { return static_cast<unsigned>(key >> 16) & 0xFF; }

    // a's order no greater than b's: a's order bits alone, which are a
    // multiple of the node's range, against the whole of b.
    static bool order_no_greater(uint64_t a, uint64_t b) { return (a & ~uint64_t{0xFFFF}) <= b; }

    // The key past the heap's last is kept the greatest there is, so that a
    // last child without a sibling is never passed over for it.
    void down_heap(int k)
    {
        const uint64_t v = keys[static_cast<size_t>(k)];
        int j = k << 1;
        while (j <= heap_len) {
            uint64_t child = keys[static_cast<size_t>(j)];
            if (const uint64_t sibling = keys[static_cast<size_t>(j) + 1]; order_no_greater(sibling, child)) {
                child = sibling;
                ++j;
            }
            if (order_no_greater(v, child))
                break;
            keys[static_cast<size_t>(k)] = child;
            k = j;
            j <<= 1;
        }
        keys[static_cast<size_t>(k)] = v;
    }

    void bit_lengths(TREE_NODES &tree, int max_code, const TREE_KIND &kind)
    {
        for (int bits = 0; bits <= MAX_BITS; ++bits)
            bl_count[static_cast<size_t>(bits)] = 0;
        tree.len[static_cast<size_t>(heap[static_cast<size_t>(heap_max)])] = 0;
        int overflow = 0;
        int h = heap_max + 1;
        for (; h < HEAP_SIZE; ++h) {
            const int n = heap[static_cast<size_t>(h)];
            int bits = tree.len[tree.dad[static_cast<size_t>(n)]] + 1;
            if (bits > kind.max_length) {
                bits = kind.max_length;
                ++overflow;
            }
            tree.len[static_cast<size_t>(n)] = static_cast<uint16_t>(bits);
            if (n > max_code)
                continue;
            ++bl_count[static_cast<size_t>(bits)];
            const int xbits = n >= kind.extra_base ? kind.extra_bits[n - kind.extra_base] : 0;
            const unsigned long f = tree.freq[static_cast<size_t>(n)];
            opt_len += f * static_cast<unsigned>(bits + xbits);
            if (kind.static_len)
                static_len += f * static_cast<unsigned>(kind.static_len[n] + xbits);
        }
        if (overflow == 0)
            return;
        do {
            int bits = kind.max_length - 1;
            while (bl_count[static_cast<size_t>(bits)] == 0)
                --bits;
            --bl_count[static_cast<size_t>(bits)];
            bl_count[static_cast<size_t>(bits + 1)] = static_cast<uint16_t>(bl_count[static_cast<size_t>(bits + 1)] + 2);
            --bl_count[static_cast<size_t>(kind.max_length)];
            overflow -= 2;
        } while (overflow > 0);
        for (int bits = kind.max_length; bits != 0; --bits) {
            int n = bl_count[static_cast<size_t>(bits)];
            while (n != 0) {
                const int m = heap[static_cast<size_t>(--h)];
                if (m > max_code)
                    continue;
                if (tree.len[static_cast<size_t>(m)] != static_cast<unsigned>(bits)) {
                    opt_len += (static_cast<unsigned long>(bits) - tree.len[static_cast<size_t>(m)])
                             * tree.freq[static_cast<size_t>(m)];
                    tree.len[static_cast<size_t>(m)] = static_cast<uint16_t>(bits);
                }
                --n;
            }
        }
    }

    void make_codes(TREE_NODES &tree, int max_code)
    {
        uint16_t next_code[MAX_BITS + 1] = {};
        unsigned code = 0;
        for (int bits = 1; bits <= MAX_BITS; ++bits) {
            code = (code + bl_count[static_cast<size_t>(bits - 1)]) << 1;
            next_code[bits] = static_cast<uint16_t>(code);
        }
        for (int n = 0; n <= max_code; ++n) {
            const int length = tree.len[static_cast<size_t>(n)];
            if (length != 0)
                tree.code[static_cast<size_t>(n)] =
                    static_cast<uint16_t>(bit_reversed(next_code[length]++, length));
        }
    }

    // zlib's build_tree: the heap, its ties broken by depth, the lengths
    // held to the kind's most and the codes; the tree's largest code.
    int build_tree(TREE_NODES &tree, const TREE_KIND &kind)
    {
        heap_len = 0;
        heap_max = HEAP_SIZE;
        int max_code = -1;
        for (int n = 0; n < kind.elems; ++n) {
            if (tree.freq[static_cast<size_t>(n)] != 0) {
                keys[static_cast<size_t>(++heap_len)] = heap_key(tree.freq[static_cast<size_t>(n)], 0, n);
                max_code = n;
            } else {
                tree.len[static_cast<size_t>(n)] = 0;
            }
        }
        while (heap_len < 2) {
            const int node = max_code < 2 ? ++max_code : 0;
            keys[static_cast<size_t>(++heap_len)] = heap_key(1, 0, node);
            tree.freq[static_cast<size_t>(node)] = 1;
            --opt_len;
            if (kind.static_len)
                static_len -= kind.static_len[node];
        }
        keys[static_cast<size_t>(heap_len) + 1] = PAST_HEAP;
        for (int n = heap_len / 2; n >= 1; --n)
            down_heap(n);
        int node = kind.elems;
        do {
            const uint64_t n = keys[1];
            keys[1] = keys[static_cast<size_t>(heap_len)];
            keys[static_cast<size_t>(heap_len--)] = PAST_HEAP;
            down_heap(1);
            const uint64_t m = keys[1];
            heap[static_cast<size_t>(--heap_max)] = node_of(n);
            heap[static_cast<size_t>(--heap_max)] = node_of(m);
            tree.dad[static_cast<size_t>(node_of(n))] = tree.dad[static_cast<size_t>(node_of(m))] =
                static_cast<uint16_t>(node);
            keys[1] = heap_key(static_cast<uint16_t>(freq_of(n) + freq_of(m)),
                               static_cast<uint8_t>(std::max(depth_of(n), depth_of(m)) + 1), node++);
            down_heap(1);
        } while (heap_len >= 2);
        heap[static_cast<size_t>(--heap_max)] = node_of(keys[1]);
        bit_lengths(tree, max_code, kind);
        make_codes(tree, max_code);
        return max_code;
    }

    // The run lengths of a tree's code lengths counted into the bit-length
    // tree (send false) or sent with its codes (send true).
    void walk_lengths(TREE_NODES &tree, int max_code, bool send)
    {
        int prevlen = -1, nextlen = tree.len[0], count = 0, max_count = 7, min_count = 4;
        if (nextlen == 0) {
            max_count = 138;
            min_count = 3;
        }
        if (!send)
            tree.len[static_cast<size_t>(max_code + 1)] = 0xFFFF;   // guard
        for (int n = 0; n <= max_code; ++n) {
            const int curlen = nextlen;
            nextlen = tree.len[static_cast<size_t>(n + 1)];
            if (++count < max_count && curlen == nextlen)
                continue;
            if (count < min_count) {
                if (send) {
                    do
                        send_code(curlen, bltree);
                    while (--count != 0);
                } else {
                    bltree.freq[static_cast<size_t>(curlen)] = static_cast<uint16_t>(bltree.freq[static_cast<size_t>(curlen)] + count);
                }
            } else if (curlen != 0) {
                if (curlen != prevlen) {
                    if (send) {
                        send_code(curlen, bltree);
                        --count;
                    } else {
                        ++bltree.freq[static_cast<size_t>(curlen)];
                    }
                }
                if (send) {
                    send_code(REP_3_6, bltree);
                    send_bits(static_cast<unsigned>(count - 3), 2);
                } else {
                    ++bltree.freq[REP_3_6];
                }
            } else if (count <= 10) {
                if (send) {
                    send_code(REPZ_3_10, bltree);
                    send_bits(static_cast<unsigned>(count - 3), 3);
                } else {
                    ++bltree.freq[REPZ_3_10];
                }
            } else {
                if (send) {
                    send_code(REPZ_11_138, bltree);
                    send_bits(static_cast<unsigned>(count - 11), 7);
                } else {
                    ++bltree.freq[REPZ_11_138];
                }
            }
            count = 0;
            prevlen = curlen;
            if (nextlen == 0) {
                max_count = 138;
                min_count = 3;
            } else if (curlen == nextlen) {
                max_count = 6;
                min_count = 3;
            } else {
                max_count = 7;
                min_count = 4;
            }
        }
    }

    void compress_block(const uint16_t *lcode, const uint16_t *llen, const uint16_t *dcode, const uint16_t *dlen)
    {
        // Each match length's code and extra bits, sent as one value (at
        // most 20 bits), as is a distance's code with its extra bits (28).
        std::array<uint32_t, MAX_MATCH - MIN_MATCH + 1> length_bits;
        std::array<uint8_t, MAX_MATCH - MIN_MATCH + 1> length_size;
        for (size_t lc = 0; lc < length_bits.size(); ++lc) {
            const int code = tables.length_code[lc];
            const int symbol = code + LITERALS + 1;
            // Length 258's code has no extra bits (its base is 0).
            const uint32_t extra
                = EXTRA_LBITS[code] != 0 ? static_cast<uint32_t>(static_cast<int>(lc) - tables.base_length[code]) : 0;
            // A symbol the block never sends may hold no code length (its
            // tree entry keeps what building the tree left): never sent, its
            // value is not made.
            if (llen[symbol] > MAX_BITS) {
                length_bits[lc] = 0;
                length_size[lc] = 0;
                continue;
            }
            length_bits[lc] = lcode[symbol] | extra << llen[symbol];
            length_size[lc] = static_cast<uint8_t>(llen[symbol] + EXTRA_LBITS[code]);
        }
        // A symbol sends at most 48 bits: room for all of them is made
        // first, and the bits are held in locals, which the stores of the
        // bytes would otherwise make the compiler read again each time.
        const size_t symbols = sym_next / 3;
        if (written + 6 * symbols + 16 > out.size())
            out.resize(std::max(written + 6 * symbols + 16, 2 * out.size()));
        uint64_t bits = bit_buffer;
        int count = bit_count;
        uint8_t *at = out.data() + written;
        const auto send = [&](uint32_t value, int length) {
            bits |= static_cast<uint64_t>(value) << count;
            count += length;
            if (count >= 32) {
                store_word(at, static_cast<uint32_t>(bits));
                at += 4;
                bits >>= 32;
                count -= 32;
            }
        };
        const uint8_t *symbol = sym_buf.get();
        for (const uint8_t *end = symbol + sym_next; symbol != end; symbol += 3) {
            unsigned dist = symbol[0] | static_cast<unsigned>(symbol[1]) << 8;
            const int lc = symbol[2];
            if (dist == 0) {
                send(lcode[lc], llen[lc]);
                continue;
            }
            send(length_bits[static_cast<size_t>(lc)], length_size[static_cast<size_t>(lc)]);
            --dist;
            const int code = tables.d_code(dist);
            send(dcode[code] | (dist - static_cast<unsigned>(tables.base_dist[code])) << dlen[code],
                 dlen[code] + EXTRA_DBITS[code]);
        }
        bit_buffer = bits;
        bit_count = count;
        written = static_cast<size_t>(at - out.data());
        send_bits(lcode[END_BLOCK], llen[END_BLOCK]);
    }

    void flush_block(bool last)
    {
        const uint8_t *stored = block_start >= 0 ? window.get() + block_start : nullptr;
        const unsigned long stored_len = static_cast<unsigned long>(static_cast<long>(strstart) - block_start);
        const TREE_KIND l_kind{tables.static_ltree_len, EXTRA_LBITS, LITERALS + 1, L_CODES, MAX_BITS};
        const TREE_KIND d_kind{tables.static_dtree_len, EXTRA_DBITS, 0, D_CODES, MAX_BITS};
        const TREE_KIND bl_kind{nullptr, EXTRA_BLBITS, 0, BL_CODES, MAX_BL_BITS};
        l_max_code = build_tree(ltree, l_kind);
        d_max_code = build_tree(dtree, d_kind);
        walk_lengths(ltree, l_max_code, false);
        walk_lengths(dtree, d_max_code, false);
        bl_max_code = build_tree(bltree, bl_kind);
        int max_blindex = BL_CODES - 1;
        for (; max_blindex >= 3; --max_blindex)
            if (bltree.len[BL_ORDER[max_blindex]] != 0)
                break;
        opt_len += 3 * (static_cast<unsigned long>(max_blindex) + 1) + 5 + 5 + 4;
        unsigned long opt_lenb = (opt_len + 3 + 7) >> 3;
        const unsigned long static_lenb = (static_len + 3 + 7) >> 3;
        if (static_lenb <= opt_lenb)
            opt_lenb = static_lenb;
        if (stored_len + 4 <= opt_lenb && stored) {
            send_bits((STORED_BLOCK << 1) + (last ? 1 : 0), 3);
            bit_windup();
            put_bytes(static_cast<uint32_t>((stored_len & 0xFFFF) | (~stored_len & 0xFFFF) << 16), 4);
            if (written + stored_len > out.size())
                out.resize(written + stored_len);
            std::memcpy(out.data() + written, stored, stored_len);
            written += stored_len;
        } else if (static_lenb == opt_lenb) {
            send_bits((STATIC_TREES << 1) + (last ? 1 : 0), 3);
            compress_block(tables.static_ltree_code, tables.static_ltree_len, tables.static_dtree_code,
                           tables.static_dtree_len);
        } else {
            send_bits((DYN_TREES << 1) + (last ? 1 : 0), 3);
            const int lcodes = l_max_code + 1, dcodes = d_max_code + 1, blcodes = max_blindex + 1;
            send_bits(static_cast<unsigned>(lcodes - 257), 5);
            send_bits(static_cast<unsigned>(dcodes - 1), 5);
            send_bits(static_cast<unsigned>(blcodes - 4), 4);
            for (int rank = 0; rank < blcodes; ++rank)
                send_bits(bltree.len[BL_ORDER[rank]], 3);
            walk_lengths(ltree, lcodes - 1, true);
            walk_lengths(dtree, dcodes - 1, true);
            compress_block(ltree.code.data(), ltree.len.data(), dtree.code.data(), dtree.len.data());
        }
        init_block();
        if (last)
            bit_windup();
        block_start = static_cast<long>(strstart);
    }

    // ---- the matching

    static uint32_t next_hash(uint32_t hash, uint8_t c) { return ((hash << HASH_SHIFT) ^ c) & HASH_MASK; }
    void update_hash(uint8_t c) { ins_h = next_hash(ins_h, c); }

    void fill_window()
    {
        do {
            uint32_t more = window_size - lookahead - strstart;
            if (strstart >= wsize + max_dist) {
                std::memcpy(window.get(), window.get() + wsize, wsize - more);
                match_start -= wsize;
                strstart -= wsize;
                block_start -= static_cast<long>(wsize);
                if (insert > strstart)
                    insert = strstart;
                base += wsize;   // what zlib's slide of every entry comes to
                more += wsize;
            }
            if (avail_in == 0)
                break;
            const uint32_t n = static_cast<uint32_t>(std::min<size_t>(avail_in, more));
            std::memcpy(window.get() + strstart + lookahead, next_in, n);
            next_in += n;
            avail_in -= n;
            lookahead += n;
            if (lookahead + insert >= MIN_MATCH) {
                uint32_t str = strstart - insert;
                ins_h = window[str];
                update_hash(window[str + 1]);
                while (insert) {
                    update_hash(window[str + MIN_MATCH - 1]);
                    prev[str & wmask] = head[ins_h];
                    head[ins_h] = str + base;
                    ++str;
                    --insert;
                    if (lookahead + insert < MIN_MATCH)
                        break;
                }
            }
        } while (lookahead < MIN_LOOKAHEAD && avail_in != 0);
        if (high_water < window_size) {
            const uint32_t current = strstart + lookahead;
            if (high_water < current) {
                const uint32_t init = std::min(window_size - current, WIN_INIT);
                std::memset(window.get() + current, 0, init);
                high_water = current + init;
            } else if (high_water < current + WIN_INIT) {
                const uint32_t init = std::min(current + WIN_INIT - high_water, window_size - high_water);
                std::memset(window.get() + high_water, 0, init);
                high_water += init;
            }
        }
    }

    // The bytes scan and match share from offset 3 on, up to 255 of them.
    static uint32_t shared_from_third(const uint8_t *scan, const uint8_t *match)
    {
        uint32_t length = 3;
        while (length < MAX_MATCH) {
            uint64_t a, b;
            std::memcpy(&a, scan + length, 8);
            std::memcpy(&b, match + length, 8);
            const uint64_t differ = a ^ b;
            if (differ != 0)
                return std::min(MAX_MATCH, length + static_cast<uint32_t>(__builtin_ctzll(differ) >> 3));
            length += 8;
        }
        return MAX_MATCH;
    }

    static uint16_t byte_pair(const uint8_t *bytes)
    {
        uint16_t pair;
        std::memcpy(&pair, bytes, sizeof pair);
        return pair;
    }

    // zlib's longest_match at a quick level, at scan_at with ahead bytes
    // of lookahead: the third bytes are taken as equal, as the hash makes
    // them.
    uint32_t longest_match(uint32_t cur_match, uint32_t scan_at, uint32_t ahead)
    {
        unsigned chain_length = settings.chain;
        const uint8_t *scan = window.get() + scan_at;
        uint32_t best_len = MIN_MATCH - 1;
        const uint32_t nice_match = std::min(settings.nice, ahead);
        const uint32_t limit = scan_at > max_dist ? scan_at - max_dist : 0;
        // zlib's limit as a place: one cleared (at or before base) lies at or
        // before it too.
        const uint32_t last_place = base + limit;
        // The two bytes that end the best match so far and the first two,
        // each pair tested at once.
        const uint16_t scan_start = byte_pair(scan);
        uint16_t scan_end = byte_pair(scan + best_len - 1);
        uint32_t next = 0;
        do {
            const uint8_t *match = window.get() + cur_match;
            if (byte_pair(match + best_len - 1) != scan_end || byte_pair(match) != scan_start)
                continue;
            const uint32_t len = shared_from_third(scan, match);
            if (len > best_len) {
                match_start = cur_match;
                best_len = len;
                if (len >= nice_match)
                    break;
                scan_end = byte_pair(scan + best_len - 1);
            }
        } while ((next = prev[cur_match & wmask]) > last_place && (cur_match = next - base, --chain_length != 0));
        return std::min(best_len, ahead);
    }

    // zlib's deflate_fast, to the input's end (finish) or until more is
    // needed. The places and counts the loop changes are held in locals, put
    // back in the members only around the calls that read them: to the
    // compiler a store to the hash tables or the symbols could be one to a
    // member, which it would then read again after each.
    void run(bool finish)
    {
        const uint8_t *const bytes = window.get();
        uint32_t *const heads = head.get();
        uint32_t *const chains = prev.get();
        uint8_t *const symbols = sym_buf.get();
        const uint32_t mask = wmask, most_distance = max_dist, max_insert = settings.max_insert;
        uint32_t at = 0, ahead = 0, length = 0, hash = 0, first_place = 0;
        size_t symbol_end = 0;
        const auto take = [&] {
            at = strstart;
            ahead = lookahead;
            length = match_length;
            hash = ins_h;
            first_place = base;
            symbol_end = sym_next;
        };
        const auto keep = [&] {
            strstart = at;
            lookahead = ahead;
            match_length = length;
            ins_h = hash;
            sym_next = symbol_end;
        };
        // zlib's INSERT_STRING: the head before, as a window place (0: none).
        const auto insert_string = [&](uint32_t str) {
            hash = next_hash(hash, bytes[str + MIN_MATCH - 1]);
            const uint32_t previous = heads[hash];
            chains[str & mask] = previous;
            heads[hash] = str + first_place;
            return previous > first_place ? previous - first_place : 0;
        };
        const auto tally = [&](unsigned dist, unsigned lc) {
            if constexpr (std::endian::native == std::endian::little) {
                // One store of the symbol's three bytes; its fourth, a spare
                // byte, is the next symbol's first (the buffer has room past
                // the last symbol's).
                const uint32_t symbol = (dist & 0xFFFFu) | lc << 16;
                std::memcpy(symbols + symbol_end, &symbol, sizeof symbol);
                symbol_end += 3;
            } else {
                symbols[symbol_end++] = static_cast<uint8_t>(dist);
                symbols[symbol_end++] = static_cast<uint8_t>(dist >> 8);
                symbols[symbol_end++] = static_cast<uint8_t>(lc);
            }
            if (dist == 0) {
                ++ltree.freq[lc];
            } else {
                ++ltree.freq[static_cast<size_t>(tables.length_code[lc] + LITERALS + 1)];
                ++dtree.freq[static_cast<size_t>(tables.d_code(dist - 1))];
            }
            return symbol_end == SYM_END;
        };
        take();
        for (;;) {
            if (ahead < MIN_LOOKAHEAD) {
                keep();
                fill_window();
                take();
                if (ahead < MIN_LOOKAHEAD && !finish)
                    return;
                if (ahead == 0)
                    break;
            }
            uint32_t hash_head = 0;
            if (ahead >= MIN_MATCH)
                hash_head = insert_string(at);
            if (hash_head != 0 && at - hash_head <= most_distance)
                length = longest_match(hash_head, at, ahead);
            bool full;
            if (length >= MIN_MATCH) {
                full = tally(at - match_start, length - MIN_MATCH);
                ahead -= length;
                if (length <= max_insert && ahead >= MIN_MATCH) {
                    --length;
                    do {
                        ++at;
                        insert_string(at);
                    } while (--length != 0);
                    ++at;
                } else {
                    at += length;
                    length = 0;
                    hash = next_hash(bytes[at], bytes[at + 1]);
                }
            } else {
                full = tally(0, bytes[at]);
                --ahead;
                ++at;
            }
            if (full) {
                keep();
                flush_block(false);
                take();
            }
        }
        keep();
        insert = strstart < MIN_MATCH - 1 ? strstart : MIN_MATCH - 1;
        flush_block(true);
    }
};

} // namespace
} // namespace quick_deflate_stream

struct QUICK_DEFLATE::STATE : quick_deflate_stream::STREAM {
};

namespace {

// The state of the thread's last stream, ready for its next.
thread_local std::unique_ptr<QUICK_DEFLATE::STATE> spare_state;

} // namespace

QUICK_DEFLATE::QUICK_DEFLATE(int level, int window_bits)
    : state(spare_state ? std::move(spare_state) : std::make_unique<STATE>())
{
    state->start(level, window_bits);
}

QUICK_DEFLATE::~QUICK_DEFLATE()
{
    state->end();
    if (!spare_state)
        spare_state = std::move(state);
}

void QUICK_DEFLATE::add(const uint8_t *bytes, size_t size)
{
    if (size == 0)
        return;
    state->next_in = bytes;
    state->avail_in = size;
    state->run(false);
}

void QUICK_DEFLATE::finish()
{
    state->avail_in = 0;
    state->run(true);
}

const uint8_t *QUICK_DEFLATE::data() const
{
    return state->out.data();
}

size_t QUICK_DEFLATE::size() const
{
    return state->written;
}
