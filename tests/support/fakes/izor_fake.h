#pragma once
// The tests' XML-store service (IZOR): the stand-in korva-host serves
// (services/izor/xml_store_service.h), under the name the tests use. Tests give it the group it
// keeps and notes of their own (SetGrupo, SetNotas) and read what each query carried (Parametro).
#include "services/izor/xml_store_service.h"
#include "support/fakes/http_fake.h"
#include "support/fakes/soap_fake.h"

namespace korva::test {

using IzorFake = services::XmlStoreService;

}  // namespace korva::test
