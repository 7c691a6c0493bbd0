/*
 * Checks that GetWindowsPlatform reports 4 on the NT family from major version 4 on, after
 * confirming the host is such a system.
 */
#include <gtest/gtest.h>

#include "utility/win/WindowHelpers.h"

namespace {

TEST(GetWindowsPlatform, NamesTheNtFamilyFromVersion4On)
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(GetVersionExA(&version));
    ASSERT_EQ(version.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    ASSERT_GE(version.dwMajorVersion, 4u);
    EXPECT_EQ(GetWindowsPlatform(), 4);
}

}  // namespace
