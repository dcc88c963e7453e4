// The payables list: search, state filter and the grid's colours.
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "finance/payables/f_titulo_pagar.h"
#include "frame/filters/filter_values.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_text.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/hour_glass.h"

namespace korva::finance {

namespace {

// Every switchable block of the statement that Q_TituloPagarBeforeOpen may turn on. They are
// turned off together before each open, so a block added to the SQL must be added here too, or its
// state from the last open would remain.
const std::vector<std::string> kBlocos = {
    "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",  "CRITERIO-F",  "CRITERIO-U",  "CRITERIO-U2",
    "CRITERIO-E",  "CRITERIO-R",  "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04",
    "CRITERIO-05", "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10"};

// The first three captions are matched literally by OperadorLike and by the wildcard step of
// Q_TituloPagarBeforeOpen; the other six go into the SQL as they stand.
const std::vector<std::string> kOperadoresTexto = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                                   "<=",       ">",        ">=",         "<>"};
const std::vector<std::string> kOperadoresValor = {"=", "<", "<=", ">", ">=", "<>"};

// The search parameter of each field of ComboBox1, by index.
constexpr const char* kParametrosPesquisa[] = {"NUMERO_TITULO", "CHAVE",           "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO",
                                               "FAVORECIDO",    "NOME_FANTASIA",   "DATA_EMISSAO",   "DATA_VENCIMENTO",
                                               "DATA_BAIXA",    "VALOR",           "CODIGO_FORNECEDOR"};

// Result columns shown with two decimals; the exchange-rate columns below get four.
constexpr const char* kFormatoValor[] = {
    "VALOR",       "VALOR_TITULO", "VALOR_PAGO",      "VALOR_LIQUIDO", "DESPESAS",         "ABATIMENTO",
    "DESCONTO",    "MULTA",        "MORA_DIARIA",     "JUROS_MULTA",   "JUROS_MORA",       "DESCONTO_DIARIO",
    "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",   "VALOR_ATUALIZADO", "VALOR_TOTAL", "VALOR_ATUALIZADO_DOLAR",
    "VALOR_LIQUIDO_DOLAR"};
constexpr const char* kFormatoCambio[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// A null or empty parameter counts as an unticked box.
bool Marcado(const Variant& valor) { return !valor.IsNullOrEmpty() && valor.AsString() == "S"; }

// Null or empty reads as 0, which the callers take as "no filter" or "no permission".
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// The state blocks of the check boxes Abertos, Liquidados, Vencidos.
std::vector<std::string> BlocosDeEstado(bool aberto, bool liquidado, bool vencido) {
  // Open alone needs CRITERIO-B on top of CRITERIO-A, while open with overdue uses CRITERIO-A by
  // itself.
  if (aberto && !liquidado && !vencido) return {"CRITERIO-A", "CRITERIO-B"};
  if (aberto && liquidado && !vencido) return {"CRITERIO-F"};
  if (aberto && !liquidado && vencido) return {"CRITERIO-A"};
  if (!aberto && liquidado && !vencido) return {"CRITERIO-D"};
  if (!aberto && liquidado && vencido) return {"CRITERIO-C"};
  // Overdue alone combines the block of open with overdue (A) and the block of settled with
  // overdue (C).
  if (!aberto && !liquidado && vencido) return {"CRITERIO-A", "CRITERIO-C"};
  // Reached with no box ticked or with all three: no state block is turned on, so the state does
  // not restrict the list.
  return {};
}

bool OperadorLike(const std::string& operador) {
  return operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
}

}  // namespace

// A full search: the statement text is restored and the pending-return filter is read again from
// its box.
void TF_Titulo_Pagar::B_PesquisaClick(TObject* /*Sender*/) { Pesquisa(true, true); }

// Changing the company reopens the list but leaves RETORNO_PAGFOR as the last search set it.
void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TObject* /*Sender*/) { Pesquisa(false, false); }

