/*
 * Checks what a Ref and a CancellationToken report when they are empty, moved from, or outlive
 * their object. Each test makes its handles while both objects live, destroys one object with
 * DestroyImmediate, and only then reads the handles through a table, so the expected values hold
 * after the destruction.
 */
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <utility>

namespace Engine {
namespace {

struct RefTest : testing::Test, Harness {};

TEST_F(RefTest, ReadsItsTargetOnlyWhileTheTargetLives) {
    Object& Kept = Object::Create("Kept");
    Object& Gone = Object::Create("Gone");
    const Ref<Object> Empty;
    Ref<Object> MovedFrom = &Kept;
    const Ref<Object> MovedTo = std::move(MovedFrom);
    const Ref<Object> ToGone = &Gone;
    const Ref<Object> CopyOfGone = ToGone;
    Object::DestroyImmediate(&Gone);

    struct FCase {
        const char* Name;
        // A reference, so that the read is made on the handle itself and not on a fresh copy of
        // it.
        const Ref<Object>& Value;
        Object* Expected;
    };
    for (const FCase& Case :
         {FCase{"empty", Empty, nullptr}, FCase{"moved from", MovedFrom, nullptr}, FCase{"moved to", MovedTo, &Kept},
          FCase{"destroyed", ToGone, nullptr}, FCase{"copy of destroyed", CopyOfGone, nullptr}}) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Case.Value.Get(), Case.Expected);
        EXPECT_EQ(static_cast<bool>(Case.Value), Case.Expected != nullptr);
    }
}

TEST_F(RefTest, ATokenIsCancelledOnlyOnceItsOwnerIsGone) {
    Object& Kept = Object::Create("Kept");
    Object& Gone = Object::Create("Gone");
    const CancellationToken None;
    CancellationToken MovedFrom(Gone);
    const CancellationToken MovedTo = std::move(MovedFrom);
    const CancellationToken OfKept(Kept);
    Object::DestroyImmediate(&Gone);

    struct FCase {
        const char* Name;
        const CancellationToken& Token;
        bool bCancelled;
    };
    // A token without an owner, whether default or moved from, counts as not cancelled; only
    // MovedTo, which took over the claim on Gone, sees its owner destroyed.
    for (const FCase& Case : {FCase{"default", None, false}, FCase{"moved from", MovedFrom, false},
                              FCase{"owner lives", OfKept, false}, FCase{"owner destroyed", MovedTo, true}}) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Case.Token.IsCancelled(), Case.bCancelled);
    }
}

}  // namespace
}  // namespace Engine
