// The inbound-invoice browser: construction, creation, showing and destruction.
#include "purchasing/inbound/f_nota_entrada_novo.h"

#include <algorithm>
#include <vector>

#include "frame/forms/filter_controls.h"
#include "frame/korva_lookups.h"
#include "platform/base/datetime.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_dados_xml_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/nota_entrada_cabecalho_queries.h"
#include "purchasing/inbound/nota_entrada_queries.h"

namespace korva::purchasing {

TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;

namespace {

constexpr int kPeriodoPadraoDias = 60;

TGridColumn* Coluna(TF_Nota_Entrada_Novo& form, TGridView* grid, const std::string& field, const std::string& caption,
                    bool visivel = true) {
  TGridColumn* column = form.Add<TGridColumn>(grid->Name() + field, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Visible = visivel;
  return column;
}

TDateEdit* Data(TF_Nota_Entrada_Novo& form, TWinControl* parent, const std::string& name) {
  return form.Add<TDateEdit>(name, parent);
}

// The tool bar's visible controls left to right in the order of their Tag.
void OrganizaToolBar(TToolBar& toolBar) {
  std::vector<TControl*> controles;
  for (TControl* control : toolBar.ControlList())
    if (control->Visible) controles.push_back(control);
  std::stable_sort(controles.begin(), controles.end(),
                   [](const TControl* a, const TControl* b) { return a->Tag < b->Tag; });
  int left = 0;
  for (TControl* control : controles) {
    control->Left = left;
    left += control->Width;
  }
}

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Entrada_Novo);

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Notas Entrada";
  construirConsultas();
  construirPaginas();
  construirPesquisa();
  construirGrade();
  construirImportacaoXML();
  construirMultiCte();

  BtneDoc = AddToolbarButton(*this, ToolBar1, "BtneDoc", "e&Doc", "Gerenciador de documentos eletrônicos");
  BtneDoc->OnClick = [this](TObject* sender) { BtneDocClick(sender); };
  AddMenuItem(*this, "eDoc1", PopupMenu1, "eDoc")->OnClick = [this](TObject* sender) { BtneDocClick(sender); };
  // The electronic-document service speaks HTTP 1.0.
  IdHTTP1.SetHttpVersion(net::HttpVersion::Http10);
  ImportaXML1 = AddMenuItem(*this, "ImportaXML1", PopupMenu1, "Importa XML");
  ImportaXML1->OnClick = [this](TObject* sender) { btnLocalizaClick(sender); };
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };
  // Prints the NF-e of the notes the company issues itself (the list opens on their page).
  B_Print->Enabled = true;
  MainTable = &Q_Nota_Entrada;
  F_Nota_Entrada_Novo = this;
}

TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
  if (F_Nota_Entrada_Novo == this) F_Nota_Entrada_Novo = nullptr;
}

