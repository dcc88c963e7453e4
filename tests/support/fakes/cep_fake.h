#pragma once
// The tests' postal-code service (IZORCep): the stand-in korva-host serves
// (services/izor/cep_service.h), under the names the tests use. Tests give it the addresses it
// holds (SetEnderecos) and read what each call carried (Parametro).
#include "services/izor/cep_service.h"
#include "support/fakes/http_fake.h"

namespace korva::test {

using CepFake = services::CepService;
using EnderecoCepFake = services::EnderecoCep;

}  // namespace korva::test
