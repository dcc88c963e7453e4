#pragma once
// The tests' transport-management service (MultiCTe): the stand-in korva-host serves
// (services/multicte/multicte_service.h), under the name the tests use. Tests set answers of their
// own in place of the service's (SituacaoCarga, AdicionarCarga, Responde …) where they need them.
#include "services/multicte/multicte_service.h"
#include "support/fakes/http_fake.h"
#include "support/fakes/soap_fake.h"

namespace korva::test {

using MultiCTeFake = services::MultiCTeService;

}  // namespace korva::test
