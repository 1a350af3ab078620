/// \file
/// A header for the docs check's own test: comments out of the one form.
///
/// Each comment that the check must name (form/expected.txt) stands between
/// comments in the form, which it must not name. The check finds them before
/// Doxygen runs, so that Doxygen never takes one comment for another.
#ifndef ZO_FAULTS_H
#define ZO_FAULTS_H

/// A class of the docs check's test.
///
/// Its rules.
class ZO_API CzoForm {
public:
    /// A one-liner.
    int a() const;
    int b() const;  ///< A trailing comment, which Doxygen would join to the next one.
    /// A one-liner, which Doxygen would take for b's.
    int c() const;
    /// A comment with a blank line under it.

    int d() const;
    /// A one-liner.
    int e() const;
    /** A comment that is not ///. */
    int f() const;
    /// A one-liner.
    int g() const;
    /// A comment with another comment under it.
    // Not a doc comment.
    int h() const;
    /// A one-liner.
    int i() const;
};

#endif  // ZO_FAULTS_H
