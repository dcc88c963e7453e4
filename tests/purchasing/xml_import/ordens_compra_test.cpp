// The purchase orders, return bulletins, cattle orders, expense contract and remittance notes of
// the XML import screen: the lists and the year/number memo, the grid lines re-derived from the
// orders (warehouse, direct application and the cost distribution from the purchase requests),
// and the save's distribution by the orders and its links to them.
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/de_para_v3_ordens.h"
#include "xml_import_fixture.h"

namespace korva::test {
namespace {

using purchasing::ImportacaoSemTela;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The order data is built so that its sources can be told apart: the requests name warehouse 5
// while the material and the grid line name 3, and each request has its own account. The result in
// a line therefore shows where it was read from.
class OrdensCompraTela : public XmlImportFixture {
 protected:
  OrdensCompraTela() {
    for (const char* sql : {
             "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
             "VALUES (3, 3, 'Insumos', 1)",
             "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
             "VALUES (5, 5, 'Manutenção', 1)",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado, "
             "aplicacao_direta) VALUES (7001, 'Graxa', 'KG', 3, 0)",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
             "VALUES (7001, 'KG', 1)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (1, 1, 3101, 'Material de consumo')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (2, 1, 3102, 'Manutenção de máquinas')",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'Frota', 1)",
             // Order 2024/15 ("OC-15") of the supplier: two open items of material 7001 whose
             // purchase requests charge 600.00 and 400.00 to two accounts, the first for direct use
             // in warehouse 5.
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
             "codigo_fornecedor, data_emissao, previsao_entrega, valor_total, codigo_empenho, enviada, aprovado, "
             "direta) VALUES (2024, 15, 'OC-15', 1, 500, TO_DATE('01/03/2024', 'DD/MM/YYYY'), "
             "TO_DATE('10/03/2024', 'DD/MM/YYYY'), 1000, 3101, 1, 'S', 0)",
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
             "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao) "
             "VALUES (1, 2024, 15, 7001, 6, 0, 100, 600, 1, 'E')",
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
             "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao) "
             "VALUES (2, 2024, 15, 7001, 4, 0, 100, 400, 1, 'E')",
             "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo, "
             "codigo_almoxarifado, codigo_empenho, codigo_objeto_custo) VALUES (1, 1, 7001, 2, 5, 3101, 12)",
             "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo, "
             "codigo_almoxarifado, codigo_empenho) VALUES (2, 2, 7001, 1, 5, 3102)",
             // An order of another supplier, never offered.
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
             "codigo_fornecedor, valor_total, enviada, aprovado) VALUES (2024, 16, 'OC-16', 1, 600, 50, 1, 'S')",
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
             "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) "
             "VALUES (3, 2024, 16, 7001, 1, 0, 50, 50, 1)",
         })
      Execute(sql);
    // The screen reaches its search dialogs through these globals. Members are initialised before
    // the constructor's body runs, so both dialogs exist here.
    F_PesquisaGlobal = pesquisa_.get();
    F_PesquisaGlobal5 = pesquisa5_.get();
  }
  // The destructor's body runs before the members are destroyed, so the globals are cleared while
  // the dialogs still exist and at no point refer to a destroyed one.
  ~OrdensCompraTela() override {
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal5 = nullptr;
    ImportacaoSemTela = false;
  }

