#pragma once
#include "platform/basic/BasicError.h"

#include "support/QtPrint.h"

#include <QString>
#include <gtest/gtest.h>

// Runs `call` and checks that it raises the old run-time error `number`.
template <typename Call>
::testing::AssertionResult raisesError(Call&& call, long number)
{
    try {
        call();
    } catch (const talvero::basic::BasicError& e) {
        if (e.number() == number)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised error " << e.number() << " instead of " << number;
    }
    return ::testing::AssertionFailure() << "raised no error, expected " << number;
}
