#pragma once

#include <functional>
#include <utility>

// A two-way binding: reads the current value and writes a new one. Controls that edit a value
// owned elsewhere (a mapping in the configuration, an action chosen in a sheet) hold one.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    T value() const { return get ? get() : T{}; }
    void setValue(const T& v) const
    {
        if (set) {
            set(v);
        }
    }

    // A binding over a plain variable; the caller keeps it alive while the binding is used.
    static Binding of(T& storage)
    {
        return Binding{[&storage] { return storage; }, [&storage](const T& v) { storage = v; }};
    }
    // A binding that always reads `fixed` and ignores writes.
    static Binding constant(T fixed)
    {
        return Binding{[fixed = std::move(fixed)] { return fixed; }, [](const T&) {}};
    }
};
