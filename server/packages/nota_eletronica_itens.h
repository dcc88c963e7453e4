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

// The electronic note (korva_nfe.nota_fiscal) of origin `origem` and document type `tipoDocumento`
// (0 inbound, 1 outbound) that the company's record `sequencial` stands for, `id` as the record
// names it. None named: a new note in typing (situation 'D', issued by the company), linked to the
// record by `liga` (an UPDATE of the record by :ID and :NOTA that writes only while the record still
// names none), so that the note another clerk gave the record meanwhile keeps it: then refused
// (ORA-20001) with `recusa`. `emDigitacao` false: the note has left typing and keeps what it was
// sent with. Does not commit.
struct NotaFiscalDoRegistro {
  Variant id;
  bool emDigitacao = true;
};
NotaFiscalDoRegistro NotaFiscalDoRegistroProprio(sql::Connection& connection, const Variant& id, const Variant& empresa,
                                                 const Variant& sequencial, const std::string& origem, int tipoDocumento,
                                                 const char* liga, const std::string& recusa);

// The carrier's columns of a note's query (korva_ven.transportadora as t) under the names the
// header reads.
#define KORVA_COLUNAS_TRANSPORTADORA                                                                    \
  "t.cgc transp_cgc, SUBSTR(t.razao_social, 1, 60) transp_razao, t.inscricao_estadual transp_ie, "      \
  "SUBSTR(t.endereco, 1, 60) transp_endereco, SUBSTR(t.cidade, 1, 60) transp_cidade, t.uf transp_uf, " \
  "t.rntrc"

// The header of the note `idNota`, its items removed (to be written again): `campos` by these
// names: SEQUENCIAL, CATEGORIA, MODELO, ID_MODELO, ESPECIE, SERIE, NUMERO, EMISSAO, ENTRADA,
// NATUREZA, FINALIDADE; freight, carrier, vehicle, volumes, weights and observations from the
// source note's row `nota` (TIPO_FRETE, the carrier's columns above, PLACA_VEICULO, UF_PLACA,
// QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO, OBSERVACOES). Does not commit.
void EscreveCabecalhoNotaFiscal(sql::Connection& connection, const Variant& idNota, const std::string& origem,
                                int tipoDocumento, const LinhaNota& nota,
                                const std::vector<std::pair<std::string, Variant>>& campos);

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