// Only hands the form's filters to the query as parameters; Q_TituloPagarBeforeOpen reads them
// back during Open and decides which SQL blocks apply.
void TF_Titulo_Pagar::Pesquisa(bool restauraTexto, bool comRetornoPagFor) {
  HourGlass ampulheta;
  Q_TituloPagar.Close();
  // The previous search wrote its operator and escape clause into the SQL lines, so a new one
  // starts from the original text.
  if (restauraTexto) Q_TituloPagar.SQL.SetText(sql_titulo_pagar);
  const Variant empresa = Combo_Empresa->KeyValue();
  // No company chosen is bound as 0, which leaves CRITERIO-E off and lists the payables of more
  // than one company.
  Q_TituloPagar.ParamByName("EMPRESA").SetValue(empresa.IsNullOrEmpty() ? Variant(0) : empresa);
  Q_TituloPagar.ParamByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  // Zero marks a list search. A nonzero key makes Q_TituloPagarBeforeOpen turn on CRITERIO-01 and
  // skip the state blocks.
  Q_TituloPagar.ParamByName("CHAVE").SetValue(Variant(0));
  Q_TituloPagar.ParamByName("ABERTO").SetValue(Variant(cb_Abertos->Checked() ? "S" : "N"));
  Q_TituloPagar.ParamByName("LIQUIDADO").SetValue(Variant(cb_Liquidados->Checked() ? "S" : "N"));
  Q_TituloPagar.ParamByName("VENCIDO").SetValue(Variant(cb_Vencidos->Checked() ? "S" : "N"));
  if (comRetornoPagFor) Q_TituloPagar.ParamByName("RETORNO_PAGFOR").SetValue(Variant(cb_PagFor->Checked() ? 1 : 0));
  Q_TituloPagar.Open();
}

// Ticking the box sets the combination open and overdue, for which BlocosDeEstado gives CRITERIO-A
// alone. Unticking it leaves the other boxes as they are.
void TF_Titulo_Pagar::cb_PagForClick(TObject* /*Sender*/) {
  if (!cb_PagFor->Checked()) return;
  cb_Abertos->SetChecked(true);
  cb_Vencidos->SetChecked(true);
  cb_Liquidados->SetChecked(false);
}

// The pending-return filter goes with unsettled payables, so touching the settled box drops it.
void TF_Titulo_Pagar::cb_LiquidadosClick(TObject* /*Sender*/) {
  if (cb_PagFor->Checked()) cb_PagFor->SetChecked(false);
}

void TF_Titulo_Pagar::ComboBox1Change(TObject* /*Sender*/) {
  // The sequential key, the three dates and the value are compared, never matched as text.
  const int campo = ComboBox1->ItemIndex();
  // The indexes follow kParametrosPesquisa: 1 is CHAVE, 6 to 8 the dates and 9 VALOR. Index 7
  // therefore offers six operators, and index 4, FAVORECIDO, all nine.
  const bool soComparacao = campo == 1 || (campo >= 6 && campo <= 9);
  ComboBox2->Items.Clear();
  for (const std::string& operador : soComparacao ? kOperadoresValor : kOperadoresTexto) ComboBox2->Items.Add(operador);
  // Selecting the first entry keeps an operator of the previous field from staying behind:
  // "Contendo" for text, "=" for comparisons.
  ComboBox2->SetItemIndex(0);
}

