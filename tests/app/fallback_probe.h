// Whether an installed service object answers an operation with the group's own fallback:
// the function its virtual table holds for the operation is the one a default-made group
// object holds. Relies on the Itanium C++ ABI of GCC and Clang on x86-64 Linux, where a
// pointer to a virtual member function holds 1 + its slot's byte offset in the virtual table,
// then the adjustment of `this`.
#pragma once

#include <cstddef>
#include <cstring>

namespace testsupport {

template <class Group, class Method> const void* SlotFunction(const Group& object, Method method) {
    static_assert(sizeof(Method) == 2 * sizeof(std::ptrdiff_t), "the Itanium member pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &method, sizeof words);
    if ((words[0] & 1) == 0) {
        return nullptr; // not virtual
    }
    const char* self = reinterpret_cast<const char*>(&object) + words[1];
    const char* table = nullptr;
    std::memcpy(&table, self, sizeof table);
    const void* function = nullptr;
    std::memcpy(&function, table + words[0] - 1, sizeof function);
    return function;
}

// true when `installed` does not override `method` of its group.
template <class Group, class Method> bool AtFallback(Group& installed, Method method) {
    static Group fallback;
    const void* own = SlotFunction(installed, method);
    return own != nullptr && own == SlotFunction(fallback, method);
}

} // namespace testsupport
