/*
 * Edits one layout of the list: its description directly in the list's current row, its report
 * template in a modal designer. Opening the designer first saves pending changes, then LoadReport
 * rebuilds CurrentReport and Pipelines, fills the note queries from a sample note and reads the
 * template by description. A save in the designer comes back through SalvaModelo, which posts to
 * ppQ_Reports, whose AfterPost handler commits. These steps share CurrentReport and Pipelines, so
 * LoadReport has to run before the designer is set up.
 */
#include "edoc/layout_nota/f_layout_nota_fiscal_detalhe.h"

#include "edoc/layout_nota/f_layout_nota_fiscal.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

namespace {

// Selects by description rather than by code; the id among its columns feeds the OLD_ parameter of
// kSqlGravaModelo.
constexpr const char* kSqlModelo = "SELECT * FROM korva_fis.layout_nota_fiscal WHERE descricao = :NOME";

constexpr const char* kSqlGravaModelo =
    "UPDATE korva_fis.layout_nota_fiscal SET layout = :layout\n"
    " WHERE id_layout_nota_fiscal = :OLD_id_layout_nota_fiscal";

// One VAT-withholding receipt with its supplier, titles, amounts at 5 % and 10 %, the total
// withheld in Spanish words, and the company's withholding parameters and currency symbol.
constexpr const char* kSqlComprovanteRetencao =
    "SELECT c.id_relacionamento_retencao_iva, c.numero_comprovante, c.data_pagamento, c.data_criacao,\n"
    "       f.razao_social nome_fornecedor, f.cpf_cnpj cnpj_fornecedor,\n"
    "       korva_fis.pkg_comprovante_retencao_iva.retorna_titulos_comprovante(c.id_relacionamento_retencao_iva)\n"
    "         titulos,\n"
    "       c.valor_transacao_5, c.valor_transacao_10, NVL(c.valor_transacao_5, 0) + NVL(c.valor_transacao_10, 0)\n"
    "         valor_transacao,\n"
    "       c.valor_retencao_5, c.valor_retencao_10, NVL(c.valor_retencao_5, 0) + NVL(c.valor_retencao_10, 0)\n"
    "         valor_retencao,\n"
    "       korva.extenso_espanhol(NVL(c.valor_retencao_5, 0) + NVL(c.valor_retencao_10, 0)) valor_retencao_extenso,\n"
    "       p.ruc_agente_retencao, p.numero_timbrado, p.validade_timbrado, i.cifra simbolo_moeda\n"
    "  FROM korva_fis.comprovante_retencao_iva c, korva_ven.entidade f, korva_fis.parametros_retencao_iva p,\n"
    "       korva_fis.empresa e, korva_fin.indice i\n"
    " WHERE f.id_entidade(+) = c.id_entidade_fornecedor\n"
    "   AND p.codigo_empresa(+) = c.codigo_empresa\n"
    "   AND e.codigo_empresa(+) = c.codigo_empresa\n"
    "   AND i.codigo_indice(+) = e.codigo_indice\n"
    "   AND c.id_relacionamento_retencao_iva = :ID_RELACIONAMENTO_RETENCAO_IVA";

// Copies a query's statement and the name and type of each of its parameters, by position.
void CopiaConsulta(const data::Query& de, data::Query& para) {
  para.Close();
  para.SQL.SetText(de.SQL.Text());
  const data::Params& origem = de.GetParams();
  data::Params& destino = para.GetParams();
  // Only the types are set: the names come with the statement, and no values are carried over, so
  // AbreNotaAmostra has to supply the note. The shorter of the two lists ends the loop.
  for (int i = 0; i < origem.Count() && i < destino.Count(); ++i) destino[i].SetDataType(origem[i].DataType());
}

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_LayoutNotaFiscalDetalhe, TF_LayoutNotaFiscal);

