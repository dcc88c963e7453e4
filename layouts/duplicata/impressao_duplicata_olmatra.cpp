/*
 * Composes duplicata pages from a table of positioned fields and the rows of a query on the form.
 * The entry point opens the rows first, falling back to instalments of notes without receivables
 * when a dealer load list calls for it, then hands the shared composer the table, the query and a
 * callback. For a row, the callback looks up the price index and returns the restated amount,
 * which the table reads back through the page's extras. The selected notes must be in
 * KORVA.CLAUSULA_IN before the call.
 */
#include "layouts/duplicata/impressao_duplicata_olmatra.h"

#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/duplicata/composed_duplicata.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::DuplicataCampo;
using layouts::DuplicataPagina;
using layouts::TextoColuna;
using Texto = std::optional<std::string>;

const print::FontSet kNormal{};
const print::FontSet kComp12{print::Fonte::comp12};
const print::FontSet kComp17{print::Fonte::comp17};

// The value of the receivable's price index on its note's issue date, with the index's mask and
// name, through the receivable's order and note.
constexpr const char* kSqlIndice = R"(SELECT /*PRG#4492*/ korva_fin.valor_indice(I.CODIGO_INDICE, NF.DATA_EMISSAO) VALOR_INDICE,
       I.MASCARA, I.DESCRICAO
  FROM korva_fin.TITULO_RECEBER T, korva_fin.INDICE I, korva_fin.RELACIONAMENTO_TITULO_RECEBER R,
       korva_mat.NOTA_SAIDA NF
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
   AND I.CODIGO_INDICE = T.CODIGO_INDICE
   AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND NF.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
   AND NF.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)";

// Gives 0 for a column the open statement does not select, so one field table can serve both the
// receivables and the instalments statement.
double Numero(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr ? 0 : field->AsFloat();
}

// The amount of the receivable; rows of notes without receivables carry the note's instalment.
double ValorDuplicata(const data::DataSet& row) {
  // The choice rests on whether the statement has the column, not on its content: a
  // valor_duplicata of zero is kept and does not fall back to valor.
  return row.FindField("valor_duplicata") != nullptr ? Numero(row, "valor_duplicata") : Numero(row, "valor");
}

// One part of the note's issue date, because the form has separate places for day, month and year:
// 5 March 2024 is split into 05, 03 and 2024 by the three calls at the end of the table.
std::string ParteData(const DuplicataPagina& page, const char* format) {
  return FormatDateTime(format, page.row.FieldByName("data_emissao").AsDateTime());
}

// Built once and shared by later calls, so the entries must take their data only from the page
// they are given and keep nothing between rows. The note total and the discount come straight from
// the row; only the receivable's amount comes from the extras and carries the index.
const std::vector<DuplicataCampo>& Campos() {
  static const std::vector<DuplicataCampo> campos = {
      {7, 39, kNormal, [](const DuplicataPagina& p) -> Texto { return layouts::DataPorExtenso(p.row, "data_emissao"); }},
      {12, 3, kNormal, [](const DuplicataPagina&) -> Texto { return "R$"; }},
      {12, 5, kNormal,
       [](const DuplicataPagina& p) -> Texto { return layouts::Valor(Numero(p.row, "valor_nota_saida"), 10); }},
      {12, 16, kNormal, "nota_saida"},
      {12, 28, kNormal, [](const DuplicataPagina&) -> Texto { return "R$"; }},
      {12, 30, kNormal, [](const DuplicataPagina& p) -> Texto { return layouts::Valor(p.extras.valor, 10); }},
      {12, 41, kNormal, "numero_titulo"},
      {12, 53, kComp12, layouts::VencimentoOuApresentacao},
      {14, 28, kNormal, [](const DuplicataPagina& p) -> Texto { return layouts::Valor(Numero(p.row, "desconto")); }},
      {14, 43, kComp12, [](const DuplicataPagina&) -> Texto { return "_"; }},
      {14, 50, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         // This entry and the next share one position and test the same column in opposite ways,
         // so for a given row exactly one returns a text: the discount date, or an underscore when
         // there is none. Change both conditions together.
         const std::string data = TextoColuna(p.row, "data_desconto");
         if (data.empty()) return std::nullopt;
         return data;
       }},
      {14, 50, kComp12,
       [](const DuplicataPagina& p) -> Texto {
         if (!TextoColuna(p.row, "data_desconto").empty()) return std::nullopt;
         return "_";
       }},
      {18, 27, kNormal, "razao_social"},
      {19, 27, kNormal, [](const DuplicataPagina& p) -> Texto { return TextoColuna(p.row, "endereco_cobranca"); }},
      {20, 27, kNormal, [](const DuplicataPagina& p) -> Texto { return TextoColuna(p.row, "praca_pagamento"); }},
      {20, 63, kComp17, [](const DuplicataPagina& p) -> Texto { return TextoColuna(p.row, "UF_Cobranca") + " "; }},
      {21, 27, kNormal, [](const DuplicataPagina& p) -> Texto { return TextoColuna(p.row, "praca_pagamento"); }},
      {21, 63, kComp17, [](const DuplicataPagina& p) -> Texto { return TextoColuna(p.row, "CEP_Cobranca"); }},
      {22, 27, kComp17, layouts::DocumentoSacado},
      {22, 59, kComp17, "inscricao_estadual"},
      {24, 28, kNormal, layouts::Extenso1},
      {25, 28, kNormal, layouts::Extenso2},
      {26, 28, kNormal, layouts::Extenso3},
      {30, 27, kNormal,
       [](const DuplicataPagina& p) -> Texto { return layouts::Valor(Numero(p.row, "mora_diaria"), 5); }},
      {32, 23, kNormal, [](const DuplicataPagina& p) -> Texto { return ParteData(p, "dd"); }},
      {32, 29, kNormal, [](const DuplicataPagina& p) -> Texto { return ParteData(p, "mm"); }},
      {32, 35, kNormal, [](const DuplicataPagina& p) -> Texto { return ParteData(p, "yyyy"); }},
  };
  return campos;
}

