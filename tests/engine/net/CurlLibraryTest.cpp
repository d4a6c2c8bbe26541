/*
 * Opens libraries by file name and expects a refusal that gives the reason: an absent file is
 * named, and the maths library, which exists but has no curl functions, is refused over a curl_
 * name.
 */
#include "engine/net/CurlLibrary.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;

TEST(CurlLibrary, AMissingOrForeignLibraryIsRefusedWithTheReason) {
    struct FCase {
        const char* FileName;
        const char* Reason;
    };
    for (const FCase& Case : {FCase{"libcurl-absent.so.4", "libcurl-absent.so.4"}, FCase{"libm.so.6", "curl_"}}) {
        SCOPED_TRACE(Case.FileName);
        const CurlLibrary Library(Case.FileName);
        EXPECT_FALSE(Library.IsLoaded());
        EXPECT_THAT(Library.GetError(), HasSubstr(Case.Reason));
    }
}

}  // namespace
}  // namespace Engine
