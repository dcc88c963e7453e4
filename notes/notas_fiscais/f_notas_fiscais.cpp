// The issued-notes list: construction, showing, the list's opening and scrolling, drawing.
#include "notes/notas_fiscais/f_notas_fiscais.h"

#include "frame/forms/filter_controls.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/eventos/f_consultar_eventos_nfe.h"
#include "notes/notas_fiscais/notas_fiscais_queries.h"
#include "platform/base/datetime.h"
#include "platform/data/stored_proc.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

TF_NotasFiscais* F_NotasFiscais = nullptr;

namespace {

// IN-list of korva.clausula_in that holds the situation letters the list shows.
constexpr int kClausulaSituacoes = 0;

constexpr TColor kAmareloClaro = 0xC0FFFF;  // $00C0FFFF
constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kFormatoPeso = "##,###,##0.000";
constexpr const char* kMascaraChaveAcesso = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

TCheckBox* Situacao(TF_NotasFiscais& form, const std::string& name) {
  TCheckBox* box = form.Add<TCheckBox>(name, form.Panel_Filtro);
  box->SetChecked(false);
  return box;
}

}  // namespace

KORVA_REGISTER_FORM(TF_NotasFiscais);

TF_NotasFiscais::TF_NotasFiscais(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Notas Fiscais";

  // The list never inserts, deletes or prints its notes.
  for (TSpeedButton* button : {B_Novo, B_Exclui, B_Print}) button->Visible = false;
  for (TMenuItem* item : {Novo1, Exclui1, Imprime1}) item->Visible = false;

  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  DS_Empresa.Name = "DS_Empresa";
  DS_Empresa.SetDataSet(&Q_Empresa);

  MainTable.SQL.SetText(SqlNotasFiscais());
  UPD_MainTable.ModifySQL.SetText(SqlModificaNotaFiscal());
  MainTable.BeforeOpen = [this](data::DataSet& dataSet) { MainTableBeforeOpen(dataSet); };
  MainTable.AfterScroll = [this](data::DataSet& dataSet) { MainTableAfterScroll(dataSet); };

  construirFiltro();
  construirGrade();
  construirBotoes();

  // The note detail, owned by the application object like the list's other screens.
  servicos.criaDetalhe = [](TF_NotasFiscais& lista) -> TF_DetailGrid5* {
    return CreateOwned<TF_NotasFiscaisDetalhe>(ApplicationOwner(), lista);
  };
  servicos.gerenciarCCE = [](int id_nota_fiscal) {
    Owned<TF_CartaCorrecaoEletronica> cartas = CreateForm<TF_CartaCorrecaoEletronica>();
    int16_t quantidade = 0;
    cartas->gerenciarCCE(id_nota_fiscal, quantidade);
    return quantidade;
  };
  servicos.consultaEventosNFe = [](double id_nota_fiscal) {
    Owned<TF_Consultar_Eventos_NFe> eventos = CreateForm<TF_Consultar_Eventos_NFe>();
    eventos->ConsultaEventosNFe(id_nota_fiscal);
  };
}

TF_NotasFiscais::~TF_NotasFiscais() {
  if (F_NotasFiscais == this) F_NotasFiscais = nullptr;
}

void TF_NotasFiscais::construirFiltro() {
  Panel_Filtro = Add<TPanel>("Panel_Filtro");
  Panel_Filtro->Align = alTop;
  Panel_Filtro->Height = 57;

  Label_Empresa = Add<TLabel>("Label_Empresa", Panel_Filtro);
  Label_Empresa->Caption = "Empresa";
  combo_empresas = AddCompanyCombo(*this, "combo_empresas", Panel_Filtro, &DS_Empresa);
  combo_empresas->OnClick = [this](TObject* sender) { combo_empresasClick(sender); };

  Label_Periodo = Add<TLabel>("Label_Periodo", Panel_Filtro);
  Label_Periodo->Caption = "Período";
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1", Panel_Filtro);
  Add<TLabel>("Label_PeriodoAte", Panel_Filtro)->Caption = "a";
  AdrockDateTimeEdit2 = Add<TDateEdit>("AdrockDateTimeEdit2", Panel_Filtro);
  AdrockDateTimeEdit2->OnExit = [this](TObject* sender) { AdrockDateTimeEdit2Exit(sender); };

  CkbEmEmissao = Situacao(*this, "CkbEmEmissao");
  CkbEmitidas = Situacao(*this, "CkbEmitidas");
  CkbCanceladas = Situacao(*this, "CkbCanceladas");
  CkbDenegadas = Situacao(*this, "CkbDenegadas");
}

