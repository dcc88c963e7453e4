/*
 * Prints duplicatas as raw text by handing a table of record lines and its own SQL statement to
 * the shared file writer. The entry point checks the form, builds the table on its first valid
 * call and passes both on; the writer opens the statement on the form's query, composes one record
 * per row and sends the result to the printer port. The notes must already be listed under CHAVE
 * 0.
 */
#include "layouts/duplicata/impressao_duplicata_nervalense.h"

#include "layouts/duplicata/raw_duplicata.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::RawPiece;
using Kind = layouts::RawPiece::Kind;

// The duplicata receivables (collection species 'CA') of the notes and, for a note whose order
// has no receivable, one row per instalment of the order's payment condition.
constexpr const char* kSqlDuplicatas = R"(SELECT * FROM (
SELECT T.SEQUENCIAL_TITULO_RECEBER, NF.SEQUENCIAL_NOTA_SAIDA, NF.DATA_EMISSAO, T.NUMERO_TITULO,
       CASE WHEN C.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,
       T.VALOR, T.DESCONTO, TO_CHAR(T.DATA_DESCONTO, 'DD/MM/YYYY') DATA_DESCONTO, NF.NOTA_SAIDA,
       CL.RAZAO_SOCIAL, CL.ENDERECO || ' ' || CL.NUMERO ENDERECO, CL.CEP, CL.CGC, CL.INSCRICAO_ESTADUAL,
       CL.CIDADE DESCRICAO, CL.UF, CL.BAIRRO, 'titulo' TIPO
  FROM korva_fin.TITULO_RECEBER T, korva_fin.RELACIONAMENTO_TITULO_RECEBER R, korva_mat.NOTA_SAIDA NF,
       korva_fin.ESPECIE_COBRANCA E, korva_fin.CLIENTE CL, korva.CONFIG_KORVA C
 WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO
   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, NF.SEQUENCIAL_NOTA_SAIDA) = NF.SEQUENCIAL_NOTA_SAIDA
   AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
   AND E.TIPO = 'CA'
   AND CL.CODIGO_CLIENTE = NF.CODIGO_CLIENTE
UNION ALL
SELECT 0, NF.SEQUENCIAL_NOTA_SAIDA, NF.DATA_EMISSAO, TO_CHAR(NF.NOTA_SAIDA), NF.DATA_EMISSAO + P.DIAS,
       NF.VALOR_TOTAL, 0, NULL, NF.NOTA_SAIDA,
       CL.RAZAO_SOCIAL, CL.ENDERECO || ' ' || CL.NUMERO, CL.CEP, CL.CGC, CL.INSCRICAO_ESTADUAL,
       CL.CIDADE, CL.UF, CL.BAIRRO, 'nota_fiscal'
  FROM korva_mat.NOTA_SAIDA NF, korva_ven.PEDIDO PE, korva_ven.PARCELA_CONDICAO P, korva_fin.CLIENTE CL
 WHERE PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = PE.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CL.CODIGO_CLIENTE = NF.CODIGO_CLIENTE
   AND NOT EXISTS (SELECT 1 FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER R
                    WHERE R.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO)
) where sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) order by nota_saida)";

// Leaves width at its default of 0, so it suits plain column texts only: a PaddedField built this
// way would be cut to nothing.
RawPiece Campo(int blanks, const char* name) { return {blanks, Kind::Field, name}; }

layouts::RawDuplicataLayout MakeNervalense() {
  // With marksPrinted false the writer collects no receivable keys and runs no update. The
  // non-empty statement makes it skip the screen's prepared one, together with the dealer load
  // list check.
  layouts::RawDuplicataLayout layout{"Dup.txt", {}, false, kSqlDuplicatas};
  layout.lines = {
      {7, {Campo(98, "data_emissao")}},
      {11,
       {{35, Kind::NoteNumber, ""}, {17, Kind::Amount, ""}, Campo(17, "numero_titulo"), Campo(13, "data_vencimento")}},
      {16, {Campo(39, "razao_social")}},
      {17, {{39, Kind::PaddedField, "endereco", 66}, Campo(10, "bairro")}},
      {18, {{39, Kind::PaddedField, "descricao", 62}, Campo(3, "uf"), Campo(8, "cep")}},
      {19, {Campo(39, "descricao"), {0, Kind::Text, " - "}, Campo(0, "uf")}},
      {20, {Campo(39, "cgc"), Campo(44, "inscricao_estadual")}},
      {22, {{39, Kind::Words1, ""}}},
      {23, {{39, Kind::Words2, ""}}},
      {24, {{39, Kind::Words3, ""}}},
  };
  return layout;
}

}  // namespace

void Impressao_Duplicata_Nervalense(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  static const layouts::RawDuplicataLayout layout = MakeNervalense();
  layouts::ImprimeDuplicataArquivo(layout, **form);
}

}  // namespace korva
