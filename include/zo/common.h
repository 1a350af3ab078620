/// \file
/// What every family includes first: the standard headers that must precede
/// an exported class, and the helpers that several families share.
///
/// Everything in zo::detail is an implementation helper: inline, not part of
/// the interface and never exported from the library. The rules that these
/// helpers carry out (coordinates and wrap-around, no fused multiply-add,
/// float-to-integer conversion, the width of long) are stated on the main
/// page of the reference (docs/mainpage.dox).
#ifndef ZO_COMMON_H
#define ZO_COMMON_H

// Where a new helper goes, and what a public header holds: see
// docs/exports.md ("Where a helper goes"). The macros of the headers are
// defined in zo/detail/macros.h and undefined again by zo/detail/unmacros.h
// (see zo/detail/macros.h).

// Standard headers come before any exported class (a polymorphic exported
// class seen before <new> would make some tool chains export typeinfo of
// the standard exceptions).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <type_traits>

#include "zo/detail/arith.h"
#include "zo/detail/fp.h"

#endif  // ZO_COMMON_H