// The form's Olmatra statement; for a dealer load list whose notes have no receivables, the
// instalments of those notes under CHAVE 0.
void AbreDuplicatas(TF_Nota_Faturada& form) {
  // Leaves the query open on return, whichever path is taken; with no rows and no dealer load list
  // it stays open and empty.
  data::Query& duplicatas = form.Q_Impressao_Duplicata_Olmatra;
  duplicatas.Close();
  duplicatas.Open();
  if (!duplicatas.IsEmpty()) return;
  // Without a current note on the screen there is no load list to check.
  if (!form.Q_Nota_Fiscal.Active() || form.Q_Nota_Fiscal.IsEmpty()) return;
  data::Query& marchant = form.Q_VerificaMarchant;
  // Closed before the parameter changes, so that Open runs again for the current note's load list
  // instead of keeping an earlier result.
  marchant.Close();
  marchant.ParamByName("romaneio").SetValue(form.Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  marchant.Open();
  if (marchant.FieldByName("QUANTIDADE").AsFloat() <= 0) return;
  duplicatas.Close();
  // The form's statement must already have a WHERE clause and use the alias nf, because the lines
  // added below begin with "and" and refer to nf. It must not end in an ORDER BY, which is added
  // last.
  duplicatas.SQL.SetText(form.Q_DuplicataSemTitulo.SQL.Text());
  duplicatas.SQL.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) ");
  duplicatas.SQL.Add("order by nf.nota_saida");
  duplicatas.Open();
}

}  // namespace

void Impressao_Duplicata_Olmatra(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  static const layouts::DuplicataComposta layout{Campos(), true};

  // Must come before the composer runs, since the run below only refers to the form's query and
  // does not open it.
  AbreDuplicatas(form);
  // Declared outside the callback, so one query with one statement serves all the rows and only
  // its parameters change. The callback holds it by reference, so it has to outlive the composer's
  // call.
  data::Query indice("Data_Base");
  indice.SQL.SetText(kSqlIndice);
  layouts::DuplicataCompostaRun run{
      form.Q_Impressao_Duplicata_Olmatra,
      [&](const data::DataSet& row) {
        indice.Close();
        indice.ParamByName("sequencial_titulo_receber").SetValue(row.FieldByName("sequencial_titulo_receber").Value());
        indice.ParamByName("sequencial_nota_saida").SetValue(row.FieldByName("sequencial_nota_saida").Value());
        indice.Open();
        // A receivable kept in the national currency has no index value: its amount stands.
        const bool semIndice = indice.IsEmpty() || indice.FieldByName("VALOR_INDICE").IsNull();
        // The index value multiplies the amount: 250.00 with an index of 5.25 prints as 1,312.50,
        // and with no index row or a null value it stays 250.00. An index value of zero is not
        // null and gives an amount of zero.
        const double fator = semIndice ? 1 : indice.FieldByName("VALOR_INDICE").AsFloat();
        return layouts::DuplicataExtras{ValorDuplicata(row) * fator, "", nullptr};
      },
      nullptr,
      nullptr,
  };
  layouts::ImprimeDuplicatasCompostas(layout, run, form);
}

}  // namespace korva
