#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <concepts>
#include <cstddef>
#include <functional>

// A box for a weak reference to an object; the value becomes absent when the object is
// destroyed. Boxes compare, hash and describe themselves through the object's own operations,
// where it has them.
template <class T>
requires std::derived_from<T, QObject>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T* object) : m_value(object) {}

    T* value() const { return m_value.data(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) requires requires(const T& x, const T& y)
    {
        {
            x == y
            } -> std::convertible_to<bool>;
    }
    {
        const T* x = a.value();
        const T* y = b.value();
        if (!x || !y)
            return !x && !y;
        return *x == *y;
    }

    // The object's own description, "(nil)" when it is gone.
    QString description() const requires requires(const T& x)
    {
        {
            x.description()
            } -> std::convertible_to<QString>;
    }
    {
        const T* x = value();
        return x ? x->description() : QStringLiteral("(nil)");
    }

private:
    QPointer<T> m_value;
};

template <class T>
requires requires(const T& x)
{
    std::hash<T>{}(x);
}
struct std::hash<WeakRef<T>> {
    std::size_t operator()(const WeakRef<T>& ref) const
    {
        const T* x = ref.value();
        return x ? std::hash<T>{}(*x) : std::size_t(0x9e3779b97f4a7c15ull);
    }
};