// The controls are bound to the list's data source, so lista must outlive this form; the list
// creates it as a form of its own.
TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* owner, TF_LayoutNotaFiscal& lista)
    : TF_DetailGrid5(owner), lista_(lista) {
  SetName("F_LayoutNotaFiscalDetalhe");
  Caption = "Detalhes Layout Nota Fiscal";
  siLang_F_DetailGrid5.AddCaption("", {"Detalhes Layout Nota Fiscal", "Detalles Diseño Nota Fiscal",
                                       "Invoice Layout Details"});
  lblCodigo = Add<TLabel>("lblCodigo");
  lblCodigo->Caption = "Código";
  DBText1 = Add<TDBText>("DBText1");
  DBText1->SetDataSource(&lista_.DS_MainTable);
  DBText1->SetDataField("ID_LAYOUT_NOTA_FISCAL");
  lblDescricao = Add<TLabel>("lblDescricao");
  lblDescricao->Caption = "Descrição";
  DBEditDescricao = Add<TDBEdit>("DBEditDescricao");
  DBEditDescricao->SetDataSource(&lista_.DS_MainTable);
  DBEditDescricao->SetDataField("DESCRICAO");
  DBEditDescricao->CharCase = ecUpperCase;
  DBEditDescricao->MaxLength = 40;
  FirstTabField = DBEditDescricao;
  gbLayout = Add<TGroupBox>("gbLayout");
  gbLayout->Caption = "Layout";
  B_AbrirArquivo = Add<TButton>("B_AbrirArquivo", gbLayout);
  B_AbrirArquivo->Caption = "A&brir Arquivo";
  B_AbrirArquivo->OnClick = [this](TObject* s) { B_AbrirArquivoClick(s); };

  ppQ_Reports.Name = "ppQ_Reports";
  ppQ_Reports.SQL.SetText(kSqlModelo);
  ppUpd_Reports.Name = "ppUpd_Reports";
  ppUpd_Reports.ModifySQL.SetText(kSqlGravaModelo);
  // With only a ModifySQL, ppQ_Reports can change a template but not create its row; that row
  // comes from the list's own insert.
  ppQ_Reports.SetUpdateObject(&ppUpd_Reports);
  ppQ_Reports.AfterPost = [this](data::DataSet& dataSet) { ppQ_ReportsAfterPost(dataSet); };
  ppDTS_Reports.Name = "ppDTS_Reports";
  Q_NotaFiscal.Name = "Q_NotaFiscal";
  DS_NotaFiscal.Name = "DS_NotaFiscal";
  Q_ItemNota.Name = "Q_ItemNota";
  DS_ItemNota.Name = "DS_ItemNota";
  Q_Imprime_Comprovante_Retencao.Name = "Q_Imprime_Comprovante_Retencao";
  Q_Imprime_Comprovante_Retencao.SQL.SetText(kSqlComprovanteRetencao);
  DS_Imprime_Comprovante_Retencao.Name = "DS_Imprime_Comprovante_Retencao";
}

TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TObject* /*Sender*/) {
  data::Query& tabela = *MainTable;
  // The template is looked up in the database by description, so a new or renamed row has to be
  // stored first. Edit then puts the row back into editing so the user can go on typing.
  if (tabela.State() == data::dsEdit || tabela.State() == data::dsInsert) {
    Grava();
    tabela.Edit();
  }
  if (Trim(tabela.FieldByName("DESCRICAO").AsString()).empty()) {
    MessageDlg("É necessário preencher o campo Descrição! Por favor, verifique!", mtError, {mbOK});
    return;
  }
  DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
  LoadReport();
  Owned<TppDesigner> designer(CreateOwned<TppDesigner>(*this));
  designer->Position = poScreenCenter;
  designer->WindowState = wsMaximized;
  designer->AllowSaveToFile = true;
  designer->TemplateName = CurrentReport->NomeModelo;
  designer->SetTemplate(CurrentReport->Modelo);
  // A query the manager gives no statement has no fields to offer yet.
  for (const TPipelineRelatorio& pipeline : Pipelines)
    designer->AddDataPipeline(pipeline.Nome,
                              Trim(pipeline.Consulta->SQL.Text()).empty() ? nullptr : pipeline.Consulta);
  designer->OnSaveToDatabase = [this](const std::string& modelo) { SalvaModelo(modelo); };
  designer->OnCloseQuery = [this](TObject* s, bool& podeFechar) { DesignerClose(s, podeFechar); };
  // No transaction stays open while the user designs: on this database an open transaction
  // holds the write lock, which would stop every other clerk's writes until the designer
  // closed. Each save of the template is a transaction of its own instead.
  RB_Designer = designer.get();
  // Clears RB_Designer however ShowModal ends, by exception too. Declared after designer, it is
  // destroyed before it, so the pointer is not left on a freed window.
  struct Fecha {
    TppDesigner*& designer;
    ~Fecha() { designer = nullptr; }
  } fecha{RB_Designer};
  designer->ShowModal();
}