void TF_NotasFiscais::construirGrade() {
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_MainTable);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete,
                      dgCancelOnExit};
  DBGrid1->DefaultDrawing = false;
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  constexpr Coluna colunas[] = {
      {"MODELO_DOCUMENTO", "Mod.", 30},
      {"ESPECIE", "Esp.", 30},
      {"SERIE", "Série", 30},
      {"NOTA_SAIDA", "Documento", 64},
      {"DESC_SITUACAO", "Situação", 90},
      {"DESC_FORMA_EMISSAO", "Modo", 70},
      {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 50},
      {"CODIGO_CLIENTE_FORNECEDOR", "Destinatário", 64},
      {"NOME_CLIENTE_FORNECEDOR", "Razão Social ", 220},
      {"DATA_EMISSAO", "Emissão", 64},
      {"DATA_SAIDA", "Saída", 64},
      {"VALOR_TOTAL", "Valor Total", 80},
      {"CCE", "CCe", 30},
      {"CRIACAO", "Criação", 140},
  };
  for (const Coluna& coluna : colunas) DBGrid1->AddColumn(coluna.campo, coluna.titulo, coluna.largura);
  DBGrid1->Columns(12).Color = kAmareloClaro;

  DBGrid1->OnTitleClick = [this](TColumn* column) { CliqueTitulo(column); };
  DBGrid1->OnDblClick = [this](TObject* sender) { DBGrid1DblClick(sender); };
  DBGrid1->OnDrawColumnCell = [this](TObject* sender, const TRect& rect, int dataCol, TColumn* column,
                                     TGridDrawState state) { DBGrid1DrawColumnCell(sender, rect, dataCol, column, state); };
  Grid = DBGrid1;
}

void TF_NotasFiscais::construirBotoes() {
  Btn_Edoc = AddToolbarButton(*this, ToolBar1, "Btn_Edoc", "e&Doc", "Abrir gerenciador eDoc");
  Btn_Edoc->OnClick = [this](TObject* sender) { Btn_EdocClick(sender); };
  btnCartaCorrecao = AddToolbarButton(*this, ToolBar1, "btnCartaCorrecao", "&Carta Correção");
  btnCartaCorrecao->Enabled = false;
  btnCartaCorrecao->OnClick = [this](TObject* sender) { btnCartaCorrecaoClick(sender); };
  btnHistorico = AddToolbarButton(*this, ToolBar1, "btnHistorico", "&Histórico");
  btnHistorico->Enabled = false;
  btnHistorico->OnClick = [this](TObject* sender) { btnHistoricoClick(sender); };
  btnEventos = AddToolbarButton(*this, ToolBar1, "btnEventos", "E&ventos");
  btnEventos->OnClick = [this](TObject* sender) { btnEventosClick(sender); };
}

// --- showing ---

void TF_NotasFiscais::LegendaSituacao(TCheckBox* box, const std::string& letra) {
  data::StoredProc proc;
  proc.StoredProcName = "korva_nfe.descricao_situacao_telas";
  proc.CreateParam(data::FieldType::ftString, "SITUACAO", data::ptInputOutput).SetAsString(letra);
  proc.CreateParam(data::FieldType::ftString, "COR_LABEL", data::ptOutput);
  proc.ExecProc();
  box->Caption = proc.ParamByName("SITUACAO").AsString();
  box->Font.Color = StringToColor(proc.ParamByName("COR_LABEL").AsString());
}

void TF_NotasFiscais::FormShow(TObject* Sender) {
  LegendaSituacao(CkbEmEmissao, "E");
  LegendaSituacao(CkbEmitidas, "A");
  LegendaSituacao(CkbCanceladas, "C");
  LegendaSituacao(CkbDenegadas, "R");

  // The combo shows the session's company; the list takes the company of Q_Empresa's current
  // row, which stays on the first one when the user may not see the session's company.
  Q_Empresa.Open();
  combo_empresas->SetKeyValue(EmpresaAtual());
  Q_Empresa.Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());

  const TDateTime hoje = korva::Date();
  AdrockDateTimeEdit1->SetDate(hoje);
  AdrockDateTimeEdit2->SetDate(hoje);

  TF_EntryGrid5::FormShow(Sender);

  if (Detalhe == nullptr && servicos.criaDetalhe) Detalhe = servicos.criaDetalhe(*this);
}

