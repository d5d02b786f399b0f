#include "BasicTestSupport.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/StepRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvero::basic;

TEST(StepRunner, PassesOverFailingStatementsAndGoesOn)
{
    StepRunner steps;
    QStringList done;
    EXPECT_TRUE(steps.run([&] { done << QStringLiteral("1"); }));
    EXPECT_FALSE(steps.run([&] {
        (void)CLng(Variant::null());
        done << QStringLiteral("never");
    }));
    EXPECT_FALSE(steps.run([&] { (void)CInt(40000); }));
    EXPECT_TRUE(steps.run([&] { done << QStringLiteral("3"); }));
    EXPECT_EQ(done, QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(steps.failures(), 2);
    EXPECT_EQ(steps.lastNumber(), err::Overflow);
    EXPECT_EQ(steps.lastDescription(), QStringLiteral("Overflow"));
}

TEST(StepRunner, WithAListPassesOverOnlyThoseErrors)
{
    StepRunner steps({err::ObjectNotSet, 3420});
    EXPECT_FALSE(steps.run([] { throw BasicError(3420, QStringLiteral("Oggetto non valido")); }));
    EXPECT_TRUE(raisesError([&] { steps.run([] { (void)CInt("x"); }); }, err::TypeMismatch));
    EXPECT_EQ(steps.lastNumber(), 3420);
    EXPECT_EQ(steps.failures(), 1);
}

TEST(StepRunner, DerivedErrorsArePassedOverOtherExceptionsAreNot)
{
    struct DerivedError : BasicError {
        DerivedError() : BasicError(3022, QStringLiteral("voci duplicate")) {}
    };
    StepRunner steps;
    EXPECT_FALSE(steps.run([] { throw DerivedError(); }));
    EXPECT_EQ(steps.lastNumber(), 3022);
    EXPECT_THROW(steps.run([] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_EQ(steps.lastNumber(), 3022);
}
