// The category panels of the XML import screen besides the purchase orders: the expense contract
// (searched among the supplier's contracts with pending payables), the return bulletins of the
// customer behind the supplier, the cattle purchase orders, and the shipment note each grid line
// returns when the category records returns of storage shipments.
#include <string>

#include "frame/search/pesquisa_global5.h"
#include "frame/utils/number_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The pending value of a contract: its payables not settled and not taken by an inbound invoice.
#define KORVA_CONTRATOS_PENDENTES                                                        \
  "(SELECT T.ID_CONTRATO, SUM(T.VALOR) VALOR_PENDENTE\n"                                 \
  "          FROM KORVA_FIN.TITULO_PAGAR T\n"                                             \
  "         WHERE T.DATA_BAIXA IS NULL\n"                                                 \
  "           AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N\n"                   \
  "                            WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n" \
  "         GROUP BY T.ID_CONTRATO) P"

// The inner join leaves out a contract without an open payable, and the test above zero also drops
// one whose open values add up to nothing. With payables of 100 open, 50 settled and 30 taken by
// an inbound invoice, the pending value shown is 100. The type is joined on the left, so a
// contract without a type is still listed.
constexpr const char* kSqlPesquisaContratos =
    "SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", TC.TIPO \"Tipo\", TC.DESCRICAO \"Descrição Tipo\",\n"
    "       TO_CHAR(P.VALOR_PENDENTE, 'FM999G999G990D90') \"Valor Pendente\"\n"
    "  FROM KORVA_FIN.CONTRATO C\n"
    "  LEFT JOIN KORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
    " INNER JOIN " KORVA_CONTRATOS_PENDENTES " ON P.ID_CONTRATO = C.ID_CONTRATO\n"
    " WHERE P.VALOR_PENDENTE > 0\n"
    "   AND C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    " ORDER BY C.ID_CONTRATO";

// Repeats the pending condition of the search, so a typed number gets a description only while its
// contract still has something to pay. Both statements take the subquery from the same macro; a
// change to the condition there reaches both.
constexpr const char* kSqlContrato =
    "SELECT C.DESCRICAO DESCRICAO_CONTRATO\n"
    "  FROM KORVA_FIN.CONTRATO C\n"
    " INNER JOIN " KORVA_CONTRATOS_PENDENTES " ON P.ID_CONTRATO = C.ID_CONTRATO\n"
    " WHERE P.VALOR_PENDENTE > 0\n"
    "   AND C.ID_CONTRATO = :ID_CONTRATO";

#undef KORVA_CONTRATOS_PENDENTES

// Supplier and customer are tied by the entity they share. The CGC is read as well because the
// bulletin search also compares it with the head office of other customers.
constexpr const char* kSqlClienteBO = R"(SELECT C.CODIGO_CLIENTE, C.CGC
  FROM KORVA_FIN.CLIENTE C
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE)";

// The company's bulletins of the customer (or of a customer of its head office) not yet taken by
// an inbound invoice, re-deliveries left out.
constexpr const char* kSqlPesquisaBO = R"(/*PRG #1754*/
SELECT B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data", B.SEQUENCIAL_PEDIDO "Pedido",
       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
 INNER JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
 WHERE NVL(B.NOTA_ENTRADA, 0) = 0
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (C.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC)
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV)";

// The chosen bulletin's items with the outbound note of its sales order.
constexpr const char* kSqlItensBO = R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA,
       N.NOTA_SAIDA NF,
       DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial') TIPO_DEVOLUCAO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
 INNER JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  LEFT JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
 ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM)";

// Cattle purchase orders with a value, with their farmer and rural property.
#define KORVA_ORDENS_GADO                                                                        \
  "  FROM KORVA_PEC.ORDEM_COMPRA_GADO O\n"                                                       \
  "  LEFT JOIN KORVA_PEC.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA\n"                   \
  "  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"                          \
  "  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL R ON R.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n" \
  " WHERE NVL(O.VALOR_TOTAL, 0) > 0\n"

