#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// An error that crosses a module boundary as a value: a message for the log or the user.
struct Error {
    QString message;
};

// An error type that carries its text as `message`.
template <class E>
concept ErrorWithMessage = requires(const E& error)
{
    {
        error.message
        } -> std::convertible_to<const QString&>;
};

// Either a value or an error. Errors cross module boundaries this way, never as exceptions;
// E is Error unless the caller needs more than a message (where a decoding stopped, say).
template <class T, class E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_state(std::in_place_index<1>, std::move(error)) {}

    static Result failure(QString message) requires std::is_same_v<E, Error>
    {
        return Result(Error{std::move(message)});
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const E& error() const& { return std::get<1>(m_state); }
    E&& error() && { return std::get<1>(std::move(m_state)); }
    // The error's text, for errors that carry one as `message`.
    const QString& message() const requires ErrorWithMessage<E> { return error().message; }

private:
    std::variant<T, E> m_state;
};

// Success or an error, for operations with nothing to return.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) {}
    static Result success() { return {}; }
    static Result failure(QString message) requires std::is_same_v<E, Error>
    {
        return Result(Error{std::move(message)});
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const E& error() const { return *m_error; }
    const QString& message() const requires ErrorWithMessage<E> { return m_error->message; }

private:
    std::optional<E> m_error;
};

using Status = Result<void>;
