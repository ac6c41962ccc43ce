#pragma once

#include "client/platform/Ref.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kav {

/// What a command hands to its listener: nothing, a number, a text, a Ref or any other copyable value.
/// Asking for a kind that it does not hold fails.
class ActionParam {
public:
    ActionParam() = default;
    ActionParam(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<T, ActionParam>)
    ActionParam(T value) {
        if constexpr (std::same_as<T, bool>)
            value_ = value;
        else if constexpr (std::integral<T> || std::is_enum_v<T>)
            value_ = static_cast<std::int64_t>(value);
        else if constexpr (std::convertible_to<T, std::string_view>)
            value_ = std::string(std::string_view(value));
        else
            value_ = std::move(value);
    }

    /// A null Ref makes an empty parameter.
    template <class T>
    ActionParam(Ref<T> object) {
        if (object)
            value_ = Stored<T>(std::move(object));
    }

    bool empty() const { return !value_.has_value(); }
    bool isNumber() const { return is<std::int64_t>(); }
    bool isText() const { return is<std::string>(); }
    template <class T>
    bool is() const {
        return std::any_cast<T>(&value_) != nullptr;
    }

    int asInt() const { return static_cast<int>(asLong()); }
    std::int64_t asLong() const { return as<std::int64_t>(); }
    const std::string& asText() const { return as<std::string>(); }

    /// A bool, a table or a struct, by its exact type.
    template <class T>
    const T& as() const {
        static_assert(!std::integral<T> || std::same_as<T, bool> || std::same_as<T, std::int64_t>, "use asInt()");
        const T* value = std::any_cast<T>(&value_);
        if (!value)
            fail("action parameter of the wrong kind");
        return *value;
    }

    /// Never null. An Object is also found under its base classes.
    template <class T>
    Ref<T> asRef() const {
        Ref<T> object = refOrNull<T>();
        if (!object)
            fail("action parameter of the wrong kind");
        return object;
    }

    template <class T>
    Ref<T> refOrNull() const {
        const auto* stored = std::any_cast<Stored<T>>(&value_);
        if (!stored)
            return nullptr;
        if constexpr (std::derived_from<T, Object>)
            return stored->template as<T>();
        else
            return *stored;
    }

private:
    template <class T>
    using Stored = Ref<std::conditional_t<std::derived_from<T, Object>, Object, T>>;

    std::any value_;
};

} // namespace kav