// This search and the read of the chosen order share one FROM and WHERE, so that both apply the
// same test on the order's value. The left joins keep an order that has no farmer or property, and
// the property falls back to its name when it has no description. The value is formatted as text
// here, for display only.
constexpr const char* kSqlPesquisaOcAnimais =
    "SELECT O.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999D90') \"Valor\",\n"
    "       P.ID_PECUARISTA \"Código\", E.NOME \"Pecuarista\", NVL(R.DESCRICAO, R.NOME) \"Propriedade\"\n"
    KORVA_ORDENS_GADO
    " ORDER BY O.DATA_EMISSAO DESC, O.ID_ORDEM_COMPRA_GADO DESC";

// The shared macro ends inside a WHERE clause, which is why the order number is added with AND.
// VALOR_TOTAL stays a number here, because the grid column applies its own display mask.
constexpr const char* kSqlOcAnimais =
    "SELECT O.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, NVL(R.DESCRICAO, R.NOME) PROPRIEDADE, O.VALOR_TOTAL\n"
    KORVA_ORDENS_GADO
    "   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO";

#undef KORVA_ORDENS_GADO

// The invoiced storage shipment of that number to the supplier's entity with an item of the
// line's material.
constexpr const char* kSqlNotaRemessa = R"(SELECT N.SEQUENCIAL_NOTA_SAIDA
  FROM KORVA_MAT.NOTA_SAIDA N
 INNER JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
 INNER JOIN KORVA_FIN.CLIENTE L ON L.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 INNER JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = L.ID_ENTIDADE
 WHERE N.NOTA_SAIDA = :NOTA_SAIDA
   AND N.SITUACAO = 'I'
   AND C.REMESSA_ARMAZENAGEM = 1
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
                INNER JOIN KORVA_VEN.PRODUTO D ON D.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                  AND D.CODIGO_MATERIAL = :CODIGO_MATERIAL)
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)";

// The Windows virtual-key code of F3, as the key-down event delivers it.
constexpr Word kF3 = 114;

// Asks the control first, so that the handlers below can move the focus without checking whether
// it is visible and enabled.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

// The column's name is the grid's name followed by the field, for example
// "view_OCPRAZO_PAGAMENTO", which keeps columns of the same field in two grids apart within the
// form. Columns are read-only; rows change only through the data set behind the grid.
TGridColumn* Coluna(TComponent& form, TGridView* grid, const std::string& field, const std::string& caption,
                    const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(grid->Name() + field, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Properties.DisplayFormat = formato;
  return column;
}

// Asks before the current row of `lista` is deleted.
void ExcluiConfirmando(data::MemoryDataSet& lista) {
  // A click with the list closed or empty ends here, before any question is asked.
  if (!lista.Active() || lista.IsEmpty()) return;
  // Any answer other than yes keeps the row. The deletion touches the list in memory; no statement
  // is sent to the database here.
  if (MessageDlg("Confirma exclusão do registro selecionado?", mtConfirmation, mbYesNo) == mrYes) lista.Delete();
}

}  // namespace