void TF_Nota_Entrada_Novo::construirConsultas() {
  Q_Nota_Entrada.Name = "Q_Nota_Entrada";
  Q_Nota_Entrada.SQL.SetText(kSqlNotaEntrada);
  Upd_Nota_Entrada.Name = "Upd_Nota_Entrada";
  Upd_Nota_Entrada.InsertSQL.SetText(kSqlInsereNotaEntrada);
  Upd_Nota_Entrada.ModifySQL.SetText(kSqlAlteraNotaEntrada);
  Upd_Nota_Entrada.DeleteSQL.SetText(kSqlExcluiNotaEntrada);
  Q_Nota_Entrada.SetUpdateObject(&Upd_Nota_Entrada);
  Q_Nota_Entrada.SetCachedUpdates(true);
  Q_Nota_Entrada.BeforeOpen = [this](data::DataSet& dataSet) { Q_Nota_EntradaBeforeOpen(dataSet); };
  Q_Nota_Entrada.AfterOpen = [this](data::DataSet& dataSet) { Q_Nota_EntradaAfterOpen(dataSet); };
  Q_Nota_Entrada.AfterScroll = [this](data::DataSet& dataSet) { Q_Nota_EntradaAfterScroll(dataSet); };
  Q_Nota_Entrada.AfterInsert = [this](data::DataSet& dataSet) { Q_Nota_EntradaAfterInsert(dataSet); };
  Q_Nota_Entrada.BeforePost = [this](data::DataSet& dataSet) { Q_Nota_EntradaBeforePost(dataSet); };
  Q_Nota_Entrada.AfterPost = [this](data::DataSet& dataSet) { Q_Nota_EntradaAfterPost(dataSet); };
  Q_Nota_Entrada.BeforeDelete = [this](data::DataSet& dataSet) { Q_Nota_EntradaBeforeDelete(dataSet); };
  Q_BuscaNFOrigem.Name = "Q_BuscaNFOrigem";
  Q_BuscaNFOrigem.SQL.SetText(kSqlBuscaNFOrigem);
  DS_Nota_Entrada.SetDataSet(&Q_Nota_Entrada);

  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresaNotaEntrada);
  DS_Empresa.SetDataSet(&Q_Empresa);
  Q_NotaEntradaParametro.Name = "Q_NotaEntradaParametro";
  Q_NotaEntradaParametro.SQL.SetText(kSqlNotaEntradaParametro);
  Q_ConfigKorva.Name = "Q_ConfigKorva";
  Q_ConfigKorva.SQL.SetText(kSqlConfigKorva);
  qryFluxoEntrada.Name = "qryFluxoEntrada";
  qryFluxoEntrada.SQL.SetText(kSqlFluxoEntrada);
  Q_ParametrosVendas.Name = "Q_ParametrosVendas";
  Q_ParametrosVendas.SQL.SetText(kSqlParametrosNFe);

  SP_DESCRICAO_SITUACAO_TELAS.Name = "SP_DESCRICAO_SITUACAO_TELAS";
  SP_DESCRICAO_SITUACAO_TELAS.StoredProcName = "korva_nfe.DESCRICAO_SITUACAO_TELAS";
  SP_DESCRICAO_SITUACAO_TELAS.CreateParam(data::ftString, "SITUACAO", data::ptInputOutput);
  SP_DESCRICAO_SITUACAO_TELAS.CreateParam(data::ftString, "COR_LABEL", data::ptOutput);

  Q_ImportaXML.Name = "Q_ImportaXML";
  Q_ImportaXML.BeforeOpen = [this](data::DataSet& dataSet) { Q_ImportaXMLBeforeOpen(dataSet); };
  Q_MultiCTE.Name = "Q_MultiCTE";
}

void TF_Nota_Entrada_Novo::construirPaginas() {
  pgPrincipal = Add<TPageControl>("pgPrincipal");
  tsNotasEntrada = Add<TTabSheet>("tsNotasEntrada", pgPrincipal);
  tsNotasEntrada->Caption = "Notas de Entrada";
  tsImportacaoXML = Add<TTabSheet>("tsImportacaoXML", pgPrincipal);
  tsImportacaoXML->Caption = "Importação XML";
  tsMultiCte = Add<TTabSheet>("tsMultiCte", pgPrincipal);
  tsMultiCte->Caption = "Multi CTe";
  pgPrincipal->SetActivePage(tsNotasEntrada);
  pgPrincipal->OnChange = [this](TObject* sender) { pgPrincipalChange(sender); };
}

