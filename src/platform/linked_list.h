// linked_list.h - LLIST, a doubly linked list with a traversal cursor that
// keeps its own copy of each payload, and PTRLLIST, the same list of pointers.
#pragma once

#include <cstdint>

struct LLIST_NODE {
    void *payload = nullptr;   // heap block owned by the node
    LLIST_NODE *next = nullptr;
    LLIST_NODE *previous = nullptr;
};

// Traversal: set cursor to first (or last) and call next (or previous) until
// it gives null. The node handed out through node_out may be removed with
// remove_node meanwhile, since the cursor has already moved past it.
// insert puts the new node just before the cursor, or after the last node
// when the cursor is null; the cursor does not move.
class LLIST {
public:
    using REMOVE_CALLBACK = void (*)(void *payload);

    int32_t count = 0;
    LLIST_NODE *first = nullptr;
    LLIST_NODE *last = nullptr;
    LLIST_NODE *cursor = nullptr;
    REMOVE_CALLBACK remove_callback = nullptr;

    LLIST() = default;
    virtual ~LLIST();
    LLIST(const LLIST &) = delete;
    LLIST &operator=(const LLIST &) = delete;

    void start_at_first() { cursor = first; }
    void start_at_last() { cursor = last; }

    virtual void *next(LLIST_NODE **node_out = nullptr);
    virtual void *previous(LLIST_NODE **node_out = nullptr);
    // Removes the first node whose payload block is item (by identity).
    virtual bool remove(void *item);
    // Links a node holding a copy of size bytes of item.
    virtual bool insert(const void *item, int32_t size);
    virtual void on_remove(LLIST_NODE *node);

    bool remove_node(LLIST_NODE *node);
    void clear();   // the callback stays

protected:
    bool link_new_node(const void *item, int32_t size);
};

// Stores plain pointers, each in a payload block of its own; the pointed-to
// objects are not owned unless remove_callback deletes them.
class PTRLLIST : public LLIST {
public:
    PTRLLIST() = default;
    ~PTRLLIST() override;

    // Give the stored pointer, so a stored null ends a traversal.
    void *next(LLIST_NODE **node_out = nullptr) override;
    void *previous(LLIST_NODE **node_out = nullptr) override;
    // Removes the first node storing item.
    bool remove(void *item) override;
    // Stores item itself; size is ignored.
    bool insert(const void *item, int32_t size) override;
    bool insert(void *pointer) { return insert(pointer, 0); }
    void on_remove(LLIST_NODE *node) override;

    static void *stored_pointer(const LLIST_NODE *node);
};