  // A loaded screen with one line of material 7001: 1,000.00 with a discount of 10.00.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& ComLinha() {
    // The line's warehouse 3 and its AplicacaoDireta of 0 are starting values that an order is
    // expected to replace, with 5 and 1 in the simplest case. The net value of 990 is the amount
    // that the cost shares have to add up to.
    auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
    // The date matters to the save: it is compared with the start of the receiving at closing,
    // which one test sets to the day after and then to this very day.
    tela.edt_Data->SetText("15/03/2024");
    // Confere is off while the row is put together field by field, and on again once it is
    // complete and posted.
    tela.Confere = false;
    data::MemoryDataSet& grade = tela.RxMemoryData;
    grade.Append();
    grade.FieldByName("id_item").SetAsInteger(1);
    grade.FieldByName("ProdutoPara").SetAsString("7001");
    grade.FieldByName("UnidadeMedida").SetAsString("KG");
    grade.FieldByName("ProdutoQtde").SetAsFloat(10);
    grade.FieldByName("ProdutoValor").SetAsFloat(1000);
    grade.FieldByName("DescontoItem").SetAsFloat(10);
    grade.FieldByName("ProdutoValorLiquido").SetAsFloat(990);
    grade.FieldByName("CodigoAlmoxarifado").SetAsFloat(3);
    grade.FieldByName("AplicacaoDireta").SetAsInteger(0);
    grade.Post();
    tela.Confere = true;
    return tela;
  }
  // The order search answered with its first row (or cancelled), as the add button opens it.
  void AdicionaOrdem(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, bool escolhe = true) {
    // The number of rows offered and the dialog's width are kept in members, because the dialog is
    // closed again by the time the test can check them.
    driver_.OnShowModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
      linhasPesquisa_ = f.Query.RecordCount();
      larguraPesquisa_ = f.Width;
      (escolhe ? f.B_OK : f.B_Cancela)->Click();
    });
    tela.b_add_ordemClick(tela.b_add_ordem);
  }
  // Writes the cost shares as one text, so that a single comparison covers their number, order and
  // content. A share reads material:account code:account name:cost object:value:warehouse, and a
  // missing cost object leaves two colons side by side.
  std::string Parcelas(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
    data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
    // The filter is lifted so that the shares of the other lines are read as well. It stays off
    // afterwards, and the cursor is left at the end.
    dist.SetFiltered(false);
    std::string texto;
    for (dist.First(); !dist.Eof(); dist.Next())
      texto += dist.FieldByName("ProdutoPara").AsString() + ":" + dist.FieldByName("CodigoContaContabil").AsString() +
               ":" + dist.FieldByName("ContaContabil").AsString() + ":" +
               dist.FieldByName("CodigoObjetoCusto").AsString() + ":" + dist.FieldByName("Valor").AsString() + ":" +
               dist.FieldByName("CodigoAlmoxarifado").AsString() + ";";
    return texto;
  }
  // Catches std::exception, so errors of the platform and of the standard library both come back
  // as text; an empty result means that the action ran through.
  std::string Erro(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  Owned<TF_PesquisaGlobal> pesquisa_ = CreateForm<TF_PesquisaGlobal>();
  Owned<TF_PesquisaGlobal5> pesquisa5_ = CreateForm<TF_PesquisaGlobal5>();
  // Starts at -1 so that a search that was not shown cannot be mistaken for one that offered no
  // rows.
  int linhasPesquisa_ = -1;
  int larguraPesquisa_ = 0;
};

// The list and the memo are kept in step: each addition appends an entry to both, and emptying the
// list empties the memo. What the order wrote into the grid line is not undone.
TEST_F(OrdensCompraTela, AnOrderAddedTwiceIsListedTwiceAndRemovingThemEmptiesTheMemo) {
  auto& tela = ComLinha();
  AdicionaOrdem(tela);
  // The supplier's order has two open items and still appears once, and order 16 is left out
  // because it belongs to supplier 600.
  EXPECT_EQ(linhasPesquisa_, 1) << "only the supplier's open order is offered";
  EXPECT_EQ(larguraPesquisa_, 750);
  data::MemoryDataSet& ordens = tela.RxMemoryOrdemCompra;
  ASSERT_EQ(ordens.RecordCount(), 1);
  EXPECT_EQ(ordens.FieldByName("NUMERO_ORDEM_COMPRA").AsString(), "15");
  EXPECT_EQ(ordens.FieldByName("CODIGO_EMPENHO").AsString(), "3101");
  AdicionaOrdem(tela);
  EXPECT_EQ(ordens.RecordCount(), 2);
  EXPECT_EQ(tela.Memo_OrdemCompra->Lines.Text(), "2024/15\r\n2024/15\r\n");
  AdicionaOrdem(tela, false);
  EXPECT_EQ(ordens.RecordCount(), 2) << "a cancelled search adds nothing";

  driver_.ExpectMessage("Confirma exclusão do registro selecionado?", mrNo);
  tela.b_exclui_ordemClick(tela.b_exclui_ordem);
  EXPECT_EQ(ordens.RecordCount(), 2);
  // Each deletion asks again, so one answer is queued per pass. Both entries are the same order,
  // and each pass removes a single one of them.
  for (int i = 0; i < 2; ++i) {
    driver_.ExpectMessage("Confirma exclusão do registro selecionado?", mrYes);
    tela.b_exclui_ordemClick(tela.b_exclui_ordem);
  }
  EXPECT_EQ(ordens.RecordCount(), 0);
  EXPECT_EQ(tela.Memo_OrdemCompra->Lines.Count(), 0);
  // The line began with warehouse 3; the 5 comes from the purchase request and is still there
  // after the order has left the list.
  EXPECT_EQ(tela.RxMemoryData.FieldByName("CodigoAlmoxarifado").AsInteger(), 5)
      << "the line keeps what the order gave it";
  EXPECT_EQ(tela.RxMemoryData.FieldByName("AplicacaoDireta").AsInteger(), 1);
}

