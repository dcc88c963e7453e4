/*
 * Builds the page setup, computed texts and product columns that layout tables plug into the
 * one-job-per-note run. The text functions read only the note row of the context they receive, so
 * they depend on its current position and keep no state.
 */
#include "layouts/outbound_invoice/nota_por_job_blocos.h"

#include "frame/utils/string_utils.h"
#include "platform/base/text.h"

namespace korva::layouts::blocos {

PageSetup PaginaS20(int lines, int columns) {
  // The values are matched to PageSetup by position, so this list follows its member order. Both
  // optional settings are filled, which makes the run override the printer's own values.
  return {lines, columns, print::FonteTamanho::S20cpp, print::TamanhoLPP::Oito, true};
}

std::string CodigoOperacao(const NoteContext& context) {
  const std::string codigo = Trim(context.note.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  // An empty code still yields the point alone.
  return Copy(codigo, 1, 1) + "." + Copy(codigo, 2, 15);
}

std::string DocumentoCliente(const NoteContext& context) {
  return DocumentoPessoa(context.note.FieldByName("TIPO_PESSOA").AsString(),
                         context.note.FieldByName("CGC_CLIENTE").AsString());
}

std::string InscricaoCliente(const NoteContext& context) {
  // Goes with the fixed zero document that DocumentoPessoa returns for the same type.
  if (context.note.FieldByName("TIPO_PESSOA").AsString() == "E") return "ISENTO";
  return context.note.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

std::string Pedido(const NoteContext& context) {
  return "Pedido No. - " + context.note.FieldByName("NUMERO_PEDIDO").AsString();
}

std::string CadastroSuframa(const NoteContext& context) {
  return "CADASTRO SUFRAMA Nº " + context.note.FieldByName("SUFRAMA").AsString();
}

std::string DocumentoTransportadora(const NoteContext& context) {
  std::string documento = context.note.FieldByName("CGC_TRANSPORTADORA").AsString();
  // A note without carrier (the customer's own transport) has no document to shape.
  if (documento == "." || Trim(documento).empty()) return documento;
  const std::string tipo = context.note.FieldByName("TIPO_PESSOA_TRANSP").AsString();
  if (tipo == "J") return FormataCNPJ(documento);
  if (tipo == "F") return FormataCPF(documento);
  return documento;
}

std::string InscricaoTransportadora(const NoteContext& context) {
  const std::string inscricao = context.note.FieldByName("INSCRICAO_ESTADUAL_TRANSP").AsString();
  return inscricao == "0" ? std::string() : inscricao;
}

// Each index is tied to one field, so a form must pass its positions in this order; swapping two
// entries swaps the printed columns.
std::vector<LineColumn> ColunasProduto(const std::array<int, 8>& c) {
  return {
      {c[0], kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
      {c[1], kStandard, Value::Field("DESCRICAO").Cut(45)},
      {c[2], kStandard, Value::Field("QUANTIDADE").WhenNotZero().Mask("00#.###").Width(7)},
      {c[3], kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {c[4], kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {c[5], kStandard, Value::Field("PESO_LIQUIDO").Mask("#####.00").Width(7)},
      {c[6], kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
      {c[7], kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
  };
}

}  // namespace korva::layouts::blocos