void TF_Nota_Entrada_Novo::construirPesquisa() {
  // The search bar over the pages: the company, the search text and the situations.
  pnlPesquisa = Add<TPanel>("pnlPesquisa");
  pnlPesquisa->Align = alTop;
  Add<TLabel>("lblEmpresa", pnlPesquisa)->Caption = "Empresa";
  Combo_Empresa = AddCompanyCombo(*this, "Combo_Empresa", pnlPesquisa, &DS_Empresa);
  Combo_Empresa->OnClick = [this](TObject* sender) {
    Q_Empresa.Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    Combo_EmpresaCloseUp(sender);
  };

  Add<TLabel>("lblCampo", pnlPesquisa)->Caption = "Campo";
  ComboCampo = Add<TComboBox>("ComboCampo", pnlPesquisa);
  ComboCampo->Style = csDropDownList;
  for (const char* item : {"Documento", "Chave de Acesso", "Código Emitente", "CPF/CNPJ Emitente", "Nome Emitente"})
    ComboCampo->Items.Add(item);
  ComboCampo->SetItemIndex(cpDocumento);
  ComboCampo->OnClick = [this](TObject* sender) { ComboCampoCloseUp(sender); };

  Add<TLabel>("lblOperador", pnlPesquisa)->Caption = "Operador";
  ComboOperador = Add<TComboBox>("ComboOperador", pnlPesquisa);
  ComboOperador->Style = csDropDownList;
  for (const char* item : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    ComboOperador->Items.Add(item);
  ComboOperador->SetText("=");
  ComboOperador->OnClick = [this](TObject* sender) { ComboOperadorCloseUp(sender); };

  Add<TLabel>("lblConteudo", pnlPesquisa)->Caption = "Conteúdo";
  Word_Search = Add<TEdit>("Word_Search", pnlPesquisa);
  Word_Search->CharCase = ecUpperCase;
  Word_Search->Width = kLarguraPesquisa;
  Word_Search->TabStop = true;
  Word_Search->OnChange = [this](TObject* sender) { Word_SearchChange(sender); };
  Word_Search->OnExit = [this](TObject* sender) { Word_SearchExit(sender); };
  Word_Search->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { Word_SearchKeyDown(sender, key, shift); };
  lbEmitente = Add<TLabel>("lbEmitente", pnlPesquisa);
  btnPesquisaEmitente = Add<TSpeedButton>("btnPesquisaEmitente", pnlPesquisa);
  btnPesquisaEmitente->OnClick = [this](TObject* sender) { btnPesquisaEmitenteClick(sender); };
  btnLocaliza = Add<TSpeedButton>("btnLocaliza", pnlPesquisa);
  btnLocaliza->Caption = "&Localizar";
  btnLocaliza->OnClick = [this](TObject* sender) { btnLocalizaClick(sender); };

  lblSituacao = Add<TLabel>("lblSituacao", pnlPesquisa);
  lblSituacao->Caption = "Situação";
  CkbAbertas = AddFilterCheckBox(*this, pnlPesquisa, "CkbAbertas", "Abertas", true);
  CkbAdvertencia = AddFilterCheckBox(*this, pnlPesquisa, "CkbAdvertencia", "Advertências", true);
  CkbDivergentes = AddFilterCheckBox(*this, pnlPesquisa, "CkbDivergentes", "Divergentes", true);
  CkbCanceladas = AddFilterCheckBox(*this, pnlPesquisa, "CkbCanceladas", "Canceladas", false);
  CkbDenegadas = AddFilterCheckBox(*this, pnlPesquisa, "CkbDenegadas", "Denegadas", false);
  ChkAgAnalise = AddFilterCheckBox(*this, pnlPesquisa, "ChkAgAnalise", "Ag. Análise", true);
  ChkAnalisado = AddFilterCheckBox(*this, pnlPesquisa, "ChkAnalisado", "Analisado", true);
  CkbFechadas = AddFilterCheckBox(*this, pnlPesquisa, "CkbFechadas", "Fechadas", false);

  lblPeriodoEntrada = Add<TLabel>("lblPeriodoEntrada", tsNotasEntrada);
  lblPeriodoEntrada->Caption = "Período Entrada";
  DataInicialEd = Data(*this, tsNotasEntrada, "DataInicialEd");
  Add<TLabel>("lblAteEntrada", tsNotasEntrada)->Caption = "a";
  DataFinalEd = Data(*this, tsNotasEntrada, "DataFinalEd");

  lblPeriodoEmissao = Add<TLabel>("lblPeriodoEmissao", tsImportacaoXML);
  lblPeriodoEmissao->Caption = "Período Emissão";
  cxDataInicial = Data(*this, tsImportacaoXML, "cxDataInicial");
  Add<TLabel>("lblAteEmissao", tsImportacaoXML)->Caption = "a";
  cxDataFinal = Data(*this, tsImportacaoXML, "cxDataFinal");

  lblPeriodoEmissaoMultiCTE = Add<TLabel>("lblPeriodoEmissaoMultiCTE", tsMultiCte);
  lblPeriodoEmissaoMultiCTE->Caption = "Período Emissão";
  cxDataInicialMultiCTE = Data(*this, tsMultiCte, "cxDataInicialMultiCTE");
  Add<TLabel>("lblAteEmissaoMultiCTE", tsMultiCte)->Caption = "a";
  cxDataFinalMultiCTE = Data(*this, tsMultiCte, "cxDataFinalMultiCTE");
}

void TF_Nota_Entrada_Novo::construirGrade() {
  view_NotasEntrada = Add<TGridView>("view_NotasEntrada", tsNotasEntrada);
  view_NotasEntrada->SetDataSource(&DS_Nota_Entrada);
  view_NotasEntrada->KeyFieldNames = "SEQUENCIAL_NOTA_ENTRADA";
  view_NotasEntrada->Editable = false;
  Coluna(*this, view_NotasEntrada, "CODIGO_EMPRESA", "Emp.");
  Coluna(*this, view_NotasEntrada, "CODIGO_MODELO_DOCUMENTO", "Mod.");
  Coluna(*this, view_NotasEntrada, "ESPECIE", "Esp.");
  Coluna(*this, view_NotasEntrada, "SERIE", "Série");
  Coluna(*this, view_NotasEntrada, "NOTA_ENTRADA", "Documento");
  Coluna(*this, view_NotasEntrada, "DESC_SITUACAO", "Situação");
  Coluna(*this, view_NotasEntrada, "DESC_FORMA_EMISSAO", "Modo");
  Coluna(*this, view_NotasEntrada, "SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria");
  Coluna(*this, view_NotasEntrada, "CODIGO_CLIENTE_FORNECEDOR", "Remetente");
  Coluna(*this, view_NotasEntrada, "NOME_CLIENTE_FORNECEDOR", "Razão Social");
  Coluna(*this, view_NotasEntrada, "DATA_EMISSAO", "Emissão");
  Coluna(*this, view_NotasEntrada, "DATA_ENTRADA", "Entrada");
  Coluna(*this, view_NotasEntrada, "VALOR_TOTAL", "Valor Total");
  Coluna(*this, view_NotasEntrada, "CHAVE_ACESSO_NFE", "Chave de Acesso");
  Coluna(*this, view_NotasEntrada, "IMPORTADA_D", "Importada");
  Coluna(*this, view_NotasEntrada, "CRIACAO", "Criação");
  view_NotasEntradaULTIMO_EVENTO = Coluna(*this, view_NotasEntrada, "ULTIMO_EVENTO", "MDe");
  view_NotasEntradaULTIMO_EVENTO->Hint = "Histórico de Manifesto";
  view_NotasEntradaULTIMO_EVENTO->Properties.ButtonShown = [this](int record) {
    return view_NotasEntradaULTIMO_EVENTOGetProperties(record);
  };
  view_NotasEntradaULTIMO_EVENTO->Properties.OnButtonClick = [this](TObject* sender, int botao) {
    cxEditRepository1ButtonItem1PropertiesButtonClick(sender, botao);
  };
  Coluna(*this, view_NotasEntrada, "MULTICTE", "Multi Cte");
  Coluna(*this, view_NotasEntrada, "SITUACAO", "SITUACAO", false);
  Coluna(*this, view_NotasEntrada, "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", false);
  Coluna(*this, view_NotasEntrada, "MDE", "MDE", false);
  view_NotasEntrada->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    view_NotasEntradaCustomDrawCell(sender, cell, style);
  };
  view_NotasEntrada->OnDblClick = [this](TObject* sender) { view_NotasEntradaDblClick(sender); };
  Grid = nullptr;
  cxGridTV = view_NotasEntrada;

  btn_ExportaExcelNotaEntrada = Add<TSpeedButton>("btn_ExportaExcelNotaEntrada", tsNotasEntrada);
  btn_ExportaExcelNotaEntrada->Caption = "Exportar Excel";
  btn_ExportaExcelNotaEntrada->OnClick = [this](TObject* sender) { btn_ExportaExcelNotaEntradaClick(sender); };
}

