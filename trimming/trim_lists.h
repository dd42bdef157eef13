// Element removal from the kernel's bounded trimming lists.
#pragma once

#include <utility>

#include "geometry/surface_trim.h"

// Removes element i (1..count): the later elements move down and the freed last element
// becomes empty. Nothing for an i outside 1..count.
template <class T> void RemoveTrimListElement(TTrimList<T>& list, int i) {
    if (i < 1 || i > list.count) {
        return;
    }
    for (int k = i; k < list.count; ++k) {
        list.At(k) = std::move(list.At(k + 1));
    }
    ResetTrimElement(list.At(list.count));
    --list.count;
}
