#pragma once
// The note and duplicata prints of the invoiced-notes screen call the configured layouts with
// the address of F_Nota_Faturada.
#include <string>

namespace korva {

// Calls the form-signature layout configured under `nome` with the address of F_Nota_Faturada.
// ErroCarregandoDll when the name is empty or names no layout.
void ChamaLayoutForm(const std::string& nome);

// The electronic-note generation of the invoiced notes (TF_NFe.gerarNFe), which this module
// does not carry yet: it says so and stops the print.
[[noreturn]] void GeracaoNFeIndisponivel();

}  // namespace korva