TEST_F(OrdensCompraTela, TheOrdersPaymentTermsComeFromItsQuotationElseFromItsPaymentForms) {
  // The payment forms are tied to supplier, year and process number, so the order first gets the
  // process 2024/7. They are inserted with the later date first, and the expected text has them
  // the other way round, so it does not simply follow the insertion.
  for (const char* sql : {
           "UPDATE korva_mat.ordem_compra SET ano_processo_compra = 2024, numero_processo_compra = 7",
           "INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (1, '30 dias')",
           "INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (2, '60 dias')",
           "INSERT INTO korva_mat.pagamento_compra VALUES (500, 2024, 7, 2, TO_DATE('01/05/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_mat.pagamento_compra VALUES (500, 2024, 7, 1, TO_DATE('01/04/2024', 'DD/MM/YYYY'))",
       })
    Execute(sql);
  auto& tela = ComLinha();
  AdicionaOrdem(tela);
  EXPECT_EQ(tela.RxMemoryOrdemCompra.FieldByName("PRAZO_PAGAMENTO").AsString(), "30 dias, 60 dias");
  // The process now has a quotation with two suppliers. Supplier 600 comes first and has no
  // condition, so taking the first one found would not give the expected text.
  for (const char* sql : {
           "INSERT INTO korva_mat.condicao_pagamento_compra VALUES (1, '28/56 dias fora a semana')",
           "INSERT INTO korva_mat.cotacao_compra VALUES (1, 2024, 7)",
           "INSERT INTO korva_mat.cotacao_compra_fornecedor VALUES (1, 1, 600, NULL)",
           "INSERT INTO korva_mat.cotacao_compra_fornecedor VALUES (2, 1, 500, 1)",
       })
    Execute(sql);
  // The terms are read at the moment an order is added. The order is therefore added a second
  // time, and the check reads the new entry, which is then the current row.
  AdicionaOrdem(tela);
  EXPECT_EQ(tela.RxMemoryOrdemCompra.FieldByName("PRAZO_PAGAMENTO").AsString(), "28/56 dias fora a semana")
      << "the condition the order's own supplier quoted";
}

// For an order that is not direct, the requests behind its items decide: they give the warehouse,
// the direct application and the accounts. The order's item values only give the proportions; the
// amount divided is the line's net value.
TEST_F(OrdensCompraTela, AnOrderGivesTheLineItsRequestsWarehouseAndTheDistributionOfItsRequests) {
  // With both requests of type 2, the direct application checked below does not depend on which of
  // them is read.
  Execute("UPDATE korva_mat.solicitacao_compra SET tipo = 2");
  auto& tela = ComLinha();
  AdicionaOrdem(tela);
  data::MemoryDataSet& grade = tela.RxMemoryData;
  EXPECT_EQ(tela.ordemCompraDireta, 0);
  EXPECT_EQ(grade.State(), data::dsBrowse);
  EXPECT_EQ(grade.FieldByName("DescricaoProdutoPara").AsString(), "Graxa");
  EXPECT_EQ(grade.FieldByName("CodigoAlmoxarifado").AsInteger(), 5);
  EXPECT_EQ(grade.FieldByName("AplicacaoDireta").AsInteger(), 1);
  // 600/1000 and 400/1000 of 1,000.00 less 10.00.
  EXPECT_EQ(Parcelas(tela), "7001:3101:Material de consumo:12:594:5;7001:3102:Manutenção de máquinas::396:5;");
  // Adding the order again runs the derivation a second time. The shares must neither double nor
  // be replaced, as they may have been edited by the user in the meantime.
  AdicionaOrdem(tela);
  EXPECT_EQ(Parcelas(tela), "7001:3101:Material de consumo:12:594:5;7001:3102:Manutenção de máquinas::396:5;")
      << "a material that has shares keeps them";
}

