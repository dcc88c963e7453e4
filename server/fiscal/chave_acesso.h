#pragma once
// The 44-digit access key of an electronic fiscal document, as the tax authority defines it:
// issuer's state code (2), year and month of issue (4), issuer's CNPJ (14), model (2), series
// (3), number (9), emission form (1), numeric code (8) and a modulus-11 check digit (weights 2
// to 9 from the right; a rest of 0 or 1 gives 0). Shared by the database's numbering stand-in
// and the document service's stand-in, which both build keys.
#include <string>

namespace korva::server {

struct PartesChaveAcesso {
  int codigoUF = 0;          // IBGE code of the issuer's state
  int ano = 0, mes = 0;      // of the issue date (the year's last two digits are used)
  std::string cnpj;          // digits (other characters are ignored)
  std::string modelo;        // "55", "57", "58" …
  long long serie = 0;
  long long numero = 0;
  int formaEmissao = 1;
  long long codigoNumerico = 0;
};

// The key with its check digit. Values longer than their field keep their last digits.
std::string MontaChaveAcesso(const PartesChaveAcesso& partes);
// The key of a document as its database row gives it: the issuer's state abbreviation, the issue
// date (a day number), the CNPJ, the model, the series as stored (its digits; 1 when it has
// none), the number, the emission form and the numeric code.
std::string ChaveAcessoDaLinha(const std::string& uf, double emissao, const std::string& cnpj, const std::string& modelo,
                               const std::string& serie, long long numero, int formaEmissao, long long codigoNumerico);
// The check digit of the first 43 digits of a key.
char DigitoChaveAcesso(const std::string& digitos43);
// True for 44 digits whose last one is the check digit of the others.
bool ChaveAcessoValida(const std::string& chave);
// The IBGE code of a state ("SP" 35); 0 for an unknown state.
int CodigoUF(const std::string& uf);

}  // namespace korva::server