void TF_Nota_Entrada_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  vAtivaCadNotaEntrada = true;
  const Variant ativa = ValorConfig("ATIVA_NOTA_ENTRADA_UNIFICADA");
  if (ativa.IsNullOrEmpty() || ativa.AsInteger() != 0) {
    SQLOriginalNotaEntrada = Q_Nota_Entrada.SQL.Text();
    SQLOriginalImportaXML = Q_ImportaXML.SQL.Text();
    SQLOriginalMultiCTE = Q_MultiCTE.SQL.Text();
    MainTable = &Q_Nota_Entrada;
    detalhe_ = CreateOwned<TF_Nota_Entrada_Detalhe_Novo>(*this, *this);
    F_Nota_Entrada_Detalhe_Novo = detalhe_;
    dadosXml_ = CreateOwned<TF_Dados_XML_Novo>(*this);
    F_Dados_XML_Novo = dadosXml_;
  } else {
    vAtivaCadNotaEntrada = false;
    MessageDlg("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota "
               "de Entrada Unificada\" nas Configurações do Sistema!\" ",
               mtError, {mbOK});
    Close();
  }

  if (!Q_Empresa.Active()) Q_Empresa.Open();
  AbreParametroNotaEntrada(EmpresaParametros());
  const bool console = Q_NotaEntradaParametro.FieldByName("UTILIZA_CONSOLE_DIVERGENCIA").AsInteger() == 1;
  ChkAgAnalise->Visible = console;
  ChkAnalisado->Visible = console;
  if (console) CkbFechadas->SetTabOrder(ChkAnalisado->TabOrder() + 1);
  Q_Empresa.Close();
  Q_NotaEntradaParametro.Close();
}