// Builds the three list panels in one pattern: data set to data source, source to grid, then the
// columns and the two buttons. The group boxes, edtContrato, the item grid and the NotaRemessa
// field of RxMemoryData must exist before this runs, since they are used as parents or receive
// handlers.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirVinculos() {
  const auto botao = [this](const std::string& name, TWinControl* parent, const std::string& hint) {
    TSpeedButton* button = Add<TSpeedButton>(name, parent);
    button->Hint = hint;
    button->ShowHint = true;
    return button;
  };

  // Only the purchase order list has handlers after posting and deleting, so the form follows each
  // change to it, whichever code made the change.
  RxMemoryOrdemCompra.AfterPost = [this](data::DataSet& dataSet) { RxMemoryOrdemCompraAfterPost(dataSet); };
  RxMemoryOrdemCompra.AfterDelete = [this](data::DataSet& dataSet) { RxMemoryOrdemCompraAfterDelete(dataSet); };
  DS_OrdemCompra.SetDataSet(&RxMemoryOrdemCompra);
  view_OC = Add<TGridView>("view_OC", gbOrdemCompra);
  view_OC->SetDataSource(&DS_OrdemCompra);
  view_OC->Editable = false;
  Coluna(*this, view_OC, "ANO_ORDEM_COMPRA", "Ano");
  Coluna(*this, view_OC, "NUMERO_ORDEM_COMPRA", "Número");
  Coluna(*this, view_OC, "CODIGO_EMPENHO", "Conta Contábil");
  Coluna(*this, view_OC, "PRAZO_PAGAMENTO", "Prazo Pagamento");
  b_add_ordem = botao("b_add_ordem", gbOrdemCompra, "Adiciona registro");
  b_add_ordem->OnClick = [this](TObject* sender) { b_add_ordemClick(sender); };
  b_exclui_ordem = botao("b_exclui_ordem", gbOrdemCompra, "Exclui registro");
  b_exclui_ordem->OnClick = [this](TObject* sender) { b_exclui_ordemClick(sender); };

  DS_BO.SetDataSet(&RxMemoryBO);
  view_BoletimOcorrencia = Add<TGridView>("view_BoletimOcorrencia", gbBoletimOcorrencia);
  view_BoletimOcorrencia->SetDataSource(&DS_BO);
  view_BoletimOcorrencia->Editable = false;
  Coluna(*this, view_BoletimOcorrencia, "ID_BOLETIM_OCORRENCIA_DEV", "B.O.");
  Coluna(*this, view_BoletimOcorrencia, "DATA", "Data");
  Coluna(*this, view_BoletimOcorrencia, "SEQUENCIAL_PEDIDO", "Pedido");
  // Hidden from the user, but the field is still filled by btnAdicionaBOClick.
  Coluna(*this, view_BoletimOcorrencia, "DESC_RECEPCAO_FISICA", "Efetuar Devolução Física")->Visible = false;
  Coluna(*this, view_BoletimOcorrencia, "NF", "N.F.");
  Coluna(*this, view_BoletimOcorrencia, "TIPO_DEVOLUCAO", "Tipo Devolução");
  btnAdicionaBO = botao("btnAdicionaBO", gbBoletimOcorrencia, "Adiciona registro");
  btnAdicionaBO->OnClick = [this](TObject* sender) { btnAdicionaBOClick(sender); };
  btnExcluiBO = botao("btnExcluiBO", gbBoletimOcorrencia, "Exclui registro");
  btnExcluiBO->OnClick = [this](TObject* sender) { btnExcluiBOClick(sender); };

  DS_OcAnimais.SetDataSet(&RxMemoryOcAnimais);
  view_OrdCompAnimais = Add<TGridView>("view_OrdCompAnimais", gbOrdemCompraAnimais);
  view_OrdCompAnimais->SetDataSource(&DS_OcAnimais);
  view_OrdCompAnimais->Editable = false;
  Coluna(*this, view_OrdCompAnimais, "ID_ORDEM_COMPRA_GADO", "Número");
  Coluna(*this, view_OrdCompAnimais, "PECUARISTA", "Pecuarista");
  Coluna(*this, view_OrdCompAnimais, "PROPRIEDADE", "Propriedade");
  // The mask shows two decimals and at least one integer digit: 1234.5 appears as 1,234.50 and 0
  // as 0.00, with the separators of the locale.
  Coluna(*this, view_OrdCompAnimais, "VALOR_TOTAL", "Valor Total", "###,###,##0.00");
  btnAdicionaOcAnimais = botao("btnAdicionaOcAnimais", gbOrdemCompraAnimais, "Adiciona registro");
  btnAdicionaOcAnimais->OnClick = [this](TObject* sender) { btnAdicionaOcAnimaisClick(sender); };
  btnExcluiOcAnimais = botao("btnExcluiOcAnimais", gbOrdemCompraAnimais, "Exclui registro");
  btnExcluiOcAnimais->OnClick = [this](TObject* sender) { btnExcluiOcAnimaisClick(sender); };

  btnContrato = botao("btnContrato", gbContratoDespesas, "Pesquisa contrato");
  btnContrato->OnClick = [this](TObject* sender) { btnContratoClick(sender); };
  // A typed number is checked when the edit is left. The search button calls the same handler, so
  // both ways of giving a contract end in the same state.
  edtContrato->OnExit = [this](TObject* sender) { edtContratoExit(sender); };
  edtContrato->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { edtContratoKeyDown(sender, key, shift); };

  // Hooked on the field and not on the grid column, so that a number typed in the cell and one set
  // by the column's button go through the same check.
  RxMemoryData.FieldByName("NotaRemessa").OnValidate = [this](data::Field& campo) {
    RxMemoryDataNotaRemessaValidate(campo);
  };
  cxGridDBBandedTableView1->ColumnByFieldName("NotaRemessa")->Properties.OnButtonClick =
      [this](TObject* sender, int botao) { cxGridDBBandedTableView1NotaRemessaPropertiesButtonClick(sender, botao); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TObject* /*Sender*/) {
  Foca(edtContrato);
  // Without a supplier the search has nothing to filter by. Everything that belongs to a contract
  // is cleared together, so that no instalment, value, due date or title number of an earlier
  // contract stays behind.
  if (codFornec <= 0) {
    edtContrato->SetText("");
    txtContrato->Caption = "";
    edtParcela->SetText("");
    txtValor->Caption = "";
    edtDataVencimento->SetText("");
    NumeroTitulo.clear();
    MessageDlg("É necessário informar o fornecedor!", mtWarning, {mbOK});
    return;
  }
  // The parameter name must match the one in the statement. The value returned is the contract
  // number, which edtContratoExit reads back from the edit.
  const Variant contrato = F_PesquisaGlobal5->Open(kSqlPesquisaContratos, 1, 2, 3, pgWordSearch, "",
                                                   {{"CODIGO_FORNECEDOR", Variant(codFornec)}});
  // Leaving the search without a choice keeps the contract that was already there.
  if (contrato.IsNullOrEmpty()) return;
  edtContrato->SetText(contrato.AsString());
  // Setting the text does not fire the exit event, so the handler is called directly to read the
  // description and move the focus to the instalment.
  edtContratoExit(edtContrato);
}

