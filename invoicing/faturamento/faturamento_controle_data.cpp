// The invoicing-day control of the invoicing screen: the day's state (opened and closed by stored
// procedures), and the panel that counts the company's notes of that day by electronic state,
// each counter listing the notes behind it.
#include "frame/korva_queries.h"
#include "frame/errors/mensagem_erro.h"
#include "invoicing/faturamento/f_documentos_inconsistentes.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

struct Contador {
  const char* nome;        // the panel's name suffix and the counter's DBText suffix
  const char* rotulo;      // the caption over the number
  const char* campo;       // the field of Q_Painel
  const char* dica;        // the panel's hint
  const char* codigo;      // the list's code
};

constexpr Contador kContadores[] = {
    {"Faturadas", "Faturadas", "QTD_FATURADA", "Clique aqui para visualizar as notas Faturadas", "F"},
    {"Autorizadas", "Autorizadas", "QTD_AUTORIZADA", "Clique aqui para visualizar as notas Autorizadas", "A"},
    {"Digitacao", "Digitação", "QTD_DIGITACAO", "Clique aqui para visualizar as notas em Digitação", "DI"},
    {"Processamento", "Processamento", "QTD_PROCESSAMENTO", "Clique aqui para visualizar as notas em Processamento",
     "P"},
    {"Contingencia", "Contingências", "QTD_CONTINGENCIA", "Clique aqui para visualizar as notas em Contingência", "CO"},
    {"Anteriores", "Anteriores", "QTD_ANTERIORES", "Clique aqui para visualizar as Contingências Anteriores", "COA"},
    {"Denegadas", "Denegadas", "QTD_DENEGADA", "Clique aqui para visualizar as notas Denegadas", "D"},
    {"Canceladas", "Canceladas", "QTD_CANCELADA", "Clique aqui para visualizar as notas Canceladas", "C"},
};

// Runs one of the day procedures; its error is shown to the user and ends the action.
bool ExecutaProcedimentoDia(const char* sql, const Variant& empresa, TDateTime dia) {
  try {
    data::Query bloco;
    bloco.SQL.SetText(sql);
    bloco.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    bloco.ParamByName("DATA_FATURAMENTO").SetAsDateTime(dia);
    bloco.ExecSQL();
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    MessageDlg("Erro: " + MensagemDoErro(erro), mtInformation, {mbOK});
    return false;
  }
}

}  // namespace

void TF_Faturamento::construirControleData() {
  btn_abrir = Add<TButton>("btn_abrir", pnl_DataFaturamento);
  btn_abrir->Caption = "Abrir";
  btn_abrir->Hint = "Abrir Data Faturamento";
  btn_abrir->OnClick = [this](TObject* sender) { btn_abrirClick(sender); };
  btn_Fechar = Add<TButton>("btn_Fechar", pnl_DataFaturamento);
  btn_Fechar->Caption = "Fechar";
  btn_Fechar->Hint = "Fechar Data Faturamento";
  btn_Fechar->OnClick = [this](TObject* sender) { btn_FecharClick(sender); };
  btnAtualizar = Add<TButton>("btnAtualizar", pnl_DataFaturamento);
  btnAtualizar->Caption = "Atualizar";
  btnAtualizar->Hint = "Atualiza Controle Data Faturamento";
  btnAtualizar->OnClick = [this](TObject* sender) { btnAtualizarClick(sender); };

  pnl_EtiquetaSituacaoFat = Add<TPanel>("pnl_EtiquetaSituacaoFat", pnl_DataFaturamento);
  pnl_EtiquetaSituacaoFat->Visible = false;
  Add<TLabel>("lblAbertura", pnl_DataFaturamento)->Caption = "Abertura:";
  DBTXT_Abertura = Add<TDBText>("DBTXT_Abertura", pnl_DataFaturamento);
  DBTXT_Abertura->SetDataSource(&DS_ControleDataFaturamento);
  DBTXT_Abertura->SetDataField("DESC_ABERTURA");
  Add<TLabel>("lblFechamento", pnl_DataFaturamento)->Caption = "Fechamento:";
  DBTXT_Fechamento = Add<TDBText>("DBTXT_Fechamento", pnl_DataFaturamento);
  DBTXT_Fechamento->SetDataSource(&DS_ControleDataFaturamento);
  DBTXT_Fechamento->SetDataField("DESC_FECHAMENTO");

  pnlDashBoard = Add<TPanel>("pnlDashBoard", pnl_DataFaturamento);
  for (const Contador& contador : kContadores) {
    const std::string codigo = contador.codigo;
    TPanel* painel = Add<TPanel>(std::string("pnl_") + contador.nome, pnlDashBoard);
    painel->Hint = contador.dica;
    painel->ShowHint = true;
    painel->OnClick = [this, codigo](TObject*) { ExibeDocumentosPainel(codigo); };
    Add<TLabel>(std::string("lbl_") + contador.nome, painel)->Caption = contador.rotulo;
    TDBText* numero = Add<TDBText>(std::string("DBTXT_") + contador.nome, painel);
    numero->SetDataSource(&DS_Painel);
    numero->SetDataField(contador.campo);
    numero->OnClick = [this, codigo](TObject*) { ExibeDocumentosPainel(codigo); };
  }

  TMR_Painel = Add<TTimer>("TMR_Painel");
  TMR_Painel->Enabled = false;
  TMR_Painel->Interval = 60000;
  TMR_Painel->OnTimer = [this](TObject*) { AtualizaPainel(); };

  AdrockDateTimeEdit3_new->OnChange = [this](TObject* sender) { AdrockDateTimeEdit3_newPropertiesChange(sender); };
  AdrockDateTimeEdit3_new->OnExit = [this](TObject* sender) { AdrockDateTimeEdit3_newExit(sender); };
}

