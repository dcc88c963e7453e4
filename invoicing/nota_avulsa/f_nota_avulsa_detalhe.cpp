// The manual-invoice header form: creation, its data sets, and the small services the list and
// the other parts of the form ask of it.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_container.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_tributacao.h"
#include "invoicing/nota_avulsa/nota_avulsa_detalhe_sql.h"
#include "invoicing/nota_avulsa/nota_avulsa_item_sql.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

// Builds the header form around the list's current note, and configures and reopens the data sets
// that surround it. The constructor sets up the toolbar, the queries, the controls and three child
// editors, but opens no query. The Reabre functions fill the detail queries with the key of the
// row that the list's Q_Nota_Saida stands on. That row is the shared state: when the list moves,
// the detail queries keep the old note's rows until they are reopened. ReabreModalidades reads
// Q_Parametros, so ReabreParametros has to run before it.
TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

namespace {

// A query of the note's rows written through its update object when its cache is applied.
void ConsultaGravavel(data::Query& consulta, const char* nome, const char* sql, data::UpdateSql& gravacao,
                      const char* insere, const char* altera, const char* exclui) {
  consulta.Name = nome;
  consulta.SQL.SetText(sql);
  gravacao.InsertSQL.SetText(insere);
  gravacao.ModifySQL.SetText(altera);
  gravacao.DeleteSQL.SetText(exclui);
  consulta.SetUpdateObject(&gravacao);
  // Posted rows wait in the cache until it is applied, so apply pending rows before Reabre closes
  // the query.
  consulta.SetCachedUpdates(true);
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Avulsa_Detalhe, TF_Nota_Avulsa);

// The form keeps the list by reference and reaches the note through it, so the list must outlive
// the form. construirConsultas runs first so that the data sources already point at their queries
// when the child editors receive them.
TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TComponent* owner, TF_Nota_Avulsa& lista)
    : TF_DetailGrid2(owner), lista_(lista) {
  SetName("F_Nota_Avulsa_Detalhe");
  Caption = "Detalhes da Nota Fiscal de Saída Manual";

  b_conferir_nota = AddToolbarButton(*this, ToolBar1, "b_conferir_nota", "Fec&har", "Efetua o Fechamento da Nota Fiscal");
  // The caption doubles as state: the form takes the note as open while the button does not read
  // "&Reabrir", so code that compares this text must change with it.
  b_conferir_nota->OtherCaptions = {"Fec&har", "&Reabrir"};
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "Cance&la", "Efetua o Cancelamento da Nota Fiscal");
  N2 = AddMenuItem(*this, "N2", PopupMenu1, "-");
  Fechar1 = AddMenuItem(*this, "Fechar1", PopupMenu1, "Fecha&r", "Ctrl+R");
  Fechar1->OnClick = [this](TObject*) {
    // The menu item and its Ctrl+R shortcut run the button's own handler, and only while the
    // button is enabled, so the shortcut cannot bypass a disabled button.
    if (b_conferir_nota->Enabled) ClickHandler(b_conferir_nota);
  };
  b_conferir_nota->OnClick = [this](TObject* sender) { b_conferir_notaClick(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };

  construirConsultas();
  construirIdentificacao();
  construirCorpo();
  construirTransporte();
  construirPaginasFilhas();
  construirMenusPaginas();
  ligarPesquisas();
  ligarReferencias();

  item_ = CreateOwned<TF_Nota_Avulsa_Detalhe_Item>(*this, *this, lista_);
  F_Nota_Avulsa_Detalhe_Item = item_;
  // Outside a line operation the item form's commit must recalculate nothing; RecalculaNotaItem
  // takes this place only for the length of one.
  item_->OnCommit = OnCommitVazio;
  tributacao_ = CreateOwned<TF_Nota_Avulsa_Detalhe_Tributacao>(*this, DS_Tributacao, Q_UF, lista_.Q_Nota_Saida);
  container_ = CreateOwned<TF_Nota_Avulsa_Detalhe_Container>(*this, DS_Container);
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() {
  // Clears the global only if it still points here, so destroying one form does not wipe the
  // pointer to another.
  if (F_Nota_Avulsa_Detalhe == this) F_Nota_Avulsa_Detalhe = nullptr;
}

void TF_Nota_Avulsa_Detalhe::construirConsultas() {
  Q_Item_Servico.Name = "Q_Item_Servico";
  Q_Item_Servico.SQL.SetText(kSqlItemServico);
  Upd_Item_Servico.Name = "Upd_Item_Servico";
  // The item statements come from ConfiguraGravacaoItens instead of three constants, so the update
  // object and the cache are set by hand here, not through ConsultaGravavel.
  ConfiguraGravacaoItens(Upd_Item_Servico);
  Q_Item_Servico.SetUpdateObject(&Upd_Item_Servico);
  Q_Item_Servico.SetCachedUpdates(true);
  Q_Item_Servico.AfterOpen = [this](data::DataSet& d) { Q_Item_ServicoAfterOpen(d); };
  Q_Item_Servico.AfterInsert = [this](data::DataSet& d) { Q_Item_ServicoAfterInsert(d); };
  Q_Item_Servico.BeforePost = [this](data::DataSet& d) { Q_Item_ServicoBeforePost(d); };
  Q_Item_Servico.AfterPost = [this](data::DataSet& d) { Q_Item_ServicoAfterPost(d); };
  Q_Item_Servico.BeforeDelete = [this](data::DataSet& d) { Q_Item_ServicoBeforeDelete(d); };
  Q_Item_Servico.AfterDelete = [this](data::DataSet& d) { Q_Item_ServicoAfterDelete(d); };
  DS_Item_Servico.SetDataSet(&Q_Item_Servico);

  Q_Titulo_Receber.Name = "Q_Titulo_Receber";
  Q_Titulo_Receber.SQL.SetText(kSqlTituloReceber);
  Q_Titulo_Receber.AfterOpen = [this](data::DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
  DS_Titulo_Receber.SetDataSet(&Q_Titulo_Receber);

  UPD_Tributacao.Name = "UPD_Tributacao";
  ConsultaGravavel(Q_Tributacao, "Q_Tributacao", kSqlTributacao, UPD_Tributacao, kSqlInsereTributacao,
                   kSqlAlteraTributacao, kSqlExcluiTributacao);
  Q_Tributacao.AfterOpen = [this](data::DataSet& d) {
    // Formats belong to the fields of the opened result, so they are set again after each opening.
    // The leading comma asks for thousands grouping: 1234.5 shows as 1,234.50, with the locale's
    // separators.
    d.FieldByName("BASE_CALCULO").DisplayFormat = ",0.00";
    d.FieldByName("IMPOSTO_DEBITADO").DisplayFormat = ",0.00";
    d.FieldByName("ALIQUOTA").DisplayFormat = ",0.0000";
    // Called directly so that the scroll handler's work is also done for the row the query opens
    // on.
    Q_TributacaoAfterScroll(d);
  };
  Q_Tributacao.AfterScroll = [this](data::DataSet& d) { Q_TributacaoAfterScroll(d); };
  Q_Tributacao.AfterInsert = [this](data::DataSet& d) { Q_TributacaoAfterInsert(d); };
  Q_Tributacao.BeforePost = [this](data::DataSet& d) { Q_TributacaoBeforePost(d); };
  DS_Tributacao.SetDataSet(&Q_Tributacao);

  Q_Gera_Tributacao.Name = "Q_Gera_Tributacao";
  Q_Gera_Tributacao.SQL.SetText(kSqlGeraTributacao);
  Q_Gera_Titulo.Name = "Q_Gera_Titulo";
  Q_Gera_Titulo.SQL.SetText(kSqlGeraTitulo);
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_UF.Name = "Q_UF";
  Q_UF.SQL.SetText(kSqlUF);
  Q_Divergencias.Name = "Q_Divergencias";
  Q_Divergencias.SQL.SetText(kSqlDivergencias);
  DS_Divergencias.SetDataSet(&Q_Divergencias);

  UPDNotaSaidaDocumentos.Name = "UPDNotaSaidaDocumentos";
  ConsultaGravavel(Q_NotaSaidaDocumentos, "Q_NotaSaidaDocumentos", kSqlNotaSaidaDocumentos, UPDNotaSaidaDocumentos,
                   kSqlInsereDocumento, kSqlAlteraDocumento, kSqlExcluiDocumento);
  Q_NotaSaidaDocumentos.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR_TOTAL").DisplayFormat = "##,###,##0.00"; };
  DsNotaSaidaDocumentos.SetDataSet(&Q_NotaSaidaDocumentos);

  UPD_Container.Name = "UPD_Container";
  ConsultaGravavel(Q_Container, "Q_Container", kSqlContainer, UPD_Container, kSqlInsereContainer, kSqlAlteraContainer,
                   kSqlExcluiContainer);
  Q_Container.AfterOpen = [this](data::DataSet& d) { Q_ContainerAfterOpen(d); };
  Q_Container.OnNewRecord = [this](data::DataSet& d) { Q_ContainerNewRecord(d); };
  Q_Container.BeforePost = [this](data::DataSet& d) { Q_ContainerBeforePost(d); };
  DS_Container.SetDataSet(&Q_Container);

  Q_ModalidadeFrete.Name = "Q_ModalidadeFrete";
  Q_ModalidadeFrete.SQL.SetText(kSqlModalidadeFrete);
  DS_ModalidadeFrete.SetDataSet(&Q_ModalidadeFrete);
}

data::Query& TF_Nota_Avulsa_Detalhe::Nota() const { return lista_.Q_Nota_Saida; }

Variant TF_Nota_Avulsa_Detalhe::ChaveNota() const { return Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value(); }

// Any other state, such as browsing or a closed data set, counts as not editing.
bool TF_Nota_Avulsa_Detalhe::Editando() const {
  const data::DataSetState estado = Nota().State();
  return estado == data::DataSetState::dsEdit || estado == data::DataSetState::dsInsert;
}

// Does nothing on a note that is only being browsed, so it never puts one into edit. If Grava
// throws, Edit is not reached.
void TF_Nota_Avulsa_Detalhe::GravaEEdita() {
  if (!Editando()) return;
  Grava();
  Nota().Edit();
}

// Answers false for a closed or empty data set, a note without category, and a flag that is null
// or not 1. Active is tested first so that no field is read from a closed query.
bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() {
  data::Query& nota = Nota();
  if (!nota.Active() || nota.IsEmpty()) return false;
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  if (categoria.IsNullOrEmpty()) return false;
  const Variant fora = BuscaValor("korva_ven.categoria_pedido", "NFE_TRANSMITIDA_FORA_SISTEMA",
                                  "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria);
  return !fora.IsNullOrEmpty() && fora.AsInteger() == 1;
}

// Lifts the read-only state of these seven edits and enables the carrier search. The freight mode,
// weighing and port controls are not touched and stay as they were.
void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora() {
  for (TDBEdit* edit : {DBEdit11, DBEditEspecieVolumes, DBEditQuantidadeVolumes, DBEditPesoLiquido, DBEditPesoBruto,
                        DBEditPlaca, DBEditUFPlaca})
    edit->ReadOnly = false;
  b_transportadora->Enabled = true;
}

std::string TF_Nota_Avulsa_Detalhe::PaisEmpresa() {
  // The fourth argument joins the two tables, and the company code selects the row. The result is
  // an empty string when no country is found, so callers must expect it.
  const Variant pais = BuscaValor("korva_fis.pais pais, korva_fis.empresa empresa", "pais.codigo_pais",
                                  "empresa.codigo_empresa", "pais.sequencial_pais = empresa.sequencial_pais",
                                  Nota().FieldByName("CODIGO_EMPRESA").Value());
  return pais.IsNullOrEmpty() ? std::string() : pais.AsString();
}

namespace {

// Works only for statements with a SEQUENCIAL_NOTA_SAIDA parameter. The new value takes effect at
// Open, hence the Close before it.
void Reabre(data::Query& consulta, const Variant& nota) {
  consulta.Close();
  consulta.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
  consulta.Open();
}

}  // namespace

// Each reopening also fires the query's AfterOpen handler where one is set.
void TF_Nota_Avulsa_Detalhe::ReabreItens() { Reabre(Q_Item_Servico, ChaveNota()); }
void TF_Nota_Avulsa_Detalhe::ReabreTitulos() { Reabre(Q_Titulo_Receber, ChaveNota()); }
void TF_Nota_Avulsa_Detalhe::ReabreTributacao() { Reabre(Q_Tributacao, ChaveNota()); }
void TF_Nota_Avulsa_Detalhe::ReabreDivergencias() { Reabre(Q_Divergencias, ChaveNota()); }
void TF_Nota_Avulsa_Detalhe::ReabreDocumentos() { Reabre(Q_NotaSaidaDocumentos, ChaveNota()); }
void TF_Nota_Avulsa_Detalhe::ReabreContainers() { Reabre(Q_Container, ChaveNota()); }
void TF_Nota_Avulsa_Detalhe::ReabreUF() { Reabre(Q_UF, ChaveNota()); }

// Keyed by the note's company, not by the note, so it cannot go through Reabre.
void TF_Nota_Avulsa_Detalhe::ReabreParametros() {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(Nota().FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
}

void TF_Nota_Avulsa_Detalhe::ReabreModalidades() {
  Q_ModalidadeFrete.Close();
  // Without a parameter row the version falls back to "3.10"; a row holding "4.00" selects the
  // modes of "4.00". The fallback covers a missing row only, not a blank column.
  Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE")
      .SetAsString(Q_Parametros.IsEmpty() ? std::string("3.10") : Q_Parametros.FieldByName("VERSAO_XML_NFE").AsString());
  Q_ModalidadeFrete.Open();
}

}  // namespace korva::invoicing