// Decides in order: no positive number clears the panel silently, no supplier clears it with a
// warning, and otherwise the description is read and the focus goes to the instalment.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TObject* /*Sender*/) {
  const double contrato = TextoParaNumero(Trim(edtContrato->Text()), 0);
  const auto limpa = [this] {
    edtContrato->SetText("");
    txtContrato->Caption = "";
    edtParcela->SetText("");
    txtValor->Caption = "";
    edtDataVencimento->SetText("");
    NumeroTitulo.clear();
  };
  // Tested before the supplier, so that leaving an empty edit gives no warning while the supplier
  // is still unknown.
  if (contrato <= 0) {
    limpa();
    return;
  }
  if (codFornec <= 0) {
    limpa();
    MessageDlg("É necessário informar o fornecedor!", mtWarning, {mbOK});
    return;
  }
  data::Query busca;
  busca.SQL.SetText(kSqlContrato);
  busca.ParamByName("ID_CONTRATO").SetAsFloat(contrato);
  busca.Open();
  // An unknown contract, or one with nothing pending, empties the description only; the typed
  // number stays and the focus still moves on.
  txtContrato->Caption = busca.IsEmpty() ? std::string() : busca.FieldByName("DESCRICAO_CONTRATO").AsString();
  Foca(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // The shortcut obeys the state of the button: with the button disabled, F3 does not open the
  // search.
  if (Key == kF3 && btnContrato->Enabled) btnContratoClick(btnContrato);
}

// Goes from the supplier's entity to its customer, from the customer to a chosen bulletin, and
// from the bulletin to its items. The list gains a row only when all three steps find something.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TObject* /*Sender*/) {
  data::Query cliente;
  cliente.SQL.SetText(kSqlClienteBO);
  cliente.ParamByName("ID_ENTIDADE").SetAsFloat(IdEntidade);
  cliente.Open();
  // The customer kept from an earlier click is dropped, so that its code and CGC are not left in
  // the form for an entity that has no customer.
  if (cliente.IsEmpty()) {
    ClienteBOCodigo = 0;
    ClienteBOCnpj.clear();
    MessageDlg("Cliente não encontrado! ", mtWarning, {mbOK});
    return;
  }
  ClienteBOCodigo = cliente.FieldByName("CODIGO_CLIENTE").AsFloat();
  ClienteBOCnpj = cliente.FieldByName("CGC").AsString();
  // Code and CGC are both passed because either may match. If customer 10 has a CGC that customer
  // 25 carries as its head office's, the bulletins of both 10 and 25 are offered.
  const Variant boletim = F_PesquisaGlobal5->Open(kSqlPesquisaBO, 1, 2, 3, pgWordSearch, "",
                                                  {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)},
                                                   {"CODIGO_CLIENTE", Variant(ClienteBOCodigo)},
                                                   {"CGC", Variant(ClienteBOCnpj)}});
  // A cancelled search adds nothing, but the customer found above stays in the form's fields.
  if (boletim.IsNullOrEmpty()) return;
  data::Query itens;
  itens.SQL.SetText(kSqlItensBO);
  itens.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetValue(boletim);
  itens.Open();
  // The statement joins the items with an inner join, so a bulletin without items returns no row
  // and is refused here.
  if (itens.IsEmpty()) {
    MessageDlg("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", mtWarning, {mbOK});
    return;
  }
  // Only the first row read is copied: a bulletin with three items still makes one line in the
  // list. The names in the loop must exist both in the statement and in RxMemoryBO.
  RxMemoryBO.Append();
  for (const char* campo : {"ID_BOLETIM_OCORRENCIA_DEV", "DATA", "SEQUENCIAL_PEDIDO", "DESC_RECEPCAO_FISICA", "NF",
                            "TIPO_DEVOLUCAO"})
    RxMemoryBO.FieldByName(campo).SetValue(itens.FieldByName(campo).AsVariant());
  RxMemoryBO.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TObject* /*Sender*/) { ExcluiConfirmando(RxMemoryBO); }

