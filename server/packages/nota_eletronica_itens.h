#pragma once
// What the ERP's database writes into an electronic note the company issues from a note of its own
// records (an inbound note it issues, a return note to a supplier), whichever record it comes from:
// the note's row in typing, its header, one electronic item per source item and the totals of
// those items.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"
#include "server/packages/nota_eletronica_participantes.h"

namespace korva::server {

// A new electronic note (korva_nfe.nota_fiscal) of `origem` for the company's record `sequencial`:
// in typing (situation 'D'), issued by the company, of document type `tipoDocumento` (0 inbound,
// 1 outbound). Returns its id. Does not commit.
Variant CriaNotaFiscal(sql::Connection& connection, const Variant& empresa, const Variant& sequencial,
                       const std::string& origem, int tipoDocumento);

// The header of the note `idNota`, its items removed (to be written again): `campos` by these
// names: SEQUENCIAL, CATEGORIA, MODELO, ID_MODELO, ESPECIE, SERIE, NUMERO, EMISSAO, ENTRADA,
// NATUREZA, FINALIDADE, MODALIDADE, TRANSP_CGC, TRANSP_RAZAO, TRANSP_IE, TRANSP_ENDERECO,
// TRANSP_CIDADE, TRANSP_UF, PLACA, UF_PLACA, RNTRC, VOLUMES, ESPECIE_VOLUMES, PESO_LIQUIDO,
// PESO_BRUTO, OBSERVACOES. Does not commit.
void EscreveCabecalhoNotaFiscal(sql::Connection& connection, const Variant& idNota, const std::string& origem,
                                int tipoDocumento, const std::vector<std::pair<std::string, Variant>>& campos);

// One electronic item (korva_nfe.item_nota) of the note `idNota`, numbered after its last item,
// from `item`, a source item under these names: CODIGO_MATERIAL, DESCRICAO, NCM, CFOP, UNIDADE,
// QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, VALOR_FRETE, VALOR_DESCONTO, VALOR_OUTRAS_DESPESAS,
// CST_ICMS, REDUCAO_ICMS, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, BASE_ICMS_ST, ALIQUOTA_ICMS_ST,
// VALOR_ICMS_ST, CST_IPI, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, CST_PIS, BASE_PIS, ALIQUOTA_PIS,
// VALOR_PIS, CST_COFINS, BASE_COFINS, ALIQUOTA_COFINS, VALOR_COFINS. The IPI group goes whole, with
// the legal framework of its situation. The note's totals are summed again. Does not commit.
void EscreveItemNotaFiscal(sql::Connection& connection, const LinhaNota& item, const Variant& idNota);

// The notes a return gives back, as the references of origin 'DV' of the note `idNota` (by their
// access keys), in place of those it had. Does not commit.
void EscreveReferenciasDevolucao(sql::Connection& connection, const Variant& idNota,
                                 const std::vector<std::string>& chaves);

}  // namespace korva::server
