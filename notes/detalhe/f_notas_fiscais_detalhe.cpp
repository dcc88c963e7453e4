// The issued-notes detail: construction, the data sets with their formats and events, and the
// item editors it creates and frees.
#include "notes/detalhe/f_notas_fiscais_detalhe.h"

#include <initializer_list>

#include "notes/detalhe/notas_fiscais_detalhe_queries.h"
#include "notes/notas_fiscais/f_notas_fiscais.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

// Null until a detail is constructed, and again once the detail it points to is destroyed.
TF_NotasFiscaisDetalhe* F_NotasFiscaisDetalhe = nullptr;

namespace {

// A data set of the note written through its own update statement as its rows are posted.
void ListaDaNota(data::Query& query, data::DataSource& source, data::UpdateSql& update, const char* name,
                 const char* sql, const char* modifica) {
  query.Name = name;
  query.SQL.SetText(sql);
  // With cached updates on, a posted row stays in the data set until the cache is applied; the
  // update object then supplies the statement to run.
  query.SetCachedUpdates(true);
  // Only the modify statement is set here, so a list that also inserts or deletes rows needs those
  // statements added by the caller, as Q_Tributacao_Saida does.
  update.ModifySQL.SetText(modifica);
  query.SetUpdateObject(&update);
  source.SetDataSet(&query);
}

void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

// Integer fields do not pass, so Formata's default pass leaves their format alone.
bool Numerico(const data::Field& field) {
  return field.DataType() == data::ftFloat || field.DataType() == data::ftCurrency;
}

// Keys, codes and switches read as they are; every other number is a value or a rate.
bool ValorOuAliquota(const data::Field& field) {
  if (!Numerico(field)) return false;
  // The match is by prefix: a float field named CODIGO_EMPRESA is left out, while VALOR_TOTAL
  // counts as a value. A new float key whose name starts with none of these would be formatted as
  // an amount, 12 showing with two decimals.
  for (const char* prefixo : {"ID_", "SEQUENCIAL_", "CODIGO_", "MODALIDADE_", "MOTIVO_", "MOTREDADREM", "FORMATO_",
                              "OPERACAO_", "POSSUI_", "AGREGAR_", "GERA_", "DESTACA_", "NOTA_ENTRADA"})
    if (StartsText(prefixo, field.FieldName())) return false;
  return true;
}

// `padrao` for every value and rate, then the named fields' own formats.
void Formata(data::DataSet& dataSet, const char* padrao,
             std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> especiais) {
  for (int i = 0; i < dataSet.FieldCount(); ++i)
    if (ValorOuAliquota(dataSet.Fields(i))) dataSet.Fields(i).DisplayFormat = padrao;
  // Runs after the default pass so that the specific format wins: in Q_Item_Saida, VALOR_UNITARIO
  // first gets two decimals and ends with eight, so 1.2345 is not shown as 1.23. A named field
  // that the query does not return is skipped.
  for (const auto& [formato, campos] : especiais)
    for (const char* campo : campos)
      if (data::Field* field = dataSet.FindField(campo)) field->DisplayFormat = formato;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_NotasFiscaisDetalhe, TF_NotasFiscais);

TF_NotasFiscaisDetalhe::TF_NotasFiscaisDetalhe(TComponent* owner, TF_NotasFiscais& lista)
    : TF_DetailGrid5(owner), lista_(lista) {
  Caption = "Detalhes Nota Fiscal";
  construirConsultas();
  construirCabecalho();
  construirItens();
  construirPaginas();
  construirValores();
  ligarEventos();
  // Set after the construir calls, since DBEditEmpresa has no control to point to before them.
  FirstTabField = DBEditEmpresa;
  F_NotasFiscaisDetalhe = this;
  // Comes last because each creation function receives this detail and may bind to its data
  // sources or reach it through F_NotasFiscaisDetalhe, so both must be ready.
  criarEditores();
}

TF_NotasFiscaisDetalhe::~TF_NotasFiscaisDetalhe() {
  // The editors are bound to data sources that are members of this detail. Freeing them in the
  // destructor body makes them go before those members are destroyed.
  liberarEditores();
  // A detail created later has already taken over the pointer, and destroying an older one must
  // not clear it.
  if (F_NotasFiscaisDetalhe == this) F_NotasFiscaisDetalhe = nullptr;
}

// The data source belongs to the list, so the list must outlive this detail.
data::DataSource& TF_NotasFiscaisDetalhe::DS_Nota() const { return lista_.DS_MainTable; }

void TF_NotasFiscaisDetalhe::criarEditores() {
  // The slot index is the enum value, so index 3 creates the Gado editor. EditorItens relies on
  // the same numbering.
  for (size_t i = 0; i < editores_.size(); ++i) {
    const TCriaEditorItensNota& cria = CriacaoEditorItensNota(static_cast<TEditorItensNota>(i));
    // An unregistered editor leaves its slot at the defaults, with a null formulario and empty
    // functions.
    if (cria) editores_[i] = cria(*this);
  }
}

void TF_NotasFiscaisDetalhe::liberarEditores() {
  for (TEditorItensNotaCriado& editor : editores_) {
    TF_DetailGrid5* formulario = editor.formulario;
    // Emptied before the form is freed, so that nothing running during Free finds a dangling form
    // pointer, or a configurarDief that captured the editor, in the slot.
    editor = TEditorItensNotaCriado{};
    if (formulario != nullptr) formulario->Free();
  }
}

TF_DetailGrid5* TF_NotasFiscaisDetalhe::EditorItens(TEditorItensNota editor) const {
  return editores_[static_cast<size_t>(editor)].formulario;
}

void TF_NotasFiscaisDetalhe::construirConsultas() {
  Consulta(Q_Parametros, "Q_Parametros", kSqlDetalheParametros);
  ListaDaNota(Q_Item_Saida, DS_Item_Saida, Upd_Item_Saida, "Q_Item_Saida", kSqlItemSaida, kUpdItemSaida);
  ListaDaNota(Q_Item_Servico, DS_Item_Servico, Upd_Item_Servico, "Q_Item_Servico", kSqlItemServico, kUpdItemServico);
  ListaDaNota(Q_Item_Devolucao, DS_Item_Devolucao, Upd_Item_Devolucao, "Q_Item_Devolucao", kSqlItemDevolucao,
              kUpdItemDevolucao);
  ListaDaNota(Q_Item_Gado, DS_Item_Gado, Upd_Item_Gado, "Q_Item_Gado", kSqlItemGado, kUpdItemGado);
  ListaDaNota(Q_Desconto_Nota, DS_Desconto_Nota, Upd_Desconto_Nota, "Q_Desconto_Nota", kSqlDescontoNota,
              kUpdDescontoNota);
  ListaDaNota(Q_Tributacao_Saida, DS_Tributacao_Saida, updtTributacao_Saida, "Q_Tributacao_Saida",
              kSqlTributacaoSaida, kUpdTributacaoModifica);
  // Tax lines can also be added and removed, unlike the other lists of the note, so this update
  // object needs all three statements.
  updtTributacao_Saida.InsertSQL.SetText(kUpdTributacaoInsere);
  updtTributacao_Saida.DeleteSQL.SetText(kUpdTributacaoExclui);
  Consulta(Q_Totais, "Q_Totais", kSqlTotais);
  DS_Totais.SetDataSet(&Q_Totais);
  Consulta(Q_ModalidadeFrete, "Q_ModalidadeFrete", kSqlModalidadeFrete);
  DS_ModalidadeFrete.SetDataSet(&Q_ModalidadeFrete);
  Consulta(Q_NotaSaidaDocumentos, "Q_NotaSaidaDocumentos", kSqlNotaSaidaDocumentos);
  DS_NotaSaidaDocumentos.SetDataSet(&Q_NotaSaidaDocumentos);
  Consulta(Q_UF, "Q_UF", kSqlUF);
  Consulta(QValidarUNMedida, "QValidarUNMedida", kSqlValidarUNMedida);
  SP_CalculoIcms.Name = "SP_CalculoIcms";
  SP_CalculoIcms.StoredProcName = "korva_mat.pkg_nota_entrada.calculoicms";
  // The procedure's arguments, in its order.
  for (const char* entrada : {"P_DESCONTOS", "P_VALOR_MERCADORIA", "P_TOTAL_PRODUTOS", "P_DESPESAS_ACESSORIAS_NOTA",
                              "P_VALOR_FRETE", "P_VALOR_IPI", "P_TIPO_TRIBUTACAO_ICMS", "P_ATUALIZA_BASE",
                              "P_ATUALIZA_VALOR_IMPOSTO"})
    SP_CalculoIcms.CreateParam(data::ftFloat, entrada, data::ptInput);
  // These six match the reference arguments of CalculoIcms: they carry the current values in and
  // the calculated ones back, hence input and output.
  for (const char* retorno : {"P_ALIQUOTA_ICMS", "P_REDUCAO_ICMS", "P_BASE_CALCULO_ICMS", "P_VALOR_DESCONTO",
                              "P_DESPESAS_ACESSORIAS_ITEM", "P_VALOR_ICMS_NFE"})
    SP_CalculoIcms.CreateParam(data::ftFloat, retorno, data::ptInputOutput);
  // Declared last, after the six returned values, although it is input only. CalculoIcms has no
  // argument for it.
  SP_CalculoIcms.CreateParam(data::ftFloat, "P_TRANSFERENCIA_ICMS", data::ptInput);
}

void TF_NotasFiscaisDetalhe::ligarEventos() {
  // Formats are set in AfterOpen because the fields must exist first, and they are applied again
  // at each reopening.
  Q_Totais.AfterOpen = [this](data::DataSet&) {
    for (const char* campo : {"TOTAL_PRODUTOS", "TOTAL_NOTA", "TOTAL_DESCONTOS"})
      Q_Totais.FieldByName(campo).DisplayFormat = ",0.00";
  };
  // The nature of operation (CFOP) is a code, shown as it is ("5101"), as every code is.
  Q_Item_Saida.AfterOpen = [](data::DataSet& itens) {
    Formata(itens, ",0.00",
            {{",0.00000000", {"VALOR_UNITARIO"}},
             {",0.000", {"QUANTIDADE"}},
             {",0.0000",
              {"ALIQUOTA_REDUCAO_ICMS_ST", "ANULACAO_PROPORCIONAL", "ALIQUOTA_ICMS_NFE", "ALIQUOTA_PERCENTUAL_PIS",
               "ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_RED_ICMS_ST_RETIDO", "ADREMICMSRETEN", "ADREMICMSRET"}}});
  };
  Q_Item_Servico.AfterOpen = [](data::DataSet& itens) {
    Formata(itens, ",0.00",
            {{"##,###,##0.00", {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "PESO"}},
             {"##,###,##0.00000000", {"VALOR_UNITARIO"}},
             {"##0.00", {"INSS", "ISS", "IRRF", "IPI"}},
             {"##0.0000", {"ICMS", "REDUCAO_BASE_ICMS", "REDUCAO_BASE_ICMS_ST"}},
             {",0.0000",
              {"ALIQUOTA_ICMS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ADREMICMSRETEN",
               "ADREMICMSRET"}}});
  };
  // FieldByName is used here instead of the tolerant lookup in Formata, so the query has to return
  // both columns.
  Q_Desconto_Nota.AfterOpen = [](data::DataSet& descontos) {
    descontos.FieldByName("VALOR").DisplayFormat = ",0.00";
    descontos.FieldByName("PERCENTUAL").DisplayFormat = "0.00";
  };
  Q_Tributacao_Saida.AfterOpen = [](data::DataSet& linhas) {
    linhas.FieldByName("ALIQUOTA").DisplayFormat = "0.0000";
    linhas.FieldByName("IMPOSTO_DEBITADO").DisplayFormat = ",0.00";
  };

  // Items: the checks before a row is posted, the writes after, and the editor's DIEF choice
  // kept current while the ST value changes.
  Q_Item_Saida.BeforePost = [this](data::DataSet& d) { Q_Item_SaidaBeforePost(d); };
  Q_Item_Saida.AfterPost = [this](data::DataSet& d) { Q_Item_SaidaAfterPost(d); };
  Q_Item_Servico.BeforePost = [this](data::DataSet& d) { Q_Item_ServicoBeforePost(d); };
  Q_Item_Servico.AfterPost = [this](data::DataSet& d) { Q_Item_ServicoAfterPost(d); };
  Q_Item_Devolucao.BeforePost = [this](data::DataSet& d) { Q_Item_DevolucaoBeforePost(d); };
  Q_Item_Devolucao.AfterPost = [this](data::DataSet& d) { Q_Item_DevolucaoAfterPost(d); };
  // Cattle items have only the step after posting; no check is attached before it.
  Q_Item_Gado.AfterPost = [this](data::DataSet& d) { Q_Item_GadoAfterPost(d); };
  // Cattle items are left out because their editor has no DIEF choice to keep current. One handler
  // serves the three sources and gets the one that changed as sender.
  for (data::DataSource* itens : {&DS_Item_Saida, &DS_Item_Servico, &DS_Item_Devolucao})
    itens->OnDataChange = [this](data::DataSource& sender, data::Field* field) { ItemDataChange(sender, field); };

  Q_Desconto_Nota.BeforePost = [this](data::DataSet& d) { Q_Desconto_NotaBeforePost(d); };
  Q_Desconto_Nota.AfterPost = [this](data::DataSet& d) { Q_Desconto_NotaAfterPost(d); };
  // Tax lines are the only rows given a new-record handler, as they are the only ones with an
  // insert statement.
  Q_Tributacao_Saida.OnNewRecord = [this](data::DataSet& d) { Q_Tributacao_SaidaNewRecord(d); };
  Q_Tributacao_Saida.BeforePost = [this](data::DataSet& d) { Q_Tributacao_SaidaBeforePost(d); };
}

}  // namespace korva::notes
