// A small collector of check failures, shared by the fuzzers and the
// property tests: the checks record what disagreed, and the caller decides
// what a failure does (the fuzzers abort, the property tests fail the case).
#ifndef ZO_RELIABILITY_CHECK_REPORT_H
#define ZO_RELIABILITY_CHECK_REPORT_H

#include <string>

#include "support/show.h"  // format, for the checks' messages

namespace zt {

class Report {
public:
    // Records a failure; only the first message is kept in full.
    void fail(const std::string& what) {
        if (failures_++ == 0) first_ = what;
    }
    bool ok() const { return failures_ == 0; }
    int failures() const { return failures_; }
    const std::string& first() const { return first_; }

private:
    int failures_ = 0;
    std::string first_;
};

}  // namespace zt

#endif  // ZO_RELIABILITY_CHECK_REPORT_H
