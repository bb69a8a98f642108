#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Delegate.h"

namespace Velmora {

class PropertyTree;

// The base of the SDK's own errors.
class Exception : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& parameter)
        : ArgumentException("Value cannot be null. Parameter name: " + parameter) {}
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

class NotImplementedException : public Exception {
public:
    explicit NotImplementedException(const std::string& message = "The method or operation is not implemented.")
        : Exception(message) {}
};

// The policy for failures that SDK code does not handle itself: thrown, or only logged, as the configuration says.
class Exceptions {
public:
    // This returns when throwing is switched off, as it is until Initialize: follow it with the empty result.
    template <std::derived_from<std::exception> E>
    static void Throw(const E& exception) {
        if (AreThrown()) throw exception;
        Suppress(exception);
    }
    // Raised for every failure that was not thrown.
    static engine::Delegate<const std::exception&>& WouldThrow();

    // Follows "throwExceptions" of the "diagnostics" subtree from now on. Without one, failures are thrown.
    static void Initialize(const std::shared_ptr<PropertyTree>& diagnostics);
    static void Deinitialize();

private:
    static bool AreThrown();
    static void Suppress(const std::exception& exception);
};

}  // namespace Velmora
