// linked_list.cpp - LLIST and PTRLLIST.
#include "platform/linked_list.h"

#include <cstdlib>
#include <cstring>
#include <new>

// Links, walks and frees the nodes behind both list classes. Insertion ends in link_new_node,
// which copies the given bytes into a heap block; PTRLLIST passes the pointer's own bits as those
// bytes, so its overrides decode the block before they return, compare or report it. Single
// removal and clear both call on_remove while the payload is still readable, then free block and
// node. Traversal and insertion share the cursor, so an insert during a walk depends on where the
// walk stands.
LLIST::~LLIST()
{
    clear();
}

void *LLIST::next(LLIST_NODE **node_out)
{
    LLIST_NODE *node = cursor;
    if (node_out)
        *node_out = node;
    if (!node)
        return nullptr;
    cursor = node->next;
    return node->payload;
}

void *LLIST::previous(LLIST_NODE **node_out)
{
    LLIST_NODE *node = cursor;
    if (node_out)
        *node_out = node;
    if (!node)
        return nullptr;
    cursor = node->previous;
    return node->payload;
}

bool LLIST::remove(void *item)
{
    for (LLIST_NODE *node = first; node; node = node->next)
        if (node->payload == item)
            return remove_node(node);
    return false;
}

bool LLIST::insert(const void *item, int32_t size)
{
    return link_new_node(item, size);
}

bool LLIST::link_new_node(const void *item, int32_t size)
{
    if (size < 0)
        return false;
    // A size of 0 still gets one byte, since malloc(0) may return null and would look like a
    // failure.
    void *payload = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
    if (!payload)
        return false;
    if (size > 0 && item)
        std::memcpy(payload, item, static_cast<size_t>(size));
    auto *node = new (std::nothrow) LLIST_NODE;
    if (!node) {
        std::free(payload);
        return false;
    }
    node->payload = payload;
    if (!first) {
        first = last = node;
    } else if (cursor) {
        // With A and C linked and the cursor on C, inserting B gives A, B, C; with a null cursor B
        // would follow C.
        node->next = cursor;
        node->previous = cursor->previous;
        if (cursor->previous)
            cursor->previous->next = node;
        else
            first = node;
        cursor->previous = node;
    } else {
        node->previous = last;
        last->next = node;
        last = node;
    }
    ++count;
    return true;
}

void LLIST::on_remove(LLIST_NODE *node)
{
    if (remove_callback)
        remove_callback(node->payload);
}

bool LLIST::remove_node(LLIST_NODE *node)
{
    if (!node)
        return false;
    if (node->previous)
        node->previous->next = node->next;
    else
        first = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        last = node->previous;
    // A cursor left on the freed node would dangle; null ends the walk and makes the next insert
    // append.
    if (cursor == node)
        cursor = nullptr;
    on_remove(node);
    --count;
    std::free(node->payload);
    delete node;
    return true;
}

void LLIST::clear()
{
    LLIST_NODE *node = first;
    while (node) {
        // Read before the delete, because the node's links die with it.
        LLIST_NODE *following = node->next;
        on_remove(node);
        std::free(node->payload);
        delete node;
        node = following;
    }
    count = 0;
    first = last = cursor = nullptr;
}

PTRLLIST::~PTRLLIST()
{
    // Here, while on_remove still hands out the stored pointers.
    clear();
}

void *PTRLLIST::stored_pointer(const LLIST_NODE *node)
{
    if (!node || !node->payload)
        return nullptr;
    void *pointer = nullptr;
    std::memcpy(&pointer, node->payload, sizeof pointer);
    return pointer;
}

void *PTRLLIST::next(LLIST_NODE **node_out)
{
    // Kept before the base call, which advances the cursor and returns the block's address instead
    // of the pointer inside it.
    LLIST_NODE *node = cursor;
    LLIST::next(node_out);
    return stored_pointer(node);
}

void *PTRLLIST::previous(LLIST_NODE **node_out)
{
    LLIST_NODE *node = cursor;
    LLIST::previous(node_out);
    return stored_pointer(node);
}

bool PTRLLIST::remove(void *item)
{
    // Compares the decoded pointers; the base version would compare block addresses, which callers
    // of this class never see.
    for (LLIST_NODE *node = first; node; node = node->next)
        if (stored_pointer(node) == item)
            return remove_node(node);
    return false;
}

bool PTRLLIST::insert(const void *item, int32_t)
{
    const intptr_t slot = reinterpret_cast<intptr_t>(item);
    return link_new_node(&slot, sizeof slot);
}

void PTRLLIST::on_remove(LLIST_NODE *node)
{
    if (remove_callback && node->payload)
        remove_callback(stored_pointer(node));
}
