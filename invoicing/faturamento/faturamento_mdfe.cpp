// The invoicing screen's MDF-e tab (" MDFe "): the authorised load lists of a period with the
// state of their cargo manifests; the server builds the manifest of one checked load list that has
// none, and the checked load lists' manifests go to the document manager's MDF-e page (IN-list 16).
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_controles.h"
#include "invoicing/faturamento/faturamento_mdfe_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr int kClausulaMDFe = 16;
constexpr TColor kCorCancelados = Rgb(255, 146, 36);
constexpr TColor kCorSelecionada = Rgb(10, 36, 106);

[[noreturn]] void Aviso(const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  Abort();
}

TCheckBox* Situacao(TF_Faturamento& form, const std::string& name, const std::string& caption, TColor cor,
                    bool marcado) {
  return CaixaEstado(form, form.pnlFiltroMDFe, name, caption, cor, marcado);
}

TGridColumn* Coluna(TF_Faturamento& form, const std::string& name, const std::string& field, const std::string& caption,
                    const std::string& formato = "", bool visivel = true) {
  return ColunaGrade(form, form.grdMDFeDBTableView1, name, field, caption, formato, visivel);
}

TButton* Botao(TF_Faturamento& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

}  // namespace

void TF_Faturamento::construirMDFe() {
  Q_MDFe.Name = "Q_MDFe";
  Q_MDFe.SQL.SetText(kSqlListaMDFe);
  // Only the selection changes, in memory: nothing of this list is written.
  Q_MDFe.SetCachedUpdates(true);
  Q_MDFe.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) { action = data::uaApplied; };
  Q_MDFe.AfterPost = [this](data::DataSet&) { Q_MDFe.CommitUpdates(); };
  DS_MDFe.SetDataSet(&Q_MDFe);

  pnlFiltroMDFe = Add<TPanel>("pnlFiltroMDFe", tbsMDFe);
  comboPeriodoMDfe = ComboPeriodos(*this, pnlFiltroMDFe, "comboPeriodoMDfe");
  comboPeriodoMDfe->OnClick = [this](TObject* sender) { comboPeriodoMDfeCloseUp(sender); };
  pnDataMDFe = Add<TPanel>("pnDataMDFe", pnlFiltroMDFe);
  pnDataMDFe->Visible = false;
  DataIniMDFe = Add<TDateEdit>("DataIniMDFe", pnDataMDFe);
  DataFimMDFe = Add<TDateEdit>("DataFimMDFe", pnDataMDFe);
  cbSemMDFe = Situacao(*this, "cbSemMDFe", "Sem MDFe", clRed, true);
  cbMDFeAbertos = Situacao(*this, "cbMDFeAbertos", "Abertos", clWindowText, false);
  cbMDFeEmitidos = Situacao(*this, "cbMDFeEmitidos", "Emitidos", clHighlight, false);
  cbMDFeDenegados = Situacao(*this, "cbMDFeDenegados", "Denegados", clGray, false);
  cbMDFeCancelados = Situacao(*this, "cbMDFeCancelados", "Cancelados", kCorCancelados, false);
  cbMDFeEncerrados = Situacao(*this, "cbMDFeEncerrados", "Encerrados", clGreen, false);

  grdMDFeDBTableView1 = Add<TGridView>("grdMDFeDBTableView1", tbsMDFe);
  grdMDFeDBTableView1->SetDataSource(&DS_MDFe);
  grdMDFeDBTableView1->KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  TGridColumn* selecao = Add<TGridColumn>("grdMDFeDBTableView1SELECAO", grdMDFeDBTableView1);
  selecao->FieldName = "SELECAO";
  selecao->Caption = "";
  selecao->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, "grdMDFeDBTableView1SEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
  Coluna(*this, "grdMDFeDBTableView1DATA_ROMANEIO", "DATA_ROMANEIO", "Data");
  Coluna(*this, "grdMDFeDBTableView1OBS_ROMANEIO", "OBS_ROMANEIO", "Observações");
  Coluna(*this, "grdMDFeDBTableView1CODIGO_TRANSPORTADORA", "CODIGO_TRANSPORTADORA", "Transportadora");
  Coluna(*this, "grdMDFeDBTableView1NOME_TRANSPORTADORA", "NOME_TRANSPORTADORA", "Razão Social");
  Coluna(*this, "grdMDFeDBTableView1PLACA_VEICULO", "PLACA_VEICULO", "Placa");
  Coluna(*this, "grdMDFeDBTableView1SITUACAO_DESCRICAO", "SITUACAO_DESCRICAO", "Situação MDFe");
  Coluna(*this, "grdMDFeDBTableView1ID_MDFE", "ID_MDFE", "Chave", "", false);
  Coluna(*this, "grdMDFeDBTableView1MODELO_CODIGO_DOCUMENTO", "MODELO_CODIGO_DOCUMENTO", "Mod.");
  Coluna(*this, "grdMDFeDBTableView1ESPECIE", "ESPECIE", "Esp.");
  Coluna(*this, "grdMDFeDBTableView1NUMERO_MDFE", "NUMERO_MDFE", "Documento");
  Coluna(*this, "grdMDFeDBTableView1SERIE", "SERIE", "Série");
  Coluna(*this, "grdMDFeDBTableView1MODO", "MODO", "Modo");
  Coluna(*this, "grdMDFeDBTableView1DATA_EMISSAO", "DATA_EMISSAO", "Emissão");
  Coluna(*this, "grdMDFeDBTableView1EMITENTE_RAZAO_SOCIAL", "EMITENTE_RAZAO_SOCIAL", "Emitente");
  Coluna(*this, "grdMDFeDBTableView1TOTAL_VALOR_MERCADORIA_TRANSP", "TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Total",
         ",0.00;(,0.00)");
  Coluna(*this, "grdMDFeDBTableView1TOTAL_PESO_BRUTO_CARGA", "TOTAL_PESO_BRUTO_CARGA", "Peso Total",
         ",0.000;(,0.000)");
  Coluna(*this, "grdMDFeDBTableView1SITUACAO_MDFE", "SITUACAO_MDFE", "SITUACAO_MDFE", "", false);
  grdMDFeDBTableView1->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    grdMDFeDBTableView1CustomDrawCell(sender, cell, style);
  };

  TPanel* botoes = Add<TPanel>("pnlBotoesMDFe", tbsMDFe);
  SpeedButton11 = Botao(*this, botoes, "SpeedButton11", "Selecionar Todos");
  SpeedButton11->OnClick = [this](TObject* sender) { SpeedButton11Click(sender); };
  SpeedButton10 = Botao(*this, botoes, "SpeedButton10", "Desmarcar Todos");
  SpeedButton10->OnClick = [this](TObject* sender) { SpeedButton10Click(sender); };
  SpeedButton9 = Botao(*this, botoes, "SpeedButton9", "Inverter Seleção");
  SpeedButton9->OnClick = [this](TObject* sender) { SpeedButton9Click(sender); };
  btnGerarMDFe = Botao(*this, botoes, "btnGerarMDFe", "&Gerar MDFe");
  btnGerarMDFe->OnClick = [this](TObject* sender) { btnGerarMDFeClick(sender); };
  b_eDocMDFe = Botao(*this, botoes, "b_eDocMDFe", "e&Doc");
  b_eDocMDFe->OnClick = [this](TObject* sender) { b_eDocMDFeClick(sender); };
}

