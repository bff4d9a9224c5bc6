#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// A growing array of plain values in one block. It grows with realloc: a large block is
// moved by the system's page tables rather than copied, and room not yet written takes
// no memory, so a long track's side tables cost what they hold.
template <typename T>
class track_array
{
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");

public:
    track_array() = default;
    track_array(const track_array&) = delete;
    track_array& operator=(const track_array&) = delete;
    track_array(track_array&& other) noexcept : items(other.items), count(other.count), room(other.room)
    {
        other.items = nullptr;
        other.count = other.room = 0;
    }
    track_array& operator=(track_array&& other) noexcept
    {
        if (this != &other) {
            std::free(items);
            items = other.items;
            count = other.count;
            room = other.room;
            other.items = nullptr;
            other.count = other.room = 0;
        }
        return *this;
    }
    ~track_array() { std::free(items); }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    void clear()
    {
        std::free(items);
        items = nullptr;
        count = room = 0;
    }
    void reserve(size_t n)
    {
        if (n <= room)
            return;
        void* block = std::realloc(items, n * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        items = static_cast<T*>(block);
        room = n;
    }
    void push_back(const T& v)
    {
        if (count == room)
            reserve(room + room / 2 + 16);
        items[count++] = v;
    }
    // Drops the values from n on.
    void truncate(size_t n)
    {
        if (n < count)
            count = n;
    }
    T& operator[](size_t i) { return items[i]; }
    const T& operator[](size_t i) const { return items[i]; }
    T* data() { return items; }
    const T* data() const { return items; }

private:
    T* items = nullptr;
    size_t count = 0;
    size_t room = 0;
};
