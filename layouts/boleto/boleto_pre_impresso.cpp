#include "layouts/boleto/boleto_pre_impresso.h"

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

// "Nota Fiscal: " and the second remark of each of the receivable's remark rows joined by "/";
// empty without rows.
std::string ObservacaoNota(const data::DataSet& row) {
  data::Query observacao("Data_Base");
  observacao.SQL.Add("Select Observacao2 from Korva_Fin.Titulo_Receber_Observacao ");
  observacao.SQL.Add(" where sequencial_titulo_receber = :seq ");
  observacao.ParamByName("seq").SetAsInteger(row.FieldByName("sequencial_titulo_receber").AsInteger());
  observacao.Open();
  std::string texto;
  for (observacao.First(); !observacao.Eof(); observacao.Next())
    texto += (texto.empty() ? "Nota Fiscal: " : "/") + observacao.FieldByName("Observacao2").AsString();
  return texto;
}

bool Cooperativa() {
  const Variant codigo = ValorConfig("CODIGO_COOPERATIVA");
  return !VarIsNull(codigo) && codigo.AsDouble() > 0;
}

void Imprime(print::TRDprint& printer, const BoletoCampo& campo, const BoletoLinha& boleto) {
  if (campo.quando != nullptr && !campo.quando(boleto)) return;
  std::string text;
  if (const auto* name = std::get_if<const char*>(&campo.value))
    text = boleto.row.FieldByName(*name).AsString();
  else
    text = std::get<BoletoTexto>(campo.value)(boleto);
  const int column = campo.alinhaAte ? campo.column + 1 - Length(text) : campo.column;
  if (campo.font.Empty())
    printer.Imp(campo.line, column, text);
  else
    printer.ImpF(campo.line, column, text, campo.font);
}

// The boleto's bank number and printed state, committed at once with whatever else the
// connection holds.
void GravaNumero(const data::DataSet& row, double numero) {
  data::Query grava("Data_Base");
  grava.SQL.Add("update KORVA_FIN.TITULO_RECEBER");
  grava.SQL.Add("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'");
  grava.SQL.Add("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
  grava.ParamByName("numero_titulo_banco").SetAsString(FloatToStr(numero));
  grava.ParamByName("sequencial_titulo_receber").SetValue(row.FieldByName("sequencial_titulo_receber").Value());
  grava.ExecSQL();
  data::Query commit("Data_Base");
  commit.SQL.Add("commit");
  commit.ExecSQL();
}

}  // namespace

void ImprimeBoletos(const BoletoLayout& layout, data::Query& boletos, print::TRDprint& printer) {
  boletos.Open();
  double numero = boletos.IsEmpty() ? 0 : boletos.FieldByName("numero_primeiro_boleto").AsFloat();
  boletos.First();
  if (layout.lines) printer.TamanhoQteLinhas = *layout.lines;
  if (layout.columns) printer.TamanhoQteColunas = *layout.columns;
  if (layout.linesPerInch) printer.TamanhoQteLPP = *layout.linesPerInch;
  if (layout.standardFont) printer.FonteTamanhoPadrao = *layout.standardFont;
  const bool observacao = layout.leObservacaoNota && Cooperativa();
  printer.Abrir();
  try {
    while (!boletos.Eof()) {
      const BoletoLinha boleto{boletos, numero, observacao ? ObservacaoNota(boletos) : std::string()};
      for (const BoletoCampo& campo : layout.campos) Imprime(printer, campo, boleto);
      GravaNumero(boletos, numero);
      boletos.Next();
      numero += 1;
      if (!boletos.Eof()) printer.Novapagina();
    }
  } catch (...) {
    // The boletos numbered so far keep their committed numbers; the half-composed job does not
    // go out, nor stay open to take in the next run's pages.
    printer.Descartar();
    throw;
  }
  printer.Setup();
  printer.Fechar();
}

std::string NumeroBoleto(double valor) { return FormatFloat("#,##0.00", valor); }

std::string Moeda(double valor) { return ModuleFormatSettings().CurrencyString + " " + FormatFloat("#,##0.00", valor); }

std::string Milhar(double numero) { return FormatFloat("#,##0", numero); }

}  // namespace korva::layouts