// Prepares the statement just before it runs: all blocks off, the needed ones on, then the
// operator and the value of the text search. The parameters set by Pesquisa must already be in
// place.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(data::DataSet& /*DataSet*/) {
  data::Query& q = Q_TituloPagar;
  // The SQL text is not restored on every path, so blocks from the last open may still be on.
  AtivaBlocoSQL(q, kBlocos, false);

  const std::string usuario = Trim(UsuarioAtual());
  // The time is dropped so that HOJE compares by whole days.
  q.ParamByName("HOJE").SetValue(Variant::FromDate(DateOf(DataServidor())));
  q.ParamByName("USUARIO").SetValue(Variant(usuario));

  std::vector<std::string> ativos;
  const Variant visualiza =
      BuscaValor("korva_rh.funcionario", "visualizar_titulo_pagar", "username", "", Variant(usuario));
  // A user with no value in visualizar_titulo_pagar is treated like one with 0 and gets the
  // CRITERIO-U restriction; a nonzero value lifts it. CRITERIO-U2 applies to both.
  if (Numero(visualiza) == 0) ativos.push_back("CRITERIO-U");
  ativos.push_back("CRITERIO-U2");
  if (Numero(q.ParamByName("EMPRESA").Value()) != 0) ativos.push_back("CRITERIO-E");
  if (Numero(q.ParamByName("RETORNO_PAGFOR").Value()) == 1) ativos.push_back("CRITERIO-R");
  // A given key asks for that payable whatever its state, so the three state boxes are ignored.
  if (Numero(q.ParamByName("CHAVE").Value()) != 0) {
    ativos.push_back("CRITERIO-01");
  } else {
    for (const std::string& bloco : BlocosDeEstado(Marcado(q.ParamByName("ABERTO").Value()),
                                                   Marcado(q.ParamByName("LIQUIDADO").Value()),
                                                   Marcado(q.ParamByName("VENCIDO").Value())))
      ativos.push_back(bloco);
  }

  const std::string texto = Trim(Word_Search->Text());
  const int campo = ComboBox1->ItemIndex();
  // Blank text or no chosen field means no text search; the other filters still apply.
  const bool pesquisa = !texto.empty() && campo >= 0 && campo < static_cast<int>(std::size(kParametrosPesquisa));
  std::string bloco;
  if (pesquisa) {
    // The field index names both the block and the parameter: index 7 gives CRITERIO-07 and
    // DATA_VENCIMENTO. A new search field must take the same position in ComboBox1,
    // kParametrosPesquisa and the SQL.
    bloco = fmt::format("CRITERIO-{:02d}", campo);
    ativos.push_back(bloco);
  }
  AtivaBlocoSQL(q, ativos, true);
  if (!pesquisa) return;

  const std::string operador = ComboBox2->Text();
  const bool like = OperadorLike(operador);
  const std::string novoOperador = like ? "LIKE" : operador;
  // A like comparison declares its escape character: the text typed is the text searched.
  const std::string escape = like ? std::string(" ESCAPE ") + kEscapeLike : "";
  // The marker and its comparison must share one SQL line, because the operator is replaced and
  // the escape clause appended on the line holding the marker. With "Contendo", "= :FAVORECIDO"
  // becomes "LIKE :FAVORECIDO" followed by ESCAPE.
  for (int i = 0; i < q.SQL.Count(); ++i)
    if (q.SQL[i].find(bloco + "(") != std::string::npos)
      q.SQL.Put(i, SubstituiTexto(q.SQL[i], "=", novoOperador) + escape);

  std::string valor = rb_Maiusculas->Checked() ? UpperCase(texto) : rb_Minusculas->Checked() ? LowerCase(texto) : texto;
  // Escaping comes before the wildcards are added; the other way round they would be escaped too.
  // For "50%" with "Contendo", the typed percent sign is literal and the two outer ones match
  // anything.
  if (like) valor = TextoLiteralLike(valor);
  if (operador == "Contendo") valor = "%" + valor + "%";
  else if (operador == "Iniciado") valor += "%";
  else if (operador == "Finalizado") valor = "%" + valor;

  data::Param& parametro = q.ParamByName(kParametrosPesquisa[campo]);
  // The key and the amount are bound as numbers and the dates as dates, so they compare by value.
  // These fields never offer the like operators, so no wildcard reaches the conversions. The rest,
  // including CODIGO_FORNECEDOR, stay text because they may carry a pattern.
  switch (campo) {
    case 1:
    case 9: parametro.SetValue(Variant(StrToFloat(valor))); break;
    case 6:
    case 7:
    case 8: parametro.SetValue(Variant::FromDate(StrToDate(valor))); break;
    default: parametro.SetValue(Variant(valor)); break;
  }
}

// The formats are set once the fields exist; a column absent from the result is skipped.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(data::DataSet& DataSet) {
  for (const char* nome : kFormatoValor)
    if (data::Field* campo = DataSet.FindField(nome)) campo->DisplayFormat = ",0.00";
  for (const char* nome : kFormatoCambio)
    if (data::Field* campo = DataSet.FindField(nome)) campo->DisplayFormat = ",0.0000";
}

// Colours the row's text: white when selected in the focused grid, red or blue while unsettled. A
// settled row keeps the colour the grid gave it.
void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TObject* /*Sender*/, const TRect& /*Rect*/, int /*DataCol*/,
                                            TColumn* Column, TGridDrawState State) {
  TCanvas& canvas = DBGrid1->Canvas;
  const data::DataSet& dados = Q_TituloPagar;
  if (State.Contains(gdSelected) && DBGrid1->Focused()) {
    canvas.Font.Color = clWhite;
  } else if (dados.FieldByName("DATA_BAIXA").IsNull()) {
    const data::Field& vencimento = dados.FieldByName("DATA_VENCIMENTO");
    // Compared with the start of today, so a payable due today is still blue and one due yesterday
    // is red. Without a due date it is blue.
    const bool vencido = !vencimento.IsNull() && vencimento.AsDateTime() < DateOf(Now());
    canvas.Font.Color = vencido ? clRed : clBlue;
  }
  if (Column != nullptr && Column->Index() == 10) {
    // The pending-return mark instead of the value.
    canvas.TextOut(14, 2, dados.FieldByName("RETORNO").AsInteger() != 0 ? "●" : "○");
  }
}

}  // namespace korva::finance
