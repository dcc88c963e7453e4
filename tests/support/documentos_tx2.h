#pragma once
// Whole documents' TX2 as the manager writes them, each valid by its layout (an NF-e or NFC-e
// against the official schema, a CT-e 4.00, an MDF-e 3.00 of the road modal), for the tests that
// speak to the document service's stand-in; and the few edits a test makes to one of them.
#include <string>

namespace korva::test {

// The parts of a document's access key, and so of its fields.
struct PartesTx2 {
  std::string cnpj = "12345678000195";
  std::string modelo = "55";  // 55 NF-e, 65 NFC-e, 57 CT-e, 58 MDF-e
  long long serie = 1;
  long long numero = 1;
  long long codigo = 7;
  int tpEmis = 1;
  // Another key than the one the fields give (a test of the service's key checks).
  std::string chave{};

  std::string Chave() const;
};

// An NF-e of one item sold from São Paulo to Curitiba (or, model 65, an NFC-e of one item to a
// consumer who is not identified), "INCLUIR" to "SALVAR", paid in full.
std::string NFeTx2(const PartesTx2& partes);
// A normal CT-e of one carried NF-e (a complement of `complementa` when given), "incluirCTe" on.
std::string CTeTx2(const PartesTx2& partes, const std::string& complementa = "");
// An MDF-e of one NF-e unloaded in Curitiba, with its vehicle and driver, "incluirenviMDFe" on.
std::string MDFeTx2(const PartesTx2& partes, const std::string& lote = "1");

// A form field's value as the manager posts it (every character but letters and digits as %XX).
std::string CodificaFormulario(const std::string& texto);

// The text without the lines of a field (its name ignoring case).
std::string SemCampo(const std::string& tx2, const std::string& campo);
// The text with a field's value replaced, or the field added before the first line of `antes`
// when the text has none.
std::string ComCampo(const std::string& tx2, const std::string& campo, const std::string& valor,
                     const std::string& antes = "SALVAR");

}  // namespace korva::test
