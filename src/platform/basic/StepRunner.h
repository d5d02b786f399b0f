#pragma once
#include "platform/basic/BasicError.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace talvero::basic {

// Runs the statements of a procedure that "passes over" errors: a statement that raises a
// BasicError is skipped and the next one runs; the last error passed over is kept for the
// procedure to read. Built with a list of error numbers, it passes over those only and lets any
// other error go on to the caller (the procedure's own error handler).
//
//     StepRunner steps({err::ObjectNotSet, 3420});
//     steps.run([&] { rs.close(); });
class StepRunner final {
public:
    StepRunner() = default;  // passes over every error
    explicit StepRunner(std::initializer_list<long> passedOver) : passedOver_(passedOver) {}

    // Runs one statement; false when it failed and was passed over.
    template <typename Statement>
    bool run(Statement&& statement)
    {
        try {
            std::forward<Statement>(statement)();
            return true;
        } catch (const BasicError& e) {
            if (!passes(e.number()))
                throw;
            ++failures_;
            lastNumber_ = e.number();
            lastDescription_ = e.description();
            return false;
        }
    }

    int failures() const { return failures_; }
    long lastNumber() const { return lastNumber_; }  // 0 when nothing failed
    const QString& lastDescription() const { return lastDescription_; }

private:
    bool passes(long number) const
    {
        if (passedOver_.empty())
            return true;
        for (long n : passedOver_)
            if (n == number)
                return true;
        return false;
    }

    std::vector<long> passedOver_;
    int failures_ = 0;
    long lastNumber_ = 0;
    QString lastDescription_;
};

}  // namespace talvero::basic
