// The record editors of a manual-invoice item's export references: searching and checking the
// referenced inbound note or outbound remittance note.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item_exportacao.h"

#include "frame/search/pesquisa_global5.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::AbreConsulta;
using sales::TextoNumero;

// Both exit handlers show this one text because their queries come back empty in either case: the
// key does not exist, or nothing is left to export.
constexpr const char* kNotaSemSaldo =
    "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!";

// What references of manual-invoice items whose note was issued export from an inbound note, and
// what the export orders not cancelled link to it; `material` narrows both to one material.
std::string ExportadoDaNotaEntrada(const std::string& nota, const std::string& material) {
  // The text is two subqueries joined by a minus and has no outer parentheses, because callers put
  // "quantity - " in front of it. With 100 bought, 30 on issued notes and 20 on orders, it reads
  // 100 - 30 - 20 = 50. Wrapping it in parentheses would give 100 - (30 - 20) = 90. Each NVL
  // around a SUM turns "no rows" into 0; a NULL there would make the whole balance NULL and fail
  // the > 0 test. `nota` and `material` are pasted in as SQL text, so they must be a column, a
  // bind name or a subquery, never typed input.
  return "(SELECT NVL(SUM(X.QUANTIDADE_EXPORTADA), 0) FROM korva_mat.ITEM_NOTA_EXPORTACAO X, "
         "korva_mat.ITEM_NOTA_SERVICO INS, korva_mat.NOTA_SAIDA NS "
         "WHERE X.SEQUENCIAL_NOTA_ENTRADA = " +
         nota + (material.empty() ? "" : " AND X.CODIGO_MATERIAL = " + material) +
         " AND INS.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO"
         " AND NS.SEQUENCIAL_NOTA_SAIDA = INS.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I')"
         " - (SELECT NVL(SUM(IPE.QUANTIDADE), 0) FROM korva_ven.ITEM_PEDIDO_EXPORTACAO IPE, korva_ven.PEDIDO PE, "
         "korva_ven.PRODUTO PP WHERE IPE.SEQUENCIAL_NOTA_ENTRADA = " +
         nota + (material.empty() ? "" : " AND PP.CODIGO_MATERIAL = " + material) +
         " AND PP.SEQUENCIAL_PRODUTO = IPE.SEQUENCIAL_PRODUTO AND PE.SEQUENCIAL_PEDIDO = IPE.SEQUENCIAL_PEDIDO"
         " AND NVL(PE.SITUACAO, ' ') <> 'C')";
}

// Skips the move when the control cannot take the focus, so the search handlers carry on either
// way.
void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

}  // namespace

// Builds the controls in code and binds them to the data source the item form passes in, so
// whatever is typed goes straight into that data set's current row. The columns and captions that
// differ between the two editors come from `rotulos`; NUMERO_RE, QUANTIDADE_EXPORTADA and SERIE
// are fixed and must exist in both reference data sets.
ItemExportacaoEditor::ItemExportacaoEditor(TComponent* owner, data::DataSource& referencias,
                                           TF_Nota_Avulsa_Detalhe_Item& item, const Rotulos& rotulos)
    : TF_DetailGrid5(owner), item_(item) {
  Caption = "Detalhes Serviços Exportação";
  const auto rotulo = [this](const std::string& name, const std::string& caption) {
    Add<TLabel>(name)->Caption = caption;
  };
  const auto campo = [this, &referencias](const std::string& name, const std::string& field) {
    TDBEdit* edit = Add<TDBEdit>(name);
    edit->SetDataSource(&referencias);
    edit->SetDataField(field);
    return edit;
  };
  const auto texto = [this, &referencias](const std::string& name, const std::string& field) {
    TDBText* mostra = Add<TDBText>(name);
    mostra->SetDataSource(&referencias);
    mostra->SetDataField(field);
    return mostra;
  };
  rotulo("LabelRE", "Número R.E.");
  DBEditRE = campo("DBEditRE", "NUMERO_RE");
  rotulo("LabelNota", rotulos.chave);
  DBEditnota = campo("DBEditnota", rotulos.campoNota);
  btnNE = Add<TSpeedButton>("btnNE");
  rotulo("LabelQtd", "Quantidade Exportada");
  DBEditqtd = campo("DBEditqtd", "QUANTIDADE_EXPORTADA");
  rotulo("LabelNfe", rotulos.numero);
  DBTextnfe = texto("DBTextnfe", rotulos.campoNumero);
  rotulo("LabelSerie", "Série");
  DBTextSerie = texto("DBTextSerie", "SERIE");
  rotulo("LabelData", rotulos.data);
  DBTextDataEntrada = texto("DBTextDataEntrada", rotulos.campoData);
  rotulo("LabelForn", rotulos.parceiro);
  DBTextForn = texto("DBTextForn", rotulos.campoParceiro);
  FirstTabField = DBEditRE;

  // The handlers are virtual and pure in this class. Wrapping them in lambdas delays the call
  // until the event fires, when the derived editor is complete and its own version runs.
  btnNE->OnClick = [this](TObject* sender) { btnNEClick(sender); };
  // F3 goes through the button's Click, so the keyboard and the mouse share one search path.
  DBEditnota->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnNE->Click();
  };
  DBEditnota->OnExit = [this](TObject* sender) { DBEditnotaExit(sender); };
}

