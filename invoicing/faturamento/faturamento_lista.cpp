// The invoicing screen's load-list list: refresh by period, company and state; selection; row
// colouring; the buttons of the current load list; the periodic refresh.
#include "frame/korva_lookups.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr int kPeriodoPersonalizado = 6;
constexpr TColor kCorSelecionada = 6956042;  // $6A240A
constexpr TDateTime kFimDoDia = 86399.0 / 86400.0;

TDateTime Dia(TDateTime value) { return static_cast<TDateTime>(Trunc(value)); }

// Monday of the week of `day` (weeks start on Monday).
TDateTime Segunda(TDateTime day) { return day - ((DayOfWeek(day) + 5) % 7); }

bool FrigorificoOuSaboaria(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

// Leaves a refresh after a refused period: the message, the focus on the initial date, the list
// closed.
[[noreturn]] void RecusaPeriodo(TDateEdit* inicio, data::DataSet& lista, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (inicio->CanFocus()) inicio->SetFocus();
  lista.Close();
  Abort();
}

}  // namespace

void TF_Faturamento::ComboPeriodoCloseUp(TObject* Sender) {
  EscolhePeriodo(ComboPeriodo, pnlPeriodoPersonalizado, DataInicial, Sender);
}

void TF_Faturamento::EscolhePeriodo(TComboBox* periodo, TPanel* datas, TDateEdit* inicio, TObject* Sender) {
  if (periodo->ItemIndex() == kPeriodoPersonalizado) {
    datas->Visible = true;
    if (inicio->CanFocus()) inicio->SetFocus();
    return;
  }
  datas->Visible = false;
  if (periodo->CanFocus()) periodo->SetFocus();
  b_executaClick(Sender);
}

void TF_Faturamento::AplicaPeriodo(TComboBox* periodo, TDateEdit* dataInicial, TDateEdit* dataFinal) {
  const TDateTime d = Dia(DataServidor());
  TDateTime inicio = d, fim = d;
  switch (periodo->ItemIndex()) {
    case 1:
      inicio = fim = d - 1;
      break;
    case 2:
      inicio = Segunda(d);
      break;
    case 3:
      inicio = Segunda(d) - 7;
      fim = Segunda(d) - 1;
      break;
    case 4:
      inicio = StartOfTheMonth(d);
      break;
    case 5:
      inicio = StartOfTheMonth(StartOfTheMonth(d) - 1);
      fim = StartOfTheMonth(d) - 1;
      break;
    default:
      break;
  }
  dataInicial->SetDate(inicio);
  dataFinal->SetDate(fim);
}

void TF_Faturamento::b_executaClick(TObject* /*Sender*/) {
  TTabSheet* aba = pgcPrincipal->ActivePage();
  if (aba == tbsFaturamento) {
    AtualizaRomaneios();
  } else if (aba == tbsMDFe) {
    AtualizaMDFe();
  } else if (aba == tbsRomaneio) {
    AtualizaPedidosExpedidos();
    ReabreRomaneiosNaoFaturados();
  }
}

