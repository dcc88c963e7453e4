/*
 * Asks the user for a payment date and fills the payment receipts while they print. OK sets
 * confirmado, and the date goes through DataDoRecibo into the query parameters. As a band is about
 * to print, its handler reopens the payment queries its layout needs, for the supplier of the
 * current Q_Recibo row, and writes captions into report elements found by name. Q_Recibo must
 * therefore be open and on the right row first. v_lista_valor_liquidado is shared by several
 * queries and starts as N.
 */
#include "finance/payables/f_titulo_pagar_data_pagamento.h"

#include <cmath>
#include <optional>

#include "finance/payables/titulo_pagar_recibo_sql.h"
#include "frame/korva_session_facts.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/print/amount_in_words.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

std::string Extenso(double valor) { return "(" + print::AmountInWords(valor, print::PortugueseCurrency()) + ")"; }

double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

// An element the layout lacks is skipped, so the same code can fill layouts with different parts.
// Mostra keeps the same rule.
void Legenda(print::Report& r, const std::string& nome, const std::string& texto) {
  if (print::ReportElement* e = r.FindElement(nome)) e->Caption = texto;
}

void Mostra(print::Report& r, const std::string& nome, bool visivel) {
  if (print::ReportElement* e = r.FindElement(nome)) e->Visible = visivel;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Titulo_Pagar_DataPagamento);

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* owner) : TFilter(owner) {
  SetName("F_Titulo_Pagar_DataPagamento");
  Caption = "Informe a data";
  F_Titulo_Pagar_DataPagamento = this;
  Add<TLabel>("Label1")->Caption = "Data Pagamento";
  data_pagamento = Add<TDateEdit>("data_pagamento");
  construirConsultas();
  construirRelatorios();
  OnShow = [this](TObject* s) { FormShow(s); };
  FormCreate(this);
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
  if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

void TF_Titulo_Pagar_DataPagamento::construirConsultas() {
  const auto consulta = [](data::Query& q, const char* nome, const char* sql) {
    q.Name = nome;
    q.SQL.SetText(sql);
  };
  consulta(Q_Empresa_Report, "Q_Empresa_Report", kSqlEmpresaReport);
  consulta(Q_Firma, "Q_Firma", kSqlFirma);
  consulta(Q_Recibo, "Q_Recibo", kSqlRecibo);
  Q_Recibo.BeforeOpen = [this](data::DataSet& d) { Q_ReciboBeforeOpen(d); };
  consulta(Q_HistoricoPagamento, "Q_HistoricoPagamento", kSqlHistoricoPagamento);
  consulta(Q_Pagamento, "Q_Pagamento", SqlPagamento().c_str());
  consulta(Q_FormaPagamento, "Q_FormaPagamento", SqlFormaPagamento().c_str());
  Q_FormaPagamento.BeforeOpen = [this](data::DataSet& d) { Q_FormaPagamentoBeforeOpen(d); };
  consulta(Q_Recibo_layoutA, "Q_Recibo_layoutA", kSqlReciboLayoutA);
}

void TF_Titulo_Pagar_DataPagamento::FormCreate(TObject* /*Sender*/) { v_lista_valor_liquidado = "N"; }

void TF_Titulo_Pagar_DataPagamento::FormShow(TObject* /*Sender*/) {
  // Cleared at each showing, so an OK from an earlier receipt does not count, and closing the
  // window without OK leaves it false.
  confirmado = false;
  if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject* Sender) {
  if (data_pagamento->Text().empty() || data_pagamento->Date() == 0) {
    MessageDlg("Informe uma data válida !", mtError, {mbOK});
    if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
    // Abort raises a silent exception: the base class's OK step is not reached and the user can
    // correct the date.
    Abort();
  }
  confirmado = true;
  TFilter::B_OKClick(Sender);
}

void TF_Titulo_Pagar_DataPagamento::B_CancelaClick(TObject* Sender) {
  confirmado = false;
  TFilter::B_CancelaClick(Sender);
}

// Gives the day to print, or null when the text is empty or the date lies outside 1 January 1970
// to 3650 days after today. The time is cut off first: today at 14:30 gives today, while 31
// December 1969 gives null.
Variant TF_Titulo_Pagar_DataPagamento::DataDoRecibo() const {
  if (data_pagamento->Text().empty()) return Variant::Null();
  const TDateTime dia = std::floor(data_pagamento->Date());
  if (dia < EncodeDate(1970, 1, 1) || dia > std::floor(Date()) + 3650) return Variant::Null();
  return Variant::FromDate(dia);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(data::DataSet& /*DataSet*/) {
  // Set at each opening, so the query follows the date and the choice as they stand then.
  Q_Recibo.ParamByName("data").SetValue(DataDoRecibo());
  Q_Recibo.ParamByName("lista_valor_liquidado").SetValue(Variant(v_lista_valor_liquidado));
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(data::DataSet& /*DataSet*/) {
  // Takes the supplier from the current receipt row. When Q_Recibo is closed or empty, no field is
  // read and the parameter is null.
  Q_FormaPagamento.ParamByName("codigo_fornecedor")
      .SetValue(Q_Recibo.Active() && !Q_Recibo.IsEmpty() ? Q_Recibo.FieldByName("CODIGO_FORNECEDOR").Value()
                                                         : Variant::Null());
  Q_FormaPagamento.ParamByName("lista_valor_liquidado").SetValue(Variant(v_lista_valor_liquidado));
}

void TF_Titulo_Pagar_DataPagamento::AbreEmpresa(const Variant& codigoEmpresa) {
  for (data::Query* q : {&Q_Empresa_Report, &Q_Firma}) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetValue(codigoEmpresa);
    q->Open();
  }
}

// Fills the visible logo images that are still empty. lido makes one read serve all of them: with
// ppLogo_1 and ppLogo_2 both empty, LogotipoEmpresa runs once, and after a failure it is not tried
// again for the second.
void TF_Titulo_Pagar_DataPagamento::ppReportBeforePrint(print::Report& Report) {
  std::optional<Bytes> logo;
  bool lido = false;
  for (const char* nome : {"ppLogo_1", "ppLogo_2", "ppLogoA"}) {
    print::ReportElement* imagem = Report.FindElement(nome);
    if (imagem == nullptr || !imagem->Visible || !imagem->ImageData.empty()) continue;
    try {
      if (!lido) logo = LogotipoEmpresa();
      lido = true;
      if (logo) imagem->ImageData = *logo;
    } catch (const Exception&) {
      // A logo that cannot be loaded leaves the image empty.
      lido = true;
    }
  }
}

void TF_Titulo_Pagar_DataPagamento::ReabrePagamento() {
  Q_Pagamento.Close();
  Q_Pagamento.ParamByName("codigo_fornecedor").SetValue(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").Value());
  Q_Pagamento.ParamByName("lista_valor_liquidado").SetValue(Variant(v_lista_valor_liquidado));
  Q_Pagamento.Open();
}

void TF_Titulo_Pagar_DataPagamento::ExtensoDoTitulo(print::Report& Report) {
  // The amount shown is the party's own: its payments are read for each receipt.
  ReabrePagamento();
  const std::string extenso = Extenso(Numero(Q_Recibo.FieldByName("VALOR_TITULO")));
  for (int via = 1; via <= 2; ++via) Legenda(Report, "ppExtenso_" + std::to_string(via), extenso);
}

// Fills the day's payments into each copy on the sheet; with copias 2 the base name ppValor
// becomes ppValor_1 and ppValor_2. todasAsFormas true lists every payment form and no
// observations; false lists the first four forms and at most four observations.
void TF_Titulo_Pagar_DataPagamento::PagamentosDoDia(print::Report& Report, int copias, bool todasAsFormas) {
  const auto cada = [&](const std::string& base, const auto& acao) {
    for (int via = 1; via <= copias; ++via) acao(base + "_" + std::to_string(via));
  };
  for (const char* memo : {"ppFormasDoDia", "ppTitulosObservacao", "ppObservacoesDoDia"})
    cada(memo, [&](const std::string& nome) { Legenda(Report, nome, ""); });
  v_valor_titulo = 0;
  std::string texto;
  Q_HistoricoPagamento.Close();
  Q_HistoricoPagamento.ParamByName("Data").SetValue(DataDoRecibo());
  Q_HistoricoPagamento.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").Value());
  Q_HistoricoPagamento.Open();
  std::string formas, titulosObs, observacoes;
  if (!Q_HistoricoPagamento.IsEmpty()) {
    Q_HistoricoPagamento.First();
    // Count, dates and total come from the first row only; the loop below reads just the payment
    // form, the observation and the title. Adding the total inside the loop would count it once
    // per row.
    const int baixas = static_cast<int>(Numero(Q_HistoricoPagamento.FieldByName("QTD_BAIXAS")));
    const data::Field& baixa = Q_HistoricoPagamento.FieldByName("DATA_BAIXA");
    const data::Field& pagamento = Q_HistoricoPagamento.FieldByName("DATA_PAGAMENTO");
    // Compares whole days; a missing date counts as different. 10 May 08:00 against 10 May 17:00
    // is equal, giving "total" for one settlement and "final" for two; 10 May against 12 May gives
    // "parcial" in both cases. With QTD_BAIXAS 0 the text stays empty.
    const bool diferem = baixa.IsNull() || pagamento.IsNull() ||
                         std::floor(baixa.AsDateTime()) != std::floor(pagamento.AsDateTime());
    if (baixas == 1)
      texto = diferem ? "referente ao pagamento parcial do(s):" : "referente ao pagamento total do(s):";
    else if (baixas > 1)
      texto = diferem ? "referente ao pagamento parcial do(s):" : "referente ao pagamento final do(s):";
    v_valor_titulo += Numero(Q_HistoricoPagamento.FieldByName("TOTAL_VALOR_LIQUIDO"));
    int linhas = 0, comObservacao = 0;
    Variant anterior;
    for (; !Q_HistoricoPagamento.Eof(); Q_HistoricoPagamento.Next()) {
      if (todasAsFormas || linhas < 4)
        formas += (formas.empty() ? "" : "\n") + Q_HistoricoPagamento.FieldByName("DESCRICAO").AsString();
      ++linhas;
      const std::string observacao = Q_HistoricoPagamento.FieldByName("OBSERVACAO").AsString();
      if (todasAsFormas || observacao.empty() || comObservacao >= 4) continue;
      const Variant titulo = Q_HistoricoPagamento.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
      // A title with several observations in a row has its number shown once: two of them give the
      // number and then a blank, which keeps the entries of both lists paired. anterior is the
      // title of the last observation kept, since rows without one are skipped before reaching
      // this.
      const bool mesmo = comObservacao > 0 && !anterior.IsNull() && anterior.AsDouble() == titulo.AsDouble();
      titulosObs += (comObservacao > 0 ? "\n" : "") +
                    (mesmo ? std::string(" ") : Q_HistoricoPagamento.FieldByName("NUMERO_TITULO").AsString());
      observacoes += (comObservacao > 0 ? "\n" : "") + observacao;
      anterior = titulo;
      ++comObservacao;
    }
  }
  const std::string valor = FormatFloat("#,##0.00", v_valor_titulo);
  cada("ppReferente", [&](const std::string& nome) { Legenda(Report, nome, texto); });
  cada("ppValor", [&](const std::string& nome) { Legenda(Report, nome, valor); });
  cada("ppValorLiquido", [&](const std::string& nome) { Legenda(Report, nome, valor); });
  cada("ppAtravesRotulo", [&](const std::string& nome) { Mostra(Report, nome, true); });
  cada("ppFormasDoDia", [&](const std::string& nome) {
    Legenda(Report, nome, formas);
    Mostra(Report, nome, true);
  });
  cada("ppTitulosObservacao", [&](const std::string& nome) { Legenda(Report, nome, titulosObs); });
  cada("ppObservacoesDoDia", [&](const std::string& nome) { Legenda(Report, nome, observacoes); });
  cada("ppExtenso", [&](const std::string& nome) { Legenda(Report, nome, Extenso(v_valor_titulo)); });
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint() { PagamentosDoDia(ppReport2, 2, false); }

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand2BeforePrint() { PagamentosDoDia(ppReport3, 1, true); }

void TF_Titulo_Pagar_DataPagamento::ppDetailBand3BeforePrint() { ExtensoDoTitulo(ppReport1); }

void TF_Titulo_Pagar_DataPagamento::ppDetailBand5BeforePrint() { ExtensoDoTitulo(ppReport5); }

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint() {
  ExtensoDoTitulo(ppRLayout_F);
  // Compared as text: any value other than 0 prints the full discharge, in which the signer
  // declares to have nothing more to receive, so a change here changes what the signed receipt
  // states.
  const std::string fechamento = Q_Recibo.FieldByName("BAIXA_LIQUIDADA").AsString() != "0"
                                     ? "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                       "quitação, nada mais tendo a receber. "
                                     : "Por ser verdade, firmo o presente recibo. ";
  for (int via = 1; via <= 2; ++via) Legenda(ppRLayout_F, "ppFechamento_" + std::to_string(via), fechamento);
  // Reopened for each receipt so that its BeforeOpen picks up the supplier of the current row.
  Q_FormaPagamento.Close();
  Q_FormaPagamento.Open();
}

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand4BeforePrint() {
  // This layout has its own query, so Q_Recibo_layoutA must be on the row being printed; no
  // payments are reread here.
  Legenda(ppReport4, "ppExtensoA", Extenso(Numero(Q_Recibo_layoutA.FieldByName("VALOR"))));
}

}  // namespace korva::finance