void TF_Faturamento::Q_ControleDataFaturamentoBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_ControleDataFaturamento.ParamByName("DATA_FATURAMENTO").SetAsDateTime(AdrockDateTimeEdit3_new->Date());
  Q_ControleDataFaturamento.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
}

void TF_Faturamento::Q_PainelBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_Painel.ParamByName("DATA_FATURAMENTO").SetAsDateTime(AdrockDateTimeEdit3_new->Date());
  Q_Painel.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
}

void TF_Faturamento::AtualizaPainel() {
  Q_Painel.Close();
  Q_Painel.Open();
}

void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
  Q_ControleDataFaturamento.Close();
  Q_ControleDataFaturamento.Open();
  const std::string situacao =
      Q_ControleDataFaturamento.IsEmpty() ? "" : Q_ControleDataFaturamento.FieldByName("SITUACAO").AsString();
  if (situacao == "A") {
    pnl_EtiquetaSituacaoFat->Caption = "ABERTO";
    pnl_EtiquetaSituacaoFat->Color = clGreen;
    pnl_EtiquetaSituacaoFat->Visible = true;
    btn_abrir->Enabled = false;
    btn_Fechar->Enabled = true;
  } else if (situacao == "F") {
    pnl_EtiquetaSituacaoFat->Caption = "FECHADO";
    pnl_EtiquetaSituacaoFat->Color = clGray;
    pnl_EtiquetaSituacaoFat->Visible = true;
    btn_abrir->Enabled = true;
    btn_Fechar->Enabled = false;
  } else {
    pnl_EtiquetaSituacaoFat->Visible = false;
    btn_abrir->Enabled = true;
    btn_Fechar->Enabled = false;
  }
}

void TF_Faturamento::AdrockDateTimeEdit3_newPropertiesChange(TObject* /*Sender*/) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::AdrockDateTimeEdit3_newExit(TObject* /*Sender*/) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btnAtualizarClick(TObject* /*Sender*/) { AtualizaPainel(); }

void TF_Faturamento::btn_abrirClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja Abrir o Faturamento do dia " + AdrockDateTimeEdit3_new->Text() + "?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  if (!ExecutaProcedimentoDia(kSqlAbrirDataFaturamento, combo_empresas->KeyValue(), AdrockDateTimeEdit3_new->Date()))
    return;
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btn_FecharClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja Fechar o Faturamento do dia " + AdrockDateTimeEdit3_new->Text() + "?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  data::Query contingencia;
  contingencia.SQL.SetText(kSqlNotasContingencia);
  contingencia.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
  contingencia.ParamByName("DATA_FATURAMENTO").SetAsDateTime(AdrockDateTimeEdit3_new->Date());
  contingencia.Open();
  if (contingencia.FieldByName("NOTA_CONTINGENCIA").AsInteger() > 0 &&
      MessageDlg("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  if (!ExecutaProcedimentoDia(kSqlFecharDataFaturamento, combo_empresas->KeyValue(), AdrockDateTimeEdit3_new->Date()))
    return;
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::ExibeDocumentosPainel(const std::string& codigo) {
  Owned<TF_DocumentosInconsistentes> lista(CreateForm<TF_DocumentosInconsistentes>());
  data::Query& documentos = lista->Q_DocumentosInconsistentes;
  AtivaBlocoSQL(documentos, TF_DocumentosInconsistentes::Blocos(), false);
  std::vector<std::string> blocos;
  if (codigo == "CO" || codigo == "COA") {
    blocos = {codigo == "CO" ? "CRITERIO-DATA-SAIDA" : "CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA",
              "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"};
  } else {
    blocos = {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"};
    if (codigo == "A") blocos.push_back("CRITERIO-AUTORIZADO");
    if (codigo == "DI") blocos.push_back("CRITERIO-DIGITACAO");
    if (codigo == "P") blocos.push_back("CRITERIO-PROCESSAMENTO");
    if (codigo == "D") blocos.push_back("CRITERIO-DENEGADO");
    if (codigo == "C") blocos.push_back("CRITERIO-CANCELADA");
  }
  AtivaBlocoSQL(documentos, blocos, true);
  documentos.ParamByName("DATA_FATURAMENTO").SetAsDateTime(AdrockDateTimeEdit3_new->Date());
  documentos.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
  documentos.Open();
  if (documentos.IsEmpty()) {
    MessageDlg("Sem dados para exibir!", mtInformation, {mbOK});
    return;
  }
  lista->ShowModal();
}

}  // namespace korva::invoicing
