#pragma once
// The note and duplicata prints of the invoiced-notes screen call the configured layouts with
// the address of F_Nota_Faturada.
#include <string>

namespace korva {

// Calls the form-signature layout configured under `nome` with the address of F_Nota_Faturada.
// ErroCarregandoDll when the name is empty or names no layout.
void ChamaLayoutForm(const std::string& nome);

}  // namespace korva
