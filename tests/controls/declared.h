// What this configuration declares it is for (its preset's ZO_EXPECT_*
// cache variables, written into the generated zt_declared.h), and the one
// comparison of a declaration with what a control found. A control whose
// purpose the configuration leaves undeclared is skipped, and says so.
#ifndef ZO_TESTS_CONTROLS_DECLARED_H
#define ZO_TESTS_CONTROLS_DECLARED_H

#include <gtest/gtest.h>

#include <string>

#include "zt_declared.h"

namespace zt {

struct Declaration {
    const char* variable;  // where it is declared: ZO_EXPECT_<name>
    const char* value;     // what is declared; empty when nothing is
    bool declared() const { return value[0] != '\0'; }
};

// The declaration ZO_EXPECT_<name>: ZT_DECLARATION(PROCESSOR).
#define ZT_DECLARATION(name) (::zt::Declaration{"ZO_EXPECT_" #name, ZT_EXPECT_##name})

// Passes when the control found what the configuration declares; else names
// the purpose, the declaration and what was found.
inline ::testing::AssertionResult found_as_declared(const char* purpose, const Declaration& d,
                                                    const std::string& found) {
    if (found == d.value) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << purpose << ": expected of this configuration " << d.value << " ("
                                         << d.variable << "), found " << found;
}

}  // namespace zt

// Skips the running test when the configuration declares nothing for d.
#define ZT_SKIP_UNLESS_DECLARED(d) \
    if (!(d).declared()) GTEST_SKIP() << (d).variable << " is not set: this configuration declares nothing to check"

#endif  // ZO_TESTS_CONTROLS_DECLARED_H
