#pragma once
// What a supplier's NF-e or CT-e must be before an import writes an inbound invoice from it,
// whichever screen imports it: authorised by the tax authority (its own protocol is not a denial
// or another refusal), addressed to a company the user may use (an NF-e by its recipient, a CT-e
// by its taker, the state registration telling apart the companies of one CNPJ), not booked
// already in that company, and not held as cancelled by the XML store of the notes addressed to
// the company when the company has its keys checked there.
#include <pugixml.hpp>

#include <string>

#include "platform/base/variant.h"

namespace korva::purchasing {

// The party a document is booked by: its CNPJ (or CPF), its state registration (digits; empty
// when it has none or is exempt) and the role it plays in the document, as the clerk is told it.
struct ParteDestinataria {
  std::string cnpj;
  std::string ie;
  std::string papel;  // "destinatário" or "tomador do serviço"
};

// The company a document is imported into, and its state.
struct EmpresaDestino {
  double codigo = 0;
  std::string uf;
};

// The party of the document whose root is `raiz` (nfeProc, NFe, cteProc or CTe): an NF-e's
// recipient; a CT-e's taker (ide/toma3 or ide/toma03: 0 the sender, 1 the dispatcher, 2 the
// receiver, 3 the recipient; ide/toma4: the party it names), its recipient when it names none.
ParteDestinataria ParteDoDocumento(const pugi::xml_node& raiz, bool cte);

// The company of the party: among the companies of its CNPJ, those of its state registration
// (those without one registered when none has it); the first the user may use. Raises, naming
// why, when no company is the party or the party's company is one the user may not use.
EmpresaDestino EmpresaDaParte(const ParteDestinataria& parte);

// Raises, naming the status the authority gave, when the document's own protocol (protNFe or
// protCTe) is not an authorisation of use: a denial (110, 205, 301 to 306) or any other refusal.
// A document without protocol passes.
void VerificaProtocolo(const pugi::xml_node& raiz, bool cte);

// What the clerk is told when an inbound invoice of `empresa` already has the access key: its
// number, entry date and the key; empty when none has it.
std::string NotaComAMesmaChave(double empresa, const std::string& chave);
// Raises NotaComAMesmaChave's text when it is not empty. The saves call it inside their
// transaction, under the write lock, so that two clerks importing one document book it once.
void VerificaChaveNaoLancada(double empresa, const std::string& chave);

// Raises, naming the situation, when the company's received documents (the authority's list of
// the documents addressed to it, korva_fis.mde_consultaretorno) hold `chave` other than
// authorised: cancelled or denied since its protocol was given. A key the list lacks passes. No
// outside service is asked, so it holds whether or not the company has its keys checked.
void VerificaSituacaoRecebida(double empresa, const std::string& chave);

// When `empresa` has the keys of its NF-e checked in the XML store (nota_entrada_parametros'
// consulta_chave_acesso_sefaz), looks `chave` up there among the notes addressed to it from the
// emission date (`emissao`, dd/mm/yyyy) to today and raises when the store holds it other than
// authorised, or cannot be asked. Another model (`modelo` other than "55") or a company without
// the check passes.
void VerificaChaveNoRepositorio(double empresa, const std::string& chave, const std::string& modelo,
                                const std::string& emissao);

// The species an imported document's invoice is written with, from the document's model: "NFe"
// for "55" or "NFe", "CTe" for "57" or "CTe", "NF" for any other.
std::string EspecieDoModelo(const std::string& modelo);

// The question of an invoice like the document's already written (the company's, of the party,
// the number, the series and the species in another case), which an import asks before it writes
// anything; "Não" stops the import (" - Operação não realizada!"), nothing written.
void ConfirmaImportacaoSemelhante(double empresa, const Variant& parte, bool fornecedor, const std::string& numero,
                                  const std::string& serie, const std::string& modelo);

}  // namespace korva::purchasing
