// A temporary value of a module variable for one scope: every way out of the scope, early
// returns included, puts the previous value back.
#pragma once

template <class T> class TScopedValue {
public:
    TScopedValue(T& variable, const T& value) : variable(variable), previous(variable) {
        variable = value;
    }
    ~TScopedValue() { variable = previous; }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& variable;
    T previous;
};