// The search yields only the order number; the row is then read again by that number to get the
// farmer, the property and the numeric value.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TObject* /*Sender*/) {
  Foca(view_OrdCompAnimais);
  const Variant ordem = F_PesquisaGlobal5->Open(kSqlPesquisaOcAnimais, 1, 2, 3, pgWordSearch);
  if (ordem.IsNullOrEmpty()) return;
  data::Query lida;
  lida.SQL.SetText(kSqlOcAnimais);
  lida.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  lida.Open();
  // The order may have lost its value or been removed between the search and this read; then no
  // line is added.
  if (lida.IsEmpty()) return;
  RxMemoryOcAnimais.Append();
  for (const char* campo : {"ID_ORDEM_COMPRA_GADO", "PECUARISTA", "PROPRIEDADE", "VALOR_TOTAL"})
    RxMemoryOcAnimais.FieldByName(campo).SetValue(lida.FieldByName(campo).AsVariant());
  RxMemoryOcAnimais.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TObject* /*Sender*/) {
  ExcluiConfirmando(RxMemoryOcAnimais);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBBandedTableView1NotaRemessaPropertiesButtonClick(
    TObject* /*Sender*/, int /*AButtonIndex*/) {
  const std::string nota = pesquisaCampoGrid(10);
  // An empty result leaves the line as it was, without putting it in edit mode.
  if (nota.empty()) return;
  // A field can be assigned only while its row is being edited or inserted. A row already in
  // either state is kept as it is, so that its unsaved changes go on in the same edit.
  if (RxMemoryData.State() != data::dsEdit && RxMemoryData.State() != data::dsInsert) RxMemoryData.Edit();
  // The assignment runs RxMemoryDataNotaRemessaValidate. When that refuses the number, its
  // exception leaves this method before the Post.
  RxMemoryData.FieldByName("NotaRemessa").SetAsString(nota);
  RxMemoryData.Post();
}

// Keeps NotaRemessa and SequencialNotaSaida in step: the second holds the key of the shipment note
// found for the first, or is null.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate(data::Field& Sender) {
  data::Field& sequencial = RxMemoryData.FieldByName("SequencialNotaSaida");
  // Blank is accepted and removes the link, so a line can be released from its shipment note.
  if (Sender.IsNull() || Trim(Sender.AsString()).empty()) {
    sequencial.Clear();
    return;
  }
  data::Query remessa;
  remessa.SQL.SetText(kSqlNotaRemessa);
  remessa.ParamByName("NOTA_SAIDA").SetAsInteger(Sender.AsInteger());
  remessa.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codigo_fornecedor);
  // The material comes from the line's ProdutoPara, so it has to be chosen before the note; the
  // same note number can be valid for one line and refused for another.
  remessa.ParamByName("CODIGO_MATERIAL").SetAsString(Trim(RxMemoryData.FieldByName("ProdutoPara").AsString()));
  remessa.Open();
  if (remessa.IsEmpty()) {
    // Cleared before the exception is raised, so that a refused number does not leave the key of
    // the note found earlier.
    sequencial.Clear();
    throw Exception("Nota Remessa inválido ou não localizada.");
  }
  // When several notes match, the ORDER BY makes the lowest key win: of 501 and 730, 501 is taken.
  sequencial.SetValue(remessa.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
}

}  // namespace korva::purchasing