void TF_Faturamento::AtualizaRomaneios() {
  SetActiveControl(nullptr);
  const Variant lembrado =
      Q_Romaneio.Active() && !Q_Romaneio.IsEmpty() ? Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant() : Variant();
  if (cxGrid1DBTableView1->CanFocus()) cxGrid1DBTableView1->SetFocus();
  if (ComboPeriodo->ItemIndex() == kPeriodoPersonalizado) {
    if (DataInicial->Text().empty() || DataFinal->Text().empty())
      RecusaPeriodo(DataInicial, Q_Romaneio, "Data Inicial e Data Final não podem ser nulas !");
    if (DataFinal->Date() < DataInicial->Date())
      RecusaPeriodo(DataInicial, Q_Romaneio, "Data inicial não pode ser maior que a final !");
  }
  empresa = EmpresaEscolhida();
  Q_Romaneio.Close();
  if (ComboPeriodo->ItemIndex() >= 0 && ComboPeriodo->ItemIndex() < kPeriodoPersonalizado)
    AplicaPeriodo(ComboPeriodo, DataInicial, DataFinal);
  Q_Romaneio.ParamByName("DATA_INICIAL").SetAsDateTime(Dia(DataInicial->Date()));
  Q_Romaneio.ParamByName("DATA_FINAL").SetAsDateTime(Dia(DataFinal->Date()) + kFimDoDia);
  Q_Romaneio.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
  Q_Romaneio.ParamByName("PENDENTES").SetAsInteger(cbPendentes->Checked() ? 1 : 0);
  Q_Romaneio.ParamByName("APTOS").SetAsInteger(cbAptosFaturar->Checked() ? 1 : 0);
  Q_Romaneio.ParamByName("FATURADOS").SetAsInteger(cbFaturados->Checked() ? 1 : 0);
  Q_Romaneio.ParamByName("AURORIZADOS").SetAsInteger(cbAutorizados->Checked() ? 1 : 0);
  Q_Romaneio.Open();
  if (FrigorificoOuSaboaria(vRamoAtividade) && !VarIsNull(lembrado)) Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", lembrado);
  Q_ObservacaoFaturamento.Close();
  Q_ObservacaoFaturamento.Open();
  AtualizaBotoesRomaneio();
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::AtualizaMDFe() {
  SetActiveControl(nullptr);
  if (grdMDFeDBTableView1->CanFocus()) grdMDFeDBTableView1->SetFocus();
  if (comboPeriodoMDfe->ItemIndex() == kPeriodoPersonalizado) {
    if (DataIniMDFe->Text().empty() || DataFimMDFe->Text().empty())
      RecusaPeriodo(DataIniMDFe, Q_MDFe, "Data Inicial e Data Final não podem ser nulas !");
    if (DataFimMDFe->Date() < DataIniMDFe->Date())
      RecusaPeriodo(DataIniMDFe, Q_MDFe, "Data inicial não pode ser maior que a final !");
  }
  empresa = EmpresaEscolhida();
  Q_MDFe.Close();
  if (comboPeriodoMDfe->ItemIndex() >= 0 && comboPeriodoMDfe->ItemIndex() < kPeriodoPersonalizado)
    AplicaPeriodo(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe);
  Q_MDFe.ParamByName("DATA_INICIAL").SetAsDateTime(Dia(DataIniMDFe->Date()));
  Q_MDFe.ParamByName("DATA_FINAL").SetAsDateTime(Dia(DataFimMDFe->Date()));
  Q_MDFe.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
  Q_MDFe.ParamByName("SEM_MDFE").SetAsInteger(cbSemMDFe->Checked() ? 1 : 0);
  Q_MDFe.ParamByName("ABERTO").SetAsInteger(cbMDFeAbertos->Checked() ? 1 : 0);
  Q_MDFe.ParamByName("EMITIDO").SetAsInteger(cbMDFeEmitidos->Checked() ? 1 : 0);
  Q_MDFe.ParamByName("DENEGADO").SetAsInteger(cbMDFeDenegados->Checked() ? 1 : 0);
  Q_MDFe.ParamByName("CANCELADO").SetAsInteger(cbMDFeCancelados->Checked() ? 1 : 0);
  Q_MDFe.ParamByName("ENCERRADO").SetAsInteger(cbMDFeEncerrados->Checked() ? 1 : 0);
  Q_MDFe.Open();
}

void TF_Faturamento::Q_RomaneioAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}) DataSet.FieldByName(campo).DisplayFormat = "##,##0";
  for (const char* campo : {"VALOR_FRETE", "VALOR_FRETE_TABELA"}) DataSet.FieldByName(campo).DisplayFormat = "##,##0.0000";
  for (const char* campo : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA", "VALOR_PEDAGIO",
                            "VALOR_SEGURO", "CAPACIDADE_CARGA"})
    DataSet.FieldByName(campo).DisplayFormat = "##,##0.00";
  DataSet.FieldByName("DESPESA_ADICIONAL_FRETE").DisplayFormat = ",0.00";
  AbreParametros(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
  if (DataSet.IsEmpty()) {
    b_ordem_entrega->Enabled = false;
    return;
  }
  b_ordem_entrega->Enabled = true;
  DataSet.First();
  if (DataSet.FieldByName("NOTAS_FISCAIS").AsFloat() <= 0) empresa = DataSet.FieldByName("CODIGO_EMPRESA").AsFloat();
}

void TF_Faturamento::Q_RomaneioAfterPost(data::DataSet& DataSet) {
  data::Field& marca = DataSet.FieldByName("SELECAO_EDOC");
  if (Variant::Compare(marca.AsVariant(), marca.OldValue()) == 0) {
    grava_romaneio = true;
    return;
  }
  // The mark lives in memory only: it is never written, so it leaves nothing pending for the
  // detail form's save (which would otherwise ask about changes nobody made).
  if (F_Faturamento_Detalhe_Romaneio == nullptr) Q_Romaneio.CommitUpdates();
}

void TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen(data::DataSet& DataSet) {
  gbObservacoesFaturamento->Visible = !DataSet.IsEmpty();
}

void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(TObject* /*Sender*/) { grava_romaneio = false; }

void TF_Faturamento::cxGrid1DBTableView1FocusedRecordChanged(TGridView* /*Sender*/, int /*PreviousRow*/,
                                                              int /*FocusedRow*/) {
  AtualizaBotoesRomaneio();
}

