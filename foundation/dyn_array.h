// TDynArray: the growable 1-based array template, and the foundation's instances of it.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/rectangles.h" // IntPoint
#include "foundation/vectors.h"    // Point3D, LongPair

// A growable array whose positions count from 1. Operations that can run out of memory
// catch the condition, record error code 8 in the array (never cleared again) and return 0;
// otherwise they return 1. Elements are moved with their move constructor when the storage
// grows. Positions outside the array are refused: At answers a default element, InsertAt and
// RemoveAt return 0 and change nothing.
//
// Growth (SetSize with n above the capacity): the step is the stored growBy, or, when that
// is 0, count / 8 clamped to 4..1024; the new capacity is capacity + step, or n when n is at
// least that. The first allocation is exactly n. Shrinking keeps the storage; only a size of
// 0 releases it.
template <typename T> class TDynArray {
public:
    TDynArray() = default;
    TDynArray(const TDynArray& source) { Assign(source); }
    TDynArray(TDynArray&& source) noexcept { Swap(source); }
    TDynArray& operator=(const TDynArray& source) { return Assign(source); }
    TDynArray& operator=(TDynArray&& source) noexcept {
        if (this != &source) {
            TDynArray taken(std::move(source));
            Swap(taken);
        }
        return *this;
    }
    virtual ~TDynArray() { Release(); }

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    int GrowBy() const { return growBy; }
    int OwnStep() const { return ownStep; }
    int Error() const { return error; } // 0, or 8 once memory ran out

    // Element i, 1 <= i <= Count(). Outside that range: a default element that is not part
    // of the array (writes to it are lost).
    T& At(int i) {
        if (i < 1 || i > count) {
            return OutOfRange();
        }
        return items[i - 1];
    }
    const T& At(int i) const {
        if (i < 1 || i > count) {
            return OutOfRange();
        }
        return items[i - 1];
    }
    // The storage of element 1 (null when the capacity is 0).
    T* Data() { return items; }
    const T* Data() const { return items; }

    // Makes the array hold n >= 0 elements (new ones value-initialised after zero-filling,
    // dropped ones destroyed). growBy other than -1 replaces the stored step first.
    // 1, or 0 with error 8 and the array unchanged when memory runs out; 0 for n < 0.
    int SetSize(int n, int newGrowBy = -1) {
        if (n < 0) {
            return 0;
        }
        try {
            ResizeStorage(n, newGrowBy);
            return 1;
        } catch (const std::bad_alloc&) {
            error = 8;
            return 0;
        }
    }

    // SetSize without the catch: throws std::bad_alloc and leaves error alone (the array is
    // unchanged then). Callers catch it inside their own folder. n < 0 is treated as 0.
    void ResizeStorage(int n, int newGrowBy = -1) {
        n = std::max(n, 0);
        const int step = newGrowBy == -1 ? growBy : newGrowBy;
        if (n == 0) {
            Release();
        } else if (items == nullptr) {
            T* fresh = Allocate(n);
            ConstructDefaults(fresh, 0, n);
            items = fresh;
            count = capacity = n;
        } else if (n <= capacity) {
            if (n > count) {
                ConstructDefaults(items, count, n);
            } else {
                std::destroy(items + n, items + count);
            }
            count = n;
        } else {
            const int newCapacity = GrownCapacity(n, step);
            T* fresh = Allocate(newCapacity);
            try {
                ConstructDefaults(fresh, count, n);
            } catch (...) {
                Deallocate(fresh, newCapacity);
                throw;
            }
            try {
                Relocate(items, items + count, fresh);
            } catch (...) {
                std::destroy(fresh + count, fresh + n);
                Deallocate(fresh, newCapacity);
                throw;
            }
            std::destroy(items, items + count);
            Deallocate(items, capacity);
            items = fresh;
            count = n;
            capacity = newCapacity;
        }
        growBy = step;
    }

    // SetSize(n, useOwnStep ? ownStep : 0); the system resizes with useOwnStep true.
    int SetCount(int n, bool useOwnStep = true) { return SetSize(n, useOwnStep ? ownStep : 0); }

    // Inserts k copies of element so that the first becomes element i (i >= 1). When i lies
    // beyond the end, the elements between the old end and i are new default elements.
    // 1; 0 with error 8 when memory ran out; 0 without change for i < 1 or k < 0.
    int InsertAt(int i, const T& element, int k = 1) {
        if (i < 1 || k < 0) {
            return 0;
        }
        if (k == 0) {
            return 1;
        }
        if (static_cast<long long>(std::max(i - 1, count)) + k > INT_MAX) {
            error = 8;
            return 0;
        }
        try {
            const T value(element); // element may live in this array
            if (i - 1 >= count) {
                ResizeStorage(i - 1 + k);
            } else {
                const int oldCount = count;
                ResizeStorage(count + k);
                std::move_backward(items + i - 1, items + oldCount, items + oldCount + k);
                for (int j = i - 1; j < i - 1 + k; ++j) {
                    items[j] = T();
                }
            }
            for (int j = i - 1; j < i - 1 + k; ++j) {
                items[j] = value;
            }
            return 1;
        } catch (const std::bad_alloc&) {
            error = 8;
            return 0;
        }
    }

    // Removes elements i..i + k - 1 and closes the gap; the storage stays allocated.
    // 1; 0 without change when the range is not inside the array or k < 0.
    int RemoveAt(int i, int k = 1) {
        if (k < 0 || i < 1 || static_cast<long long>(i) - 1 + k > count) {
            return 0;
        }
        if (k == 0) {
            return 1; // nothing to close (and no storage to point into when empty)
        }
        std::move(items + i - 1 + k, items + count, items + i - 1);
        std::destroy(items + count - k, items + count);
        count -= k;
        return 1;
    }

    // Makes this array a copy of source. On running out of memory, error becomes 8 and the
    // previous contents stay. Assigning an array to itself changes nothing.
    TDynArray& Assign(const TDynArray& source) {
        if (&source == this) {
            return *this;
        }
        try {
            if constexpr (std::is_trivially_copyable_v<T>) {
                ResizeStorage(source.count);
                if (source.count > 0) {
                    std::memcpy(static_cast<void*>(items), source.items,
                                sizeof(T) * static_cast<std::size_t>(source.count));
                }
            } else {
                const int n = source.count;
                int newCapacity = 0;
                if (n > 0) {
                    newCapacity = items == nullptr ? n
                                  : n <= capacity  ? capacity
                                                   : GrownCapacity(n, growBy);
                }
                T* fresh = newCapacity > 0 ? Allocate(newCapacity) : nullptr;
                try {
                    std::uninitialized_copy(source.items, source.items + n, fresh);
                } catch (...) {
                    Deallocate(fresh, newCapacity);
                    throw;
                }
                Release();
                items = fresh;
                count = n;
                capacity = newCapacity;
            }
        } catch (const std::bad_alloc&) {
            error = 8;
        }
        return *this;
    }

    // Archive form, for trivially copyable elements: the count as 16-bit little-endian (or
    // 0xFFFF and then the 32-bit little-endian count when it is 0xFFFF or more), then
    // count * sizeof(T) raw bytes. Storing appends to bytes.
    void
    Serialize(std::vector<std::uint8_t>* bytes) const requires std::is_trivially_copyable_v<T> {
        const auto put = [bytes](std::uint32_t v, int width) {
            for (int b = 0; b < width; ++b) {
                bytes->push_back(static_cast<std::uint8_t>(v >> (8 * b)));
            }
        };
        const auto n = static_cast<std::uint32_t>(count);
        if (n < 0xFFFF) {
            put(n, 2);
        } else {
            put(0xFFFF, 2);
            put(n, 4);
        }
        const auto* raw = reinterpret_cast<const std::uint8_t*>(items);
        bytes->insert(bytes->end(), raw, raw + sizeof(T) * n);
    }

    // Reads the archive form at *position of bytes and advances *position past it.
    // 1; 0 without change when the bytes end early or the count is negative; 0 with error 8
    // when memory ran out.
    int Serialize(const std::vector<std::uint8_t>& bytes,
                  std::size_t* position) requires std::is_trivially_copyable_v<T> {
        std::size_t at = *position;
        const auto get = [&](int width, std::uint32_t* v) {
            if (at > bytes.size() || bytes.size() - at < static_cast<std::size_t>(width)) {
                return false;
            }
            *v = 0;
            for (int b = 0; b < width; ++b) {
                *v |= static_cast<std::uint32_t>(bytes[at++]) << (8 * b);
            }
            return true;
        };
        std::uint32_t n = 0;
        if (!get(2, &n) || (n == 0xFFFF && !get(4, &n)) || n > INT_MAX) {
            return 0;
        }
        const std::size_t size = sizeof(T) * static_cast<std::size_t>(n);
        if ((bytes.size() - at) / sizeof(T) < n) {
            return 0;
        }
        if (SetSize(static_cast<int>(n)) == 0) {
            return 0;
        }
        if (size > 0) {
            std::memcpy(static_cast<void*>(items), bytes.data() + at, size);
        }
        *position = at + size;
        return 1;
    }

    // Test hook: the next storage allocation of any TDynArray<T> fails as if memory had run
    // out. The flag clears when it fires.
    static void FailNextAllocation() { failNextAllocation = true; }

private:
    static inline bool failNextAllocation = false;

    static T* Allocate(int n) {
        if (failNextAllocation) {
            failNextAllocation = false;
            throw std::bad_alloc();
        }
        return std::allocator<T>().allocate(static_cast<std::size_t>(n));
    }
    static void Deallocate(T* p, int n) {
        if (p != nullptr) {
            std::allocator<T>().deallocate(p, static_cast<std::size_t>(n));
        }
    }

    // Zero-fills slots from..to - 1 of storage and value-initialises elements there; on a
    // throw the ones made are destroyed again.
    static void ConstructDefaults(T* storage, int from, int to) {
        int made = from;
        try {
            for (; made < to; ++made) {
                std::memset(static_cast<void*>(storage + made), 0, sizeof(T));
                ::new (static_cast<void*>(storage + made)) T();
            }
        } catch (...) {
            std::destroy(storage + from, storage + made);
            throw;
        }
    }

    // Moves (or, when the move may throw, copies) the live elements into new storage.
    static void Relocate(T* first, T* last, T* out) {
        if constexpr (std::is_nothrow_move_constructible_v<T> || !std::is_copy_constructible_v<T>) {
            std::uninitialized_move(first, last, out);
        } else {
            std::uninitialized_copy(first, last, out);
        }
    }

    int GrownCapacity(int n, int step) const {
        if (step == 0) {
            step = std::clamp(count / 8, 4, 1024);
        }
        const long long grown = static_cast<long long>(capacity) + step;
        return grown > n ? static_cast<int>(std::min<long long>(grown, INT_MAX)) : n;
    }

    void Release() {
        std::destroy(items, items + count);
        Deallocate(items, capacity);
        items = nullptr;
        count = capacity = 0;
    }

    void Swap(TDynArray& other) noexcept {
        std::swap(items, other.items);
        std::swap(count, other.count);
        std::swap(capacity, other.capacity);
        std::swap(growBy, other.growBy);
        std::swap(ownStep, other.ownStep);
        std::swap(error, other.error);
    }

    static T& OutOfRange() {
        static T scratch;
        scratch = T();
        return scratch;
    }

    T* items = nullptr;
    std::int32_t count = 0;
    std::int32_t capacity = 0;
    std::int32_t growBy = 0;   // 0: automatic step of count / 8, 4..1024
    std::int32_t ownStep = 15; // handed to SetSize by SetCount(n, true)
    std::uint8_t error = 0;    // 0, or 8 once an operation ran out of memory
};

using RealArray = TDynArray<double>;
// A pointer-sized value per entry: item numbers, stamps, or pointers cast to integers.
using PtrArray = TDynArray<std::intptr_t>;
// Two 32-bit values per entry (device positions of curve points, and the like).
using PairArray = TDynArray<LongPair>;
using Point3DArray = TDynArray<Point3D>;
using IntPointArray = TDynArray<IntPoint>;
