/*
 * Checks that addresses are accepted only with a web or store scheme at the very start, in either
 * case, and with a host. Blanks, line breaks, backslashes and a user name before the host are
 * refused.
 */
#include "runtime/platform/Address.h"

#include <gtest/gtest.h>

namespace vel {

TEST(Address, AcceptsOnlyWebAndStoreAddresses)
{
    for (const char* good : {"http://a.invalid", "HTTPS://A.invalid:8443/x?y=1&z#f", "market://details?id=a",
                             "itms-apps://store.invalid/app", "amzn://apps/android?p=a"})
        EXPECT_TRUE(Address::isWebOrStore(good)) << good;
    for (const char* bad :
         {"", "file:///etc/passwd", "javascript:alert(1)//http://a.invalid", "ftp://a.invalid", "-http://a.invalid",
          "https://", "https://a.invalid/ --flag", "https://a.invalid/\n", "https://a.invalid@b.invalid",
          "https://a.invalid:1@b.invalid", "https://b.invalid\\.a.invalid", "a.invalid"})
        EXPECT_FALSE(Address::isWebOrStore(bad)) << bad;
}

} // namespace vel