void TF_Faturamento::AtualizaBotoesRomaneio() {
  b_frete->Visible = false;
  Frete1->Visible = false;
  b_faturar->Caption = "&Faturar";
  b_faturar->Hint = "Gerar Notas Fiscais para os Pedidos do Romaneio";
  if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
  if (!FrigorificoOuSaboaria(RamoAtividadeEmpresa(Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsFloat()))) return;
  const bool semMarchant = Q_Romaneio.FieldByName("MARCHANT").AsFloat() <= 0 &&
                           Q_Romaneio.FieldByName("DISTRIBUIR").AsString() != "C";
  b_distribuir->Visible = !(semMarchant || Q_Romaneio.FieldByName("TIPO_ROMANEIO").AsString() != "P");
}

// --- selection ---

int TF_Faturamento::QuantidadeRomaneiosSelecionados() {
  int marcados = 0;
  for (int record : cxGrid1DBTableView1->DisplayOrder())
    if (NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SELECAO_EDOC")) == 1) ++marcados;
  return marcados;
}

double TF_Faturamento::RomaneioSelecionado() {
  for (int record : cxGrid1DBTableView1->DisplayOrder())
    if (NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SELECAO_EDOC")) == 1)
      return NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"));
  return 0;
}

void TF_Faturamento::MarcaTodosRomaneios(int valor) {
  Q_Romaneio.Close();
  Q_Romaneio.Open();
  Q_Romaneio.First();
  std::vector<Variant> romaneios;
  for (int record : cxGrid1DBTableView1->DisplayOrder())
    romaneios.push_back(cxGrid1DBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"));
  Q_Romaneio.DisableControls();
  for (const Variant& romaneio : romaneios) {
    if (!Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", romaneio)) continue;
    Q_Romaneio.Edit();
    Q_Romaneio.FieldByName("SELECAO_EDOC").SetAsInteger(valor);
    Q_Romaneio.Post();
  }
  Q_Romaneio.EnableControls();
}

void TF_Faturamento::InverteSelecaoRomaneios() {
  if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
  const int atual = Q_Romaneio.RecNo();
  std::vector<std::pair<Variant, int>> linhas;
  for (int record : cxGrid1DBTableView1->DisplayOrder())
    linhas.emplace_back(cxGrid1DBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"),
                        NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SELECAO_EDOC")) == 1 ? 0 : 1);
  Q_Romaneio.DisableControls();
  for (const auto& [romaneio, novo] : linhas) {
    if (!Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", romaneio)) continue;
    Q_Romaneio.Edit();
    Q_Romaneio.FieldByName("SELECAO_EDOC").SetAsInteger(novo);
    Q_Romaneio.Post();
  }
  Q_Romaneio.SetRecNo(atual);
  Q_Romaneio.EnableControls();
}

void TF_Faturamento::b_SelecionarTodosClick(TObject* /*Sender*/) { MarcaTodosRomaneios(1); }

void TF_Faturamento::b_DesmarcarTodosClick(TObject* /*Sender*/) { MarcaTodosRomaneios(0); }

void TF_Faturamento::b_InverterSelecaoClick(TObject* /*Sender*/) { InverteSelecaoRomaneios(); }

void TF_Faturamento::ReabreRomaneios(double sequencial) {
  const Variant procurado = sequencial != 0 || !Q_Romaneio.Active() || Q_Romaneio.IsEmpty()
                                ? Variant(sequencial)
                                : Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  Q_Romaneio.DisableControls();
  Q_Romaneio.Close();
  Q_Romaneio.Open();
  Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", procurado);
  Q_Romaneio.EnableControls();
}

// --- drawing ---

void TF_Faturamento::cxGrid1DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style) {
  const std::string tipo = VarToStr(Sender->RecordValue(Cell.RecordIndex, "TIPO_ROMANEIO"));
  if (tipo == "A")
    Style.Font.Color = cbAptosFaturar->Font.Color;
  else if (tipo == "P")
    Style.Font.Color = cbPendentes->Font.Color;
  else if (tipo == "F")
    Style.Font.Color = cbFaturados->Font.Color;
  else if (tipo == "I")
    Style.Font.Color = cbAutorizados->Font.Color;
  else
    Style.Font.Color = clBlack;
  if (Cell.Selected) {
    Style.Font.Color = clWhite;
    Style.Color = kCorSelecionada;
  }
}

// --- periodic refresh ---

void TF_Faturamento::Timer1Timer(TObject* Sender) {
  empresa = Q_Romaneio.Active() && !Q_Romaneio.IsEmpty() ? Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsFloat()
                                                         : EmpresaEscolhida();
  if (FrigorificoOuSaboaria(vRamoAtividade) && !FexibindoNotasPaineis) b_executaClick(Sender);
  data::Query query;
  query.SQL.SetText(kSqlDataFaturamento);
  query.ParamByName("CODIGO_EMPRESA").SetValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant());
  query.Open();
  AdrockDateTimeEdit3->SetDate(query.FieldByName("DATA_FATURAMENTO").AsDateTime());
}

}  // namespace korva::invoicing