TEST_F(OrdensCompraTela, AMaterialPickedForALineTakesItsDistributionFromTheListedOrders) {
  // The material itself is now marked for direct application, so picking it is enough for the line
  // to need a distribution.
  Execute("UPDATE korva_mat.material SET aplicacao_direta = 1");
  auto& tela = ComLinha();
  // Just the memo receives the order here, and the list of orders stays empty. The shares found
  // below therefore show that the memo's text is what links a line to its orders.
  tela.Memo_OrdemCompra->Lines.Add("2024/15");
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) { f.B_OK->Click(); });
  tela.cxGrid1DBBandedTableView1Column2PropertiesButtonClick(tela.cxGridDBBandedTableView1, 0);
  EXPECT_EQ(tela.RxMemoryData.FieldByName("ProdutoPara").AsString(), "7001");
  // The shares are those that the add button produces, 594 and 396 with the warehouse of the
  // requests, so both ways lead to the same distribution.
  EXPECT_EQ(Parcelas(tela), "7001:3101:Material de consumo:12:594:5;7001:3102:Manutenção de máquinas::396:5;");
  EXPECT_TRUE(tela.GBDistribuicao->Visible);
}

// On a direct order the requests do not count, although they still exist and name warehouse 5. The
// item's application type and the material's warehouse are used in their place.
TEST_F(OrdensCompraTela, ADirectOrderTakesTheItemsApplicationAndTheMaterialsWarehouse) {
  Execute("UPDATE korva_mat.ordem_compra SET direta = 1");
  auto& tela = ComLinha();
  AdicionaOrdem(tela);
  EXPECT_EQ(tela.ordemCompraDireta, 1);
  data::MemoryDataSet& grade = tela.RxMemoryData;
  EXPECT_EQ(grade.FieldByName("CodigoAlmoxarifado").AsInteger(), 3);
  EXPECT_EQ(grade.FieldByName("AplicacaoDireta").AsInteger(), 0) << "'E': to stock";
  // A line that goes to stock has no cost to distribute, so the requests' accounts produce no
  // shares.
  EXPECT_EQ(Parcelas(tela), "");
  Execute("UPDATE korva_mat.item_compra SET tipo_aplicacao = 'A'");
  // The lines are derived again from the orders already listed, which picks up the changed item
  // without adding the order a second time.
  tela.atualizaItensOrdemCompra();
  EXPECT_EQ(grade.FieldByName("AplicacaoDireta").AsInteger(), 1) << "'A': applied directly";
  // The material still names warehouse 3, but that warehouse now belongs to company 2. The line
  // loses the warehouse and with it the direct application, even though the item still says 'A'.
  Execute("UPDATE korva_mat.almoxarifado SET codigo_empresa = 2 WHERE codigo_almoxarifado = 3");
  tela.atualizaItensOrdemCompra();
  EXPECT_EQ(grade.FieldByName("CodigoAlmoxarifado").AsInteger(), 0) << "a warehouse of another company gives none";
  EXPECT_EQ(grade.FieldByName("AplicacaoDireta").AsInteger(), 0);
}

// The same fault has two outcomes. An import without a screen has nobody to answer a box, so it
// gets an exception with the text; on screen the box is shown and the work goes on without the
// material.
TEST_F(OrdensCompraTela, ABlockedMaterialLeavesTheLineWithABoxOrStopsADrivenImport) {
  auto& tela = ComLinha();
  // The material is blocked after the line was filled, so the block is found when the order is
  // added and not while the line is being built.
  Execute("UPDATE korva_mat.material SET situacao = 'B'");
  ImportacaoSemTela = true;
  EXPECT_EQ(Erro([&] { AdicionaOrdem(tela); }), "Material não existe ou está bloqueado!");
  // Drops an edit that the exception may have left open, so that the second run starts from a
  // posted row.
  tela.RxMemoryData.Cancel();
  ImportacaoSemTela = false;
  driver_.ExpectMessage("Material não existe ou está bloqueado!", mrOk);
  AdicionaOrdem(tela);
  // The line itself stays in the grid and is posted, but without its material, which has to be
  // chosen again.
  EXPECT_EQ(tela.RxMemoryData.FieldByName("ProdutoPara").AsString(), "");
  EXPECT_EQ(tela.RxMemoryData.State(), data::dsBrowse);
}

