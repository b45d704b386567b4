#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// An error that crosses a module boundary as a value: a message for the log or the user.
struct Error {
    QString message;
};

// Either a value or an Error. Errors cross module boundaries this way, never as exceptions.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    static Result failure(QString message) { return Result(Error{std::move(message)}); }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(m_state); }
    const QString& message() const { return error().message; }

private:
    std::variant<T, Error> m_state;
};

// Success or an Error, for operations with nothing to return.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : m_error(std::move(error)) {}
    static Status success() { return {}; }
    static Status failure(QString message) { return Status(Error{std::move(message)}); }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *m_error; }
    const QString& message() const { return m_error->message; }

private:
    std::optional<Error> m_error;
};