void TF_Faturamento::comboPeriodoMDfeCloseUp(TObject* Sender) {
  EscolhePeriodo(comboPeriodoMDfe, pnDataMDFe, DataIniMDFe, Sender);
}

// --- selection ---

int TF_Faturamento::ContaRomaneiosMDFeSelecionados() {
  int selecionados = 0;
  for (int record : grdMDFeDBTableView1->DisplayOrder())
    if (NumeroOuZero(grdMDFeDBTableView1->RecordValue(record, "SELECAO")) == 1) ++selecionados;
  return selecionados;
}

void TF_Faturamento::MarcaRomaneiosMDFe(int valor) {
  if (!Q_MDFe.Active() || Q_MDFe.IsEmpty()) return;
  const data::Bookmark atual = Q_MDFe.GetBookmark();
  std::vector<std::pair<Variant, int>> linhas;
  for (int record : grdMDFeDBTableView1->DisplayOrder()) {
    const int marcado = NumeroOuZero(grdMDFeDBTableView1->RecordValue(record, "SELECAO")) == 1 ? 1 : 0;
    const int novo = valor >= 0 ? valor : 1 - marcado;
    if (novo != marcado) linhas.emplace_back(grdMDFeDBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"), novo);
  }
  Q_MDFe.DisableControls();
  for (const auto& [romaneio, novo] : linhas) {
    if (!Q_MDFe.Locate("SEQUENCIAL_ROMANEIO", romaneio)) continue;
    Q_MDFe.Edit();
    Q_MDFe.FieldByName("SELECAO").SetAsInteger(novo);
    Q_MDFe.Post();
  }
  if (Q_MDFe.BookmarkValid(atual)) Q_MDFe.GotoBookmark(atual);
  Q_MDFe.EnableControls();
}

void TF_Faturamento::InverteSelecaoRomaneiosMDFe() { MarcaRomaneiosMDFe(-1); }

void TF_Faturamento::SpeedButton11Click(TObject* /*Sender*/) { MarcaRomaneiosMDFe(1); }
void TF_Faturamento::SpeedButton10Click(TObject* /*Sender*/) { MarcaRomaneiosMDFe(0); }
void TF_Faturamento::SpeedButton9Click(TObject* /*Sender*/) { InverteSelecaoRomaneiosMDFe(); }

// --- generating a manifest ---

void TF_Faturamento::btnGerarMDFeClick(TObject* Sender) {
  const int selecionados = ContaRomaneiosMDFeSelecionados();
  if (selecionados == 0) Aviso("Não foi selecionado um Romaneio para gerar o MDFe.");
  if (selecionados > 1) Aviso("É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
  if (Q_MDFe.IsEmpty()) return;
  std::vector<Variant> marcados;
  for (int record : grdMDFeDBTableView1->DisplayOrder())
    if (NumeroOuZero(grdMDFeDBTableView1->RecordValue(record, "SELECAO")) == 1)
      marcados.push_back(grdMDFeDBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"));
  Q_MDFe.DisableControls();
  try {
    for (const Variant& romaneio : marcados) {
      if (!Q_MDFe.Locate("SEQUENCIAL_ROMANEIO", romaneio)) continue;
      if (!Q_MDFe.FieldByName("ID_MDFE").IsNull())
        Aviso("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
      if (Q_MDFe.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsFloat() == 0) {
        // Issued in the name of the load list's company: a carrier must carry the company's CNPJ.
        data::Query transportadora;
        transportadora.SQL.SetText(kSqlTransportadoraEmpresa);
        transportadora.ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
        transportadora.Open();
        if (transportadora.FieldByName("TRANSPORTADORAS").AsInteger() == 0)
          Aviso("Não é possível gerar o MDFe porque a transportadora \"" +
                Q_MDFe.FieldByName("CODIGO_TRANSPORTADORA").AsString() + " - " +
                Q_MDFe.FieldByName("NOME_TRANSPORTADORA").AsString() +
                "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada uma "
                "transportadora com o mesmo CNPJ cadastrado.");
      }
      data::Query gera;
      gera.SQL.SetText(kSqlGeraMDFeRomaneio);
      gera.ParamByName("SEQ_ROMANEIO").SetValue(romaneio);
      gera.ExecSQL();
    }
  } catch (...) {
    Q_MDFe.EnableControls();
    throw;
  }
  MessageDlg("Operação concluída.", mtInformation, {mbOK});
  b_executaClick(Sender);
  Q_MDFe.EnableControls();
}

// --- the document manager ---

void TF_Faturamento::b_eDocMDFeClick(TObject* /*Sender*/) {
  if (ContaRomaneiosMDFeSelecionados() == 0) Aviso("Selecione um romaneio para continuar!");
  LimpaClausulaIn(kClausulaMDFe);
  for (int record : grdMDFeDBTableView1->DisplayOrder()) {
    if (NumeroOuZero(grdMDFeDBTableView1->RecordValue(record, "SELECAO")) != 1) continue;
    const std::string chave = Trim(VarToStr(grdMDFeDBTableView1->RecordValue(record, "ID_MDFE")));
    if (chave.empty())
      Aviso("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\".");
    InsereClausulaIn(kClausulaMDFe, Variant(StrToFloat(chave)));
  }
  {
    Owned<edoc::TF_eDoc> gerenciador(CreateOwned<edoc::TF_eDoc>(*this));
    gerenciador->gerenciarMDFe();
  }
  SetexibindoNotasPaineis(false);
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

// --- drawing ---

void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style) {
  const std::string situacao = VarToStr(Sender->RecordValue(Cell.RecordIndex, "SITUACAO_MDFE"));
  Style.Font.Color = clBlack;
  if (situacao == "D" || situacao == "P")
    Style.Font.Color = cbMDFeAbertos->Font.Color;
  else if (situacao == "A")
    Style.Font.Color = cbMDFeEmitidos->Font.Color;
  else if (situacao == "G")
    Style.Font.Color = cbMDFeDenegados->Font.Color;
  else if (situacao == "C")
    Style.Font.Color = cbMDFeCancelados->Font.Color;
  else if (situacao == "E")
    Style.Font.Color = cbMDFeEncerrados->Font.Color;
  else if (situacao.empty() && VarToStr(Sender->RecordValue(Cell.RecordIndex, "ID_MDFE")).empty())
    Style.Font.Color = cbSemMDFe->Font.Color;
  if (Cell.Selected) {
    Style.Font.Color = clWhite;
    Style.Color = kCorSelecionada;
  }
}

}  // namespace korva::invoicing
