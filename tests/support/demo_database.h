#pragma once
// The demo company's database as the ERP's people get it: made by korva-host init, which adds to
// the demo rows the XML the document service authorised of the documents authorised before the
// demo's day (host/documentos_autorizados_demo.h), built by the modules' and the service's code.
#include <string>

namespace korva::test {

// Creates the demo database at `path` (a file that must not exist, or a PostgreSQL address);
// `pastaServico` non-empty: the document service's folder that keeps those documents. Raises
// std::runtime_error with what korva-host printed when it fails.
void CreateDemoDatabase(const std::string& path, const std::string& pastaServico = "");

}  // namespace korva::test