double TF_Nota_Entrada_Novo::EmpresaParametros() const {
  const double empresa = Q_Empresa.Active() ? Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
  return empresa > 0 ? empresa : EmpresaAtual().AsDouble();
}

void TF_Nota_Entrada_Novo::AbreParametroNotaEntrada(double codigoEmpresa) {
  Q_NotaEntradaParametro.Close();
  Q_NotaEntradaParametro.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  Q_NotaEntradaParametro.Open();
}

void TF_Nota_Entrada_Novo::LegendaSituacao(TCheckBox* box, const std::string& codigo) {
  SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").SetAsString(codigo);
  SP_DESCRICAO_SITUACAO_TELAS.ParamByName("COR_LABEL").Clear();
  SP_DESCRICAO_SITUACAO_TELAS.ExecProc();
  box->Caption = SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").AsString();
  const std::string cor = SP_DESCRICAO_SITUACAO_TELAS.ParamByName("COR_LABEL").AsString();
  box->Font.Color = cor.empty() ? clWindowText : StringToColor(cor);
}

void TF_Nota_Entrada_Novo::PosicionaEmpresaAtual() {
  const Variant atual = EmpresaAtual();
  Q_Empresa.Locate("CODIGO_EMPRESA", atual);
  Combo_Empresa->SetKeyValue(atual);
}

