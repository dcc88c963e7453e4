// The manual-invoice list: construction, showing, opening the list, closing and destruction.
#include "invoicing/nota_avulsa/f_nota_avulsa.h"

#include <cmath>

#include "finance/receivables/telas_abertas.h"
#include "frame/forms/filter_controls.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_checagem_valores.h"
#include "invoicing/nota_avulsa/nota_avulsa_queries.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/datetime.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

namespace {

struct ColunaGrade {
  const char* campo;
  const char* titulo;
};

// The grid shows its columns in this order; each name has to be a field of the list's query.
constexpr ColunaGrade kColunas[] = {
    {"MODELO_DOCUMENTO", "Mod."},
    {"ESPECIE", "Esp."},
    {"SERIE", "Série"},
    {"NOTA_SAIDA", "Documento"},
    {"DESC_SITUACAO", "Situação"},
    {"DESC_FORMA_EMISSAO", "Modo"},
    {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria"},
    {"CODIGO_CLIENTE", "Destinatário"},
    {"RAZAO_SOCIAL_CLIENTE", "Razão Social"},
    {"DATA_EMISSAO", "Emissão"},
    {"DATA_SAIDA", "Saída"},
    {"VALOR_TOTAL", "Valor Total"},
    {"CRIACAO", "Criação"},
};

// Shown with two decimals, 0.5 as 0.50. The fields are looked up by name at every opening of the
// list, so a name the query lacks would make the opening fail.
constexpr const char* kCamposValor[] = {"TOTAL_PRODUTOS", "DESCONTO",           "VALOR_TOTAL",  "VALOR_IPI",
                                        "ALIQUOTA_FRETE", "DESPESAS_ACESSORIAS", "VALOR_ICMS_ST"};
// Shown with three decimals, 12.5 as 12.500.
constexpr const char* kCamposPeso[] = {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"};

// The statements of the stored row.
std::string ValorGravado(const std::string& coluna) {
  // These two columns are stored as 0 when the row holds null, so VALOR_IPI yields
  // "NVL(:VALOR_IPI, 0)"; other columns are written as they are, null included.
  if (coluna == "PRORROGACAO_VENCIMENTO" || coluna == "VALOR_IPI") return "NVL(:" + coluna + ", 0)";
  return ":" + coluna;
}

// Names and values are appended in the same pass, which keeps both lists in step. The key is
// written separately at the head, and each parameter bears the name of its column.
std::string SqlInsereNota() {
  std::string colunas = "SEQUENCIAL_NOTA_SAIDA";
  std::string valores = ":SEQUENCIAL_NOTA_SAIDA";
  for (const char* coluna : kColunasNotaSaida) {
    colunas += std::string(", ") + coluna;
    valores += ", " + ValorGravado(coluna);
  }
  return "/*PRG #4486*/\nINSERT INTO korva_mat.NOTA_SAIDA (" + colunas + ")\nVALUES (" + valores + ")";
}

// Uses the same column table as the insert, so a column added there reaches both statements. The
// separator goes before each assignment except the first, which leaves no trailing comma.
std::string SqlAlteraNota() {
  std::string atribuicoes;
  for (const char* coluna : kColunasNotaSaida) {
    if (!atribuicoes.empty()) atribuicoes += ",\n       ";
    atribuicoes += std::string(coluna) + " = " + ValorGravado(coluna);
  }
  // The OLD_ parameter carries the key as it was read, so the stored row is found by its original
  // key.
  return "/*PRG #4486*/\nUPDATE korva_mat.NOTA_SAIDA\n   SET " + atribuicoes +
         "\n WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA";
}

constexpr const char* kSqlExcluiNota =
    "/*PRG #4486*/\nDELETE FROM korva_mat.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA";

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Avulsa);

TF_Nota_Avulsa::TF_Nota_Avulsa(TComponent* owner) : TF_EntryGrid2(owner) {
  SetName("F_Nota_Avulsa");
  Caption = "Nota Fiscal de Saída Manual";
  // Only sets the queries up and opens none of them. The list cannot be opened before
  // construirFiltro has run, because its BeforeOpen handler reads the check boxes and the dates.
  construirConsultas();

  B_Print->Visible = false;
  Imprime1->Visible = false;
  Permisses1->Visible = false;
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
  b_eDoc = AddToolbarButton(*this, ToolBar1, "b_eDoc", "e&Doc", "Abrir gerenciador eDoc");
  Localiza1 = AddMenuItem(*this, "Localiza1", PopupMenu1, "Localiza", "Ctrl+L");
  eDoc1 = AddMenuItem(*this, "eDoc1", PopupMenu1, "eDoc", "Ctrl+D");
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };
  b_eDoc->OnClick = [this](TObject* sender) { b_eDocClick(sender); };
  Localiza1->OnClick = [this](TObject* sender) { Localiza1Click(sender); };
  eDoc1->OnClick = [this](TObject* sender) { eDoc1Click(sender); };

  construirFiltro();
  construirGrade();

  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");
  telaPublicada_ = std::make_unique<ManualInvoiceScreenPublisher>(*PrintDialog1, id_propriedade);
  RDprint.TamanhoQteLinhas = 72;
  RDprint.TamanhoQteColunas = 170;
  RDprint.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  RDprint.OnCancel = [] { Abort(); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  // The receivables link the titles they create to this screen's current note.
  finance::Telas().NotaAvulsa = &Q_Nota_Saida;
}

// The shared pointers are cleared only when they still refer to this form, so destroying it cannot
// wipe out an entry another instance has set.
TF_Nota_Avulsa::~TF_Nota_Avulsa() {
  telaPublicada_.reset();
  if (finance::Telas().NotaAvulsa == &Q_Nota_Saida) finance::Telas().NotaAvulsa = nullptr;
  if (F_Nota_Avulsa == this) F_Nota_Avulsa = nullptr;
}

void TF_Nota_Avulsa::construirConsultas() {
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresaNotaAvulsa);
  DS_Empresa.SetDataSet(&Q_Empresa);

  Q_Nota_Saida.Name = "Q_Nota_Saida";
  Q_Nota_Saida.SQL.SetText(kSqlNotaSaida);
  // The types are fixed here, while the values are set in Q_Nota_SaidaBeforeOpen each time the
  // list opens.
  Q_Nota_Saida.ParamByName("EMPRESA").SetDataType(data::ftFloat);
  Q_Nota_Saida.ParamByName("DATA_INICIAL").SetDataType(data::ftDateTime);
  Q_Nota_Saida.ParamByName("DATA_FINAL").SetDataType(data::ftDateTime);
  Upd_Nota_Saida.Name = "Upd_Nota_Saida";
  Upd_Nota_Saida.InsertSQL.SetText(SqlInsereNota());
  Upd_Nota_Saida.ModifySQL.SetText(SqlAlteraNota());
  Upd_Nota_Saida.DeleteSQL.SetText(kSqlExcluiNota);
  Q_Nota_Saida.SetUpdateObject(&Upd_Nota_Saida);
  // With cached updates a post changes only the local row; the database is written when the
  // updates are applied, through the three statements of Upd_Nota_Saida.
  Q_Nota_Saida.SetCachedUpdates(true);
  Q_Nota_Saida.BeforeOpen = [this](data::DataSet& dataSet) { Q_Nota_SaidaBeforeOpen(dataSet); };
  Q_Nota_Saida.AfterOpen = [this](data::DataSet& dataSet) { Q_Nota_SaidaAfterOpen(dataSet); };
  Q_Nota_Saida.AfterScroll = [this](data::DataSet& dataSet) { Q_Nota_SaidaAfterScroll(dataSet); };
  Q_Nota_Saida.AfterInsert = [this](data::DataSet& dataSet) { Q_Nota_SaidaAfterInsert(dataSet); };
  Q_Nota_Saida.BeforePost = [this](data::DataSet& dataSet) { Q_Nota_SaidaBeforePost(dataSet); };
  Q_Nota_Saida.AfterPost = [this](data::DataSet& dataSet) { Q_Nota_SaidaAfterPost(dataSet); };
  Q_Nota_Saida.BeforeDelete = [this](data::DataSet& dataSet) { Q_Nota_SaidaBeforeDelete(dataSet); };
  Q_Nota_Saida.OnUpdateError = [this](data::DataSet& dataSet, const EDatabaseError& error, data::UpdateKind kind,
                                      data::UpdateAction& action) { Q_Nota_SaidaUpdateError(dataSet, error, kind, action); };
  DS_Nota_Saida.SetDataSet(&Q_Nota_Saida);
  MainTable = &Q_Nota_Saida;

  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametrosEmpresa);
  Q_VerificaCliente.Name = "Q_VerificaCliente";
  Q_VerificaCliente.SQL.SetText(kSqlVerificaCliente);
  Q_NumeroNFe.Name = "Q_NumeroNFe";
  Q_NumeroNFe.SQL.SetText(kSqlNumeroNFe);
  Q_buscaNumeroAtual.Name = "Q_buscaNumeroAtual";
  Q_buscaNumeroAtual.SQL.SetText(kSqlBuscaNumeroAtual);