void TF_LayoutNotaFiscalDetalhe::DesignerClose(TObject* /*Sender*/, bool& CanClose) {
  if (RB_Designer == nullptr || !RB_Designer->Modified()) return;
  if (CurrentReport->NomeModelo.empty()) CurrentReport->NomeModelo = MainTable->FieldByName("DESCRICAO").AsString();
  // Yes saves through SalvaModelo before the designer closes. Cancel, and any other way of
  // dismissing the question, keeps it open.
  switch (MessageDlg("Deseja salvar as alterações?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes:
      RB_Designer->SaveToDatabase();
      break;
    case mrNo:
      break;
    default:
      CanClose = false;
  }
}

void TF_LayoutNotaFiscalDetalhe::SalvaModelo(const std::string& modelo) {
  // The result is empty when the description matched nothing at load time; raising here keeps Edit
  // from running without a row.
  if (ppQ_Reports.IsEmpty())
    throw Exception("O layout \"" + CurrentReport->NomeModelo + "\" não foi encontrado para gravar o modelo.");
  data::Database& database = ppQ_Reports.GetDatabase();
  // A transaction is started only if none is running, and on failure only one started here is
  // rolled back; one begun elsewhere is then left to whoever began it.
  const bool iniciada = !database.InTransaction();
  if (iniciada) database.StartTransaction();
  try {
    ppQ_Reports.Edit();
    ppQ_Reports.FieldByName("LAYOUT").SetAsString(modelo);
    // The post commits the transaction (ppQ_ReportsAfterPost).
    ppQ_Reports.Post();
  } catch (...) {
    // An edit still open would keep the text that failed to post, so it is cancelled before the
    // error goes on.
    if (ppQ_Reports.State() == data::dsEdit) ppQ_Reports.Cancel();
    if (iniciada && database.InTransaction()) database.Rollback();
    throw;
  }
  // Set only after the post has succeeded, so the copy in memory does not run ahead of the stored
  // one.
  CurrentReport->Modelo = modelo;
}

void TF_LayoutNotaFiscalDetalhe::LoadReport() {
  NewReport();
  DestroiFonteDados();
  AtualizaQuerysReport();
  const std::string descricao = MainTable->FieldByName("DESCRICAO").AsString();
  ppQ_Reports.Close();
  ppQ_Reports.ParamByName("NOME").SetAsString(descricao);
  ppQ_Reports.Open();
  CurrentReport->NomeModelo = descricao;
  // Without a row, or with a null LAYOUT, Modelo stays as NewReport made it, and the designer
  // starts from that.
  if (!ppQ_Reports.IsEmpty() && !ppQ_Reports.FieldByName("LAYOUT").IsNull())
    CurrentReport->Modelo = ppQ_Reports.FieldByName("LAYOUT").AsString();
}

void TF_LayoutNotaFiscalDetalhe::NewReport() { CurrentReport = std::make_unique<TRelatorioLayout>(); }

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() { Pipelines.clear(); }

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
  {
    // The document manager form is created only to borrow its two statements and is gone at the
    // end of this block, before a sample note is read.
    Owned<TF_eDoc> gerenciador(CreateOwned<TF_eDoc>(*this));
    CopiaConsulta(gerenciador->Q_NotaFiscal, Q_NotaFiscal);
    CopiaConsulta(gerenciador->Q_ItemNota, Q_ItemNota);
  }
  AbreNotaAmostra();
  Pipelines = {{"RBpp_NotaFiscal", &DS_NotaFiscal, &Q_NotaFiscal},
               {"RBpp_ItemNota", &DS_ItemNota, &Q_ItemNota},
               {"RBpp_Imprime_Comprovante_Retencao", &DS_Imprime_Comprovante_Retencao, &Q_Imprime_Comprovante_Retencao}};
}

// Gives the designer real rows: the highest note id among the notes whose order category uses this
// layout, so 250 out of notes 101 and 250. MAX without a match still returns one row holding null,
// and the queries are then opened with a null note.
void TF_LayoutNotaFiscalDetalhe::AbreNotaAmostra() {
  data::Query amostra;
  amostra.SQL.SetText(
      "SELECT MAX(n.id_nota_fiscal) id_nota_fiscal FROM korva_nfe.nota_fiscal n, korva_ven.categoria_pedido c\n"
      " WHERE c.sequencial_categoria_pedido = n.categoria AND c.id_layout_nota_fiscal = :layout");
  amostra.ParamByName("layout").SetValue(MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL").Value());
  amostra.Open();
  for (data::Query* dados : {&Q_NotaFiscal, &Q_ItemNota}) {
    dados->Close();
    if (Trim(dados->SQL.Text()).empty()) continue;
    if (data::Param* nota = dados->GetParams().FindParam("id_nota_fiscal"))
      nota->SetValue(amostra.FieldByName("ID_NOTA_FISCAL").Value());
    dados->Open();
  }
}

// Commits whatever transaction is open, so a post on ppQ_Reports also ends one that was started
// outside SalvaModelo.
void TF_LayoutNotaFiscalDetalhe::ppQ_ReportsAfterPost(data::DataSet& /*DataSet*/) {
  data::Database& database = ppQ_Reports.GetDatabase();
  if (database.InTransaction()) database.Commit();
}

}  // namespace korva::edoc
