#pragma once

#include <QString>

namespace kv {

/// Success, or a sentence for the user on what went wrong.
struct Outcome {
    QString Error;

    static Outcome Success() { return {}; }
    static Outcome Failure(const QString& error) { return {error}; }
    explicit operator bool() const { return Error.isEmpty(); }
};

} // namespace kv
