// A value, or the reason why there is none.
#pragma once

#include <system_error>
#include <utility>
#include <variant>

namespace v2k {

// Holds a value or a reason, never both. Test it with operator bool first: dereferencing a
// failure, or calling Error() on a success, makes std::get throw std::bad_variant_access.
template <typename Value, typename Reason = std::error_code>
class [[nodiscard]] Result {
public:
    Result(Value value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Reason reason) : outcome_(std::in_place_index<1>, std::move(reason)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    Value& operator*() { return std::get<0>(outcome_); }
    const Value& operator*() const { return std::get<0>(outcome_); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }
    const Reason& Error() const { return std::get<1>(outcome_); }

private:
    std::variant<Value, Reason> outcome_;
};

}  // namespace v2k
