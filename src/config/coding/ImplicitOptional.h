#pragma once

#include "config/coding/Coding.h"

#include <concepts>
#include <memory>
#include <optional>

// A type with an empty value, in which every field is absent: its default construction.
template <class T>
concept ImplicitInitable = std::default_initializable<T>;

// An optional section or sub-record that its readers never see missing: read, it gives the
// stored value or the empty T; assigned, it stores the value, which is then present even
// when empty. projectedValue() tells absent from present for the writers and the merges.
//
// A present value lives on the heap and is shared by copies until one of them is edited
// (edit() copies it first when another holder shares it), so an absent section costs one
// pointer and a copied configuration shares its sections. Copies may be read from several
// threads at once; each copy is edited by one thread.
//
// Equality: absent equals absent, absent never equals present, two present values compare
// by T. JSON: null reads as absent; absent writes as null (owners leave the key out).
template <ImplicitInitable T>
class ImplicitOptional {
public:
    ImplicitOptional() = default;
    ImplicitOptional(std::nullopt_t) {}
    ImplicitOptional(T value) : m_value(std::make_shared<T>(std::move(value))) {}
    ImplicitOptional(std::optional<T> value)
    {
        if (value)
            m_value = std::make_shared<T>(std::move(*value));
    }

    // The stored value, or the empty T.
    const T& wrappedValue() const { return m_value ? *m_value : empty(); }
    const T& operator*() const { return wrappedValue(); }
    const T* operator->() const { return &wrappedValue(); }

    void setWrappedValue(T value) { m_value = std::make_shared<T>(std::move(value)); }
    // A present value held together with other holders of `value` (never null), as a copy
    // holds it.
    static ImplicitOptional shared(std::shared_ptr<T> value)
    {
        ImplicitOptional section;
        section.m_value = std::move(value);
        return section;
    }
    // The value to change in place; stores the empty T first when absent, so the field is
    // present afterwards, as after an assignment. A value shared with a copy is copied first.
    T& edit()
    {
        if (!m_value)
            m_value = std::make_shared<T>();
        else if (m_value.use_count() != 1)
            m_value = std::make_shared<T>(*m_value);
        return *m_value;
    }

    // The stored value, or null when absent.
    const T* projectedValue() const { return m_value.get(); }
    bool isPresent() const { return m_value != nullptr; }

    // Folds a later value over this one: nothing changes when the later one is absent;
    // otherwise this one becomes present (from the empty T when it was absent) and T's own
    // merge applies the later fields.
    void merge(const ImplicitOptional& later) requires requires(T& merged, const T& other)
    {
        merged.merge(other);
    }
    {
        if (later.m_value)
            edit().merge(*later.m_value);
    }

    static ImplicitOptional decode(Decoder& decoder)
    {
        if (decoder.isNull())
            return {};
        T value = decoder.decode<T>();
        if (decoder.failed())
            return {};
        return ImplicitOptional(std::move(value));
    }

    JsonValue toJson() const { return m_value ? encodeJson(*m_value) : JsonValue(); }

    friend bool operator==(const ImplicitOptional& a, const ImplicitOptional& b)
    {
        if (a.m_value == b.m_value)
            return true;
        return a.m_value && b.m_value && *a.m_value == *b.m_value;
    }

private:
    static const T& empty()
    {
        static const T value{};
        return value;
    }

    std::shared_ptr<T> m_value;
};