  SP_DESCRICAO_SITUACAO_TELAS.Name = "SP_DESCRICAO_SITUACAO_TELAS";
  SP_DESCRICAO_SITUACAO_TELAS.StoredProcName = "korva_nfe.DESCRICAO_SITUACAO_TELAS";
  // SITUACAO goes in and comes back through the same parameter, so a call overwrites its input and
  // the value must be set again before the next call.
  SP_DESCRICAO_SITUACAO_TELAS.CreateParam(data::ftString, "SITUACAO", data::ptInputOutput);
  SP_DESCRICAO_SITUACAO_TELAS.CreateParam(data::ftString, "COR_LABEL", data::ptOutput);
}

// The controls made here are the list's only filter inputs. They are read when the query opens, so
// changing one does not alter the rows already listed.
void TF_Nota_Avulsa::construirFiltro() {
  PanelFiltro = Add<TPanel>("PanelFiltro");
  Add<TLabel>("LabelEmpresa", PanelFiltro)->Caption = "Empresa";
  combo_empresas = AddCompanyCombo(*this, "combo_empresas", PanelFiltro, &DS_Empresa);
  // The list's company is the company row the combo shows.
  combo_empresas->OnClick = [this](TObject*) { Q_Empresa.Locate("CODIGO_EMPRESA", combo_empresas->KeyValue()); };
  Add<TLabel>("LabelPeriodo", PanelFiltro)->Caption = "Período";
  ADTDataInicial = Add<TDateEdit>("ADTDataInicial", PanelFiltro);
  Add<TLabel>("LabelAte", PanelFiltro)->Caption = "a";
  ADTDataFinal = Add<TDateEdit>("ADTDataFinal", PanelFiltro);
  // The captions given here are provisional: FormShow has LeLegendasEstados read captions and
  // colours from the database.
  CkbAbertas = AddFilterCheckBox(*this, PanelFiltro, "CkbAbertas", "* Abertas", true);
  CkbDivergentes = AddFilterCheckBox(*this, PanelFiltro, "CkbDivergentes", "* Divergente", true);
  CkbEmEmissao = AddFilterCheckBox(*this, PanelFiltro, "CkbEmEmissao", "* Em Emissão", true);
  CkbEmitidas = AddFilterCheckBox(*this, PanelFiltro, "CkbEmitidas", "* Emitida", false);
  CkbCanceladas = AddFilterCheckBox(*this, PanelFiltro, "CkbCanceladas", "* Cancelada", false);
  CkbDenegadas = AddFilterCheckBox(*this, PanelFiltro, "CkbDenegadas", "* Denegada", false);
}