// Finds the data set through the key field's data source on each call instead of storing a
// pointer. It needs DBEditnota to be bound, and the source to have a data set, before anything
// calls it.
data::DataSet& ItemExportacaoEditor::Referencia() const { return *DBEditnota->DataSource()->GetDataSet(); }

KORVA_REGISTER_FORM_WITH(TF_Nota_Avulsa_Detalhe_item_exportacao, TF_Nota_Avulsa_Detalhe_Item);

// The texts fill Rotulos by position, as column and caption pairs for key, number, date and
// partner. All of them are plain strings, so a swapped pair would still compile and bind a control
// to a caption instead of a column.
TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(TComponent* owner,
                                                                               data::DataSource& DS_ItemExportacao,
                                                                               TF_Nota_Avulsa_Detalhe_Item& item)
    : ItemExportacaoEditor(owner, DS_ItemExportacao, item,
                           {"SEQUENCIAL_NOTA_ENTRADA", "Chave Nota de Entrada", "NOTA_ENTRADA", "Nota de Entrada",
                            "DATA_ENTRADA", "Data de Entrada", "FORNECEDOR", "Fornecedor"}) {
  SetName("F_Nota_Avulsa_Detalhe_item_exportacao");
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::btnNEClick(TObject* /*Sender*/) {
  Foca(DBEditnota);
  // The item was saved before its references are edited: its key and product are in the database.
  const std::string chaveItem = TextoNumero(item_.MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
  // Leads from the saved item row through its product code to the material. It is compared with
  // "=" below, so it must yield a single row.
  const std::string material =
      "(SELECT P.CODIGO_MATERIAL FROM korva_ven.PRODUTO P, korva_mat.ITEM_NOTA_SERVICO ITS "
      "WHERE ITS.SEQUENCIAL_ITEM_NOTA_SERVICO = " +
      chaveItem + " AND P.CODIGO_PRODUTO = ITS.CODIGO_PRODUTO)";
  // The balance of one material on one note, correlated to the NE and IE rows of the search. The
  // text goes into the query twice, as a column and as a filter, since Oracle does not accept a
  // select alias in the WHERE clause.
  const std::string saldo = "IE.QUANTIDADE - " + ExportadoDaNotaEntrada("NE.SEQUENCIAL_NOTA_ENTRADA", "IE.CODIGO_MATERIAL");
  // TRUNC drops the decimals of the operation code, so a code stored as 1501.01 still counts as
  // 1501. The NOT EXISTS looks at note and material together: a note this item already references
  // for another material is not held back by it.
  const Variant chave = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 4489*/ NE.SEQUENCIAL_NOTA_ENTRADA \"Código\", NE.DATA_ENTRADA \"Data Entrada\", "
      "NE.ESPECIE \"Espécie\", NE.SERIE \"Série\", NE.NOTA_ENTRADA \"Documento\", "
      "F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL \"Fornecedor\", IE.QUANTIDADE \"Quantidade Compra\", "
      "M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\", " +
          saldo +
          " \"Saldo\" "
          "FROM korva_mat.NOTA_ENTRADA NE "
          "INNER JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL "
          "INNER JOIN korva_mat.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA "
          "INNER JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL "
          "LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR "
          "WHERE TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501) AND IE.CODIGO_MATERIAL = " +
          material + " AND " + saldo +
          " > 0 AND NOT EXISTS (SELECT 1 FROM korva_mat.ITEM_NOTA_EXPORTACAO R "
          "WHERE R.SEQUENCIAL_ITEM_NOTA_SERVICO = " +
          chaveItem +
          " AND R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND R.CODIGO_MATERIAL = IE.CODIGO_MATERIAL) "
          "ORDER BY NE.DATA_ENTRADA DESC",
      1, 1, 1, pgSingle);
  // Null means nothing was chosen, and the row stays as it was.
  if (chave.IsNull()) return;
  Referencia().FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  // Setting the field from code is not the same as leaving the edit, so the exit handler is called
  // directly to check the chosen note and fill in its number, date, series and supplier.
  DBEditnotaExit(DBEditnota);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditnotaExit(TObject* /*Sender*/) {
  data::DataSet& referencia = Referencia();
  const data::Field& chave = referencia.FieldByName("SEQUENCIAL_NOTA_ENTRADA");
  // An empty key is accepted without a query, so the user can leave the field blank.
  if (chave.IsNull()) return;
  // The balances are taken over the whole note, not per material.
  const auto notaEntrada = AbreConsulta(
      "SELECT /*PRG# 4489*/ NE.NOTA_ENTRADA, NE.DATA_ENTRADA, NE.SERIE, "
      "F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR "
      "FROM korva_mat.NOTA_ENTRADA NE "
      "INNER JOIN korva_mat.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA "
      "LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR "
      "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IE.QUANTIDADE - " +
          ExportadoDaNotaEntrada(":SEQUENCIAL_NOTA_ENTRADA", "") + " > 0",
      {{"SEQUENCIAL_NOTA_ENTRADA", chave.Value()}});
  // Abort throws, so the copy below does not run, and a caller such as btnNEClick ends there too.
  if (notaEntrada->IsEmpty()) {
    MessageDlg(kNotaSemSaldo, mtWarning, {mbOK});
    Abort();
  }
  // The join can return one row per item of the note, but these columns come from the note and its
  // supplier and are equal in each row, so the first row is enough. The query's aliases match the
  // reference data set's field names, which is what lets one loop copy them.
  for (const char* campo : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
    referencia.FieldByName(campo).SetValue(notaEntrada->FieldByName(campo).Value());
}

KORVA_REGISTER_FORM_WITH(TF_NotaAvulsaDetalheItemExportacaoRemessa, TF_Nota_Avulsa_Detalhe_Item);

TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(
    TComponent* owner, data::DataSource& ds_ItemExportacaoSaida, TF_Nota_Avulsa_Detalhe_Item& item)
    : ItemExportacaoEditor(owner, ds_ItemExportacaoSaida, item,
                           {"SEQUENCIAL_NOTA_SAIDA", "Chave Nota de Saída", "NOTA_SAIDA", "Nota de Saída",
                            "DATA_EMISSAO", "Data Emissão", "CLIENTE", "Cliente"}) {
  SetName("F_NotaAvulsaDetalheItemExportacaoRemessa");
}

// The key is remembered at each showing, after the base class has done its part, because
// DBEditnotaExit compares against it.
void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(TObject* Sender) {
  ItemExportacaoEditor::FormShow(Sender);
  vOldSequencialNotaSaida = Referencia().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::NaturezasRemessaFormacaoLote(std::string& lista) {
  const auto naturezas = AbreConsulta(
      "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO FROM korva_mat.NATUREZA_OPERACAO "
      "WHERE NVL(REMESSA_FORMACAO_LOTE, 0) = 1 ORDER BY CODIGO_NATUREZA_OPERACAO",
      {});
  lista.clear();
  for (naturezas->First(); !naturezas->Eof(); naturezas->Next()) {
    // The comma goes before each code but the first, so the list has none at either end.
    if (!lista.empty()) lista += ",";
    lista += TextoNumero(Variant(naturezas->Fields(0).AsFloat()));
  }
  // The list is pasted into an IN (...), and an empty pair of parentheses is a syntax error in
  // Oracle. "0" keeps the statement valid while matching no operation code.
  if (lista.empty()) lista = "0";
}

// The search and the exit check both build their query here, so a note is judged by the same
// conditions in either. `somenteNota` is either empty or a complete condition starting with " AND
// ", placed inside the WHERE. The operation codes are read again on each call. Rows without a
// balance are dropped before the SUM, and the unit of measure is part of the grouping, so
// quantities in different units are not added together. The NOT EXISTS covers the references of
// every item, not just this one.
std::string TF_NotaAvulsaDetalheItemExportacaoRemessa::ConsultaRemessas(const std::string& somenteNota) {
  std::string naturezas;
  NaturezasRemessaFormacaoLote(naturezas);
  return "SELECT /*PRG# 4489*/ NS.SEQUENCIAL_NOTA_SAIDA \"Chave\", NF.DATA_EMISSAO \"Data Emissão\", "
         "NS.ESPECIE \"Espécie\", NF.SERIE \"Série\", NF.NUMERO_DOCUMENTO \"Documento\", "
         "NF.DEST_RAZAO_SOCIAL \"Cliente\", "
         "SUM(korva_mat.pkg_nota_saida.saldo_produto_ns_exp_lote(NS.SEQUENCIAL_NOTA_SAIDA, P.CODIGO_MATERIAL, 0)) "
         "\"Qtde Lote\", I.UNIDADE_MEDIDA \"Unidade Medida\" "
         "FROM korva_mat.NOTA_SAIDA NS "
         "INNER JOIN korva_nfe.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL "
         "INNER JOIN korva_nfe.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL "
         "INNER JOIN korva_ven.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO "
         "WHERE NF.SITUACAO = 'A' AND TRUNC(I.CFOP) IN (" +
         naturezas + ")" + somenteNota +
         " AND NOT EXISTS (SELECT 1 FROM korva_mat.ITEM_NOTA_EXPORTACAO R "
         "WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) "
         "AND korva_mat.pkg_nota_saida.saldo_produto_ns_exp_lote(NS.SEQUENCIAL_NOTA_SAIDA, P.CODIGO_MATERIAL, 0) > 0 "
         "GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, NF.DATA_EMISSAO, NS.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, "
         "NF.DEST_RAZAO_SOCIAL, I.UNIDADE_MEDIDA "
         "ORDER BY NF.DATA_EMISSAO DESC";
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::btnNEClick(TObject* /*Sender*/) {
  Foca(DBEditnota);
  const Variant chave = F_PesquisaGlobal5->Open(ConsultaRemessas(""), 1, 1, 1, pgSingle);
  if (chave.IsNull()) return;
  Referencia().FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(chave);
  // The chosen key takes the same path as a typed one, which also fills in the note's data and lot
  // quantity.
  DBEditnotaExit(DBEditnota);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditnotaExit(TObject* /*Sender*/) {
  data::DataSet& referencia = Referencia();
  const data::Field& chave = referencia.FieldByName("SEQUENCIAL_NOTA_SAIDA");
  // Emptying the key also clears the number, date, series and customer shown for the note.
  if (chave.IsNull()) {
    for (const char* campo : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE"}) referencia.FieldByName(campo).Clear();
    return;
  }
  // An unchanged key must not be looked up again. ConsultaRemessas leaves out notes that any
  // stored reference points to, and that includes this row's own once saved, so merely tabbing
  // through the field would end in the warning and Abort.
  if (chave.AsFloat() == vOldSequencialNotaSaida) return;
  const auto remessa = AbreConsulta(ConsultaRemessas(" AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                                    {{"SEQUENCIAL_NOTA_SAIDA", chave.Value()}});
  if (remessa->IsEmpty()) {
    MessageDlg(kNotaSemSaldo, mtWarning, {mbOK});
    Abort();
  }
  // The columns are read by the headings the search shows, accents included. Renaming a heading in
  // ConsultaRemessas means renaming it here as well.
  referencia.FieldByName("NOTA_SAIDA").SetValue(remessa->FieldByName("Documento").Value());
  referencia.FieldByName("DATA_EMISSAO").SetValue(remessa->FieldByName("Data Emissão").Value());
  referencia.FieldByName("SERIE").SetValue(remessa->FieldByName("Série").Value());
  referencia.FieldByName("CLIENTE").SetValue(remessa->FieldByName("Cliente").Value());
  referencia.FieldByName("QUANTIDADE_LOTE").SetValue(remessa->FieldByName("Qtde Lote").Value());
}

}  // namespace korva::invoicing