void TF_NotasFiscais::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  if (Detalhe != nullptr) {
    TF_DetailGrid5* detalhe = Detalhe;
    Detalhe = nullptr;
    detalhe->Free();
  }
}

void TF_NotasFiscais::combo_empresasClick(TObject* /*Sender*/) {
  Q_Empresa.Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());
}

// --- the list ---

void TF_NotasFiscais::MainTableBeforeOpen(data::DataSet& /*DataSet*/) {
  MainTable.ParamByName("EMPRESA").SetValue(Q_Empresa.Active() && !Q_Empresa.IsEmpty()
                                                ? Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant()
                                                : Variant::Null());
  MainTable.ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
  MainTable.ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());

  // The boxes select by the note's own letters, not by the letters of their captions.
  LimpaClausulaIn(kClausulaSituacoes);
  const std::pair<TCheckBox*, const char*> situacoes[] = {
      {CkbEmEmissao, "G"}, {CkbEmitidas, "I"}, {CkbCanceladas, "C"}, {CkbDenegadas, "R"}};
  for (const auto& [box, letra] : situacoes)
    if (box->Checked()) InsereClausulaIn(kClausulaSituacoes, Variant(std::string(letra)));
}

void TF_NotasFiscais::FormataCampos() {
  for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE",
                            "VALOR_ICMS_FRETE", "DESPESAS_ACESSORIAS"})
    MainTable.FieldByName(campo).DisplayFormat = kFormatoValor;
  for (const char* campo : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"}) MainTable.FieldByName(campo).DisplayFormat = kFormatoPeso;
  MainTable.FieldByName("CHAVE_ACESSO_NFE").EditMask = kMascaraChaveAcesso;
}

void TF_NotasFiscais::MainTableAfterOpen(data::DataSet& DataSet) {
  FormataCampos();
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  btnCartaCorrecao->Enabled = !MainTable.IsEmpty();
  // An empty list has no note whose history could be shown (no scroll follows its opening).
  if (MainTable.IsEmpty()) btnHistorico->Enabled = false;
}

void TF_NotasFiscais::MainTableAfterScroll(data::DataSet& /*DataSet*/) {
  data::Field& historico = MainTable.FieldByName("HISTORICO");
  // History written after the list was read: the flag is refreshed in the cache only.
  if (historico.AsInteger() != 1 &&
      ExisteHistoricoAlteracao(MainTable.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat())) {
    MainTable.Edit();
    historico.SetAsInteger(1);
    MainTable.Post();
  }
  btnHistorico->Enabled = historico.AsInteger() == 1;
}

bool TF_NotasFiscais::ExisteHistoricoAlteracao(double sequencial_nota_saida) {
  data::Query query;
  query.SQL.SetText(kSqlExisteHistorico);
  query.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
  query.Open();
  return query.FieldByName("QUANTIDADE").AsInteger() > 0;
}

void TF_NotasFiscais::B_LocalizaClick(TObject* Sender) {
  localizando_ = true;
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{localizando_};
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable.Close();
  MainTable.Open();
}

void TF_NotasFiscais::AdrockDateTimeEdit2Exit(TObject* /*Sender*/) {
  if (!localizando_) ClickHandler(B_Localiza);
}

// --- drawing ---

TColor TF_NotasFiscais::CorSituacao(const std::string& situacaoNota) const {
  if (situacaoNota == "I") return CkbEmitidas->Font.Color;
  if (situacaoNota == "G") return CkbEmEmissao->Font.Color;
  if (situacaoNota == "R") return CkbDenegadas->Font.Color;
  return CkbCanceladas->Font.Color;
}

void TF_NotasFiscais::DBGrid1DrawColumnCell(TObject* /*Sender*/, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State) {
  if (State.Contains(gdSelected) && DBGrid1->Focused())
    DBGrid1->Canvas.Font.Color = clWhite;
  else
    DBGrid1->Canvas.Font.Color = CorSituacao(MainTable.FieldByName("SITUACAO_NOTA").AsString());
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

}  // namespace korva::notes
