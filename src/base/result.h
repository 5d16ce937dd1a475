// Errors as values: what can fail returns a Result, and a window shows its message.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace keron {

// A failure, worded for the user.
struct Error {
  QString message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::move(value)) {}
  Result(Error error) : outcome_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  const Error& error() const { return std::get<Error>(outcome_); }

  T& operator*() { return std::get<T>(outcome_); }
  const T& operator*() const { return std::get<T>(outcome_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  std::variant<T, Error> outcome_;
};

// The result of something that yields no value; `return {};` is success.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)) {}

  bool ok() const { return !error_; }
  const Error& error() const { return error_.value(); }

 private:
  std::optional<Error> error_;
};

}  // namespace keron
