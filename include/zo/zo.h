/// \file
/// zo: geometric value types.
///
/// Includes every family of the library and <zo/version.h>.
#ifndef ZO_ZO_H
#define ZO_ZO_H

#include "zo/version.h"
#include "zo/common.h"
#include "zo/point.h"
#include "zo/color.h"
#include "zo/rect.h"
#include "zo/vector.h"
#include "zo/queue.h"

#endif  // ZO_ZO_H
