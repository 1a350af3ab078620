/// \file
/// A header for the docs check's own test, whose comment has nothing after this line.
#ifndef ZO_FAULTS_H
#define ZO_FAULTS_H

// Each comment in the one form that the check must name
// (reference/expected.txt) stands between comments that it must not name.

/// A template of int coordinates, whose own comment is right.
///
/// Its rules, then an example.
///
/// \snippet snippets.cpp points
template <class T>
class CzoGoodT {
public:
    /// A one-liner.
    int a() const;
    /// \details A detail and no one-liner.
    int b() const;
    /// A one-liner.
    int c() const;
    /// A detail that repeats its one-liner.
    ///
    /// A detail that repeats its one-liner.
    int d() const;
    /// A one-liner.
    ///
    /// A detail that says more.
    int e() const;
    /// \copydoc CzoGoodT::a()
    int f() const;
    /// A one-liner.
    int g() const;

    /// A member whose twin stands apart.
    int m();
    /// A one-liner.
    int n() const;
    /// \copybrief CzoGoodT::m()
    int m() const;

    /// A member whose twin has a rule of its own.
    int o(CzoGoodT* p);
    /// A rule of its own.
    int o(const CzoGoodT* p);

    /// A member whose twin is right.
    int q();
    /// \copybrief CzoGoodT::q()
    int q() const;
};

ZO_EXTERN_TEMPLATE(CzoGoodT<int>)

/// The named class of int, whose comment has no rules.
class ZO_API CzoBaren : public CzoGoodT<int> {};

/// The named class whose one-liner leaves out its type.
///
/// Its rules.
class ZO_API CzoNamedf : public CzoGoodT<float> {};

/// A template of long coordinates, whose rules show no example.
///
/// Its rules.
template <class T>
class CzoPlainT {};

ZO_EXTERN_TEMPLATE(CzoPlainT<long>)

/// The named class of long, missing from the main page's class table.
///
/// Its rules.
class ZO_API CzoHidden : public CzoPlainT<long> {};

#endif  // ZO_FAULTS_H