void TF_Nota_Avulsa::construirGrade() {
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_Nota_Saida);
  // Notes are not edited in the grid: it selects whole rows, several at once if wanted, and
  // changes go through the header form.
  DBGrid1->ReadOnly = true;
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect};
  for (const ColunaGrade& coluna : kColunas) DBGrid1->AddColumn(coluna.campo, coluna.titulo);
  DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  DBGrid1->OnDblClick = [this](TObject* sender) { DBGrid1DblClick(sender); };
  DBGrid1->OnDrawColumnCell = [this](TObject* sender, const TRect& rect, int dataCol, TColumn* column,
                                     TGridDrawState state) { DBGrid1DrawColumnCell(sender, rect, dataCol, column, state); };
}

void TF_Nota_Avulsa::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // Assigned again after the base handler, so the note query is the main table whatever that
  // handler did.
  MainTable = &Q_Nota_Saida;
  // The header form gets this list both as its owner and as the list it works on. FormClose uses
  // its tax queries, so it has to exist as long as the list can be closed.
  detalhe_ = CreateOwned<TF_Nota_Avulsa_Detalhe>(*this, *this);
  F_Nota_Avulsa_Detalhe = detalhe_;
  // Never shown by the list: the receivables form takes its existence for an invoiced-notes
  // screen being open, also for manual invoices.
  CriaNotaFaturada();
  // Set only after the creation succeeded, so FormDestroy releases the shared screen only if this
  // list really took it.
  criouNotaFaturada_ = true;
}

// Company and dates are in place before the base handler runs, so an opening of the list made
// there already finds its filter.
void TF_Nota_Avulsa::FormShow(TObject* Sender) {
  LeLegendasEstados();
  LeParametrosNFe();

  Q_Empresa.Close();
  Q_Empresa.Open();
  Q_Empresa.Locate("CODIGO_EMPRESA", EmpresaAtual());
  // The key comes from the row the query stands on, not from EmpresaAtual, so the combo and the
  // company used by the list agree even when the current company is not among the rows.
  combo_empresas->SetKeyValue(Q_Empresa.IsEmpty() ? Variant::Null() : Q_Empresa.FieldByName("CODIGO_EMPRESA").Value());

  // The whole part of a date value is the day, so floor drops the time: 45000.75 becomes 45000 and
  // the period runs from 44970 to 45000, both days included.
  const TDateTime hoje = std::floor(DataServidor());
  ADTDataInicial->SetDate(hoje - 30);
  ADTDataFinal->SetDate(hoje);

  TF_EntryGrid2::FormShow(Sender);
}

