// A temporary value of a module variable for one scope: every way out of the scope, early
// returns included, puts the previous value back.
#pragma once

template <class T> class TScopedValue {
public:
    TScopedValue(T& target, const T& value) : variable(target), previous(target) { target = value; }
    ~TScopedValue() { variable = previous; }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& variable;
    T previous;
};
