#pragma once
// The tests' card-payment checkout API: the stand-in korva-host serves
// (services/checkout/checkout_service.h), under the name the tests use. Tests set its records
// (SetLink, SetPayments, SetOrder …) where they need a state its own answers would not reach.
#include "services/checkout/checkout_service.h"
#include "support/fakes/http_fake.h"

namespace korva::test {

using CheckoutFake = services::CheckoutService;

}  // namespace korva::test