// Two steps of the save are called directly, one after the other: the distribution, which works on
// the screen's data, and the link to the orders, which writes to the database and may book the
// quantities received.
TEST_F(OrdensCompraTela, TheSaveDistributesByTheOrdersAndLinksThemReceivingTheItemsBeforeTheClosingStart) {
  auto& tela = ComLinha();
  AdicionaOrdem(tela);
  // The shares made when the order was added have to go first, since a material that already has
  // shares would keep them and the direct order's split would not be seen.
  tela.RxMDistribuicaoCusto.EmptyDataSet();
  tela.RxMemoryData.Edit();
  tela.RxMemoryData.FieldByName("AplicacaoDireta").SetAsInteger(1);
  tela.RxMemoryData.Post();
  // The items of a direct order carry their own cost split, which takes the place of the requests'
  // values. 250 and 750 of 1,000 give 247.50 and 742.50 of the 990, and the text shows them with a
  // decimal comma.
  Execute("INSERT INTO korva_mat.item_compra_custo VALUES (1, 1, 3102, NULL, 250)");
  Execute("INSERT INTO korva_mat.item_compra_custo VALUES (2, 2, 3101, 12, 750)");
  // The flag is set on the screen while the order in the database remains a normal one, so the
  // choice of the split follows the screen.
  tela.ordemCompraDireta = 1;
  purchasing::GeraDistribuicaoOrdemCompra(tela);
  EXPECT_EQ(Parcelas(tela), "7001:3101:Material de consumo:12:742,5:5;7001:3102:Manutenção de máquinas::247,5:5;")
      << "a direct order's own cost split";

  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (40, 1)");
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "quantidade) VALUES (1, 40, 7001, 8)");
  // The screen's date of 15/03 lies before this start, so the save books the receipt itself. The 8
  // units fill the first item up to its 6 and the remaining 2 go to the second: a sum of 8 and a
  // maximum of 6.
  Execute("UPDATE korva.config_korva SET inicio_baixa_oc_fechamento = TO_DATE('16/03/2024', 'DD/MM/YYYY')");
  purchasing::GravaOrdensCompra(tela, 40);
  EXPECT_EQ(Scalar("SELECT ano_ordem_compra || '/' || numero_ordem_compra FROM korva_mat.ordem_compra_entregue "
                   "WHERE sequencial_nota_entrada = 40").AsString(),
            "2024/15");
  EXPECT_EQ(Scalar("SELECT SUM(quantidade_recebida) || ':' || MAX(quantidade_recebida) FROM korva_mat.item_compra "
                   "WHERE numero_ordem_compra = 15").AsString(),
            "8:6")
      << "entered before the closing start: the order receives the 8 units at once, filling its first item";

  // The start is now the entry date itself, and that day already belongs to the new rule. The
  // quantities are put back to 0 so that a booking would show.
  Execute("UPDATE korva.config_korva SET inicio_baixa_oc_fechamento = TO_DATE('15/03/2024', 'DD/MM/YYYY')");
  Execute("UPDATE korva_mat.item_compra SET quantidade_recebida = 0");
  purchasing::GravaOrdensCompra(tela, 40);
  // The second call writes a second link for the same note, so the 2 proves that the link was
  // written although no quantity was received.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.ordem_compra_entregue").AsInteger(), 2);
  EXPECT_EQ(Scalar("SELECT SUM(quantidade_recebida) FROM korva_mat.item_compra").AsInteger(), 0)
      << "from the closing start on the link is only written";
}