void TF_Nota_Entrada_Novo::FormShow(TObject* Sender) {
  if (vAtivaCadNotaEntrada) {
    OrganizaToolBar(*ToolBar1);
    pgPrincipal->SetActivePageIndex(0);
    lbEmitente->Visible = false;
    btnPesquisaEmitente->Visible = false;
    Word_Search->Width = kLarguraPesquisa;

    const TDateTime hoje = DateOf(DataServidor());
    DataInicialEd->SetDate(hoje - kPeriodoPadraoDias);
    DataFinalEd->SetDate(hoje);
    for (TDateEdit* data : {cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE}) data->SetDate(hoje);

    ComboCampo->SetItemIndex(cpDocumento);
    Q_ConfigKorva.Close();
    Q_ConfigKorva.Open();
    vCalculoFaturamento = Q_ConfigKorva.FieldByName("CALCULO_FATURAMENTO").AsString();

    LegendaSituacao(CkbAbertas, "D");
    LegendaSituacao(CkbAdvertencia, "V");
    LegendaSituacao(CkbDivergentes, "I");
    LegendaSituacao(CkbCanceladas, "C");
    LegendaSituacao(CkbDenegadas, "R");
    LegendaSituacao(CkbFechadas, "F");
    LegendaSituacao(ChkAgAnalise, "O");
    LegendaSituacao(ChkAnalisado, "L");

    Q_Empresa.Close();
    Q_Empresa.Open();
    PosicionaEmpresaAtual();
    DataInicialEd->SetDate(hoje - kPeriodoPadraoDias);
    DataFinalEd->SetDate(hoje);

    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
    for (const char* parametro : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
      Q_Nota_Entrada.ParamByName(parametro).SetAsString("S");
    for (const char* parametro : {"FECHADA", "CANCELADA", "DENEGADA"}) Q_Nota_Entrada.ParamByName(parametro).SetAsString("N");
    Q_Nota_Entrada.ParamByName("CHAVE").SetAsFloat(0);
    Q_Nota_Entrada.ParamByName("DATA_INICIAL").SetAsDate(DataInicialEd->Date());
    Q_Nota_Entrada.ParamByName("DATA_FINAL").SetAsDate(DataFinalEd->Date());

    TF_EntryGrid2::FormShow(Sender);

    AplicaNotaSuprimento(1);

    qryFluxoEntrada.Close();
    qryFluxoEntrada.ParamByName("P_CODIGO_EMPRESA").SetValue(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").Value());
    qryFluxoEntrada.Open();
    vFluxoEntrada = qryFluxoEntrada.FieldByName("FLUXO_ENTRADA").AsString();

    v_AprovacaoTituloPagar = false;
    Q_ParametrosVendas.Close();
    Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaParametros());
    Q_ParametrosVendas.Open();
    utiliza_nfe = Q_ParametrosVendas.FieldByName("UTILIZA_NFE").AsInteger();
    tipo_ambiente = Q_ParametrosVendas.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger();
    tsMultiCte->TabVisible = Q_ParametrosVendas.FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE").AsInteger() == 1;
  }
  btnIgnorarImportacao->Visible = !cbExibiDocumentosImportacaoXmllgnorada->Checked();
  btnDesfazerIgnorarImportacao->Visible = cbExibiDocumentosImportacaoXmllgnorada->Checked();
}

void TF_Nota_Entrada_Novo::AplicaNotaSuprimento(int valor) {
  data::Query bloco;
  bloco.SQL.SetText(kSqlNotaSuprimento);
  bloco.ParamByName("VALOR").SetAsInteger(valor);
  bloco.ExecSQL();
}

void TF_Nota_Entrada_Novo::FormDestroy(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) return;
  TF_EntryGrid2::FormDestroy(Sender);
  AplicaNotaSuprimento(0);
  if (detalhe_ != nullptr) {
    detalhe_->Free();
    detalhe_ = nullptr;
  }
  if (dadosXml_ != nullptr) {
    dadosXml_->Free();
    dadosXml_ = nullptr;
  }
}

}  // namespace korva::purchasing
