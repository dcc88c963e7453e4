#pragma once
// The tests' electronic-document service: the stand-in korva-host serves
// (services/edoc/document_service.h), under the names the tests use. Tests script its answers
// (Responder, SetResposta, SetStatus …) where they need other answers than its own.
#include "services/edoc/document_service.h"
#include "support/fakes/http_fake.h"

namespace korva::test {

using DocumentServiceFake = services::DocumentService;
using DocumentAnswer = services::DocumentAnswer;
using Lote = services::Lote;
using LoteDocumento = services::LoteDocumento;

}  // namespace korva::test