TEST_F(OrdensCompraTela, TheSavesDistributionByTheOrdersCoversEveryDirectlyAppliedMaterialAndPassesItsTest) {
  // The second material has one item of 300, and its request names neither a warehouse nor a cost
  // object, so both parts must be empty in its share.
  for (const char* sql : {
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado, "
           "aplicacao_direta) VALUES (7002, 'Óleo', 'KG', 3, 1)",
           "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
           "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) "
           "VALUES (4, 2024, 15, 7002, 1, 0, 300, 300, 1)",
           "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo, "
           "codigo_empenho) VALUES (4, 4, 7002, 2, 3102)",
       })
    Execute(sql);
  auto& tela = ComLinha();
  // Confere is switched off again, as in ComLinha, because a line is changed and another is added
  // by hand.
  tela.Confere = false;
  data::MemoryDataSet& grade = tela.RxMemoryData;
  grade.Edit();
  grade.FieldByName("AplicacaoDireta").SetAsInteger(1);
  grade.Post();
  grade.Append();
  grade.FieldByName("id_item").SetAsInteger(2);
  grade.FieldByName("ProdutoPara").SetAsString("7002");
  grade.FieldByName("ProdutoValor").SetAsFloat(300);
  grade.FieldByName("ProdutoValorLiquido").SetAsFloat(300);
  grade.FieldByName("AplicacaoDireta").SetAsInteger(1);
  grade.Post();
  tela.Confere = true;
  // The order is entered as text and not through the add button, so the lines keep the values
  // given above and no shares exist before the save's step runs.
  tela.Memo_OrdemCompra->Lines.Add("2024/15");
  purchasing::EtapasGravacaoV3.geraDistribuicao(tela);
  // Each material is divided by its own items, not by the order as a whole: 990 is split 600 to
  // 400 into 594 and 396, and the single item of 7002 takes its full 300. The warehouse 3 is the
  // one of the line, which no order has changed here.
  EXPECT_EQ(Parcelas(tela),
            "7001:3101:Material de consumo:12:594:3;7001:3102:Manutenção de máquinas::396:3;"
            "7002:3102:Manutenção de máquinas::300:;")
      << "both materials' shares, each tested against its items";
}

TEST_F(OrdensCompraTela, TheContractIsSearchedAmongTheSuppliersPendingContractsAndATextIsNoContract) {
  // Both contracts belong to the supplier. Contract 8 has an open title, and the title of contract
  // 9 has a settlement date, so the difference between them is just the amount still pending.
  for (const char* sql : {
           "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Fornecimento', 'FO')",
           "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) "
           "VALUES (8, 1, 500, 'Manutenção anual')",
           "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) "
           "VALUES (9, 1, 500, 'Contrato quitado')",
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, id_contrato, valor) "
           "VALUES (1, 500, 8, 1500)",
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, id_contrato, valor, "
           "data_baixa) VALUES (2, 500, 9, 700, TO_DATE('01/03/2024', 'DD/MM/YYYY'))",
       })
    Execute(sql);
  auto& tela = ComLinha();
  // Without a supplier there is nothing to search in, so the button ends with the message and the
  // dialog is not needed.
  tela.codFornec = 0;
  driver_.ExpectMessage("É necessário informar o fornecedor!", mrOk);
  tela.btnContratoClick(tela.btnContrato);

  tela.codFornec = 500;
  int linhas = -1;
  driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
    linhas = f.Query.RecordCount();
    f.B_OK->Click();
  });
  tela.btnContratoClick(tela.btnContrato);
  // The count is taken inside the dialog's handler and starts at -1, so a 1 also proves that the
  // dialog was shown.
  EXPECT_EQ(linhas, 1) << "the settled contract has nothing pending";
  EXPECT_EQ(tela.edtContrato->Text(), "8");
  EXPECT_EQ(tela.txtContrato->Caption, "Manutenção anual");

  // Leaving the field looks the typed number up again. A text that is not a number clears the
  // field and the description, so the description of contract 8 does not stay beside it.
  tela.edtContrato->SetText("abc");
  tela.edtContratoExit(tela.edtContrato);  // no message expected
  EXPECT_EQ(tela.edtContrato->Text(), "");
  EXPECT_EQ(tela.txtContrato->Caption, "");
  // Contract 9 exists and belongs to the supplier, yet the look-up applies the same rule as the
  // search and finds no pending title.
  tela.edtContrato->SetText("9");
  tela.edtContratoExit(tela.edtContrato);
  EXPECT_EQ(tela.txtContrato->Caption, "") << "nothing pending: no description";
}

