#pragma once
// Small conversions the invoicing screen shares.
#include "platform/base/variant.h"

namespace korva::invoicing {

// A numeric value, 0 for Null.
inline double NumeroOuZero(const Variant& value) { return VarIsNull(value) ? 0 : value.AsDouble(); }

}  // namespace korva::invoicing