// Both settings are read for the current company, not for the one chosen later in the combo, and
// are refreshed each time the form is shown.
void TF_Nota_Avulsa::LeParametrosNFe() {
  data::Query parametros("Data_Base");
  parametros.Name = "Q_ParametrosNFe";
  parametros.SQL.SetText(kSqlParametrosNFe);
  parametros.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  parametros.Open();
  // A company without a parameter row and a null column both give 0, so the public fields hold a
  // number either way.
  const auto inteiro = [&](const char* campo) {
    return parametros.IsEmpty() || parametros.FieldByName(campo).IsNull() ? 0 : parametros.FieldByName(campo).AsInteger();
  };
  utiliza_nfe = inteiro("UTILIZA_NFE");
  tipo_ambiente = inteiro("IDENTIFICACAO_AMBIENTE_NFE");
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeOpen(data::DataSet& /*DataSet*/) {
  // The IN list outlives a single opening, so it is emptied first; otherwise letters of boxes
  // since unticked would still select notes.
  LimpaClausulaIn(kClausulaEstados);
  // Each ticked box contributes its state letter. With only the first three ticked the list holds
  // P, D and G.
  const std::pair<TCheckBox*, const char*> estados[] = {{CkbAbertas, "P"},   {CkbDivergentes, "D"},
                                                        {CkbEmEmissao, "G"}, {CkbEmitidas, "I"},
                                                        {CkbCanceladas, "C"}, {CkbDenegadas, "R"}};
  for (const auto& [caixa, letra] : estados)
    if (caixa->Checked()) InsereClausulaIn(kClausulaEstados, Variant(std::string(letra)));

  // Without a company the user may see, no note is listed.
  const Variant empresa =
      !Q_Empresa.Active() || Q_Empresa.IsEmpty() ? Variant(0) : Q_Empresa.FieldByName("CODIGO_EMPRESA").Value();
  // The company is taken from the row of Q_Empresa, which a click in the combo moves; 0 stands in
  // when the query is closed or empty.
  Q_Nota_Saida.ParamByName("EMPRESA").SetValue(empresa);
  Q_Nota_Saida.ParamByName("DATA_INICIAL").SetValue(Variant::FromDate(ADTDataInicial->Date()));
  Q_Nota_Saida.ParamByName("DATA_FINAL").SetValue(Variant::FromDate(ADTDataFinal->Date()));
}

// The formats are applied after each opening, when the fields exist, and affect only how values
// are shown, not what is stored.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : kCamposValor) DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  for (const char* campo : kCamposPeso) DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.000";
  ChecaValoresDaNota(DataSet);
  AplicaEstadoBotoes();
}

// Keeps the buttons and Incide_ISS in step with the current row. The other manual-invoice forms
// read that field, so an empty list resets it to 0 rather than leaving the value of the last note.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterScroll(data::DataSet& DataSet) {
  AplicaEstadoBotoes();
  Incide_ISS = DataSet.IsEmpty() ? 0 : DataSet.FieldByName("INCIDE_ISS").AsFloat();
}

// Looks only at the current note, not at every note listed, and does nothing when the list is
// closed or empty.
void TF_Nota_Avulsa::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  if (!Q_Nota_Saida.Active() || Q_Nota_Saida.IsEmpty()) return;
  const Variant nota = Q_Nota_Saida.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
  // The header form's query may still stand on another note, so it is reopened for this one before
  // its emptiness is judged.
  data::Query& tributacao = detalhe_->Q_Tributacao;
  tributacao.Close();
  tributacao.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
  tributacao.Open();
  // Finds the country code through the company of the note itself, which need not be the company
  // the user works in.
  const Variant pais = BuscaValor("korva_fis.pais pais, korva_fis.empresa empresa", "pais.codigo_pais",
                                  "empresa.codigo_empresa", "pais.sequencial_pais = empresa.sequencial_pais",
                                  Q_Nota_Saida.FieldByName("CODIGO_EMPRESA").Value());
  // Brazilian notes are not left without tax lines.
  if (!pais.IsNullOrEmpty() && pais.AsString() == "55" && tributacao.IsEmpty()) {
    // Reached only when the country is known; a company without one gets no generated lines. The
    // lines are created in the database, and the query opened above is not refreshed.
    data::Query& gera = detalhe_->Q_Gera_Tributacao;
    gera.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
    gera.ExecSQL();
  }
}

// The base handler runs while the header form still exists. Clearing the pointer and the flag lets
// a second call pass without freeing or releasing anything twice.
void TF_Nota_Avulsa::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (detalhe_ != nullptr) {
    detalhe_->Free();
    detalhe_ = nullptr;
  }
  if (criouNotaFaturada_) {
    criouNotaFaturada_ = false;
    LiberaNotaFaturada();
  }
}

}  // namespace korva::invoicing