TEST_F(OrdensCompraTela, BulletinsOfTheSuppliersCustomerAreListedWithTheirNoteAndReturnType) {
  // The customers are matched to the supplier by its tax number: directly, or through the head
  // office number, as with customer 901. The bulletins 31, 32 and 33 differ in their operation,
  // and just 31 has an item.
  for (const char* sql : {
           "UPDATE korva_fin.cliente SET cgc = '11222333000144', razao_social = 'Frigorífico Boa Vista'",
           "INSERT INTO korva_fin.cliente (codigo_cliente, cgc, cgc_matriz, razao_social) "
           "VALUES (901, '11222333000225', '11222333000144', 'Filial Boa Vista')",
           "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
           "data, codigo_empresa, codigo_cliente, gera_recepcao_fisica) "
           "VALUES (31, 70, 'P', TO_DATE('02/03/2024', 'DD/MM/YYYY'), 1, 901, 1)",
           "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
           "data, codigo_empresa, codigo_cliente) VALUES (32, 71, 'R', TO_DATE('02/03/2024', 'DD/MM/YYYY'), 1, 900)",
           "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
           "data, codigo_empresa, codigo_cliente) VALUES (33, 72, 'I', TO_DATE('03/03/2024', 'DD/MM/YYYY'), 1, 900)",
           "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
           "id_boletim_ocorrencia_dev) VALUES (1, 31)",
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida) "
           "VALUES (90, 1, 70, 4567)",
       })
    Execute(sql);
  auto& tela = ComLinha();
  std::vector<std::string> oferecidos;
  int escolha = 0;
  // The handler stays in place for the later clicks and reads the choice when the dialog is shown,
  // so changing the variable between two clicks is enough to pick another row.
  driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
    oferecidos.clear();
    // The list is walked to its end to note what is offered, so the row to choose has to be set
    // again afterwards. Rows count from 1.
    for (f.Query.First(); !f.Query.Eof(); f.Query.Next()) oferecidos.push_back(f.Query.Fields(0).AsString());
    f.Query.SetRecNo(escolha);
    f.B_OK->Click();
  });
  // The second row offered is bulletin 33, which has no items. It is refused after the choice, and
  // the list must remain empty.
  escolha = 2;
  driver_.ExpectMessage("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", mrOk);
  tela.btnAdicionaBOClick(tela.btnAdicionaBO);
  EXPECT_EQ(oferecidos, (std::vector<std::string>{"31", "33"})) << "the head office's customer, no re-delivery";
  EXPECT_EQ(tela.ClienteBOCodigo, 900);
  EXPECT_TRUE(tela.RxMemoryBO.IsEmpty());
  escolha = 1;
  tela.btnAdicionaBOClick(tela.btnAdicionaBO);
  tela.btnAdicionaBOClick(tela.btnAdicionaBO);
  data::MemoryDataSet& bo = tela.RxMemoryBO;
  ASSERT_EQ(bo.RecordCount(), 2) << "the same bulletin can be taken twice";
  // The note number 4567 is found through the order 70 that the bulletin and the outgoing note
  // share. Operation 'P' is shown as Parcial, and the physical reception flag of 1 as Sim.
  EXPECT_EQ(bo.FieldByName("NF").AsString() + ":" + bo.FieldByName("TIPO_DEVOLUCAO").AsString() + ":" +
                bo.FieldByName("DESC_RECEPCAO_FISICA").AsString(),
            "4567:Parcial:Sim");

  // With no customer left, the code found earlier must not survive: it goes from 900 back to 0, so
  // that bulletins of the former customer cannot be taken for this supplier.
  Execute("DELETE FROM korva_fin.cliente");
  driver_.ExpectMessage("Cliente não encontrado! ", mrOk);
  tela.btnAdicionaBOClick(tela.btnAdicionaBO);
  EXPECT_EQ(tela.ClienteBOCodigo, 0);
}

// The order holds just the keys of the farmer and the property. The farmer's name is read through
// its entity, and the property is shown by its description 'Fazenda Sol', not by its name 'F'.
TEST_F(OrdensCompraTela, ACattleOrderIsListedWithItsFarmerAndProperty) {
  for (const char* sql : {
           "INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (40, 'João Pecuarista')",
           "INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (4, 40)",
           "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, nome, descricao) VALUES (6, 'F', 'Fazenda Sol')",
           "INSERT INTO korva_pec.ordem_compra_gado VALUES (51, 4, 6, TO_DATE('01/03/2024', 'DD/MM/YYYY'), 80000)",
           "INSERT INTO korva_pec.ordem_compra_gado VALUES (52, 4, 6, TO_DATE('02/03/2024', 'DD/MM/YYYY'), 0)",
       })
    Execute(sql);
  auto& tela = ComLinha();
  int linhas = -1;
  driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
    linhas = f.Query.RecordCount();
    f.B_OK->Click();
  });
  tela.btnAdicionaOcAnimaisClick(tela.btnAdicionaOcAnimais);
  EXPECT_EQ(linhas, 1) << "an order without value is not offered";
  data::MemoryDataSet& gado = tela.RxMemoryOcAnimais;
  ASSERT_EQ(gado.RecordCount(), 1);
  EXPECT_EQ(gado.FieldByName("ID_ORDEM_COMPRA_GADO").AsString() + ":" + gado.FieldByName("PECUARISTA").AsString() +
                ":" + gado.FieldByName("PROPRIEDADE").AsString() + ":" + gado.FieldByName("VALOR_TOTAL").AsString(),
            "51:João Pecuarista:Fazenda Sol:80000");
  // Deleting asks for confirmation here as it does for purchase orders, and the confirmed deletion
  // leaves the list empty.
  driver_.ExpectMessage("Confirma exclusão do registro selecionado?", mrYes);
  tela.btnExcluiOcAnimaisClick(tela.btnExcluiOcAnimais);
  EXPECT_TRUE(gado.IsEmpty());
}

