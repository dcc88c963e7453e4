#pragma once
// Shared by the boleto form's files only.
namespace korva::edoc {

// Whether the missing-address notice of the boleto e-mail was already logged; cleared whenever a
// boleto form is created, so the notice appears once per form.
bool& AvisoEnderecoMostrado();

}  // namespace korva::edoc