TEST_F(OrdensCompraTela, TheRemittanceNoteMustBeAStorageShipmentOfTheLinesMaterialToTheSupplier) {
  for (const char* sql : {
           "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) "
           "VALUES (1, 'Remessa para armazém', 1)",
           "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (2, 'Venda')",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (300, 7001)",
           "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (920, 20)",
           // Shipment 555 to the supplier's entity, 556 sold, 557 to the carrier.
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_categoria_pedido, "
           "nota_saida, situacao, codigo_cliente) VALUES (91, 1, 1, 555, 'I', 900)",
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_categoria_pedido, "
           "nota_saida, situacao, codigo_cliente) VALUES (92, 1, 2, 556, 'I', 900)",
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_categoria_pedido, "
           "nota_saida, situacao, codigo_cliente) VALUES (93, 1, 1, 557, 'I', 920)",
       })
    Execute(sql);
  // All three notes get the same material, both as a product item and as a service item. The
  // material can therefore not be the reason for a refusal, and what remains is the category of
  // 556 and the receiver of 557.
  for (int nota : {91, 92, 93}) {
    const std::string n = std::to_string(nota);
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
            "sequencial_produto) VALUES (" + n + ", " + n + ", 300)");
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
            "codigo_produto) VALUES (" + n + ", " + n + ", 7001)");
  }
  auto& tela = ComLinha();
  // The screen's supplier for this check is set by the test, as the receiver of the shipment is
  // compared with it.
  tela.codigo_fornecedor = 500;
  data::MemoryDataSet& grade = tela.RxMemoryData;
  grade.Edit();
  // Storing the number looks the shipment up at once and keeps its key 91 beside it, before the
  // row is posted.
  grade.FieldByName("NotaRemessa").SetAsInteger(555);
  EXPECT_EQ(grade.FieldByName("SequencialNotaSaida").AsInteger(), 91);
  // 556 reaches the right receiver under a category that is no storage shipment, and 557 is a
  // storage shipment to another entity. Both conditions must hold, and both failures give the same
  // message.
  for (int outra : {556, 557}) {
    EXPECT_EQ(Erro([&] { grade.FieldByName("NotaRemessa").SetAsInteger(outra); }),
              "Nota Remessa inválido ou não localizada.")
        << outra;
    // A refusal clears the key although the old number 555 stays in the cell, so the row holds no
    // link until a valid number is stored again.
    EXPECT_TRUE(grade.FieldByName("SequencialNotaSaida").IsNull());
    EXPECT_EQ(grade.FieldByName("NotaRemessa").AsInteger(), 555) << "the old value stays";
  }
  // Emptying the cell is allowed and removes the link without an error. It also resets the row, so
  // the values checked after the search cannot be left over from the first store.
  grade.FieldByName("NotaRemessa").Clear();
  EXPECT_TRUE(grade.FieldByName("SequencialNotaSaida").IsNull());
  grade.Post();

  // The column's search applies the same conditions as typing the number, so of the three notes it
  // offers one. If the count is wrong, the failure prints the query's SQL.
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    EXPECT_EQ(f.Query.RecordCount(), 1) << f.Query.SQL.Text();
    f.B_OK->Click();
  });
  tela.cxGridDBBandedTableView1NotaRemessaPropertiesButtonClick(tela.cxGridDBBandedTableView1, 0);
  EXPECT_EQ(grade.State(), data::dsBrowse) << "the note chosen in the column's search is posted";
  EXPECT_EQ(grade.FieldByName("NotaRemessa").AsInteger(), 555);
  EXPECT_EQ(grade.FieldByName("SequencialNotaSaida").AsInteger(), 91);
}

}  // namespace
}  // namespace korva::test
